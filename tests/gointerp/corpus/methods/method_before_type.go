package main

import "fmt"

// Methods written before their receiver's type, with value and pointer
// receivers, and a variable of the type initialized before both.
var start = Counter{n: 10}.Next()

func (c Counter) Next() int { return c.n + 1 }

func (c *Counter) Add(k int) *Counter {
	c.n += k
	return c
}

func (c Counter) String() string { return fmt.Sprintf("Counter(%d)", c.n) }

type Counter struct{ n int }

type Shape interface {
	Area() float64
}

func (s Square) Area() float64 { return s.side * s.side }

func (s *Square) Scale(k float64) { s.side *= k }

type Square struct{ side float64 }

func main() {
	fmt.Println(start)
	var c Counter
	c.Add(2).Add(3)
	fmt.Println(c.Next(), c)
	var st fmt.Stringer = &c
	fmt.Println(st.String())
	sq := Square{2}
	sq.Scale(1.5)
	var s Shape = sq
	fmt.Println(s.Area())
	_, ok := s.(interface{ Scale(float64) })
	fmt.Println(ok)
	var ps Shape = &sq
	_, ok = ps.(interface{ Scale(float64) })
	fmt.Println(ok)
}
