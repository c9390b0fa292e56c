package main

import "fmt"

func main() {
	v := 300
	fmt.Println(int8(v), uint8(v), int16(v*200), uint16(v*300))
	n := -1
	fmt.Println(uint8(n), uint16(n), uint32(n), uint64(n))
	var big uint64 = 1<<63 + 5
	fmt.Println(int64(big), int32(big), int8(big))
	var i8 int8 = -5
	fmt.Println(uint8(i8), int64(i8), uint64(i8))
	var u8 uint8 = 250
	fmt.Println(int8(u8), int(u8))
}
