package main

import "fmt"

func main() {
	in := make(chan int)
	out := make(chan int, 5)
	go func() {
		for i := 0; i < 5; i++ {
			in <- i
		}
		close(in)
	}()
	count := 0
	for v := range in {
		select {
		case out <- v * 2:
			count++
		}
	}
	close(out)
	total := 0
	for v := range out {
		total += v
	}
	fmt.Println(count, total)
}
