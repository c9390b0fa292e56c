package main

import "fmt"

func main() {
	done := make(chan struct{})
	data := make(chan int, 10)
	go func() {
		defer close(done)
		for i := 0; i < 3; i++ {
			data <- i
		}
	}()
	<-done
	close(data)
	for v := range data {
		fmt.Print(v)
	}
	fmt.Println()
	_, ok := <-done
	fmt.Println(ok)
}
