package main

func main() {
	println("hello", 42, true)
	x := 3
	y := x * 7
	println(y - 1)
}
