package main

import "fmt"

type Inner struct {
	N int
	S []string
}

type Outer struct {
	Name  string
	In    Inner
	M     map[string]int
	I     interface{}
	F     float64
	E     error
	B     []byte
	A     [2]bool
	unexp int
}

type Unit struct{}

func main() {
	o := Outer{Name: "x", In: Inner{1, []string{"a"}}, M: map[string]int{"k": 1}, I: 3, F: 2.0, B: []byte("hi"), unexp: 5}
	fmt.Printf("%v\n%+v\n%#v\n", o, o, o)
	fmt.Printf("%v %+v %#v %T\n", Unit{}, Unit{}, Unit{}, Unit{})
	var np *Outer
	fmt.Printf("%v %+v %#v\n", np, np, np)
	fmt.Printf("%v %#v\n", []interface{}{1, "a", nil}, []interface{}{1, "a", nil})
	fmt.Printf("%#v %#v %#v %#v\n", int8(3), uint(7), "s", 'r')
	fmt.Printf("%#v %#v\n", [2]string{"a", "b"}, map[int]bool{1: true})
	fmt.Printf("%#v %#v\n", struct{ A, b int }{1, 2}, []*int{nil})
	type Named []int
	fmt.Printf("%#v %v %T\n", Named{1}, Named(nil), Named{})
	fmt.Printf("%v\n", &o.In)
	fmt.Printf("%+v\n", &Inner{2, nil})
	fmt.Printf("%#v\n", &Inner{3, []string{}})
}
