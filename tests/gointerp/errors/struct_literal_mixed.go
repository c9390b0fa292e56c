package main

type T struct{ A, B int }

func main() {
	_ = T{A: 1, 2}
}
