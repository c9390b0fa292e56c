/*
 * Implements VerbPrinter. Each `Format*` method checks whether its verb applies to the value's
 * kind and passes the value to a private primitive (Integer, Float, Unicode, HexBytes, Quoted and
 * others). The primitive builds the text and ends in Pad or PadNoZero, which append to the
 * caller's buffer. Both the buffer and the flags belong to the caller. Methods that change a flag
 * for one step (zero, sharp, plus) put it back before returning, so the caller sees its flags
 * unchanged. Widths are counted in runes, not bytes.
 */
#include "core/gofmt_verb.h"

#include <algorithm>

#include "core/gofmt.h"

namespace core {

namespace {

// Index 16 holds the letter of the "0x" prefix, so the prefix takes the same case as the digits of
// %x or %X.
constexpr std::string_view kLowerDigits = "0123456789abcdefx";
constexpr std::string_view kUpperDigits = "0123456789ABCDEFX";

// Each invalid byte counts as one rune, and every step removes at least one byte, so the loop
// always ends. For example, "h\xffé" counts 3.
size_t RuneCount(std::string_view s) noexcept {
  size_t n = 0;
  while (!s.empty()) {
    s.remove_prefix(std::max<size_t>(1, DecodeRune(s).size));
    ++n;
  }
  return n;
}

// Values above kMaxRune become U+FFFD here; surrogates are passed on, and AppendRune and QuoteRune
// replace them.
char32_t AsRune(uint64_t u) noexcept { return u > kMaxRune ? kRuneError : static_cast<char32_t>(u); }

}  // namespace

// An empty range gives ok=false with next=end. For "12x", num is 12, ok is true and next stops at
// 'x'.
FmtNum ParseFmtNum(std::string_view s, size_t start, size_t end) noexcept {
  FmtNum r;
  if (start >= end) {
    r.next = end;
    return r;
  }
  for (r.next = start; r.next < end && s[r.next] >= '0' && s[r.next] <= '9'; ++r.next) {
    // The check runs before each multiply, so num stays below about 10,000,010 and cannot overflow
    // an int.
    if (r.num > 1000000) return {0, false, end};
    r.num = r.num * 10 + (s[r.next] - '0');
    r.ok = true;
  }
  return r;
}

// ---- primitives ----

void VerbPrinter::WritePadding(int n) {
  // A text already wider than the width gives a negative n, and nothing is written.
  if (n <= 0) return;
  buf_.append(static_cast<size_t>(n), f_.zero ? '0' : ' ');
}

void VerbPrinter::Pad(std::string_view s) {
  // A width of 0 counts as no width.
  if (!f_.widPresent || f_.wid == 0) {
    buf_ += s;
    return;
  }
  // For example, "é" under %3s gets 2 bytes of padding, not 1.
  const int width = f_.wid - static_cast<int>(RuneCount(s));
  if (!f_.minus) {
    WritePadding(width);
    buf_ += s;
  } else {
    buf_ += s;
    WritePadding(width);
  }
}

void VerbPrinter::PadNoZero(std::string_view s) {
  const bool oldZero = f_.zero;
  f_.zero = false;
  Pad(s);
  f_.zero = oldZero;
}

// The digits are built from the lowest up and reversed at the end, the
// precision's zeros, the base prefix and the sign appended on the way.
void VerbPrinter::Integer(uint64_t u, int base, bool isSigned, char32_t verb, bool upper) {
  const std::string_view digits = upper ? kUpperDigits : kLowerDigits;
  const bool negative = isSigned && static_cast<int64_t>(u) < 0;
  // Unsigned negation gives the magnitude; for INT64_MIN the bits stay 0x8000000000000000, which
  // prints 9223372036854775808.
  if (negative) u = 0 - u;
  int prec = 0;
  if (f_.precPresent) {
    prec = f_.prec;
    // Precision 0 and value 0 print nothing but the padding.
    if (prec == 0 && u == 0) {
      const bool oldZero = f_.zero;
      f_.zero = false;
      WritePadding(f_.wid);
      f_.zero = oldZero;
      return;
    }
  } else if (f_.zero && f_.widPresent) {
    // Zero padding is a precision that leaves room for the sign.
    prec = f_.wid;
    // For example, %05d of -42 sets prec to 4, which gives "0042" and then "-0042", exactly 5
    // wide.
    if (negative || f_.plus || f_.space) --prec;
  }
  std::string num;
  const auto b = static_cast<uint64_t>(base);
  do {
    num += digits[u % b];
    u /= b;
  } while (u != 0);
  while (prec > static_cast<int>(num.size())) num += '0';
  if (f_.sharp) {
    if (base == 2) {
      num += "b0";
    } else if (base == 8) {
      // The octal '0' prefix is added only when the leading digit is not already a zero from the
      // precision: %#.3o of 8 gives "010".
      if (num.back() != '0') num += '0';
    } else if (base == 16) {
      num += digits[16];
      num += '0';
    }
  }
  // %O always gets the "0o" prefix, written reversed as "o0".
  if (verb == 'O') num += "o0";
  if (negative) {
    num += '-';
  } else if (f_.plus) {
    num += '+';
  } else if (f_.space) {
    num += ' ';
  }
  std::reverse(num.begin(), num.end());
  // Zero fill was already applied through prec, so the padding here must be spaces.
  PadNoZero(num);
}

void VerbPrinter::Hex0x64(uint64_t u, bool leading0x) {
  const bool sharp = f_.sharp;
  f_.sharp = leading0x;
  Integer(u, 16, false, 'v', false);
  f_.sharp = sharp;
}

// At least 4 hex digits, or more with a larger precision: 0x41 gives "U+0041", and with '#' it
// gives "U+0041 'A'".
void VerbPrinter::Unicode(uint64_t u) {
  int prec = 4;
  if (f_.precPresent && f_.prec > 4) prec = f_.prec;
  std::string num;
  uint64_t x = u;
  do {
    num += kUpperDigits[x & 0xF];
    x >>= 4;
    --prec;
  } while (x != 0);
  while (prec-- > 0) num += '0';
  num += "+U";
  std::reverse(num.begin(), num.end());
  // The quoted character is added only for a valid, printable rune.
  if (f_.sharp && u <= kMaxRune && IsPrint(static_cast<char32_t>(u))) {
    num += " '";
    AppendRune(num, static_cast<char32_t>(u));
    num += '\'';
  }
  PadNoZero(num);
}

void VerbPrinter::Char(uint64_t u) {
  std::string s;
  AppendRune(s, AsRune(u));
  Pad(s);
}

// '+' switches to quoting that escapes every non-ASCII rune.
void VerbPrinter::QuotedChar(uint64_t u) { Pad(f_.plus ? QuoteRuneToASCII(AsRune(u)) : QuoteRune(AsRune(u))); }

void VerbPrinter::Float(double v, int size, char verb, int prec) {
  if (f_.precPresent) prec = f_.prec;
  // A sign always leads the number while it is worked on: the one
  // AppendFloat writes, else a '+' (dropped at the end unless asked for).
  std::string num = "+";
  AppendFloat(num, v, verb, prec, size);
  // For -1.5, num is "+-1.5"; dropping the placeholder leaves "-1.5". "+Inf" becomes "+Inf" the
  // same way.
  if (num[1] == '-' || num[1] == '+') num.erase(0, 1);
  if (f_.space && num[0] == '+' && !f_.plus) num[0] = ' ';
  // Infinities and NaN are not numbers to pad with zeros.
  if (num[1] == 'I' || num[1] == 'N') {
    // NaN loses its sign unless '+' or ' ' asked for one; an infinity keeps its sign.
    if (num[1] == 'N' && !f_.space && !f_.plus) num.erase(0, 1);
    PadNoZero(num);
    return;
  }
  if (f_.sharp && verb != 'b') {
    // The point is forced and trailing zeros kept; %g (and %x, whose prefix
    // letter counts among the digits as in Go) also pads the significant
    // digits up to the precision.
    int digits = 0;
    // With prec -1, %#g pads to 6 significant digits: for 1.0, '1' leaves 5, the point is added,
    // and then 5 zeros give "1.00000".
    if (verb == 'v' || verb == 'g' || verb == 'G' || verb == 'x') digits = prec == -1 ? 6 : prec;
    std::string tail;
    bool hasPoint = false, sawNonzero = false;
    for (size_t i = 1; i < num.size(); ++i) {
      const char c = num[i];
      if (c == '.') {
        hasPoint = true;
      } else if (c == 'p' || c == 'P' || ((c == 'e' || c == 'E') && verb != 'x' && verb != 'X')) {
        tail = num.substr(i);
        num.resize(i);
        break;
      } else {
        if (c != '0') sawNonzero = true;
        if (sawNonzero) --digits;
      }
    }
    if (!hasPoint) {
      // A lone "0" counts as one significant digit even though sawNonzero stays false, so %#g of 0
      // gives "0.00000".
      if (num.size() == 2 && num[1] == '0') --digits;
      num += '.';
    }
    while (digits-- > 0) num += '0';
    num += tail;
  }
  // The sign is printed when '+' was given or when it is '-' or ' '.
  if (f_.plus || num[0] != '+') {
    // Zero padding goes between the sign and the digits.
    if (f_.zero && f_.widPresent && f_.wid > static_cast<int>(num.size())) {
      // For example, %+08.2f of 3.14159 gives "+3.14" (5 bytes), then 3 zeros go after the sign:
      // "+0003.14".
      buf_ += num[0];
      WritePadding(f_.wid - static_cast<int>(num.size()));
      buf_.append(num, 1);
      return;
    }
    Pad(num);
    return;
  }
  // The placeholder '+' is dropped before padding.
  Pad(std::string_view(num).substr(1));
}

// Cuts after prec runes, with invalid bytes counting one each: "héllo" with precision 2 gives "hé"
// (3 bytes). A precision at or above the rune count returns s whole.
std::string_view VerbPrinter::Truncate(std::string_view s) const {
  if (!f_.precPresent) return s;
  size_t i = 0;
  for (int n = 0; i < s.size(); ++n) {
    if (n == f_.prec) return s.substr(0, i);
    i += std::max<size_t>(1, DecodeRune(s.substr(i)).size);
  }
  return s;
}

void VerbPrinter::String(std::string_view s) { Pad(Truncate(s)); }

void VerbPrinter::Quoted(std::string_view s) {
  s = Truncate(s);
  // With '#', a backquoted form is used when CanBackquote accepts the text; otherwise it falls
  // back to ordinary quoting.
  if (f_.sharp && CanBackquote(s)) {
    std::string q = "`";
    q += s;
    q += '`';
    Pad(q);
    return;
  }
  Pad(f_.plus ? QuoteToASCII(s) : Quote(s));
}

void VerbPrinter::HexBytes(std::string_view s, bool upper) {
  const std::string_view digits = upper ? kUpperDigits : kLowerDigits;
  int length = static_cast<int>(s.size());
  if (f_.precPresent && f_.prec < length) length = f_.prec;
  // The width of the whole: two digits a byte, "0x" before the first (with
  // '#') or before each (with '#' and ' '), and the spaces between.
  int width = 2 * length;
  if (width > 0) {
    if (f_.space) {
      if (f_.sharp) width *= 2;
      width += length - 1;
    } else if (f_.sharp) {
      width += 2;
    }
  } else {
    // Empty input writes only the width's padding.
    if (f_.widPresent) WritePadding(f_.wid);
    return;
  }
  // The padding is written directly because the output is pure ASCII, so width is counted in bytes
  // here.
  if (f_.widPresent && f_.wid > width && !f_.minus) WritePadding(f_.wid - width);
  if (f_.sharp) {
    buf_ += '0';
    buf_ += digits[16];
  }
  for (int i = 0; i < length; ++i) {
    if (f_.space && i > 0) {
      buf_ += ' ';
      if (f_.sharp) {
        buf_ += '0';
        buf_ += digits[16];
      }
    }
    const auto c = static_cast<uint8_t>(s[static_cast<size_t>(i)]);
    buf_ += digits[c >> 4];
    buf_ += digits[c & 0xF];
  }
  if (f_.widPresent && f_.wid > width && f_.minus) WritePadding(f_.wid - width);
}

// ---- by kind ----

bool VerbPrinter::FormatBool(bool b, char32_t verb) {
  if (verb != 't' && verb != 'v') return false;
  Pad(b ? "true" : "false");
  return true;
}

bool VerbPrinter::FormatInteger(uint64_t u, bool isSigned, char32_t verb) {
  switch (verb) {
    case 'v':
      // Only unsigned values switch to "0x" hex under %#v; signed values stay decimal.
      if (f_.sharpV && !isSigned) {
        Hex0x64(u, true);
      } else {
        Integer(u, 10, isSigned, verb, false);
      }
      return true;
    case 'd':
      Integer(u, 10, isSigned, verb, false);
      return true;
    case 'b':
      Integer(u, 2, isSigned, verb, false);
      return true;
    case 'o':
    case 'O':
      Integer(u, 8, isSigned, verb, false);
      return true;
    case 'x':
      Integer(u, 16, isSigned, verb, false);
      return true;
    case 'X':
      Integer(u, 16, isSigned, verb, true);
      return true;
    case 'c':
      Char(u);
      return true;
    case 'q':
      QuotedChar(u);
      return true;
    case 'U':
      Unicode(u);
      return true;
    default:
      return false;
  }
}

bool VerbPrinter::FormatFloat(double f, int size, char32_t verb) {
  switch (verb) {
    case 'v':
      // %v is %g with the fewest digits that read back as the same value.
      Float(f, size, 'g', -1);
      return true;
    case 'b':
    case 'g':
    case 'G':
    case 'x':
    case 'X':
      Float(f, size, static_cast<char>(verb), -1);
      return true;
    case 'f':
    case 'e':
    case 'E':
      Float(f, size, static_cast<char>(verb), 6);
      return true;
    case 'F':
      // %F is the same as %f; together with %e and %E it has a default precision of 6.
      Float(f, size, 'f', 6);
      return true;
    default:
      return false;
  }
}

bool VerbPrinter::FormatComplex(double re, double im, int size, char32_t verb) {
  switch (verb) {
    case 'v':
    case 'b':
    case 'g':
    case 'G':
    case 'x':
    case 'X':
    case 'f':
    case 'F':
    case 'e':
    case 'E': {
      // The imaginary part always carries its sign.
      const bool oldPlus = f_.plus;
      buf_ += '(';
      // Each part has half the bits: complex128 has float64 parts.
      FormatFloat(re, size / 2, verb);
      // Forcing '+' makes the imaginary part always signed: "(1+2i)", "(1-2i)".
      f_.plus = true;
      FormatFloat(im, size / 2, verb);
      buf_ += "i)";
      f_.plus = oldPlus;
      return true;
    }
    default:
      return false;
  }
}

bool VerbPrinter::FormatString(std::string_view s, char32_t verb) {
  switch (verb) {
    case 'v':
      if (f_.sharpV) {
        Quoted(s);
      } else {
        String(s);
      }
      return true;
    case 's':
      String(s);
      return true;
    case 'x':
      HexBytes(s, false);
      return true;
    case 'X':
      HexBytes(s, true);
      return true;
    case 'q':
      Quoted(s);
      return true;
    default:
      return false;
  }
}

bool VerbPrinter::FormatBytes(std::string_view b, bool isNil, char32_t verb, std::string_view typeName) {
  switch (verb) {
    case 'v':
    case 'd':
      if (f_.sharpV) {
        buf_ += typeName;
        if (isNil) {
          buf_ += "(nil)";
          return true;
        }
        buf_ += '{';
        for (size_t i = 0; i < b.size(); ++i) {
          if (i > 0) buf_ += ", ";
          // Each byte prints as "0x..", so the result reads "[]byte{0x1, 0x2}".
          Hex0x64(static_cast<uint8_t>(b[i]), true);
        }
        buf_ += '}';
      } else {
        buf_ += '[';
        for (size_t i = 0; i < b.size(); ++i) {
          if (i > 0) buf_ += ' ';
          // Width and flags apply to each byte: %3v of {1} gives "[  1]".
          Integer(static_cast<uint8_t>(b[i]), 10, false, verb, false);
        }
        buf_ += ']';
      }
      return true;
    case 's':
      String(b);
      return true;
    case 'x':
      HexBytes(b, false);
      return true;
    case 'X':
      HexBytes(b, true);
      return true;
    case 'q':
      Quoted(b);
      return true;
    default:
      return false;
  }
}

bool VerbPrinter::FormatPointer(uint64_t u, char32_t verb, std::string_view typeName) {
  switch (verb) {
    case 'v':
      if (f_.sharpV) {
        buf_ += '(';
        buf_ += typeName;
        buf_ += ")(";
        if (u == 0) {
          buf_ += "nil";
        } else {
          Hex0x64(u, true);
        }
        buf_ += ')';
      } else if (u == 0) {
        Pad("<nil>");
      } else {
        // Without '#' the address gets "0x"; with '#' the prefix is left off.
        Hex0x64(u, !f_.sharp);
      }
      return true;
    case 'p':
      Hex0x64(u, !f_.sharp);
      return true;
    case 'b':
    case 'o':
    case 'd':
    case 'x':
    case 'X':
      // These verbs print the address as an unsigned integer.
      return FormatInteger(u, false, verb);
    default:
      return false;
  }
}

}  // namespace core
