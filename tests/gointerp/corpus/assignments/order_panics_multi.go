package main

// Plain and multi-value assignments whose left and right sides can both
// panic. The right sides come first; then each left side is checked (nil
// pointer, index) as it is stored, left to right, after the ones before it
// are stored. What leads to the pointer or the slice of a left side is
// evaluated before the right sides.

import "fmt"

type T struct {
	f   int
	g   *T
	arr [2]int
}

type E struct {
	A int
	*T
}

type W struct{ t T }

var (
	z  = 0
	i  = 5
	j  = 7
	p  *T
	a  = []int{1, 2}
	b  = []int{1, 2, 3}
	gv = 1
)

func id(x int) int { return x }

func say(s string, x int) int {
	fmt.Println("call", s)
	return x
}

func pf() *T {
	fmt.Println("call pf")
	return nil
}

func sl() []T {
	fmt.Println("call sl")
	return nil
}

func try(name string, fn func()) {
	defer func() { fmt.Println(name, "|", recover(), "| a", a, "b", b, "gv", gv) }()
	fn()
}

func main() {
	try("a[i] = say", func() { a[i] = say("y", 1) })
	try("p.f = 1/id(z)", func() { p.f = 1 / id(z) })
	try("p.f = b[j]", func() { p.f = b[j] })
	try("a[b[j]] = 1/z", func() { a[b[j]] = 1 / z })
	try("s[j].f = 1/z", func() { s := []T{{}}; s[j].f = 1 / z })
	try("p.g.f = 1/z", func() { p.g.f = 1 / z })
	try("a[i], b[j] = 1, 2", func() { a[i], b[j] = 1, 2 })
	try("a[0], b[j] = 10, 20", func() { a[0], b[j] = 10, 20 })
	try("b[0], a[i] = 10, 20", func() { b[0], a[i] = 10, 20 })
	try("a[0], b[0] = 30, a[i]", func() { a[0], b[0] = 30, a[i] })
	try("q, a[i] = b[j], 1/z", func() { var q int; q, a[i] = b[j], 1/z; _ = q })
	try("q, r = 1/z, b[j]", func() { var q, r int; q, r = 1/z, b[j]; _, _ = q, r })
	try("a[i], q = id(1), 1/z", func() { var q int; a[i], q = id(1), 1/z; _ = q })
	try("gv, p.f = 3, 2", func() { gv, p.f = 3, 2 })
	try("p.f, a[i] = 1, 2", func() { p.f, a[i] = 1, 2 })
	try("a[i], p.f = 1, 2", func() { a[i], p.f = 1, 2 })
	try("a[i], e.f = 1, 2", func() { var e E; a[i], e.f = 1, 2 })
	try("a[i], pp.g.f = 1, 2", func() { pp := &T{}; a[i], pp.g.f = 1, 2 })
	try("a[i], p.g.f = 1, 2", func() { a[i], p.g.f = 1, 2 })
	try("a[i], s[0].g.f = 1, 2", func() { s := []T{{}}; a[i], s[0].g.f = 1, 2 })
	try("a[i], s[j].g.f = 1, 2", func() { s := []T{{}}; a[i], s[j].g.f = 1, 2 })
	try("a[i], s[j].f = 1, 2", func() { s := []T{{}}; a[i], s[j].f = 1, 2 })
	try("a[i], s[id(j)].f = 1, 2", func() { s := []T{{}}; a[i], s[id(j)].f = 1, 2 })
	try("a[i], pa[j] = 1, 2", func() { var pa *[3]int; a[i], pa[j] = 1, 2 })
	try("a[i], p.arr[j] = 1, 2", func() { a[i], p.arr[j] = 1, 2 })
	try("a[i], pw.t.f = 1, 2", func() { var pw *W; a[i], pw.t.f = 1, 2 })
	try("a[i], ps[0].f = 1, 2", func() { ps := []*T{nil}; a[i], ps[0].f = 1, 2 })
	try("a[i], ss[j][0] = 1, 2", func() { ss := [][]int{{1}}; a[i], ss[j][0] = 1, 2 })
	try("ss[0][j], a[i] = 1, 2", func() { ss := [][]int{{1}}; ss[0][j], a[i] = 1, 2 })
	try("a[i], m[1] = 1, 2", func() { var m map[int]int; a[i], m[1] = 1, 2 })
	try("m[1], a[i] = 1, 2", func() { var m map[int]int; m[1], a[i] = 1, 2 })
	try("pf().f = say", func() { pf().f = say("y", 1) })
	try("pf().f, a[i] = say, 1", func() { pf().f, a[i] = say("y", 1), 1 })
	try("a[i], pf().f = say, 1", func() { a[i], pf().f = say("y", 1), 1 })
	try("sl()[i].arr[1], a[0] = say, 1/z", func() { sl()[i].arr[1], a[0] = say("y", 1), 1/z })
	try("sl()[i].f += say", func() { sl()[i].f += say("y", 1) })
	try("pf().arr[i] += say", func() { pf().arr[i] += say("y", 1) })
	try("range into a[i], p.f", func() {
		for a[i], p.f = range b {
		}
	})
	try("range into p.f, a[i]", func() {
		for p.f, a[i] = range b {
		}
	})
	try("q, p.f = 1/z, 2", func() { var q int; q, p.f = 1/z, 2; _ = q })
	try("p, p.f = &T{}, 2", func() { p, p.f = &T{}, 2 })
	try("k, s[k] = 0, 9", func() { k, s := 1, []int{0, 0}; k, s[k] = 0, 9; fmt.Println(k, s) })
	try("q, q.f = &T{}, 4", func() { q := &T{}; r := q; q, q.f = &T{}, 4; fmt.Println(q.f, r.f) })
	try("s, s[1] = t, 5", func() { s, t := []int{0, 0}, []int{0, 0}; u := s; s, s[1] = t, 5; fmt.Println(s, t, u) })
	try("k, ar[k] = 2, 7", func() { var ar [3]int; k := 0; q := &ar; k, q[k] = 2, 7; fmt.Println(k, ar) })
}
