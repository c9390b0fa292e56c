// A table of scanning cases: each line shows the call, the count, the error
// and the values stored. Its output under Go 1.19 is the expected result.
package main

import (
	"bufio"
	"errors"
	"fmt"
	"io"
	"strings"
	"unicode"
)

type myInt int
type myInt8 int8
type myUint16 uint16
type myFloat float32
type myComplex complex128
type myBool bool
type myString string
type myBytes []byte

// word scans the next token made of letters.
type word string

func (w *word) Scan(st fmt.ScanState, verb rune) error {
	tok, err := st.Token(true, unicode.IsLetter)
	if err != nil {
		return err
	}
	if len(tok) == 0 {
		return errors.New("no letters")
	}
	*w = word(fmt.Sprintf("%c:%s", verb, tok))
	return nil
}

// runes reads up to three runes with ReadRune and puts the last one back.
type runes []string

func (rs *runes) Scan(st fmt.ScanState, verb rune) error {
	wid, ok := st.Width()
	*rs = append(*rs, fmt.Sprintf("w=%d,%v", wid, ok))
	for i := 0; i < 3; i++ {
		r, size, err := st.ReadRune()
		if err != nil {
			*rs = append(*rs, "err="+err.Error())
			return nil
		}
		*rs = append(*rs, fmt.Sprintf("%q/%d", r, size))
	}
	return st.UnreadRune()
}

// spaced skips space, then reads one rune.
type spaced string

func (s *spaced) Scan(st fmt.ScanState, verb rune) error {
	st.SkipSpace()
	r, _, err := st.ReadRune()
	if err != nil {
		return err
	}
	*s = spaced(string(r))
	return nil
}

// failing always fails, or panics with the error it is given.
type failing struct{ panicWith any }

func (f *failing) Scan(st fmt.ScanState, verb rune) error {
	if f.panicWith != nil {
		panic(f.panicWith)
	}
	return errors.New("failing scanner")
}

// reader uses the ScanState as a reader of bytes.
type reader string

func (r *reader) Scan(st fmt.ScanState, verb rune) error {
	buf := make([]byte, 4)
	n, err := st.Read(buf)
	*r = reader(fmt.Sprintf("%d %v", n, err))
	return nil
}

// pair scans "<a,b>" through a nested Fscanf on the state.
type pair struct{ a, b int }

func (p *pair) Scan(st fmt.ScanState, verb rune) error {
	_, err := fmt.Fscanf(st, "<%d,%d>", &p.a, &p.b)
	return err
}

// tokens reads the default token twice.
type tokens [2]string

func (t *tokens) Scan(st fmt.ScanState, verb rune) error {
	for i := range t {
		tok, err := st.Token(i == 0, nil)
		if err != nil {
			return err
		}
		t[i] = string(tok)
	}
	return nil
}

func target(code string) any {
	switch code {
	case "int":
		return new(int)
	case "int8":
		return new(int8)
	case "int16":
		return new(int16)
	case "int32":
		return new(int32)
	case "int64":
		return new(int64)
	case "uint":
		return new(uint)
	case "uint8":
		return new(uint8)
	case "uint16":
		return new(uint16)
	case "uint32":
		return new(uint32)
	case "uint64":
		return new(uint64)
	case "uintptr":
		return new(uintptr)
	case "float32":
		return new(float32)
	case "float64":
		return new(float64)
	case "complex64":
		return new(complex64)
	case "complex128":
		return new(complex128)
	case "bool":
		return new(bool)
	case "string":
		return new(string)
	case "bytes":
		return new([]byte)
	case "myInt":
		return new(myInt)
	case "myInt8":
		return new(myInt8)
	case "myUint16":
		return new(myUint16)
	case "myFloat":
		return new(myFloat)
	case "myComplex":
		return new(myComplex)
	case "myBool":
		return new(myBool)
	case "myString":
		return new(myString)
	case "myBytes":
		return new(myBytes)
	case "word":
		return new(word)
	case "runes":
		return new(runes)
	case "spaced":
		return new(spaced)
	case "failing":
		return new(failing)
	case "panicEOF":
		return &failing{io.EOF}
	case "panicErr":
		return &failing{errors.New("boom")}
	case "reader":
		return new(reader)
	case "pair":
		return new(pair)
	case "tokens":
		return new(tokens)
	case "nonptr":
		return 5
	case "nilptr":
		return (*int)(nil)
	case "ptrptr":
		return new(*int)
	case "slice":
		return new([]int)
	case "struct":
		return new(struct{ a int })
	case "array":
		return new([2]byte)
	}
	panic("unknown target " + code)
}

func show(v any) string {
	switch p := v.(type) {
	case *[]byte:
		return fmt.Sprintf("%q", *p)
	case *myBytes:
		return fmt.Sprintf("%q", []byte(*p))
	case *string:
		return fmt.Sprintf("%q", *p)
	case *myString:
		return fmt.Sprintf("%q", string(*p))
	case *float32:
		return fmt.Sprintf("%v/%x", *p, *p)
	case *float64:
		return fmt.Sprintf("%v/%x", *p, *p)
	case *myFloat:
		return fmt.Sprintf("%v", float32(*p))
	case *int32:
		return fmt.Sprintf("%d", *p)
	case *ptrNil:
		return "?"
	case int, *int, *int8, *int16, *int64, *uint, *uint8, *uint16, *uint32, *uint64, *uintptr:
		return fmt.Sprintf("%v", deref(v))
	case *word, *runes, *spaced, *reader, *pair, *tokens:
		return fmt.Sprintf("%v", deref(v))
	}
	return fmt.Sprintf("%v", deref(v))
}

type ptrNil struct{}

func deref(v any) any {
	switch p := v.(type) {
	case *int:
		if p == nil {
			return "nil"
		}
		return *p
	case *int8:
		return *p
	case *int16:
		return *p
	case *int64:
		return *p
	case *uint:
		return *p
	case *uint8:
		return *p
	case *uint16:
		return *p
	case *uint32:
		return *p
	case *uint64:
		return *p
	case *uintptr:
		return *p
	case *complex64:
		return *p
	case *complex128:
		return *p
	case *bool:
		return *p
	case *myInt:
		return *p
	case *myInt8:
		return *p
	case *myUint16:
		return *p
	case *myComplex:
		return *p
	case *myBool:
		return *p
	case *word:
		return *p
	case *runes:
		return *p
	case *spaced:
		return *p
	case *failing:
		return "-"
	case *reader:
		return *p
	case *pair:
		return *p
	case *tokens:
		return *p
	case **int:
		return *p
	case *[]int:
		return *p
	case *[2]byte:
		return *p
	case *struct{ a int }:
		return *p
	}
	return v
}

func errText(err error) string {
	switch {
	case err == nil:
		return "nil"
	case err == io.EOF:
		return "EOF(io.EOF)"
	case err == io.ErrUnexpectedEOF:
		return "unexpected EOF(io.ErrUnexpectedEOF)"
	}
	return fmt.Sprintf("%q", err.Error())
}

// run scans input with the function named by kind into fresh targets of
// the given types and prints the outcome.
func run(kind, input, format string, types ...string) {
	defer func() {
		if e := recover(); e != nil {
			fmt.Printf("%s %q %q %v => panic: %v\n", kind, input, format, types, e)
		}
	}()
	args := make([]any, len(types))
	for i, t := range types {
		args[i] = target(t)
	}
	var n int
	var err error
	switch kind {
	case "Sscan":
		n, err = fmt.Sscan(input, args...)
	case "Sscanln":
		n, err = fmt.Sscanln(input, args...)
	case "Sscanf":
		n, err = fmt.Sscanf(input, format, args...)
	}
	vals := make([]string, len(args))
	for i, a := range args {
		vals[i] = show(a)
	}
	fmt.Printf("%s %q %q %v => %d %s [%s]\n", kind, input, format, types, n, errText(err), strings.Join(vals, " "))
}

var intInputs = []string{
	"0", "7", "-7", "+7", "42", "-0", "127", "128", "-128", "-129", "255", "256", "32767", "32768", "-32769",
	"65535", "65536", "2147483647", "2147483648", "-2147483649", "4294967295", "4294967296",
	"9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
	"18446744073709551615", "18446744073709551616", "99999999999999999999999",
	"0x1F", "0X1f", "-0x10", "0b101", "0B11", "0o17", "0O17", "017", "08", "09", "0x", "0b", "0o", "0xg",
	"1_000", "1__0", "_1", "1_", "0x_1F", "0_7", "1e3", "1.5", "12abc", "abc", "", "  ", " 12 ", "\n12", "12\n",
	"-", "+", "--1", "+-1", "ff", "FF", "777", "101", "z", "1a", "\u00e9", "'a'", "U+0041", "U+1F600", "0x7fffffffffffffff",
}

var intVerbs = []string{"%d", "%v", "%b", "%o", "%x", "%X", "%c", "%U", "%s", "%q", "%e", "%t", "%3d", "%1d", "%2x", "%5v"}

var intTypes = []string{"int", "int8", "int16", "int32", "int64", "uint", "uint8", "uint16", "uint32", "uint64", "uintptr", "myInt", "myInt8", "myUint16"}

var floatInputs = []string{
	"0", "1", "-1", "+1", "1.5", "-1.5", ".5", "5.", "1e3", "1E3", "1e+3", "1e-3", "1.5e10", "1e400", "-1e400", "1e-400",
	"3.4e38", "3.5e38", "1e-45", "0x1p4", "0x1.8p1", "0X1P-2", "0x10", "0x1.fffffffffffffp1023", "1_000.5",
	"3.14159_26535", "inf", "Inf", "+Inf", "-inf", "infinity", "nan", "NaN", "-nan", "1e", "1e+", "e3", ".", "-",
	"0.1", "123456789012345678901234567890", "1.5x", "1,5", "1.2.3", "0b101", "0o17", "017", "1p3", "0x1.8", "",
	"\t2.5\t", "1_5", "_1", "0x_1p1",
}

var floatVerbs = []string{"%v", "%f", "%g", "%e", "%E", "%F", "%G", "%b", "%x", "%X", "%d", "%s", "%4f", "%2g"}

var complexInputs = []string{
	"0", "1", "1+2i", "(1+2i)", "(1.5-2.5i)", "-1-1i", "2i", "+2i", "(2i)", "1e3+1e-3i", "(1", "(1+2i", "1+2",
	"(1+2)", "(1+2i)x", "1+i", "i", "(inf+nani)", "0x1p1+0x1p-1i", "3+4i 5", "",
}

var boolInputs = []string{
	"true", "false", "TRUE", "False", "t", "f", "T", "F", "1", "0", "tr", "tru", "truex", "fals", "falsey",
	"yes", "2", "", " true", "True!", "fAlSe", "tRUe",
}

var stringInputs = []string{
	"hello", "hello world", "  lead", "tab\there", "a\nb", "\"quoted\"", `"with \"esc\" \n"`, "`raw`",
	"`raw with space`", `"unterminated`, "`unterm", "'c'", `"\x41\u00e9"`, `"bad \q"`, "68656c6c6f", "6869 7a",
	"abc", "0x41", "4", "é ü", "\u2003em", "x\u00a0y", "a\rb", "a\r\nb", "", "\xff\xfe", "日本語 text",
}

var stringVerbs = []string{"%s", "%v", "%q", "%x", "%X", "%d", "%c", "%3s", "%2q", "%4x", "%1v"}

func main() {
	for _, typ := range intTypes {
		for _, in := range intInputs {
			run("Sscan", in, "", typ)
		}
	}
	for _, verb := range intVerbs {
		for _, typ := range []string{"int", "int8", "uint8", "int32", "uint64", "myInt"} {
			for _, in := range intInputs {
				run("Sscanf", in, verb, typ)
			}
		}
	}
	for _, typ := range []string{"float32", "float64", "myFloat"} {
		for _, in := range floatInputs {
			run("Sscan", in, "", typ)
		}
	}
	for _, verb := range floatVerbs {
		for _, typ := range []string{"float32", "float64"} {
			for _, in := range floatInputs {
				run("Sscanf", in, verb, typ)
			}
		}
	}
	for _, typ := range []string{"complex64", "complex128", "myComplex"} {
		for _, in := range complexInputs {
			run("Sscan", in, "", typ)
			run("Sscanf", in, "%v", typ)
			run("Sscanf", in, "%g", typ)
		}
	}
	run("Sscanf", "1+2i", "%d", "complex128")
	for _, typ := range []string{"bool", "myBool"} {
		for _, in := range boolInputs {
			run("Sscan", in, "", typ)
			run("Sscanf", in, "%t", typ)
			run("Sscanf", in, "%v", typ)
		}
	}
	run("Sscanf", "true", "%d", "bool")
	run("Sscanf", "true", "%s", "bool")
	run("Sscanf", "true", "%2t", "bool")
	for _, typ := range []string{"string", "bytes", "myString", "myBytes"} {
		for _, in := range stringInputs {
			run("Sscan", in, "", typ)
			run("Sscanln", in, "", typ)
			for _, verb := range stringVerbs {
				run("Sscanf", in, verb, typ)
			}
		}
	}

	// Several operands, newlines and spaces.
	multi := []string{
		"1 2", "1\n2", "1 \n 2", "1\r\n2", "1\r2", " 1  2 ", "1 2 3", "1", "", "\n", "1\n", "1\n\n", "1 2\n",
		"1 2 \n", "1 2\n3", "\n1 2", "1\t2", "1,2", "1 x", "x 1", "1 2\r\n", "1 2\r", "1\u00a02", "1\u20282",
	}
	for _, in := range multi {
		run("Sscan", in, "", "int", "int")
		run("Sscanln", in, "", "int", "int")
		run("Sscan", in, "", "string", "string")
		run("Sscanln", in, "", "string", "string")
	}
	run("Sscanln", "", "")
	run("Sscanln", "x", "")
	run("Sscanln", "\n", "")
	run("Sscanln", " \n", "")
	run("Sscan", "", "")
	run("Sscan", "1", "")
	run("Sscanln", "1 2", "", "int")
	run("Sscanln", "1 \n", "", "int")
	run("Sscanln", "1 \r\n", "", "int")
	run("Sscanln", "1  x", "", "int")

	// Formats: literal text, spaces, newlines.
	formats := []struct{ in, format string }{
		{"1 2", "%d %d"}, {"1  2", "%d %d"}, {"12", "%d %d"}, {"1 2", "%d%d"}, {"1\n2", "%d %d"},
		{"1\n2", "%d\n%d"}, {"1 \n 2", "%d\n%d"}, {"1 2", "%d\n%d"}, {"1\n\n2", "%d\n%d"}, {"1\n\n2", "%d\n\n%d"},
		{"1\n2", "%d %d\n"}, {"1 2\n", "%d %d"}, {"1 2\n", "%d %d\n"}, {"1 2", "%d %d\n"}, {"1 2 \n", "%d %d \n"},
		{"1 2\n\n", "%d %d\n"}, {"1 2\r\n", "%d %d\n"}, {"1\r\n2", "%d\r\n%d"}, {"1\r2", "%d\r%d"},
		{"a=1 b=2", "a=%d b=%d"}, {"a=1, b=2", "a=%d, b=%d"}, {"a=1,b=2", "a=%d, b=%d"}, {"a = 1", "a=%d"},
		{"a=1", "a = %d"}, {"a =1", "a = %d"}, {"x1", "y%d"}, {"1", "%d%%"}, {"1%", "%d%%"}, {"1 %", "%d %%"},
		{"1%", "%d %%"}, {"%5", "%%%d"}, {"", "%d"}, {"", ""}, {"", "x"}, {"x", ""}, {"x", "x"}, {" x", "x"},
		{"x", " x"}, {"  x", " x"}, {"\nx", "\nx"}, {"\nx", "x"}, {"1", "%d "}, {"1 ", "%d"}, {"1 x", "%d x"},
		{"1x", "%d x"}, {"1\tx", "%d x"}, {"1\t\tx", "%d\tx"}, {"5", "%"}, {"5", "%!"}, {"5", "%z"},
		{"5 6", "%d %d %d"}, {"5", "%d %"}, {"5", "%v%"}, {"abc", "%s%s"}, {"ab c", "%1s%s"}, {"abc", "%c%c%c"},
		{"a b", "%c%c%c"}, {" a", "%c"}, {"\na", "%c"}, {"日本", "%c%c"}, {"12 34 567", "%5s%d"}, {" 1234567 ", "%5s%d"},
		{"1234", "%2d%2d"}, {"123456", "%3s%3s"}, {"ab", "%0s"}, {"abc", "%10s"}, {"1.23456", "%4f%s"},
		{"0x1f", "%d"}, {"0x1f", "%v"}, {"0x1f", "%x"}, {"1f", "%x"}, {"1_000", "%d"}, {"1_000", "%v"},
		{"x 1", "x %d"}, {"x\n1", "x %d"}, {"x\n1", "x\n%d"}, {"1\n", "%d\n\n"}, {"1", "%d\n"}, {"1", "\n%d"},
		{"\n1", "\n%d"}, {" \n 1", " \n %d"}, {"1 \n", "%d \n"}, {"1", "%d \n "}, {"1\n2", "%d\n %d"},
		{"1\n 2", "%d\n%d"}, {"1\n 2", "%d\n %d"}, {"1\n\t2", "%d \n \t%d"}, {"é1", "é%d"}, {"e1", "é%d"},
		{"1", "%d\u00a0"}, {"1\u00a02", "%d %d"}, {"1\u20292", "%d %d"},
		// %% in the text and as a verb, at the end of the input and before text.
		{"", "%%"}, {" ", "%%"}, {"1 ", "%d%%"}, {"x", "%%"}, {" x", "%%"}, {"%", "%%"}, {" %", "%%"},
		{"1 %", "%d%%"}, {"1 x", "%d%%"}, {"%é", "%%é"}, {"%x", "%%é"}, {"%x", "%%y"}, {"%%", "%%y"},
		{"%%y", "%%y"}, {"%y", "%%y"}, {"%", "%%y"}, {"x", "%%y"}, {" %y", "%%y"}, {"%yw", "%%yz"},
		{"a%x", "a%%y"}, {"%x", "%% y"}, {"%ab", "%%ac"}, {"%ab", "%%a%%"}, {"%a%", "%%a%%"},
		{"%a%b", "%%a%%c"}, {"%5x", "%%%dy"}, {"a%b", "a%%b"}, {"a %b", "a %%b"}, {"a", "a%%"},
		{"a ", "a %%"}, {"a\n%", "a\n%%"}, {"1", "%dx"}, {"1x", "%dy"}, {"1", "%dx%d"},
		// Newlines and \r\n met by spaces of the format.
		{"\t\n`", "  "}, {"\t\n`", " "}, {"\n", " "}, {" \n", " "}, {"\n", "x "}, {"x\n", "x "},
		{"x \n", "x %d"}, {"\t\n", " %d"}, {"\n", " %d"}, {"x\r\n1", "x %d"}, {"x \r\n1", "x %d"},
		{"x\r\n1", "x%d"}, {"x \r1", "x %d"}, {"x\r1", "x %d"}, {"1 \r\n2", "%d %d"}, {"1 \r\n2", "%d \n%d"},
		{"1 \r\r\n2", "%d\n%d"}, {"1\r\r\n2", "%d %d"}, {"1\r", "%d %d"}, {"1 \r", "%d\n%d"},
	}
	for _, c := range formats {
		run("Sscanf", c.in, c.format, "int", "int")
	}
	run("Sscanf", "abc", "%s%s", "string", "string")
	run("Sscanf", "ab c", "%1s%s", "string", "string")
	run("Sscanf", "12 34 567", "%5s%d", "string", "int")
	run("Sscanf", " 1234567 ", "%5s%d", "string", "int")
	run("Sscanf", "123456", "%3s%3s", "string", "string")
	run("Sscanf", "1.23456", "%4f%s", "float64", "string")
	run("Sscanf", "abc", "%c%c%c", "int32", "int32", "int32")
	run("Sscanf", "a b", "%c%c%c", "int32", "int32", "int32")
	run("Sscanf", "a b", "%c %c", "int32", "int32")
	run("Sscanf", "日本", "%c%c", "int32", "int32")
	run("Sscanf", "1 2", "%d %d", "int")
	run("Sscanf", "1 2", "%d", "int", "int")
	run("Sscanf", "1 2", "%[2]d %[1]d", "int", "int")
	run("Sscanf", "1 2", "%*d %d", "int", "int")
	run("Sscanf", "1 2", "%+d %#d", "int", "int")
	run("Sscanf", "1 2", "%-d % d", "int", "int")
	run("Sscanf", "1 2", "%.2d %d", "int", "int")
	run("Sscanf", "1.5 2", "%5.2f %d", "float64", "int")
	run("Sscanf", "x", "%p", "int")
	run("Sscanf", "x", "%T", "int")
	run("Sscanf", "12", "%v", "nonptr")

	// Target types that cannot be scanned, and operands that are not pointers.
	for _, typ := range []string{"nonptr", "nilptr", "ptrptr", "slice", "struct", "array"} {
		run("Sscan", "1 2", "", typ)
		run("Sscanf", "1", "%d", typ)
		run("Sscanln", "1", "", "int", typ)
	}

	// Scanners.
	scanCases := []string{"  hello world", "abc123", "123", "", " \n x", "\n", "é日x", "ab", "a", "<3,4>", "< 3,4>", "<3, 4>", "<3;4>", "x y"}
	for _, typ := range []string{"word", "runes", "spaced", "failing", "panicEOF", "reader", "pair", "tokens"} {
		for _, in := range scanCases {
			run("Sscan", in, "", typ)
			run("Sscanln", in, "", typ)
			run("Sscanf", in, "%v", typ)
			run("Sscanf", in, "%2s", typ)
			run("Sscanf", in, "%q", typ)
		}
	}
	run("Sscan", "ab cd", "", "word", "word")
	run("Sscan", "1 ab 2", "", "int", "word", "int")
	run("Sscanln", "ab\ncd", "", "word", "word")
	run("Sscanln", "<1,2> <3,4>", "", "pair", "pair")
	run("Sscanf", "[<1,2>]", "[%v]", "pair")
	run("Sscanf", "abcdef", "%4v%v", "runes", "runes")
	run("Sscanf", "ab\ncd", "%v\n%v", "runes", "runes")
	run("Sscanln", "a\nb", "", "runes")
	run("Sscanln", " \nb", "", "spaced")
	run("Sscanf", " \nb", "%v", "spaced")
	run("Sscan", " \nb", "", "spaced")
	run("Sscan", "x", "", "panicErr")
	run("Sscanf", "x", "%d", "panicErr")

	readers()
}

// onlyRead hides every method of its reader but Read.
type onlyRead struct{ r io.Reader }

func (o onlyRead) Read(b []byte) (int, error) { return o.r.Read(b) }

// chunky returns its text a few bytes at a time, then its error.
type chunky struct {
	s   string
	n   int
	err error
}

func (c *chunky) Read(b []byte) (int, error) {
	if c.s == "" {
		return 0, c.err
	}
	k := c.n
	if k > len(c.s) {
		k = len(c.s)
	}
	if k > len(b) {
		k = len(b)
	}
	copy(b, c.s[:k])
	c.s = c.s[k:]
	if c.s == "" && c.err == io.EOF {
		return k, io.EOF
	}
	return k, nil
}

// runeOnly has ReadRune but no UnreadRune.
type runeOnly struct{ r *strings.Reader }

func (o runeOnly) Read(b []byte) (int, error)            { return o.r.Read(b) }
func (o runeOnly) ReadRune() (rune, int, error)          { return o.r.ReadRune() }

// countingScanner counts the calls of its methods.
type countingScanner struct {
	r       *strings.Reader
	reads   int
	unreads int
}

func (c *countingScanner) Read(b []byte) (int, error) { return c.r.Read(b) }
func (c *countingScanner) ReadRune() (rune, int, error) {
	c.reads++
	return c.r.ReadRune()
}
func (c *countingScanner) UnreadRune() error {
	c.unreads++
	return c.r.UnreadRune()
}

func readers() {
	// What is left after each call: a RuneScanner keeps the rune read past
	// a value; a plain reader loses it.
	for _, mk := range []struct {
		name string
		r    func(s string) io.Reader
	}{
		{"strings.Reader", func(s string) io.Reader { return strings.NewReader(s) }},
		{"bufio.Reader", func(s string) io.Reader { return bufio.NewReader(strings.NewReader(s)) }},
		{"onlyRead", func(s string) io.Reader { return onlyRead{strings.NewReader(s)} }},
		{"runeOnly", func(s string) io.Reader { return runeOnly{strings.NewReader(s)} }},
		{"chunky", func(s string) io.Reader { return &chunky{s, 3, io.EOF} }},
	} {
		r := mk.r("12x34 56\n78 9\n\nab")
		var a int
		var s string
		n, err := fmt.Fscanf(r, "%d", &a)
		fmt.Println(mk.name, "Fscanf %d:", n, errText(err), a)
		n, err = fmt.Fscanf(r, "%s", &s)
		fmt.Println(mk.name, "Fscanf %s:", n, errText(err), s)
		n, err = fmt.Fscanln(r, &a)
		fmt.Println(mk.name, "Fscanln:", n, errText(err), a)
		n, err = fmt.Fscan(r, &a, &s)
		fmt.Println(mk.name, "Fscan:", n, errText(err), a, s)
		n, err = fmt.Fscan(r, &s)
		fmt.Println(mk.name, "Fscan:", n, errText(err), s)
		n, err = fmt.Fscan(r, &s)
		fmt.Println(mk.name, "Fscan at end:", n, errText(err), s)

		r = mk.r("é\xffz 7")
		var c1, c2, c3 rune
		n, err = fmt.Fscanf(r, "%c%c%c", &c1, &c2, &c3)
		fmt.Println(mk.name, "runes:", n, errText(err), c1, c2, c3)

		r = mk.r("1\n2\n3")
		for i := 0; i < 4; i++ {
			n, err = fmt.Fscanln(r, &a)
			fmt.Println(mk.name, "lines:", n, errText(err), a)
		}
		r = mk.r("1 2\n3 4\n")
		for i := 0; i < 3; i++ {
			var x, y int
			n, err = fmt.Fscanf(r, "%d %d\n", &x, &y)
			fmt.Println(mk.name, "Fscanf lines:", n, errText(err), x, y)
		}
	}

	// A reader's own error is handed back; an end within a value.
	for _, c := range []*chunky{
		{"12 3", 1, errors.New("disk gone")},
		{"12 3", 2, io.EOF},
		{"12 ", 2, io.ErrUnexpectedEOF},
		{"", 1, io.EOF},
		{"\"abc", 2, io.EOF},
		{"(1+2i", 2, io.EOF},
	} {
		in := c.s
		var a, b int
		n, err := fmt.Fscan(c, &a, &b)
		fmt.Printf("chunky %q %d %v: %d %s %d %d\n", in, c.n, c.err, n, errText(err), a, b)
	}
	for _, in := range []string{"\"abc", "(1+2i", "`x", "\"a\\"} {
		var s string
		var z complex128
		n, err := fmt.Sscan(in, &s)
		fmt.Printf("quoted %q: %d %s\n", in, n, errText(err))
		n, err = fmt.Sscanf(in, "%q", &s)
		fmt.Printf("quoted %%q %q: %d %s\n", in, n, errText(err))
		n, err = fmt.Sscan(in, &z)
		fmt.Printf("complex %q: %d %s\n", in, n, errText(err))
	}

	cs := &countingScanner{r: strings.NewReader("10 20 x")}
	var a, b int
	n, err := fmt.Fscan(cs, &a, &b)
	fmt.Println("counting:", n, errText(err), a, b, cs.r.Len())

	// Scan with no operands reads nothing.
	n, err = fmt.Scan()
	fmt.Println("Scan none:", n, errText(err))
}
