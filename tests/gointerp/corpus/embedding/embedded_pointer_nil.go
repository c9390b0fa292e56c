package main

import "fmt"

type Inner struct{ V int }

func (i *Inner) Get() int {
	if i == nil {
		return -1
	}
	return i.V
}

type Outer struct{ *Inner }

func main() {
	var o Outer
	fmt.Println(o.Get(), o.Inner == nil)
	o.Inner = &Inner{3}
	fmt.Println(o.Get(), o.V)
}
