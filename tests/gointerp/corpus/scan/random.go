// Random inputs and formats from a fixed seed, scanned into random targets:
// each line shows the call and its outcome under Go 1.19.
package main

import (
	"bufio"
	"fmt"
	"io"
	"math/rand"
	"os"
	"strconv"
	"strings"
)

var inputPieces = []string{
	"0", "1", "7", "42", "-", "+", "0x", "0b", "0o", "ff", "1e", "p", ".", "_", "i", "(", ")", "e", "5",
	" ", " ", "  ", "\t", "\n", "\r", "\r\n", "a", "b", "z", "x", "t", "true", "F", "\"", "`", "\\",
	"é", "日", "\u00a0", "%", ",", "U+", "inf", "nan", "300", "1.5", "9999999999999999999",
}

var formatPieces = []string{
	"%d", "%v", "%s", "%c", "%q", "%x", "%X", "%b", "%o", "%f", "%g", "%e", "%t", "%U", "%2d", "%3s",
	"%1v", "%4x", "%%", " ", "  ", "\n", " \n ", "\t", ",", "x", "a", "é", "%5v", "%0d", "%",
}

var targetKinds = []string{
	"int", "int8", "uint8", "uint16", "int64", "uint", "float32", "float64", "complex128", "bool", "string", "bytes", "rune",
	"tok", "two", "myFloat",
}

// tok takes the next token with the ScanState's Token.
type tok string

func (t *tok) Scan(st fmt.ScanState, verb rune) error {
	b, err := st.Token(verb != 'c', nil)
	*t = tok(fmt.Sprintf("%c%q", verb, b))
	return err
}

// two reads two runes and puts the second back.
type two string

func (t *two) Scan(st fmt.ScanState, verb rune) error {
	r1, _, err1 := st.ReadRune()
	r2, _, err2 := st.ReadRune()
	wid, ok := st.Width()
	*t = two(fmt.Sprintf("%q%v%q%v%d%v", r1, err1, r2, err2, wid, ok))
	if err2 == nil {
		return st.UnreadRune()
	}
	return err2
}

type myFloat float64

func target(k string) any {
	switch k {
	case "int":
		return new(int)
	case "int8":
		return new(int8)
	case "uint8":
		return new(uint8)
	case "uint16":
		return new(uint16)
	case "int64":
		return new(int64)
	case "uint":
		return new(uint)
	case "float32":
		return new(float32)
	case "float64":
		return new(float64)
	case "complex128":
		return new(complex128)
	case "bool":
		return new(bool)
	case "string":
		return new(string)
	case "bytes":
		return new([]byte)
	case "tok":
		return new(tok)
	case "two":
		return new(two)
	case "myFloat":
		return new(myFloat)
	}
	return new(rune)
}

func show(v any) string {
	switch p := v.(type) {
	case *int:
		return strconv.Itoa(*p)
	case *int8:
		return strconv.Itoa(int(*p))
	case *uint8:
		return strconv.Itoa(int(*p))
	case *uint16:
		return strconv.Itoa(int(*p))
	case *int64:
		return strconv.FormatInt(*p, 10)
	case *uint:
		return strconv.FormatUint(uint64(*p), 10)
	case *float32:
		return strconv.FormatFloat(float64(*p), 'g', -1, 32)
	case *float64:
		return strconv.FormatFloat(*p, 'g', -1, 64)
	case *complex128:
		return strconv.FormatFloat(real(*p), 'g', -1, 64) + "," + strconv.FormatFloat(imag(*p), 'g', -1, 64)
	case *bool:
		return strconv.FormatBool(*p)
	case *string:
		return strconv.Quote(*p)
	case *[]byte:
		return strconv.Quote(string(*p))
	case *rune:
		return strconv.Itoa(int(*p))
	case *tok:
		return string(*p)
	case *two:
		return string(*p)
	case *myFloat:
		return strconv.FormatFloat(float64(*p), 'g', -1, 64)
	}
	return "?"
}

func pick(r *rand.Rand, list []string, n int) string {
	var b strings.Builder
	for i := 0; i < n; i++ {
		b.WriteString(list[r.Intn(len(list))])
	}
	return b.String()
}

// onlyRead hides every method of its reader but Read.
type onlyRead struct{ r io.Reader }

func (o onlyRead) Read(b []byte) (int, error) { return o.r.Read(b) }

func main() {
	// SCAN_COUNT and SCAN_SEED give a longer run another sequence.
	count := 3000
	if v := os.Getenv("SCAN_COUNT"); v != "" {
		count, _ = strconv.Atoi(v)
	}
	seed := int64(1)
	if v := os.Getenv("SCAN_SEED"); v != "" {
		seed, _ = strconv.ParseInt(v, 10, 64)
	}
	r := rand.New(rand.NewSource(seed))
	out := bufio.NewWriter(os.Stdout)
	defer out.Flush()
	for i := 0; i < count; i++ {
		input := pick(r, inputPieces, 1+r.Intn(6))
		format := pick(r, formatPieces, 1+r.Intn(4))
		nargs := r.Intn(4)
		kinds := make([]string, nargs)
		args := make([]any, nargs)
		for j := range kinds {
			kinds[j] = targetKinds[r.Intn(len(targetKinds))]
			args[j] = target(kinds[j])
		}
		var n int
		var err error
		call := r.Intn(6)
		switch call {
		case 0:
			n, err = fmt.Sscan(input, args...)
		case 1:
			n, err = fmt.Sscanln(input, args...)
		case 2, 3:
			n, err = fmt.Sscanf(input, format, args...)
		case 4:
			n, err = fmt.Fscanf(onlyRead{strings.NewReader(input)}, format, args...)
		case 5:
			rd := strings.NewReader(input)
			n, err = fmt.Fscanln(rd, args...)
			n2, err2 := fmt.Fscan(rd, args...)
			fmt.Fprintf(out, "then %d %v; ", n2, err2)
		}
		vals := make([]string, nargs)
		for j, a := range args {
			vals[j] = show(a)
		}
		fmt.Fprintf(out, "%d %q %q %v => %d %v %v\n", call, input, format, kinds, n, err, vals)
	}
}
