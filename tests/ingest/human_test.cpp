/*
 * Table-driven checks of the human-readable formatters: byte sizes in steps of 1024, plain counts
 * in steps of 1000, and byte, bit and entry rates over a core duration. Cases sit on unit
 * boundaries, at the 64-bit maximum and at zero or negative durations.
 */
#include "ingest/human.h"

#include <gtest/gtest.h>

namespace {

using core::Second;

// A size moves to the next unit only once it is above 1024 of the current one, so 1048576 bytes
// stays "1024.00 KB" while 1048577 becomes "1.00 MB". Below 1024 bytes the integer is printed with
// no decimals.
TEST(Human, Sizes) {
  struct Case {
    uint64_t b;
    const char* want;
  };
  const Case cases[] = {
      {0, "0 B"},
      {1023, "1023 B"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {1048576, "1024.00 KB"},
      {1048577, "1.00 MB"},
      {ingest::GB + 1, "1.00 GB"},
      {ingest::TB, "1024.00 GB"},
      {ingest::TB * 3, "3.00 TB"},
      {ingest::PB * 2, "2.00 PB"},
      {ingest::YB, "1024.00 PB"},
      {ingest::YB + 1, "1.00 YB"},
      {UINT64_MAX, "16.00 YB"},
  };
  for (const auto& c : cases) EXPECT_EQ(ingest::HumanSize(c.b), c.want) << c.b;
}

// Counts use the same strictly-greater rule with steps of 1000, so 1000000 is "1000.00 K". They
// keep two decimals even when no unit is added.
TEST(Human, Counts) {
  struct Case {
    uint64_t b;
    const char* want;
  };
  const Case cases[] = {
      {999, "999.00"},     {1000, "1.00 K"},          {1000000, "1000.00 K"},
      {1000001, "1.00 M"}, {2000000000000, "2.00 Q"}, {2000000000000000, "2.00 Y"},
  };
  for (const auto& c : cases) EXPECT_EQ(ingest::HumanCount(c.b), c.want) << c.b;
}

TEST(Human, Rates) {
  struct Case {
    const char* name;
    std::string got;
    const char* want;
  };
  // Line rates are in bits, so 100 bytes over one second is 800 bps, printed as an integer below
  // the first unit. The YB*4 case checks that multiplying by 8 does not wrap 64 bits. Zero or
  // negative durations give a zero rate.
  const Case cases[] = {
      {"rate 2048 over 2s", ingest::HumanRate(2048, 2 * Second), "1.00 KB/s"},
      {"rate 1000 over 1s", ingest::HumanRate(1000, Second), "1000.00 Bps"},
      {"rate 3 MB over 1s", ingest::HumanRate(3 * ingest::MB, Second), "3.00 MB/s"},
      {"rate huge over 1ns", ingest::HumanRate(UINT64_MAX, 1), "16000000000.00 YB/s"},
      {"line 100 over 1s", ingest::HumanLineRate(100, Second), "800 bps"},
      {"line 100 over 2s", ingest::HumanLineRate(100, 2 * Second), "400 bps"},
      {"line 1024 over 1s", ingest::HumanLineRate(1024, Second), "8.00 Kb/s"},
      {"line beyond 2^61 bytes does not wrap", ingest::HumanLineRate(ingest::YB * 4, Second), "32.00 Yb/s"},
      {"entries 1500 over 1s", ingest::HumanEntryRate(1500, Second), "1.50 KE/s"},
      {"entries 10 over 1s", ingest::HumanEntryRate(10, Second), "10.00 E/s"},
      {"entries 5e9 over 1s", ingest::HumanEntryRate(5000000000, Second), "5.00 BE/s"},
      {"zero duration rate", ingest::HumanRate(100, 0), "0.00 Bps"},
      {"negative duration line rate", ingest::HumanLineRate(100, -Second), "0 bps"},
      {"zero duration entry rate", ingest::HumanEntryRate(100, 0), "0.00 E/s"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

}  // namespace
