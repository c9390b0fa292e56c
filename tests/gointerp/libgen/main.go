// Command libgen prints what Go's strings, strconv and unicode/utf8 give for
// a table of calls, one row per call: the function, its arguments and, after
// "=", its results, tab-separated. Strings are Go-quoted, []string as %q
// prints it. The parsers' rows give the value and an outcome code (0 ok,
// 1 syntax, 2 range, 3 base, 4 bit size) as gointerp's natives report them.
package main

import (
	"errors"
	"fmt"
	"math"
	"strconv"
	"strings"
	"unicode"
	"unicode/utf8"
)

func q(s string) string { return strconv.Quote(s) }

func row(name string, args []string, results ...string) {
	fmt.Println(strings.Join(append(append([]string{name}, args...), append([]string{"="}, results...)...), "\t"))
}

func code(err error) string {
	switch {
	case err == nil:
		return "0"
	case errors.Is(err, strconv.ErrSyntax):
		return "1"
	case errors.Is(err, strconv.ErrRange):
		return "2"
	case strings.Contains(err.Error(), "invalid base"):
		return "3"
	}
	return "4"
}

func ss(f func(a, b string) string, name string, pairs ...string) {
	for i := 0; i < len(pairs); i += 2 {
		row(name, []string{q(pairs[i]), q(pairs[i+1])}, q(f(pairs[i], pairs[i+1])))
	}
}

func sb(f func(a, b string) bool, name string, pairs ...string) {
	for i := 0; i < len(pairs); i += 2 {
		row(name, []string{q(pairs[i]), q(pairs[i+1])}, fmt.Sprint(f(pairs[i], pairs[i+1])))
	}
}

func si(f func(a, b string) int, name string, pairs ...string) {
	for i := 0; i < len(pairs); i += 2 {
		row(name, []string{q(pairs[i]), q(pairs[i+1])}, fmt.Sprint(f(pairs[i], pairs[i+1])))
	}
}

func s1(f func(a string) string, name string, xs ...string) {
	for _, x := range xs {
		row(name, []string{q(x)}, q(f(x)))
	}
}

func main() {
	sb(strings.Contains, "Contains", "seafood", "foo", "seafood", "bar", "", "", "abc", "")
	sb(strings.ContainsAny, "ContainsAny", "failure", "ui", "foo", "", "héllo", "é", "", "a")
	sb(strings.HasPrefix, "HasPrefix", "golang", "go", "golang", "C", "x", "")
	sb(strings.HasSuffix, "HasSuffix", "amigo", "go", "amigo", "O", "x", "")
	sb(strings.EqualFold, "EqualFold", "Go", "GO", "σ", "Σ", "ß", "SS", "K", "\u212a", "a", "ab")
	si(strings.Index, "Index", "chicken", "ken", "chicken", "dmr", "x", "", "héllo", "l")
	si(strings.LastIndex, "LastIndex", "go gopher", "go", "go gopher", "rodent", "abc", "")
	si(strings.IndexAny, "IndexAny", "golang", "ly", "héllo", "lé", "x", "")
	si(strings.LastIndexAny, "LastIndexAny", "golang", "go", "golang", "z")
	si(strings.Count, "Count", "cheese", "e", "five", "", "héllo", "", "aaaa", "aa")
	si(strings.Compare, "Compare", "a", "b", "b", "a", "x", "x")
	ss(strings.Trim, "Trim", "¡¡¡Hello, Gophers!!!", "!¡", "  x  ", " ", "abc", "")
	ss(strings.TrimLeft, "TrimLeft", "¡¡¡Hello!!!", "!¡", "aab", "a")
	ss(strings.TrimRight, "TrimRight", "¡¡¡Hello!!!", "!¡", "baa", "a", "x\xff", "\xff")
	ss(strings.ToValidUTF8, "ToValidUTF8", "a\xff\xfeb", "?", "ok", "?")
	s1(strings.ToUpper, "ToUpper", "Gopher héllo ß", "\xffa", "ǅ")
	s1(strings.ToLower, "ToLower", "GOPHER HÉLLO İ", "ǅ")
	s1(strings.ToTitle, "ToTitle", "loud noises ǆ")
	s1(strings.Title, "Title", "her royal highness", "a-b c_d é.f", "")
	s1(strings.TrimSpace, "TrimSpace", " \t\n Hello, Gophers \n\t\r\n", "\u00a0x\u2003", "")
	for _, s := range []string{"  foo bar  baz   ", "", "   ", "a\u00a0b\u2003c"} {
		row("Fields", []string{q(s)}, fmt.Sprintf("%q", strings.Fields(s)))
	}
	for _, c := range []struct {
		s, sep string
		n      int
	}{{"a,b,c", ",", -1}, {"a,b,c", ",", 2}, {"a,b,c", ",", 0}, {"a,b,c", "", -1}, {"héllo", "", 3},
		{"", ",", -1}, {"a,b,c,", ",", -1}, {" xyz ", "", -1}, {"a,b", "x", -1}} {
		row("SplitN", []string{q(c.s), q(c.sep), fmt.Sprint(c.n)}, fmt.Sprintf("%q", strings.SplitN(c.s, c.sep, c.n)))
		row("SplitAfterN", []string{q(c.s), q(c.sep), fmt.Sprint(c.n)}, fmt.Sprintf("%q", strings.SplitAfterN(c.s, c.sep, c.n)))
	}
	for _, c := range []struct {
		s, old, new string
		n           int
	}{{"oink oink oink", "k", "ky", 2}, {"oink oink oink", "oink", "moo", -1}, {"abc", "", "-", -1},
		{"héllo", "", "|", 2}, {"aaa", "a", "a", -1}, {"abc", "x", "y", -1}, {"abc", "b", "", 0}} {
		row("Replace", []string{q(c.s), q(c.old), q(c.new), fmt.Sprint(c.n)}, q(strings.Replace(c.s, c.old, c.new, c.n)))
	}
	for _, c := range []struct {
		s string
		n int
	}{{"na", 3}, {"", 5}, {"x", 0}} {
		row("Repeat", []string{q(c.s), fmt.Sprint(c.n)}, q(strings.Repeat(c.s, c.n)))
	}
	for _, c := range []struct {
		s string
		b byte
	}{{"golang", 'l'}, {"golang", 'x'}} {
		row("IndexByte", []string{q(c.s), fmt.Sprint(c.b)}, fmt.Sprint(strings.IndexByte(c.s, c.b)))
		row("LastIndexByte", []string{q(c.s), fmt.Sprint(c.b)}, fmt.Sprint(strings.LastIndexByte(c.s, c.b)))
	}
	for _, c := range []struct {
		s string
		r rune
	}{{"chicken", 'k'}, {"héllo", 'l'}, {"héllo", 'é'}, {"a\xffb", utf8.RuneError}, {"abc", -1}} {
		row("IndexRune", []string{q(c.s), fmt.Sprint(c.r)}, fmt.Sprint(strings.IndexRune(c.s, c.r)))
		row("ContainsRune", []string{q(c.s), fmt.Sprint(c.r)}, fmt.Sprint(strings.ContainsRune(c.s, c.r)))
	}

	for _, c := range []struct {
		s          string
		base, bits int
	}{{"123", 10, 64}, {"-9223372036854775808", 10, 64}, {"9223372036854775808", 10, 64},
		{"-129", 10, 8}, {"127", 10, 8}, {"0x1F", 0, 64}, {"0b101", 0, 0}, {"0o17", 0, 0}, {"017", 0, 0},
		{"1_000", 0, 0}, {"1_000", 10, 0}, {"_1", 0, 0}, {"", 10, 0}, {"+5", 10, 0}, {"-", 10, 0},
		{"z", 36, 0}, {"12", 1, 0}, {"12", 10, 65}, {"99999999999999999999", 10, 0}, {"1a", 16, 0}, {"0x", 0, 0}} {
		v, err := strconv.ParseInt(c.s, c.base, c.bits)
		row("parseInt", []string{q(c.s), fmt.Sprint(c.base), fmt.Sprint(c.bits)}, fmt.Sprint(v), code(err))
		u, err := strconv.ParseUint(c.s, c.base, c.bits)
		row("parseUint", []string{q(c.s), fmt.Sprint(c.base), fmt.Sprint(c.bits)}, fmt.Sprint(u), code(err))
	}
	for _, c := range []struct {
		s    string
		bits int
	}{{"3.25", 64}, {"1e308", 64}, {"1e309", 64}, {"-1e309", 64}, {"1e39", 32}, {"inf", 64}, {"-Infinity", 64},
		{"NaN", 64}, {"0x1p-2", 64}, {"0x1.8p1", 64}, {"1_000.5", 64}, {"0x_1p0", 64}, {".5", 64}, {"5.", 64},
		{"1e", 64}, {"e5", 64}, {"", 64}, {"1.5e+2", 64}, {"0.1", 32}, {"abc", 64}, {"+.e1", 64}} {
		v, err := strconv.ParseFloat(c.s, c.bits)
		row("parseFloat", []string{q(c.s), fmt.Sprint(c.bits)}, strconv.FormatFloat(v, 'g', -1, 64), code(err))
	}
	for _, c := range []struct {
		i    int64
		base int
	}{{-255, 16}, {math.MinInt64, 10}, {35, 36}, {5, 2}, {0, 10}} {
		row("FormatInt", []string{fmt.Sprint(c.i), fmt.Sprint(c.base)}, q(strconv.FormatInt(c.i, c.base)))
	}
	for _, c := range []struct {
		f         float64
		fmt       byte
		prec, bit int
	}{{3.14159, 'f', 2, 64}, {1e21, 'g', -1, 64}, {0.1, 'e', -1, 32}, {123456, 'E', 3, 64}, {2.5, 'f', 0, 64},
		{0.1, 'b', -1, 32}, {0.1, 'x', -1, 32}, {-0.1, 'X', 4, 32}, {1.5e-45, 'x', 3, 32}, {1.5e-45, 'b', -1, 32},
		{3.4e38, 'b', 5, 32}, {0x1.fffp0, 'x', 2, 32}, {0x1.08p0, 'x', 1, 64}, {0x1.18p0, 'x', 1, 64},
		{5e-324, 'x', 0, 64}, {0, 'x', 3, 64}, {1, 'z', 2, 64}} {
		row("FormatFloat", []string{strconv.FormatFloat(c.f, 'g', -1, 64), fmt.Sprint(c.fmt), fmt.Sprint(c.prec), fmt.Sprint(c.bit)},
			q(strconv.FormatFloat(c.f, c.fmt, c.prec, c.bit)))
	}
	s1(strconv.Quote, "Quote", "héllo\n\x00\"", "\u2028")
	s1(strconv.QuoteToASCII, "QuoteToASCII", "héllo\n☺")
	for _, r := range []rune{'a', 'é', '\n', '\'', 0x10FFFF + 1, 0xD800} {
		row("QuoteRune", []string{fmt.Sprint(r)}, q(strconv.QuoteRune(r)))
		row("QuoteRuneToASCII", []string{fmt.Sprint(r)}, q(strconv.QuoteRuneToASCII(r)))
	}
	for _, s := range []string{`"a\tb"`, "`raw\\n`", `'x'`, `"bad`, `'ab'`, `"\u00e9"`, `abc`} {
		u, err := strconv.Unquote(s)
		row("unquote", []string{q(s)}, q(u), fmt.Sprint(err == nil))
	}
	g := func(f float64) string { return strconv.FormatFloat(f, 'g', -1, 64) }
	nan, inf, nz := math.NaN(), math.Inf(1), math.Copysign(0, -1)
	pairs := [][2]float64{{1, 2}, {2, 1}, {0, nz}, {nz, 0}, {nan, 1}, {inf, nan}, {-inf, nan}, {3, 3}}
	for _, p := range pairs {
		row("Max", []string{g(p[0]), g(p[1])}, g(math.Max(p[0], p[1])))
		row("Min", []string{g(p[0]), g(p[1])}, g(math.Min(p[0], p[1])))
		row("Dim", []string{g(p[0]), g(p[1])}, g(math.Dim(p[0], p[1])))
		row("Mod", []string{g(p[0]), g(p[1])}, g(math.Mod(p[0], p[1])))
		row("Pow", []string{g(p[0]), g(p[1])}, g(math.Pow(p[0], p[1])))
	}
	for _, f := range []float64{2.5, -2.5, 3.5, 0.5, -0.4, nz, inf, nan, 1e300, 8, 0.1} {
		row("Round", []string{g(f)}, g(math.Round(f)))
		row("RoundToEven", []string{g(f)}, g(math.RoundToEven(f)))
		row("Floor", []string{g(f)}, g(math.Floor(f)))
		row("Trunc", []string{g(f)}, g(math.Trunc(f)))
		row("Sqrt", []string{g(f)}, g(math.Sqrt(f)))
		row("Abs", []string{g(f)}, g(math.Abs(f)))
		fr, e := math.Frexp(f)
		row("Frexp", []string{g(f)}, g(fr), fmt.Sprint(e))
		ip, frac := math.Modf(f)
		row("Modf", []string{g(f)}, g(ip), g(frac))
		row("Signbit", []string{g(f)}, fmt.Sprint(math.Signbit(f)))
		row("IsNaN", []string{g(f)}, fmt.Sprint(math.IsNaN(f)))
		row("Float64bits", []string{g(f)}, fmt.Sprint(math.Float64bits(f)))
		row("Float32bits", []string{g(f)}, fmt.Sprint(math.Float32bits(float32(f))))
	}
	for _, r := range []rune{'a', 'Z', '5', '٣', 'Ⅻ', '½', ' ', '\u00a0', '\u2003', '\n', '\u0085', 'é', 'ǅ', 'ß', 'ẞ', 'İ', 'ı',
		'\u0301', '!', '€', '+', '\u200b', 0x10FFFF + 1, -1, 'ǆ', 'Σ', 'ς'} {
		for _, f := range []struct {
			name string
			fn   func(rune) bool
		}{{"IsDigit", unicode.IsDigit}, {"IsNumber", unicode.IsNumber}, {"IsLetter", unicode.IsLetter},
			{"IsLower", unicode.IsLower}, {"IsUpper", unicode.IsUpper}, {"IsTitle", unicode.IsTitle},
			{"IsMark", unicode.IsMark}, {"IsPunct", unicode.IsPunct}, {"IsSymbol", unicode.IsSymbol},
			{"IsSpace", unicode.IsSpace}, {"IsPrint", unicode.IsPrint}, {"IsGraphic", unicode.IsGraphic}} {
			row("unicode."+f.name, []string{fmt.Sprint(r)}, fmt.Sprint(f.fn(r)))
		}
		row("unicode.ToUpper", []string{fmt.Sprint(r)}, fmt.Sprint(unicode.ToUpper(r)))
		row("unicode.ToLower", []string{fmt.Sprint(r)}, fmt.Sprint(unicode.ToLower(r)))
		row("unicode.ToTitle", []string{fmt.Sprint(r)}, fmt.Sprint(unicode.ToTitle(r)))
	}
	for _, n := range []int{-324, -323, -5, 0, 22, 308, 309} {
		row("Pow10", []string{fmt.Sprint(n)}, g(math.Pow10(n)))
	}
	for _, s := range []string{"héllo", "a\xffb", "", "\xe2\x82"} {
		r, n := utf8.DecodeRuneInString(s)
		row("DecodeRuneInString", []string{q(s)}, fmt.Sprint(r), fmt.Sprint(n))
		r, n = utf8.DecodeLastRuneInString(s)
		row("DecodeLastRuneInString", []string{q(s)}, fmt.Sprint(r), fmt.Sprint(n))
		row("RuneCountInString", []string{q(s)}, fmt.Sprint(utf8.RuneCountInString(s)))
		row("ValidString", []string{q(s)}, fmt.Sprint(utf8.ValidString(s)))
	}
}
