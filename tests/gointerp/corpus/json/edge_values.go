package main

import (
	"encoding/json"
	"fmt"
	"math"
	"os"
)

func show(v interface{}) {
	b, err := json.Marshal(v)
	fmt.Printf("%s %v\n", b, err)
}

func main() {
	for _, f := range []float64{0, math.Copysign(0, -1), 1, -1.5, 1e20, 1e21, 123456789012345678, 1e-6, 1e-7, 0.000001234,
		5e-324, math.MaxFloat64, 100, 1.0 / 3} {
		show(f)
	}
	for _, f := range []float32{0.1, 1e21, 1e-7, 3.4e38, 16777216} {
		show(f)
	}
	show([]interface{}{int8(-128), int64(math.MinInt64), uint64(math.MaxUint64), uintptr(7), int16(-3), uint16(65535)})
	show(math.Inf(1))
	show([]float64{1, math.Inf(-1)})
	show("tab\there\r\n\x00\x1f\x7f é \u2028\u2029 \xc3\x28 \xed\xa0\x80 <&>")
	enc := json.NewEncoder(os.Stdout)
	enc.SetEscapeHTML(false)
	enc.Encode("<&> \u2028 \xff")

	var s string
	for _, in := range []string{`"\u00e9\u00E9"`, `"\ud83d\ude00"`, `"\ud800"`, `"\ud800\u0041"`, `"\udc00x"`, `"a\/b\\c\"d\b\f\n\r\t"`, "\"\xff\xfe\"", `"é"`} {
		err := json.Unmarshal([]byte(in), &s)
		fmt.Printf("%q %v\n", s, err)
	}
	for _, in := range []string{`"\x"`, `"\u12"`, "\"a\nb\"", `01`, `1.`, `1e`, `-`, `.5`, `[1,]`, `{"a" 1}`, `{"a":1,}`, `{,}`, `tru`, `nul`, `[1 2]`, ` `, `"abc`, `{"a":1}}`} {
		var v interface{}
		err := json.Unmarshal([]byte(in), &v)
		fmt.Printf("%q: %v", in, err)
		if se, ok := err.(*json.SyntaxError); ok {
			fmt.Printf(" @%d", se.Offset)
		}
		fmt.Println(" valid:", json.Valid([]byte(in)))
	}
	var b []byte
	fmt.Println(json.Unmarshal([]byte(`"aGVsbG8="`), &b), string(b))
	fmt.Println(json.Unmarshal([]byte(`"aGV*sbG8="`), &b))
	var f32 float32
	var i8 int8
	var u uint
	fmt.Println(json.Unmarshal([]byte(`1e39`), &f32), json.Unmarshal([]byte(`128`), &i8), json.Unmarshal([]byte(`-1`), &u))
	fmt.Println(json.Unmarshal([]byte(`1e400`), new(interface{})))
	fmt.Println(json.Unmarshal([]byte(`0.1`), &f32), f32, json.Unmarshal([]byte(`-128`), &i8), i8)
}
