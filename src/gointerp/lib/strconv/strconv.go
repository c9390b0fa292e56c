package strconv

import (
	"errors"
	"unicode/utf8"
)

const IntSize = 64

var ErrRange = errors.New("value out of range")
var ErrSyntax = errors.New("invalid syntax")

type NumError struct {
	Func string
	Num  string
	Err  error
}

func (e *NumError) Error() string {
	return "strconv." + e.Func + ": " + "parsing " + Quote(e.Num) + ": " + e.Err.Error()
}

func (e *NumError) Unwrap() error { return e.Err }

// The outcome codes of the native parsers.
const (
	parseOK = iota
	parseSyntax
	parseRange
	parseBase
	parseBitSize
)

func numError(fn, s string, code, base, bitSize int) error {
	switch code {
	case parseSyntax:
		return &NumError{fn, s, ErrSyntax}
	case parseRange:
		return &NumError{fn, s, ErrRange}
	}
	return argError(fn, s, code, base, bitSize)
}

// The errors of a bad base or bit size, apart from the common ones above
// (whose frame then stays small).
func argError(fn, s string, code, base, bitSize int) error {
	if code == parseBase {
		return &NumError{fn, s, errors.New("invalid base " + Itoa(base))}
	}
	return &NumError{fn, s, errors.New("invalid bit size " + Itoa(bitSize))}
}

func parseInt(s string, base int, bitSize int) (int64, int)
func parseUint(s string, base int, bitSize int) (uint64, int)
func parseFloat(s string, bitSize int) (float64, int)

// ParseInt runs in C++ when s parses; its errors are made by parseIntErr.
func ParseInt(s string, base int, bitSize int) (i int64, err error)

func parseIntErr(s string, base int, bitSize int) (int64, error) {
	// The usual failure, text that cannot start a decimal number, without
	// parsing it again.
	if base == 10 && 0 <= bitSize && bitSize <= 64 && s != "" {
		if c := s[0]; (c < '0' || c > '9') && c != '+' && c != '-' {
			return 0, &NumError{"ParseInt", s, ErrSyntax}
		}
	}
	v, code := parseInt(s, base, bitSize)
	if code == parseOK {
		return v, nil
	}
	if code == parseSyntax {
		return v, &NumError{"ParseInt", s, ErrSyntax}
	}
	return v, numError("ParseInt", s, code, base, bitSize)
}

func ParseUint(s string, base int, bitSize int) (uint64, error) {
	v, code := parseUint(s, base, bitSize)
	if code != parseOK {
		return v, numError("ParseUint", s, code, base, bitSize)
	}
	return v, nil
}

// Atoi runs in C++ when s parses; its errors are made by atoiErr.
func Atoi(s string) (int, error)

func atoiErr(s string) (int, error) {
	v, code := parseInt(s, 10, 0)
	if code == parseOK {
		return int(v), nil
	}
	if code == parseSyntax {
		return int(v), &NumError{"Atoi", s, ErrSyntax}
	}
	return int(v), numError("Atoi", s, code, 10, 0)
}

func ParseFloat(s string, bitSize int) (float64, error) {
	v, code := parseFloat(s, bitSize)
	if code != parseOK {
		return v, numError("ParseFloat", s, code, 10, bitSize)
	}
	return v, nil
}

func ParseBool(str string) (bool, error) {
	switch str {
	case "1", "t", "T", "true", "TRUE", "True":
		return true, nil
	case "0", "f", "F", "false", "FALSE", "False":
		return false, nil
	}
	return false, &NumError{"ParseBool", str, ErrSyntax}
}

func FormatBool(b bool) string {
	if b {
		return "true"
	}
	return "false"
}

func Itoa(i int) string { return FormatInt(int64(i), 10) }

func FormatInt(i int64, base int) string
func FormatUint(i uint64, base int) string
func FormatFloat(f float64, fmt byte, prec, bitSize int) string
func Quote(s string) string
func QuoteToASCII(s string) string
func QuoteToGraphic(s string) string
func QuoteRune(r rune) string
func QuoteRuneToASCII(r rune) string
func QuoteRuneToGraphic(r rune) string
func CanBackquote(s string) bool
func IsPrint(r rune) bool
func IsGraphic(r rune) bool

func unquote(s string) (string, bool)

func Unquote(s string) (string, error) {
	u, ok := unquote(s)
	if !ok {
		return "", ErrSyntax
	}
	return u, nil
}

func AppendBool(dst []byte, b bool) []byte { return append(dst, FormatBool(b)...) }
func AppendInt(dst []byte, i int64, base int) []byte { return append(dst, FormatInt(i, base)...) }
func AppendUint(dst []byte, i uint64, base int) []byte { return append(dst, FormatUint(i, base)...) }
func AppendQuote(dst []byte, s string) []byte { return append(dst, Quote(s)...) }
func AppendQuoteRune(dst []byte, r rune) []byte { return append(dst, QuoteRune(r)...) }
func AppendQuoteToASCII(dst []byte, s string) []byte { return append(dst, QuoteToASCII(s)...) }
func AppendQuoteToGraphic(dst []byte, s string) []byte { return append(dst, QuoteToGraphic(s)...) }
func AppendQuoteRuneToASCII(dst []byte, r rune) []byte { return append(dst, QuoteRuneToASCII(r)...) }
func AppendQuoteRuneToGraphic(dst []byte, r rune) []byte { return append(dst, QuoteRuneToGraphic(r)...) }

func AppendFloat(dst []byte, f float64, fmt byte, prec, bitSize int) []byte {
	return append(dst, FormatFloat(f, fmt, prec, bitSize)...)
}

func FormatComplex(c complex128, fmt byte, prec, bitSize int) string {
	if bitSize != 64 && bitSize != 128 {
		panic("invalid bitSize")
	}
	bitSize >>= 1
	im := FormatFloat(imag(c), fmt, prec, bitSize)
	if im[0] != '+' && im[0] != '-' {
		im = "+" + im
	}
	return "(" + FormatFloat(real(c), fmt, prec, bitSize) + im + "i)"
}

func lowerIs(s, word string) bool {
	if len(s) < len(word) {
		return false
	}
	for i := 0; i < len(word); i++ {
		c := s[i]
		if 'A' <= c && c <= 'Z' {
			c += 'a' - 'A'
		}
		if c != word[i] {
			return false
		}
	}
	return true
}

// The length of the longest prefix of s that has the form of a float
// literal (ParseFloat's syntax), 0 when none.
func floatPrefix(s string) int {
	i := 0
	if i < len(s) && (s[i] == '+' || s[i] == '-') {
		i++
	}
	switch {
	case lowerIs(s[i:], "infinity"):
		return i + 8
	case lowerIs(s[i:], "inf"):
		return i + 3
	case i == 0 && lowerIs(s, "nan"):
		return 3
	}
	hex := false
	if i+1 < len(s) && s[i] == '0' && (s[i+1] == 'x' || s[i+1] == 'X') {
		hex = true
		i += 2
	}
	digits, dot := false, false
	for ; i < len(s); i++ {
		c := s[i]
		switch {
		case c == '_':
		case c == '.':
			if dot {
				return i
			}
			dot = true
		case '0' <= c && c <= '9', hex && ('a' <= c && c <= 'f' || 'A' <= c && c <= 'F'):
			digits = true
		default:
			goto exponent
		}
	}
exponent:
	if !digits {
		return 0
	}
	if i < len(s) && (!hex && (s[i] == 'e' || s[i] == 'E') || hex && (s[i] == 'p' || s[i] == 'P')) {
		j := i + 1
		if j < len(s) && (s[j] == '+' || s[j] == '-') {
			j++
		}
		k := j
		for k < len(s) && ('0' <= s[k] && s[k] <= '9' || s[k] == '_') {
			k++
		}
		if k == j {
			return 0
		}
		i = k
	}
	return i
}

// The float at the front of s, the bytes it takes and ParseFloat's error.
func parseFloatPrefix(s string, bitSize int) (float64, int, error) {
	n := floatPrefix(s)
	if n == 0 {
		return 0, 0, &NumError{"ParseFloat", s, ErrSyntax}
	}
	f, err := ParseFloat(s[:n], bitSize)
	return f, n, err
}

func ParseComplex(s string, bitSize int) (complex128, error) {
	size := 64
	if bitSize == 64 {
		size = 32
	}
	orig := s
	if len(s) >= 2 && s[0] == '(' && s[len(s)-1] == ')' {
		s = s[1 : len(s)-1]
	}
	var pending error
	// A range error is kept (the value is the infinity) and given with the
	// result; a syntax error ends the parse.
	conv := func(err error) error {
		x := err.(*NumError)
		x.Func = "ParseComplex"
		x.Num = orig
		if x.Err == ErrRange {
			pending = x
			return nil
		}
		return x
	}
	re, n, err := parseFloatPrefix(s, size)
	if err != nil {
		if err = conv(err); err != nil {
			return 0, err
		}
	}
	s = s[n:]
	if len(s) == 0 {
		return complex(re, 0), pending
	}
	switch s[0] {
	case '+':
		if len(s) > 1 && s[1] != '+' {
			s = s[1:]
		}
	case '-':
	case 'i':
		if len(s) == 1 {
			return complex(0, re), pending
		}
		return 0, &NumError{"ParseComplex", orig, ErrSyntax}
	default:
		return 0, &NumError{"ParseComplex", orig, ErrSyntax}
	}
	im, n, err := parseFloatPrefix(s, size)
	if err != nil {
		if err = conv(err); err != nil {
			return 0, err
		}
	}
	s = s[n:]
	if s != "i" {
		return 0, &NumError{"ParseComplex", orig, ErrSyntax}
	}
	return complex(re, im), pending
}

func unhex(c byte) (rune, bool) {
	switch {
	case '0' <= c && c <= '9':
		return rune(c - '0'), true
	case 'a' <= c && c <= 'f':
		return rune(c - 'a' + 10), true
	case 'A' <= c && c <= 'F':
		return rune(c - 'A' + 10), true
	}
	return 0, false
}

func UnquoteChar(s string, quote byte) (value rune, multibyte bool, tail string, err error) {
	if len(s) == 0 {
		return 0, false, "", ErrSyntax
	}
	switch c := s[0]; {
	case c == quote && (quote == '\'' || quote == '"'):
		return 0, false, "", ErrSyntax
	case c >= utf8.RuneSelf:
		r, size := utf8.DecodeRuneInString(s)
		return r, true, s[size:], nil
	case c != '\\':
		return rune(s[0]), false, s[1:], nil
	}
	if len(s) <= 1 {
		return 0, false, "", ErrSyntax
	}
	c := s[1]
	s = s[2:]
	switch c {
	case 'a':
		value = '\a'
	case 'b':
		value = '\b'
	case 'f':
		value = '\f'
	case 'n':
		value = '\n'
	case 'r':
		value = '\r'
	case 't':
		value = '\t'
	case 'v':
		value = '\v'
	case 'x', 'u', 'U':
		n := 2
		if c == 'u' {
			n = 4
		} else if c == 'U' {
			n = 8
		}
		if len(s) < n {
			return 0, false, "", ErrSyntax
		}
		var v rune
		for j := 0; j < n; j++ {
			x, ok := unhex(s[j])
			if !ok {
				return 0, false, "", ErrSyntax
			}
			v = v<<4 | x
		}
		s = s[n:]
		if c == 'x' {
			value = v
			break
		}
		if !utf8.ValidRune(v) {
			return 0, false, "", ErrSyntax
		}
		value = v
		multibyte = true
	case '0', '1', '2', '3', '4', '5', '6', '7':
		v := rune(c) - '0'
		if len(s) < 2 {
			return 0, false, "", ErrSyntax
		}
		for j := 0; j < 2; j++ {
			x := rune(s[j]) - '0'
			if x < 0 || x > 7 {
				return 0, false, "", ErrSyntax
			}
			v = v<<3 | x
		}
		s = s[2:]
		if v > 255 {
			return 0, false, "", ErrSyntax
		}
		value = v
	case '\\':
		value = '\\'
	case '\'', '"':
		if c != quote {
			return 0, false, "", ErrSyntax
		}
		value = rune(c)
	default:
		return 0, false, "", ErrSyntax
	}
	return value, multibyte, s, nil
}

func QuotedPrefix(s string) (string, error) {
	if len(s) < 2 {
		return "", ErrSyntax
	}
	quote := s[0]
	switch quote {
	case '`':
		for i := 1; i < len(s); i++ {
			if s[i] == '`' {
				return s[:i+1], nil
			}
		}
	case '"', '\'':
		in := s[1:]
		for len(in) > 0 && in[0] != quote {
			_, _, rem, err := UnquoteChar(in, quote)
			if in[0] == '\n' || err != nil {
				return "", ErrSyntax
			}
			in = rem
			if quote == '\'' {
				break
			}
		}
		if len(in) > 0 && in[0] == quote {
			return s[:len(s)-len(in)+1], nil
		}
	}
	return "", ErrSyntax
}
