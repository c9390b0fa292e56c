#include "inibind/types/scan.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace inibind::types::scan_internal {

namespace {

// Go's fmt scanning: the runes it treats as blanks.
bool isSpace(char32_t r) {
  return (r >= 0x09 && r <= 0x0d) || r == 0x20 || r == 0x85 || r == 0xa0 || r == 0x1680 ||
         (r >= 0x2000 && r <= 0x200a) || r == 0x2028 || r == 0x2029 || r == 0x202f || r == 0x205f || r == 0x3000;
}

// A cursor over the text, with the few operations of Go's scan state.
class Cursor {
 public:
  explicit Cursor(std::string_view s) : s_(s) {}

  bool atEnd() const { return pos_ >= s_.size(); }

  // Skips blanks. A line feed (alone or after a carriage return) is not a
  // blank here: "unexpected newline".
  core::Error skipSpace() {
    while (!atEnd()) {
      auto d = core::DecodeRune(s_.substr(pos_));
      if (d.rune == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') {
        pos_++;
        continue;
      }
      if (d.rune == '\n') return core::Error("unexpected newline");
      if (!isSpace(d.rune)) break;
      pos_ += d.size;
    }
    return {};
  }

  // Takes the next byte into the token when it is one of `set`.
  bool accept(std::string_view set) {
    if (atEnd() || set.find(s_[pos_]) == std::string_view::npos) return false;
    tok_ += s_[pos_++];
    return true;
  }
  bool peek(std::string_view set) const { return !atEnd() && set.find(s_[pos_]) != std::string_view::npos; }

  // The word up to the next blank.
  std::string word() {
    size_t start = pos_;
    while (!atEnd()) {
      auto d = core::DecodeRune(s_.substr(pos_));
      if (isSpace(d.rune)) break;
      pos_ += d.size;
    }
    return std::string(s_.substr(start, pos_ - start));
  }

  std::string& tok() { return tok_; }

 private:
  std::string_view s_;
  size_t pos_ = 0;
  std::string tok_;
};

constexpr std::string_view kDecimal = "0123456789";
constexpr std::string_view kDecimalU = "0123456789_";
constexpr std::string_view kOctal = "01234567";
constexpr std::string_view kOctalU = "01234567_";
constexpr std::string_view kBinaryU = "01_";
constexpr std::string_view kHex = "0123456789aAbBcCdDeEfF";
constexpr std::string_view kHexU = "0123456789aAbBcCdDeEfF_";

char lower(char c) { return static_cast<char>(c | 0x20); }

// Go's strconv underscoreOK: underscores only between digits, or between a
// base prefix and a digit.
bool underscoreOK(std::string_view s) {
  char saw = '^';
  size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  if (s.size() >= 2 && s[0] == '0' && (lower(s[1]) == 'b' || lower(s[1]) == 'o' || lower(s[1]) == 'x')) {
    i = 2;
    saw = '0';
    hex = lower(s[1]) == 'x';
  }
  for (; i < s.size(); i++) {
    const char c = s[i];
    if (('0' <= c && c <= '9') || (hex && 'a' <= lower(c) && lower(c) <= 'f')) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

enum class NumErr { kNone, kSyntax, kRange };

core::Error numError(std::string_view fn, std::string_view num, NumErr e) {
  return core::Errorf("strconv.%s: parsing %q: %s", fn, num,
                      e == NumErr::kSyntax ? "invalid syntax" : "value out of range");
}

// Go's strconv.ParseUint(s, base, 64), base 0 meaning "by prefix".
NumErr parseUint(std::string_view s, int base, uint64_t* out) {
  *out = 0;
  if (s.empty()) return NumErr::kSyntax;
  const std::string_view s0 = s;
  const bool base0 = base == 0;
  if (base0) {
    base = 10;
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
  }
  const uint64_t maxVal = std::numeric_limits<uint64_t>::max();
  const uint64_t cutoff = maxVal / static_cast<uint64_t>(base) + 1;
  bool underscores = false;
  uint64_t n = 0;
  for (char c : s) {
    unsigned d;
    if (c == '_' && base0) {
      underscores = true;
      continue;
    } else if ('0' <= c && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if ('a' <= lower(c) && lower(c) <= 'z') {
      d = static_cast<unsigned>(lower(c) - 'a' + 10);
    } else {
      return NumErr::kSyntax;
    }
    if (d >= static_cast<unsigned>(base)) return NumErr::kSyntax;
    if (n >= cutoff) {
      *out = maxVal;
      return NumErr::kRange;
    }
    n *= static_cast<uint64_t>(base);
    const uint64_t n1 = n + d;
    if (n1 < n) {
      *out = maxVal;
      return NumErr::kRange;
    }
    n = n1;
  }
  if (underscores && !underscoreOK(s0)) return NumErr::kSyntax;
  *out = n;
  return NumErr::kNone;
}

// Go's strconv.ParseInt(s, base, 64) as two's complement bits.
NumErr parseInt(std::string_view s, int base, uint64_t* out) {
  *out = 0;
  if (s.empty()) return NumErr::kSyntax;
  bool neg = false;
  if (s[0] == '+') {
    s.remove_prefix(1);
  } else if (s[0] == '-') {
    neg = true;
    s.remove_prefix(1);
  }
  uint64_t un = 0;
  NumErr e = parseUint(s, base, &un);
  if (e == NumErr::kSyntax) return e;
  const uint64_t cutoff = uint64_t{1} << 63;
  if (!neg && un >= cutoff) {
    *out = cutoff - 1;
    return NumErr::kRange;
  }
  if (neg && un > cutoff) {
    *out = cutoff;
    return NumErr::kRange;
  }
  *out = neg ? ~un + 1 : un;
  return e;
}

// After the value only blanks may follow.
core::Error checkRest(Cursor& c, std::string_view val, std::string_view typeName) {
  if (core::Error err = c.skipSpace()) return core::Errorf("failed to parse %q as %s: %v", val, typeName, err);
  if (c.atEnd()) return {};
  return core::Errorf("failed to parse %q as %s: extra characters %q", val, typeName, c.word());
}

core::Error failed(std::string_view val, std::string_view typeName, std::string_view reason) {
  return core::Errorf("failed to parse %q as %s: %s", val, typeName, reason);
}

// The decimal exponent of the leading significant digit of a decimal float
// text (digits, point, exponent; no sign, no underscores): >= 0 means the
// magnitude is at least 1.
int64_t decimalMagnitude(std::string_view s) {
  int64_t exp = 0;
  size_t e = s.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::string_view es = s.substr(e + 1);
    bool neg = !es.empty() && es[0] == '-';
    if (!es.empty() && (es[0] == '-' || es[0] == '+')) es.remove_prefix(1);
    for (char ch : es) {
      if (exp < 100000) exp = exp * 10 + (ch - '0');
    }
    if (neg) exp = -exp;
    s = s.substr(0, e);
  }
  size_t dot = s.find('.');
  std::string_view ip = s.substr(0, dot);
  std::string_view fp = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  size_t nz = ip.find_first_not_of('0');
  if (nz != std::string_view::npos) return exp + static_cast<int64_t>(ip.size() - nz) - 1;
  size_t fnz = fp.find_first_not_of('0');
  if (fnz == std::string_view::npos) return std::numeric_limits<int64_t>::min();  // zero
  return exp - static_cast<int64_t>(fnz) - 1;
}

bool ieq(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Go's strconv.ParseFloat(s, bits).
NumErr parseFloat(std::string_view s, int bits, double* out) {
  *out = 0;
  if (s.empty()) return NumErr::kSyntax;
  const std::string_view s0 = s;
  bool neg = false;
  std::string_view body = s;
  if (body[0] == '+' || body[0] == '-') {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  if (ieq(body, "inf") || ieq(body, "infinity")) {
    *out = neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return NumErr::kNone;
  }
  if (ieq(s, "nan")) {
    *out = std::numeric_limits<double>::quiet_NaN();
    return NumErr::kNone;
  }
  const bool hex = body.size() >= 2 && body[0] == '0' && lower(body[1]) == 'x';
  if (hex) body.remove_prefix(2);
  // Check the shape and drop underscores.
  std::string clean;
  bool underscores = false, sawDigits = false, sawDot = false, sawExp = false, expDigits = false;
  for (size_t i = 0; i < body.size(); i++) {
    const char c = body[i];
    if (c == '_') {
      underscores = true;
      continue;
    }
    if (!sawExp && (('0' <= c && c <= '9') || (hex && 'a' <= lower(c) && lower(c) <= 'f'))) {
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
    } else if (sawExp && '0' <= c && c <= '9') {
      expDigits = true;
    } else {
      return NumErr::kSyntax;
    }
    clean += c;
  }
  if (!sawDigits || (sawExp && !expDigits) || (hex && !sawExp)) return NumErr::kSyntax;
  if (underscores && !underscoreOK(s0)) return NumErr::kSyntax;
  double v = 0;
  auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v,
                                   hex ? std::chars_format::hex : std::chars_format::general);
  if (ptr != clean.data() + clean.size()) return NumErr::kSyntax;
  if (ec == std::errc::result_out_of_range) {
    bool overflow;
    if (hex) {
      overflow =
          clean.find_first_of("123456789abcdefABCDEF") != std::string::npos && clean.find("p-") == std::string::npos;
    } else {
      overflow = decimalMagnitude(clean) >= 0;
    }
    if (overflow) {
      *out = neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
      return NumErr::kRange;
    }
    v = 0;
  } else if (ec != std::errc()) {
    return NumErr::kSyntax;
  }
  if (neg) v = -v;
  if (bits == 32 && std::isfinite(v) && std::fabs(v) >= 0x1.ffffffp127) {
    *out = neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return NumErr::kRange;
  }
  *out = v;
  return NumErr::kNone;
}

}  // namespace

core::Error ScanInt(std::string_view val, ScanForm form, bool isSigned, int bits, std::string_view typeName,
                    uint64_t* out) {
  Cursor c(val);
  if (core::Error err = c.skipSpace()) return failed(val, typeName, err.Message());
  if (c.atEnd()) return failed(val, typeName, "EOF");
  if (isSigned) c.accept("+-");
  int base = 10;
  std::string_view digits = kDecimal;
  bool haveDigits = false;
  switch (form) {
    case ScanForm::Decimal:
      break;
    case ScanForm::Hex:
      base = 16;
      digits = kHex;
      break;
    case ScanForm::Octal:
      base = 8;
      digits = kOctal;
      break;
    case ScanForm::Prefixed:
      base = 0;
      digits = kDecimalU;
      if (c.peek("0")) {
        c.accept("0");
        haveDigits = true;
        if (c.accept("bB")) {
          digits = kBinaryU;
        } else if (c.accept("oO")) {
          digits = kOctalU;
        } else if (c.accept("xX")) {
          digits = kHexU;
        } else {
          digits = kOctalU;
        }
      }
      break;
  }
  if (!haveDigits) {
    if (c.atEnd()) return failed(val, typeName, "EOF");
    if (!c.accept(digits)) return failed(val, typeName, "expected integer");
  }
  while (c.accept(digits)) {
  }
  const std::string tok = c.tok();
  uint64_t v = 0;
  NumErr e = isSigned ? parseInt(tok, base, &v) : parseUint(tok, base, &v);
  if (e != NumErr::kNone) return failed(val, typeName, numError(isSigned ? "ParseInt" : "ParseUint", tok, e).Message());
  if (bits < 64) {
    bool fits;
    if (isSigned) {
      const int64_t x = static_cast<int64_t>(v);
      const int64_t lim = int64_t{1} << (bits - 1);
      fits = x >= -lim && x < lim;
    } else {
      fits = v < (uint64_t{1} << bits);
    }
    if (!fits) {
      return failed(val, typeName,
                    (isSigned ? "integer overflow on token " : "unsigned integer overflow on token ") + tok);
    }
  }
  if (core::Error err = checkRest(c, val, typeName)) return err;
  *out = v;
  return {};
}

core::Error ScanFloat(std::string_view val, int bits, std::string_view typeName, double* out) {
  Cursor c(val);
  if (core::Error err = c.skipSpace()) return failed(val, typeName, err.Message());
  if (c.atEnd()) return failed(val, typeName, "EOF");
  // The token, as Go's fmt cuts it.
  bool special = false;
  if (c.accept("nN")) {
    special = c.accept("aA") && c.accept("nN");
  }
  if (!special) {
    c.accept("+-");
    if (c.accept("iI")) {
      special = c.accept("nN") && c.accept("fF");
    }
  }
  if (!special) {
    std::string_view digits = kDecimalU;
    std::string_view exp = "eEpP";
    if (c.accept("0") && c.accept("xX")) {
      digits = kHexU;
      exp = "pP";
    }
    while (c.accept(digits)) {
    }
    if (c.accept(".")) {
      while (c.accept(digits)) {
      }
    }
    if (c.accept(exp)) {
      c.accept("+-");
      while (c.accept(kDecimalU)) {
      }
    }
  }
  const std::string tok = c.tok();
  double v = 0;
  const size_t p = tok.find('p');
  const bool hasX = tok.find_first_of("xX") != std::string::npos;
  if (p != std::string::npos && !hasX) {
    // A decimal mantissa with a power-of-two exponent ("1.2p4").
    NumErr e = parseFloat(std::string_view(tok).substr(0, p), bits, &v);
    if (e != NumErr::kNone) return failed(val, typeName, numError("ParseFloat", tok, e).Message());
    uint64_t m = 0;
    e = parseInt(std::string_view(tok).substr(p + 1), 10, &m);
    if (e != NumErr::kNone) return failed(val, typeName, numError("Atoi", tok, e).Message());
    const int64_t mi = static_cast<int64_t>(m);
    v = std::ldexp(v, mi > 100000 ? 100000 : mi < -100000 ? -100000 : static_cast<int>(mi));
  } else {
    NumErr e = parseFloat(tok, bits, &v);
    if (e != NumErr::kNone) return failed(val, typeName, numError("ParseFloat", tok, e).Message());
  }
  if (core::Error err = checkRest(c, val, typeName)) return err;
  *out = v;
  return {};
}

core::Error ScanWord(std::string_view val, std::string_view typeName, std::string* out) {
  Cursor c(val);
  if (core::Error err = c.skipSpace()) return failed(val, typeName, err.Message());
  if (c.atEnd()) return failed(val, typeName, "EOF");
  std::string w = c.word();
  if (core::Error err = checkRest(c, val, typeName)) return err;
  *out = std::move(w);
  return {};
}

}  // namespace inibind::types::scan_internal
