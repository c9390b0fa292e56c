// sort.Ints of 1M pseudo-random ints (Lua's side: bench/lua/gointerp_sort.lua,
// the same generator).
package main

import (
	"fmt"
	"sort"
)

func main() {
	seed := uint64(12345)
	a := make([]int, 1000000)
	for i := range a {
		seed = seed*6364136223846793005 + 1442695040888963407
		a[i] = int(seed >> 33)
	}
	sort.Ints(a)
	sum := 0
	for i, v := range a {
		sum += v * (i + 1)
	}
	fmt.Println(len(a), a[0], a[len(a)/2], a[len(a)-1], sum)
}
