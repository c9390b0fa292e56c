// Go's package math, bit for bit (see gomath.h). Built without contraction
// of a*b+c into fused operations: every rounding is where Go rounds.
#include "gointerp/lib/gomath.h"

#include <bit>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace gointerp::lib::gomath {

namespace {

// A quiet NaN with the lowest fraction bit set, handed out by GoNaN; Nan below accepts any NaN,
// since only a NaN compares unequal to itself.
constexpr uint64_t kNaNBits = 0x7FF8000000000001;  // the NaN Go's functions return
constexpr uint64_t kInfBits = 0x7FF0000000000000;
constexpr uint64_t kNegInfBits = 0xFFF0000000000000;
constexpr uint64_t kSignMask = uint64_t{1} << 63;
constexpr uint64_t kFracMask = (uint64_t{1} << 52) - 1;
// Layout of a float64: 52 fraction bits under an 11-bit exponent field (kExpMask once shifted down
// by kShift) with bias 1023, so (bits >> 52) & 0x7FF minus 1023 is the unbiased exponent of a
// normal value.
constexpr int kShift = 52;
constexpr int kBias = 1023;
constexpr uint64_t kExpMask = 0x7FF;

// Go's constant expressions, rounded once from their exact values.
constexpr double kPi = 0x1.921fb54442d18p+01;
constexpr double kPiOver2 = 0x1.921fb54442d18p+00;
constexpr double kPiOver4 = 0x1.921fb54442d18p-01;
constexpr double k3PiOver4 = 0x1.2d97c7f3321d2p+01;
constexpr double k4OverPi = 0x1.45f306dc9c883p+00;
constexpr double k2OverPi = 0x1.45f306dc9c883p-01;
constexpr double kInvLn10 = 0x1.bcb7b1526e50ep-02;
constexpr double kInvLn2 = 0x1.71547652b82fep+00;
constexpr double kLn2 = 0x1.62e42fefa39efp-01;
constexpr double kInvSqrtPi = 0x1.20dd750429b6dp-01;
// The largest finite double. AnyInf and IsInf compare against it, so a NaN, which fails every
// comparison, never counts as infinite.
constexpr double kMaxFloat64 = 0x1.fffffffffffffp+1023;
// Half the largest double. Above it x+x or y+y would overflow, which Remainder and BesselLarge
// check for before doubling.
constexpr double kHalfMax = 0x1.fffffffffffffp+1022;
// 2^-1022, the smallest normal double. Below it the exponent field reads zero, and Normalize and
// Cbrt rescale first.
constexpr double kSmallestNormal = 2.2250738585072014e-308;

// Bit-level views of a double: std::bit_cast reinterprets the representation with no numeric
// conversion.
inline uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }
inline double FromBits(uint64_t b) { return std::bit_cast<double>(b); }
inline double GoNaN() { return FromBits(kNaNBits); }
inline double PosInf() { return FromBits(kInfBits); }
inline double NegInf() { return FromBits(kNegInfBits); }
inline bool Nan(double x) { return x != x; }
// True for ±Inf only; false for NaN, since both comparisons fail.
inline bool AnyInf(double x) { return x > kMaxFloat64 || x < -kMaxFloat64; }

// A float64 to int64 conversion as amd64 does it: truncation, and the
// "integer indefinite" value for NaN and values out of range.
inline int64_t ToInt(double x) {
  // The whole test is negated so that NaN, which fails both comparisons, also takes the INT64_MIN
  // path.
  if (!(x > -0x1p63 - 1024 && x < 0x1p63)) return INT64_MIN;
  return static_cast<int64_t>(x);
}

// A subnormal scaled into the normal range, with the exponent taken off.
inline double Normalize(double x, int64_t* exp) {
  // Zero also takes this branch and comes back as zero with exp -52, so callers test for zero
  // first. Example: 2^-1070 returns 2^-1018 with exp -52, and multiplying the result by 2^exp
  // gives back x.
  if (std::fabs(x) < kSmallestNormal) {
    *exp = -52;
    return x * 0x1p52;
  }
  *exp = 0;
  return x;
}

// Payne and Hanek's reduction of a huge argument modulo Pi/4, with the
// bits of 4/Pi: the octant j and the remainder scaled back by Pi/4.
constexpr uint64_t kFourOverPiBits[] = {
    0x0000000000000001, 0x45f306dc9c882a53, 0xf84eafa3ea69bb81, 0xb6c52b3278872083, 0xfca2c757bd778ac3,
    0x6e48dc74849ba5c0, 0x0c925dd413a32439, 0xfc3bd63962534e7d, 0xd1046bea5d768909, 0xd338e04d68befc82,
    0x7323ac7306a673e9, 0x3908bf177bf25076, 0x3ff12fffbc0b301f, 0xde5e2316b414da3e, 0xda6cfd9e4f96136e,
    0x9e8c7ecd3cbfd45a, 0xea4f758fd7cbe2f6, 0x7a0e73ef14a525d4, 0xd7f6bf623f1aba10, 0xac06608df8f6d757,
};
// Arguments at or above 2^29 go to TrigReduce; below that, Octant's three-part subtraction of Pi/4
// is used.
constexpr double kReduceThreshold = 1 << 29;

// The 128-bit product of a and b, from 32-bit halves.
inline void Mul64(uint64_t a, uint64_t b, uint64_t* hi, uint64_t* lo) {
  constexpr uint64_t kLow = 0xFFFFFFFF;
  // Schoolbook product of 32-bit halves, the same scheme as mul64 in the hash/fnv source. w1
  // cannot overflow: its first term is below 2^32 and a0*b1 is at most (2^32-1)^2. The low word is
  // just the wrapping product.
  uint64_t a0 = a & kLow, a1 = a >> 32, b0 = b & kLow, b1 = b >> 32;
  uint64_t w0 = a0 * b0;
  uint64_t t = a1 * b0 + (w0 >> 32);
  uint64_t w1 = (t & kLow) + a0 * b1;
  *hi = a1 * b1 + (t >> 32) + (w1 >> 32);
  *lo = a * b;
}

// x's integer mantissa is multiplied by a 192-bit window of 4/Pi picked by x's exponent. The top
// three bits of the product's upper 128 bits are the octant, and the bits below them are the
// fraction within it. Anything above those three bits is a whole number of turns and is dropped.
double TrigReduce(double x, uint64_t* jOut) {
  if (x < kPiOver4) {
    *jOut = 0;
    return x;
  }
  uint64_t ix = Bits(x);
  // Once the implicit bit is set below, x == ix * 2^exp. For x >= 2^29, the only inputs Octant
  // passes, exp >= -23, so exp+61 is positive. For the largest double exp is 971, digit is 16, and
  // word reads index 19 at most, the table's last entry.
  int64_t exp = static_cast<int64_t>((ix >> kShift) & kExpMask) - kBias - kShift;
  ix &= ~(kExpMask << kShift);
  ix |= uint64_t{1} << kShift;
  uint64_t digit = static_cast<uint64_t>(exp + 61) / 64, bitshift = static_cast<uint64_t>(exp + 61) % 64;
  // The 64 bits of 4/Pi that start bitshift bits into word i.
  auto word = [&](uint64_t i) {
    // (a << s) | (b >> (64 - s)), where a shift by 64 gives 0 as in Go.
    uint64_t a = kFourOverPiBits[i] << bitshift;
    // In C++ a shift by 64 is undefined, hence the explicit zero when bitshift is 0.
    uint64_t b = bitshift == 0 ? 0 : kFourOverPiBits[i + 1] >> (64 - bitshift);
    return a | b;
  };
  uint64_t z0 = word(digit), z1 = word(digit + 1), z2 = word(digit + 2);
  uint64_t z2hi, z2lo, z1hi, z1lo;
  Mul64(z2, ix, &z2hi, &z2lo);
  Mul64(z1, ix, &z1hi, &z1lo);
  // Only the low word of z0*ix is kept: its high word lies wholly above the octant bits.
  uint64_t z0lo = z0 * ix;
  uint64_t lo = z1lo + z2hi;
  // The carry out of the low-word sum, detected by wraparound.
  uint64_t carry = lo < z1lo ? 1 : 0;
  uint64_t hi = z0lo + z1hi + carry;
  // The top three bits of hi are the octant. The remaining bits of hi and lo are the fraction,
  // shifted up so that hi begins with it.
  uint64_t j = hi >> 61;
  hi = hi << 3 | lo >> 61;
  // The fraction becomes a double in [0, 1). lz+1 shifts drop the leading zeros and the leading
  // one, which becomes the implicit bit, and lo refills the low end. The top 52 bits become the
  // mantissa, and the exponent kBias-(lz+1) makes the value 1.m * 2^-(lz+1).
  int lz = std::countl_zero(hi);
  uint64_t e = static_cast<uint64_t>(kBias - (lz + 1));
  hi = (hi << (lz + 1)) | (lo >> (64 - (lz + 1)));
  hi >>= 64 - kShift;
  hi |= e << kShift;
  double z = FromBits(hi);
  // An odd octant moves to the next even one, and the fraction becomes negative: octant 3 with
  // fraction 0.25 becomes octant 4 with -0.75, which is the same point. The remainder then lies in
  // [-Pi/4, Pi/4) and j is always even.
  if ((j & 1) == 1) {
    j++;
    // Octant 7 steps to 8, which wraps to 0, a full turn.
    j &= 7;
    z--;
  }
  *jOut = j;
  return z * kPiOver4;
}

// Cephes' sin and cos polynomials on [-Pi/4, Pi/4].
constexpr double kSin[] = {
    1.58962301576546568060e-10, -2.50507477628578072866e-8, 2.75573136213857245213e-6,
    -1.98412698295895385996e-4, 8.33333333332211858878e-3,  -1.66666666666666307295e-1,
};
// Coefficients run from the highest power down, the order in which SinPoly and CosPoly use them in
// Horner's rule.
constexpr double kCos[] = {
    -1.13585365213876817300e-11, 2.08757008419747316778e-9,  -2.75573141792967388112e-7,
    2.48015872888517045348e-5,   -1.38888888888730564116e-3, 4.16666666666665929218e-2,
};
// Pi/4 in three parts, for the reduction of moderate arguments.
constexpr double kPi4A = 7.85398125648498535156e-1;
// Pi/4 is split into three parts of decreasing size. Subtracting y times each part in turn,
// largest first, keeps more of y*Pi/4 than a single rounded product would.
constexpr double kPi4B = 3.77489470793079817668e-8;
constexpr double kPi4C = 2.69515142907905952645e-15;

// The octant of |x| and the remainder in it (x >= 0, finite).
double Octant(double x, uint64_t* jOut, bool mod8) {
  // Large arguments take Payne and Hanek's path. Its j is already even and within 0..7, whatever
  // mod8 says.
  if (x >= kReduceThreshold) return TrigReduce(x, jOut);
  // x >= 0, so the conversion truncates to floor(x*4/Pi); since x < 2^29 here, the value fits
  // easily in uint64.
  uint64_t j = static_cast<uint64_t>(x * k4OverPi);
  double y = static_cast<double>(j);
  // An odd octant is rounded up, so the remainder is measured from the nearest multiple of Pi/2.
  // For x = 1, j is 1, raised to 2, and the remainder is 1 - Pi/2, about -0.571. The j returned is
  // therefore always even.
  if ((j & 1) == 1) {
    j++;
    y++;
  }
  // Sin, Cos and Sincos need j modulo 8. Tan looks only at j & 2, so it skips the mask.
  if (mod8) j &= 7;
  *jOut = j;
  // Subtracts y*Pi/4 one part at a time, largest part first.
  return ((x - y * kPi4A) - y * kPi4B) - y * kPi4C;
}

// z + z^3 * P(z^2) by Horner's rule. zz = z*z is passed in so that Sincos can share it between
// both polynomials.
inline double SinPoly(double z, double zz) {
  return z + z * zz * ((((((kSin[0] * zz) + kSin[1]) * zz + kSin[2]) * zz + kSin[3]) * zz + kSin[4]) * zz + kSin[5]);
}
// 1 - zz/2 + zz^2 * Q(zz), the cosine of z where zz = z*z.
inline double CosPoly(double zz) {
  return 1.0 - 0.5 * zz +
         zz * zz * ((((((kCos[0] * zz) + kCos[1]) * zz + kCos[2]) * zz + kCos[3]) * zz + kCos[4]) * zz + kCos[5]);
}

// Cephes' arctangent on [0, 0.66] and its range reduction.
double Xatan(double x) {
  constexpr double P0 = -8.750608600031904122785e-01, P1 = -1.615753718733365076637e+01,
                   P2 = -7.500855792314704667340e+01, P3 = -1.228866684490136173410e+02,
                   P4 = -6.485021904942025371773e+01, Q0 = +2.485846490142306297962e+01,
                   Q1 = +1.650270098316988542046e+02, Q2 = +4.328810604912902668951e+02,
                   Q3 = +4.853903996359136964868e+02, Q4 = +1.945506571482613964425e+02;
  double z = x * x;
  // x + x^3 * P(x^2)/Q(x^2). Q's leading coefficient is 1, so its Horner form starts from z + Q0.
  z = z * ((((P0 * z + P1) * z + P2) * z + P3) * z + P4) / (((((z + Q0) * z + Q1) * z + Q2) * z + Q3) * z + Q4);
  return x * z + x;
}

// Reduces x >= 0 to Xatan's interval. Above tan(3Pi/8) it uses atan(x) = Pi/2 - atan(1/x); between
// 0.66 and tan(3Pi/8) it uses atan(x) = Pi/4 + atan((x-1)/(x+1)). For x = 1 the result is kPiOver4
// plus kHalfMorebits.
double Satan(double x) {
  constexpr double kMorebits = 0x1.1a62633145c07p-54;  // Pi/2 = kPiOver2 + kMorebits
  // Half of kMorebits: the part of Pi/4 that kPiOver4 rounds away.
  constexpr double kHalfMorebits = 0x1.1a62633145c07p-55;
  constexpr double kTan3Pi8 = 2.41421356237309504880;
  if (x <= 0.66) return Xatan(x);
  if (x > kTan3Pi8) return kPiOver2 - Xatan(1 / x) + kMorebits;
  return kPiOver4 + Xatan((x - 1) / (x + 1)) + kHalfMorebits;
}

// exp(hi - lo) * 2^k, FreeBSD's e_exp.c final steps.
double ExpMulti(double hi, double lo, int64_t k) {
  constexpr double P1 = 1.66666666666666657415e-01, P2 = -2.77777777770155933842e-03, P3 = 6.61375632143793436117e-05,
                   P4 = -1.65339022054652515390e-06, P5 = 4.13813679705723846039e-08;
  // With r = hi - lo, c = r - r^2*P(r^2), and y works out to 1 + r + r*c/(2-c). It is arranged so
  // that lo enters before the last rounding. Ldexp then applies 2^k, rounding only once even for a
  // subnormal result.
  double r = hi - lo;
  double t = r * r;
  double c = r - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  double y = 1 - ((lo - (r * c) / (2 - c)) - hi);
  return Ldexp(y, k);
}

bool HaveFMA() {
#if defined(__x86_64__) || defined(__i386__)
  // The CPU features are queried once and cached in the function-local static. The answer decides
  // which of Exp's two paths runs.
  static const bool has = __builtin_cpu_supports("avx") && __builtin_cpu_supports("fma");
  return has;
#else
  // Other targets are taken to have fused multiply-add, so Exp uses its fused path there.
  return true;
#endif
}

// x rounded to the nearest int32 as CVTSD2SL does (ties to even), or the
// integer indefinite value when it does not fit.
inline int32_t RoundToInt32(double x) {
  // std::nearbyint rounds in the current rounding mode, which is ties-to-even by default. NaN and
  // results outside int32 fail the range test and give INT32_MIN.
  double r = std::nearbyint(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return INT32_MIN;
  return static_cast<int32_t>(r);
}

}  // namespace

// Clearing the sign bit turns -0 into +0 and keeps a NaN's payload, which a comparison-based
// absolute value would not do.
double Abs(double x) { return FromBits(Bits(x) & ~kSignMask); }
double Copysign(double f, double sign) { return FromBits((Bits(f) & ~kSignMask) | (Bits(sign) & kSignMask)); }
bool Signbit(double x) { return (Bits(x) & kSignMask) != 0; }
// A sign of zero counts as positive.
double Inf(int64_t sign) { return sign >= 0 ? PosInf() : NegInf(); }
double NaN() { return GoNaN(); }
bool IsNaN(double f) { return Nan(f); }
// A sign of 0 accepts either infinity; NaN matches neither.
bool IsInf(double f, int64_t sign) { return (sign >= 0 && f > kMaxFloat64) || (sign <= 0 && f < -kMaxFloat64); }
// These five come straight from <cmath>. IEEE 754 makes sqrt and fma correctly rounded and floor,
// ceil and trunc exact, so no further rounding happens here.
double Sqrt(double x) { return std::sqrt(x); }
double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }
double Trunc(double x) { return std::trunc(x); }
double FMA(double x, double y, double z) { return std::fma(x, y, z); }

// Returns x - y when it is positive, else +0. A NaN difference fails the test and is returned as
// it is, and x == y gives +0.
double Dim(double x, double y) {
  double v = x - y;
  return v <= 0 ? 0 : v;
}

// The amd64 versions: +Inf (Max) or -Inf (Min) first, then NaN, then the
// signed zeros.
double Max(double x, double y) {
  // +Inf wins even over NaN. Next, any NaN (magnitude bits above Inf's) gives Go's NaN. For two
  // zeros, y is returned when x is -0 and x otherwise, so the result is -0 only when both are -0.
  uint64_t bx = Bits(x), by = Bits(y);
  if (bx == kInfBits || by == kInfBits) return PosInf();
  if ((bx & ~kSignMask) > kInfBits || (by & ~kSignMask) > kInfBits) return GoNaN();
  if (((bx | by) & ~kSignMask) == 0) return bx == kSignMask ? y : x;
  return x > y ? x : y;
}

// The mirror of Max: -Inf first, then NaN. For two zeros, x is returned when it is -0 and y
// otherwise, so the result is -0 whenever either one is.
double Min(double x, double y) {
  uint64_t bx = Bits(x), by = Bits(y);
  if (bx == kNegInfBits || by == kNegInfBits) return NegInf();
  if ((bx & ~kSignMask) > kInfBits || (by & ~kSignMask) > kInfBits) return GoNaN();
  if (((bx | by) & ~kSignMask) == 0) return bx == kSignMask ? x : y;
  return x < y ? x : y;
}

// Rounds half away from zero by working on the bits. An exponent below 1023 means |x| < 1, and the
// result is ±0, or ±1 when |x| is in [0.5, 1). Otherwise, while fraction bits remain, half a unit
// of the integer part is added and the fraction is cleared; the carry may raise the exponent.
// Example: 2.5 = 1.01b*2^1 gets 2^50 added, giving 1.1b*2^1 = 3. Larger values, Inf and NaN pass
// through unchanged.
double Round(double x) {
  uint64_t bits = Bits(x);
  uint64_t e = (bits >> kShift) & kExpMask;
  if (e < kBias) {
    bits &= kSignMask;
    if (e == kBias - 1) bits |= 0x3FF0000000000000;
  } else if (e < kBias + kShift) {
    constexpr uint64_t kHalf = uint64_t{1} << (kShift - 1);
    e -= kBias;
    bits += kHalf >> e;
    bits &= ~(kFracMask >> e);
  }
  return FromBits(bits);
}

// Ties go to even. Adding just under half a unit rounds an exact half down, and the integer part's
// lowest bit, held in odd, tops it up to a full half when that bit is 1. 2.5, whose units bit is
// 0, gets 2^50-1 added and truncates to 2; 3.5, whose units bit is 1, gets 2^50 and carries to 4.
double RoundToEven(double x) {
  uint64_t bits = Bits(x);
  uint64_t e = (bits >> kShift) & kExpMask;
  if (e >= kBias) {
    constexpr uint64_t kHalfMinusUlp = (uint64_t{1} << (kShift - 1)) - 1;
    e -= kBias;
    if (e < 64) {  // NaN, Inf and integers past 2^52 keep their bits
      // For e above 52, odd stays 0 and both shifted masks become zero, so the bits stay as they
      // are.
      uint64_t odd = kShift >= e ? (bits >> (kShift - e)) & 1 : 0;
      bits += (kHalfMinusUlp + odd) >> e;
      bits &= ~(kFracMask >> e);
    }
  } else if (e == kBias - 1 && (bits & kFracMask) != 0) {
    bits = (bits & kSignMask) | 0x3FF0000000000000;
  } else {
    bits &= kSignMask;
  }
  return FromBits(bits);
}

// Returns frac in [0.5, 1) with f == frac * 2^exp: frac's exponent field is set to 1022 and the
// difference is reported, with subnormals normalized first. Example: 8 gives 0.5 and 4. Zero,
// infinities and NaN come back unchanged with exp 0.
double Frexp(double f, int64_t* exp) {
  if (f == 0 || AnyInf(f) || Nan(f)) {
    *exp = 0;
    return f;
  }
  int64_t e = 0;
  f = Normalize(f, &e);
  uint64_t x = Bits(f);
  e += static_cast<int64_t>((x >> kShift) & kExpMask) - kBias + 1;
  x &= ~(kExpMask << kShift);
  x |= uint64_t{kBias - 1} << kShift;
  *exp = e;
  return FromBits(x);
}

// exp is added to the unbiased exponent of the normalized frac. Below -1075 no rounding can reach
// the smallest subnormal, so the result is a signed zero. Above 1023 it is a signed infinity.
double Ldexp(double frac, int64_t exp) {
  if (frac == 0 || AnyInf(frac) || Nan(frac)) return frac;
  int64_t e = 0;
  frac = Normalize(frac, &e);
  exp += e;
  uint64_t x = Bits(frac);
  exp += static_cast<int64_t>((x >> kShift) & kExpMask) - kBias;
  if (exp < -1075) return Copysign(0, frac);
  if (exp > 1023) return frac < 0 ? NegInf() : PosInf();
  double m = 1;
  if (exp < -1022) {  // a subnormal result: scaled down at the end, rounding once
    // Building the value 2^53 times too large keeps it normal; the single multiply by 2^-53 then
    // rounds it into the subnormal range. At exp -1075 the built exponent is -1022, and the
    // product rounds to 0 or to 2^-1074.
    exp += 53;
    m = 0x1p-53;
  }
  x &= ~(kExpMask << kShift);
  x |= static_cast<uint64_t>(exp + kBias) << kShift;
  return m * FromBits(x);
}

// Splits f into an integer part, which is returned, and a fraction, both with f's sign. Negative f
// recurses on -f, so -3.5 gives -3 and -0.5, and f in (-1, 0) gives -0 as the integer part. A zero
// of either sign is returned as both parts. f in (0, 1) gives 0 and f.
double Modf(double f, double* frac) {
  if (f < 1) {
    if (f < 0) {
      double fr = 0;
      double ip = Modf(-f, &fr);
      *frac = -fr;
      return -ip;
    }
    if (f == 0) {
      *frac = f;
      return f;
    }
    *frac = f;
    return 0;
  }
  uint64_t x = Bits(f);
  // e is f's unbiased exponent. The bits below the integer part are the low 52-e fraction bits,
  // which the mask clears. For e of 52 or more (large integers, Inf, NaN) nothing is cleared.
  uint64_t e = ((x >> kShift) & kExpMask) - kBias;
  if (e < 64 - 12) x &= ~((uint64_t{1} << (64 - 12 - e)) - 1);
  double ip = FromBits(x);
  *frac = f - ip;
  return ip;
}

// Doubles of one sign are ordered like their bit patterns, so a step away from zero adds one to
// the bits and a step toward zero subtracts one. From zero the step goes to the smallest
// subnormal, with y's sign. Example: x = 1, y = 2 returns the bits of 1 plus one.
double Nextafter(double x, double y) {
  if (Nan(x) || Nan(y)) return GoNaN();
  if (x == y) return x;
  if (x == 0) return Copysign(FromBits(1), y);
  if ((y > x) == (x > 0)) return FromBits(Bits(x) + 1);
  return FromBits(Bits(x) - 1);
}

// The same steps on float bits. The NaN result is Go's NaN converted to float. The zero case
// passes the smallest float subnormal through double so that Copysign can be used.
float Nextafter32(float x, float y) {
  if (Nan(x) || Nan(y)) return static_cast<float>(GoNaN());
  if (x == y) return x;
  if (x == 0) return static_cast<float>(Copysign(static_cast<double>(std::bit_cast<float>(uint32_t{1})), y));
  if ((y > x) == (x > 0)) return std::bit_cast<float>(std::bit_cast<uint32_t>(x) + 1);
  return std::bit_cast<float>(std::bit_cast<uint32_t>(x) - 1);
}

namespace {
// The unbiased exponent, corrected for subnormals: 2^-1074 normalizes to 2^-1022 with e = -52,
// which gives -1074.
int64_t IlogbFinite(double x) {
  int64_t e = 0;
  x = Normalize(x, &e);
  return static_cast<int64_t>((Bits(x) >> kShift) & kExpMask) - kBias + e;
}
}  // namespace

double Logb(double x) {
  if (x == 0) return NegInf();
  if (AnyInf(x)) return PosInf();
  if (Nan(x)) return x;
  return static_cast<double>(IlogbFinite(x));
}

// The special results are the int32 limits widened to int64: INT32_MIN for zero, INT32_MAX for NaN
// and the infinities.
int64_t Ilogb(double x) {
  if (x == 0) return INT32_MIN;
  if (Nan(x) || AnyInf(x)) return INT32_MAX;
  return IlogbFinite(x);
}

// Computes 10^n as a power 10^(32q) times a power below 10^32, each taken from a table of
// constants rounded from exact decimals. Example n = 100: pos32[3] = 1e96 times tab[4] = 1e4.
// Negative n divides instead, down to -323, where neg32[10] = 1e-320 (a subnormal) divided by 1e3
// gives 1e-323. Outside these ranges the result is +Inf or 0.
double Pow10(int64_t n) {
  static const double tab[] = {1e00, 1e01, 1e02, 1e03, 1e04, 1e05, 1e06, 1e07, 1e08, 1e09, 1e10,
                               1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21,
                               1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31};
  static const double pos32[] = {1e00, 1e32, 1e64, 1e96, 1e128, 1e160, 1e192, 1e224, 1e256, 1e288};
  static const double neg32[] = {1e-00, 1e-32, 1e-64, 1e-96, 1e-128, 1e-160, 1e-192, 1e-224, 1e-256, 1e-288, 1e-320};
  if (0 <= n && n <= 308) return pos32[n / 32] * tab[n % 32];
  if (-323 <= n && n <= 0) return neg32[-n / 32] / tab[-n % 32];
  return n > 0 ? PosInf() : 0;
}

// Trigonometric functions: Cephes' sin.c and tan.c.
double Sin(double x) {
  // Zero, keeping its sign, and NaN are returned as given; infinities give NaN. Negative x is
  // folded by sin(-x) = -sin(x).
  if (x == 0 || Nan(x)) return x;
  if (AnyInf(x)) return GoNaN();
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  uint64_t j = 0;
  double z = Octant(x, &j, true);
  // Octant's j is always even, so after half a turn is taken off (a sign flip) j is 0 or 2. A j of
  // 2 means z is measured from Pi/2, where sin(Pi/2 + z) = cos(z), so the cosine polynomial gives
  // the result.
  if (j > 3) {
    sign = !sign;
    j -= 4;
  }
  double zz = z * z;
  double y = (j == 1 || j == 2) ? CosPoly(zz) : SinPoly(z, zz);
  return sign ? -y : y;
}

// Cosine is even, so |x| is used. NaN and the infinities give NaN before that.
double Cos(double x) {
  if (Nan(x) || AnyInf(x)) return GoNaN();
  bool sign = false;
  x = Abs(x);
  uint64_t j = 0;
  double z = Octant(x, &j, true);
  if (j > 3) {
    j -= 4;
    sign = !sign;
  }
  // In the second quadrant cos(Pi/2 + z) = -sin(z), so the sign flips and the sine polynomial is
  // used.
  if (j > 1) sign = !sign;
  double zz = z * z;
  double y = (j == 1 || j == 2) ? SinPoly(z, zz) : CosPoly(zz);
  return sign ? -y : y;
}

void Sincos(double x, double* sinOut, double* cosOut) {
  // A zero is returned as its own sine, keeping its sign, with 1 as the cosine.
  if (x == 0) {
    *sinOut = x;
    *cosOut = 1;
    return;
  }
  if (Nan(x) || AnyInf(x)) {
    *sinOut = *cosOut = GoNaN();
    return;
  }
  bool sinSign = false, cosSign = false;
  if (x < 0) {
    x = -x;
    sinSign = true;
  }
  uint64_t j = 0;
  double z = Octant(x, &j, true);
  // Half a turn flips both signs. The second quadrant flips only the cosine's sign and swaps which
  // polynomial gives which value, as in Sin and Cos.
  if (j > 3) {
    j -= 4;
    sinSign = !sinSign;
    cosSign = !cosSign;
  }
  if (j > 1) cosSign = !cosSign;
  double zz = z * z;
  double c = CosPoly(zz), s = SinPoly(z, zz);
  if (j == 1 || j == 2) std::swap(s, c);
  *sinOut = sinSign ? -s : s;
  *cosOut = cosSign ? -c : c;
}

double Tan(double x) {
  constexpr double P[] = {-1.30936939181383777646e4, 1.15351664838587416140e6, -1.79565251976484877988e7};
  constexpr double Q[] = {1.0, 1.36812963470692954678e4, -1.32089234440210967447e6, 2.50083801823357915839e7,
                          -5.38695755929454629881e7};
  if (x == 0 || Nan(x)) return x;
  if (AnyInf(x)) return GoNaN();
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  uint64_t j = 0;
  // Tangent has period Pi, so j is left unmasked and only j & 2 matters: when j is 2 modulo 4,
  // tan(Pi/2 + z) = -1/tan(z).
  double z = Octant(x, &j, false);
  double zz = z * z;
  double y = z;
  // For zz at most 1e-14, tan(z) equals z to double precision, so the rational term is skipped.
  if (zz > 1e-14) {
    y = z + z * (zz * (((P[0] * zz) + P[1]) * zz + P[2]) / ((((zz + Q[1]) * zz + Q[2]) * zz + Q[3]) * zz + Q[4]));
  }
  if ((j & 2) == 2) y = -1 / y;
  return sign ? -y : y;
}

// Inverse trigonometric functions: Cephes' atan.c, asin.c.
double Atan(double x) {
  // Zero keeps its sign. NaN fails x > 0 and comes back through -Satan(-x) as NaN.
  if (x == 0) return x;
  return x > 0 ? Satan(x) : -Satan(-x);
}

// asin(x) = atan(x / sqrt(1 - x^2)). Above 0.7 it uses the form Pi/2 - atan(sqrt(1 - x^2)/x),
// which also covers x = 1: the root is 0 there and the result is Pi/2.
double Asin(double x) {
  if (x == 0) return x;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  // |x| > 1 has no real arcsine. NaN fails this test and propagates through the arithmetic.
  if (x > 1) return GoNaN();
  double temp = Sqrt(1 - x * x);
  temp = x > 0.7 ? kPiOver2 - Satan(temp / x) : Satan(x / temp);
  return sign ? -temp : temp;
}

// acos(x) = Pi/2 - asin(x); x = 1 gives exactly 0.
double Acos(double x) { return kPiOver2 - Asin(x); }

// The special cases are tested in this order: NaN; y = 0, giving ±0 when x is positive or +0 and
// ±Pi when x is negative or -0, with y's sign; x = 0, giving ±Pi/2; infinite x; then infinite y.
double Atan2(double y, double x) {
  if (Nan(y) || Nan(x)) return GoNaN();
  if (y == 0) return x >= 0 && !Signbit(x) ? Copysign(0, y) : Copysign(kPi, y);
  if (x == 0) return Copysign(kPiOver2, y);
  if (AnyInf(x)) {
    if (IsInf(x, 1)) return AnyInf(y) ? Copysign(kPiOver4, y) : Copysign(0, y);
    return AnyInf(y) ? Copysign(k3PiOver4, y) : Copysign(kPi, y);
  }
  if (AnyInf(y)) return Copysign(kPiOver2, y);
  double q = Atan(y / x);
  // For x < 0, atan(y/x) falls in the wrong half-plane and is moved by Pi toward y's side. Example
  // y = 1, x = -1: atan(-1) = -Pi/4, plus Pi gives 3Pi/4.
  if (x < 0) return q <= 0 ? q + kPi : q - kPi;
  return q;
}

// Exponentials. Exp is the amd64 one: 2^k times a Taylor polynomial of
// (x - k ln 2)/16, squared back up four times.
double Exp(double x) {
  constexpr double kLog2e = 1.4426950408889634073599246810018920;
  constexpr double kLn2U = 0.69314718055966295651160180568695068359375;
  constexpr double kLn2L = 0.28235290563031577122588448175013436025525412068e-12;
  constexpr double kOverflow = 7.09782712893384e+02;
  constexpr double c[] = {0.5,
                          1.0,
                          2.0,
                          1.6666666666666666667e-1,
                          4.1666666666666666667e-2,
                          8.3333333333333333333e-3,
                          1.3888888888888888889e-3,
                          1.9841269841269841270e-4,
                          2.4801587301587301587e-5};
  uint64_t bx = Bits(x);
  // Magnitude bits at or above Inf's mean NaN or an infinity: -Inf gives 0 and the others are
  // returned unchanged.
  if ((bx & ~kSignMask) >= kInfBits) return bx == kNegInfBits ? 0.0 : x;
  if (x > kOverflow) return PosInf();
  // k = round(x/ln 2), so r = x - k*ln 2 is small. ln 2 is split into kLn2U and kLn2L so it can be
  // subtracted with little rounding. Very negative x gives INT32_MIN here, and the scaling at the
  // end then returns 0.
  int32_t k = RoundToInt32(kLog2e * x);
  double kf = static_cast<double>(k);
  double r;
  if (HaveFMA()) {
    r = std::fma(-kLn2U, kf, x);
    r = std::fma(-kLn2L, kf, r);
    // Dividing r by 16 keeps the polynomial's argument small; the doubling steps below undo it.
    r *= 0.0625;
    double p = c[8];
    // The Horner steps take c[8], then c[7] down to c[3], then c[0] = 0.5 and c[1] = 1, so r*p is
    // the Taylor series r + r^2/2 + ... + r^8/8!, that is, e^r - 1.
    for (int i : {7, 6, 5, 4, 3, 0, 1}) p = std::fma(p, r, c[i]);
    r = r * p;
    // Each step u*(u+2) turns e^s - 1 into e^(2s) - 1. Three steps here and a fourth fused with
    // the final +1 undo the division by 16.
    for (int i = 0; i < 3; ++i) r = r * (r + 2.0);
    r = std::fma(r, r + 2.0, 1.0);
  } else {
    r = x - kf * kLn2U;
    r = r - kf * kLn2L;
    r *= 0.0625;
    double p = c[8];
    for (int i : {7, 6, 5, 4, 3, 0, 1}) p = p * r + c[i];
    r = r * p;
    // The unfused path takes all four doubling steps and then adds 1, rounding after each
    // operation.
    for (int i = 0; i < 4; ++i) r = r * (r + 2.0);
    r += 1.0;
  }
  // r * 2^k, in at most two steps for a subnormal result.
  int32_t e = static_cast<int32_t>(static_cast<uint32_t>(k) + 0x3FF);
  // e is k's biased exponent. At or below 0 the result is subnormal: r is scaled first by 2^(e-1)
  // and then, with e set to 1, by 2^-1022, which makes 2^k in total. Below -52 only 0 remains.
  if (e <= 0) {
    if (e < -52) return 0;
    e += 0x3FE;
    r *= FromBits(static_cast<uint64_t>(static_cast<uint32_t>(e)) << 52);
    e = 1;
  } else if (e >= 0x7FF) {
    return PosInf();
  }
  return r * FromBits(static_cast<uint64_t>(static_cast<uint32_t>(e)) << 52);
}

// FreeBSD's e_exp.c reduction for base 2.
double Exp2(double x) {
  constexpr double kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10;
  if (Nan(x) || IsInf(x, 1)) return x;
  if (IsInf(x, -1)) return 0;
  // Above about 1024 the result overflows, and below -1074 it underflows completely.
  if (x > 1.0239999999999999e+03) return PosInf();
  if (x < -1.0740e+03) return 0;
  // k is x rounded half away from zero, by truncating x ± 0.5, so t = x - k lies in [-0.5, 0.5]
  // and 2^x = e^(t ln 2) * 2^k. ln 2 is split into kLn2Hi and kLn2Lo to form ExpMulti's hi and lo.
  int64_t k = 0;
  if (x > 0) {
    k = ToInt(x + 0.5);
  } else if (x < 0) {
    k = ToInt(x - 0.5);
  }
  double t = x - static_cast<double>(k);
  double hi = t * kLn2Hi;
  double lo = -t * kLn2Lo;
  return ExpMulti(hi, lo, k);
}

// FreeBSD's s_expm1.c.
double Expm1(double x) {
  constexpr double kOthreshold = 7.09782712893383973096e+02, kLn2X56 = 3.88162421113569373274e+01,
                   kLn2HalfX3 = 1.03972077083991796413e+00, kLn2Half = 3.46573590279972654709e-01,
                   kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10,
                   kInvLn2e = 1.44269504088896338700e+00, kTiny = 0x1p-54;
  constexpr double Q1 = -3.33333333333331316428e-02, Q2 = 1.58730158725481460165e-03, Q3 = -7.93650757867487942473e-05,
                   Q4 = 4.00821782732936239552e-06, Q5 = -2.01099218183624371326e-07;
  if (IsInf(x, 1) || Nan(x)) return x;
  if (IsInf(x, -1)) return -1;
  double absx = x;
  bool sign = false;
  if (x < 0) {
    absx = -absx;
    sign = true;
  }
  // Beyond 56 ln 2, a negative x gives exactly -1, since e^x vanishes beside 1. A positive x past
  // the overflow threshold gives +Inf.
  if (absx >= kLn2X56) {
    if (sign) return -1;
    if (absx >= kOthreshold) return PosInf();
  }
  double c = 0;
  int64_t k = 0;
  // Above ln2/2 the argument is reduced to x = k ln 2 + r. k is ±1 directly for |x| below 1.5 ln
  // 2, and round(x / ln 2) beyond. c then holds the rounding error of hi - lo so it can be added
  // back.
  if (absx > kLn2Half) {
    double hi, lo;
    if (absx < kLn2HalfX3) {
      if (!sign) {
        hi = x - kLn2Hi;
        lo = kLn2Lo;
        k = 1;
      } else {
        hi = x + kLn2Hi;
        lo = -kLn2Lo;
        k = -1;
      }
    } else {
      k = !sign ? ToInt(kInvLn2e * x + 0.5) : ToInt(kInvLn2e * x - 0.5);
      double t = static_cast<double>(k);
      hi = x - t * kLn2Hi;
      lo = t * kLn2Lo;
    }
    x = hi - lo;
    c = (hi - x) - lo;
  } else if (absx < kTiny) {
    return x;
  }
  // hfx = x/2 and hxs = x^2/2, and r1, t and e form a rational correction for expm1 of the reduced
  // x. When k = 0 the reduced x is the argument itself.
  double hfx = 0.5 * x;
  double hxs = x * hfx;
  double r1 = 1 + hxs * (Q1 + hxs * (Q2 + hxs * (Q3 + hxs * (Q4 + hxs * Q5))));
  double t = 3 - r1 * hfx;
  double e = hxs * ((r1 - t) / (6.0 - x * t));
  if (k == 0) return x - (x * e - hxs);
  // With k != 0 the correction c enters, and from here on expm1(r) = x - e.
  e = (x * (e - c) - c);
  e -= hxs;
  // For k = -1: e^x - 1 = (expm1(r) - 1)/2.
  if (k == -1) return 0.5 * (x - e) - 0.5;
  // For k = 1: e^x - 1 = 2*expm1(r) + 1, written in two forms depending on the size of r.
  if (k == 1) {
    if (x < -0.25) return -2 * (e - (x + 0.5));
    return 1 + 2 * (x - e);
  }
  // For large |k|, 1 + expm1(r) gets k added to its exponent field (a negative k wraps around and
  // so subtracts), and then 1 is taken off.
  if (k <= -2 || k > 56) {
    double y = 1 - (e - x);
    y = FromBits(Bits(y) + (static_cast<uint64_t>(k) << 52));
    return y - 1;
  }
  // For k below 20, tt = 1 - 2^-k: subtracting 2^(53-k) from the bits of 1.0 gives it, so k = 2
  // gives 0.75. Then y = tt + expm1(r), and 2^k * y = 2^k e^r - 1.
  if (k < 20) {
    double tt = FromBits(0x3ff0000000000000 - (0x20000000000000 >> k));
    double y = tt - (e - x);
    return FromBits(Bits(y) + (static_cast<uint64_t>(k) << 52));
  }
  // For k from 20 to 56: tt = 2^-k, y = expm1(r) - 2^-k + 1 = e^r - 2^-k, and 2^k * y = e^x - 1.
  double tt = FromBits(static_cast<uint64_t>(0x3ff - k) << 52);
  double y = x - (e + tt);
  y++;
  return FromBits(Bits(y) + (static_cast<uint64_t>(k) << 52));
}

// Logarithms. Log is the amd64 one (FreeBSD's e_log.c on the raw fields of
// x: a subnormal is taken as its exponent field says, as Go's does).
double Log(double x) {
  constexpr double kHSqrt2 = 7.07106781186547524401e-01;
  constexpr double kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10;
  constexpr double L1 = 6.666666666666735130e-01, L2 = 3.999999999940941908e-01, L3 = 2.857142874366239149e-01,
                   L4 = 2.222219843214978396e-01, L5 = 1.818357216161805012e-01, L6 = 1.531383769920937332e-01,
                   L7 = 1.479819860511658591e-01;
  uint64_t bx = Bits(x);
  // ±0 gives -Inf. After that, any set sign bit (negatives, -Inf, NaNs with the sign set) gives
  // NaN. +Inf and NaNs without the sign bit are returned unchanged.
  if ((bx & ~kSignMask) == 0) return NegInf();
  if (static_cast<int64_t>(bx) < 0) return GoNaN();
  if (bx >= kInfBits) return x;
  // f1 is x's fraction with exponent field 1022, so it lies in [0.5, 1), and k is the matching
  // exponent. When f1 is at most sqrt(2)/2 it is doubled and k lowered, which puts f1 in
  // (sqrt(2)/2, sqrt(2)] and f = f1 - 1 near zero.
  double f1 = FromBits((bx & kFracMask) | 0x3FE0000000000000);
  double k = static_cast<double>(static_cast<int32_t>((bx >> 52) & 0x7FF) - 0x3FE);
  if (!(kHSqrt2 < f1)) {
    k -= 1;
    f1 *= 2;
  }
  double f = f1 - 1;
  // With s = f/(2+f), log(1+f) = 2s + 2s^3/3 + ... R holds the tail, split into odd and even
  // powers of s^2. The result adds k*ln 2 in two parts around it.
  double s = f / (2 + f);
  double s2 = s * s;
  double s4 = s2 * s2;
  double t1 = s2 * (L1 + s4 * (L3 + s4 * (L5 + s4 * L7)));
  double t2 = s4 * (L2 + s4 * (L4 + s4 * L6));
  double R = t1 + t2;
  double hfsq = 0.5 * f * f;
  return k * kLn2Hi - ((hfsq - (s * (hfsq + R) + k * kLn2Lo)) - f);
}

// log10(x) = ln(x) / ln(10), computed as a multiplication by 1/ln 10.
double Log10(double x) { return Log(x) * kInvLn10; }

double Log2(double x) {
  int64_t exp = 0;
  double frac = Frexp(x, &exp);
  // Exact powers of two give an exact integer: 8 has frac 0.5 and exp 4, so the result is 3.
  if (frac == 0.5) return static_cast<double>(exp - 1);
  return Log(frac) * kInvLn2 + static_cast<double>(exp);
}

// FreeBSD's s_log1p.c.
double Log1p(double x) {
  constexpr double kSqrt2M1 = 4.142135623730950488017e-01, kSqrt2HalfM1 = -2.928932188134524755992e-01,
                   kSmall = 0x1p-29, kTiny = 0x1p-54, kTwo53 = 0x1p53, kLn2Hi = 6.93147180369123816490e-01,
                   kLn2Lo = 1.90821492927058770002e-10;
  constexpr double Lp1 = 6.666666666666735130e-01, Lp2 = 3.999999999940941908e-01, Lp3 = 2.857142874366239149e-01,
                   Lp4 = 2.222219843214978396e-01, Lp5 = 1.818357216161805012e-01, Lp6 = 1.531383769920937332e-01,
                   Lp7 = 1.479819860511658591e-01;
  // Below -1 and NaN give NaN; -1 gives -Inf.
  if (x < -1 || Nan(x)) return GoNaN();
  if (x == -1) return NegInf();
  if (IsInf(x, 1)) return PosInf();
  double absx = Abs(x);
  double f = 0;
  uint64_t iu = 0;
  int64_t k = 1;
  // For small |x|: below 2^-54 log1p(x) is x, and below 2^-29 x - x^2/2 is enough. Otherwise, for
  // x in (sqrt(2)/2 - 1, sqrt(2) - 1) the series runs on f = x with k = 0. Setting iu = 1 keeps it
  // off the zero-fraction path below.
  if (absx < kSqrt2M1) {
    if (absx < kSmall) {
      if (absx < kTiny) return x;
      return x - x * x * 0.5;
    }
    if (x > kSqrt2HalfM1) {
      k = 0;
      f = x;
      iu = 1;
    }
  }
  double c = 0;
  if (k != 0) {
    double u;
    // 1 + x is rounded, so c keeps the lost part, divided by u. From 2^53 up, 1 + x equals x, so x
    // itself is used with no correction.
    if (absx < kTwo53) {
      u = 1.0 + x;
      iu = Bits(u);
      k = static_cast<int64_t>((iu >> 52) - 1023);
      c = k > 0 ? 1.0 - (u - x) : x - (u - 1.0);
      c /= u;
    } else {
      u = x;
      iu = Bits(u);
      k = static_cast<int64_t>((iu >> 52) - 1023);
      c = 0;
    }
    iu &= 0x000fffffffffffff;
    // Fractions below the threshold leave u in [1, 2). Larger ones halve u into [0.5, 1) and raise
    // k, so f = u - 1 stays small either way.
    if (iu < 0x0006a09e667f3bcd) {
      u = FromBits(iu | 0x3ff0000000000000);
    } else {
      k++;
      u = FromBits(iu | 0x3fe0000000000000);
      iu = (0x0010000000000000 - iu) >> 2;
    }
    f = u - 1.0;
  }
  double hfsq = 0.5 * f * f;
  double kf = static_cast<double>(k);
  // iu is zero only when u's fraction bits were all zero, so u is 1 and f is 0; the result is then
  // k*ln 2 plus the correction c.
  if (iu == 0) {
    if (f == 0) {
      if (k == 0) return 0;
      c += kf * kLn2Lo;
      return kf * kLn2Hi + c;
    }
    double R = hfsq * (1.0 - 0.66666666666666666 * f);
    if (k == 0) return f - R;
    return kf * kLn2Hi - ((R - (kf * kLn2Lo + c)) - f);
  }
  // The same series as Log, on f with s = f/(2+f), plus k*ln 2 and c.
  double s = f / (2.0 + f);
  double z = s * s;
  double R = z * (Lp1 + z * (Lp2 + z * (Lp3 + z * (Lp4 + z * (Lp5 + z * (Lp6 + z * Lp7))))));
  if (k == 0) return f - (hfsq - s * (hfsq + R));
  return kf * kLn2Hi - ((hfsq - (s * (hfsq + R) + (kf * kLn2Lo + c))) - f);
}

// Hyperbolic functions: Cephes' sinh.c and tanh.c; cosh from Exp.
double Sinh(double x) {
  constexpr double P0 = -0.6307673640497716991184787251e+6, P1 = -0.8991272022039509355398013511e+5,
                   P2 = -0.2894211355989563807284660366e+4, P3 = -0.2630563213397497062819489e+2,
                   Q0 = -0.6307673640497716991212077277e+6, Q1 = 0.1521517378790019070696485176e+5,
                   Q2 = -0.173678953558233699533450911e+3;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  double temp;
  // Past 21, e^-x is negligible beside e^x. Between 0.5 and 21, sinh = (e^x - e^-x)/2. At or below
  // 0.5, a rational form in x^2 avoids the cancellation. NaN fails both tests and goes through the
  // rational form.
  if (x > 21) {
    temp = Exp(x) * 0.5;
  } else if (x > 0.5) {
    double ex = Exp(x);
    temp = (ex - 1 / ex) * 0.5;
  } else {
    double sq = x * x;
    temp = (((P3 * sq + P2) * sq + P1) * sq + P0) * x;
    temp = temp / (((sq + Q2) * sq + Q1) * sq + Q0);
  }
  return sign ? -temp : temp;
}

double Cosh(double x) {
  x = Abs(x);
  // Past 21, e^-x is negligible; otherwise the result is (e^x + e^-x)/2.
  if (x > 21) return Exp(x) * 0.5;
  double ex = Exp(x);
  return (ex + 1 / ex) * 0.5;
}

double Tanh(double x) {
  constexpr double P[] = {-9.64399179425052238628e-1, -9.92877231001918586564e1, -1.61468768441708447952e3};
  constexpr double Q[] = {1.12811678491632931402e2, 2.23548839060100448583e3, 4.84406305325125486048e3};
  constexpr double kHalfMaxLog = 0x1.601e678fc457bp+05;
  double z = Abs(x);
  // Beyond about half the log of the largest double, tanh is ±1 to double precision. From 0.625
  // up, tanh = 1 - 2/(e^(2z)+1). Below that a rational form in x^2 is used, after a zero has been
  // returned with its sign.
  if (z > kHalfMaxLog) return x < 0 ? -1 : 1;
  if (z >= 0.625) {
    double s = Exp(2 * z);
    z = 1 - 2 / (s + 1);
    return x < 0 ? -z : z;
  }
  if (x == 0) return x;
  double s = x * x;
  return x + x * s * ((P[0] * s + P[1]) * s + P[2]) / (((s + Q[0]) * s + Q[1]) * s + Q[2]);
}

// Inverse hyperbolic functions: FreeBSD's s_asinh.c, e_acosh.c, e_atanh.c.
double Asinh(double x) {
  constexpr double kLn2e = 6.93147180559945286227e-01, kNearZero = 0x1p-28, kLarge = 0x1p28;
  if (Nan(x) || AnyInf(x)) return x;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  double temp;
  // Above 2^28, asinh(x) is log(2x) = log(x) + ln 2; above 2, log(2x + 1/(sqrt(x^2+1)+x)); below
  // 2^-28, x itself; otherwise log1p(x + x^2/(1+sqrt(1+x^2))).
  if (x > kLarge) {
    temp = Log(x) + kLn2e;
  } else if (x > 2) {
    temp = Log(2 * x + 1 / (Sqrt(x * x + 1) + x));
  } else if (x < kNearZero) {
    temp = x;
  } else {
    temp = Log1p(x + x * x / (1 + Sqrt(1 + x * x)));
  }
  return sign ? -temp : temp;
}

double Acosh(double x) {
  if (x < 1 || Nan(x)) return GoNaN();
  if (x == 1) return 0;
  // acosh(x) = log(x + sqrt(x^2-1)). From 2^28 up it is log(x) + ln 2, and above 2 a rearranged
  // form. At 2 or below it is log1p(t + sqrt(2t + t^2)) with t = x - 1, which stays accurate near
  // 1.
  if (x >= 0x1p28) return Log(x) + kLn2;
  if (x > 2) return Log(2 * x - 1 / (x + Sqrt(x * x - 1)));
  double t = x - 1;
  return Log1p(t + Sqrt(2 * t + t * t));
}

double Atanh(double x) {
  if (x < -1 || x > 1 || Nan(x)) return GoNaN();
  if (x == 1) return PosInf();
  if (x == -1) return NegInf();
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  double temp;
  // atanh(x) = log1p(2x/(1-x))/2. Below 0.5 the argument is written as 2x + 2x^2/(1-x), and below
  // 2^-28 the result is x itself.
  if (x < 0x1p-28) {
    temp = x;
  } else if (x < 0.5) {
    temp = x + x;
    temp = 0.5 * Log1p(temp + temp * x / (1 - x));
  } else {
    temp = 0.5 * Log1p((x + x) / (1 - x));
  }
  return sign ? -temp : temp;
}

// FreeBSD's s_cbrt.c.
double Cbrt(double x) {
  constexpr uint64_t B1 = 715094163, B2 = 696219795;
  constexpr double C = 5.42857142857142815906e-01, D = -7.05306122448979611050e-01, E = 1.41428571428571436819e+00,
                   F = 1.60714285714285720630e+00, G = 3.57142857142857150787e-01;
  if (x == 0 || Nan(x) || AnyInf(x)) return x;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  // A first estimate from the exponent's bits, good to 5 bits.
  double t = FromBits(Bits(x) / 3 + (B1 << 32));
  // For subnormals the estimate is redone from x*2^54. B2 is B1 less 18 * 2^20, that is, 18 less
  // in the exponent field, which divides the estimate by 2^18, the cube root of the scaling.
  if (x < kSmallestNormal) {
    t = 0x1p54;
    t *= x;
    t = FromBits(Bits(t) / 3 + (B2 << 32));
  }
  // To 23 bits with a rational approximation, rounded to 20 bits, then
  // one step of Newton's method.
  double r = t * t / x;
  double s = C + r * t;
  t *= G + F / (s + E + D / s);
  // The low 30 bits are cleared and one unit is added at bit 30, so t keeps at most 23 significant
  // bits and t*t below is exact.
  t = FromBits((Bits(t) & (uint64_t{0xFFFFFFFFC} << 28)) + (uint64_t{1} << 30));
  s = t * t;
  r = x / s;
  double w = t + t;
  // r = (x/t^2 - t)/(2t + x/t^2), and t + t*r is the refined root.
  r = (r - t) / (w + r);
  t = t + t * r;
  return sign ? -t : t;
}

double Hypot(double p, double q) {
  uint64_t bp = Bits(p) & ~kSignMask, bq = Bits(q) & ~kSignMask;
  // An infinity in either argument gives +Inf even when the other is NaN; otherwise any NaN gives
  // NaN.
  if (bp >= kInfBits || bq >= kInfBits) return bp == kInfBits || bq == kInfBits ? PosInf() : GoNaN();
  if ((bp | bq) == 0) return 0;
  double a = FromBits(bp), b = FromBits(bq);
  double big = a > b ? a : b, small = a > b ? b : a;
  // MAXSD/MINSD of equal values give the second operand; values are equal
  // then, so the choice does not matter.
  double r = small / big;
  // hypot = big*sqrt(1 + (small/big)^2). The ratio is at most 1, so no intermediate overflows
  // unless the result does.
  r = r * r;
  r += 1.0;
  r = std::sqrt(r);
  return big * r;
}

// By repeated subtraction of y scaled to x: exact.
double Mod(double x, double y) {
  // y = 0, an infinite x and any NaN give NaN. An infinite y never enters the loop, so x is
  // returned.
  if (y == 0 || AnyInf(x) || Nan(x) || Nan(y)) return GoNaN();
  y = Abs(y);
  int64_t yexp = 0;
  double yfr = Frexp(y, &yexp);
  double r = x < 0 ? -x : x;
  // Each step subtracts y times the largest power of two not exceeding r, so every subtraction is
  // exact. Example: Mod(7, 2) subtracts 4, leaving 3, then 2, leaving 1, which is returned. The
  // result takes x's sign.
  while (r >= y) {
    int64_t rexp = 0;
    double rfr = Frexp(r, &rexp);
    if (rfr < yfr) rexp = rexp - 1;
    r = r - Ldexp(y, rexp - yexp);
  }
  return x < 0 ? -r : r;
}

// FreeBSD's e_remainder.c.
double Remainder(double x, double y) {
  constexpr double kTiny = 4.45014771701440276618e-308;
  if (Nan(x) || Nan(y) || AnyInf(x) || y == 0) return GoNaN();
  if (AnyInf(y)) return x;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  if (y < 0) y = -y;
  // x == y leaves a zero with x's sign.
  if (x == y) return sign ? -0.0 : 0.0;
  // x is first reduced modulo 2y into [0, 2y), which is skipped when 2y would overflow. At most
  // two subtractions of y then bring it into [-y/2, y/2], with a tie going to the even multiple.
  if (y <= kHalfMax) x = Mod(x, y + y);
  // For tiny y, 0.5*y could lose its lowest bit, so these comparisons double x instead of halving
  // y.
  if (y < kTiny) {
    if (x + x > y) {
      x -= y;
      if (x + x >= y) x -= y;
    }
  } else {
    double yHalf = 0.5 * y;
    if (x > yHalf) {
      x -= y;
      if (x >= yHalf) x -= y;
    }
  }
  return sign ? -x : x;
}

namespace {
bool IsOddInt(double x) {
  double xf = 0;
  double xi = Modf(x, &xf);
  // A |x| of 2^63 or more makes ToInt return INT64_MIN, whose low bit is 0, so such values count
  // as even.
  return xf == 0 && (ToInt(xi) & 1) == 1;
}
}  // namespace

// By repeated squaring of x's mantissa, with the exponents kept apart, and
// Exp(yf*Log(x)) for y's fraction.
double Pow(double x, double y) {
  // The special cases come in this order: y = 0 or x = 1 give 1 even when the other operand is
  // NaN; y = 1 gives x; then NaN; then zero x, infinite y, infinite x, and y = ±0.5.
  if (y == 0 || x == 1) return 1;
  if (y == 1) return x;
  if (Nan(x) || Nan(y)) return GoNaN();
  if (x == 0) {
    // For a zero base, a negative y gives +Inf, or an infinity with x's sign when y is an odd
    // integer; a positive y gives ±0 by the same rule.
    if (y < 0) return IsOddInt(y) ? Copysign(PosInf(), x) : PosInf();
    if (y > 0) return IsOddInt(y) ? x : 0;
  } else if (AnyInf(y)) {
    if (x == -1) return 1;
    // |x| < 1 raised to +Inf, and |x| > 1 raised to -Inf, give 0; the other pairings give +Inf.
    if ((Abs(x) < 1) == IsInf(y, 1)) return 0;
    return PosInf();
  } else if (AnyInf(x)) {
    // A power of -Inf is rewritten as a power of -0, which the zero rules above handle, including
    // the sign of odd powers.
    if (IsInf(x, -1)) return Pow(1 / x, -y);
    if (y < 0) return 0;
    if (y > 0) return PosInf();
  } else if (y == 0.5) {
    return Sqrt(x);
  } else if (y == -0.5) {
    return 1 / Sqrt(x);
  }
  double yf = 0;
  // yi and yf split |y| into integer and fraction. A fractional power of a negative number is NaN.
  double yi = Modf(Abs(y), &yf);
  if (yf != 0 && x < 0) return GoNaN();
  // An integral |y| of 2^63 or more cannot be counted in the int64 loop, so the limit rules of an
  // infinite y are used instead.
  if (yi >= 0x1p63) {
    if (x == -1) return 1;
    if ((Abs(x) < 1) == (y > 0)) return 0;
    return PosInf();
  }
  double a1 = 1.0;
  int64_t ae = 0;
  if (yf != 0) {
    // A fraction above 0.5 is shifted to yf - 1, with one more in yi, keeping yf*Log(x) small;
    // x^yf then comes from Exp(yf*Log(x)).
    if (yf > 0.5) {
      yf--;
      yi++;
    }
    a1 = Exp(yf * Log(x));
  }
  int64_t xe = 0;
  double x1 = Frexp(x, &xe);
  // Binary exponentiation on Frexp's mantissa x1 in [0.5, 1), with exponents counted apart in xe
  // and ae so no intermediate overflows. Each squaring is brought back into [0.5, 1). Example: 2^3
  // starts with x1 = 0.5, xe = 2 and ends with a1 = 0.25, ae = 5, which Ldexp turns into 8.
  for (int64_t i = static_cast<int64_t>(yi); i != 0; i >>= 1) {
    // Once xe passes ±4096 the loop stops and adds xe to ae once. ae is then far beyond what Ldexp
    // can represent, so the result saturates to zero or infinity.
    if (xe < -(1 << 12) || (1 << 12) < xe) {
      ae += xe;
      break;
    }
    if ((i & 1) == 1) {
      a1 *= x1;
      ae += xe;
    }
    x1 *= x1;
    xe <<= 1;
    if (x1 < .5) {
      x1 += x1;
      xe--;
    }
  }
  // For negative y: the reciprocal of the mantissa product and the negated exponent.
  if (y < 0) {
    a1 = 1 / a1;
    ae = -ae;
  }
  return Ldexp(a1, ae);
}

// The error function: FreeBSD's s_erf.c.
namespace {
constexpr double kErx = 8.45062911510467529297e-01;
constexpr double kEfx = 1.28379167095512586316e-01, kEfx8 = 1.02703333676410069053e+00;
constexpr double pp0 = 1.28379167095512558561e-01, pp1 = -3.25042107247001499370e-01, pp2 = -2.84817495755985104766e-02,
                 pp3 = -5.77027029648944159157e-03, pp4 = -2.37630166566501626084e-05;
constexpr double qq1 = 3.97917223959155352819e-01, qq2 = 6.50222499887672944485e-02, qq3 = 5.08130628187576562776e-03,
                 qq4 = 1.32494738004321644526e-04, qq5 = -3.96022827877536812320e-06;
constexpr double pa0 = -2.36211856075265944077e-03, pa1 = 4.14856118683748331666e-01, pa2 = -3.72207876035701323847e-01,
                 pa3 = 3.18346619901161753674e-01, pa4 = -1.10894694282396677476e-01, pa5 = 3.54783043256182359371e-02,
                 pa6 = -2.16637559486879084300e-03;
constexpr double qa1 = 1.06420880400844228286e-01, qa2 = 5.40397917702171048937e-01, qa3 = 7.18286544141962662868e-02,
                 qa4 = 1.26171219808761642112e-01, qa5 = 1.36370839120290507362e-02, qa6 = 1.19844998467991074170e-02;
constexpr double ra0 = -9.86494403484714822705e-03, ra1 = -6.93858572707181764372e-01,
                 ra2 = -1.05586262253232909814e+01, ra3 = -6.23753324503260060396e+01,
                 ra4 = -1.62396669462573470355e+02, ra5 = -1.84605092906711035994e+02,
                 ra6 = -8.12874355063065934246e+01, ra7 = -9.81432934416914548592e+00;
constexpr double sa1 = 1.96512716674392571292e+01, sa2 = 1.37657754143519042600e+02, sa3 = 4.34565877475229228821e+02,
                 sa4 = 6.45387271733267880336e+02, sa5 = 4.29008140027567833386e+02, sa6 = 1.08635005541779435134e+02,
                 sa7 = 6.57024977031928170135e+00, sa8 = -6.04244152148580987438e-02;
constexpr double rb0 = -9.86494292470009928597e-03, rb1 = -7.99283237680523006574e-01,
                 rb2 = -1.77579549177547519889e+01, rb3 = -1.60636384855821916062e+02,
                 rb4 = -6.37566443368389627722e+02, rb5 = -1.02509513161107724954e+03,
                 rb6 = -4.83519191608651397019e+02;
constexpr double sb1 = 3.03380607434824582924e+01, sb2 = 3.25792512996573918826e+02, sb3 = 1.53672958608443695994e+03,
                 sb4 = 3.19985821950859553908e+03, sb5 = 2.55305040643316442583e+03, sb6 = 4.74528541206955367215e+02,
                 sb7 = -2.24409524465858183362e+01;
constexpr double kInvPoint35 = 0x1.6db6db6db6db7p+01;  // 1/0.35

// erfc(x)*x for x >= 1.25 (the tail), from the R/S approximations.
double ErfTail(double x, bool farSet) {
  // R/S is a rational function of s = 1/x^2: the ra/sa set is used below 1/0.35 and the rb/sb set
  // beyond.
  double s = 1 / (x * x);
  double R, S;
  if (x < kInvPoint35 || !farSet) {
    R = ra0 + s * (ra1 + s * (ra2 + s * (ra3 + s * (ra4 + s * (ra5 + s * (ra6 + s * ra7))))));
    S = 1 + s * (sa1 + s * (sa2 + s * (sa3 + s * (sa4 + s * (sa5 + s * (sa6 + s * (sa7 + s * sa8)))))));
  } else {
    R = rb0 + s * (rb1 + s * (rb2 + s * (rb3 + s * (rb4 + s * (rb5 + s * rb6)))));
    S = 1 + s * (sb1 + s * (sb2 + s * (sb3 + s * (sb4 + s * (sb5 + s * (sb6 + s * sb7))))));
  }
  // z is x with its low 32 bits cleared, so z*z is exact. The two exponentials multiply to
  // exp(-x^2 - 0.5625 + R/S), since -z^2 + (z-x)(z+x) = -x^2.
  double z = FromBits(Bits(x) & 0xffffffff00000000);
  return Exp(-z * z - 0.5625) * Exp((z - x) * (z + x) + R / S);
}
}  // namespace

double Erf(double x) {
  constexpr double kVeryTiny = 2.848094538889218e-306, kSmall = 0x1p-28;
  if (Nan(x)) return GoNaN();
  if (IsInf(x, 1)) return 1;
  if (IsInf(x, -1)) return -1;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  // Below 0.84375, erf(x) = x + x*P(x^2)/Q(x^2). Near zero only the linear term kEfx*x remains,
  // and below kVeryTiny that term is scaled up by 8 and back down so that kEfx*x does not
  // underflow.
  if (x < 0.84375) {
    double temp;
    if (x < kSmall) {
      temp = x < kVeryTiny ? 0.125 * (8.0 * x + kEfx8 * x) : x + kEfx * x;
    } else {
      double z = x * x;
      double r = pp0 + z * (pp1 + z * (pp2 + z * (pp3 + z * pp4)));
      double s = 1 + z * (qq1 + z * (qq2 + z * (qq3 + z * (qq4 + z * qq5))));
      temp = x + x * (r / s);
    }
    return sign ? -temp : temp;
  }
  // Between 0.84375 and 1.25 the result is kErx + P(s)/Q(s) with s = x - 1.
  if (x < 1.25) {
    double s = x - 1;
    double P = pa0 + s * (pa1 + s * (pa2 + s * (pa3 + s * (pa4 + s * (pa5 + s * pa6)))));
    double Q = 1 + s * (qa1 + s * (qa2 + s * (qa3 + s * (qa4 + s * (qa5 + s * qa6)))));
    return sign ? -kErx - P / Q : kErx + P / Q;
  }
  // From 6 up, erf is ±1 to double precision. Between 1.25 and 6, ErfTail gives erfc(x)*x, and erf
  // = 1 - erfc.
  if (x >= 6) return sign ? -1 : 1;
  double r = ErfTail(x, true);
  return sign ? r / x - 1 : 1 - r / x;
}

double Erfc(double x) {
  constexpr double kTiny = 0x1p-56;
  if (Nan(x)) return GoNaN();
  if (IsInf(x, 1)) return 0;
  if (IsInf(x, -1)) return 2;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  if (x < 0.84375) {
    double temp;
    // Below 2^-56, erf(x) is x, so erfc is 1 ∓ x.
    if (x < kTiny) {
      temp = x;
    } else {
      double z = x * x;
      double r = pp0 + z * (pp1 + z * (pp2 + z * (pp3 + z * pp4)));
      double s = 1 + z * (qq1 + z * (qq2 + z * (qq3 + z * (qq4 + z * qq5))));
      double y = r / s;
      // Below 0.25, 1 - (x + x*y) is accurate. Above that it is rearranged around 0.5 so that
      // forming 1 - erf loses fewer bits.
      temp = x < 0.25 ? x + x * y : 0.5 + (x * y + (x - 0.5));
    }
    return sign ? 1 + temp : 1 - temp;
  }
  if (x < 1.25) {
    double s = x - 1;
    double P = pa0 + s * (pa1 + s * (pa2 + s * (pa3 + s * (pa4 + s * (pa5 + s * pa6)))));
    double Q = 1 + s * (qa1 + s * (qa2 + s * (qa3 + s * (qa4 + s * (qa5 + s * qa6)))));
    return sign ? 1 + kErx + P / Q : 1 - kErx - P / Q;
  }
  if (x < 28) {
    // For negative x beyond 6, erfc is 2 to double precision.
    if (sign && x > 6 && x >= kInvPoint35) return 2;
    double r = ErfTail(x, true);
    return sign ? 2 - r / x : r / x;
  }
  // From 28 up, erfc underflows to 0 for positive x and is 2 for negative x.
  return sign ? 2 : 0;
}

// The inverse error function: rational approximations of Giles (2012),
// "Approximating the erfinv function", as Go uses them.
double Erfinv(double x) {
  constexpr double a0 = 1.1975323115670912564578e0, a1 = 4.7072688112383978012285e1, a2 = 6.9706266534389598238465e2,
                   a3 = 4.8548868893843886794648e3, a4 = 1.6235862515167575384252e4, a5 = 2.3782041382114385731252e4,
                   a6 = 1.1819493347062294404278e4, a7 = 8.8709406962545514830200e2;
  constexpr double b0 = 1.0000000000000000000e0, b1 = 4.2313330701600911252e1, b2 = 6.8718700749205790830e2,
                   b3 = 5.3941960214247511077e3, b4 = 2.1213794301586595867e4, b5 = 3.9307895800092710610e4,
                   b6 = 2.8729085735721942674e4, b7 = 5.2264952788528545610e3;
  constexpr double c0 = 1.42343711074968357734e0, c1 = 4.63033784615654529590e0, c2 = 5.76949722146069140550e0,
                   c3 = 3.64784832476320460504e0, c4 = 1.27045825245236838258e0, c5 = 2.41780725177450611770e-1,
                   c6 = 2.27238449892691845833e-2, c7 = 7.74545014278341407640e-4;
  constexpr double d0 = 1.4142135623730950488016887e0, d1 = 2.9036514445419946173133295e0,
                   d2 = 2.3707661626024532365971225e0, d3 = 9.7547832001787427186894837e-1,
                   d4 = 2.0945065210512749128288442e-1, d5 = 2.1494160384252876777097297e-2,
                   d6 = 7.7441459065157709165577218e-4, d7 = 1.4859850019840355905497876e-9;
  constexpr double e0 = 6.65790464350110377720e0, e1 = 5.46378491116411436990e0, e2 = 1.78482653991729133580e0,
                   e3 = 2.96560571828504891230e-1, e4 = 2.65321895265761230930e-2, e5 = 1.24266094738807843860e-3,
                   e6 = 2.71155556874348757815e-5, e7 = 2.01033439929228813265e-7;
  constexpr double f0 = 1.414213562373095048801689e0, f1 = 8.482908416595164588112026e-1,
                   f2 = 1.936480946950659106176712e-1, f3 = 2.103693768272068968719679e-2,
                   f4 = 1.112800997078859844711555e-3, f5 = 2.611088405080593625138020e-5,
                   f6 = 2.010321207683943062279931e-7, f7 = 2.891024605872965461538222e-15;
  // ±1 give ±Inf through Inf's sign argument. Anything outside the open interval, and NaN, gives
  // NaN.
  if (Nan(x) || x <= -1 || x >= 1) {
    if (x == -1 || x == 1) return Inf(static_cast<int64_t>(x));
    return GoNaN();
  }
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  double ans;
  // In the central region |x| <= 0.85 the result is x times a rational function of r = 0.180625 -
  // x^2/4. In the tails r = sqrt(ln 2 - log(1 - x)), that is sqrt(-log((1-x)/2)), with one
  // rational function of r - 1.6 up to r = 5 and another of r - 5 beyond.
  if (x <= 0.85) {
    double r = 0.180625 - 0.25 * x * x;
    double z1 = ((((((a7 * r + a6) * r + a5) * r + a4) * r + a3) * r + a2) * r + a1) * r + a0;
    double z2 = ((((((b7 * r + b6) * r + b5) * r + b4) * r + b3) * r + b2) * r + b1) * r + b0;
    ans = (x * z1) / z2;
  } else {
    double z1, z2;
    double r = Sqrt(kLn2 - Log(1.0 - x));
    if (r <= 5.0) {
      r -= 1.6;
      z1 = ((((((c7 * r + c6) * r + c5) * r + c4) * r + c3) * r + c2) * r + c1) * r + c0;
      z2 = ((((((d7 * r + d6) * r + d5) * r + d4) * r + d3) * r + d2) * r + d1) * r + d0;
    } else {
      r -= 5.0;
      z1 = ((((((e7 * r + e6) * r + e5) * r + e4) * r + e3) * r + e2) * r + e1) * r + e0;
      z2 = ((((((f7 * r + f6) * r + f5) * r + f4) * r + f3) * r + f2) * r + f1) * r + f0;
    }
    ans = z1 / z2;
  }
  return sign ? -ans : ans;
}

// erfcinv(x) = erfinv(1 - x).
double Erfcinv(double x) { return Erfinv(1 - x); }

// The Gamma function: Cephes' gamma.c.
namespace {
// True for a negative number with zero fraction. For -Inf, Modf yields a NaN fraction, so this
// reports false, and Gamma tests -Inf separately.
bool IsNegInt(double x) {
  if (x < 0) {
    double xf = 0;
    Modf(x, &xf);
    return xf == 0;
  }
  return false;
}

// Stirling's formula, as two factors so that the product can be taken
// apart where it would overflow.
void Stirling(double x, double* y1Out, double* y2Out) {
  constexpr double S[] = {7.87311395793093628397e-04, -2.29549961613378126380e-04, -2.68132617805781232825e-03,
                          3.47222221605458667310e-03, 8.33333333333482257126e-02};
  constexpr double kSqrtTwoPi = 2.506628274631000502417, kMaxStirling = 143.01608;
  // Above 200 Gamma overflows in any case, and the pair (Inf, 1) carries that. Gamma's reflection
  // then divides Pi by it and gets 0.
  if (x > 200) {
    *y1Out = PosInf();
    *y2Out = 1;
    return;
  }
  double w = 1 / x;
  // w is the series correction 1 + P(1/x)/x to Stirling's sqrt(2 Pi) x^(x-1/2) e^-x.
  w = 1 + w * ((((S[0] * w + S[1]) * w + S[2]) * w + S[3]) * w + S[4]);
  double y1 = Exp(x);
  double y2 = 1.0;
  // Past kMaxStirling, x^(x-0.5) overflows on its own. It is split as v*v/e^x with v = x^(x/2 -
  // 1/4), carried as y1 = v and y2 = v/e^x.
  if (x > kMaxStirling) {
    double v = Pow(x, 0.5 * x - 0.25);
    y2 = v / y1;
    y1 = v;
  } else {
    y1 = Pow(x, x - 0.5) / y1;
  }
  *y1Out = y1;
  *y2Out = kSqrtTwoPi * w * y2;
}
}  // namespace

double Gamma(double x) {
  constexpr double P[] = {1.60119522476751861407e-04, 1.19135147006586384913e-03, 1.04213797561761569935e-02,
                          4.76367800457137231464e-02, 2.07448227648435975150e-01, 4.94214826801497100753e-01,
                          9.99999999999999996796e-01};
  constexpr double Q[] = {-2.31581873324120129819e-05, 5.39605580493303397842e-04, -4.45641913851797240494e-03,
                          1.18139785222060435552e-02,  3.58236398605498653373e-02, -2.34591795718243348568e-01,
                          7.14304917030273074085e-02,  1.00000000000000000320e+00};
  constexpr double kEuler = 0.57721566490153286060651209008240243104215933593992;
  if (IsNegInt(x) || IsInf(x, -1) || Nan(x)) return GoNaN();
  if (IsInf(x, 1)) return PosInf();
  if (x == 0) return Signbit(x) ? NegInf() : PosInf();
  double q = Abs(x);
  double p = Floor(q);
  // For large |x|, Stirling's formula handles positive x. Negative x = -q uses the reflection
  // Gamma(-q) = -Pi/(q sin(Pi q) Gamma(q)), evaluated with |sin|; the sign comes from the parity
  // of floor(q), even giving -1. Example: -33.5 has floor 33, so the result is positive.
  if (q > 33) {
    double sq1, sq2;
    if (x >= 0) {
      Stirling(x, &sq1, &sq2);
      return sq1 * sq2;
    }
    int64_t signgam = (ToInt(p) & 1) == 0 ? -1 : 1;
    double z = q - p;
    // z is moved to the distance from the nearest integer, at most 0.5 in size, so the sine is
    // taken at a small argument.
    if (z > 0.5) {
      p = p + 1;
      z = q - p;
    }
    z = q * Sin(kPi * z);
    if (z == 0) return Inf(signgam);
    Stirling(q, &sq1, &sq2);
    double absz = Abs(z);
    double d = absz * sq1 * sq2;
    // If the product overflows, Pi is divided by the factors one at a time instead.
    z = AnyInf(d) ? kPi / absz / sq1 / sq2 : kPi / d;
    return static_cast<double>(signgam) * z;
  }
  // Shifted into [2, 3) with the factors kept in z.
  double z = 1.0;
  // Example: 4.5 steps down to 2.5 with z = 3.5 * 2.5 = 8.75, and Gamma(4.5) = 8.75 * Gamma(2.5).
  while (x >= 3) {
    x = x - 1;
    z = z * x;
  }
  bool small = false;
  // Negative x is raised to the interval by dividing z by each x passed on the way. Within 1e-9 of
  // zero, on either side, the pole's expansion z/((1 + Euler*x)*x) is used instead.
  while (x < 0) {
    if (x > -1e-09) {
      small = true;
      break;
    }
    z = z / x;
    x = x + 1;
  }
  if (!small) {
    while (x < 2) {
      if (x < 1e-09) {
        small = true;
        break;
      }
      z = z / x;
      x = x + 1;
    }
  }
  if (small) {
    if (x == 0) return PosInf();
    return z / ((1 + kEuler * x) * x);
  }
  if (x == 2) return z;
  // A rational approximation of Gamma(2 + x) on [0, 1), times the factors collected in z.
  x = x - 2;
  p = (((((x * P[0] + P[1]) * x + P[2]) * x + P[3]) * x + P[4]) * x + P[5]) * x + P[6];
  q = ((((((x * Q[0] + Q[1]) * x + Q[2]) * x + Q[3]) * x + Q[4]) * x + Q[5]) * x + Q[6]) * x + Q[7];
  return z * p / q;
}

// The logarithm of Gamma: FreeBSD's e_lgamma_r.c.
namespace {
// sin(Pi*x) for x > 0, without the rounding of Pi*x for large x.
double SinPi(double x) {
  // The value returned is -sin(Pi*x): each branch below computes sin(Pi*x) and the last line
  // negates it. Lgamma takes a negative result as a negative Gamma at -x; for example, 0.5 yields
  // -1 here, and Gamma(-0.5) is negative.
  constexpr double kTwo52 = 0x1p52, kTwo53 = 0x1p53;
  if (x < 0.25) return -Sin(kPi * x);
  double z = Floor(x);
  int64_t n;
  // Non-integers are reduced modulo 2 into [0, 2), and n = floor(4x) picks the eighth of the
  // period, so each case calls Sin or Cos on an argument within Pi/4 of zero.
  if (z != x) {
    x = Mod(x, 2);
    n = ToInt(x * 4);
  } else {
    // For integers: from 2^53 up every double is even and the sine is 0. Below that, adding 2^52
    // puts the units digit in the lowest mantissa bit, and its parity picks case 0 or 4, both of
    // which give a zero sine.
    if (x >= kTwo53) {
      x = 0;
      n = 0;
    } else {
      if (x < kTwo52) z = x + kTwo52;
      n = static_cast<int64_t>(1 & Bits(z));
      x = static_cast<double>(n);
      n <<= 2;
    }
  }
  switch (n) {
    case 0:
      x = Sin(kPi * x);
      break;
    case 1:
    case 2:
      x = Cos(kPi * (0.5 - x));
      break;
    case 3:
    case 4:
      x = Sin(kPi * (1 - x));
      break;
    case 5:
    case 6:
      x = -Cos(kPi * (x - 1.5));
      break;
    default:
      x = Sin(kPi * (x - 2));
      break;
  }
  return -x;
}
}  // namespace

double Lgamma(double x, int64_t* signOut) {
  constexpr double A[] = {7.72156649015328655494e-02, 3.22467033424113591611e-01, 6.73523010531292681824e-02,
                          2.05808084325167332806e-02, 7.38555086081402883957e-03, 2.89051383673415629091e-03,
                          1.19270763183362067845e-03, 5.10069792153511336608e-04, 2.20862790713908385557e-04,
                          1.08011567247583939954e-04, 2.52144565451257326939e-05, 4.48640949618915160150e-05};
  constexpr double R[] = {1.0,
                          1.39200533467621045958e+00,
                          7.21935547567138069525e-01,
                          1.71933865632803078993e-01,
                          1.86459191715652901344e-02,
                          7.77942496381893596434e-04,
                          7.32668430744625636189e-06};
  constexpr double S[] = {-7.72156649015328655494e-02, 2.14982415960608852501e-01, 3.25778796408930981787e-01,
                          1.46350472652464452805e-01,  2.66422703033638609560e-02, 1.84028451407337715652e-03,
                          3.19475326584100867617e-05};
  constexpr double T[] = {4.83836122723810047042e-01,  -1.47587722994593911752e-01, 6.46249402391333854778e-02,
                          -3.27885410759859649565e-02, 1.79706750811820387126e-02,  -1.03142241298341437450e-02,
                          6.10053870246291332635e-03,  -3.68452016781138256760e-03, 2.25964780900612472250e-03,
                          -1.40346469989232843813e-03, 8.81081882437654011382e-04,  -5.38595305356740546715e-04,
                          3.15632070903625950361e-04,  -3.12754168375120860518e-04, 3.35529192635519073543e-04};
  constexpr double U[] = {-7.72156649015328655494e-02, 6.32827064025093366517e-01, 1.45492250137234768737e+00,
                          9.77717527963372745603e-01,  2.28963728064692451092e-01, 1.33810918536787660377e-02};
  constexpr double V[] = {1.0,
                          2.45597793713041134822e+00,
                          2.12848976379893395361e+00,
                          7.69285150456672783825e-01,
                          1.04222645593369134254e-01,
                          3.21709242282423911810e-03};
  constexpr double W[] = {4.18938533204672725052e-01, 8.33333333333329678849e-02,  -2.77777777728775536470e-03,
                          7.93650558643019558500e-04, -5.95187557450339963135e-04, 8.36339918996282139126e-04,
                          -1.63092934096575273989e-03};
  // Where the minimum of Gamma lies (Ymin) and the bounds of the
  // approximations around it, rounded from their exact sums.
  constexpr double kYminM1P27 = 0x1.76987d0eaed22p-01, kYminM1M27 = 0x1.88766f1c02f69p-03;
  constexpr double kYminP27 = 0x1.bb4c3e8757691p+00, kYminM27 = 0x1.310ecde3805edp+00;
  constexpr double kTc = 1.46163214496836224576e+00, kTcM1 = 0x1.d8b618d5af8fcp-02;
  constexpr double kTf = -1.21486290535849611461e-01, kTt = -3.63867699703950536541e-18;
  constexpr double kTwo52 = 0x1p52, kTwo58 = 0x1p58, kTiny = 0x1p-70;
  *signOut = 1;
  // NaN and the infinities are returned unchanged with sign 1; zero gives +Inf.
  if (Nan(x) || AnyInf(x)) return x;
  if (x == 0) return PosInf();
  bool neg = false;
  if (x < 0) {
    x = -x;
    neg = true;
  }
  // Below 2^-70, lgamma(x) = -log|x| to double precision, and the sign follows x's.
  if (x < kTiny) {
    if (neg) *signOut = -1;
    return -Log(x);
  }
  double nadj = 0;
  // Negative x uses the reflection lgamma(x) = log(Pi/|x sin(Pi x)|) - lgamma(|x|), applied at the
  // end. From 2^52 up every negative double is an integer, which is a pole.
  if (neg) {
    if (x >= kTwo52) return PosInf();
    double t = SinPi(x);
    if (t == 0) return PosInf();
    nadj = Log(kPi / Abs(t * x));
    if (t < 0) *signOut = -1;
  }
  double lgamma;
  // Gamma(1) = Gamma(2) = 1, so the log is 0.
  if (x == 1 || x == 2) {
    return 0;
  } else if (x < 2) {
    double y;
    int i;
    // Below 2, three approximations are picked by where x lies relative to kTc, where Gamma has
    // its minimum. At or below 0.9, -log(x) is added, since lgamma(x) = lgamma(x+1) - log(x), and
    // y measures x+1 against the same points the other branch uses: 1 - x matches 2 - (x+1), and x
    // - kTcM1 matches (x+1) - kTc.
    if (x <= 0.9) {
      lgamma = -Log(x);
      if (x >= kYminM1P27) {
        y = 1 - x;
        i = 0;
      } else if (x >= kYminM1M27) {
        y = x - kTcM1;
        i = 1;
      } else {
        y = x;
        i = 2;
      }
    } else {
      lgamma = 0;
      if (x >= kYminP27) {
        y = 2 - x;
        i = 0;
      } else if (x >= kYminM27) {
        y = x - kTc;
        i = 1;
      } else {
        y = x - 1;
        i = 2;
      }
    }
    if (i == 0) {
      double z = y * y;
      double p1 = A[0] + z * (A[2] + z * (A[4] + z * (A[6] + z * (A[8] + z * A[10]))));
      double p2 = z * (A[1] + z * (+A[3] + z * (A[5] + z * (A[7] + z * (A[9] + z * A[11])))));
      double p = y * p1 + p2;
      lgamma += (p - 0.5 * y);
    } else if (i == 1) {
      double z = y * y;
      double w = z * y;
      double p1 = T[0] + w * (T[3] + w * (T[6] + w * (T[9] + w * T[12])));
      double p2 = T[1] + w * (T[4] + w * (T[7] + w * (T[10] + w * T[13])));
      double p3 = T[2] + w * (T[5] + w * (T[8] + w * (T[11] + w * T[14])));
      double p = z * p1 - (kTt - w * (p2 + y * p3));
      lgamma += (kTf + p);
    } else {
      double p1 = y * (U[0] + y * (U[1] + y * (U[2] + y * (U[3] + y * (U[4] + y * U[5])))));
      double p2 = 1 + y * (V[1] + y * (V[2] + y * (V[3] + y * (V[4] + y * V[5]))));
      lgamma += (-0.5 * y + p1 / p2);
    }
  } else if (x < 8) {
    // For x in [2, 8): i = floor(x) and y is the fraction, and the rational term is lgamma(2 + y).
    // Example: 5.5 gives y = 0.5 and z = 4.5 * 3.5 * 2.5.
    int64_t i = ToInt(x);
    double y = x - static_cast<double>(i);
    double p = y * (S[0] + y * (S[1] + y * (S[2] + y * (S[3] + y * (S[4] + y * (S[5] + y * S[6]))))));
    double q = 1 + y * (R[1] + y * (R[2] + y * (R[3] + y * (R[4] + y * (R[5] + y * R[6])))));
    lgamma = 0.5 * y + p / q;
    double z = 1.0;
    // Gamma(y+i) = (y+i-1)...(y+2) Gamma(y+2), the factors from the top.
    if (i >= 3) {
      for (int64_t k = i - 1; k >= 2; --k) z *= (y + static_cast<double>(k));
      lgamma += Log(z);
    }
  } else if (x < kTwo58) {
    double t = Log(x);
    double z = 1 / x;
    double y = z * z;
    double w = W[0] + z * (W[1] + y * (W[2] + y * (W[3] + y * (W[4] + y * (W[5] + y * W[6])))));
    lgamma = (x - 0.5) * (t - 1) + w;
  } else {
    lgamma = x * (Log(x) - 1);
  }
  // The reflection for negative arguments: nadj minus lgamma(|x|).
  if (neg) lgamma = nadj - lgamma;
  return lgamma;
}

// Bessel functions: FreeBSD's e_j0.c, e_j1.c and e_jn.c.
namespace {
// Above 2^129, BesselLarge uses only the leading asymptotic term, without the P and Q factors.
constexpr double kTwo129 = 0x1p129;

// The asymptotic expansions' P and Q factors for x >= 2; the tables by the
// interval of x ([8,inf), [4.5454,8), [2.8571,4.5454), [2,2.8571)).
struct PQ {
  // Numerator coefficients r and denominator coefficients s, one row for each interval that
  // Interval numbers. The P tables leave the sixth s entry 0, since PFactor reads only five.
  double r[4][6];
  double s[4][6];
};
constexpr PQ kP0 = {{{0.0, -7.03124999999900357484e-02, -8.08167041275349795626e+00, -2.57063105679704847262e+02,
                      -2.48521641009428822144e+03, -5.25304380490729545272e+03},
                     {-1.14125464691894502584e-11, -7.03124940873599280078e-02, -4.15961064470587782438e+00,
                      -6.76747652265167261021e+01, -3.31231299649172967747e+02, -3.46433388365604912451e+02},
                     {-2.54704601771951915620e-09, -7.03119616381481654654e-02, -2.40903221549529611423e+00,
                      -2.19659774734883086467e+01, -5.80791704701737572236e+01, -3.14479470594888503854e+01},
                     {-8.87534333032526411254e-08, -7.03030995483624743247e-02, -1.45073846780952986357e+00,
                      -7.63569613823527770791e+00, -1.11931668860356747786e+01, -3.23364579351335335033e+00}},
                    {{1.16534364619668181717e+02, 3.83374475364121826715e+03, 4.05978572648472545552e+04,
                      1.16752972564375915681e+05, 4.76277284146730962675e+04, 0},
                     {6.07539382692300335975e+01, 1.05125230595704579173e+03, 5.97897094333855784498e+03,
                      9.62544514357774460223e+03, 2.40605815922939109441e+03, 0},
                     {3.58560338055209726349e+01, 3.61513983050303863820e+02, 1.19360783792111533330e+03,
                      1.12799679856907414432e+03, 1.73580930813335754692e+02, 0},
                     {2.22202997532088808441e+01, 1.36206794218215208048e+02, 2.70470278658083486789e+02,
                      1.53875394208320329881e+02, 1.46576176948256193810e+01, 0}}};
constexpr PQ kQ0 = {{{0.0, 7.32421874999935051953e-02, 1.17682064682252693899e+01, 5.57673380256401856059e+02,
                      8.85919720756468632317e+03, 3.70146267776887834771e+04},
                     {1.84085963594515531381e-11, 7.32421766612684765896e-02, 5.83563508962056953777e+00,
                      1.35111577286449829671e+02, 1.02724376596164097464e+03, 1.98997785864605384631e+03},
                     {4.37741014089738620906e-09, 7.32411180042911447163e-02, 3.34423137516170720929e+00,
                      4.26218440745412650017e+01, 1.70808091340565596283e+02, 1.66733948696651168575e+02},
                     {1.50444444886983272379e-07, 7.32234265963079278272e-02, 1.99819174093815998816e+00,
                      1.44956029347885735348e+01, 3.16662317504781540833e+01, 1.62527075710929267416e+01}},
                    {{1.63776026895689824414e+02, 8.09834494656449805916e+03, 1.42538291419120476348e+05,
                      8.03309257119514397345e+05, 8.40501579819060512818e+05, -3.43899293537866615225e+05},
                     {8.27766102236537761883e+01, 2.07781416421392987104e+03, 1.88472887785718085070e+04,
                      5.67511122894947329769e+04, 3.59767538425114471465e+04, -5.35434275601944773371e+03},
                     {4.87588729724587182091e+01, 7.09689221056606015736e+02, 3.70414822620111362994e+03,
                      6.46042516752568917582e+03, 2.51633368920368957333e+03, -1.49247451836156386662e+02},
                     {3.03655848355219184498e+01, 2.69348118608049844624e+02, 8.44783757595320139444e+02,
                      8.82935845112488550512e+02, 2.12666388511798828631e+02, -5.31095493882666946917e+00}}};
constexpr PQ kP1 = {{{0.0, 1.17187499999988647970e-01, 1.32394806593073575129e+01, 4.12051854307378562225e+02,
                      3.87474538913960532227e+03, 7.91447954031891731574e+03},
                     {1.31990519556243522749e-11, 1.17187493190614097638e-01, 6.80275127868432871736e+00,
                      1.08308182990189109773e+02, 5.17636139533199752805e+02, 5.28715201363337541807e+02},
                     {3.02503916137373618024e-09, 1.17186865567253592491e-01, 3.93297750033315640650e+00,
                      3.51194035591636932736e+01, 9.10550110750781271918e+01, 4.85590685197364919645e+01},
                     {1.07710830106873743082e-07, 1.17176219462683348094e-01, 2.36851496667608785174e+00,
                      1.22426109148261232917e+01, 1.76939711271687727390e+01, 5.07352312588818499250e+00}},
                    {{1.14207370375678408436e+02, 3.65093083420853463394e+03, 3.69562060269033463555e+04,
                      9.76027935934950801311e+04, 3.08042720627888811578e+04, 0},
                     {5.92805987221131331921e+01, 9.91401418733614377743e+02, 5.35326695291487976647e+03,
                      7.84469031749551231769e+03, 1.50404688810361062679e+03, 0},
                     {3.47913095001251519989e+01, 3.36762458747825746741e+02, 1.04687139975775130551e+03,
                      8.90811346398256432622e+02, 1.03787932439639277504e+02, 0},
                     {2.14364859363821409488e+01, 1.25290227168402751090e+02, 2.32276469057162813669e+02,
                      1.17679373287147100768e+02, 8.36463893371618283368e+00, 0}}};
constexpr PQ kQ1 = {{{0.0, -1.02539062499992714161e-01, -1.62717534544589987888e+01, -7.59601722513950107896e+02,
                      -1.18498066702429587167e+04, -4.84385124285750353010e+04},
                     {-2.08979931141764104297e-11, -1.02539050241375426231e-01, -8.05644828123936029840e+00,
                      -1.83669607474888380239e+02, -1.37319376065508163265e+03, -2.61244440453215656817e+03},
                     {-5.07831226461766561369e-09, -1.02537829820837089745e-01, -4.61011581139473403113e+00,
                      -5.78472216562783643212e+01, -2.28244540737631695038e+02, -2.19210128478909325622e+02},
                     {-1.78381727510958865572e-07, -1.02517042607985553460e-01, -2.75220568278187460720e+00,
                      -1.96636162643703720221e+01, -4.23253133372830490089e+01, -2.13719211703704061733e+01}},
                    {{1.61395369700722909556e+02, 7.82538599923348465381e+03, 1.33875336287249578163e+05,
                      7.19657723683240939863e+05, 6.66601232617776375264e+05, -2.94490264303834643215e+05},
                     {8.12765501384335777857e+01, 1.99179873460485964642e+03, 1.74684851924908907677e+04,
                      4.98514270910352279316e+04, 2.79480751638918118260e+04, -4.71918354795128470869e+03},
                     {4.76651550323729509273e+01, 6.73865112676699709482e+02, 3.38015286679526343505e+03,
                      5.54772909720722782367e+03, 1.90311919338810798763e+03, -1.35201191444307340817e+02},
                     {2.95333629060523854548e+01, 2.52981549982190529136e+02, 7.57502834868645436472e+02,
                      7.39393205320467245656e+02, 1.55949003336666123687e+02, -4.95949898822628210127e+00}}};

// The row of the PQ tables for x: 0 from 8 up, down to 3 for [2, 2.8571).
int Interval(double x) {
  if (x >= 8) return 0;
  if (x >= 4.5454) return 1;
  if (x >= 2.8571) return 2;
  return 3;
}

// 1 + r/s with a five-term s (the P factors).
double PFactor(const PQ& t, double x) {
  int i = Interval(x);
  const double* p = t.r[i];
  const double* q = t.s[i];
  double z = 1 / (x * x);
  double r = p[0] + z * (p[1] + z * (p[2] + z * (p[3] + z * (p[4] + z * p[5]))));
  double s = 1 + z * (q[0] + z * (q[1] + z * (q[2] + z * (q[3] + z * q[4]))));
  return 1 + r / s;
}

// (c + r/s)/x with a six-term s (the Q factors).
double QFactor(const PQ& t, double c, double x) {
  int i = Interval(x);
  const double* p = t.r[i];
  const double* q = t.s[i];
  double z = 1 / (x * x);
  double r = p[0] + z * (p[1] + z * (p[2] + z * (p[3] + z * (p[4] + z * p[5]))));
  double s = 1 + z * (q[0] + z * (q[1] + z * (q[2] + z * (q[3] + z * (q[4] + z * q[5])))));
  return (c + r / s) / x;
}

// The asymptotic form for x >= 2 of J0 (first) or Y0 (!first), and of J1
// and Y1 (order 1).
double BesselLarge(double x, int order, bool first) {
  double s, c;
  Sincos(x, &s, &c);
  double ss, cc;
  // Order 0 needs sin x - cos x and sin x + cos x. Their product is -cos 2x, so whichever one
  // cancels (s + c when s and c have opposite signs) is computed as -cos(2x) divided by the other.
  // The kHalfMax test keeps x + x from overflowing.
  if (order == 0) {
    ss = s - c;
    cc = s + c;
    if (x < kHalfMax) {
      double z = -Cos(x + x);
      if (s * c < 0) {
        cc = z / ss;
      } else {
        ss = z / cc;
      }
    }
  } else {
    // Order 1 uses -sin x - cos x and sin x - cos x, whose product is cos 2x; here s - c is the
    // one that cancels when s and c share a sign.
    ss = -s - c;
    cc = s - c;
    if (x < kHalfMax) {
      double z = Cos(x + x);
      if (s * c > 0) {
        cc = z / ss;
      } else {
        ss = z / cc;
      }
    }
  }
  if (x > kTwo129) return kInvSqrtPi * (first ? cc : ss) / Sqrt(x);
  double u = order == 0 ? PFactor(kP0, x) : PFactor(kP1, x);
  double v = order == 0 ? QFactor(kQ0, -0.125, x) : QFactor(kQ1, 0.375, x);
  // J is (P*cc - Q*ss)/sqrt(Pi x) and Y is (P*ss + Q*cc)/sqrt(Pi x).
  if (first) return kInvSqrtPi * (u * cc - v * ss) / Sqrt(x);
  return kInvSqrtPi * (u * ss + v * cc) / Sqrt(x);
}
}  // namespace

double J0(double x) {
  constexpr double R02 = 1.56249999999999947958e-02, R03 = -1.89979294238854721751e-04,
                   R04 = 1.82954049532700665670e-06, R05 = -4.61832688532103189199e-09,
                   S01 = 1.56191029464890010492e-02, S02 = 1.16926784663337450260e-04, S03 = 5.13546550207318111446e-07,
                   S04 = 1.16614003333790000205e-09;
  if (Nan(x)) return x;
  if (AnyInf(x)) return 0;
  // J0 is even, so |x| is used; from 2 up the asymptotic form gives the result.
  if (x == 0) return 1;
  x = Abs(x);
  if (x >= 2) return BesselLarge(x, 0, true);
  // For tiny x: below 2^-27, J0 is 1 to double precision; below 2^-13 it is 1 - x^2/4.
  if (x < 0x1p-13) {
    if (x < 0x1p-27) return 1;
    return 1 - 0.25 * x * x;
  }
  double z = x * x;
  double r = z * (R02 + z * (R03 + z * (R04 + z * R05)));
  double s = 1 + z * (S01 + z * (S02 + z * (S03 + z * S04)));
  // Below 1 the result is 1 + z(-1/4 + r/s). From 1 to 2, 1 - x^2/4 is written as (1 + x/2)(1 -
  // x/2) to avoid cancellation.
  if (x < 1) return 1 + z * (-0.25 + (r / s));
  double u = 0.5 * x;
  return (1 + u) * (1 - u) + z * (r / s);
}

double Y0(double x) {
  constexpr double U00 = -7.38042951086872317523e-02, U01 = 1.76666452509181115538e-01,
                   U02 = -1.38185671945596898896e-02, U03 = 3.47453432093683650238e-04,
                   U04 = -3.81407053724364161125e-06, U05 = 1.95590137035022920206e-08,
                   U06 = -3.98205194132103398453e-11, V01 = 1.27304834834123699328e-02,
                   V02 = 7.60068627350353253702e-05, V03 = 2.59150851840457805467e-07, V04 = 4.41110311332675467403e-10;
  if (x < 0 || Nan(x)) return GoNaN();
  if (IsInf(x, 1)) return 0;
  if (x == 0) return NegInf();
  if (x >= 2) return BesselLarge(x, 0, false);
  // Near zero, Y0(x) is about U00 + (2/Pi) log x. Elsewhere below 2 it is u/v + (2/Pi) J0(x) log
  // x.
  if (x <= 0x1p-27) return U00 + k2OverPi * Log(x);
  double z = x * x;
  double u = U00 + z * (U01 + z * (U02 + z * (U03 + z * (U04 + z * (U05 + z * U06)))));
  double v = 1 + z * (V01 + z * (V02 + z * (V03 + z * V04)));
  return u / v + k2OverPi * J0(x) * Log(x);
}

double J1(double x) {
  constexpr double R00 = -6.25000000000000000000e-02, R01 = 1.40705666955189706048e-03,
                   R02 = -1.59955631084035597520e-05, R03 = 4.96727999609584448412e-08,
                   S01 = 1.91537599538363460805e-02, S02 = 1.85946785588630915560e-04, S03 = 1.17718464042623683263e-06,
                   S04 = 5.04636257076217042715e-09, S05 = 1.23542274426137913908e-11;
  if (Nan(x)) return x;
  // J1 is odd: it is computed for |x| and the sign restored. Zero and the infinities give 0.
  if (AnyInf(x) || x == 0) return 0;
  bool sign = false;
  if (x < 0) {
    x = -x;
    sign = true;
  }
  if (x >= 2) {
    double z = BesselLarge(x, 1, true);
    return sign ? -z : z;
  }
  // Below 2^-27, J1(x) = x/2.
  if (x < 0x1p-27) return 0.5 * x;
  double z = x * x;
  double r = z * (R00 + z * (R01 + z * (R02 + z * R03)));
  double s = 1.0 + z * (S01 + z * (S02 + z * (S03 + z * (S04 + z * S05))));
  r *= x;
  z = 0.5 * x + r / s;
  return sign ? -z : z;
}

double Y1(double x) {
  constexpr double U00 = -1.96057090646238940668e-01, U01 = 5.04438716639811282616e-02,
                   U02 = -1.91256895875763547298e-03, U03 = 2.35252600561610495928e-05,
                   U04 = -9.19099158039878874504e-08, V00 = 1.99167318236649903973e-02,
                   V01 = 2.02552581025135171496e-04, V02 = 1.35608801097516229404e-06, V03 = 6.22741452364621501295e-09,
                   V04 = 1.66559246207992079114e-11;
  if (x < 0 || Nan(x)) return GoNaN();
  if (IsInf(x, 1)) return 0;
  if (x == 0) return NegInf();
  if (x >= 2) return BesselLarge(x, 1, false);
  // Near zero, Y1(x) is about -2/(Pi x).
  if (x <= 0x1p-54) return -k2OverPi / x;
  double z = x * x;
  double u = U00 + z * (U01 + z * (U02 + z * (U03 + z * U04)));
  double v = 1 + z * (V00 + z * (V01 + z * (V02 + z * (V03 + z * V04))));
  return x * (u / v) + k2OverPi * (J1(x) * Log(x) - 1 / x);
}

double Jn(int64_t n, double x) {
  constexpr double kTwoM29 = 0x1p-29, kTwo302 = 0x1p302;
  if (Nan(x)) return x;
  if (AnyInf(x)) return 0;
  if (n == 0) return J0(x);
  if (x == 0) return 0;
  // J_(-n)(x) = (-1)^n J_n(x) = J_n(-x), so a negative order is folded into x's sign. A negative x
  // then flips the result's sign for odd n.
  if (n < 0) {
    n = -n;
    x = -x;
  }
  if (n == 1) return J1(x);
  bool sign = false;
  if (x < 0) {
    x = -x;
    if ((n & 1) == 1) sign = true;
  }
  double b;
  // When the order is at most x: the forward recurrence J_(i+1) = (2i/x) J_i - J_(i-1), starting
  // from J0 and J1, or from 2^302 up the leading asymptotic term, whose mix of sin and cos depends
  // on n mod 4.
  if (static_cast<double>(n) <= x) {
    if (x >= kTwo302) {
      double s, c;
      Sincos(x, &s, &c);
      double temp = 0;
      switch (n & 3) {
        case 0:
          temp = c + s;
          break;
        case 1:
          temp = -c + s;
          break;
        case 2:
          temp = -c - s;
          break;
        case 3:
          temp = c - s;
          break;
      }
      b = kInvSqrtPi * temp / Sqrt(x);
    } else {
      // Forward recurrence, stable where n <= x.
      b = J1(x);
      double a = J0(x);
      for (int64_t i = 1; i < n; i++) {
        double next = b * (static_cast<double>(i + i) / x) - a;
        a = b;
        b = next;
      }
    }
  } else if (x < kTwoM29) {
    // The first term of the series, x^n / (2^n n!).
    if (n > 33) {
      // For n > 33 the first term underflows at such small x. Example: n = 34 gives at most
      // 2^-1020 / 34!, which is below the smallest subnormal.
      b = 0;
    } else {
      double temp = x * 0.5;
      b = temp;
      double a = 1.0;
      for (int64_t i = 2; i <= n; i++) {
        a *= static_cast<double>(i);
        b *= temp;
      }
      b /= a;
    }
  } else {
    // Backward recurrence from a continued fraction, normalised by J0.
    double w = static_cast<double>(n + n) / x;
    // The continued-fraction recurrence runs on w, z and the q sequence until q1 reaches 1e9. k is
    // then the number of terms the backward pass needs.
    double h = 2 / x;
    double q0 = w;
    double z = w + h;
    double q1 = w * z - 1;
    int64_t k = 1;
    while (q1 < 1e9) {
      k++;
      z += h;
      double next = z * q1 - q0;
      q0 = q1;
      q1 = next;
    }
    int64_t m = n + n;
    double t = 0.0;
    // t = J_n/J_(n-1) from the continued fraction, evaluated from i = 2(n + k) down to 2n.
    for (int64_t i = 2 * (n + k); i >= m; i -= 2) t = 1 / (static_cast<double>(i) / x - t);
    double a = t;
    b = 1;
    double tmp = static_cast<double>(n);
    double v = 2 / x;
    tmp = tmp * Log(Abs(v * tmp));
    // Backward recurrence from that ratio down to order 0, at an arbitrary scale. Dividing t *
    // J0(x) by the final b restores the true scale.
    for (int64_t i = n - 1; i > 0; i--) {
      double di = static_cast<double>(i + i);
      double next = b * di / x - a;
      a = b;
      b = next;
      // When n log(2n/x) reaches the log of the largest double the scaled values could overflow,
      // so once b passes 1e100, a, t and b are divided by b.
      if (!(tmp < 7.09782712893383973096e+02) && b > 1e100) {
        a /= b;
        t /= b;
        b = 1;
      }
    }
    b = t * J0(x) / b;
  }
  return sign ? -b : b;
}

double Yn(int64_t n, double x) {
  constexpr double kTwo302 = 0x1p302;
  if (x < 0 || Nan(x)) return GoNaN();
  if (IsInf(x, 1)) return 0;
  if (n == 0) return Y0(x);
  // Y_n has a pole at 0: the result is -Inf, or +Inf for a negative odd n, where the sign flips.
  if (x == 0) return n < 0 && (n & 1) == 1 ? PosInf() : NegInf();
  bool sign = false;
  // Y_(-n) = (-1)^n Y_n.
  if (n < 0) {
    n = -n;
    if ((n & 1) == 1) sign = true;
  }
  if (n == 1) return sign ? -Y1(x) : Y1(x);
  double b;
  if (x >= kTwo302) {
    double s, c;
    Sincos(x, &s, &c);
    double temp = 0;
    switch (n & 3) {
      case 0:
        temp = s - c;
        break;
      case 1:
        temp = -s - c;
        break;
      case 2:
        temp = -s + c;
        break;
      case 3:
        temp = s + c;
        break;
    }
    b = kInvSqrtPi * temp / Sqrt(x);
  } else {
    double a = Y0(x);
    b = Y1(x);
    // Forward recurrence Y_(i+1) = (2i/x) Y_i - Y_(i-1). It stops early once b reaches -Inf, which
    // then remains the result.
    for (int64_t i = 1; i < n && !IsInf(b, -1); i++) {
      double next = (static_cast<double>(i + i) / x) * b - a;
      a = b;
      b = next;
    }
  }
  return sign ? -b : b;
}

}  // namespace gointerp::lib::gomath
