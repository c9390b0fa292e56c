package main

func main() {
	x := []int{}
	close(x)
}
