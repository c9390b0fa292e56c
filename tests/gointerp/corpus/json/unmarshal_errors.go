package main

import (
	"encoding/json"
	"errors"
	"fmt"
)

type T struct {
	N int    `json:"n"`
	S string `json:"s"`
}

func main() {
	inputs := []string{`{"n":"str"}`, `{"n":1.5}`, `{"s":1}`, `{"n":1`, `{"n":}`, `nope`, ``, `{"n":99999999999999999999}`, `[1]`, `{"n":1} x`}
	for _, in := range inputs {
		var t T
		err := json.Unmarshal([]byte(in), &t)
		fmt.Printf("%q: %v\n", in, err)
		var te *json.UnmarshalTypeError
		var se *json.SyntaxError
		if errors.As(err, &te) {
			fmt.Println("  type error:", te.Value, te.Type, te.Offset, te.Field)
		} else if errors.As(err, &se) {
			fmt.Println("  syntax error at", se.Offset)
		}
	}
	var t T
	fmt.Println(json.Unmarshal([]byte(`{}`), t))
	fmt.Println(json.Unmarshal([]byte(`{}`), nil))
	var p *T
	fmt.Println(json.Unmarshal([]byte(`{}`), p))
}
