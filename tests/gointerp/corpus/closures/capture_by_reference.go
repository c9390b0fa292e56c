package main

import "fmt"

func main() {
	x := 1
	f := func() { x *= 10 }
	f()
	f()
	fmt.Println(x)
	arr := [3]int{1, 2, 3}
	g := func() { arr[0] = 100 }
	g()
	fmt.Println(arr)
	s := "a"
	h := func() string { return s }
	s = "b"
	fmt.Println(h())
	defer func() { fmt.Println("deferred sees", x) }()
	x = 42
}
