package main

import (
	"fmt"
	"sort"
)

func main() {
	m := map[string]int{"one": 1, "two": 2}
	m["three"] = 3
	v, ok := m["four"]
	fmt.Println(len(m), m["two"], v, ok)
	delete(m, "one")
	delete(m, "none")
	keys := []string{}
	for k := range m {
		keys = append(keys, k)
	}
	sort.Strings(keys)
	fmt.Println(keys, m)
	counts := map[rune]int{}
	for _, r := range "abracadabra" {
		counts[r]++
	}
	fmt.Println(counts)
	var nm map[string]bool
	fmt.Println(nm["x"], len(nm))
	type key struct{ a, b int }
	km := map[key]string{{1, 2}: "x"}
	fmt.Println(km[key{1, 2}], km)
}
