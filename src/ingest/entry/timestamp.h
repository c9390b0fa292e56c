// ingest/entry/timestamp.h: the system's point in time.
//
// A `Timestamp` counts whole seconds from 0001-01-01 00:00:00 UTC (Unix
// seconds plus 62135596800) and carries nanoseconds beside them. The zero
// value means "no time". Its 12-byte little-endian form (seconds, then the low
// 32 bits of the nanoseconds) sits inside the entry header and inside
// timestamp-typed enumerated values.
//
// Thread safety: a plain value. `StandardTime` and the text forms use the
// process-wide local zone.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/error.h"
#include "core/gotime.h"

namespace ingest::entry {

// Seconds between 0001-01-01 and 1970-01-01, both UTC.
inline constexpr int64_t kUnixToInternal = 62135596800;

inline constexpr int TS_SIZE = 12;

inline const core::Error ErrTSDataSizeInvalid{"byte slice size invalid"};

struct Timestamp {
  int64_t Sec = 0;
  int64_t Nsec = 0;

  // The current time.
  static Timestamp Now();
  // The zero Timestamp for the zero time value; otherwise the instant (its
  // zone has no effect).
  static Timestamp FromStandard(const core::Time& t);
  // Sec = sec + 62135596800; Nsec = nsec, not normalised.
  static Timestamp UnixTime(int64_t sec, int64_t nsec) noexcept;

  // The zero time value for the zero Timestamp; otherwise the instant, with
  // out-of-range nanoseconds carried into the seconds, in the local zone.
  core::Time StandardTime() const;

  // `StandardTime` written with a Go date layout ("2006-01-02T15:04:05Z07:00"
  // style), in the local zone; the zero Timestamp prints as year 1 in UTC.
  std::string Format(std::string_view layout) const { return StandardTime().Format(layout); }
  // RFC 3339 in UTC with up to nine fraction digits, trailing zeros dropped.
  std::string String() const;
  // A JSON string: RFC 3339 with the local zone's offset ("Z" when zero).
  // Fails when the year lies outside 0 to 9999.
  std::expected<std::string, core::Error> MarshalJSON() const;
  // JSON null sets zero; a JSON string with a strict RFC 3339 time sets that
  // time; anything else fails and leaves the value unchanged.
  core::Error UnmarshalJSON(std::string_view json);
  std::expected<std::string, core::Error> MarshalText() const;
  core::Error UnmarshalText(std::string_view text);

  // The 12-byte form into / from the first 12 bytes of `buf`, which the
  // caller guarantees holds at least 12 bytes.
  void Encode(uint8_t* buf) const noexcept;
  void Decode(const uint8_t* buf) noexcept;
  core::Bytes MarshalBinary() const;
  // Fewer than 12 bytes: ErrTSDataSizeInvalid, value unchanged. Further bytes
  // are ignored.
  core::Error UnmarshalBinary(std::span<const uint8_t> b);

  bool Before(const Timestamp& o) const noexcept { return Sec < o.Sec || (Sec == o.Sec && Nsec < o.Nsec); }
  bool After(const Timestamp& o) const noexcept { return Sec > o.Sec || (Sec == o.Sec && Nsec > o.Nsec); }
  // Both fields equal; no normalisation.
  bool Equal(const Timestamp& o) const noexcept { return Sec == o.Sec && Nsec == o.Nsec; }
  bool IsZero() const noexcept { return Sec == 0 && Nsec == 0; }
  // Nanoseconds from `o` to this, in wrapping 64-bit arithmetic.
  int64_t Sub(const Timestamp& o) const noexcept;
  int64_t Since(const Timestamp& o) const { return Now().Sub(o); }
  // Adds a signed nanosecond count with one carry at most.
  Timestamp Add(int64_t d) const noexcept;

  friend bool operator==(const Timestamp& a, const Timestamp& b) noexcept { return a.Equal(b); }
};

}  // namespace ingest::entry
