package main

import "fmt"

func main() {
	m := map[string]interface{}{"n": nil, "z": 0}
	v, ok := m["n"]
	fmt.Println(v, ok)
	v, ok = m["missing"]
	fmt.Println(v, ok)
	mm := map[int][]string{}
	fmt.Println(mm[1] == nil, len(mm[1]))
	type P struct{ X int }
	mp := map[string]P{}
	fmt.Println(mp["q"].X)
	if _, found := m["z"]; found {
		fmt.Println("z found")
	}
	m2 := make(map[string]int, 100)
	fmt.Println(len(m2))
}
