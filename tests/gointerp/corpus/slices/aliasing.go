package main

import "fmt"

func main() {
	a := []int{1, 2, 3, 4, 5}
	b := a[1:3]
	b[0] = 20
	fmt.Println(a, b, len(b), cap(b))
	b = append(b, 30)
	fmt.Println(a, b)
	b = append(b, 40, 50)
	b[0] = 99
	fmt.Println(a, b)
	c := make([]int, 2, 10)
	d := append(c, 1)
	e := append(c, 2)
	fmt.Println(d, e)
	arr := [4]string{"w", "x", "y", "z"}
	sl := arr[:]
	sl[3] = "Z"
	fmt.Println(arr)
	f := func(s []int) { s[0] = -1; s = append(s, 100) }
	g := []int{0, 0}
	f(g)
	fmt.Println(g)
}
