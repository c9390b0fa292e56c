package main

import (
	"errors"
	"fmt"
)

// Named results assigned by a return statement: each value is taken
// before any result is assigned.
func swap() (a, b int) {
	a, b = 1, 2
	return b, a
}

func swapSlices() (a, b []int) {
	a, b = []int{1}, []int{2}
	return b, a
}

func pair() (int64, error) { return 7, errors.New("e") }

// return g() into results of interface types: each value is boxed with
// its own type.
func forward() (interface{}, error) { return pair() }

func forwardNamed() (v interface{}, s fmt.Stringer) {
	defer func() { fmt.Printf("deferred sees %T %v\n", v, v) }()
	return 3.5, nil
}

type st struct{ a, b string }

func structs() (interface{}, interface{}) { return st{"x", "y"}, struct{}{} }

func triple() (x, y, z interface{}) {
	x, y, z = 1, "two", 3.0
	return z, x, y
}

func main() {
	fmt.Println(swap())
	fmt.Println(swapSlices())
	v, err := forward()
	fmt.Printf("%T %v %v %v\n", v, v, err, v != nil)
	v, s := forwardNamed()
	fmt.Printf("%T %v %v\n", v, v, s == nil)
	a, b := structs()
	fmt.Printf("%T %v %T %v\n", a, a, b, b)
	x, y, z := triple()
	fmt.Println(x, y, z)
}
