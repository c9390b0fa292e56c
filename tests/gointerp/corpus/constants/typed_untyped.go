package main

import "fmt"

const big = 1 << 100
const small = big >> 98
const f = 1.0 / 3
const typedF float32 = 1.0 / 3

type Weekday int

const (
	Sunday Weekday = iota
	Monday
	Tuesday
)

func main() {
	fmt.Println(small, big/(1<<97))
	fmt.Println(f, typedF, float64(typedF) == f)
	var x = 5 / 2
	var y = 5.0 / 2
	var z = 'a' + 1
	fmt.Printf("%T %v %T %v %T %v\n", x, x, y, y, z, z)
	fmt.Printf("%T %v\n", Tuesday, Tuesday)
	const c = 'x'
	var s = string(rune(c))
	fmt.Println(s, c)
	const h = 1e3
	var i int = h
	fmt.Println(i)
	fmt.Println(len("héllo"), len([3]int{}))
}
