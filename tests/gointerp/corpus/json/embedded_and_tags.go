package main

import (
	"encoding/json"
	"fmt"
)

type Base struct {
	ID   int    `json:"id"`
	Kind string `json:"kind"`
}

type Doc struct {
	Base
	Kind  string `json:"kind"`
	Title string
	*Extra
}

type Extra struct {
	Note string `json:"note"`
}

func main() {
	d := Doc{Base: Base{1, "base"}, Kind: "doc", Title: "t"}
	b, _ := json.Marshal(d)
	fmt.Println(string(b))
	var d2 Doc
	err := json.Unmarshal([]byte(`{"id":5,"kind":"k","Title":"x","note":"n"}`), &d2)
	fmt.Println(err, d2.ID, d2.Kind, d2.Base.Kind, d2.Title, d2.Extra != nil && d2.Note == "n")
}
