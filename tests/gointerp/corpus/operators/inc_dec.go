package main

import "fmt"

func main() {
	s := []int{1, 2, 3}
	for i := range s {
		s[i]++
	}
	m := map[string]int{}
	m["a"]++
	m["a"]++
	m["b"]--
	fmt.Println(s, m["a"], m["b"], len(m))
	type T struct{ N int }
	t := &T{}
	t.N++
	arr := [2]float64{1.5, 2.5}
	arr[1]--
	fmt.Println(t.N, arr)
}
