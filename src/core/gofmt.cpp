/*
 * Reproduces Go's UTF-8 helpers, Unicode classification (through utf8proc), strconv quoting and
 * unquoting, float formatting and Printf in C++. Float text takes its digits from std::to_chars as
 * DecimalDigits, then lays them out in FmtE, FmtF, FmtB or FmtX. Format builds a fresh Printer,
 * whose DoPrintf scans the format, parses each verb's flags, width and precision into f_, and
 * hands each argument to PrintArg. PrintArg dispatches on the Arg kind to the VerbPrinter fmt_,
 * which writes into the same buf_ and reads the same f_. Errors and stringers pass through
 * HandleMethods first, where a valid %w is recorded and copied to the caller's Error when
 * formatting ends.
 */
#include "core/gofmt.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include <utf8proc.h>

#include "core/gofmt_verb.h"

namespace core {

// ---- UTF-8 ---------------------------------------------------------------

DecodedRune DecodeRune(std::string_view s) noexcept {
  // Empty input yields size 0, whereas every other error consumes one byte; the loops in this file
  // test for emptiness before decoding, so they never stall.
  if (s.empty()) return {kRuneError, 0};
  const auto b0 = static_cast<uint8_t>(s[0]);
  if (b0 < 0x80) return {b0, 1};
  // The length of the sequence and the range its second byte must lie in
  // (which rules out overlong forms, surrogates and values above U+10FFFF).
  size_t n = 0;
  uint8_t lo = 0x80, hi = 0xBF;
  char32_t r = 0;
  // Lead bytes 0x80–0xC1 and 0xF5–0xFF fall to the final branch. For example, C3 A9 starts with r
  // = 0x03 and then becomes (0x03 << 6) | 0x29 = 0xE9.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    r = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    r = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    r = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return {kRuneError, 1};
  }
  // A truncated or malformed sequence consumes only the lead byte, so the caller resynchronises on
  // the next byte.
  if (s.size() < n) return {kRuneError, 1};
  const auto b1 = static_cast<uint8_t>(s[1]);
  if (b1 < lo || b1 > hi) return {kRuneError, 1};
  r = (r << 6) | (b1 & 0x3F);
  for (size_t i = 2; i < n; i++) {
    const auto b = static_cast<uint8_t>(s[i]);
    if (b < 0x80 || b > 0xBF) return {kRuneError, 1};
    r = (r << 6) | (b & 0x3F);
  }
  return {r, n};
}

void AppendRune(std::string& out, char32_t r) {
  // Surrogates and values above kMaxRune are written as U+FFFD (EF BF BD).
  if (r > kMaxRune || (r >= 0xD800 && r <= 0xDFFF)) r = kRuneError;
  if (r < 0x80) {
    out.push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (r >> 6)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (r >> 12)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (r >> 18)));
    out.push_back(static_cast<char>(0x80 | ((r >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  }
}

namespace {

// Lu, Ll, Lt, Lm and Lo: what Go's unicode.IsLetter accepts.
bool IsLetterCategory(utf8proc_category_t c) noexcept {
  switch (c) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsLetter(char32_t r) noexcept {
  // ASCII is answered without calling utf8proc.
  if (r < 0x80) return ('a' <= r && r <= 'z') || ('A' <= r && r <= 'Z');
  return r <= kMaxRune && IsLetterCategory(utf8proc_category(static_cast<utf8proc_int32_t>(r)));
}

bool IsSpace(char32_t r) noexcept {
  // Below U+0100 the Latin-1 list also covers U+0085 and U+00A0. Above it, only the Zs, Zl and Zp
  // categories count as space.
  if (r < 0x100)
    return r == '\t' || r == '\n' || r == '\v' || r == '\f' || r == '\r' || r == ' ' || r == 0x85 || r == 0xA0;
  if (r > kMaxRune) return false;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(r))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return false;
  }
}

std::string_view TrimLeftSpace(std::string_view s) noexcept {
  while (!s.empty()) {
    const auto d = DecodeRune(s);
    if (d.rune == kRuneError || !IsSpace(d.rune)) break;
    s.remove_prefix(d.size);
  }
  return s;
}

std::string_view TrimRightSpace(std::string_view s) noexcept {
  while (!s.empty()) {
    // Step back to the start of the last UTF-8 sequence.
    size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    const auto d = DecodeRune(s.substr(start));
    if (d.size != s.size() - start || d.rune == kRuneError || !IsSpace(d.rune)) break;
    s.remove_suffix(d.size);
  }
  return s;
}

std::string_view TrimSpace(std::string_view s) noexcept { return TrimRightSpace(TrimLeftSpace(s)); }

bool IsPrint(char32_t r) noexcept {
  // Of the ASCII range, only 0x20–0x7E is printable. The category list below leaves out Zs, so
  // non-ASCII spaces such as U+00A0 are not printable.
  if (r < 0x80) return r >= 0x20 && r < 0x7F;
  if (r > kMaxRune) return false;
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(r));
  if (IsLetterCategory(c)) return true;
  switch (c) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO:
    case UTF8PROC_CATEGORY_SM:
    case UTF8PROC_CATEGORY_SC:
    case UTF8PROC_CATEGORY_SK:
    case UTF8PROC_CATEGORY_SO:
      return true;
    default:
      return false;
  }
}

namespace {

constexpr char kLowerHex[] = "0123456789abcdefx";

// ---- Quoting -------------------------------------------------------------

// The spaces strconv.IsGraphic takes beside the printable runes.
bool InGraphicList(char32_t r) noexcept {
  static constexpr char32_t kList[] = {0x00a0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                                       0x2006, 0x2007, 0x2008, 0x2009, 0x200a, 0x202f, 0x205f, 0x3000};
  // binary_search needs kList in ascending order, so any added entry must keep that order.
  return std::binary_search(std::begin(kList), std::end(kList), r);
}

void AppendEscapedRune(std::string& out, char32_t r, char quote, bool ascii_only, bool graphic = false) {
  // The quote character and the backslash are escaped in every mode, including ascii_only.
  if (r == static_cast<char32_t>(quote) || r == '\\') {
    out.push_back('\\');
    out.push_back(static_cast<char>(r));
    return;
  }
  // In ascii_only mode only printable ASCII is copied through. Otherwise any printable rune, or a
  // listed space when graphic is set, is written as UTF-8, and everything else falls through to
  // the escapes.
  if (ascii_only) {
    if (r < 0x80 && IsPrint(r)) {
      out.push_back(static_cast<char>(r));
      return;
    }
  } else if (IsPrint(r) || (graphic && InGraphicList(r))) {
    AppendRune(out, r);
    return;
  }
  switch (r) {
    case '\a':
      out += "\\a";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\v':
      out += "\\v";
      return;
    default:
      break;
  }
  // Control characters without a short escape, and DEL, become two hex digits; for example, 0x1B
  // becomes \x1b.
  if (r < ' ' || r == 0x7F) {
    out += "\\x";
    out.push_back(kLowerHex[(r >> 4) & 0xF]);
    out.push_back(kLowerHex[r & 0xF]);
    return;
  }
  if (r > kMaxRune || (r >= 0xD800 && r <= 0xDFFF)) r = kRuneError;
  if (r < 0x10000) {
    out += "\\u";
    for (int s = 12; s >= 0; s -= 4) out.push_back(kLowerHex[(r >> s) & 0xF]);
  } else {
    out += "\\U";
    for (int s = 28; s >= 0; s -= 4) out.push_back(kLowerHex[(r >> s) & 0xF]);
  }
}

void AppendQuotedWith(std::string& out, std::string_view s, char quote, bool ascii_only, bool graphic = false) {
  out.push_back(quote);
  while (!s.empty()) {
    DecodedRune d = DecodeRune(s);
    // A byte that is not valid UTF-8 is escaped as its own value rather than as U+FFFD. A literal
    // U+FFFD in the input decodes with size 3 and is handled as an ordinary rune.
    if (d.size == 1 && d.rune == kRuneError) {
      out += "\\x";
      out.push_back(kLowerHex[static_cast<uint8_t>(s[0]) >> 4]);
      out.push_back(kLowerHex[static_cast<uint8_t>(s[0]) & 0xF]);
    } else {
      AppendEscapedRune(out, d.rune, quote, ascii_only, graphic);
    }
    s.remove_prefix(d.size);
  }
  out.push_back(quote);
}

void AppendQuotedRune(std::string& out, char32_t r, bool ascii_only, bool graphic = false) {
  // An out-of-range value or surrogate is quoted as U+FFFD.
  if (r > kMaxRune || (r >= 0xD800 && r <= 0xDFFF)) r = kRuneError;
  out.push_back('\'');
  AppendEscapedRune(out, r, '\'', ascii_only, graphic);
  out.push_back('\'');
}

}  // namespace

std::string Quote(std::string_view s) {
  std::string out;
  // Reserves room for the two quotes only; escapes may still grow the string.
  out.reserve(s.size() + 2);
  AppendQuotedWith(out, s, '"', false);
  return out;
}

void AppendQuote(std::string& out, std::string_view s) { AppendQuotedWith(out, s, '"', false); }

std::string QuoteToASCII(std::string_view s) {
  std::string out;
  AppendQuotedWith(out, s, '"', true);
  return out;
}

std::string QuoteToGraphic(std::string_view s) {
  std::string out;
  AppendQuotedWith(out, s, '"', false, true);
  return out;
}

bool IsGraphic(char32_t r) noexcept { return IsPrint(r) || InGraphicList(r); }

namespace {

int unhexDigit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Go's strconv.UnquoteChar: decodes the first character or escape of `s`
// inside a literal quoted with `quote`, appending it to `out`; the rest of
// `s`, or nullopt for a syntax error.
std::optional<std::string_view> unquoteChar(std::string_view s, char quote, std::string& out) {
  if (s.empty()) return std::nullopt;
  const char c = s[0];
  // An unescaped quote of the enclosing kind ends the literal, so meeting one here is a syntax
  // error.
  if (c == quote && (quote == '\'' || quote == '"')) return std::nullopt;
  // Non-ASCII input is copied as decoded UTF-8; an invalid byte becomes U+FFFD and consumes one
  // byte.
  if (static_cast<unsigned char>(c) >= 0x80) {
    const DecodedRune d = DecodeRune(s);
    AppendRune(out, d.rune);
    return s.substr(d.size);
  }
  if (c != '\\') {
    out += c;
    return s.substr(1);
  }
  if (s.size() <= 1) return std::nullopt;
  const char e = s[1];
  s.remove_prefix(2);
  switch (e) {
    case 'a':
      out += '\a';
      break;
    case 'b':
      out += '\b';
      break;
    case 'f':
      out += '\f';
      break;
    case 'n':
      out += '\n';
      break;
    case 'r':
      out += '\r';
      break;
    case 't':
      out += '\t';
      break;
    case 'v':
      out += '\v';
      break;
    case '\\':
      out += '\\';
      break;
    case 'x':
    case 'u':
    case 'U': {
      const size_t n = e == 'x' ? 2 : e == 'u' ? 4 : 8;
      if (s.size() < n) return std::nullopt;
      uint32_t v = 0;
      for (size_t j = 0; j < n; ++j) {
        const int x = unhexDigit(s[j]);
        if (x < 0) return std::nullopt;
        v = v << 4 | static_cast<uint32_t>(x);
      }
      s.remove_prefix(n);
      if (e == 'x') {
        out += static_cast<char>(v);
        break;
      }
      if (v > kMaxRune || (v >= 0xD800 && v <= 0xDFFF)) return std::nullopt;
      AppendRune(out, v);
      break;
    }
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7': {
      // An octal escape is exactly three digits: \101 gives 1*64 + 0*8 + 1 = 65 ('A'), while \400
      // gives 256 and is rejected.
      uint32_t v = static_cast<uint32_t>(e - '0');
      if (s.size() < 2) return std::nullopt;
      for (size_t j = 0; j < 2; ++j) {
        if (s[j] < '0' || s[j] > '7') return std::nullopt;
        v = v << 3 | static_cast<uint32_t>(s[j] - '0');
      }
      s.remove_prefix(2);
      if (v > 255) return std::nullopt;
      out += static_cast<char>(v);
      break;
    }
    // \' is accepted only inside single quotes and \" only inside double quotes.
    case '\'':
    case '"':
      if (e != quote) return std::nullopt;
      out += e;
      break;
    default:
      return std::nullopt;
  }
  return s;
}

bool validUTF8(std::string_view s) noexcept {
  while (!s.empty()) {
    const DecodedRune d = DecodeRune(s);
    // Only a one-byte decode failure counts as invalid; a literal U+FFFD is three bytes and is
    // accepted.
    if (d.rune == kRuneError && d.size == 1) return false;
    s.remove_prefix(d.size);
  }
  return true;
}

}  // namespace

Result<std::string> Unquote(std::string_view in) {
  if (in.size() < 2) return {{}, ErrSyntax};
  const char quote = in[0];
  // The first matching quote after the opening one ends the literal; for backquotes it must be the
  // last byte of the input.
  const size_t q = in.find(quote, 1);
  if (q == std::string_view::npos) return {{}, ErrSyntax};
  const size_t end = q + 1;  // just past the first closing quote
  if (quote == '`') {
    if (end != in.size()) return {{}, ErrSyntax};
    std::string out;
    // Raw strings have no escapes, and carriage returns are dropped from them.
    for (char c : in.substr(1, end - 2)) {
      if (c != '\r') out += c;
    }
    return {std::move(out), {}};
  }
  if (quote != '"' && quote != '\'') return {{}, ErrSyntax};
  const std::string_view head = in.substr(0, end);
  // Fast path: when the text up to the first closing quote has no backslash or newline, the body
  // is returned unchanged if it is valid UTF-8, or, for single quotes, exactly one rune. For
  // example, 'é' has a two-byte body and end 4, and 2 + 2 == 4.
  if (head.find('\\') == std::string_view::npos && head.find('\n') == std::string_view::npos) {
    const std::string_view body = in.substr(1, end - 2);
    bool valid = false;
    if (quote == '"') {
      valid = validUTF8(body);
    } else {
      const DecodedRune d = DecodeRune(body);
      valid = d.size + 2 == end && (d.rune != kRuneError || d.size != 1);
    }
    if (valid) {
      // Anything after the closing quote is a syntax error.
      if (end != in.size()) return {{}, ErrSyntax};
      return {std::string(body), {}};
    }
  }
  std::string out;
  std::string_view rest = in.substr(1);
  // Slow path: decodes one character or escape at a time. Escaped quotes do not stop the loop
  // because unquoteChar consumes them, and a raw newline is an error.
  while (!rest.empty() && rest[0] != quote) {
    if (rest[0] == '\n') return {{}, ErrSyntax};
    auto tail = unquoteChar(rest, quote, out);
    if (!tail) return {{}, ErrSyntax};
    rest = *tail;
    // A rune literal holds one character, so decoding stops after it.
    if (quote == '\'') break;
  }
  // The remaining text must be exactly the closing quote. For 'ab', the rest after a is b' and is
  // rejected.
  if (rest.empty() || rest[0] != quote || rest.size() != 1) return {{}, ErrSyntax};
  return {std::move(out), {}};
}

std::string QuoteRune(char32_t r) {
  std::string out;
  AppendQuotedRune(out, r, false);
  return out;
}

std::string QuoteRuneToASCII(char32_t r) {
  std::string out;
  AppendQuotedRune(out, r, true);
  return out;
}

std::string QuoteRuneToGraphic(char32_t r) {
  std::string out;
  AppendQuotedRune(out, r, false, true);
  return out;
}

// Multi-byte runes are allowed except U+FEFF. Invalid bytes, control characters other than tab,
// the backquote and DEL are not.
bool CanBackquote(std::string_view s) noexcept {
  while (!s.empty()) {
    DecodedRune d = DecodeRune(s);
    s.remove_prefix(d.size);
    if (d.size > 1) {
      if (d.rune == 0xFEFF) return false;
      continue;
    }
    if (d.rune == kRuneError) return false;
    if ((d.rune < ' ' && d.rune != '\t') || d.rune == '`' || d.rune == 0x7F) return false;
  }
  return true;
}

// ---- Floating point ------------------------------------------------------
//
// The digits come from std::to_chars, which gives both the shortest
// round-trip form and correctly rounded fixed precisions (ties to even, as
// Go's decimal rounding). The layout around them follows Go's ftoa.

namespace {

// A decimal value 0.d[0]d[1]... × 10^dp without leading or trailing zeros;
// zero is no digits and dp 0.
struct DecimalDigits {
  // The digits have no decimal point; for example, 123.45 is d = "12345" with dp 3.
  std::string d;
  int dp = 0;
};

// Reads the output of std::to_chars (fixed or scientific, no sign).
DecimalDigits ParseCharsOutput(std::string_view s) {
  DecimalDigits r;
  int int_digits = 0;
  bool seen_point = false;
  int exp = 0;
  for (size_t i = 0; i < s.size(); i++) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      r.d.push_back(c);
      if (!seen_point) int_digits++;
    } else if (c == '.') {
      seen_point = true;
    } else if (c == 'e') {
      // std::from_chars rejects a leading '+', so the '+' is skipped here.
      std::from_chars(s.data() + i + 1 + (s[i + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
      break;
    }
  }
  // For "1.2345e+02", int_digits is 1 and exp is 2, so dp is 3. For fixed "0.0012", dp is 1 and
  // the digits are "00012"; stripping three leading zeros below gives "12" with dp -2.
  r.dp = int_digits + exp;
  size_t lead = 0;
  while (lead < r.d.size() && r.d[lead] == '0') lead++;
  r.d.erase(0, lead);
  r.dp -= static_cast<int>(lead);
  while (!r.d.empty() && r.d.back() == '0') r.d.pop_back();
  // Zero is normalised to no digits and dp 0.
  if (r.d.empty()) r.dp = 0;
  return r;
}

template <class F>
DecimalDigits ToDigits(F v, std::chars_format fmt, int prec) {
  // The 400 spare bytes cover the up to 309 integer digits of a double in fixed form; the
  // requested precision is added on top.
  std::string buf(static_cast<size_t>(std::max(prec, 0)) + 400, '\0');
  // A negative precision asks for the shortest digits that round-trip.
  std::to_chars_result res = prec < 0 ? std::to_chars(buf.data(), buf.data() + buf.size(), v, fmt)
                                      : std::to_chars(buf.data(), buf.data() + buf.size(), v, fmt, prec);
  return ParseCharsOutput(std::string_view(buf.data(), static_cast<size_t>(res.ptr - buf.data())));
}

void FmtE(std::string& out, bool neg, const DecimalDigits& d, int prec, char fmt) {
  if (neg) out.push_back('-');
  const int nd = static_cast<int>(d.d.size());
  // With no digits (zero), a single 0 is printed. For d = "123", dp 3 and prec 2, this yields
  // 1.23e+02.
  out.push_back(nd != 0 ? d.d[0] : '0');
  if (prec > 0) {
    out.push_back('.');
    int i = 1;
    int m = std::min(nd, prec + 1);
    if (i < m) {
      out.append(d.d, static_cast<size_t>(i), static_cast<size_t>(m - i));
      i = m;
    }
    // Trailing zeros were stripped from the digits, so they are restored here up to the precision.
    for (; i <= prec; i++) out.push_back('0');
  }
  out.push_back(fmt);
  // The exponent is dp - 1 and is printed with at least two digits.
  int exp = nd == 0 ? 0 : d.dp - 1;
  if (exp < 0) {
    out.push_back('-');
    exp = -exp;
  } else {
    out.push_back('+');
  }
  if (exp < 10) {
    out.push_back('0');
    out.push_back(static_cast<char>('0' + exp));
  } else if (exp < 100) {
    out.push_back(static_cast<char>('0' + exp / 10));
    out.push_back(static_cast<char>('0' + exp % 10));
  } else {
    out.push_back(static_cast<char>('0' + exp / 100));
    out.push_back(static_cast<char>('0' + (exp / 10) % 10));
    out.push_back(static_cast<char>('0' + exp % 10));
  }
}

void FmtF(std::string& out, bool neg, const DecimalDigits& d, int prec) {
  if (neg) out.push_back('-');
  const int nd = static_cast<int>(d.d.size());
  // The integer part is the leading digits padded with zeros up to dp; for example, d = "12" with
  // dp 4 prints 1200. When dp ≤ 0 the integer part is 0.
  if (d.dp > 0) {
    int m = std::min(nd, d.dp);
    out.append(d.d, 0, static_cast<size_t>(m));
    for (; m < d.dp; m++) out.push_back('0');
  } else {
    out.push_back('0');
  }
  if (prec > 0) {
    out.push_back('.');
    for (int i = 1; i <= prec; i++) {
      // Fraction digit i is d[dp + i - 1], or 0 when outside the digits. For d = "12", dp -2 and
      // prec 4, j runs -2..1 and gives 0.0012.
      int j = d.dp + i - 1;
      out.push_back(j >= 0 && j < nd ? d.d[static_cast<size_t>(j)] : '0');
    }
  }
}

// Rounds a double to float as IEEE conversion does, without relying on the
// language for values beyond the float range (which round to FLT_MAX when
// less than half a unit above it, else to infinity).
float ToFloat32(double f) {
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr double kHalfUlp = 0x1p103;  // half the spacing of floats at FLT_MAX
  if (std::isfinite(f) && std::fabs(f) > kMax) {
    const float inf = std::numeric_limits<float>::infinity();
    // A value exactly half a unit above goes to infinity: ties round to the even neighbour, and
    // FLT_MAX has an odd mantissa.
    const float r = std::fabs(f) < kMax + kHalfUlp ? std::numeric_limits<float>::max() : inf;
    return f < 0 ? -r : r;
  }
  return static_cast<float>(f);
}

// The binary forms work on the stored mantissa and exponent: `mant` holds
// the significand with its implicit top bit, the value is mant * 2^(exp -
// mantBits).

// %b: -ddddp±ddd, the decimal mantissa and binary exponent.
void FmtB(std::string& out, bool neg, uint64_t mant, int exp, int mantBits) {
  if (neg) out.push_back('-');
  // For example, 1.0 as a double has mant 2^52 and exp 0 and prints 4503599627370496p-52.
  out += std::to_string(mant);
  out.push_back('p');
  exp -= mantBits;
  if (exp >= 0) out.push_back('+');
  out += std::to_string(exp);
}

// %x: -0x1.hhhhp±dd (or 0x0p+00), rounded to `prec` hex digits (half to even)
// unless prec is negative, which prints as many as needed.
void FmtX(std::string& out, int prec, char fmt, bool neg, uint64_t mant, int exp, int mantBits) {
  // Normalises the leading digit into bits 60–63 so that each later 4-bit step reads one hex
  // digit. A denormal is shifted left until its top bit reaches bit 60, and exp drops by one per
  // shift.
  if (mant == 0) exp = 0;
  // The leading 1 (if any) goes to bit 60.
  mant <<= 60 - mantBits;
  while (mant != 0 && (mant & (uint64_t{1} << 60)) == 0) {
    mant <<= 1;
    exp--;
  }
  if (prec >= 0 && prec < 15) {
    const unsigned shift = static_cast<unsigned>(prec * 4);
    const uint64_t extra = (mant << shift) & ((uint64_t{1} << 60) - 1);
    mant >>= 60 - shift;
    // extra holds the dropped bits on the same scale as bit 60, so 1 << 59 is exactly half. OR-ing
    // in the low bit makes a tie round up only when the kept digits are odd. For 1.5 at precision
    // 0, extra is 2^59 and mant is 1, so the result rounds to 2, overflows bit 61, and prints
    // 0x1p+01.
    if ((extra | (mant & 1)) > (uint64_t{1} << 59)) mant++;
    mant <<= 60 - shift;
    if ((mant & (uint64_t{1} << 61)) != 0) {
      // Rounded up past the leading digit.
      mant >>= 1;
      exp++;
    }
  }
  std::string_view hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  if (neg) out.push_back('-');
  out.push_back('0');
  out.push_back(fmt);
  // The leading digit is 1, or 0 only for zero.
  out.push_back(static_cast<char>('0' + ((mant >> 60) & 1)));
  mant <<= 4;  // drop the leading digit
  // A negative precision prints digits until the mantissa is exhausted, so 1.5 prints as 0x1.8p+00
  // with no trailing zeros.
  if (prec < 0 && mant != 0) {
    out.push_back('.');
    while (mant != 0) {
      out.push_back(hex[(mant >> 60) & 15]);
      mant <<= 4;
    }
  } else if (prec > 0) {
    out.push_back('.');
    for (int i = 0; i < prec; i++) {
      out.push_back(hex[(mant >> 60) & 15]);
      mant <<= 4;
    }
  }
  out.push_back(fmt == 'X' ? 'P' : 'p');
  if (exp < 0) {
    out.push_back('-');
    exp = -exp;
  } else {
    out.push_back('+');
  }
  // The binary exponent is printed with at least two digits.
  if (exp < 10) out.push_back('0');
  out += std::to_string(exp);
}

}  // namespace

void AppendFloat(std::string& out, double f, char fmt, int prec, int bitSize) {
  // A 32-bit value is rounded to float first, so both the digit forms and the bit forms describe
  // the float.
  if (bitSize == 32) f = static_cast<double>(ToFloat32(f));
  if (std::isnan(f)) {
    out += "NaN";
    return;
  }
  if (std::isinf(f)) {
    out += f < 0 ? "-Inf" : "+Inf";
    return;
  }
  if (fmt == 'b' || fmt == 'x' || fmt == 'X') {
    uint64_t mant;
    int exp, mantBits, bias;
    bool neg;
    if (bitSize == 32) {
      const auto bits = std::bit_cast<uint32_t>(static_cast<float>(f));
      neg = (bits >> 31) != 0;
      exp = static_cast<int>((bits >> 23) & 0xFF);
      mant = bits & ((uint32_t{1} << 23) - 1);
      mantBits = 23;
      bias = -127;
    } else {
      const auto bits = std::bit_cast<uint64_t>(f);
      neg = (bits >> 63) != 0;
      exp = static_cast<int>((bits >> 52) & 0x7FF);
      mant = bits & ((uint64_t{1} << 52) - 1);
      mantBits = 52;
      bias = -1023;
    }
    // An exponent field of 0 (zero or denormal) has no implicit bit and is scaled as if the field
    // were 1. Double 1.0 has field 1023, so exp becomes 0 and mant gains bit 52.
    if (exp == 0) {
      exp++;  // denormal
    } else {
      mant |= uint64_t{1} << mantBits;
    }
    exp += bias;
    if (fmt == 'b') {
      FmtB(out, neg, mant, exp, mantBits);
    } else {
      FmtX(out, prec, fmt, neg, mant, exp, mantBits);
    }
    return;
  }
  // An unknown format letter is echoed as % and the letter, for example %z.
  if (fmt != 'e' && fmt != 'E' && fmt != 'f' && fmt != 'g' && fmt != 'G') {
    out.push_back('%');
    out.push_back(fmt);
    return;
  }
  // signbit keeps -0.0 negative, so it prints with a minus sign.
  const bool neg = std::signbit(f);
  const double a = std::fabs(f);
  const bool shortest = prec < 0;
  DecimalDigits d;
  if (shortest) {
    d = bitSize == 32 ? ToDigits(static_cast<float>(a), std::chars_format::scientific, -1)
                      : ToDigits(a, std::chars_format::scientific, -1);
    const int nd = static_cast<int>(d.d.size());
    switch (fmt) {
      case 'e':
      case 'E':
        // The shortest mode derives the precision from the digits. For 0.001 (d = "1", dp -2), %e
        // uses precision 0 and prints 1e-03, while %f uses 1 - (-2) = 3 and prints 0.001.
        prec = std::max(nd - 1, 0);
        break;
      case 'f':
        prec = std::max(nd - d.dp, 0);
        break;
      default:
        prec = nd;
        break;
    }
  } else if (fmt == 'f') {
    d = ToDigits(a, std::chars_format::fixed, prec);
  } else if (fmt == 'e' || fmt == 'E') {
    d = ToDigits(a, std::chars_format::scientific, prec);
  } else {
    // For %g the precision counts significant digits, and 0 is treated as 1.
    if (prec == 0) prec = 1;
    d = ToDigits(a, std::chars_format::scientific, prec - 1);
  }

  switch (fmt) {
    case 'e':
    case 'E':
      FmtE(out, neg, d, prec, fmt);
      return;
    case 'f':
      FmtF(out, neg, d, prec);
      return;
    default: {
      const int nd = static_cast<int>(d.d.size());
      int eprec = prec;
      // When every digit lies before the decimal point, an explicit precision larger than the
      // digit count stops acting as the switch-over point for exponent form.
      if (eprec > nd && nd >= d.dp) eprec = nd;
      // The shortest form decides between %e and %f as if for precision 6.
      if (shortest) eprec = 6;
      const int exp = d.dp - 1;
      // Exponent form is used below 1e-4 or from eprec digits up. In shortest mode, 123456 stays
      // 123456, but 1234567 prints 1.234567e+06 and 1e21 prints 1e+21.
      if (exp < -4 || exp >= eprec) {
        if (prec > nd) prec = nd;
        // %e counts digits after the point, hence prec - 1. fmt + 'e' - 'g' maps g to e and G to
        // E.
        FmtE(out, neg, d, prec - 1, static_cast<char>(fmt + 'e' - 'g'));
        return;
      }
      if (prec > d.dp) prec = nd;
      // For shortest 0.0001 (d = "1", dp -3), exp is -4, so fixed form is used with 1 - (-3) = 4
      // decimals: 0.0001.
      FmtF(out, neg, d, std::max(prec - d.dp, 0));
      return;
    }
  }
}

std::string FormatFloat(double f, char fmt, int prec, int bitSize) {
  std::string out;
  AppendFloat(out, f, fmt, prec, bitSize);
  return out;
}

// ---- Sprintf / Errorf ----------------------------------------------------

namespace gofmt_internal {
namespace {

// Go's fmt.pp: the output buffer, the flags of the verb being printed and
// the %w state of Errorf; one value under one verb is VerbPrinter's.
class Printer {
 public:
  // wrap is set for Errorf only; wrapped receives the error given to a valid %w.
  Printer(bool wrap, Error* wrapped) : wrap_errs_(wrap), wrapped_out_(wrapped) {}

  std::string DoPrintf(std::string_view format, std::span<const Arg> args);

  // Element printing for lists (called through EmitFn).
  static void EmitElement(void* ctx, const Arg& elem) {
    auto* p = static_cast<Printer*>(ctx);
    // list_count_ counts the elements of the innermost list so that only the first has no leading
    // space. list_verb_ and list_depth_ come from PrintList.
    if (p->list_count_++ > 0) p->buf_.push_back(' ');
    p->PrintArg(elem, p->list_verb_, p->list_depth_);
  }

 private:
  // -- pp level: one argument with one verb.
  static std::string_view TypeName(const Arg& a) {
    // An error that wraps another reports Go's wrapping type name; all others report the Arg's own
    // type text.
    if (a.kind == Kind::kError && static_cast<const Error*>(a.obj)->Unwrap()) return "*fmt.wrapError";
    return a.type;
  }

  static bool IsNilError(const Arg& a) { return a.kind == Kind::kError && !*static_cast<const Error*>(a.obj); }

  // Writes %!verb(type=value), or %!verb(<nil>) with no value. erroring_ makes the nested PrintArg
  // skip HandleMethods so the raw value is shown.
  void BadVerb(char32_t verb, const Arg* a) {
    erroring_ = true;
    buf_ += "%!";
    AppendRune(buf_, verb);
    buf_.push_back('(');
    if (a != nullptr && !IsNilError(*a)) {
      buf_ += TypeName(*a);
      buf_.push_back('=');
      PrintArg(*a, 'v', 0);
    } else {
      buf_ += "<nil>";
    }
    buf_.push_back(')');
    erroring_ = false;
  }

  void FmtIntegerVerb(const Arg& a, char32_t verb) {
    if (!fmt_.FormatInteger(a.u, a.is_signed, verb)) BadVerb(verb, &a);
  }

  void FmtFloatVerb(const Arg& a, char32_t verb) {
    if (!fmt_.FormatFloat(a.f, a.float_bits, verb)) BadVerb(verb, &a);
  }

  void FmtString(std::string_view s, char32_t verb, const Arg& a) {
    if (!fmt_.FormatString(s, verb)) BadVerb(verb, &a);
  }

  void FmtBytes(const Arg& a, char32_t verb) {
    if (fmt_.FormatBytes(a.s, a.u == 0, verb, "[]byte")) return;
    // Any other verb applies to each byte, as to the elements of a list.
    buf_.push_back('[');
    for (size_t i = 0; i < a.s.size(); i++) {
      if (i > 0) buf_.push_back(' ');
      // Each byte is printed as a uint8 element at depth 1, so a verb that does not fit integers
      // yields a bad-verb report per byte.
      Arg e{};
      e.kind = Kind::kInt;
      e.type = "uint8";
      e.u = static_cast<uint8_t>(a.s[i]);
      PrintArg(e, verb, 1);
    }
    buf_.push_back(']');
  }

  // Go's handleMethods: %w, and the text of errors and String() types.
  // Returns whether the argument was printed.
  bool HandleMethods(const Arg& a, char32_t& verb) {
    // Inside a bad-verb report, no method is applied.
    if (erroring_) return false;
    if (verb == 'w') {
      // %w is valid only for a non-nil error, only in Errorf, and only once. Any misuse clears the
      // recorded error and disables wrapping, so the result of Errorf then wraps nothing.
      if (a.kind != Kind::kError || IsNilError(a) || !wrap_errs_ || wrapped_ != nullptr) {
        wrapped_ = nullptr;
        wrap_errs_ = false;
        BadVerb(verb, &a);
        return true;
      }
      wrapped_ = static_cast<const Error*>(a.obj);
      // After recording, the wrapped error prints like %v.
      verb = 'v';
    }
    // %#v bypasses error and String() text.
    if (f_.sharpV) return false;
    switch (verb) {
      case 'v':
      case 's':
      case 'x':
      case 'X':
      case 'q':
        if (a.kind == Kind::kError && !IsNilError(a)) {
          FmtString(static_cast<const Error*>(a.obj)->Message(), verb, a);
          return true;
        }
        if (a.kind == Kind::kStringer) {
          FmtString(a.to_string(a.obj), verb, a);
          return true;
        }
        return false;
      default:
        return false;
    }
  }

  void PrintList(const Arg& a, char32_t verb, int depth) {
    buf_.push_back('[');
    // Saves the enclosing list's state so that a nested list does not disturb its separator count
    // or verb; the state is restored after the elements are printed.
    const char32_t old_verb = list_verb_;
    const int old_depth = list_depth_;
    const int old_count = list_count_;
    list_verb_ = verb;
    list_depth_ = depth + 1;
    list_count_ = 0;
    // EmitElement reads the list_ fields set just above, so they must be assigned before this
    // call.
    a.each(a.obj, &Printer::EmitElement, this);
    list_verb_ = old_verb;
    list_depth_ = old_depth;
    list_count_ = old_count;
    buf_.push_back(']');
  }

 public:
  void PrintArg(const Arg& a, char32_t verb, int depth) {
    if (depth > 0) {
      // Elements of lists go through the method checks first, whatever
      // their kind; a nil error element prints as <nil>.
      if (HandleMethods(a, verb)) return;
      if (IsNilError(a)) {
        buf_ += "<nil>";
        return;
      }
    } else if (IsNilError(a)) {
      // A top-level nil error prints as padded <nil> under %v and %T; any other verb gives
      // %!verb(<nil>).
      if (verb == 'T' || verb == 'v') {
        fmt_.Pad("<nil>");
      } else {
        BadVerb(verb, nullptr);
      }
      return;
    }
    if (verb == 'T') {
      fmt_.String(TypeName(a));
      return;
    }
    switch (a.kind) {
      case Kind::kBool:
        if (!fmt_.FormatBool(a.u != 0, verb)) BadVerb(verb, &a);
        return;
      case Kind::kInt:
        FmtIntegerVerb(a, verb);
        return;
      case Kind::kFloat:
        FmtFloatVerb(a, verb);
        return;
      case Kind::kString:
        FmtString(a.s, verb, a);
        return;
      case Kind::kBytes:
        FmtBytes(a, verb);
        return;
      case Kind::kError:
      case Kind::kStringer:
        if (depth == 0 && HandleMethods(a, verb)) return;
        // An error or stringer whose verb HandleMethods declined is a bad verb, except within a
        // bad-verb report, where an error prints as &{message} and a stringer as its text.
        if (erroring_) {
          // The value inside a bad-verb report.
          if (a.kind == Kind::kError) {
            buf_ += "&{";
            buf_ += static_cast<const Error*>(a.obj)->Message();
            buf_ += "}";
          } else {
            buf_ += a.to_string(a.obj);
          }
          return;
        }
        BadVerb(verb, &a);
        return;
      case Kind::kList:
        // At the top level a list still goes through HandleMethods, so %w on a list is reported as
        // a bad verb.
        if (depth == 0 && HandleMethods(a, verb)) return;
        PrintList(a, verb, depth);
        return;
    }
  }

 private:
  // buf_ and f_ must stay declared before fmt_, which is constructed with references to them.
  std::string buf_;
  FmtFlags f_;
  VerbPrinter fmt_{buf_, f_};
  bool erroring_ = false;
  bool wrap_errs_;
  Error* wrapped_out_;
  // Points into the caller's argument list, so it is valid only during DoPrintf; it is copied out
  // at the end.
  const Error* wrapped_ = nullptr;
  char32_t list_verb_ = 'v';
  int list_depth_ = 0;
  int list_count_ = 0;
};

std::string Printer::DoPrintf(std::string_view format, std::span<const Arg> args) {
  const size_t end = format.size();
  size_t arg_num = 0;
  size_t i = 0;
  while (i < end) {
    const size_t last = i;
    while (i < end && format[i] != '%') i++;
    if (i > last) buf_.append(format.substr(last, i - last));
    if (i >= end) break;
    i++;  // the '%'
    // Flags, width and precision are reset for every verb.
    f_ = FmtFlags{};
    while (i < end && f_.Parse(format[i])) i++;
    const FmtNum w = ParseFmtNum(format, i, format.size());
    f_.wid = w.num;
    f_.widPresent = w.ok;
    i = w.next;
    // A '.' that is the last byte is not taken as a precision and is read as the verb instead.
    if (i + 1 < end && format[i] == '.') {
      i++;
      const FmtNum p = ParseFmtNum(format, i, format.size());
      f_.prec = p.num;
      f_.precPresent = true;  // "%.f" means precision 0
      i = p.next;
    }
    if (i >= end) {
      buf_ += "%!(NOVERB)";
      break;
    }
    DecodedRune vr = DecodeRune(format.substr(i));
    const char32_t verb = vr.rune;
    i += vr.size;
    if (verb == '%') {
      buf_.push_back('%');  // takes no argument, ignores width and precision
    } else if (arg_num >= args.size()) {
      buf_ += "%!";
      AppendRune(buf_, verb);
      buf_ += "(MISSING)";
    } else {
      if (verb == 'v') f_.MoveToV();
      PrintArg(args[arg_num], verb, 0);
      arg_num++;
    }
  }
  // Unused arguments are listed with fresh flags, as %!(EXTRA type=value, ...).
  if (arg_num < args.size()) {
    f_ = FmtFlags{};
    buf_ += "%!(EXTRA ";
    for (size_t k = arg_num; k < args.size(); k++) {
      if (k > arg_num) buf_ += ", ";
      if (IsNilError(args[k])) {
        buf_ += "<nil>";
      } else {
        buf_ += TypeName(args[k]);
        buf_.push_back('=');
        PrintArg(args[k], 'v', 0);
      }
    }
    buf_.push_back(')');
  }
  // The wrapped error is copied out only when the caller supplied a destination and a valid %w was
  // seen.
  if (wrapped_out_ != nullptr && wrapped_ != nullptr) *wrapped_out_ = *wrapped_;
  // buf_ is moved out, so a Printer formats only once; Format builds a new one per call.
  return std::move(buf_);
}

}  // namespace

std::string Format(std::string_view format, std::span<const Arg> args, bool wrap, Error* wrapped) {
  Printer p(wrap, wrapped);
  return p.DoPrintf(format, args);
}

}  // namespace gofmt_internal
std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns malloc'd memory, hence free as the deleter. On any failure the mangled
  // name is returned unchanged.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string Demangle(const std::type_info& ti) { return Demangle(ti.name()); }

}  // namespace core
