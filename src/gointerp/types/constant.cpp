/*
 * Holds Go constant values at exact precision: integers as GMP integers, floats and complex
 * numbers as reduced GMP rationals, plus bools and strings. Literal parsing, conversions and the
 * unary, binary, shift and comparison operations all build results through the Checked helpers,
 * which hand back an empty Value{} once a result grows past the bit bounds. Mixed numeric operands
 * are first widened to a common kind by Match. Values leave as machine numbers through RatToFloat,
 * which rounds like IEEE hardware, or as text through String (approximate) and ExactString.
 */
#include "gointerp/types/constant.h"

#include <cmath>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/syntax/literal.h"

namespace gointerp::types::constant {

namespace {

using syntax::Op;

// Safety bounds only: the checker refuses integers beyond 512 bits itself,
// with its own messages, after each operation.
constexpr size_t kMaxIntBits = size_t{1} << 16;
// The limit applies to numerator and denominator separately.
constexpr size_t kMaxRatBits = size_t{1} << 16;

// mpz_sizeinbase reports 1 for zero, so zero is special-cased to 0; the sign is ignored, so both 5
// and -5 give 3.
size_t Bits(const mpz_class& z) { return z == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2); }

// A result over the bound comes back as an empty Value{}, the same signal used for every failed
// operation here.
Value CheckedInt(mpz_class v) {
  if (Bits(v) > kMaxIntBits) return Value{};
  return Value::Int(std::move(v));
}

bool RatTooBig(const mpq_class& q) { return Bits(q.get_num()) > kMaxRatBits || Bits(q.get_den()) > kMaxRatBits; }

// Canonicalizing first means the reduced fraction is measured, so 4/8 is checked as 1/2.
Value CheckedFloat(mpq_class v) {
  v.canonicalize();
  if (RatTooBig(v)) return Value{};
  return Value::Float(std::move(v));
}

Value CheckedComplex(mpq_class re, mpq_class im) {
  re.canonicalize();
  im.canonicalize();
  if (RatTooBig(re) || RatTooBig(im)) return Value{};
  return Value::Complex(std::move(re), std::move(im));
}

// The floating-point number nearest to q (ties to even) with `mant` bits of
// mantissa and least normal exponent `emin` (2^emin is the least normal),
// largest exponent `emax`; exact reports whether no rounding happened.
std::pair<double, bool> RatToFloat(const mpq_class& q, int mant, int emin, int emax) {
  // Worked case: q=3/2, mant=53 gives shift=55 and qi=3·2^54 with b=56, so e=0. Then keep=53,
  // drop=3, m=3·2^51 and rem=0, and ldexp(m, -52) is exactly 1.5.
  int sign = sgn(q);
  if (sign == 0) return {0.0, true};
  mpz_class n = abs(q.get_num());
  mpz_class d = q.get_den();
  // Scale so that the quotient has mant+2 bits or more.
  long shift = static_cast<long>(mant + 2) - (static_cast<long>(Bits(n)) - static_cast<long>(Bits(d)));
  if (shift > 0) {
    n <<= static_cast<mp_bitcnt_t>(shift);
  } else if (shift < 0) {
    d <<= static_cast<mp_bitcnt_t>(-shift);
  }
  mpz_class qi, r;
  mpz_tdiv_qr(qi.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
  // Any remainder lies below the last bit of qi; it turns an apparent exact tie into an above-half
  // case.
  bool sticky = r != 0;
  long b = static_cast<long>(Bits(qi));
  long e = b - 1 - shift;  // value is in [2^e, 2^(e+1))
  // Too large for the format: the result is a signed infinity, marked inexact.
  if (e > emax) return {sign * HUGE_VAL, false};
  long keep = mant;
  // Subnormal range: each step of e below emin costs one mantissa bit, so e = emin-3 keeps mant-3
  // bits.
  if (e < emin) keep = mant - (emin - e);
  long drop = b - keep;
  mpz_class m;
  bool up = false, exact = !sticky;
  // No mantissa bit survives, so the result is either zero or, if rounded up, the least subnormal.
  if (keep <= 0) {
    // Below half the least subnormal, or between it and half of it.
    m = 0;
    // With keep == 0 the leading bit of qi is worth exactly half the least subnormal. Only a value
    // strictly above it rounds up; an exact tie goes to the even result, zero.
    if (keep == 0) {
      // value in [2^(emin-mant), 2^(emin-mant+1)): compare with half of the least subnormal
      mpz_class half = mpz_class(1) << static_cast<mp_bitcnt_t>(b - 1);
      up = qi > half || (qi == half && sticky);
    }
    exact = false;
    drop = 0;
  } else {
    m = qi >> static_cast<mp_bitcnt_t>(drop);
    mpz_class rem = qi - (m << static_cast<mp_bitcnt_t>(drop));
    if (rem != 0) exact = false;
    if (drop > 0) {
      mpz_class half = mpz_class(1) << static_cast<mp_bitcnt_t>(drop - 1);
      // Round half to even: an exact half rounds up only when m is odd, but any sticky bit makes
      // it more than half.
      up = rem > half || (rem == half && (sticky || mpz_odd_p(m.get_mpz_t())));
    }
  }
  if (up) m += 1;
  // Rounding an all-ones m, such as 0b111 + 1, yields keep+1 bits; since m is then a power of two,
  // the shift drops only a zero bit.
  if (keep > 0 && Bits(m) > static_cast<size_t>(keep)) {
    // Rounding carried into a new bit.
    m >>= 1;
    e++;
    if (e > emax) return {sign * HUGE_VAL, false};
  }
  // value = m * 2^(e - keep + 1)
  long exp2 = e - keep + 1;
  // m has at most 53 significant bits, so m.get_d() is exact and only ldexp's scaling can overflow
  // or round.
  double f = std::ldexp(m.get_d(), static_cast<int>(exp2));
  if (std::isinf(f)) exact = false;
  return {sign * f, exact};
}

// Truncation counts runes of the quoted form. Past 72 runes it keeps 69 and appends "...". Each
// step advances at least one byte, so a zero decode size cannot stall the loop.
std::string ShortString(std::string_view s) {
  constexpr size_t kMaxLen = 72;
  std::string q = core::Quote(s);
  size_t runes = 0;
  for (size_t i = 0; i < q.size(); runes++) i += std::max<size_t>(1, core::DecodeRune(q.substr(i)).size);
  if (runes <= kMaxLen) return q;
  size_t i = 0;
  for (size_t n = 0; n < kMaxLen - 3; n++) i += std::max<size_t>(1, core::DecodeRune(q.substr(i)).size);
  return q.substr(0, i) + "...";
}

// A nonzero value that underflowed to 0, or one that became infinite, fails the test below and
// takes the approximate decimal path.
std::string RatString(const mpq_class& q) {
  auto [f, exact] = RatToFloat(q, 53, -1022, 1023);
  (void)exact;
  if ((sgn(q) == 0) == (f == 0) && !std::isinf(f)) {
    std::string s = core::FormatFloat(f, 'g', 6, 64);
    // A fraction whose six-digit form has no point, such as 100000.5, is reprinted in shortest
    // round-trip form so it does not read as an integer.
    if (q.get_den() != 1 && s.find('.') == std::string::npos) s = core::FormatFloat(f, 'g', -1, 64);
    return s;
  }
  // Out of the double's range: an approximate decimal form.
  long exp = static_cast<long>(Bits(abs(q.get_num()))) - static_cast<long>(Bits(q.get_den()));
  mpq_class mant = q;
  if (exp > 0) {
    mant /= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(exp));
  } else if (exp < 0) {
    mant *= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(-exp));
  }
  // 0.5 <= |mant| < 1, as big.Float's MantExp gives it
  while (abs(mant) >= 1) {
    mant /= 2;
    exp++;
  }
  while (abs(mant) < mpq_class(1, 2)) {
    mant *= 2;
    exp--;
  }
  double m = RatToFloat(mant, 53, -1022, 1023).first;
  // Converts the binary exponent to decimal. For exp=3400, d≈1023.5, so e=1023 and the fractional
  // 0.5 is folded into m as 10^0.5.
  double d = static_cast<double>(exp) * (std::log(2.0) / std::log(10.0));
  long e = static_cast<long>(d);
  m *= std::pow(10.0, d - static_cast<double>(e));
  double am = std::fabs(m);
  // The cast truncates toward zero, so for a negative d the leftover factor is below 1 and m may
  // fall under 1. The threshold sits just under 1 so that values printing as 1.00000 at six digits
  // are left alone.
  if (am < 1 - 0.5e-6) {
    m *= 10;
    e--;
  } else if (am >= 10) {
    m /= 10;
    e++;
  }
  return core::FormatFloat(m, 'g', 6, 64) + core::Sprintf("e%+d", e);
}

// "(re + imi)", as go/constant writes complex values.
std::string ComplexString(const std::string& re, const std::string& im) {
  std::string out = "(";
  out += re;
  out += " + ";
  out += im;
  out += "i)";
  return out;
}

// Go digit separators are dropped before parsing.
std::string DigitsOnly(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != '_') out.push_back(c);
  }
  return out;
}

// s[1] | 0x20 lowercases the prefix letter. Any other second character after a leading 0 means
// legacy octal, so "0755" is read in base 8 with one character skipped.
Value IntLiteral(std::string_view lit) {
  std::string s = DigitsOnly(lit);
  int base = 10;
  size_t skip = 0;
  if (s.size() >= 2 && s[0] == '0') {
    switch (s[1] | 0x20) {
      case 'x':
        base = 16;
        skip = 2;
        break;
      case 'o':
        base = 8;
        skip = 2;
        break;
      case 'b':
        base = 2;
        skip = 2;
        break;
      default:
        base = 8;
        skip = 1;
    }
  }
  mpz_class v;
  if (s.size() == skip) return base == 8 ? Value::Int(0) : Value{};
  // GMP rejects digits invalid for the base, such as 9 in an octal literal.
  if (v.set_str(s.substr(skip), base) != 0) return Value{};
  return CheckedInt(std::move(v));
}

// Every digit, before or after the point, goes into one integer mant, and frac counts the digits
// after the point. For "1.5e3": mant=15, frac=1, exp=3, so the value is 15·10^2 = 1500.
Value FloatLiteral(std::string_view lit) {
  std::string s = DigitsOnly(lit);
  bool hex = s.size() >= 2 && s[0] == '0' && (s[1] | 0x20) == 'x';
  size_t i = hex ? 2 : 0;
  mpz_class mant = 0;
  long frac = 0;
  bool seen_point = false;
  int base = hex ? 16 : 10;
  for (; i < s.size(); i++) {
    char c = s[i];
    if (c == '.') {
      seen_point = true;
      continue;
    }
    int dv;
    if ('0' <= c && c <= '9') {
      dv = c - '0';
    } else if (hex && 'a' <= (c | 0x20) && (c | 0x20) <= 'f') {
      dv = (c | 0x20) - 'a' + 10;
    } else {
      break;
    }
    mant = mant * base + dv;
    if (seen_point) frac++;
  }
  long exp = 0;
  if (i < s.size()) {
    char e = static_cast<char>(s[i] | 0x20);
    if ((hex && e != 'p') || (!hex && e != 'e')) return Value{};
    i++;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i >= s.size()) return Value{};
    for (; i < s.size(); i++) {
      if (s[i] < '0' || s[i] > '9') return Value{};
      // Exponent digits stop accumulating at one billion, so a long exponent cannot overflow a
      // long; the range checks below then reject it.
      if (exp < 1000000000) exp = exp * 10 + (s[i] - '0');
    }
    if (neg) exp = -exp;
  }
  // value = mant * base^-frac * (2 or 10)^exp
  mpq_class v(mant);
  if (hex) {
    // Each hex fraction digit is four bits, so the scale is 2^(exp - 4·frac).
    long e2 = exp - 4 * frac;
    if (e2 > static_cast<long>(kMaxRatBits) || e2 < -static_cast<long>(kMaxRatBits)) return Value{};
    mpz_class p = mpz_class(1) << static_cast<mp_bitcnt_t>(e2 < 0 ? -e2 : e2);
    if (e2 >= 0) {
      v *= p;
    } else {
      v /= p;
    }
  } else {
    long e10 = exp - frac;
    // Both scale bounds reject absurd exponents before a huge power is computed.
    if (e10 > 20000 || e10 < -20000) return Value{};
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e10 < 0 ? -e10 : e10));
    if (e10 >= 0) {
      v *= p;
    } else {
      v /= p;
    }
  }
  return CheckedFloat(std::move(v));
}

}  // namespace

Value Value::Bool(bool b) {
  Value v;
  v.kind_ = Kind::Bool;
  v.b_ = b;
  return v;
}

Value Value::String(std::string s) {
  Value v;
  v.kind_ = Kind::String;
  v.s_ = std::make_shared<const std::string>(std::move(s));
  return v;
}

Value Value::Int64(int64_t x) {
  Value v;
  v.kind_ = Kind::Int;
  mpz_set_si(v.i_.get_mpz_t(), x);
  return v;
}

Value Value::Uint64(uint64_t x) {
  Value v;
  v.kind_ = Kind::Int;
  // One word, most significant first, in native byte order: a single uint64 is copied in whole.
  mpz_import(v.i_.get_mpz_t(), 1, 1, sizeof x, 0, 0, &x);
  return v;
}

Value Value::Int(mpz_class x) {
  Value v;
  v.kind_ = Kind::Int;
  v.i_ = std::move(x);
  return v;
}

// One shared zero that a const reference can point to; presumably used when a part is absent.
const mpq_class& Value::Zero() {
  static const mpq_class kZero;
  return kZero;
}

Value Value::Float(mpq_class x) {
  Value v;
  v.kind_ = Kind::Float;
  auto q = std::make_shared<Rats>();
  q->re = std::move(x);
  q->re.canonicalize();
  v.q_ = std::move(q);
  return v;
}

Value Value::Float64(double f) {
  if (std::isnan(f) || std::isinf(f)) return Value{};
  mpq_class q;
  // GMP converts a finite double to a rational exactly. Infinities and NaN were rejected above, as
  // a rational cannot hold them.
  mpq_set_d(q.get_mpq_t(), f);  // exact
  return Float(std::move(q));
}

Value Value::Complex(mpq_class re, mpq_class im) {
  Value v;
  v.kind_ = Kind::Complex;
  auto q = std::make_shared<Rats>();
  q->re = std::move(re);
  q->im = std::move(im);
  q->re.canonicalize();
  q->im.canonicalize();
  v.q_ = std::move(q);
  return v;
}

Value Value::FromLiteral(std::string_view lit, syntax::LitKind kind) {
  switch (kind) {
    case syntax::LitKind::Int:
      return IntLiteral(lit);
    case syntax::LitKind::Float:
      return FloatLiteral(lit);
    // Only the trailing 'i' is stripped; the rest is classified by prefix and by the characters
    // that mark a float.
    case syntax::LitKind::Imag: {
      if (lit.empty() || lit.back() != 'i') return Value{};
      std::string_view body = lit.substr(0, lit.size() - 1);
      // Imaginary literals are decimal even with a leading 0 (for
      // compatibility), unless prefixed.
      Value im;
      bool prefixed =
          body.size() >= 2 && body[0] == '0' && std::string_view("xXoObB").find(body[1]) != std::string_view::npos;
      bool is_float = !prefixed && body.find_first_of(".eEpP") != std::string_view::npos;
      // Only a hex body with '.' or 'p' is a float; 'e' is a hex digit and no marker.
      if (prefixed && (body[1] | 0x20) == 'x' && body.find_first_of(".pP") != std::string_view::npos) is_float = true;
      if (is_float) {
        im = FloatLiteral(body);
      } else if (prefixed) {
        im = IntLiteral(body);
      } else {
        mpz_class z;
        std::string digits = DigitsOnly(body);
        // An unprefixed integer body is decimal, so "0123i" is 123i, not octal.
        if (z.set_str(digits.empty() ? "0" : digits, 10) != 0) return Value{};
        im = Value::Int(std::move(z));
      }
      if (!im.known()) return Value{};
      // An imaginary literal has zero real part; the parsed number becomes the imaginary part.
      return CheckedComplex(0, im.RatVal());
    }
    case syntax::LitKind::Rune: {
      char32_t r;
      if (!syntax::UnquoteRune(lit, &r)) return Value{};
      // A rune constant is its code point as an integer.
      return Int64(static_cast<int64_t>(r));
    }
    case syntax::LitKind::String: {
      std::string s;
      if (!syntax::UnquoteString(lit, &s)) return Value{};
      return String(std::move(s));
    }
  }
  return Value{};
}

// For Float and Complex this returns the real part alone.
mpq_class Value::RatVal() const {
  if (kind_ == Kind::Int) return mpq_class(i_);
  return Real();
}

std::pair<int64_t, bool> Value::Int64Val() const {
  if (kind_ != Kind::Int) return {0, false};
  if (!mpz_fits_slong_p(i_.get_mpz_t())) return {0, false};
  return {static_cast<int64_t>(mpz_get_si(i_.get_mpz_t())), true};
}

std::pair<uint64_t, bool> Value::Uint64Val() const {
  // Limiting to 64 bits lets the export below write one word, so out always receives the whole
  // value.
  if (kind_ != Kind::Int || sgn(i_) < 0 || Bits(i_) > 64) return {0, false};
  uint64_t out = 0;
  size_t count = 0;
  mpz_export(&out, &count, 1, sizeof out, 0, 0, i_.get_mpz_t());
  return {out, true};
}

std::pair<double, bool> Value::Float64Val() const {
  if (kind_ != Kind::Int && kind_ != Kind::Float) return {0, false};
  // 53 bits of mantissa with exponents -1022..1023 match IEEE binary64.
  return RatToFloat(RatVal(), 53, -1022, 1023);
}

std::pair<double, bool> Value::Float32Val() const {
  if (kind_ != Kind::Int && kind_ != Kind::Float) return {0, false};
  // 24 bits with exponents -126..127 match IEEE binary32; the rounded value is returned in a
  // double.
  return RatToFloat(RatVal(), 24, -126, 127);
}

// Integers print exactly, floats through the approximate RatString, and strings are quoted and cut
// to 72 runes.
std::string Value::String() const {
  switch (kind_) {
    case Kind::Unknown:
      return "unknown";
    case Kind::Bool:
      return b_ ? "true" : "false";
    case Kind::String:
      return ShortString(*s_);
    case Kind::Int:
      return i_.get_str();
    case Kind::Float:
      return RatString(Real());
    case Kind::Complex:
      return ComplexString(RatString(Real()), RatString(Imag()));
  }
  return "";
}

std::string Value::ExactString() const {
  // A reduced rational prints as "num/den", an integral one without "/1"; strings are quoted in
  // full.
  auto rat = [](const mpq_class& q) { return q.get_den() == 1 ? q.get_num().get_str() : q.get_str(); };
  switch (kind_) {
    case Kind::String:
      return core::Quote(*s_);
    case Kind::Float:
      return rat(Real());
    case Kind::Complex:
      return ComplexString(rat(Real()), rat(Imag()));
    default:
      return String();
  }
}

Value ToInt(const Value& x) {
  switch (x.kind()) {
    case Kind::Int:
      return x;
    case Kind::Float:
      // Values are kept canonical, so a denominator of 1 means the value is integral; 2.5 yields
      // an empty Value{}.
      if (x.Real().get_den() == 1) return Value::Int(x.Real().get_num());
      return Value{};
    case Kind::Complex:
      if (sgn(x.Imag()) == 0 && x.Real().get_den() == 1) return Value::Int(x.Real().get_num());
      return Value{};
    default:
      return Value{};
  }
}

Value ToFloat(const Value& x) {
  switch (x.kind()) {
    case Kind::Int:
      return Value::Float(mpq_class(x.IntVal()));
    case Kind::Float:
      return x;
    case Kind::Complex:
      if (sgn(x.Imag()) == 0) return Value::Float(x.Real());
      return Value{};
    default:
      return Value{};
  }
}

Value ToComplex(const Value& x) {
  switch (x.kind()) {
    case Kind::Int:
    case Kind::Float:
      return Value::Complex(x.RatVal(), 0);
    case Kind::Complex:
      return x;
    default:
      return Value{};
  }
}

namespace {

// Brings two numeric values to the wider of their kinds.
std::pair<Value, Value> Match(const Value& x, const Value& y) {
  // Int with Float gives two Floats, and any Complex operand makes both Complex.
  if (x.kind() == y.kind()) return {x, y};
  if (x.kind() == Kind::Complex || y.kind() == Kind::Complex) return {ToComplex(x), ToComplex(y)};
  if (x.kind() == Kind::Float || y.kind() == Kind::Float) return {ToFloat(x), ToFloat(y)};
  return {x, y};
}

bool IsNumeric(Kind k) { return k == Kind::Int || k == Kind::Float || k == Kind::Complex; }

}  // namespace

// int_div chooses between truncating integer division and exact rational division for Int
// operands.
Value BinaryOp(const Value& x0, Op op, const Value& y0, bool int_div) {
  if (!x0.known() || !y0.known()) return Value{};
  if (x0.kind() == Kind::Bool && y0.kind() == Kind::Bool) {
    if (op == Op::AndAnd) return Value::Bool(x0.BoolVal() && y0.BoolVal());
    if (op == Op::OrOr) return Value::Bool(x0.BoolVal() || y0.BoolVal());
    return Value{};
  }
  if (x0.kind() == Kind::String && y0.kind() == Kind::String) {
    if (op == Op::Add) return Value::String(x0.StringVal() + y0.StringVal());
    return Value{};
  }
  if (!IsNumeric(x0.kind()) || !IsNumeric(y0.kind())) return Value{};
  auto [x, y] = Match(x0, y0);
  switch (x.kind()) {
    case Kind::Int: {
      const mpz_class& a = x.IntVal();
      const mpz_class& b = y.IntVal();
      mpz_class r;
      switch (op) {
        case Op::Add:
          r = a + b;
          break;
        case Op::Sub:
          r = a - b;
          break;
        case Op::Mul:
          r = a * b;
          break;
        case Op::Div:
          if (b == 0) return Value{};
          // Without int_div, 7/2 gives the exact Float 7/2 instead of 3.
          if (!int_div) return CheckedFloat(mpq_class(a, b));
          // Truncates toward zero: -7/2 gives -3.
          mpz_tdiv_q(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
          break;
        case Op::Rem:
          if (b == 0) return Value{};
          // The remainder takes the dividend's sign: -7 % 2 gives -1.
          mpz_tdiv_r(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
          break;
        case Op::And:
          r = a & b;
          break;
        case Op::Or:
          r = a | b;
          break;
        case Op::Xor:
          r = a ^ b;
          break;
        case Op::AndNot: {
          mpz_class nb;
          // GMP bit operations act on infinite two's complement, so a &^ b works for negative
          // operands too.
          mpz_com(nb.get_mpz_t(), b.get_mpz_t());
          r = a & nb;
          break;
        }
        default:
          return Value{};
      }
      return CheckedInt(std::move(r));
    }
    case Kind::Float: {
      const mpq_class& a = x.Real();
      const mpq_class& b = y.Real();
      switch (op) {
        case Op::Add:
          return CheckedFloat(a + b);
        case Op::Sub:
          return CheckedFloat(a - b);
        case Op::Mul:
          return CheckedFloat(a * b);
        case Op::Div:
          if (sgn(b) == 0) return Value{};
          return CheckedFloat(a / b);
        default:
          return Value{};
      }
    }
    case Kind::Complex: {
      const mpq_class &a = x.Real(), &b = x.Imag(), &c = y.Real(), &d = y.Imag();
      switch (op) {
        case Op::Add:
          return CheckedComplex(a + c, b + d);
        case Op::Sub:
          return CheckedComplex(a - c, b - d);
        case Op::Mul:
          return CheckedComplex(a * c - b * d, b * c + a * d);
        case Op::Div: {
          // Divides by multiplying through the conjugate of the divisor; s is its squared
          // magnitude, zero only for 0+0i.
          mpq_class s = c * c + d * d;
          if (sgn(s) == 0) return Value{};
          return CheckedComplex((a * c + b * d) / s, (b * c - a * d) / s);
        }
        default:
          return Value{};
      }
    }
    default:
      return Value{};
  }
}

Value Shift(const Value& x, Op op, uint64_t s) {
  if (x.kind() != Kind::Int) return Value{};
  if (op == Op::Shl) {
    // Zero stays zero however large s is, so it is returned before the shift bound is checked.
    if (sgn(x.IntVal()) == 0) return x;
    if (s > kMaxIntBits) return Value{};
    return CheckedInt(x.IntVal() << static_cast<mp_bitcnt_t>(s));
  }
  if (op == Op::Shr) {
    mpz_class r;
    // Flooring shift, so -5 >> 1 gives -3. Shifts past the bound are clamped, since that already
    // reduces a bounded value to 0 or -1.
    mp_bitcnt_t n = s > kMaxIntBits + 1 ? kMaxIntBits + 1 : static_cast<mp_bitcnt_t>(s);
    mpz_fdiv_q_2exp(r.get_mpz_t(), x.IntVal().get_mpz_t(), n);
    return Value::Int(std::move(r));
  }
  return Value{};
}

// prec is the bit width of an unsigned operand for ^; zero means signed.
Value UnaryOp(Op op, const Value& x, unsigned prec) {
  if (!x.known()) return Value{};
  switch (op) {
    case Op::Add:
      if (IsNumeric(x.kind())) return x;
      return Value{};
    case Op::Sub:
      switch (x.kind()) {
        case Kind::Int:
          return Value::Int(-x.IntVal());
        case Kind::Float:
          return Value::Float(-x.Real());
        case Kind::Complex:
          return Value::Complex(-x.Real(), -x.Imag());
        default:
          return Value{};
      }
    case Op::Xor: {
      if (x.kind() != Kind::Int) return Value{};
      mpz_class r;
      mpz_com(r.get_mpz_t(), x.IntVal().get_mpz_t());
      // With prec 8, x=5 gives 5 ^ 255 = 250; with prec 0 the complement -x-1 from above stands.
      if (prec > 0) {
        // ^x of an unsigned value flips only its `prec` bits.
        mpz_class mask = (mpz_class(1) << prec) - 1;
        r = x.IntVal() ^ mask;
      }
      return Value::Int(std::move(r));
    }
    case Op::Not:
      if (x.kind() != Kind::Bool) return Value{};
      return Value::Bool(!x.BoolVal());
    default:
      return Value{};
  }
}

bool Compare(const Value& x0, Op op, const Value& y0) {
  auto cmp_result = [op](int c) {
    switch (op) {
      case Op::Eql:
        return c == 0;
      case Op::Neq:
        return c != 0;
      case Op::Lss:
        return c < 0;
      case Op::Leq:
        return c <= 0;
      case Op::Gtr:
        return c > 0;
      case Op::Geq:
        return c >= 0;
      default:
        return false;
    }
  };
  if (x0.kind() == Kind::Bool && y0.kind() == Kind::Bool) {
    if (op == Op::Eql) return x0.BoolVal() == y0.BoolVal();
    if (op == Op::Neq) return x0.BoolVal() != y0.BoolVal();
    return false;
  }
  if (x0.kind() == Kind::String && y0.kind() == Kind::String) {
    // Strings compare bytewise via std::string::compare.
    return cmp_result(x0.StringVal().compare(y0.StringVal()));
  }
  if (!IsNumeric(x0.kind()) || !IsNumeric(y0.kind())) return false;
  auto [x, y] = Match(x0, y0);
  switch (x.kind()) {
    case Kind::Int:
      return cmp_result(cmp(x.IntVal(), y.IntVal()));
    case Kind::Float:
      return cmp_result(cmp(x.Real(), y.Real()));
    // Complex values have no order, so only == and != can be true.
    case Kind::Complex: {
      bool eq = x.Real() == y.Real() && x.Imag() == y.Imag();
      if (op == Op::Eql) return eq;
      if (op == Op::Neq) return !eq;
      return false;
    }
    default:
      return false;
  }
}

int Sign(const Value& x) {
  switch (x.kind()) {
    case Kind::Int:
      return sgn(x.IntVal());
    case Kind::Float:
      return sgn(x.Real());
    case Kind::Complex:
      // Zero only when both parts are zero; otherwise the ORed signs are nonzero.
      return sgn(x.Real()) | sgn(x.Imag());
    default:
      return 0;
  }
}

size_t BitLen(const Value& x) {
  if (x.kind() != Kind::Int) return 0;
  // Bit length of the magnitude: 0 for zero or any non-Int, 3 for both 5 and -5.
  return Bits(abs(x.IntVal()));
}

}  // namespace gointerp::types::constant
