package main

import "fmt"

func main() {
	var a []int
	b := []int{}
	c := make([]int, 0)
	fmt.Println(a == nil, b == nil, c == nil, len(a), cap(a))
	fmt.Println(a, b, c)
	fmt.Printf("%v %#v %#v\n", a, a, b)
	a = append(a, 1)
	fmt.Println(a)
	for range ([]int)(nil) {
		fmt.Println("never")
	}
	var m [][]string
	m = append(m, nil, []string{"x"})
	fmt.Println(len(m), m[0] == nil, m)
	fmt.Println(a[:0] == nil, a[0:0:0] != nil)
}
