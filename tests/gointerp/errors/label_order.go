package main

func f() {
A:
	for {
	}
	var x = func() {
	B:
	}
	_ = x
}

func main() {}
