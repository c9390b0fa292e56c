package main

import (
	"errors"
	"fmt"
	"runtime"
)

func try(f func()) (v interface{}) {
	defer func() { v = recover() }()
	f()
	return "no panic"
}

type E struct{ code int }

func main() {
	fmt.Println(try(func() { panic("str") }))
	fmt.Println(try(func() { panic(42) }))
	fmt.Println(try(func() { panic(errors.New("err")) }))
	fmt.Println(try(func() { panic(E{7}) }))
	fmt.Println(try(func() {}))
	r := try(func() {
		var a []int
		_ = a[3]
	})
	re, ok := r.(runtime.Error)
	fmt.Println(ok, re)
	r = try(func() {
		var m map[string]int
		m["a"] = 1
	})
	fmt.Println(r)
	r = try(func() {
		x := 0
		fmt.Println(1 / x)
	})
	fmt.Println(r)
	r = try(func() {
		var p *E
		fmt.Println(p.code)
	})
	fmt.Println(r)
	r = try(func() {
		var i interface{} = "s"
		_ = i.(int)
	})
	fmt.Println(r)
}
