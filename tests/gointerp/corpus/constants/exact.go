package main

import "fmt"

const big = 1 << 100
const huge = big * big
const third = 1.0 / 3

func main() {
	fmt.Println(big >> 98)
	fmt.Println(huge / big / big)
	fmt.Println(third * 3)
	fmt.Println(1e300 * 1e300 / 1e300)
	const f float32 = 0.1
	fmt.Println(f, float64(f) == 0.1)
	fmt.Println('a'+1, string(rune('a'+1)))
	const s = "con" + "cat"
	fmt.Println(s, len(s))
	var x uint8 = 255
	x++
	fmt.Println(x, ^uint8(0), -7/2, -7%2, 7>>1, -7>>1)
}
