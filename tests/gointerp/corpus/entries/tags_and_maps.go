package main

import (
	"fmt"
	"sort"

	"varnetta/ingest/entry"
)

func main() {
	ents := []*entry.Entry{{Tag: 2, Data: []byte("b")}, {Tag: 1, Data: []byte("a")}, {Tag: 2, Data: []byte("c")}, {Tag: 0, Data: nil}}
	byTag := map[entry.EntryTag][]string{}
	for _, e := range ents {
		byTag[e.Tag] = append(byTag[e.Tag], string(e.Data))
	}
	fmt.Println(byTag)
	sort.Slice(ents, func(i, j int) bool { return string(ents[i].Data) > string(ents[j].Data) })
	for _, e := range ents {
		fmt.Print(e.Tag, ":", string(e.Data), " ")
	}
	fmt.Println()
	var t entry.EntryTag = 65535
	t++
	fmt.Printf("%d %T\n", t, t)
}
