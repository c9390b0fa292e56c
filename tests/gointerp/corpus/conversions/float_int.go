package main

import "fmt"

func main() {
	for _, f := range []float64{2.9, -2.9, 0.5, -0.5, 1e9, 123456.789} {
		fmt.Println(f, int(f), int64(f), int32(f))
	}
	fmt.Println(uint8(int(255.9+zero())), float32(1.0000001), float64(float32(0.1)))
	i := 1<<53 + 1
	fmt.Println(float64(i), int64(float64(i)))
	var u uint64 = 1<<64 - 1
	fmt.Println(float64(u), float32(u))
	x := 3
	fmt.Println(float64(x)/2, x/2)
}

func zero() float64 { return 0 }
