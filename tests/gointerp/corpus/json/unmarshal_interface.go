package main

import (
	"encoding/json"
	"fmt"
)

func main() {
	var v interface{}
	err := json.Unmarshal([]byte(`{"n":1,"f":2.5,"s":"x","b":true,"z":null,"a":[1,"two",{"k":[]}],"big":12345678901234567890}`), &v)
	fmt.Println(err)
	m := v.(map[string]interface{})
	for _, k := range []string{"n", "f", "s", "b", "z", "a", "big"} {
		fmt.Printf("%s %T %v\n", k, m[k], m[k])
	}
	var m2 map[string]int
	fmt.Println(json.Unmarshal([]byte(`{"a":1,"b":2}`), &m2), m2)
	var arr [2]int
	fmt.Println(json.Unmarshal([]byte(`[1,2,3]`), &arr), arr)
	var s []interface{}
	fmt.Println(json.Unmarshal([]byte(` [ ] `), &s), s != nil, len(s))
	var km map[int]string
	fmt.Println(json.Unmarshal([]byte(`{"1":"a","20":"b"}`), &km), km)
}
