package main

const (
	a = iota * 2
	b
	c uint8 = iota * 100
	d
)

func main() {}
