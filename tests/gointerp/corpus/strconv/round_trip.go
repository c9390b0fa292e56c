package main

import (
	"fmt"
	"strconv"
)

func main() {
	for _, f := range []float64{0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 1e23, 5e-324, 123.456, 9007199254740993} {
		s := strconv.FormatFloat(f, 'g', -1, 64)
		back, _ := strconv.ParseFloat(s, 64)
		fmt.Println(s, back == f)
	}
	for _, f := range []float32{0.1, 1.0 / 3, 16777217} {
		s := strconv.FormatFloat(float64(f), 'g', -1, 32)
		back, _ := strconv.ParseFloat(s, 32)
		fmt.Println(s, float32(back) == f)
	}
}
