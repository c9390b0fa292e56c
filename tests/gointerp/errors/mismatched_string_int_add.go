package main

func main() {
	s := "n="
	n := 5
	_ = s + n
}
