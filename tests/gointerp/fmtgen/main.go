// Command fmtgen prints Go's fmt output for a table of formats and
// operands, one row per case: the format (quoted), the operand names
// (comma-separated, from the values table below; "-" for none) and the
// output (quoted). The C++ test builds the same named operands.
package main

import (
	"errors"
	"fmt"
	"math"
	"strconv"
	"strings"
)

type Point struct {
	X    int
	name string
}

type Celsius float64

func (c Celsius) String() string { return fmt.Sprintf("%.1f°C", float64(c)) }

var values = map[string]any{
	"int":      42,
	"neg":      -7,
	"zero":     0,
	"i8":       int8(-3),
	"u8":       uint8(200),
	"u64max":   uint64(math.MaxUint64),
	"min64":    int64(math.MinInt64),
	"rune":     'é',
	"f":        3.14159,
	"f32":      float32(0.1),
	"fbig":     1e21,
	"fsmall":   1e-7,
	"fneg":     -2.5,
	"fint":     100.0,
	"nan":      math.NaN(),
	"inf":      math.Inf(1),
	"ninf":     math.Inf(-1),
	"fdenorm":  math.SmallestNonzeroFloat64,
	"nzero":    math.Copysign(0, -1),
	"fround":   0x1.fffp+0,
	"c":        complex(1, -2),
	"str":      "héllo",
	"empty":    "",
	"quote":    "a\"b\n\x01",
	"true":     true,
	"bytes":    []byte("hi\x00"),
	"nilbytes": []byte(nil),
	"ints":     []int{1, 2, 3},
	"nilints":  []int(nil),
	"strs":     []string{"a", "b c"},
	"map":      map[string]int{"b": 2, "a": 1, "c": 3},
	"imap":     map[int]string{3: "c", -1: "a", 2: "b"},
	"nilmap":   map[string]int(nil),
	"pt":       Point{1, "x"},
	"ppt":      &Point{1, "x"},
	"nilptr":   (*Point)(nil),
	"arr":      [3]int{7, 8, 9},
	"anys":     []any{1, "a", nil, 2.5},
	"temp":     Celsius(21.5),
	"temps":    []Celsius{1, 2},
	"err":      errors.New("boom"),
	"nil":      nil,
}

var cases = []struct {
	format string
	args   string
}{
	// %v and its forms over every kind
	{"%v", "int"}, {"%v", "neg"}, {"%v", "i8"}, {"%v", "u8"}, {"%v", "u64max"}, {"%v", "min64"},
	{"%v", "rune"}, {"%v", "f"}, {"%v", "f32"}, {"%v", "fbig"}, {"%v", "fsmall"}, {"%v", "fint"},
	{"%v", "nan"}, {"%v", "inf"}, {"%v", "ninf"}, {"%v", "c"}, {"%v", "str"}, {"%v", "empty"},
	{"%v", "true"}, {"%v", "bytes"}, {"%v", "nilbytes"}, {"%v", "ints"}, {"%v", "nilints"},
	{"%v", "strs"}, {"%v", "map"}, {"%v", "imap"}, {"%v", "nilmap"}, {"%v", "pt"}, {"%v", "ppt"},
	{"%v", "nilptr"}, {"%v", "arr"}, {"%v", "anys"}, {"%v", "temp"}, {"%v", "temps"}, {"%v", "err"},
	{"%v", "nil"},
	{"%+v", "pt"}, {"%+v", "ppt"}, {"%+v", "int"}, {"%+v", "anys"},
	{"%#v", "int"}, {"%#v", "u8"}, {"%#v", "f"}, {"%#v", "fint"}, {"%#v", "str"}, {"%#v", "bytes"},
	{"%#v", "nilbytes"}, {"%#v", "ints"}, {"%#v", "nilints"}, {"%#v", "strs"}, {"%#v", "map"},
	{"%#v", "nilmap"}, {"%#v", "pt"}, {"%#v", "ppt"}, {"%#v", "nilptr"}, {"%#v", "arr"},
	{"%#v", "anys"}, {"%#v", "temp"}, {"%#v", "true"}, {"%#v", "c"},
	// %T
	{"%T", "int"}, {"%T", "rune"}, {"%T", "bytes"}, {"%T", "map"}, {"%T", "ppt"}, {"%T", "anys"},
	{"%T", "temp"}, {"%T", "err"}, {"%T", "nil"}, {"%T", "arr"}, {"%T", "c"}, {"%T", "f32"},
	// integers
	{"%d", "int"}, {"%5d", "int"}, {"%-5d|", "int"}, {"%05d", "neg"}, {"%+d", "int"}, {"% d", "int"},
	{"%.3d", "int"}, {"%8.3d", "neg"}, {"%.0d", "zero"}, {"%x", "int"}, {"%X", "u64max"},
	{"%#x", "int"}, {"%#o", "int"}, {"%O", "int"}, {"%b", "int"}, {"%#b", "neg"}, {"%o", "i8"},
	{"%x", "min64"}, {"%c", "rune"}, {"%q", "rune"}, {"%+q", "rune"}, {"%U", "rune"}, {"%#U", "rune"},
	{"%08.3d", "int"}, {"%-08d|", "int"}, {"%d", "u8"}, {"%x", "neg"},
	// floats
	{"%f", "f"}, {"%.2f", "f"}, {"%8.3f", "fneg"}, {"%-8.2f|", "f"}, {"%08.2f", "fneg"}, {"%+.1f", "f"},
	{"%e", "f"}, {"%E", "fbig"}, {"%.3e", "fsmall"}, {"%g", "fbig"}, {"%G", "fsmall"}, {"%.3g", "f"},
	{"%F", "f"}, {"%#g", "fint"}, {"%#.3g", "f"}, {"%#e", "fint"}, {"%#f", "fint"}, {"% f", "f"},
	{"%5.1f|", "inf"}, {"%05.1f", "ninf"}, {"%+f", "nan"}, {"% f", "nan"}, {"%f", "f32"},
	{"%g", "f32"}, {"%v", "fneg"}, {"%.2f", "c"}, {"%+.1e", "c"},
	// floats with binary exponents
	{"%b", "f"}, {"%b", "f32"}, {"%b", "fdenorm"}, {"%b", "nzero"}, {"%b", "fint"}, {"%#b", "f"},
	{"%x", "f"}, {"%X", "fneg"}, {"%x", "fdenorm"}, {"%x", "nzero"}, {"%x", "f32"}, {"%x", "fbig"},
	{"%.0x", "fround"}, {"%.2x", "fround"}, {"%.3x", "fround"}, {"%.1x", "f"}, {"%.20x", "f"},
	{"%#x", "fint"}, {"%#X", "fint"}, {"%#.3x", "fround"}, {"%#.0x", "fint"}, {"%#x", "fround"},
	{"%+x", "f"}, {"% x", "f"}, {"%012x|", "fneg"}, {"%-12.1X|", "f"}, {"%x", "c"}, {"%b", "c"},
	{"%x", "inf"}, {"%#x", "nan"}, {"%#x", "fsmall"}, {"%#.1e", "fint"},
	// strings and bytes
	{"%s", "str"}, {"%8s|", "str"}, {"%-8s|", "str"}, {"%.2s", "str"}, {"%q", "quote"},
	{"%+q", "str"}, {"%#q", "str"}, {"%#q", "quote"}, {"%x", "str"}, {"% x", "str"}, {"%#x", "str"},
	{"%# X", "str"}, {"%X", "bytes"}, {"%s", "bytes"}, {"%q", "bytes"}, {"%d", "bytes"},
	{"%08s", "str"}, {"%.1q", "str"}, {"%s", "strs"}, {"%q", "strs"}, {"%x", "strs"}, {"%5s", "ints"},
	{"%x", "empty"}, {"%5x|", "empty"}, {"%s", "nilbytes"},
	// booleans and methods
	{"%t", "true"}, {"%6t|", "true"}, {"%s", "temp"}, {"%q", "temp"}, {"%x", "temp"}, {"%d", "temp"},
	{"%s", "err"}, {"%q", "err"}, {"%10v|", "err"}, {"%v", "temps"}, {"%.1f", "temp"},
	// pointers that print the same every run
	{"%p", "nilptr"}, {"%v", "nilmap"}, {"%d", "nilptr"}, {"%s", "nilptr"},
	// misuse
	{"%d", "str"}, {"%s", "int"}, {"%z", "int"}, {"%t", "int"}, {"%d", "true"}, {"%s", "nil"},
	{"%d", "nil"}, {"%d", "-"}, {"%d %d", "int"}, {"%d", "int,str"}, {"%!", "-"}, {"%", "-"},
	{"%[2]d %[1]d", "int,neg"}, {"%[3]d", "int,neg"}, {"%[0]d", "int"}, {"%[x]d", "int"},
	{"%[2]*[1]d|", "int,zero"}, {"%*d|", "neg,int"}, {"%-*d|", "neg,int"}, {"%.*f", "int,f"},
	{"%*d", "str,int"}, {"%.*d", "str,int"}, {"%5.2%|", "-"}, {"%w", "err"}, {"%d", "pt"},
	{"%x", "pt"}, {"%s", "map"}, {"%d", "f"}, {"%e", "int"}, {"%c", "str"}, {"%v %v", "nil,nil"},
	{"%s %d", "int,str"}, {"%.3", "int"}, {"%-+ #0d", "int"}, {"%v%", "int"}, {"%v", "int,nil"},
	{"%!d", "int"},
}

// Print/Println spacing.
var prints = []string{"int,int", "str,str", "int,str,int", "nil,nil", "f,neg", "str", "-", "temp,err"}

func main() {
	for _, c := range cases {
		fmt.Printf("%s\t%s\t%s\n", strconv.Quote(c.format), c.args, strconv.Quote(fmt.Sprintf(c.format, args(c.args)...)))
	}
	for _, p := range prints {
		fmt.Printf("%s\t%s\t%s\n", "print", p, strconv.Quote(fmt.Sprint(args(p)...)))
		fmt.Printf("%s\t%s\t%s\n", "println", p, strconv.Quote(fmt.Sprintln(args(p)...)))
	}
}

func args(names string) []any {
	if names == "-" {
		return nil
	}
	var out []any
	for _, n := range strings.Split(names, ",") {
		v, ok := values[n]
		if !ok {
			panic("no value " + n)
		}
		out = append(out, v)
	}
	return out
}
