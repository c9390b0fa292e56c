#include "core/gotime.h"

#include <time.h>

#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

namespace core {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kNanosPerSecond = 1000000000;
// Days from 0001-01-01 to 1970-01-01 (proleptic Gregorian).
constexpr int64_t kInternalToUnixDays = 719162;

// Signed addition that wraps like Go's instead of overflowing.
int64_t WrapAdd(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int64_t FloorDiv(int64_t a, int64_t b) noexcept {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Howard Hinnant's days_from_civil: days since 1970-01-01 of a proleptic
// Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) noexcept {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;                                       // [0, 399]
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;     // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;               // [0, 146096]
  return era * 146097 + doe - 719468;
}

// Howard Hinnant's civil_from_days: the inverse of DaysFromCivil.
void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) noexcept {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;                                    // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);             // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                                  // [0, 11]
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

bool IsLeap(int64_t y) noexcept { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

int DaysIn(int month, int64_t year) noexcept {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeap(year)) return 29;
  return kDays[month - 1];
}

// Go's appendInt: a minus sign for negative values, then at least `width`
// digits.
void AppendInt(std::string& b, int64_t x, int width) {
  uint64_t u = static_cast<uint64_t>(x);
  if (x < 0) {
    b.push_back('-');
    u = 0 - u;
  }
  char tmp[24];
  int n = 0;
  do {
    tmp[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  for (int i = n; i < width; ++i) b.push_back('0');
  while (n > 0) b.push_back(tmp[--n]);
}

// Go's time.quote: printable ASCII kept (with \" and \\ escaped), every
// other byte as \xNN.
std::string Quote(std::string_view s) {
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

constexpr std::string_view kRFC3339 = "2006-01-02T15:04:05Z07:00";

Error ParseError(std::string_view value, std::string_view layout_elem, std::string_view value_elem) {
  return Error("parsing time " + Quote(value) + " as " + Quote(kRFC3339) + ": cannot parse " + Quote(value_elem) +
               " as " + Quote(layout_elem));
}

Error RangeError(std::string_view value, std::string_view message) {
  std::string text = "parsing time " + Quote(value);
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

const Location* Location::UTC() noexcept {
  static const Location utc(Kind::kUTC, "UTC", 0);
  return &utc;
}

const Location* Location::Local() noexcept {
  static const Location local(Kind::kLocal, "Local", 0);
  return &local;
}

const Location* Location::Fixed(std::string name, int offset_seconds) {
  // Fixed zones are interned, so that a caller (a parser, say) may ask for
  // the same zone any number of times without the process growing.
  static std::mutex mu;
  static std::map<std::pair<int, std::string>, std::unique_ptr<const Location>> zones;
  std::lock_guard<std::mutex> lock(mu);
  auto key = std::make_pair(offset_seconds, name);
  auto it = zones.find(key);
  if (it == zones.end()) {
    it = zones.emplace(std::move(key),
                       std::unique_ptr<const Location>(new Location(Kind::kFixed, std::move(name), offset_seconds)))
             .first;
  }
  return it->second.get();
}

int Location::OffsetAt(int64_t unix_sec) const noexcept {
  switch (kind_) {
    case Kind::kUTC:
      return 0;
    case Kind::kFixed:
      return offset_;
    case Kind::kLocal: {
      // Read the TZ setting once before the first conversion; later changes
      // need an explicit tzset(), as with the C library's own functions.
      static const bool initialised = (tzset(), true);
      (void)initialised;
      if constexpr (sizeof(time_t) < sizeof(int64_t)) {
        if (unix_sec < static_cast<int64_t>(std::numeric_limits<time_t>::min()) ||
            unix_sec > static_cast<int64_t>(std::numeric_limits<time_t>::max())) {
          return 0;
        }
      }
      const time_t t = static_cast<time_t>(unix_sec);
      struct tm tm {};
      if (localtime_r(&t, &tm) == nullptr) return 0;
      return static_cast<int>(tm.tm_gmtoff);
    }
  }
  return 0;
}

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
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return Unix(0, ns, Location::Local());
}

Civil Time::ToCivil() const noexcept {
  const Location* loc = loc_ != nullptr ? loc_ : Location::UTC();
  const int offset = loc->OffsetAt(Unix());
  const int64_t local = WrapAdd(sec_, offset);
  const int64_t days = FloorDiv(local, kSecondsPerDay);
  int64_t secs = local % kSecondsPerDay;
  if (secs < 0) secs += kSecondsPerDay;
  Civil c{};
  CivilFromDays(days - kInternalToUnixDays, c.year, c.month, c.day);
  c.hour = static_cast<int>(secs / 3600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  c.nsec = nsec_;
  c.offset = offset;
  return c;
}

std::string Time::FormatRFC3339Nano() const {
  const Civil c = ToCivil();
  std::string b;
  b.reserve(35);
  AppendInt(b, c.year, 4);
  b.push_back('-');
  AppendInt(b, c.month, 2);
  b.push_back('-');
  AppendInt(b, c.day, 2);
  b.push_back('T');
  AppendInt(b, c.hour, 2);
  b.push_back(':');
  AppendInt(b, c.minute, 2);
  b.push_back(':');
  AppendInt(b, c.second, 2);
  if (c.nsec != 0) {
    char frac[10];
    frac[0] = '.';
    int32_t v = c.nsec;
    for (int i = 9; i >= 1; --i) {
      frac[i] = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    int n = 10;
    while (frac[n - 1] == '0') --n;
    b.append(frac, static_cast<size_t>(n));
  }
  if (c.offset == 0) {
    b.push_back('Z');
    return b;
  }
  int zone = c.offset / 60;
  if (zone < 0) {
    b.push_back('-');
    zone = -zone;
  } else {
    b.push_back('+');
  }
  AppendInt(b, zone / 60, 2);
  b.push_back(':');
  AppendInt(b, zone % 60, 2);
  return b;
}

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
      {"2006", 4, &year, '-', "-"},   {"01", 2, &month, '-', "-"}, {"02", 2, &day, 'T', "T"},
      {"15", 2, &hour, ':', ":"},     {"04", 2, &minute, ':', ":"}, {"05", 2, &second, 0, ""},
  };
  for (const Field& f : fields) {
    if (!FixedNum(s, f.width, *f.out)) return std::unexpected(ParseError(text, f.layout, s));
    s.remove_prefix(f.width);
    if (f.out == &month && (month < 1 || month > 12)) return std::unexpected(RangeError(text, ": month out of range"));
    if (f.out == &hour && hour > 23) return std::unexpected(RangeError(text, ": hour out of range"));
    if (f.out == &minute && minute > 59) return std::unexpected(RangeError(text, ": minute out of range"));
    if (f.out == &second && second > 59) return std::unexpected(RangeError(text, ": second out of range"));
    if (f.sep != 0) {
      if (s.empty() || s[0] != f.sep) return std::unexpected(ParseError(text, f.sep_layout, s));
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
      return std::unexpected(ParseError(text, "Z07:00", s));
    }
    if (zh > 23) return std::unexpected(RangeError(text, ": time zone offset hour out of range"));
    if (zm > 59) return std::unexpected(RangeError(text, ": time zone offset minute out of range"));
    offset = (zh * 60 + zm) * 60;
    if (s[0] == '-') offset = -offset;
    s.remove_prefix(6);
  }
  if (!s.empty()) return std::unexpected(RangeError(text, ": extra text: " + Quote(s)));
  if (day < 1 || day > DaysIn(month, year)) return std::unexpected(RangeError(text, ": day out of range"));

  const int64_t days = DaysFromCivil(year, month, day) + kInternalToUnixDays;
  const int64_t sec = days * kSecondsPerDay + hour * 3600 + minute * 60 + second - offset;
  if (utc) return Time::FromInternal(sec, nsec, Location::UTC());
  const Location* loc = Location::Local();
  if (loc->OffsetAt(sec - Time::kUnixToInternal) != offset) loc = Location::Fixed("", offset);
  return Time::FromInternal(sec, nsec, loc);
}

}  // namespace core
