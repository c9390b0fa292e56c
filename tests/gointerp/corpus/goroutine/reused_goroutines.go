// Goroutines one after another, each started after one that ended in its
// own way (a recovered panic, deferred calls, a deep recursion): each
// starts clean, with no panic to recover, only its
// own deferred calls and zero locals.
package main

import (
	"fmt"
	"sync"
)

func deep(n int) int {
	var pad [8]int
	pad[n%8] = n
	if n == 0 {
		return 0
	}
	return deep(n-1) + pad[n%8]
}

func main() {
	var wg sync.WaitGroup
	run := func(f func()) {
		wg.Add(1)
		go func() {
			defer wg.Done()
			f()
		}()
		wg.Wait()
	}
	for round := 0; round < 3; round++ {
		run(func() {
			defer func() { fmt.Println("recovered:", recover()) }()
			panic(fmt.Sprint("boom ", round))
		})
		run(func() {
			defer func() { fmt.Println("nothing to recover:", recover()) }()
		})
		run(func() {
			for i := 0; i < 3; i++ {
				defer fmt.Println("deferred", round, i)
			}
		})
		run(func() { fmt.Println("deep:", deep(5000)) })
		run(func() {
			var a [16]int
			var s string
			var m map[int]int
			var p *int
			fmt.Println("zero:", a, s == "", m == nil, p == nil)
		})
	}
	// Many at once, then again: every one sees its own argument.
	results := make([]int, 64)
	for pass := 0; pass < 2; pass++ {
		for i := range results {
			wg.Add(1)
			go func(i int) {
				defer wg.Done()
				results[i] += i * (pass + 1)
			}(i)
		}
		wg.Wait()
	}
	sum := 0
	for _, v := range results {
		sum += v
	}
	fmt.Println("sum:", sum)
}
