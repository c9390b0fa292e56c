package main

import (
	"fmt"
	"sort"
)

func main() {
	jobs := make(chan int, 100)
	results := make(chan [2]int, 100)
	for w := 0; w < 4; w++ {
		go func() {
			for j := range jobs {
				results <- [2]int{j, j * j * j}
			}
		}()
	}
	for i := 0; i < 20; i++ {
		jobs <- i
	}
	close(jobs)
	var got [][2]int
	for i := 0; i < 20; i++ {
		got = append(got, <-results)
	}
	sort.Slice(got, func(a, b int) bool { return got[a][0] < got[b][0] })
	fmt.Println(got[0], got[10], got[19], len(got))
}
