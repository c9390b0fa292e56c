// Package regexp: Go's API over core::Regexp (RE2). A Regexp holds its
// compiled expression as a []byte whose owner object keeps the C++ value
// alive, so copies of a Regexp share it and the heap frees it with the last
// one. Every search runs in C++ and gives offsets; the Go side cuts the
// results out of the subject, so strings and byte slices are views of the
// argument, never copies.
//
// Go reads invalid UTF-8 in the subject as one U+FFFD per bad byte, which
// `.` and negated classes match; RE2 matches no invalid byte. A subject with
// invalid UTF-8 is searched in a copy where each bad byte is U+FFFD, and the
// offsets are mapped back.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/gofmt.h"
#include "core/regexp/regexp.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

using core::Regexp;
using core::Span;

// ---- the compiled expression in a []byte's owner ----

// The expression of a handle; null (a nil-dereference panic raised) for the
// handle of a zero Regexp.
const Regexp* Handle(Task* t, const Slot* h) {
  auto* o = static_cast<runtime::Object*>(h[3].p);
  if (o == nullptr || o->okind != runtime::ObjKind::Adopted) {
    (void)t->PanicNil();
    return nullptr;
  }
  return static_cast<const Regexp*>(reinterpret_cast<const core::Bytes*>(o->slots())->owner().get());
}

// Where the group opened at `p[i]` closes (npos when it does not), and
// whether it holds an alternation of its own level.
std::pair<size_t, bool> GroupEnd(std::string_view p, size_t i) {
  int depth = 0;
  bool inClass = false, alt = false;
  for (; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '\\') {
      ++i;
    } else if (inClass) {
      inClass = c != ']';
    } else if (c == '[') {
      inClass = true;
      if (i + 1 < p.size() && p[i + 1] == ']') ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return {i, alt};
    } else if (c == '|' && depth <= 1) {
      alt = true;
    }
  }
  return {std::string_view::npos, alt};
}

bool IsQuantifier(std::string_view p, size_t i) {
  return i < p.size() && (p[i] == '*' || p[i] == '+' || p[i] == '?' || p[i] == '{');
}

// The literal text every match starts with, and whether it is the whole
// expression, as Go derives them from the compiled program: the leading
// plain characters, \-escaped punctuation and one-character classes, through
// groups without alternation; a character under + still counts, one under
// * ? or {} does not. An expression anchored with ^ has a prefix only when
// it ends with $.
std::pair<std::string, bool> LiteralPrefix(std::string_view p) {
  // Alternation at the top level leaves no common prefix.
  if (GroupEnd("(" + std::string(p) + ")", 0).second) return {"", false};
  const bool anchored = p.starts_with('^');
  std::string out;
  size_t i = anchored ? 1 : 0;
  std::vector<std::pair<size_t, bool>> closes;  // the ends of the groups stepped into, and whether + follows
  while (i < p.size()) {
    std::string_view lit;
    const char c = p[i];
    size_t next = i;
    if (!closes.empty() && i == closes.back().first) {
      if (closes.back().second) {
        i = p.size() + 1;  // the group repeats: incomplete
        break;
      }
      closes.pop_back();
      ++i;
      continue;
    }
    if (c == '(') {
      size_t body = i + 1;
      if (p.substr(i).starts_with("(?:")) {
        body = i + 3;
      } else if (p.substr(i).starts_with("(?P<")) {
        body = p.find('>', i);
        if (body == std::string_view::npos) break;
        ++body;
      } else if (p.substr(i).starts_with("(?")) {
        break;  // flags
      }
      auto [close, alt] = GroupEnd(p, i);
      const bool plus = close != std::string_view::npos && close + 1 < p.size() && p[close + 1] == '+';
      if (close == std::string_view::npos || alt || (!plus && IsQuantifier(p, close + 1))) break;
      closes.emplace_back(close, plus);
      i = body;
      continue;
    }
    if (c == '\\') {
      if (i + 1 >= p.size()) break;
      const auto e = static_cast<unsigned char>(p[i + 1]);
      if (e >= 0x80 || std::isalnum(e) != 0) break;
      lit = p.substr(i + 1, 1);
      next = i + 2;
    } else if (c == '[' && i + 2 < p.size() && p[i + 2] == ']' &&
               std::string_view("^\\[]").find(p[i + 1]) == std::string_view::npos &&
               static_cast<unsigned char>(p[i + 1]) < 0x80) {
      lit = p.substr(i + 1, 1);
      next = i + 3;
    } else if (std::string_view(".+*?()|[]{}^$").find(c) != std::string_view::npos) {
      break;
    } else {
      const core::DecodedRune r = core::DecodeRune(p.substr(i));
      if (r.rune == core::kRuneError) break;
      lit = p.substr(i, r.size);
      next = i + r.size;
    }
    if (next < p.size()) {
      const char q = p[next];
      if (q == '*' || q == '?' || q == '{') {
        i = p.size() + 1;  // incomplete
        break;
      }
      if (q == '+') {
        out.append(lit);
        i = p.size() + 1;
        break;
      }
    }
    out.append(lit);
    i = next;
  }
  if (anchored) {
    // Go's prefix of an anchored expression is that of its one-pass form,
    // which needs $ at the end.
    if (p.substr(std::min(i, p.size())) == "$") return {out, true};
    if (p.ends_with('$') && !p.ends_with("\\$")) return {out, false};
    return {"", false};
  }
  return {out, i == p.size()};
}

// POSIX syntax in Go keeps a newline out of negated classes ([^a] does not
// match it); RE2 lets every class match one. Adds a newline to each
// negated class: before its closing ], or before a final literal -.
std::string NegatedClassesWithoutNewline(std::string_view p) {
  std::string out;
  out.reserve(p.size() + 8);
  size_t i = 0;
  while (i < p.size()) {
    const char c = p[i];
    if (c == '\\') {
      out.append(p.substr(i, 2));
      i += 2;
      continue;
    }
    if (c != '[') {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t j = i + 1;
    const bool negated = j < p.size() && p[j] == '^';
    if (negated) ++j;
    if (j < p.size() && p[j] == ']') ++j;  // a leading ] is a literal
    while (j < p.size() && p[j] != ']') {
      if (p[j] == '\\') {
        j += 2;
      } else if (p[j] == '[' && j + 1 < p.size() && p[j + 1] == ':') {
        const size_t e = p.find(":]", j + 2);
        j = e == std::string_view::npos ? j + 1 : e + 2;
      } else {
        ++j;
      }
    }
    if (j >= p.size()) {  // unclosed: the compiler reports it
      out.append(p.substr(i));
      break;
    }
    size_t at = j;
    if (negated && at > i + 2 && p[at - 1] == '-' && p[at - 2] != '\\') --at;
    out.append(p.substr(i, at - i));
    if (negated) out.push_back('\n');
    out.append(p.substr(at, j + 1 - at));
    i = j + 1;
  }
  return out;
}

// ---- subjects ----

// Whether `s` holds a byte Go reads as an invalid rune.
bool HasInvalidUTF8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    uint64_t w;
    if (s.size() - i >= 8 && (std::memcpy(&w, s.data() + i, 8), (w & 0x8080808080808080) == 0)) {
      i += 8;  // eight ASCII bytes
      continue;
    }
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const core::DecodedRune r = core::DecodeRune(s.substr(i));
    if (r.rune == core::kRuneError && r.size == 1) return true;
    i += r.size;
  }
  return false;
}

// The text a search runs over: the subject itself, or a copy with each
// invalid byte as U+FFFD, whose offsets map back to the subject's.
class Subject {
 public:
  // A nil subject (no bytes at all) is searched as "": RE2 reports groups
  // by address, and a null one means "took no part".
  explicit Subject(std::string_view s) : orig_(s.data() != nullptr ? s : std::string_view("")), text_(orig_) {
    s = orig_;
    if (!HasInvalidUTF8(s)) return;
    fixed_.reserve(s.size() + 16);
    size_t i = 0;
    while (i < s.size()) {
      const core::DecodedRune r = core::DecodeRune(s.substr(i));
      if (r.rune == core::kRuneError && r.size == 1) {
        bad_.push_back(fixed_.size());
        fixed_.append("\xEF\xBF\xBD");
        ++i;
      } else {
        fixed_.append(s.substr(i, r.size));
        i += r.size;
      }
    }
    text_ = fixed_;
  }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  std::string_view text() const { return text_; }
  std::string_view orig() const { return orig_; }
  // The subject's offset of offset `p` of text() (a rune boundary).
  int64_t Orig(size_t p) const {
    if (bad_.empty()) return static_cast<int64_t>(p);
    const auto before = static_cast<size_t>(std::lower_bound(bad_.begin(), bad_.end(), p) - bad_.begin());
    return static_cast<int64_t>(p - 2 * before);
  }

 private:
  std::string_view orig_;
  std::string_view text_;
  std::string fixed_;
  std::vector<size_t> bad_;  // offsets in fixed_ of the U+FFFD put in for bad bytes
};

// The subject of a call: the []byte at `b` when `isB`, else the string at `s`.
std::string_view SubjectOf(const Slot* b, const Slot* s, const Slot* isB) {
  return isB->u != 0 ? ByteSlice(b) : Str(s);
}

// One search from `pos` of `text`: the spans of `ncap` groups (offsets of
// text()), -1 for a group that took no part.
// The groups of the first match from `pos` into sub[0, ncap) (null data
// for a group that took no part).
bool SearchGroups(const Regexp& re, std::string_view text, size_t pos, int ncap, re2::StringPiece* sub) {
  for (;;) {
    const bool ok = pos == 0 ? re.Search(text, sub, ncap)
                             : re.re().Match(re2::StringPiece(text.data(), text.size()), pos, text.size(),
                                             re2::RE2::UNANCHORED, sub, ncap);
    if (!ok) return false;
    // RE2 tests empty-width assertions between any two bytes: \B holds
    // inside a rune. Go sees rune boundaries only; its leftmost match starts
    // at the next one or later.
    auto start = static_cast<size_t>(sub[0].data() - text.data());
    if (start >= text.size() || (static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
    pos = start;
  }
  return true;
}

bool SearchAt(const Regexp& re, const Subject& subj, size_t pos, int ncap, std::vector<re2::StringPiece>& sub,
              std::vector<int64_t>& spans) {
  const std::string_view text = subj.text();
  sub.assign(static_cast<size_t>(ncap), re2::StringPiece());
  if (!SearchGroups(re, text, pos, ncap, sub.data())) return false;
  spans.assign(2 * static_cast<size_t>(ncap), -1);
  for (size_t i = 0; i < sub.size(); ++i) {
    if (sub[i].data() == nullptr) continue;
    spans[2 * i] = sub[i].data() - text.data();
    spans[2 * i + 1] = spans[2 * i] + static_cast<int64_t>(sub[i].size());
  }
  return true;
}

// The width of the rune at `pos` of `text` (0 at the end).
size_t RuneWidth(std::string_view text, size_t pos) {
  return pos >= text.size() ? 0 : std::max<size_t>(1, core::DecodeRune(text.substr(pos)).size);
}

// Appends `spans` (offsets of the search text) to `out` as the subject's.
void AppendOrig(const Subject& subj, const std::vector<int64_t>& spans, std::vector<int64_t>& out) {
  if (out.empty()) out.reserve(spans.size());  // one match is the usual case
  for (int64_t x : spans) out.push_back(x < 0 ? -1 : subj.Orig(static_cast<size_t>(x)));
}

// Go's allMatches: up to n matches (n < 0: all), an empty match right after
// the previous match left out.
std::vector<int64_t> AllMatches(const Regexp& re, const Subject& subj, int64_t n, int ncap) {
  std::vector<int64_t> out;
  std::vector<re2::StringPiece> sub;
  std::vector<int64_t> spans;
  const std::string_view text = subj.text();
  int64_t prevMatchEnd = -1;
  for (size_t pos = 0, i = 0; (n < 0 || static_cast<int64_t>(i) < n) && pos <= text.size();) {
    if (!SearchAt(re, subj, pos, ncap, sub, spans)) break;
    bool accept = true;
    if (spans[1] == static_cast<int64_t>(pos)) {
      // An empty match: not right after the previous one; move on a rune.
      if (spans[0] == prevMatchEnd) accept = false;
      const size_t w = RuneWidth(text, pos);
      pos = w == 0 ? text.size() + 1 : pos + w;
    } else {
      pos = static_cast<size_t>(spans[1]);
    }
    prevMatchEnd = spans[1];
    if (accept) {
      AppendOrig(subj, spans, out);
      ++i;
    }
  }
  return out;
}

// Go's replace loop: the matches ReplaceAll replaces (an empty match right
// after the previous match is not), `ncap` groups each, as subject offsets.
std::vector<int64_t> ReplaceMatches(const Regexp& re, const Subject& subj, int ncap) {
  std::vector<int64_t> out;
  std::vector<re2::StringPiece> sub;
  std::vector<int64_t> spans;
  const std::string_view text = subj.text();
  size_t lastMatchEnd = 0, searchPos = 0;
  while (searchPos <= text.size()) {
    if (!SearchAt(re, subj, searchPos, ncap, sub, spans)) break;
    const auto a0 = static_cast<size_t>(spans[0]), a1 = static_cast<size_t>(spans[1]);
    if (a1 > lastMatchEnd || a0 == 0) AppendOrig(subj, spans, out);
    lastMatchEnd = a1;
    // Advance past this match, by at least one rune.
    const size_t width = RuneWidth(text, searchPos);
    if (searchPos + width > a1) {
      searchPos += width;
    } else if (searchPos + 1 > a1) {
      ++searchPos;
    } else {
      searchPos = a1;
    }
  }
  return out;
}

void SetInts(Task* t, Slot* dst, const std::vector<int64_t>& v) {
  if (v.empty()) {
    dst[0].p = nullptr;
    dst[1].u = 0;
    dst[2].u = 0;
    dst[3].p = nullptr;
    return;
  }
  runtime::Object* o = t->heap.NewData(t->types.Basic(runtime::Kind::Int), v.size());
  Slot* s = o->slots();
  for (size_t i = 0; i < v.size(); ++i) s[i].i = v[i];
  dst[0].p = s;
  dst[1].u = v.size();
  dst[2].u = v.size();
  dst[3].p = o;
}

std::vector<Span> ToSpans(const std::vector<int64_t>& v, size_t from, size_t ncap) {
  std::vector<Span> out(ncap);
  for (size_t i = 0; i < ncap; ++i) {
    out[i].begin = v[from + 2 * i];
    out[i].end = v[from + 2 * i + 1];
  }
  return out;
}

std::string Replaced(const Regexp& re, std::string_view src, std::string_view repl, bool literal) {
  const bool expand = !literal && repl.find('$') != std::string_view::npos;
  const size_t ncap = expand ? re.SubexpNames().size() : 1;
  const Subject subj(src);
  const std::vector<int64_t> m = ReplaceMatches(re, subj, static_cast<int>(ncap));
  std::string out;
  size_t last = 0;
  for (size_t k = 0; k < m.size(); k += 2 * ncap) {
    const auto a0 = static_cast<size_t>(m[k]);
    out.append(src.substr(last, a0 - last));
    if (expand) {
      re.Expand(out, repl, src, ToSpans(m, k, ncap));
    } else {
      out.append(repl);
    }
    last = static_cast<size_t>(m[k + 1]);
  }
  out.append(src.substr(last));
  return out;
}

#define NATIVE(name) void name(Task* t, Slot* a, Slot* r, const void* data)

// compile(expr string, posix, longest bool) (h []byte, names []string, prefix string, complete bool, msg string)
NATIVE(Compile) {
  (void)data;
  const std::string_view expr = Str(a);
  const core::RegexpOptions opts{.posix = a[3].u != 0, .longest = a[4].u != 0};
  auto re = core::CompileRegexp(opts.posix ? NegatedClassesWithoutNewline(expr) : std::string(expr), opts);
  if (!re) {
    // The error names the program's own expression.
    if (opts.posix) re = core::CompileRegexp(expr, opts);
    SetStr(t, r + 12, re ? "regexp: internal error" : re.error().Message());
    return;
  }
  std::shared_ptr<const Regexp> shared(std::move(*re));
  SetStrs(t, r + 4, shared->SubexpNames());
  auto [prefix, complete] = LiteralPrefix(expr);
  SetStr(t, r + 8, prefix);
  r[11].u = complete;
  SetHandle(t, r, std::move(shared));
}

// match(h []byte, b []byte, s string, isB bool) bool
NATIVE(MatchN) {
  (void)data;
  const Regexp* re = Handle(t, a);
  if (re == nullptr) return;
  const Subject subj(SubjectOf(a + 4, a + 8, a + 11));
  r[0].u = re->Match(subj.text());
}

constexpr int kFewGroups = 32;

// The offsets of the first match's `ncap` groups into r as an []int (nil
// when there is none); ncap is at most kFewGroups.
void ExecOne(Task* t, const Regexp* re, const Subject& subj, int ncap, Slot* r) {
  {
    re2::StringPiece sub[kFewGroups];
    const std::string_view text = subj.text();
    if (!SearchGroups(*re, text, 0, ncap, sub)) {
      SetInts(t, r, {});
      return;
    }
    const size_t len = 2 * static_cast<size_t>(ncap);
    runtime::Object* o = t->heap.NewData(t->types.Basic(runtime::Kind::Int), len);
    Slot* s = o->slots();
    for (int i = 0; i < ncap; ++i) {
      if (sub[i].data() == nullptr) {
        s[2 * i].i = s[2 * i + 1].i = -1;
        continue;
      }
      const auto at = static_cast<size_t>(sub[i].data() - text.data());
      s[2 * i].i = subj.Orig(at);
      s[2 * i + 1].i = subj.Orig(at + sub[i].size());
    }
    r[0].p = s;
    r[1].u = r[2].u = len;
    r[3].p = o;
  }
}

// exec(h []byte, b []byte, s string, isB bool, n int, ncap int) []int
NATIVE(Exec) {
  (void)data;
  const Regexp* re = Handle(t, a);
  if (re == nullptr) return;
  const Subject subj(SubjectOf(a + 4, a + 8, a + 11));
  int64_t n = a[12].i;
  const auto ncap = static_cast<int>(std::clamp<int64_t>(a[13].i, 1, static_cast<int64_t>(re->SubexpNames().size())));
  if (n < 0) n = static_cast<int64_t>(subj.orig().size()) + 1;
  if (n == 1 && ncap <= kFewGroups) {
    // One match (Find, FindIndex...): one search, the groups written
    // straight into the result.
    ExecOne(t, re, subj, ncap, r);
    return;
  }
  SetInts(t, r, AllMatches(*re, subj, n, ncap));
}

// (*Regexp).FindSubmatchIndex(b []byte) []int, or FindStringSubmatchIndex(s
// string) (data non-null). The receiver is a pointer's two slots; a nil one
// panics as reading its fields does.
NATIVE(FindSubmatchIndexN) {
  const auto* self = static_cast<const Slot*>(a[0].cp);
  if (self == nullptr) {
    (void)t->PanicNil();
    return;
  }
  // Regexp{expr string; h []byte; numSubexp int; ...}: h at 3, numSubexp at 7.
  const Regexp* re = Handle(t, self + 3);
  if (re == nullptr) return;
  const Subject subj(data == nullptr ? ByteSlice(a + 2) : Str(a + 2));
  const int64_t groups = static_cast<int64_t>(re->SubexpNames().size());
  const auto ncap = static_cast<int>(std::clamp<int64_t>(self[7].i + 1, 1, groups));
  if (ncap <= kFewGroups) {
    ExecOne(t, re, subj, ncap, r);
  } else {
    SetInts(t, r, AllMatches(*re, subj, 1, ncap));
  }
}

// spans(h []byte, b []byte, s string, isB bool) []int
NATIVE(Spans) {
  (void)data;
  const Regexp* re = Handle(t, a);
  if (re == nullptr) return;
  const Subject subj(SubjectOf(a + 4, a + 8, a + 11));
  SetInts(t, r, ReplaceMatches(*re, subj, 1));
}

// replace(h []byte, b []byte, s string, isB bool, repl string, literal bool) string, or []byte
// (data non-null): nil when empty, as Go's append-built result.
NATIVE(Replace) {
  const Regexp* re = Handle(t, a);
  if (re == nullptr) return;
  const std::string out = Replaced(*re, SubjectOf(a + 4, a + 8, a + 11), Str(a + 12), a[15].u != 0);
  if (data == nullptr) {
    SetStr(t, r, out);
  } else if (!out.empty()) {
    SetBytes(t, r, out);
  }
}

// expand(h []byte, template string, b []byte, s string, isB bool, match []int) string
NATIVE(Expand) {
  (void)data;
  const Regexp* re = Handle(t, a);
  if (re == nullptr) return;
  const std::string_view src = SubjectOf(a + 7, a + 11, a + 14);
  const auto* m = static_cast<const Slot*>(a[15].cp);
  const size_t nm = a[16].u / 2;
  std::vector<Span> spans(nm);
  for (size_t i = 0; i < nm; ++i) {
    const int64_t b = m[2 * i].i, e = m[2 * i + 1].i;
    if (b < 0) continue;
    // Offsets outside the subject fail as Go's slicing of it does.
    if (e < 0 || static_cast<uint64_t>(e) > src.size()) {
      (void)t->PanicSlice("slice bounds out of range [:%x] with length %y", e, static_cast<int64_t>(src.size()));
      return;
    }
    if (b > e) {
      (void)t->PanicSlice("slice bounds out of range [%x:%y]", b, e);
      return;
    }
    spans[i] = Span{b, e};
  }
  std::string out;
  re->Expand(out, Str(a + 4), src, spans);
  SetStr(t, r, out);
}

#undef NATIVE

const int kBytes = 1;
const int kString = 1;

}  // namespace

native::Package RegexpPackage() {
  return {"regexp",
          std::string(GoFile("regexp/regexp.go")),
          {
              {"compile", Compile, 5, 15},
              {"match", MatchN, 12, 1},
              {"exec", Exec, 14, 4},
              {"(*Regexp).FindSubmatchIndex", FindSubmatchIndexN, 6, 4},
              {"(*Regexp).FindStringSubmatchIndex", FindSubmatchIndexN, 5, 4, &kString},
              {"spans", Spans, 12, 4},
              {"replace", Replace, 16, 3},
              {"replaceBytes", Replace, 16, 4, &kBytes},
              {"expand", Expand, 19, 3},
          }};
}

}  // namespace gointerp::lib
