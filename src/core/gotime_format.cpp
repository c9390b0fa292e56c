// Go's date layouts for core/gotime.h: Time::Format and Parse, ported from
// Go 1.19's time/format.go so that every element and every quirk of the
// original behaves the same.

#include "core/gotime.h"

#include "core/gotime_internal.h"

namespace core {

namespace {

using namespace gotime_internal;

// ---- Layout elements --------------------------------------------------------

// Element codes, numbered as Go numbers them. The low 16 bits name the
// element; a fraction also carries its digit count (bits 16..27) and its
// separator (bit 28: a comma).
constexpr int kNeedDate = 1 << 8;   // needs year, month, day
constexpr int kNeedClock = 2 << 8;  // needs hour, minute, second
constexpr int kArgShift = 16;
constexpr int kSeparatorShift = 28;
constexpr int kMask = (1 << kArgShift) - 1;

enum : int {
  kNone = 0,
  kLongMonth = 1 + kNeedDate,  // "January"
  kMonth,                      // "Jan"
  kNumMonth,                   // "1"
  kZeroMonth,                  // "01"
  kLongWeekDay,                // "Monday"
  kWeekDay,                    // "Mon"
  kDay,                        // "2"
  kUnderDay,                   // "_2"
  kZeroDay,                    // "02"
  kUnderYearDay,               // "__2"
  kZeroYearDay,                // "002"
  kHour = 12 + kNeedClock,     // "15"
  kHour12,                     // "3"
  kZeroHour12,                 // "03"
  kMinute,                     // "4"
  kZeroMinute,                 // "04"
  kSecond,                     // "5"
  kZeroSecond,                 // "05"
  kLongYear = 19 + kNeedDate,  // "2006"
  kYear,                       // "06"
  kPM = 21 + kNeedClock,       // "PM"
  kpm,                         // "pm"
  kTZ = 23,                    // "MST"
  kISO8601TZ,                  // "Z0700"  (Z for UTC)
  kISO8601SecondsTZ,           // "Z070000"
  kISO8601ShortTZ,             // "Z07"
  kISO8601ColonTZ,             // "Z07:00" (Z for UTC)
  kISO8601ColonSecondsTZ,      // "Z07:00:00"
  kNumTZ,                      // "-0700"  (always numeric)
  kNumSecondsTz,               // "-070000"
  kNumShortTZ,                 // "-07"
  kNumColonTZ,                 // "-07:00"
  kNumColonSecondsTZ,          // "-07:00:00"
  kFracSecond0,                // ".0", ".00", ... trailing zeros kept
  kFracSecond9,                // ".9", ".99", ... trailing zeros dropped
};

// The elements "01".."06".
constexpr int kStd0x[] = {kZeroMonth, kZeroDay, kZeroHour12, kZeroMinute, kZeroSecond, kYear};

constexpr bool IsDigitAt(std::string_view s, size_t i) noexcept { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// True when s starts with a lower-case letter, so that "Month" is not
// "Mon" followed by "th".
constexpr bool StartsWithLowerCase(std::string_view s) noexcept { return !s.empty() && s[0] >= 'a' && s[0] <= 'z'; }

constexpr int FracStd(int code, size_t n, char c) noexcept {
  const int v = code | static_cast<int>((n & 0xfff) << kArgShift);
  return c == '.' ? v : v | 1 << kSeparatorShift;
}
constexpr int DigitsLen(int std) noexcept { return (std >> kArgShift) & 0xfff; }
constexpr char Separator(int std) noexcept { return (std >> kSeparatorShift) == 0 ? '.' : ','; }

// Go's nextStdChunk: the first element of `layout`, as the text before it
// (layout[0, begin)), the element, and the text after it (layout[end, ...)).
// For no element, begin and end are the layout's size and std is kNone.
struct Chunk {
  size_t begin;
  int std;
  size_t end;
};

Chunk NextStdChunk(std::string_view layout) noexcept {
  const size_t n = layout.size();
  auto at = [&](size_t i, std::string_view s) { return layout.substr(i, s.size()) == s; };
  for (size_t i = 0; i < n; ++i) {
    switch (const char c = layout[i]; c) {
      case 'J':  // January, Jan
        if (at(i, "Jan")) {
          if (at(i, "January")) return {i, kLongMonth, i + 7};
          if (!StartsWithLowerCase(layout.substr(i + 3))) return {i, kMonth, i + 3};
        }
        break;
      case 'M':  // Monday, Mon, MST
        if (n >= i + 3) {
          if (at(i, "Mon")) {
            if (at(i, "Monday")) return {i, kLongWeekDay, i + 6};
            if (!StartsWithLowerCase(layout.substr(i + 3))) return {i, kWeekDay, i + 3};
          }
          if (at(i, "MST")) return {i, kTZ, i + 3};
        }
        break;
      case '0':  // 01, 02, 03, 04, 05, 06, 002
        if (n >= i + 2 && layout[i + 1] >= '1' && layout[i + 1] <= '6') return {i, kStd0x[layout[i + 1] - '1'], i + 2};
        if (n >= i + 3 && layout[i + 1] == '0' && layout[i + 2] == '2') return {i, kZeroYearDay, i + 3};
        break;
      case '1':  // 15, 1
        if (n >= i + 2 && layout[i + 1] == '5') return {i, kHour, i + 2};
        return {i, kNumMonth, i + 1};
      case '2':  // 2006, 2
        if (at(i, "2006")) return {i, kLongYear, i + 4};
        return {i, kDay, i + 1};
      case '_':  // _2, _2006, __2
        if (n >= i + 2 && layout[i + 1] == '2') {
          // _2006 is a literal _ followed by the year.
          if (at(i + 1, "2006")) return {i + 1, kLongYear, i + 5};
          return {i, kUnderDay, i + 2};
        }
        if (n >= i + 3 && layout[i + 1] == '_' && layout[i + 2] == '2') return {i, kUnderYearDay, i + 3};
        break;
      case '3':
        return {i, kHour12, i + 1};
      case '4':
        return {i, kMinute, i + 1};
      case '5':
        return {i, kSecond, i + 1};
      case 'P':  // PM
        if (n >= i + 2 && layout[i + 1] == 'M') return {i, kPM, i + 2};
        break;
      case 'p':  // pm
        if (n >= i + 2 && layout[i + 1] == 'm') return {i, kpm, i + 2};
        break;
      case '-':  // -070000, -07:00:00, -0700, -07:00, -07
        if (at(i, "-070000")) return {i, kNumSecondsTz, i + 7};
        if (at(i, "-07:00:00")) return {i, kNumColonSecondsTZ, i + 9};
        if (at(i, "-0700")) return {i, kNumTZ, i + 5};
        if (at(i, "-07:00")) return {i, kNumColonTZ, i + 6};
        if (at(i, "-07")) return {i, kNumShortTZ, i + 3};
        break;
      case 'Z':  // Z070000, Z07:00:00, Z0700, Z07:00, Z07
        if (at(i, "Z070000")) return {i, kISO8601SecondsTZ, i + 7};
        if (at(i, "Z07:00:00")) return {i, kISO8601ColonSecondsTZ, i + 9};
        if (at(i, "Z0700")) return {i, kISO8601TZ, i + 5};
        if (at(i, "Z07:00")) return {i, kISO8601ColonTZ, i + 6};
        if (at(i, "Z07")) return {i, kISO8601ShortTZ, i + 3};
        break;
      case '.':
      case ',':  // .000 .999 ,000 ,999: repeated digits of a fraction
        if (i + 1 < n && (layout[i + 1] == '0' || layout[i + 1] == '9')) {
          const char ch = layout[i + 1];
          size_t j = i + 1;
          while (j < n && layout[j] == ch) ++j;
          // The run of digits must end here: only a fraction is all digits.
          if (!IsDigitAt(layout, j)) {
            const int code = layout[i + 1] == '9' ? kFracSecond9 : kFracSecond0;
            return {i, FracStd(code, j - (i + 1), c), j};
          }
        }
        break;
      default:
        break;
    }
  }
  return {n, kNone, n};
}

}  // namespace

LayoutElements InspectLayout(std::string_view layout) noexcept {
  LayoutElements e;
  for (Chunk c = NextStdChunk(layout); c.std != kNone; c = NextStdChunk(layout)) {
    switch (c.std & kMask) {
      case kLongMonth:
      case kMonth:
      case kNumMonth:
      case kZeroMonth:
        e.month = true;
        break;
      case kLongWeekDay:
      case kWeekDay:
        e.weekday = true;
        break;
      case kDay:
      case kUnderDay:
      case kZeroDay:
        e.day = true;
        break;
      case kUnderYearDay:
      case kZeroYearDay:
        e.yearDay = true;
        break;
      case kHour:
      case kHour12:
      case kZeroHour12:
        e.hour = true;
        break;
      case kMinute:
      case kZeroMinute:
        e.minute = true;
        break;
      case kSecond:
      case kZeroSecond:
        e.second = true;
        break;
      case kLongYear:
      case kYear:
        e.year = true;
        break;
      case kPM:
      case kpm:
        e.ampm = true;
        break;
      case kTZ:
      case kISO8601TZ:
      case kISO8601SecondsTZ:
      case kISO8601ShortTZ:
      case kISO8601ColonTZ:
      case kISO8601ColonSecondsTZ:
      case kNumTZ:
      case kNumSecondsTz:
      case kNumShortTZ:
      case kNumColonTZ:
      case kNumColonSecondsTZ:
        e.zone = true;
        break;
      case kFracSecond0:
      case kFracSecond9:
        e.fraction = true;
        break;
      default:
        break;
    }
    layout = layout.substr(c.end);
  }
  return e;
}

namespace {

constexpr std::string_view kLongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::string_view kShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kLongMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

// ---- Format -----------------------------------------------------------------

// Go's appendInt: a minus sign for negative values, then at least `width`
// digits (widths up to 4 are used).
void AppendInt(std::string& b, int64_t x, int width) {
  uint64_t u = static_cast<uint64_t>(x);
  if (x < 0) u = 0 - u;
  char tmp[32];
  char* const end = tmp + sizeof tmp;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  while (end - p < width && p > tmp + 1) *--p = '0';
  if (x < 0) *--p = '-';
  b.append(p, static_cast<size_t>(end - p));
}

// Go's formatNano: the fraction of a second for element `std`.
void AppendNano(std::string& b, uint32_t nanosec, int std) {
  int n = DigitsLen(std);
  const bool trim = (std & kMask) == kFracSecond9;
  char buf[9];
  uint32_t u = nanosec;
  for (int start = 9; start > 0;) {
    --start;
    buf[start] = static_cast<char>('0' + u % 10);
    u /= 10;
  }
  if (n > 9) n = 9;
  if (trim) {
    while (n > 0 && buf[n - 1] == '0') --n;
    if (n == 0) return;
  }
  b.push_back(Separator(std));
  b.append(buf, static_cast<size_t>(n));
}

}  // namespace

void Time::AppendFormat(std::string& b, std::string_view layout) const {
  const int64_t unix = Unix();
  const ZoneInfo zone = LocationAccess::Resolve(Loc())->Lookup(unix);
  const std::string_view name = zone.abbr;
  const int offset = zone.offset;
  const uint64_t abs = UnixToAbs(unix, offset);

  bool have_date = false, have_clock = false;
  AbsDate date{};
  AbsClock clock{};
  while (!layout.empty()) {
    const Chunk c = NextStdChunk(layout);
    b.append(layout.substr(0, c.begin));
    const int std = c.std;
    if (std == kNone) break;
    layout.remove_prefix(c.end);

    if (!have_date && (std & kNeedDate) != 0) {
      date = AbsToDate(abs, true);
      have_date = true;
    }
    if (!have_clock && (std & kNeedClock) != 0) {
      clock = AbsToClock(abs);
      have_clock = true;
    }

    switch (std & kMask) {
      case kYear: {
        const int64_t y = date.year < 0 ? WrapSub(0, date.year) : date.year;
        AppendInt(b, y % 100, 2);
        break;
      }
      case kLongYear:
        AppendInt(b, date.year, 4);
        break;
      case kMonth:
        b.append(kLongMonthNames[date.month - 1].substr(0, 3));
        break;
      case kLongMonth:
        b.append(kLongMonthNames[date.month - 1]);
        break;
      case kNumMonth:
        AppendInt(b, date.month, 0);
        break;
      case kZeroMonth:
        AppendInt(b, date.month, 2);
        break;
      case kWeekDay:
        b.append(kLongDayNames[AbsToWeekday(abs)].substr(0, 3));
        break;
      case kLongWeekDay:
        b.append(kLongDayNames[AbsToWeekday(abs)]);
        break;
      case kDay:
        AppendInt(b, date.day, 0);
        break;
      case kUnderDay:
        if (date.day < 10) b.push_back(' ');
        AppendInt(b, date.day, 0);
        break;
      case kZeroDay:
        AppendInt(b, date.day, 2);
        break;
      case kUnderYearDay: {
        const int yday = date.yday + 1;
        if (yday < 100) {
          b.push_back(' ');
          if (yday < 10) b.push_back(' ');
        }
        AppendInt(b, yday, 0);
        break;
      }
      case kZeroYearDay:
        AppendInt(b, date.yday + 1, 3);
        break;
      case kHour:
        AppendInt(b, clock.hour, 2);
        break;
      case kHour12: {
        // Noon is 12PM, midnight is 12AM.
        const int hr = clock.hour % 12;
        AppendInt(b, hr == 0 ? 12 : hr, 0);
        break;
      }
      case kZeroHour12: {
        const int hr = clock.hour % 12;
        AppendInt(b, hr == 0 ? 12 : hr, 2);
        break;
      }
      case kMinute:
        AppendInt(b, clock.min, 0);
        break;
      case kZeroMinute:
        AppendInt(b, clock.min, 2);
        break;
      case kSecond:
        AppendInt(b, clock.sec, 0);
        break;
      case kZeroSecond:
        AppendInt(b, clock.sec, 2);
        break;
      case kPM:
        b.append(clock.hour >= 12 ? "PM" : "AM");
        break;
      case kpm:
        b.append(clock.hour >= 12 ? "pm" : "am");
        break;
      case kISO8601TZ:
      case kISO8601ColonTZ:
      case kISO8601SecondsTZ:
      case kISO8601ShortTZ:
      case kISO8601ColonSecondsTZ:
      case kNumTZ:
      case kNumColonTZ:
      case kNumSecondsTz:
      case kNumShortTZ:
      case kNumColonSecondsTZ: {
        // The "Z" forms print Z for UTC.
        if (offset == 0 && (std == kISO8601TZ || std == kISO8601ColonTZ || std == kISO8601SecondsTZ ||
                            std == kISO8601ShortTZ || std == kISO8601ColonSecondsTZ)) {
          b.push_back('Z');
          break;
        }
        int zone_min = offset / 60;
        int absoffset = offset;
        if (zone_min < 0) {
          b.push_back('-');
          zone_min = -zone_min;
          absoffset = -absoffset;
        } else {
          b.push_back('+');
        }
        AppendInt(b, zone_min / 60, 2);
        if (std == kISO8601ColonTZ || std == kNumColonTZ || std == kISO8601ColonSecondsTZ ||
            std == kNumColonSecondsTZ) {
          b.push_back(':');
        }
        if (std != kNumShortTZ && std != kISO8601ShortTZ) AppendInt(b, zone_min % 60, 2);
        if (std == kISO8601SecondsTZ || std == kNumSecondsTz || std == kNumColonSecondsTZ ||
            std == kISO8601ColonSecondsTZ) {
          if (std == kNumColonSecondsTZ || std == kISO8601ColonSecondsTZ) b.push_back(':');
          AppendInt(b, absoffset % 60, 2);
        }
        break;
      }
      case kTZ: {
        if (!name.empty()) {
          b.append(name);
          break;
        }
        // No name known for this zone, but one must be printed: -0700.
        int zone_min = offset / 60;
        if (zone_min < 0) {
          b.push_back('-');
          zone_min = -zone_min;
        } else {
          b.push_back('+');
        }
        AppendInt(b, zone_min / 60, 2);
        AppendInt(b, zone_min % 60, 2);
        break;
      }
      case kFracSecond0:
      case kFracSecond9:
        AppendNano(b, static_cast<uint32_t>(nsec_), std);
        break;
      default:
        break;
    }
  }
}

std::string Time::Format(std::string_view layout) const {
  std::string b;
  b.reserve(layout.size() + 10);
  AppendFormat(b, layout);
  return b;
}

// ---- Parse ------------------------------------------------------------------

namespace {

// Go's leadingInt: the leading [0-9]* of s; false on overflow.
bool LeadingInt(std::string_view s, uint64_t& x, std::string_view& rem) noexcept {
  x = 0;
  size_t i = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c < '0' || c > '9') break;
    if (x > (uint64_t{1} << 63) / 10) return false;
    x = x * 10 + static_cast<uint64_t>(c - '0');
    if (x > uint64_t{1} << 63) return false;
  }
  rem = s.substr(i);
  return true;
}

// Go's atoi: an optional sign, then digits only (none at all reads as 0).
bool Atoi(std::string_view s, int64_t& x) noexcept {
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  uint64_t q = 0;
  std::string_view rem;
  if (!LeadingInt(s, q, rem) || !rem.empty()) {
    x = 0;
    return false;
  }
  x = static_cast<int64_t>(q);
  if (neg) x = WrapSub(0, x);
  return true;
}

// Go's match: s1 and s2 (of equal length) equal without regard to the case
// of ASCII letters.
bool MatchFold(std::string_view s1, std::string_view s2) noexcept {
  for (size_t i = 0; i < s1.size(); ++i) {
    unsigned char c1 = static_cast<unsigned char>(s1[i]);
    unsigned char c2 = static_cast<unsigned char>(s2[i]);
    if (c1 != c2) {
      // Switch to lower case; 'a'-'A' is a single bit.
      c1 |= 'a' - 'A';
      c2 |= 'a' - 'A';
      if (c1 != c2 || c1 < 'a' || c1 > 'z') return false;
    }
  }
  return true;
}

// Go's lookup: the index of the first name of `tab` that starts `val`.
template <size_t N>
bool LookupName(const std::string_view (&tab)[N], std::string_view& val, int& index) noexcept {
  for (size_t i = 0; i < N; ++i) {
    const std::string_view v = tab[i];
    if (val.size() >= v.size() && MatchFold(val.substr(0, v.size()), v)) {
      index = static_cast<int>(i);
      val.remove_prefix(v.size());
      return true;
    }
  }
  return false;
}

// Go's getnum: one or two digits (exactly two when fixed).
bool GetNum(std::string_view& s, bool fixed, int& out) noexcept {
  if (!IsDigitAt(s, 0)) return false;
  if (!IsDigitAt(s, 1)) {
    if (fixed) return false;
    out = s[0] - '0';
    s.remove_prefix(1);
    return true;
  }
  out = (s[0] - '0') * 10 + (s[1] - '0');
  s.remove_prefix(2);
  return true;
}

// Go's getnum3: one to three digits (exactly three when fixed).
bool GetNum3(std::string_view& s, bool fixed, int& out) noexcept {
  int n = 0;
  size_t i = 0;
  for (; i < 3 && IsDigitAt(s, i); ++i) n = n * 10 + (s[i] - '0');
  if (i == 0 || (fixed && i != 3)) return false;
  out = n;
  s.remove_prefix(i);
  return true;
}

std::string_view CutSpace(std::string_view s) noexcept {
  while (!s.empty() && s[0] == ' ') s.remove_prefix(1);
  return s;
}

// Go's skip: removes `prefix` from the front of `value`, a run of spaces in
// the prefix matching a run of spaces (possibly none at the end of the
// value).
bool Skip(std::string_view& value, std::string_view prefix) noexcept {
  while (!prefix.empty()) {
    if (prefix[0] == ' ') {
      if (!value.empty() && value[0] != ' ') return false;
      prefix = CutSpace(prefix);
      value = CutSpace(value);
      continue;
    }
    if (value.empty() || value[0] != prefix[0]) return false;
    prefix.remove_prefix(1);
    value.remove_prefix(1);
  }
  return true;
}

// Go's parseSignedOffset: the length of a sign and a number 0..23 at the
// front of value ("+03", "-4"), or 0.
size_t ParseSignedOffset(std::string_view value) noexcept {
  const char sign = value[0];
  if (sign != '-' && sign != '+') return 0;
  uint64_t x = 0;
  std::string_view rem;
  if (!LeadingInt(value.substr(1), x, rem) || rem.size() == value.size() - 1) return 0;
  if (x > 23) return 0;
  return value.size() - rem.size();
}

// Go's parseTimeZone: the length of a zone abbreviation at the front of
// value, or 0: three upper-case letters, four or five ending in T, "ChST",
// "MeST", "WITA", "GMT" with an optional offset, or a signed hour offset.
size_t ParseTimeZone(std::string_view value) noexcept {
  if (value.size() < 3) return 0;
  if (value.size() >= 4 && (value.substr(0, 4) == "ChST" || value.substr(0, 4) == "MeST")) return 4;
  if (value.substr(0, 3) == "GMT") {
    if (value.size() == 3) return 3;
    return 3 + ParseSignedOffset(value.substr(3));
  }
  if (value[0] == '+' || value[0] == '-') return ParseSignedOffset(value);
  size_t upper = 0;
  for (; upper < 6; ++upper) {
    if (upper >= value.size()) break;
    if (const char c = value[upper]; c < 'A' || c > 'Z') break;
  }
  switch (upper) {
    case 5:  // must end in T
      return value[4] == 'T' ? 5 : 0;
    case 4:  // must end in T, except one special case
      return (value[3] == 'T' || value.substr(0, 4) == "WITA") ? 4 : 0;
    case 3:
      return 3;
    default:
      return 0;
  }
}

constexpr bool CommaOrPeriod(char b) noexcept { return b == '.' || b == ','; }

enum class NanoResult { kOK, kBad, kRange };

// Go's parseNanoseconds: the fraction in value[0, nbytes) (separator
// included), scaled to nanoseconds.
NanoResult ParseNanoseconds(std::string_view value, size_t nbytes, int64_t& ns) noexcept {
  if (!CommaOrPeriod(value[0])) return NanoResult::kBad;
  if (nbytes > 10) nbytes = 10;
  if (!Atoi(value.substr(1, nbytes - 1), ns)) return NanoResult::kBad;
  if (ns < 0) return NanoResult::kRange;
  // Scale by the number of digits missing to nine.
  for (size_t i = nbytes; i < 10; ++i) ns *= 10;
  return NanoResult::kOK;
}

Error CannotParse(std::string_view layout, std::string_view value, std::string_view layout_elem,
                  std::string_view value_elem) {
  std::string s = "parsing time ";
  s += TimeQuote(value);
  s += " as ";
  s += TimeQuote(layout);
  s += ": cannot parse ";
  s += TimeQuote(value_elem);
  s += " as ";
  s += TimeQuote(layout_elem);
  return Error(std::move(s));
}

Error ParseMessage(std::string_view value, std::string_view message, std::string_view extra = {}) {
  std::string s = "parsing time ";
  s += TimeQuote(value);
  s += message;
  if (!extra.empty()) s += TimeQuote(extra);
  return Error(std::move(s));
}

// A fixed zone made by the parser, or UTC when too many exist (see
// LocationAccess::ParsedFixed).
const Location* FixedFor(std::string_view name, int offset) {
  const Location* loc = LocationAccess::ParsedFixed(name, offset);
  return loc != nullptr ? loc : Location::UTC();
}

// Go's parse.
std::expected<Time, Error> ParseImpl(std::string_view layout, std::string_view value, const Location* default_location,
                                     const Location* local) {
  const std::string_view alayout = layout, avalue = value;
  std::string_view range_err;  // set when a value is out of range
  bool am_set = false;         // subtract 12 from the hour for midnight?
  bool pm_set = false;         // add 12 to the hour?

  int64_t year = 0;
  int month = -1, day = -1, yday = -1;
  int hour = 0, min = 0, sec = 0;
  int64_t nsec = 0;
  const Location* z = nullptr;
  int64_t zone_offset = -1;
  std::string_view zone_name;

  // Reads the fraction at the front of value (n bytes, separator included)
  // into nsec and drops it from value. False for text that is no fraction; a
  // fraction out of range sets range_err.
  const auto take_fraction = [&](size_t n) {
    const NanoResult r = ParseNanoseconds(value, n, nsec);
    value.remove_prefix(n);
    if (r == NanoResult::kRange) range_err = "fractional second";
    return r != NanoResult::kBad;
  };

  for (;;) {
    const Chunk c = NextStdChunk(layout);
    const std::string_view prefix = layout.substr(0, c.begin);
    const std::string_view stdstr = layout.substr(c.begin, c.end - c.begin);
    if (!Skip(value, prefix)) return std::unexpected(CannotParse(alayout, avalue, prefix, value));
    const int std = c.std;
    if (std == kNone) {
      if (!value.empty()) return std::unexpected(ParseMessage(avalue, ": extra text: ", value));
      break;
    }
    layout.remove_prefix(c.end);
    bool ok = true;
    switch (std & kMask) {
      case kYear: {
        if (value.size() < 2) {
          ok = false;
          break;
        }
        const std::string_view hold = value;
        const std::string_view p = value.substr(0, 2);
        value.remove_prefix(2);
        ok = Atoi(p, year);
        if (!ok) {
          value = hold;
        } else if (year >= 69) {  // Unix time starts Dec 31 1969 in some time zones
          year += 1900;
        } else {
          year += 2000;
        }
        break;
      }
      case kLongYear: {
        if (value.size() < 4 || !IsDigitAt(value, 0)) {
          ok = false;
          break;
        }
        const std::string_view p = value.substr(0, 4);
        value.remove_prefix(4);
        ok = Atoi(p, year);
        break;
      }
      case kMonth:
        ok = LookupName(kShortMonthNames, value, month);
        month = ok ? month + 1 : 0;
        break;
      case kLongMonth:
        ok = LookupName(kLongMonthNames, value, month);
        month = ok ? month + 1 : 0;
        break;
      case kNumMonth:
      case kZeroMonth:
        ok = GetNum(value, std == kZeroMonth, month);
        if (!ok) month = 0;
        if (ok && (month <= 0 || 12 < month)) range_err = "month";
        break;
      case kWeekDay: {
        // The weekday is checked for syntax only.
        int ignored = 0;
        ok = LookupName(kShortDayNames, value, ignored);
        break;
      }
      case kLongWeekDay: {
        int ignored = 0;
        ok = LookupName(kLongDayNames, value, ignored);
        break;
      }
      case kDay:
      case kUnderDay:
      case kZeroDay:
        if (std == kUnderDay && !value.empty() && value[0] == ' ') value.remove_prefix(1);
        ok = GetNum(value, std == kZeroDay, day);
        if (!ok) day = 0;
        // Any one- or two-digit day is taken here; the date is checked at
        // the end.
        break;
      case kUnderYearDay:
      case kZeroYearDay:
        for (int i = 0; i < 2; ++i) {
          if (std == kUnderYearDay && !value.empty() && value[0] == ' ') value.remove_prefix(1);
        }
        ok = GetNum3(value, std == kZeroYearDay, yday);
        if (!ok) yday = 0;
        break;
      case kHour:
        ok = GetNum(value, false, hour);
        if (!ok) hour = 0;
        if (hour < 0 || 24 <= hour) range_err = "hour";
        break;
      case kHour12:
      case kZeroHour12:
        ok = GetNum(value, std == kZeroHour12, hour);
        if (!ok) hour = 0;
        if (hour < 0 || 12 < hour) range_err = "hour";
        break;
      case kMinute:
      case kZeroMinute:
        ok = GetNum(value, std == kZeroMinute, min);
        if (!ok) min = 0;
        if (min < 0 || 60 <= min) range_err = "minute";
        break;
      case kSecond:
      case kZeroSecond: {
        ok = GetNum(value, std == kZeroSecond, sec);
        if (!ok) sec = 0;
        if (sec < 0 || 60 <= sec) {
          range_err = "second";
          break;
        }
        // A fraction in the text that the layout does not show is read
        // anyway.
        if (value.size() >= 2 && CommaOrPeriod(value[0]) && IsDigitAt(value, 1)) {
          const int next = NextStdChunk(layout).std & kMask;
          if (next == kFracSecond0 || next == kFracSecond9) break;  // the layout has one: read it there
          size_t n = 2;
          while (n < value.size() && IsDigitAt(value, n)) ++n;
          // As in Go, the outcome of the fraction replaces that of the
          // seconds ("12:34:.5" reads as 12:34:00.5).
          ok = take_fraction(n);
        }
        break;
      }
      case kPM:
      case kpm: {
        if (value.size() < 2) {
          ok = false;
          break;
        }
        const std::string_view p = value.substr(0, 2);
        value.remove_prefix(2);
        if (p == (std == kPM ? "PM" : "pm")) {
          pm_set = true;
        } else if (p == (std == kPM ? "AM" : "am")) {
          am_set = true;
        } else {
          ok = false;
        }
        break;
      }
      case kISO8601TZ:
      case kISO8601ColonTZ:
      case kISO8601SecondsTZ:
      case kISO8601ShortTZ:
      case kISO8601ColonSecondsTZ:
      case kNumTZ:
      case kNumShortTZ:
      case kNumColonTZ:
      case kNumSecondsTz:
      case kNumColonSecondsTZ: {
        if ((std == kISO8601TZ || std == kISO8601ShortTZ || std == kISO8601ColonTZ) && !value.empty() &&
            value[0] == 'Z') {
          value.remove_prefix(1);
          z = Location::UTC();
          break;
        }
        std::string_view sign, hh, mm, ss = "00";
        if (std == kISO8601ColonTZ || std == kNumColonTZ) {
          if (value.size() < 6 || value[3] != ':') {
            ok = false;
            break;
          }
          sign = value.substr(0, 1), hh = value.substr(1, 2), mm = value.substr(4, 2);
          value.remove_prefix(6);
        } else if (std == kNumShortTZ || std == kISO8601ShortTZ) {
          if (value.size() < 3) {
            ok = false;
            break;
          }
          sign = value.substr(0, 1), hh = value.substr(1, 2), mm = "00";
          value.remove_prefix(3);
        } else if (std == kISO8601ColonSecondsTZ || std == kNumColonSecondsTZ) {
          if (value.size() < 9 || value[3] != ':' || value[6] != ':') {
            ok = false;
            break;
          }
          sign = value.substr(0, 1), hh = value.substr(1, 2), mm = value.substr(4, 2), ss = value.substr(7, 2);
          value.remove_prefix(9);
        } else if (std == kISO8601SecondsTZ || std == kNumSecondsTz) {
          if (value.size() < 7) {
            ok = false;
            break;
          }
          sign = value.substr(0, 1), hh = value.substr(1, 2), mm = value.substr(3, 2), ss = value.substr(5, 2);
          value.remove_prefix(7);
        } else {
          if (value.size() < 5) {
            ok = false;
            break;
          }
          sign = value.substr(0, 1), hh = value.substr(1, 2), mm = value.substr(3, 2);
          value.remove_prefix(5);
        }
        int64_t hr = 0, mi = 0, se = 0;
        ok = Atoi(hh, hr) && Atoi(mm, mi) && Atoi(ss, se);
        zone_offset = (hr * 60 + mi) * 60 + se;  // seconds
        if (sign[0] == '-') {
          zone_offset = -zone_offset;
        } else if (sign[0] != '+') {
          ok = false;
        }
        break;
      }
      case kTZ: {
        // Does it look like a time zone?
        if (value.size() >= 3 && value.substr(0, 3) == "UTC") {
          z = Location::UTC();
          value.remove_prefix(3);
          break;
        }
        const size_t n = ParseTimeZone(value);
        if (n == 0) {
          ok = false;
          break;
        }
        zone_name = value.substr(0, n);
        value.remove_prefix(n);
        break;
      }
      case kFracSecond0: {
        // Exactly as many digits as the layout shows.
        const size_t ndigit = 1 + static_cast<size_t>(DigitsLen(std));
        if (value.size() < ndigit) {
          ok = false;
          break;
        }
        ok = take_fraction(ndigit);
        break;
      }
      case kFracSecond9: {
        if (value.size() < 2 || !CommaOrPeriod(value[0]) || value[1] < '0' || '9' < value[1]) {
          break;  // fraction omitted
        }
        // Up to nine digits, however many the layout shows.
        size_t i = 0;
        while (i < 9 && i + 1 < value.size() && IsDigitAt(value, i + 1)) ++i;
        ok = take_fraction(1 + i);
        break;
      }
      default:
        break;
    }
    if (!range_err.empty()) {
      std::string msg = ": ";
      msg += range_err;
      msg += " out of range";
      return std::unexpected(ParseMessage(avalue, msg));
    }
    if (!ok) return std::unexpected(CannotParse(alayout, avalue, stdstr, value));
  }
  if (pm_set && hour < 12) {
    hour += 12;
  } else if (am_set && hour == 12) {
    hour = 0;
  }

  // A day of the year gives month and day.
  if (yday >= 0) {
    int d = 0, m = 0;
    if (IsLeap(year)) {
      if (yday == 31 + 29) {
        m = 2;
        d = 29;
      } else if (yday > 31 + 29) {
        --yday;
      }
    }
    if (yday < 1 || yday > 365) return std::unexpected(ParseMessage(avalue, ": day-of-year out of range"));
    if (m == 0) {
      m = (yday - 1) / 31 + 1;
      if (kDaysBefore[m] < yday) ++m;
      d = yday - kDaysBefore[m - 1];
    }
    // A month or day seen as well must agree.
    if (month >= 0 && month != m) return std::unexpected(ParseMessage(avalue, ": day-of-year does not match month"));
    month = m;
    if (day >= 0 && day != d) return std::unexpected(ParseMessage(avalue, ": day-of-year does not match day"));
    day = d;
  } else {
    if (month < 0) month = 1;
    if (day < 0) day = 1;
  }

  // Validate the day of the month.
  if (day < 1 || day > DaysIn(month, year)) return std::unexpected(ParseMessage(avalue, ": day out of range"));

  if (z != nullptr) return DateFull(year, month, day, hour, min, sec, nsec, z);

  if (zone_offset != -1) {
    Time t = DateFull(year, month, day, hour, min, sec, nsec, Location::UTC());
    t = t.Add(WrapMul(-zone_offset, kNanosPerSecond));
    // The location's zone when it has that offset (and name) at that instant.
    const ZoneInfo zi = LocationAccess::Resolve(local)->Lookup(t.Unix());
    if (zi.offset == zone_offset && (zone_name.empty() || zi.abbr == zone_name)) return t.In(local);
    // Otherwise a fixed zone records the offset.
    return t.In(FixedFor(zone_name, static_cast<int>(zone_offset)));
  }

  if (!zone_name.empty()) {
    Time t = DateFull(year, month, day, hour, min, sec, nsec, Location::UTC());
    // The location's offset for that abbreviation.
    if (const std::optional<int> offset = LocationAccess::Resolve(local)->LookupName(zone_name, t.Unix())) {
      return t.Add(WrapMul(-int64_t{*offset}, kNanosPerSecond)).In(local);
    }
    // Otherwise a fixed zone of that name and no offset, except that
    // "GMT+n" names its offset (the time itself is still read as UTC).
    int64_t offset = 0;
    if (zone_name.size() > 3 && zone_name.substr(0, 3) == "GMT") {
      (void)Atoi(zone_name.substr(3), offset);  // ParseTimeZone checked it
      offset *= 3600;
    }
    return t.In(FixedFor(zone_name, static_cast<int>(offset)));
  }

  // Otherwise the default location.
  return DateFull(year, month, day, hour, min, sec, nsec, default_location);
}

}  // namespace

std::expected<Time, Error> ParseInLocation(std::string_view layout, std::string_view value, const Location* loc) {
  if (loc == nullptr) loc = Location::UTC();
  return ParseImpl(layout, value, loc, loc);
}

std::expected<Time, Error> Parse(std::string_view layout, std::string_view value) {
  return ParseImpl(layout, value, Location::UTC(), Location::Local());
}

}  // namespace core
