package main

import "fmt"

func try(f func()) {
	defer func() { fmt.Println(recover()) }()
	f()
}

func main() {
	n := -1
	try(func() { _ = make([]int, n) })
	try(func() { _ = make([]int, 2, 1+n+1) })
	try(func() { _ = make(map[int]int, n) })
	big := 1 << 62
	try(func() { _ = make([]int64, big) })
	try(func() { _ = make(chan int, n) })
}
