package main

import "fmt"

type Point struct {
	X, Y int
}

type Rect struct {
	Min, Max Point
	Name     string
}

func main() {
	r := Rect{Point{1, 2}, Point{3, 4}, "r"}
	q := r
	q.Min.X = 100
	fmt.Println(r, q)
	p := &r.Max
	p.Y = 40
	fmt.Println(r.Max, *p)
	pp := &Point{Y: 5}
	pp.X = 6
	fmt.Println(*pp, pp.X+pp.Y)
	fmt.Printf("%v %+v\n", r, r)
	fmt.Println(Point{1, 2} == Point{1, 2}, Point{} == Point{0, 1})
	anon := struct {
		A int
		B string
	}{1, "b"}
	fmt.Println(anon)
}
