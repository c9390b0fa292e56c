package main

import (
	"encoding/json"
	"fmt"
)

// Methods called while a value is written or read change that value; what
// is written is the value as it was when writing began.

var list []Elem
var table map[string]Elem
var holder *Holder

type Elem struct{ N int }

func (e Elem) MarshalJSON() ([]byte, error) {
	list = nil
	for k := range table {
		delete(table, k)
	}
	if holder != nil {
		holder.P = nil
	}
	return json.Marshal(e.N * 10)
}

type Holder struct {
	P *Inner
	Q *Inner
}

type Inner struct {
	A Elem
	B int
}

type Grabby struct{ V int }

var target *Doc

func (g *Grabby) UnmarshalJSON(b []byte) error {
	target.Items = nil
	target.Ptr = nil
	target = nil
	return json.Unmarshal(b, &g.V)
}

type Doc struct {
	Items []Grabby
	Ptr   *struct{ X, Y int }
}

func main() {
	list = []Elem{{1}, {2}, {3}}
	b, err := json.Marshal(list)
	fmt.Println(string(b), err, list == nil)

	table = map[string]Elem{"a": {1}, "b": {2}, "c": {3}}
	b, err = json.Marshal(table)
	fmt.Println(string(b), err, len(table))

	holder = &Holder{P: &Inner{A: Elem{4}, B: 5}, Q: &Inner{B: 6}}
	b, err = json.Marshal(holder)
	fmt.Println(string(b), err, holder.P == nil)

	d := &Doc{}
	target = d
	err = json.Unmarshal([]byte(`{"Ptr":{"X":1},"Items":[{"V":1},7,8],"ptr":{"Y":2}}`), d)
	fmt.Println(err, len(d.Items), d.Ptr)
}
