package main

import "sort"

type L []int

func (L) Len() int { return 0 }

func main() {
	sort.Sort(L{})
}
