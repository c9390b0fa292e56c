/*
 * Implements the matchers declared in match.h. Match tests a whole text; Index finds the earliest
 * start in a longer text and lists every match length there. The simple matchers walk the UTF-8
 * text with a local decoder and build their length lists from character boundaries or from the
 * ends of substring occurrences. AnyOf, EveryOf, Row and BTree call their members' Match, Index
 * and Len and combine the answers. AnyOf merges lists at the earliest start, EveryOf intersects
 * them, Row steps members over fixed character counts, and BTree locates its value first and then
 * checks the sides. Length lists come from acquireSegments or shared storage, and composites copy
 * a member's list with assign before keeping it.
 */
#include "glob/match/match.h"

#include <algorithm>
#include <utility>

#include "core/gofmt.h"
#include "glob/util/runes/runes.h"
#include "glob/util/strings/strings.h"

namespace glob::match {

namespace {

using util::strings::IndexAnyRunes;
using util::strings::LastIndexAnyRunes;

// One decoded character and the number of bytes it takes in the text.
struct Decoded {
  char32_t rune;
  size_t width;
};

// The character at byte i of s (i < s.size()).
inline Decoded At(std::string_view s, size_t i) noexcept {
  // An ASCII byte is its own character and is returned without calling the decoder; every other
  // lead byte goes through core::DecodeRune on the rest of s.
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  const auto d = core::DecodeRune(s.substr(i));
  return {d.rune, d.size};
}

// The width of the character at byte i; 0 at the end of s.
inline size_t WidthAt(std::string_view s, size_t i) noexcept { return i >= s.size() ? 0 : At(s, i).width; }

bool HasSeparator(std::string_view s, std::u32string_view separators) noexcept {
  return IndexAnyRunes(s, separators) != -1;
}

// Appends to segs every character boundary of s from byte `from` (a
// boundary) up to byte `to` inclusive, each minus `base`.
void AppendBoundaries(Segments& segs, std::string_view s, size_t from, size_t to, size_t base) {
  size_t i = from;
  while (i <= to) {
    segs.push_back(static_cast<Segment>(i - base));
    // Stopping after the boundary at s.size() pushes the end of s exactly once and never decodes
    // past it. Example: s = "aé" (3 bytes), from 0, to 3 gives 0, 1, 3.
    if (i >= s.size()) break;
    i += At(s, i).width;
  }
}

// The default IndexResult: index -1 and an empty list, meaning no match anywhere.
IndexResult None() { return {}; }

// The first character of s for which pred holds: its position and width.
template <class Pred>
IndexResult IndexOneRune(std::string_view s, Pred pred) {
  for (size_t i = 0; i < s.size();) {
    const Decoded d = At(s, i);
    // The only match length is the found character's byte width, so shared segments for that width
    // are returned instead of a freshly acquired list.
    if (pred(d.rune)) return {static_cast<std::ptrdiff_t>(i), Segments::Shared(segmentsByRuneLength(d.width))};
    i += d.width;
  }
  return None();
}

// s is exactly one character, for which pred holds.
template <class Pred>
bool MatchOneRune(std::string_view s, Pred pred) {
  if (s.empty()) return false;
  const Decoded d = At(s, 0);
  // Comparing the width with s.size() rejects texts with more than one character, such as "ab",
  // before pred is consulted.
  return d.width == s.size() && pred(d.rune);
}

bool InList(std::u32string_view list, char32_t r) noexcept { return util::runes::IndexRune(list, r) != -1; }

}  // namespace

std::string String(const Matchers& ms) {
  std::string out;
  for (size_t i = 0; i < ms.size(); ++i) {
    if (i > 0) out += ',';
    out += ms[i]->String();
  }
  return out;
}

// ---- Any -------------------------------------------------------------------

IndexResult Any::Index(std::string_view s) const {
  const std::ptrdiff_t found = IndexAnyRunes(s, Separators);
  // A separator in the first byte leaves only the empty match at 0.
  if (found == 0) return {0, Segments::Shared(segments0())};
  const size_t end = found == -1 ? s.size() : static_cast<size_t>(found);
  // Every boundary up to the first separator (or the end) is a match length. Example: s = "ab/c",
  // separators "/": found = 2, lengths 0, 1, 2.
  Segments segs = acquireSegments(end + 1);
  AppendBoundaries(segs, s, 0, end, 0);
  return {0, std::move(segs)};
}

// Empty text has no separator, so it matches.
bool Any::Match(std::string_view s) const { return !HasSeparator(s, Separators); }

std::string Any::String() const { return "<any:![" + util::runes::String(Separators) + "]>"; }

// ---- Super, Nothing --------------------------------------------------------

IndexResult Super::Index(std::string_view s) const {
  // Super matches from 0 with every boundary, the empty length and the whole text included.
  Segments segs = acquireSegments(s.size() + 1);
  AppendBoundaries(segs, s, 0, s.size(), 0);
  return {0, std::move(segs)};
}

// The empty match at 0 exists in every text, so this never reports -1.
IndexResult Nothing::Index(std::string_view) const { return {0, Segments::Shared(segments0())}; }

// ---- Single, List, Range ---------------------------------------------------

IndexResult Single::Index(std::string_view s) const {
  // The first character that is not a separator; its byte width is the single length.
  return IndexOneRune(s, [this](char32_t r) { return !InList(Separators, r); });
}

bool Single::Match(std::string_view s) const {
  return MatchOneRune(s, [this](char32_t r) { return !InList(Separators, r); });
}

std::string Single::String() const { return "<single:![" + util::runes::String(Separators) + "]>"; }

IndexResult List::Index(std::string_view s) const {
  // Comparing with Not inverts membership. Example: list "ab", Not set: 'c' gives false != true, a
  // match; 'a' gives true != true, no match.
  return IndexOneRune(s, [this](char32_t r) { return InList(List_, r) != Not; });
}

bool List::Match(std::string_view s) const {
  return MatchOneRune(s, [this](char32_t r) { return InList(List_, r) != Not; });
}

std::string List::String() const { return core::Sprintf("<list:%s[%s]>", Not ? "!" : "", util::runes::String(List_)); }

IndexResult Range::Index(std::string_view s) const {
  // Both bounds are inclusive; Not inverts the test the same way as in List.
  return IndexOneRune(s, [this](char32_t r) { return (r >= Lo && r <= Hi) != Not; });
}

bool Range::Match(std::string_view s) const {
  return MatchOneRune(s, [this](char32_t r) { return (r >= Lo && r <= Hi) != Not; });
}

std::string Range::String() const {
  return core::Sprintf("<range:%s[%s,%s]>", Not ? "!" : "", util::runes::String(Lo), util::runes::String(Hi));
}

// ---- Text, Contains --------------------------------------------------------

namespace {
int CountRunes(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += At(s, i).width) n++;
  return n;
}
}  // namespace

// RunesLength and BytesLength are computed from Str, which is declared first and so is already
// set. Segments_ holds the byte length that Index reports for every occurrence.
Text::Text(std::string str)
    : Str(std::move(str)),
      RunesLength(CountRunes(Str)),
      BytesLength(static_cast<std::ptrdiff_t>(Str.size())),
      Segments_{static_cast<Segment>(Str.size())} {}

IndexResult Text::Index(std::string_view s) const {
  // Only the first occurrence counts; its one length is Str's byte size, served from Segments_.
  const size_t i = s.find(Str);
  if (i == std::string_view::npos) return None();
  return {static_cast<std::ptrdiff_t>(i), Segments::Shared(Segments_)};
}

std::string Text::String() const { return "<text:`" + Str + "`>"; }

IndexResult Contains::Index(std::string_view s) const {
  const size_t idx = s.find(Needle);
  // Without Not, every match starts at 0 and must reach at least the end of the first occurrence.
  // Example: s = "xabyz", needle "ab": idx = 1, lengths 3, 4, 5.
  if (!Not) {
    if (idx == std::string_view::npos) return None();
    // Every prefix that reaches past the end of the first occurrence.
    Segments segs = acquireSegments(s.size() + 1);
    AppendBoundaries(segs, s, idx + Needle.size(), s.size(), 0);
    return {0, std::move(segs)};
  }
  // Every prefix that ends before the first occurrence is complete.
  size_t last = s.size();
  // With Not, a prefix matches while it stops short of completing the first occurrence. Example: s
  // = "xaby", needle "ab": last = 2, lengths 0, 1, 2. With no occurrence, every boundary to the
  // end counts.
  if (idx != std::string_view::npos) {
    if (idx + Needle.size() == 0) return None();  // an empty needle is in every text
    last = idx + Needle.size() - 1;
  }
  Segments segs = acquireSegments(last + 1);
  AppendBoundaries(segs, s, 0, last, 0);
  return {0, std::move(segs)};
}

std::string Contains::String() const { return core::Sprintf("<contains:%s[%s]>", Not ? "!" : "", Needle); }

// ---- Prefix, Suffix and their forms ----------------------------------------

IndexResult Prefix::Index(std::string_view s) const {
  // The match starts at the first occurrence and may run to any boundary after the prefix, with
  // lengths relative to idx. Example: s = "zabc", prefix "ab": idx = 1, lengths 2, 3.
  const size_t idx = s.find(Prefix_);
  if (idx == std::string_view::npos) return None();
  Segments segs = acquireSegments(s.size() - idx + 1);
  AppendBoundaries(segs, s, idx + Prefix_.size(), s.size(), idx);
  return {static_cast<std::ptrdiff_t>(idx), std::move(segs)};
}

namespace {

// Appends the end (minus base) of every occurrence of needle in s that
// begins at or after byte `from` and at or before byte `to`, overlapping
// ones included.
void AppendOccurrenceEnds(Segments& segs, std::string_view s, std::string_view needle, size_t from, size_t to,
                          size_t base) {
  // An empty needle occurs at every boundary, so the range's boundaries are taken directly. `from`
  // must then be a boundary, and `to` is capped at the end of s.
  if (needle.empty()) {
    AppendBoundaries(segs, s, from, std::min(to, s.size()), base);
    return;
  }
  // Restarting the search at p + 1 keeps overlapping occurrences, and the ends come out ascending
  // because p only grows.
  for (size_t p = s.find(needle, from); p != std::string_view::npos && p <= to; p = s.find(needle, p + 1)) {
    segs.push_back(static_cast<Segment>(p + needle.size() - base));
  }
}

}  // namespace

IndexResult Suffix::Index(std::string_view s) const {
  // Matches start at 0 and end wherever an occurrence ends. Example: s = "abab", suffix "ab":
  // lengths 2 and 4.
  const size_t idx = s.find(Suffix_);
  if (idx == std::string_view::npos) return None();
  Segments segs = acquireSegments(s.size() + 1);
  AppendOccurrenceEnds(segs, s, Suffix_, idx, s.size(), 0);
  return {0, std::move(segs)};
}

bool PrefixAny::Match(std::string_view s) const {
  // The part after the prefix may be empty; it must not contain a separator.
  return s.starts_with(Prefix) && !HasSeparator(s.substr(Prefix.size()), Separators);
}

IndexResult PrefixAny::Index(std::string_view s) const {
  const size_t idx = s.find(Prefix);
  if (idx == std::string_view::npos) return None();
  const size_t from = idx + Prefix.size();
  // The run may extend up to, but not across, the first separator after the first prefix
  // occurrence. Example: s = "xab/c", prefix "a", separators "/": idx = 1, from = 2, to = 3,
  // lengths 1, 2.
  const std::ptrdiff_t sep = IndexAnyRunes(s.substr(from), Separators);
  const size_t to = sep == -1 ? s.size() : from + static_cast<size_t>(sep);
  Segments segs = acquireSegments(to - idx + 1);
  AppendBoundaries(segs, s, from, to, idx);
  return {static_cast<std::ptrdiff_t>(idx), std::move(segs)};
}

std::string PrefixAny::String() const {
  return "<prefix_any:" + Prefix + "![" + util::runes::String(Separators) + "]>";
}

bool SuffixAny::Match(std::string_view s) const {
  // Everything before the suffix, possibly nothing, must be free of separators.
  return s.ends_with(Suffix) && !HasSeparator(s.substr(0, s.size() - Suffix.size()), Separators);
}

IndexResult SuffixAny::Index(std::string_view s) const {
  const size_t q = s.find(Suffix);
  if (q == std::string_view::npos) return None();
  size_t start = 0;
  // The match cannot start before the last separator ahead of the first suffix occurrence. Adding
  // that separator's width puts start just past it.
  const std::ptrdiff_t lastSep = LastIndexAnyRunes(s.substr(0, q), Separators);
  if (lastSep != -1) start = static_cast<size_t>(lastSep) + At(s, static_cast<size_t>(lastSep)).width;
  // Later occurrences count while no separator stands between start and them.
  const std::ptrdiff_t sep = IndexAnyRunes(s.substr(start), Separators);
  const size_t to = sep == -1 ? s.size() : start + static_cast<size_t>(sep);
  Segments segs = acquireSegments(s.size() - start + 1);
  // Example: s = "a/bxcx", suffix "x", separators "/": q = 3, start = 2, to = 6. The occurrences
  // at 3 and 5 give lengths 2 and 4 from start 2.
  AppendOccurrenceEnds(segs, s, Suffix, q, to, start);
  return {static_cast<std::ptrdiff_t>(start), std::move(segs)};
}

std::string SuffixAny::String() const {
  return "<suffix_any:![" + util::runes::String(Separators) + "]" + Suffix + ">";
}

IndexResult PrefixSuffix::Index(std::string_view s) const {
  const size_t idx = s.find(Prefix);
  if (idx == std::string_view::npos) return None();
  Segments segs = acquireSegments(s.size() - idx + 1);
  // Suffix occurrences are searched only from the end of the first prefix, so a suffix never
  // overlaps the prefix. If none follows, there is no match.
  AppendOccurrenceEnds(segs, s, Suffix, idx + Prefix.size(), s.size(), idx);
  if (segs.empty()) return None();
  return {static_cast<std::ptrdiff_t>(idx), std::move(segs)};
}

// ---- Max, Min --------------------------------------------------------------

bool Max::Match(std::string_view s) const {
  int n = 0;
  // Counting stops as soon as the limit is exceeded, so long texts are not walked to the end.
  for (size_t i = 0; i < s.size(); i += At(s, i).width) {
    if (++n > Limit) return false;
  }
  return true;
}

IndexResult Max::Index(std::string_view s) const {
  // Lengths are 0 plus each boundary for up to Limit characters. Example: Limit 2, s = "abc": 0,
  // 1, 2. A negative Limit leaves only 0, and std::max keeps the size argument from going
  // negative.
  Segments segs = acquireSegments(static_cast<size_t>(std::max(Limit, 0)) + 1);
  segs.push_back(0);
  int n = 0;
  for (size_t i = 0; i < s.size() && n < Limit; n++) {
    i += At(s, i).width;
    segs.push_back(static_cast<Segment>(i));
  }
  return {0, std::move(segs)};
}

std::string Max::String() const { return core::Sprintf("<max:%d>", Limit); }

bool Min::Match(std::string_view s) const {
  // Every character takes at least one byte, so fewer bytes than Limit means fewer characters and
  // no decoding is needed.
  if (Limit <= 0) return true;
  if (s.size() < static_cast<size_t>(Limit)) return false;
  int n = 0;
  for (size_t i = 0; i < s.size(); i += At(s, i).width) {
    if (++n >= Limit) return true;
  }
  return false;
}

IndexResult Min::Index(std::string_view s) const {
  if (Limit > 0 && s.size() < static_cast<size_t>(Limit)) return None();
  // Skip the first Limit characters.
  size_t i = 0;
  int n = 0;
  // Skipping exactly Limit characters finds the shortest match length. If the text ends first, n
  // stays below Limit and there is no match.
  for (; n < Limit && i < s.size(); n++) i += At(s, i).width;
  if (n < Limit) return None();
  Segments segs = acquireSegments(s.size() - i + 1);
  // Every boundary from the Limit-th character to the end is a length, all starting at 0.
  AppendBoundaries(segs, s, i, s.size(), 0);
  return {0, std::move(segs)};
}

std::string Min::String() const { return core::Sprintf("<min:%d>", Limit); }

// ---- AnyOf, EveryOf --------------------------------------------------------

core::Error AnyOf::Add(MatcherPtr m) {
  // Members are only appended; nothing is checked, and the error returned is empty.
  Matchers_.push_back(std::move(m));
  return {};
}

bool AnyOf::Match(std::string_view s) const {
  for (const auto& m : Matchers_) {
    if (m->Match(s)) return true;
  }
  return false;
}

int AnyOf::Len() const {
  // All members must report the same fixed length. Example: 2 and 2 give 2; 2 and 3, or any -1,
  // give -1. No members also gives -1, because l starts at lenNo.
  int l = lenNo;
  for (size_t i = 0; i < Matchers_.size(); ++i) {
    const int ml = Matchers_[i]->Len();
    if (ml == lenNo) return lenNo;
    if (i == 0) {
      l = ml;
    } else if (ml != l) {
      return lenNo;
    }
  }
  return l;
}

IndexResult AnyOf::Index(std::string_view s) const {
  std::ptrdiff_t index = -1;
  Segments segs = acquireSegments(s.size());
  for (const auto& m : Matchers_) {
    IndexResult r = m->Index(s);
    if (r.index == -1) continue;
    if (index == -1 || r.index < index) {
      index = r.index;
      // An earlier start replaces the list entirely, copying the member's segments since they may
      // view that member's storage. A tie at the same start merges the lengths in through
      // appendMerge.
      segs.assign(r.segments.view());
    } else if (r.index == index) {
      appendMerge(segs, r.segments.view());
    }
  }
  if (index == -1) return None();
  return {index, std::move(segs)};
}

core::Error EveryOf::Add(MatcherPtr m) {
  Matchers_.push_back(std::move(m));
  return {};
}

bool EveryOf::Match(std::string_view s) const {
  for (const auto& m : Matchers_) {
    if (!m->Match(s)) return false;
  }
  return true;
}

// The first start at which every member has a match, with the lengths at
// which all of them end together there. Running each member's Index from
// one offset and chaining the starts is not enough: a member that matches
// only later (a negated Contains after a separator at the start) would end
// the search although the whole matches further on. So every member is
// asked from the same candidate start. Each answers with its first start at
// or after it, and no match of the whole can begin before the latest of
// those, so the search moves there; a start at which the members' lengths
// have nothing in common moves it on by one character.
IndexResult EveryOf::Index(std::string_view s) const {
  // Two buffers are reused across candidate starts; current holds the running intersection, and
  // next holds each new merge result.
  Segments current = acquireSegments(s.size());
  Segments next = acquireSegments(s.size());
  size_t start = 0;
  for (;;) {
    const std::string_view rest = s.substr(start);
    size_t skip = 0;
    for (size_t i = 0; i < Matchers_.size(); ++i) {
      IndexResult r = Matchers_[i]->Index(rest);
      if (r.index == -1) return None();  // no match of this member from here on
      if (r.index > 0) {
        // A later start from any member rules out this start. The largest such start is where the
        // search resumes, and the remaining members are still asked so that maximum covers all of
        // them.
        skip = std::max(skip, static_cast<size_t>(r.index));
        continue;
      }
      if (skip > 0) continue;  // this start is already lost
      // The first member's lengths seed the intersection; later members can only shrink it.
      if (i == 0) {
        current.assign(r.segments.view());
        continue;
      }
      // Keep the lengths both lists hold (each is ascending).
      next.clear();
      auto a = current.begin();
      auto b = r.segments.begin();
      // Example: current {1, 3, 4} and member {3, 4, 5} leave {3, 4}.
      while (a != current.end() && b != r.segments.end()) {
        if (*a < *b) {
          ++a;
        } else if (*b < *a) {
          ++b;
        } else {
          next.push_back(*a);
          ++a;
          ++b;
        }
      }
      current.assign(next.view());
    }
    if (Matchers_.empty()) {
      // Every text matches: start 0 and every boundary.
      for (size_t i = 0;; i += WidthAt(s, i)) {
        current.push_back(static_cast<Segment>(i));
        if (i >= s.size()) break;
      }
      return {0, std::move(current)};
    }
    // Success requires every member to start here and at least one length common to all.
    if (skip == 0 && !current.empty()) return {static_cast<std::ptrdiff_t>(start), std::move(current)};
    if (skip > 0) {
      // Jumping by skip moves to the latest start any member reported; every start before it is
      // impossible.
      start += skip;
    } else if (start < s.size()) {
      // All members start here but share no length, so the next character boundary is tried.
      start += WidthAt(s, start);
    } else {
      // The empty rest at the end of s was the last candidate.
      return None();
    }
  }
}

// ---- Row -------------------------------------------------------------------

std::ptrdiff_t Row::matchAll(std::string_view s) const {
  // Each member gets exactly its Len characters, and pos moves on by their byte width. Example:
  // members Text "a" and Single on "ab/": the slices "a" and "b" match, and 2 is returned.
  size_t pos = 0;
  for (const auto& m : Matchers_) {
    const int l = m->Len();
    size_t end = pos;
    for (int k = 0; k < l; k++) {
      if (end >= s.size()) return -1;  // not enough characters left
      end += At(s, end).width;
    }
    if (!m->Match(s.substr(pos, end - pos))) return -1;
    pos = end;
  }
  return static_cast<std::ptrdiff_t>(pos);
}

bool Row::Match(std::string_view s) const {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += At(s, i).width) {
    // Counting stops once the text exceeds RunesLength characters, so overlong texts fail without
    // running the members.
    if (++n > RunesLength) return false;
  }
  if (n < RunesLength) return false;
  // matchAll must consume the whole text, not just a prefix of it.
  return matchAll(s) == static_cast<std::ptrdiff_t>(s.size());
}

IndexResult Row::Index(std::string_view s) const {
  // The extra condition lets a zero-length row try start 0 even on an empty text.
  for (size_t i = 0; i < s.size() || (i == 0 && RunesLength == 0); i += WidthAt(s, i)) {
    // There are fewer bytes left than characters needed, and the remainder only shrinks at later
    // starts.
    if (s.size() - i < static_cast<size_t>(RunesLength)) break;
    const std::ptrdiff_t l = matchAll(s.substr(i));
    if (l != -1) {
      // When the byte length equals the character count, as with all-ASCII text, the shared
      // Segments_ already holds it. Otherwise a one-entry list is built. Example: RunesLength 2 on
      // "aé" gives l = 3.
      if (l == RunesLength) return {static_cast<std::ptrdiff_t>(i), Segments::Shared(Segments_)};
      Segments segs = acquireSegments(1);
      segs.push_back(l);
      return {static_cast<std::ptrdiff_t>(i), std::move(segs)};
    }
    if (i >= s.size()) break;
  }
  return None();
}

std::string Row::String() const { return core::Sprintf("<row_%d:[%s]>", RunesLength, match::String(Matchers_)); }

// ---- BTree -----------------------------------------------------------------

namespace {
// A missing side counts as zero characters.
int LenOrZero(const MatcherPtr& m) { return m ? m->Len() : 0; }
}  // namespace

// Value must be non-null because its Len is read unconditionally. The total length is fixed only
// when all three parts are fixed. Example: value 3, no left, right 1 gives 4.
BTree::BTree(MatcherPtr value, MatcherPtr left, MatcherPtr right)
    : Value(std::move(value)),
      Left(std::move(left)),
      Right(std::move(right)),
      ValueLengthRunes(Value->Len()),
      LeftLengthRunes(LenOrZero(Left)),
      RightLengthRunes(LenOrZero(Right)),
      LengthRunes(ValueLengthRunes == lenNo || LeftLengthRunes == lenNo || RightLengthRunes == lenNo
                      ? lenNo
                      : ValueLengthRunes + LeftLengthRunes + RightLengthRunes) {}

bool BTree::Match(std::string_view s) const {
  const auto n = static_cast<std::ptrdiff_t>(s.size());
  // A text with fewer bytes than the fixed character count cannot hold that many characters.
  if (LengthRunes != lenNo && n < LengthRunes) return false;
  // Character counts serve as byte bounds: every character has a byte.
  std::ptrdiff_t offset = LeftLengthRunes >= 0 ? LeftLengthRunes : 0;
  // Example: left Len 1, right Len 2, n = 10: the value is searched in bytes 1 to 8.
  const std::ptrdiff_t limit = RightLengthRunes >= 0 ? n - RightLengthRunes : n;
  // A start at limit itself is tried too: the value may match empty there.
  while (offset <= limit) {
    IndexResult r = Value->Index(s.substr(static_cast<size_t>(offset), static_cast<size_t>(limit - offset)));
    // If the value is absent from the window, no later offset can find it either.
    if (r.index == -1) return false;
    const auto at = static_cast<size_t>(offset + r.index);
    const std::string_view left = s.substr(0, at);
    // The left side must match exactly the bytes before the value's start; with no Left, that span
    // must be empty.
    if (Left ? Left->Match(left) : left.empty()) {
      const auto segs = r.segments.view();
      // Value lengths are tried longest first, and the right side must match everything after the
      // value; with no Right, that remainder must be empty.
      for (size_t j = segs.size(); j-- > 0;) {
        const size_t from = at + static_cast<size_t>(segs[j]);
        const std::string_view right = from >= s.size() ? std::string_view() : s.substr(from);
        if (Right ? Right->Match(right) : right.empty()) return true;
      }
    }
    const size_t w = WidthAt(s, at);
    // Width 0 means at is the end of s, so there is nowhere left to move.
    if (w == 0) break;
    // The next search begins one character past the value's last start, so every occurrence is
    // tried in turn.
    offset = static_cast<std::ptrdiff_t>(at + w);
  }
  return false;
}

IndexResult BTree::Index(std::string_view s) const {
  // Tries each start in turn and collects every end at which the tree
  // matches; the first start with a match is reported.
  for (size_t i = 0; i <= s.size();) {
    const std::string_view rest = s.substr(i);
    if (!Left) {
      // The value must begin at i; skip ahead to where it can.
      IndexResult v = Value->Index(rest);
      // With no Left, the value's absence means no later start can match.
      if (v.index == -1) break;
      if (v.index > 0) {
        i += static_cast<size_t>(v.index);
        continue;
      }
    }
    Segments segs = acquireSegments(rest.size() + 1);
    // With a fixed total length, only one end is possible: LengthRunes characters on, provided the
    // text has that many.
    if (LengthRunes != lenNo) {
      size_t end = 0;
      int k = 0;
      for (; k < LengthRunes && end < rest.size(); k++) end += At(rest, end).width;
      if (k == LengthRunes && Match(rest.substr(0, end))) segs.push_back(static_cast<Segment>(end));
    } else {
      // Otherwise every boundary of the rest, the empty end included, is checked with a full
      // Match.
      for (size_t end = 0;; end += At(rest, end).width) {
        if (Match(rest.substr(0, end))) segs.push_back(static_cast<Segment>(end));
        if (end >= rest.size()) break;
      }
    }
    // The first start with any matching end is reported with all of its ends, ascending.
    if (!segs.empty()) return {static_cast<std::ptrdiff_t>(i), std::move(segs)};
    if (i >= s.size()) break;
    i += At(s, i).width;
  }
  return None();
}

std::string BTree::String() const {
  return core::Sprintf("<btree:[%s<-%s->%s]>", Left ? Left->String() : "<nil>", Value->String(),
                       Right ? Right->String() : "<nil>");
}

// ---- Makers ----------------------------------------------------------------

MatcherPtr NewAny(std::u32string separators) { return std::make_shared<const Any>(std::move(separators)); }
// Each maker builds a new immutable matcher behind a shared pointer, so copies of a Glob share one
// tree.
MatcherPtr NewSuper() { return std::make_shared<const Super>(); }
MatcherPtr NewNothing() { return std::make_shared<const Nothing>(); }
MatcherPtr NewSingle(std::u32string separators) { return std::make_shared<const Single>(std::move(separators)); }
MatcherPtr NewList(std::u32string list, bool notFlag) { return std::make_shared<const List>(std::move(list), notFlag); }
MatcherPtr NewRange(char32_t lo, char32_t hi, bool notFlag) { return std::make_shared<const Range>(lo, hi, notFlag); }
MatcherPtr NewText(std::string s) { return std::make_shared<const Text>(std::move(s)); }
MatcherPtr NewContains(std::string needle, bool notFlag) {
  return std::make_shared<const Contains>(std::move(needle), notFlag);
}
MatcherPtr NewPrefix(std::string p) { return std::make_shared<const Prefix>(std::move(p)); }
MatcherPtr NewSuffix(std::string s) { return std::make_shared<const Suffix>(std::move(s)); }
MatcherPtr NewPrefixAny(std::string p, std::u32string separators) {
  return std::make_shared<const PrefixAny>(std::move(p), std::move(separators));
}
MatcherPtr NewSuffixAny(std::string s, std::u32string separators) {
  return std::make_shared<const SuffixAny>(std::move(s), std::move(separators));
}
MatcherPtr NewPrefixSuffix(std::string p, std::string s) {
  return std::make_shared<const PrefixSuffix>(std::move(p), std::move(s));
}
MatcherPtr NewMax(int limit) { return std::make_shared<const Max>(limit); }
MatcherPtr NewMin(int limit) { return std::make_shared<const Min>(limit); }
MatcherPtr NewAnyOf(Matchers ms) { return std::make_shared<const AnyOf>(std::move(ms)); }
MatcherPtr NewEveryOf(Matchers ms) { return std::make_shared<const EveryOf>(std::move(ms)); }
MatcherPtr NewRow(int runesLength, Matchers ms) { return std::make_shared<const Row>(runesLength, std::move(ms)); }
MatcherPtr NewBTree(MatcherPtr value, MatcherPtr left, MatcherPtr right) {
  return std::make_shared<const BTree>(std::move(value), std::move(left), std::move(right));
}

}  // namespace glob::match
