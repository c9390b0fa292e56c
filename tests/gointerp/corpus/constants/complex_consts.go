package main

import "fmt"

const c1 = 1 + 2i
const c2 = c1 * c1

func main() {
	fmt.Println(c1, c2, real(c2), imag(c2))
	var z complex64 = c2
	fmt.Printf("%v %T\n", z, z)
	const r = real(c1)
	var i int = r
	fmt.Println(i)
	fmt.Println(complex(1, 2) == c1)
	fmt.Printf("%.2f\n", c1/3)
}
