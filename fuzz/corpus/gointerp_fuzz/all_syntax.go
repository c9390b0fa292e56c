package main

import (
	"fmt"
	s "strings"
)

type T[P any] struct{ x P }

type Pt struct {
	X, Y int `json:"x"`
	*bytes.Buffer
	fmt.Stringer
}

type I interface {
	M(int) (string, error)
	fmt.Stringer
	~int | ~string
}

const (
	a = iota
	b
	c float64 = 1 << 3
)

var x, y = 1, 2.5e3

func (p *Pt) M(a, b int, c ...string) (r int, err error) {
	defer func() { recover() }()
	for i := 0; i < 10; i++ {
		if i%2 == 0 {
			continue
		} else if x := i; x > 5 {
			break
		}
	}
	for k, v := range map[string]int{"a": 1} {
		_ = k + v
	}
	switch t := x.(type) {
	case int, string:
	default:
	}
	switch y {
	case 1:
		fallthrough
	default:
	}
	select {
	case v := <-ch:
	case ch <- 1:
	default:
	}
	m := []Pt{{X: 1}, {2, 3}}
	q := m[1:2:3]
	p.X++
	p.Y *= 2
	goto L
L:
	fmt.Println(s.ToUpper("x"), 'a', '\n', `raw
string`, 0x1p-2, 1_000, 0o17, 3i, q, func(x int) int { return x }(3))
	var ch <-chan chan<- int
	return
}

func main() {}
