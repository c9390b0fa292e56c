package main

import (
	"fmt"
	"math/cmplx"
)

func main() {
	a := complex(1, 2)
	b := 3 - 4i
	fmt.Println(a+b, a-b, a*b, a/b)
	fmt.Println(real(a*b), imag(a/b), a == b, a != b)
	var c complex64 = complex64(a)
	fmt.Printf("%v %T %T\n", c*c, c, real(c))
	fmt.Println(cmplx.Abs(b))
	zero := 0i
	fmt.Println(a / zero)
}
