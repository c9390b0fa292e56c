package main

import "fmt"

func main() {
	a := make([]int, 3, 10)
	b := append(a, 4)
	c := append(a, 5)
	fmt.Println(a, b, c, len(b), cap(b))
	d := a[1:2]
	d[0] = 9
	fmt.Println(a, d, len(d), cap(d))
	e := a[1:2:2]
	e = append(e, 7)
	e[0] = 8
	fmt.Println(a, e)
	var n []int
	fmt.Println(n == nil, len(n), cap(n))
	n = append(n, 1, 2, 3)
	n = append(n, n...)
	fmt.Println(n)
	m := copy(n, []int{7, 7})
	fmt.Println(m, n)
	var s [][]string
	s = append(s, []string{"x"})
	fmt.Println(s, len(s[0]))
}
