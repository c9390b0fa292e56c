// core/regexp/regexp.h: regular expressions with Go's regexp semantics, as
// RE2 implements them (UTF-8, leftmost-first, Perl classes, `(?P<name>...)`
// groups).
//
// Defines:
//   - `Regexp`, a compiled expression: the leftmost match with its group
//     spans (a group that took no part in the match is told apart from one
//     that matched the empty text), a match-only test, the group names, and
//     Go's ReplaceAll with Expand templates ($1, $name, ${name}, $$);
//   - `CompileRegexp`, which reports syntax errors in Go's words.
//
// Several groups may share a name, as in Go: SubexpIndex finds the first,
// LastSubexpIndex the last, and Expand takes the first that took part.
//
// Thread safety: a Regexp is immutable once compiled; every operation may
// run from several threads at once.
#pragma once

#include <re2/re2.h>

#include <cstddef>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"

namespace core {

// The byte offsets of one group of a match into the searched text; both -1
// when the group took no part in the match.
struct Span {
  ptrdiff_t begin = -1;
  ptrdiff_t end = -1;
  bool matched() const noexcept { return begin >= 0; }
  friend bool operator==(const Span&, const Span&) = default;
};

class Regexp {
 public:
  explicit Regexp(std::unique_ptr<re2::RE2> re);

  const re2::RE2& re() const noexcept { return *re_; }
  // The expression as compiled.
  const std::string& String() const noexcept { return re_->pattern(); }
  // The number of groups (without the whole match).
  int NumSubexp() const noexcept { return static_cast<int>(names_.size()) - 1; }
  // One name per group, index 0 the whole match: "" for the whole match
  // and for unnamed groups.
  const std::vector<std::string>& SubexpNames() const noexcept { return names_; }
  // The first / last group of that name; -1 for none and for "".
  int SubexpIndex(std::string_view name) const noexcept;
  int LastSubexpIndex(std::string_view name) const noexcept;

  // Whether the expression matches anywhere in `text` (no groups are
  // collected).
  bool Match(std::string_view text) const;

  // The leftmost match in `text`, as views into `text`. `sub` holds room for
  // `n` views (group 0 first; a group that took no part has a null data
  // pointer); n == 0 only tests.
  //
  // A match at the very start is looked for first when the first byte
  // allows one: it is the leftmost match whenever there is one, and an
  // anchored search stops right after it, where an unanchored search that
  // reports positions reads the whole text. Either way the result is the
  // same.
  bool Search(std::string_view text, re2::StringPiece* sub, int n) const;

  // The leftmost match in `text` with all its groups (NumSubexp() + 1
  // views into `text`, a null data pointer for a group that took no part);
  // false when there is none. `sub` is reused across calls.
  bool FindSubmatch(std::string_view text, std::vector<re2::StringPiece>& sub) const;
  // The same as offsets (Go's FindSubmatchIndex); empty for no match.
  std::vector<Span> FindSubmatchIndex(std::string_view text) const;

  // Go's ReplaceAll: every non-overlapping leftmost-first match, searched
  // from the start (an empty match right after the previous match is not
  // replaced), is replaced by `repl` expanded with Expand.
  std::string ReplaceAll(std::string_view src, std::string_view repl) const;
  // The same, appended to `dst` (a buffer the caller reuses).
  void AppendReplaceAll(std::string& dst, std::string_view src, std::string_view repl) const;
  // Go's Expand: appends `tmpl` to `dst`, with "$$" as "$", and "$name",
  // "${name}", "$1", "${1}" as the text of that group of `match` (spans
  // into `src`; the name is the longest run of letters, digits and '_');
  // a group that does not exist or took no part stands for nothing; a "$"
  // followed by anything else is copied as it is.
  void Expand(std::string& dst, std::string_view tmpl, std::string_view src, const std::vector<Span>& match) const;

 private:
  std::unique_ptr<re2::RE2> re_;
  std::vector<std::string> names_;
  unsigned char first_lo_ = 0;
  unsigned char first_hi_ = 0xff;
};

// How to compile: `posix` restricts the syntax to POSIX ERE (no Perl
// classes, flags or \b; ^ and $ match at line boundaries), `longest` makes
// matches leftmost-longest in place of leftmost-first.
struct RegexpOptions {
  bool posix = false;
  bool longest = false;
};

// Compiles `pattern`. A syntax error is reported in Go's words: error
// parsing regexp: missing closing ): `(ab`. The any-byte escape \C, which
// Go does not offer, is refused as an invalid escape.
std::expected<std::unique_ptr<Regexp>, Error> CompileRegexp(std::string_view pattern, RegexpOptions opts = {});

}  // namespace core
