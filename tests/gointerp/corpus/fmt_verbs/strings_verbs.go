package main

import "fmt"

func main() {
	s := "héllo\t\"wörld\"\n"
	fmt.Printf("%s|%q|%+q|%#q|%x|% x|%X\n", s, s, s, s, "hé", "hé", "hé")
	fmt.Printf("[%8s][%-8s][%.3s][%8.2s][%q]\n", "abc", "abc", "héllo", "héllo", "")
	fmt.Printf("%#q %#q\n", "back`tick", "plain")
	fmt.Printf("%s %q %v %x\n", []byte("bytes"), []byte("q"), []byte("v"), []byte("x"))
	fmt.Printf("%q\n", []string{"a b", "c"})
	fmt.Printf("%5q|%-5q|%.1q\n", "a", "b", "xyz")
	fmt.Printf("%c%c%c\n", 'G', 'o', '!')
	fmt.Printf("%q %+q %q\n", '\'', 'é', rune(0x7f))
	fmt.Printf("%s\n", "\xff\xfe")
	fmt.Printf("%q %+q %x\n", "\xff", "\u2028", "\xff")
	fmt.Printf("%010s|%-010s|\n", "pad", "pad")
}
