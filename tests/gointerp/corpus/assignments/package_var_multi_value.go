package main

import "fmt"

// Package variables declared with several values from one: the values
// take the declared types.
type T struct{ a int }

func (t T) String() string { return fmt.Sprint("T", t.a) }

func two() (int, T) { return 1, T{2} }

var m = map[string]float64{"k": 1.5}
var x interface{} = T{3}
var ch = func() chan string { c := make(chan string, 1); c <- "s"; return c }()

var n, tt = two()
var v, ok = m["k"]
var w, ok2 interface{} = m["zz"]
var t, isT = x.(T)
var st, isS = x.(fmt.Stringer)
var e, isE interface{} = x.(error)
var r, rok interface{} = <-ch
var _, second = two()

func main() {
	fmt.Println(n, tt)
	fmt.Println(v, ok)
	fmt.Printf("%T %v %T %v\n", w, w, ok2, ok2)
	fmt.Println(t, isT, st, isS)
	fmt.Printf("%T %v %T %v\n", e, e, isE, isE)
	fmt.Printf("%T %v %T %v\n", r, r, rok, rok)
	fmt.Println(second)
}
