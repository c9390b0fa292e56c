package main

import (
	"bytes"
	"fmt"
	"io"
)

func main() {
	var buf bytes.Buffer
	buf.WriteString("hello ")
	buf.Write([]byte("world"))
	buf.WriteByte('!')
	buf.WriteRune('世')
	fmt.Fprintf(&buf, " %d", 42)
	fmt.Println(buf.String(), buf.Len())
	p := make([]byte, 5)
	n, err := buf.Read(p)
	fmt.Println(n, err, string(p), buf.Len())
	line, err := buf.ReadString('!')
	fmt.Printf("%q %v\n", line, err)
	r, size, _ := buf.ReadRune()
	fmt.Println(string(r), size)
	rest, _ := io.ReadAll(&buf)
	fmt.Printf("%q %d\n", rest, buf.Len())
	_, err = buf.ReadByte()
	fmt.Println(err)
	b2 := bytes.NewBufferString("a\nb\nc")
	for {
		l, err := b2.ReadBytes('\n')
		fmt.Printf("%q ", l)
		if err != nil {
			fmt.Println(err)
			break
		}
	}
	b3 := bytes.NewBuffer([]byte("xyz"))
	b3.Truncate(1)
	b3.WriteString("!")
	fmt.Println(b3.String(), b3.Bytes())
	b3.Reset()
	fmt.Printf("%q\n", b3.String())
}
