/*
 * Wraps a compiled RE2 program so it behaves like Go's regexp. CompileRegexp checks the pattern's
 * UTF-8 and refuses \C before RE2 parses it, and turns RE2's error codes into Go's messages. The
 * constructor records each group's name by index, and the range of bytes a match can start with.
 * Search uses that range to try an anchored match before the unanchored one. FindSubmatchIndex and
 * AppendReplaceAll turn RE2's group pointers into byte offsets, which Expand uses to fill in $name
 * and ${name} references.
 */
#include "core/regexp/regexp.h"

#include <utf8proc.h>

#include <map>

#include "core/gofmt.h"

namespace core {

namespace {

// NoError, ErrorInternal and any code not listed here all get the internal-error text.
std::string_view GoRegexpErrorCode(re2::RE2::ErrorCode code) {
  switch (code) {
    case re2::RE2::NoError:
    case re2::RE2::ErrorInternal:
      return "regexp/syntax: internal error";
    case re2::RE2::ErrorBadEscape:
      return "invalid escape sequence";
    case re2::RE2::ErrorBadCharClass:
      return "invalid character class";
    case re2::RE2::ErrorBadCharRange:
      return "invalid character class range";
    case re2::RE2::ErrorMissingBracket:
      return "missing closing ]";
    case re2::RE2::ErrorMissingParen:
      return "missing closing )";
    case re2::RE2::ErrorUnexpectedParen:
      return "unexpected )";
    case re2::RE2::ErrorTrailingBackslash:
      return "trailing backslash at end of expression";
    case re2::RE2::ErrorRepeatArgument:
      return "missing argument to repetition operator";
    case re2::RE2::ErrorRepeatSize:
      return "invalid repeat count";
    case re2::RE2::ErrorRepeatOp:
      return "invalid nested repetition operator";
    case re2::RE2::ErrorBadPerlOp:
      return "invalid or unsupported Perl syntax";
    case re2::RE2::ErrorBadUTF8:
      return "invalid UTF-8";
    case re2::RE2::ErrorBadNamedCapture:
      return "invalid named capture";
    case re2::RE2::ErrorPatternTooLarge:
      return "expression too large";
  }
  return "regexp/syntax: internal error";
}

// unicode.IsLetter || unicode.IsDigit || '_', the runes of a group name in
// a template.
bool isNameRune(char32_t r) {
  // ASCII is decided directly; any other rune counts when it is a letter or a Unicode decimal
  // digit (category Nd).
  if (r == '_' || (r >= '0' && r <= '9') || (r >= 'a' && r <= 'z') || (r >= 'A' && r <= 'Z')) return true;
  if (r < 0x80) return false;
  return IsLetter(r) || utf8proc_category(static_cast<utf8proc_int32_t>(r)) == UTF8PROC_CATEGORY_ND;
}

// Go's regexp.extract: the group reference at the start of `str` (after the
// "$"). ok false when there is none.
struct extracted {
  std::string_view name;
  int num = -1;
  std::string_view rest;
  bool ok = false;
};

extracted extract(std::string_view str) {
  extracted x;
  if (str.empty()) return x;
  bool brace = false;
  if (str[0] == '{') {
    brace = true;
    str.remove_prefix(1);
  }
  size_t i = 0;
  while (i < str.size()) {
    const DecodedRune dr = DecodeRune(str.substr(i));
    // An invalid byte decodes as kRuneError with width 1 and ends the name, just as a non-name
    // rune does.
    if (!isNameRune(dr.rune) || (dr.rune == kRuneError && dr.size == 1)) break;
    i += dr.size;
  }
  if (i == 0) return x;  // an empty name
  x.name = str.substr(0, i);
  if (brace) {
    // With "${" and no closing brace, ok stays false, so Expand writes the "$" as plain text.
    if (i >= str.size() || str[i] != '}') return x;  // no closing brace
    ++i;
  }
  x.num = 0;
  for (char c : x.name) {
    // Any non-digit makes the reference a name. The cap stops overflow: for "1234567890" num is
    // 123456789 at the tenth digit, so it becomes -1 and the reference is looked up as a name.
    if (c < '0' || c > '9' || x.num >= 100000000) {
      x.num = -1;
      break;
    }
    x.num = x.num * 10 + (c - '0');
  }
  // "$01" is the group named "01", not group 1.
  if (x.name[0] == '0' && x.name.size() > 1) x.num = -1;  // no leading zeros
  x.rest = str.substr(i);
  x.ok = true;
  return x;
}

// Whether `pattern` uses \C (any byte) outside a \Q...\E literal.
bool hasAnyByteEscape(std::string_view p) {
  // A backslash followed by another character skips both through the extra ++i, so an escaped
  // backslash before C is not taken for \C. A \Q with no \E makes the rest of the pattern literal.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i] != '\\') continue;
    if (p[i + 1] == 'C') return true;
    if (p[i + 1] == 'Q') {
      const size_t e = p.find("\\E", i + 2);
      if (e == std::string_view::npos) return false;
      i = e;
    }
    ++i;
  }
  return false;
}

}  // namespace

Regexp::Regexp(std::unique_ptr<re2::RE2> re) : re_(std::move(re)) {
  // The bytes a match anchored at the start can begin with, as a range.
  std::string lo, hi;
  // Only the first byte of each bound is kept. When RE2 cannot give a range, first_lo_ and
  // first_hi_ keep their initial values.
  if (re_->PossibleMatchRange(&lo, &hi, 1) && !lo.empty() && !hi.empty()) {
    first_lo_ = static_cast<unsigned char>(lo[0]);
    first_hi_ = static_cast<unsigned char>(hi[0]);
  }
  // Index 0 is the whole match. It and unnamed groups hold "", which SubexpIndex and
  // LastSubexpIndex never match because they reject an empty name.
  names_.assign(static_cast<size_t>(re_->NumberOfCapturingGroups()) + 1, std::string());
  for (const auto& [idx, name] : re_->CapturingGroupNames()) {
    if (idx > 0 && static_cast<size_t>(idx) < names_.size()) names_[static_cast<size_t>(idx)] = name;
  }
}

int Regexp::SubexpIndex(std::string_view name) const noexcept {
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

int Regexp::LastSubexpIndex(std::string_view name) const noexcept {
  if (name.empty()) return -1;
  // Scans from the highest index down, so it returns the last group carrying the name.
  for (size_t i = names_.size(); i-- > 0;) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool Regexp::Match(std::string_view text) const {
  const re2::StringPiece sp(text.data(), text.size());
  return re_->Match(sp, 0, text.size(), re2::RE2::UNANCHORED, nullptr, 0);
}

bool Regexp::Search(std::string_view text, re2::StringPiece* sub, int n) const {
  // RE2 reports a group by its address, null for one that took no part: an
  // empty text without bytes (a nil slice) is searched as "".
  if (text.data() == nullptr) text = std::string_view("", 0);
  const re2::StringPiece sp(text.data(), text.size());
  // A match at offset 0 is the leftmost one, so trying it anchored first gives the same result as
  // the unanchored search. It is tried only when there are groups to fill and the first byte lies
  // in the constructor's range.
  if (n > 0 && !text.empty()) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c >= first_lo_ && c <= first_hi_ && re_->Match(sp, 0, text.size(), re2::RE2::ANCHOR_START, sub, n)) {
      return true;
    }
  }
  return re_->Match(sp, 0, text.size(), re2::RE2::UNANCHORED, sub, n);
}

bool Regexp::FindSubmatch(std::string_view text, std::vector<re2::StringPiece>& sub) const {
  // One slot per group plus the whole match. A slot left null means that group took no part.
  sub.assign(names_.size(), re2::StringPiece());
  return Search(text, sub.data(), static_cast<int>(sub.size()));
}

std::vector<Span> Regexp::FindSubmatchIndex(std::string_view text) const {
  if (text.data() == nullptr) text = std::string_view("", 0);  // offsets from where Search looks
  std::vector<re2::StringPiece> sub;
  if (!FindSubmatch(text, sub)) return {};
  std::vector<Span> out(sub.size());
  for (size_t i = 0; i < sub.size(); ++i) {
    // A group that took no part keeps a default Span.
    if (sub[i].data() == nullptr) continue;
    out[i].begin = sub[i].data() - text.data();
    out[i].end = out[i].begin + static_cast<ptrdiff_t>(sub[i].size());
  }
  return out;
}

void Regexp::Expand(std::string& dst, std::string_view tmpl, std::string_view src,
                    const std::vector<Span>& match) const {
  // Returns false for an index past the match or an unmatched group. For a name, the lookup then
  // goes on to the next group with that name.
  auto groupText = [&](size_t i) -> bool {
    if (i >= match.size() || !match[i].matched()) return false;
    dst.append(src.substr(static_cast<size_t>(match[i].begin), static_cast<size_t>(match[i].end - match[i].begin)));
    return true;
  };
  while (!tmpl.empty()) {
    const size_t d = tmpl.find('$');
    if (d == std::string_view::npos) break;
    dst.append(tmpl.substr(0, d));
    tmpl.remove_prefix(d + 1);
    // "$$" writes a single "$".
    if (!tmpl.empty() && tmpl[0] == '$') {
      dst.push_back('$');
      tmpl.remove_prefix(1);
      continue;
    }
    const extracted x = extract(tmpl);
    if (!x.ok) {
      dst.push_back('$');  // malformed: the "$" is plain text
      continue;
    }
    tmpl = x.rest;
    // Numbered references past the last group add nothing. "$1x" reads the name "1x", so it is not
    // group 1 followed by "x"; "${1}x" is.
    if (x.num >= 0) {
      groupText(static_cast<size_t>(x.num));
    } else {
      for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == x.name && groupText(i)) break;
      }
    }
  }
  dst.append(tmpl);
}

std::string Regexp::ReplaceAll(std::string_view src, std::string_view repl) const {
  std::string out;
  AppendReplaceAll(out, src, repl);
  return out;
}

void Regexp::AppendReplaceAll(std::string& out, std::string_view src, std::string_view repl) const {
  if (src.data() == nullptr) src = std::string_view("", 0);  // as Search: a nil text is ""
  const bool expand = repl.find('$') != std::string_view::npos;
  // Without a "$" in repl only the whole match is needed, so RE2 fills one slot.
  const int ncap = expand ? static_cast<int>(names_.size()) : 1;
  std::vector<re2::StringPiece> sub(static_cast<size_t>(ncap));
  std::vector<Span> match(static_cast<size_t>(ncap));
  const re2::StringPiece sp(src.data(), src.size());
  size_t lastMatchEnd = 0;
  size_t searchPos = 0;
  // The bound is inclusive so an empty match at the very end of the text is found.
  while (searchPos <= src.size()) {
    if (!re_->Match(sp, searchPos, src.size(), re2::RE2::UNANCHORED, sub.data(), ncap)) break;
    for (size_t i = 0; i < sub.size(); ++i) {
      if (sub[i].data() == nullptr) {
        match[i] = Span{};
      } else {
        match[i].begin = sub[i].data() - src.data();
        match[i].end = match[i].begin + static_cast<ptrdiff_t>(sub[i].size());
      }
    }
    const auto a0 = static_cast<size_t>(match[0].begin);
    const auto a1 = static_cast<size_t>(match[0].end);
    out.append(src.substr(lastMatchEnd, a0 - lastMatchEnd));
    // No replacement for an empty match right after the previous match
    // (patterns matching both empty and non-empty text would replace twice).
    if (a1 > lastMatchEnd || a0 == 0) {
      if (expand) {
        Expand(out, repl, src, match);
      } else {
        out.append(repl);
      }
    }
    lastMatchEnd = a1;
    // Move past this match, by at least one character.
    const size_t width = DecodeRune(src.substr(searchPos)).size;
    // An empty match, or one ending inside the current character, advances one character.
    // Otherwise the search resumes at the match's end.
    if (searchPos + width > a1) {
      searchPos += width;
    } else if (searchPos + 1 > a1) {
      ++searchPos;  // at the end of the text, where the width is 0
    } else {
      searchPos = a1;
    }
  }
  out.append(src.substr(lastMatchEnd));
}

std::expected<std::unique_ptr<Regexp>, Error> CompileRegexp(std::string_view pattern, RegexpOptions o) {
  // Go reads the whole pattern as UTF-8 first and names what follows the
  // first bad byte.
  for (size_t i = 0; i < pattern.size();) {
    const DecodedRune r = DecodeRune(pattern.substr(i));
    if (r.rune == kRuneError && r.size == 1) {
      return std::unexpected(Error(Sprintf("error parsing regexp: invalid UTF-8: `%s`", pattern.substr(i))));
    }
    i += r.size;
  }
  if (hasAnyByteEscape(pattern)) return std::unexpected(Error("error parsing regexp: invalid escape sequence: `\\C`"));
  re2::RE2::Options opts;
  // RE2 logs nothing; its error reaches the caller only through the returned Error.
  opts.set_log_errors(false);
  opts.set_posix_syntax(o.posix);
  opts.set_longest_match(o.longest);
  auto re = std::make_unique<re2::RE2>(re2::StringPiece(pattern.data(), pattern.size()), opts);
  if (!re->ok()) {
    return std::unexpected(
        Error(Sprintf("error parsing regexp: %s: `%s`", GoRegexpErrorCode(re->error_code()), re->error_arg())));
  }
  return std::make_unique<Regexp>(std::move(re));
}

}  // namespace core
