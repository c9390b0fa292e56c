// core/duration.h: Go's time.Duration: signed 64-bit nanoseconds, with Go's
// text form and parser.
//
// Thread safety: all functions are reentrant.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "core/error.h"

namespace core {

// A span of time in nanoseconds (about ±292 years).
using Duration = int64_t;

inline constexpr Duration Nanosecond = 1;
inline constexpr Duration Microsecond = 1000 * Nanosecond;
inline constexpr Duration Millisecond = 1000 * Microsecond;
inline constexpr Duration Second = 1000 * Millisecond;
inline constexpr Duration Minute = 60 * Second;
inline constexpr Duration Hour = 60 * Minute;

// Go's Duration.String: "0s"; below one second a single unit ns, µs (U+00B5)
// or ms with a fraction ("1.5ms"); from one second on h, m and s with the
// seconds' fraction, trailing zeros dropped ("2m30s", "1h0m0s",
// "26h3m4.5s"); a leading "-" for negative values (including the minimum,
// "-2562047h47m16.854775808s").
std::string FormatDuration(Duration d);
void AppendDuration(std::string& out, Duration d);

// Go's time.ParseDuration: an optional sign and one or more decimal numbers,
// each with an optional fraction and a unit among "ns", "us", "µs" (U+00B5),
// "μs" (U+03BC), "ms", "s", "m", "h" ("1h30m", "-1.5s", "+.5ms"); "0" alone
// needs no unit. Errors carry Go's texts:
//   time: invalid duration "TEXT"                  (syntax, no digits, overflow)
//   time: missing unit in duration "TEXT"
//   time: unknown unit "UNIT" in duration "TEXT"
// where the quoted texts escape `"` and `\`, and write every byte of a
// non-ASCII or control character as \xNN.
std::expected<Duration, Error> ParseDuration(std::string_view s);

}  // namespace core
