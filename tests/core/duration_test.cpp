// Direct cases of core/duration.h; Go's outputs are checked in
// go_golden_test.cpp.
#include "core/duration.h"

#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

TEST(Duration, TextRoundTrips) {
  std::mt19937_64 rng(11);
  std::vector<core::Duration> values = {0,
                                        1,
                                        core::Microsecond,
                                        1500 * core::Microsecond,
                                        core::Hour + core::Nanosecond,
                                        std::numeric_limits<int64_t>::max(),
                                        std::numeric_limits<int64_t>::min()};
  for (int i = 0; i < 200; i++) values.push_back(static_cast<int64_t>(rng()) >> (rng() % 64));
  for (core::Duration d : values) {
    const std::string text = core::FormatDuration(d);
    std::expected<core::Duration, core::Error> back = core::ParseDuration(text);
    ASSERT_TRUE(back.has_value()) << text << ": " << back.error().Message();
    EXPECT_EQ(*back, d) << text;
  }
}

// Two terms of 2^63 nanoseconds each add up to 2^64, which wraps to 0 in
// 64-bit arithmetic; the sum is refused instead of returned as 0.
TEST(Duration, SumPastTheRangeIsRefused) {
  const std::string text = "9223372036854775808ns9223372036854775808ns";
  std::expected<core::Duration, core::Error> d = core::ParseDuration(text);
  ASSERT_FALSE(d.has_value()) << *d;
  EXPECT_EQ(d.error().Message(), "time: invalid duration \"" + text + "\"");
  EXPECT_FALSE(core::ParseDuration("-" + text).has_value());
}

TEST(Duration, Constants) {
  EXPECT_EQ(core::Hour, 3600 * core::Second);
  EXPECT_EQ(core::Second, 1'000'000'000);
  EXPECT_EQ(core::FormatDuration(core::Minute * 2 + core::Second * 30), "2m30s");
}

}  // namespace
