package main

import (
	"bufio"
	"bytes"
	"fmt"
	"io"
)

func main() {
	br := bufio.NewReaderSize(bytes.NewReader([]byte("héllo\nworld\n")), 16)
	r, size, _ := br.ReadRune()
	fmt.Println(string(r), size)
	br.UnreadRune()
	p, _ := br.Peek(3)
	fmt.Printf("%q %d\n", p, br.Buffered())
	line, isPrefix, err := br.ReadLine()
	fmt.Printf("%q %v %v\n", line, isPrefix, err)
	b, _ := br.ReadByte()
	fmt.Printf("%q\n", b)
	n, _ := br.Discard(2)
	fmt.Println(n)
	rest, err := br.ReadBytes('\n')
	fmt.Printf("%q %v\n", rest, err)
	_, err = br.ReadByte()
	fmt.Println(err == io.EOF)
	var out bytes.Buffer
	bw := bufio.NewWriter(&out)
	bw.WriteString("buffered ")
	fmt.Println(out.Len(), bw.Buffered())
	bw.Flush()
	fmt.Println(out.String(), bw.Available() > 0)
}
