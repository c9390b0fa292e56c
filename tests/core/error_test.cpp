/*
 * Checks that core::Error compares by identity: two errors built from the same text differ, while
 * copies are equal and so are two empty errors. An empty error means success, with empty text and
 * no cause. Errorf with %w and the two-argument constructor record a cause that Is and Unwrap
 * follow down the chain, while %v copies only the text. Result unpacks by structured binding into
 * a value and an error.
 */
#include "core/error.h"

#include <gtest/gtest.h>

#include "core/gofmt.h"

namespace {

const core::Error ErrFixed{"fixed"};

TEST(Error, IdentityNotText) {
  const core::Error a{"same"};
  const core::Error b{"same"};
  const core::Error a_copy = a;
  // a and b share their text but were constructed separately, so they compare unequal.
  EXPECT_NE(a, b);
  EXPECT_EQ(a, a_copy);
  EXPECT_EQ(core::Error(), core::Error());
  EXPECT_TRUE(core::Is(a_copy, a));
  EXPECT_FALSE(core::Is(b, a));
}

TEST(Error, EmptyMeansNoError) {
  const core::Error none;
  EXPECT_FALSE(none);
  EXPECT_TRUE(none.ok());
  EXPECT_EQ(none.Message(), "");
  EXPECT_FALSE(none.Unwrap());
  EXPECT_TRUE(core::Is(none, core::Error()));
  EXPECT_FALSE(core::Is(ErrFixed, core::Error()));
  EXPECT_FALSE(core::Is(none, ErrFixed));
}

TEST(Error, IsWalksTheWrappedChain) {
  const core::Error mid = core::Errorf("reading header: %w", ErrFixed);
  const core::Error top = core::Errorf("stream %q: %w", "s1", mid);
  EXPECT_EQ(top.Message(), "stream \"s1\": reading header: fixed");
  EXPECT_TRUE(core::Is(top, ErrFixed));
  EXPECT_TRUE(core::Is(top, mid));
  EXPECT_FALSE(core::Is(mid, top));
  EXPECT_EQ(top.Unwrap(), mid);
  EXPECT_EQ(top.Unwrap().Unwrap(), ErrFixed);

  // %v keeps only the text.
  const core::Error flat = core::Errorf("stream: %v", ErrFixed);
  EXPECT_EQ(flat.Message(), "stream: fixed");
  EXPECT_FALSE(core::Is(flat, ErrFixed));

  // The constructor form wraps too.
  const core::Error direct("outer", ErrFixed);
  EXPECT_TRUE(core::Is(direct, ErrFixed));
  EXPECT_EQ(direct.Message(), "outer");
}

TEST(Error, ResultUnpacks) {
  const auto f = [](bool fail) -> core::Result<int> {
    if (fail) return {0, ErrFixed};
    return {7, {}};
  };
  auto [n, err] = f(false);
  EXPECT_EQ(n, 7);
  EXPECT_FALSE(err);
  auto [m, err2] = f(true);
  EXPECT_EQ(m, 0);
  EXPECT_TRUE(core::Is(err2, ErrFixed));
}

}  // namespace
