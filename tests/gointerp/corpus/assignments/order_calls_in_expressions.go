package main

import "fmt"

// Within one expression, a call runs before the plain variables beside it
// are read, in statements, loop conditions and switch tags alike.

var g = 1

func f() int { g++; return 0 }

type P struct{ N int }

func main() {
	fmt.Println(g + f())
	x := g + f()
	fmt.Println(x, g)
	if g+f() == 4 {
		fmt.Println("if sees the call's change")
	}
	for i := 0; g+f() < 8; i++ {
		fmt.Println("loop", i, g)
	}
	switch g + f() {
	case 8:
		fmt.Println("eight")
	case 9:
		fmt.Println("nine")
	}
	var p *P
	var v interface{} = "s"
	defer func() { fmt.Println(recover()) }()
	switch p.N + v.(int) {
	}
}
