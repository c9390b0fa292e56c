package regexp

import (
	"errors"
	"io"
	"strconv"
	"unicode/utf8"
)

// Regexp is a compiled regular expression. Its methods may be called from
// several goroutines at once, except Longest.
type Regexp struct {
	expr           string
	h              []byte // the compiled expression
	numSubexp      int
	subexpNames    []string
	prefix         string
	prefixComplete bool
	posix          bool
	longest        bool
}

// compile gives the compiled expression, its group names and literal
// prefix, or the error text.
func compile(expr string, posix, longest bool) (h []byte, names []string, prefix string, complete bool, msg string)

// match tells whether the expression matches b (isB) or s.
func match(h []byte, b []byte, s string, isB bool) bool

// exec gives the offsets of up to n leftmost-first matches (all when n < 0),
// 2*ncap each, skipping an empty match right after the previous one; nil
// when there is none.
func exec(h []byte, b []byte, s string, isB bool, n int, ncap int) []int

// spans gives the offsets of the matches ReplaceAll replaces.
func spans(h []byte, b []byte, s string, isB bool) []int

// replace gives the subject with every match replaced by repl (expanded
// unless literal).
func replace(h []byte, b []byte, s string, isB bool, repl string, literal bool) string
func replaceBytes(h []byte, b []byte, s string, isB bool, repl string, literal bool) []byte

// expand gives template with the groups of match (offsets into the subject)
// put in.
func expand(h []byte, template string, b []byte, s string, isB bool, match []int) string

func doCompile(expr string, posix bool) (*Regexp, error) {
	h, names, prefix, complete, msg := compile(expr, posix, posix)
	if msg != "" {
		return nil, errors.New(msg)
	}
	return &Regexp{expr: expr, h: h, numSubexp: len(names) - 1, subexpNames: names,
		prefix: prefix, prefixComplete: complete, posix: posix, longest: posix}, nil
}

func Compile(expr string) (*Regexp, error)      { return doCompile(expr, false) }
func CompilePOSIX(expr string) (*Regexp, error) { return doCompile(expr, true) }

func quote(s string) string {
	if strconv.CanBackquote(s) {
		return "`" + s + "`"
	}
	return strconv.Quote(s)
}

func MustCompile(str string) *Regexp {
	re, err := Compile(str)
	if err != nil {
		panic(`regexp: Compile(` + quote(str) + `): ` + err.Error())
	}
	return re
}

func MustCompilePOSIX(str string) *Regexp {
	re, err := CompilePOSIX(str)
	if err != nil {
		panic(`regexp: CompilePOSIX(` + quote(str) + `): ` + err.Error())
	}
	return re
}

func MatchString(pattern string, s string) (matched bool, err error) {
	re, err := Compile(pattern)
	if err != nil {
		return false, err
	}
	return re.MatchString(s), nil
}

func Match(pattern string, b []byte) (matched bool, err error) {
	re, err := Compile(pattern)
	if err != nil {
		return false, err
	}
	return re.Match(b), nil
}

func (re *Regexp) String() string { return re.expr }

func (re *Regexp) Copy() *Regexp {
	c := *re
	return &c
}

// Longest makes future searches leftmost-longest.
func (re *Regexp) Longest() {
	if re.longest {
		return
	}
	h, _, _, _, _ := compile(re.expr, re.posix, true)
	re.h = h
	re.longest = true
}

func (re *Regexp) NumSubexp() int         { return re.numSubexp }
func (re *Regexp) SubexpNames() []string { return re.subexpNames }

func (re *Regexp) SubexpIndex(name string) int {
	if name != "" {
		for i, s := range re.subexpNames {
			if name == s {
				return i
			}
		}
	}
	return -1
}

func (re *Regexp) LiteralPrefix() (prefix string, complete bool) {
	return re.prefix, re.prefixComplete
}

func (re *Regexp) MatchString(s string) bool { return match(re.h, nil, s, false) }
func (re *Regexp) Match(b []byte) bool        { return match(re.h, b, "", true) }

func (re *Regexp) Find(b []byte) []byte {
	a := exec(re.h, b, "", true, 1, 1)
	if a == nil {
		return nil
	}
	return b[a[0]:a[1]:a[1]]
}

func (re *Regexp) FindIndex(b []byte) (loc []int) { return exec(re.h, b, "", true, 1, 1) }

func (re *Regexp) FindString(s string) string {
	a := exec(re.h, nil, s, false, 1, 1)
	if a == nil {
		return ""
	}
	return s[a[0]:a[1]]
}

func (re *Regexp) FindStringIndex(s string) (loc []int) { return exec(re.h, nil, s, false, 1, 1) }

func (re *Regexp) FindSubmatch(b []byte) [][]byte {
	a := exec(re.h, b, "", true, 1, re.numSubexp+1)
	if a == nil {
		return nil
	}
	ret := make([][]byte, 1+re.numSubexp)
	for i := range ret {
		if a[2*i] >= 0 {
			ret[i] = b[a[2*i]:a[2*i+1]:a[2*i+1]]
		}
	}
	return ret
}

// Run straight from C++, being called once per record by most programs.
func (re *Regexp) FindSubmatchIndex(b []byte) []int

func (re *Regexp) FindStringSubmatch(s string) []string {
	a := exec(re.h, nil, s, false, 1, re.numSubexp+1)
	if a == nil {
		return nil
	}
	ret := make([]string, 1+re.numSubexp)
	for i := range ret {
		if a[2*i] >= 0 {
			ret[i] = s[a[2*i]:a[2*i+1]]
		}
	}
	return ret
}

func (re *Regexp) FindStringSubmatchIndex(s string) []int

func (re *Regexp) FindAll(b []byte, n int) [][]byte {
	a := exec(re.h, b, "", true, n, 1)
	if a == nil {
		return nil
	}
	result := make([][]byte, 0, len(a)/2)
	for i := 0; i < len(a); i += 2 {
		result = append(result, b[a[i]:a[i+1]:a[i+1]])
	}
	return result
}

func (re *Regexp) FindAllIndex(b []byte, n int) [][]int {
	return split(exec(re.h, b, "", true, n, 1), 2)
}

func (re *Regexp) FindAllString(s string, n int) []string {
	a := exec(re.h, nil, s, false, n, 1)
	if a == nil {
		return nil
	}
	result := make([]string, 0, len(a)/2)
	for i := 0; i < len(a); i += 2 {
		result = append(result, s[a[i]:a[i+1]])
	}
	return result
}

func (re *Regexp) FindAllStringIndex(s string, n int) [][]int {
	return split(exec(re.h, nil, s, false, n, 1), 2)
}

func (re *Regexp) FindAllSubmatch(b []byte, n int) [][][]byte {
	w := 2 * (re.numSubexp + 1)
	a := exec(re.h, b, "", true, n, re.numSubexp+1)
	if a == nil {
		return nil
	}
	result := make([][][]byte, 0, len(a)/w)
	for k := 0; k < len(a); k += w {
		slice := make([][]byte, re.numSubexp+1)
		for j := range slice {
			if a[k+2*j] >= 0 {
				slice[j] = b[a[k+2*j]:a[k+2*j+1]:a[k+2*j+1]]
			}
		}
		result = append(result, slice)
	}
	return result
}

func (re *Regexp) FindAllSubmatchIndex(b []byte, n int) [][]int {
	return split(exec(re.h, b, "", true, n, re.numSubexp+1), 2*(re.numSubexp+1))
}

func (re *Regexp) FindAllStringSubmatch(s string, n int) [][]string {
	w := 2 * (re.numSubexp + 1)
	a := exec(re.h, nil, s, false, n, re.numSubexp+1)
	if a == nil {
		return nil
	}
	result := make([][]string, 0, len(a)/w)
	for k := 0; k < len(a); k += w {
		slice := make([]string, re.numSubexp+1)
		for j := range slice {
			if a[k+2*j] >= 0 {
				slice[j] = s[a[k+2*j]:a[k+2*j+1]]
			}
		}
		result = append(result, slice)
	}
	return result
}

func (re *Regexp) FindAllStringSubmatchIndex(s string, n int) [][]int {
	return split(exec(re.h, nil, s, false, n, re.numSubexp+1), 2*(re.numSubexp+1))
}

// split cuts a into pieces of w.
func split(a []int, w int) [][]int {
	if a == nil {
		return nil
	}
	result := make([][]int, 0, len(a)/w)
	for k := 0; k < len(a); k += w {
		result = append(result, a[k:k+w:k+w])
	}
	return result
}

func (re *Regexp) ReplaceAllString(src, repl string) string {
	return replace(re.h, nil, src, false, repl, false)
}

func (re *Regexp) ReplaceAllLiteralString(src, repl string) string {
	return replace(re.h, nil, src, false, repl, true)
}

func (re *Regexp) ReplaceAll(src, repl []byte) []byte {
	return replaceBytes(re.h, src, "", true, string(repl), false)
}

func (re *Regexp) ReplaceAllLiteral(src, repl []byte) []byte {
	return replaceBytes(re.h, src, "", true, string(repl), true)
}

func (re *Regexp) ReplaceAllStringFunc(src string, repl func(string) string) string {
	a := spans(re.h, nil, src, false)
	var buf []byte
	last := 0
	for i := 0; i < len(a); i += 2 {
		buf = append(buf, src[last:a[i]]...)
		buf = append(buf, repl(src[a[i]:a[i+1]])...)
		last = a[i+1]
	}
	buf = append(buf, src[last:]...)
	return string(buf)
}

func (re *Regexp) ReplaceAllFunc(src []byte, repl func([]byte) []byte) []byte {
	a := spans(re.h, src, "", true)
	var buf []byte
	last := 0
	for i := 0; i < len(a); i += 2 {
		buf = append(buf, src[last:a[i]]...)
		buf = append(buf, repl(src[a[i]:a[i+1]])...)
		last = a[i+1]
	}
	return append(buf, src[last:]...)
}

func (re *Regexp) Expand(dst []byte, template []byte, src []byte, match []int) []byte {
	return append(dst, expand(re.h, string(template), src, "", true, match)...)
}

func (re *Regexp) ExpandString(dst []byte, template string, src string, match []int) []byte {
	return append(dst, expand(re.h, template, nil, src, false, match)...)
}

func (re *Regexp) Split(s string, n int) []string {
	if n == 0 {
		return nil
	}
	if len(re.expr) > 0 && len(s) == 0 {
		return []string{""}
	}
	matches := re.FindAllStringIndex(s, n)
	strings := make([]string, 0, len(matches))
	beg := 0
	end := 0
	for _, match := range matches {
		if n > 0 && len(strings) == n-1 {
			break
		}
		end = match[0]
		if match[1] != 0 {
			strings = append(strings, s[beg:end])
		}
		beg = match[1]
	}
	if end != len(s) {
		strings = append(strings, s[beg:])
	}
	return strings
}

// readAll gives the runes of r up to its end or first error, encoded; a
// search over a reader reads it whole (Go's stops at the match, with the
// same result).
func readAll(r io.RuneReader) []byte {
	var b []byte
	for {
		c, size, err := r.ReadRune()
		if err != nil {
			return b
		}
		if c == utf8.RuneError && size == 1 {
			// A bad byte keeps its width: offsets count what was read.
			b = append(b, 0xff)
			continue
		}
		b = utf8.AppendRune(b, c)
	}
}

func (re *Regexp) MatchReader(r io.RuneReader) bool { return re.Match(readAll(r)) }

func (re *Regexp) FindReaderIndex(r io.RuneReader) (loc []int) { return re.FindIndex(readAll(r)) }

func (re *Regexp) FindReaderSubmatchIndex(r io.RuneReader) []int {
	return re.FindSubmatchIndex(readAll(r))
}

func MatchReader(pattern string, r io.RuneReader) (matched bool, err error) {
	re, err := Compile(pattern)
	if err != nil {
		return false, err
	}
	return re.MatchReader(r), nil
}

func special(b byte) bool {
	switch b {
	case '\\', '.', '+', '*', '?', '(', ')', '|', '[', ']', '{', '}', '^', '$':
		return true
	}
	return false
}

func QuoteMeta(s string) string {
	var i int
	for i = 0; i < len(s); i++ {
		if special(s[i]) {
			break
		}
	}
	if i >= len(s) {
		return s
	}
	b := make([]byte, 2*len(s)-i)
	copy(b, s[:i])
	j := i
	for ; i < len(s); i++ {
		if special(s[i]) {
			b[j] = '\\'
			j++
		}
		b[j] = s[i]
		j++
	}
	return string(b[:j])
}
