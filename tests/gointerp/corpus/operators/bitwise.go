package main

import "fmt"

func main() {
	a, b := 0b1100, 0b1010
	fmt.Println(a&b, a|b, a^b, a&^b, ^a)
	var u uint8 = 0xf0
	fmt.Println(u&^0x30, ^u, u^0xff)
	var x int16 = -1
	fmt.Println(x&0x7fff, uint16(x))
	fmt.Printf("%b %o %x\n", a&b, a|b, a^b)
}
