package main

import "fmt"

type Celsius float64
type Fahrenheit float64

func CToF(c Celsius) Fahrenheit { return Fahrenheit(c*9/5 + 32) }

type Ints []int
type Point struct{ X, Y int }
type Pair struct{ X, Y int }
type Str string

func main() {
	fmt.Println(CToF(100), CToF(-40))
	var xs Ints = []int{1, 2}
	ys := []int(xs)
	ys[0] = 9
	fmt.Println(xs, ys)
	p := Point{1, 2}
	q := Pair(p)
	fmt.Println(q, Point(q) == p)
	var s Str = "abc"
	fmt.Println(string(s)+"d", []byte(s))
	f := func(int) int { return 1 }
	type F func(int) int
	g := F(f)
	fmt.Println(g(0))
}
