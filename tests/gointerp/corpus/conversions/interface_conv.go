package main

import (
	"fmt"
	"strconv"
)

type Num int

func (n Num) String() string { return "Num(" + strconv.Itoa(int(n)) + ")" }

func main() {
	var x interface{} = Num(3)
	var s fmt.Stringer = x.(fmt.Stringer)
	fmt.Println(s, s.String())
	n, ok := x.(int)
	fmt.Println(n, ok)
	m, ok := x.(Num)
	fmt.Println(m, ok, int(m)+1)
	var e interface{} = s
	fmt.Printf("%T %v\n", e, e)
	var nothing interface{}
	_, ok = nothing.(fmt.Stringer)
	fmt.Println(ok)
}
