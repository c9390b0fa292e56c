package main

func main() {
	a, b := 1.5, 2.5
	_ = a % b
}
