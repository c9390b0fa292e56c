package main

import (
	"fmt"
	"io"
	"strings"
)

func main() {
	r := strings.NewReader("abcdef")
	buf := make([]byte, 4)
	for {
		n, err := r.Read(buf)
		fmt.Printf("%d %q %v\n", n, buf[:n], err)
		if err == io.EOF {
			break
		}
	}
	r.Reset("xyz")
	b, _ := r.ReadByte()
	r.UnreadByte()
	all, _ := io.ReadAll(r)
	fmt.Println(string(b), string(all), r.Len(), r.Size())
	var sb strings.Builder
	n, err := io.Copy(&sb, strings.NewReader("copied"))
	fmt.Println(n, err, sb.String())
}
