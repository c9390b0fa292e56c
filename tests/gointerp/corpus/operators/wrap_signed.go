package main

import "fmt"

func main() {
	var a int8 = 127
	a++
	fmt.Println(a)
	var b int16 = -32768
	b--
	fmt.Println(b)
	var c int32 = 2147483647
	c += 1
	fmt.Println(c)
	var d int64 = 9223372036854775807
	d++
	fmt.Println(d)
	var e int8 = -128
	fmt.Println(-e, e/-1, e*-1)
	var f int32 = 65536
	fmt.Println(f * f)
	var g int16 = 300
	fmt.Println(g * g)
	var m int = -9223372036854775808
	fmt.Println(m/-1, m%-1)
}
