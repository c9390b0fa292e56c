package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

type Envelope struct {
	Type string          `json:"type"`
	Data json.RawMessage `json:"data"`
}

func main() {
	var env Envelope
	json.Unmarshal([]byte(`{"type":"point","data": {"x":1, "y":2} }`), &env)
	fmt.Println(env.Type, string(env.Data))
	var pt struct{ X, Y int }
	json.Unmarshal(env.Data, &pt)
	fmt.Println(pt)
	out, _ := json.Marshal(env)
	fmt.Println(string(out))
	dec := json.NewDecoder(strings.NewReader(`{"n": 12345678901234567890, "f": 1.50}`))
	dec.UseNumber()
	var m map[string]interface{}
	fmt.Println(dec.Decode(&m))
	n := m["n"].(json.Number)
	_, ierr := n.Int64()
	f, _ := m["f"].(json.Number).Float64()
	fmt.Println(n.String(), ierr, f, m["f"])
	b, err := json.Marshal(map[string]json.Number{"x": "7", "y": "-0.5e3"})
	fmt.Println(string(b), err)
	_, err = json.Marshal(json.Number("007"))
	fmt.Println(err)
	fmt.Println(json.Valid([]byte(`{"a":[1,2]}`)), json.Valid([]byte(`{a:1}`)), json.Valid([]byte(` 1 `)))
}
