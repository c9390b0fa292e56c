package main

import "fmt"

// A logical operation (&&, ||) is evaluated whole in its turn among a
// statement's calls, its right side only when needed, and before the
// statement's plain operands: the plain operands here read what the calls
// and the logical operations set.

type T struct{ A, B bool }

func set(p **T) bool {
	*p = &T{true, true}
	return true
}

func (t *T) M() bool { return t.A }

var log []string

func note(s string, v bool) bool {
	log = append(log, s)
	return v
}

func main() {
	var d1 *T
	fmt.Println(set(&d1) && d1.A, d1.M(), d1.B)

	var d2 *T
	fmt.Println(d2 != nil || set(&d2), d2.M())

	x := 1
	inc := func() int { x++; return x }
	fmt.Println(x, inc() > 1 && note("right", true), inc(), x)

	a, b := note("a", false) && note("skipped", true), note("b", true) || note("skipped too", false)
	fmt.Println(a, b, log)

	var d3 *T
	m := map[bool]bool{set(&d3) || d3.A: d3.B}
	fmt.Println(m)
}
