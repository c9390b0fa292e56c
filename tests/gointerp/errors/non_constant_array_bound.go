package main

func main() {
	n := 3
	_ = n
	var a [n]int
	_ = a
}
