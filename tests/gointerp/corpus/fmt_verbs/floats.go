package main

import (
	"fmt"
	"math"
)

func main() {
	vals := []float64{0, 1, -1.5, 3.14159265358979, 1e21, 1e-7, 123456789.125, math.Inf(1), math.NaN()}
	for _, v := range vals {
		fmt.Printf("%v|%g|%e|%E|%f|%.2f|%8.3f|%-10.1e|%G\n", v, v, v, v, v, v, v, v, v)
	}
	fmt.Printf("%+.1f|% .1f|%08.2f|%+08.2f|%-8.2f|\n", 2.5, 2.5, -2.5, 2.5, 2.5)
	fmt.Printf("%.0f %.0f %.0f %.0f\n", 0.5, 1.5, 2.5, -0.5)
	fmt.Printf("%g %g %g %g\n", 1e20, 1e21, 1e-4, 1e-5)
	fmt.Printf("%.3g %.10g %g\n", 1234.5678, 1.0/3, float32(0.1))
	fmt.Printf("%v %v\n", float32(1)/3, 100000000.0)
	fmt.Printf("%x %X %b\n", 1.0, -2.5, 1.0)
	fmt.Printf("%#g %#.3e %#v %#v\n", 1.0, 1.0, 1.0, 1e6)
	fmt.Println(1e6, 1e20, 1e21, 123456789.0, 0.000001, 0.0000001)
}
