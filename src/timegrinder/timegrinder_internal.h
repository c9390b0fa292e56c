// timegrinder/timegrinder_internal.h: pieces shared by the processors, the
// finder and the custom formats. Not part of the package's interface.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gotime.h"
#include "core/regexp/regexp.h"
#include "timegrinder/timegrinder.h"

namespace timegrinder::internal {

// Compiled expressions with Go's regexp semantics (core/regexp).
using Regexp = core::Regexp;
using core::CompileRegexp;

inline bool Search(const Regexp& re, std::string_view text, re2::StringPiece* sub, int n) {
  return re.Search(text, sub, n);
}

// True when `t` lies in year 0 of its own zone. Any instant from eight days
// into year 1 (UTC) lies in year 1 or later in every zone, which spares the
// calendar arithmetic on the common path.
inline bool YearIsZero(const core::Time& t) { return t.InternalSeconds() < 8 * 86400 && t.Year() == 0; }

// The year fix: a time of year 0 moves to the current year (by the window's
// clock), or to the year before when that puts it more than 25 hours after
// the current time. Other times are returned unchanged.
core::Time tweakYear(const core::Time& t, const TimestampWindow& w);

// The elements a date layout holds: core's scan, by the name the package's
// tests use.
using core::InspectLayout;
using core::LayoutElements;

// Parses a candidate with `layout` in `loc`. A layout's fraction element
// takes at most nine digits, but a timestamp may carry more: when the plain
// parse fails, every fraction longer than nine digits is cut to nine (the
// nanoseconds are kept, finer digits dropped) and the text parsed again.
std::expected<core::Time, core::Error> ParseCandidate(std::string_view layout, std::string_view text,
                                                      const core::Location* loc);

// The layout processor's search: the leftmost match of `rx` (dropping
// candidates that are the zero instant or outside the window, moving on to
// the next match), the exclusion expression after it, a parse with `layout`
// in `loc`. A parse error or an exclusion match ends the search. A year-0 hit
// is returned year-fixed. `min` is the minimum text length.
Extraction SearchLayout(const Regexp& rx, const Regexp* exclusion, std::string_view layout, size_t min,
                        std::string_view data, const core::Location* loc, const TimestampWindow& w);

// Fresh instances of the 31 built-in formats in the finder's order.
std::vector<std::shared_ptr<Processor>> NewBuiltins();

// The leftmost match of `rx`, refused when `exclusion` matches the text
// right after it; no length check.
MatchSpan MatchLayout(const Regexp& rx, const Regexp* exclusion, std::string_view data);

}  // namespace timegrinder::internal
