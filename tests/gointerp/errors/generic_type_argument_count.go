package main

type pair[K any, V any] struct {
	k K
	v V
}

func main() {
	var p pair[int]
	_ = p
}
