package main

import (
	"fmt"
	"strings"
)

func main() {
	s := "the quick brown fox jumps over the lazy dog"
	fmt.Println(strings.Contains(s, "fox"), strings.ContainsAny(s, "xyz"), strings.ContainsRune(s, 'q'))
	fmt.Println(strings.Index(s, "the"), strings.LastIndex(s, "the"), strings.Index(s, "cat"), strings.IndexByte(s, 'q'))
	fmt.Println(strings.IndexAny(s, "zq"), strings.IndexRune("chicken", 'k'), strings.IndexFunc("ab1", func(r rune) bool { return r >= '0' && r <= '9' }))
	fmt.Println(strings.HasPrefix(s, "the"), strings.HasSuffix(s, "dog"), strings.Count(s, "o"), strings.Count("five", ""))
	fmt.Println(strings.EqualFold("Go", "GO"), strings.Compare("a", "b"), strings.Index("", ""), strings.Index("x", ""))
	fmt.Println(strings.LastIndexAny(s, "aeiou"), strings.LastIndexByte(s, 'o'), strings.Index("héllo", "l"))
	before, after, found := strings.Cut("key=value=x", "=")
	fmt.Println(before, after, found)
	before, after, found = strings.Cut("novalue", "=")
	fmt.Printf("%q %q %v\n", before, after, found)
}
