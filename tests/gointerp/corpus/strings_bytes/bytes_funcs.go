package main

import (
	"bytes"
	"fmt"
)

func main() {
	b := []byte("Hello, World")
	fmt.Println(bytes.Contains(b, []byte("World")), bytes.Index(b, []byte("o")), bytes.LastIndex(b, []byte("o")))
	fmt.Println(bytes.Equal([]byte("a"), []byte("a")), bytes.Equal(nil, []byte{}), bytes.Compare([]byte("a"), []byte("b")))
	fmt.Printf("%s %s %s\n", bytes.ToUpper(b), bytes.ToLower(b), bytes.Title([]byte("ab cd")))
	fmt.Printf("%q\n", bytes.Split([]byte("a b c"), []byte(" ")))
	fmt.Printf("%q\n", bytes.Fields([]byte(" x  y ")))
	fmt.Printf("%s|%s|%s\n", bytes.TrimSpace([]byte("  t  ")), bytes.Trim([]byte("--x--"), "-"), bytes.TrimPrefix(b, []byte("Hello")))
	fmt.Printf("%s\n", bytes.Join([][]byte{[]byte("1"), []byte("2")}, []byte("+")))
	fmt.Printf("%s %s\n", bytes.Repeat([]byte("ab"), 2), bytes.ReplaceAll(b, []byte("l"), []byte("L")))
	fmt.Println(bytes.HasPrefix(b, []byte("He")), bytes.HasSuffix(b, []byte("ld")), bytes.Count(b, []byte("l")), bytes.IndexByte(b, ','))
	before, after, ok := bytes.Cut(b, []byte(", "))
	fmt.Printf("%s|%s|%v\n", before, after, ok)
	fmt.Println(bytes.EqualFold([]byte("Go"), []byte("GO")), bytes.ContainsAny(b, "xyzW"), bytes.IndexRune(b, 'W'))
}
