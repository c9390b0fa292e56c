// Custom formats: checks, missing dates and years (across a DST change),
// pre-extraction.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/duration.h"
#include "core/gotime.h"
#include "helpers.h"
#include "support/fake_clock.h"
#include "timegrinder/custom.h"
#include "timegrinder/timegrinder.h"

namespace timegrinder {
namespace {

using tgtest::UTC;

using tgtest::RFC3339;

// Each format here must fail Validate. Known errors are compared by identity through core::Is and
// the others by exact message text. NewCustomProcessor must reject the same format as well.
TEST(CustomFormat, ValidateErrors) {
  struct Case {
    const char* name;
    CustomFormat cf;
    std::optional<core::Error> fixed;  // a fixed error, compared by identity
    std::string message;               // otherwise the text
  };
  const Case cases[] = {
      {"no name", CustomFormat("", R"(\d+)", "15:04:05"), ErrMissingName, ""},
      {"no format", CustomFormat("x", R"(\d+)", ""), ErrMissingFormat, ""},
      {"regex with a built-in name", CustomFormat("x", R"(\d+)", "Syslog"), std::nullopt,
       "Cannot specify a format name (Syslog) and a regex"},
      {"bad regex", CustomFormat("x", "(ab", "15:04:05"), std::nullopt,
       "error parsing regexp: missing closing ): `(ab`"},
      {"layout without any element", CustomFormat("x", "foo", "foo"), ErrInvalidFormat, ""},
      {"weekday and zone are no date or time", CustomFormat("x", R"(\w+)", "Monday MST"), ErrInvalidFormat, ""},
      {"regex does not find the layout's output", CustomFormat("x", R"(^\d{4}$)", "15:04:05"), ErrRegexFormatMismatch,
       ""},
      {"built-in name without extraction", CustomFormat("x", "", "Syslog"), std::nullopt,
       "Extraction-Regex is required when using a named format"},
      {"unknown built-in name", CustomFormat("x", "", "Nope", "(?P<ts>.*)"), std::nullopt,
       "Timegrinder format \"Nope\" does not exist"},
      {"two named groups", CustomFormat("x", "", "Syslog", "(?P<a>x)(?P<b>y)"), std::nullopt,
       "Extraction-Regex is invalid Multiple named capture groups defined"},
      {"no named group", CustomFormat("x", "", "Syslog", "(x)"), std::nullopt,
       "Extraction-Regex is invalid missing named capture group for pre-extractor"},
      {"extraction does not compile", CustomFormat("x", "", "Syslog", "(?P<a>x"), std::nullopt,
       "Extraction-Regex is invalid error parsing regexp: missing closing ): `(?P<a>x`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Validate runs on a mutable copy, because the case array is const.
    CustomFormat cf = c.cf;
    const core::Error err = cf.Validate();
    ASSERT_FALSE(err.ok());
    if (c.fixed) {
      EXPECT_TRUE(core::Is(err, *c.fixed)) << err.Message();
    } else {
      EXPECT_EQ(err.Message(), c.message);
    }
    // The constructor gets the untouched case format and must fail on the same input.
    EXPECT_FALSE(NewCustomProcessor(c.cf).err.ok());
  }
}

TEST(CustomFormat, LayoutThatCannotReadItsOutput) {
  // Ten fraction digits print as nine, which the ten-digit element cannot
  // read back.
  CustomFormat cf("x", R"(\S+)", "15:04:05.0000000000");
  const core::Error err = cf.Validate();
  ASSERT_FALSE(err.ok());
  // rfind with start position 0 is a prefix test: it returns 0 only when the message begins with
  // the given text.
  EXPECT_EQ(err.Message().rfind("Invalid time format: parsing time ", 0), 0u) << err.Message();
  // The error must carry a wrapped cause rather than only its own message.
  EXPECT_TRUE(err.Unwrap());
}

// After a successful Validate, YearMissing and DateMissing report which parts the layout lacks.
// Per the cases, a month-day layout lacks only the year, a "__2" day layout also lacks only the
// year, and a time-only layout lacks both.
TEST(CustomFormat, MissingPartsComeFromTheLayout) {
  struct Case {
    const char* layout;
    const char* regex;
    bool yearMissing, dateMissing;
  };
  const Case cases[] = {
      {"15:04:05", R"(\d\d:\d\d:\d\d)", true, true},
      {"Jan _2 15:04:05", R"(\w+\s+\d+ \d\d:\d\d:\d\d)", true, false},
      {"01/02 15:04", R"(\d\d/\d\d \d\d:\d\d)", true, false},
      {"__2 15:04", R"(\d+ \d\d:\d\d)", true, false},
      {"2006-01-02 15:04", R"(\d{4}-\d\d-\d\d \d\d:\d\d)", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    CustomFormat cf("x", c.regex, c.layout);
    ASSERT_TRUE(cf.Validate().ok());
    EXPECT_EQ(cf.YearMissing(), c.yearMissing);
    EXPECT_EQ(cf.DateMissing(), c.dateMissing);
  }
}

// A time-only layout takes today's date in the finder's zone, with the
// parsed wall-clock time, on both sides of New York's spring-forward
// (2026-03-08 07:00 UTC, 02:00 EST -> 03:00 EDT).
TEST(CustomProcessor, TimeOnlyAcrossDSTChange) {
  // Load returns an empty optional when the zone cannot be found, and the test stops there.
  auto ny = core::Location::Load("America/New_York");
  ASSERT_TRUE(ny.has_value());
  struct Case {
    const char* name;
    core::Time now;
    const char* text;
    const char* want;
  };
  // utc(d, h, m) gives 2026-03-d h:m UTC, which is the clock's now for one case.
  auto utc = [](int d, int h, int m) { return core::Time::Date(2026, 3, d, h, m, 0, 0, core::Location::UTC()); };
  // For example, 03:00 UTC on 8 March is 22:00 EST on 7 March, so today is still the 7th. A wall
  // time in the skipped hour, 02:30, comes out as 01:30 EST.
  const Case cases[] = {
      {"evening before, still 7 March in New York", utc(8, 3, 0), "21:15:00", "2026-03-07T21:15:00-05:00"},
      {"early morning before the change", utc(8, 6, 30), "01:15:00", "2026-03-08T01:15:00-05:00"},
      {"after the change", utc(8, 12, 0), "07:30:00", "2026-03-08T07:30:00-04:00"},
      {"after the change, a time from before it", utc(8, 12, 0), "01:30:00", "2026-03-08T01:30:00-05:00"},
      {"a wall time the change skips", utc(8, 12, 0), "02:30:00", "2026-03-08T01:30:00-05:00"},
      {"next day", utc(9, 12, 0), "07:30:00", "2026-03-09T07:30:00-04:00"},
  };
  // One processor serves every case. Only its window changes through SetWindow, so the date it
  // fills in follows each case's clock.
  auto [p, err] = NewCustomProcessor(CustomFormat("clock", R"(\d\d:\d\d:\d\d)", "15:04:05"));
  ASSERT_TRUE(err.ok()) << err.Message();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testsupport::FakeClock clock(c.now);
    TimestampWindow w;
    w.Now = clock.Func();
    p->SetWindow(w);
    const Extraction r = p->Extract(std::string("app: started at ") + c.text, *ny);
    ASSERT_TRUE(r.ok);
    // The prefix "app: started at " is 16 characters, so the time starts at offset 16.
    EXPECT_EQ(r.offset, 16);
    EXPECT_EQ(RFC3339(r.time), c.want);
  }
}

// The added processor takes the finder's New York zone and clock. At 12:00 UTC on 8 March the
// change has passed, so the result is in EDT. Offset 4 is where "@" begins in "job @07:30:00
// done".
TEST(CustomProcessor, ThroughTheFinderInAZone) {
  const testsupport::FakeClock clock(core::Time::Date(2026, 3, 8, 12, 0, 0, 0, UTC()));
  Config c;
  c.TSWindow.Now = clock.Func();
  auto [tg, err] = New(c);
  ASSERT_TRUE(err.ok());
  ASSERT_TRUE(tg.SetTimezone("America/New_York").ok());
  auto [p, perr] = NewCustomProcessor(CustomFormat("clock", R"(@\d\d:\d\d:\d\d)", "@15:04:05"));
  ASSERT_TRUE(perr.ok()) << perr.Message();
  ASSERT_TRUE(tg.AddProcessor(p).err.ok());
  const DebugExtractResult r = tg.DebugExtract("job @07:30:00 done");
  EXPECT_EQ(r.name, "clock");
  EXPECT_EQ(r.offset, 4);
  EXPECT_EQ(RFC3339(r.time), "2026-03-08T07:30:00-04:00");
}

TEST(CustomProcessor, MissingDateOrYearAtFixedTimes) {
  const core::Time newYear = core::Time::Date(2026, 1, 1, 10, 0, 0, 0, UTC());
  const core::Time noon = core::Time::Date(2026, 6, 1, 12, 0, 0, 0, UTC());
  struct Case {
    const char* name;
    CustomFormat cf;
    core::Time now;
    core::Duration past;
    std::string text;
    std::optional<std::string> want;
  };
  // At 2026-01-01 10:00 UTC, "Mar 5" would lie ahead, so it takes 2025. At noon on 1 June with a
  // one-hour window, 09:00 is three hours back and misses, while the later 11:45 candidate is
  // still found. A past delta of 0 sets no window, so the 2001 date passes.
  const Case cases[] = {
      // A month-day layout keeps its date on 1 January.
      {"month and day on new year's day", CustomFormat("md", R"(\w{3} [ \d]\d \d\d:\d\d:\d\d)", "Jan _2 15:04:05"),
       newYear, 0, "Jan  1 09:00:00", "2026-01-01T09:00:00Z"},
      {"month and day ahead: last year", CustomFormat("md", R"(\w{3} [ \d]\d \d\d:\d\d:\d\d)", "Jan _2 15:04:05"),
       newYear, 0, "Mar  5 10:00:00", "2025-03-05T10:00:00Z"},
      // The window applies to the completed time.
      {"time only inside a one-hour window", CustomFormat("t", R"(\d\d:\d\d:\d\d)", "15:04:05"), noon, core::Hour,
       "11:30:00", "2026-06-01T11:30:00Z"},
      {"time only outside a one-hour window", CustomFormat("t", R"(\d\d:\d\d:\d\d)", "15:04:05"), noon, core::Hour,
       "09:00:00", std::nullopt},
      {"first candidate outside, second inside", CustomFormat("t", R"(\d\d:\d\d:\d\d)", "15:04:05"), noon, core::Hour,
       "09:00:00 then 11:45:00", "2026-06-01T11:45:00Z"},
      {"a zone in the layout sets the day's zone", CustomFormat("tz", R"(\d\d:\d\d:\d\d [-+]\d{4})", "15:04:05 -0700"),
       noon, 0, "10:00:00 -0500", "2026-06-01T10:00:00-05:00"},
      {"full date unchanged", CustomFormat("d", R"(\d{4}-\d\d-\d\d \d\d:\d\d)", "2006-01-02 15:04"), noon, 0,
       "2001-02-03 04:05", "2001-02-03T04:05:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [p, err] = NewCustomProcessor(c.cf);
    ASSERT_TRUE(err.ok()) << err.Message();
    const testsupport::FakeClock clock(c.now);
    TimestampWindow w;
    w.MaxPastDelta = c.past;
    w.Now = clock.Func();
    p->SetWindow(w);
    // UTC is passed as the location, so a time without a zone in the layout comes out as Z.
    const Extraction r = p->Extract(c.text, UTC());
    // An empty want marks an expected miss, so ok must be false exactly then.
    ASSERT_EQ(r.ok, c.want.has_value());
    if (c.want) {
      EXPECT_EQ(RFC3339(r.time), *c.want);
    }
    // The accessors echo the format's fields, with ExtractionRegex returning cf.Regex.
    EXPECT_EQ(p->Name(), c.cf.Name);
    EXPECT_EQ(p->Format(), c.cf.Format);
    EXPECT_EQ(p->ExtractionRegex(), c.cf.Regex);
  }
}

TEST(PreExtractProcessor, CutsThePartFirst) {
  const std::string json = R"({"msg":"2020-01-01T00:00:00Z","ts":"2021-01-02T03:04:05Z"})";
  // The named group ts cuts out the value first, and only that part is parsed. The "msg" time from
  // 2020, which comes earlier in the text, is therefore never seen.
  auto [p, err] = NewCustomProcessor(CustomFormat("jsonts", "", "RFC3339", R"re("ts":"(?P<ts>[^"]+)")re"));
  ASSERT_TRUE(err.ok()) << err.Message();
  EXPECT_EQ(p->Name(), "jsonts");
  // Format gives the built-in's layout string, not the name "RFC3339".
  EXPECT_EQ(p->Format(), "2006-01-02T15:04:05Z07:00");

  const Extraction r = p->Extract(json, UTC());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2021-01-02T03:04:05Z");
  // The offset counts from the start of the whole text, not from the cut part.
  EXPECT_EQ(r.offset, static_cast<int64_t>(json.find("2021")));
  // Match is the inner processor's, on the whole text.
  EXPECT_EQ(p->Match(json).start, static_cast<int64_t>(json.find("2020")));

  // Nothing extracted, or an empty part: a miss.
  EXPECT_FALSE(p->Extract(R"({"msg":"2020-01-01T00:00:00Z"})", UTC()).ok);
  // The group matches but captures nothing, and that empty part is a miss.
  EXPECT_FALSE(p->Extract(R"({"ts":""})", UTC()).ok);

  // With a custom expression inside, and an unset group.
  auto [k, kerr] = NewCustomProcessor(CustomFormat("kv", R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)", "2006-01-02 15:04:05",
                                                   R"(at=(?P<v>\d{4}-\d\d-\d\d \S+)|nothing)"));
  ASSERT_TRUE(kerr.ok()) << kerr.Message();
  // "x=1 at=" is 7 characters, so the group, and with it the time, starts at offset 7.
  const Extraction kr = k->Extract("x=1 at=2021-01-02 03:04:05 y", UTC());
  ASSERT_TRUE(kr.ok);
  EXPECT_EQ(kr.offset, 7);
  // The "nothing" branch matches first and leaves group v unset. That is a miss, even though the
  // text contains a date the inner expression would find.
  EXPECT_FALSE(k->Extract("nothing 2021-01-02 03:04:05", UTC()).ok);
}

TEST(PreExtractProcessor, BuiltinInstanceIsItsOwn) {
  // A custom format on a built-in gets its own instance: its window does not
  // reach the default finder's processor.
  auto [p, err] = NewCustomProcessor(CustomFormat("sys", "", "Syslog", R"(msg=(?P<m>.+))"));
  ASSERT_TRUE(err.ok());
  const testsupport::FakeClock clock(core::Time::Date(2026, 6, 1, 12, 0, 0, 0, UTC()));
  TimestampWindow w;
  w.MaxPastDelta = core::Hour;
  w.Now = clock.Func();
  p->SetWindow(w);
  // At noon on 1 June with a one-hour window, "Jan  2" cannot fall inside, so this instance
  // misses.
  EXPECT_FALSE(p->Extract("msg=Jan  2 15:04:05", UTC()).ok);
  // The default finder's Syslog processor still extracts the same time, so SetWindow did not
  // change it.
  EXPECT_TRUE(DefaultFinder().GetProcessor("Syslog")->Extract("Jan  2 15:04:05", UTC()).ok);
}

}  // namespace
}  // namespace timegrinder
