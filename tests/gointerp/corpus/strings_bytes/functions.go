package main

import (
	"bytes"
	"fmt"
	"strings"
)

func main() {
	s := "Hello, World, Go"
	fmt.Println(strings.Split(s, ", "), strings.Fields(" a  b c "), strings.Contains(s, "World"))
	fmt.Println(strings.Index(s, "o"), strings.LastIndex(s, "o"), strings.HasPrefix(s, "He"), strings.HasSuffix(s, "Go"))
	fmt.Println(strings.ToUpper(s), strings.ToLower("ÀB"), strings.Repeat("ab", 3))
	fmt.Println(strings.Replace(s, "o", "0", 2), strings.ReplaceAll(s, "o", "0"))
	fmt.Println(strings.TrimSpace("  x  "), strings.Trim("--x--", "-"), strings.TrimPrefix(s, "Hello"), strings.TrimSuffix(s, "Go"))
	fmt.Println(strings.Join([]string{"a", "b", "c"}, "-"), strings.Count("cheese", "e"), strings.EqualFold("Go", "GO"))
	var sb strings.Builder
	for i := 0; i < 3; i++ {
		fmt.Fprintf(&sb, "%d;", i)
	}
	sb.WriteString("end")
	fmt.Println(sb.String(), sb.Len())
	fmt.Println(strings.SplitN("a,b,c", ",", 2), strings.Title("x"), strings.Map(func(r rune) rune { return r + 1 }, "abc"))
	var buf bytes.Buffer
	buf.WriteString("bytes ")
	buf.Write([]byte{'o', 'k'})
	fmt.Println(buf.String(), bytes.Equal([]byte("a"), []byte("a")), bytes.Contains([]byte("abc"), []byte("bc")))
	fmt.Println(bytes.ToUpper([]byte("up")), string(bytes.TrimSpace([]byte(" t "))), bytes.Index([]byte("xyz"), []byte("z")))
}
