package main

import "fmt"

func main() {
	var fib func(int) int
	memo := map[int]int{}
	fib = func(n int) int {
		if n < 2 {
			return n
		}
		if v, ok := memo[n]; ok {
			return v
		}
		r := fib(n-1) + fib(n-2)
		memo[n] = r
		return r
	}
	fmt.Println(fib(80), len(memo))
	var walk func([]interface{}) int
	walk = func(xs []interface{}) int {
		n := 0
		for _, x := range xs {
			if sub, ok := x.([]interface{}); ok {
				n += walk(sub)
			} else {
				n++
			}
		}
		return n
	}
	fmt.Println(walk([]interface{}{1, []interface{}{2, 3, []interface{}{4}}, 5}))
}
