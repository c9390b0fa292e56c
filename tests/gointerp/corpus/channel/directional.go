package main

import "fmt"

func producer(out chan<- int, n int) {
	for i := 0; i < n; i++ {
		out <- i
	}
	close(out)
}

func consumer(in <-chan int, done chan<- int) {
	sum := 0
	for v := range in {
		sum += v
	}
	done <- sum
}

func main() {
	ch := make(chan int, 4)
	done := make(chan int)
	go producer(ch, 100)
	go consumer(ch, done)
	fmt.Println(<-done)
	var r <-chan int = ch
	fmt.Printf("%T %T\n", r, (chan<- int)(ch))
}
