#include "core/duration.h"

#include <cstring>

#include "core/gofmt.h"
#include "core/gotime_internal.h"

namespace core {

namespace {

// Writes the fraction v / 10^prec (".12345") ending at `w` (moving left),
// without trailing zeros and without the point when the fraction is zero.
// Returns v / 10^prec.
uint64_t FmtFrac(char* buf, int& w, uint64_t v, int prec) {
  bool print = false;
  for (int i = 0; i < prec; i++) {
    const uint64_t digit = v % 10;
    print = print || digit != 0;
    if (print) buf[--w] = static_cast<char>('0' + digit);
    v /= 10;
  }
  if (print) buf[--w] = '.';
  return v;
}

void FmtInt(char* buf, int& w, uint64_t v) {
  if (v == 0) {
    buf[--w] = '0';
    return;
  }
  while (v > 0) {
    buf[--w] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
}

using gotime_internal::TimeQuote;

Error Invalid(std::string_view orig) { return Error("time: invalid duration " + TimeQuote(orig)); }

constexpr uint64_t kMaxMagnitude = uint64_t{1} << 63;

// Consumes leading digits; false on overflow beyond 2^63.
bool LeadingInt(std::string_view& s, uint64_t& x) {
  x = 0;
  size_t i = 0;
  for (; i < s.size(); i++) {
    const char c = s[i];
    if (c < '0' || c > '9') break;
    if (x > kMaxMagnitude / 10) return false;
    x = x * 10 + static_cast<uint64_t>(c - '0');
    if (x > kMaxMagnitude) return false;
  }
  s.remove_prefix(i);
  return true;
}

// Consumes the digits of a fraction; past 63 bits of precision the further
// digits are skipped, not an error.
void LeadingFraction(std::string_view& s, uint64_t& x, double& scale) {
  x = 0;
  scale = 1;
  bool overflow = false;
  size_t i = 0;
  for (; i < s.size(); i++) {
    const char c = s[i];
    if (c < '0' || c > '9') break;
    if (overflow) continue;
    if (x > (kMaxMagnitude - 1) / 10) {
      overflow = true;
      continue;
    }
    const uint64_t y = x * 10 + static_cast<uint64_t>(c - '0');
    if (y > kMaxMagnitude) {
      overflow = true;
      continue;
    }
    x = y;
    scale *= 10;
  }
  s.remove_prefix(i);
}

uint64_t UnitValue(std::string_view u) {
  if (u == "ns") return Nanosecond;
  if (u == "us" || u == "\xC2\xB5s" || u == "\xCE\xBCs") return Microsecond;
  if (u == "ms") return Millisecond;
  if (u == "s") return Second;
  if (u == "m") return Minute;
  if (u == "h") return Hour;
  return 0;
}

}  // namespace

void AppendDuration(std::string& out, Duration d) {
  // The longest text is "-2562047h47m16.854775808s".
  char buf[32];
  int w = sizeof buf;
  uint64_t u = static_cast<uint64_t>(d);
  const bool neg = d < 0;
  if (neg) u = 0 - u;
  if (u < static_cast<uint64_t>(Second)) {
    // Below a second: one smaller unit with a fraction, like 1.2ms.
    int prec = 0;
    buf[--w] = 's';
    if (u == 0) {
      out += "0s";
      return;
    } else if (u < static_cast<uint64_t>(Microsecond)) {
      prec = 0;
      buf[--w] = 'n';
    } else if (u < static_cast<uint64_t>(Millisecond)) {
      prec = 3;
      buf[--w] = '\xB5';  // U+00B5 micro sign, two bytes
      buf[--w] = '\xC2';
    } else {
      prec = 6;
      buf[--w] = 'm';
    }
    u = FmtFrac(buf, w, u, prec);
    FmtInt(buf, w, u);
  } else {
    buf[--w] = 's';
    u = FmtFrac(buf, w, u, 9);
    FmtInt(buf, w, u % 60);  // whole seconds
    u /= 60;
    if (u > 0) {
      buf[--w] = 'm';
      FmtInt(buf, w, u % 60);
      u /= 60;
      // Hours are the largest unit: days differ in length.
      if (u > 0) {
        buf[--w] = 'h';
        FmtInt(buf, w, u);
      }
    }
  }
  if (neg) buf[--w] = '-';
  out.append(buf + w, sizeof buf - static_cast<size_t>(w));
}

std::string FormatDuration(Duration d) {
  std::string out;
  AppendDuration(out, d);
  return out;
}

std::expected<Duration, Error> ParseDuration(std::string_view s) {
  const std::string_view orig = s;
  uint64_t d = 0;
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s == "0") return 0;
  if (s.empty()) return std::unexpected(Invalid(orig));
  while (!s.empty()) {
    // The next character must be [0-9.].
    if (!(s[0] == '.' || (s[0] >= '0' && s[0] <= '9'))) return std::unexpected(Invalid(orig));
    uint64_t v = 0;
    uint64_t f = 0;
    double scale = 1;
    size_t before = s.size();
    if (!LeadingInt(s, v)) return std::unexpected(Invalid(orig));
    const bool pre = before != s.size();
    bool post = false;
    if (!s.empty() && s[0] == '.') {
      s.remove_prefix(1);
      before = s.size();
      LeadingFraction(s, f, scale);
      post = before != s.size();
    }
    if (!pre && !post) return std::unexpected(Invalid(orig));  // no digits, as in ".s"

    size_t i = 0;
    while (i < s.size() && s[i] != '.' && (s[i] < '0' || s[i] > '9')) i++;
    if (i == 0) return std::unexpected(Error("time: missing unit in duration " + TimeQuote(orig)));
    const std::string_view u = s.substr(0, i);
    s.remove_prefix(i);
    const uint64_t unit = UnitValue(u);
    if (unit == 0) {
      return std::unexpected(Error("time: unknown unit " + TimeQuote(u) + " in duration " + TimeQuote(orig)));
    }
    if (v > kMaxMagnitude / unit) return std::unexpected(Invalid(orig));
    v *= unit;
    if (f > 0) {
      // A double holds the fraction of an hour to the nanosecond.
      v += static_cast<uint64_t>(static_cast<double>(f) * (static_cast<double>(unit) / scale));
      if (v > kMaxMagnitude) return std::unexpected(Invalid(orig));
    }
    // Both terms are at most 2^63, so only their sum can pass 2^64 - 1; test
    // before adding rather than let it wrap to a small value.
    if (v > kMaxMagnitude - d) return std::unexpected(Invalid(orig));
    d += v;
  }
  if (neg) return static_cast<Duration>(0 - d);
  if (d > kMaxMagnitude - 1) return std::unexpected(Invalid(orig));
  return static_cast<Duration>(d);
}

}  // namespace core
