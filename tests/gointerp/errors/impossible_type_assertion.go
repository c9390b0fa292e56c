package main

import "io"

type T struct{}

func main() {
	var r io.Reader
	_ = r.(T)
}
