package main

import (
	"fmt"
	"sort"
)

func main() {
	m := map[int]bool{}
	for i := 0; i < 100; i++ {
		m[i] = true
	}
	seen := 0
	for k := range m {
		delete(m, k)
		delete(m, k^1)
		seen++
	}
	fmt.Println(len(m), seen)
	m2 := map[string]int{"a": 1, "b": 2, "c": 3, "d": 4}
	for k, v := range m2 {
		if v%2 == 0 {
			delete(m2, k)
		}
	}
	keys := []string{}
	for k := range m2 {
		keys = append(keys, k)
	}
	sort.Strings(keys)
	fmt.Println(keys, m2)
}
