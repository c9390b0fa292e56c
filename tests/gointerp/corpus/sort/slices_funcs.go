package main

import (
	"fmt"
	"sort"
)

func main() {
	ints := []int{5, 2, 8, -1, 2, 9}
	sort.Ints(ints)
	fmt.Println(ints, sort.SearchInts(ints, 5), sort.SearchInts(ints, 3), sort.SearchInts(ints, 100), sort.SearchInts(ints, -5))
	strs := []string{"pear", "apple", "Banana", "apple", ""}
	sort.Strings(strs)
	fmt.Printf("%q %d %v\n", strs, sort.SearchStrings(strs, "b"), sort.StringsAreSorted(strs))
	fl := []float64{2.5, -1, 3.25, 0}
	sort.Sort(sort.Float64Slice(fl))
	fmt.Println(fl, sort.SearchFloat64s(fl, 1), sort.Float64sAreSorted(fl))
	last := sort.Search(len(ints), func(i int) bool { return ints[i] > 2 })
	fmt.Println(last, ints[last:])
	sort.Stable(sort.Reverse(sort.StringSlice(strs)))
	fmt.Printf("%q\n", strs)
	var empty []int
	sort.Ints(empty)
	fmt.Println(empty == nil, sort.SearchInts(empty, 1))
}
