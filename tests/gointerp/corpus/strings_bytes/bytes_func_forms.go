// The function-taking and special-case forms of bytes and strings, over
// valid and invalid UTF-8: what they give, nil or empty, and the capacity
// of the parts they slice out of the argument.
package main

import (
	"bytes"
	"fmt"
	"strings"
	"unicode"
)

func show(name string, bs [][]byte) {
	fmt.Printf("%s: %d nil=%v", name, len(bs), bs == nil)
	for _, b := range bs {
		fmt.Printf(" %q/%d", b, cap(b))
	}
	fmt.Println()
}

func main() {
	isX := func(r rune) bool { return r == 'x' || r == unicode.ReplacementChar }
	for _, s := range []string{"", "x", "abc", "xxaxbxx", "a\xffx\xfeb", "héllo wörld", "  \t spaced  out\n"} {
		b := []byte(s)
		fmt.Printf("%q: IndexFunc %d LastIndexFunc %d LastIndexAny %d %d\n", s,
			bytes.IndexFunc(b, isX), bytes.LastIndexFunc(b, isX),
			bytes.LastIndexAny(b, "xö"), bytes.LastIndexAny(b, "\uFFFD"))
		l, r := bytes.TrimLeftFunc(b, isX), bytes.TrimRightFunc(b, isX)
		fmt.Printf("  TrimLeftFunc %q nil=%v TrimRightFunc %q nil=%v\n", l, l == nil, r, r == nil)
		show("  FieldsFunc", bytes.FieldsFunc(b, unicode.IsSpace))
		show("  SplitAfter x", bytes.SplitAfter(b, []byte("x")))
		show("  SplitAfterN x 2", bytes.SplitAfterN(b, []byte("x"), 2))
		show("  SplitAfterN '' 3", bytes.SplitAfterN(b, nil, 3))
		show("  SplitAfterN x 0", bytes.SplitAfterN(b, []byte("x"), 0))
		m := bytes.Map(func(r rune) rune {
			if r == 'x' {
				return -1
			}
			return unicode.ToUpper(r)
		}, b)
		fmt.Printf("  Map %q nil=%v ToValidUTF8 %q\n", m, m == nil, bytes.ToValidUTF8(b, []byte("?")))
	}
	fmt.Printf("%q\n", bytes.ToValidUTF8([]byte("a\xff\xfe\xfdb\xc3"), []byte("<bad>")))
	fmt.Printf("%q %q %q\n", bytes.ToUpperSpecial(unicode.TurkishCase, []byte("iıİI")),
		bytes.ToLowerSpecial(unicode.TurkishCase, []byte("iıİI")),
		bytes.ToTitleSpecial(unicode.AzeriCase, []byte("iı")))
	fmt.Println(strings.ToUpperSpecial(unicode.TurkishCase, "istanbul"), strings.ToLowerSpecial(unicode.TurkishCase, "ISTANBUL"),
		strings.ToTitleSpecial(unicode.TurkishCase, "i"))
	fmt.Println(unicode.TurkishCase.ToUpper('a'), unicode.TurkishCase.ToLower('İ'), unicode.SpecialCase(nil).ToUpper('ß'))
	upperLower := unicode.SpecialCase{{0x100, 0x10F, [unicode.MaxCase]rune{unicode.UpperLower, unicode.UpperLower, unicode.UpperLower}}}
	fmt.Println(upperLower.ToUpper(0x101), upperLower.ToLower(0x100), upperLower.ToTitle(0x103), upperLower.ToUpper(0x110))

	for _, r := range []*strings.Replacer{
		strings.NewReplacer("", "X", "o", "O"),
		strings.NewReplacer("", "X"),
		strings.NewReplacer("a", "", "b", "B"),
		strings.NewReplacer("aaa", "3", "aa", "2", "a", "1"),
		strings.NewReplacer("a", "1", "a", "2"),
	} {
		var sb strings.Builder
		n, err := r.WriteString(&sb, "oaaaaob é")
		fmt.Printf("%q %q %d %v\n", r.Replace("oaaaaob é"), sb.String(), n, err)
	}

	sr := strings.NewReader("0123456789")
	for _, c := range []struct {
		off    int64
		whence int
	}{{3, 0}, {2, 1}, {-1, 2}, {-20, 1}, {5, 7}, {20, 0}} {
		pos, err := sr.Seek(c.off, c.whence)
		fmt.Println("Seek", pos, err)
	}
	sr.Seek(4, 0)
	var sb strings.Builder
	n, err := sr.WriteTo(&sb)
	fmt.Println("WriteTo", n, err, sb.String(), sr.Len())

	copied := func(f func(b *strings.Builder)) (msg any) {
		defer func() { msg = recover() }()
		var a strings.Builder
		a.WriteByte('x')
		b := a
		f(&b)
		return nil
	}
	fmt.Println(copied(func(b *strings.Builder) { b.WriteString("y") }))
	fmt.Println(copied(func(b *strings.Builder) { b.Grow(10) }))
	fmt.Println(copied(func(b *strings.Builder) { _ = b.String() + fmt.Sprint(b.Len()) }))
	fmt.Println(copied(func(b *strings.Builder) { b.Reset(); b.WriteString("ok") }))
}
