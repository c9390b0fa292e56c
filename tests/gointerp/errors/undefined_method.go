package main

type T struct{}

func main() {
	T{}.Run()
}
