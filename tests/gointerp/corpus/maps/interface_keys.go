package main

import "fmt"

func main() {
	m := map[interface{}]string{}
	m[1] = "int"
	m[int64(1)] = "int64"
	m["1"] = "string"
	m[1.0] = "float"
	m[true] = "bool"
	m[[2]int{1, 1}] = "array"
	m[struct{ a int }{1}] = "struct"
	fmt.Println(len(m), m[1], m[int64(1)], m[1.0], m["1"], m[[2]int{1, 1}], m[struct{ a int }{1}])
	m[1] = "int again"
	fmt.Println(len(m), m[1])
	var k interface{} = nil
	m[k] = "nil"
	fmt.Println(m[nil], len(m))
}
