package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

type Level int

func (l Level) MarshalJSON() ([]byte, error) {
	return json.Marshal(strings.Repeat("*", int(l)))
}

func (l *Level) UnmarshalJSON(b []byte) error {
	var s string
	if err := json.Unmarshal(b, &s); err != nil {
		return err
	}
	*l = Level(len(s))
	return nil
}

type Color struct{ R, G, B uint8 }

func (c Color) MarshalText() ([]byte, error) {
	return []byte(fmt.Sprintf("#%02x%02x%02x", c.R, c.G, c.B)), nil
}

type Bad struct{}

func (Bad) MarshalJSON() ([]byte, error) { return []byte("{bad"), nil }

func main() {
	b, _ := json.Marshal(map[string]Level{"x": 3})
	fmt.Println(string(b))
	var m map[string]Level
	fmt.Println(json.Unmarshal([]byte(`{"y":"*****"}`), &m), m["y"])
	b, _ = json.Marshal([]Color{{255, 0, 16}})
	fmt.Println(string(b))
	b, _ = json.Marshal(map[Color]int{{1, 2, 3}: 1})
	fmt.Println(string(b))
	_, err := json.Marshal(Bad{})
	fmt.Println(err)
}
