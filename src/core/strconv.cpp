/*
 * Parses numbers with Go's strconv syntax. ParseInt strips the sign, lets ParseUint read the
 * magnitude and clamps it to the signed range. ParseFloat checks the text's shape by hand and
 * drops underscores; convertFloat then gives the cleaned text to std::from_chars and, on an
 * out-of-range result, asks leadingExponent whether it overflowed or underflowed. Underscores are
 * only noted during the scan; UnderscoreOK checks where they stand afterwards.
 */
#include "core/strconv.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace core {

namespace {

// Setting bit 0x20 folds an ASCII capital to lower case; callers compare the result only against
// lower-case letters.
constexpr char lower(char c) noexcept { return static_cast<char>(c | 0x20); }

bool isDigit(char c) noexcept { return '0' <= c && c <= '9'; }
bool isHexLetter(char c) noexcept { return 'a' <= lower(c) && lower(c) <= 'f'; }

bool equalFold(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The exponent (of 10, or of 2 for a hexadecimal mantissa) of the leading
// significant digit of a cleaned float text (digits, point, exponent; no
// sign, prefix or underscores): >= 0 means the magnitude is at least 1, so
// a value out of range overflowed rather than underflowed.
int64_t leadingExponent(std::string_view s, bool hex) {
  int64_t power = 0;
  const size_t e = s.find_first_of(hex ? "pP" : "eE");
  if (e != std::string_view::npos) {
    std::string_view es = s.substr(e + 1);
    const bool neg = !es.empty() && es[0] == '-';
    if (!es.empty() && (es[0] == '-' || es[0] == '+')) es.remove_prefix(1);
    for (char ch : es) {
      // The cap keeps a very long exponent from overflowing int64; past 100000 only the sign of
      // the result matters.
      if (power < 100000) power = power * 10 + (ch - '0');
    }
    if (neg) power = -power;
    s = s.substr(0, e);
  }
  const int64_t digitExp = hex ? 4 : 1;  // what one digit moves the exponent by
  const size_t dot = s.find('.');
  const std::string_view ip = s.substr(0, dot);
  const std::string_view fp = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  const size_t nz = ip.find_first_not_of('0');
  // Example: "15e3" gives power 3, ip "15" and nz 0, so 3 + 2 - 1 = 4.
  if (nz != std::string_view::npos) return power + static_cast<int64_t>(ip.size() - nz) * digitExp - 1;
  const size_t fnz = fp.find_first_not_of('0');
  if (fnz == std::string_view::npos) return std::numeric_limits<int64_t>::min();  // zero
  // Example: "0.002" gives fnz 2, so 0 - 3 = -3, an underflow; an all-zero mantissa above counts
  // as underflow too.
  return power - static_cast<int64_t>(fnz + 1) * digitExp;
}

template <class F>
ParsedNum<double> convertFloat(const std::string& clean, bool hex, bool neg) {
  F v = 0;
  const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v,
                                         hex ? std::chars_format::hex : std::chars_format::general);
  // Every byte of clean must be consumed; anything left over is a syntax error.
  if (ptr != clean.data() + clean.size()) return {0, NumErr::kSyntax};
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (ec == std::errc::result_out_of_range) {
    // A magnitude of at least 1 means overflow, reported as a signed infinity with kRange;
    // otherwise it underflowed, which is a signed zero with no error.
    if (leadingExponent(clean, hex) >= 0) return {neg ? -inf : inf, NumErr::kRange};
    return {neg ? -0.0 : 0.0, NumErr::kNone};
  }
  if (ec != std::errc()) return {0, NumErr::kSyntax};
  const double d = static_cast<double>(v);
  if (std::isinf(d)) return {neg ? -inf : inf, NumErr::kRange};
  return {neg ? -d : d, NumErr::kNone};
}

}  // namespace

std::string_view NumErrText(NumErr e) noexcept {
  switch (e) {
    case NumErr::kSyntax:
      return "invalid syntax";
    case NumErr::kRange:
      return "value out of range";
    default:
      return "";
  }
}

bool UnderscoreOK(std::string_view s) noexcept {
  // saw: '^' at the start, '0' after a digit or the base prefix, '_' after
  // an underscore, '!' after anything else.
  char saw = '^';
  size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  // The sign is skipped and the prefix counts as a digit, so "0x_1" passes while "_1", "1__2" and
  // "1_" fail.
  if (s.size() >= 2 && s[0] == '0' && (lower(s[1]) == 'b' || lower(s[1]) == 'o' || lower(s[1]) == 'x')) {
    i = 2;
    saw = '0';
    hex = lower(s[1]) == 'x';
  }
  for (; i < s.size(); i++) {
    const char c = s[i];
    if (isDigit(c) || (hex && isHexLetter(c))) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    // An underscore must be followed by a digit: "1_.5" fails here.
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

ParsedNum<uint64_t> ParseUint(std::string_view s, int base, int bitSize) noexcept {
  if (s.empty()) return {0, NumErr::kSyntax};
  const bool base0 = base == 0;
  const std::string_view s0 = s;
  if (base0) {
    base = 10;
    // A prefix is taken only when something may follow it (size 3 or more), so "0x" falls to octal
    // and fails on 'x', and "0" alone reads nothing and gives 0.
    if (s[0] == '0') {
      if (s.size() >= 3 && lower(s[1]) == 'b') {
        base = 2;
        s.remove_prefix(2);
      } else if (s.size() >= 3 && lower(s[1]) == 'o') {
        base = 8;
        s.remove_prefix(2);
      } else if (s.size() >= 3 && lower(s[1]) == 'x') {
        base = 16;
        s.remove_prefix(2);
      } else {
        base = 8;
        s.remove_prefix(1);
      }
    }
  } else if (base < 2 || base > 36) {
    return {0, NumErr::kBase};
  }
  if (bitSize == 0) {
    bitSize = 64;
  } else if (bitSize < 0 || bitSize > 64) {
    return {0, NumErr::kBitSize};
  }
  const auto b = static_cast<uint64_t>(base);
  // n >= cutoff: n * base overflows 64 bits.
  const uint64_t cutoff = std::numeric_limits<uint64_t>::max() / b + 1;
  // Example: bitSize 8 gives 255, so "256" returns 255 with kRange.
  const uint64_t maxVal = bitSize == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << bitSize) - 1;
  bool underscores = false;
  uint64_t n = 0;
  for (char c : s) {
    uint64_t d;
    // Only base 0 skips underscores; with an explicit base '_' falls through to kSyntax.
    if (c == '_' && base0) {
      underscores = true;
      continue;
    } else if (isDigit(c)) {
      d = static_cast<uint64_t>(c - '0');
    } else if ('a' <= lower(c) && lower(c) <= 'z') {
      d = static_cast<uint64_t>(lower(c) - 'a' + 10);
    } else {
      return {0, NumErr::kSyntax};
    }
    if (d >= b) return {0, NumErr::kSyntax};
    // The first digit that takes the value out of range decides, whatever
    // follows it.
    if (n >= cutoff) return {maxVal, NumErr::kRange};
    n *= b;
    const uint64_t n1 = n + d;
    // n1 < n catches wraparound at 64 bits; maxVal catches smaller bit sizes.
    if (n1 < n || n1 > maxVal) return {maxVal, NumErr::kRange};
    n = n1;
  }
  // The check runs on s0, which still holds the prefix.
  if (underscores && !UnderscoreOK(s0)) return {0, NumErr::kSyntax};
  return {n, NumErr::kNone};
}

ParsedNum<int64_t> ParseInt(std::string_view s, int base, int bitSize) noexcept {
  if (s.empty()) return {0, NumErr::kSyntax};
  bool neg = false;
  if (s[0] == '+') {
    s.remove_prefix(1);
  } else if (s[0] == '-') {
    neg = true;
    s.remove_prefix(1);
  }
  const ParsedNum<uint64_t> u = ParseUint(s, base, bitSize);
  // kRange goes on: u.value is then the unsigned maximum, which the clamps below turn into the
  // signed limit.
  if (u.err != NumErr::kNone && u.err != NumErr::kRange) return {0, u.err};
  if (bitSize == 0) bitSize = 64;
  // ParseUint has already refused bad bit sizes. Example: bitSize 8 gives cutoff 128; "200"
  // returns 127 and "-129" returns -128, both kRange, while "-128" is accepted.
  const uint64_t cutoff = uint64_t{1} << (bitSize - 1);
  if (!neg && u.value >= cutoff) return {static_cast<int64_t>(cutoff - 1), NumErr::kRange};
  if (neg && u.value > cutoff) return {static_cast<int64_t>(0 - cutoff), NumErr::kRange};
  // The negation is done unsigned, so 2^63 with a minus sign becomes the int64 minimum.
  return {static_cast<int64_t>(neg ? 0 - u.value : u.value), NumErr::kNone};
}

ParsedNum<double> ParseFloat(std::string_view s, int bitSize) {
  if (s.empty()) return {0, NumErr::kSyntax};
  bool neg = false;
  std::string_view body = s;
  if (body[0] == '+' || body[0] == '-') {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (equalFold(body, "inf") || equalFold(body, "infinity")) return {neg ? -inf : inf, NumErr::kNone};
  // Only an unsigned "nan" is taken here; a signed one reaches the scan and fails on 'n'.
  if (equalFold(s, "nan")) return {std::numeric_limits<double>::quiet_NaN(), NumErr::kNone};
  const bool hex = body.size() >= 2 && body[0] == '0' && lower(body[1]) == 'x';
  if (hex) body.remove_prefix(2);
  // The shape is checked here and the underscores dropped; from_chars reads
  // what is left (it knows no underscores, prefixes or signs).
  std::string clean;
  bool underscores = false, sawDigits = false, sawDot = false, sawExp = false, expDigits = false;
  // Accepted: digits and at most one point before the exponent, an exponent letter only after a
  // mantissa digit, then only decimal digits; a sign right after the letter is copied with it.
  for (size_t i = 0; i < body.size(); i++) {
    const char c = body[i];
    if (c == '_') {
      underscores = true;
      continue;
    }
    if (!sawExp && (isDigit(c) || (hex && isHexLetter(c)))) {
      sawDigits = true;
    } else if (!sawExp && c == '.' && !sawDot) {
      sawDot = true;
    } else if (!sawExp && sawDigits && lower(c) == (hex ? 'p' : 'e')) {
      sawExp = true;
      if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) {
        clean += c;
        clean += body[++i];
        continue;
      }
    } else if (sawExp && isDigit(c)) {
      expDigits = true;
    } else {
      return {0, NumErr::kSyntax};
    }
    clean += c;
  }
  // A hexadecimal mantissa needs its binary exponent.
  if (!sawDigits || (sawExp && !expDigits) || (hex && !sawExp)) return {0, NumErr::kSyntax};
  if (underscores && !UnderscoreOK(s)) return {0, NumErr::kSyntax};
  // A 32-bit size is parsed as float, so the text is rounded once, straight to float32.
  return bitSize == 32 ? convertFloat<float>(clean, hex, neg) : convertFloat<double>(clean, hex, neg);
}

}  // namespace core
