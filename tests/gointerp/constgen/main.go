// Writes ../testdata/constants.tsv: results of Go 1.19's go/constant for
// the exact arithmetic of gointerp's constants. Run: go run . (in this
// folder, GO111MODULE=off).
package main

import (
	"fmt"
	"go/constant"
	"go/token"
	"os"
	"strconv"
	"strings"
)

func lit(s string) constant.Value {
	kind := token.INT
	switch {
	case strings.HasPrefix(s, "\"") || strings.HasPrefix(s, "`"):
		kind = token.STRING
	case strings.HasPrefix(s, "'"):
		kind = token.CHAR
	case strings.HasSuffix(s, "i"):
		kind = token.IMAG
	case strings.ContainsAny(s, ".pP") || (!strings.HasPrefix(s, "0x") && !strings.HasPrefix(s, "0X") && strings.ContainsAny(s, "eE")):
		kind = token.FLOAT
	}
	return constant.MakeFromLiteral(s, kind, 0)
}

func kindName(v constant.Value) string {
	return [...]string{"unknown", "bool", "string", "int", "float", "complex"}[v.Kind()]
}

func row(w *strings.Builder, fields ...string) {
	w.WriteString(strings.Join(fields, "\t"))
	w.WriteByte('\n')
}

func show(v constant.Value) []string {
	if v.Kind() == constant.Unknown {
		return []string{"unknown", "", ""}
	}
	return []string{kindName(v), strconv.Quote(v.String()), strconv.Quote(v.ExactString())}
}

var ops = map[string]token.Token{
	"+": token.ADD, "-": token.SUB, "*": token.MUL, "/": token.QUO, "div": token.QUO_ASSIGN,
	"%": token.REM, "&": token.AND, "|": token.OR, "^": token.XOR, "&^": token.AND_NOT,
	"<<": token.SHL, ">>": token.SHR, "==": token.EQL, "!=": token.NEQ, "<": token.LSS,
	"<=": token.LEQ, ">": token.GTR, ">=": token.GEQ,
}

func main() {
	var w strings.Builder
	w.WriteString("# kind\toperands...\tresult kind\tString\tExactString[\tFloat64\texact\tFloat32]\n")
	lits := []string{"0", "42", "0x_1F", "0o17", "017", "0b1011", "1_000_000", "123456789012345678901234567890",
		"1.5", ".25", "1e3", "1E-3", "0x1p-2", "0x1.8p1", "6.02214076e23", "1e400", "1e-400", "0.1", "3.14159265358979323846264338327950288",
		"2.5i", "0i", "1e3i", "0123i", "0x10i", "'a'", "'\\n'", "'\\u00e9'", "'\\x41'", "'\\377'",
		"\"abc\"", "\"a\\tb\\u263a\\xff\"", "`raw\\n`", "\"" + strings.Repeat("x", 100) + "\"",
		"4.9e-324", "2.4703282292062328e-324", "2.4703282292062327e-324", "1.7976931348623157e308", "1.7976931348623159e308",
		"3.4028235e38", "3.4028236e38", "1.401298464324817e-45", "0.30000000000000004", "9007199254740993", "1e23"}
	for _, l := range lits {
		v := lit(l)
		f := []string{"lit", l}
		f = append(f, show(v)...)
		if v.Kind() == constant.Int || v.Kind() == constant.Float {
			f64, e64 := constant.Float64Val(v)
			f32, e32 := constant.Float32Val(v)
			f = append(f, strconv.FormatFloat(f64, 'g', -1, 64), strconv.FormatBool(e64),
				strconv.FormatFloat(float64(f32), 'g', -1, 64), strconv.FormatBool(e32))
		}
		row(&w, f...)
	}
	bins := [][3]string{
		{"7", "/", "2"}, {"7", "div", "2"}, {"-7", "div", "2"}, {"-7", "%", "2"}, {"7", "%", "-2"},
		{"1", "/", "3"}, {"1.0", "/", "3"}, {"0.1", "+", "0.2"}, {"1", "+", "0.5"}, {"2", "*", "1.5"},
		{"12", "&", "10"}, {"12", "|", "3"}, {"12", "^", "10"}, {"12", "&^", "10"}, {"-12", "&^", "10"},
		{"\"ab\"", "+", "\"cd\""},
		{"123456789012345678901234567890", "*", "98765432109876543210"},
		{"1i", "*", "1i"}, {"1", "+", "2i"}, {"(3+4i)", "/", "2i"}, {"1e300", "*", "1e300"},
	}
	for _, b := range bins {
		x := lit(b[0])
		if b[0] == "(3+4i)" {
			x = constant.BinaryOp(constant.MakeInt64(3), token.ADD, lit("4i"))
		}
		y := lit(b[2])
		v := constant.BinaryOp(x, ops[b[1]], y)
		f := []string{"bin", b[0], b[1], b[2]}
		row(&w, append(f, show(v)...)...)
	}
	shifts := [][3]string{{"1", "<<", "100"}, {"-1", "<<", "3"}, {"-7", ">>", "1"}, {"7", ">>", "1"}, {"1", ">>", "1000"}, {"-1", ">>", "1000"}}
	for _, s := range shifts {
		n, _ := strconv.Atoi(s[2])
		v := constant.Shift(lit(s[0]), ops[s[1]], uint(n))
		row(&w, append([]string{"shift", s[0], s[1], s[2]}, show(v)...)...)
	}
	unary := [][3]string{{"-", "5", "0"}, {"-", "1.5", "0"}, {"^", "5", "0"}, {"^", "5", "8"}, {"^", "0", "64"}, {"-", "2i", "0"}, {"+", "3", "0"}}
	for _, u := range unary {
		p, _ := strconv.Atoi(u[2])
		var tok token.Token
		switch u[0] {
		case "-":
			tok = token.SUB
		case "+":
			tok = token.ADD
		case "^":
			tok = token.XOR
		}
		v := constant.UnaryOp(tok, lit(u[1]), uint(p))
		row(&w, append([]string{"unary", u[0], u[1], u[2]}, show(v)...)...)
	}
	cmps := [][3]string{{"1", "<", "2"}, {"1.5", ">=", "1"}, {"\"a\"", "<", "\"b\""}, {"\"b\"", "<=", "\"a\""}, {"0.1", "==", "0.1"}, {"1", "==", "1.0"}, {"2i", "!=", "2i"}}
	for _, c := range cmps {
		r := constant.Compare(lit(c[0]), ops[c[1]], lit(c[2]))
		row(&w, "cmp", c[0], c[1], c[2], strconv.FormatBool(r))
	}
	if err := os.WriteFile("../testdata/constants.tsv", []byte(w.String()), 0o644); err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
}
