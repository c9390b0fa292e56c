// Package math: the C library's functions under Go's names, with Go's
// special cases where they differ.
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// Every function of the package is native.
constexpr std::string_view kMathSource = R"(package math

const (
	E   = 2.71828182845904523536028747135266249775724709369995957496696763
	Pi  = 3.14159265358979323846264338327950288419716939937510582097494459
	Phi = 1.61803398874989484820458683436563811772030917980576286213544862

	Sqrt2   = 1.41421356237309504880168872420969807856967187537694807317667974
	SqrtE   = 1.64872127070012814684865078831408098603504328209953469306107862
	SqrtPi  = 1.77245385090551602729816748334114518279754945612238712821380779
	SqrtPhi = 1.27201964951406896425242246173749149171560804184009624861664038

	Ln2    = 0.693147180559945309417232121458176568075500134360255254120680009
	Log2E  = 1 / Ln2
	Ln10   = 2.30258509299404568401799145468436420760110148862877297603332790
	Log10E = 1 / Ln10
)

const (
	MaxFloat32             = 0x1p127 * (1 + (1 - 0x1p-23))
	SmallestNonzeroFloat32 = 0x1p-126 * 0x1p-23
	MaxFloat64             = 0x1p1023 * (1 + (1 - 0x1p-52))
	SmallestNonzeroFloat64 = 0x1p-1022 * 0x1p-52
)

const (
	intSize = 64

	MaxInt    = 1<<(intSize-1) - 1
	MinInt    = -1 << (intSize - 1)
	MaxInt8   = 1<<7 - 1
	MinInt8   = -1 << 7
	MaxInt16  = 1<<15 - 1
	MinInt16  = -1 << 15
	MaxInt32  = 1<<31 - 1
	MinInt32  = -1 << 31
	MaxInt64  = 1<<63 - 1
	MinInt64  = -1 << 63
	MaxUint   = 1<<intSize - 1
	MaxUint8  = 1<<8 - 1
	MaxUint16 = 1<<16 - 1
	MaxUint32 = 1<<32 - 1
	MaxUint64 = 1<<64 - 1
)

func Abs(x float64) float64
func Acos(x float64) float64
func Asin(x float64) float64
func Atan(x float64) float64
func Acosh(x float64) float64
func Asinh(x float64) float64
func Atanh(x float64) float64
func Sincos(x float64) (sin, cos float64)
func Atan2(y, x float64) float64
func Cbrt(x float64) float64
func Ceil(x float64) float64
func Copysign(f, sign float64) float64
func Cos(x float64) float64
func Cosh(x float64) float64
func Dim(x, y float64) float64
func Exp(x float64) float64
func Exp2(x float64) float64
func Expm1(x float64) float64
func Float32bits(f float32) uint32
func Float32frombits(b uint32) float32
func Float64bits(f float64) uint64
func Float64frombits(b uint64) float64
func Floor(x float64) float64
func Frexp(f float64) (frac float64, exp int)
func Hypot(p, q float64) float64
func Inf(sign int) float64
func IsInf(f float64, sign int) bool
func IsNaN(f float64) (is bool)
func Ldexp(frac float64, exp int) float64
func Log(x float64) float64
func Log10(x float64) float64
func Log1p(x float64) float64
func Log2(x float64) float64
func Max(x, y float64) float64
func Min(x, y float64) float64
func Mod(x, y float64) float64
func Modf(f float64) (int float64, frac float64)
func NaN() float64
func Nextafter(x, y float64) (r float64)
func Pow(x, y float64) float64
func Pow10(n int) float64
func Remainder(x, y float64) float64
func Round(x float64) float64
func RoundToEven(x float64) float64
func Signbit(x float64) bool
func Sin(x float64) float64
func Sinh(x float64) float64
func Sqrt(x float64) float64
func Tan(x float64) float64
func Tanh(x float64) float64
func Trunc(x float64) float64
)";
std::string_view Source() { return kMathSource; }

void Abs(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::fabs(a[0].f); }
void Acos(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::acos(a[0].f); }
void Asin(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::asin(a[0].f); }
void Atan(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::atan(a[0].f); }
void Acosh(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::acosh(a[0].f); }
void Asinh(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::asinh(a[0].f); }
void Atanh(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::atanh(a[0].f); }
void Sincos(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = std::sin(a[0].f);
  r[1].f = std::cos(a[0].f);
}
void Cbrt(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::cbrt(a[0].f); }
void Ceil(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::ceil(a[0].f); }
void Cos(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::cos(a[0].f); }
void Cosh(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::cosh(a[0].f); }
void Exp(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::exp(a[0].f); }
void Exp2(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::exp2(a[0].f); }
void Expm1(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::expm1(a[0].f); }
void Floor(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::floor(a[0].f); }
void Log(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::log(a[0].f); }
void Log10(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::log10(a[0].f); }
void Log1p(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::log1p(a[0].f); }
void Log2(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::log2(a[0].f); }
void Round(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::round(a[0].f); }
void RoundToEven(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::nearbyint(a[0].f); }
void Sin(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::sin(a[0].f); }
void Sinh(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::sinh(a[0].f); }
void Sqrt(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::sqrt(a[0].f); }
void Tan(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::tan(a[0].f); }
void Tanh(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::tanh(a[0].f); }
void Trunc(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::trunc(a[0].f); }
void Atan2(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::atan2(a[0].f, a[1].f); }
void Copysign(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::copysign(a[0].f, a[1].f); }
void Hypot(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::hypot(a[0].f, a[1].f); }
void Mod(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::fmod(a[0].f, a[1].f); }
void Nextafter(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::nextafter(a[0].f, a[1].f); }
void Pow(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::pow(a[0].f, a[1].f); }
void Remainder(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::remainder(a[0].f, a[1].f); }

void Dim(Task*, Slot* a, Slot* r, const void*) {
  double v = a[0].f - a[1].f;
  r[0].f = v <= 0 ? 0 : v;
}

void Max(Task*, Slot* a, Slot* r, const void*) {
  double x = a[0].f, y = a[1].f;
  if (std::isinf(x) && x > 0) {
    r[0].f = x;
  } else if (std::isinf(y) && y > 0) {
    r[0].f = y;
  } else if (std::isnan(x) || std::isnan(y)) {
    r[0].f = std::numeric_limits<double>::quiet_NaN();
  } else if (x == 0 && x == y) {
    r[0].f = std::signbit(x) ? y : x;
  } else {
    r[0].f = x > y ? x : y;
  }
}

void Min(Task*, Slot* a, Slot* r, const void*) {
  double x = a[0].f, y = a[1].f;
  if (std::isinf(x) && x < 0) {
    r[0].f = x;
  } else if (std::isinf(y) && y < 0) {
    r[0].f = y;
  } else if (std::isnan(x) || std::isnan(y)) {
    r[0].f = std::numeric_limits<double>::quiet_NaN();
  } else if (x == 0 && x == y) {
    r[0].f = std::signbit(x) ? x : y;
  } else {
    r[0].f = x < y ? x : y;
  }
}

void Float32bits(Task*, Slot* a, Slot* r, const void*) { r[0].u = std::bit_cast<uint32_t>(static_cast<float>(a[0].f)); }
void Float32frombits(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = std::bit_cast<float>(static_cast<uint32_t>(a[0].u));
}
void Float64bits(Task*, Slot* a, Slot* r, const void*) { r[0].u = std::bit_cast<uint64_t>(a[0].f); }
void Float64frombits(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::bit_cast<double>(a[0].u); }

void Frexp(Task*, Slot* a, Slot* r, const void*) {
  double f = a[0].f;
  if (f == 0 || std::isinf(f) || std::isnan(f)) {
    r[0].f = f;
    r[1].i = 0;
    return;
  }
  int e = 0;
  r[0].f = std::frexp(f, &e);
  r[1].i = e;
}

void Ldexp(Task*, Slot* a, Slot* r, const void*) {
  int64_t e = a[1].i;
  if (e > 100000) e = 100000;
  if (e < -100000) e = -100000;
  r[0].f = std::ldexp(a[0].f, static_cast<int>(e));
}

void Modf(Task*, Slot* a, Slot* r, const void*) {
  double f = a[0].f;
  if (std::isinf(f)) {
    r[0].f = f;
    r[1].f = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  double ip = 0;
  r[1].f = std::modf(f, &ip);
  r[0].f = ip;
}

void Inf(Task*, Slot* a, Slot* r, const void*) { r[0].f = a[0].i >= 0 ? HUGE_VAL : -HUGE_VAL; }
void IsInf(Task*, Slot* a, Slot* r, const void*) {
  double f = a[0].f;
  int64_t sign = a[1].i;
  r[0].u = (sign >= 0 && f == HUGE_VAL) || (sign <= 0 && f == -HUGE_VAL);
}
void IsNaN(Task*, Slot* a, Slot* r, const void*) { r[0].u = std::isnan(a[0].f); }
void NaN(Task*, Slot*, Slot* r, const void*) { r[0].u = 0x7FF8000000000001; }
void Signbit(Task*, Slot* a, Slot* r, const void*) { r[0].u = std::signbit(a[0].f); }

void Pow10(Task*, Slot* a, Slot* r, const void*) {
  int64_t n = a[0].i;
  if (n < -323) {
    r[0].f = 0;
  } else if (n > 308) {
    r[0].f = HUGE_VAL;
  } else {
    r[0].f = std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
  }
}

}  // namespace

native::Package MathPackage() {
  return {"math",
          std::string(Source()),
          {
              {"Abs", Abs, 1, 1},
              {"Acos", Acos, 1, 1},
              {"Asin", Asin, 1, 1},
              {"Atan", Atan, 1, 1},
              {"Acosh", Acosh, 1, 1},
              {"Asinh", Asinh, 1, 1},
              {"Atanh", Atanh, 1, 1},
              {"Sincos", Sincos, 1, 2},
              {"Cbrt", Cbrt, 1, 1},
              {"Ceil", Ceil, 1, 1},
              {"Cos", Cos, 1, 1},
              {"Cosh", Cosh, 1, 1},
              {"Exp", Exp, 1, 1},
              {"Exp2", Exp2, 1, 1},
              {"Expm1", Expm1, 1, 1},
              {"Floor", Floor, 1, 1},
              {"Log", Log, 1, 1},
              {"Log10", Log10, 1, 1},
              {"Log1p", Log1p, 1, 1},
              {"Log2", Log2, 1, 1},
              {"Round", Round, 1, 1},
              {"RoundToEven", RoundToEven, 1, 1},
              {"Sin", Sin, 1, 1},
              {"Sinh", Sinh, 1, 1},
              {"Sqrt", Sqrt, 1, 1},
              {"Tan", Tan, 1, 1},
              {"Tanh", Tanh, 1, 1},
              {"Trunc", Trunc, 1, 1},
              {"Atan2", Atan2, 2, 1},
              {"Copysign", Copysign, 2, 1},
              {"Hypot", Hypot, 2, 1},
              {"Mod", Mod, 2, 1},
              {"Nextafter", Nextafter, 2, 1},
              {"Pow", Pow, 2, 1},
              {"Remainder", Remainder, 2, 1},
              {"Dim", Dim, 2, 1},
              {"Max", Max, 2, 1},
              {"Min", Min, 2, 1},
              {"Float32bits", Float32bits, 1, 1},
              {"Float32frombits", Float32frombits, 1, 1},
              {"Float64bits", Float64bits, 1, 1},
              {"Float64frombits", Float64frombits, 1, 1},
              {"Frexp", Frexp, 1, 2},
              {"Ldexp", Ldexp, 2, 1},
              {"Modf", Modf, 1, 2},
              {"Inf", Inf, 1, 1},
              {"IsInf", IsInf, 2, 1},
              {"IsNaN", IsNaN, 1, 1},
              {"NaN", NaN, 0, 1},
              {"Pow10", Pow10, 1, 1},
              {"Signbit", Signbit, 1, 1},
          }};
}

}  // namespace gointerp::lib
