// fmt calls String on the exported fields of an unexported embedded struct,
// not on the embedded value itself nor on what an unexported field holds.
package main

import "fmt"

type N int

func (n N) String() string { return fmt.Sprintf("N(%d)", int(n)) }

type inner struct {
	A N
	B []N
	c N
}

type named N

func (n named) String() string { return "named" }

type withString struct{ A N }

func (w withString) String() string { return "withString" }

type Outer struct {
	inner
	named
	withString
	X N
	y N
	z inner
	P *N
}

func main() {
	o := Outer{inner: inner{A: 1, B: []N{2, 3}, c: 4}, named: 5, withString: withString{6}, X: 7, y: 8,
		z: inner{A: 9}}
	fmt.Println(o.inner, o.named, o.withString)
	fmt.Printf("%v\n%+v\n", o, o)
	fmt.Println([]Outer{o})
}
