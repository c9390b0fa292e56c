package main

import "fmt"

func main() {
	var e interface{} = "str"
	n := e.(int)
	fmt.Println(n)
}
