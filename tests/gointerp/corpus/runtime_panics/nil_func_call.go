package main

import "fmt"

func main() {
	var f func(int) int
	fmt.Println("calling")
	f(1)
}
