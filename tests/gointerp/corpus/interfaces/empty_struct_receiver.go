package main

import "fmt"

type le struct{}

func (le) U16(b []byte) uint16 { return uint16(b[0]) | uint16(b[1])<<8 }
func (le) String() string     { return "le" }

type U interface{ U16(b []byte) uint16 }

type Outer struct{ le }

func main() {
	b := []byte{1, 2}
	var o U = le{}
	fmt.Println(o.U16(b))
	var p U = &le{}
	fmt.Println(p.U16(b))
	var q U = Outer{}
	fmt.Println(q.U16(b))
	var r U = &Outer{}
	fmt.Println(r.U16(b))
	fmt.Println(le{}, &le{}, Outer{})
}
