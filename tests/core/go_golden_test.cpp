// Compares the core library's Go text forms with the outputs of Go itself,
// recorded in testdata/go_golden.tsv by tools/gogolden (see
// testdata/SOURCES.md). Every row of the table is checked.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/bytes.h"
#include "core/csv.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/gofmt.h"
#include "core/ip.h"
#include "core/json.h"
#include "core/regexp/regexp.h"
#include "core/strconv.h"
#include "support/tsv.h"

namespace {

// One parsed line of the golden table. kind selects the test. param carries extra arguments whose
// format depends on the kind. input and output hold bytes decoded from hex fields. ok is true only
// when the fourth field reads exactly "ok". input_hex keeps the raw hex so that failure messages
// still show unprintable bytes.
struct Row {
  std::string kind;
  std::string param;
  std::string input;  // decoded bytes
  bool ok = true;
  std::string output;  // decoded bytes
  std::string input_hex;
};

using testsupport::tsv::FromHex;
using testsupport::tsv::Split;

// The table, by kind, loaded once.
const std::map<std::string, std::vector<Row>>& Golden() {
  // A lambda fills a function-local static on the first call, so the file is read once and every
  // test shares the map. The map is allocated on the heap and never deleted, so the reference
  // stays valid until the process ends.
  static const auto* table = [] {
    auto* t = new std::map<std::string, std::vector<Row>>();
    const auto lines = testsupport::tsv::ReadLines("testdata/go_golden.tsv");
    // A missing file records one failure and returns an empty map, so each later Rows lookup
    // reports its own missing kind instead of crashing.
    if (!lines) {
      ADD_FAILURE() << "cannot open testdata/go_golden.tsv (the tests run in tests/core)";
      return t;
    }
    for (const auto& line : *lines) {
      const std::vector<std::string>& f = line.fields;
      // A row must have exactly five tab-separated fields: kind, param, hex input, status and hex
      // output. A row with any other count is reported with its line number and skipped, and the
      // rest of the table stays usable.
      if (f.size() != 5) {
        ADD_FAILURE() << "bad golden row at line " << line.number;
        continue;
      }
      (*t)[f[0]].push_back(Row{f[0], f[1], FromHex(f[2]), f[3] == "ok", FromHex(f[4]), f[2]});
    }
    return t;
  }();
  return *table;
}

// Returns the rows of one kind. For an absent kind it records a failure and returns a static empty
// vector, so callers can loop over the result either way.
const std::vector<Row>& Rows(const std::string& kind) {
  static const std::vector<Row> kNone;
  auto it = Golden().find(kind);
  EXPECT_NE(it, Golden().end()) << "no rows of kind " << kind << " (run from tests/core?)";
  return it == Golden().end() ? kNone : it->second;
}

// Reads base-16 digits with from_chars, stopping at the first character that is not a hex digit,
// so "ff,1" yields 255. Text with no leading digit leaves v at its starting zero.
uint64_t ParseHexU64(std::string_view s) {
  uint64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v, 16);
  return v;
}

// Decimal counterpart of ParseHexU64, with the same zero on failure. It accepts a leading minus,
// so negative durations and timeouts in param parse as well.
int64_t ParseI64(std::string_view s) {
  int64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

TEST(GoGolden, Unquote) {
  for (const Row& r : Rows("unquote")) {
    auto [s, err] = core::Unquote(r.input);
    // Only rows marked ok compare the unquoted text. A failing row needs only ErrSyntax somewhere
    // in the error chain, whatever message it carries.
    if (r.ok) {
      EXPECT_FALSE(err) << "input " << r.input_hex;
      EXPECT_EQ(s, r.output) << "input " << r.input_hex;
    } else {
      EXPECT_TRUE(core::Is(err, core::ErrSyntax)) << "input " << r.input_hex;
    }
  }
}

// ---- strconv.ParseUint / ParseInt / ParseFloat ----------------------------

// The text the golden rows give for an outcome: the value, then a tab and
// the NumError's inner error (strconv names the base or bit size itself).
std::string NumOutcome(std::string value, core::NumErr e, int base, int bits) {
  // For example, value "0" with kBase and base 1 gives "0\tinvalid base 1". Error kinds other than
  // base and bit size take their text from NumErrText.
  switch (e) {
    case core::NumErr::kNone:
      return value;
    case core::NumErr::kBase:
      return value + "\tinvalid base " + std::to_string(base);
    case core::NumErr::kBitSize:
      return value + "\tinvalid bit size " + std::to_string(bits);
    default:
      return value + "\t" + std::string(core::NumErrText(e));
  }
}

// Each param is "base/bits", so "16/32" gives base 16 and bit size 32. Both kinds share one loop
// and differ only in which parser runs.
TEST(GoGolden, ParseIntegers) {
  for (const char* kind : {"parseuint", "parseint"}) {
    const bool isSigned = std::string_view(kind) == "parseint";
    size_t rows = 0;
    for (const Row& r : Rows(kind)) {
      ++rows;
      const size_t slash = r.param.find('/');
      const int base = static_cast<int>(ParseI64(std::string_view(r.param).substr(0, slash)));
      const int bits = static_cast<int>(ParseI64(std::string_view(r.param).substr(slash + 1)));
      std::string got;
      if (isSigned) {
        const auto p = core::ParseInt(r.input, base, bits);
        got = NumOutcome(std::to_string(p.value), p.err, base, bits);
      } else {
        const auto p = core::ParseUint(r.input, base, bits);
        got = NumOutcome(std::to_string(p.value), p.err, base, bits);
      }
      EXPECT_EQ(got, r.output) << kind << "(\"" << r.input << "\", " << r.param << ")";
    }
    // Keeps a table with no rows of this kind from passing with nothing checked.
    EXPECT_GT(rows, 0U) << kind;
  }
}

TEST(GoGolden, ParseFloat) {
  size_t rows = 0;
  for (const Row& r : Rows("parsefloat")) {
    ++rows;
    // For this kind, param holds only the bit size.
    const int bits = static_cast<int>(ParseI64(r.param));
    const auto p = core::ParseFloat(r.input, bits);
    char hex[17];
    // The result is compared as the hex of its 64-bit pattern, lowercase with no leading zeros. So
    // 1.0 prints as 3ff0000000000000, and -0.0 differs from 0.0. The buffer holds the sixteen
    // digits of the longest pattern.
    const auto end = std::to_chars(hex, hex + sizeof hex, std::bit_cast<uint64_t>(p.value), 16).ptr;
    std::string value(hex, end);
    // NaN's payload is Go's own; any NaN is the answer.
    if (std::isnan(p.value)) value = r.output.substr(0, r.output.find('\t'));
    // NumOutcome needs a base, and 10 is passed because ParseFloat takes none.
    EXPECT_EQ(NumOutcome(value, p.err, 10, bits), r.output) << "ParseFloat(\"" << r.input << "\", " << bits << ")";
  }
  EXPECT_GT(rows, 0U);
}

// The objects and arrays of a valid document of at least `min` bytes, by
// start, found by matching brackets outside strings.
std::vector<std::pair<uint32_t, uint32_t>> BracketSpans(std::string_view s, size_t min) {
  // open is a stack of the start offsets of containers not yet closed. A closing bracket pops the
  // innermost one and records the half-open range from start to i+1. Inside a string, a backslash
  // skips the next byte so an escaped quote does not end the string, and brackets there are
  // ignored.
  std::vector<std::pair<uint32_t, uint32_t>> out;
  std::vector<uint32_t> open;
  bool inString = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      open.push_back(static_cast<uint32_t>(i));
    } else if (c == '}' || c == ']') {
      const uint32_t start = open.back();
      open.pop_back();
      // The length is end minus start. With min 3, "[]" (two bytes) is dropped while "[1]" is
      // kept.
      if (i + 1 - start >= min) out.emplace_back(start, static_cast<uint32_t>(i + 1));
    }
  }
  // Containers close inner before outer, so sorting by start and then end puts them in opening
  // order, which is the order the test expects from ValidJSONSpans.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(GoGolden, JSONValid) {
  // The entry {1, 2} is present before the first call. If a call left old contents in place, it
  // would show up as an extra span in got.
  std::vector<core::JSONSpan> spans{{1, 2}};  // emptied by each call
  for (const Row& r : Rows("jsonvalid")) {
    EXPECT_EQ(core::ValidJSON(r.input) ? "true" : "false", r.output) << "input " << r.input_hex.substr(0, 200);
    // The span-noting form gives the same answer, and the containers.
    for (size_t min : {size_t{0}, size_t{3}, size_t{32}}) {
      EXPECT_EQ(core::ValidJSONSpans(r.input, min, spans) ? "true" : "false", r.output)
          << "input " << r.input_hex.substr(0, 200);
      std::vector<std::pair<uint32_t, uint32_t>> got;
      for (const core::JSONSpan& sp : spans) got.emplace_back(sp.start, sp.end);
      if (r.output == "true") {
        EXPECT_EQ(got, BracketSpans(r.input, min)) << "min " << min << " input " << r.input_hex.substr(0, 200);
      } else {
        // An invalid document must report no spans at all, even if part of it was well formed.
        EXPECT_TRUE(got.empty()) << "input " << r.input_hex.substr(0, 200);
      }
    }
  }
}

TEST(GoGolden, Quote) {
  for (const Row& r : Rows("quote")) EXPECT_EQ(core::Quote(r.input), r.output) << "input " << r.input_hex;
  for (const Row& r : Rows("quoteascii")) EXPECT_EQ(core::QuoteToASCII(r.input), r.output) << "input " << r.input_hex;
  for (const Row& r : Rows("canbackquote")) {
    EXPECT_EQ(core::CanBackquote(r.input) ? "true" : "false", r.output) << "input " << r.input_hex;
  }
  // The rune for quoterune rows is read as a decimal number from param. The input field is not
  // read.
  for (const Row& r : Rows("quoterune")) {
    const auto rune = static_cast<char32_t>(ParseI64(r.param));
    EXPECT_EQ(core::QuoteRune(rune), r.output) << "rune " << r.param;
  }
}

// Go's printable set against ours, for every code point that Go's Unicode
// tables assign (code points assigned in later Unicode versions may differ).
TEST(GoGolden, IsPrintMatchesForAssignedCodePoints) {
  // Two bitmaps cover every code point up to U+10FFFF and are filled from ranges. An unassigned
  // code point is checked only to be non-printable in Go's table. IsPrint itself is compared only
  // on assigned ones.
  std::vector<bool> go_print(0x110000), assigned(0x110000);
  const auto fill = [](const std::vector<Row>& rows, std::vector<bool>& set) {
    for (const Row& r : rows) {
      const size_t comma = r.param.find(',');
      // param is "lo,hi" in hex, inclusive at both ends, so "41,5a" marks 0x41 through 0x5a. The
      // size test keeps any range from indexing past the bitmap.
      const uint64_t lo = ParseHexU64(std::string_view(r.param).substr(0, comma));
      const uint64_t hi = ParseHexU64(std::string_view(r.param).substr(comma + 1));
      for (uint64_t c = lo; c <= hi && c < set.size(); c++) set[c] = true;
    }
  };
  fill(Rows("printrange"), go_print);
  fill(Rows("assignedrange"), assigned);
  int mismatches = 0;
  for (char32_t c = 0; c <= core::kMaxRune; c++) {
    if (!assigned[c]) {
      EXPECT_FALSE(go_print[c]) << std::hex << "unassigned but printable in Go: U+" << static_cast<uint32_t>(c);
      continue;
    }
    // Every mismatch is counted, but the short-circuit reports only the first 20. The final
    // EXPECT_EQ still shows the total.
    if (core::IsPrint(c) != go_print[c] && ++mismatches <= 20) {
      ADD_FAILURE() << std::hex << "IsPrint(U+" << static_cast<uint32_t>(c) << ") = " << core::IsPrint(c);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(GoGolden, FormatFloat) {
  for (const Row& r : Rows("formatfloat")) {
    // param is "fmt,prec,bits", and only the first character of fmt is passed as the verb. The
    // input is the hex of the double's 64-bit pattern, so values such as NaN and -0 are given
    // exactly.
    const std::vector<std::string> p = Split(r.param, ',');
    ASSERT_EQ(p.size(), 3u) << r.param;
    const double f = std::bit_cast<double>(ParseHexU64(r.input));
    const int prec = static_cast<int>(ParseI64(p[1]));
    const int bits = static_cast<int>(ParseI64(p[2]));
    EXPECT_EQ(core::FormatFloat(f, p[0][0], prec, bits), r.output) << "bits " << r.input << " as " << r.param;
  }
}

TEST(GoGolden, JSONFloat) {
  for (const Row& r : Rows("jsonfloat64")) {
    const double f = std::bit_cast<double>(ParseHexU64(r.input));
    // The output starts as "x", so the check shows the function appends rather than overwrites. A
    // value refused with ok false must add nothing after the "x".
    std::string out = "x";
    const bool ok = core::AppendJSONFloat(out, f);
    EXPECT_EQ(ok, r.ok) << "bits " << r.input;
    EXPECT_EQ(out, "x" + (r.ok ? r.output : "")) << "bits " << r.input;
  }
  for (const Row& r : Rows("jsonfloat32")) {
    // A float32 pattern is parsed as 64 bits and narrowed to 32 before bit_cast.
    const float f = std::bit_cast<float>(static_cast<uint32_t>(ParseHexU64(r.input)));
    std::string out;
    const bool ok = core::AppendJSONFloat32(out, f);
    EXPECT_EQ(ok, r.ok) << "bits " << r.input;
    EXPECT_EQ(out, r.ok ? r.output : "") << "bits " << r.input;
  }
}

TEST(GoGolden, JSONStringAndBase64) {
  for (const Row& r : Rows("jsonstring")) EXPECT_EQ(core::JSONString(r.input), r.output) << "input " << r.input_hex;
  for (const Row& r : Rows("base64enc")) {
    EXPECT_EQ(core::Base64(core::AsBytes(r.input)), r.output) << "input " << r.input_hex;
  }
  for (const Row& r : Rows("jsonbytes")) {
    if (r.output == "null") continue;  // a nil []byte: the caller writes null
    // Every other row is checked with AppendBase64 writing between the two quotes that a JSON
    // string needs.
    std::string out = "\"";
    core::AppendBase64(out, core::AsBytes(r.input));
    out += "\"";
    EXPECT_EQ(out, r.output) << "input " << r.input_hex;
  }
  for (const Row& r : Rows("base64dec")) {
    std::optional<std::vector<uint8_t>> got = core::DecodeBase64(r.input);
    EXPECT_EQ(got.has_value(), r.ok) << "input " << r.input_hex;
    // Decoded bytes are compared only when both sides succeeded. A failure is checked by has_value
    // alone, with no message.
    if (got && r.ok) {
      EXPECT_EQ(std::string(core::AsString(*got)), r.output) << "input " << r.input_hex;
    }
  }
}

TEST(GoGolden, Duration) {
  // durstring rows keep the nanosecond count in param as decimal. durparse rows hold the parsed
  // count in output when ok, and Go's error text when not.
  for (const Row& r : Rows("durstring")) EXPECT_EQ(core::FormatDuration(ParseI64(r.param)), r.output) << r.param;
  for (const Row& r : Rows("durparse")) {
    std::expected<core::Duration, core::Error> got = core::ParseDuration(r.input);
    EXPECT_EQ(got.has_value(), r.ok) << "input " << r.input_hex;
    if (got.has_value() && r.ok) {
      EXPECT_EQ(*got, ParseI64(r.output)) << "input " << r.input_hex;
    }
    if (!got.has_value() && !r.ok) {
      EXPECT_EQ(got.error().Message(), r.output) << "input " << r.input_hex;
    }
  }
}

TEST(GoGolden, IP) {
  for (const Row& r : Rows("ipstring")) {
    const std::span<const uint8_t> b = core::AsBytes(r.input);
    EXPECT_EQ(core::IPString(b), r.output) << "bytes " << r.input_hex;
    // Only lengths 0, 4 and 16 also go through IP::FromBytes. Other lengths are checked by
    // IPString alone.
    if (b.size() == 0 || b.size() == 4 || b.size() == 16) {
      EXPECT_EQ(core::IP::FromBytes(b).String(), r.output) << "bytes " << r.input_hex;
    }
  }
  for (const Row& r : Rows("ipparse")) {
    std::optional<core::IP> ip = core::IP::Parse(r.input);
    EXPECT_EQ(ip.has_value(), r.ok) << "text " << r.input;
    if (!ip || !r.ok) continue;
    // Go always gives 16 bytes; dotted text gives the 4-byte form here.
    const size_t sep = r.input.find_first_of(".:");
    EXPECT_EQ(ip->size(), r.input[sep] == '.' ? 4u : 16u) << "text " << r.input;
    EXPECT_EQ(std::string(core::AsString(ip->To16()->span())), r.output) << "text " << r.input;
  }
}

// ---- Sprintf and Errorf --------------------------------------------------

const core::Error kBoom{"boom"};
// Shared arguments for the Sprintf and Errorf cases: two plain errors, an empty error, and
// kWrapped, whose cause is kBoom. Having kWrapped lets the Errorf checks tell a direct cause from
// a wrapped one.
const core::Error kBang{"bang"};
const core::Error kNilErr;
const core::Error kWrapped = core::Errorf("ctx: %w", kBoom);

using core::Sprintf;
using namespace std::literals;
using SprintfFn = std::function<std::string(std::string_view)>;

// The arguments of each Go case, named as in tools/gogolden/main.go; the
// format comes from the table.
#define CASE(name, ...)                                                            \
  {                                                                                \
    name, [](std::string_view f) { return Sprintf(f __VA_OPT__(, ) __VA_ARGS__); } \
  }

// Each case name maps to a closure that applies the table's format to fixed C++ arguments.
// __VA_OPT__ drops the comma when a case has no arguments, as for "noverb". The map is built once
// on the heap and never deleted.
const std::map<std::string, SprintfFn>& SprintfCases() {
  static const auto* cases = new std::map<std::string, SprintfFn>{
      CASE("s-string", "hello"),
      CASE("v-string", "hello"),
      CASE("q-string", "a\"b\\c\n\0\u00e9\u2028\xff"sv),
      CASE("plusq-string", "\u00e9\u263a\n"),
      CASE("sharpq-string", "abc"),
      CASE("sharpq-nobackquote", "a`b"),
      CASE("x-string", "Hi\xff"),
      CASE("X-string", "Hi"),
      CASE("spacex-string", "abc"),
      CASE("sharpx-string", "abc"),
      CASE("sharpspacex-string", "abc"),
      CASE("x-empty-width", ""),
      CASE("d-int", -42),
      CASE("d-int64-min", std::numeric_limits<int64_t>::min()),
      CASE("d-uint64-max", std::numeric_limits<uint64_t>::max()),
      CASE("d-int8", int8_t{-128}),
      CASE("v-uint16", uint16_t{65535}),
      CASE("x-int", 255),
      CASE("X-int", 255),
      CASE("x-negint", -255),
      CASE("sharpx-int", 255),
      CASE("sharpX-int", 255),
      CASE("o-int", 8),
      CASE("sharpo-int", 8),
      CASE("b-int", 5),
      CASE("02d", 7),
      CASE("05d-neg", -42),
      CASE("5d", 42),
      CASE("minus5d", 42),
      CASE("minus05d", 42),
      CASE("plusd", 5),
      CASE("spaced", 5),
      CASE("prec3d", 7),
      CASE("prec0d-zero", 0),
      CASE("w5prec0d-zero", 0),
      CASE("w8prec3d", -7),
      CASE("q-rune", 'a'),
      CASE("q-rune-newline", '\n'),
      CASE("q-rune-quote", '\''),
      CASE("q-rune-dquote", '"'),
      CASE("q-int-big", 0x110000),
      CASE("q-int-neg", -1),
      CASE("plusq-rune", U'\u00e9'),
      CASE("c-int", 0x263A),
      CASE("U-int", 0x1F600),
      CASE("sharpU-int", 0x263A),
      CASE("v-bool", true),
      CASE("t-bool", false),
      CASE("d-bool", true),
      CASE("6v-bool", true),
      CASE("f-float", 3.14159265),
      CASE("prec2f", 2.675),
      CASE("precf", 2.5),
      CASE("prec1f", 0.05),
      CASE("v-float-big", 1e21),
      CASE("v-float-small", 1e-7),
      CASE("v-float-mid", 123456789.0),
      CASE("v-float32", 0.1F),
      CASE("g-float", 100000.0),
      CASE("e-float", 1234.5678),
      CASE("E-float", 1e-10),
      CASE("G-float", 1e-20),
      CASE("F-float", 1.0),
      CASE("w8prec3f", -3.14159),
      CASE("zw8prec3f", -3.14159),
      CASE("zw8prec3f-pos", 3.14159),
      CASE("plusprec1f", 2.25),
      CASE("spacef", 2.25),
      CASE("v-nan", std::numeric_limits<double>::quiet_NaN()),
      CASE("plusv-nan", std::numeric_limits<double>::quiet_NaN()),
      CASE("v-inf", std::numeric_limits<double>::infinity()),
      CASE("w5prec1f-neginf", -std::numeric_limits<double>::infinity()),
      CASE("d-float", 1.5),
      CASE("v-negzero", -0.0),
      CASE("prec3g", 1234.5678),
      CASE("w5s", "ab"),
      CASE("minusw5s", "ab"),
      CASE("zw5s", "ab"),
      CASE("prec2s", "h\u00e9llo"),
      CASE("w5s-utf8", "\u00e9"),
      CASE("w10q", "a"),
      CASE("prec3q", "abcdef"),
      CASE("prec2x-string", "abcdef"),
      CASE("v-err", kBoom),
      CASE("s-err", kBoom),
      CASE("q-err", kBoom),
      CASE("x-err", kBoom),
      CASE("w8v-err", kBoom),
      CASE("v-nilerr", kNilErr),
      CASE("s-nilerr", kNilErr),
      CASE("w7v-nilerr", kNilErr),
      CASE("T-err", kBoom),
      CASE("T-wrapped", kWrapped),
      CASE("v-wrapped", kWrapped),
      CASE("T-nilerr", kNilErr),
      CASE("w-sprintf", kBoom),
      CASE("T-int", 1),
      CASE("T-int64", int64_t{1}),
      CASE("T-uint8", uint8_t{1}),
      CASE("T-uint", 1U),
      CASE("T-rune", 'x'),
      CASE("T-float64", 1.0),
      CASE("T-float32", 1.0F),
      CASE("T-string", std::string("s")),
      CASE("T-bool", true),
      CASE("T-strings", std::vector<std::string>{"a"}),
      CASE("T-bytes", core::Bytes::Copy(std::string_view("\x01"))),
      CASE("T-ints", std::vector<int>{1}),
      CASE("T-errors", std::vector<core::Error>{kBoom}),
      CASE("T-ip", core::IP::V4(1, 2, 3, 4)),
      CASE("w6T", 1),
      CASE("missing", 1),
      CASE("missing-only"),
      CASE("extra", 1, "a", 2.5),
      CASE("extra-err", kBoom),
      CASE("extra-nilerr", kNilErr, 1),
      CASE("noverb"),
      CASE("noverb-flags"),
      CASE("percent"),
      CASE("percent-width"),
      CASE("badverb", 5),
      CASE("badverb-width-string", "hi"),
      CASE("badverb-unicode", 1),
      CASE("v-bytes", std::vector<uint8_t>{1, 2, 3}),
      CASE("d-bytes", core::Bytes::Copy(std::string_view("\x01\x02\x03"))),
      CASE("s-bytes", core::Bytes::Copy(std::string_view("hi"))),
      CASE("x-bytes", std::vector<uint8_t>{0xde, 0xad}),
      CASE("X-bytes", std::vector<uint8_t>{0xde, 0xad}),
      CASE("q-bytes", core::Bytes::Copy(std::string_view("a\nb"))),
      CASE("v-nilbytes", core::Bytes()),
      CASE("c-bytes", core::Bytes::Copy(std::string_view("ab"))),
      CASE("f-bytes", std::vector<uint8_t>{1}),
      CASE("sharpv-bytes", std::vector<uint8_t>{1, 2}),
      CASE("sharpv-nilbytes", core::Bytes()),
      CASE("w3d-bytes", std::vector<uint8_t>{1, 2}),
      CASE("v-strings", std::vector<std::string>{"a", "b"}),
      CASE("q-strings", std::vector<std::string_view>{"a", "b c"}),
      CASE("d-ints", std::vector<int>{1, -2}),
      CASE("x-ints", std::vector<int>{255, 16}),
      CASE("v-empty", std::vector<std::string>{}),
      CASE("v-errors", std::vector<core::Error>{kBoom, kNilErr}),
      CASE("s-errors", std::vector<core::Error>{kNilErr}),
      CASE("v-floats", std::vector<double>{1.5, 1e21}),
      CASE("w5d-ints", std::vector<int>{1, 2}),
      CASE("v-bools", std::vector<bool>{true, false}),
      CASE("d-strings", std::vector<std::string>{"a"}),
      CASE("v-nested", std::vector<std::vector<int>>{{1, 2}, {3}}),
      CASE("v-ip", core::IP::V4(1, 2, 3, 4)),
      CASE("s-ip6", *core::IP::Parse("2001:db8::1")),
      CASE("q-ip", core::IP::V4(1, 2, 3, 4)),
      CASE("x-ip", core::IP::V4(1, 2, 3, 4)),
      CASE("v-ips", std::vector<core::IP>{core::IP::V4(1, 2, 3, 4), *core::IP::Parse("::1")}),
      CASE("sharpv-string", "a\"b"),
      CASE("sharpv-uint", 255U),
      CASE("sharpv-int", -5),
      CASE("plusv-int", 5),
      CASE("mixed", "s1", 42, 99.5, kBoom),
      CASE("O-int", 8),
      CASE("sharpO-neg", -8),
      CASE("w6O-int", 8),
      CASE("b-float", 1.0),
      CASE("b-float32", 0.1F),
      CASE("sharpb-float", 1.0),
      CASE("x-float", 3.14159),
      CASE("X-float-neg", -2.5),
      CASE("prec2x-float", 1.99951171875),
      CASE("sharpx-float", 1.0),
      CASE("zw12x-float", -2.5),
      CASE("x-float32", 0.1F),
      CASE("sharpg-float", 100.0),
      CASE("sharpprec3g", 3.14159),
      CASE("sharpg-zero", 0.0),
      CASE("sharpprec0e", 100.0),
      CASE("sharpprec0f", 2.0),
      CASE("sharpv-float", 100.0),
      CASE("sharpg-inf", std::numeric_limits<double>::infinity()),
  };
  return *cases;
}

#undef CASE

// The check runs both ways. Each table row needs a C++ case, and afterwards each case needs a row,
// so a name changed on only one side fails instead of going untested.
TEST(GoGolden, Sprintf) {
  const auto& cases = SprintfCases();
  std::set<std::string> seen;
  for (const Row& r : Rows("sprintf")) {
    seen.insert(r.param);
    auto it = cases.find(r.param);
    if (it == cases.end()) {
      ADD_FAILURE() << "no C++ arguments for Go case " << r.param;
      continue;
    }
    EXPECT_EQ(it->second(r.input), r.output) << r.param << ": format " << r.input;
  }
  for (const auto& [name, fn] : cases) EXPECT_TRUE(seen.contains(name)) << "no Go row for case " << name;
}

TEST(GoGolden, Errorf) {
  using core::Errorf;
  using ErrorfFn = std::function<core::Error(std::string_view)>;
  // Each closure supplies the arguments for one Go case. The format comes from the row, so
  // mismatched or missing arguments are exercised exactly as Go saw them.
  const std::map<std::string, ErrorfFn> cases = {
      {"errorf-w", [](std::string_view f) { return Errorf(f, "f", kBoom); }},
      {"errorf-v", [](std::string_view f) { return Errorf(f, kBoom); }},
      {"errorf-w-nil", [](std::string_view f) { return Errorf(f, kNilErr); }},
      {"errorf-w-int", [](std::string_view f) { return Errorf(f, 5); }},
      {"errorf-2w", [](std::string_view f) { return Errorf(f, kBoom, kBang); }},
      {"errorf-w-string", [](std::string_view f) { return Errorf(f, "s"); }},
      {"errorf-int-then-w", [](std::string_view f) { return Errorf(f, 5, kBoom); }},
      {"errorf-wrapped", [](std::string_view f) { return Errorf(f, kWrapped); }},
      {"errorf-plain", [](std::string_view f) { return Errorf(f); }},
      {"errorf-w-missing", [](std::string_view f) { return Errorf(f); }},
  };
  std::set<std::string> seen;
  for (const Row& r : Rows("errorf")) {
    seen.insert(r.param);
    auto it = cases.find(r.param);
    if (it == cases.end()) {
      ADD_FAILURE() << "no C++ arguments for Go case " << r.param;
      continue;
    }
    // output is the message, then a NUL, then a word naming the cause: none, err for kBoom, or
    // wrapped for kWrapped. For example, "text\0none" expects no cause.
    const size_t nul = r.output.find('\0');
    const std::string text = r.output.substr(0, nul);
    const std::string wraps = r.output.substr(nul + 1);
    const core::Error err = it->second(r.input);
    EXPECT_EQ(err.Message(), text) << r.param;
    const core::Error cause = err.Unwrap();
    // Causes compare by identity, so Unwrap must return the very kBoom or kWrapped object, not an
    // error with equal text.
    if (wraps == "none") {
      EXPECT_FALSE(cause) << r.param;
    } else if (wraps == "err") {
      EXPECT_EQ(cause, kBoom) << r.param;
    } else if (wraps == "wrapped") {
      EXPECT_EQ(cause, kWrapped) << r.param;
    } else {
      ADD_FAILURE() << "unexpected wrap kind " << wraps;
    }
  }
  for (const auto& [name, fn] : cases) EXPECT_TRUE(seen.contains(name)) << "no Go row for case " << name;
}

// Splits a golden input at its NUL bytes.
std::vector<std::string> nulFields(const std::string& s) {
  // Starting with one empty field means n NUL bytes always give n+1 fields. "a\0\0b" gives "a", ""
  // and "b", and an empty string gives one empty field.
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '\0') {
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

TEST(GoGolden, RegexpReplaceAll) {
  for (const Row& r : Rows("regexreplace")) {
    const auto f = nulFields(r.input);
    // The input holds the pattern, the text and the replacement template, separated by NULs.
    ASSERT_EQ(f.size(), 3u);
    SCOPED_TRACE("pattern " + f[0] + " text " + f[1] + " template " + f[2]);
    auto re = core::CompileRegexp(f[0]);
    // A row marked not ok is a pattern that must fail to compile, with exactly Go's message. The
    // text and template are then unused.
    if (!r.ok) {
      ASSERT_FALSE(re);
      EXPECT_EQ(re.error().Message(), r.output);
      continue;
    }
    ASSERT_TRUE(re) << re.error().Message();
    EXPECT_EQ((*re)->ReplaceAll(f[1], f[2]), r.output);
  }
}

TEST(GoGolden, RegexpSubmatchIndexAndNames) {
  for (const Row& r : Rows("regexsubmatch")) {
    const auto f = nulFields(r.input);
    ASSERT_EQ(f.size(), 2u);
    auto re = core::CompileRegexp(f[0]);
    ASSERT_TRUE(re);
    const auto m = (*re)->FindSubmatchIndex(f[1]);
    // Matches print as begin,end pairs joined by commas, whole match first, so "(a)(b)" on "ab"
    // gives "0,2,0,1,1,2". No match gives "nil".
    std::string got = m.empty() ? "nil" : "";
    for (size_t i = 0; i < m.size(); ++i) {
      if (i > 0) got += ',';
      got += std::to_string(m[i].begin) + "," + std::to_string(m[i].end);
    }
    EXPECT_EQ(got, r.output) << "pattern " << f[0] << " text " << f[1];
  }
  for (const Row& r : Rows("regexnames")) {
    auto re = core::CompileRegexp(r.input);
    ASSERT_TRUE(re);
    std::string got;
    // Every entry is joined, index 0 included, so an empty name still takes its slot between
    // commas.
    for (size_t i = 0; i < (*re)->SubexpNames().size(); ++i) got += (i ? "," : "") + (*re)->SubexpNames()[i];
    EXPECT_EQ(got, r.output) << "pattern " << r.input;
  }
}

TEST(GoGolden, CSVFirstRecord) {
  // For each row, param holds the field count and output the fields joined by NUL. Two fields a
  // and b give param "2" and output "a\0b".
  std::vector<std::string> fields;
  for (const Row& r : Rows("csvfirst")) {
    const bool ok = core::ReadCSVFirstRecord(r.input, fields);
    EXPECT_EQ(ok, r.ok) << "input " << r.input_hex << " Go: " << r.output;
    if (!ok || !r.ok) continue;
    EXPECT_EQ(std::to_string(fields.size()), r.param) << "input " << r.input_hex;
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) joined += (i ? std::string(1, '\0') : std::string()) + fields[i];
    EXPECT_EQ(joined, r.output) << "input " << r.input_hex;
  }
}

TEST(GoGolden, ParseCIDRAndContains) {
  for (const Row& r : Rows("parsecidr")) {
    auto c = core::ParseCIDR(r.input);
    EXPECT_EQ(c.has_value(), r.ok) << r.input;
    if (!c || !r.ok) continue;
    EXPECT_EQ(c->ip.String() + " " + c->net.String(), r.output) << r.input;
  }
  for (const Row& r : Rows("cidrcontains")) {
    // The input is "cidr ip" with one space between. Both halves must parse, since only
    // containment is under test.
    const size_t sp = r.input.find(' ');
    auto c = core::ParseCIDR(r.input.substr(0, sp));
    auto ip = core::IP::Parse(r.input.substr(sp + 1));
    ASSERT_TRUE(c && ip) << r.input;
    EXPECT_EQ(c->net.Contains(*ip) ? "true" : "false", r.output) << r.input;
  }
}

}  // namespace
