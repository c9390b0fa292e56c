package main

import (
	"fmt"

	"varnetta/ingest/entry"
)

func main() {
	e := &entry.Entry{Data: []byte("x")}
	fmt.Println(e.AddEnumeratedValueEx("count", int64(3)) == nil)
	fmt.Println(e.AddEnumeratedValueEx("name", "value") == nil)
	fmt.Println(e.AddEnumeratedValueEx("count", int64(4)) == nil)
	fmt.Println(e.AddEnumeratedValueEx("", "empty name") != nil)
	var nilEntry *entry.Entry
	func() {
		defer func() { fmt.Println("nil entry:", recover() != nil) }()
		fmt.Println(len(nilEntry.Data))
	}()
}
