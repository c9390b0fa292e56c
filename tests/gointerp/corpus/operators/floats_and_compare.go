package main

import (
	"fmt"
	"math"
)

func main() {
	x := 1.5
	y := 0.0
	fmt.Println(x/y, -x/y, math.IsNaN(y/y))
	fmt.Println(3.0/2, 7.0-0.1, x*x)
	fmt.Println(1 < 2, "a" < "b", "ab" > "a", 2.5 >= 2.5)
	var nan = math.NaN()
	fmt.Println(nan == nan, nan != nan)
	fmt.Println(!true || false && true)
}
