package main

import "fmt"

type I interface{ M() int }
type T struct{ x int }

func (t T) M() int { return t.x }

type Box struct {
	V interface{}
	I I
}

func sum(xs ...interface{}) string { return fmt.Sprint(xs...) }

func pair() (int, T) { return 1, T{2} }

func main() {
	// slice and map element stores
	s := make([]interface{}, 3)
	s[0] = 1
	s[1], s[2] = "two", T{3}
	fmt.Println(s...)
	m := map[string]interface{}{}
	m["a"] = 1.5
	m["b"], m["c"] = pair()
	fmt.Println(m["a"], m["b"], m["c"])
	var is []I
	is = append(is, T{4})
	is[0] = T{5}
	fmt.Println(is[0].M())
	// array element in a frame, and through pointers
	var arr [2]interface{}
	arr[0], arr[1] = pair()
	fmt.Println(arr)
	pa := &arr
	pa[1], pa[0] = pair()
	fmt.Println(arr)
	// struct field stores
	var b Box
	b.V, b.I = pair()
	fmt.Println(b.V, b.I.M())
	pb := &b
	pb.V, pb.I = 9, T{10}
	fmt.Println(b.V, b.I.M())
	// range into interface variables
	var k, v interface{}
	for k, v = range []string{"x", "y"} {
		fmt.Printf("%T %v %T %v\n", k, k, v, v)
	}
	for k, v = range map[int]bool{1: true} {
		fmt.Printf("%T %v %T %v\n", k, k, v, v)
	}
	for k, v = range "hé" {
		fmt.Printf("%T %v %T %v\n", k, k, v, v)
	}
	ch := make(chan int, 1)
	ch <- 8
	close(ch)
	for v = range ch {
		fmt.Printf("%T %v\n", v, v)
	}
	for k = range [2]int{} {
		fmt.Printf("%T %v\n", k, k)
	}
	// select receive
	c2 := make(chan T, 1)
	c2 <- T{11}
	var ok interface{}
	select {
	case v, ok = <-c2:
		fmt.Printf("%T %v %T %v\n", v, v, ok, ok)
	}
	c2 <- T{12}
	select {
	case v = <-c2:
		fmt.Printf("%T %v\n", v, v)
	}
	// channel of interfaces
	ci := make(chan interface{}, 2)
	ci <- 5
	select {
	case ci <- "s":
	}
	fmt.Println(<-ci, <-ci)
	// globals
	gv, gi = pair()
	fmt.Println(gv, gi.M())
	// closures capturing
	var cv interface{}
	set := func() { cv, gv = pair() }
	set()
	fmt.Printf("%T %v %T %v\n", cv, cv, gv, gv)
	// pointer deref
	pv := new(interface{})
	*pv, gv = pair()
	fmt.Printf("%T %v\n", *pv, *pv)
	fmt.Println(sum(pair()))
	fmt.Println(sum(1, "a", T{3}))
	var mi map[interface{}]int = map[interface{}]int{1: 1, "a": 2}
	mi[2], mi["b"] = 3, 4
	delete(mi, 1)
	fmt.Println(len(mi), mi[2], mi["a"])
	_ = b
}

var gv interface{}
var gi I
