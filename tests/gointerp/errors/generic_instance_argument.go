package main

import "sync/atomic"

func main() {
	var p atomic.Pointer[int]
	p.Store(new(string))
}
