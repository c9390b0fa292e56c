package main

import "fmt"

type Base struct{ ID int }
type Meta struct {
	Base
	Label string
}

func main() {
	m := Meta{Base{1}, "one"}
	m2 := Meta{Label: "two", Base: Base{ID: 2}}
	fmt.Println(m, m2, m.ID, m2.Base.ID)
	fmt.Printf("%+v\n", m2)
	m.ID = 5
	fmt.Println(m.Base)
}
