package main

import "fmt"

// A statement's calls, receives and type assertions to types other than
// pointers, maps, channels and funcs are evaluated before its other
// operands, so they fail first: here before a nil dereference, an index
// out of range or a division by zero that comes earlier in the source.

type P struct{ N int }
type S1 struct{ A int }
type SP struct{ A *int }
type Err struct{ Code int }

func (e Err) Error() string { return "err" }

type W struct{ *P }

func try(name string, fn func()) {
	defer func() { fmt.Println(name+":", recover()) }()
	fn()
}

func boom() int { panic("call") }

func two(a, b int)             {}
func withPtr(a int, b *P)      {}
func withMap(a int, b map[int]int) {}
func withSP(a int, b SP)       {}
func withS1(a int, b S1)       {}
func withAny(a int, b interface{}) {}
func withErr(a int, b error)   {}
func many(a int, b ...interface{}) {}

func main() {
	var p *P
	var w W
	var x interface{} = true
	var one interface{} = 1
	s := []int{}
	z := 0

	try("int argument", func() { two(p.N, x.(int)) })
	try("int in an expression", func() { two(p.N, x.(int)+1) })
	try("pointer argument", func() { withPtr(p.N, x.(*P)) })
	try("map argument", func() { withMap(p.N, x.(map[int]int)) })
	try("pointer struct argument", func() { withSP(p.N, x.(SP)) })
	try("struct argument", func() { withS1(p.N, x.(S1)) })
	try("interface assertion", func() { withAny(p.N, x.(interface{ M() })) })
	try("pointer made an interface", func() { withAny(p.N, x.(*P)) })
	try("int made an interface", func() { withAny(p.N, x.(int)) })
	try("promoted field first", func() { withErr(w.N, error(x.(Err))) })
	try("variadic", func() { many(p.N, x.(string), x.(int8)) })
	try("variadic pointer", func() { many(p.N, x.(*P)) })
	try("variadic slice expression", func() { many(p.N, s[1:]) })
	try("variadic division", func() { many(p.N, 1/z) })
	try("variadic index", func() { many(p.N, s[1]) })
	try("println", func() { fmt.Println(p.N, x.(Err)) })
	try("call argument", func() { two(p.N, boom()) })
	try("division then assertion", func() { two(1/z, len(x.(string))) })
	try("index then assertion", func() { two(s[3], one.(int)) })
	try("assign int", func() { var a, b int; a, b = p.N, x.(int); _, _ = a, b })
	try("assign pointer", func() { var a int; var b *P; a, b = p.N, x.(*P); _, _ = a, b })
	try("op= int", func() { p.N += x.(int) })
	try("op= string", func() { var q *struct{ S string }; q.S += x.(string) })
	try("op= through a pointer assertion", func() { p.N += x.(*P).N })
	try("op= index and call", func() { s[2] += boom() })
	try("op= index and division", func() { s[2] += 1 / z })
	try("binary", func() { _ = p.N + x.(int) })
	try("binary call", func() { g := func() int { panic("g") }; _ = p.N + g() })
	try("declaration", func() { a := p.N + x.(int); _ = a })
	try("var declaration", func() { var a, b = p.N, x.(float64); _, _ = a, b })
	try("return", func() { _, _ = func() (int, int) { return p.N, x.(int) }() })
	try("slice literal", func() { _ = []int{p.N, x.(int)} })
	try("map literal", func() { _ = map[int]string{p.N: x.(string)} })
	try("map literal, entry by entry", func() { _ = map[string]int{"a": p.N, "b": x.(int)} })
	try("map literal call", func() { _ = map[int]int{p.N: boom()} })
	try("short declaration", func() { a, b := p.N, boom(); _, _ = a, b })
	try("index on the left", func() { s[1] = x.(int) })
	try("index on the left and a call", func() { s[1] = boom() })
	try("nil map on the left", func() { var m map[int]int; m[1] = x.(int) })
	try("pointer on the left", func() { p.N = x.(int) })
	try("pointer on the left, pointer assertion", func() { var q *struct{ Q *P }; q.Q = x.(*P) })
	try("send", func() { ch := make(chan int, 1); ch <- p.N + x.(int) })
	try("receive", func() { ch := make(chan int, 1); ch <- 1; two(p.N, <-ch); fmt.Println(len(ch)) })
	try("if condition", func() {
		if p.N == x.(int) {
		}
	})
	try("and-and stays in place", func() { two(p.N, len(fmt.Sprint(z == 1 && x.(int) == 1))) })
	try("comma-ok", func() { var a int; var ok bool; a, ok = x.(int); fmt.Println(a, ok, p.N) })
}
