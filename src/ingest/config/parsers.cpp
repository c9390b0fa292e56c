/*
 * Text parsers and range checks for configuration values. The integer parsers share one digit
 * scanner, parseDigits, which ParseUint64 uses directly and parseSigned wraps with sign handling.
 * ParseInt64, ParseRate and ParseSource are built on these, and numError formats their errors with
 * ErrSyntax or ErrRange. Host-and-port handling and float parsing stand apart, with
 * splitHostPortError deciding whether AppendDefaultPort adds a port.
 */
#include "ingest/config/parsers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/ip.h"

namespace ingest::config {

namespace {

int digitValue(char c) {
  if ('0' <= c && c <= '9') return c - '0';
  if ('a' <= c && c <= 'f') return c - 'a' + 10;
  if ('A' <= c && c <= 'F') return c - 'A' + 10;
  // Any character that is not a hex digit maps to a value above 15, so a single d >= base test
  // rejects it in both bases.
  return 99;
}

enum class NumErr { kNone, kSyntax, kRange };

// Unsigned digits of `base` (10 or 16) without sign; saturates at the
// uint64 maximum with kRange.
NumErr parseDigits(std::string_view s, int base, uint64_t* out) {
  if (s.empty()) return NumErr::kSyntax;
  uint64_t v = 0;
  bool range = false;
  for (char c : s) {
    const int d = digitValue(c);
    if (d >= base) return NumErr::kSyntax;
    if (!range) {
      // Overflow is tested before multiplying. With v = 1844674407370955161, digit 5 still fits
      // and gives 18446744073709551615, but digit 6 sets range. Scanning continues after that, so
      // a later bad character still reports a syntax error.
      if (v > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base)) {
        range = true;
      } else {
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
      }
    }
  }
  *out = range ? std::numeric_limits<uint64_t>::max() : v;
  return range ? NumErr::kRange : NumErr::kNone;
}

core::Error numError(std::string_view fn, std::string_view text, NumErr e) {
  return core::Errorf("strconv.%s: parsing %q: %w", fn, text, e == NumErr::kRange ? ErrRange : ErrSyntax);
}

// Go's strconv.ParseInt(body, base, 64), reporting `text` in its errors.
core::Result<int64_t> parseSigned(std::string_view text, std::string_view body, int base) {
  bool neg = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  uint64_t u = 0;
  NumErr e = parseDigits(body, base, &u);
  if (e == NumErr::kSyntax) return {0, numError("ParseInt", text, e)};
  constexpr uint64_t kCut = static_cast<uint64_t>(1) << 63;
  // A magnitude of 2^63 is allowed only when negative: "9223372036854775808" is out of range,
  // while "-9223372036854775808" yields the minimum.
  if (e == NumErr::kRange || (!neg && u >= kCut) || (neg && u > kCut)) {
    return {neg ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max(),
            numError("ParseInt", text, NumErr::kRange)};
  }
  // -2^63 has no positive counterpart; negate in unsigned arithmetic.
  const int64_t v = neg ? static_cast<int64_t>(~u + 1) : static_cast<int64_t>(u);
  return {v, {}};
}

// Go's net.SplitHostPort: only whether and why it fails matters here.
std::optional<std::string_view> splitHostPortError(std::string_view hp) {
  // Examples: "host" and "[::1]" lack a port, "::1" has too many colons, and "host:80" and
  // "[::1]:80" pass.
  constexpr std::string_view kMissingPort = "missing port in address";
  constexpr std::string_view kTooManyColons = "too many colons in address";
  const size_t i = hp.rfind(':');
  if (i == std::string_view::npos) return kMissingPort;
  size_t j = 0, k = 0;
  if (hp[0] == '[') {
    const size_t end = hp.find(']');
    if (end == std::string_view::npos) return "missing ']' in address";
    if (end + 1 == hp.size()) return kMissingPort;
    if (end + 1 != i) return hp[end + 1] == ':' ? kTooManyColons : kMissingPort;
    j = 1;
    k = end + 1;
  } else if (hp.substr(0, i).find(':') != std::string_view::npos) {
    return kTooManyColons;
  }
  if (hp.substr(j).find('[') != std::string_view::npos) return "unexpected '[' in address";
  if (hp.substr(k).find(']') != std::string_view::npos) return "unexpected ']' in address";
  return std::nullopt;
}

struct RateSuffix {
  std::string_view suffix;
  int64_t mult;
};

// Bit suffixes scale by powers of 1024, and the capital-B forms count bytes and scale eight times
// as much. Every suffix has four characters, so at most one can match. Example: "10Mbit" gives
// 10485760 and "2KBps" gives 16384.
constexpr RateSuffix kRateSuffixes[] = {
    {"kbit", 1024},       {"kbps", 1024},       {"Kbit", 1024},       {"Kbps", 1024},       {"KBps", 8192},
    {"mbit", 1048576},    {"mbps", 1048576},    {"Mbit", 1048576},    {"Mbps", 1048576},    {"MBps", 8388608},
    {"gbit", 1073741824}, {"gbps", 1073741824}, {"Gbit", 1073741824}, {"Gbps", 1073741824}, {"GBps", 8589934592LL},
};

bool isHex(std::string_view s) {
  for (char c : s) {
    if (digitValue(c) >= 16) return false;
  }
  return true;
}

}  // namespace

core::Error CheckRange(std::string_view key, int64_t v, int64_t lo, int64_t hi) {
  if (v >= lo && v <= hi) return {};
  return core::Errorf("%s %d is out of range (%d to %d)", key, v, lo, hi);
}

core::Error CheckRange(std::string_view key, uint64_t v, uint64_t lo, uint64_t hi) {
  if (v >= lo && v <= hi) return {};
  return core::Errorf("%s %d is out of range (%d to %d)", key, v, lo, hi);
}

core::Error CheckDurationRange(std::string_view key, core::Duration d, core::Duration lo, core::Duration hi) {
  if (d >= lo && d <= hi) return {};
  return core::Errorf("%s %s is out of range (%s to %s)", key, core::FormatDuration(d), core::FormatDuration(lo),
                      core::FormatDuration(hi));
}

std::string AppendDefaultPort(std::string_view target, uint16_t port) {
  if (auto ip = core::IP::Parse(target)) {
    if (target.find(':') == std::string_view::npos) return core::Sprintf("%s:%d", target, port);
    return core::Sprintf("[%s]:%d", target, port);
  }
  auto why = splitHostPortError(target);
  if (!why) return std::string(target);
  // Only a missing port is added, so "host" becomes "host:80". Text that already has a port, or
  // that fails for another reason such as too many colons, is returned unchanged.
  if (*why == "missing port in address") return core::Sprintf("%s:%d", target, port);
  return std::string(target);
}

core::Result<int64_t> ParseRate(std::string_view text) {
  if (text.empty()) return {0, {}};
  for (const auto& row : kRateSuffixes) {
    if (!text.ends_with(row.suffix)) continue;
    // The number before the suffix is a signed decimal, so "-1Mbps" gives -1048576. A product that
    // overflows int64 reports ErrRange.
    auto [n, err] = parseSigned(text, text.substr(0, text.size() - row.suffix.size()), 10);
    if (err) return {0, err};
    int64_t v = 0;
    if (__builtin_mul_overflow(n, row.mult, &v)) {
      return {0, core::Errorf("rate %q: %w", text, ErrRange)};
    }
    return {v, {}};
  }
  return parseSigned(text, text, 10);
}

core::Result<SourceValue> ParseSource(std::string_view text) {
  SourceValue out{};
  if (auto ip = core::IP::Parse(text)) {
    if (auto v16 = ip->To16()) {
      for (size_t i = 0; i < out.size(); i++) out[i] = v16->data()[i];
      return {out, {}};
    }
  }
  // Decimal or "0x" text is tried before bare hex, so "1234" is the number 1234 (bytes 0x04 0xD2
  // at the end), not the bytes 0x12 0x34.
  if (auto [n, err] = ParseUint64(text); !err) {
    for (int i = 0; i < 8; i++) out[15 - i] = static_cast<uint8_t>(n >> (8 * i));
    return {out, {}};
  }
  // Bare hex of even length, up to 16 bytes, is right-aligned: "abcd" sets out[14] = 0xab and
  // out[15] = 0xcd.
  if (text.size() % 2 == 0 && text.size() <= 32 && isHex(text)) {
    const size_t off = out.size() - text.size() / 2;
    for (size_t i = 0; i < text.size() / 2; i++) {
      out[off + i] = static_cast<uint8_t>(digitValue(text[2 * i]) * 16 + digitValue(text[2 * i + 1]));
    }
    return {out, {}};
  }
  return {SourceValue{}, core::Errorf("Failed to decode %s as a source value", text)};
}

core::Result<bool> ParseBool(std::string_view text) {
  const std::string w = core::ToLowerASCII(text);
  if (w == "1" || w == "t" || w == "y" || w == "true" || w == "yes") return {true, {}};
  if (w == "0" || w == "f" || w == "n" || w == "false" || w == "no") return {false, {}};
  return {false, ErrUnknownBoolean};
}

// Accepts fewer words than ParseBool (no y, n, yes or no), and the syntax error quotes the
// lowercased text.
core::Result<bool> ParseSectionBool(std::string_view text) {
  const std::string w = core::ToLowerASCII(text);
  if (w == "1" || w == "t" || w == "true") return {true, {}};
  if (w == "0" || w == "f" || w == "false") return {false, {}};
  return {false, core::Errorf("strconv.ParseBool: parsing %q: %w", w, ErrSyntax)};
}

core::Result<int64_t> ParseInt64(std::string_view text) {
  // Only a lowercase "0x" prefix selects hexadecimal, and a sign must follow it, so "-0x10" is
  // read as decimal and is a syntax error.
  if (text.starts_with("0x")) return parseSigned(text, text.substr(2), 16);
  return parseSigned(text, text, 10);
}

core::Result<uint64_t> ParseUint64(std::string_view text) {
  const bool hex = text.starts_with("0x");
  uint64_t v = 0;
  NumErr e = parseDigits(hex ? text.substr(2) : text, hex ? 16 : 10, &v);
  if (e == NumErr::kSyntax) return {0, numError("ParseUint", text, e)};
  if (e == NumErr::kRange) return {v, numError("ParseUint", text, e)};
  return {v, {}};
}

core::Result<double> ParseFloat64(std::string_view text) {
  std::string_view body = text;
  bool neg = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  const std::string lower = core::ToLowerASCII(body);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  if (lower == "inf" || lower == "infinity") return {neg ? -kInf : kInf, {}};
  // NaN is accepted only without a sign, while infinity takes either sign.
  if (lower == "nan" && body.size() == text.size()) return {std::numeric_limits<double>::quiet_NaN(), {}};
  // Check the shape strictly (strtod would also take blanks, "nan(...)" and
  // hexadecimal without an exponent), then let strtod convert.
  const bool hex = lower.starts_with("0x");
  std::string_view rest = std::string_view(lower).substr(hex ? 2 : 0);
  bool digits = false, dot = false, exp = false, expDigits = false;
  for (size_t i = 0; i < rest.size(); i++) {
    const char c = rest[i];
    // The digit test comes before the exponent test. This matters in hexadecimal, where 'e' is a
    // digit and only 'p' starts an exponent. Examples: "1.5e-3", ".5" and "0x1p4" pass; "1e", "."
    // and "0x10" are rejected.
    if (!exp && digitValue(c) < (hex ? 16 : 10)) {
      digits = true;
    } else if (!exp && c == '.' && !dot) {
      dot = true;
    } else if (!exp && digits && c == (hex ? 'p' : 'e')) {
      exp = true;
      if (i + 1 < rest.size() && (rest[i + 1] == '+' || rest[i + 1] == '-')) i++;
    } else if (exp && '0' <= c && c <= '9') {
      expDigits = true;
    } else {
      return {0, numError("ParseFloat", text, NumErr::kSyntax)};
    }
  }
  if (!digits || (exp && !expDigits) || (hex && !exp)) return {0, numError("ParseFloat", text, NumErr::kSyntax)};
  const std::string clean(text);
  errno = 0;
  char* end = nullptr;
  // strtod sees the original text, sign and case included, and the end check below rejects any
  // tail it leaves unconverted.
  double v = std::strtod(clean.c_str(), &end);
  if (end != clean.c_str() + clean.size()) return {0, numError("ParseFloat", text, NumErr::kSyntax)};
  // Overflow returns the signed infinity with a range error, while an underflow ERANGE keeps
  // strtod's tiny or zero result without an error.
  if (errno == ERANGE && std::isinf(v)) return {v, numError("ParseFloat", text, NumErr::kRange)};
  return {v, {}};
}

}  // namespace ingest::config
