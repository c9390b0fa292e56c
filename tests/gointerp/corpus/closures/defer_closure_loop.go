package main

import "fmt"

func run() {
	for i := 0; i < 3; i++ {
		defer func() { fmt.Print("closure:", i, " ") }()
		defer func(n int) { fmt.Print("arg:", n, " ") }(i)
	}
}

func main() {
	run()
	fmt.Println()
}
