package main

import "fmt"

func main() {
	var x int8 = 1
	fmt.Println(x<<7, x<<8, int8(-128)>>1, int8(-1)>>7)
	var u uint8 = 0x81
	fmt.Println(u<<1, u>>1, u>>8)
	var s uint = 70
	fmt.Println(1<<s == 0, int64(1)<<(s-7), int64(-8)>>s)
	var i int32 = -16
	fmt.Println(i>>2, uint32(i)>>2)
	var n = 3
	var y uint16 = 0xffff
	fmt.Println(y<<n, y>>n)
	var sh int = 2
	fmt.Println(1<<sh, 100>>sh)
	var k int64 = 1
	for j := 0; j < 66; j += 13 {
		fmt.Print(k<<j, " ")
	}
	fmt.Println()
}
