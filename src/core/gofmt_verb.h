// core/gofmt_verb.h: one value under one fmt verb, as Go's fmt prints it.
//
// Defines `FmtFlags` (the flags, width and precision of a verb) and
// `VerbPrinter`, the one formatter of Go's fmt verbs for the value kinds
// that need no runtime to print: booleans, integers (also as runes and code
// points), floats, complex numbers, strings, byte slices and pointers
// (their addresses). Both printers with Go's fmt behaviour use it: core's
// Sprintf/Errorf (gofmt.h) and the Go interpreter's fmt package. They keep
// what is theirs: parsing the format, choosing the verb's kind, walking
// lists, structs and maps, methods (Error, String, Format), %T, %w and the
// "%!verb(type=value)" reports, for which a `Format*` call answering false
// hands the value back.
//
// The verbs (Go 1.19's output, with the flags '+' '-' '#' ' ' '0', width
// and precision):
//   bool: t v
//   integers: v d b o O x X c q U (%#v of an unsigned value is hexadecimal)
//   floats: v b e E f F g G x X; complex numbers the same, as "(re+imi)"
//   strings: v s q x X (%#v quotes)
//   byte slices: v d s q x X (%v and %d print "[1 2 3]", %#v the typed
//     hexadecimal list); other verbs apply to each byte (the caller's walk)
//   pointers: v p, and b o d x X on the address
//
// Thread safety: a VerbPrinter writes into its caller's buffer and flags;
// one per printer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The flags, width and precision of the verb being printed (Go's fmtFlags
// with the width and precision beside them). plusV and sharpV are '+' and
// '#' given to %v, which the printer moves out of plus and sharp.
struct FmtFlags {
  bool plus = false, minus = false, sharp = false, space = false, zero = false;
  bool plusV = false, sharpV = false;
  bool widPresent = false, precPresent = false;
  int wid = 0, prec = 0;

  // Takes `c` as a flag of the format ('#', '0', '+', '-', ' '); false when
  // it is none. '-' pads on the right, so it turns '0' off for good.
  bool Parse(char c) noexcept {
    switch (c) {
      case '#':
        sharp = true;
        return true;
      case '0':
        zero = !minus;
        return true;
      case '+':
        plus = true;
        return true;
      case '-':
        minus = true;
        zero = false;
        return true;
      case ' ':
        space = true;
        return true;
      default:
        return false;
    }
  }
  // For %v: '#' and '+' become its own forms (sharpV, plusV).
  void MoveToV() noexcept {
    sharpV = sharp;
    sharp = false;
    plusV = plus;
    plus = false;
  }
};

// A decimal number of a format at s[start:end) (a width, a precision or an
// argument index): its value, whether there were digits, and the index
// after them. An absurd number (over a million) gives no number and `end`,
// as Go gives up on it.
struct FmtNum {
  int num = 0;
  bool ok = false;
  size_t next = 0;
};
FmtNum ParseFmtNum(std::string_view s, size_t start, size_t end) noexcept;

class VerbPrinter {
 public:
  // Writes to `buf` under `flags`, both the caller's and outliving this.
  VerbPrinter(std::string& buf, FmtFlags& flags) noexcept : buf_(buf), f_(flags) {}
  VerbPrinter(const VerbPrinter&) = delete;
  VerbPrinter& operator=(const VerbPrinter&) = delete;

  // ---- By kind: false when the verb does not apply (nothing is written).

  bool FormatBool(bool b, char32_t verb);
  bool FormatInteger(uint64_t u, bool isSigned, char32_t verb);
  // `size`: 32 or 64, the bits of the float (64 or 128 for complex).
  bool FormatFloat(double f, int size, char32_t verb);
  bool FormatComplex(double re, double im, int size, char32_t verb);
  bool FormatString(std::string_view s, char32_t verb);
  // `typeName` opens the %#v form ("[]byte{0x1, 0x2}", "[]byte(nil)").
  // False for the verbs that apply to each byte.
  bool FormatBytes(std::string_view b, bool isNil, char32_t verb, std::string_view typeName);
  // An address (0: nil); `typeName` for the %#v form "(*T)(0xc000...)".
  bool FormatPointer(uint64_t u, char32_t verb, std::string_view typeName);

  // ---- The primitives (Go's fmt methods), for what the printers compose.

  // `s` padded to the width by rune count (spaces, or zeros with '0').
  void Pad(std::string_view s);
  // n bytes of padding.
  void WritePadding(int n);
  // `s` under %s: cut to the precision in runes, padded.
  void String(std::string_view s);
  // `u` in hexadecimal, with "0x" when `leading0x` (the sharp flag set aside).
  void Hex0x64(uint64_t u, bool leading0x);

 private:
  void Integer(uint64_t u, int base, bool isSigned, char32_t verb, bool upper);
  void Unicode(uint64_t u);
  void Char(uint64_t u);
  void QuotedChar(uint64_t u);
  void Float(double v, int size, char verb, int prec);
  void Quoted(std::string_view s);
  void HexBytes(std::string_view s, bool upper);
  std::string_view Truncate(std::string_view s) const;
  // Pad with the zero flag set aside (numbers already filled, texts).
  void PadNoZero(std::string_view s);

  std::string& buf_;
  FmtFlags& f_;
};

}  // namespace core
