/*
 * Reads one integer, floating-point number or word from a text the way Go's fmt scanning cuts
 * tokens, then hands the token to strconv-style parsers. A Cursor walks the bytes, and its accept
 * calls copy each matching byte into a growing token. ScanInt and ScanFloat pick the byte sets,
 * parse the finished token and check its range, and then checkRest demands that only blanks
 * remain. Every failure is wrapped as "failed to parse %q as %s: reason", and the output is
 * written only after every check passes.
 */
#include "inibind/types/scan.h"

#include <cmath>

#include "core/strconv.h"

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
      // In "\r\n" the carriage return is stepped over alone, so the next pass sees the line feed
      // and fails. A lone carriage return is a blank like any other.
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
    // Compares single bytes, so the bytes of a multi-byte rune never match these ASCII sets.
    if (atEnd() || set.find(s_[pos_]) == std::string_view::npos) return false;
    tok_ += s_[pos_++];
    return true;
  }
  bool peek(std::string_view set) const { return !atEnd() && set.find(s_[pos_]) != std::string_view::npos; }

  // The word up to the next blank.
  std::string word() {
    size_t start = pos_;
    // A line feed also ends the word, since isSpace counts it as a blank.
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

using core::NumErr;

core::Error numError(std::string_view fn, std::string_view num, NumErr e) {
  // Builds Go's strconv message, naming the function and the token, followed by the text
  // NumErrText gives for e.
  return core::Errorf("strconv.%s: parsing %q: %s", fn, num, core::NumErrText(e));
}

// Go's strconv.ParseUint(s, base, 64), base 0 meaning "by prefix".
NumErr parseUint(std::string_view s, int base, uint64_t* out) {
  const core::ParsedNum<uint64_t> r = core::ParseUint(s, base, 64);
  *out = r.value;
  return r.err;
}

// Go's strconv.ParseInt(s, base, 64) as two's complement bits.
NumErr parseInt(std::string_view s, int base, uint64_t* out) {
  const core::ParsedNum<int64_t> r = core::ParseInt(s, base, 64);
  *out = static_cast<uint64_t>(r.value);
  return r.err;
}

// After the value only blanks may follow.
core::Error checkRest(Cursor& c, std::string_view val, std::string_view typeName) {
  // For example, "12 34" as int32 fails with extra characters "34", and "12abc" cuts the token at
  // "12" and reports "abc". "12 \n" fails on the newline.
  if (core::Error err = c.skipSpace()) return core::Errorf("failed to parse %q as %s: %v", val, typeName, err);
  if (c.atEnd()) return {};
  return core::Errorf("failed to parse %q as %s: extra characters %q", val, typeName, c.word());
}

core::Error failed(std::string_view val, std::string_view typeName, std::string_view reason) {
  return core::Errorf("failed to parse %q as %s: %s", val, typeName, reason);
}

// Go's strconv.ParseFloat(s, bits).
NumErr parseFloat(std::string_view s, int bits, double* out) {
  const core::ParsedNum<double> r = core::ParseFloat(s, bits);
  *out = r.value;
  return r.err;
}

}  // namespace

core::Error ScanInt(std::string_view val, ScanForm form, bool isSigned, int bits, std::string_view typeName,
                    uint64_t* out) {
  Cursor c(val);
  if (core::Error err = c.skipSpace()) return failed(val, typeName, err.Message());
  if (c.atEnd()) return failed(val, typeName, "EOF");
  // A sign is taken only for signed types. For unsigned ones, "-5" leaves the '-' uncut and fails
  // with "expected integer".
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
      // Base 0 lets the parser read the prefix from the token itself, so "-0x1F" gives -31 and
      // "017" gives 15.
      base = 0;
      digits = kDecimalU;
      if (c.peek("0")) {
        c.accept("0");
        // A lone "0" already counts as a digit, so "0" parses to 0 without a further digit.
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
  // Takes the longest run of allowed bytes; anything after it is left to checkRest.
  while (c.accept(digits)) {
  }
  const std::string tok = c.tok();
  uint64_t v = 0;
  NumErr e = isSigned ? parseInt(tok, base, &v) : parseUint(tok, base, &v);
  if (e != NumErr::kNone) return failed(val, typeName, numError(isSigned ? "ParseInt" : "ParseUint", tok, e).Message());
  // Narrower types are range-checked here. For int8, lim is 128, so -128 to 127 pass and "200"
  // fails with integer overflow on token 200; uint8 needs v < 256.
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
  // Accepts "nan" in any case and "inf" with an optional sign. After a partial match such as "n",
  // the cut bytes stay in the token and cutting goes on from there, so parsing fails.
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
    // A "0x" start switches to hex digits with only a 'p' exponent. A "0" without an 'x' stays in
    // the token as an ordinary digit, as in "0.5".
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
  // When the token holds a lower-case 'p' and no 'x', it is split. "1.2p4" parses 1.2 and 4, then
  // ldexp gives 19.2.
  if (p != std::string::npos && !hasX) {
    // A decimal mantissa with a power-of-two exponent ("1.2p4").
    NumErr e = parseFloat(std::string_view(tok).substr(0, p), bits, &v);
    if (e != NumErr::kNone) return failed(val, typeName, numError("ParseFloat", tok, e).Message());
    uint64_t m = 0;
    e = parseInt(std::string_view(tok).substr(p + 1), 10, &m);
    if (e != NumErr::kNone) return failed(val, typeName, numError("Atoi", tok, e).Message());
    const int64_t mi = static_cast<int64_t>(m);
    // The exponent is clamped to ±100000 before the int conversion. A double overflows to infinity
    // or underflows to zero well before such exponents, so the result is the same.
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
  // The whole run up to the first blank is the value, so "a b" fails with extra characters "b".
  std::string w = c.word();
  if (core::Error err = checkRest(c, val, typeName)) return err;
  *out = std::move(w);
  return {};
}

}  // namespace inibind::types::scan_internal
