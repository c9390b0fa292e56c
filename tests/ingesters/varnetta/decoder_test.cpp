// The log command's JSON output: array and value-series forms, the plain
// text before the first event, byte-exact compaction, the size limits, the
// ends of the output, real captures of the command, and the event's time.
#include "ingesters/varnetta/decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ingesters/varnetta/decode_all.h"
#include "support/temp_dir.h"

namespace ingesters::varnetta {
namespace {

using dectest::decodeAll;
using dectest::Decoded;

TEST(EventDecoder, Forms) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> events;
    std::vector<std::string> preamble;
    std::string end;  // the final error's text
  };
  const Case cases[] = {
      {"array", "[{\"a\" : 1},\n{\"b\" : [1, 2]}]", {R"({"a":1})", R"({"b":[1,2]})"}, {}, "EOF"},
      {"pretty array as the command writes it",
       "[{\n  \"a\" : 1,\n  \"b\" : {\n    \"c\" : null\n  }\n},{\n  \"a\" : 2\n}]",
       {R"({"a":1,"b":{"c":null}})", R"({"a":2})"},
       {},
       "EOF"},
      {"value series", "{\"a\":1} {\"b\":2}\n{\"c\":3}\n", {R"({"a":1})", R"({"b":2})", R"({"c":3})"}, {}, "EOF"},
      {"status line before the array",
       "Filtering the log data using \"x == \"y\"\"\r\n\n  \n[{\"a\":1}]",
       {R"({"a":1})"},
       {"Filtering the log data using \"x == \"y\"\""},
       "EOF"},
      {"blank lines report nothing", "\n\n \t\n{\"a\":1}", {R"({"a":1})"}, {}, "EOF"},
      {"only plain text", "no events today\n", {}, {"no events today"}, "EOF"},
      {"empty output", "", {}, {}, "EOF"},
      {"empty array", "[ ]", {}, {}, "EOF"},
      {"white space kept inside strings",
       "{ \"m\" : \"a  b\\n\\t c\" ,\n \"k\" : [ ] }",
       {R"({"m":"a  b\n\t c","k":[]})"},
       {},
       "EOF"},
      {"numbers and escapes as written",
       R"({"big" : 18446744073709551615, "f" : -1.50E+10, "z" : 0, "s" : "\/x\u00e9\"", "u" : "é", "t" : true, "n" : false})",
       {R"({"big":18446744073709551615,"f":-1.50E+10,"z":0,"s":"\/x\u00e9\"","u":"é","t":true,"n":false})"},
       {},
       "EOF"},
      {"killed after a whole event", "[{\"a\":1},{\"b\":2}", {R"({"a":1})", R"({"b":2})"}, {}, "EOF"},
      {"killed inside an event", "[{\"a\":1},{\"b\":", {R"({"a":1})"}, {}, "unexpected EOF"},
      {"killed inside a string", "{\"a\":\"abc", {}, {}, "unexpected EOF"},
      {"killed inside a number", "[{\"a\":12", {}, {}, "unexpected EOF"},
      {"ndjson with its trailer",
       "{\"a\":1}\n{\"count\":1,\"finished\":1}\n",
       {R"({"a":1})", R"({"count":1,"finished":1})"},
       {},
       "EOF"},
      {"garbage between elements", "[{\"a\":1} x", {R"({"a":1})"}, {}, "invalid character 'x' after array element"},
      {"garbage in an object", "{\"a\" 1}", {}, {}, "invalid character '1' after object key"},
      {"bad literal", "{\"a\":tru}", {}, {}, "invalid character '}' in literal true (expecting 'e')"},
      {"control byte in a string", "{\"a\":\"x\ny\"}", {}, {}, "invalid character '\\n' in string literal"},
      {"bad escape", R"({"a":"\q"})", {}, {}, "invalid character 'q' in string escape code"},
      {"trailing comma", "[{\"a\":1,}]", {}, {}, "invalid character '}' looking for beginning of object key string"},
      {"closing brace where an element should be",
       "[}",
       {},
       {},
       "invalid character '}' looking for beginning of value"},
      {"closing brace after an element",
       "[{\"a\":1}}",
       {R"({"a":1})"},
       {},
       "invalid character '}' after array element"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    for (size_t chunk : {size_t{1}, size_t{7}, size_t{1} << 20}) {
      SCOPED_TRACE(chunk);
      Decoded r = decodeAll(tc.input, chunk);
      EXPECT_EQ(r.events, tc.events);
      EXPECT_EQ(r.preamble, tc.preamble);
      EXPECT_EQ(r.end.Message(), tc.end);
    }
  }
}

// Strings are scanned several bytes at a time: a quote, a backslash, a
// control byte or a byte at or above 0x80 must be found at whatever offset
// it sits, in every kind of run around it, also where the buffer ends.
TEST(EventDecoder, StringBytesAtEveryOffset) {
  struct Kind {
    const char* name;
    std::string special;  // as written inside the string
    bool bad;             // a control byte, which ends the run with an error
  };
  const Kind kinds[] = {
      {"escaped quote", "\\\"", false},     {"escaped backslash", "\\\\", false},
      {"unicode escape", "\\u00e9", false}, {"two-byte UTF-8", "\xc3\xa9", false},
      {"byte 0x7f", "\x7f", false},         {"byte 0x20", " ", false},
      {"byte 0x1f", "\x1f", true},          {"tab", "\t", true},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    for (size_t before = 0; before <= 17; ++before) {
      for (size_t after : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{23}}) {
        const std::string value = std::string(before, 'a') + k.special + std::string(after, 'b');
        const std::string event = "{\"m\":\"" + value + "\",\"n\":1}";
        SCOPED_TRACE(event);
        // Whole, and in pieces that end the buffer inside a word.
        for (size_t chunk : {size_t{1} << 20, size_t{5}}) {
          Decoded r = decodeAll(event, chunk);
          if (k.bad) {
            EXPECT_TRUE(r.events.empty());
            EXPECT_NE(r.end.Message().find("in string literal"), std::string::npos) << r.end.Message();
          } else {
            ASSERT_EQ(r.events.size(), 1u);
            EXPECT_EQ(r.events[0], event);
            EXPECT_EQ(r.end.Message(), "EOF");
          }
        }
      }
    }
  }
}

TEST(EventDecoder, PreambleLimit) {
  // Plain text is allowed up to 65535 bytes (line ends included); a status
  // line is reported once even when it is cut.
  const std::string line(4095, 'p');
  std::string under;
  for (int i = 0; i < 15; ++i) under += line + "\n";  // 61440 bytes
  under += std::string(4094, 'q') + "\n";               // 65535 in all
  Decoded ok = decodeAll(under + "{\"a\":1}");
  EXPECT_EQ(ok.events.size(), 1u);
  EXPECT_EQ(ok.preamble.size(), 16u);

  Decoded over = decodeAll(under + "x\n{\"a\":1}");
  EXPECT_TRUE(core::Is(over.end, errPreambleTooLarge)) << over.end.Message();
  EXPECT_TRUE(over.events.empty());
  EXPECT_EQ(over.preamble.size(), 17u);

  // One endless line: its first bytes are reported, then the limit.
  Decoded endless = decodeAll(std::string(200000, 'z'));
  EXPECT_TRUE(core::Is(endless.end, errPreambleTooLarge));
  ASSERT_EQ(endless.preamble.size(), 1u);
  EXPECT_EQ(endless.preamble[0].size(), 65536u);
}

std::string eventOfSize(size_t n) {
  // {"a":"xxx..."}: 8 bytes of frame around the text.
  return "{\"a\":\"" + std::string(n - 8, 'x') + "\"}";
}

TEST(EventDecoder, EventSizeLimit) {
  // The first event may pull exactly the allowance from the output.
  Decoded fits = decodeAll(eventOfSize(kMaxEventSize), 1 << 16);
  ASSERT_EQ(fits.events.size(), 1u);
  EXPECT_EQ(fits.events[0].size(), static_cast<size_t>(kMaxEventSize));
  EXPECT_EQ(fits.end.Message(), "EOF");

  Decoded over = decodeAll(eventOfSize(kMaxEventSize + 1), 1 << 16);
  EXPECT_TRUE(over.events.empty());
  EXPECT_TRUE(core::Is(over.end, errEventTooLarge)) << over.end.Message();

  // The allowance is per event: many events, each within it.
  std::string many;
  for (int i = 0; i < 50; ++i) many += eventOfSize(90);
  Decoded small = decodeAll(many, 13, 100);
  EXPECT_EQ(small.events.size(), 50u);
  EXPECT_EQ(small.end.Message(), "EOF");
  Decoded big = decodeAll(eventOfSize(90) + eventOfSize(300), 13, 100);
  EXPECT_EQ(big.events.size(), 1u);
  EXPECT_TRUE(core::Is(big.end, errEventTooLarge));
}

TEST(EventDecoder, NestingIsBounded) {
  Decoded deep = decodeAll(std::string(20000, '[') + std::string(20000, ']'));
  EXPECT_EQ(deep.end.Message(), "exceeded max depth");
}

TEST(EventDecoder, RealCaptures) {
  struct Case {
    const char* file;
    size_t events;
    size_t preamble;
    bool trailer;  // the last event is the ndjson count line
  };
  const Case cases[] = {
      {"stream-json-macos14.4-sandbox-killed-short.json", 3, 1, false},
      {"stream-json-macos14.4-sandbox-killed-unterminated.json", 4, 1, false},
      {"show-json-2018-source-object.json", 1, 2, false},
      {"show-ndjson-coreaudio-count-trailer.ndjson", 3, 0, true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.file);
    const std::string raw = testsupport::ReadFile(std::string("testdata/macos-log/") + tc.file);
    ASSERT_FALSE(raw.empty()) << "no capture " << tc.file;
    Decoded r = decodeAll(raw, 97);
    EXPECT_EQ(r.end.Message(), "EOF");
    EXPECT_EQ(r.preamble.size(), tc.preamble);
    ASSERT_EQ(r.events.size(), tc.events);
    for (size_t i = 0; i < r.events.size(); ++i) {
      const std::string& ev = r.events[i];
      ASSERT_TRUE(nlohmann::json::accept(ev)) << ev;
      auto [t, err] = eventTimestamp(std::span(reinterpret_cast<const uint8_t*>(ev.data()), ev.size()));
      if (tc.trailer && i + 1 == r.events.size()) {
        EXPECT_TRUE(core::Is(err, errNoEventTimestamp)) << err.Message();
      } else {
        EXPECT_FALSE(err) << err.Message();
        EXPECT_GT(t.Unix(), 1500000000);
      }
    }
  }
  // The ndjson capture is already compact: it comes out byte for byte.
  const std::string nd = testsupport::ReadFile("testdata/macos-log/show-ndjson-coreaudio-count-trailer.ndjson");
  ASSERT_FALSE(nd.empty());
  Decoded r = decodeAll(nd);
  std::string joined;
  for (const auto& e : r.events) joined += e + "\n";
  EXPECT_EQ(joined, nd);
}

core::Result<core::Time> ts(std::string_view event) {
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(event.data()), event.size());
  // The time read through the decoder's hint agrees with the full reader.
  core::SpanReader r(bytes);
  eventDecoder d(&r, kMaxEventSize);
  if (auto [ev, err] = d.Next(); !err) {
    auto full = eventTimestamp(ev.span());
    auto hinted = eventTimestampAt(ev.span(), d.hint());
    EXPECT_EQ(hinted.err.Message(), full.err.Message()) << ev.str();
    EXPECT_TRUE(hinted.value.Equal(full.value)) << ev.str();
    EXPECT_EQ(hinted.value.Zone().offset, full.value.Zone().offset) << ev.str();
  }
  return eventTimestamp(bytes);
}

TEST(EventTimestamp, Forms) {
  struct Case {
    const char* name;
    std::string event;
    int64_t unix;  // seconds
    int64_t nsec;
    int offset;  // seconds east of UTC
  };
  const Case cases[] = {
      {"six fraction digits and an offset", R"({"timestamp":"2026-12-14 13:16:51.123456-0800"})", 1797283011, 123456000,
       -8 * 3600},
      {"UTC", R"({"a":[1,{"timestamp":"x"}],"timestamp":"2026-12-14 21:16:51Z"})", 1797283011, 0, 0},
      {"comma and nine digits and more", R"({"TimeStamp":"2026-12-14 21:16:51,1234567899+0000"})", 1797283011,
       123456789, 0},
      {"one-digit hour, several blanks", R"({ "timestamp" : "2026-12-14   5:16:51.5+0530" })", 1797205611, 500000000,
       5 * 3600 + 1800},
      {"escaped member", R"({"timestamp":"2026-12-14 21:16:51\u005a"})", 1797283011, 0, 0},
      {"escaped name", R"({"time\u0073tamp":"2026-12-14 21:16:51Z"})", 1797283011, 0, 0},
      {"the last of two counts", R"({"timestamp":"2020-01-01 00:00:00Z","x":{},"Timestamp":"2026-12-14 21:16:51Z"})",
       1797283011, 0, 0},
      // 31 bytes between the quotes, as the command's form, but not it.
      {"31 bytes, comma fraction", R"({"timestamp":"2026-12-14 13:16:51,123456-0800"})", 1797283011, 123456000,
       -8 * 3600},
      {"31 bytes, two blanks", R"({"timestamp":"2026-12-14  5:16:51.123456+0530"})", 1797205611, 123456000,
       5 * 3600 + 1800},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto [t, err] = ts(tc.event);
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(t.Unix(), tc.unix);
    EXPECT_EQ(t.Nanosecond(), tc.nsec);
    EXPECT_EQ(t.Zone().offset, tc.offset);
  }
}

TEST(EventTimestamp, Errors) {
  struct Case {
    const char* name;
    std::string event;
    const core::Error* want;  // null: the text must start with `text`
    const char* text;
  };
  const Case cases[] = {
      {"absent", R"({"a":1})", &errNoEventTimestamp, nullptr},
      {"null", R"({"timestamp":null})", &errNoEventTimestamp, nullptr},
      {"empty", R"({"timestamp":""})", &errNoEventTimestamp, nullptr},
      {"offset with a colon", R"({"timestamp":"2026-12-14 13:16:51.123456-08:00"})", nullptr,
       "unrecognized timestamp \"2026-12-14 13:16:51.123456-08:00\": "},
      {"date with slashes", R"({"timestamp":"2026/12/14 13:16:51Z"})", nullptr, "unrecognized timestamp "},
      {"the form, then more", R"({"timestamp":"2026-12-14 13:16:51.123456-08000"})", nullptr,
       "unrecognized timestamp \"2026-12-14 13:16:51.123456-08000\": "},
      {"the form with a bad day", R"({"timestamp":"2026-02-30 13:16:51.123456-0800"})", nullptr,
       "unrecognized timestamp \"2026-02-30 13:16:51.123456-0800\": "},
      {"no zone", R"({"timestamp":"2026-12-14 13:16:51"})", nullptr, "unrecognized timestamp "},
      {"day out of range", R"({"timestamp":"2026-02-30 13:16:51Z"})", nullptr, "unrecognized timestamp "},
      {"a number", R"({"timestamp":12})", nullptr, "event member \"timestamp\" is not text"},
      {"a number before text", R"({"timestamp":12,"timestamp":"2026-12-14 21:16:51Z"})", nullptr,
       "event member \"timestamp\" is not text"},
      {"null after text", R"({"timestamp":"2026-12-14 21:16:51Z","timestamp":null})", &errNoEventTimestamp, nullptr},
      {"an object", R"({"timestamp":{"t":"2026-12-14 21:16:51Z"}})", nullptr, "event member \"timestamp\" is not text"},
      {"not an object", R"([1,2])", nullptr, "event is not a JSON object"},
      {"broken JSON", R"({"timestamp":"2026-12-14 13:16:51Z")", nullptr, "expected ',' or '}'"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto [t, err] = ts(tc.event);
    ASSERT_TRUE(err);
    if (tc.want != nullptr) {
      EXPECT_TRUE(core::Is(err, *tc.want)) << err.Message();
    } else {
      EXPECT_EQ(err.Message().rfind(tc.text, 0), 0u) << err.Message();
    }
  }
}

// The command's exact form is read by a direct path; it must give what the
// general reader gives (instant, zone, error text) for every text of that
// length: valid dates across the calendar (leap days, centuries, year 0,
// month ends), every offset shape, and near misses (a field out of range,
// a wrong separator, a non-digit at each place), which go to the general
// reader.
TEST(EventTimestamp, DirectFormMatchesGeneralReader) {
  std::vector<std::string> texts = {
      "2026-12-14 13:16:51.123456-0800", "0000-01-01 00:00:00.000000+0000", "9999-12-31 23:59:59.999999-2359",
      "2000-02-29 12:00:00.000001+0000", "1900-02-29 12:00:00.000001+0000", "2024-02-29 23:59:59.500000+0530",
      "2023-02-29 00:00:00.000000+0100", "1970-01-01 00:00:00.000000-0000", "1969-12-31 23:59:59.999999+0000",
      "2026-04-31 10:00:00.000000+0200", "2026-13-01 10:00:00.000000+0200", "2026-00-10 10:00:00.000000+0200",
      "2026-01-00 10:00:00.000000+0200", "2026-01-10 24:00:00.000000+0200", "2026-01-10 23:60:00.000000+0200",
      "2026-01-10 23:59:60.000000+0200", "2026-01-10 23:59:59.000000+2400", "2026-01-10 23:59:59.000000+0060",
      "2026-01-10 23:59:59,000000+0100", "2026-01-10T23:59:59.000000+0100", "2026-01-10 23:59:59.000000Z0100",
      "2026/01/10 23:59:59.000000+0100", "2026-01-10 23:59:59.000000+01:0", "2026-01-10 3:59:59.0000000+0100",
  };
  std::mt19937_64 rng(20261214);
  auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<uint64_t>(hi - lo + 1)); };
  for (int i = 0; i < 20000; ++i) {
    char b[64];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d.%06d%c%02d%02d", pick(0, 9999), pick(1, 12), pick(1, 31),
                  pick(0, 23), pick(0, 59), pick(0, 59), pick(0, 999999), pick(0, 1) != 0 ? '+' : '-', pick(0, 23),
                  pick(0, 59));
    std::string t = b;
    // Now and then a near miss: any byte replaced by a digit, a blank or a sign.
    if (i % 5 == 0) t[rng() % t.size()] = "0915 +-:Z."[rng() % 10];
    texts.push_back(t);
  }
  // Runs that share their date, their offset or both, as a host's events
  // do, with a near miss now and then (in the date or offset as well).
  const char* dates[] = {"2026-12-14", "2026-12-15", "2024-02-29", "2023-02-29"};
  const char* offsets[] = {"+0000", "-0800", "+0530", "-0800"};
  for (int i = 0; i < 2000; ++i) {
    char b[64];
    std::snprintf(b, sizeof b, "%s %02d:%02d:%02d.%06d%s", dates[(i / 7) % 4], pick(0, 23), pick(0, 59), pick(0, 59),
                  pick(0, 999999), offsets[(i / 3) % 4]);
    std::string t = b;
    if (i % 11 == 0) t[rng() % t.size()] = "0915 +-:Z."[rng() % 10];
    texts.push_back(t);
  }
  for (const auto& t : texts) {
    SCOPED_TRACE(t);
    ASSERT_EQ(t.size(), 31u);
    auto [got, gerr] = parseLogTime(t);
    auto [want, werr] = parseLogTimeGeneral(t);
    ASSERT_EQ(gerr.Message(), werr.Message());
    if (werr) continue;
    EXPECT_TRUE(got.Equal(want));
    EXPECT_EQ(got.Unix(), want.Unix());
    EXPECT_EQ(got.Nanosecond(), want.Nanosecond());
    EXPECT_EQ(got.Loc(), want.Loc());  // the same interned zone
  }
}

}  // namespace
}  // namespace ingesters::varnetta
