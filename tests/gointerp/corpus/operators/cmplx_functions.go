package main

import (
	"fmt"
	"math"
	"math/cmplx"
)

func main() {
	inf, nan := math.Inf(1), math.NaN()
	nz := math.Copysign(0, -1)
	xs := []complex128{0, complex(nz, nz), 1, -1, 1i, -4, 3 + 4i, -3 - 4i, complex(1e300, 1e300), complex(1e-310, 2),
		complex(inf, 1), complex(1, inf), complex(-inf, nan), complex(nan, 0), cmplx.Inf(), cmplx.NaN()}
	for _, x := range xs {
		fmt.Println(x, cmplx.Abs(x), cmplx.Phase(x), cmplx.Conj(x), cmplx.IsInf(x), cmplx.IsNaN(x))
		r, th := cmplx.Polar(x)
		// Rect goes through math.Sincos, whose last bits are the C library's.
		fmt.Printf("  sqrt %v polar %v %v rect %.12g\n", cmplx.Sqrt(x), r, th, cmplx.Rect(r, th))
	}
	for _, x := range []complex128{0, 1, 1i, 2 + 3i, -2, complex(0, math.Pi), complex(inf, 0), complex(-inf, 0), complex(nan, 1)} {
		fmt.Printf("%.10g %.10g %.10g\n", cmplx.Exp(x), cmplx.Log(x), cmplx.Log10(x))
	}
	for _, p := range [][2]complex128{{0, 0}, {0, 1}, {0, -1}, {0, 1i}, {2, 10}, {1i, 2}, {-8, 1.0 / 3}, {2 + 3i, 1 - 1i}, {0, complex(-1, 1)}} {
		fmt.Printf("%.10g\n", cmplx.Pow(p[0], p[1]))
	}
	// Large real parts go through the long argument reduction.
	for _, x := range []complex128{0.5, 2i, 1 + 1i, -3 + 0.5i, complex(1e10, 0.5), complex(3e30, -1)} {
		fmt.Printf("%.8g %.8g %.8g %.8g %.8g %.8g\n", cmplx.Sin(x), cmplx.Cos(x), cmplx.Sinh(x), cmplx.Cosh(x), cmplx.Asin(x), cmplx.Atan(x))
		fmt.Printf("%.8g %.8g %.8g %.8g\n", cmplx.Acos(x), cmplx.Asinh(x), cmplx.Acosh(x), cmplx.Atanh(x))
		fmt.Printf("%.8g %.8g %.8g\n", cmplx.Tan(x), cmplx.Tanh(x), cmplx.Cot(x))
	}
}
