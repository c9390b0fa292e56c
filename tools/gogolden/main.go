// Command gogolden prints a table of Go's own text forms (quoting, float
// formatting, JSON strings and numbers, base64, durations, IP addresses,
// fmt verbs and Unicode printability) for the C++ core library's tests to
// compare against.
//
// Output: one row per case, tab-separated:
//
//	kind  param  input-hex  status  output-hex
//
// where input and output are the bytes in lower-case hex (so any byte can
// travel), status is "ok" or "err" (the output then holding the error text
// or nothing) and param holds plain ASCII arguments of the case. Lines
// starting with '#' are comments.
//
//	go run . > ../../tests/core/testdata/go_golden.tsv
//
// With the argument "zeek" it prints instead the column forms of Zeek JSON
// values as the "corelight" preprocessor writes them (kind "zeekvalue",
// input the JSON value, output the column text): numbers decoded as Go's
// float64 and printed with %.5f or as an integer, strings with tabs made
// spaces, everything else with %v after json.Unmarshal into interface{}.
//
//	go run . zeek > ../../tests/ingest/processors/testdata/zeek/go_values.tsv
package main

import (
	"bufio"
	"bytes"
	"encoding/csv"
	"encoding/base64"
	"encoding/hex"
	"encoding/json"
	"errors"
	"fmt"
	"math"
	"math/rand"
	"net"
	"os"
	"regexp"
	"runtime"
	"strconv"
	"strings"
	"time"
	"unicode"
)

var out = bufio.NewWriter(os.Stdout)

func row(kind, param string, input []byte, ok bool, output []byte) {
	status := "ok"
	if !ok {
		status = "err"
	}
	fmt.Fprintf(out, "%s\t%s\t%s\t%s\t%s\n", kind, param, hex.EncodeToString(input), status, hex.EncodeToString(output))
}

func quoting() {
	inputs := []string{
		"", "abc", "\"\\", "'`", "\a\b\f\n\r\t\v", "\x00\x01\x1f\x7f", "\x1b[0m",
		"\x80", "\xff\xfe", "\xc3", "a\xc3b", "\xe2\x82", "\xe2\x82\xac", "\xed\xa0\x80", "\xed\x9f\xbf",
		"\xf4\x90\x80\x80", "\xf4\x8f\xbf\xbf", "\xc0\x80", "\xc1\xbf", "\xe0\x80\x80", "\xf0\x80\x80\x80", "\xf8\x88\x80\x80\x80",
		"é", "日本語", "\u00a0", "\u0085", "\u00ad", "\u2028", "\u2029", "\u200b", "\u3000", "\ufeff",
		"\U0001F600", "e\u0301", "\u0378", "\U000E0001", "\U0010FFFF", "\U000F0000", "\uFFFD", "\uFFFE", "\uE000",
		"\u0600", "\u061c", "\u180e", "Hello, 世界! \t\"quoted\" \\ \xff end",
	}
	for _, s := range inputs {
		row("quote", "", []byte(s), true, []byte(strconv.Quote(s)))
		row("quoteascii", "", []byte(s), true, []byte(strconv.QuoteToASCII(s)))
		row("canbackquote", "", []byte(s), true, []byte(strconv.FormatBool(strconv.CanBackquote(s))))
	}
	runes := []rune{'a', '\'', '"', '\\', '\n', 0, 0x7f, 0xa0, 0xe9, 0x2028, 0xD800, 0xDFFF, 0xFFFD, 0x1F600, 0x10FFFF, 0x110000, 0x7FFFFFFF}
	for _, r := range runes {
		row("quoterune", strconv.Itoa(int(r)), nil, true, []byte(strconv.QuoteRune(r)))
	}
}

func unquoting() {
	inputs := []string{
		`""`, `"abc"`, `"a\"b"`, `"\a\b\f\n\r\t\v\\\""`, `"\x41\x7f\xff"`, `"\101\377"`, `"\400"`,
		`"\u00e9\U0001F600"`, `"\uD800"`, `"\U00110000"`, `"\'"`, `"\q"`, `"\x4"`, `"a`, `"a"b"`, "\"a\nb\"",
		"`raw\\n`", "`a\rb`", "`a`b`", `'a'`, `'\''`, `'\n'`, `'ab'`, `'"'`, `''`, `"'"`, `a.b`, `"a.b"`, `"é"`,
		"\"\xff\"", `"\"`, `"`, ``, `'`, "`", "'\xff'", `'\u00e9'`, `"\0"`, `"\07"`, `"\007"`,
	}
	for _, s := range inputs {
		u, err := strconv.Unquote(s)
		if err != nil {
			row("unquote", "", []byte(s), false, nil)
		} else {
			row("unquote", "", []byte(s), true, []byte(u))
		}
	}
}

func jsonValid() {
	inputs := []string{
		``, ` `, `1`, ` 1 `, `-`, `-0`, `01`, `1.`, `.5`, `1.5e`, `1e+5`, `1E-05`, `-0.0e0`, `+1`, `0x1`,
		`true`, `tru`, `nulls`, `null null`, `"a"`, `"a`, `"\u00e9\uD800"`, `"\x"`, "\"\t\"", "\"a\x01\"", "\"\xff\xfe\"",
		`"\/\b\f\n\r\t\\\""`, `"\u12"`, `[]`, `[ ]`, `[1,]`, `[,1]`, `[1 2]`, `[[[]]]`, `[[]`, `{}`, `{"a":1}`,
		`{"a":1,}`, `{"a" 1}`, `{1:2}`, `{"a":{"b":[1,{"c":null}]}}`, `{"a":1}}`, "\t{\"a\"\r\n:\n[true , false]}\n",
		`{"a":"b\"c"}`, `["a\\"]`, `["a\\\"]`, `{"a":[}`, `[1]x`,
		strings.Repeat("[", 10000) + strings.Repeat("]", 10000), strings.Repeat("[", 10001) + strings.Repeat("]", 10001),
		strings.Repeat(`{"a":`, 500) + "1" + strings.Repeat("}", 500),
		"1 \x01", "\"a\"\x00", "[1\r,2]", "{\"a\"\t:1}", "1E+2", "true1", "[true false]", `["a""b"]`, `{"a":1 "b":2}`,
		"[1,\n]", `{"a":1,"b"}`, `[1:2]`, `{"a",1}`, `[-]`, `[1.5e+]`, `"\u0041\u00"`,
	}
	// A string whose end, escape or control byte falls on either side of
	// 16-, 32- and 64-byte boundaries, and runs of blanks of those lengths
	// around and between tokens.
	for _, n := range []int{14, 15, 16, 17, 30, 31, 32, 33, 62, 63, 64, 65} {
		for _, inner := range []string{"", `\n`, `\u00e9`, "\x01", `\q`, `\`} {
			inputs = append(inputs, `["`+strings.Repeat("a", n)+inner+`",1]`)
		}
		for _, blank := range []string{" ", "\n", "\t", "\r"} {
			pad := strings.Repeat(blank, n)
			inputs = append(inputs, pad+`{"a":[1,2]}`+pad, `{`+pad+`"a"`+pad+`:`+pad+`[1,`+pad+`2]`+pad+`}`)
		}
		inputs = append(inputs, strings.Repeat(" ", n)+"\x01"+`[1]`)
	}
	for _, s := range inputs {
		row("jsonvalid", "", []byte(s), true, []byte(strconv.FormatBool(json.Valid([]byte(s)))))
	}
}

func unicodeTables() {
	emit := func(kind string, f func(rune) bool) {
		start := rune(-1)
		for r := rune(0); r <= unicode.MaxRune+1; r++ {
			in := r <= unicode.MaxRune && f(r)
			if in && start < 0 {
				start = r
			} else if !in && start >= 0 {
				row(kind, fmt.Sprintf("%x,%x", start, r-1), nil, true, nil)
				start = -1
			}
		}
	}
	emit("printrange", strconv.IsPrint)
	emit("assignedrange", func(r rune) bool {
		return unicode.In(r, unicode.L, unicode.M, unicode.N, unicode.P, unicode.S, unicode.Z, unicode.C)
	})
}

func bitsHex(f float64) []byte {
	return []byte(fmt.Sprintf("%016x", math.Float64bits(f)))
}

func curatedFloats() []float64 {
	v := []float64{
		0, math.Copysign(0, -1), 1, -1, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375,
		100, 1e6, 1e11, 1e12, 123456789, 1e20, 1e21, 1e22, 1e23, 1e100, 1e-4, 1e-5, 1e-6, 1e-7, 1.5e-7, 1e-300,
		123456.789, 99999999999.5, 999999999999.5, 999999999999.4, 0.000123456789012345, 12345678901234567890,
		5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 9007199254740993, 1 << 63, 1.005, 2.675,
		0.05, 9.5, 0.95, 3.14159265358979, -273.15, 6.02214076e23, 1.602176634e-19,
		float64(float32(0.1)), float64(float32(1.1)), float64(float32(16777217)), float64(math.MaxFloat32),
		float64(math.SmallestNonzeroFloat32), 3.4028235677973366e38, 1e39, -1e39,
		math.NaN(), math.Inf(1), math.Inf(-1),
	}
	return v
}

func floats() {
	rng := rand.New(rand.NewSource(1))
	curated := curatedFloats()
	var random []float64
	for i := 0; i < 60; i++ {
		random = append(random, math.Float64frombits(rng.Uint64()))
	}
	for i := 0; i < 40; i++ {
		// Numbers of ordinary size with many digits.
		random = append(random, (rng.Float64()-0.5)*math.Pow(10, float64(rng.Intn(30)-10)))
	}
	for i := 0; i < 40; i++ {
		random = append(random, float64(math.Float32frombits(rng.Uint32())))
	}
	type spec struct {
		fmt  byte
		prec int
		bits int
	}
	all := []spec{
		{'G', 12, 64}, {'G', 12, 32}, {'g', -1, 64}, {'e', -1, 64}, {'f', -1, 64}, {'E', -1, 64}, {'G', -1, 64},
		{'g', -1, 32}, {'e', -1, 32}, {'f', -1, 32}, {'e', 3, 64}, {'e', 0, 64}, {'E', 20, 64}, {'f', 0, 64},
		{'f', 2, 64}, {'f', 6, 64}, {'f', 20, 64}, {'g', 0, 64}, {'g', 1, 64}, {'g', 5, 64}, {'g', 17, 64},
		{'e', 5, 32}, {'g', 25, 64},
	}
	some := []spec{{'G', 12, 64}, {'g', -1, 64}, {'e', -1, 64}, {'g', -1, 32}, {'e', 3, 64}, {'f', 2, 64}, {'g', 5, 64}, {'e', 16, 64}}
	emit := func(values []float64, specs []spec) {
		for _, s := range specs {
			for _, f := range values {
				if s.fmt == 'f' && math.Abs(f) > 1e30 && s.prec != 0 {
					continue // long rows of zeros add nothing
				}
				param := fmt.Sprintf("%c,%d,%d", s.fmt, s.prec, s.bits)
				row("formatfloat", param, bitsHex(f), true, []byte(strconv.FormatFloat(f, s.fmt, s.prec, s.bits)))
			}
		}
	}
	emit(curated, all)
	emit(random, some)

	for _, f := range append(curated, random...) {
		b, err := json.Marshal(f)
		row("jsonfloat64", "", bitsHex(f), err == nil, b)
		f32 := float32(f)
		b, err = json.Marshal(f32)
		row("jsonfloat32", "", []byte(fmt.Sprintf("%08x", math.Float32bits(f32))), err == nil, b)
	}
}

func jsonAndBase64() {
	strs := []string{
		"", "plain", "<script>&</script>", "a\"b\\c/d", "\n\r\t\b\f\x00\x01\x1f\x7f", "\u2028\u2029", "x\u2028y",
		"\xff", "a\xffb\xfec", "\xe2\x82", "\xed\xa0\x80", "\xc0\x80", "\uFFFD", "é日本\U0001F600", "'single'", "\u00a0\u0085",
	}
	for _, s := range strs {
		b, _ := json.Marshal(s)
		row("jsonstring", "", []byte(s), true, b)
	}
	rng := rand.New(rand.NewSource(2))
	lists := [][]byte{nil, {0}, {0, 0}, {0, 0, 0}, {0xff}, {0xff, 0xfe}, {0xff, 0xfe, 0xfd}, []byte("Man"), []byte("hello, world"), {0xfb, 0xff, 0xbf}}
	for i := 0; i < 12; i++ {
		b := make([]byte, rng.Intn(40))
		rng.Read(b)
		lists = append(lists, b)
	}
	for _, b := range lists {
		row("base64enc", "", b, true, []byte(base64.StdEncoding.EncodeToString(b)))
		j, _ := json.Marshal(b)
		row("jsonbytes", "", b, true, j)
	}
	decs := []string{
		"", "QQ==", "QUI=", "QUJD", "QUJDRA==", "QQ", "QQ=", "Q===", "QQ==\n", "Q\nQ\r==", "QQ=\n=", "QQ=A",
		"QQ==QQ==", "QR==", "QUJD\n", "\n", "=", "==", "QU JD", "QUJD=", "Q", "AAAA", "////", "-_-_", "QUJ\x00",
		"QUJDRA==\r\n\r\n", "QUJDRA=\n=", "QUJDRA===", "QUJDRA", "aGVsbG8sIHdvcmxk", "aGVsbG8s\nIHdvcmxk\n", "QUI=QUI=",
	}
	for _, s := range decs {
		b, err := base64.StdEncoding.DecodeString(s)
		if err != nil {
			b = nil
		}
		row("base64dec", "", []byte(s), err == nil, b)
	}
}

func durations() {
	ds := []time.Duration{
		0, 1, 999, 1000, 1001, 1500, 999999, 1000000, 1500000, 1234567, 999999999, time.Second, 1500 * time.Millisecond,
		59 * time.Second, time.Minute, 150 * time.Second, time.Hour, 3661 * time.Second,
		26*time.Hour + 3*time.Minute + 4500*time.Millisecond, time.Hour + 1, math.MaxInt64, math.MinInt64,
		-1, -1500000, -time.Hour, 100 * 365 * 24 * time.Hour, 90 * time.Minute, 61*time.Minute + 100*time.Microsecond,
	}
	for _, d := range ds {
		row("durstring", strconv.FormatInt(int64(d), 10), nil, true, []byte(d.String()))
	}
	ps := []string{
		"0", "+0", "-0", "1ns", "1us", "1µs", "1μs", "1ms", "1s", "1m", "1h", "1.5h", "-1.5h", ".5s", "5.s", "1h30m",
		"1h1m1s1ms1us1ns", "2562047h47m16.854775807s", "-2562047h47m16.854775808s", "9223372036854775807ns",
		"-9223372036854775808ns", "0.000000001s", "0.0000000001s", "1.0000000001s", "0.3333333333333333333h",
		"1.00000000000000000000000000000001h", "3m0.5s", "+5m", "00001s", "1.5µs", "0.5ns", "1.9999999999ns",
		"", "-", "+", "1", "s", ".s", "-.s", "1.", "1x", "1sec", "1 s", "1s ", " 1s", "-1", "2562047h47m16.854775808s",
		"9223372036854775808ns", "-9223372036854775809ns", "100000000000000000000ns", "1e9ns", "1hh", "1h-1m",
		"\"1\"s", "1µ", "1\xffs", "1日", "1\ts", "1\"s", "1\\s", "1\xef\xbf\xbds", "1\xef\xbf", "0x1s", "1.2.3s",
		"3000000h", "-3000000h", "1.5", "+-1s",
	}
	for _, s := range ps {
		d, err := time.ParseDuration(s)
		if err != nil {
			row("durparse", "", []byte(s), false, []byte(err.Error()))
		} else {
			row("durparse", "", []byte(s), true, []byte(strconv.FormatInt(int64(d), 10)))
		}
	}
}

func ips() {
	v6 := func(s string) []byte { return []byte(net.ParseIP(s)) }
	addrs := [][]byte{
		nil, {0, 0, 0, 0}, {255, 255, 255, 255}, {1, 2, 3, 4}, {10, 0, 0, 1}, {192, 168, 100, 200},
		v6("::"), v6("::1"), v6("1::"), v6("2001:db8::1"), v6("::ffff:1.2.3.4"), v6("::ffff:0:0"), v6("::1.2.3.4"),
		v6("2001:db8:0:0:1:0:0:1"), v6("2001:0:0:1:0:0:0:1"), v6("2001:db8:0:1:1:1:1:1"), v6("fe80::1:2"),
		v6("1:2:3:4:5:6:7:8"), v6("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"), v6("1:0:0:2:0:0:0:0"),
		v6("0:0:1:0:0:0:0:0"), v6("abcd:ef01:2345:6789:abcd:ef01:2345:6789"), v6("::ffff:ffff:ffff"),
		v6("::fffe:1.2.3.4"), v6("0:1:0:1:0:1:0:1"), v6("1:0:1:0:0:1:0:0"), v6("100::"), v6("::a00:1"),
		{1}, {1, 2, 3}, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0, 0, 0}, make([]byte, 15), make([]byte, 17),
	}
	for _, a := range addrs {
		row("ipstring", "", a, true, []byte(net.IP(a).String()))
	}
	texts := []string{
		"1.2.3.4", "0.0.0.0", "255.255.255.255", "256.1.1.1", "01.2.3.4", "1.2.3.04", "1.2.3.0", "1.2.3", "1.2.3.4.5",
		"1..2.3", "", "::", "::1", "1::", ":1", "1:", "1:::2", "1::2::3", ":::", "2001:db8::1", "2001:DB8::1",
		"::ffff:1.2.3.4", "::1.2.3.4", "1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:7:1.2.3.4", "1:2:3:4:5:1.2.3.4",
		"1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8:9", "1:2:3:4:5:6:7::", "::1:2:3:4:5:6:7", "1:2:3:4::5:6:7:8",
		"12345::", "fe80::1%eth0", "[::1]", "1.2.3.4:80", "abc", "0:0:0:0:0:0:0:0", "::ffff:01.2.3.4", " 1.2.3.4",
		"1.2.3.4 ", "::ffff:1.2.3.4.5", "::1.2.3", "a.b.c.d", "1.2.3.-4", "00000::1", "0000::1", "::12345",
		"1:2:3:4:5:6:7:8::", "::ffff:256.1.1.1", "1.2.3.4::", "99999999999.1.1.1", "1.2.3.4.", ".1.2.3.4",
	}
	for _, s := range texts {
		ip := net.ParseIP(s)
		row("ipparse", "", []byte(s), ip != nil, []byte(ip))
	}
}

type sprintfCase struct {
	name   string
	format string
	args   []any
}

func sprintfs() {
	err := errors.New("boom")
	err2 := errors.New("bang")
	var nilErr error
	wrapped := fmt.Errorf("ctx: %w", err)
	cases := []sprintfCase{
		{"s-string", "%s", []any{"hello"}},
		{"v-string", "%v", []any{"hello"}},
		{"q-string", "%q", []any{"a\"b\\c\n\x00é\u2028\xff"}},
		{"plusq-string", "%+q", []any{"é☺\n"}},
		{"sharpq-string", "%#q", []any{"abc"}},
		{"sharpq-nobackquote", "%#q", []any{"a`b"}},
		{"x-string", "%x", []any{"Hi\xff"}},
		{"X-string", "%X", []any{"Hi"}},
		{"spacex-string", "% x", []any{"abc"}},
		{"sharpx-string", "%#x", []any{"abc"}},
		{"sharpspacex-string", "%# x", []any{"abc"}},
		{"x-empty-width", "%4x|", []any{""}},
		{"d-int", "%d", []any{-42}},
		{"d-int64-min", "%d", []any{int64(math.MinInt64)}},
		{"d-uint64-max", "%d", []any{uint64(math.MaxUint64)}},
		{"d-int8", "%d", []any{int8(-128)}},
		{"v-uint16", "%v", []any{uint16(65535)}},
		{"x-int", "%x", []any{255}},
		{"X-int", "%X", []any{255}},
		{"x-negint", "%x", []any{-255}},
		{"sharpx-int", "%#x", []any{255}},
		{"sharpX-int", "%#X", []any{255}},
		{"o-int", "%o", []any{8}},
		{"sharpo-int", "%#o", []any{8}},
		{"b-int", "%b", []any{5}},
		{"02d", "%02d", []any{7}},
		{"05d-neg", "%05d", []any{-42}},
		{"5d", "%5d", []any{42}},
		{"minus5d", "%-5d|", []any{42}},
		{"minus05d", "%-05d|", []any{42}},
		{"plusd", "%+d", []any{5}},
		{"spaced", "% d", []any{5}},
		{"prec3d", "%.3d", []any{7}},
		{"prec0d-zero", "%.0d|", []any{0}},
		{"w5prec0d-zero", "%5.0d|", []any{0}},
		{"w8prec3d", "%8.3d", []any{-7}},
		{"q-rune", "%q", []any{'a'}},
		{"q-rune-newline", "%q", []any{'\n'}},
		{"q-rune-quote", "%q", []any{'\''}},
		{"q-rune-dquote", "%q", []any{'"'}},
		{"q-int-big", "%q", []any{0x110000}},
		{"q-int-neg", "%q", []any{-1}},
		{"plusq-rune", "%+q", []any{'é'}},
		{"c-int", "%c", []any{0x263A}},
		{"U-int", "%U", []any{0x1F600}},
		{"sharpU-int", "%#U", []any{0x263A}},
		{"v-bool", "%v", []any{true}},
		{"t-bool", "%t", []any{false}},
		{"d-bool", "%d", []any{true}},
		{"6v-bool", "%6v|", []any{true}},
		{"f-float", "%f", []any{3.14159265}},
		{"prec2f", "%.2f", []any{2.675}},
		{"precf", "%.f", []any{2.5}},
		{"prec1f", "%.1f", []any{0.05}},
		{"v-float-big", "%v", []any{1e21}},
		{"v-float-small", "%v", []any{1e-7}},
		{"v-float-mid", "%v", []any{123456789.0}},
		{"v-float32", "%v", []any{float32(0.1)}},
		{"g-float", "%g", []any{100000.0}},
		{"e-float", "%e", []any{1234.5678}},
		{"E-float", "%E", []any{1e-10}},
		{"G-float", "%G", []any{1e-20}},
		{"F-float", "%F", []any{1.0}},
		{"w8prec3f", "%8.3f", []any{-3.14159}},
		{"zw8prec3f", "%08.3f", []any{-3.14159}},
		{"zw8prec3f-pos", "%08.3f", []any{3.14159}},
		{"plusprec1f", "%+.1f", []any{2.25}},
		{"spacef", "% .1f", []any{2.25}},
		{"v-nan", "%v", []any{math.NaN()}},
		{"plusv-nan", "%+v", []any{math.NaN()}},
		{"v-inf", "%v", []any{math.Inf(1)}},
		{"w5prec1f-neginf", "%05.1f", []any{math.Inf(-1)}},
		{"d-float", "%d", []any{1.5}},
		{"v-negzero", "%v", []any{math.Copysign(0, -1)}},
		{"prec3g", "%.3g", []any{1234.5678}},
		{"w5s", "%5s", []any{"ab"}},
		{"minusw5s", "%-5s|", []any{"ab"}},
		{"zw5s", "%05s", []any{"ab"}},
		{"prec2s", "%.2s", []any{"héllo"}},
		{"w5s-utf8", "%5s", []any{"é"}},
		{"w10q", "%10q", []any{"a"}},
		{"prec3q", "%.3q", []any{"abcdef"}},
		{"prec2x-string", "%.2x", []any{"abcdef"}},
		{"v-err", "%v", []any{err}},
		{"s-err", "%s", []any{err}},
		{"q-err", "%q", []any{err}},
		{"x-err", "%x", []any{err}},
		{"w8v-err", "%8v|", []any{err}},
		{"v-nilerr", "%v", []any{nilErr}},
		{"s-nilerr", "%s", []any{nilErr}},
		{"w7v-nilerr", "%7v|", []any{nilErr}},
		{"T-err", "%T", []any{err}},
		{"T-wrapped", "%T", []any{wrapped}},
		{"v-wrapped", "%v", []any{wrapped}},
		{"T-nilerr", "%T", []any{nilErr}},
		{"w-sprintf", "%w", []any{err}},
		{"T-int", "%T", []any{1}},
		{"T-int64", "%T", []any{int64(1)}},
		{"T-uint8", "%T", []any{uint8(1)}},
		{"T-uint", "%T", []any{uint(1)}},
		{"T-rune", "%T", []any{'x'}},
		{"T-float64", "%T", []any{1.0}},
		{"T-float32", "%T", []any{float32(1)}},
		{"T-string", "%T", []any{"s"}},
		{"T-bool", "%T", []any{true}},
		{"T-strings", "%T", []any{[]string{"a"}}},
		{"T-bytes", "%T", []any{[]byte{1}}},
		{"T-ints", "%T", []any{[]int{1}}},
		{"T-errors", "%T", []any{[]error{err}}},
		{"T-ip", "%T", []any{net.IP{1, 2, 3, 4}}},
		{"w6T", "%6T|", []any{1}},
		{"missing", "%d %d", []any{1}},
		{"missing-only", "%s", nil},
		{"extra", "%d", []any{1, "a", 2.5}},
		{"extra-err", "x", []any{err}},
		{"extra-nilerr", "x", []any{nilErr, 1}},
		{"noverb", "%", nil},
		{"noverb-flags", "abc%-", nil},
		{"percent", "100%%", nil},
		{"percent-width", "%5%", nil},
		{"badverb", "%z", []any{5}},
		{"badverb-width-string", "%5d", []any{"hi"}},
		{"badverb-unicode", "%é", []any{1}},
		{"v-bytes", "%v", []any{[]byte{1, 2, 3}}},
		{"d-bytes", "%d", []any{[]byte{1, 2, 3}}},
		{"s-bytes", "%s", []any{[]byte("hi")}},
		{"x-bytes", "%x", []any{[]byte{0xde, 0xad}}},
		{"X-bytes", "%X", []any{[]byte{0xde, 0xad}}},
		{"q-bytes", "%q", []any{[]byte("a\nb")}},
		{"v-nilbytes", "%v", []any{[]byte(nil)}},
		{"c-bytes", "%c", []any{[]byte("ab")}},
		{"f-bytes", "%f", []any{[]byte{1}}},
		{"sharpv-bytes", "%#v", []any{[]byte{1, 2}}},
		{"sharpv-nilbytes", "%#v", []any{[]byte(nil)}},
		{"w3d-bytes", "%3d", []any{[]byte{1, 2}}},
		{"v-strings", "%v", []any{[]string{"a", "b"}}},
		{"q-strings", "%q", []any{[]string{"a", "b c"}}},
		{"d-ints", "%d", []any{[]int{1, -2}}},
		{"x-ints", "%x", []any{[]int{255, 16}}},
		{"v-empty", "%v", []any{[]string{}}},
		{"v-errors", "%v", []any{[]error{err, nil}}},
		{"s-errors", "%s", []any{[]error{nil}}},
		{"v-floats", "%v", []any{[]float64{1.5, 1e21}}},
		{"w5d-ints", "%5d", []any{[]int{1, 2}}},
		{"v-bools", "%v", []any{[]bool{true, false}}},
		{"d-strings", "%d", []any{[]string{"a"}}},
		{"v-nested", "%v", []any{[][]int{{1, 2}, {3}}}},
		{"v-ip", "%v", []any{net.IP{1, 2, 3, 4}}},
		{"s-ip6", "%s", []any{net.ParseIP("2001:db8::1")}},
		{"q-ip", "%q", []any{net.IP{1, 2, 3, 4}}},
		{"x-ip", "%x", []any{net.IP{1, 2, 3, 4}}},
		{"v-ips", "%v", []any{[]net.IP{{1, 2, 3, 4}, net.ParseIP("::1")}}},
		{"sharpv-string", "%#v", []any{"a\"b"}},
		{"sharpv-uint", "%#v", []any{uint(255)}},
		{"sharpv-int", "%#v", []any{-5}},
		{"plusv-int", "%+v", []any{5}},
		{"mixed", "stream %q: %d entries, %.1f%% done (%v)", []any{"s1", 42, 99.5, err}},
		{"O-int", "%O", []any{8}},
		{"sharpO-neg", "%#O", []any{-8}},
		{"w6O-int", "%06O", []any{8}},
		{"b-float", "%b", []any{1.0}},
		{"b-float32", "%b", []any{float32(0.1)}},
		{"sharpb-float", "%#b", []any{1.0}},
		{"x-float", "%x", []any{3.14159}},
		{"X-float-neg", "%X", []any{-2.5}},
		{"prec2x-float", "%.2x", []any{1.99951171875}},
		{"sharpx-float", "%#x", []any{1.0}},
		{"zw12x-float", "%012x|", []any{-2.5}},
		{"x-float32", "%x", []any{float32(0.1)}},
		{"sharpg-float", "%#g", []any{100.0}},
		{"sharpprec3g", "%#.3g", []any{3.14159}},
		{"sharpg-zero", "%#g", []any{0.0}},
		{"sharpprec0e", "%#.0e", []any{100.0}},
		{"sharpprec0f", "%#.0f", []any{2.0}},
		{"sharpv-float", "%#v", []any{100.0}},
		{"sharpg-inf", "%#g", []any{math.Inf(1)}},
	}
	for _, c := range cases {
		row("sprintf", c.name, []byte(c.format), true, []byte(fmt.Sprintf(c.format, c.args...)))
	}

	errorfs := []sprintfCase{
		{"errorf-w", "read %q: %w", []any{"f", err}},
		{"errorf-v", "x: %v", []any{err}},
		{"errorf-w-nil", "x: %w", []any{nilErr}},
		{"errorf-w-int", "%w", []any{5}},
		{"errorf-2w", "%w %w", []any{err, err2}},
		{"errorf-w-string", "%w", []any{"s"}},
		{"errorf-int-then-w", "%w %w", []any{5, err}},
		{"errorf-wrapped", "outer: %w", []any{wrapped}},
		{"errorf-plain", "no verbs", nil},
		{"errorf-w-missing", "x %w", nil},
	}
	for _, c := range errorfs {
		e := fmt.Errorf(c.format, c.args...)
		wraps := "none"
		switch errors.Unwrap(e) {
		case nil:
		case err:
			wraps = "err"
		case wrapped:
			wraps = "wrapped"
		default:
			wraps = "other"
		}
		row("errorf", c.name, []byte(c.format), true, []byte(e.Error()+"\x00"+wraps))
	}
}

// Regular expressions: ReplaceAll with templates and empty matches, the
// submatch positions of the leftmost match and the group names. Inputs are
// NUL-separated: pattern, text, template.
func regexps() {
	cases := [][3]string{
		{`a`, "banana", "o"},
		{`a*`, "baaac", "X"},
		{`x*`, "abc", "-"},
		{`x*`, "", "-"},
		{`a|b*`, "abba", "[$0]"},
		{`(a)(b)?`, "ab a", "<$1|$2>"},
		{`(?P<w>\w+)`, "hi there", "${w}!"},
		{`(?P<w>\w+)`, "hi there", "$wx"},
		{`(\w)(\w*)`, "abc de", "$1x"},
		{`(\w)(\w*)`, "abc de", "${1}x"},
		{`(\w+)`, "cost", "$$1 $"},
		{`(\w+)`, "cost", "${1"},
		{`(\w+)`, "cost", "$9"},
		{`(\w+)`, "cost", "$01"},
		{`(\w+)`, "cost", "$-"},
		{`(?i)error`, "Error ERROR error", "E"},
		{`\b`, "ab cd", "|"},
		{`^`, "abc", ">"},
		{`$`, "abc", "<"},
		{`(?m)^`, "a\nb", ">"},
		{`é*`, "aéb", "."},
		{`(?P<k>\w+)=(?P<v>\w*)`, "a=1 b= c=3", "$v:$k"},
		{`(?P<k>\w+)=(?P<v>\w*)`, "a=1 b= c=3", "${v}${nosuch}"},
		{`(`, "x", "y"},
	}
	for _, c := range cases {
		in := []byte(c[0] + "\x00" + c[1] + "\x00" + c[2])
		re, err := regexp.Compile(c[0])
		if err != nil {
			row("regexreplace", "", in, false, []byte(err.Error()))
			continue
		}
		row("regexreplace", "", in, true, re.ReplaceAll([]byte(c[1]), []byte(c[2])))
	}
	subs := [][2]string{
		{`(a)(b)?(c*)`, "xxa"},
		{`(a)|(b)`, "b"},
		{`(?P<first>\d+)-(?P<second>\d*)`, "tel 12- x"},
		{`(x)?y`, "zzy"},
		{`q`, "abc"},
		{``, "abc"},
		{`(\w+)@(\w+)\.com`, "mail bob@example.com now"},
	}
	for _, c := range subs {
		re := regexp.MustCompile(c[0])
		m := re.FindSubmatchIndex([]byte(c[1]))
		out := "nil"
		if m != nil {
			parts := make([]string, len(m))
			for i, v := range m {
				parts[i] = strconv.Itoa(v)
			}
			out = strings.Join(parts, ",")
		}
		row("regexsubmatch", "", []byte(c[0]+"\x00"+c[1]), true, []byte(out))
	}
	for _, p := range []string{`a`, `(a)(?P<x>b)(c)`, `(?P<ts>\S+) (?:x)(?P<host>\w+)?`, `((a)(?P<n>b))`} {
		re := regexp.MustCompile(p)
		row("regexnames", "", []byte(p), true, []byte(strings.Join(re.SubexpNames(), ",")))
	}
}

// encoding/csv: the first record as the CSV router reads it (comma,
// leading space trimmed, any number of fields). Output: the fields joined
// by NUL bytes, param the field count.
func csvs() {
	inputs := []string{
		"a,b,c", "a,b,c\nd,e", "  a,  b ,c", "\n\na,b", "\r\n\r\nx,y\r\nz", "a,b\r", "",
		"\n\n", "\"a,b\",c", "\"a\"\"b\",c", "\"multi\nline\",x", "\"multi\r\nline\",x", "a\"b,c",
		"\"a\"b,c", "\"open,c", "\"open\n", "a,,b,", ",", " \"q\" ,x", "\t\"q\",x", "\"q\"", "\"\"",
		"\"a\"\n", "x,\"y\"z", "é, ü", "a,\"b\nc\"\nnext",
	}
	for _, in := range inputs {
		r := csv.NewReader(bytes.NewReader([]byte(in)))
		r.TrimLeadingSpace = true
		r.FieldsPerRecord = -1
		rec, err := r.Read()
		if err != nil {
			row("csvfirst", "", []byte(in), false, []byte(err.Error()))
			continue
		}
		row("csvfirst", strconv.Itoa(len(rec)), []byte(in), true, []byte(strings.Join(rec, "\x00")))
	}
}

// net.ParseCIDR and IPNet.Contains. Output: "<ip> <net>" or the error;
// for contains, input "<cidr> <addr>" and output "true"/"false".
func cidrs() {
	inputs := []string{
		"10.0.0.0/8", "10.1.2.3/16", "0.0.0.0/0", "1.2.3.4/32", "1.2.3.4/33", "1.2.3.4", "1.2.3.4/", "1.2.3.4/x",
		"1.2.3.4/08", "01.2.3.4/8", "2001:db8::/32", "2001:db8::1/128", "::/0", "::ffff:10.0.0.0/104",
		"::ffff:10.0.0.0/8", "fe80::1%eth0/64", "2001:db8::/129", "/8", "10.0.0.0/+8", " 10.0.0.0/8",
	}
	for _, in := range inputs {
		ip, n, err := net.ParseCIDR(in)
		if err != nil {
			row("parsecidr", "", []byte(in), false, []byte(err.Error()))
			continue
		}
		row("parsecidr", "", []byte(in), true, []byte(ip.String()+" "+n.String()))
	}
	pairs := [][2]string{
		{"10.0.0.0/8", "10.9.9.9"}, {"10.0.0.0/8", "11.0.0.1"}, {"10.0.0.0/8", "::ffff:10.1.1.1"},
		{"::ffff:10.0.0.0/104", "10.1.1.1"}, {"2001:db8::/32", "2001:db8:1::1"}, {"2001:db8::/32", "10.0.0.1"},
		{"10.0.0.0/8", "2001:db8::1"}, {"0.0.0.0/0", "::1"}, {"::/0", "1.2.3.4"}, {"192.168.1.0/24", "192.168.1.255"},
	}
	for _, p := range pairs {
		_, n, _ := net.ParseCIDR(p[0])
		row("cidrcontains", "", []byte(p[0]+" "+p[1]), true, []byte(strconv.FormatBool(n.Contains(net.ParseIP(p[1])))))
	}
}

func zeekValues() {
	inputs := []string{
		"3.0", "2.5", "-0.000001", "0.1", "123456.789", "-0", "-0.0", "1E+2", "1e6", "1e-5", "5e-324",
		"123456789012", "-9223372036854775808", "9223372036854775807", "9007199254740993",
		"1e19", "-1e19", "18446744073709551615", "1.7976931348623157e308", "1e21",
		`"a\tb"`, `"caf\u00e9"`, `"\ud83d\ude00 \/ \" \\"`, `""`,
		"null", "true", "false", "[]", "{}", "[[]]", `{"k":{}}`,
		`[1e6, 1e-5, 0.0001, 123456, 1234567, "x", null, true]`,
		`[100000, 1000000, 0.00001, 0.0001, 1e20, 1e21, -0.5, 1.5e300, -2.5e-300]`,
		`{"b":1,"a":[2.5,{"z":"q"}],"A":false}`,
		`["a b", "", "t\tu", "caf\u00e9"]`,
		`{"z":null,"y":[true,false],"x":{"w":"v"},"_":1e-7}`,
		`{"b":1,"a":2,"b":3}`, "1e400", `[1, 1e400]`,
	}
	for _, in := range inputs {
		var rec map[string]interface{}
		if err := json.Unmarshal([]byte(`{"v":`+in+`}`), &rec); err != nil {
			row("zeekvalue", "", []byte(in), false, []byte(err.Error()))
			continue
		}
		var text string
		switch v := rec["v"].(type) {
		case float64:
			switch {
			case v != math.Trunc(v):
				text = fmt.Sprintf("%.5f", v)
			case v >= -9223372036854775808.0 && v < 9223372036854775808.0:
				text = strconv.FormatInt(int64(v), 10)
			default:
				text = strconv.FormatFloat(v, 'f', 0, 64)
			}
		case string:
			text = strings.ReplaceAll(v, "\t", " ")
		default:
			text = fmt.Sprintf("%v", v)
		}
		row("zeekvalue", "", []byte(in), true, []byte(text))
	}
}

// numberParsers: strconv.ParseUint, ParseInt and ParseFloat over literal
// forms, bases and bit sizes. The param is "base/bits" ("bits" for floats);
// the output is the value (a float's IEEE bits in hexadecimal), then a tab
// and the NumError's inner error when there is one.
func numberParsers() {
	ints := []string{
		"", "0", "1", "-1", "+1", "0x1F", "0X1f", "0b101", "0B11", "0o17", "0O17", "017", "08", "0x", "0b", "0o",
		"1_000", "0x_1F", "0_7", "_1", "1_", "1__0", "-1_0", "+0x_ff", "0b_1_0", "1_0x", "18446744073709551615",
		"18446744073709551616", "99999999999999999999x", "x99999999999999999999", "9223372036854775807",
		"9223372036854775808", "-9223372036854775808", "-9223372036854775809", "255", "256", "-128", "-129",
		"z", "Z", "zz", "1a", " 1", "1 ", "--1", "+-1", "-", "+", "0x8000000000000000", "1.5", "\u0661",
	}
	type param struct{ base, bits int }
	params := []param{{0, 64}, {10, 64}, {16, 64}, {36, 64}, {2, 64}, {10, 8}, {0, 8}, {10, 16}, {0, 0}, {1, 64},
		{37, 64}, {-1, 64}, {10, 65}, {10, -1}}
	for _, p := range params {
		name := strconv.Itoa(p.base) + "/" + strconv.Itoa(p.bits)
		for _, s := range ints {
			u, err := strconv.ParseUint(s, p.base, p.bits)
			row("parseuint", name, []byte(s), err == nil, []byte(strconv.FormatUint(u, 10)+numErrText(err)))
			i, err := strconv.ParseInt(s, p.base, p.bits)
			row("parseint", name, []byte(s), err == nil, []byte(strconv.FormatInt(i, 10)+numErrText(err)))
		}
	}
	floats := []string{
		"", "0", "-0", "1", "-1", "+1.5", ".5", "5.", ".", "-.", "1e10", "1E-10", "1e", "1e+", "1e+5", "e5", "1_000.5",
		"1__0", "_1", "1_", "1_e5", "1e1_0", "0x1p-2", "0x1.8p3", "0X1P+3", "0x1", "0x.8p1", "0x_1p0", "0x1_0p0",
		"0xp1", "0x1.p1", "0x1e1", "inf", "+Inf", "-infinity", "INFINITY", "nan", "NaN", "-nan", "+nan", "infin",
		"in", "1e308", "1e309", "-1e309", "1e-320", "1e-400", "-1e-400", "3.4028235e38", "3.4028236e38", "3.5e38",
		"1e-46", "1e-45", "0.1", "0.3", "1.00000001", "0x1p1024", "0x1p-1080", "0x1p128", "0x1p-150", "4.9e-324",
		"2.4703282292062328e-324", "2.4703282292062329e-324", "9007199254740993", "1e23", "abc", "1.5x",
		"1..5", "1e1.5", "12345678901234567890123456789e-10", "0.000000000000000000000000000001e330",
		"100000000000000000000000000000000e-340", "0x123456789abcdef0123p-4", "0x0.0000001p1030",
	}
	for _, bits := range []int{32, 64} {
		for _, s := range floats {
			f, err := strconv.ParseFloat(s, bits)
			row("parsefloat", strconv.Itoa(bits), []byte(s), err == nil,
				[]byte(strconv.FormatUint(math.Float64bits(f), 16)+numErrText(err)))
		}
	}
}

// A tab and the inner error of a *strconv.NumError; "" for nil.
func numErrText(err error) string {
	if err == nil {
		return ""
	}
	return "\t" + err.(*strconv.NumError).Err.Error()
}

func main() {
	if len(os.Args) > 1 && os.Args[1] == "zeek" {
		fmt.Fprintf(out, "# Zeek column forms, generated by tools/gogolden zeek with %s. Columns: kind, param, input-hex, status, output-hex.\n", runtime.Version())
		zeekValues()
		out.Flush()
		return
	}
	fmt.Fprintf(out, "# Go's own outputs, generated by tools/gogolden with %s. Columns: kind, param, input-hex, status, output-hex.\n", runtime.Version())
	quoting()
	floats()
	jsonAndBase64()
	durations()
	ips()
	sprintfs()
	regexps()
	csvs()
	cidrs()
	unicodeTables()
	unquoting()
	numberParsers()
	jsonValid()
	out.Flush()
}
