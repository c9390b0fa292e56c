// ingest/processors/common/tsbounds.h: how far from the current time a timestamp
// that a preprocessor finds in an entry may lie.
//
// The timestamp-setting preprocessor types offer the keys
// `Timestamp-Max-Past-Delta` (default 8760 hours) and
// `Timestamp-Max-Future-Delta` (default 24 hours), duration texts. A
// timestamp outside the bounds, the zero time or one before 1970 is not used:
// the entry keeps its own.
//
// Thread safety: a tsBounds is read-only once made; its clock is read on
// every check, so it may be shared as long as the clock function may be.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <string_view>

#include "core/duration.h"
#include "core/error.h"
#include "core/gotime.h"
#include "ingest/entry/entry.h"
#include "timegrinder/timegrinder.h"

namespace ingest::processors {

inline constexpr core::Duration defaultTSMaxPastDelta = 8760 * core::Hour;
inline constexpr core::Duration defaultTSMaxFutureDelta = 24 * core::Hour;

inline const core::Error ErrZeroTSDelta{"delta must be non-zero"};

struct tsBounds {
  // Both deltas set (positive); its clock decides "now".
  timegrinder::TimestampWindow window;

  // False for the zero time and any time before 1970-01-01 00:00:00 UTC;
  // otherwise false when `t` lies strictly before now minus the past delta
  // or strictly after now plus the future delta (a delta of 0 leaves that
  // side open).
  bool valid(const core::Time& t) const;
  // The same for whole Unix seconds: false when negative, when above the
  // Unix seconds of now plus the future delta, or below those of now minus
  // the past delta (each only when that delta is set).
  bool validUnix(int64_t sec) const;
  // Sets the entry's timestamp to `t` when valid(t); otherwise leaves it.
  void apply(entry::Entry& ent, const core::Time& t) const;
};

// The value of one delta key: trimmed of white space, empty gives `def`;
// otherwise a duration text (the parser's error unchanged) whose absolute
// value is the delta (the most negative duration counts as the largest);
// zero is ErrZeroTSDelta.
std::expected<core::Duration, core::Error> parseTSDelta(std::string_view value, core::Duration def);

// Bounds from the two keys' texts: "invalid Timestamp-Max-Past-Delta %q: %w"
// (the future value is then not looked at) or "invalid
// Timestamp-Max-Future-Delta %q: %w", each with the value as written. `now`
// is the clock (empty: the real one).
std::expected<tsBounds, core::Error> newTSBounds(std::string_view maxPast, std::string_view maxFuture,
                                                 std::function<core::Time()> now = {});

}  // namespace ingest::processors
