// Package strings: searching, splitting and case mapping natively; the
// function-taking helpers, Builder, Reader and Replacer in Go.
#include <algorithm>

#include "core/gofmt.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

using core::DecodeRune;

// Index of `sub` in `s`, or npos.
size_t Find(std::string_view s, std::string_view sub) { return s.find(sub); }

// One view per decoded rune; taking at least one byte each step keeps the loop moving on bytes
// that do not decode. For example, "a\xffb" gives "a", "\xff", "b".
std::vector<std::string_view> Runes(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    size_t n = std::max<size_t>(1, DecodeRune(s).size);
    out.push_back(s.substr(0, n));
    s.remove_prefix(n);
  }
  return out;
}

// Steps at least one byte at a time, so a malformed set still ends the loop.
bool InSet(std::string_view chars, char32_t r) {
  while (!chars.empty()) {
    auto d = DecodeRune(chars);
    if (d.rune == r) return true;
    chars.remove_prefix(std::max<size_t>(1, d.size));
  }
  return false;
}

// An empty sub counts rune boundaries, as Go does: "héllo" gives 6. Otherwise matches do not
// overlap: "aaaa" with "aa" gives 2.
int64_t Count(std::string_view s, std::string_view sub) {
  if (sub.empty()) return static_cast<int64_t>(Runes(s).size()) + 1;
  int64_t n = 0;
  for (size_t i = s.find(sub); i != std::string_view::npos; i = s.find(sub, i + sub.size())) ++n;
  return n;
}

// Go's genSplit: sepSave bytes of the separator kept with each part.
void NilSlice(Slot* r) {
  // A slice result takes four slots; zeroing all four makes it nil.
  for (int i = 0; i < 4; ++i) r[i].u = 0;
}

// With an empty sep, each of the first n-1 parts is one rune and the last holds the rest: "abc"
// with n=2 gives "a", "bc". An empty s then gives no parts, since n is clamped to the rune count
// 0.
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
  // n < 0 means no limit: one more part than there are separators.
  if (n < 0) n = Count(s, sep) + 1;
  int64_t i = 0;
  while (i < n - 1) {
    size_t m = s.find(sep);
    if (m == std::string_view::npos) break;
    // Each part keeps sepSave bytes of its separator. For "a,b,c" with sep "," and n=2, sepSave 0
    // gives "a", "b,c" and sepSave 1 gives "a,", "b,c".
    out.push_back(s.substr(0, m + sepSave));
    s.remove_prefix(m + sep.size());
    ++i;
  }
  out.push_back(s);
  return out;
}

// which is 0 for lower, 1 for upper and 2 for title, as ToLower, ToUpper and ToTitle pass it
// below.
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
  // Lowering a rune that has a lower form gives that form; otherwise the rune goes through its
  // upper form and back down. 'A' and 'a' both reduce to 'a', so the two sides of EqualFold meet.
  char32_t l = Case(r, 0);
  return l != r ? l : Case(Case(r, 1), 0);
}

// Every native here has this signature. A string argument takes three slots, so the second string
// starts at a+3.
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
  // Scanning goes on after a match; a rune that decodes with size 0 is looked up as U+FFFD.
  for (auto x : Runes(s)) found = found || InSet(chars, DecodeRune(x).size ? DecodeRune(x).rune : 0xFFFD);
  r[0].u = found;
}
NATIVE(ContainsRune) {
  (void)t;
  // A negative rune never counts as contained, whatever InSet answers.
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
  // Both strings must be used up, so "ab" against "abc" is false.
  r[0].u = x.empty() && y.empty();
}
NATIVE(Fields) {
  std::string_view s = Str(a);
  std::vector<std::string_view> parts;
  size_t start = std::string_view::npos;
  for (size_t i = 0; i < s.size();) {
    auto d = DecodeRune(s.substr(i));
    size_t n = std::max<size_t>(1, d.size);
    // A lone undecodable byte is never space, so it joins the field around it.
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
  // The parts are views into Str(a) and are passed with `a` to build the result slice.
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
    // There is no early return, so the last matching offset wins.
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
  // A rune outside 0..kMaxRune can't occur, so the result stays -1.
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
  // The slice argument takes four slots, so sep starts at a+4; the string elements lie three slots
  // apart.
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
  // The total output is capped at 2^40 bytes: a 1024-byte s allows n up to 2^30.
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
  // When old equals new or n is 0, nothing changes and the argument itself is returned as the
  // result.
  int64_t m = old == nw || n == 0 ? 0 : Count(s, old);
  if (m == 0) {
    SubStr(r, a, s);
    return;
  }
  // A negative n, or one larger than the match count, means every match.
  if (n < 0 || m < n) n = m;
  std::string out;
  size_t start = 0;
  for (int64_t i = 0; i < n; ++i) {
    size_t j = start;
    if (old.empty()) {
      // With an empty old, new goes before the first rune and after each rune. For "ab" with new
      // "-": Count gives 3, so j runs 0, 1, 2 and the result is "-a-b-".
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
  // The whole separator stays with each part.
  if (a[6].i == 0) return NilSlice(r);
  SetSubStrs(t, r, a, GenSplit(Str(a), Str(a + 3), Str(a + 3).size(), a[6].i));
}
NATIVE(Title) {
  std::string_view s = Str(a);
  std::string out;
  char32_t prev = ' ';
  while (!s.empty()) {
    auto d = DecodeRune(s);
    // The test is on the previous rune, which starts as a space: it separates if it is ASCII and
    // neither alphanumeric nor '_', or if it is non-ASCII space. So "hello wOrld" becomes "Hello
    // WOrld".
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
    // A run of invalid bytes gets one copy of rep: "a\xff\xfeb" with "?" becomes "a?b".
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
  // Trims the left side first, then the right side of what remains.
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

// The two numbers in each entry fit the offsets used above, a string being three slots and a slice
// four: Compare takes two strings (6) and gives one result, Join takes a slice and a string (7)
// and gives a string (3).
native::Package StringsPackage() {
  return {"strings",
          std::string(GoFile("strings/strings.go")),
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
