package main

import (
	"fmt"
	"sort"
)

type Grid [][2]int

func (g Grid) Len() int      { return len(g) }
func (g Grid) Swap(i, j int) { g[i], g[j] = g[j], g[i] }
func (g Grid) Less(i, j int) bool {
	if g[i][0] != g[j][0] {
		return g[i][0] < g[j][0]
	}
	return g[i][1] > g[j][1]
}

func main() {
	g := Grid{{2, 1}, {1, 1}, {2, 5}, {1, 9}, {0, 0}}
	sort.Sort(g)
	fmt.Println(g)
	fmt.Println(sort.IsSorted(g))
	var counter int
	calls := sort.Search(len(g), func(i int) bool { counter++; return g[i][0] >= 2 })
	fmt.Println(calls, counter > 0)
}
