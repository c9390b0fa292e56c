// Processors: the window, the year fix, the candidate loop and the text
// forms, at fixed times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/duration.h"
#include "core/gotime.h"
#include "helpers.h"
#include "support/fake_clock.h"
#include "timegrinder/timegrinder.h"
#include "timegrinder/timegrinder_internal.h"

namespace timegrinder {
namespace {

using core::Hour;
using core::Minute;
using core::Second;

using tgtest::UTC;

// A whole-second time in loc, UTC unless given.
core::Time At(int64_t y, int mo, int d, int h, int mi, int s, const core::Location* loc = UTC()) {
  return core::Time::Date(y, mo, d, h, mi, s, 0, loc);
}

// A delta of 0 leaves that side of the window unbounded, as the "unlimited" cases below show.
TimestampWindow Window(const testsupport::FakeClock& clock, core::Duration past = 0, core::Duration future = 0) {
  TimestampWindow w;
  w.MaxPastDelta = past;
  w.MaxFutureDelta = future;
  w.Now = clock.Func();
  return w;
}

TEST(TimestampWindow, BoundsAreInclusive) {
  const testsupport::FakeClock clock(At(2026, 6, 1, 12, 0, 0));
  const core::Time now = clock.Now();
  struct Case {
    const char* name;
    core::Duration past, future;
    core::Time t;
    bool valid;
  };
  // Each case bounds one side. For example, a past bound of one hour accepts now minus exactly 60
  // minutes and refuses a time one nanosecond older.
  const Case cases[] = {
      {"61 minutes old", Hour, 0, now.Add(-61 * Minute), false},
      {"59 minutes old", Hour, 0, now.Add(-59 * Minute), true},
      {"exactly at the past bound", Hour, 0, now.Add(-Hour), true},
      {"a nanosecond past the bound", Hour, 0, now.Add(-Hour - 1), false},
      {"future unlimited", Hour, 0, now.Add(1000 * Hour), true},
      {"exactly at the future bound", 0, Hour, now.Add(Hour), true},
      {"a nanosecond beyond the future bound", 0, Hour, now.Add(Hour + 1), false},
      {"past unlimited", 0, Hour, now.Add(-1000 * Hour), true},
      {"no window accepts year 1", 0, 0, core::Time(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TimestampWindow w = Window(clock, c.past, c.future);
    // The window counts as enabled as soon as either delta is non-zero.
    EXPECT_EQ(w.Enabled(), c.past != 0 || c.future != 0);
    EXPECT_EQ(w.Valid(c.t), c.valid);
    // Override replaces exactly the times the window refuses.
    EXPECT_TRUE(w.Override(c.t).Equal(c.valid ? c.t : now));
  }
}

// The year fix through the Syslog format (no year in its text), at fixed
// current times around year ends and leap days.
TEST(SyslogProcessor, YearInference) {
  struct Case {
    const char* name;
    core::Time now;
    const char* text;
    core::Time want;
  };
  // Around now, a candidate up to exactly 25 hours ahead keeps the current year. Jun 2 01:00:01
  // seen at Jun 1 00:00 is 25 h 1 s ahead, so it goes back to 2025. A Feb 29 that falls in a
  // common year comes out as 1 March.
  const Case cases[] = {
      {"earlier this year", At(2026, 3, 10, 12, 0, 0), "Jan  2 15:04:05", At(2026, 1, 2, 15, 4, 5)},
      {"new year's eve seen on new year's day", At(2026, 1, 1, 10, 0, 0), "Dec 31 23:59:59",
       At(2025, 12, 31, 23, 59, 59)},
      {"20 hours ahead stays in this year", At(2026, 6, 1, 0, 0, 0), "Jun  1 20:00:00", At(2026, 6, 1, 20, 0, 0)},
      {"exactly 25 hours ahead stays", At(2026, 6, 1, 0, 0, 0), "Jun  2 01:00:00", At(2026, 6, 2, 1, 0, 0)},
      {"a second beyond 25 hours goes back a year", At(2026, 6, 1, 0, 0, 0), "Jun  2 01:00:01",
       At(2025, 6, 2, 1, 0, 1)},
      // The fix only ever steps back: a time just past midnight seen shortly
      // before it lands in the current year, not the next.
      {"new year's day seen on new year's eve", At(2025, 12, 31, 23, 0, 0), "Jan  1 00:30:00",
       At(2025, 1, 1, 0, 30, 0)},
      {"29 February in a common year becomes 1 March", At(2026, 3, 10, 0, 0, 0), "Feb 29 10:00:00",
       At(2026, 3, 1, 10, 0, 0)},
      {"29 February in a leap year", At(2028, 3, 1, 0, 0, 0), "Feb 29 10:00:00", At(2028, 2, 29, 10, 0, 0)},
      {"29 February ahead goes back to the previous leap year", At(2029, 1, 10, 0, 0, 0), "Feb 29 10:00:00",
       At(2028, 2, 29, 10, 0, 0)},
  };
  // One processor serves every case, and each case sets its own window on a fresh clock before
  // extracting.
  auto p = NewSyslogProcessor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testsupport::FakeClock clock(c.now);
    p->SetWindow(Window(clock));
    const Extraction r = p->Extract(c.text, UTC());
    ASSERT_TRUE(r.ok);
    // Comparing formatted strings keeps the zone in the comparison and makes a mismatch readable.
    EXPECT_EQ(r.time.Format(core::layout::RFC3339Nano), c.want.Format(core::layout::RFC3339Nano));
  }
}

TEST(SyslogProcessor, YearInferenceInZone) {
  // 23:30 on 31 December in New York is already 1 January in UTC: the year
  // comes from the wall time in the zone.
  auto ny = core::Location::Load("America/New_York");
  ASSERT_TRUE(ny.has_value());
  const testsupport::FakeClock clock(At(2026, 1, 1, 4, 45, 0));  // 23:45 EST on 31 Dec 2025
  auto p = NewSyslogProcessor();
  p->SetWindow(Window(clock));
  const Extraction r = p->Extract("Dec 31 23:30:00 host app: x", *ny);
  ASSERT_TRUE(r.ok);
  // The wall time and the -05:00 offset come back in New York, in 2025.
  EXPECT_EQ(r.time.Format(core::layout::RFC3339), "2025-12-31T23:30:00-05:00");
}

TEST(SyslogProcessor, WindowSkipsCandidatesAndChecksTheFixedYear) {
  const testsupport::FakeClock clock(At(2026, 3, 10, 12, 0, 0));
  auto p = NewSyslogProcessor();
  // With now at 10 Mar 12:00, the accepted times run from 9 Mar 12:00 through 10 Mar 13:00.
  p->SetWindow(Window(clock, 24 * Hour, Hour));
  struct Case {
    const char* name;
    std::string text;
    bool ok;
    int64_t offset;
  };
  // Offset 25 is where the second timestamp starts: 15 characters of "Mar  5 10:00:00" plus 10 of
  // " retry of ". Mar 10 14:00 is two hours ahead, past the one-hour future bound.
  const Case cases[] = {
      {"inside the window", "Mar 10 01:00:00 host", true, 0},
      {"too old", "Mar  5 10:00:00 host", false, -1},
      {"too old, then a later candidate inside", "Mar  5 10:00:00 retry of Mar 10 11:00:00 ok", true, 25},
      {"more than the future delta ahead", "Mar 10 14:00:00 host", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Extraction r = p->Extract(c.text, UTC());
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.offset, c.offset);
  }
  // Match neither parses nor checks the window.
  const MatchSpan m = p->Match("Mar  5 10:00:00 host");
  EXPECT_TRUE(m.ok);
  EXPECT_EQ(m.start, 0);
  // end is exclusive: the 15-character timestamp fills bytes 0 to 14.
  EXPECT_EQ(m.end, 15);
}

// The layout processor's candidate loop: window refusals and the zero
// instant move on; a parse error or an exclusion ends the search.
TEST(LayoutProcessor, CandidateLoop) {
  // With Window(clock, Hour) the accepted range starts at 2 Jan 2021 11:00. The 11:30 candidate
  // passes and the 2020 dates are refused.
  const testsupport::FakeClock clock(At(2021, 1, 2, 12, 0, 0));
  struct Case {
    const char* name;
    std::shared_ptr<Processor> p;
    TimestampWindow w;
    std::string text;
    bool ok;
    int64_t offset;
    int64_t unix;
  };
  // Offsets count from the start of the text. "2020-01-02 03:04:05 retried " is 28 bytes and
  // "0001-01-01 00:00:00 " is 20. In the parse-error and exclusion cases a valid later candidate
  // exists but is never reached.
  const Case cases[] = {
      {"first outside the window, second inside", NewDPKGProcessor(), Window(clock, Hour),
       "2020-01-02 03:04:05 retried 2021-01-02 11:30:00 done", true, 28, At(2021, 1, 2, 11, 30, 0).Unix()},
      {"both outside", NewDPKGProcessor(), Window(clock, Hour), "2020-01-02 03:04:05 and 2020-06-02 03:04:05", false,
       -1, 0},
      {"zero instant is skipped", NewDPKGProcessor(), Window(clock), "0001-01-01 00:00:00 2021-01-02 03:04:05", true,
       20, At(2021, 1, 2, 3, 4, 5).Unix()},
      {"parse error ends the search", NewDPKGProcessor(), Window(clock), "2021-02-30 10:00:00 then 2021-01-02 03:04:05",
       false, -1, 0},
      {"exclusion ends the search", NewApacheNoTZProcessor(), Window(clock),
       "10/Oct/2000:13:55:36 -0700 and 11/Oct/2000:13:55:36", false, -1, 0},
      {"colon offset: RFC3339 stops at the sign", NewRFC3339Processor(), Window(clock), "2021-01-02T03:04:05+01:00",
       false, -1, 0},
      {"shorter than the minimum", NewUnixSecondsProcessor(), Window(clock), "16000000", false, -1, 0},
      {"Bind matches Sept but cannot parse it", NewBind(), Window(clock), "02-Sept-2006 15:04:05 02-Jan-2006 15:04:05",
       false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case holds its own processor from a factory call, so windows set here do not carry over
    // between cases.
    c.p->SetWindow(c.w);
    const Extraction r = c.p->Extract(c.text, UTC());
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.offset, c.offset);
    // The time is compared only on a hit.
    if (c.ok) {
      EXPECT_EQ(r.time.Unix(), c.unix);
    }
  }
}

TEST(NumericProcessors, Conversions) {
  struct Case {
    const char* name;
    std::shared_ptr<Processor> p;
    std::string text;
    bool ok;
    int64_t unix;
    int64_t nanos;
  };
  // 9999999999999 ms splits into 9999999999 s and 999 ms, that is 999000000 ns.
  // 9223372036854775807 ns is the largest int64, and one more nanosecond is a miss.
  const Case cases[] = {
      {"seconds", NewUnixSecondsProcessor(), "1600000000 x", true, 1600000000, 0},
      {"milliseconds: the same instant", NewUnixMsTimeProcessor(), "1600000000000", true, 1600000000, 0},
      {"milliseconds beyond the nanosecond range convert exactly", NewUnixMsTimeProcessor(), "9999999999999", true,
       9999999999, 999000000},
      {"nanoseconds at the 64-bit limit", NewUnixNanoTimeProcessor(), "9223372036854775807", true, 9223372036,
       854775807},
      {"nanoseconds beyond 64 bits", NewUnixNanoTimeProcessor(), "9223372036854775808", false, 0, 0},
      {"LDAP drops the part below a second", NewLDAPProcessor(), "132000000000009999", true, 1555526400, 0},
      {"decimal seconds", NewUnixMilliTimeProcessor(), "1600000000.25", true, 1600000000, 250000000},
      {"a letter after the fraction", NewUnixMilliTimeProcessor(), "1600000000.5x", true, 1600000000, 500000000},
      {"eleven digits", NewUnixSecondsProcessor(), "16000000001", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Extraction r = c.p->Extract(c.text, UTC());
    // ASSERT stops at a wrong hit or miss before the time fields are compared.
    ASSERT_EQ(r.ok, c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(r.time.Unix(), c.unix);
    EXPECT_EQ(r.time.Nanosecond(), c.nanos);
  }
}

TEST(NumericProcessors, WindowRefusalIsAMiss) {
  // Now is 1700000000 and the past bound is one hour. The 1600000000 candidate is 100000000
  // seconds old, so it is refused.
  const testsupport::FakeClock clock(core::Time::Unix(1700000000, 0, UTC()));
  auto p = NewUnixSecondsProcessor();
  p->SetWindow(Window(clock, Hour));
  const Extraction r = p->Extract("1600000000", UTC());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.offset, -1);
  // Match only finds the number.
  const MatchSpan m = p->Match("  1600000000 x");
  EXPECT_TRUE(m.ok);
  // The two leading spaces put start at 2, and the ten digits end before byte 12.
  EXPECT_EQ(m.start, 2);
  EXPECT_EQ(m.end, 12);
}

// The text forms read back as the same time: fractions keep their leading
// zeros.
TEST(ToString, FractionsArePadded) {
  struct Case {
    const char* name;
    std::shared_ptr<Processor> p;
    core::Time t;
    const char* want;
  };
  // UK always prints three fraction digits after a comma. UnixMilli prints nine. Unix(-2,
  // 500000000) is -1.5 s and prints as "-1.500000000". UnixMs drops 999999 ns instead of rounding
  // up to 124 ms.
  const Case cases[] = {
      {"UK 5 ms", NewUK(), core::Time::Date(2006, 1, 2, 15, 4, 5, 5000000, UTC()), "02/01/2006 15:04:05,005"},
      {"UK 120 ms", NewUK(), core::Time::Date(2006, 1, 2, 15, 4, 5, 120000000, UTC()), "02/01/2006 15:04:05,120"},
      {"UK no fraction", NewUK(), core::Time::Date(2006, 1, 2, 15, 4, 5, 0, UTC()), "02/01/2006 15:04:05,000"},
      {"UnixMilli 5 ms", NewUnixMilliTimeProcessor(), core::Time::Unix(1600000000, 5000000, UTC()),
       "1600000000.005000000"},
      {"UnixMilli 1 ns", NewUnixMilliTimeProcessor(), core::Time::Unix(1600000000, 1, UTC()), "1600000000.000000001"},
      {"UnixMilli before 1970", NewUnixMilliTimeProcessor(), core::Time::Unix(-2, 500000000, UTC()), "-1.500000000"},
      {"UnixMilli whole seconds before 1970", NewUnixMilliTimeProcessor(), core::Time::Unix(-2, 0, UTC()),
       "-2.000000000"},
      {"UnixMs", NewUnixMsTimeProcessor(), core::Time::Unix(1600000000, 123999999, UTC()), "1600000000123"},
      {"LDAP", NewLDAPProcessor(), core::Time::Unix(1555526400, 0, UTC()), "132000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.p->ToString(c.t), c.want);
  }
  // What UK and UnixMilli print for 5 ms reads back as 5 ms.
  for (auto p : {NewUK(), NewUnixMilliTimeProcessor()}) {
    SCOPED_TRACE(std::string(p->Name()));
    const core::Time t = core::Time::Unix(1600000000, 5000000, UTC());
    const Extraction r = p->Extract(p->ToString(t), UTC());
    ASSERT_TRUE(r.ok);
    // The read-back instant must lie within a microsecond of the 5 ms original.
    EXPECT_LT(std::abs(r.time.Sub(t)), core::Microsecond);
  }
}

TEST(UK, CommaFraction) {
  // The comma is read as the decimal separator of the seconds.
  const Extraction r = NewUK()->Extract("02/01/2006 15:04:05,123", UTC());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.time.Format(core::layout::RFC3339Nano), "2006-01-02T15:04:05.123Z");
}

TEST(InspectLayout, FindsGoLayoutElements) {
  struct Case {
    const char* layout;
    bool year, month, day, yearDay, hour, minute, second, dateOrTime;
  };
  // The cases show that a weekday, a zone name, an offset, AM/PM or a fraction alone set none of
  // the flags. "Janet" is not taken as a month, "__2" and "002" mark a day of the year, and "_2"
  // marks a day of the month.
  const Case cases[] = {
      {"Jan _2 15:04:05", false, true, true, false, true, true, true, true},
      {"15:04:05.000", false, false, false, false, true, true, true, true},
      {"2006-01-02T15:04:05Z07:00", true, true, true, false, true, true, true, true},
      {"060102", true, true, true, false, false, false, false, true},
      {"_2006", true, false, false, false, false, false, false, true},
      {"__2 3:04PM", false, false, false, true, true, true, false, true},
      {"2006.002", true, false, false, true, false, false, false, true},
      {"January", false, true, false, false, false, false, false, true},
      {"Janet", false, false, false, false, false, false, false, false},
      {"Monday MST -07:00", false, false, false, false, false, false, false, false},
      {"Z07 pm .999", false, false, false, false, false, false, false, false},
      {"foo", false, false, false, false, false, false, false, false},
      {"", false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    const internal::LayoutElements e = internal::InspectLayout(c.layout);
    EXPECT_EQ(e.year, c.year);
    EXPECT_EQ(e.month, c.month);
    EXPECT_EQ(e.day, c.day);
    EXPECT_EQ(e.yearDay, c.yearDay);
    EXPECT_EQ(e.hour, c.hour);
    EXPECT_EQ(e.minute, c.minute);
    EXPECT_EQ(e.second, c.second);
    EXPECT_EQ(e.HasDateOrTime(), c.dateOrTime);
  }
}

}  // namespace
}  // namespace timegrinder
