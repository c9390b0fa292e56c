package main

import (
	"fmt"
	"time"
)

// A select of a ready value against time.After, many times over: every
// timer is left pending behind it.
func main() {
	ch := make(chan int, 1)
	n := 0
	for i := 0; i < 20000; i++ {
		ch <- i
		select {
		case v := <-ch:
			n += v
		case <-time.After(time.Hour):
			n = -1
		}
	}
	fmt.Println(n)
	select {
	case <-time.After(time.Millisecond):
		fmt.Println("a short timer still fires")
	case <-time.After(time.Hour):
		fmt.Println("no")
	}
}
