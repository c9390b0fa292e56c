package main

func main() {
	a := 1
	var a = 2
	_ = a
}
