package main

import "fmt"

func main() {
	var a uint8 = 255
	a++
	fmt.Println(a)
	var b uint16 = 0
	b--
	fmt.Println(b)
	var c uint32 = 1 << 31
	c *= 2
	fmt.Println(c)
	var d uint64 = 0
	d -= 1
	fmt.Println(d)
	var e uint = 3
	fmt.Println(e - 5)
	var f uint8 = 200
	fmt.Println(f+f, f*3, -f, ^f)
	var g uintptr = 1
	fmt.Println(g - 2)
	var h byte = 'z'
	fmt.Println(h + 10)
}
