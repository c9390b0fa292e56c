package main

import "fmt"

// A method call on a nil interface panics before the arguments are
// evaluated, except the calls among them, which run first.

type Setter interface{ Set(v int) }

func id(v int) int {
	fmt.Println("id", v)
	return v
}

func try(name string, fn func()) {
	defer func() { fmt.Println(name+":", recover()) }()
	fn()
}

func main() {
	var s Setter
	n := -1
	z := 0
	a := []int{}
	try("shift", func() { s.Set(id(1) >> n) })
	try("division", func() { s.Set(1 / z) })
	try("index", func() { s.Set(a[2]) })
	try("call", func() { s.Set(id(2)) })
}
