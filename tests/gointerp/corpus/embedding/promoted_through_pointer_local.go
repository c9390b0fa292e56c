package main

import "fmt"

type Inner struct {
	X    int
	Tags []string
}

func (i *Inner) Inc()    { i.X++ }
func (i Inner) Get() int { return i.X }

type Outer struct {
	*Inner
	Name string
}

type Deep struct {
	Label string
	Outer
}

func main() {
	// Fields promoted through an embedded pointer of a plain local
	// variable: read, written, updated, addressed.
	o := Outer{Inner: &Inner{X: 1}, Name: "o"}
	fmt.Println(o.X)
	o.X = 5
	o.X += 2
	o.X++
	o.Tags = append(o.Tags, "t")
	fmt.Println(o.X, o.Inner.X, o.Tags)
	o.Inc()
	fmt.Println(o.Get())
	var d Deep
	d.Inner = &Inner{}
	d.X = 3
	d.Inc()
	fmt.Println(d.X, d.Get())
	p := &d.X
	*p = 10
	fmt.Println(d.X, d.Outer.Inner.X)
	d.Tags, d.X = []string{"a", "b"}, 11
	fmt.Println(d.Tags, d.X)
	// The copy shares the embedded pointer.
	e := d
	e.X = 20
	fmt.Println(d.X, e.X)
	// Through a nil embedded pointer: a nil dereference.
	defer func() { fmt.Println("recovered:", recover()) }()
	var z Outer
	fmt.Println(z.X)
}
