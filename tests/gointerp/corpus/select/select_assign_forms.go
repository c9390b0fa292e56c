package main

import "fmt"

func main() {
	ch := make(chan int, 2)
	ch <- 1
	ch <- 2
	var x int
	var ok bool
	select {
	case x, ok = <-ch:
	}
	fmt.Println(x, ok)
	arr := make([]int, 1)
	select {
	case arr[0] = <-ch:
	}
	fmt.Println(arr)
	close(ch)
	select {
	case v := <-ch:
		fmt.Println("closed gives zero", v)
	}
	for i := 0; i < 3; i++ {
		select {
		case <-ch:
			if i == 1 {
				break
			}
			fmt.Println("iteration", i)
		}
	}
}
