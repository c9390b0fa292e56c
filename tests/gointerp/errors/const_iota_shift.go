package main

const (
	A = 1 << (10 * iota)
	B
	C uint8 = 1 << (10 * iota)
)

func main() {}
