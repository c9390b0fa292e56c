package main

type T struct{ N int }

func main() {
	m := map[string]T{}
	m["a"].N = 1
}
