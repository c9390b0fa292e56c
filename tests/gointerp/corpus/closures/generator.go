package main

import "fmt"

func fibGen() func() int {
	a, b := 0, 1
	return func() int {
		r := a
		a, b = b, a+b
		return r
	}
}

func main() {
	g := fibGen()
	for i := 0; i < 10; i++ {
		fmt.Print(g(), " ")
	}
	fmt.Println()
	adders := make([]func(int) int, 3)
	for i := range adders {
		n := i * 100
		adders[i] = func(x int) int { return x + n }
	}
	fmt.Println(adders[0](1), adders[1](1), adders[2](1))
}
