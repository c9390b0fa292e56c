// Command regexpgen prints what Go's regexp package gives for a table of
// calls, one row per call: the call, its arguments and, after "=", the
// result, tab-separated, strings Go-quoted and slices as %q or %v print
// them. The rows dwell on the edges: empty matches next to other matches,
// the count argument of the FindAll forms, runes of several bytes and
// invalid UTF-8 in the subject, templates of Expand, Split's special cases,
// leftmost-first against leftmost-longest, and the syntax Go refuses.
package main

import (
	"fmt"
	"strconv"
	"strings"
)

import "regexp"

func q(s string) string { return strconv.Quote(s) }

func row(call string, args []string, result string) {
	fmt.Println(strings.Join(append(append([]string{call}, args...), "=", result), "\t"))
}

// subjects for the FindAll rows: ASCII, runes of two and three bytes,
// invalid bytes, empty.
var subjects = []string{"", "abc", "baaab", "héllo", "a\xffb\xfe", "日本語", "a\nb\n", "ab ab"}

var findAllPatterns = []string{``, `a*`, `a*?`, `x*`, `b|`, `\b`, `\B`, `$`, `(?m)^`, `(?m)$`, `.`, `[^a]`, `\pL`, `a|ab`, `(a)|b`, `\x{FFFD}`}

func main() {
	for _, p := range findAllPatterns {
		re := regexp.MustCompile(p)
		for _, s := range subjects {
			for _, n := range []int{-1, 0, 1, 2} {
				row("FindAllStringIndex", []string{q(p), q(s), strconv.Itoa(n)}, fmt.Sprint(re.FindAllStringIndex(s, n)))
			}
			row("FindAllStringSubmatchIndex", []string{q(p), q(s)}, fmt.Sprint(re.FindAllStringSubmatchIndex(s, -1)))
			row("FindAllString", []string{q(p), q(s)}, fmt.Sprintf("%q", re.FindAllString(s, -1)))
			row("FindAll", []string{q(p), q(s)}, fmt.Sprintf("%q", re.FindAll([]byte(s), -1)))
			row("FindStringIndex", []string{q(p), q(s)}, fmt.Sprint(re.FindStringIndex(s)))
			row("MatchString", []string{q(p), q(s)}, fmt.Sprint(re.MatchString(s)))
			row("ReplaceAllString", []string{q(p), q(s), q("<$0>")}, q(re.ReplaceAllString(s, "<$0>")))
			row("ReplaceAllStringFunc", []string{q(p), q(s)}, q(re.ReplaceAllStringFunc(s, func(m string) string { return "[" + m + "]" })))
			row("ReplaceAll", []string{q(p), q(s), q("-")}, fmt.Sprintf("%q", re.ReplaceAll([]byte(s), []byte("-"))))
			row("Split", []string{q(p), q(s), "-1"}, fmt.Sprintf("%q", re.Split(s, -1)))
		}
	}

	// Submatches: groups that take no part, empty groups, nested groups.
	sub := []struct{ p, s string }{
		{`(a)?(b)?c`, "c ac bc abc"},
		{`(a*)(b*)`, "ab b a"},
		{`((a)|(b))+`, "abba"},
		{`(?P<k>\w+)=(?P<v>\w*)`, "a=1 b= =2 c=3"},
		{`(x)(y)?|(z)`, "xz"},
	}
	for _, c := range sub {
		re := regexp.MustCompile(c.p)
		row("FindStringSubmatch", []string{q(c.p), q(c.s)}, fmt.Sprintf("%q", re.FindStringSubmatch(c.s)))
		row("FindSubmatchIndex", []string{q(c.p), q(c.s)}, fmt.Sprint(re.FindSubmatchIndex([]byte(c.s))))
		row("FindAllStringSubmatch", []string{q(c.p), q(c.s), "-1"}, fmt.Sprintf("%q", re.FindAllStringSubmatch(c.s, -1)))
		row("FindAllSubmatch", []string{q(c.p), q(c.s), "2"}, fmt.Sprintf("%q", re.FindAllSubmatch([]byte(c.s), 2)))
		row("SubexpNames", []string{q(c.p)}, fmt.Sprintf("%q %d", re.SubexpNames(), re.NumSubexp()))
	}

	// Templates of Expand and ReplaceAllString.
	tre := regexp.MustCompile(`(?P<first>\w+)\s(?P<second>\w+)(?P<third>\d)?`)
	src := "hello world, foo bar7"
	templates := []string{"$1", "${1}x", "$1x", "$first.$second", "${first}x", "$$1", "$", "$$", "${", "${1", "${}", "$0", "$3", "$9", "$01", "$10", "$third|", "$-", "a$ b", "${first}${second}", "$firstx", "$é", "${2}$1"}
	for _, tm := range templates {
		row("ReplaceAllString", []string{q(tre.String()), q(src), q(tm)}, q(tre.ReplaceAllString(src, tm)))
		row("ReplaceAllLiteralString", []string{q(tre.String()), q(src), q(tm)}, q(tre.ReplaceAllLiteralString(src, tm)))
		var dst []byte
		for _, m := range tre.FindAllStringSubmatchIndex(src, -1) {
			dst = tre.ExpandString(dst, tm, src, m)
			dst = append(dst, '|')
		}
		row("ExpandString", []string{q(tre.String()), q(src), q(tm)}, q(string(dst)))
		b := []byte(src)
		row("Expand", []string{q(tre.String()), q(src), q(tm)}, q(string(tre.Expand([]byte("pre:"), []byte(tm), b, tre.FindSubmatchIndex(b)))))
	}
	// Expand with a shorter match slice than the groups.
	row("ExpandString", []string{q(tre.String()), q(src), q("$1-$2"), "[0 5 0 5]"}, q(string(tre.ExpandString(nil, "$1-$2", src, []int{0, 5, 0, 5}))))

	// Split's count and its empty cases.
	splits := []struct {
		p, s string
		n    int
	}{
		{`a`, "banana", -1}, {`a`, "banana", 0}, {`a`, "banana", 1}, {`a`, "banana", 2},
		{`z+`, "pizza", -1}, {`z+`, "pizza", 2}, {``, "abc", -1}, {``, "abc", 2}, {``, "", -1},
		{`a*`, "", -1}, {`x*`, "xax", -1}, {`,`, ",a,,b,", -1}, {`\s+`, "  a b  ", -1}, {`b`, "日b本", -1},
	}
	for _, c := range splits {
		row("Split", []string{q(c.p), q(c.s), strconv.Itoa(c.n)}, fmt.Sprintf("%q", regexp.MustCompile(c.p).Split(c.s, c.n)))
	}

	// Leftmost-first, Longest and POSIX.
	longest := []struct{ p, s string }{
		{`a|ab`, "abc"}, {`(a|ab)(c|bcd)`, "abcd"}, {`a*?`, "aaa"}, {`(a+)(a*)`, "aaa"}, {`x*|b`, "bb"},
	}
	for _, c := range longest {
		re := regexp.MustCompile(c.p)
		first := re.FindStringSubmatchIndex(c.s)
		re.Longest()
		row("Longest", []string{q(c.p), q(c.s)}, fmt.Sprint(first, re.FindStringSubmatchIndex(c.s), re.FindAllStringIndex(c.s, -1)))
		if pre, err := regexp.CompilePOSIX(c.p); err == nil {
			row("CompilePOSIX", []string{q(c.p), q(c.s)}, fmt.Sprint(pre.FindStringSubmatchIndex(c.s)))
		} else {
			row("CompilePOSIX", []string{q(c.p), q(c.s)}, err.Error())
		}
	}
	// POSIX anchors are line anchors.
	row("CompilePOSIX", []string{q(`^b$`), q("a\nb\nc")}, fmt.Sprint(regexp.MustCompilePOSIX(`^b$`).FindAllStringIndex("a\nb\nc", -1)))

	// The syntax Go refuses, in Perl and POSIX forms.
	bad := []string{`\C`, `a\C*`, `\Q\C\E`, `\Z`, `(?P=n)`, `a\`, `(?P<>a)`, `(?P<a-b>x)`, `[[:foo:]]`, `x{2}{3}`, `a{1001}`, `(?i)(?z)`, `[a`, `a]`, `\x{110000}`, `(?<n>a)`, `*`, `a++`, `(?P<n>a)(?P<n>b)`, `\pN+\d`}
	for _, p := range bad {
		_, err := regexp.Compile(p)
		row("Compile", []string{q(p)}, fmt.Sprint(err))
		_, err = regexp.CompilePOSIX(p)
		row("CompilePOSIX", []string{q(p)}, fmt.Sprint(err))
	}
	for _, p := range []string{`\d`, `\b`, `(?i)a`, `a*?`, `\pL`} {
		_, err := regexp.CompilePOSIX(p)
		row("CompilePOSIX", []string{q(p)}, fmt.Sprint(err))
	}
	for _, p := range []string{"a\xff", "`", "[\"\n"} {
		func() {
			defer func() { row("MustCompile", []string{q(p)}, q(fmt.Sprint(recover()))) }()
			regexp.MustCompile(p)
		}()
	}

	// Syntax and classes where engines differ: case folding beyond ASCII,
	// Unicode and ASCII classes, quoting, flags, newline handling.
	sem := []struct{ p, s string }{
		{`(?i)k`, "\u212a"}, {`(?i)s`, "\u017f"}, {`(?i)ǅ`, "ǆ ǅ Ǆ"}, {`\pL+`, "héllo wörld"}, {`\p{Lu}`, "abcDef"},
		{`\PL+`, "ab12cd"}, {`[[:^alpha:]]+`, "ab12cd"}, {`[[:word:]]+`, "a_b-c"}, {`\w+`, "héllo"}, {`\d+`, "٣45"},
		{`\s+`, "a\u00a0\t\n b"}, {`\Qa.b\E+`, "a.bb a.b"}, {`(?s).+`, "a\nb"}, {`.+`, "a\nb"}, {`[^a]+`, "b\nc"},
		{`(?m)^\w$`, "a\nb"}, {`(?m)$`, "a\n"}, {`\A\w`, "ab"}, {`x\z`, "x\n"}, {`[\x{10000}-\x{10FFFF}]`, "a\U0001F600"},
		{`\x41\101`, "AA"}, {`[a-c-e]+`, "d-eab"}, {`(?i)[k-l]+`, "KkLl\u212a"}, {`(?U)a+?`, "aaa"}, {`(?i:A)a`, "aa aA"},
		{`\b\w`, "é a"}, {`[\d\-]+`, "1-2"}, {`a{,2}`, "a{,2}"}, {`a{2,}`, "aaaa"}, {`(|a)+`, "aa"}, {`(a|)+`, "aa"},
		{`(a*)+`, "b"}, {`(a+|b+)*c`, "abbac"}, {`\.`, "日."},
	}
	for _, c := range sem {
		re := regexp.MustCompile(c.p)
		row("FindAllStringSubmatchIndex", []string{q(c.p), q(c.s)}, fmt.Sprint(re.FindAllStringSubmatchIndex(c.s, -1)))
	}

	// Searches over a RuneReader count the bytes read.
	for _, c := range []struct{ p, s string }{{`b+`, "a\xffbb"}, {`(.)(b)`, "héb"}, {`x`, "abc"}, {``, ""}} {
		re := regexp.MustCompile(c.p)
		m, err := regexp.MatchReader(c.p, strings.NewReader(c.s))
		row("Reader", []string{q(c.p), q(c.s)}, fmt.Sprint(re.MatchReader(strings.NewReader(c.s)), re.FindReaderIndex(strings.NewReader(c.s)),
			re.FindReaderSubmatchIndex(strings.NewReader(c.s)), m, err))
	}

	// POSIX negated classes leave the newline out.
	for _, p := range []string{`[^a]+`, `[^]a]+`, `[^a-]+`, `[^[:alpha:]]+`, `[^\]]+`, `[a]+`, `[]^]+`} {
		row("CompilePOSIX", []string{q(p), q("ba\n]-c^")}, fmt.Sprint(regexp.MustCompilePOSIX(p).FindAllStringIndex("ba\n]-c^", -1)))
	}

	// QuoteMeta round trips and LiteralPrefix.
	for _, s := range []string{``, `abc`, `a.b*c`, `\.+*?()|[]{}^$`, "日本.語"} {
		qm := regexp.QuoteMeta(s)
		row("QuoteMeta", []string{q(s)}, q(qm)+" "+fmt.Sprint(regexp.MustCompile(qm).MatchString(s)))
	}
	for _, p := range []string{``, `abc`, `abc+`, `ab*`, `ab?c`, `a|b`, `(?i)abc`, `a\.b`, `a.b`, `日本+`, `x(y)`, `[a]bc`, `x(?:y|z)`, `x(?P<n>yz)w`, `x(y)+`, `^abc`, `^abc$`, `a\+b`} {
		pre, complete := regexp.MustCompile(p).LiteralPrefix()
		row("LiteralPrefix", []string{q(p)}, q(pre)+" "+fmt.Sprint(complete))
	}
}
