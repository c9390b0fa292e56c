package main

import "fmt"

func panics() (r interface{}, recovered bool) {
	defer func() {
		r = recover()
		recovered = true
	}()
	panic(nil)
}

func main() {
	r, ok := panics()
	fmt.Println(r, r == nil, ok)
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		var err error
		panic(err)
	}()
	// recover() deferred itself is not called by a deferred function: it
	// does not stop the panic.
	func() {
		defer fmt.Println("deferred print runs")
		defer recover()
		panic(nil)
	}()
	fmt.Println("not reached")
}
