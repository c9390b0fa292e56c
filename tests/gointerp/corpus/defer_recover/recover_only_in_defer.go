package main

import "fmt"

func helper() interface{} { return recover() }

func direct() (r interface{}) {
	defer func() {
		r = helper()
	}()
	panic("p")
}

func main() {
	fmt.Println(recover())
	func() {
		defer func() {
			fmt.Println("outer recovered:", recover())
		}()
		fmt.Println(direct())
	}()
	fmt.Println("after")
}
