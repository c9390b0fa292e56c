package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

type Inner struct {
	On  bool `json:"on"`
	Num int  `json:"num"`
}

type Base struct {
	ID int `json:"id"`
}

type Outer struct {
	*Base
	Name   string            `json:"name"`
	List   []int             `json:"list"`
	Arr    [3]int            `json:"arr"`
	M      map[string]int    `json:"m"`
	P      *Inner            `json:"p"`
	In     Inner             `json:"inner"`
	Any    interface{}       `json:"any"`
	Q      int               `json:"q,string"`
	S      string            `json:"s,string"`
	B      bool              `json:",string"`
	F      float64           `json:"f,omitempty"`
	Keys   map[int8]string   `json:"keys"`
	UKeys  map[uint16]bool   `json:"ukeys"`
	Nested map[string][]int  `json:"nested"`
	skip   int
}

func main() {
	o := Outer{List: []int{9, 9, 9, 9}, Arr: [3]int{7, 7, 7}, M: map[string]int{"keep": 1}, Name: "old", skip: 4}
	err := json.Unmarshal([]byte(`{"id":3,"NAME":"new","list":[1,2],"arr":[5],"m":{"add":2},"p":{"num":4},
		"inner":{"on":true},"q":"17","s":"\"quoted\"","B":"true","keys":{"-5":"a","12":"b"},"ukeys":{"65535":true},
		"nested":{"x":[1],"y":null}}`), &o)
	fmt.Println(err)
	fmt.Println(o.ID, o.Name, o.List, len(o.List), cap(o.List) >= 4, o.Arr, o.M, *o.P, o.In, o.Q, o.S, o.B, o.Keys, o.UKeys, o.Nested, o.skip)

	// null leaves non-reference values alone and clears the others.
	err = json.Unmarshal([]byte(`{"name":null,"list":null,"m":null,"p":null,"q":"null","inner":null}`), &o)
	fmt.Println(err, o.Name, o.List == nil, o.M == nil, o.P == nil, o.Q, o.In)

	// An interface holding a pointer is decoded through it.
	in := &Inner{Num: 1}
	o.Any = in
	fmt.Println(json.Unmarshal([]byte(`{"any":{"on":true}}`), &o), *in, o.Any == interface{}(in))
	o.Any = Inner{}
	fmt.Println(json.Unmarshal([]byte(`{"any":{"on":true}}`), &o), o.Any)

	// Type errors name the innermost struct and the path of JSON names;
	// decoding goes on and the first error is kept.
	var o2 Outer
	for _, in := range []string{`{"inner":{"on":"yes"},"name":"after"}`, `{"p":{"num":1.5}}`, `{"keys":{"300":"x"}}`,
		`{"ukeys":{"-1":true}}`, `{"q":17}`, `{"q":"x"}`, `{"s":"plain"}`, `{"B":"maybe"}`, `{"arr":{}}`, `{"list":"str"}`,
		`{"m":[1]}`, `{"any":[1,{"a":null}]}`, `{"Q":""}`} {
		o2 = Outer{}
		err := json.Unmarshal([]byte(in), &o2)
		fmt.Printf("%s: %v | %q %v\n", in, err, o2.Name, o2.Any)
	}
	dec := json.NewDecoder(strings.NewReader(`{"inner":{"on":true,"extra":1}}`))
	dec.DisallowUnknownFields()
	fmt.Println(dec.Decode(&o2))
	var anon struct {
		A struct {
			B []struct{ C int }
		}
	}
	fmt.Println(json.Unmarshal([]byte(`{"a":{"b":[{"c":1},{"c":"x"}]}}`), &anon), anon)
}
