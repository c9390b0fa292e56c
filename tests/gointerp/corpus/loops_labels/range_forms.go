package main

import (
	"fmt"
	"sort"
)

func main() {
	m := map[string]int{"a": 1, "b": 2, "c": 3}
	keys := make([]string, 0, len(m))
	for k := range m {
		keys = append(keys, k)
	}
	sort.Strings(keys)
	total := 0
	for _, v := range m {
		total += v
	}
	fmt.Println(keys, total)
	var ptr *[4]int
	for i := range ptr {
		fmt.Print(i)
	}
	fmt.Println()
	s := []int{1, 2, 3}
	for i := range s {
		s = s[:1]
		fmt.Print(i)
	}
	fmt.Println(s)
	var x, y int
	for x, y = range []int{7, 8} {
	}
	fmt.Println(x, y)
	for i, c := range []byte("hi") {
		fmt.Print(i, c, " ")
	}
	fmt.Println()
}
