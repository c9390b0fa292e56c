// Package bytes: in Go, over the strings package's natives; results that
// Go gives as parts of the argument are slices of it here too.
#include "gointerp/lib/std.h"

namespace gointerp::lib {

native::Package BytesPackage() {
  return {"bytes",
          R"go(package bytes

import (
	"errors"
	"io"
	"strings"
	"unicode"
	"unicode/utf8"
)

const MinRead = 512

var ErrTooLarge = errors.New("bytes.Buffer: too large")

type Buffer struct {
	buf []byte
	off int
}

func NewBuffer(buf []byte) *Buffer       { return &Buffer{buf: buf} }
func NewBufferString(s string) *Buffer   { return &Buffer{buf: []byte(s)} }
func (b *Buffer) Bytes() []byte          { return b.buf[b.off:] }
func (b *Buffer) Len() int               { return len(b.buf) - b.off }
func (b *Buffer) Cap() int               { return cap(b.buf) }

func (b *Buffer) String() string {
	if b == nil {
		return "<nil>"
	}
	return string(b.buf[b.off:])
}

func (b *Buffer) Reset() {
	b.buf = b.buf[:0]
	b.off = 0
}

func (b *Buffer) Truncate(n int) {
	if n == 0 {
		b.Reset()
		return
	}
	if n < 0 || n > b.Len() {
		panic("bytes.Buffer: truncation out of range")
	}
	b.buf = b.buf[:b.off+n]
}

func (b *Buffer) Grow(n int) {
	if n < 0 {
		panic("bytes.Buffer.Grow: negative count")
	}
	if cap(b.buf)-len(b.buf) < n {
		buf := make([]byte, len(b.buf)-b.off, 2*cap(b.buf)+n)
		copy(buf, b.buf[b.off:])
		b.buf = buf
		b.off = 0
	}
}

func (b *Buffer) Write(p []byte) (n int, err error) {
	b.buf = append(b.buf, p...)
	return len(p), nil
}

func (b *Buffer) WriteByte(c byte) error {
	b.buf = append(b.buf, c)
	return nil
}

func (b *Buffer) WriteRune(r rune) (n int, err error) {
	m := len(b.buf)
	b.buf = utf8.AppendRune(b.buf, r)
	return len(b.buf) - m, nil
}

func (b *Buffer) WriteString(s string) (n int, err error) {
	b.buf = append(b.buf, s...)
	return len(s), nil
}

func (b *Buffer) Read(p []byte) (n int, err error) {
	if b.off >= len(b.buf) {
		b.Reset()
		if len(p) == 0 {
			return 0, nil
		}
		return 0, io.EOF
	}
	n = copy(p, b.buf[b.off:])
	b.off += n
	return n, nil
}

func (b *Buffer) ReadByte() (byte, error) {
	if b.off >= len(b.buf) {
		b.Reset()
		return 0, io.EOF
	}
	c := b.buf[b.off]
	b.off++
	return c, nil
}

func (b *Buffer) ReadRune() (r rune, size int, err error) {
	if b.off >= len(b.buf) {
		b.Reset()
		return 0, 0, io.EOF
	}
	r, size = utf8.DecodeRune(b.buf[b.off:])
	b.off += size
	return r, size, nil
}

// readSlice returns the bytes up to and including delim (or all that
// is left, with io.EOF) and consumes them.
func (b *Buffer) readSlice(delim byte) (line []byte, err error) {
	rest := b.buf[b.off:]
	i := IndexByte(rest, delim)
	end := len(rest)
	if i >= 0 {
		end = i + 1
	} else {
		err = io.EOF
	}
	b.off += end
	return rest[:end:end], err
}

func (b *Buffer) ReadBytes(delim byte) (line []byte, err error) {
	slice, err := b.readSlice(delim)
	return append([]byte(nil), slice...), err
}

func (b *Buffer) ReadString(delim byte) (line string, err error) {
	slice, err := b.readSlice(delim)
	return string(slice), err
}

func (b *Buffer) Next(n int) []byte {
	m := b.Len()
	if n > m {
		n = m
	}
	data := b.buf[b.off : b.off+n]
	b.off += n
	return data
}

type Reader struct {
	s        []byte
	i        int64
	prevRune int
}

func NewReader(b []byte) *Reader { return &Reader{b, 0, -1} }

func (r *Reader) Len() int {
	if r.i >= int64(len(r.s)) {
		return 0
	}
	return int(int64(len(r.s)) - r.i)
}

func (r *Reader) Size() int64 { return int64(len(r.s)) }

func (r *Reader) Read(b []byte) (n int, err error) {
	if r.i >= int64(len(r.s)) {
		return 0, io.EOF
	}
	r.prevRune = -1
	n = copy(b, r.s[r.i:])
	r.i += int64(n)
	return
}

func (r *Reader) ReadAt(b []byte, off int64) (n int, err error) {
	if off < 0 {
		return 0, errors.New("bytes.Reader.ReadAt: negative offset")
	}
	if off >= int64(len(r.s)) {
		return 0, io.EOF
	}
	n = copy(b, r.s[off:])
	if n < len(b) {
		err = io.EOF
	}
	return
}

func (r *Reader) ReadByte() (byte, error) {
	r.prevRune = -1
	if r.i >= int64(len(r.s)) {
		return 0, io.EOF
	}
	b := r.s[r.i]
	r.i++
	return b, nil
}

func (r *Reader) UnreadByte() error {
	if r.i <= 0 {
		return errors.New("bytes.Reader.UnreadByte: at beginning of slice")
	}
	r.prevRune = -1
	r.i--
	return nil
}

func (r *Reader) ReadRune() (ch rune, size int, err error) {
	if r.i >= int64(len(r.s)) {
		r.prevRune = -1
		return 0, 0, io.EOF
	}
	r.prevRune = int(r.i)
	if c := r.s[r.i]; c < utf8.RuneSelf {
		r.i++
		return rune(c), 1, nil
	}
	ch, size = utf8.DecodeRune(r.s[r.i:])
	r.i += int64(size)
	return
}

func (r *Reader) UnreadRune() error {
	if r.i <= 0 {
		return errors.New("bytes.Reader.UnreadRune: at beginning of slice")
	}
	if r.prevRune < 0 {
		return errors.New("bytes.Reader.UnreadRune: previous operation was not ReadRune")
	}
	r.i = int64(r.prevRune)
	r.prevRune = -1
	return nil
}

func (r *Reader) Seek(offset int64, whence int) (int64, error) {
	r.prevRune = -1
	var abs int64
	switch whence {
	case io.SeekStart:
		abs = offset
	case io.SeekCurrent:
		abs = r.i + offset
	case io.SeekEnd:
		abs = int64(len(r.s)) + offset
	default:
		return 0, errors.New("bytes.Reader.Seek: invalid whence")
	}
	if abs < 0 {
		return 0, errors.New("bytes.Reader.Seek: negative position")
	}
	r.i = abs
	return abs, nil
}

func (r *Reader) WriteTo(w io.Writer) (n int64, err error) {
	r.prevRune = -1
	if r.i >= int64(len(r.s)) {
		return 0, nil
	}
	b := r.s[r.i:]
	m, err := w.Write(b)
	if m > len(b) {
		panic("bytes.Reader.WriteTo: invalid Write count")
	}
	r.i += int64(m)
	n = int64(m)
	if m != len(b) && err == nil {
		err = io.ErrShortWrite
	}
	return
}

func (r *Reader) Reset(b []byte) { *r = Reader{b, 0, -1} }

func Clone(b []byte) []byte {
	if b == nil {
		return nil
	}
	return append([]byte{}, b...)
}

func Compare(a, b []byte) int              { return strings.Compare(string(a), string(b)) }
func Contains(b, subslice []byte) bool     { return Index(b, subslice) != -1 }
func ContainsAny(b []byte, chars string) bool { return IndexAny(b, chars) >= 0 }
func ContainsRune(b []byte, r rune) bool   { return IndexRune(b, r) >= 0 }
func Count(s, sep []byte) int              { return strings.Count(string(s), string(sep)) }
func Equal(a, b []byte) bool               { return string(a) == string(b) }
func EqualFold(s, t []byte) bool           { return strings.EqualFold(string(s), string(t)) }
func HasPrefix(s, prefix []byte) bool      { return len(s) >= len(prefix) && Equal(s[0:len(prefix)], prefix) }
func HasSuffix(s, suffix []byte) bool      { return len(s) >= len(suffix) && Equal(s[len(s)-len(suffix):], suffix) }
func Index(s, sep []byte) int              { return strings.Index(string(s), string(sep)) }
func IndexAny(s []byte, chars string) int  { return strings.IndexAny(string(s), chars) }
func IndexByte(b []byte, c byte) int       { return strings.IndexByte(string(b), c) }
func IndexRune(s []byte, r rune) int       { return strings.IndexRune(string(s), r) }
func LastIndex(s, sep []byte) int          { return strings.LastIndex(string(s), string(sep)) }
func LastIndexByte(s []byte, c byte) int   { return strings.LastIndexByte(string(s), c) }
func Repeat(b []byte, count int) []byte    { return []byte(strings.Repeat(string(b), count)) }
func Title(s []byte) []byte                { return []byte(strings.Title(string(s))) }
func ToLower(s []byte) []byte              { return []byte(strings.ToLower(string(s))) }
func ToTitle(s []byte) []byte              { return []byte(strings.ToTitle(string(s))) }
func ToUpper(s []byte) []byte              { return []byte(strings.ToUpper(string(s))) }

func Replace(s, old, new []byte, n int) []byte {
	return []byte(strings.Replace(string(s), string(old), string(new), n))
}

func ReplaceAll(s, old, new []byte) []byte { return Replace(s, old, new, -1) }

func Runes(s []byte) []rune { return []rune(string(s)) }

func Cut(s, sep []byte) (before, after []byte, found bool) {
	if i := Index(s, sep); i >= 0 {
		return s[:i], s[i+len(sep):], true
	}
	return s, nil, false
}

func Join(s [][]byte, sep []byte) []byte {
	if len(s) == 0 {
		return []byte{}
	}
	var b []byte
	for i, v := range s {
		if i > 0 {
			b = append(b, sep...)
		}
		b = append(b, v...)
	}
	if b == nil {
		b = []byte{}
	}
	return b
}

// The parts of s as slices of it: each at the first place it is found
// from the end of the one before.
func parts(s []byte, strs []string) [][]byte {
	out := make([][]byte, len(strs))
	off := 0
	str := string(s)
	for i, p := range strs {
		k := strings.Index(str[off:], p) + off
		out[i] = s[k : k+len(p) : k+len(p)]
		off = k + len(p)
	}
	return out
}

func Split(s, sep []byte) [][]byte { return SplitN(s, sep, -1) }

func SplitN(s, sep []byte, n int) [][]byte {
	if n == 0 {
		return nil
	}
	strs := strings.SplitN(string(s), string(sep), n)
	out := make([][]byte, len(strs))
	off := 0
	for i, p := range strs {
		out[i] = s[off : off+len(p) : off+len(p)]
		off += len(p) + len(sep)
	}
	return out
}

func Fields(s []byte) [][]byte { return parts(s, strings.Fields(string(s))) }

func trimmed(s []byte, t string, left bool) []byte {
	if len(t) == 0 {
		return nil
	}
	if left {
		return s[len(s)-len(t):]
	}
	return s[:len(t)]
}

func Trim(s []byte, cutset string) []byte      { return TrimRight(TrimLeft(s, cutset), cutset) }
// TrimLeft gives nil for an empty result (and an empty s), TrimRight s
// itself for an empty s or cutset and a slice of s otherwise, as Go's do.
func TrimLeft(s []byte, cutset string) []byte {
	if len(s) == 0 {
		return nil
	}
	if cutset == "" {
		return s
	}
	return trimmed(s, strings.TrimLeft(string(s), cutset), true)
}

func TrimRight(s []byte, cutset string) []byte {
	if len(s) == 0 || cutset == "" {
		return s
	}
	return s[:len(strings.TrimRight(string(s), cutset))]
}

func TrimSpace(s []byte) []byte { return TrimFunc(s, unicode.IsSpace) }

func TrimFunc(s []byte, f func(r rune) bool) []byte {
	l := strings.TrimLeftFunc(string(s), f)
	t := strings.TrimRightFunc(l, f)
	if len(t) == 0 {
		return nil
	}
	start := len(s) - len(l)
	return s[start : start+len(t)]
}

func TrimPrefix(s, prefix []byte) []byte {
	if HasPrefix(s, prefix) {
		return s[len(prefix):]
	}
	return s
}

func TrimSuffix(s, suffix []byte) []byte {
	if HasSuffix(s, suffix) {
		return s[:len(s)-len(suffix)]
	}
	return s
}
)go",
          {}};
}

}  // namespace gointerp::lib
