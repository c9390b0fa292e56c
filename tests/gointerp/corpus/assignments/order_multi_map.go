package main

// Multi-value assignments as gc orders them: after the calls, only what an
// earlier store of the statement may change is read first; each pair is
// then assigned in turn (left operands, right side, store), so a map
// element is made, and a nil map fails, before its own value is computed,
// and the key stays when that value panics.

import "fmt"

func at(i int) int { return i }

func run(name string, f func()) {
	defer func() { fmt.Println(name, recover()) }()
	f()
}

var g int
var gm map[string]int

type S struct{ f, h int }

func main() {
	var m map[string]int
	var a [1]int
	var s []int = make([]int, 1)
	z := 0
	var p *struct{ f int }
	i := 2
	run("multi", func() { m["x"], a[at(2)] = a[at(2)], m["x"] })
	run("multi i", func() { m["x"], a[i] = a[i], m["x"] })
	run("multi s", func() { m["x"], s[i] = s[i], m["x"] })
	run("multi z", func() { m["x"], z = 1/z, 3 })
	run("multi p", func() { m["x"], z = p.f, 3 })
	run("multi 2nd", func() { z, m["x"] = 3, p.f })
	run("store first", func() { s[i], z = 1, 1/z })
	run("store first p", func() { p.f, z = 1, 1/z })
	mm := map[string]int{}
	run("key kept", func() { mm["k"], z = 1/z, 3 })
	fmt.Println(len(mm), mm)
	func() {
		x, y := 0, 1
		zero := 0
		run("local", func() {})
		defer func() { fmt.Println("locals", x, y, recover()) }()
		x, y = 5, y/zero
	}()
	func() {
		var lm map[int]int
		k := 0
		defer func() { fmt.Println("k", k, recover()) }()
		k, lm[k] = 1, 2
	}()
	func() {
		arr := [3]int{1, 2, 3}
		j := 0
		j, arr[j] = 2, arr[j+1]
		fmt.Println(j, arr)
		arr[0], arr[1], arr[2] = arr[2], arr[0], arr[1]
		fmt.Println(arr)
		sl := []int{1, 2, 3}
		sl[0], sl[1], sl[2] = sl[2], sl[0], sl[1]
		fmt.Println(sl)
		v := S{1, 2}
		v.f, v.h = v.h, v.f
		fmt.Println(v)
		g, gm = 7, map[string]int{}
		gm["a"], g = g, 9
		fmt.Println(g, gm)
		var ip *int
		var q = &z
		*q, ip = 4, q
		fmt.Println(z, *ip)
	}()
	func() {
		var lm map[string]int
		d := 0
		defer func() { fmt.Println("ldiv", recover()) }()
		lm["a"], d = 1/d, 2
	}()
	func() {
		var lm map[string]int
		d := 0
		defer func() { fmt.Println("ldiv2", recover()) }()
		d, lm["a"] = 2, 1/d
	}()
	func() {
		// The value reads the element it is stored to.
		mk := map[string]int{"x": 5}
		w := 0
		func() {
			defer func() { fmt.Println("reads own", recover()) }()
			mk["x"], w = mk["x"]+1, 3
		}()
		fmt.Println(mk, w)
		func() {
			defer func() { fmt.Println("reads own, divides", recover()) }()
			mk["x"], w = mk["x"]/w, 3
		}()
		fmt.Println(mk, w)
	}()
}
