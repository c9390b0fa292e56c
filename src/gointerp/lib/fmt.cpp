// Package fmt: formatting natively (fmt_print.cpp), printing and error
// wrapping in Go.
#include "gointerp/lib/fmt_print.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kFmtSource = R"(package fmt

import (
	"errors"
	"io"
	"math"
	"os"
	"strconv"
	"unicode/utf8"
)

type Stringer interface {
	String() string
}

type GoStringer interface {
	GoString() string
}

type State interface {
	Write(b []byte) (n int, err error)
	Width() (wid int, ok bool)
	Precision() (prec int, ok bool)
	Flag(c int) bool
}

type Formatter interface {
	Format(f State, verb rune)
}

// pp is the State a Format method is given: a handle on the printer that
// called it, good for that call only.
type pp uintptr

func (p pp) Write(b []byte) (ret int, err error)
func (p pp) WriteString(s string) (ret int, err error)
func (p pp) Width() (wid int, ok bool)
func (p pp) Precision() (prec int, ok bool)
func (p pp) Flag(b int) bool

// The printers take the State's type from their last operand.
func sprint(a []any, s State) string
func sprintln(a []any, s State) string
func sprintf(format string, a []any, s State) string

func Sprint(a ...any) string {
	return sprint(a, pp(0))
}

func Sprintln(a ...any) string {
	return sprintln(a, pp(0))
}

func Sprintf(format string, a ...any) string {
	return sprintf(format, a, pp(0))
}

func Print(a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprint(a, pp(0)))
}

func Println(a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprintln(a, pp(0)))
}

func Printf(format string, a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprintf(format, a, pp(0)))
}

func Fprint(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(sprint(a, pp(0))))
}

func Fprintln(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(sprintln(a, pp(0))))
}

func Fprintf(w io.Writer, format string, a ...any) (n int, err error) {
	return w.Write([]byte(sprintf(format, a, pp(0))))
}

func Append(b []byte, a ...any) []byte {
	return append(b, sprint(a, pp(0))...)
}

func Appendf(b []byte, format string, a ...any) []byte {
	return append(b, sprintf(format, a, pp(0))...)
}

func Appendln(b []byte, a ...any) []byte {
	return append(b, sprintln(a, pp(0))...)
}

type wrapError struct {
	msg string
	err error
}

func (e *wrapError) Error() string {
	return e.msg
}

func (e *wrapError) Unwrap() error {
	return e.err
}

// errorf formats as Sprintf and gives the operand of a valid %w.
func errorf(format string, a []any, s State) (string, error)

func Errorf(format string, a ...any) error {
	s, wrapped := errorf(format, a, pp(0))
	if wrapped == nil {
		return errors.New(s)
	}
	return &wrapError{s, wrapped}
}

)";

constexpr std::string_view kFmtScanSource = R"go(
// Scanning: the text is read a rune at a time (through the reader's own
// ReadRune and UnreadRune when it has them, else a byte at a time, so that
// no more is consumed than scanned); a failure panics with a scanError that
// the entry points turn into their error.

type ScanState interface {
	ReadRune() (r rune, size int, err error)
	UnreadRune() error
	SkipSpace()
	Token(skipSpace bool, f func(rune) bool) (token []byte, err error)
	Width() (wid int, ok bool)
	Read(buf []byte) (n int, err error)
}

type Scanner interface {
	Scan(state ScanState, verb rune) error
}

type scanError struct {
	err error
}

const (
	eof     = -1
	hugeWid = 1 << 30

	binaryDigits      = "01_"
	octalDigits       = "01234567_"
	decimalDigits     = "0123456789_"
	hexadecimalDigits = "0123456789aAbBcCdDeEfF_"
	sign              = "+-"
	period            = "."
	exponent          = "eEpP"
	floatVerbs        = "beEfFgGv"
)

var errBool = errors.New("syntax error scanning boolean")
var errComplex = errors.New("syntax error scanning complex number")

type stringReader string

func (r *stringReader) Read(b []byte) (n int, err error) {
	n = copy(b, *r)
	*r = (*r)[n:]
	if n == 0 {
		err = io.EOF
	}
	return
}

// byteRunes reads runes from a plain reader a byte at a time; the bytes
// read past an invalid encoding wait in pend.
type byteRunes struct {
	r     io.Reader
	pend  []byte
	one   [1]byte
	last  rune
	size  int
	unread bool
}

func (b *byteRunes) readByte() (byte, error) {
	if len(b.pend) > 0 {
		c := b.pend[0]
		b.pend = b.pend[1:]
		return c, nil
	}
	n, err := io.ReadFull(b.r, b.one[:])
	if n != 1 {
		return 0, err
	}
	return b.one[0], nil
}

func (b *byteRunes) ReadRune() (r rune, size int, err error) {
	if b.unread {
		b.unread = false
		return b.last, b.size, nil
	}
	c, err := b.readByte()
	if err != nil {
		return 0, 0, err
	}
	if c < utf8.RuneSelf {
		b.last, b.size = rune(c), 1
		return b.last, 1, nil
	}
	buf := []byte{c}
	for !utf8.FullRune(buf) {
		c, err = b.readByte()
		if err != nil {
			if err != io.EOF {
				return 0, 0, err
			}
			break
		}
		buf = append(buf, c)
	}
	r, size = utf8.DecodeRune(buf)
	if size < len(buf) {
		b.pend = append(append([]byte(nil), buf[size:]...), b.pend...)
	}
	b.last, b.size = r, size
	return r, size, nil
}

func (b *byteRunes) UnreadRune() error {
	if b.unread || b.size == 0 {
		return errors.New("fmt: scanning called UnreadRune with no rune available")
	}
	b.unread = true
	return nil
}

type ss struct {
	rs        io.RuneScanner
	buf       []byte
	count     int
	atEOF     bool
	nlIsEnd   bool
	nlIsSpace bool
	argLimit  int
	limit     int
	maxWid    int
}

func newScanState(r io.Reader, nlIsSpace, nlIsEnd bool) *ss {
	s := &ss{nlIsSpace: nlIsSpace, nlIsEnd: nlIsEnd, argLimit: hugeWid, limit: hugeWid, maxWid: hugeWid}
	if rs, ok := r.(io.RuneScanner); ok {
		s.rs = rs
	} else {
		s.rs = &byteRunes{r: r}
	}
	return s
}

func (s *ss) Read(buf []byte) (n int, err error) {
	return 0, errors.New("ScanState's Read should not be called. Use ReadRune")
}

func (s *ss) ReadRune() (r rune, size int, err error) {
	if s.atEOF || s.count >= s.argLimit {
		return 0, 0, io.EOF
	}
	r, size, err = s.rs.ReadRune()
	if err == nil {
		s.count++
		if s.nlIsEnd && r == '\n' {
			s.atEOF = true
		}
	} else if err == io.EOF {
		s.atEOF = true
	}
	return
}

func (s *ss) Width() (wid int, ok bool) {
	if s.maxWid == hugeWid {
		return 0, false
	}
	return s.maxWid, true
}

func (s *ss) getRune() rune {
	r, _, err := s.ReadRune()
	if err != nil {
		if err == io.EOF {
			return eof
		}
		s.error(err)
	}
	return r
}

func (s *ss) mustReadRune() rune {
	r := s.getRune()
	if r == eof {
		s.error(io.ErrUnexpectedEOF)
	}
	return r
}

func (s *ss) UnreadRune() error {
	s.rs.UnreadRune()
	s.atEOF = false
	s.count--
	return nil
}

func (s *ss) error(err error) { panic(scanError{err}) }

func (s *ss) errorString(err string) { panic(scanError{errors.New(err)}) }

func (s *ss) Token(skipSpace bool, f func(rune) bool) (tok []byte, err error) {
	defer func() {
		if e := recover(); e != nil {
			if se, ok := e.(scanError); ok {
				err = se.err
			} else {
				panic(e)
			}
		}
	}()
	if f == nil {
		f = notSpace
	}
	s.buf = s.buf[:0]
	tok = s.token(skipSpace, f)
	return
}

func isSpace(r rune) bool {
	switch {
	case r == ' ', 0x09 <= r && r <= 0x0d, r == 0x85, r == 0xa0, r == 0x1680, 0x2000 <= r && r <= 0x200a,
		r == 0x2028, r == 0x2029, r == 0x202f, r == 0x205f, r == 0x3000:
		return true
	}
	return false
}

func notSpace(r rune) bool { return !isSpace(r) }

func (s *ss) SkipSpace() {
	for {
		r := s.getRune()
		if r == eof {
			return
		}
		if r == '\r' && s.peek("\n") {
			continue
		}
		if r == '\n' {
			if s.nlIsSpace {
				continue
			}
			s.errorString("unexpected newline")
			return
		}
		if !isSpace(r) {
			s.UnreadRune()
			break
		}
	}
}

func (s *ss) token(skipSpace bool, f func(rune) bool) []byte {
	if skipSpace {
		s.SkipSpace()
	}
	for {
		r := s.getRune()
		if r == eof {
			break
		}
		if !f(r) {
			s.UnreadRune()
			break
		}
		s.buf = utf8.AppendRune(s.buf, r)
	}
	return s.buf
}

func indexRune(s string, r rune) int {
	for i, c := range s {
		if c == r {
			return i
		}
	}
	return -1
}

// consume reads the next rune and, when it is one of ok, keeps it (in buf
// when accept); a rune that is not is put back only when accept.
func (s *ss) consume(ok string, accept bool) bool {
	r := s.getRune()
	if r == eof {
		return false
	}
	if indexRune(ok, r) >= 0 {
		if accept {
			s.buf = utf8.AppendRune(s.buf, r)
		}
		return true
	}
	if r != eof && accept {
		s.UnreadRune()
	}
	return false
}

func (s *ss) peek(ok string) bool {
	r := s.getRune()
	if r != eof {
		s.UnreadRune()
	}
	return indexRune(ok, r) >= 0
}

func (s *ss) notEOF() {
	if r := s.getRune(); r == eof {
		panic(io.EOF)
	}
	s.UnreadRune()
}

func (s *ss) accept(ok string) bool { return s.consume(ok, true) }

func (s *ss) okVerb(verb rune, okVerbs, typ string) bool {
	for _, v := range okVerbs {
		if v == verb {
			return true
		}
	}
	s.errorString("bad verb '%" + string(verb) + "' for " + typ)
	return false
}

func (s *ss) scanBool(verb rune) bool {
	s.SkipSpace()
	s.notEOF()
	if !s.okVerb(verb, "tv", "boolean") {
		return false
	}
	switch s.getRune() {
	case '0':
		return false
	case '1':
		return true
	case 't', 'T':
		if s.accept("rR") && (!s.accept("uU") || !s.accept("eE")) {
			s.error(errBool)
		}
		return true
	case 'f', 'F':
		if s.accept("aA") && (!s.accept("lL") || !s.accept("sS") || !s.accept("eE")) {
			s.error(errBool)
		}
		return false
	}
	return false
}

func (s *ss) getBase(verb rune) (base int, digits string) {
	s.okVerb(verb, "bdoUxXv", "integer")
	base, digits = 10, decimalDigits
	switch verb {
	case 'b':
		base, digits = 2, binaryDigits
	case 'o':
		base, digits = 8, octalDigits
	case 'x', 'X', 'U':
		base, digits = 16, hexadecimalDigits
	}
	return
}

func (s *ss) scanNumber(digits string, haveDigits bool) string {
	if !haveDigits {
		s.notEOF()
		if !s.accept(digits) {
			s.errorString("expected integer")
		}
	}
	for s.accept(digits) {
	}
	return string(s.buf)
}

func (s *ss) scanRune(bitSize int) int64 {
	s.notEOF()
	r := s.getRune()
	n := uint(bitSize)
	x := (int64(r) << (64 - n)) >> (64 - n)
	if x != int64(r) {
		s.errorString("overflow on character value " + string(r))
	}
	return int64(r)
}

func (s *ss) scanBasePrefix() (base int, digits string, zeroFound bool) {
	if !s.peek("0") {
		return 0, decimalDigits, false
	}
	s.accept("0")
	switch {
	case s.peek("bB"):
		s.consume("bB", true)
		return 0, binaryDigits, true
	case s.peek("oO"):
		s.consume("oO", true)
		return 0, octalDigits, true
	case s.peek("xX"):
		s.consume("xX", true)
		return 0, hexadecimalDigits, true
	}
	return 0, octalDigits, true
}

func (s *ss) scanInt(verb rune, bitSize int) int64 {
	if verb == 'c' {
		return s.scanRune(bitSize)
	}
	s.SkipSpace()
	s.notEOF()
	base, digits := s.getBase(verb)
	haveDigits := false
	if verb == 'U' {
		if !s.consume("U", false) || !s.consume("+", false) {
			s.errorString("bad unicode format ")
		}
	} else {
		s.accept(sign)
		if verb == 'v' {
			base, digits, haveDigits = s.scanBasePrefix()
		}
	}
	tok := s.scanNumber(digits, haveDigits)
	i, err := strconv.ParseInt(tok, base, 64)
	if err != nil {
		s.error(err)
	}
	n := uint(bitSize)
	x := (i << (64 - n)) >> (64 - n)
	if x != i {
		s.errorString("integer overflow on token " + tok)
	}
	return i
}

func (s *ss) scanUint(verb rune, bitSize int) uint64 {
	if verb == 'c' {
		return uint64(s.scanRune(bitSize))
	}
	s.SkipSpace()
	s.notEOF()
	base, digits := s.getBase(verb)
	haveDigits := false
	if verb == 'U' {
		if !s.consume("U", false) || !s.consume("+", false) {
			s.errorString("bad unicode format ")
		}
	} else if verb == 'v' {
		base, digits, haveDigits = s.scanBasePrefix()
	}
	tok := s.scanNumber(digits, haveDigits)
	i, err := strconv.ParseUint(tok, base, 64)
	if err != nil {
		s.error(err)
	}
	n := uint(bitSize)
	x := (i << (64 - n)) >> (64 - n)
	if x != i {
		s.errorString("unsigned integer overflow on token " + tok)
	}
	return i
}

func (s *ss) floatToken() string {
	s.buf = s.buf[:0]
	if s.accept("nN") && s.accept("aA") && s.accept("nN") {
		return string(s.buf)
	}
	s.accept(sign)
	if s.accept("iI") && s.accept("nN") && s.accept("fF") {
		return string(s.buf)
	}
	digits := decimalDigits
	exp := exponent
	if s.accept("0") && s.accept("xX") {
		digits = hexadecimalDigits
		exp = "pP"
	}
	for s.accept(digits) {
	}
	if s.accept(period) {
		for s.accept(digits) {
		}
	}
	if s.accept(exp) {
		s.accept(sign)
		for s.accept(decimalDigits) {
		}
	}
	return string(s.buf)
}

func (s *ss) complexTokens() (real, imag string) {
	parens := s.accept("(")
	real = s.floatToken()
	s.buf = s.buf[:0]
	if !s.accept("+-") {
		s.error(errComplex)
	}
	imagSign := string(s.buf)
	imag = s.floatToken()
	if !s.accept("i") {
		s.error(errComplex)
	}
	if parens && !s.accept(")") {
		s.error(errComplex)
	}
	return real, imagSign + imag
}

func hasX(s string) bool {
	for i := 0; i < len(s); i++ {
		if s[i] == 'x' || s[i] == 'X' {
			return true
		}
	}
	return false
}

// A decimal mantissa with a binary exponent ("1.5p3") is taken as well.
func (s *ss) convertFloat(str string, n int) float64 {
	if p := indexRune(str, 'p'); p >= 0 && !hasX(str) {
		f, err := strconv.ParseFloat(str[:p], n)
		if err != nil {
			if e, ok := err.(*strconv.NumError); ok {
				e.Num = str
			}
			s.error(err)
		}
		m, err := strconv.Atoi(str[p+1:])
		if err != nil {
			if e, ok := err.(*strconv.NumError); ok {
				e.Num = str
			}
			s.error(err)
		}
		return math.Ldexp(f, m)
	}
	f, err := strconv.ParseFloat(str, n)
	if err != nil {
		s.error(err)
	}
	return f
}

func (s *ss) scanFloat(verb rune, n int, typ string) float64 {
	if !s.okVerb(verb, floatVerbs, typ) {
		return 0
	}
	s.SkipSpace()
	s.notEOF()
	return s.convertFloat(s.floatToken(), n)
}

func (s *ss) scanComplex(verb rune, n int) complex128 {
	if !s.okVerb(verb, floatVerbs, "complex") {
		return 0
	}
	s.SkipSpace()
	s.notEOF()
	sreal, simag := s.complexTokens()
	real := s.convertFloat(sreal, n/2)
	imag := s.convertFloat(simag, n/2)
	return complex(real, imag)
}

func (s *ss) convertString(verb rune) (str string) {
	if !s.okVerb(verb, "svqxX", "string") {
		return ""
	}
	s.SkipSpace()
	s.notEOF()
	switch verb {
	case 'q':
		str = s.quotedString()
	case 'x', 'X':
		str = s.hexString()
	default:
		str = string(s.token(true, notSpace))
	}
	return
}

func (s *ss) quotedString() string {
	s.notEOF()
	quote := s.getRune()
	switch quote {
	case '`':
		for {
			r := s.mustReadRune()
			if r == quote {
				break
			}
			s.buf = utf8.AppendRune(s.buf, r)
		}
		return string(s.buf)
	case '"':
		s.buf = append(s.buf, '"')
		for {
			r := s.mustReadRune()
			s.buf = utf8.AppendRune(s.buf, r)
			if r == '\\' {
				s.buf = utf8.AppendRune(s.buf, s.mustReadRune())
			} else if r == '"' {
				break
			}
		}
		result, err := strconv.Unquote(string(s.buf))
		if err != nil {
			s.error(err)
		}
		return result
	}
	s.errorString("expected quoted string")
	return ""
}

func hexDigit(d rune) (int, bool) {
	switch {
	case '0' <= d && d <= '9':
		return int(d - '0'), true
	case 'a' <= d && d <= 'f':
		return int(d-'a') + 10, true
	case 'A' <= d && d <= 'F':
		return int(d-'A') + 10, true
	}
	return -1, false
}

func (s *ss) hexByte() (b byte, ok bool) {
	rune1 := s.getRune()
	if rune1 == eof {
		return
	}
	value1, ok := hexDigit(rune1)
	if !ok {
		s.UnreadRune()
		return
	}
	value2, ok := hexDigit(s.mustReadRune())
	if !ok {
		s.errorString("illegal hex digit")
		return
	}
	return byte(value1<<4 | value2), true
}

func (s *ss) hexString() string {
	s.notEOF()
	for {
		b, ok := s.hexByte()
		if !ok {
			break
		}
		s.buf = append(s.buf, b)
	}
	if len(s.buf) == 0 {
		s.errorString("no hex data for %x string")
		return ""
	}
	return string(s.buf)
}

func (s *ss) scanPercent() {
	s.SkipSpace()
	s.notEOF()
	if !s.accept("%") {
		s.errorString("missing literal %")
	}
}

// The operands scanned: pointers to the basic types, []byte, and Scanners.
// Another pointer (to a named type of them) is refused, with its type.
func (s *ss) scanOne(verb rune, arg any) {
	s.buf = s.buf[:0]
	if v, ok := arg.(Scanner); ok {
		err := v.Scan(s, verb)
		if err != nil {
			if err == io.EOF {
				err = io.ErrUnexpectedEOF
			}
			s.error(err)
		}
		return
	}
	switch v := arg.(type) {
	case *bool:
		*v = s.scanBool(verb)
	case *complex64:
		*v = complex64(s.scanComplex(verb, 64))
	case *complex128:
		*v = s.scanComplex(verb, 128)
	case *int:
		*v = int(s.scanInt(verb, 64))
	case *int8:
		*v = int8(s.scanInt(verb, 8))
	case *int16:
		*v = int16(s.scanInt(verb, 16))
	case *int32:
		*v = int32(s.scanInt(verb, 32))
	case *int64:
		*v = s.scanInt(verb, 64)
	case *uint:
		*v = uint(s.scanUint(verb, 64))
	case *uint8:
		*v = uint8(s.scanUint(verb, 8))
	case *uint16:
		*v = uint16(s.scanUint(verb, 16))
	case *uint32:
		*v = uint32(s.scanUint(verb, 32))
	case *uint64:
		*v = s.scanUint(verb, 64)
	case *uintptr:
		*v = uintptr(s.scanUint(verb, 64))
	case *float32:
		*v = float32(s.scanFloat(verb, 32, "float32"))
	case *float64:
		*v = s.scanFloat(verb, 64, "float64")
	case *string:
		*v = s.convertString(verb)
	case *[]byte:
		*v = []byte(s.convertString(verb))
	default:
		s.scanNamed(verb, arg)
	}
}

// What a pointer of another type points at, by its underlying type (the
// natives read the type descriptor): 0 nothing scannable, else one of the
// kinds below with its size in bits.
const (
	kindBool = 1 + iota
	kindInt
	kindUint
	kindFloat
	kindComplex
	kindString
	kindBytes
)

func pointee(arg any) (kind, bits int)
func storeInt(arg any, v int64)
func storeFloat(arg any, v float64)
func storeComplex(arg any, v complex128)
func storeString(arg any, v string, bytes bool)

func (s *ss) scanNamed(verb rune, arg any) {
	kind, bits := pointee(arg)
	switch kind {
	case kindBool:
		b := int64(0)
		if s.scanBool(verb) {
			b = 1
		}
		storeInt(arg, b)
	case kindInt:
		storeInt(arg, s.scanInt(verb, bits))
	case kindUint:
		storeInt(arg, int64(s.scanUint(verb, bits)))
	case kindFloat:
		// As Go's reflection path: any verb.
		s.SkipSpace()
		s.notEOF()
		storeFloat(arg, s.convertFloat(s.floatToken(), bits))
	case kindComplex:
		storeComplex(arg, s.scanComplex(verb, bits))
	case kindString, kindBytes:
		storeString(arg, s.convertString(verb), kind == kindBytes)
	default:
		t := Sprintf("%T", arg)
		if len(t) == 0 || t[0] != '*' {
			s.errorString("type not a pointer: " + t)
		}
		s.errorString("can't scan type: " + t)
	}
}

// errorHandler takes up a scan's failure (e, what recover gave).
func errorHandler(e any, errp *error) {
	if e != nil {
		if se, ok := e.(scanError); ok {
			*errp = se.err
		} else if eof, ok := e.(error); ok && eof == io.EOF {
			*errp = eof
		} else {
			panic(e)
		}
	}
}

func (s *ss) doScan(a []any) (numProcessed int, err error) {
	defer func() { errorHandler(recover(), &err) }()
	for _, arg := range a {
		s.scanOne('v', arg)
		numProcessed++
	}
	if s.nlIsEnd {
		for {
			r := s.getRune()
			if r == '\n' || r == eof {
				break
			}
			if !isSpace(r) {
				s.errorString("expected newline")
				break
			}
		}
	}
	return
}

// advance matches the format's text up to its next verb against the input:
// the bytes of the format it used, or -1 when the input differs.
func (s *ss) advance(format string) (i int) {
	for i < len(format) {
		fmtc, w := utf8.DecodeRuneInString(format[i:])
		if isSpace(fmtc) {
			newlines := 0
			trailingSpace := false
			for isSpace(fmtc) && i < len(format) {
				if fmtc == '\n' {
					newlines++
					trailingSpace = false
				} else {
					trailingSpace = true
				}
				i += w
				fmtc, w = utf8.DecodeRuneInString(format[i:])
			}
			for j := 0; j < newlines; j++ {
				inputc := s.getRune()
				for isSpace(inputc) && inputc != '\n' {
					inputc = s.getRune()
				}
				if inputc != '\n' && inputc != eof {
					s.errorString("newline in format does not match input")
				}
			}
			if trailingSpace {
				inputc := s.getRune()
				if newlines == 0 {
					if !isSpace(inputc) && inputc != eof {
						s.errorString("expected space in input to match format")
					}
					if inputc == '\n' {
						s.errorString("newline in input does not match format")
					}
				}
				for isSpace(inputc) && inputc != '\n' {
					inputc = s.getRune()
				}
				if inputc != eof {
					s.UnreadRune()
				}
			}
			continue
		}
		if fmtc == '%' {
			if i+w == len(format) {
				s.errorString("missing verb: % at end of format string")
			}
			nextc, _ := utf8.DecodeRuneInString(format[i+w:])
			if nextc != '%' {
				return
			}
			i += w
		}
		inputc := s.mustReadRune()
		if fmtc != inputc {
			s.UnreadRune()
			return -1
		}
		i += w
	}
	return
}

func parsenum(s string, start, end int) (num int, isnum bool, newi int) {
	if start >= end {
		return 0, false, end
	}
	for newi = start; newi <= end && '0' <= s[newi] && s[newi] <= '9'; newi++ {
		if num > 1e6 || num < -1e6 {
			return 0, false, end
		}
		num = num*10 + int(s[newi]-'0')
		isnum = true
	}
	return
}

func (s *ss) doScanf(format string, a []any) (numProcessed int, err error) {
	defer func() { errorHandler(recover(), &err) }()
	end := len(format) - 1
	for i := 0; i <= end; {
		w := s.advance(format[i:])
		if w > 0 {
			i += w
			continue
		}
		if format[i] != '%' {
			if w < 0 {
				s.errorString("input does not match format")
			}
			break
		}
		i++
		var widPresent bool
		s.maxWid, widPresent, i = parsenum(format, i, end)
		if !widPresent {
			s.maxWid = hugeWid
		}
		c, w := utf8.DecodeRuneInString(format[i:])
		i += w
		if c != 'c' {
			s.SkipSpace()
		}
		if c == '%' {
			s.scanPercent()
			continue
		}
		s.argLimit = s.limit
		if f := s.count + s.maxWid; f < s.argLimit {
			s.argLimit = f
		}
		if numProcessed >= len(a) {
			s.errorString("too few operands for format '%" + format[i-w:] + "'")
			break
		}
		s.scanOne(c, a[numProcessed])
		numProcessed++
		s.argLimit = s.limit
	}
	if numProcessed < len(a) {
		s.errorString("too many operands")
	}
	return
}

func Fscan(r io.Reader, a ...any) (n int, err error) {
	return newScanState(r, true, false).doScan(a)
}

func Fscanln(r io.Reader, a ...any) (n int, err error) {
	return newScanState(r, false, true).doScan(a)
}

func Fscanf(r io.Reader, format string, a ...any) (n int, err error) {
	return newScanState(r, false, false).doScanf(format, a)
}

func Sscan(str string, a ...any) (n int, err error) { return Fscan((*stringReader)(&str), a...) }

func Sscanln(str string, a ...any) (n int, err error) { return Fscanln((*stringReader)(&str), a...) }

func Sscanf(str string, format string, a ...any) (n int, err error) {
	return Fscanf((*stringReader)(&str), format, a...)
}

func Scan(a ...any) (n int, err error) { return Fscan(os.Stdin, a...) }

func Scanln(a ...any) (n int, err error) { return Fscanln(os.Stdin, a...) }

func Scanf(format string, a ...any) (n int, err error) { return Fscanf(os.Stdin, format, a...) }
)go";

// The State type from the operand after the []any (an interface; nil
// when the caller offers none).
const runtime::TypeDesc* StateType(const Slot* s) { return static_cast<const runtime::TypeDesc*>(s[0].cp); }

void Sprint(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 4));
  p.Print(args, false);
  if (!p.failed()) SetStr(t, res, p.out());
}

void Sprintln(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 4));
  p.Print(args, true);
  if (!p.failed()) SetStr(t, res, p.out());
}

void Sprintf(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 7));
  p.Printf(Str(args), args + 3);
  if (!p.failed()) SetStr(t, res, p.out());
}

void Errorf(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 7));
  p.AllowWrap();
  p.Printf(Str(args), args + 3);
  if (p.failed()) return;
  SetStr(t, res, p.out());
  if (const Slot* w = p.wrapped()) {
    res[3] = w[0];
    res[4] = w[1];
    runtime::RetainValue(t->types.EmptyInterface(), res + 3);
  }
}

// The State's methods (receiver: the handle). Once its Format call has
// returned, a State writes nowhere and reports nothing set.
void StateWrite(Task* t, Slot* a, Slot* r, const void*) {
  if (Printer* p = Printer::FromState(a[0].u)) p->out().append(static_cast<const char*>(a[1].cp), a[2].u);
  r[0].i = static_cast<int64_t>(a[2].u);
  (void)t;
}

void StateWriteString(Task* t, Slot* a, Slot* r, const void*) {
  if (Printer* p = Printer::FromState(a[0].u)) p->out().append(runtime::StrView(a + 1));
  r[0].i = static_cast<int64_t>(a[2].u);
  (void)t;
}

void StateWidth(Task*, Slot* a, Slot* r, const void*) {
  bool ok = false;
  if (Printer* p = Printer::FromState(a[0].u)) r[0].i = p->StateWidth(&ok);
  r[1].i = ok ? 1 : 0;
}

void StatePrecision(Task*, Slot* a, Slot* r, const void*) {
  bool ok = false;
  if (Printer* p = Printer::FromState(a[0].u)) r[0].i = p->StatePrecision(&ok);
  r[1].i = ok ? 1 : 0;
}

void StateFlag(Task*, Slot* a, Slot* r, const void*) {
  Printer* p = Printer::FromState(a[0].u);
  r[0].i = p != nullptr && p->StateFlag(static_cast<int>(a[1].i)) ? 1 : 0;
}

// The value a pointer in an interface points at: its type and address, or
// a null type when arg is no non-nil pointer.
struct Pointee {
  const runtime::TypeDesc* elem = nullptr;
  uint8_t* at = nullptr;
};

Pointee PointeeOf(const Slot* arg) {
  auto* dt = static_cast<const runtime::TypeDesc*>(arg[0].cp);
  if (dt == nullptr || dt->kind != runtime::Kind::Pointer) return {};
  Slot v[2] = {};
  runtime::IfaceValue(dt, arg[1], v);
  Pointee p{dt->elem, static_cast<uint8_t*>(v[0].p)};
  runtime::ReleaseValue(dt, v);
  if (p.at == nullptr) return {};
  return p;
}

// pointee(arg any) (kind, bits int): see scanNamed.
void ScanPointee(Task*, Slot* args, Slot* res, const void*) {
  using runtime::Kind;
  Pointee p = PointeeOf(args);
  res[0].i = res[1].i = 0;
  if (p.elem == nullptr) return;
  const runtime::TypeDesc* u = p.elem->underlying;
  auto set = [&](int64_t kind, int64_t bits) { res[0].i = kind, res[1].i = bits; };
  switch (u->kind) {
    case Kind::Bool:
      return set(1, 1);
    case Kind::Int8:
      return set(2, 8);
    case Kind::Int16:
      return set(2, 16);
    case Kind::Int32:
      return set(2, 32);
    case Kind::Int:
    case Kind::Int64:
      return set(2, 64);
    case Kind::Uint8:
      return set(3, 8);
    case Kind::Uint16:
      return set(3, 16);
    case Kind::Uint32:
      return set(3, 32);
    case Kind::Uint:
    case Kind::Uint64:
    case Kind::Uintptr:
      return set(3, 64);
    case Kind::Float32:
      return set(4, 32);
    case Kind::Float64:
      return set(4, 64);
    case Kind::Complex64:
      return set(5, 64);
    case Kind::Complex128:
      return set(5, 128);
    case Kind::String:
      return set(6, 0);
    case Kind::Slice:
      if (u->elem->kind == Kind::Uint8) set(7, 0);
      return;
    default:
      return;
  }
}

// The stores through the pointer, as the pointee's kind keeps its value
// (a byte-sized integer as the runtime stores it, a float32 rounded).
void StoreInt(Task*, Slot* args, Slot*, const void*) {
  Pointee p = PointeeOf(args);
  if (p.elem == nullptr) return;
  Slot v{};
  v.i = args[2].i;
  if (p.elem->kind == runtime::Kind::Int8) v.i = static_cast<int8_t>(v.i);
  if (p.elem->kind == runtime::Kind::Uint8) v.u &= 0xFF;
  runtime::StoreElem(p.elem, p.at, &v);
}

void StoreFloat(Task*, Slot* args, Slot*, const void*) {
  Pointee p = PointeeOf(args);
  if (p.elem == nullptr) return;
  Slot v{};
  v.f = p.elem->underlying->kind == runtime::Kind::Float32 ? static_cast<float>(args[2].f) : args[2].f;
  runtime::StoreElem(p.elem, p.at, &v);
}

void StoreComplex(Task*, Slot* args, Slot*, const void*) {
  Pointee p = PointeeOf(args);
  if (p.elem == nullptr) return;
  Slot v[2] = {args[2], args[3]};
  if (p.elem->underlying->kind == runtime::Kind::Complex64) {
    v[0].f = static_cast<float>(v[0].f);
    v[1].f = static_cast<float>(v[1].f);
  }
  runtime::StoreElem(p.elem, p.at, v);
}

// storeString(arg any, v string, bytes bool): the string, or its bytes as a
// new []byte.
void StoreString(Task* t, Slot* args, Slot*, const void*) {
  Pointee p = PointeeOf(args);
  if (p.elem == nullptr) return;
  Slot v[4] = {};
  if (args[5].u != 0) {
    SetBytes(t, v, Str(args + 2));
  } else {
    SetStr(t, v, Str(args + 2));
  }
  runtime::StoreElem(p.elem, p.at, v);
  runtime::ReleaseValue(p.elem, v);
}

}  // namespace

native::Package FmtPackage() {
  return {"fmt",
          std::string(kFmtSource) + std::string(kFmtScanSource),
          {
              {"sprint", Sprint, 6, 3},
              {"pointee", ScanPointee, 2, 2},
              {"storeInt", StoreInt, 3, 0},
              {"storeFloat", StoreFloat, 3, 0},
              {"storeComplex", StoreComplex, 4, 0},
              {"storeString", StoreString, 6, 0},
              {"sprintln", Sprintln, 6, 3},
              {"sprintf", Sprintf, 9, 3},
              {"errorf", Errorf, 9, 5},
              {"pp.Write", StateWrite, 5, 3},
              {"pp.WriteString", StateWriteString, 4, 3},
              {"pp.Width", StateWidth, 1, 2},
              {"pp.Precision", StatePrecision, 1, 2},
              {"pp.Flag", StateFlag, 2, 1},
          }};
}

}  // namespace gointerp::lib
