package main

import "fmt"

func classify(n int) string {
	switch {
	case n < 0:
		return "negative"
	case n == 0:
		return "zero"
	case n%2 == 0:
		return "even"
	}
	return "odd"
}

func main() {
	for _, n := range []int{-3, 0, 4, 7} {
		fmt.Print(classify(n), " ")
	}
	fmt.Println()
	switch x := 5; x {
	case 1, 2, 3:
		fmt.Println("small")
	case 4, 5, 6:
		fmt.Println("medium")
	default:
		fmt.Println("large")
	}
	s := "b"
	switch s {
	default:
		fmt.Println("default first in source")
	case "a":
		fmt.Println("a")
	}
	switch {
	}
	switch f := 2.5; {
	case f > 2:
		fmt.Println("f>2")
	}
}
