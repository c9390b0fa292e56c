// Direct cases of core/ip.h; Go's texts are checked in go_golden_test.cpp.
#include "core/ip.h"

#include <gtest/gtest.h>

namespace {

// A dotted IPv4 text parses to 4 bytes and the "::ffff:" form to 16. operator== compares the bytes
// with their length, so the two differ, while Equal treats them as the same address in either
// order.
TEST(IP, ParseKeepsTheFamilysLength) {
  std::optional<core::IP> v4 = core::IP::Parse("192.0.2.1");
  ASSERT_TRUE(v4.has_value());
  EXPECT_EQ(v4->size(), 4u);
  EXPECT_EQ(*v4, core::IP::V4(192, 0, 2, 1));

  std::optional<core::IP> mapped = core::IP::Parse("::ffff:192.0.2.1");
  ASSERT_TRUE(mapped.has_value());
  EXPECT_EQ(mapped->size(), 16u);
  EXPECT_EQ(mapped->String(), "192.0.2.1");
  EXPECT_NE(*mapped, *v4) << "byte equality sees the lengths";
  EXPECT_TRUE(mapped->Equal(*v4));
  EXPECT_TRUE(v4->Equal(*mapped));
}

// To16 of a 4-byte address gives a 16-byte form that prints the same and converts back with To4.
// An IPv6 address has no To4. An empty IP has neither form, prints "<nil>" and equals only another
// empty IP.
TEST(IP, To4AndTo16) {
  const core::IP v4 = core::IP::V4(10, 1, 2, 3);
  ASSERT_TRUE(v4.To16().has_value());
  EXPECT_EQ(v4.To16()->String(), "10.1.2.3");
  EXPECT_EQ(v4.To16()->To4(), v4);
  EXPECT_EQ(v4.To4(), v4);

  const core::IP v6 = *core::IP::Parse("2001:db8::1");
  EXPECT_FALSE(v6.To4().has_value());
  EXPECT_EQ(v6.To16(), v6);

  const core::IP none;
  EXPECT_FALSE(none.To4().has_value());
  EXPECT_FALSE(none.To16().has_value());
  EXPECT_EQ(none.String(), "<nil>");
  EXPECT_TRUE(none.Equal(core::IP()));
  EXPECT_FALSE(none.Equal(v4));
}

// Eight bytes fit neither family, so FromBytes gives an empty IP, and IPString prints them as "?"
// followed by their hex.
TEST(IP, FromBytesRefusesOtherLengths) {
  const uint8_t b[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_TRUE(core::IP::FromBytes(b).empty());
  EXPECT_EQ(core::IPString(b), "?0102030405060708");
}

TEST(IP, DifferentV6AddressesAreNotEqual) {
  EXPECT_FALSE(core::IP::Parse("::1")->Equal(*core::IP::Parse("::2")));
  EXPECT_FALSE(core::IP::Parse("::1.2.3.4")->Equal(core::IP::V4(1, 2, 3, 4))) << "IPv4-compatible is not mapped";
}

}  // namespace
