package main

import "fmt"

func main() {
	a, b := 1, 0
	defer fmt.Println("deferred runs")
	fmt.Println(a / b)
}
