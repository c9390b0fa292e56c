package main

import (
	"fmt"
	"io"
	"strings"
)

type RW interface {
	io.Reader
	io.Writer
}

type Buf struct{ data []byte }

func (b *Buf) Write(p []byte) (int, error) { b.data = append(b.data, p...); return len(p), nil }

func main() {
	var w io.Writer = &Buf{}
	_, isReader := w.(io.Reader)
	_, isRW := w.(RW)
	b, isBuf := w.(*Buf)
	fmt.Println(isReader, isRW, isBuf)
	fmt.Fprint(w, "hello")
	fmt.Println(string(b.data))
	var r io.Reader = strings.NewReader("abc")
	_, ok := r.(io.Writer)
	_, ok2 := r.(io.ByteReader)
	fmt.Println(ok, ok2)
	var x interface{} = 5
	if n, ok := x.(int); ok {
		fmt.Println(n * 2)
	}
	s, ok := x.(string)
	fmt.Printf("%q %v\n", s, ok)
}
