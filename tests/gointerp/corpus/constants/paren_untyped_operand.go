package main

import "fmt"

func main() {
	x := 16.0
	n := 16
	var f32 float32 = 3
	fmt.Println(x/8, x/(8), x+(2*4), x/((1<<3)), x/(1<<63))
	fmt.Println(n/(2*4), float64(n)/(2*4), f32*(0.5), int64(n)<<(1+1))
	var z float64 = (2 * 4)
	var c complex128 = (1 << 2)
	fmt.Println(z, c, (x > (10)), uint8(n)+(250))
}
