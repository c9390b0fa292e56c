package main

import (
	"bytes"
	"fmt"

	"varnetta/ingest/entry"
)

func split(e *entry.Entry) []*entry.Entry {
	var out []*entry.Entry
	for _, part := range bytes.Split(e.Data, []byte("|")) {
		out = append(out, &entry.Entry{TS: e.TS, Tag: e.Tag, SRC: e.SRC, Data: part})
	}
	return out
}

func main() {
	in := []*entry.Entry{{Tag: 3, Data: []byte("a|b|c")}, {Tag: 4, Data: []byte("single")}, {Tag: 5, Data: []byte("")}}
	var out []*entry.Entry
	for _, e := range in {
		out = append(out, split(e)...)
	}
	for _, e := range out {
		fmt.Printf("%d %q\n", e.Tag, e.Data)
	}
	out[0].Data[0] = 'A'
	fmt.Println(string(in[0].Data))
}
