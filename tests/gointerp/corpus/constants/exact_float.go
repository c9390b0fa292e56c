package main

import (
	"fmt"
	"math"
)

const third = 1.0 / 3.0
const huge = 1e300 * 1e300 / 1e300

func main() {
	fmt.Println(third*3 == 1)
	fmt.Println(huge)
	const pi2 = math.Pi * 2
	fmt.Println(pi2)
	var f32 float32 = 0.1
	var f64 float64 = 0.1
	fmt.Println(float64(f32) == f64, f32, f64)
	const big = 1 << 62
	fmt.Println(big*2/4, uint64(big*3))
	fmt.Println(math.MaxInt64, math.MinInt64, uint64(math.MaxUint64))
	fmt.Println(math.MaxInt8, math.MinInt8, math.MaxUint16)
	fmt.Println(math.SmallestNonzeroFloat64 > 0, math.MaxFloat32)
	const c = 10 / 4 * 4.0
	const d = 10 / 4.0 * 4
	fmt.Println(c, d)
}
