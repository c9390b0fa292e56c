package main

import "fmt"

func process(items []int) (done []int) {
	for _, it := range items {
		func() {
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("skip", it, r)
				}
			}()
			done = append(done, 100/it)
		}()
	}
	return done
}

func main() {
	fmt.Println(process([]int{1, 0, 5, 0, 20}))
}
