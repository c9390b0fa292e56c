package main

import (
	"encoding/json"
	"fmt"
	"math"
)

func main() {
	vals := []interface{}{nil, true, 42, -1.5, 1e21, 1e-7, 3.0, "s\"<>&\u2028\n\t\x01", []byte("hi"), []int{1, 2},
		map[string]interface{}{"z": 1, "a": []interface{}{nil, "x"}}, map[int]string{2: "b", 10: "a"},
		struct{}{}, [2]bool{true}, float32(0.1), uint8(255), "\xff"}
	for _, v := range vals {
		b, err := json.Marshal(v)
		fmt.Println(string(b), err)
	}
	_, err := json.Marshal(math.NaN())
	fmt.Println(err)
	_, err = json.Marshal(map[bool]int{true: 1})
	fmt.Println(err)
	_, err = json.Marshal(make(chan int))
	fmt.Println(err)
	_, err = json.Marshal(func() {})
	fmt.Println(err)
}
