package main

import (
	"fmt"
	"math"
)

type point struct {
	X, Y float64
}

func main() {
	negZero := math.Copysign(0, -1)

	f := map[float64]string{0: "a"}
	f[negZero] = "b"
	fmt.Println(f, len(f))
	f[0] += "c"
	fmt.Println(f)

	i := map[any]int{0.0: 1, "s": 2}
	i[negZero] = 3
	fmt.Println(i[0.0], len(i))
	for k := range i {
		if x, ok := k.(float64); ok {
			fmt.Println(math.Signbit(x))
		}
	}

	s := map[point]int{{0, 1}: 1}
	s[point{negZero, 1}]++
	fmt.Println(s)

	a := map[[2]float32]bool{{1, 0}: true}
	a[[2]float32{1, float32(negZero)}] = false
	fmt.Println(a)

	c := map[complex128]int{complex(0, 0): 1}
	c[complex(negZero, 0)] = 2
	fmt.Println(c)

	n := map[string]int{"k": 1}
	n["k"] = 2
	fmt.Println(n)
}
