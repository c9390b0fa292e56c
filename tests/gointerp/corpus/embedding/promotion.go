package main

import "fmt"

type Animal struct{ Name string }

func (a Animal) Hello() string { return "I am " + a.Name }
func (a *Animal) Rename(n string) { a.Name = n }

type Dog struct {
	Animal
	Breed string
}

func (d Dog) Hello() string { return d.Animal.Hello() + ", a dog" }

type Logger interface{ Log(string) }

type prefix struct{ p string }

func (x prefix) Log(s string) { fmt.Println(x.p + s) }

type Service struct {
	Logger
	n int
}

func main() {
	d := Dog{Animal{"rex"}, "lab"}
	fmt.Println(d.Hello(), d.Name)
	d.Rename("max")
	fmt.Println(d.Animal.Hello())
	s := Service{prefix{"> "}, 1}
	s.Log("started")
	var l Logger = s
	l.Log("via interface")
}
