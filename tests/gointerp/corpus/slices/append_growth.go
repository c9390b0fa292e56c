package main

import "fmt"

func main() {
	var s []int
	prev := -1
	for i := 0; i < 2000; i++ {
		s = append(s, i)
		if cap(s) != prev {
			fmt.Print(cap(s), " ")
			prev = cap(s)
		}
	}
	fmt.Println()
	b := []byte{}
	prev = -1
	for i := 0; i < 100; i++ {
		b = append(b, 'x')
		if cap(b) != prev {
			fmt.Print(cap(b), " ")
			prev = cap(b)
		}
	}
	fmt.Println()
	x := append([]int{1, 2, 3}, 4, 5, 6, 7)
	fmt.Println(len(x), cap(x))
	y := append([]int(nil), make([]int, 7)...)
	fmt.Println(len(y), cap(y))
	z := append(make([]int64, 3, 3), 1)
	fmt.Println(len(z), cap(z))
	st := append([]string{"a"}, "b", "c")
	fmt.Println(len(st), cap(st))
}
