package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

func main() {
	deep := strings.Repeat("[", 10000) + strings.Repeat("]", 10000)
	var v interface{}
	err := json.Unmarshal([]byte(deep), &v)
	fmt.Println(err)
	b, err := json.Marshal(v)
	fmt.Println(len(b), err)
	fmt.Println(json.Valid([]byte(deep)))

	tooDeep := strings.Repeat("[", 10001) + strings.Repeat("]", 10001)
	err = json.Unmarshal([]byte(tooDeep), &v)
	fmt.Println(err, json.Valid([]byte(tooDeep)))

	objs := strings.Repeat(`{"a":`, 5000) + "1" + strings.Repeat("}", 5000)
	var m map[string]interface{}
	fmt.Println(json.Unmarshal([]byte(objs), &m))
	b, _ = json.Marshal(m)
	fmt.Println(len(b), string(b[:20]))
}
