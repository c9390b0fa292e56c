// x op= y: y is evaluated before x is read, so a panic of y comes before a
// nil dereference of x, and a call in y that changes x is seen.
package main

import "fmt"

type S struct{ F float64 }

var g = 1

func bump() int {
	g = 10
	return 5
}

func main() {
	g += bump()
	fmt.Println(g)
	a := []int{1, 2}
	i := 0
	a[i] += func() int { a[0] = 100; return 1 }()
	fmt.Println(a)
	defer func() { fmt.Println(recover()) }()
	var p *S
	var x any = 1
	p.F += x.(float64)
}
