package main

import "fmt"

func main() {
	fmt.Printf("%d|%5d|%-5d|%05d|%+d|%x|%X|%o|%b|%#x|%#o\n", 42, 42, 42, 42, 42, 255, 255, 8, 5, 255, 8)
	fmt.Printf("%f|%.2f|%8.3f|%-8.1f|%e|%E|%g|%G\n", 3.14159, 3.14159, 3.14159, 3.14159, 123456.789, 0.000123, 1e21, 1e-7)
	fmt.Printf("%c|%U|%#U|%q\n", 'G', 0x1F600, 'x', 'y')
	fmt.Printf("%t|%v|%p\n", true, nil, nil)
	fmt.Printf("%6.2f%%|%x|% x|%X\n", 99.5, "hi", "hi", []byte("hi"))
	fmt.Printf("%08.3f|%+.1e|%g|%g\n", -3.14159, 12345.678, 100000.0, 1000000.0)
	fmt.Printf("%3c|%-4q|%d %d\n", 'x', 'z', []int{1, 2}, [2]int8{-1, 1})
	fmt.Printf("%!|%d|%z\n", 1, "s")
}
