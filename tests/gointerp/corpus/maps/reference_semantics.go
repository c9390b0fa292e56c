package main

import "fmt"

func fill(m map[string][]int) {
	m["x"] = append(m["x"], 1)
}

func main() {
	m := map[string][]int{}
	fill(m)
	fill(m)
	alias := m
	alias["y"] = []int{9}
	fmt.Println(m)
	type S struct{ N int }
	ms := map[string]S{"a": {1}}
	s := ms["a"]
	s.N = 5
	fmt.Println(ms)
	mp := map[string]*S{"a": {1}}
	mp["a"].N = 5
	fmt.Println(mp["a"].N)
	counts := map[rune]int{}
	for _, r := range "hello world" {
		counts[r]++
	}
	fmt.Println(counts['l'], counts['o'], counts['z'], len(counts))
	nested := map[string]map[string]int{}
	if nested["a"] == nil {
		nested["a"] = map[string]int{}
	}
	nested["a"]["b"] = 2
	fmt.Println(nested)
}
