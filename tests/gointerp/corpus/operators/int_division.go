package main

import "fmt"

func main() {
	for _, p := range [][2]int{{7, 2}, {-7, 2}, {7, -2}, {-7, -2}, {0, 5}, {1, 9}} {
		fmt.Println(p[0], p[1], p[0]/p[1], p[0]%p[1])
	}
	var a int8 = -7
	var b int8 = 3
	fmt.Println(a/b, a%b)
	var c uint32 = 7
	fmt.Println(c/2, c%2)
}
