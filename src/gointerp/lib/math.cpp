// Package math: Go's own source (the policy table builds it for amd64 on
// every host), with natives for what it cannot say in Go here: the
// conversions it makes through unsafe, and the functions Go writes in amd64
// assembly. Floor, Ceil, Trunc and Sqrt are exact operations and come from
// the C library, as does FMA, which Go's compiler makes the processor's
// fused multiply-add (so a NaN operand comes out as the processor passes it
// on, not as the portable function's separate product and sum would). Max, Min and Hypot give the same bits as the package's
// portable Go functions, which they hand the call to. Exp and Log give what
// the amd64 assembly gives (its Exp differs from the portable one in the
// last bit for about one argument in ten, and its Log for subnormal
// arguments), so they follow its steps; built without contraction, so that
// every product and sum is rounded where the assembly rounds it.
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"

namespace gointerp::lib {

namespace {

constexpr uint64_t kSign = uint64_t{1} << 63;
constexpr uint64_t kPosInf = 0x7FF0000000000000;
constexpr uint64_t kNegInf = 0xFFF0000000000000;
constexpr uint64_t kNaN = 0x7FF8000000000001;  // Go's NaN()
constexpr uint64_t kMantissa = 0x000FFFFFFFFFFFFF;

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }
double FromBits(uint64_t b) { return std::bit_cast<double>(b); }

// Whether Go's amd64 Exp takes its fused path (a processor with AVX and
// FMA). Elsewhere the fused path: what current amd64 processors take.
bool HaveFMA() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool has = __builtin_cpu_supports("avx") && __builtin_cpu_supports("fma");
  return has;
#else
  return true;
#endif
}

// x rounded to the nearest int32 (ties to even) as the processor converts,
// or the "integer indefinite" INT32_MIN when it does not fit.
int32_t ToInt32(double x) {
  double r = std::nearbyint(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return INT32_MIN;
  return static_cast<int32_t>(r);
}

// e**x: x = k*ln2 + r, |r| <= ln2/2; e**r from the Taylor series of
// e**(r/16) to the 8th power, squared four times; then scaled by 2**k.
double Exp(double x) {
  uint64_t b = Bits(x);
  if ((b & ~kSign) >= kPosInf) return b == kNegInf ? 0 : x;  // NaN and +Inf stay
  if (x > 7.09782712893384e+02) return FromBits(kPosInf);
  constexpr double kLog2E = 1.4426950408889634073599246810018920;
  constexpr double kLn2Hi = 0.69314718055966295651160180568695068359375;
  constexpr double kLn2Lo = 0.28235290563031577122588448175013436025525412068e-12;
  // 1/n! for n = 8 down to 2, then 1.
  constexpr double kTaylor[] = {2.4801587301587301587e-5,
                                1.9841269841269841270e-4,
                                1.3888888888888888889e-3,
                                8.3333333333333333333e-3,
                                4.1666666666666666667e-2,
                                1.6666666666666666667e-1,
                                0.5,
                                1.0};
  int32_t k = ToInt32(x * kLog2E);
  double kf = k;
  double r, p;
  if (HaveFMA()) {
    r = std::fma(-kLn2Hi, kf, x);
    r = std::fma(-kLn2Lo, kf, r) * 0.0625;
    p = kTaylor[0];
    for (size_t i = 1; i < std::size(kTaylor); ++i) p = std::fma(p, r, kTaylor[i]);
    r *= p;
    for (int i = 0; i < 3; ++i) r *= r + 2.0;
    r = std::fma(r, r + 2.0, 1.0);
  } else {
    r = x - kf * kLn2Hi;
    r = (r - kf * kLn2Lo) * 0.0625;
    p = kTaylor[0];
    for (size_t i = 1; i < std::size(kTaylor); ++i) p = p * r + kTaylor[i];
    r *= p;
    for (int i = 0; i < 4; ++i) r *= r + 2.0;
    r += 1.0;
  }
  // r * 2**k, through a subnormal scale in two steps.
  int64_t e = int64_t{k} + 1023;
  if (e <= 0) {
    if (e < -52) return 0;
    r *= FromBits(static_cast<uint64_t>(e + 1022) << 52);
    e = 1;
  } else if (e >= 0x7FF) {
    return FromBits(kPosInf);
  }
  return r * FromBits(static_cast<uint64_t>(e) << 52);
}

// log(x): x = f * 2**k with f in [sqrt(2)/2, sqrt(2)], f and k read from the
// bits as for a normal number (so a subnormal x is read as 2**-1022 times a
// fraction in [0.5, 1)); log(f) from s = (f-1)/(f+1) and a polynomial in s².
double Log(double x) {
  uint64_t b = Bits(x);
  if ((b & ~kSign) == 0) return FromBits(kNegInf);
  if (static_cast<int64_t>(b) < 0) return FromBits(kNaN);
  if (b >= kPosInf) return x;  // +Inf and NaN
  constexpr double kHalfSqrt2 = 7.07106781186547524401e-01;
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  constexpr double L1 = 6.666666666666735130e-01, L2 = 3.999999999940941908e-01, L3 = 2.857142874366239149e-01,
                   L4 = 2.222219843214978396e-01, L5 = 1.818357216161805012e-01, L6 = 1.531383769920937332e-01,
                   L7 = 1.479819860511658591e-01;
  double f1 = FromBits((b & kMantissa) | 0x3FE0000000000000);
  double k = static_cast<double>(static_cast<int32_t>((b >> 52) & 0x7FF) - 0x3FE);
  if (f1 <= kHalfSqrt2) {
    k -= 1;
    f1 *= 2;
  }
  double f = f1 - 1;
  double s = f / (2 + f);
  double s2 = s * s;
  double s4 = s2 * s2;
  double t1 = s2 * (((L7 * s4 + L5) * s4 + L3) * s4 + L1);
  double t2 = s4 * ((L6 * s4 + L4) * s4 + L2);
  double R = t1 + t2;
  double hfsq = 0.5 * f * f;
  return k * kLn2Hi - ((hfsq - (s * (hfsq + R) + k * kLn2Lo)) - f);
}

template <double (*F)(double)>
void F1(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = F(a[0].f);
}

double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }
double Trunc(double x) { return std::trunc(x); }
double Sqrt(double x) { return std::sqrt(x); }

// A float32 is held as the float64 of the same value.
void Float32bits(Task*, Slot* a, Slot* r, const void*) { r[0].u = std::bit_cast<uint32_t>(static_cast<float>(a[0].f)); }
void Float32frombits(Task*, Slot* a, Slot* r, const void*) {
  r[0].f = std::bit_cast<float>(static_cast<uint32_t>(a[0].u));
}
void Float64bits(Task*, Slot* a, Slot* r, const void*) { r[0].u = Bits(a[0].f); }
void Float64frombits(Task*, Slot* a, Slot* r, const void*) { r[0].f = FromBits(a[0].u); }
void Fma(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::fma(a[0].f, a[1].f, a[2].f); }

}  // namespace

native::Package MathPackage() {
  native::Package p{"math",
                    "",
                    {
                        {"FMA", Fma, 3, 1},
                        {"Float32bits", Float32bits, 1, 1},
                        {"Float32frombits", Float32frombits, 1, 1},
                        {"Float64bits", Float64bits, 1, 1},
                        {"Float64frombits", Float64frombits, 1, 1},
                        {"archCeil", F1<Ceil>, 1, 1},
                        {"archExp", F1<Exp>, 1, 1},
                        {"archFloor", F1<Floor>, 1, 1},
                        {"archHypot", LinkedByName, 2, 1, nullptr, "hypot"},
                        {"archLog", F1<Log>, 1, 1},
                        {"archMax", LinkedByName, 2, 1, nullptr, "max"},
                        {"archMin", LinkedByName, 2, 1, nullptr, "min"},
                        {"archSqrt", F1<Sqrt>, 1, 1},
                        {"archTrunc", F1<Trunc>, 1, 1},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
