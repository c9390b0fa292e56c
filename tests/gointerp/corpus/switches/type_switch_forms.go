package main

import (
	"fmt"
	"strconv"
)

type Stringer interface{ String() string }
type ID int

func (i ID) String() string { return "ID" + strconv.Itoa(int(i)) }

func kind(v interface{}) string {
	switch v.(type) {
	case bool:
		return "bool"
	case Stringer:
		return "stringer"
	case int, uint:
		return "some int"
	}
	return "?"
}

func main() {
	fmt.Println(kind(true), kind(ID(1)), kind(3), kind(uint(3)), kind(2.0))
	var v interface{} = ID(5)
	switch x := v.(type) {
	case int:
		fmt.Println("int", x)
	case ID:
		fmt.Println("ID", x, int(x)+1)
	}
	switch x := v.(type) {
	case int, ID:
		fmt.Printf("%T %v\n", x, x)
	}
	var nilv interface{}
	switch nilv.(type) {
	case nil:
		fmt.Println("nil case")
	default:
		fmt.Println("default")
	}
}
