// glob: shell-like wildcard patterns, compiled once and matched fast.
//
// Pattern language: '*' any run of characters without a separator; "**"
// any run at all; '?' one character that is not a separator; "[abc]",
// "[!abc]", "[a-z]", "[!a-z]" one character of (or not of) a list or range;
// "{a,b,c}" any one of the sub-patterns (which may nest, up to 32 levels);
// a backslash takes the next character literally. Matching is on whole
// texts, character by character on UTF-8 (an undecodable byte is one
// character, U+FFFD). Patterns are at most 4096 bytes.
//
// Entry points: `Compile` (a `Glob` or the error), `MustCompile` (throws
// `CompileError`), `QuoteMeta` (a pattern matching exactly a given text).
//
// Thread safety: all functions are reentrant; a `Glob` is immutable and its
// `Match` may be called from several threads at once.
#pragma once

#include <expected>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/error.h"
#include "glob/match/match.h"

namespace glob {

// A compiled pattern: the top of its matcher tree (any of the matcher
// types). Cheap to copy; copies share the tree.
class Glob {
 public:
  explicit Glob(match::MatcherPtr m) : m_(std::move(m)) {}
  // True when the whole text matches the pattern.
  bool Match(std::string_view text) const { return m_->Match(text); }
  // The matcher tree's diagnostic text ("<prefix:abc>").
  std::string String() const { return m_->String(); }
  const match::MatcherPtr& Matcher() const noexcept { return m_; }

 private:
  match::MatcherPtr m_;
};

// The error MustCompile throws: the package's one exception type. Its
// what() is the error's message.
class CompileError : public std::runtime_error {
 public:
  explicit CompileError(core::Error err) : std::runtime_error(err.Message()), err_(std::move(err)) {}
  const core::Error& Err() const noexcept { return err_; }

 private:
  core::Error err_;
};

// The compiled pattern; '*' and '?' do not take the characters in
// `separators` (none: they take every character). Errors: the parser's
// ("unbalanced {} operators", "could not parse range", ...).
std::expected<Glob, core::Error> Compile(std::string_view pattern, std::u32string_view separators = {});

// As Compile, but a failure throws CompileError carrying the error.
Glob MustCompile(std::string_view pattern, std::u32string_view separators = {});

// `s` with a backslash before every special byte ('*', '?', '\\', '[', ']',
// '{', '}'). For valid UTF-8 without U+FFFD the result compiles to a
// pattern that matches exactly `s`.
std::string QuoteMeta(std::string_view s);

}  // namespace glob
