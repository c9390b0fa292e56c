package main

import (
	"fmt"
	"strings"
)

func compose(fs ...func(string) string) func(string) string {
	return func(s string) string {
		for _, f := range fs {
			s = f(s)
		}
		return s
	}
}

func apply(xs []int, f func(int) int) []int {
	out := make([]int, len(xs))
	for i, x := range xs {
		out[i] = f(x)
	}
	return out
}

func main() {
	up := compose(strings.TrimSpace, strings.ToUpper, func(s string) string { return s + "!" })
	fmt.Println(up("  hi  "))
	fmt.Println(apply([]int{1, 2, 3}, func(x int) int { return x * x }))
	var nilf func()
	fmt.Println(nilf == nil)
	ops := map[string]func(int, int) int{
		"add": func(a, b int) int { return a + b },
		"sub": func(a, b int) int { return a - b },
	}
	fmt.Println(ops["add"](3, 4), ops["sub"](3, 4))
	func(msg string) { fmt.Println("iife", msg) }("now")
}
