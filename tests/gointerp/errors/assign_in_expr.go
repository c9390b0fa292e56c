package main

func main() {
	x := 1
	f(x = 2)
}
