package main

import (
	"errors"
	"fmt"
)

type guard struct{ name string }

func (g guard) Recover() {
	fmt.Println(g.name, "method:", recover())
}

func (g *guard) RecoverPtr(tag string) {
	fmt.Println(g.name, "pointer method:", tag, recover())
}

type recoverer interface{ Recover() }

func handler() {
	r := recover()
	fmt.Println("named:", r)
}

func withArgs(n int, s string) {
	fmt.Println("args:", n, s, recover())
}

func inner() interface{} { return recover() }

func outer() {
	// recover called by a function the deferred one calls: nothing.
	fmt.Println("nested:", inner())
}

func intoResult(err *error) {
	if r := recover(); r != nil {
		*err = fmt.Errorf("caught: %v", r)
	}
}

func a() {
	defer handler()
	panic("a")
}

func b() {
	x := 7
	defer withArgs(x, "b")
	x = 8
	panic("b")
}

func c() {
	defer guard{"c"}.Recover()
	panic("c")
}

func d() {
	g := &guard{"d"}
	defer g.RecoverPtr("tag")
	panic(errors.New("d"))
}

func e() {
	var r recoverer = guard{"e"}
	defer r.Recover()
	panic("e")
}

func f() {
	h := handler
	defer h()
	panic("f")
}

func g() (err error) {
	defer intoResult(&err)
	var m map[string]int
	m["x"] = 1
	return nil
}

func h() {
	defer func() {
		fmt.Println("outer closure:", recover())
	}()
	defer outer()
	panic("h")
}

func main() {
	a()
	b()
	c()
	d()
	e()
	f()
	fmt.Println("g:", g())
	h()
	fmt.Println("done")
}
