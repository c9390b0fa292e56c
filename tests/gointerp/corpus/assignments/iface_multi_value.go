package main

import (
	"errors"
	"fmt"
)

type S struct{ A, B int }

type Stringer interface{ String() string }

type N int

func (n N) String() string { return fmt.Sprintf("N(%d)", int(n)) }

func f() (int64, error)          { return 42, nil }
func g() (S, error)              { return S{1, 2}, errors.New("e") }
func h() (N, bool)               { return 7, true }
func two() (int, string)         { return 3, "x" }
func wrap() (interface{}, error) { return f() }

func named() (v interface{}, err error) {
	v, err = f()
	return
}

func namedRet() (v interface{}, s Stringer) {
	return 5, N(6)
}

func main() {
	var v interface{}
	var err error
	v, err = f()
	fmt.Println(v, err, v != nil)
	fmt.Printf("%T %v\n", v, v)

	m := map[string]int{"a": 1}
	var ok bool
	v, ok = m["a"]
	fmt.Printf("%T %v %v\n", v, v, ok)
	v, ok = m["zz"]
	fmt.Printf("%T %v %v\n", v, v, ok)

	var x interface{} = "str"
	v, ok = x.(string)
	fmt.Printf("%T %v %v\n", v, v, ok)
	v, ok = x.(int)
	fmt.Printf("%T %v %v\n", v, v, ok)

	ch := make(chan S, 2)
	ch <- S{3, 4}
	v, ok = <-ch
	fmt.Printf("%T %v %v\n", v, v, ok)
	close(ch)
	v, ok = <-ch
	fmt.Printf("%T %v %v\n", v, v, ok)

	v, err = g()
	fmt.Printf("%T %v %v\n", v, v, err)

	var st Stringer
	st, ok = h()
	fmt.Printf("%T %v %v\n", st, st, ok)

	var a, b interface{}
	a, b = two()
	fmt.Printf("%T %v %T %v\n", a, a, b, b)

	var ok2 interface{}
	v, ok2 = m["a"]
	fmt.Printf("%T %v %T %v\n", v, v, ok2, ok2)

	v, err = wrap()
	fmt.Printf("%T %v %v\n", v, v, err)
	v, err = named()
	fmt.Printf("%T %v %v\n", v, v, err)
	v, st = namedRet()
	fmt.Printf("%T %v %T %v\n", v, v, st, st)

	// redeclaration with := keeps the old variable's interface type
	v, err2 := f()
	fmt.Printf("%T %v %v\n", v, v, err2)

	// struct value and empty struct
	type E struct{}
	var ve interface{}
	ve, ok = map[int]E{1: {}}[1]
	fmt.Println(ve, ok)
	fmt.Println(v, a, b)
}
