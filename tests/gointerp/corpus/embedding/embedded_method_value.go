package main

import "fmt"

type Counter struct{ n int }

func (c *Counter) Add() { c.n++ }

type Wrapper struct {
	Counter
	label string
}

func main() {
	w := Wrapper{label: "w"}
	add := w.Add
	add()
	add()
	fmt.Println(w.n)
	fs := []func(){w.Counter.Add, (&w).Add}
	for _, f := range fs {
		f()
	}
	fmt.Println(w.n)
	g := (*Wrapper).Add
	g(&w)
	fmt.Println(w.n)
}
