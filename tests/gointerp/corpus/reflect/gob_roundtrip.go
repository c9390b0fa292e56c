// encoding/gob over reflect: its package variables describe gob's own
// types at start-up (named interfaces whose methods return structs that
// hold them), then values go through an encoder and back.
package main

import (
	"bytes"
	"encoding/gob"
	"fmt"
)

type Inner struct {
	Tags  []string
	Score float32
}

type Record struct {
	ID     int
	Name   string
	Attrs  map[string]int
	Inner  *Inner
	Values []float64
	Any    interface{}
}

type Shape interface{ Area() float64 }

type Square struct{ Side float64 }

func (s Square) Area() float64 { return s.Side * s.Side }

func main() {
	gob.Register(Square{})
	var buf bytes.Buffer
	enc := gob.NewEncoder(&buf)
	in := []Record{
		{1, "one", map[string]int{"a": 1}, &Inner{[]string{"x"}, 1.5}, []float64{0.5, 2}, Square{3}},
		{ID: 2, Name: "two", Any: "text"},
	}
	for _, r := range in {
		if err := enc.Encode(r); err != nil {
			fmt.Println("encode:", err)
			return
		}
	}
	dec := gob.NewDecoder(&buf)
	for i := 0; i < 3; i++ {
		var r Record
		err := dec.Decode(&r)
		if err != nil {
			fmt.Println("decode:", err)
			break
		}
		fmt.Printf("%d %s %v %v %v %T", r.ID, r.Name, r.Attrs, r.Values, r.Any, r.Any)
		if r.Inner != nil {
			fmt.Printf(" %v %v", r.Inner.Tags, r.Inner.Score)
		}
		if s, ok := r.Any.(Shape); ok {
			fmt.Print(" area ", s.Area())
		}
		fmt.Println()
	}
	var n struct{ X int }
	fmt.Println(gob.NewDecoder(bytes.NewReader([]byte{1, 2, 3})).Decode(&n))
}
