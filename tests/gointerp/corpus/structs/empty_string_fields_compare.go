// Empty strings with and without bytes behind them compare equal, in
// structs, map keys and interfaces.
package main

import "fmt"

type S struct {
	A string
	B int
}

func main() {
	var x string
	y := fmt.Sprint("")
	fmt.Println(S{} == S{A: "", B: 0}, x == y, S{A: x} == S{A: y})
	m := map[S]int{{}: 1}
	fmt.Println(m[S{A: y}])
	var i interface{} = x
	fmt.Println(i == interface{}(y))
}
