package main

func main() {
	defer len("x")
}
