#include "ingest/human.h"

#include <string_view>

#include "core/gofmt.h"

namespace ingest {

namespace {

// One row of a step table of powers of 1024: values up to `upTo` (inclusive)
// print divided by `div` with the unit.
struct BinaryStep {
  uint64_t upTo;
  double div;
  std::string_view unit;
};

// The same for powers of 1000, compared in double precision.
struct DecimalStep {
  double upTo;
  double div;
  std::string_view unit;
};

// Formats `r` by the first step whose bound holds `cmp`; beyond the last
// bound, divided by 2^60 with the unit `top`.
std::string scaledBinary(uint64_t cmp, double r, const BinaryStep (&steps)[5], std::string_view top) {
  for (const BinaryStep& s : steps) {
    if (cmp <= s.upTo) return core::Sprintf("%.02f %s", r / s.div, s.unit);
  }
  return core::Sprintf("%.02f %s", r / static_cast<double>(YB), top);
}

// Formats `r` by the first step whose bound holds it; beyond the last bound,
// divided by 10^15 with the unit `top`.
std::string scaledDecimal(double r, const DecimalStep (&steps)[4], std::string_view top) {
  for (const DecimalStep& s : steps) {
    if (r <= s.upTo) return core::Sprintf("%.02f %s", r / s.div, s.unit);
  }
  return core::Sprintf("%.02f %s", r / 1e15, top);
}

constexpr double d(uint64_t v) { return static_cast<double>(v); }

constexpr BinaryStep kByteSteps[5] = {
    {MB, d(KB), "KB"}, {GB, d(MB), "MB"}, {TB, d(GB), "GB"}, {PB, d(TB), "TB"}, {YB, d(PB), "PB"}};
constexpr BinaryStep kRateSteps[5] = {
    {MB, d(KB), "KB/s"}, {GB, d(MB), "MB/s"}, {TB, d(GB), "GB/s"}, {PB, d(TB), "TB/s"}, {YB, d(PB), "PB/s"}};
constexpr BinaryStep kLineSteps[5] = {
    {MB, d(KB), "Kb/s"}, {GB, d(MB), "Mb/s"}, {TB, d(GB), "Gb/s"}, {PB, d(TB), "Tb/s"}, {YB, d(PB), "Pb/s"}};
constexpr DecimalStep kEntrySteps[4] = {
    {1e6, 1e3, "KE/s"}, {1e9, 1e6, "ME/s"}, {1e12, 1e9, "BE/s"}, {1e15, 1e12, "QE/s"}};
constexpr DecimalStep kCountSteps[4] = {{1e6, 1e3, "K"}, {1e9, 1e6, "M"}, {1e12, 1e9, "B"}, {1e15, 1e12, "Q"}};

// The whole part of a non-negative rate, saturating instead of overflowing.
uint64_t wholePart(double r) noexcept {
  if (!(r >= 0)) return 0;
  if (r >= 18446744073709551616.0) return UINT64_MAX;
  return static_cast<uint64_t>(r);
}

// Per-second rate of `v` over `dur` nanoseconds; zero for durations of zero or less.
double perSecond(double v, core::Duration dur) noexcept {
  if (dur <= 0) return 0;
  return v / (static_cast<double>(dur) / 1e9);
}

}  // namespace

std::string HumanSize(uint64_t b) {
  if (b < KB) return core::Sprintf("%d B", b);
  return scaledBinary(b, static_cast<double>(b), kByteSteps, "YB");
}

std::string HumanRate(uint64_t b, core::Duration dur) {
  const double r = perSecond(static_cast<double>(b), dur);
  const uint64_t n = wholePart(r);
  if (n < KB) return core::Sprintf("%.02f Bps", r);
  return scaledBinary(n, r, kRateSteps, "YB/s");
}

std::string HumanLineRate(uint64_t b, core::Duration dur) {
  // Bits in double precision: 8 * b overflows 64 bits above 2^61 bytes.
  const double r = perSecond(static_cast<double>(b) * 8, dur);
  const uint64_t n = wholePart(r);
  if (n < KB) return core::Sprintf("%d bps", n);
  return scaledBinary(n, r, kLineSteps, "Yb/s");
}

std::string HumanEntryRate(uint64_t b, core::Duration dur) {
  const double r = dur <= 0 ? 0 : static_cast<double>(b) * 1e9 / static_cast<double>(dur);
  if (r < 1000) return core::Sprintf("%.02f E/s", r);
  return scaledDecimal(r, kEntrySteps, "YE/s");
}

std::string HumanCount(uint64_t b) {
  const double v = static_cast<double>(b);
  if (v < 1000) return core::Sprintf("%.02f", v);
  return scaledDecimal(v, kCountSteps, "Y");
}

}  // namespace ingest
