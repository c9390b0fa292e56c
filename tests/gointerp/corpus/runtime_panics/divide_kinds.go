package main

import "fmt"

func try(f func()) {
	defer func() { fmt.Println(recover()) }()
	f()
}

func main() {
	var a int8 = 5
	var z8 int8
	var u uint = 3
	var zu uint
	try(func() { _ = a / z8 })
	try(func() { _ = a % z8 })
	try(func() { _ = u / zu })
	f := 1.0
	zf := 0.0
	fmt.Println(f / zf)
	mn := int8(-128)
	m1 := int8(-1)
	fmt.Println(mn/m1, mn%m1)
}
