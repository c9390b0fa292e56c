// Direct cases of core/gofmt.h; Go's own outputs for the same functions are
// checked row by row in go_golden_test.cpp.
#include "core/gofmt.h"

#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "core/ip.h"

namespace {

struct Celsius {
  double deg;
  std::string String() const { return core::Sprintf("%.1f°C", deg); }
};

}  // namespace

template <>
struct core::GoTypeName<Celsius> {
  static constexpr std::string_view value = "main.Celsius";
};

namespace {

TEST(DecodeRune, GoSemantics) {
  struct Case {
    const char* name;
    std::string_view in;
    char32_t rune;
    size_t size;
  };
  // The nul case needs an explicit length, because a string_view built from the bare literal would
  // stop at the embedded zero byte and see an empty string.
  const Case cases[] = {
      {"empty", "", core::kRuneError, 0},
      {"ascii", "a", 'a', 1},
      {"nul", std::string_view("\0x", 2), 0, 1},
      {"two bytes", "\xC3\xA9", 0xE9, 2},
      {"three bytes", "\xE2\x82\xAC", 0x20AC, 3},
      {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
      {"max rune", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"encoded U+FFFD is valid", "\xEF\xBF\xBD", 0xFFFD, 3},
      {"continuation byte", "\x80", core::kRuneError, 1},
      {"overlong two", "\xC0\x80", core::kRuneError, 1},
      {"overlong three", "\xE0\x80\x80", core::kRuneError, 1},
      {"overlong four", "\xF0\x80\x80\x80", core::kRuneError, 1},
      {"surrogate", "\xED\xA0\x80", core::kRuneError, 1},
      {"above max", "\xF4\x90\x80\x80", core::kRuneError, 1},
      {"truncated", "\xE2\x82", core::kRuneError, 1},
      {"bad third byte", "\xE2\x82x", core::kRuneError, 1},
      {"F5 lead", "\xF5\x80\x80\x80", core::kRuneError, 1},
  };
  // Every invalid case expects size 1 with kRuneError, so a scanner moves past one bad byte at a
  // time; only empty input gives size 0.
  for (const Case& c : cases) {
    core::DecodedRune d = core::DecodeRune(c.in);
    EXPECT_EQ(d.rune, c.rune) << c.name;
    EXPECT_EQ(d.size, c.size) << c.name;
  }
}

// Valid runes must decode back to themselves and use the whole encoding; surrogates and values
// above 0x10FFFF must each come out as the three-byte encoding of U+FFFD.
TEST(AppendRune, RoundTripsAndReplacesInvalid) {
  for (char32_t r : {U'a', U'\u00e9', U'\u20ac', U'\U0001F600', U'\U0010FFFF'}) {
    std::string s;
    core::AppendRune(s, r);
    EXPECT_EQ(core::DecodeRune(s).rune, r);
    EXPECT_EQ(core::DecodeRune(s).size, s.size());
  }
  for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    std::string s;
    core::AppendRune(s, bad);
    EXPECT_EQ(s, "\xEF\xBF\xBD");
  }
}

TEST(IsLetter, LetterCategoriesOnly) {
  struct Case {
    const char* name;
    char32_t r;
    bool letter;
  };
  // The EOF case casts -1 to char32_t, which gives 0xFFFFFFFF, far above the last rune, so
  // IsLetter must return false for it as for 0x110000.
  const Case cases[] = {
      {"ASCII lower", U'q', true},
      {"ASCII upper", U'Q', true},
      {"digit", U'7', false},
      {"underscore", U'_', false},
      {"Latin-1 Lo (feminine ordinal)", U'\u00aa', true},
      {"Latin-1 multiplication sign", U'\u00d7', false},
      {"title case (Lt)", U'\u01c5', true},
      {"modifier letter (Lm)", U'\u02b0', true},
      {"CJK (Lo)", U'\u4e2d', true},
      {"combining mark", U'\u0301', false},
      {"Arabic-Indic digit", U'\u0663', false},
      {"above the last rune", char32_t{0x110000}, false},
      {"EOF cast to a rune", static_cast<char32_t>(-1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(core::IsLetter(c.r), c.letter) << c.name;
}

// The float texts of enumerated values: 12 significant digits, float32
// widened first.
TEST(FormatFloat, TwelveSignificantDigits) {
  struct Case {
    const char* name;
    double v;
    const char* want;
  };
  // The float32 case widens 0.1F to about 0.1000000014901, which rounds to 12 significant digits
  // as 0.100000001490 and prints with its trailing zero dropped. Fixed notation holds while the
  // decimal exponent is from -4 to 11. 999999999999.5 rounds up to 1000000000000, so its exponent
  // becomes 12 and it switches to E form.
  const Case cases[] = {
      {"float32 0.1 widened", static_cast<double>(0.1F), "0.10000000149"},
      {"1e21", 1e21, "1E+21"},
      {"plain", 123456.789, "123456.789"},
      {"exponent 11 stays fixed", 123456789012.0, "123456789012"},
      {"exponent 12 switches", 1234567890123.0, "1.23456789012E+12"},
      {"rounding carries into the exponent", 999999999999.5, "1E+12"},
      {"exponent -4 stays fixed", 0.0001234, "0.0001234"},
      {"exponent -5 switches", 0.00001234, "1.234E-05"},
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "-0"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::FormatFloat(c.v, 'G', 12, 64), c.want) << c.name;
}

TEST(FormatFloat, Float32RangeEdges) {
  // Above the float range: infinity, or the largest float when less than half
  // a unit above it.
  EXPECT_EQ(core::FormatFloat(1e39, 'g', -1, 32), "+Inf");
  EXPECT_EQ(core::FormatFloat(-1e39, 'g', -1, 32), "-Inf");
  // 3.4028235e38 is about 3.4e30 above the largest float32, and the factor adds about 3.4e29 more.
  // Together that is less than half a unit there, which is about 1e31, so with bitSize 32 the
  // value rounds down to the largest float instead of to infinity.
  EXPECT_EQ(core::FormatFloat(3.4028235e38 * (1 + 1e-9), 'g', -1, 32), "3.4028235e+38");
  EXPECT_EQ(core::FormatFloat(std::numeric_limits<double>::quiet_NaN(), 'f', 2, 64), "NaN");
  // The binary forms work on the float's own bits.
  EXPECT_EQ(core::FormatFloat(3.4028235e38 * (1 + 1e-9), 'x', -1, 32), "0x1.fffffep+127");
  // With 'b', 1e39 still prints +Inf, so a value above the float32 range reaches infinity before
  // its bits are shown.
  EXPECT_EQ(core::FormatFloat(1e39, 'b', -1, 32), "+Inf");
  // An unknown verb byte comes back as a percent sign followed by that byte.
  EXPECT_EQ(core::FormatFloat(1.0, 'z', -1, 64), "%z");
}

TEST(Sprintf, ArgumentKinds) {
  const std::string s = "owned";
  const char* null_text = nullptr;
  // 21.55 rounds to 21.6 under %.1f in String. In the vector case, 2.25 becomes 2.2, so a tie
  // there goes to the even digit.
  const Celsius temp{21.55};
  EXPECT_EQ(core::Sprintf("%s %s %s", s, std::string_view("view"), "literal"), "owned view literal");
  // A null const char* prints as nothing rather than failing.
  EXPECT_EQ(core::Sprintf("[%s]", null_text), "[]");
  EXPECT_EQ(core::Sprintf("%s|%v|%T", std::string("temporary"), temp, temp), "temporary|21.6°C|main.Celsius");
  EXPECT_EQ(core::Sprintf("%v", std::vector<Celsius>{{1}, {2.25}}), "[1.0°C 2.2°C]");
  // 3000000000U is beyond the int32 range and must still print unsigned, while -1 shifted left by
  // 40 checks that 64-bit values print whole.
  EXPECT_EQ(core::Sprintf("%d %d %d", short{-3}, 3000000000U, int64_t{-1} << 40), "-3 3000000000 -1099511627776");
  EXPECT_EQ(core::Sprintf("%c%c", 'o', U'\u00e9'), "o\u00e9");
  EXPECT_EQ(core::Sprintf("%v", core::IP()), "<nil>");
  EXPECT_EQ(core::Sprintf("%q", core::Bytes()), "\"\"");
  EXPECT_EQ(core::Sprintf("no verbs"), "no verbs");
}

// Errorf keeps a cause only when %w appears exactly once. A second %w leaves Is false. A default
// Error given to %w prints a bad-verb marker and leaves nothing to unwrap.
TEST(Errorf, WrapsOnlyWithW) {
  const core::Error cause{"cause"};
  const core::Error wrapped = core::Errorf("op %d: %w", 3, cause);
  EXPECT_EQ(wrapped.Message(), "op 3: cause");
  EXPECT_TRUE(core::Is(wrapped, cause));

  const core::Error twice = core::Errorf("%w and %w", cause, cause);
  EXPECT_FALSE(core::Is(twice, cause)) << "a second %w undoes the wrapping, as in Go";

  const core::Error of_nil = core::Errorf("x: %w", core::Error());
  EXPECT_EQ(of_nil.Message(), "x: %!w(<nil>)");
  EXPECT_FALSE(of_nil.Unwrap());

  // Sprintf never wraps: %w is a misused verb there.
  EXPECT_EQ(core::Sprintf("%w", cause), "%!w(*errors.errorString=&{cause})");
}

// A name that fails to demangle, whether truncated, a plain C name or empty, is returned exactly
// as given.
TEST(Demangle, SymbolsAndFallback) {
  struct Case {
    const char* name;
    const char* in;
    std::string want;
  };
  const Case cases[] = {
      {"function", "_Z3fooi", "foo(int)"},
      {"nested name", "_ZN4core8DemangleEPKc", "core::Demangle(char const*)"},
      {"truncated stays as given", "_ZN4core", "_ZN4core"},
      {"plain C name stays as given", "main", "main"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(core::Demangle(c.in), c.want) << c.name;
  // The type_info form goes the same way.
  EXPECT_EQ(core::Demangle(typeid(Celsius)), "(anonymous namespace)::Celsius");
}

}  // namespace
