package main

import "fmt"

type point struct{ x, y int }

type Point = point
type Pt = Point

// Methods declared on an alias and on an alias of an alias belong to the
// type they stand for.
func (p Point) Sum() int { return p.x + p.y }

func (p *Pt) Move(dx, dy int) {
	p.x += dx
	p.y += dy
}

func (p Pt) String() string { return fmt.Sprintf("(%d,%d)", p.x, p.y) }

type Mover interface {
	Move(dx, dy int)
	fmt.Stringer
}

func main() {
	var p point
	p.Move(1, 2)
	fmt.Println(p.Sum(), p)
	var q Pt = Pt{3, 4}
	q.Move(1, 1)
	fmt.Println(q.Sum(), q.String())
	var m Mover = &q
	m.Move(-4, -5)
	fmt.Println(m, point.Sum(q), (*Point).Sum(&q))
	f := Pt.Sum
	fmt.Println(f(point{5, 6}))
}
