package main

type Runner interface{ Run() error }
type T struct{}

func (T) Run() {}

func main() {
	var r Runner = T{}
	_ = r
}
