// Time values for core/gotime.h: construction, calendar fields, arithmetic
// and the strict RFC 3339 reader. Layouts are in gotime_format.cpp, zones in
// gotime_zone.cpp.

#include "core/gotime.h"

#include <chrono>
#include <limits>

#include "core/gotime_internal.h"

namespace core {

namespace gotime_internal {

AbsDate AbsToDate(uint64_t abs, bool full) noexcept {
  // Split into time and day.
  uint64_t d = abs / static_cast<uint64_t>(kSecondsPerDay);

  // Account for 400 year cycles.
  uint64_t n = d / kDaysPer400Years;
  uint64_t y = 400 * n;
  d -= kDaysPer400Years * n;

  // Cut off 100-year cycles. The last cycle has one extra leap year, so on
  // the last day of that year, day / kDaysPer100Years will be 4 instead of 3.
  n = d / kDaysPer100Years;
  n -= n >> 2;
  y += 100 * n;
  d -= kDaysPer100Years * n;

  // Cut off 4-year cycles. The last cycle has a missing leap year, which
  // does not affect the computation.
  n = d / kDaysPer4Years;
  y += 4 * n;
  d -= kDaysPer4Years * n;

  // Cut off years within a 4-year cycle. The last year is a leap year, so on
  // its last day, day / 365 will be 4 instead of 3.
  n = d / 365;
  n -= n >> 2;
  y += n;
  d -= 365 * n;

  AbsDate r{};
  r.year = WrapAdd(static_cast<int64_t>(y), kAbsoluteZeroYear);
  r.yday = static_cast<int>(d);
  if (!full) return r;

  int day = r.yday;
  if (IsLeap(r.year)) {
    if (day > 31 + 29 - 1) {
      // After leap day; pretend it wasn't there.
      --day;
    } else if (day == 31 + 29 - 1) {
      r.month = 2;
      r.day = 29;
      return r;
    }
  }
  // Estimate the month on the assumption that every month has 31 days; the
  // estimate may be too low by one.
  int month = day / 31;
  const int end = kDaysBefore[month + 1];
  int begin;
  if (day >= end) {
    ++month;
    begin = end;
  } else {
    begin = kDaysBefore[month];
  }
  r.month = month + 1;
  r.day = day - begin + 1;
  return r;
}

uint64_t DaysSinceEpoch(int64_t year) noexcept {
  uint64_t y = static_cast<uint64_t>(WrapSub(year, kAbsoluteZeroYear));
  uint64_t n = y / 400;
  y -= 400 * n;
  uint64_t d = kDaysPer400Years * n;
  n = y / 100;
  y -= 100 * n;
  d += kDaysPer100Years * n;
  n = y / 4;
  y -= 4 * n;
  d += kDaysPer4Years * n;
  d += 365 * y;
  return d;
}

std::string TimeQuote(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  for (unsigned char c : s) {
    if (c >= 0x80 || c < 0x20) {
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
      continue;
    }
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(static_cast<char>(c));
  }
  out.push_back('"');
  return out;
}

}  // namespace gotime_internal

namespace {

using namespace gotime_internal;

// Go's norm: hi, lo such that hi*base + lo is unchanged and 0 <= lo < base.
void Norm(int64_t& hi, int64_t& lo, int64_t base) noexcept {
  if (lo < 0) {
    const int64_t n = WrapSub(0, lo);
    const int64_t k = WrapSub(n, 1) / base + 1;
    hi = WrapSub(hi, k);
    lo = WrapAdd(lo, WrapMul(k, base));
  }
  if (lo >= base) {
    const int64_t k = lo / base;
    hi = WrapAdd(hi, k);
    lo = WrapSub(lo, WrapMul(k, base));
  }
}

struct LocAbs {
  ZoneInfo zone;
  uint64_t abs;
};

LocAbs LocAbsOf(const Time& t) noexcept {
  const int64_t sec = t.Unix();
  const ZoneInfo z = LocationAccess::Resolve(t.Loc())->Lookup(sec);
  return LocAbs{z, UnixToAbs(sec, z.offset)};
}

uint64_t AbsOf(const Time& t) noexcept { return LocAbsOf(t).abs; }

}  // namespace

namespace gotime_internal {

// Go's time.Date with Go's 64-bit fields.
Time DateFull(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t min, int64_t sec, int64_t nsec,
              const Location* loc) noexcept {
  if (loc == nullptr) loc = Location::UTC();

  // Normalise month, overflowing into year.
  int64_t m = WrapSub(month, 1);
  Norm(year, m, 12);
  month = m + 1;

  // Normalise nsec, sec, min, hour, overflowing into day.
  Norm(sec, nsec, kNanosPerSecond);
  Norm(min, sec, 60);
  Norm(hour, min, 60);
  Norm(day, hour, 24);

  // Days since the absolute epoch, then seconds.
  uint64_t d = DaysSinceEpoch(year);
  d += static_cast<uint64_t>(kDaysBefore[month - 1]);
  if (IsLeap(year) && month >= 3) ++d;  // February 29
  d += static_cast<uint64_t>(WrapSub(day, 1));
  uint64_t abs = d * static_cast<uint64_t>(kSecondsPerDay);
  abs += static_cast<uint64_t>(hour * kSecondsPerHour + min * kSecondsPerMinute + sec);

  int64_t unix = WrapAdd(static_cast<int64_t>(abs), kAbsoluteToInternal + kInternalToUnix);

  // The zone in effect at the wall time read as UTC gives a first offset.
  // When the instant it yields lies in another zone period (near a
  // transition), that period's offset is the one to use. (Go compares with
  // the bounds of the first period; looking the instant up gives the same.)
  const Location* l = LocationAccess::Resolve(loc);
  int offset = l->Lookup(unix).offset;
  if (offset != 0) {
    const int64_t utc = WrapSub(unix, offset);
    offset = l->Lookup(utc).offset;
    unix = WrapSub(unix, offset);
  }
  return Time::FromInternal(WrapAdd(unix, kUnixToInternal), nsec, loc);
}

}  // namespace gotime_internal

Time Time::FromInternal(int64_t sec, int64_t nsec, const Location* loc) noexcept {
  if (nsec < 0 || nsec >= kNanosPerSecond) {
    sec = WrapAdd(sec, nsec / kNanosPerSecond);
    nsec %= kNanosPerSecond;
    if (nsec < 0) {
      nsec += kNanosPerSecond;
      sec = WrapAdd(sec, -1);
    }
  }
  Time t;
  t.sec_ = sec;
  t.nsec_ = static_cast<int32_t>(nsec);
  t.loc_ = loc;
  return t;
}

Time Time::Unix(int64_t sec, int64_t nsec, const Location* loc) noexcept {
  return FromInternal(WrapAdd(sec, kUnixToInternal), nsec, loc != nullptr ? loc : Location::Local());
}

Time Time::Now() noexcept {
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return Unix(0, ns, Location::Local());
}

Time Time::Date(int64_t year, int month, int day, int hour, int min, int sec, int64_t nsec,
                const Location* loc) noexcept {
  return DateFull(year, month, day, hour, min, sec, nsec, loc);
}

int64_t Time::UnixNano() const noexcept { return WrapAdd(WrapMul(Unix(), kNanosPerSecond), nsec_); }

int64_t Time::Year() const noexcept { return AbsToDate(AbsOf(*this), false).year; }
int Time::Month() const noexcept { return AbsToDate(AbsOf(*this), true).month; }
int Time::Day() const noexcept { return AbsToDate(AbsOf(*this), true).day; }
int Time::Hour() const noexcept { return AbsToClock(AbsOf(*this)).hour; }
int Time::Minute() const noexcept { return AbsToClock(AbsOf(*this)).min; }
int Time::Second() const noexcept { return AbsToClock(AbsOf(*this)).sec; }
int Time::Weekday() const noexcept { return AbsToWeekday(AbsOf(*this)); }
int Time::YearDay() const noexcept { return AbsToDate(AbsOf(*this), false).yday + 1; }

ZoneInfo Time::Zone() const noexcept { return LocationAccess::Resolve(Loc())->Lookup(Unix()); }

Civil Time::ToCivil() const noexcept {
  const LocAbs la = LocAbsOf(*this);
  const AbsDate d = AbsToDate(la.abs, true);
  const AbsClock c = AbsToClock(la.abs);
  return Civil{d.year, d.month, d.day, c.hour, c.min, c.sec, nsec_, la.zone.offset};
}

Time Time::Add(int64_t d) const noexcept {
  int64_t dsec = d / kNanosPerSecond;
  int64_t nsec = nsec_ + d % kNanosPerSecond;
  if (nsec >= kNanosPerSecond) {
    ++dsec;
    nsec -= kNanosPerSecond;
  } else if (nsec < 0) {
    --dsec;
    nsec += kNanosPerSecond;
  }
  Time t = *this;
  t.nsec_ = static_cast<int32_t>(nsec);
  // Go's addSec: the seconds saturate instead of wrapping.
  const int64_t sum = WrapAdd(sec_, dsec);
  if ((sum > sec_) == (dsec > 0)) {
    t.sec_ = sum;
  } else if (dsec > 0) {
    t.sec_ = std::numeric_limits<int64_t>::max();
  } else {
    t.sec_ = -std::numeric_limits<int64_t>::max();
  }
  return t;
}

int64_t Time::Sub(const Time& u) const noexcept {
  const int64_t d = WrapAdd(WrapMul(WrapSub(sec_, u.sec_), kNanosPerSecond), int64_t{nsec_} - u.nsec_);
  if (u.Add(d).Equal(*this)) return d;
  if (Before(u)) return std::numeric_limits<int64_t>::min();
  return std::numeric_limits<int64_t>::max();
}

Time Time::AddDate(int years, int months, int days) const noexcept {
  const LocAbs la = LocAbsOf(*this);
  const AbsDate d = AbsToDate(la.abs, true);
  const AbsClock c = AbsToClock(la.abs);
  return DateFull(WrapAdd(d.year, years), int64_t{d.month} + months, int64_t{d.day} + days, c.hour, c.min, c.sec, nsec_,
                  Loc());
}

std::string Time::FormatRFC3339Nano() const { return Format(layout::RFC3339Nano); }

// ---- Strict RFC 3339 --------------------------------------------------------

namespace {

Error RFC3339Error(std::string_view value, std::string_view layout_elem, std::string_view value_elem) {
  return Error("parsing time " + TimeQuote(value) + " as " + TimeQuote(layout::RFC3339) + ": cannot parse " +
               TimeQuote(value_elem) + " as " + TimeQuote(layout_elem));
}

Error RangeError(std::string_view value, std::string_view message) {
  std::string text = "parsing time " + TimeQuote(value);
  text += message;
  return Error(std::move(text));
}

bool IsDigit(std::string_view s, size_t i) noexcept { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// A field of exactly `width` digits at the front of `s`; false when missing.
bool FixedNum(std::string_view s, size_t width, int& out) noexcept {
  if (s.size() < width) return false;
  int v = 0;
  for (size_t i = 0; i < width; ++i) {
    if (!IsDigit(s, i)) return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

std::expected<Time, Error> ParseRFC3339(std::string_view text) {
  std::string_view s = text;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

  // Each numeric field, then the literal that follows it.
  struct Field {
    std::string_view layout;
    size_t width;
    int* out;
    char sep;  // 0: none
    std::string_view sep_layout;
  };
  const Field fields[] = {
      {"2006", 4, &year, '-', "-"}, {"01", 2, &month, '-', "-"},  {"02", 2, &day, 'T', "T"},
      {"15", 2, &hour, ':', ":"},   {"04", 2, &minute, ':', ":"}, {"05", 2, &second, 0, ""},
  };
  for (const Field& f : fields) {
    if (!FixedNum(s, f.width, *f.out)) return std::unexpected(RFC3339Error(text, f.layout, s));
    s.remove_prefix(f.width);
    if (f.out == &month && (month < 1 || month > 12)) return std::unexpected(RangeError(text, ": month out of range"));
    if (f.out == &hour && hour > 23) return std::unexpected(RangeError(text, ": hour out of range"));
    if (f.out == &minute && minute > 59) return std::unexpected(RangeError(text, ": minute out of range"));
    if (f.out == &second && second > 59) return std::unexpected(RangeError(text, ": second out of range"));
    if (f.sep != 0) {
      if (s.empty() || s[0] != f.sep) return std::unexpected(RFC3339Error(text, f.sep_layout, s));
      s.remove_prefix(1);
    }
  }

  int64_t nsec = 0;
  if (s.size() >= 2 && s[0] == '.' && IsDigit(s, 1)) {
    size_t n = 1;
    int64_t scale = kNanosPerSecond;
    while (n < s.size() && IsDigit(s, n)) {
      if (scale > 1) {
        scale /= 10;
        nsec += (s[n] - '0') * scale;
      }
      ++n;
    }
    s.remove_prefix(n);
  }

  int offset = 0;
  bool utc = false;
  if (!s.empty() && s[0] == 'Z') {
    utc = true;
    s.remove_prefix(1);
  } else {
    int zh = 0, zm = 0;
    if (s.size() < 6 || (s[0] != '+' && s[0] != '-') || s[3] != ':' || !FixedNum(s.substr(1), 2, zh) ||
        !FixedNum(s.substr(4), 2, zm)) {
      return std::unexpected(RFC3339Error(text, "Z07:00", s));
    }
    if (zh > 23) return std::unexpected(RangeError(text, ": time zone offset hour out of range"));
    if (zm > 59) return std::unexpected(RangeError(text, ": time zone offset minute out of range"));
    offset = (zh * 60 + zm) * 60;
    if (s[0] == '-') offset = -offset;
    s.remove_prefix(6);
  }
  if (!s.empty()) return std::unexpected(RangeError(text, ": extra text: " + TimeQuote(s)));
  if (day < 1 || day > DaysIn(month, year)) return std::unexpected(RangeError(text, ": day out of range"));

  const Time wall = DateFull(year, month, day, hour, minute, second, nsec, Location::UTC());
  if (utc) return wall;
  const int64_t unix = wall.Unix() - offset;
  const Location* loc = Location::Local();
  if (loc->OffsetAt(unix) != offset) loc = LocationAccess::ParsedFixed("", offset);
  return Time::Unix(unix, nsec, loc != nullptr ? loc : Location::UTC());
}

}  // namespace core
