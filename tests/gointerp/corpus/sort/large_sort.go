package main

import (
	"fmt"
	"sort"
)

func main() {
	n := 10000
	xs := make([]int, n)
	seed := uint32(12345)
	for i := range xs {
		seed = seed*1664525 + 1013904223
		xs[i] = int(seed >> 8 % 1000)
	}
	sort.Ints(xs)
	ok := true
	for i := 1; i < n; i++ {
		if xs[i-1] > xs[i] {
			ok = false
		}
	}
	fmt.Println(ok, xs[0], xs[n/2], xs[n-1])
	type kv struct {
		k string
		v int
	}
	var kvs []kv
	for i := 0; i < 200; i++ {
		kvs = append(kvs, kv{fmt.Sprintf("k%03d", (i*37)%200), i % 7})
	}
	sort.SliceStable(kvs, func(i, j int) bool { return kvs[i].v < kvs[j].v })
	fmt.Println(kvs[0], kvs[1], kvs[199])
}
