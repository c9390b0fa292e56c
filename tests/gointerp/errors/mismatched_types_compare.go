package main

func main() {
	var s string = "a"
	var n int = 1
	_ = s == n
}
