package main

import "fmt"

func main() {
	for _, v := range []int{0, 7, -7, 255, -1000000} {
		fmt.Printf("[%d|%5d|%-5d|%05d|%+d|% d|%x|%X|%#x|%o|%#o|%O|%b|%08b]\n", v, v, v, v, v, v, v, v, v, v, v, v, v, v)
	}
	fmt.Printf("%c|%q|%U|%#U\n", 0x4e16, 0x4e16, 0x4e16, 0x4e16)
	fmt.Printf("%d %d %d\n", int8(-128), uint64(1<<64-1), uintptr(10))
	fmt.Printf("%x %X\n", uint8(0xab), int64(-0xab))
	fmt.Printf("%.3d|%8.3d|%-8.3d|%+.3d\n", 5, 5, 5, 5)
	fmt.Printf("%*d|%-*d|%.*d\n", 6, 1, 6, 2, 3, 3)
	fmt.Printf("%v %v\n", []int8{-1, 2}, [2]uint16{1, 65535})
	fmt.Printf("%x % x %X\n", []int{10, 255}, []int{10, 255}, []uint8{1, 171})
}
