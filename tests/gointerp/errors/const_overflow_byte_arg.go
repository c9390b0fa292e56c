package main

func f(b byte) {}

func main() {
	f(300)
}
