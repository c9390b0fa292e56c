// Recursive fib(30) (Lua's side: bench/lua/gointerp_fib.lua).
package main

import "fmt"

func fib(n int) int {
	if n < 2 {
		return n
	}
	return fib(n-1) + fib(n-2)
}

func main() {
	fmt.Println("fib(30) =", fib(30))
}
