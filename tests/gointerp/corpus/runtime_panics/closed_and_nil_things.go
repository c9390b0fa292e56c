package main

import "fmt"

func try(f func()) {
	defer func() { fmt.Println(recover()) }()
	f()
}

type T struct{ x int }

func main() {
	var m map[string]int
	try(func() { m["a"]++ })
	var p *T
	try(func() { p.x = 1 })
	var arr *[3]int
	try(func() { _ = arr[1] })
	try(func() { _ = len(arr) })
	var i interface{ M() }
	try(func() { i.M() })
	var e error
	try(func() { _ = e.Error() })
}
