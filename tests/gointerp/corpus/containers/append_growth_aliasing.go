package main

import (
	"fmt"
	"strings"
)

type node struct {
	name string
	data []byte
	next *node
	tags map[string]int
}

func (n *node) String() string {
	if n == nil {
		return "<nil>"
	}
	return fmt.Sprintf("%s:%s:%d", n.name, n.data, len(n.tags))
}

func names(ns []*node) string {
	var b strings.Builder
	for i, n := range ns {
		if i > 0 {
			b.WriteByte(',')
		}
		b.WriteString(n.String())
	}
	return b.String()
}

func main() {
	// Growth of a slice no other holds: the elements move to the new array.
	var own []*node
	for i := 0; i < 40; i++ {
		own = append(own, &node{name: fmt.Sprint("n", i), data: []byte{byte('a' + i%26)}})
	}
	fmt.Println(len(own), cap(own), own[0], own[17], own[39])

	// Growth of a slice whose array another slice still holds: both keep
	// their elements.
	base := make([]*node, 3, 3)
	for i := range base {
		base[i] = &node{name: fmt.Sprint("b", i)}
	}
	view := base[:2]
	grown := append(base, &node{name: "b3"})
	grown[0].name = "shared"
	grown[1] = &node{name: "replaced"}
	fmt.Println(names(base), "|", names(view), "|", names(grown))

	// Growth of a window into a longer array: the elements past the window
	// stay with the old array.
	long := []string{"w0", "w1", "w2", "w3", "w4"}
	win := long[1:3:3]
	long = nil
	win = append(win, "w5")
	fmt.Println(win, len(win), cap(win))
	tail := win[:2:2]
	win = nil
	tail = append(tail, "x", "y")
	fmt.Println(tail)

	// An element appended to its own slice while it grows.
	self := []*node{{name: "s0"}}
	for i := 0; i < 5; i++ {
		self = append(self, self[0])
	}
	self[0].name = "s-all"
	fmt.Println(names(self))

	// Strings and slices of slices move as well.
	var strs []string
	var rows [][]int
	for i := 0; i < 20; i++ {
		strs = append(strs, strings.Repeat("z", i%4))
		rows = append(rows, []int{i, i * i})
	}
	fmt.Println(strs[3], strs[19], rows[0], rows[19], len(rows))

	// &T{...} in a loop: each pointer gets its own value; the literal's
	// fields are copies of what they name, not views of one temporary.
	src := []byte("abc")
	m := map[string]int{"k": 1}
	var ptrs []*node
	var prev *node
	for i := 0; i < 4; i++ {
		n := &node{name: fmt.Sprint("p", i), data: src[i%3:], next: prev, tags: m}
		prev = n
		ptrs = append(ptrs, n)
	}
	src[2] = 'Z'
	m["j"] = 2
	ptrs[1].name = "changed"
	for _, p := range ptrs {
		fmt.Print(p, "->", p.next, " ")
	}
	fmt.Println()

	// Nested literals of pointers, and a literal taken twice.
	list := []*node{{name: "l0"}, {name: "l1", next: &node{name: "inner"}}}
	pair := [2]*node{{name: "a"}, {name: "b"}}
	mk := func(s string) *node { return &node{name: s, data: []byte(s)} }
	x, y := mk("x"), mk("x")
	x.data[0] = 'X'
	fmt.Println(names(list), list[1].next, pair[0], pair[1], x, y, x == y)

	// A literal of an array and of a struct holding one.
	type grid struct {
		cells [3]*node
		label string
	}
	g := &grid{cells: [3]*node{{name: "c0"}, nil, {name: "c2"}}, label: "g"}
	h := &grid{label: g.label + "h"}
	h.cells = g.cells
	h.cells[1] = &node{name: "c1"}
	fmt.Println(g.cells[0], g.cells[1], g.cells[2], h.cells[1], g.label, h.label)

	// Empty struct literals.
	type empty struct{}
	e1, e2 := &empty{}, &empty{}
	fmt.Println(*e1 == *e2)

	// A literal whose evaluation panics half way, recovered; the function
	// runs again afterwards.
	fmt.Println(names(partial(2)), names(partial(-1)), names(partial(0)))
}

func label(i, bad int) string {
	if i == bad {
		panic(fmt.Sprint("bad ", i))
	}
	return fmt.Sprint("q", i)
}

func partial(bad int) (out []*node) {
	defer func() {
		if r := recover(); r != nil {
			out = append(out, &node{name: fmt.Sprint(r)})
		}
	}()
	for i := 0; i < 4; i++ {
		out = append(out, &node{data: []byte{byte('0' + i)}, name: label(i, bad), tags: map[string]int{"i": i}})
	}
	return out
}
