package main

import (
	"fmt"
	"sort"
)

func insertSorted(xs []int, v int) []int {
	i := sort.SearchInts(xs, v)
	xs = append(xs, 0)
	copy(xs[i+1:], xs[i:])
	xs[i] = v
	return xs
}

func main() {
	var xs []int
	for _, v := range []int{5, 1, 4, 1, 9, 2, 6} {
		xs = insertSorted(xs, v)
	}
	fmt.Println(xs)
	words := []string{"banana", "apple", "cherry"}
	sort.Sort(sort.Reverse(sort.StringSlice(words)))
	fmt.Println(words)
	i, found := sort.Find(len(xs), func(i int) int {
		switch {
		case 4 < xs[i]:
			return -1
		case 4 > xs[i]:
			return 1
		}
		return 0
	})
	fmt.Println(i, found)
}
