// Integers, floating-point numbers and boolean words of configuration values.
// The scanning rows come from Go's own fmt scanning (tools/inigolden).
#include "inibind/types/enum.h"
#include "inibind/types/int.h"
#include "inibind/types/scan.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gofmt.h"
#include "support/tsv.h"

namespace {

using namespace inibind::types;
using testsupport::tsv::FromHex;

// Parses into the given width, then widens to 64 bits so that int8_t prints as a number rather
// than a character.
template <class T>
std::pair<core::Error, std::string> parseIntAs(const std::string& in, unsigned mode) {
  T v{};
  core::Error err = ParseInt(&v, in, mode);
  if constexpr (std::is_signed_v<T>) {
    return {err, std::to_string(static_cast<int64_t>(v))};
  } else {
    return {err, std::to_string(static_cast<uint64_t>(v))};
  }
}

// Formats with the shortest 'g' form at the type's own bit size, so float results keep float
// precision.
template <class T>
std::pair<core::Error, std::string> scanFloatAs(const std::string& in) {
  T v{};
  core::Error err = ScanFully(&v, in, ScanForm::Prefixed);
  return {err, core::FormatFloat(v, 'g', -1, sizeof(T) == 4 ? 32 : 64)};
}

// Columns are kind, type, mode, hex input, "ok" or not, and hex expected text; for failures the
// expected text is the error message.
TEST(ScanGolden, MatchesGo) {
  const auto lines = testsupport::tsv::ReadLines("testdata/scan_golden.tsv");
  ASSERT_TRUE(lines) << "cannot open testdata/scan_golden.tsv (the tests run in tests/inibind)";
  int rows = 0;
  for (const auto& line : *lines) {
    std::vector<std::string> f = line.fields;
    while (f.size() < 6) f.emplace_back();
    const std::string& kind = f[0];
    const std::string& type = f[1];
    // Inputs and results are hex-encoded so that blanks and control bytes survive the TSV format.
    const std::string input = FromHex(f[3]);
    const bool wantOK = f[4] == "ok";
    const std::string want = FromHex(f[5]);
    std::pair<core::Error, std::string> got;
    if (kind == "int") {
      // The mode is the ParseInt flag set, written in decimal.
      const unsigned mode = static_cast<unsigned>(std::stoi(f[2]));
      if (type == "int8")
        got = parseIntAs<int8_t>(input, mode);
      else if (type == "uint8")
        got = parseIntAs<uint8_t>(input, mode);
      else if (type == "int16")
        got = parseIntAs<int16_t>(input, mode);
      else if (type == "uint16")
        got = parseIntAs<uint16_t>(input, mode);
      else if (type == "int32")
        got = parseIntAs<int32_t>(input, mode);
      else if (type == "uint32")
        got = parseIntAs<uint32_t>(input, mode);
      else if (type == "int64")
        got = parseIntAs<int64_t>(input, mode);
      else if (type == "uint64")
        got = parseIntAs<uint64_t>(input, mode);
      else
        FAIL() << "unknown type " << type;
    } else {
      // Any kind other than "int" is read as a float of the named type.
      got = type == "float32" ? scanFloatAs<float>(input) : scanFloatAs<double>(input);
    }
    const std::string what = kind + " " + type + " mode " + f[2] + " " + core::Quote(input);
    if (wantOK) {
      EXPECT_FALSE(got.first) << what << ": " << got.first.Message();
      EXPECT_EQ(got.second, want) << what;
    } else {
      EXPECT_TRUE(got.first) << what << " gave " << got.second;
      EXPECT_EQ(got.first.Message(), want) << what;
    }
    rows++;
  }
  EXPECT_GT(rows, 0);
}

TEST(ParseInt, FailureKeepsValueAndNamesFixedErrors) {
  int64_t v = 99;
  // "17" fits both hex and octal, so Hex | Oct is ambiguous, and mode 0 is unsupported.
  EXPECT_TRUE(core::Is(ParseInt(&v, "17", Hex | Oct), errIntAmbig));
  EXPECT_TRUE(core::Is(ParseInt(&v, "17", 0), ErrUnsupportedMode));
  EXPECT_TRUE(ParseInt(&v, "12abc", Dec));
  // Each failed parse left v at 99.
  EXPECT_EQ(v, 99);
  // The leading zero picks octal: 017 is 15.
  ASSERT_FALSE(ParseInt(&v, "017", Hex | Oct));
  EXPECT_EQ(v, 15);
}

TEST(ScanFully, StringReadsOneWord) {
  std::string s = "old";
  // Surrounding blanks are skipped and one word is read.
  EXPECT_FALSE(ScanFully(&s, "  word  ", ScanForm::Prefixed));
  EXPECT_EQ(s, "word");
  core::Error err = ScanFully(&s, "two words", ScanForm::Prefixed);
  // A second word is an error, and s keeps its earlier value.
  EXPECT_EQ(err.Message(), "failed to parse \"two words\" as string: extra characters \"words\"");
  EXPECT_EQ(s, "word");
}

TEST(Bool, AllSpellingsAnyCase) {
  struct Case {
    const char* name;
    const char* word;
    bool want;
  };
  const Case cases[] = {
      {"true", "true", true}, {"TRUE", "TRUE", true}, {"yes", "Yes", true},
      {"on", "ON", true},     {"one", "1", true},     {"false", "false", false},
      {"no", "NO", false},    {"off", "Off", false},  {"zero", "0", false},
  };
  for (const auto& c : cases) {
    // Words match regardless of case.
    auto b = ParseBool(c.word);
    ASSERT_TRUE(b.has_value()) << c.name;
    EXPECT_EQ(*b, c.want) << c.name;
  }
}

TEST(Bool, RefusedWordsShowTheLoweredWord) {
  struct Case {
    const char* name;
    const char* word;
    const char* msg;
  };
  // The message shows the lowercased word in backquotes unless it holds a backquote or a control
  // character other than tab; then it is double-quoted with escapes.
  const Case cases[] = {
      {"maybe", "Maybe", "failed to parse bool `maybe`"},
      {"t is not a word here", "t", "failed to parse bool `t`"},
      {"blanks stay", " yes", "failed to parse bool ` yes`"},
      {"backtick", "a`b", "failed to parse bool \"a`b\""},
      {"control", "a\nb", "failed to parse bool \"a\\nb\""},
      {"tab may be backquoted", "a\tb", "failed to parse bool `a\tb`"},
  };
  for (const auto& c : cases) {
    auto b = ParseBool(c.word);
    ASSERT_FALSE(b.has_value()) << c.name;
    EXPECT_EQ(b.error().Message(), c.msg) << c.name;
  }
}

enum class Pitch { kLow, kHigh };

TEST(EnumParser, CaseMatchAndTypeName) {
  EnumParser<int> p;
  // With CaseMatch set, only the exact spelling matches; q leaves it unset, so "high" still finds
  // "High".
  p.CaseMatch = true;
  p.AddVals({{"One", 1}, {"two", 2}});
  // Without an explicit Type, the parser names its value type.
  EXPECT_EQ(p.Type, "int");
  EXPECT_EQ(p.Parse("One").value(), 1);
  EXPECT_EQ(p.Parse("one").error().Message(), "failed to parse int `one`");

  EnumParser<Pitch> q;
  q.Type = "level";
  q.AddVals({{"LOW", Pitch::kLow}, {"High", Pitch::kHigh}});
  EXPECT_EQ(q.Parse("high").value(), Pitch::kHigh);
  EXPECT_EQ(q.Parse("low").value(), Pitch::kLow);
}

}  // namespace
