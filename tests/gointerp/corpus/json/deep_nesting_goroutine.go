package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

// Deep documents decoded and encoded on a goroutine's own stack, as on
// main's.
func work(out chan<- string) {
	var sb strings.Builder
	deep := strings.Repeat("[", 10000) + strings.Repeat("]", 10000)
	var v interface{}
	fmt.Fprintln(&sb, json.Unmarshal([]byte(deep), &v))
	b, err := json.Marshal(v)
	fmt.Fprintln(&sb, len(b), err)
	tooDeep := strings.Repeat("[", 10001) + strings.Repeat("]", 10001)
	fmt.Fprintln(&sb, json.Unmarshal([]byte(tooDeep), &v))
	objs := strings.Repeat(`{"a":`, 5000) + "1" + strings.Repeat("}", 5000)
	var m map[string]interface{}
	fmt.Fprintln(&sb, json.Unmarshal([]byte(objs), &m))
	b, _ = json.Marshal(m)
	fmt.Fprintln(&sb, len(b), string(b[:20]))
	out <- sb.String()
}

func main() {
	out := make(chan string)
	for i := 0; i < 3; i++ {
		go work(out)
	}
	for i := 0; i < 3; i++ {
		fmt.Print(<-out)
	}
}
