package main

import "fmt"

type Namer interface{ Name() string }
type Ager interface{ Age() int }
type Person interface {
	Namer
	Ager
	fmt.Stringer
}

type P struct {
	n string
	a int
}

func (p P) Name() string   { return p.n }
func (p P) Age() int       { return p.a }
func (p P) String() string { return fmt.Sprintf("%s(%d)", p.n, p.a) }

func main() {
	var pe Person = P{"ann", 30}
	var n Namer = pe
	fmt.Println(n.Name(), pe.Age(), pe)
	a, ok := n.(Ager)
	fmt.Println(a.Age(), ok)
	ps := []Person{P{"b", 1}, P{"c", 2}}
	fmt.Println(ps)
}
