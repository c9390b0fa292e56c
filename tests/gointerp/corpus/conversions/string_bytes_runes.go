package main

import "fmt"

func main() {
	s := "héllo, 世界"
	b := []byte(s)
	r := []rune(s)
	fmt.Println(len(s), len(b), len(r))
	fmt.Println(b[1], b[2], r[1], string(r[1]), string(r[7:]))
	b[0] = 'H'
	fmt.Println(string(b), s)
	fmt.Println(string(rune(65)), string(rune(0x4e16)), string(rune(-1)), string(rune(0x10ffff+1)))
	fmt.Println([]byte("abc"), []rune("ab"), string([]byte{}), string([]rune{0x61, 0x62}))
	var bad = string([]byte{0xff, 'a'})
	fmt.Println(len(bad), []rune(bad))
	type MyBytes []byte
	mb := MyBytes("xyz")
	fmt.Println(string(mb), mb)
}
