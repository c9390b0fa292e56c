package main

import (
	"fmt"
	"unicode/utf8"
)

func main() {
	s := "a世\xff😀"
	fmt.Println(utf8.RuneCountInString(s), utf8.ValidString(s), utf8.ValidString("ok"))
	for len(s) > 0 {
		r, size := utf8.DecodeRuneInString(s)
		fmt.Println(r, size, utf8.RuneLen(r))
		s = s[size:]
	}
	r, size := utf8.DecodeLastRuneInString("ab世")
	fmt.Println(string(r), size)
	buf := make([]byte, 4)
	n := utf8.EncodeRune(buf, '€')
	fmt.Println(buf[:n], n)
	fmt.Println(utf8.RuneLen(-1), utf8.RuneLen(0xD800), utf8.ValidRune(0xD800), utf8.FullRune([]byte{0xe4, 0xb8}))
	fmt.Println(utf8.AppendRune(nil, 0x10000), utf8.RuneError, utf8.UTFMax)
	fmt.Println(utf8.RuneStart(0x80), utf8.RuneStart('a'), utf8.Valid([]byte{0xc0, 0x80}))
}
