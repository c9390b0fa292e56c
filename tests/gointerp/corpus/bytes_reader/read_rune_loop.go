package main

import (
	"bytes"
	"fmt"
	"io"
)

func main() {
	r := bytes.NewReader([]byte("a\xffé世"))
	for {
		ch, size, err := r.ReadRune()
		if err == io.EOF {
			break
		}
		fmt.Printf("%U %d %d\n", ch, size, r.Len())
	}
	r.Seek(1, io.SeekStart)
	b := make([]byte, 2)
	io.ReadFull(r, b)
	fmt.Printf("%x\n", b)
	pos, _ := r.Seek(0, io.SeekCurrent)
	fmt.Println(pos)
}
