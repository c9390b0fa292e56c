package main

// x op= y and x++ where both x and y can panic: x's operands with calls and
// y's calls come first, then x is read (its nil and bounds checks), then the
// rest of y, and the store last.

import "fmt"

type T struct {
	f   int
	arr [2]int
}

type E struct {
	A int
	*T
}

var (
	z  = 0
	n  = -1
	i  = 5
	j  = 7
	p  *T
	e  E
	ip *int
	a  = []int{1, 2}
	b  = []int{1, 2, 3}
	m  map[int]int
	ar [3]int
	gv = 1
)

func id(x int) int { return x }

func say(s string, x int) int {
	fmt.Println("call", s)
	return x
}

func try(name string, fn func()) {
	defer func() { fmt.Println(name, "|", recover(), "| a", a, "gv", gv) }()
	fn()
}

func main() {
	try("p.f += 1/z", func() { p.f += 1 / z })
	try("p.f += 1/id(z)", func() { p.f += 1 / id(z) })
	try("p.f += say", func() { p.f += say("y", 1) })
	try("e.f += 1/id(z)", func() { e.f += 1 / id(z) })
	try("e.f += 0%id(0)>>4", func() { e.f += (0 % id(0)) >> 4 })
	try("*ip += 1/id(z)", func() { *ip += 1 / id(z) })
	try("a[i] += 1/id(z)", func() { a[i] += 1 / id(z) })
	try("a[id(i)] += 1/id(z)", func() { a[id(i)] += 1 / id(z) })
	try("a[say] += say", func() { a[say("i", i)] += say("y", 1) })
	try("ar[i] += 1/id(z)", func() { ar[i] += 1 / id(z) })
	try("a[i] += b[id(j)]", func() { a[i] += b[id(j)] })
	try("a[i] += b[j]", func() { a[i] += b[j] })
	try("p.f += b[j]", func() { p.f += b[j] })
	try("a[i] <<= id(n)", func() { a[i] <<= id(n) })
	try("a[i] /= id(z)", func() { a[i] /= id(z) })
	try("a[b[j]] += 1/z", func() { a[b[j]] += 1 / z })
	try("s[j].f += 1/id(z)", func() { s := []T{{}}; s[j].f += 1 / id(z) })
	try("p.arr[j] += 1/id(z)", func() { q := &T{}; q.arr[j] += 1 / id(z) })
	try("m[1] += 1/id(z)", func() { m[1] += 1 / id(z) })
	try("gv += set", func() { gv += func() int { gv = 100; return 1 }() })
	try("a[0] += set", func() { a[0] += func() int { a[0] = 100; return 1 }() })
	try("a[0] += copy", func() { a[0] += copy(a, []int{5, 6}) })
	try("a[i] += copy", func() { a[i] += copy(a, []int{7, 8}) })
	try("p.f++", func() { p.f++ })
	try("a[id(i)]--", func() { a[id(i)]-- })
}
