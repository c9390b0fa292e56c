package main

const (
	n, o = 1
)

func main() {}
