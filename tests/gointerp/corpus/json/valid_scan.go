package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

// report prints whether doc is valid and what Unmarshal says of it, into a
// generic value and into raw members.
func report(name, doc string) {
	var v interface{}
	err := json.Unmarshal([]byte(doc), &v)
	var raw map[string]json.RawMessage
	rerr := json.Unmarshal([]byte(doc), &raw)
	off := int64(-1)
	if se, ok := err.(*json.SyntaxError); ok {
		off = se.Offset
	}
	fmt.Printf("%s: valid=%v err=%v off=%d raw=%v\n", name, json.Valid([]byte(doc)), err, off, rerr)
}

func main() {
	cases := []string{
		``, ` `, `{}`, ` [ ] `, `[1,]`, `{"a":1,}`, `{"a" 1}`, `{a:1}`, `{"a":1 "b":2}`,
		`[1 2]`, `[[]`, `[]]`, `"abc`, `"ab\"c"`, `"ab\\"`, `"\/\b\f\n\r\t"`, `"\x"`,
		`"\u12"`, `"\u12G4"`, `"\uABCDef"`, `"\uabcd"`, "\"\xff\xfe\"", "\"tab\there\"",
		`-`, `-0`, `-01`, `01`, `0.`, `0.5`, `1e`, `1e+`, `1E-7`, `-0.0e-0`, `1.5e+10x`,
		`tru`, `true`, `truex`, `nul`, `null `, `fals`, `false,`, `nan`, `+1`,
		`{"k":[true,false,null,{"x":"y"}]}`, `{"k":"v"} {}`, "\n\t\r {\"a\" : [ 1 , 2 ] }\n",
	}
	for i, c := range cases {
		report(fmt.Sprintf("case %d %q", i, c), c)
	}
	// A control byte, a quote and a backslash at each place of a string,
	// across the eight-byte strides of a scan.
	for _, bad := range []string{"\x01", "\x1f", "\"", "\\", "\\u00e9", "\\q"} {
		for at := 0; at <= 18; at++ {
			s := strings.Repeat("a", at) + bad + strings.Repeat("b", 18-at)
			report(fmt.Sprintf("%q at %d", bad, at), `{"key`+s+`":"val`+s+`"}`)
		}
	}
	// The depth limit: 10000 levels are fine, 10001 are not, empty or not.
	for _, n := range []int{10000, 10001} {
		report(fmt.Sprintf("depth %d arrays", n), strings.Repeat("[", n)+strings.Repeat("]", n))
		report(fmt.Sprintf("depth %d objects", n), strings.Repeat(`{"a":`, n-1)+"{}"+strings.Repeat("}", n-1))
		report(fmt.Sprintf("depth %d holding 1", n), strings.Repeat("[", n)+"1"+strings.Repeat("]", n))
	}
}
