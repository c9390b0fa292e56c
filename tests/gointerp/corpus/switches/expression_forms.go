package main

import "fmt"

func grade(score int) string {
	switch {
	case score >= 90:
		return "A"
	case score >= 75 && score < 90:
		return "B"
	case score < 0, score > 100:
		return "invalid"
	}
	return "C"
}

func main() {
	for _, s := range []int{95, 80, 10, -3, 101} {
		fmt.Print(grade(s), " ")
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
