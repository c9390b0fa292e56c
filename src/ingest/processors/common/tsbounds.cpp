/*
 * Turns the two delta keys into a timestamp window and checks found times against it. newTSBounds
 * parses both deltas through parseTSDelta and stores them with the clock. valid and validUnix
 * reject times before 1970 before consulting the window, and apply writes a time into the entry
 * only when it passes.
 */
#include "ingest/processors/common/tsbounds.h"

#include <limits>
#include <string>

#include "core/ascii.h"
#include "core/gofmt.h"

namespace ingest::processors {

std::expected<core::Duration, core::Error> parseTSDelta(std::string_view value, core::Duration def) {
  value = core::TrimASCIISpace(value);
  // White space alone counts as empty. For example, an empty past value gives the default of 8760
  // hours.
  if (value.empty()) return def;
  auto d = core::ParseDuration(value);
  if (!d) return std::unexpected(d.error());
  core::Duration delta = *d;
  // Only the magnitude counts, so "-2h" and "2h" both give two hours.
  if (delta < 0) {
    // -min does not fit: the most negative duration bounds as the largest.
    delta = delta == std::numeric_limits<core::Duration>::min() ? std::numeric_limits<core::Duration>::max() : -delta;
  }
  // Zero is refused here because a zero delta would leave that side of the window open.
  if (delta == 0) return std::unexpected(ErrZeroTSDelta);
  return delta;
}

std::expected<tsBounds, core::Error> newTSBounds(std::string_view maxPast, std::string_view maxFuture,
                                                 std::function<core::Time()> now) {
  auto past = parseTSDelta(maxPast, defaultTSMaxPastDelta);
  // The future value is parsed only after the past value succeeds, so only the first bad key is
  // reported.
  if (!past) return std::unexpected(core::Errorf("invalid Timestamp-Max-Past-Delta %q: %w", maxPast, past.error()));
  auto future = parseTSDelta(maxFuture, defaultTSMaxFutureDelta);
  if (!future) {
    return std::unexpected(core::Errorf("invalid Timestamp-Max-Future-Delta %q: %w", maxFuture, future.error()));
  }
  tsBounds b;
  b.window.MaxPastDelta = *past;
  b.window.MaxFutureDelta = *future;
  b.window.Now = std::move(now);
  return b;
}

bool tsBounds::valid(const core::Time& t) const {
  // Before 1970-01-01 00:00:00 UTC (the zero time among them).
  if (t.InternalSeconds() < core::Time::kUnixToInternal) return false;
  return window.Valid(t);
}

bool tsBounds::validUnix(int64_t sec) const {
  if (sec < 0) return false;
  // With the window disabled, every non-negative second passes.
  if (!window.Enabled()) return true;
  const core::Time now = window.CurrentTime();
  // Each side is checked only when its delta is non-zero, and the bound is converted to whole Unix
  // seconds before comparing.
  if (window.MaxFutureDelta != 0 && sec > now.Add(window.MaxFutureDelta).Unix()) return false;
  if (window.MaxPastDelta != 0 && sec < now.Add(-window.MaxPastDelta).Unix()) return false;
  return true;
}

void tsBounds::apply(entry::Entry& ent, const core::Time& t) const {
  // When the time is rejected, the entry keeps the timestamp it already had.
  if (valid(t)) ent.TS = entry::Timestamp::FromStandard(t);
}

}  // namespace ingest::processors
