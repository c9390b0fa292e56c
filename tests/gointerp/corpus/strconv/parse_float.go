package main

import (
	"fmt"
	"strconv"
)

func main() {
	for _, s := range []string{"3.14", "-0", "1e10", "1E-3", ".5", "5.", "inf", "-Inf", "NaN", "0x1p-2", "1_000.5",
		"1e400", "-1e400", "1e-400", "abc", "", "1.5.2", "+.1e+1"} {
		f, err := strconv.ParseFloat(s, 64)
		fmt.Println(f, err)
	}
	f, err := strconv.ParseFloat("3.4e39", 32)
	fmt.Println(f, err)
	f, err = strconv.ParseFloat("0.1", 32)
	fmt.Println(f, err)
}
