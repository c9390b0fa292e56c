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
	default:
		return "odd"
	}
}

func main() {
	for _, n := range []int{-1, 0, 3, 4} {
		fmt.Println(n, classify(n))
	}
	switch x := 2; x {
	case 1, 2:
		fmt.Println("one or two")
		fallthrough
	case 3:
		fmt.Println("three (fell through)")
	case 4:
		fmt.Println("four")
	}
	switch s := "b"; s {
	case "a":
	default:
		fmt.Println("default")
	case "c":
	}
}
