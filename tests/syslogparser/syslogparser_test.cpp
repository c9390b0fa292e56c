/*
 * Tests for the syslog parser: format detection, the shared priority and two-digit readers, the
 * RFC 3164 and RFC 5424 parsers with their presets, and the LogParts view built from either
 * parser. Most tests are case tables run through a check helper. The helper compares the error
 * text first and checks the parsed fields only when parsing succeeded. The RFC 3164 parser is
 * built with a zone and a clock that supplies the missing year, so each test pins the clock to a
 * fixed instant to keep its timestamps the same on every run.
 */
#include "syslogparser/syslogparser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/gotime.h"
#include "syslogparser/parsercommon/parsercommon.h"
#include "syslogparser/rfc3164/rfc3164.h"
#include "syslogparser/rfc5424/rfc5424.h"

namespace syslogparser {
namespace {

namespace pc = parsercommon;

// A pinned clock: 2023-06-15 12:00:00 UTC (not a leap year).
core::Time pinned2023() { return core::Time::Date(2023, 6, 15, 12, 0, 0, 0, core::Location::UTC()); }
// A leap year, so a February 29 record keeps its date instead of rolling over into March.
core::Time pinned2024() { return core::Time::Date(2024, 6, 15, 12, 0, 0, 0, core::Location::UTC()); }

// An unset error becomes "", so case tables write "" for success and compare error text with a
// plain EXPECT_EQ.
std::string errText(const core::Error& e) { return e ? e.Message() : ""; }

// In the cases, a digit right after ">" makes the record RFC 5424 and any other byte makes it RFC
// 3164. Nothing after ">" gives "Can not find version". A ">" at offset 10 or later is not found
// at all, while one at offset 9 is found but leaves the version byte to be checked.
TEST(DetectRFC, KindsAndErrors) {
  struct Case {
    std::string in;
    RFC want;
    std::string err;
  } cases[] = {
      {"<13>1 2003-10-11T22:14:15Z h a - - - m", RFC::RFC_5424, ""},
      {"<13>Oct 11 22:14:15 h a: m", RFC::RFC_3164, ""},
      {"<999>9", RFC::RFC_5424, ""},
      {"no header at all", RFC::RFC_UNKNOWN, "no syslog header"},
      {"", RFC::RFC_UNKNOWN, "no syslog header"},
      {"0123456789>1", RFC::RFC_UNKNOWN, "no syslog header"},  // ">" at position 10
      {"012345678>1xxxx", RFC::RFC_UNKNOWN, "Can not find version"},  // ">" at 9: version lies outside
      {"<13>", RFC::RFC_UNKNOWN, "Can not find version"},
      {"<13> x", RFC::RFC_3164, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    // The result carries both the kind and an error; the kind is RFC_UNKNOWN whenever the error is
    // set.
    auto [rfc, err] = DetectRFC(c.in);
    EXPECT_EQ(rfc, c.want);
    EXPECT_EQ(errText(err), c.err);
  }
  // The answer depends on the first 10 bytes alone.
  EXPECT_EQ(DetectRFC("<1>1" + std::string(1 << 20, 'x')).value, RFC::RFC_5424);
}

// Priorities from 0 to 999 are accepted, and facility and severity are derived as P/8 and P%8; for
// example, 13 gives facility 1 and severity 5. Each malformed form has its own message, including
// an empty input, which is told apart from a missing "<".
TEST(Priority, Table) {
  struct Case {
    std::string in;
    int p;
    std::string err;
  } cases[] = {
      {"<0>", 0, ""},
      {"<13>", 13, ""},
      {"<999>", 999, ""},
      {"<>", 0, "Priority field too short"},
      {"<1234>", 0, "Priority field too long"},
      {"<1a>", 0, "Non digit found in priority"},
      {"13>", 0, "No start char found for priority"},
      {"<13", 0, "No end char found for priority"},
      {"", 0, "Priority field empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    size_t cur = 0;
    auto p = pc::ParsePriority(c.in, cur, c.in.size());
    if (c.err.empty()) {
      ASSERT_TRUE(p) << p.error().Message();
      EXPECT_EQ(p->P, c.p);
      EXPECT_EQ(p->F.Value, c.p / 8);
      EXPECT_EQ(p->S.Value, c.p % 8);
      // On success the cursor stands just past ">", which is here the end of the input.
      EXPECT_EQ(cur, c.in.size());
    } else {
      ASSERT_FALSE(p);
      EXPECT_EQ(p.error().Message(), c.err);
    }
  }
  // 999 / 8 = 124 and 999 % 8 = 7: the facility is not capped at the 23 that the RFCs define.
  size_t cur = 0;
  auto p = pc::ParsePriority("<999>", cur, 5);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->F.Value, 124);
  EXPECT_EQ(p->S.Value, 7);
}

// With bounds 0 to 12, a leading '+' is taken as part of the number, while '-', a blank, a
// non-digit, or the out-of-range 13 all give the caller's error. An input shorter than two bytes
// gives "End of log line" instead.
TEST(Parse2Digits, SignsRangesAndEnd) {
  const core::Error e("bad");
  struct Case {
    std::string in;
    int want;
    std::string err;
  } cases[] = {
      {"07", 7, ""},
      {"+7", 7, ""},
      {"-7", 0, "bad"},
      {" 7", 0, "bad"},
      {"7x", 0, "bad"},
      {"13", 0, "bad"},
      {"1", 0, "End of log line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    size_t cur = 0;
    // Arguments: the buffer, the cursor, the length limit, the lowest and highest accepted values,
    // and the error to return for a bad value.
    auto v = pc::Parse2Digits(c.in, cur, c.in.size(), 0, 12, e);
    if (c.err.empty()) {
      ASSERT_TRUE(v);
      EXPECT_EQ(*v, c.want);
    } else {
      ASSERT_FALSE(v);
      EXPECT_EQ(v.error().Message(), c.err);
    }
  }
}

// ---- RFC 3164 ----------------------------------------------------------------------------

struct R3164 {
  std::string in;
  std::string err;
  // Expected fields, compared only when `err` is empty.
  std::string host, tag, content;
  std::string time;  // RFC 3339 in UTC, "" to skip
};

// Defaults to the 2023 clock, so any record without a year is dated 2023.
void check3164(const R3164& c, rfc3164::Parser::Clock clock = pinned2023) {
  SCOPED_TRACE(c.in);
  rfc3164::Parser p(c.in, c.in.size(), core::Location::UTC(), clock);
  core::Error err = p.Parse();
  EXPECT_EQ(errText(err), c.err);
  // After an error the fields are not compared, so failing rows leave them empty.
  if (err) return;
  EXPECT_EQ(p.Hostname(), c.host);
  EXPECT_EQ(p.Tag(), c.tag);
  EXPECT_EQ(p.Content(), c.content);
  if (!c.time.empty()) {
    EXPECT_EQ(p.Timestamp().FormatRFC3339Nano(), c.time);
  }
  // An RFC 3164 record has no version field; every successful parse here reports -1.
  EXPECT_EQ(p.Version(), -1);
}

// The 40-byte first word traces the tag cap: 32 bytes become the tag and the remaining 8 bytes
// start the content. A colon right after the host gives an empty tag with the colon kept in the
// content. A record that ends at its host name fails as truncated, while one that ends at the
// tag's colon parses with empty content.
TEST(RFC3164, Records) {
  const R3164 cases[] = {
      // The example of RFC 3164 section 5.4.
      {"<34>Oct 11 22:14:15 mymachine su: 'su root' failed for lonvick on /dev/pts/8", "", "mymachine", "su",
       "'su root' failed for lonvick on /dev/pts/8", "2023-10-11T22:14:15Z"},
      {"<13>Feb  5 17:32:18 10.0.0.99 myTag[123]: Use the BFG!", "", "10.0.0.99", "myTag", "Use the BFG!",
       "2023-02-05T17:32:18Z"},
      {"<13>Feb 05 17:32:18 host word and more", "", "host", "word", "and more", ""},
      {"<13>oct 11 22:14:15 host app: x", "", "host", "app", "x", "2023-10-11T22:14:15Z"},
      // A one-digit day after a single blank is no layout.
      {"<13>Feb 5 17:32:18 host app: x", "Timestamp format unknown", "", "", "", ""},
      {"<13>Feb 30 17:32:18 host app: x", "Timestamp format unknown", "", "", "", ""},
      {"<13>Feb 05 24:00:00 host app: x", "Timestamp format unknown", "", "", "", ""},
      {"<13>Feb 05 17:32", "Timestamp format unknown", "", "", "", ""},
      // A record ending right after its host name.
      {"<13>Feb 05 17:32:18 host", "truncated record", "", "", "", ""},
      // A text starting with a colon: empty tag, content keeps the colon.
      {"<13>Feb 05 17:32:18 host :x y", "", "host", "", ":x y", ""},
      // A first word of more than 32 bytes.
      {"<13>Feb 05 17:32:18 host " + std::string(40, 'a') + " z", "", "host", std::string(32, 'a'),
       std::string(8, 'a') + " z", ""},
      {"<13>Feb 05 17:32:18 host app:", "", "host", "app", "", ""},
      {"<13>Feb 05 17:32:18 host app[12]:rest of it", "", "host", "app", "of it", ""},
      {"<1a>Feb 05 17:32:18 host app: x", "Non digit found in priority", "", "", "", ""},
      {"<13>  Feb 05 17:32:18 host app: x", "Timestamp format unknown", "", "", "", ""},
  };
  for (const auto& c : cases) check3164(c);
}

// Without a year in the record, the year comes from the clock, and the date is then normalised, so
// February 29 of 2023 becomes March 1.
TEST(RFC3164, YearComesFromTheClock) {
  // February 29 read in a year that is not a leap year is March 1.
  check3164({"<13>Feb 29 01:02:03 h t: m", "", "h", "t", "m", "2023-03-01T01:02:03Z"}, pinned2023);
  check3164({"<13>Feb 29 01:02:03 h t: m", "", "h", "t", "m", "2024-02-29T01:02:03Z"}, pinned2024);
  // The zone of the parser: a wall time east of UTC.
  const std::string rec = "<13>Jan 01 00:30:00 h t: m";
  // The zone is fixed at 3600 seconds east of UTC. A wall time of 00:30 on January 1, 2023 in that
  // zone is 23:30 on December 31, 2022 in UTC.
  rfc3164::Parser p(rec, rec.size(), core::Location::Fixed("X", 3600), pinned2023);
  ASSERT_FALSE(p.Parse());
  EXPECT_EQ(p.Timestamp().UTC().FormatRFC3339Nano(), "2022-12-31T23:30:00Z");
}

// An empty preset means unset. With a host name preset, the record is read as having no host name,
// so "su:" becomes the tag. With a tag preset, everything after the host name is content. A
// timestamp layout replaces the built-in layouts entirely, and a layout without a year takes the
// clock's year.
TEST(RFC3164, Presets) {
  struct Case {
    std::string name;
    std::string in;
    std::string host, tag, layout;  // presets, "" unset
    std::string err;
    std::string wantHost, wantTag, wantContent, wantTime;
  } cases[] = {
      {"host name preset: the record has none", "<13>Oct 11 22:14:15 su: failed", "mine", "", "", "", "mine", "su",
       "failed", "2023-10-11T22:14:15Z"},
      {"tag preset: the content follows the host name", "<13>Oct 11 22:14:15 h all of it", "", "fixed", "", "", "h",
       "fixed", "all of it", ""},
      {"both presets", "<13>Oct 11 22:14:15 just text", "mine", "fixed", "", "", "mine", "fixed", "just text", ""},
      {"a layout with a year", "<13>2021-03-04 05:06:07 h app: x", "", "", "2006-01-02 15:04:05", "", "h", "app", "x",
       "2021-03-04T05:06:07Z"},
      {"a layout without a year takes the clock's", "<13>04.03 05:06:07 h app: x", "", "", "02.01 15:04:05", "", "h",
       "app", "x", "2023-03-04T05:06:07Z"},
      {"the layout replaces the built-in ones", "<13>Oct 11 22:14:15 h app: x", "", "", "2006-01-02 15:04:05",
       "Timestamp format unknown", "", "", "", ""},
      {"text shorter than the layout", "<13>2021-03-04", "", "", "2006-01-02 15:04:05", "Timestamp format unknown", "",
       "", "", ""},
      {"a host name preset needs a message", "<13>Oct 11 22:14:15", "mine", "", "", "truncated record", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rfc3164::Parser p(c.in, c.in.size(), core::Location::UTC(), pinned2023);
    // Each setter is called even with "" so that every row runs through the same path, with unset
    // presets included.
    p.SetHostname(c.host);
    p.SetTag(c.tag);
    p.SetTimestampFormat(c.layout);
    EXPECT_EQ(errText(p.Parse()), c.err);
    // Rows that expect an error stop here, so their "want" fields are left blank.
    if (!c.err.empty()) continue;
    EXPECT_EQ(p.Hostname(), c.wantHost);
    EXPECT_EQ(p.Tag(), c.wantTag);
    EXPECT_EQ(p.Content(), c.wantContent);
    if (!c.wantTime.empty()) {
      EXPECT_EQ(p.Timestamp().FormatRFC3339Nano(), c.wantTime);
    }
  }
}

// ---- RFC 5424 ----------------------------------------------------------------------------

struct R5424 {
  std::string in;
  std::string err;
  std::string host, app, procid, msgid, sd, msg;
  std::string time;  // RFC 3339 with nanoseconds in the record's zone, "" to skip
  // Defaults to 1, so only rows whose version byte is not the digit 1 need to set it.
  int version = 1;
};

// A row for a record that fails with `err`.
R5424 bad(std::string in, std::string err) {
  // Fills only the input and the expected error. The empty fields are never compared, because
  // check5424 returns as soon as parsing fails.
  R5424 r;
  r.in = std::move(in);
  r.err = std::move(err);
  return r;
}

// Unlike check3164, this also checks the version, and it compares the timestamp in the record's
// own zone, not in UTC.
void check5424(const R5424& c) {
  SCOPED_TRACE(c.in);
  rfc5424::Parser p(c.in, c.in.size());
  core::Error err = p.Parse();
  EXPECT_EQ(errText(err), c.err);
  if (err) return;
  EXPECT_EQ(p.Version(), c.version);
  EXPECT_EQ(p.Hostname(), c.host);
  EXPECT_EQ(p.AppName(), c.app);
  EXPECT_EQ(p.ProcId(), c.procid);
  EXPECT_EQ(p.MsgId(), c.msgid);
  EXPECT_EQ(p.StructuredData(), c.sd);
  EXPECT_EQ(p.Message(), c.msg);
  if (!c.time.empty()) {
    EXPECT_EQ(p.Timestamp().FormatRFC3339Nano(), c.time);
  }
}

TEST(RFC5424, Records) {
  // Two structured-data elements back to back, which are kept verbatim as one field.
  const std::string sdTwo =
      R"([exampleSDID@32473 iut="3" eventSource="Application" eventID="1011"][examplePriority@32473 class="high"])";
  // The limits shown are 48 bytes for the app name, 128 for the proc ID, and 32 for the msg ID,
  // and one more byte fails each of them. Fractions take at most six digits: ".5" is read as 500
  // ms, and a bare "." before "Z" means no fraction. An invalid day such as February 30 is
  // normalised, while an out-of-range month or day fails.
  const R5424 cases[] = {
      // The examples of RFC 5424 section 6.5.
      {"<34>1 2003-10-11T22:14:15.003Z mymachine.example.com su - ID47 - 'su root' failed for lonvick on /dev/pts/8",
       "", "mymachine.example.com", "su", "-", "ID47", "-", "'su root' failed for lonvick on /dev/pts/8",
       "2003-10-11T22:14:15.003Z"},
      {"<165>1 2003-08-24T05:14:15.000003-07:00 192.0.2.1 myproc 8710 - - %% It's time to make the do-nuts.", "",
       "192.0.2.1", "myproc", "8710", "-", "-", "%% It's time to make the do-nuts.",
       "2003-08-24T05:14:15.000003-07:00"},
      {"<165>1 2003-10-11T22:14:15.003Z mymachine.example.com evntslog - ID47 " + sdTwo + " An application event", "",
       "mymachine.example.com", "evntslog", "-", "ID47", sdTwo, "An application event", ""},
      {"<165>1 2003-10-11T22:14:15.003Z mymachine.example.com evntslog - ID47 " + sdTwo, "", "mymachine.example.com",
       "evntslog", "-", "ID47", sdTwo, "", ""},
      // The nil timestamp.
      {"<13>1 - h a p m - x", "", "h", "a", "p", "m", "-", "x", "0001-01-01T00:00:00Z"},
      // Fractions: six digits scaled to nanoseconds; a seventh digit fails.
      {"<13>1 2020-01-02T03:04:05.123456Z h a p m - x", "", "h", "a", "p", "m", "-", "x",
       "2020-01-02T03:04:05.123456Z"},
      {"<13>1 2020-01-02T03:04:05.5+01:00 h a p m - x", "", "h", "a", "p", "m", "-", "x",
       "2020-01-02T03:04:05.5+01:00"},
      bad("<13>1 2020-01-02T03:04:05.1234567Z h a p m - x", "Timestamp format unknown"),
      {"<13>1 2020-01-02T03:04:05.Z h a p m - x", "", "h", "a", "p", "m", "-", "x", "2020-01-02T03:04:05Z"},
      // February 30 rolls over (2021 is not a leap year).
      {"<13>1 2021-02-30T00:00:00Z h a p m - x", "", "h", "a", "p", "m", "-", "x", "2021-03-02T00:00:00Z"},
      bad("<13>1 2021-13-01T00:00:00Z h a p m - x", "Invalid month in timestamp"),
      bad("<13>1 2021-12-32T00:00:00Z h a p m - x", "Invalid day in timestamp"),
      bad("<13>1 20x1-12-01T00:00:00Z h a p m - x", "Invalid year in timestamp"),
      bad("<13>1 2021/12-01T00:00:00Z h a p m - x", "Timestamp format unknown"),
      bad("<13>1 2021-12-01 00:00:00Z h a p m - x", "Invalid time format"),
      bad("<13>1 2021-12-01T24:00:00Z h a p m - x", "Timestamp format unknown"),
      bad("<13>1 2021-12-01T00:00:00 h a p m - x", "Timestamp format unknown"),
      bad("<13>1 2021-12-01T00:00:00+25:00 h a p m - x", "Timestamp format unknown"),
      bad("<13>1 20", "End of log line"),
      // Field limits.
      {"<13>1 - h " + std::string(48, 'a') + " p m - x", "", "h", std::string(48, 'a'), "p", "m", "-", "x", ""},
      bad("<13>1 - h " + std::string(49, 'a') + " p m - x", "Invalid app name"),
      {"<13>1 - h a " + std::string(128, 'p') + " m - x", "", "h", "a", std::string(128, 'p'), "m", "-", "x", ""},
      bad("<13>1 - h a " + std::string(129, 'p') + " m - x", "Invalid proc ID"),
      {"<13>1 - h a p " + std::string(32, 'm') + " - x", "", "h", "a", "p", std::string(32, 'm'), "-", "x", ""},
      bad("<13>1 - h a p " + std::string(33, 'm') + " - x", "Invalid msg ID"),
      // A record ending right after MSGID and its blank.
      bad("<13>1 - h a p m ", "No structured data"),
      bad("<13>1 - h a p m x", "No structured data"),
      bad("<13>1 - h a p m [x", "No structured data"),
      // Quoted values: neither "]" nor an escaped quote inside them ends
      // the structured data; quotes left open fail.
      {R"(<13>1 - h a - - [x k="a\] b"] msg)", "", "h", "a", "-", "-", R"([x k="a\] b"])", "msg", ""},
      {R"(<13>1 - h a - - [x k="a\" ] b"][y] msg)", "", "h", "a", "-", "-", R"([x k="a\" ] b"][y])", "msg", ""},
      bad(R"(<13>1 - h a - - [x k="a] b] msg)", "No structured data"),
      {"<13>1 - h a - - [x][y]", "", "h", "a", "-", "-", "[x][y]", "", ""},
      // A version that is not a digit is -1.
      {"<13>x - h a p m - x", "", "h", "a", "p", "m", "-", "x", "", -1},
  };
  for (const auto& c : cases) check5424(c);
}

// A host name preset replaces the record's host name in the result, but the record's host name
// field is still consumed, so the fields after it line up as usual. This differs from the RFC 3164
// host name preset.
TEST(RFC5424, Presets) {
  const std::string rec = "<34>1 2003-10-11T22:14:15.003Z mymachine su - ID47 - msg";
  {
    rfc5424::Parser p(rec, rec.size());
    p.SetHostname("mine");
    // 165 gives facility 165 / 8 = 20 and severity 165 % 8 = 5.
    p.SetPriority(165);
    ASSERT_FALSE(p.Parse());
    EXPECT_EQ(p.Hostname(), "mine");
    EXPECT_EQ(p.Priority().P, 165);
    EXPECT_EQ(p.Priority().F.Value, 20);
    EXPECT_EQ(p.Priority().S.Value, 5);
    EXPECT_EQ(p.AppName(), "su") << "the fields after the host name are read as always";
    EXPECT_EQ(p.Message(), "msg");
  }
  {
    rfc5424::Parser p(rec, rec.size());
    // An empty string leaves the host name unset, so the record's own host name is reported.
    p.SetHostname("");  // empty: unset
    ASSERT_FALSE(p.Parse());
    EXPECT_EQ(p.Hostname(), "mymachine");
    EXPECT_EQ(p.Priority().P, 34);
  }
  // A preset does not make a malformed priority acceptable.
  const std::string bad = "<3x>1 - h a p m - x";
  rfc5424::Parser p(bad, bad.size());
  // The record's priority is still read and checked even when a priority is preset, so a malformed
  // priority still fails.
  p.SetPriority(13);
  EXPECT_EQ(errText(p.Parse()), "Non digit found in priority");
}

TEST(LogParts, NamesAndKinds) {
  // Part names are looked up case-sensitively: "appname" is not found.
  EXPECT_EQ(LookupPart("Appname"), Part::Appname);
  EXPECT_EQ(LookupPart("ProcID"), Part::ProcID);
  EXPECT_EQ(LookupPart("appname"), std::nullopt);
  const std::string rec = "<34>1 2003-10-11T22:14:15.003Z host su 12 ID47 - msg";
  rfc5424::Parser p(rec, rec.size());
  ASSERT_FALSE(p.Parse());
  LogParts lp = PartsOf(p);
  EXPECT_EQ(lp.Priority, 34);
  // 34 gives facility 34 / 8 = 4 and severity 34 % 8 = 2.
  EXPECT_EQ(lp.Facility, 4);
  EXPECT_EQ(lp.Severity, 2);
  EXPECT_EQ(lp.Version, 1);
  EXPECT_EQ(lp.Appname, "su");
  EXPECT_EQ(lp.ProcID, "12");
  // A structured-data field of "-" still counts as present for RFC 5424.
  EXPECT_TRUE(lp.Has(Part::StructuredData));
  const std::string bsd = "<34>Oct 11 22:14:15 host su: msg";
  rfc3164::Parser q(bsd, bsd.size(), nullptr, pinned2023);
  ASSERT_FALSE(q.Parse());
  lp = PartsOf(q);
  EXPECT_EQ(lp.Appname, "su");
  EXPECT_EQ(lp.Message, "msg");
  // An RFC 3164 parse has no proc ID or version, so those parts are absent, while its host name is
  // present.
  EXPECT_FALSE(lp.Has(Part::ProcID));
  EXPECT_FALSE(lp.Has(Part::Version));
  EXPECT_TRUE(lp.Has(Part::Hostname));
}

}  // namespace
}  // namespace syslogparser
