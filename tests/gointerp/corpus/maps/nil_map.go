package main

import "fmt"

func main() {
	var m map[string]int
	fmt.Println(m == nil, len(m), m["x"])
	v, ok := m["x"]
	fmt.Println(v, ok)
	delete(m, "x")
	for k := range m {
		fmt.Println("never", k)
	}
	fmt.Println(m)
	m = map[string]int{}
	m["a"] = 1
	fmt.Println(m, len(m))
}
