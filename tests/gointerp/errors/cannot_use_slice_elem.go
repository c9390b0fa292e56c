package main

func main() {
	var xs []int
	xs = append(xs, "a")
}
