/*
 * Checks a timestamp made of a seconds count whose zero is 0001-01-01T00:00:00Z plus a nanoseconds
 * count that is kept as given, not normalised. The tests cover conversion from Unix and standard
 * time, field-wise arithmetic that wraps instead of overflowing, a fixed 12-byte binary form, and
 * text and JSON forms. String always prints UTC. Format, MarshalText and MarshalJSON use the local
 * zone, which tests set through ScopedTZ for the length of a scope. Every parser that fails must
 * leave the receiving value unchanged, and each test starts from a value that is easy to recognise
 * for that reason.
 */
#include "ingest/entry/timestamp.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#include "support/scoped_tz.h"

namespace ingest::entry {
namespace {

// Nanoseconds in one second.
constexpr int64_t kSecond = 1000000000;

using testsupport::ScopedTZ;

// Seconds since year 1 of a UTC calendar time given as RFC 3339 text.
Timestamp At(std::string_view rfc3339) {
  // On a parse failure the test is marked failed, and whatever ts then holds is returned.
  Timestamp ts;
  core::Error err = ts.UnmarshalText(rfc3339);
  EXPECT_FALSE(err) << rfc3339 << ": " << err.Message();
  return ts;
}

TEST(Timestamp, UnixEpochIsNotZero) {
  // Unix time 0 lies 62135596800 seconds after year 1, so it is not the zero value.
  const Timestamp ts = Timestamp::UnixTime(0, 0);
  EXPECT_EQ(ts.Sec, 62135596800);
  EXPECT_EQ(ts.Nsec, 0);
  EXPECT_FALSE(ts.IsZero());
  EXPECT_EQ(ts.String(), "1970-01-01T00:00:00Z");
}

TEST(Timestamp, UnixTimeKeepsNanosecondsAsGiven) {
  // Ten seconds plus 3000000005 ns keeps Nsec at 3000000005; only the text form shows
  // 13.000000005.
  const Timestamp ts = Timestamp::UnixTime(10, 3 * kSecond + 5);
  EXPECT_EQ(ts.Sec, 62135596810);
  EXPECT_EQ(ts.Nsec, 3 * kSecond + 5);
  // The text forms carry the extra seconds over.
  EXPECT_EQ(ts.String(), "1970-01-01T00:00:13.000000005Z");
  // Minus one nanosecond prints as the last nanosecond of 1969.
  EXPECT_EQ(Timestamp::UnixTime(0, -1).String(), "1969-12-31T23:59:59.999999999Z");
}

TEST(Timestamp, FromStandard) {
  // The standard zero time maps to the zero timestamp, but one nanosecond later gives {0, 1},
  // which is not zero.
  EXPECT_TRUE(Timestamp::FromStandard(core::Time{}).IsZero());

  auto t = core::ParseRFC3339("0001-01-01T00:00:00.000000001Z");
  ASSERT_TRUE(t.has_value());
  const Timestamp ts = Timestamp::FromStandard(*t);
  EXPECT_EQ(ts.Sec, 0);
  EXPECT_EQ(ts.Nsec, 1);
  EXPECT_FALSE(ts.IsZero());

  // The zone has no effect on the instant.
  const core::Time unix = core::Time::Unix(1700000000, 42, core::Location::Fixed("X", 3600));
  // A fixed zone of +3600 seconds changes only the display, so both forms give the same timestamp.
  EXPECT_EQ(Timestamp::FromStandard(unix), Timestamp::UnixTime(1700000000, 42));
  EXPECT_EQ(Timestamp::FromStandard(unix.UTC()), Timestamp::UnixTime(1700000000, 42));
}

TEST(Timestamp, ZeroValue) {
  // The zero value prints in UTC even with a local zone set, and its standard time is the standard
  // zero.
  ScopedTZ tz("America/New_York");
  const Timestamp zero;
  EXPECT_EQ(zero.String(), "0001-01-01T00:00:00Z");
  auto json = zero.MarshalJSON();
  ASSERT_TRUE(json.has_value()) << json.error().Message();
  EXPECT_EQ(*json, "\"0001-01-01T00:00:00Z\"");
  EXPECT_TRUE(zero.StandardTime().IsZero());
}

TEST(Timestamp, StandardTimeIsLocalAndNormalised) {
  ScopedTZ tz("America/New_York");
  // StandardTime folds the extra 2 s into the seconds: Unix 1700000002 with 7 ns, which is 22:13
  // UTC and 17:13 at -5 h.
  const core::Time t = Timestamp::UnixTime(1700000000, 2 * kSecond + 7).StandardTime();
  EXPECT_EQ(t.Loc(), core::Location::Local());
  EXPECT_EQ(t.Unix(), 1700000002);
  EXPECT_EQ(t.Nanosecond(), 7);
  const core::Civil c = t.ToCivil();
  EXPECT_EQ(c.hour, 17);
  EXPECT_EQ(c.offset, -5 * 3600);
}

TEST(Timestamp, Add) {
  struct Case {
    const char* name;
    Timestamp ts;
    int64_t d;
    Timestamp want;
  };
  // Add works field by field with a single carry or borrow: carry gives 5.6 s + 1.5 s = 5 s +
  // 2.1e9 ns, so {7, 100000000}; {5, 1900000000} + 0.5 s reaches 2.4e9 ns, and one carry leaves
  // {6, 1400000000}.
  const Case cases[] = {
      {"borrow", {5, 0}, -1, {4, 999999999}},
      {"carry", {5, 600000000}, 1500000000, {7, 100000000}},
      {"negative with borrow", {5, 0}, -1500000000, {3, 500000000}},
      {"negative without borrow", {5, 600000000}, -1500000000, {4, 100000000}},
      {"whole seconds", {5, 1}, 3 * kSecond, {8, 1}},
      {"zero", {5, 1}, 0, {5, 1}},
      {"one carry at most", {5, 1900000000}, 500000000, {6, 1400000000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ts.Add(c.d), c.want) << c.name;
  }
}

TEST(Timestamp, SubAndOrder) {
  const Timestamp a{10, 0}, b{9, 999999999};
  // Sub returns nanoseconds: 10.000000000 minus 9.999999999 is 1.
  EXPECT_EQ(a.Sub(b), 1);
  EXPECT_EQ(b.Sub(a), -1);
  EXPECT_TRUE(b.Before(a));
  EXPECT_TRUE(a.After(b));
  EXPECT_FALSE(a.Before(a));
  EXPECT_FALSE(a.After(a));
  // No normalisation: the same instant written two ways is not equal.
  EXPECT_FALSE((Timestamp{1, kSecond}).Equal(Timestamp{2, 0}));
  EXPECT_EQ((Timestamp{1, kSecond}).Sub(Timestamp{2, 0}), 0);
}

TEST(Timestamp, ArithmeticWrapsInsteadOfOverflowing) {
  // The sanitizer build aborts on signed overflow; these must wrap quietly.
  const Timestamp max{std::numeric_limits<int64_t>::max(), 999999999};
  const Timestamp min{std::numeric_limits<int64_t>::min(), 0};
  // Adding one second gives Nsec 1999999999; the carry pushes the largest Sec over to the smallest
  // and leaves Nsec 999999999.
  EXPECT_EQ(max.Add(kSecond).Sec, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(max.Add(kSecond).Nsec, 999999999);
  (void)max.Sub(min);
  (void)min.Sub(max);
  (void)Timestamp::UnixTime(std::numeric_limits<int64_t>::max(), 0);
  (void)max.String();
  (void)min.MarshalText();
}

TEST(Timestamp, Since) {
  const Timestamp earlier = Timestamp::Now().Add(-kSecond);
  // Since of a timestamp and itself must not be negative, and a second taken off Now stays at
  // least a second behind a later Now.
  EXPECT_GE(earlier.Since(earlier), 0);
  EXPECT_GE(Timestamp::Now().Sub(earlier), kSecond);
}

TEST(Timestamp, BinaryForm) {
  // The binary form is 12 bytes: Sec as 8 little-endian bytes, then Nsec as 4.
  const Timestamp ts{0x0102030405060708, 0x11223344};
  uint8_t buf[TS_SIZE];
  ts.Encode(buf);
  const std::vector<uint8_t> want = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x44, 0x33, 0x22, 0x11};
  EXPECT_EQ(std::vector<uint8_t>(buf, buf + TS_SIZE), want);

  const core::Bytes b = ts.MarshalBinary();
  EXPECT_EQ(std::vector<uint8_t>(b.data(), b.data() + b.size()), want);

  Timestamp back;
  back.Decode(buf);
  EXPECT_EQ(back, ts);

  // A negative Sec (year 0) survives the round trip.
  const Timestamp negative{-62135596800, 999999999};
  negative.Encode(buf);
  back.Decode(buf);
  EXPECT_EQ(back, negative);
}

TEST(Timestamp, BinaryFormKeepsLow32BitsOfNanoseconds) {
  // Nsec of 2^32 + 7 keeps only its low 32 bits, 7, in the binary form.
  const Timestamp ts = Timestamp::UnixTime(1, (int64_t{1} << 32) + 7);
  Timestamp back;
  ASSERT_FALSE(back.UnmarshalBinary(ts.MarshalBinary().span()));
  EXPECT_EQ(back.Sec, ts.Sec);
  EXPECT_EQ(back.Nsec, 7);
  // A negative count reads back as an unsigned 32-bit number.
  ASSERT_FALSE(back.UnmarshalBinary(Timestamp{1, -1}.MarshalBinary().span()));
  EXPECT_EQ(back.Nsec, 4294967295);
}

// Eleven bytes are refused with ErrTSDataSizeInvalid and leave the receiver {1, 1}; thirteen bytes
// are accepted and the extra byte is ignored.
TEST(Timestamp, UnmarshalBinaryLengths) {
  const Timestamp ts{12345, 678};
  const core::Bytes b = ts.MarshalBinary();
  std::vector<uint8_t> longer(b.data(), b.data() + b.size());
  longer.push_back(0xFF);

  Timestamp got{1, 1};
  core::Error err = got.UnmarshalBinary(std::span(longer).first(11));
  EXPECT_TRUE(core::Is(err, ErrTSDataSizeInvalid));
  EXPECT_EQ(err.Message(), "byte slice size invalid");
  EXPECT_EQ(got, (Timestamp{1, 1}));

  EXPECT_FALSE(got.UnmarshalBinary(longer));
  EXPECT_EQ(got, ts);
}

TEST(Timestamp, StringIsUTC) {
  ScopedTZ tz("America/New_York");
  struct Case {
    Timestamp ts;
    const char* want;
  };
  // Fractions drop trailing zeros (.5, .12), and years outside 1..9999 such as 0 and 10000 still
  // print.
  const Case cases[] = {
      {Timestamp::UnixTime(1709294400, 500000000), "2024-03-01T12:00:00.5Z"},
      {Timestamp::UnixTime(1709294400, 1), "2024-03-01T12:00:00.000000001Z"},
      {Timestamp::UnixTime(1709294400, 120000000), "2024-03-01T12:00:00.12Z"},
      {Timestamp::UnixTime(951782400, 0), "2000-02-29T00:00:00Z"},
      {Timestamp{-1, 0}, "0000-12-31T23:59:59Z"},
      {Timestamp::UnixTime(253402300800, 0), "10000-01-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ts.String(), c.want);
  }
}

TEST(Timestamp, FormatUsesLocalZone) {
  ScopedTZ tz("America/New_York");
  struct Case {
    const char* name;
    Timestamp ts;
    const char* layout;
    const char* want;
  };
  // Layouts are written with the reference time 2006-01-02 15:04:05 -0700. "Nanoseconds carried"
  // is 00:00:01.5 UTC on 1970-01-01, shown as 19:00:01.5 at -5 h.
  const Case cases[] = {
      {"winter offset", Timestamp::UnixTime(1700000000, 5000000), "2006-01-02 15:04:05.000 -0700 MST",
       "2023-11-14 17:13:20.005 -0500 EST"},
      {"summer offset", Timestamp::UnixTime(1690000000, 0), "Jan _2 15:04:05 Z07:00", "Jul 22 00:26:40 -04:00"},
      {"zero is year 1 in UTC", Timestamp{}, "2006-01-02T15:04:05Z07:00", "0001-01-01T00:00:00Z"},
      {"nanoseconds carried", Timestamp::UnixTime(0, 1500000000), "15:04:05.9", "19:00:01.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.ts.Format(c.layout), c.want);
  }
}

TEST(Timestamp, MarshalJSONUsesLocalOffset) {
  struct Case {
    const char* tz;
    Timestamp ts;
    const char* want;
  };
  // The text form is the JSON form without its quotes, which the loop checks for every case.
  const Case cases[] = {
      {"UTC", Timestamp::UnixTime(1700000000, 0), "\"2023-11-14T22:13:20Z\""},
      {"America/New_York", Timestamp::UnixTime(1700000000, 0), "\"2023-11-14T17:13:20-05:00\""},
      {"America/New_York", Timestamp::UnixTime(1690000000, 250000000), "\"2023-07-22T00:26:40.25-04:00\""},
      {"Asia/Kolkata", Timestamp::UnixTime(1700000000, 0), "\"2023-11-15T03:43:20+05:30\""},
      // A zone whose offset is zero prints "Z".
      {"Europe/London", Timestamp::UnixTime(1700000000, 0), "\"2023-11-14T22:13:20Z\""},
      // Local mean time of 1850 is -4:56:02, which RFC 3339 cannot write:
      // the instant is kept by writing it in UTC.
      {"America/New_York", At("1850-06-01T12:00:00Z"), "\"1850-06-01T12:00:00Z\""},
  };
  for (const Case& c : cases) {
    ScopedTZ tz(c.tz);
    auto got = c.ts.MarshalJSON();
    ASSERT_TRUE(got.has_value()) << c.tz << ": " << got.error().Message();
    EXPECT_EQ(*got, c.want) << c.tz;
    auto text = c.ts.MarshalText();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ("\"" + *text + "\"", c.want) << c.tz;
  }
}

TEST(Timestamp, MarshalJSONYearRange) {
  ScopedTZ tz("UTC");
  // The last nanosecond of 9999 is the latest value that can be written; one more fails in both
  // the JSON and the text form.
  const Timestamp last = At("9999-12-31T23:59:59.999999999Z");
  EXPECT_TRUE(last.MarshalJSON().has_value());
  const Timestamp year10000 = last.Add(1);
  auto got = year10000.MarshalJSON();
  ASSERT_FALSE(got.has_value());
  EXPECT_NE(got.error().Message().find("year outside of range [0,9999]"), std::string::npos);
  EXPECT_FALSE(year10000.MarshalText().has_value());

  const Timestamp year0 = At("0000-01-01T00:00:00Z");
  // Year 0 begins 366 days before year 1, so Sec is -366 * 86400; a second earlier cannot be
  // written.
  EXPECT_EQ(year0.Sec, -366 * 86400);  // year 0 is a leap year
  EXPECT_EQ(*year0.MarshalJSON(), "\"0000-01-01T00:00:00Z\"");
  EXPECT_FALSE(year0.Add(-1).MarshalJSON().has_value());
}

TEST(Timestamp, UnmarshalJSON) {
  ScopedTZ tz("UTC");
  const Timestamp set{99, 99};
  struct Case {
    const char* name;
    const char* json;
    bool ok;
    Timestamp want;  // when ok
  };
  // Only null, with or without whitespace around it, and RFC 3339 strings (escapes allowed) are
  // accepted; null sets the zero value.
  const Case cases[] = {
      {"null", "null", true, Timestamp{}},
      {"null with spaces", " null\n", true, Timestamp{}},
      {"string", "\"2023-11-14T22:13:20Z\"", true, Timestamp::UnixTime(1700000000, 0)},
      {"string with offset", "\"2023-11-14T17:13:20.5-05:00\"", true, Timestamp::UnixTime(1700000000, 500000000)},
      {"escaped string", "\"2023-11-14T22:13:20\\u005a\"", true, Timestamp::UnixTime(1700000000, 0)},
      {"zero time string", "\"0001-01-01T00:00:00Z\"", true, Timestamp{}},
      {"number", "1700000000", false, {}},
      {"object", "{}", false, {}},
      {"not json", "\"2023-11-14T22:13:20Z", false, {}},
      {"trailing text", "\"2023-11-14T22:13:20Z\" x", false, {}},
      {"bad time", "\"2023-11-14 22:13:20Z\"", false, {}},
      {"empty", "", false, {}},
  };
  for (const Case& c : cases) {
    // The value starts as {99, 99} so that any change made by a failed parse shows.
    Timestamp ts = set;
    core::Error err = ts.UnmarshalJSON(c.json);
    if (c.ok) {
      EXPECT_FALSE(err) << c.name << ": " << err.Message();
      EXPECT_EQ(ts, c.want) << c.name;
    } else {
      EXPECT_TRUE(err) << c.name;
      EXPECT_EQ(ts, set) << c.name << ": changed on failure";
    }
  }
}

TEST(Timestamp, TextRoundTrip) {
  // The zones include ones with half-hour offsets, so the text round trip is tried with offsets
  // that are not whole hours.
  const char* zones[] = {"UTC", "America/New_York", "Australia/Lord_Howe", "America/St_Johns"};
  const Timestamp values[] = {
      Timestamp::UnixTime(0, 0),
      Timestamp::UnixTime(1700000000, 123456789),
      Timestamp::UnixTime(1690000000, 1),
      Timestamp::UnixTime(-1, 999999999),
      Timestamp{1, 0},  // year 1: the local offset may fall in year 0
      At("9999-12-31T12:00:00Z"),
      At("2024-02-29T23:59:59.9Z"),
      At("1850-06-01T12:00:00.5Z"),
  };
  for (const char* zone : zones) {
    ScopedTZ tz(zone);
    for (const Timestamp& ts : values) {
      auto text = ts.MarshalText();
      ASSERT_TRUE(text.has_value()) << zone << " " << ts.String();
      Timestamp back;
      ASSERT_FALSE(back.UnmarshalText(*text)) << zone << " " << *text;
      EXPECT_EQ(back, ts) << zone << " " << *text;

      auto json = ts.MarshalJSON();
      ASSERT_TRUE(json.has_value());
      Timestamp fromJSON;
      ASSERT_FALSE(fromJSON.UnmarshalJSON(*json)) << *json;
      EXPECT_EQ(fromJSON, ts) << zone << " " << *json;
    }
  }
}

TEST(Timestamp, UnmarshalTextIsStrictRFC3339) {
  struct Case {
    const char* text;
    const char* err;  // null: accepted
    Timestamp want;
  };
  const Timestamp y2024 = Timestamp::UnixTime(1704067200, 0);  // 2024-01-01T00:00:00Z
  // The offset +23:59 is the largest accepted: 23:59:59 on Jan 1 at +23:59 is 00:00:59 UTC, which
  // is y2024 + 59 s.
  const Case cases[] = {
      {"2024-01-01T00:00:00Z", nullptr, y2024},
      {"2024-01-01T01:30:00+01:30", nullptr, y2024},
      {"2023-12-31T19:00:00-05:00", nullptr, y2024},
      {"2024-01-01T00:00:00.123456789Z", nullptr, y2024.Add(123456789)},
      {"2024-01-01T00:00:00.1234567891Z", nullptr, y2024.Add(123456789)},  // digits past nine ignored
      {"2024-01-01T00:00:00.1Z", nullptr, y2024.Add(100000000)},
      {"2024-02-29T00:00:00Z", nullptr, y2024.Add(59 * 86400 * kSecond)},
      {"2000-02-29T00:00:00Z", nullptr, Timestamp::UnixTime(951782400, 0)},
      {"0001-01-01T00:00:00Z", nullptr, Timestamp{}},
      {"2024-01-01T23:59:59+23:59", nullptr, y2024.Add(59 * kSecond)},

      {"2023-02-29T00:00:00Z", "parsing time \"2023-02-29T00:00:00Z\": day out of range", {}},
      {"1900-02-29T00:00:00Z", "parsing time \"1900-02-29T00:00:00Z\": day out of range", {}},
      {"2024-04-31T00:00:00Z", "parsing time \"2024-04-31T00:00:00Z\": day out of range", {}},
      {"2024-01-00T00:00:00Z", "parsing time \"2024-01-00T00:00:00Z\": day out of range", {}},
      {"2024-13-01T00:00:00Z", "parsing time \"2024-13-01T00:00:00Z\": month out of range", {}},
      {"2024-00-01T00:00:00Z", "parsing time \"2024-00-01T00:00:00Z\": month out of range", {}},
      {"2024-01-01T24:00:00Z", "parsing time \"2024-01-01T24:00:00Z\": hour out of range", {}},
      {"2024-01-01T00:60:00Z", "parsing time \"2024-01-01T00:60:00Z\": minute out of range", {}},
      {"2024-01-01T00:00:60Z", "parsing time \"2024-01-01T00:00:60Z\": second out of range", {}},
      {"2024-01-01T00:00:00+24:00",
       "parsing time \"2024-01-01T00:00:00+24:00\": time zone offset hour out of range",
       {}},
      {"x", "parsing time \"x\" as \"2006-01-02T15:04:05Z07:00\": cannot parse \"x\" as \"2006\"", {}},
      {"", "parsing time \"\" as \"2006-01-02T15:04:05Z07:00\": cannot parse \"\" as \"2006\"", {}},
      {"24-01-01T00:00:00Z",
       "parsing time \"24-01-01T00:00:00Z\" as \"2006-01-02T15:04:05Z07:00\": cannot parse "
       "\"24-01-01T00:00:00Z\" as \"2006\"",
       {}},
      {"2024-01-01T1:00:00Z",
       "parsing time \"2024-01-01T1:00:00Z\" as \"2006-01-02T15:04:05Z07:00\": cannot parse "
       "\"1:00:00Z\" as \"15\"",
       {}},
      {"2024-01-01 00:00:00Z",
       "parsing time \"2024-01-01 00:00:00Z\" as \"2006-01-02T15:04:05Z07:00\": cannot "
       "parse \" 00:00:00Z\" as \"T\"",
       {}},
      {"2024-01-01T00:00:00",
       "parsing time \"2024-01-01T00:00:00\" as \"2006-01-02T15:04:05Z07:00\": cannot parse "
       "\"\" as \"Z07:00\"",
       {}},
      {"2024-01-01T00:00:00,5Z",
       "parsing time \"2024-01-01T00:00:00,5Z\" as \"2006-01-02T15:04:05Z07:00\": cannot "
       "parse \",5Z\" as \"Z07:00\"",
       {}},
      {"2024-01-01T00:00:00.Z",
       "parsing time \"2024-01-01T00:00:00.Z\" as \"2006-01-02T15:04:05Z07:00\": cannot "
       "parse \".Z\" as \"Z07:00\"",
       {}},
      {"2024-01-01T00:00:00+0100",
       "parsing time \"2024-01-01T00:00:00+0100\" as \"2006-01-02T15:04:05Z07:00\": "
       "cannot parse \"+0100\" as \"Z07:00\"",
       {}},
      {"2024-01-01T00:00:00Zx", "parsing time \"2024-01-01T00:00:00Zx\": extra text: \"x\"", {}},
      {"2024-01-01T00:00:00Z\xff", "parsing time \"2024-01-01T00:00:00Z\\xff\": extra text: \"\\xff\"", {}},
  };
  for (const Case& c : cases) {
    // Every failure must leave {7, 7} in place and give exactly the expected message.
    Timestamp ts{7, 7};
    core::Error err = ts.UnmarshalText(c.text);
    if (c.err == nullptr) {
      EXPECT_FALSE(err) << c.text << ": " << err.Message();
      EXPECT_EQ(ts, c.want) << c.text;
    } else {
      EXPECT_EQ(err.Message(), c.err);
      EXPECT_EQ(ts, (Timestamp{7, 7})) << c.text << ": changed on failure";
    }
  }
}

TEST(Timestamp, ParsedOffsetZone) {
  ScopedTZ tz("America/New_York");
  // An offset the local zone has at that instant gives the local zone; any
  // other a fixed zone with that offset.
  auto local = core::ParseRFC3339("2023-11-14T17:13:20-05:00");
  // -05:00 is New York's offset in November, so the parse gets the local zone; -04:00 is not its
  // offset then, so the parse gets a fixed zone.
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(local->Loc(), core::Location::Local());
  auto fixed = core::ParseRFC3339("2023-11-14T17:13:20-04:00");
  ASSERT_TRUE(fixed.has_value());
  EXPECT_EQ(fixed->Loc()->kind(), core::Location::Kind::kFixed);
  EXPECT_EQ(fixed->FormatRFC3339Nano(), "2023-11-14T17:13:20-04:00");
  // Fixed zones are shared, not made anew for every parse.
  auto again = core::ParseRFC3339("2020-01-01T00:00:00-04:00");
  ASSERT_TRUE(again.has_value());
  // Two parses with the same -04:00 offset return the same Location.
  EXPECT_EQ(again->Loc(), fixed->Loc());
}

}  // namespace
}  // namespace ingest::entry
