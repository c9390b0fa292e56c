/*
 * Table tests for the text parsers the configuration uses: default-port appending, rates with unit
 * suffixes, source values, two boolean readers, and the integer and float parsers. Each table
 * gives an input, the expected value and whether (or which) error follows. Several errors must
 * match exact messages in the strconv style, and some are also checked against the ErrSyntax,
 * ErrRange or ErrUnknownBoolean kinds with core::Is. Failing parses are expected to return the
 * zero or clamped value each table lists alongside the error.
 */
#include "ingest/config/parsers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace ingest::config {
namespace {

TEST(AppendDefaultPort, Table) {
  struct Case {
    const char* name;
    const char* in;
    const char* want;
  } cases[] = {
      {"ipv4", "10.1.2.3", "10.1.2.3:4023"},
      {"ipv6", "::1", "[::1]:4023"},
      {"bracketed ipv6 without port", "[::1]", "[::1]:4023"},
      {"host name", "idx.example.com", "idx.example.com:4023"},
      {"ipv4 with port", "10.1.2.3:9000", "10.1.2.3:9000"},
      {"ipv6 with port", "[::1]:9000", "[::1]:9000"},
      {"host with port", "idx:1", "idx:1"},
      {"three colons, no address", "a:b:c:d", "a:b:c:d"},
      {"missing bracket", "[::1", "[::1"},
      {"stray bracket", "a]:1", "a]:1"},
      {"empty", "", ":4023"},
  };
  // An IPv6 address without a port is bracketed before the port is added, so "::1" becomes
  // "[::1]:4023". Input that already ends in a port, or that cannot be split into host and port
  // such as "a:b:c:d" or "[::1", comes back unchanged. An empty host still gets the port.
  for (const auto& c : cases) EXPECT_EQ(AppendDefaultPort(c.in, 4023), c.want) << c.name;
}

TEST(ParseRate, Table) {
  struct Case {
    const char* name;
    const char* in;
    int64_t want;
    bool fails;
  } cases[] = {
      {"mbit", "10Mbit", 10485760, false},
      {"KBps is bytes", "1KBps", 8192, false},
      {"bare number", "2048", 2048, false},
      {"lower mbit", "10mbit", 10485760, false},
      {"GBps", "2GBps", 2 * 8589934592LL, false},
      {"signed", "-1kbit", -1024, false},
      {"empty", "", 0, false},
      {"no row ends it", "10MBit", 0, true},
      {"blank before suffix", "10 Mbit", 0, true},
      {"hexadecimal", "0x10Mbit", 0, true},
      {"suffix alone", "Mbit", 0, true},
      {"product overflows", "9223372036854775807Gbit", 0, true},
  };
  // Units are binary, and byte units multiply by eight. "10Mbit" is 10*1024*1024 = 10485760,
  // "1KBps" is 1024*8 = 8192, and "2GBps" is 2*1024^3*8. "10mbit" is accepted but "10MBit" is not,
  // so suffix matching is not simply case-insensitive. An empty string gives 0 without error, and
  // a sign is kept.
  for (const auto& c : cases) {
    auto [v, err] = ParseRate(c.in);
    EXPECT_EQ(v, c.want) << c.name;
    EXPECT_EQ(static_cast<bool>(err), c.fails) << c.name << ": " << err.Message();
  }
  // An unknown suffix is reported as a syntax error naming the whole input, while an overflowing
  // product is a range error.
  auto [v, err] = ParseRate("10MBit");
  EXPECT_TRUE(core::Is(err, ErrSyntax));
  EXPECT_EQ(err.Message(), "strconv.ParseInt: parsing \"10MBit\": invalid syntax");
  EXPECT_TRUE(core::Is(ParseRate("9223372036854775807Gbit").err, ErrRange));
}

// Builds a SourceValue with the given bytes right-aligned and zeros before them, the layout short
// numbers are expected in.
SourceValue tail(std::initializer_list<uint8_t> bytes) {
  SourceValue v{};
  // The first slot to fill, chosen so that the last byte given lands in the last slot.
  size_t i = v.size() - bytes.size();
  for (uint8_t b : bytes) v[i++] = b;
  return v;
}

TEST(ParseSource, Table) {
  struct Case {
    const char* name;
    const char* in;
    SourceValue want;
  } cases[] = {
      {"ipv4 mapped", "192.0.2.1", tail({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 192, 0, 2, 1})},
      {"ipv6", "2001:db8::1", tail({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
      {"decimal wins over hex", "1234", tail({0x04, 0xD2})},
      {"hex prefix number", "0x10", tail({16})},
      {"hex pair", "abcd", tail({0xAB, 0xCD})},
      {"upper hex", "ABCD", tail({0xAB, 0xCD})},
      {"32 hex digits", "0102030405060708090a0b0c0d0e0f10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"empty", "", SourceValue{}},
  };
  // An IP address is stored as 16 bytes, IPv4 in mapped form with 0xFF 0xFF before its four
  // octets. A decimal or 0x number is stored right-aligned, and decimal wins: "1234" becomes 0x04
  // 0xD2, not the hex bytes 0x12 0x34. Other text is read as hex digits, in either case, up to the
  // full 32 digits.
  for (const auto& c : cases) {
    auto [v, err] = ParseSource(c.in);
    EXPECT_FALSE(err) << c.name << ": " << err.Message();
    EXPECT_EQ(v, c.want) << c.name;
  }
  // Three hex digits, seventeen bytes of hex, non-hex letters and an IPv4 octet above 255 all fail
  // with the same message and leave the value zeroed.
  for (const char* bad : {"abc", "0102030405060708090a0b0c0d0e0f1011", "xyz", "10.0.0.256"}) {
    auto [v, err] = ParseSource(bad);
    EXPECT_EQ(err.Message(), std::string("Failed to decode ") + bad + " as a source value");
    EXPECT_EQ(v, SourceValue{});
  }
}

TEST(ParseBool, Table) {
  struct Case {
    const char* in;
    bool want;
    bool fails;
  } cases[] = {
      {"YES", true, false}, {"T", true, false},    {"y", true, false},  {"1", true, false},      {"true", true, false},
      {"No", false, false}, {"f", false, false},   {"0", false, false}, {"FALSE", false, false}, {"n", false, false},
      {"on", false, true},  {" yes", false, true}, {"", false, true},
  };
  // ParseBool accepts yes/no, y/n, t/f, true/false and 1/0 in the case variations shown. Anything
  // else, including "on", a leading blank or the empty string, gives false with ErrUnknownBoolean.
  for (const auto& c : cases) {
    auto [v, err] = ParseBool(c.in);
    EXPECT_EQ(v, c.want) << c.in;
    EXPECT_EQ(core::Is(err, ErrUnknownBoolean), c.fails) << c.in;
  }
  // The unknown-boolean message does not name the input.
  EXPECT_EQ(ParseBool("on").err.Message(), "Unknown boolean value");
}

TEST(ParseSectionBool, OnlyTheShortWords) {
  // ParseSectionBool accepts strconv words such as "TRUE" and "t" but not "Yes"; the input is
  // lowered before parsing, as the "yes" in the error shows.
  EXPECT_TRUE(ParseSectionBool("TRUE").value);
  EXPECT_TRUE(ParseSectionBool("t").value);
  EXPECT_FALSE(ParseSectionBool("F").value);
  auto [v, err] = ParseSectionBool("Yes");
  EXPECT_FALSE(v);
  EXPECT_EQ(err.Message(), "strconv.ParseBool: parsing \"yes\": invalid syntax");
}

TEST(ParseInt64, Table) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    const char* in;
    int64_t want;
    const char* err;  // "" for none
  } cases[] = {
      {"42", 42, ""},
      {"-7", -7, ""},
      {"+7", 7, ""},
      {"0x1F", 31, ""},
      {"0x-10", -16, ""},
      {"9223372036854775807", kMax, ""},
      {"-9223372036854775808", kMin, ""},
      {"9223372036854775808", kMax, "strconv.ParseInt: parsing \"9223372036854775808\": value out of range"},
      {"-9223372036854775809", kMin, "strconv.ParseInt: parsing \"-9223372036854775809\": value out of range"},
      {"0X1F", 0, "strconv.ParseInt: parsing \"0X1F\": invalid syntax"},
      {"0x", 0, "strconv.ParseInt: parsing \"0x\": invalid syntax"},
      {"", 0, "strconv.ParseInt: parsing \"\": invalid syntax"},
      {" 1", 0, "strconv.ParseInt: parsing \" 1\": invalid syntax"},
      {"1_000", 0, "strconv.ParseInt: parsing \"1_000\": invalid syntax"},
  };
  // Base 10 with an optional sign by default. A lowercase "0x" selects base 16 even before a sign,
  // so "0x-10" is -16, while "0X" is refused. Out-of-range input returns the nearest limit with a
  // range message, and any other failure returns 0.
  for (const auto& c : cases) {
    auto [v, err] = ParseInt64(c.in);
    EXPECT_EQ(v, c.want) << c.in;
    EXPECT_EQ(err.Message(), c.err) << c.in;
  }
}

TEST(ParseUint64, Table) {
  struct Case {
    const char* in;
    uint64_t want;
    const char* err;
  } cases[] = {
      {"18446744073709551615", std::numeric_limits<uint64_t>::max(), ""},
      {"0xffffffffffffffff", std::numeric_limits<uint64_t>::max(), ""},
      {"18446744073709551616", std::numeric_limits<uint64_t>::max(),
       "strconv.ParseUint: parsing \"18446744073709551616\": value out of range"},
      {"-1", 0, "strconv.ParseUint: parsing \"-1\": invalid syntax"},
      {"+1", 0, "strconv.ParseUint: parsing \"+1\": invalid syntax"},
      {"0x10", 16, ""},
  };
  // Unsigned parsing takes no sign, not even "+", and clamps to the maximum on overflow as
  // ParseInt64 does.
  for (const auto& c : cases) {
    auto [v, err] = ParseUint64(c.in);
    EXPECT_EQ(v, c.want) << c.in;
    EXPECT_EQ(err.Message(), c.err) << c.in;
  }
}

TEST(ParseFloat64, Table) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* in;
    double want;
    bool fails;
  } cases[] = {
      {"2.5e3", 2500, false},  {"-1.5", -1.5, false}, {"+.5", 0.5, false},         {"1e-400", 0, false},
      {"0x1p-2", 0.25, false}, {"Inf", kInf, false},  {"-infinity", -kInf, false}, {"1e400", kInf, true},
      {"", 0, true},           {" 1", 0, true},       {"1.0 ", 0, true},           {"0x1", 0, true},
      {"1e", 0, true},         {"nan(1)", 0, true},   {"1..2", 0, true},
  };
  // Decimal floats, hex floats with a "p" exponent, and the inf and infinity words parse.
  // Underflow such as "1e-400" gives 0 without error, while "1e400" gives infinity with an error.
  // Surrounding blanks, a hex float without its exponent, and "nan(1)" are refused.
  for (const auto& c : cases) {
    auto [v, err] = ParseFloat64(c.in);
    EXPECT_EQ(v, c.want) << c.in;
    EXPECT_EQ(static_cast<bool>(err), c.fails) << c.in;
  }
  EXPECT_TRUE(std::isnan(ParseFloat64("NaN").value));
  EXPECT_EQ(ParseFloat64("x").err.Message(), "strconv.ParseFloat: parsing \"x\": invalid syntax");
  EXPECT_TRUE(core::Is(ParseFloat64("1e400").err, ErrRange));
}

}  // namespace
}  // namespace ingest::config
