package main

import "fmt"

func bump(a [3]int) [3]int {
	a[0]++
	return a
}

func main() {
	a := [3]int{1, 2, 3}
	b := a
	b[1] = 20
	c := bump(a)
	fmt.Println(a, b, c)
	p := &a[2]
	*p = 30
	fmt.Println(a, len(a))
	grid := [2][2]int{{1, 2}, {3, 4}}
	g2 := grid
	g2[0][0] = 100
	fmt.Println(grid, g2)
	s := a[:]
	s[0] = -1
	fmt.Println(a, [...]string{2: "c", 0: "a"})
}
