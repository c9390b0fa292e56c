// inibind/types/scan.h: reading one complete value of a type from a text.
//
// `ScanFully` reads one value in a given form and then insists that nothing
// but blanks follows it, in the manner of Go's fmt scanning:
//   "failed to parse %q as %v: %v"                    no value could be read
//   "failed to parse %q as %v: extra characters %q"   a further word follows
// with the text, the type's name ("int8", "float64") and the reason or the
// extra word.
//
// Forms (named by the scan verbs they stand for):
//   Decimal   an optional sign (signed types only) and decimal digits;
//   Hex, Octal  the same with bare hexadecimal or octal digits;
//   Prefixed  an optional sign (signed types only), then the value's own
//             prefix picks the base: "0x"/"0X" hexadecimal, "0o"/"0O" and a
//             plain leading "0" octal, "0b"/"0B" binary, none decimal; single
//             underscores may stand between digits and after a prefix.
// Floating-point values take a sign, decimal digits with a fraction and an
// exponent, hexadecimal mantissas with a "p" exponent, "inf" and "nan".
//
// Thread safety: reentrant.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/error.h"
#include "core/gofmt.h"

namespace inibind::types {

enum class ScanForm : char { Decimal = 'd', Hex = 'x', Octal = 'o', Prefixed = 'v' };

namespace scan_internal {

// Reads an integer of `bits` bits. On success *out holds the value (two's
// complement bits for signed types).
core::Error ScanInt(std::string_view val, ScanForm form, bool isSigned, int bits, std::string_view typeName,
                    uint64_t* out);
core::Error ScanFloat(std::string_view val, int bits, std::string_view typeName, double* out);
// One word: the text up to the next blank.
core::Error ScanWord(std::string_view val, std::string_view typeName, std::string* out);

// A double as T, rounding to the nearest value and saturating to infinity
// (a plain conversion of an out-of-range value is undefined).
template <class T>
T Narrow(double v) {
  if constexpr (sizeof(T) >= sizeof(double)) {
    return static_cast<T>(v);
  } else {
    constexpr double kMax = static_cast<double>(std::numeric_limits<T>::max());
    if (std::isfinite(v) && std::fabs(v) > kMax) {
      // Halfway above the largest value rounds away to infinity.
      const double half =
          kMax + std::ldexp(1.0, std::numeric_limits<T>::max_exponent - std::numeric_limits<T>::digits - 1);
      if (std::fabs(v) < half) return static_cast<T>(std::copysign(kMax, v));
      return std::copysign(std::numeric_limits<T>::infinity(), static_cast<T>(v > 0 ? 1 : -1));
    }
    return static_cast<T>(v);
  }
}

}  // namespace scan_internal

// Reads one value of T (an integer, floating-point or text type) from `val`
// in the given form (the form matters only for integers). On failure *ptr is
// unchanged.
// The name of T in messages: integers by sign and width ("int8", "uint64"),
// "float32", "float64", "string".
template <class T>
constexpr std::string_view TypeName() {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    constexpr std::string_view s[] = {"int8", "int16", "int32", "int64"};
    constexpr std::string_view u[] = {"uint8", "uint16", "uint32", "uint64"};
    constexpr size_t i = sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : sizeof(T) == 4 ? 2 : 3;
    return std::is_signed_v<T> ? s[i] : u[i];
  } else {
    return core::GoTypeName<T>::value;
  }
}

template <class T>
core::Error ScanFully(T* ptr, std::string_view val, ScanForm form) {
  const std::string_view name = TypeName<T>();
  if constexpr (std::is_same_v<T, bool>) {
    static_assert(!sizeof(T), "booleans are parsed by the boolean parser");
  } else if constexpr (std::is_integral_v<T>) {
    uint64_t v = 0;
    core::Error err = scan_internal::ScanInt(val, form, std::is_signed_v<T>, static_cast<int>(sizeof(T) * 8), name, &v);
    if (!err) *ptr = static_cast<T>(v);
    return err;
  } else if constexpr (std::is_floating_point_v<T>) {
    double v = 0;
    core::Error err = scan_internal::ScanFloat(val, sizeof(T) > 4 ? 64 : 32, name, &v);
    if (!err) *ptr = scan_internal::Narrow<T>(v);
    return err;
  } else if constexpr (std::is_same_v<T, std::string>) {
    std::string v;
    core::Error err = scan_internal::ScanWord(val, name, &v);
    if (!err) *ptr = std::move(v);
    return err;
  } else {
    static_assert(!sizeof(T), "ScanFully: no text form for this type");
  }
}

}  // namespace inibind::types
