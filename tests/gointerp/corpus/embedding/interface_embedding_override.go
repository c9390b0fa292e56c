package main

import "fmt"

type Speaker interface{ Speak() string }

type Loud struct{ Speaker }

func (l Loud) Speak() string { return l.Speaker.Speak() + "!!!" }

type Dog struct{}

func (Dog) Speak() string { return "woof" }

func main() {
	var s Speaker = Loud{Dog{}}
	fmt.Println(s.Speak())
	s = Loud{Loud{Dog{}}}
	fmt.Println(s.Speak())
	defer func() { fmt.Println("recovered:", recover()) }()
	var empty Loud
	fmt.Println(empty.Speak())
}
