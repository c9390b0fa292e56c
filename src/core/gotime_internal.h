// core/gotime_internal.h: pieces shared by the files of the date module
// (gotime.cpp, gotime_zone.cpp, gotime_format.cpp, duration.cpp). Not for
// other users.
//
// The calendar arithmetic is Go's: instants are counted in "absolute"
// seconds from a zero year far enough in the past (-292277022399) that every
// instant is a positive uint64, and all sums wrap as Go's integers do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/gotime.h"

namespace core::gotime_internal {

inline constexpr int64_t kSecondsPerMinute = 60;
inline constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
inline constexpr int64_t kDaysPer400Years = 365 * 400 + 97;
inline constexpr int64_t kDaysPer100Years = 365 * 100 + 24;
inline constexpr int64_t kDaysPer4Years = 365 * 4 + 1;
inline constexpr int64_t kNanosPerSecond = 1000000000;

inline constexpr int64_t kAbsoluteZeroYear = -292277022399;
// Seconds from the absolute zero to 0001-01-01 (negative).
inline constexpr int64_t kAbsoluteToInternal = -9223371966579724800;
inline constexpr int64_t kInternalToAbsolute = -kAbsoluteToInternal;
inline constexpr int64_t kUnixToInternal = Time::kUnixToInternal;
inline constexpr int64_t kInternalToUnix = -kUnixToInternal;

// Go's integer arithmetic wraps; C++'s signed overflow is undefined.
constexpr int64_t WrapAdd(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t WrapSub(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t WrapMul(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Absolute seconds of a Unix second shown with `offset`.
constexpr uint64_t UnixToAbs(int64_t unix, int offset) noexcept {
  return static_cast<uint64_t>(unix) + static_cast<uint64_t>(static_cast<int64_t>(offset)) +
         static_cast<uint64_t>(kUnixToInternal + kInternalToAbsolute);
}

constexpr bool IsLeap(int64_t year) noexcept { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days in a non-leap year before month m (0..12) begins.
inline constexpr int32_t kDaysBefore[13] = {
    0,
    31,
    31 + 28,
    31 + 28 + 31,
    31 + 28 + 31 + 30,
    31 + 28 + 31 + 30 + 31,
    31 + 28 + 31 + 30 + 31 + 30,
    31 + 28 + 31 + 30 + 31 + 30 + 31,
    31 + 28 + 31 + 30 + 31 + 30 + 31 + 31,
    31 + 28 + 31 + 30 + 31 + 30 + 31 + 31 + 30,
    31 + 28 + 31 + 30 + 31 + 30 + 31 + 31 + 30 + 31,
    31 + 28 + 31 + 30 + 31 + 30 + 31 + 31 + 30 + 31 + 30,
    31 + 28 + 31 + 30 + 31 + 30 + 31 + 31 + 30 + 31 + 30 + 31,
};

// Days in month m (1..12) of `year`.
constexpr int DaysIn(int m, int64_t year) noexcept {
  if (m == 2 && IsLeap(year)) return 29;
  return kDaysBefore[m] - kDaysBefore[m - 1];
}

struct AbsDate {
  int64_t year;
  int month;  // 1..12 (only when asked for)
  int day;    // 1..31 (only when asked for)
  int yday;   // 0..365
};

// Go's absDate: the date of absolute second `abs`; month and day only when
// `full`.
AbsDate AbsToDate(uint64_t abs, bool full) noexcept;

struct AbsClock {
  int hour, min, sec;
};
constexpr AbsClock AbsToClock(uint64_t abs) noexcept {
  int sec = static_cast<int>(abs % static_cast<uint64_t>(kSecondsPerDay));
  const int hour = sec / static_cast<int>(kSecondsPerHour);
  sec -= hour * static_cast<int>(kSecondsPerHour);
  const int min = sec / static_cast<int>(kSecondsPerMinute);
  sec -= min * static_cast<int>(kSecondsPerMinute);
  return {hour, min, sec};
}

// 0 = Sunday. January 1 of the absolute year, like January 1 of 2001, was a
// Monday.
constexpr int AbsToWeekday(uint64_t abs) noexcept {
  const uint64_t sec = (abs + 1 * static_cast<uint64_t>(kSecondsPerDay)) % static_cast<uint64_t>(kSecondsPerWeek);
  return static_cast<int>(sec / static_cast<uint64_t>(kSecondsPerDay));
}

// Go's daysSinceEpoch: days from the absolute zero to January 1 of `year`.
uint64_t DaysSinceEpoch(int64_t year) noexcept;

// Go's time.Date with Go's 64-bit fields (Time::Date narrows them to the
// types of the public signature).
Time DateFull(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t min, int64_t sec, int64_t nsec,
              const Location* loc) noexcept;

// Go's time.quote, used in parse errors (times and durations): printable ASCII as is (with \" and
// \\), every other byte as \xNN.
std::string TimeQuote(std::string_view s);

// Access to Location's internals for the module's own files.
struct LocationAccess {
  // Location::Resolve.
  static const Location* Resolve(const Location* loc) noexcept {
    return loc == nullptr ? Location::UTC() : loc->Resolve();
  }
  // A fixed zone for the parser. Like Location::Fixed but without
  // allocating for a zone already made, and bounded: once a great many
  // distinct zones exist, a new named zone falls back to the unnamed zone of
  // its offset, and when even that cannot be made the result is null (the
  // caller then shows the time in UTC). Texts from outside must not be able
  // to grow the process without bound.
  static const Location* ParsedFixed(std::string_view name, int offset);
  // A new Location (for the zone module).
  static std::unique_ptr<Location> New(Location::Kind k, std::string name, int offset, const ZoneData* zone) {
    return std::unique_ptr<Location>(new Location(k, std::move(name), offset, zone));
  }
};

}  // namespace core::gotime_internal
