package main

// Expressions with two operands that can panic: calls, slice expressions
// and assertions to types not held in an interface's data word as is are
// evaluated first, in order; the other operands then left to right.

import "fmt"

type T struct{ f int }

var (
	z   = 0
	n   = -1
	i   = 5
	j   = 7
	p   *T
	ip  *int
	a   = []int{1, 2}
	b   = []int{1, 2, 3}
	ar  [3]int
	str = "ab"
	x   interface{} = "s"
)

func id(x int) int       { return x }
func ids(x []int) []int  { return x }
func size(x []int) int   { return len(x) }

func try(name string, fn func()) {
	defer func() { fmt.Println(name, "|", recover()) }()
	fn()
}

func main() {
	try("a[i] + 1/z", func() { q := a[i] + 1/z; _ = q })
	try("1/z + a[i]", func() { q := 1/z + a[i]; _ = q })
	try("a[i] + b[j]", func() { q := a[i] + b[j]; _ = q })
	try("b[j] + a[i]", func() { q := b[j] + a[i]; _ = q })
	try("p.f + 1/z", func() { q := p.f + 1/z; _ = q })
	try("1/z + p.f", func() { q := 1/z + p.f; _ = q })
	try("*ip + 1/z", func() { q := *ip + 1/z; _ = q })
	try("1/z + *ip", func() { q := 1/z + *ip; _ = q })
	try("(1 << n) + a[i]", func() { q := (1 << n) + a[i]; _ = q })
	try("a[i] + 1/id(z)", func() { q := a[i] + 1/id(z); _ = q })
	try("1/z + a[id(i)]", func() { q := 1/z + a[id(i)]; _ = q })
	try("a[i] + id(b[j])", func() { q := a[i] + id(b[j]); _ = q })
	try("1/z + x.(int)", func() { q := 1/z + x.(int); _ = q })
	try("a[i] + x.(*T).f", func() { q := a[i] + x.(*T).f; _ = q })
	try("a[i] + len(x.([]int))", func() { q := a[i] + len(x.([]int)); _ = q })
	try("1/z + len(a[i:j])", func() { q := 1/z + len(a[i:j]); _ = q })
	try("1/z + cap(a[i:j:j])", func() { q := 1/z + cap(a[i:j:j]); _ = q })
	try("1/z + len(ar[i:j])", func() { q := 1/z + len(ar[i:j]); _ = q })
	try("1/z + len(str[i:])", func() { q := 1/z + len(str[i:]); _ = q })
	try("a[i] + b[j:][0]", func() { q := a[i] + b[j:][0]; _ = q })
	try("p.f + size(a[i:j])", func() { q := p.f + size(a[i:j]); _ = q })
	try("id(1/z) + len(a[i:j])", func() { q := id(1/z) + len(a[i:j]); _ = q })
	try("len(a[i:j]) + id(1/z)", func() { q := len(a[i:j]) + id(1/z); _ = q })
	try("1/z + len(ids(a)[i:j])", func() { q := 1/z + len(ids(a)[i:j]); _ = q })
	try("a[i] + len(a[1:][j:])", func() { q := a[i] + len(a[1:][j:]); _ = q })
	try("a[i:j][0] = 1/z", func() { a[i:j][0] = 1 / z })
	try("a[i:j][0] += 1/z", func() { a[i:j][0] += 1 / z })
	try("a[0:1][j] = 1/z", func() { a[0:1][j] = 1 / z })
	try("Println(1/z, a[i:j])", func() { fmt.Println(1/z, a[i:j]) })
	try("Println(a[i], 1/z)", func() { fmt.Println(a[i], 1/z) })
	try("[]int{1/z, len(a[i:j])}", func() { q := []int{1 / z, len(a[i:j])}; _ = q })
	try("if", func() {
		if 1/z > len(a[i:j]) {
		}
	})
	try("switch", func() {
		switch 1/z + len(a[i:j]) {
		}
	})
	try("for", func() {
		for 1/z+len(a[i:j]) > 0 {
		}
	})
	try("return", func() { _ = func() int { return 1/z + len(a[i:j]) }() })
	try("send", func() { ch := make(chan int, 1); ch <- 1/z + len(a[i:j]) })
	try("var", func() { var q = 1/z + len(a[i:j]); _ = q })
	try("&&", func() { q := 1/z == 0 && len(a[i:j]) > 0; _ = q })
}
