package main

import (
	"bytes"
	"fmt"

	"varnetta/ingest/entry"
)

func main() {
	var ents []*entry.Entry
	for i, s := range []string{"keep one", "drop me", "keep two", "drop too", "keep three"} {
		ents = append(ents, &entry.Entry{Tag: entry.EntryTag(i % 2), Data: []byte(s)})
	}
	kept := ents[:0]
	for _, e := range ents {
		if bytes.HasPrefix(e.Data, []byte("drop")) {
			continue
		}
		kept = append(kept, e)
	}
	for _, e := range kept {
		fmt.Printf("%d %s\n", e.Tag, e.Data)
	}
	fmt.Println(len(kept), cap(kept) == cap(ents), ents[0] == kept[0], string(ents[3].Data))
}
