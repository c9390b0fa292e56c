// Command mathgen prints what Go's package math gives for a table of
// arguments: one row per call, the function, its arguments, "=" and its
// results, tab-separated. A float64 is written as the 16 hex digits of its
// bits, a float32 as 8, an int in decimal and a bool as 0 or 1, so that the
// rows compare bit for bit. The arguments are special values (zeros,
// infinities, NaN, subnormals, the largest values, multiples of Pi) and
// pseudo-random values of every magnitude from a fixed seed.
package main

import (
	"fmt"
	"math"
	"math/rand"
	"strings"
)

func f64(x float64) string { return fmt.Sprintf("%016x", math.Float64bits(x)) }
func f32(x float32) string { return fmt.Sprintf("%08x", math.Float32bits(x)) }
func b(x bool) string {
	if x {
		return "1"
	}
	return "0"
}

func row(name string, args []string, results ...string) {
	fmt.Println(strings.Join(append(append([]string{name}, args...), append([]string{"="}, results...)...), "\t"))
}

var special = []float64{
	0, math.Copysign(0, -1), 1, -1, 0.5, -0.5, 2, -2, 3, 27, -27, 10, 100, 1e-300, -1e-300,
	math.Inf(1), math.Inf(-1), math.NaN(),
	math.SmallestNonzeroFloat64, -math.SmallestNonzeroFloat64, 2.2250738585072014e-308, 1e-310,
	math.MaxFloat64, -math.MaxFloat64, 1e308, 709.782712893384, 709.79, -745.1332191019411, -746, 1024, -1074, -1075,
	math.Pi, -math.Pi, math.Pi / 2, math.Pi / 4, 2 * math.Pi, 1e6 * math.Pi, 1 << 29, 1 << 30, 1e15, 1e19, 1e22, 1e100,
	math.E, math.Ln2, 0.1, 0.7, 0.9999999999999999, 1.0000000000000002, 1e-8, 1e-20, 0.25, 1.5, 4.5, 5.5, -4.5,
	170.5, 171.7, 172, -170.5, 0.0001, 6, 7, 8, 25, 26, 30, 37, 38, 40, 1 << 52, 1<<53 + 1, 4503599627370495.5,
	0.84375, 1.25, math.Sqrt2 / 2, math.Sqrt2, 0.7071067811865475, 2.857142857142857, 6.666, 28, 3.5, -3.5, 1e-5, 1e-27,
}

var rng = rand.New(rand.NewSource(19))

// A value of a random magnitude between 2^lo and 2^hi, of either sign.
func randIn(lo, hi int) float64 {
	e := lo + rng.Intn(hi-lo+1)
	x := math.Ldexp(1+rng.Float64(), e)
	if rng.Intn(2) == 0 {
		x = -x
	}
	return x
}

func values(n, lo, hi int) []float64 {
	out := append([]float64(nil), special...)
	for i := 0; i < n; i++ {
		out = append(out, randIn(lo, hi))
	}
	// Small ranges, where most functions change behaviour.
	for i := 0; i < n/2; i++ {
		out = append(out, (rng.Float64()*2-1)*float64(1+rng.Intn(40)))
	}
	return out
}

func main() {
	xs := values(60, -60, 60)
	wide := values(30, -1074, 1023)
	ints := []int{0, 1, -1, 2, -2, 3, 5, 10, -10, 52, 53, 64, 100, -100, 308, 309, -323, -324, 1023, 1024, -1022, -1074, -1075, 2000, -2000, 1 << 40, -(1 << 40)}

	one := []struct {
		name string
		f    func(float64) float64
	}{
		{"Abs", math.Abs}, {"Acos", math.Acos}, {"Acosh", math.Acosh}, {"Asin", math.Asin}, {"Asinh", math.Asinh},
		{"Atan", math.Atan}, {"Atanh", math.Atanh}, {"Cbrt", math.Cbrt}, {"Ceil", math.Ceil}, {"Cos", math.Cos},
		{"Cosh", math.Cosh}, {"Erf", math.Erf}, {"Erfc", math.Erfc}, {"Erfcinv", math.Erfcinv}, {"Erfinv", math.Erfinv},
		{"Exp", math.Exp}, {"Exp2", math.Exp2}, {"Expm1", math.Expm1}, {"Floor", math.Floor}, {"Gamma", math.Gamma},
		{"J0", math.J0}, {"J1", math.J1}, {"Log", math.Log}, {"Log10", math.Log10}, {"Log1p", math.Log1p},
		{"Log2", math.Log2}, {"Logb", math.Logb}, {"Round", math.Round}, {"RoundToEven", math.RoundToEven},
		{"Sin", math.Sin}, {"Sinh", math.Sinh}, {"Sqrt", math.Sqrt}, {"Tan", math.Tan}, {"Tanh", math.Tanh},
		{"Trunc", math.Trunc}, {"Y0", math.Y0}, {"Y1", math.Y1},
	}
	for _, fn := range one {
		for _, x := range xs {
			row(fn.name, []string{f64(x)}, f64(fn.f(x)))
		}
		for _, x := range wide {
			row(fn.name, []string{f64(x)}, f64(fn.f(x)))
		}
		// Near the arguments' own range for the inverse functions.
		for i := 0; i < 30; i++ {
			x := rng.Float64()*2 - 1
			row(fn.name, []string{f64(x)}, f64(fn.f(x)))
		}
	}
	two := []struct {
		name string
		f    func(float64, float64) float64
	}{
		{"Atan2", math.Atan2}, {"Copysign", math.Copysign}, {"Dim", math.Dim}, {"Hypot", math.Hypot},
		{"Max", math.Max}, {"Min", math.Min}, {"Mod", math.Mod}, {"Nextafter", math.Nextafter}, {"Pow", math.Pow},
		{"Remainder", math.Remainder},
	}
	pairs := [][2]float64{}
	for _, x := range special {
		for _, y := range special[:12] {
			pairs = append(pairs, [2]float64{x, y})
		}
	}
	for i := 0; i < 300; i++ {
		pairs = append(pairs, [2]float64{randIn(-40, 40), randIn(-40, 40)})
	}
	for i := 0; i < 60; i++ {
		pairs = append(pairs, [2]float64{rng.Float64() * 10, rng.Float64()*400 - 200})
		pairs = append(pairs, [2]float64{randIn(-1074, 1023), randIn(-1074, 1023)})
	}
	for _, fn := range two {
		for _, p := range pairs {
			row(fn.name, []string{f64(p[0]), f64(p[1])}, f64(fn.f(p[0], p[1])))
		}
	}
	for i, p := range pairs {
		z := xs[i%len(xs)]
		row("FMA", []string{f64(p[0]), f64(p[1]), f64(z)}, f64(math.FMA(p[0], p[1], z)))
	}
	for _, x := range append(xs, wide...) {
		s, c := math.Sincos(x)
		row("Sincos", []string{f64(x)}, f64(s), f64(c))
		fr, e := math.Frexp(x)
		row("Frexp", []string{f64(x)}, f64(fr), fmt.Sprint(e))
		ip, fp := math.Modf(x)
		row("Modf", []string{f64(x)}, f64(ip), f64(fp))
		lg, sign := math.Lgamma(x)
		row("Lgamma", []string{f64(x)}, f64(lg), fmt.Sprint(sign))
		row("Ilogb", []string{f64(x)}, fmt.Sprint(math.Ilogb(x)))
		row("Signbit", []string{f64(x)}, b(math.Signbit(x)))
		row("IsNaN", []string{f64(x)}, b(math.IsNaN(x)))
		row("Float32bits", []string{f64(x)}, fmt.Sprintf("%08x", math.Float32bits(float32(x))))
		row("Float64bits", []string{f64(x)}, fmt.Sprintf("%016x", math.Float64bits(x)))
		row("Float32frombits", []string{fmt.Sprint(uint32(math.Float64bits(x) >> 32))}, f32(math.Float32frombits(uint32(math.Float64bits(x)>>32))))
		for _, s := range []int{-1, 0, 1} {
			row("IsInf", []string{f64(x), fmt.Sprint(s)}, b(math.IsInf(x, s)))
		}
		for _, n := range []int{0, 1, 2, -1, 50} {
			row("Jn", []string{fmt.Sprint(n), f64(x)}, f64(math.Jn(n, x)))
			row("Yn", []string{fmt.Sprint(n), f64(x)}, f64(math.Yn(n, x)))
		}
	}
	for i, x := range xs {
		if i%4 != 0 {
			continue
		}
		for _, n := range ints {
			row("Ldexp", []string{f64(x), fmt.Sprint(n)}, f64(math.Ldexp(x, n)))
		}
	}
	for _, n := range ints {
		row("Pow10", []string{fmt.Sprint(n)}, f64(math.Pow10(n)))
		row("Inf", []string{fmt.Sprint(n)}, f64(math.Inf(n)))
	}
	for i := -400; i <= 400; i++ {
		row("Pow10", []string{fmt.Sprint(i)}, f64(math.Pow10(i)))
	}
	row("NaN", nil, f64(math.NaN()))
	for i, p := range pairs {
		x, y := float32(p[0]), float32(p[1])
		if i%3 == 0 {
			y = float32(xs[i%len(xs)])
		}
		row("Nextafter32", []string{f32(x), f32(y)}, f32(math.Nextafter32(x, y)))
	}
	for _, bits := range []uint64{0, 1, 0x7ff0000000000000, 0x7ff8000000000001, 0xfff8000000000000, 0x3ff0000000000000, 0x8000000000000000} {
		row("Float64frombits", []string{fmt.Sprintf("%016x", bits)}, f64(math.Float64frombits(bits)))
	}
}
