// gointerp/types/constant.h: exact values of Go constants.
//
// A `Value` is an untyped or typed constant's value during checking: a
// boolean, a string, an integer of any size, or a rational (floating-point
// constants are exact rationals, as the Go language asks of constant arithmetic),
// or a complex number of two rationals. As a safety bound, integers and
// rational parts beyond 2^16 bits are refused as overflow by the operations
// (`Unknown` result); the checker applies Go's 512-bit limit of untyped
// integer constants itself.
//
// Thread safety: values are immutable once made; copies may cross threads.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gointerp/syntax/token.h"

namespace gointerp::types::constant {

enum class Kind : uint8_t { Unknown, Bool, String, Int, Float, Complex };

class Value {
 public:
  Value() = default;  // Unknown

  static Value Bool(bool b);
  static Value String(std::string s);
  static Value Int64(int64_t v);
  static Value Uint64(uint64_t v);
  static Value Int(mpz_class v);
  static Value Float(mpq_class v);  // kept as Float even when integral
  static Value Float64(double f);   // Unknown for NaN and infinities
  static Value Complex(mpq_class re, mpq_class im);
  // The value of a number, rune or string literal's text; Unknown when the
  // literal is malformed.
  static Value FromLiteral(std::string_view lit, syntax::LitKind kind);

  Kind kind() const noexcept { return kind_; }
  bool known() const noexcept { return kind_ != Kind::Unknown; }

  bool BoolVal() const noexcept { return b_; }
  const std::string& StringVal() const noexcept { return *s_; }
  const mpz_class& IntVal() const noexcept { return i_; }
  // Int and Float values as a rational.
  mpq_class RatVal() const;
  const mpq_class& Real() const noexcept { return q_ != nullptr ? q_->re : Zero(); }
  const mpq_class& Imag() const noexcept { return q_ != nullptr ? q_->im : Zero(); }

  // The value as int64/uint64, and whether it was exact (an integer in
  // range).
  std::pair<int64_t, bool> Int64Val() const;
  std::pair<uint64_t, bool> Uint64Val() const;
  // The nearest double (ties to even) and whether it is exact; infinity
  // when out of range.
  std::pair<double, bool> Float64Val() const;
  // The nearest float32 (ties to even), widened.
  std::pair<double, bool> Float32Val() const;

  // The value in Go's source form, long values shortened with "..." as the
  // Go compiler shortens them in messages.
  std::string String() const;
  // The exact source form (rationals as "n/d").
  std::string ExactString() const;

 private:
  Kind kind_ = Kind::Unknown;
  bool b_ = false;
  std::shared_ptr<const std::string> s_;
  mpz_class i_;
  // Float: re; Complex: both. Shared between copies (values are
  // immutable), so that values of other kinds cost no rationals.
  struct Rats {
    mpq_class re, im;
  };
  std::shared_ptr<const Rats> q_;
  static const mpq_class& Zero();
};

// Kind conversions; Unknown when not possible (a float with a fraction
// made Int, a complex with an imaginary part made Float).
Value ToInt(const Value& x);
Value ToFloat(const Value& x);
Value ToComplex(const Value& x);

// x op y for the arithmetic, logical and bitwise operators. Both operands
// have the same kind after the caller's conversions (or are Int and Float,
// which widen to Float). `int_div` makes Div of integers truncate (Go's
// integer division). Unknown on division by zero, on overflow and for an
// operator the kind has not.
Value BinaryOp(const Value& x, syntax::Op op, const Value& y, bool int_div);
// x << s or x >> s for an integer x and shift count s.
Value Shift(const Value& x, syntax::Op op, uint64_t s);
// -x, +x, !x, ^x; for ^ of an unsigned typed value `prec` is its size in
// bits (0 for signed or untyped values).
Value UnaryOp(syntax::Op op, const Value& x, unsigned prec);
// x op y for the comparison operators.
bool Compare(const Value& x, syntax::Op op, const Value& y);

// Sign of a number (-1, 0, 1).
int Sign(const Value& x);
// Bits needed for the absolute value of an integer.
size_t BitLen(const Value& x);

}  // namespace gointerp::types::constant
