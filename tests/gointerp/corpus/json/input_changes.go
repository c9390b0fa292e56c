package main

import (
	"encoding/json"
	"fmt"
)

// Methods and destinations that write into the input while it is decoded.

// Overwrites the bytes it was given (same length): upper case.
type Upper struct{ S string }

func (u *Upper) UnmarshalJSON(b []byte) error {
	u.S = string(b)
	for i := range b {
		if b[i] >= 'a' && b[i] <= 'z' {
			b[i] -= 32
		}
	}
	return nil
}

// Truncates the bytes it was given and appends past their end, into the
// input's array.
type Grow struct{ S string }

var growWith string

func (g *Grow) UnmarshalJSON(b []byte) error {
	g.S = string(b)
	b = append(b[:0], growWith...)
	return nil
}

type Doc struct {
	A Grow
	B int
	C []int
}

type Box struct {
	A Grow
	B any
}

func grow(in, with string, v any) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("panic:", r)
		}
	}()
	b := make([]byte, len(in))
	copy(b, in)
	growWith = with
	err := json.Unmarshal(b, v)
	out, _ := json.Marshal(v)
	fmt.Printf("%v %s %s\n", err, out, b)
}

// Decodes its bytes again, into a value that grows them.
type Outer struct {
	In  Box
	Got string
}

func (o *Outer) UnmarshalJSON(b []byte) error {
	var inner struct{ X Box }
	err := json.Unmarshal(b, &inner)
	o.In = inner.X
	o.Got = string(b)
	return err
}

type Key string

func (k *Key) UnmarshalText(b []byte) error {
	*k = Key("k" + string(b))
	b = append(b[:0], growWith...)
	return nil
}

// Has another goroutine write into the input while it waits.
type Ask struct{ S string }

var (
	shared []byte
	asks   = make(chan string)
	done   = make(chan bool)
)

func (a *Ask) UnmarshalJSON(b []byte) error {
	a.S = string(b)
	asks <- string(b)
	<-done
	return nil
}

func writer() {
	for with := range asks {
		if with == `"w"` {
			copy(shared[9:], `"B":"new"} `)
		} else {
			copy(shared[9:], `"B" "x"`)
		}
		done <- true
	}
}

func main() {
	go writer()
	for _, in := range []string{`{"A":"w","B":"old","C":1}`, `{"A":"v","B":"old","C":1}`} {
		shared = []byte(in)
		var v struct {
			A Ask
			B string
			C int
		}
		func() {
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("panic:", r)
				}
			}()
			err := json.Unmarshal(shared, &v)
			fmt.Printf("%v %+v %s\n", err, v, shared)
		}()
	}

	in := []byte(`{"a":"xy","b":"hello","c":[1,2]}`)
	var m map[string]Upper
	err := json.Unmarshal(in, &m)
	fmt.Println(err, m["a"].S, m["b"].S, m["c"].S, string(in))

	// The rest, changed, is read as it now is.
	grow(`{"A":"xyz","B":1,"C":[1,2,3]}`, `"xyz","B":7,"C":[9]}   `, &Doc{})
	grow(`{"A":"xyz","B":1,"C":[1,2,3]}`, `"x",  "B":"zz"}`, &Doc{})
	grow(`{"A":{"q":1},"B":1,"C":[1,2,3]}`, `{"q":1}],"B":2}`, &Doc{})
	grow(`{"A":{"q":1},"B":1,"C":[1,2,3]}`, `{"q":1} ,"C":[5]}`, &Doc{})
	// The byte just after a string was already seen as it was.
	grow(`{"A":"xyz","B":1,"C":[1,2,3]}`, `"xyz"}"B":2}`, &Doc{})
	grow(`{"A":"xyz","B":1,"C":[1,2,3]}`, `"xyz":"B":2}`, &Doc{})
	grow(`{"A":"xyz"   ,"B":1,"C":[1,2,3]}`, `"xyz" x ,"B":2}`, &Doc{})
	// Left malformed: the decoding ends in a panic.
	for _, with := range []string{
		`"x", ,,,,,`,
		`"x", "B":1, "C":[[[[`,
		`"x", "B":1, "C":"\q"  `,
		`"x", "B":1, "C":"abc`,
		`"x", "B":1, "C":[1,2,3,4`,
		`"x", "B":1x`,
		`"x", "B":tru`,
		`"x" "B":1}`,
		`{"q":1}}`,
	} {
		grow(`{"A":"xyz","B":1,"C":[1,2,3]}`, with, &Doc{})
	}
	grow(`[{"A":"xyz","B":1},{"A":"xyz","B":[1,2,3]}]`, `"xyz","B":{"d":[true]}},{"B":"x"}]`, &[]Box{})

	// Nested: the inner decoding grows the outer input.
	grow(`[{"X":{"A":"ab","B":1}},{"A":"c","B":2}]`, `"ab","B":3}},{"A":"d","C":4}]`, &[]any{&Outer{}, &map[string]any{}})
	grow(`[{"X":{"A":"ab","B":1}},{"A":"c","B":2}]`, `"ab","B":3}},{"A":"d","C":[}]`, &[]any{&Outer{}, &map[string]any{}})

	// A map key's UnmarshalText gets the key in place.
	grow(`{"a":1,"b":2,"c":3}`, `a":1,"z":9}`, &map[Key]int{})

	// A RawMessage sharing the input's array writes ahead of the decoding.
	in = make([]byte, 0, 64)
	in = append(in, `{"R":[1,2],"N":1,"M":[0,0,0,0]}`...)
	var d struct {
		R json.RawMessage
		N int
		M []any
	}
	d.R = in[22:22]
	err = json.Unmarshal(in, &d)
	fmt.Printf("%v %s %d %v %s\n", err, d.R, d.N, d.M, in)

	in = append(in[:0], `{"R":[1,2],"N":1,"M":[0,0,0,0]}`...)
	d.R, d.N, d.M = in[16:16], 0, nil
	func() {
		defer func() { fmt.Println("panic:", recover()) }()
		err = json.Unmarshal(in, &d)
		fmt.Printf("%v %s %d %v %s\n", err, d.R, d.N, d.M, in)
	}()

	// A RawMessage that is the input itself.
	in = append(in[:0], `  [1, {"a": 2}]`...)
	r := json.RawMessage(in[:0])
	err = json.Unmarshal(in, &r)
	fmt.Printf("%v %s|%s\n", err, r, in)

	// A []byte destination sharing the input's array.
	in = append(in[:0], `{"B":[48,49],"S":"ab"}`...)
	var e struct {
		B []byte
		S string
	}
	e.B = in[18:18:20]
	err = json.Unmarshal(in, &e)
	fmt.Printf("%v %s %q %s\n", err, e.B, e.S, in)
}
