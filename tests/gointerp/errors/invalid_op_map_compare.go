package main

func main() {
	a := map[string]int{}
	b := a
	_ = a == b
}
