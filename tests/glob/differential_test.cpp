// The compiled matchers against the reference matcher on random patterns
// and texts, and QuoteMeta's round trip on random texts.
#include <gtest/gtest.h>

#include <random>

#include "core/gofmt.h"
#include "glob/glob.h"
#include "glob/syntax/syntax.h"
#include "random_patterns.h"
#include "reference.h"

namespace {

std::string SepText(std::u32string_view seps) {
  std::string out;
  for (char32_t r : seps) core::AppendRune(out, r);
  return core::Quote(out);
}

// Random patterns over `alphabet`, each compiled with several separator
// lists and matched against texts that follow it and random ones.
void Compare(uint32_t seed, int patterns, std::u32string_view alphabet, size_t textChars) {
  std::mt19937 rng(seed);
  const std::u32string_view separatorSets[] = {U"", U"/", U"/.", U"\u00e9"};
  int compared = 0, matched = 0;
  for (int iter = 0; iter < patterns; iter++) {
    const std::string pattern = globtest::RandomPattern(rng, alphabet);
    auto tree = glob::syntax::Parse(pattern);
    ASSERT_TRUE(tree.has_value()) << core::Quote(pattern) << ": " << tree.error().Message();
    for (std::u32string_view seps : separatorSets) {
      auto g = glob::Compile(pattern, seps);
      ASSERT_TRUE(g.has_value()) << core::Quote(pattern);
      for (int t = 0; t < 12; t++) {
        const std::string text =
            t % 2 == 0 ? globtest::TextFor(rng, **tree, alphabet) : globtest::RandomText(rng, textChars, alphabet);
        const bool want = globtest::ReferenceMatch(**tree, text, seps);
        ASSERT_EQ(g->Match(text), want) << "pattern " << core::Quote(pattern) << " separators " << SepText(seps)
                                        << " text " << core::Quote(text) << " tree " << g->String();
        compared++;
        matched += want ? 1 : 0;
      }
    }
  }
  // Both outcomes must be well represented for the comparison to mean much.
  EXPECT_GT(matched, compared / 5);
  EXPECT_LT(matched, compared * 4 / 5);
}

TEST(GlobDifferential, CompiledMatchEqualsReference) { Compare(20261215, 1200, globtest::kAlphabet, 8); }

// A small alphabet makes repeated and overlapping occurrences common.
TEST(GlobDifferential, CompiledMatchEqualsReferenceSmallAlphabet) { Compare(4242, 1000, U"ab/", 10); }

TEST(GlobDifferential, QuoteMetaRoundTrip) {
  std::mt19937 rng(7);
  for (int iter = 0; iter < 3000; iter++) {
    std::string text;
    const int n = std::uniform_int_distribution<int>(0, 12)(rng);
    for (int i = 0; i < n; i++) {
      char32_t r;
      switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:
          r = U"*?\\[]{},!-^"[std::uniform_int_distribution<int>(0, 11)(rng)];
          break;
        case 1:
          r = static_cast<char32_t>(std::uniform_int_distribution<int>(0, 0x7F)(rng));
          break;  // NUL included
        case 2:
          r = static_cast<char32_t>(std::uniform_int_distribution<int>(0x80, 0xFFFF)(rng));
          break;
        default:
          r = static_cast<char32_t>(std::uniform_int_distribution<int>(0x10000, 0x10FFFF)(rng));
          break;
      }
      if ((r >= 0xD800 && r <= 0xDFFF) || r == 0xFFFD) r = 'x';
      core::AppendRune(text, r);
    }
    const std::string quoted = glob::QuoteMeta(text);
    auto g = glob::Compile(quoted);
    ASSERT_TRUE(g.has_value()) << core::Quote(text) << ": " << g.error().Message();
    EXPECT_TRUE(g->Match(text)) << core::Quote(text);
    EXPECT_FALSE(g->Match(text + "x")) << core::Quote(text);
    if (!text.empty()) {
      EXPECT_FALSE(g->Match(text.substr(1))) << core::Quote(text);
    }
  }
}

}  // namespace
