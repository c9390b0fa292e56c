package main

import (
	"fmt"
	"strings"
	"unicode/utf8"
)

func main() {
	s := string([]rune{0xD800, 0x110000, -5, 'x'})
	fmt.Printf("%q %d\n", s, utf8.RuneCountInString(s))
	fmt.Println(strings.ToValidUTF8("a\xffb\xfe\xfdc", "?"))
	fmt.Println(strings.Count("ééé", "é"), strings.IndexRune("aé", 'é'), strings.IndexRune("a\xff", utf8.RuneError))
	b := []byte("abc")
	s2 := string(b)
	b[0] = 'X'
	fmt.Println(s2, string(b))
	fmt.Println(strings.EqualFold("straße", "STRASSE"), strings.EqualFold("Σ", "ς"))
}
