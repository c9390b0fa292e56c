package main

import "fmt"

func v(n int) int {
	fmt.Print("eval", n, " ")
	return n
}

func main() {
	switch v(2) {
	case v(1), v(2), v(3):
		fmt.Println("matched")
	case v(4):
		fmt.Println("no")
	}
	switch x := interface{}(3); x {
	case "3":
		fmt.Println("string")
	case 3.0:
		fmt.Println("float")
	case 3:
		fmt.Println("int")
	}
}
