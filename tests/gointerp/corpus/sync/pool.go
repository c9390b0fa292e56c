package main

import (
	"bytes"
	"fmt"
	"sync"
)

func main() {
	created := 0
	p := sync.Pool{New: func() interface{} { created++; return new(bytes.Buffer) }}
	b := p.Get().(*bytes.Buffer)
	b.WriteString("hello")
	fmt.Println(b.String(), created >= 1)
	b.Reset()
	p.Put(b)
	var empty sync.Pool
	fmt.Println(empty.Get())
}
