package main

import "fmt"

type R struct{ name string }

func (r R) Close()   { fmt.Println("close", r.name) }
func (r *R) PClose() { fmt.Println("pclose", r.name) }

func main() {
	r := R{"a"}
	defer r.Close()
	defer r.PClose()
	r.name = "b"
	for _, n := range []string{"x", "y"} {
		res := R{n}
		defer res.Close()
	}
	var f func()
	defer func() {
		fmt.Println("nil func defer panics:", recover())
	}()
	defer f()
}
