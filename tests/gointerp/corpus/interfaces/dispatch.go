package main

import (
	"fmt"
	"math"
)

type Shape interface {
	Area() float64
	Name() string
}

type Square struct{ s float64 }
type Circle struct{ r float64 }

func (q Square) Area() float64  { return q.s * q.s }
func (q Square) Name() string    { return "square" }
func (c *Circle) Area() float64 { return math.Pi * c.r * c.r }
func (c *Circle) Name() string   { return "circle" }

func main() {
	shapes := []Shape{Square{2}, &Circle{1}}
	total := 0.0
	for _, s := range shapes {
		fmt.Printf("%s %.2f\n", s.Name(), s.Area())
		total += s.Area()
	}
	fmt.Printf("%.3f\n", total)
	var s Shape
	fmt.Println(s == nil)
	s = Square{3}
	if q, ok := s.(Square); ok {
		fmt.Println("square", q.s)
	}
	_, ok := s.(*Circle)
	fmt.Println(ok)
	var e interface{} = 42
	switch v := e.(type) {
	case string:
		fmt.Println("string", v)
	case int, int64:
		fmt.Println("int-ish", v)
	}
}
