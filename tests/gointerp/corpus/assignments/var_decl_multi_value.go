package main

import (
	"errors"
	"fmt"
)

type T struct{ n int }

func (t T) String() string { return fmt.Sprint("T", t.n) }

func two() (int, string)  { return 3, "x" }
func res() (T, error)     { return T{1}, errors.New("bad") }
func pair() (int8, uint8) { return -1, 255 }

func main() {
	// Declarations with several values from one: the values take the
	// declared type.
	var c, d interface{} = two()
	fmt.Printf("%T %v %T %v\n", c, c, d, d)
	var s, err interface{} = res()
	fmt.Printf("%T %v %v\n", s, s, err)
	m := map[string]int{"a": 1}
	var e, ok interface{} = m["a"]
	fmt.Printf("%T %v %T %v\n", e, e, ok, ok)
	var e2, ok2 = m["zz"]
	fmt.Println(e2, ok2)
	var x interface{} = T{4}
	var y, ok3 = x.(fmt.Stringer)
	fmt.Printf("%T %v %v\n", y, y, ok3)
	var z, ok4 interface{} = x.(T)
	fmt.Printf("%T %v %T %v\n", z, z, ok4, ok4)
	ch := make(chan T, 1)
	ch <- T{5}
	var r, ok5 interface{} = <-ch
	fmt.Printf("%T %v %T %v\n", r, r, ok5, ok5)
	var i, u interface{} = pair()
	fmt.Printf("%T %v %T %v\n", i, i, u, u)
	var a, b interface{} = 1, "s"
	fmt.Printf("%T %v %T %v\n", a, a, b, b)
}
