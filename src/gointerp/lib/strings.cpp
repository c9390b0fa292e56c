// Package strings: searching, splitting and case mapping natively; the
// function-taking helpers, Builder, Reader and Replacer in Go.
#include <algorithm>

#include "core/gofmt.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kStringsSource = R"(package strings

import (
	"errors"
	"io"
	"unicode"
	"unicode/utf8"
)

// A Builder remembers where it was first written to: a copy of a written
// Builder refuses to be written to (or grown), as Go's does. The address is
// kept as a number: a reference to itself would keep a Builder alive.
type Builder struct {
	addr uintptr
	buf  []byte
}

// addrOf gives where b is.
func addrOf(b *Builder) uintptr

func (b *Builder) copyCheck() {
	if b.addr == 0 {
		b.addr = addrOf(b)
	} else if b.addr != addrOf(b) {
		panic("strings: illegal use of non-zero Builder copied by value")
	}
}

func (b *Builder) String() string { return string(b.buf) }
func (b *Builder) Len() int       { return len(b.buf) }
func (b *Builder) Cap() int       { return cap(b.buf) }

func (b *Builder) Reset() {
	b.addr = 0
	b.buf = nil
}

func (b *Builder) Grow(n int) {
	b.copyCheck()
	if n < 0 {
		panic("strings.Builder.Grow: negative count")
	}
	if cap(b.buf)-len(b.buf) < n {
		buf := make([]byte, len(b.buf), 2*cap(b.buf)+n)
		copy(buf, b.buf)
		b.buf = buf
	}
}

func (b *Builder) Write(p []byte) (int, error) {
	b.copyCheck()
	b.buf = append(b.buf, p...)
	return len(p), nil
}

func (b *Builder) WriteByte(c byte) error {
	b.copyCheck()
	b.buf = append(b.buf, c)
	return nil
}

func (b *Builder) WriteRune(r rune) (int, error) {
	b.copyCheck()
	n := len(b.buf)
	b.buf = append(b.buf, string(r)...)
	return len(b.buf) - n, nil
}

func (b *Builder) WriteString(s string) (int, error) {
	b.copyCheck()
	b.buf = append(b.buf, s...)
	return len(s), nil
}

type Reader struct {
	s    string
	i    int64
	prev int // where the rune ReadRune gave last began; -1 after other reads
}


func NewReader(s string) *Reader { return &Reader{s, 0, -1} }

func (r *Reader) Len() int {
	if r.i >= int64(len(r.s)) {
		return 0
	}
	return int(int64(len(r.s)) - r.i)
}

func (r *Reader) Read(b []byte) (n int, err error) {
	r.prev = -1
	if r.i >= int64(len(r.s)) {
		return 0, io.EOF
	}
	n = copy(b, r.s[r.i:])
	r.i += int64(n)
	return
}

func (r *Reader) ReadByte() (byte, error) {
	r.prev = -1
	if r.i >= int64(len(r.s)) {
		return 0, io.EOF
	}
	b := r.s[r.i]
	r.i++
	return b, nil
}

func (r *Reader) ReadRune() (ch rune, size int, err error) {
	if r.i >= int64(len(r.s)) {
		r.prev = -1
		return 0, 0, io.EOF
	}
	r.prev = int(r.i)
	ch, size = utf8.DecodeRuneInString(r.s[r.i:])
	r.i += int64(size)
	return
}

func (r *Reader) Size() int64 { return int64(len(r.s)) }

func (r *Reader) ReadAt(b []byte, off int64) (n int, err error) {
	if off < 0 {
		return 0, errors.New("strings.Reader.ReadAt: negative offset")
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

func (r *Reader) UnreadRune() error {
	if r.i <= 0 {
		return errors.New("strings.Reader.UnreadRune: at beginning of string")
	}
	if r.prev < 0 {
		return errors.New("strings.Reader.UnreadRune: previous operation was not ReadRune")
	}
	r.i = int64(r.prev)
	r.prev = -1
	return nil
}

func (r *Reader) UnreadByte() error {
	r.prev = -1
	if r.i <= 0 {
		return errors.New("strings.Reader.UnreadByte: at beginning of string")
	}
	r.i--
	return nil
}

func (r *Reader) Reset(s string) { *r = Reader{s, 0, -1} }

func (r *Reader) Seek(offset int64, whence int) (int64, error) {
	r.prev = -1
	var abs int64
	switch whence {
	case io.SeekStart:
		abs = offset
	case io.SeekCurrent:
		abs = r.i + offset
	case io.SeekEnd:
		abs = int64(len(r.s)) + offset
	default:
		return 0, errors.New("strings.Reader.Seek: invalid whence")
	}
	if abs < 0 {
		return 0, errors.New("strings.Reader.Seek: negative position")
	}
	r.i = abs
	return abs, nil
}

func (r *Reader) WriteTo(w io.Writer) (n int64, err error) {
	r.prev = -1
	if r.i >= int64(len(r.s)) {
		return 0, nil
	}
	rest := r.s[r.i:]
	m, err := io.WriteString(w, rest)
	if m > len(rest) {
		panic("strings.Reader.WriteTo: invalid WriteString count")
	}
	r.i += int64(m)
	n = int64(m)
	if m != len(rest) && err == nil {
		err = io.ErrShortWrite
	}
	return
}

func (r *Reader) ReadString(delim byte) (string, error) {
	r.prev = -1
	if r.i >= int64(len(r.s)) {
		return "", io.EOF
	}
	rest := r.s[r.i:]
	if k := IndexByte(rest, delim); k >= 0 {
		r.i += int64(k + 1)
		return rest[:k+1], nil
	}
	r.i = int64(len(r.s))
	return rest, io.EOF
}

type Replacer struct {
	oldnew []string
}

func NewReplacer(oldnew ...string) *Replacer {
	if len(oldnew)%2 == 1 {
		panic("strings.NewReplacer: odd argument count")
	}
	return &Replacer{append([]string(nil), oldnew...)}
}

// Replace goes through s byte by byte: where old strings start, the first
// of them (in argument order) is replaced and skipped; an empty old string
// matches anywhere but right after an empty match.
func (r *Replacer) Replace(s string) string {
	var b []byte
	matched := false
	last := 0
	prevEmpty := false
	for i := 0; i <= len(s); {
		val, keylen, ok := r.lookup(s[i:], prevEmpty)
		prevEmpty = ok && keylen == 0
		if !ok {
			i++
			continue
		}
		matched = true
		b = append(b, s[last:i]...)
		b = append(b, val...)
		i += keylen
		last = i
	}
	if !matched {
		return s
	}
	b = append(b, s[last:]...)
	return string(b)
}

// lookup gives the replacement of the first old string that starts s
// (the empty one left out when ignoreEmpty) and its length.
func (r *Replacer) lookup(s string, ignoreEmpty bool) (val string, keylen int, found bool) {
	for k := 0; k < len(r.oldnew); k += 2 {
		old := r.oldnew[k]
		if old == "" && ignoreEmpty {
			continue
		}
		if HasPrefix(s, old) {
			return r.oldnew[k+1], len(old), true
		}
	}
	return "", 0, false
}

// WriteString writes s with the replacements done to w.
func (r *Replacer) WriteString(w io.Writer, s string) (n int, err error) {
	return io.WriteString(w, r.Replace(s))
}

func ToUpperSpecial(c unicode.SpecialCase, s string) string { return Map(c.ToUpper, s) }
func ToLowerSpecial(c unicode.SpecialCase, s string) string { return Map(c.ToLower, s) }
func ToTitleSpecial(c unicode.SpecialCase, s string) string { return Map(c.ToTitle, s) }

func Clone(s string) string {
	if len(s) == 0 {
		return ""
	}
	return string([]byte(s))
}

func ReplaceAll(s, old, new string) string { return Replace(s, old, new, -1) }
func SplitAfter(s, sep string) []string    { return SplitAfterN(s, sep, -1) }
func Split(s, sep string) []string         { return SplitN(s, sep, -1) }

func Compare(a, b string) int
func Contains(s, substr string) bool
func ContainsAny(s, chars string) bool
func ContainsRune(s string, r rune) bool
func Count(s, substr string) int
func EqualFold(s, t string) bool
func Fields(s string) []string
func HasPrefix(s, prefix string) bool
func HasSuffix(s, suffix string) bool
func Index(s, substr string) int
func IndexAny(s, chars string) int
func IndexByte(s string, c byte) int
func IndexRune(s string, r rune) int
func Join(elems []string, sep string) string
func LastIndex(s, substr string) int
func LastIndexAny(s, chars string) int
func LastIndexByte(s string, c byte) int
func Repeat(s string, count int) string
func Replace(s, old, new string, n int) string
func SplitAfterN(s, sep string, n int) []string
func SplitN(s, sep string, n int) []string
func Title(s string) string
func ToLower(s string) string
func ToTitle(s string) string
func ToUpper(s string) string
func ToValidUTF8(s, replacement string) string
func Trim(s, cutset string) string
func TrimLeft(s, cutset string) string
func TrimRight(s, cutset string) string
func TrimSpace(s string) string

func Cut(s, sep string) (before, after string, found bool) {
	if i := Index(s, sep); i >= 0 {
		return s[:i], s[i+len(sep):], true
	}
	return s, "", false
}

func TrimPrefix(s, prefix string) string {
	if HasPrefix(s, prefix) {
		return s[len(prefix):]
	}
	return s
}

func TrimSuffix(s, suffix string) string {
	if HasSuffix(s, suffix) {
		return s[:len(s)-len(suffix)]
	}
	return s
}

func IndexFunc(s string, f func(rune) bool) int {
	for i, r := range s {
		if f(r) {
			return i
		}
	}
	return -1
}

func LastIndexFunc(s string, f func(rune) bool) int {
	for i := len(s); i > 0; {
		r, size := utf8.DecodeLastRuneInString(s[0:i])
		i -= size
		if f(r) {
			return i
		}
	}
	return -1
}

func TrimLeftFunc(s string, f func(rune) bool) string {
	for i, r := range s {
		if !f(r) {
			return s[i:]
		}
	}
	return ""
}

func TrimRightFunc(s string, f func(rune) bool) string {
	i := len(s)
	for i > 0 {
		r, size := utf8.DecodeLastRuneInString(s[0:i])
		if !f(r) {
			break
		}
		i -= size
	}
	return s[:i]
}

func TrimFunc(s string, f func(rune) bool) string {
	return TrimRightFunc(TrimLeftFunc(s, f), f)
}

func FieldsFunc(s string, f func(rune) bool) []string {
	var out []string
	start := -1
	for i, r := range s {
		if f(r) {
			if start >= 0 {
				out = append(out, s[start:i])
				start = -1
			}
		} else if start < 0 {
			start = i
		}
	}
	if start >= 0 {
		out = append(out, s[start:])
	}
	if out == nil {
		out = []string{}
	}
	return out
}

func Map(mapping func(rune) rune, s string) string {
	var b []byte
	for _, c := range s {
		r := mapping(c)
		if r >= 0 {
			b = append(b, string(r)...)
		}
	}
	return string(b)
}
)";

using core::DecodeRune;

// Index of `sub` in `s`, or npos.
size_t Find(std::string_view s, std::string_view sub) { return s.find(sub); }

std::vector<std::string_view> Runes(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    size_t n = std::max<size_t>(1, DecodeRune(s).size);
    out.push_back(s.substr(0, n));
    s.remove_prefix(n);
  }
  return out;
}

bool InSet(std::string_view chars, char32_t r) {
  while (!chars.empty()) {
    auto d = DecodeRune(chars);
    if (d.rune == r) return true;
    chars.remove_prefix(std::max<size_t>(1, d.size));
  }
  return false;
}

int64_t Count(std::string_view s, std::string_view sub) {
  if (sub.empty()) return static_cast<int64_t>(Runes(s).size()) + 1;
  int64_t n = 0;
  for (size_t i = s.find(sub); i != std::string_view::npos; i = s.find(sub, i + sub.size())) ++n;
  return n;
}

// Go's genSplit: sepSave bytes of the separator kept with each part.
void NilSlice(Slot* r) {
  for (int i = 0; i < 4; ++i) r[i].u = 0;
}

std::vector<std::string_view> GenSplit(std::string_view s, std::string_view sep, size_t sepSave, int64_t n) {
  std::vector<std::string_view> out;
  if (n == 0) return out;
  if (sep.empty()) {
    auto rs = Runes(s);
    if (n < 0 || n > static_cast<int64_t>(rs.size())) n = static_cast<int64_t>(rs.size());
    size_t off = 0;
    for (int64_t i = 0; i < n - 1; ++i) {
      out.push_back(rs[static_cast<size_t>(i)]);
      off += rs[static_cast<size_t>(i)].size();
    }
    if (n > 0) out.push_back(s.substr(off));
    return out;
  }
  if (n < 0) n = Count(s, sep) + 1;
  int64_t i = 0;
  while (i < n - 1) {
    size_t m = s.find(sep);
    if (m == std::string_view::npos) break;
    out.push_back(s.substr(0, m + sepSave));
    s.remove_prefix(m + sep.size());
    ++i;
  }
  out.push_back(s);
  return out;
}

char32_t Case(char32_t r, int which) { return CaseMap(r, which); }

std::string MapCase(std::string_view s, int which) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    auto d = DecodeRune(s);
    if (d.rune == core::kRuneError && d.size <= 1) {
      // An invalid byte maps to U+FFFD, as Go's ToUpper/ToLower do.
      core::AppendRune(out, d.size == 0 ? core::kRuneError : Case(d.rune, which));
    } else {
      core::AppendRune(out, Case(d.rune, which));
    }
    s.remove_prefix(std::max<size_t>(1, d.size));
  }
  return out;
}

// Go's simple case folding equality.
char32_t Fold(char32_t r) {
  char32_t l = Case(r, 0);
  return l != r ? l : Case(Case(r, 1), 0);
}

#define NATIVE(name) void name(Task* t, Slot* a, Slot* r, const void*)

NATIVE(Compare) {
  (void)t;
  int c = Str(a).compare(Str(a + 3));
  r[0].i = c < 0 ? -1 : (c > 0 ? 1 : 0);
}
NATIVE(Contains) {
  (void)t;
  r[0].u = Find(Str(a), Str(a + 3)) != std::string_view::npos;
}
NATIVE(ContainsAny) {
  (void)t;
  std::string_view s = Str(a), chars = Str(a + 3);
  bool found = false;
  for (auto x : Runes(s)) found = found || InSet(chars, DecodeRune(x).size ? DecodeRune(x).rune : 0xFFFD);
  r[0].u = found;
}
NATIVE(ContainsRune) {
  (void)t;
  r[0].u = InSet(Str(a), static_cast<char32_t>(a[3].i)) && a[3].i >= 0;
}
NATIVE(CountN) {
  (void)t;
  r[0].i = Count(Str(a), Str(a + 3));
}
NATIVE(EqualFold) {
  (void)t;
  std::string_view x = Str(a), y = Str(a + 3);
  while (!x.empty() && !y.empty()) {
    auto dx = DecodeRune(x), dy = DecodeRune(y);
    if (dx.rune != dy.rune && Fold(dx.rune) != Fold(dy.rune)) {
      r[0].u = 0;
      return;
    }
    x.remove_prefix(std::max<size_t>(1, dx.size));
    y.remove_prefix(std::max<size_t>(1, dy.size));
  }
  r[0].u = x.empty() && y.empty();
}
NATIVE(Fields) {
  std::string_view s = Str(a);
  std::vector<std::string_view> parts;
  size_t start = std::string_view::npos;
  for (size_t i = 0; i < s.size();) {
    auto d = DecodeRune(s.substr(i));
    size_t n = std::max<size_t>(1, d.size);
    bool space = d.size > 1 || d.rune != core::kRuneError ? core::IsSpace(d.rune) : false;
    if (space) {
      if (start != std::string_view::npos) parts.push_back(s.substr(start, i - start));
      start = std::string_view::npos;
    } else if (start == std::string_view::npos) {
      start = i;
    }
    i += n;
  }
  if (start != std::string_view::npos) parts.push_back(s.substr(start));
  SetSubStrs(t, r, a, parts);
}
NATIVE(HasPrefix) {
  (void)t;
  r[0].u = Str(a).starts_with(Str(a + 3));
}
NATIVE(HasSuffix) {
  (void)t;
  r[0].u = Str(a).ends_with(Str(a + 3));
}
int64_t Pos(size_t p) { return p == std::string_view::npos ? -1 : static_cast<int64_t>(p); }
NATIVE(Index) {
  (void)t;
  r[0].i = Pos(Find(Str(a), Str(a + 3)));
}
NATIVE(IndexAny) {
  (void)t;
  std::string_view s = Str(a), chars = Str(a + 3);
  r[0].i = -1;
  for (size_t i = 0; i < s.size();) {
    auto d = DecodeRune(s.substr(i));
    if (InSet(chars, d.rune)) {
      r[0].i = static_cast<int64_t>(i);
      return;
    }
    i += std::max<size_t>(1, d.size);
  }
}
NATIVE(LastIndexAny) {
  (void)t;
  std::string_view s = Str(a), chars = Str(a + 3);
  r[0].i = -1;
  for (size_t i = 0; i < s.size();) {
    auto d = DecodeRune(s.substr(i));
    if (InSet(chars, d.rune)) r[0].i = static_cast<int64_t>(i);
    i += std::max<size_t>(1, d.size);
  }
}
NATIVE(IndexByte) {
  (void)t;
  r[0].i = Pos(Str(a).find(static_cast<char>(a[3].u)));
}
NATIVE(LastIndexByte) {
  (void)t;
  r[0].i = Pos(Str(a).rfind(static_cast<char>(a[3].u)));
}
NATIVE(IndexRune) {
  (void)t;
  std::string_view s = Str(a);
  auto want = static_cast<char32_t>(a[3].i);
  r[0].i = -1;
  if (a[3].i < 0 || a[3].i > static_cast<int64_t>(core::kMaxRune)) return;
  for (size_t i = 0; i < s.size();) {
    auto d = DecodeRune(s.substr(i));
    if (d.rune == want) {
      r[0].i = static_cast<int64_t>(i);
      return;
    }
    i += std::max<size_t>(1, d.size);
  }
}
NATIVE(LastIndex) {
  (void)t;
  r[0].i = Pos(Str(a).rfind(Str(a + 3)));
}
NATIVE(Join) {
  const auto* el = static_cast<const Slot*>(a[0].cp);
  uint64_t n = a[1].u;
  std::string_view sep = Str(a + 4);
  std::string out;
  for (uint64_t i = 0; i < n; ++i) {
    if (i > 0) out += sep;
    out += Str(el + 3 * i);
  }
  SetStr(t, r, out);
}
NATIVE(Repeat) {
  std::string_view s = Str(a);
  int64_t n = a[3].i;
  if (n < 0) {
    PanicString(t, "strings: negative Repeat count");
    return;
  }
  if (!s.empty() && static_cast<uint64_t>(n) > (uint64_t{1} << 40) / s.size()) {
    PanicString(t, "strings: Repeat output length overflow");
    return;
  }
  std::string out;
  if (s.empty()) {  // any count of nothing is nothing, at once
    SetStr(t, r, out);
    return;
  }
  out.reserve(s.size() * static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) out += s;
  SetStr(t, r, out);
}
NATIVE(Replace) {
  std::string_view s = Str(a), old = Str(a + 3), nw = Str(a + 6);
  int64_t n = a[9].i;
  int64_t m = old == nw || n == 0 ? 0 : Count(s, old);
  if (m == 0) {
    SubStr(r, a, s);
    return;
  }
  if (n < 0 || m < n) n = m;
  std::string out;
  size_t start = 0;
  for (int64_t i = 0; i < n; ++i) {
    size_t j = start;
    if (old.empty()) {
      if (i > 0) j += std::max<size_t>(1, DecodeRune(s.substr(start)).size);
    } else {
      j = s.find(old, start);
    }
    out += s.substr(start, j - start);
    out += nw;
    start = j + old.size();
  }
  out += s.substr(start);
  SetStr(t, r, out);
}
// n == 0 gives a nil slice, as Go's do.
NATIVE(SplitN) {
  if (a[6].i == 0) return NilSlice(r);
  SetSubStrs(t, r, a, GenSplit(Str(a), Str(a + 3), 0, a[6].i));
}
NATIVE(SplitAfterN) {
  if (a[6].i == 0) return NilSlice(r);
  SetSubStrs(t, r, a, GenSplit(Str(a), Str(a + 3), Str(a + 3).size(), a[6].i));
}
NATIVE(Title) {
  std::string_view s = Str(a);
  std::string out;
  char32_t prev = ' ';
  while (!s.empty()) {
    auto d = DecodeRune(s);
    bool sep = prev < 0x80 ? !(std::isalnum(static_cast<int>(prev)) || prev == '_') : core::IsSpace(prev);
    core::AppendRune(out, sep ? Case(d.rune, 2) : d.rune);
    prev = d.rune;
    s.remove_prefix(std::max<size_t>(1, d.size));
  }
  SetStr(t, r, out);
}
NATIVE(ToLower) { SetStr(t, r, MapCase(Str(a), 0)); }
NATIVE(ToUpper) { SetStr(t, r, MapCase(Str(a), 1)); }
NATIVE(ToTitle) { SetStr(t, r, MapCase(Str(a), 2)); }
NATIVE(ToValidUTF8) {
  std::string_view s = Str(a), rep = Str(a + 3);
  std::string out;
  bool invalid = false;
  while (!s.empty()) {
    auto d = DecodeRune(s);
    if (d.rune == core::kRuneError && d.size == 1) {
      if (!invalid) out += rep;
      invalid = true;
    } else {
      out += s.substr(0, d.size);
      invalid = false;
    }
    s.remove_prefix(std::max<size_t>(1, d.size));
  }
  SetStr(t, r, out);
}
std::string_view TrimL(std::string_view s, std::string_view set) {
  while (!s.empty()) {
    auto d = DecodeRune(s);
    if (!InSet(set, d.rune)) break;
    s.remove_prefix(std::max<size_t>(1, d.size));
  }
  return s;
}
std::string_view TrimR(std::string_view s, std::string_view set) {
  while (!s.empty()) {
    size_t start = s.size() - 1;
    while (start > 0 && (static_cast<uint8_t>(s[start]) & 0xC0) == 0x80 && s.size() - start < 4) --start;
    auto d = DecodeRune(s.substr(start));
    if (d.size != s.size() - start) {
      start = s.size() - 1;
      d = {core::kRuneError, 1};
    }
    if (!InSet(set, d.rune)) break;
    s.remove_suffix(s.size() - start);
  }
  return s;
}
NATIVE(Trim) {
  (void)t;
  SubStr(r, a, TrimR(TrimL(Str(a), Str(a + 3)), Str(a + 3)));
}
NATIVE(TrimLeft) {
  (void)t;
  SubStr(r, a, TrimL(Str(a), Str(a + 3)));
}
NATIVE(TrimRight) {
  (void)t;
  SubStr(r, a, TrimR(Str(a), Str(a + 3)));
}
NATIVE(TrimSpace) {
  (void)t;
  SubStr(r, a, core::TrimSpace(Str(a)));
}

#undef NATIVE

// addrOf(b *Builder) uintptr: the pointer's address word.
void AddrOf(Task*, Slot* a, Slot* r, const void*) { r[0].u = a[0].u; }

}  // namespace

native::Package StringsPackage() {
  return {"strings",
          std::string(kStringsSource),
          {
              {"addrOf", AddrOf, 2, 1},
              {"Compare", Compare, 6, 1},
              {"Contains", Contains, 6, 1},
              {"ContainsAny", ContainsAny, 6, 1},
              {"ContainsRune", ContainsRune, 4, 1},
              {"Count", CountN, 6, 1},
              {"EqualFold", EqualFold, 6, 1},
              {"Fields", Fields, 3, 4},
              {"HasPrefix", HasPrefix, 6, 1},
              {"HasSuffix", HasSuffix, 6, 1},
              {"Index", Index, 6, 1},
              {"IndexAny", IndexAny, 6, 1},
              {"IndexByte", IndexByte, 4, 1},
              {"IndexRune", IndexRune, 4, 1},
              {"Join", Join, 7, 3},
              {"LastIndex", LastIndex, 6, 1},
              {"LastIndexAny", LastIndexAny, 6, 1},
              {"LastIndexByte", LastIndexByte, 4, 1},
              {"Repeat", Repeat, 4, 3},
              {"Replace", Replace, 10, 3},
              {"SplitAfterN", SplitAfterN, 7, 4},
              {"SplitN", SplitN, 7, 4},
              {"Title", Title, 3, 3},
              {"ToLower", ToLower, 3, 3},
              {"ToTitle", ToTitle, 3, 3},
              {"ToUpper", ToUpper, 3, 3},
              {"ToValidUTF8", ToValidUTF8, 6, 3},
              {"Trim", Trim, 6, 3},
              {"TrimLeft", TrimLeft, 6, 3},
              {"TrimRight", TrimRight, 6, 3},
              {"TrimSpace", TrimSpace, 3, 3},
          }};
}

}  // namespace gointerp::lib
