package main

import "fmt"

func gen() (func() int, func() int) {
	x := 0
	inc := func() int { x++; return x }
	get := func() int { return x }
	return inc, get
}

func main() {
	inc, get := gen()
	inc()
	inc()
	fmt.Println(get())
	inc2, get2 := gen()
	inc2()
	fmt.Println(get(), get2())
	total := 0
	add := func(n int) { total += n }
	for i := 1; i <= 10; i++ {
		add(i)
	}
	fmt.Println(total)
}
