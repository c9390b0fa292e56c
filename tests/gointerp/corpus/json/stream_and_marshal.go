package main

import (
	"bytes"
	"encoding/json"
	"fmt"
	"io"
	"strconv"
	"strings"
)

type Node struct {
	Val  int   `json:"val"`
	Next *Node `json:"next,omitempty"`
}

type Temp float64

func (t Temp) MarshalText() ([]byte, error) { return []byte(fmt.Sprintf("%.1fC", float64(t))), nil }

func (t *Temp) UnmarshalText(b []byte) error {
	f, err := strconv.ParseFloat(strings.TrimSuffix(string(b), "C"), 64)
	*t = Temp(f)
	return err
}

type Failing struct{}

func (Failing) MarshalJSON() ([]byte, error) { return nil, fmt.Errorf("no way") }

type PtrOnly struct{ N int }

func (p *PtrOnly) MarshalJSON() ([]byte, error) { return []byte(`"ptr"`), nil }

type Conflict struct {
	A1
	A2
	X int `json:"x"`
}
type A1 struct{ Y, Z int }
type A2 struct {
	Y int
	Z int `json:"Z"`
}

func main() {
	dec := json.NewDecoder(strings.NewReader(`[{"n":1}, {"n":2}, 3] {"after":true} [1, 2`))
	tok, err := dec.Token()
	fmt.Println(tok, err)
	for dec.More() {
		var v interface{}
		err := dec.Decode(&v)
		fmt.Println(v, err, dec.InputOffset())
	}
	tok, err = dec.Token()
	fmt.Println(tok, err)
	var v interface{}
	fmt.Println(dec.Decode(&v), v)
	fmt.Println(dec.Decode(&v))
	fmt.Println(dec.Decode(&v))

	dec = json.NewDecoder(strings.NewReader(`{"a":1} {"a":2 x}`))
	fmt.Println(dec.Decode(&v), v)
	err = dec.Decode(&v)
	fmt.Println(err)
	if se, ok := err.(*json.SyntaxError); ok {
		fmt.Println("offset", se.Offset)
	}
	dec = json.NewDecoder(strings.NewReader("  \n "))
	fmt.Println(dec.Decode(&v) == io.EOF)

	var buf bytes.Buffer
	enc := json.NewEncoder(&buf)
	enc.SetIndent("# ", "\t")
	enc.Encode(map[string]interface{}{"b": []interface{}{}, "a": map[string]int{}, "c": []int{1}})
	enc.Encode(nil)
	fmt.Print(buf.String())
	fmt.Println(json.Indent(&buf, []byte(`{"a":`), "", " "), json.Compact(&buf, []byte(`[1,,]`)))

	n := &Node{Val: 1, Next: &Node{Val: 2}}
	show(n)
	n.Next.Next = n
	show(n)
	show(map[Temp]Temp{21.5: 3})
	var tm map[Temp]Temp
	fmt.Println(json.Unmarshal([]byte(`{"1.5C":"2.0C"}`), &tm), tm)
	show([]interface{}{Failing{}})
	show(PtrOnly{1})
	show(&PtrOnly{1})
	show([]PtrOnly{{1}})
	show(map[string]PtrOnly{"k": {1}})
	show(struct{ P *PtrOnly }{})
	show(Conflict{A1{1, 2}, A2{3, 4}, 5})
	show(struct {
		A int `json:"a,omitempty"`
		B int `json:"-,omitempty"`
		C int `json:"bad name!,omitempty"`
		D int `json:"\\weird"`
		E int `json:",omitempty,string"`
		F uint8
		G []uint8 `json:"g"`
		H [2]uint8
		I interface{} `json:"i,omitempty"`
		J *int        `json:"j,string"`
		K complex128  `json:"-"`
	}{B: 2, C: 3, D: 4, E: 5, F: 6, G: []byte{1, 2, 3}, H: [2]uint8{7, 8}, J: new(int)})
	show(complex(1, 2))
	show(map[string]interface{}{"f": func() {}})
}

func show(v interface{}) {
	b, err := json.Marshal(v)
	fmt.Printf("%s %v\n", b, err)
}
