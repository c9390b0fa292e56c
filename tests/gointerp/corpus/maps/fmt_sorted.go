package main

import "fmt"

type T struct{ A, B int }

func main() {
	fmt.Println(map[string]int{"zeta": 1, "alpha": 2, "mid": 3})
	fmt.Println(map[int]string{10: "a", -5: "b", 3: "c"})
	fmt.Println(map[float64]bool{2.5: true, -1: false, 0: true})
	fmt.Println(map[bool]int{true: 1, false: 0})
	fmt.Println(map[T]int{{2, 1}: 1, {1, 2}: 2, {1, 1}: 3})
	fmt.Println(map[[2]string]int{{"b", "a"}: 1, {"a", "z"}: 2})
	fmt.Printf("%v %+v %#v\n", map[string]T{"x": {1, 2}}, map[string]T{"x": {1, 2}}, map[string]int{"b": 1, "a": 2})
	fmt.Println(map[interface{}]int{"b": 1, 2: 2, "a": 3, 1: 4, 1.5: 5, false: 6})
	fmt.Println(map[rune]int{'b': 1, 'a': 2})
}
