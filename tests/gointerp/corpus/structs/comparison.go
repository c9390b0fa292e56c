package main

import "fmt"

type Inner struct{ A [2]int }
type Outer struct {
	Name string
	In   Inner
	P    *int
}

func main() {
	x := 1
	a := Outer{"a", Inner{[2]int{1, 2}}, &x}
	b := Outer{"a", Inner{[2]int{1, 2}}, &x}
	c := b
	c.In.A[1] = 3
	fmt.Println(a == b, a == c, b.In.A, c.In.A)
	var e1, e2 struct{}
	fmt.Println(e1 == e2)
	var i1 interface{} = a
	var i2 interface{} = b
	fmt.Println(i1 == i2)
	type Z struct {
		F float64
	}
	z1 := Z{0}
	z2 := Z{-0.0}
	fmt.Println(z1 == z2)
}
