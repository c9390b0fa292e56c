package main

import "fmt"

// Narrow integer fields written through pointers must read back with their
// sign, whatever holds the struct: a local whose address is taken, a heap
// value, a slice or array element, a map value, a global.

type Small int8

type N struct {
	A  [3]int8
	F  int8
	S  Small
	G  int16
	H  int32
	U  uint8
	W  uint16
	B  [9]uint8
	In struct {
		X int8
		Y [2]int8
	}
}

func (n *N) Set(v int) {
	n.F = int8(v)
	n.S = Small(v)
	n.In.X = int8(v)
}

func (n *N) Bump() {
	n.F--
	n.S -= 3
	n.In.X *= 2
}

func set(n *N, v int) {
	n.F = int8(v)
	n.G = int16(v * 300)
	n.H = int32(v * 20000000)
	n.U = uint8(v)
	n.W = uint16(v * 300)
	n.A[1] = int8(v)
	n.B[8] = uint8(v)
	n.In.Y[1] = int8(v)
}

func set8(p *int8, v int) { *p = int8(v) }

func add8(p *int8, v int) { *p += int8(v) }

type T struct{ F int8 }

var global N
var globals [2]T
var gp = &T{}

func show(tag string, n N) {
	fmt.Println(tag, n, n.F < 0, n.S < 0, n.G < 0, n.H < 0, n.In.X < 0, n.A[1] < 0, n.In.Y[1] < 0)
}

func main() {
	var t T
	func(s *T, v int) { s.F = int8(v) }(&t, 254)
	fmt.Println(t.F, t.F == -2, t == T{-2})

	var n N
	set(&n, 250)
	n.Set(130)
	show("local", n)
	n.Bump()
	show("bumped", n)
	set8(&n.F, 200)
	set8(&n.A[2], 201)
	set8(&n.In.X, 202)
	add8(&n.In.Y[0], -1)
	show("set8", n)

	h := &N{}
	set(h, 129)
	h.Set(255)
	show("heap", *h)

	sl := make([]N, 2)
	set(&sl[1], 140)
	set8(&sl[0].F, 255)
	show("slice", sl[1])
	fmt.Println(sl[0].F, sl[0] == N{F: -1})

	var arr [2]T
	set8(&arr[1].F, 128)
	fmt.Println(arr, arr == [2]T{{}, {-128}})

	m := map[string]T{"a": {}}
	tmp := m["a"]
	set8(&tmp.F, 255)
	m["a"] = tmp
	fmt.Println(m, m["a"].F)
	mi := map[string]int8{}
	mi["x"] -= 3
	mi["x"]++
	mi["y"] += 127
	mi["y"]++
	fmt.Println(mi, mi["x"] < 0, mi["y"] < 0)
	mk := map[T]int{}
	mk[t]++
	mk[T{-2}]++
	fmt.Println(len(mk), mk[T{-2}])

	set(&global, 255)
	global.Bump()
	show("global", global)
	set8(&globals[1].F, 133)
	gp.F = -1
	add8(&gp.F, 0)
	fmt.Println(globals, globals[1].F < 0, *gp)

	var x int8
	px := &x
	*px -= 5
	*px += 3
	fmt.Println(x)

	c := struct{ F int8 }{}
	inc := func() { c.F -= 100; c.F-- }
	inc()
	inc()
	fmt.Println(c, c.F > 0)

	var i interface{} = n
	fmt.Println(i.(N).F, i == interface{}(n))
	ch := make(chan N, 1)
	ch <- n
	fmt.Println((<-ch).In.X)
}
