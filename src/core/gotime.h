// core/gotime.h: calendar time values in the manner of Go's time.Time.
//
// A `Time` is an instant (seconds since 0001-01-01 00:00:00 UTC plus
// nanoseconds 0..999999999) together with the zone it is shown in. The zero
// `Time` is 0001-01-01 00:00:00 UTC with no zone, as Go's zero time. Zones are
// UTC, the process's local zone, or a fixed offset.
//
// This covers what entries need (RFC 3339 text in UTC and in the local zone,
// strict RFC 3339 parsing); the date-layout module for timestamp recognition
// grows it into Go's full layout language with a time-zone database.
//
// Thread safety: `Time` is a plain value; the local zone is process-wide.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>

#include "core/error.h"

namespace core {

// A zone: UTC, the local zone, or a fixed offset east of UTC in seconds.
class Location {
 public:
  enum class Kind : uint8_t { kUTC, kLocal, kFixed };
  static const Location* UTC() noexcept;
  static const Location* Local() noexcept;
  // A fixed zone; the result lives for the rest of the process.
  static const Location* Fixed(std::string name, int offset_seconds);

  Kind kind() const noexcept { return kind_; }
  const std::string& Name() const noexcept { return name_; }
  // The zone's offset east of UTC (seconds) at the instant `unix_sec`. The
  // local zone gives 0 for instants the platform cannot convert.
  int OffsetAt(int64_t unix_sec) const noexcept;

 private:
  Location(Kind k, std::string name, int offset) : kind_(k), name_(std::move(name)), offset_(offset) {}
  Kind kind_;
  std::string name_;
  int offset_;
};

struct Civil {
  int64_t year;
  int month;  // 1..12
  int day;    // 1..31
  int hour, minute, second;
  int32_t nsec;
  int offset;  // seconds east of UTC
};

class Time {
 public:
  // Seconds from 0001-01-01 00:00:00 UTC to 1970-01-01 00:00:00 UTC.
  static constexpr int64_t kUnixToInternal = 62135596800;

  // The zero time.
  constexpr Time() noexcept = default;
  // The instant `sec` seconds and `nsec` nanoseconds after the Unix epoch;
  // `nsec` outside 0..999999999 is carried into the seconds. Shown in `loc`
  // (local when null).
  static Time Unix(int64_t sec, int64_t nsec, const Location* loc = nullptr) noexcept;
  // The same from seconds since 0001-01-01 00:00:00 UTC (wrapping, never
  // overflowing); `loc` null here means UTC, as for the zero time.
  static Time FromInternal(int64_t sec, int64_t nsec, const Location* loc) noexcept;
  static Time Now() noexcept;

  bool IsZero() const noexcept { return sec_ == 0 && nsec_ == 0; }
  // Seconds since the Unix epoch (wrapping for instants that do not fit).
  int64_t Unix() const noexcept {
    return static_cast<int64_t>(static_cast<uint64_t>(sec_) - static_cast<uint64_t>(kUnixToInternal));
  }
  int32_t Nanosecond() const noexcept { return nsec_; }
  // Seconds since 0001-01-01 UTC.
  int64_t InternalSeconds() const noexcept { return sec_; }
  const Location* Loc() const noexcept { return loc_; }

  Time In(const Location* loc) const noexcept { Time t = *this; t.loc_ = loc; return t; }
  Time UTC() const noexcept { return In(Location::UTC()); }
  Time Local() const noexcept { return In(Location::Local()); }

  // The calendar fields in the time's zone (UTC for a null zone).
  Civil ToCivil() const noexcept;

  // RFC 3339 with up to nine fraction digits, trailing zeros dropped, and
  // "Z" for a zero offset (Go's time.RFC3339Nano layout).
  std::string FormatRFC3339Nano() const;

  // Same instant (zones ignored).
  bool Equal(const Time& o) const noexcept { return sec_ == o.sec_ && nsec_ == o.nsec_; }

 private:
  int64_t sec_ = 0;  // since 0001-01-01 UTC
  int32_t nsec_ = 0;
  const Location* loc_ = nullptr;  // null: UTC (the zero time's zone)
};

// Parses a strict RFC 3339 time: "YYYY-MM-DDTHH:MM:SS" (every field exactly
// as wide as shown, month, day of month, hour, minute and second range
// checked), an optional fraction of one or more digits after "." (digits past
// the ninth are ignored), then "Z" or "+hh:mm"/"-hh:mm" (hh 0..23, mm 0..59).
// "Z" gives a UTC time; an offset gives the local zone when it has that offset
// at that instant, else a fixed zone. Errors name the text, as Go's parser
// does: parsing time "x" as "2006-01-02T15:04:05Z07:00": cannot parse "x" as
// "2006", or parsing time "x": month out of range.
std::expected<Time, Error> ParseRFC3339(std::string_view text);

}  // namespace core
