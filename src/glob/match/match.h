// glob/match: the matchers a compiled glob is built of.
//
// A `Matcher` decides whether a whole text matches (`Match`), how many
// characters every matching text has (`Len`, -1 when not fixed) and where
// in a longer text its first match begins together with the byte lengths of
// all matches that begin there (`Index`). The 19 matcher types below are
// immutable once built and shared through `MatcherPtr`; `Match` and `Index`
// may be called from several threads at once.
//
// Texts are UTF-8; a character is a code point decoded with
// core::DecodeRune (an undecodable byte is U+FFFD of width 1). Positions and
// lengths are bytes, `Len` counts characters.
//
// Index contract: the result's `index` is the smallest byte position at
// which a match begins (-1 when none does) and `segments` lists, ascending
// and without repeats, the byte length of every match that begins there.
// Segments may view storage of the matcher itself, so the matcher must
// outlive them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "glob/match/segments.h"

namespace glob::match {

inline constexpr int lenNo = -1;
inline constexpr int lenZero = 0;
inline constexpr int lenOne = 1;

struct IndexResult {
  std::ptrdiff_t index = -1;
  Segments segments;
};

class Matcher {
 public:
  virtual ~Matcher() = default;
  virtual IndexResult Index(std::string_view s) const = 0;
  virtual int Len() const = 0;
  virtual bool Match(std::string_view s) const = 0;
  virtual std::string String() const = 0;
};

using MatcherPtr = std::shared_ptr<const Matcher>;
using Matchers = std::vector<MatcherPtr>;

// The members' texts joined by ",".
std::string String(const Matchers& ms);

// '*' with separators: any run of characters without a separator.
class Any final : public Matcher {
 public:
  explicit Any(std::u32string separators) : Separators(std::move(separators)) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const std::u32string Separators;
};

// Any text at all.
class Super final : public Matcher {
 public:
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view) const override { return true; }
  std::string String() const override { return "<super>"; }
};

// The empty text only.
class Nothing final : public Matcher {
 public:
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenZero; }
  bool Match(std::string_view s) const override { return s.empty(); }
  std::string String() const override { return "<nothing>"; }
};

// One character that is not a separator.
class Single final : public Matcher {
 public:
  explicit Single(std::u32string separators) : Separators(std::move(separators)) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenOne; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const std::u32string Separators;
};

// One character of the list (not of it, with Not).
class List final : public Matcher {
 public:
  List(std::u32string list, bool notFlag) : List_(std::move(list)), Not(notFlag) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenOne; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const std::u32string List_;  // the design's field `List`
  const bool Not;
};

// One character from Lo to Hi (outside, with Not).
class Range final : public Matcher {
 public:
  Range(char32_t lo, char32_t hi, bool notFlag) : Lo(lo), Hi(hi), Not(notFlag) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenOne; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const char32_t Lo, Hi;
  const bool Not;
};

// Exactly Str.
class Text final : public Matcher {
 public:
  explicit Text(std::string str);
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return RunesLength; }
  bool Match(std::string_view s) const override { return s == Str; }
  std::string String() const override;
  const std::string Str;
  const int RunesLength;
  const std::ptrdiff_t BytesLength;
  const std::array<Segment, 1> Segments_;  // the design's field `Segments`
};

// Texts holding Needle (not holding it, with Not).
class Contains final : public Matcher {
 public:
  Contains(std::string needle, bool notFlag) : Needle(std::move(needle)), Not(notFlag) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override { return (s.find(Needle) != std::string_view::npos) != Not; }
  std::string String() const override;
  const std::string Needle;
  const bool Not;
};

class Prefix final : public Matcher {
 public:
  explicit Prefix(std::string prefix) : Prefix_(std::move(prefix)) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override { return s.starts_with(Prefix_); }
  std::string String() const override { return "<prefix:" + Prefix_ + ">"; }
  const std::string Prefix_;  // the design's field `Prefix`
};

class Suffix final : public Matcher {
 public:
  explicit Suffix(std::string suffix) : Suffix_(std::move(suffix)) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override { return s.ends_with(Suffix_); }
  std::string String() const override { return "<suffix:" + Suffix_ + ">"; }
  const std::string Suffix_;  // the design's field `Suffix`
};

// Prefix, then a run without separators.
class PrefixAny final : public Matcher {
 public:
  PrefixAny(std::string prefix, std::u32string separators)
      : Prefix(std::move(prefix)), Separators(std::move(separators)) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const std::string Prefix;
  const std::u32string Separators;
};

// A run without separators, then Suffix.
class SuffixAny final : public Matcher {
 public:
  SuffixAny(std::string suffix, std::u32string separators)
      : Suffix(std::move(suffix)), Separators(std::move(separators)) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const std::string Suffix;
  const std::u32string Separators;
};

// Prefix, anything, Suffix (the two never overlap).
class PrefixSuffix final : public Matcher {
 public:
  PrefixSuffix(std::string prefix, std::string suffix) : Prefix(std::move(prefix)), Suffix(std::move(suffix)) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override {
    return s.size() >= Prefix.size() + Suffix.size() && s.starts_with(Prefix) && s.ends_with(Suffix);
  }
  std::string String() const override { return "<prefix_suffix:[" + Prefix + "," + Suffix + "]>"; }
  const std::string Prefix;
  const std::string Suffix;
};

// At most Limit characters.
class Max final : public Matcher {
 public:
  explicit Max(int limit) : Limit(limit) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const int Limit;
};

// At least Limit characters.
class Min final : public Matcher {
 public:
  explicit Min(int limit) : Limit(limit) {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return lenNo; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const int Limit;
};

// Some member matches.
class AnyOf final : public Matcher {
 public:
  explicit AnyOf(Matchers ms = {}) : Matchers_(std::move(ms)) {}
  // Appends a member (before the matcher is shared); the error is always empty.
  core::Error Add(MatcherPtr m);
  IndexResult Index(std::string_view s) const override;
  int Len() const override;
  bool Match(std::string_view s) const override;
  std::string String() const override { return "<any_of:[" + match::String(Matchers_) + "]>"; }
  Matchers Matchers_;  // the design's field `Matchers`
};

// Every member matches (every text, with none).
class EveryOf final : public Matcher {
 public:
  explicit EveryOf(Matchers ms = {}) : Matchers_(std::move(ms)) {}
  core::Error Add(MatcherPtr m);
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return Matchers_.empty() ? lenZero : lenNo; }
  bool Match(std::string_view s) const override;
  std::string String() const override { return "<every_of:[" + match::String(Matchers_) + "]>"; }
  Matchers Matchers_;
};

// Members of fixed length one after another.
class Row final : public Matcher {
 public:
  Row(int runesLength, Matchers ms) : Matchers_(std::move(ms)), RunesLength(runesLength), Segments_{runesLength} {}
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return RunesLength; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const Matchers Matchers_;
  const int RunesLength;
  const std::array<Segment, 1> Segments_;

 private:
  // The member walk over exactly RunesLength characters at the start of s:
  // the byte length they take, or -1 when a member fails.
  std::ptrdiff_t matchAll(std::string_view s) const;
};

// Left, Value, Right one after another, Value of the greatest fixed length
// so that its position can be searched for first.
class BTree final : public Matcher {
 public:
  BTree(MatcherPtr value, MatcherPtr left, MatcherPtr right);
  IndexResult Index(std::string_view s) const override;
  int Len() const override { return LengthRunes; }
  bool Match(std::string_view s) const override;
  std::string String() const override;
  const MatcherPtr Value, Left, Right;  // Left and Right may be null
  const int ValueLengthRunes, LeftLengthRunes, RightLengthRunes, LengthRunes;
};

// Makers.
MatcherPtr NewAny(std::u32string separators);
MatcherPtr NewSuper();
MatcherPtr NewNothing();
MatcherPtr NewSingle(std::u32string separators);
MatcherPtr NewList(std::u32string list, bool notFlag);
MatcherPtr NewRange(char32_t lo, char32_t hi, bool notFlag);
MatcherPtr NewText(std::string s);
MatcherPtr NewContains(std::string needle, bool notFlag);
MatcherPtr NewPrefix(std::string p);
MatcherPtr NewSuffix(std::string s);
MatcherPtr NewPrefixAny(std::string p, std::u32string separators);
MatcherPtr NewSuffixAny(std::string s, std::u32string separators);
MatcherPtr NewPrefixSuffix(std::string p, std::string s);
MatcherPtr NewMax(int limit);
MatcherPtr NewMin(int limit);
MatcherPtr NewAnyOf(Matchers ms);
MatcherPtr NewEveryOf(Matchers ms);
MatcherPtr NewRow(int runesLength, Matchers ms);
MatcherPtr NewBTree(MatcherPtr value, MatcherPtr left, MatcherPtr right);

}  // namespace glob::match
