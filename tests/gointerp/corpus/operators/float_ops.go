package main

import (
	"fmt"
	"math"
)

func main() {
	zero := 0.0
	inf := 1 / zero
	nan := zero / zero
	fmt.Println(inf, -inf, nan, nan == nan, nan != nan, inf > 1e308)
	fmt.Println(math.IsNaN(nan), math.IsInf(-inf, -1))
	var f32 float32 = 16777216
	fmt.Println(f32+1, float64(f32)+1)
	fmt.Println(0.1+0.2, 0.1+0.2 == 0.3)
	x := 0.1
	y := 0.2
	fmt.Println(x+y, x+y == 0.3)
	fmt.Println(-zero, 1/-zero, math.Copysign(0, -1))
	fmt.Println(math.Floor(-2.5), math.Ceil(-2.5), math.Trunc(-2.5), math.Round(-2.5))
	fmt.Println(math.Mod(7, -3), math.Mod(-7, 3), math.Sqrt(2), math.Pow(2, 10))
	fmt.Println(float32(1)/3, 1.0/3)
	mx := math.MaxFloat64
	fmt.Println(mx*2, -mx*2, mx+1 == mx)
}
