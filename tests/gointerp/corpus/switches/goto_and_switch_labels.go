package main

import "fmt"

func main() {
	n := 0
top:
	switch {
	case n < 3:
		n++
		goto top
	}
	fmt.Println(n)
	for i := 0; i < 6; i++ {
		switch i % 3 {
		case 0:
			continue
		case 1:
			fmt.Print("one ")
		default:
			fmt.Print("two ")
		}
	}
	fmt.Println()
}
