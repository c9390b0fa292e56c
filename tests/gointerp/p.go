package main

type T struct{ a int }
func main() {
	var x, y any
	println(x == nil, x == y)
	x, y = T{1}, T{1}
	println(x == y, x != T{2})
	var e error
	println(e == nil)
}
