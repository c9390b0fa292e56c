// core/strconv.h: Go's strconv number parsers, for every package that
// reads numbers as Go does (configuration files, the inibind scanners, the
// Go interpreter's strconv and fmt scanning).
//
// Defines `ParseUint`, `ParseInt` and `ParseFloat` with strconv's syntax
// and outcomes, each giving a `NumErr` instead of an error value: callers
// word their own errors ("strconv.ParseUint: parsing \"x\": invalid
// syntax" and the like; `NumErrText` is strconv's text of the common two).
//   - ParseUint(s, base, bitSize): base 2 to 36, or 0 for Go's literal
//     prefixes ("0b", "0o", "0x", a leading "0" for octal) with underscores
//     allowed between digits and after a prefix; bitSize 0 means 64. A
//     value beyond bitSize bits is kRange with the largest value.
//   - ParseInt: the same after an optional sign; kRange gives the nearest
//     limit of the signed range.
//   - ParseFloat(s, bitSize): decimal or hexadecimal ("0x1.8p3") mantissas,
//     exponents, underscores as Go takes them, "inf", "infinity" and "nan"
//     in any case; bitSize 32 rounds to the nearest float32. Overflow is
//     kRange with a signed infinity; underflow is not an error.
// On kSyntax, kBase and kBitSize the value is 0.
//
// Thread safety: pure functions.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

enum class NumErr : uint8_t {
  kNone,
  kSyntax,   // "invalid syntax"
  kRange,    // "value out of range"
  kBase,     // base not 0 and not in 2..36
  kBitSize,  // bitSize not in 0..64
};

// strconv's text of kSyntax and kRange ("" for the others, whose texts name
// the base or bit size).
std::string_view NumErrText(NumErr e) noexcept;

template <class T>
struct ParsedNum {
  T value = 0;
  NumErr err = NumErr::kNone;
};

ParsedNum<uint64_t> ParseUint(std::string_view s, int base, int bitSize) noexcept;
ParsedNum<int64_t> ParseInt(std::string_view s, int base, int bitSize) noexcept;
// bitSize 32 or 64 (any other is taken as 64).
ParsedNum<double> ParseFloat(std::string_view s, int bitSize);

// Go's underscoreOK: in a number literal with an optional sign and base
// prefix, every underscore stands between digits or after the prefix.
bool UnderscoreOK(std::string_view s) noexcept;

}  // namespace core
