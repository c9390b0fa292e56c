package main

func main() {
	_ = &5
}
