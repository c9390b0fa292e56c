package main

import "fmt"

func main() {
	vals := []interface{}{1, "a", 2.5, nil, []int{1}, map[string]int{"k": 1}, struct{ X int }{1}, true, 'x', byte(1)}
	for _, v := range vals {
		fmt.Printf("%v|%T\n", v, v)
	}
	var x interface{} = vals
	fmt.Println(len(x.([]interface{})))
	var y interface{} = 3
	y = y.(int) + 1
	fmt.Println(y)
}
