package main

import (
	"encoding/json"
	"fmt"
)

type Address struct {
	City string `json:"city"`
	Zip  string `json:"zip,omitempty"`
}

type Person struct {
	Name    string            `json:"name"`
	Age     int               `json:"age"`
	Email   string            `json:"email,omitempty"`
	Tags    []string          `json:"tags"`
	Addr    *Address          `json:"addr,omitempty"`
	Meta    map[string]int    `json:"meta,omitempty"`
	Secret  string            `json:"-"`
	Dash    string            `json:"-,"`
	Count   int64             `json:"count,string"`
	private int
	Extra   map[string]string `json:",omitempty"`
	Plain   bool
}

func main() {
	p := Person{Name: "Ann", Age: 30, Tags: nil, Addr: &Address{City: "Oslo"}, Secret: "x", Dash: "d", Count: 12, private: 1}
	b, err := json.Marshal(p)
	fmt.Println(string(b), err)
	b, _ = json.Marshal(Person{Tags: []string{}, Meta: map[string]int{"b": 2, "a": 1}})
	fmt.Println(string(b))
}
