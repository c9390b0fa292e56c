package main

import "fmt"

func main() {
	s := "héllo, 世界"
	b := []byte(s)
	r := []rune(s)
	fmt.Println(len(s), len(b), len(r))
	fmt.Println(string(b[:2]), string(r[1]), string(r[7:]))
	b[0] = 'H'
	fmt.Println(string(b), s)
	fmt.Println(string(rune(0x10FFFF+1)) == "\uFFFD")
	fmt.Println([]byte("abc"), []rune("ab"))
}
