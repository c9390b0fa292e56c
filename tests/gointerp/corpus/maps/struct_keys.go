package main

import "fmt"

type Key struct {
	Host string
	Port int
}

func main() {
	m := map[Key]int{}
	m[Key{"a", 80}]++
	m[Key{"a", 80}]++
	m[Key{"a", 443}]++
	fmt.Println(len(m), m[Key{"a", 80}], m)
	arr := map[[2]int]string{{1, 2}: "x", {2, 1}: "y"}
	fmt.Println(arr[[2]int{1, 2}], arr)
	type P struct{ p *int }
	x := 1
	pm := map[P]bool{{&x}: true}
	fmt.Println(pm[P{&x}], pm[P{nil}])
}
