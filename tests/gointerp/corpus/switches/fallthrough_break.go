package main

import "fmt"

func main() {
	for i := 0; i < 4; i++ {
		switch i {
		case 0:
			fmt.Print("zero ")
			fallthrough
		case 1:
			fmt.Print("one-or-fell ")
		case 2:
			if i == 2 {
				break
			}
			fmt.Print("never ")
		default:
			fmt.Print("default ")
			fallthrough
		case 9:
			fmt.Print("nine ")
		}
		fmt.Println()
	}
loop:
	for i := 0; ; i++ {
		switch {
		case i > 2:
			break loop
		}
		fmt.Print(i)
	}
	fmt.Println()
}
