package main

import "fmt"

type A struct{ X int }

func (A) Who() string { return "A" }
func (A) OnlyA() string { return "onlyA" }

type B struct {
	A
	X int
}

func (B) Who() string { return "B" }

type C struct{ B }

func main() {
	c := C{B{A{1}, 2}}
	fmt.Println(c.X, c.B.X, c.A.X, c.B.A.X)
	fmt.Println(c.Who(), c.A.Who(), c.OnlyA())
	fmt.Printf("%+v\n", c)
}
