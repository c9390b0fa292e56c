package main

import "fmt"

func main() {
	var i8 int8 = 127
	i8++
	var u16 uint16 = 0
	u16--
	var i32 int32 = -2147483648
	i32 = -i32
	var i64 int64 = 9223372036854775807
	i64 += 1
	fmt.Println(i8, u16, i32, i64)
	a, b := 17, 5
	fmt.Println(a/b, a%b, -a/b, -a%b, a&b, a|b, a^b, a&^b, a<<3, a>>1)
	var u uint32 = 1
	fmt.Println(u<<31, u<<32, ^u)
	var s int = -1
	fmt.Println(s >> 10, uint8(s))
	m := int64(-9223372036854775808)
	n := int64(-1)
	fmt.Println(m/n, m%n)
}
