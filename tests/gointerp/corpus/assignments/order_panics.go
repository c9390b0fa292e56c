package main

import "fmt"

var z = 0
var s = []int{1}
var p *int
var m map[int]int

func try(name string, fn func()) {
	defer func() { fmt.Println(name, recover()) }()
	fn()
}

func main() {
	try("a", func() { s[5] = 1 / z })
	try("b", func() { s[5] += 1 / z })
	try("c", func() { *p = 1 / z })
	try("d", func() { *p += 1 / z })
	try("e", func() { m[1] = 1 / z })
	try("f", func() { m[1] += 1 / z })
	try("g", func() { var a [2]int; i := 5; a[i] = 1 / z })
	try("h", func() { var a [2]int; i := 5; a[i] += 1 / z })
	try("i", func() { var x, y int; x, s[5] = 1, 1/z; _ = x; _ = y })
	try("j", func() { s[5], *p = 1, 2 })
	try("k", func() { *p, s[5] = 1, 2 })
	try("l", func() { s[5]++ })
	try("m", func() { var a []int; a[0], a = 1, nil })
}
