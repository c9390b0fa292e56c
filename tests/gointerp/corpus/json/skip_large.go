package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

// Values of some size that the decoder steps over or hands on whole: kept
// as raw bytes, unknown to a struct, past the end of an array, given to an
// UnmarshalJSON method, or met by a type error.

type Inner struct {
	Name string
}

type Outer struct {
	ID    int
	Inner Inner
	Tail  string
}

type Catch struct {
	Got string
}

func (c *Catch) UnmarshalJSON(b []byte) error {
	// A call made from inside a call.
	var m map[string]json.RawMessage
	if err := json.Unmarshal(b, &m); err != nil {
		c.Got = "inner error: " + err.Error()
		return nil
	}
	c.Got = fmt.Sprintf("%d keys, bytes %q", len(m), b)
	return nil
}

type WithCatch struct {
	A Catch
	B []Catch
	C int
}

func show(name string, v interface{}, err error) {
	b, _ := json.Marshal(v)
	fmt.Printf("%s: %s err=%v\n", name, b, err)
}

func main() {
	big := `{"list":[1,2,3,4,5,6,7,8,9,10],"obj":{"k":"v","w":[{"x":1},{"y":2}]},"s":"text"}`
	arr := `[` + big + ` , ` + big + `,[` + big + `],{"small":1}, "str" , 12.5e3 , [ ] ]`

	var m map[string]json.RawMessage
	err := json.Unmarshal([]byte(big), &m)
	fmt.Println(len(m), string(m["list"]), string(m["obj"]), string(m["s"]), err)

	var items []json.RawMessage
	err = json.Unmarshal([]byte(arr), &items)
	for i, it := range items {
		fmt.Println(i, string(it))
	}
	fmt.Println(err)

	// Duplicate keys: the last wins, the bytes of the earlier ones are not kept.
	dup := `{"a":` + big + `,"b":1,"a":[` + big + `,` + big + `],"\u0061":{"z":"` + strings.Repeat("q", 40) + `"}}`
	m = nil
	err = json.Unmarshal([]byte(dup), &m)
	fmt.Println(len(m), string(m["a"]), string(m["b"]), err)

	// Escaped keys and keys of non-ASCII text.
	esc := `{"k\"ey":` + big + `,"caf\u00e9":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16],"ü\n":"x","\ud83d\ude00":true}`
	m = nil
	err = json.Unmarshal([]byte(esc), &m)
	for _, k := range []string{"k\"ey", "café", "ü\n", "😀"} {
		fmt.Printf("%q %s\n", k, m[k])
	}
	fmt.Println(len(m), err)

	// Unknown fields of a struct, big ones among them, with fields after them.
	var o Outer
	err = json.Unmarshal([]byte(`{"skip":`+big+`,"id":7,"more":[`+big+`],"inner":{"extra":`+big+`,"name":"n"},"tail":"t"}`), &o)
	show("outer", o, err)

	// A fixed-size array drops what does not fit.
	var two [2]json.RawMessage
	err = json.Unmarshal([]byte(arr), &two)
	fmt.Println(string(two[0]) == big, string(two[1]) == big, err)
	var nums [2]int
	err = json.Unmarshal([]byte(`[1, 2, `+big+`, [`+big+`]]`), &nums)
	show("nums", nums, err)

	// Methods get the value's bytes; the error of a type mismatch keeps its
	// offset, and what follows is still decoded.
	var wc WithCatch
	err = json.Unmarshal([]byte(`{"A":`+big+`,"B":[`+big+`,{"x":"`+strings.Repeat("y", 50)+`"}, 3],"C":5}`), &wc)
	fmt.Println(wc.A.Got)
	for _, c := range wc.B {
		fmt.Println(c.Got)
	}
	fmt.Println(wc.C, err)
	var o2 Outer
	err = json.Unmarshal([]byte(`{"ID":`+big+`,"Inner":[`+big+`],"Tail":"after"}`), &o2)
	show("outer2", o2, err)

	// Into interface{} and map[string]interface{}, with the same documents.
	var any interface{}
	err = json.Unmarshal([]byte(arr), &any)
	show("any", any, err)

	// Invalid input after a valid prefix changes nothing.
	m = map[string]json.RawMessage{"keep": json.RawMessage(`1`)}
	err = json.Unmarshal([]byte(big+`,`), &m)
	fmt.Println(len(m), string(m["keep"]), err)
	err = json.Unmarshal([]byte(`{"a":`+big+`,"b":[`+big+`}`), &m)
	fmt.Println(len(m), err)
	err = json.Unmarshal([]byte(`[`+big+`,`+big+`]]`), &items)
	fmt.Println(len(items), err)
	err = json.Unmarshal([]byte(`{"a":`+big+` "b":1}`), &m)
	fmt.Println(err)

	// Numbers that end the input.
	var f float64
	var raw json.RawMessage
	for _, s := range []string{`12`, ` -0.5e+3`, `1e400`, `7 `, `[` + big + `,1]`} {
		err1 := json.Unmarshal([]byte(s), &f)
		err2 := json.Unmarshal([]byte(s), &raw)
		fmt.Printf("%q %v %v | %s %v\n", s, f, err1, raw, err2)
	}

	// Blanks around containers everywhere.
	spaced := "\n{ \"a\" :\t[ " + big + " ,\r\n " + big + " ] ,\"b\" : " + big + " }\t"
	m = nil
	err = json.Unmarshal([]byte(spaced), &m)
	fmt.Println(len(m), len(m["a"]), string(m["b"]) == big, err)
	items = nil
	err = json.Unmarshal(m["a"], &items)
	fmt.Println(len(items), string(items[1]) == big, err)
}
