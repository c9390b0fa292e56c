package main

import "fmt"

type P struct{ X int }

func (p P) Add(d int) int { return p.X + d }
func (p *P) Set(x int)     { p.X = x }

func main() {
	add := P.Add
	fmt.Println(add(P{1}, 2))
	set := (*P).Set
	p := P{}
	set(&p, 7)
	fmt.Println(p)
	addp := (*P).Add
	fmt.Println(addp(&p, 3))
	fmt.Printf("%T\n%T\n", add, set)
	type I interface{ Add(int) int }
	ia := I.Add
	fmt.Println(ia(p, 10))
}
