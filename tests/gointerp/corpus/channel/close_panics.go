package main

import "fmt"

func try(name string, f func()) {
	defer func() { fmt.Println(name, recover()) }()
	f()
}

func main() {
	ch := make(chan int, 1)
	close(ch)
	try("send on closed", func() { ch <- 1 })
	try("close closed", func() { close(ch) })
	var nilch chan int
	try("close nil", func() { close(nilch) })
	v, ok := <-ch
	fmt.Println(v, ok)
}
