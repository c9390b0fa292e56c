package main

import "fmt"

// Integer operators whose left operand is a constant, at each width: sums,
// products and bitwise ops wrap and sign as with the constant on the right;
// differences, quotients, remainders and shifts keep their order.
func main() {
	var i8 int8 = 100
	var u8 uint8 = 200
	var i16 int16 = -30000
	var u32 uint32 = 4000000000
	var i64 int64 = -7
	var u64 uint64 = 1 << 63
	var n int = 6
	fmt.Println(100+i8, 3*i8, -1&i8, 1|i8, 0x7f^i8)
	fmt.Println(100+u8, 2*u8, 0xf0&u8, 1|u8, 0xff^u8)
	fmt.Println(-10000+i16, 2*i16, 0x0ff0&i16, 0x4000|i16, -1^i16)
	fmt.Println(1000000000+u32, 3*u32, 0xffff&u32, 1|u32, 0xffffffff^u32)
	fmt.Println(5+i64, -3*i64, 6&i64, 8|i64, 3^i64)
	fmt.Println(1+u64, 2*u64, 1<<63&u64, 1|u64, 1^u64)
	fmt.Println(10-n, 100/n, 100%n, 1<<n, 1024>>n, 2*n+1, 2*(n+1), 2*n*3)
	m := []int{10, 20, 30, 40, 50, 60, 70, 80}
	for k := 0; k < 3; k++ {
		fmt.Println(m[2*k], m[2*k+1], m[1+2*k])
	}
}
