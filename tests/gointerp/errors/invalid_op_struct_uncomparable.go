package main

type T struct{ xs []int }

func main() {
	_ = T{} == T{}
}
