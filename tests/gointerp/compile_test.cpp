// The compiler: small programs compiled and run in-process; what their print
// builtins write and how they end are compared with what Go 1.19 gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_run.h"
#include "gointerp/lib/std.h"

namespace gointerp::compile {
namespace {

using runtest::Case;
using runtest::Outcome;
using runtest::RunCases;
using runtest::RunProgram;

// The cases trace the wrapping and conversion rules: int8 127 plus one is -128, uint8 0 minus one
// is 255, int32 1<<30 times 4 is 1<<32 and keeps only its low 32 bits, 0, and uint 0-1 is 2^64-1.
// Also -7/2 is -3 with remainder -1, and -7&^3 clears the low two bits of ...11111001, giving -8.
// int8(300) keeps 300-256 = 44.
TEST(GointerpCompile, ScalarsWrapAndConvertAsGoDoes) {
  // RunCases leaves checkLeaks on, so each case that ends with status Ok must also leave no live
  // heap objects.
  RunCases({
      {"sized integers wrap", R"(
func main() {
	var a int8 = 127
	a++
	var b uint8 = 0
	b--
	var c int32 = 1 << 30
	c *= 4
	var u uint = 0
	u = u - 1
	println(a, b, c, u)
})",
       "-128 255 0 18446744073709551615\n"},
      {"division truncates, shifts by variables", R"(
func main() {
	x, y := -7, 2
	s := uint(70)
	var one int64 = 1
	println(x/y, x%y, one<<s, -8>>1, x&^3)
})",
       "-3 -1 0 -4 -8\n"},
      {"conversions", R"(
func main() {
	f := 3.99
	n := -1
	var big int64 = 300
	println(int(f), int(-f), uint8(n), int8(big), float64(n)/2, string(rune(65+n)))
	s := "héllo"
	b := []byte(s)
	r := []rune(s)
	println(len(s), len(b), len(r), string(b[1:3]), string(r[1]))
})",
       "3 -3 255 44 -5.000000e-001 @\n6 6 5 é é\n"},
      {"an empty string to bytes", R"(
func main() {
	var s string
	b := []byte(s)
	c := []byte("")
	b = append(b, 'x')
	println(len(b), cap(c), string(b), b != nil, c != nil)
})",
       "1 0 x true true\n"},
      {"constants folded, untyped defaults", R"(
const big = 1 << 62
const k = big >> 60
func main() {
	x := k * 2.5
	var f32 float32 = 0.1
	println(k, x, f32 == 0.1, 7/2, 7.0/2)
})",
       "4 +1.000000e+001 true 3 +3.500000e+000\n"},
      {"strings compare, index and slice", R"(
func main() {
	a, b := "abc", "abd"
	s := a + b
	println(a < b, a == "abc", s[4], s[1:4], len(s[:2]), s[5:])
})",
       "true true 98 bca 2 d\n"},
      {"complex numbers", R"(
func main() {
	c := complex(1, 2)
	d := c * c
	println(real(d), imag(d), d == complex(-3, 4))
})",
       "-3.000000e+000 +4.000000e+000 true\n"},
  });
}

// Labeled loops: for each i below 3 the inner loop adds j = 0, 1, 2 before continue outer, so it
// adds 30i+3: 3+33+63 = 99. At i=3, break outer runs before anything is added. Short-circuiting
// calls t once for a, once for b and twice for c, 4 in all.
TEST(GointerpCompile, ControlFlow) {
  // Ranging over arr ranges over a copy, so v stays 1, 2, 3 while arr[0] grows to 1+1+2+3 = 7.
  // Every map key has length one, so total is 6 in any iteration order.
  RunCases({
      {"loops, labels, break and continue", R"(
func main() {
	n := 0
outer:
	for i := 0; i < 5; i++ {
		for j := 0; j < 5; j++ {
			if j == 3 {
				continue outer
			}
			if i == 3 {
				break outer
			}
			n += i*10 + j
		}
	}
	println(n)
})",
       "99\n"},
      {"goto and while-style loops", R"(
func main() {
	i := 0
loop:
	if i < 3 {
		print(i, " ")
		i++
		goto loop
	}
	for i > 0 {
		i--
	}
	println(i)
})",
       "0 1 2 0\n"},
      {"switch with fallthrough, default and no tag", R"(
func kind(x int) string {
	switch x {
	case 1, 2:
		return "small"
	case 3:
		fallthrough
	case 4:
		return "medium"
	default:
		return "large"
	}
}
func sign(x int) int {
	switch {
	case x < 0:
		return -1
	case x > 0:
		return 1
	}
	return 0
}
func main() {
	println(kind(1), kind(3), kind(4), kind(9), sign(-5), sign(0), sign(7))
})",
       "small medium medium large -1 0 1\n"},
      {"short-circuit evaluation", R"(
var calls int
func t(v bool) bool { calls++; return v }
func main() {
	a := t(false) && t(true)
	b := t(true) || t(false)
	c := !(t(true) && t(false))
	println(a, b, c, calls)
})",
       "false true true 4\n"},
      {"range over slices, arrays, strings and maps", R"(
func main() {
	sum := 0
	for i, v := range []int{10, 20, 30} {
		sum += i * v
	}
	arr := [3]int{1, 2, 3}
	for _, v := range arr {
		arr[0] += v
	}
	for i, r := range "aé" {
		print(i, ":", r, " ")
	}
	m := map[string]int{"a": 1, "b": 2, "c": 3}
	total := 0
	for k, v := range m {
		total += v * len(k)
	}
	println(sum, arr[0], total)
})",
       "0:97 1:233 80 7 6\n"},
  });
}

// Worked results: divmod(17,5) is 3 and 2, and the bare return yields the named results 42 and
// "ok". sum() over no arguments is 0. add(pair()) spreads the two results into 3+4 = 7. The
// counter's closures share n: 1, 2, then reset to 100, then 101.
TEST(GointerpCompile, FunctionsAndClosures) {
  // The per-iteration copy j gives each closure its own value, 0 1 4. x reaches 1+5+10 = 16
  // through the nested call. The released-results case depends on the leak check: results that are
  // never taken must still be freed.
  RunCases({
      {"multiple results, named results, variadic", R"(
func divmod(a, b int) (int, int) { return a / b, a % b }
func named(x int) (r int, s string) {
	r = x * 2
	s = "ok"
	return
}
func sum(xs ...int) int {
	t := 0
	for _, x := range xs {
		t += x
	}
	return t
}
func pair() (int, int) { return 3, 4 }
func add(a, b int) int { return a + b }
func main() {
	q, r := divmod(17, 5)
	n, s := named(21)
	xs := []int{4, 5}
	println(q, r, n, s, sum(), sum(1, 2, 3), sum(xs...), add(pair()))
})",
       "3 2 42 ok 0 6 9 7\n"},
      {"closures share captured variables", R"(
func counter() (func() int, func()) {
	n := 0
	return func() int { n++; return n }, func() { n = 100 }
}
func main() {
	inc, reset := counter()
	inc()
	inc()
	reset()
	println(inc())
	var fs []func() int
	for i := 0; i < 3; i++ {
		j := i
		fs = append(fs, func() int { return j * j })
	}
	println(fs[0](), fs[1](), fs[2]())
	x := 1
	add := func(d int) { x += d }
	add(5)
	func() { add(10) }()
	println(x)
})",
       "101\n0 1 4\n16\n"},
      {"results nobody takes are released", R"(
func make2(n int) ([]int, string) { return make([]int, n), string(rune('a' + n)) }
func one() map[int]int             { return map[int]int{1: 1} }
func main() {
	for i := 0; i < 3; i++ {
		make2(i)
		one()
	}
	println("done")
})",
       "done\n"},
      {"recursion through package functions and function values", R"(
func fib(n int) int {
	if n < 2 {
		return n
	}
	return fib(n-1) + fib(n-2)
}
func main() {
	op := fib
	f := op
	println(f(20))
})",
       "6765\n"},
  });
}

// Slice trace: s has length 3 and capacity 4, and t aliases s from index 1. append(s,4) fits in
// place, so s has length 4 and capacity 4. append(s,5) must grow into a new array of capacity 8,
// so u[0]=1 leaves s alone. copy then writes 7 into s[0] and s[1].
TEST(GointerpCompile, CompositeValues) {
  // The method value get copies c while n is 1, so it keeps returning 1. add binds &c, so add(4),
  // g(&c,10) and add(1) bring c.n to 5, 15 and then 16.
  RunCases({
      {"structs are copied by value; pointers share", R"(
type P struct {
	X, Y int
	Name string
}
func move(p *P) { p.X += 10 }
func main() {
	a := P{1, 2, "a"}
	b := a
	b.X = 5
	move(&a)
	c := &P{Name: "c"}
	c.Y = 7
	d := *c
	d.Y = 8
	println(a.X, b.X, a.Name, c.Y, d.Y, c.Name, a == P{11, 2, "a"})
})",
       "11 5 a 7 8 c true\n"},
      {"slices share backing arrays; append grows", R"(
func main() {
	s := make([]int, 3, 4)
	t := s[1:]
	t[0] = 9
	s = append(s, 4)
	u := append(s, 5)
	u[0] = 1
	var b []byte
	b = append(b, "hi"...)
	n := copy(s, []int{7, 7})
	println(s[1], len(s), cap(s), u[0], s[0], string(b), n, cap(u))
})",
       "7 4 4 1 7 hi 2 8\n"},
      {"arrays by value, pointers to elements", R"(
func main() {
	a := [3]int{1, 2, 3}
	b := a
	b[0] = 100
	p := &a[1]
	*p = 20
	s := a[:]
	s[2] = 30
	println(a[0], a[1], a[2], b[0], len(a))
})",
       "1 20 30 100 3\n"},
      {"maps: comma-ok, delete, nested values", R"(
func main() {
	m := map[string][]int{}
	m["a"] = append(m["a"], 1, 2)
	v, ok := m["a"]
	_, missing := m["z"]
	delete(m, "a")
	counts := map[int]int{}
	for _, w := range []int{1, 2, 1, 1} {
		counts[w]++
	}
	println(len(v), ok, missing, len(m), counts[1], counts[2])
})",
       "2 true false 0 3 1\n"},
      {"methods promoted through embedded values and pointers", R"(
type Base struct{ id int }
func (b *Base) SetID(n int) { b.id = n }
func (b Base) ID() int      { return b.id }
type Mid struct{ *Base }
type Top struct {
	Mid
	name string
}
type Plain struct {
	Base
	x int
}
func main() {
	t := Top{Mid{&Base{}}, "t"}
	t.SetID(7)
	p := &t
	var q Plain
	q.SetID(3)
	pp := &Plain{}
	pp.SetID(4)
	println(t.ID(), p.ID(), t.Base.id, q.ID(), pp.ID())
})",
       "7 7 7 3 4\n"},
      {"method values bind their receiver when evaluated; method expressions", R"(
type C struct{ n int }
func (c *C) Add(d int) int { c.n += d; return c.n }
func (c C) Get() int        { return c.n }
func main() {
	c := C{1}
	get := c.Get
	add := c.Add
	add(4)
	f := C.Get
	g := (*C).Add
	g(&c, 10)
	r := add(1)
	println(get(), c.n, f(c), r)
})",
       "1 16 16 16\n"},
      {"methods with value and pointer receivers", R"(
type C struct{ n int }
func (c *C) Inc() { c.n++ }
func (c C) Get() int { return c.n }
func main() {
	var c C
	c.Inc()
	c.Inc()
	p := &c
	p.Inc()
	println(c.Get(), p.Get())
})",
       "3 3\n"},
  });
}

// Failures must match the panic text exactly, including the final newline. Cases that panic end
// with a status other than Ok, so RunCases skips their leak check. In the defer case, show's
// arguments are bound when defer runs (1, then 2), but the closure reads x when it runs, which is
// 3.
TEST(GointerpCompile, PanicsAndRuntimeErrors) {
  // safe panics, and its deferred closure recovers and sets the named result r to -1. main then
  // panics with "again", which is left unrecovered.
  RunCases({
      {"index out of range", R"(
func main() {
	s := []int{1, 2, 3}
	i := 5
	println(s[i])
})",
       "", "panic: runtime error: index out of range [5] with length 3\n"},
      {"integer divide by zero", R"(
func main() {
	a, b := 1, 0
	println(a / b)
})",
       "", "panic: runtime error: integer divide by zero\n"},
      {"nil map assignment", R"(
func main() {
	var m map[string]int
	m["x"] = 1
})",
       "", "panic: assignment to entry in nil map\n"},
      {"panic with a value; recover in a deferred closure", R"(
func safe() (r int) {
	defer func() {
		if e := recover(); e != nil {
			r = -1
		}
	}()
	panic("boom")
}
func main() {
	println(safe())
	panic("again")
})",
       "-1\n", "panic: again\n"},
      {"deferred calls run last-in first-out with arguments bound at the defer", R"(
func show(s string, n int) { println(s, n) }
func main() {
	x := 1
	defer show("first", x)
	x = 2
	defer show("second", x)
	defer func() { println("closure", x) }()
	x = 3
})",
       "closure 3\nsecond 2\nfirst 1\n"},
      {"runaway recursion is a fatal stack overflow", R"(
func f(n int) int { return f(n+1) + 1 }
func main() { println(f(0)) })",
       "", "runtime: goroutine stack exceeds 1000000000-byte limit\nfatal error: stack overflow\n"},
  });
}

// Area total: Rect{2,3} gives 6, Sq(4) gives 16, the first Box call makes n 1, and &Rect{1,5}
// gives 5, so 28. The extra shapes[2].Area() goes through the same *Box pointer, so b.n ends at 2.
TEST(GointerpCompile, InterfacesDispatchAssertAndSwitch) {
  // The type switch sends int8 to the "int" case, which lists two types, and sends 1.5 to default.
  // The failed comma-ok assertion gives the zero value "" and false, while the bare y.(int)
  // panics.
  RunCases({
      {"dynamic calls on values, pointers and scalars behind interfaces", R"(
type Shape interface {
	Area() int
	Name() string
}
type Rect struct{ W, H int }
func (r Rect) Area() int     { return r.W * r.H }
func (r Rect) Name() string  { return "rect" }
type Sq int
func (s Sq) Area() int       { return int(s) * int(s) }
func (s Sq) Name() string    { return "square" }
type Box struct{ n int }
func (b *Box) Area() int     { b.n++; return b.n }
func (b *Box) Name() string  { return "box" }
func main() {
	b := &Box{}
	shapes := []Shape{Rect{2, 3}, Sq(4), b, &Rect{1, 5}}
	total := 0
	for _, s := range shapes {
		total += s.Area()
		print(s.Name(), " ")
	}
	shapes[2].Area()
	println(total, b.n)
})",
       "rect square box rect 28 2\n"},
      {"type assertions and type switches", R"(
type E struct{ msg string }
func (e *E) Error() string { return e.msg }
func classify(x any) string {
	switch v := x.(type) {
	case nil:
		return "nil"
	case int, int8:
		return "int"
	case string:
		return "string " + v
	case error:
		return "error " + v.Error()
	default:
		return "other"
	}
}
func main() {
	var x any = 5
	n, ok := x.(int)
	s, ok2 := x.(string)
	var err error = &E{"bad"}
	e := err.(*E)
	println(n, ok, s == "", ok2, e.msg, classify(nil), classify(int8(1)), classify("a"), classify(err), classify(1.5))
	var y any = "str"
	println(y.(int))
})",
       "5 true true false bad nil int string a error bad other\n",
       "panic: interface conversion: interface {} is string, not int\n"},
      {"methods promoted into interface method sets", R"(
type Namer interface{ Name() string }
type Setter interface{ Set(s string) }
type Base struct{ name string }
func (b Base) Name() string   { return b.name }
func (b *Base) Set(s string)  { b.name = s }
type ByValue struct {
	Base
	n int
}
type ByPtr struct{ *Base }
func main() {
	v := ByValue{Base{"v"}, 1}
	p := ByPtr{&Base{"p"}}
	var s Setter = &v
	s.Set("v2")
	var s2 Setter = p
	s2.Set("p2")
	names := []Namer{v, &v, p, &p}
	for _, x := range names {
		print(x.Name(), " ")
	}
	println()
})",
       "v2 v2 p2 p2 \n"},
      {"interface equality and nil", R"(
type T struct{ a int }
func main() {
	var x, y any
	println(x == nil, x == y)
	x, y = T{1}, T{1}
	println(x == y, x != T{2})
	var e error
	println(e == nil)
})",
       "true true\ntrue true\ntrue\n"},
  });
}

// In the parallel assignment, arr[i] and m[k] are indexed with the old i=0 and k=1. b=a[1:3] has
// capacity 4, so appending 30 writes a[3] in place. Appending 40 and 50 needs length 5, so the
// slice grows once to capacity 8 and a[4] stays 5.
TEST(GointerpCompile, AssignmentOrderAppendAndArrays) {
  // Ranging over &g does not copy the array, so the write g[2]=30 during the first iteration shows
  // up as v in the third. e holds "a" before tags[0] is cleared, and r.b[i+2]+1 is the byte 200
  // plus 1, which is 201.
  RunCases({
      {"left sides' indices are evaluated before the assignments", R"(
func main() {
	arr := []int{1, 2, 3}
	i := 0
	i, arr[i] = 1, 9
	println(i, arr[0], arr[1])
	m := map[int]int{}
	k := 1
	k, m[k] = 2, 7
	println(k, m[1], m[2])
})",
       "1 9 2\n2 7 0\n"},
      {"several appended values grow the slice once", R"(
func main() {
	a := []int{1, 2, 3, 4, 5}
	b := a[1:3]
	b = append(b, 30)
	b = append(b, 40, 50)
	b[0] = 99
	println(a[4], b[0], len(b), cap(b))
})",
       "5 99 5 8\n"},
      {"arrays: range through a pointer, nested elements of locals", R"(
func main() {
	g := [3]int{1, 2, 3}
	for j, v := range &g {
		if j == 0 {
			g[2] = 30
		}
		print(v, " ")
	}
	println()
	var grid [2][2]int
	grid[1][0] = 5
	cp := grid
	cp[0][1] = 6
	println(grid[1][0], grid[0][1], cp[0][1])
})",
       "1 2 30 \n5 0 6\n"},
      {"array elements read where the array lies: fields through pointers, *p, slice elements", R"(
type rec struct {
	n    int
	tags [3]string
	b    [5]byte
	in   struct{ v [2]int }
}
type outer struct{ *rec }
func main() {
	r := &rec{n: 1, tags: [3]string{"a", "b", "c"}}
	r.b[4] = 200
	r.in.v[1] = 8
	o := &outer{r}
	i := 2
	t := r.tags[i]
	r.tags[i] = "changed"
	println(t, r.tags[i], r.b[4], r.b[i], r.in.v[1], o.tags[i], o.rec.tags[0])
	p := &r.tags
	println((*p)[0], len((*p)[1]))
	s := [][2]string{{"x", "y"}}
	println(s[0][1] + s[0][0])
	var e interface{} = r.tags[0]
	r.tags[0] = ""
	println(e.(string), r.b[i+2]+1)
})",
       "c changed 200 0 8 changed a\na 1\nyx\na 201\n"},
      {"an array field read through a nil pointer", R"(
type rec struct{ tags [3]string }
func main() {
	var r *rec
	i := 1
	println(r.tags[i])
})",
       "",
       "panic: runtime error: invalid memory address or nil pointer dereference\n"
       "[signal SIGSEGV: segmentation violation code=0x1 addr=0x0 pc=0x0]\n"},
      {"an array field read through a pointer out of range", R"(
type rec struct{ b [5]byte }
func main() {
	r := &rec{}
	i := 5
	println(r.b[i])
})",
       "", "panic: runtime error: index out of range [5] with length 5\n"},
      {"an array of a slice element read out of range", R"(
func main() {
	s := make([][2]int, 1)
	i := 2
	println(s[0][i])
})",
       "", "panic: runtime error: index out of range [2] with length 2\n"},
      {"arrays sliced or addressed on the left side of a range clause", R"(
func main() {
	var a [3]int
	for a[:][1] = range []int{5, 6, 7} {
	}
	var b [2]int
	for (&b)[0] = range "xy" {
	}
	println(a[0], a[1], a[2], b[0], b[1])
})",
       "0 2 0 1 0\n"},
      {"named slices appended to; nil interface keys; nil asserted to an interface", R"(
type Words []string
func (w *Words) Add(s string) { *w = append(*w, s) }
type R interface{ Read() int }
func main() {
	var w Words
	w.Add("a")
	w.Add("b")
	println(len(w), w[1])
	m := map[interface{}]int{}
	var k interface{}
	m[k] = 1
	m[nil]++
	v, ok := m[nil]
	println(v, ok, len(m))
	delete(m, nil)
	println(len(m))
	defer func() {
		e := recover().(error)
		println(e.Error())
	}()
	var n interface{}
	_ = n.(R)
})",
       "2 b\n2 true 1\n0\ninterface conversion: interface is nil, not main.R\n"},
      {"multi-value calls as variadic arguments", R"(
func pair() (int, int) { return 4, 5 }
func triple() (int, int, int) { return 4, 5, 6 }
func sum(first int, xs ...int) int {
	t := first
	for _, x := range xs {
		t += x
	}
	println(first, len(xs), t)
	return t
}
func main() {
	sum(pair())
	sum(triple())
})",
       "4 1 9\n4 2 15\n"},
  });
}

// The interface value gt holds a copy of o taken when n is 2, while gp points at o, which reaches
// 3 and later 4. In the embedded-interface case, n copies h and hf evaluates h.Namer at once, so
// both keep "x" after h.Namer becomes "y". Evaluating nn.Name on a nil interface panics right
// away.
TEST(GointerpCompile, PromotedMethodsAndMethodValues) {
  // The method expressions (*Outer).Inc and Outer.Get reach Inner's methods through two levels of
  // embedding.
  RunCases({
      {"promotion from two levels down; method expressions", R"(
type Inner struct{ n int }
func (i *Inner) Inc()    { i.n++ }
func (i Inner) Get() int { return i.n }
type Mid struct{ Inner }
type Outer struct {
	Mid
	tag string
}
type Getter interface{ Get() int }
func main() {
	o := Outer{Mid{Inner{1}}, "t"}
	o.Inc()
	var gt Getter = o
	var gp Getter = &o
	o.Inc()
	println(gt.Get(), gp.Get(), o.Get())
	get := Outer.Get
	pget := (*Outer).Get
	inc := (*Outer).Inc
	inc(&o)
	println(get(o), pget(&o), (*Inner).Get(&o.Inner))
})",
       "2 3 3\n4 4 4\n"},
      {"embedded interfaces and interface method values", R"(
type Namer interface{ Name() string }
type named string
func (n named) Name() string { return string(n) }
type Holder struct {
	Namer
	k int
}
func main() {
	h := Holder{named("x"), 1}
	var n Namer = h
	f := n.Name
	hf := h.Name
	h.Namer = named("y")
	println(h.Name(), n.Name(), f(), hf())
	defer func() { println("recovered:", recover() != nil) }()
	var nn Namer
	_ = nn.Name
	println("not reached")
})",
       "y x x x\nrecovered: true\n"},
  });
}

// Package sync's own source, compiled here as part of a main package (until
// imported packages' code is compiled): mutexes, wait groups, once, maps and
// pools over channels, and a deadlock on a wait group reported as gc does.
TEST(GointerpCompile, SyncSourceRunsAsGoDoes) {
  // sync's Go source is taken from the standard library's native package table and compiled as
  // user code.
  const native::Package* sync = lib::Std().Find("sync");
  ASSERT_NE(sync, nullptr);
  std::string src = sync->source;
  // cut replaces the first match of from with to. If there is no match, ASSERT_NE records a fatal
  // failure and returns from the lambda only, leaving src as it was.
  auto cut = [&](const std::string& from, const std::string& to) {
    size_t at = src.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    src.replace(at, from.size(), to);
  };
  // The package clause is removed so that the source can follow the "package main" line the test
  // prepends.
  cut("package sync\n", "");
  // fatal is declared without a body in the source, so here it gets one that panics with the
  // message prefixed by "fatal error: ".
  cut("func fatal(s string)\n", "func fatal(s string) { panic(\"fatal error: \" + s) }\n");
  // Four goroutines each add their k 1000 times under the mutex, giving 1000*(0+1+2+3) = 6000.
  // TryLock succeeds on the unlocked mutex and then fails. Once runs only the first closure, so
  // "once 0" prints. Pool.Get falls back to New until "old" is Put. Calling wg.Done below zero
  // panics and is recovered. wg2.Wait, with no goroutine left to call Done, deadlocks.
  Outcome o = RunProgram("package main\n" + src + R"(
func main() {
	var mu Mutex
	var wg WaitGroup
	total := 0
	for g := 0; g < 4; g++ {
		wg.Add(1)
		go func(k int) {
			defer wg.Done()
			for i := 0; i < 1000; i++ {
				mu.Lock()
				total += k
				mu.Unlock()
			}
		}(g)
	}
	wg.Wait()
	println(total, mu.TryLock(), mu.TryLock())
	mu.Unlock()
	var once Once
	for i := 0; i < 3; i++ {
		once.Do(func() { println("once", i) })
	}
	var rw RWMutex
	rw.RLock()
	rw.RLock()
	println(rw.TryLock())
	rw.RUnlock()
	rw.RUnlock()
	println(rw.TryLock())
	rw.Unlock()
	var m Map
	m.Store("a", 1)
	v, loaded := m.LoadOrStore("a", 2)
	println(v.(int), loaded)
	p := Pool{New: func() any { return "new" }}
	println(p.Get().(string))
	p.Put("old")
	println(p.Get().(string))
	func() {
		defer func() { println(recover().(string)) }()
		wg.Done()
	}()
	var wg2 WaitGroup
	wg2.Add(1)
	wg2.Wait()
}
)");
  // The program is run through RunProgram directly rather than RunCases, and it ends in a
  // deadlock, so its heap is not checked for leaks.
  ASSERT_TRUE(o.compiled) << o.failure;
  EXPECT_EQ(o.printed, "6000 true false\nonce 0\nfalse\ntrue\n1 true\nnew\nold\nsync: negative WaitGroup counter\n");
  // The deadlock is reported as the run's failure, not in the printed text.
  EXPECT_EQ(o.failure, "fatal error: all goroutines are asleep - deadlock!\n");
}

// Arguments to deferred and go builtins are fixed when the statement runs. Both prints capture
// n=1, and delete(m, n-1) captures key 1 while n is 2, so m ends empty. Deferred calls run last-in
// first-out, so "y 1" prints before "x 1".
TEST(GointerpCompile, DeferredAndGoBuiltinsBindTheirArgumentsAtTheStatement) {
  // recover() deferred itself recovers nothing; it is not called by a
  // deferred function.
  Outcome o = RunProgram(R"(package main
func main() {
	n := 1
	defer println("x", n)
	defer print("y ", n, "\n")
	n = 2
	m := map[int]int{1: 1}
	func() { defer delete(m, n-1); n = 3 }()
	println(len(m))
	ch := make(chan int)
	go close(ch)
	_, ok := <-ch
	println(ok)
	defer recover()
}
)");
  // RunProgram does no checks of its own, so compiling, the printed text, the empty failure and
  // the leak count are each checked here.
  ASSERT_TRUE(o.compiled) << o.failure;
  EXPECT_EQ(o.printed, "0\nfalse\ny 1\nx 1\n");
  EXPECT_EQ(o.failure, "");
  // A clean exit has to release the map, the channel and every deferred call's bound arguments.
  EXPECT_EQ(o.live, 0u);
}

}  // namespace
}  // namespace gointerp::compile
