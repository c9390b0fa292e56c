package main

import (
	"fmt"
	"unicode/utf16"
)

func main() {
	runes := []rune{'a', 'é', 0xFFFF, 0x10000, 0x1F600, 0x10FFFF, 0xD800, 0x110000, -1}
	enc := utf16.Encode(runes)
	fmt.Printf("%#04x\n", enc)
	fmt.Printf("%q\n", string(utf16.Decode(enc)))
	fmt.Printf("%q\n", string(utf16.Decode([]uint16{0xD83D, 0xDE00, 0xD83D, 0x41, 0xDE00, 0xDBFF})))
	for _, r := range []rune{0x41, 0xFFFF, 0x10000, 0x1F600, 0x110000, 0xDC00} {
		a, b := utf16.EncodeRune(r)
		fmt.Printf("%#x -> %#x %#x -> %#x\n", r, a, b, utf16.DecodeRune(a, b))
	}
	for _, r := range []rune{0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, -1} {
		fmt.Println(r, utf16.IsSurrogate(r))
	}
	fmt.Println(len(utf16.Encode(nil)), len(utf16.Decode(nil)))
}
