package main

import (
	"fmt"
	"math"
)

func main() {
	fmt.Println(math.Cbrt(27), math.Cbrt(-8), math.Cbrt(2), math.Cbrt(1e-310))
	for _, x := range []float64{0.5, 1, 2, 3, 10, 100, 1e6, 1e22, -0.7, math.Pi / 3, 1 << 40} {
		s, c := math.Sincos(x)
		fmt.Println(x, math.Sin(x), math.Cos(x), math.Tan(x), s == math.Sin(x), c == math.Cos(x))
	}
	for _, x := range []float64{-745.2, -20, -1, -1e-9, 0, 1e-9, 0.1, 1, 2.5, 10, 700, 710} {
		fmt.Println(x, math.Exp(x), math.Exp2(x), math.Expm1(x), math.Log1p(x))
	}
	for _, x := range []float64{1e-310, 0.1, 0.5, math.Sqrt2 / 2, 1, 2, 10, 1000, 1e300} {
		fmt.Println(x, math.Log(x), math.Log2(x), math.Log10(x), math.Logb(x), math.Ilogb(x))
	}
	for _, x := range []float64{-0.99, -0.5, 0, 0.3, 0.9, 1.5, 3} {
		fmt.Println(x, math.Asin(x), math.Acos(x), math.Atan(x), math.Atanh(x), math.Asinh(x), math.Acosh(x))
		fmt.Println(x, math.Sinh(x), math.Cosh(x), math.Tanh(x), math.Erf(x), math.Erfc(x), math.Erfinv(x/3))
	}
	for _, x := range []float64{-3.5, -0.5, 0.5, 1, 1.5, 5, 10.1, 171, 172} {
		lg, sign := math.Lgamma(x)
		fmt.Println(x, math.Gamma(x), lg, sign)
	}
	for _, x := range []float64{0.1, 1, 2.5, 10, 100} {
		fmt.Println(x, math.J0(x), math.J1(x), math.Jn(3, x), math.Y0(x), math.Y1(x), math.Yn(3, x))
	}
	fmt.Println(math.Pow(2, 0.5), math.Pow(10, -3), math.Pow(-2, 3), math.Pow(1.0001, 10000), math.Pow(0, -1))
	fmt.Println(math.Atan2(1, -1), math.Atan2(-0.0, -1), math.Hypot(3, 4), math.Hypot(1e300, 1e300))
	fmt.Println(math.Mod(7.5, 2), math.Mod(-7.5, 2), math.Remainder(7.5, 2), math.Remainder(5, 2))
	fmt.Println(math.FMA(0.1, 10, -1), math.Nextafter(1, 2), math.Nextafter32(1, 0), math.Pow10(-5), math.Pow10(400))
	fmt.Println(math.Round(-2.5), math.RoundToEven(2.5), math.RoundToEven(3.5), math.Trunc(-2.7), math.Floor(-0.5), math.Ceil(-0.5))
	fr, e := math.Frexp(1e-310)
	ip, fp := math.Modf(-3.25)
	fmt.Println(fr, e, math.Ldexp(fr, e), ip, fp, math.Max(math.NaN(), 1), math.Min(-0.0, 0), math.Dim(3, 5))
	fmt.Printf("%x %x %x\n", math.Float64bits(math.NaN()), math.Float64bits(math.Sqrt(-1)), math.Float32bits(float32(math.Log(-1))))
	fmt.Println(math.Log(math.Inf(1)), math.Exp(math.Inf(-1)), math.Sin(math.Inf(1)), math.Erfcinv(0.5), math.Erfcinv(2))
}
