package main

import "fmt"

func main() {
	a := [6]int{0, 1, 2, 3, 4, 5}
	s := a[1:3:4]
	fmt.Println(s, len(s), cap(s))
	s = append(s, 10)
	fmt.Println(a)
	s = append(s, 11)
	s[0] = 100
	fmt.Println(a, s)
	t := a[:0:0]
	t = append(t, 7)
	fmt.Println(a[0], t)
	u := s[:cap(s)]
	fmt.Println(len(u))
	str := "hello"
	fmt.Println(str[1:4], str[:], str[5:])
}
