package main

import "fmt"

type P struct{ X, Y int }

func main() {
	fmt.Println("abc" < "abd", "ab" < "abc", "" < "a", "Z" < "a", "é" > "z")
	fmt.Println(P{1, 2} == P{1, 2}, P{1, 2} != P{2, 1})
	fmt.Println([3]int{1, 2, 3} == [3]int{1, 2, 3})
	var i1, i2 interface{} = 3, 3
	var i3 interface{} = int64(3)
	fmt.Println(i1 == i2, i1 == i3)
	var p1, p2 *int
	fmt.Println(p1 == p2, p1 == nil)
	x, y := 1, 1
	fmt.Println(&x == &y, &x == &x)
	ch := make(chan int)
	ch2 := ch
	fmt.Println(ch == ch2)
}
