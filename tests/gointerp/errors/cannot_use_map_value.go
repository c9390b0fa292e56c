package main

func main() {
	m := map[string]int{"a": "b"}
	_ = m
}
