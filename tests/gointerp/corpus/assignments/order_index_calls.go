package main

import "fmt"

var s = []int{0, 0, 0, 0}
var m = map[int]int{}
var trace []string

func i(n int) int        { trace = append(trace, fmt.Sprint("i", n)); return n }
func v(n int) int        { trace = append(trace, fmt.Sprint("v", n)); return n }
func resl() int          { trace = append(trace, "resl"); s = []int{9, 9, 9, 9}; return 5 }
func remap() int         { trace = append(trace, "remap"); m = map[int]int{}; return 5 }
func flush(what string)  { fmt.Println(what, trace, s, m); trace = nil }

type box struct{ y int }
type holder struct{ b *box }

func (h holder) get() *box { trace = append(trace, "get"); return h.b }

var garr [3]string

func main() {
	s[i(1)] = v(2)
	flush("a")
	s[i(1)]++
	flush("b")
	s[i(2)] += v(3)
	flush("c")
	m[i(1)] += v(3)
	flush("d")
	m[i(2)]++
	flush("e")
	s[i(0)] = resl()
	flush("f")
	s = []int{0, 0, 0, 0}
	s[i(0)] += resl()
	flush("g")
	m[i(0)] = remap()
	flush("h")
	m[i(7)] += remap()
	flush("i")
	s = []int{0, 0, 0, 0}
	x := 0
	x, s[i(1)] = v(4), v(5)
	flush(fmt.Sprint("j", x))
	p := &x
	getp := func() *int { trace = append(trace, "getp"); return p }
	*getp() = v(6)
	flush(fmt.Sprint("k", x))
	*getp() += v(1)
	flush(fmt.Sprint("l", x))
	s[i(1)], s[i(2)] = s[i(2)], s[i(1)]
	flush("m")
	hd := holder{&box{}}
	hd.get().y = v(3)
	flush(fmt.Sprint("s", hd.b.y))
	hd.get().y += v(2)
	flush(fmt.Sprint("t", hd.b.y))
	hd.get().y++
	flush(fmt.Sprint("u", hd.b.y))
	var arr [3]int
	arr[i(1)] = v(2)
	arr[i(1)] += v(3)
	arr[i(2)]--
	flush(fmt.Sprint("v", arr))
	garr[i(0)] = fmt.Sprint(v(4))
	garr[i(0)] += fmt.Sprint(v(5))
	flush(fmt.Sprint("w", garr))
	ms := map[string][]int{"k": {0, 0}}
	ms[fmt.Sprint("k", i(0))[:1]][i(1)] += v(6)
	flush(fmt.Sprint("x", ms))
	pa := &arr
	pa[i(0)], arr[i(2)] = v(7), v(8)
	flush(fmt.Sprint("y", arr))
	func() {
		defer func() { fmt.Println("rec", recover()); flush("n") }()
		s[i(10)] = v(1)
	}()
	func() {
		defer func() { fmt.Println("rec", recover()); flush("o") }()
		s[i(10)] += v(1)
	}()
	func() {
		defer func() { fmt.Println("rec", recover()); flush("p") }()
		var mm map[int]int
		mm[i(1)] = v(1)
	}()
	func() {
		defer func() { fmt.Println("rec", recover()); flush("q") }()
		var pp *int
		*pp = v(1)
	}()
	func() {
		defer func() { fmt.Println("rec", recover()); flush("r") }()
		var mm map[int]int
		mm[i(1)] += v(1)
	}()
}
