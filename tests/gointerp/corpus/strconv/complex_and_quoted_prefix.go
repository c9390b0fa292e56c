package main

import (
	"fmt"
	"strconv"
)

func main() {
	for _, c := range []complex128{1 + 2i, -1.5 - 0.25i, complex(0, -0.0), 1e21 + 1e-7i} {
		fmt.Println(strconv.FormatComplex(c, 'f', -1, 128), strconv.FormatComplex(c, 'e', 3, 64), strconv.FormatComplex(c, 'g', -1, 64))
	}
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		strconv.FormatComplex(1, 'f', 1, 32)
	}()
	for _, s := range []string{"1+2i", "(1.5-2.5i)", "3i", "-i", "+Inf-NaNi", "NaN", "1e500+1i", "0x1p3+0x2p-1i", "1_000+2i",
		"1+2", "1++2i", "(1+2i", "i", "", "1e40+1e40i", "2.5e-3i"} {
		c, err := strconv.ParseComplex(s, 128)
		c64, err64 := strconv.ParseComplex(s, 64)
		fmt.Println(strconv.Quote(s), c, err, c64, err64)
	}
	for _, s := range []string{`"abc" rest`, "`raw\\n` x", `'a'b`, `'ab'`, `"unterminated`, `"a\"b" c`, `"bad\q"`, `x"y"`,
		`""`, `''`, "\"new\nline\"", `"\u00e9t\xe9"!`, `'\''`} {
		p, err := strconv.QuotedPrefix(s)
		fmt.Printf("%q %q %v\n", s, p, err)
	}
	for _, t := range []struct {
		s string
		q byte
	}{{`\n rest`, '"'}, {`\x41`, '\''}, {`\u00e9x`, '"'}, {`\U0001F600`, 0}, {`\101`, '"'}, {`\400`, '"'},
		{`\'`, '"'}, {`\'`, '\''}, {`"`, '"'}, {"é!", '"'}, {`\q`, '"'}, {`\uD800`, '"'}, {``, '"'}, {`\`, '"'}, {`\xZZ`, '"'}} {
		v, mb, tail, err := strconv.UnquoteChar(t.s, t.q)
		fmt.Printf("%q %q %v %q %v\n", v, tail, mb, t.s, err)
	}
}
