package main

import (
	"fmt"
	"math"
	"sort"
)

func main() {
	var none []int
	sort.Ints(none)
	fmt.Println(none == nil, len(none), sort.IntsAreSorted(none))
	empty := []int{}
	sort.Ints(empty)
	fmt.Println(empty, sort.IntsAreSorted(empty))

	xs := []int{3, -1, math.MaxInt64, 0, math.MinInt64, 3, -1, 42, 0, 7}
	sort.Ints(xs)
	fmt.Println(xs, sort.IntsAreSorted(xs))

	// Only the subslice is sorted; the elements around it and past its
	// length (within its capacity) stay where they are.
	ys := []int{9, 8, 7, 6, 5, 4, 3, 2, 1}
	sub := ys[2:5:8]
	sort.Ints(sub)
	fmt.Println(ys, sub, cap(sub))

	// Sorted, reversed and all-equal inputs, and a slice shared through a
	// named type.
	up := []int{1, 2, 3, 4, 5}
	down := []int{5, 4, 3, 2, 1}
	same := []int{2, 2, 2}
	sort.Ints(up)
	sort.Ints(down)
	sort.Ints(same)
	is := sort.IntSlice{4, 1, 3}
	sort.Ints(is)
	fmt.Println(up, down, same, is, sort.SearchInts(is, 3))

	// A larger pseudo-random slice with many repeats.
	big := make([]int, 5000)
	seed := uint64(7)
	for i := range big {
		seed = seed*6364136223846793005 + 1442695040888963407
		big[i] = int(seed>>40)%200 - 100
	}
	sort.Ints(big)
	sum := 0
	for i, v := range big {
		sum += v * (i + 1)
	}
	fmt.Println(sort.IntsAreSorted(big), big[0], big[2500], big[4999], sum)
}
