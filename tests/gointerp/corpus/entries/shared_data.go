package main

import (
	"fmt"

	"varnetta/ingest/entry"
)

func main() {
	buf := []byte("hello world")
	a := &entry.Entry{Data: buf[:5]}
	b := &entry.Entry{Data: buf[6:]}
	buf[0] = 'H'
	fmt.Println(string(a.Data), string(b.Data))
	a.Data = append(a.Data, '!')
	fmt.Println(string(buf), string(b.Data))
	c := *a
	c.Data = []byte("copy")
	c.Tag = 7
	fmt.Println(string(a.Data), a.Tag, string(c.Data), c.Tag)
	p := &c
	p.Data[0] = 'C'
	fmt.Println(string(c.Data))
}
