// gointerp/lib/gomath.h: the functions of Go's package math, computed as Go
// 1.19 computes them on amd64, bit for bit.
//
// The C library's results differ from Go's in the last bit for many
// arguments (its sin, exp and cbrt are more often correctly rounded), and a
// program that prints a float must print what Go prints. So these follow
// the algorithms Go uses: most of them come from FreeBSD's msun library or
// from Cephes (Stephen L. Moshier), with the same coefficients and the same
// order of operations; Exp, Log and Hypot follow Go's amd64 versions (Exp
// from Naoki Shibata's SLEEF method, whose last steps fuse multiplications
// when the processor has FMA, as Go's does). Sqrt, Floor, Ceil, Trunc and
// FMA are exact operations and come from the C library.
#pragma once

#include <cstdint>

namespace gointerp::lib::gomath {

double Abs(double x);
double Acos(double x);
double Acosh(double x);
double Asin(double x);
double Asinh(double x);
double Atan(double x);
double Atan2(double y, double x);
double Atanh(double x);
double Cbrt(double x);
double Ceil(double x);
double Copysign(double f, double sign);
double Cos(double x);
double Cosh(double x);
double Dim(double x, double y);
double Erf(double x);
double Erfc(double x);
double Erfcinv(double x);
double Erfinv(double x);
double Exp(double x);
double Exp2(double x);
double Expm1(double x);
double FMA(double x, double y, double z);
double Floor(double x);
double Frexp(double f, int64_t* exp);
double Gamma(double x);
double Hypot(double p, double q);
int64_t Ilogb(double x);
double Inf(int64_t sign);
bool IsInf(double f, int64_t sign);
bool IsNaN(double f);
double J0(double x);
double J1(double x);
double Jn(int64_t n, double x);
double Ldexp(double frac, int64_t exp);
double Lgamma(double x, int64_t* sign);
double Log(double x);
double Log10(double x);
double Log1p(double x);
double Log2(double x);
double Logb(double x);
double Max(double x, double y);
double Min(double x, double y);
double Mod(double x, double y);
double Modf(double f, double* frac);
double NaN();
double Nextafter(double x, double y);
float Nextafter32(float x, float y);
double Pow(double x, double y);
double Pow10(int64_t n);
double Remainder(double x, double y);
double Round(double x);
double RoundToEven(double x);
bool Signbit(double x);
double Sin(double x);
void Sincos(double x, double* sin, double* cos);
double Sinh(double x);
double Sqrt(double x);
double Tan(double x);
double Tanh(double x);
double Trunc(double x);
double Y0(double x);
double Y1(double x);
double Yn(int64_t n, double x);

}  // namespace gointerp::lib::gomath
