package main

import "fmt"

func main() {
	x := 10
	switch x := x * 2; {
	case x > 15:
		fmt.Println("inner x", x)
	}
	fmt.Println("outer x", x)
	switch y := 3; y {
	case 1:
	case 3:
		y := "shadow"
		fmt.Println(y)
	}
	var i interface{} = []int{1}
	switch v := i.(type) {
	case []int:
		v = append(v, 2)
		fmt.Println(v, i)
	}
	switch {
	case false:
		fmt.Println("no")
	default:
		fmt.Println("default only")
	}
}
