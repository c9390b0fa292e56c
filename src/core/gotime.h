// core/gotime.h: calendar time values and date layouts in the manner of Go's
// time package (Go 1.19).
//
// Defines:
//   - `Location`: a time zone: UTC, the process's local zone, a fixed offset,
//     or a zone of the system's time-zone database (`Load`), with its
//     daylight-saving rules;
//   - `Time`: an instant (seconds since 0001-01-01 00:00:00 UTC plus
//     nanoseconds 0..999999999) together with the zone it is shown in. The
//     zero `Time` is 0001-01-01 00:00:00 UTC, as Go's zero time;
//   - Go's date layouts: `Time::Format`/`AppendFormat`, `Parse` and
//     `ParseInLocation` with every layout element Go knows, and the layout
//     constants of namespace `core::layout`;
//   - `ParseRFC3339`, a strict RFC 3339 reader for entry timestamps;
//   - `InspectLayout`: which elements a layout holds.
//
// Layouts are written as the reference time Mon Jan 2 15:04:05 MST 2006
// would look:
//   year "2006" "06"; month "January" "Jan" "1" "01"; weekday "Monday"
//   "Mon"; day "2" "_2" "02"; day of year "__2" "002"; hour "15" "3" "03";
//   minute "4" "04"; second "5" "05"; "PM" "pm"; zone name "MST"; offsets
//   "-0700" "-070000" "-07" "-07:00" "-07:00:00" and their "Z" forms, which
//   print Z for UTC; fractions "." or "," followed by zeros (fixed width) or
//   nines (trailing zeros dropped). Anything else stands for itself.
// Parsing follows Go exactly, quirks included: names match without regard to
// case, a space matches a run of spaces, a fraction after the seconds is read
// even when the layout has none, two-digit years 69..99 are 19xx and 00..68
// 20xx, a text without year gives year 0, and the error texts are Go's.
//
// The local zone follows Go's rules (TZ unset: /etc/localtime; TZ empty or
// "UTC", or a zone that cannot be loaded: UTC; TZ=":name" or TZ="name": that
// zone; an absolute path: that file), but unlike Go it is looked up again
// whenever the value of TZ changes, so that a program (or a test) may switch
// it at run time; tzset() is not needed for that.
//
// Zones come from the system's time-zone database (/usr/share/zoneinfo, or
// the directory named by ZONEINFO); their rules are evaluated by Abseil's
// time-zone library.
//
// Thread safety: `Time` is a plain value. `Location` pointers returned by
// this module are immutable and live for the whole process; every function
// may be called from any thread. (Reading TZ uses getenv, which, as always
// in POSIX, must not race with setenv in another thread.)
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/error.h"

namespace core {

namespace gotime_internal {
struct ZoneData;
struct LocationAccess;
}  // namespace gotime_internal

// The zone in effect at some instant.
struct ZoneInfo {
  std::string_view abbr;  // "EST", "+0530", ...; lives as long as the Location
  int offset;             // seconds east of UTC
  bool dst;
};

class Location {
 public:
  enum class Kind : uint8_t { kUTC, kLocal, kFixed, kZone };

  // UTC, named "UTC".
  static const Location* UTC() noexcept;
  // The local zone (see the top of this file). Its `Name()` is Go's: "Local"
  // for /etc/localtime, the value of TZ for a zone named there, "UTC" when
  // the local zone is UTC.
  static const Location* Local() noexcept;
  // A zone with the fixed offset `offset_seconds` east of UTC whose
  // abbreviation is `name` (Go's time.FixedZone). Equal requests give the
  // same pointer; the zone lives for the rest of the process.
  static const Location* Fixed(std::string name, int offset_seconds);
  // Go's time.LoadLocation: "" and "UTC" give UTC(), "Local" gives Local();
  // any other name is read from the time-zone database (first the directory
  // named by ZONEINFO, if set, then /usr/share/zoneinfo,
  // /usr/share/lib/zoneinfo, /usr/lib/locale/TZ). Loaded zones are cached per
  // name. Errors carry Go's texts: "time: invalid location name" (a name
  // with "..", or starting with '/' or '\'), "unknown time zone NAME" (no
  // such file), "malformed time zone information", or the system's error
  // for a file that cannot be read ("is a directory", ...).
  static std::expected<const Location*, Error> Load(std::string_view name);

  Kind kind() const noexcept { return kind_; }
  // The name given to Load or Fixed ("America/New_York", "UTC", ...).
  const std::string& Name() const noexcept;
  // The zone in effect at the Unix second `unix` (for UTC: "UTC", 0).
  ZoneInfo Lookup(int64_t unix) const noexcept;
  // Go's Location.lookupName: the offset of the zone abbreviation `abbr`:
  // first of a zone of that name in effect at `unix` minus its offset (the
  // wall time read as UTC), else of any zone of that name; nullopt when the
  // location has no zone of that name (UTC never has).
  std::optional<int> LookupName(std::string_view abbr, int64_t unix) const noexcept;
  // Lookup(unix_sec).offset.
  int OffsetAt(int64_t unix_sec) const noexcept { return Lookup(unix_sec).offset; }

  Location(const Location&) = delete;
  Location& operator=(const Location&) = delete;

 private:
  friend struct gotime_internal::LocationAccess;
  Location(Kind k, std::string name, int offset, const gotime_internal::ZoneData* zone)
      : kind_(k), offset_(offset), name_(std::move(name)), zone_(zone) {}
  // The location that answers for this one: the current local zone for
  // Local(), else this.
  const Location* Resolve() const noexcept;

  Kind kind_;
  int offset_;        // kFixed
  std::string name_;  // not used for kLocal (see Name())
  const gotime_internal::ZoneData* zone_;  // kZone
};

// Calendar fields of a time in its zone (see Time::ToCivil).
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
  // The current time, in the local zone.
  static Time Now() noexcept;
  // Go's time.Date: the time year-month-day hour:min:sec + nsec in `loc`
  // (UTC when null). Fields outside their ranges are normalised (month 13 is
  // January of the next year, February 30 is March 1 or 2, hour -1 is 23:00
  // the day before, ...). A wall time that a daylight-saving change skips or
  // repeats is resolved as Go resolves it: the zone in effect at the wall
  // time read as UTC gives a first offset; if the instant so found lies in
  // another zone period, that period's offset is used instead. Arithmetic
  // on absurd inputs wraps as Go's does.
  static Time Date(int64_t year, int month, int day, int hour, int min, int sec, int64_t nsec,
                   const Location* loc) noexcept;

  bool IsZero() const noexcept { return sec_ == 0 && nsec_ == 0; }
  // Seconds since the Unix epoch (wrapping for instants that do not fit).
  int64_t Unix() const noexcept {
    return static_cast<int64_t>(static_cast<uint64_t>(sec_) - static_cast<uint64_t>(kUnixToInternal));
  }
  // Nanoseconds since the Unix epoch. As in Go the result only means
  // something between the years 1678 and 2262; outside it wraps (modulo 2^64)
  // exactly as Go's does.
  int64_t UnixNano() const noexcept;
  int32_t Nanosecond() const noexcept { return nsec_; }
  // Seconds since 0001-01-01 UTC.
  int64_t InternalSeconds() const noexcept { return sec_; }
  // The time's zone; never null (UTC for the zero time).
  const Location* Loc() const noexcept { return loc_ != nullptr ? loc_ : Location::UTC(); }

  Time In(const Location* loc) const noexcept {
    Time t = *this;
    t.loc_ = loc;
    return t;
  }
  Time UTC() const noexcept { return In(Location::UTC()); }
  Time Local() const noexcept { return In(Location::Local()); }

  // Calendar fields in the time's own zone.
  int64_t Year() const noexcept;
  int Month() const noexcept;    // 1..12
  int Day() const noexcept;      // 1..31
  int Hour() const noexcept;     // 0..23
  int Minute() const noexcept;   // 0..59
  int Second() const noexcept;   // 0..59
  int Weekday() const noexcept;  // 0 = Sunday
  int YearDay() const noexcept;  // 1..366
  // The zone in effect at the time in its location.
  ZoneInfo Zone() const noexcept;
  // All calendar fields at once, with the zone's offset.
  Civil ToCivil() const noexcept;

  // Go's Time.Add: the time plus `d` nanoseconds; the seconds saturate at the
  // ends of the representable range.
  Time Add(int64_t d) const noexcept;
  // Go's Time.Sub: this minus `u` in nanoseconds, saturating at the limits
  // of int64.
  int64_t Sub(const Time& u) const noexcept;
  // Go's AddDate: Date(year+years, month+months, day+days, hour, min, sec,
  // nsec, Loc()), normalised as Date is (Feb 29 + 1 year is Mar 1).
  Time AddDate(int years, int months, int days) const noexcept;

  bool Before(const Time& u) const noexcept { return sec_ < u.sec_ || (sec_ == u.sec_ && nsec_ < u.nsec_); }
  bool After(const Time& u) const noexcept { return sec_ > u.sec_ || (sec_ == u.sec_ && nsec_ > u.nsec_); }
  // Same instant (zones ignored).
  bool Equal(const Time& o) const noexcept { return sec_ == o.sec_ && nsec_ == o.nsec_; }

  // Go's Time.Format and AppendFormat: the time written by `layout`.
  std::string Format(std::string_view layout) const;
  void AppendFormat(std::string& out, std::string_view layout) const;
  // Format(layout::RFC3339Nano).
  std::string FormatRFC3339Nano() const;

 private:
  int64_t sec_ = 0;  // since 0001-01-01 UTC
  int32_t nsec_ = 0;
  const Location* loc_ = nullptr;  // null: UTC (the zero time's zone)
};

// Go's time.ParseInLocation: reads `value` by `layout`. A time without zone
// information is taken as a wall time in `loc` (UTC when null); a numeric
// offset gives `loc` when `loc` has that offset at that instant, else a fixed
// zone of that offset; a zone name gives UTC for "UTC", `loc` when `loc` knows
// the abbreviation (Location::LookupName), else a fixed zone of that name with
// offset 0 (for "GMT+n"/"GMT-n": n hours, the instant still read as UTC, as
// Go does). Errors carry Go's texts, the texts quoted as Go's time package
// quotes them (bytes outside printable ASCII as \xNN):
//   parsing time "VALUE" as "LAYOUT": cannot parse "REST" as "ELEMENT"
//   parsing time "VALUE": month out of range   (day, hour, minute, second,
//       fractional second, day-of-year; day-of-year does not match month/day)
//   parsing time "VALUE": extra text: "REST"
// Allocates nothing on success unless the text names a zone the process has
// not seen before.
std::expected<Time, Error> ParseInLocation(std::string_view layout, std::string_view value, const Location* loc);
// Go's time.Parse: ParseInLocation with UTC for times without zone, and
// offsets and names matched against the local zone.
std::expected<Time, Error> Parse(std::string_view layout, std::string_view value);

// Parses a strict RFC 3339 time: "YYYY-MM-DDTHH:MM:SS" (every field exactly
// as wide as shown, month, day of month, hour, minute and second range
// checked), an optional fraction of one or more digits after "." (digits past
// the ninth are ignored), then "Z" or "+hh:mm"/"-hh:mm" (hh 0..23, mm 0..59).
// "Z" gives a UTC time; an offset gives the local zone when it has that offset
// at that instant, else a fixed zone. Errors name the text, as Go's parser
// does: parsing time "x" as "2006-01-02T15:04:05Z07:00": cannot parse "x" as
// "2006", or parsing time "x": month out of range.
std::expected<Time, Error> ParseRFC3339(std::string_view text);

// The elements a date layout holds, as Format and Parse tokenise it (so
// "Janet" holds no month and "_2006" holds a year).
struct LayoutElements {
  bool year = false;      // 2006, 06
  bool month = false;     // Jan, January, 01, 1
  bool day = false;       // 2, _2, 02
  bool yearDay = false;   // __2, 002
  bool hour = false;      // 15, 3, 03
  bool minute = false;    // 4, 04
  bool second = false;    // 5, 05
  bool fraction = false;  // .000, .999, ,000, ,999
  bool weekday = false;   // Mon, Monday
  bool ampm = false;      // PM, pm
  bool zone = false;      // MST, -0700, Z07:00 and the other offsets

  // A date or a time of day: something that fixes an instant beyond the
  // zero value of a parse.
  bool HasDateOrTime() const noexcept { return year || month || day || yearDay || hour || minute || second; }
};
// Scans `layout` element by element; never fails (a layout without elements
// gives all false).
LayoutElements InspectLayout(std::string_view layout) noexcept;

// Go's predefined layouts.
namespace layout {
inline constexpr std::string_view Layout = "01/02 03:04:05PM '06 -0700";
inline constexpr std::string_view ANSIC = "Mon Jan _2 15:04:05 2006";
inline constexpr std::string_view UnixDate = "Mon Jan _2 15:04:05 MST 2006";
inline constexpr std::string_view RubyDate = "Mon Jan 02 15:04:05 -0700 2006";
inline constexpr std::string_view RFC822 = "02 Jan 06 15:04 MST";
inline constexpr std::string_view RFC822Z = "02 Jan 06 15:04 -0700";
inline constexpr std::string_view RFC850 = "Monday, 02-Jan-06 15:04:05 MST";
inline constexpr std::string_view RFC1123 = "Mon, 02 Jan 2006 15:04:05 MST";
inline constexpr std::string_view RFC1123Z = "Mon, 02 Jan 2006 15:04:05 -0700";
inline constexpr std::string_view RFC3339 = "2006-01-02T15:04:05Z07:00";
inline constexpr std::string_view RFC3339Nano = "2006-01-02T15:04:05.999999999Z07:00";
inline constexpr std::string_view Kitchen = "3:04PM";
inline constexpr std::string_view Stamp = "Jan _2 15:04:05";
inline constexpr std::string_view StampMilli = "Jan _2 15:04:05.000";
inline constexpr std::string_view StampMicro = "Jan _2 15:04:05.000000";
inline constexpr std::string_view StampNano = "Jan _2 15:04:05.000000000";
}  // namespace layout

}  // namespace core
