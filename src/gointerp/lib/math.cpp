// Package math: Go's functions, computed as Go computes them (gomath.h).
#include <bit>
#include <string>

#include "gointerp/lib/gomath.h"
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
func Acosh(x float64) float64
func Asin(x float64) float64
func Asinh(x float64) float64
func Atan(x float64) float64
func Atan2(y, x float64) float64
func Atanh(x float64) float64
func Cbrt(x float64) float64
func Ceil(x float64) float64
func Copysign(f, sign float64) float64
func Cos(x float64) float64
func Cosh(x float64) float64
func Dim(x, y float64) float64
func Erf(x float64) float64
func Erfc(x float64) float64
func Erfcinv(x float64) float64
func Erfinv(x float64) float64
func Exp(x float64) float64
func Exp2(x float64) float64
func Expm1(x float64) float64
func FMA(x, y, z float64) float64
func Float32bits(f float32) uint32
func Float32frombits(b uint32) float32
func Float64bits(f float64) uint64
func Float64frombits(b uint64) float64
func Floor(x float64) float64
func Frexp(f float64) (frac float64, exp int)
func Gamma(x float64) float64
func Hypot(p, q float64) float64
func Ilogb(x float64) int
func Inf(sign int) float64
func IsInf(f float64, sign int) bool
func IsNaN(f float64) (is bool)
func J0(x float64) float64
func J1(x float64) float64
func Jn(n int, x float64) float64
func Ldexp(frac float64, exp int) float64
func Lgamma(x float64) (lgamma float64, sign int)
func Log(x float64) float64
func Log10(x float64) float64
func Log1p(x float64) float64
func Log2(x float64) float64
func Logb(x float64) float64
func Max(x, y float64) float64
func Min(x, y float64) float64
func Mod(x, y float64) float64
func Modf(f float64) (int float64, frac float64)
func NaN() float64
func Nextafter(x, y float64) (r float64)
func Nextafter32(x, y float32) (r float32)
func Pow(x, y float64) float64
func Pow10(n int) float64
func Remainder(x, y float64) float64
func Round(x float64) float64
func RoundToEven(x float64) float64
func Signbit(x float64) bool
func Sin(x float64) float64
func Sincos(x float64) (sin, cos float64)
func Sinh(x float64) float64
func Sqrt(x float64) float64
func Tan(x float64) float64
func Tanh(x float64) float64
func Trunc(x float64) float64
func Y0(x float64) float64
func Y1(x float64) float64
func Yn(n int, x float64) float64
)";
std::string_view Source() { return kMathSource; }

namespace m = gomath;

// One float64 in and one out; two in; an int and a float64 in.
template <double (*F)(double)>
void F1(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = F(a[0].f);
}
template <double (*F)(double, double)>
void F2(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = F(a[0].f, a[1].f);
}
template <double (*F)(int64_t, double)>
void IF(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = F(a[0].i, a[1].f);
}

void Sincos(Task*, Slot* a, Slot* r, const void*) { m::Sincos(a[0].f, &r[0].f, &r[1].f); }
void Fma(Task*, Slot* a, Slot* r, const void*) { r[0].f = m::FMA(a[0].f, a[1].f, a[2].f); }
void Frexp(Task*, Slot* a, Slot* r, const void*) { r[0].f = m::Frexp(a[0].f, &r[1].i); }
void Ldexp(Task*, Slot* a, Slot* r, const void*) { r[0].f = m::Ldexp(a[0].f, a[1].i); }
void Modf(Task*, Slot* a, Slot* r, const void*) { r[0].f = m::Modf(a[0].f, &r[1].f); }
void Lgamma(Task*, Slot* a, Slot* r, const void*) { r[0].f = m::Lgamma(a[0].f, &r[1].i); }
void Ilogb(Task*, Slot* a, Slot* r, const void*) { r[0].i = m::Ilogb(a[0].f); }
void Inf(Task*, Slot* a, Slot* r, const void*) { r[0].f = m::Inf(a[0].i); }
void IsInf(Task*, Slot* a, Slot* r, const void*) { r[0].u = m::IsInf(a[0].f, a[1].i); }
void IsNaN(Task*, Slot* a, Slot* r, const void*) { r[0].u = m::IsNaN(a[0].f); }
void NaN(Task*, Slot*, Slot* r, const void*) { r[0].f = m::NaN(); }
void Signbit(Task*, Slot* a, Slot* r, const void*) { r[0].u = m::Signbit(a[0].f); }
void Pow10(Task*, Slot* a, Slot* r, const void*) { r[0].f = m::Pow10(a[0].i); }
// A float32 is held as the float64 of the same value.
void Nextafter32(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = m::Nextafter32(static_cast<float>(a[0].f), static_cast<float>(a[1].f));
}
void Float32bits(Task*, Slot* a, Slot* r, const void*) { r[0].u = std::bit_cast<uint32_t>(static_cast<float>(a[0].f)); }
void Float32frombits(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = std::bit_cast<float>(static_cast<uint32_t>(a[0].u));
}
void Float64bits(Task*, Slot* a, Slot* r, const void*) { r[0].u = std::bit_cast<uint64_t>(a[0].f); }
void Float64frombits(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::bit_cast<double>(a[0].u); }

}  // namespace

native::Package MathPackage() {
  return {"math",
          std::string(Source()),
          {
              {"Abs", F1<m::Abs>, 1, 1},
              {"Acos", F1<m::Acos>, 1, 1},
              {"Acosh", F1<m::Acosh>, 1, 1},
              {"Asin", F1<m::Asin>, 1, 1},
              {"Asinh", F1<m::Asinh>, 1, 1},
              {"Atan", F1<m::Atan>, 1, 1},
              {"Atanh", F1<m::Atanh>, 1, 1},
              {"Cbrt", F1<m::Cbrt>, 1, 1},
              {"Ceil", F1<m::Ceil>, 1, 1},
              {"Cos", F1<m::Cos>, 1, 1},
              {"Cosh", F1<m::Cosh>, 1, 1},
              {"Erf", F1<m::Erf>, 1, 1},
              {"Erfc", F1<m::Erfc>, 1, 1},
              {"Erfcinv", F1<m::Erfcinv>, 1, 1},
              {"Erfinv", F1<m::Erfinv>, 1, 1},
              {"Exp", F1<m::Exp>, 1, 1},
              {"Exp2", F1<m::Exp2>, 1, 1},
              {"Expm1", F1<m::Expm1>, 1, 1},
              {"Floor", F1<m::Floor>, 1, 1},
              {"Gamma", F1<m::Gamma>, 1, 1},
              {"J0", F1<m::J0>, 1, 1},
              {"J1", F1<m::J1>, 1, 1},
              {"Log", F1<m::Log>, 1, 1},
              {"Log10", F1<m::Log10>, 1, 1},
              {"Log1p", F1<m::Log1p>, 1, 1},
              {"Log2", F1<m::Log2>, 1, 1},
              {"Logb", F1<m::Logb>, 1, 1},
              {"Round", F1<m::Round>, 1, 1},
              {"RoundToEven", F1<m::RoundToEven>, 1, 1},
              {"Sin", F1<m::Sin>, 1, 1},
              {"Sinh", F1<m::Sinh>, 1, 1},
              {"Sqrt", F1<m::Sqrt>, 1, 1},
              {"Tan", F1<m::Tan>, 1, 1},
              {"Tanh", F1<m::Tanh>, 1, 1},
              {"Trunc", F1<m::Trunc>, 1, 1},
              {"Y0", F1<m::Y0>, 1, 1},
              {"Y1", F1<m::Y1>, 1, 1},
              {"Atan2", F2<m::Atan2>, 2, 1},
              {"Copysign", F2<m::Copysign>, 2, 1},
              {"Dim", F2<m::Dim>, 2, 1},
              {"Hypot", F2<m::Hypot>, 2, 1},
              {"Max", F2<m::Max>, 2, 1},
              {"Min", F2<m::Min>, 2, 1},
              {"Mod", F2<m::Mod>, 2, 1},
              {"Nextafter", F2<m::Nextafter>, 2, 1},
              {"Pow", F2<m::Pow>, 2, 1},
              {"Remainder", F2<m::Remainder>, 2, 1},
              {"Jn", IF<m::Jn>, 2, 1},
              {"Yn", IF<m::Yn>, 2, 1},
              {"Sincos", Sincos, 1, 2},
              {"FMA", Fma, 3, 1},
              {"Frexp", Frexp, 1, 2},
              {"Ldexp", Ldexp, 2, 1},
              {"Modf", Modf, 1, 2},
              {"Lgamma", Lgamma, 1, 2},
              {"Ilogb", Ilogb, 1, 1},
              {"Inf", Inf, 1, 1},
              {"IsInf", IsInf, 2, 1},
              {"IsNaN", IsNaN, 1, 1},
              {"NaN", NaN, 0, 1},
              {"Signbit", Signbit, 1, 1},
              {"Pow10", Pow10, 1, 1},
              {"Nextafter32", Nextafter32, 2, 1},
              {"Float32bits", Float32bits, 1, 1},
              {"Float32frombits", Float32frombits, 1, 1},
              {"Float64bits", Float64bits, 1, 1},
              {"Float64frombits", Float64frombits, 1, 1},
          }};
}

}  // namespace gointerp::lib
