package main

import "fmt"

var (
	a = b + 1
	b = f()
	c = "c"
)

func f() int {
	fmt.Println("f called, c =", c)
	return 10
}

func init() {
	fmt.Println("init 1", a, b)
}

func init() {
	fmt.Println("init 2")
}

func main() {
	fmt.Println("main", a, b, c)
}
