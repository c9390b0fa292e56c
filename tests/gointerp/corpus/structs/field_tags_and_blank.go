package main

import "fmt"

type Rec struct {
	Name  string `json:"name"`
	_     int
	Count int `json:"count,omitempty"`
}

func main() {
	r := Rec{Name: "x", Count: 2}
	fmt.Printf("%v %+v\n", r, r)
	var z Rec
	fmt.Printf("%+v %v\n", z, z == Rec{})
}
