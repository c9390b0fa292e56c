// Package math: the C library's functions under Go's names, with Go's
// special cases where they differ.
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/types/importer.h"

namespace gointerp::lib {

namespace {

// The declarations are the checker's own: every function is native.
std::string_view Source() { return types::StdDeclarations().at("math"); }

void Abs(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::fabs(a[0].f); }
void Acos(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::acos(a[0].f); }
void Asin(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::asin(a[0].f); }
void Atan(Task*, Slot* a, Slot* r, const void*) { r[0].f = std::atan(a[0].f); }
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
