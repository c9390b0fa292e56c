// The finder: processor order, rotation from the last hit, the override, the
// left-most seeding, added processors and locations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/duration.h"
#include "core/gofmt.h"
#include "core/gotime.h"
#include "helpers.h"
#include "support/fake_clock.h"
#include "timegrinder/custom.h"
#include "timegrinder/timegrinder.h"

namespace timegrinder {
namespace {

using tgtest::UTC;

// A fixed clock for every finder here: 2026-03-15 12:00:00 UTC.
Config FixedConfig(Config c = {}) {
  static const testsupport::FakeClock clock(core::Time::Date(2026, 3, 15, 12, 0, 0, 0, UTC()));
  c.TSWindow.Now = clock.Func();
  return c;
}

TimeGrinder MustNew(Config c = {}) {
  auto [tg, err] = New(FixedConfig(std::move(c)));
  EXPECT_TRUE(err.ok()) << err.Message();
  return std::move(tg);
}

using tgtest::RFC3339;

TEST(New, BuiltinOrder) {
  const std::vector<std::string> want = {"AnsiC",
                                         "Unix",
                                         "Ruby",
                                         "RFC822",
                                         "RFC822Z",
                                         "RFC850",
                                         "RFC1123",
                                         "RFC1123Z",
                                         "RFC3339",
                                         "RFC3339Nano",
                                         "Apache",
                                         "ApacheNoTz",
                                         "Syslog",
                                         "SyslogFile",
                                         "SyslogFileTZ",
                                         "DPKG",
                                         "NGINX",
                                         "UnixMilli",
                                         "ZonelessRFC3339",
                                         "SyslogVariant",
                                         "UnpaddedDateTime",
                                         "UnpaddedMilliDateTime",
                                         "UK",
                                         "Ostrelix",
                                         "Bind",
                                         "LDAP",
                                         "UnixSeconds",
                                         "UnixMs",
                                         "UnixNano",
                                         "DirectAdmin",
                                         "OstrelixTimePicker"};
  TimeGrinder tg = MustNew();
  std::vector<std::string> got;
  for (const auto& p : tg.Processors()) got.emplace_back(p->Name());
  EXPECT_EQ(got, want);
  EXPECT_EQ(tg.Loc(), UTC());
}

TEST(TimeGrinder, RotationStartsAtTheLastHit) {
  const std::string mixed = "Dec 14 13:16:51 host: ts=2021-01-02T03:04:05Z";  // Syslog (12) and RFC3339 (8)
  const std::string syslog = "Dec 14 13:16:51 host app[12]: started";         // Syslog only
  const std::string rfc3339 = "ts=2021-01-02T03:04:05Z";                       // RFC3339 only
  const std::string picker = "01/02/2006 3:04:05 PM";                           // the last processor
  const std::string ansic = "Mon Jan  2 15:04:05 2006";                         // AnsiC (0) and Syslog (12)
  struct Step {
    const char* name;
    std::string text;
    std::string processor;  // empty: a miss
    std::string time;
  };
  const std::vector<Step> steps = {
      {"from 0 the earlier processor wins", mixed, "RFC3339", "2021-01-02T03:04:05Z"},
      {"only Syslog", syslog, "Syslog", "2025-12-14T13:16:51Z"},
      {"Syslog is tried first now", mixed, "Syslog", "2025-12-14T13:16:51Z"},
      {"wraps past the end to reach RFC3339", rfc3339, "RFC3339", "2021-01-02T03:04:05Z"},
      {"RFC3339 is tried first now", mixed, "RFC3339", "2021-01-02T03:04:05Z"},
      {"an empty text misses", "", "", ""},
      {"only Syslog again", syslog, "Syslog", "2025-12-14T13:16:51Z"},
      {"a miss returns to 0", "no timestamp here", "", ""},
      {"from 0 again", mixed, "RFC3339", "2021-01-02T03:04:05Z"},
      {"the last processor", picker, "OstrelixTimePicker", "2006-01-02T15:04:05Z"},
      {"from the last index to 0", ansic, "AnsiC", "2006-01-02T15:04:05Z"},
  };
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "DebugExtract" : "Extract");
    TimeGrinder tg = MustNew();
    for (const Step& s : steps) {
      SCOPED_TRACE(s.name);
      if (debug) {
        const DebugExtractResult r = tg.DebugExtract(s.text);
        EXPECT_TRUE(r.err.ok());
        EXPECT_EQ(r.name, s.processor);
        if (!s.processor.empty()) {
          EXPECT_EQ(RFC3339(r.time), s.time);
        }
        if (s.processor.empty()) {
          EXPECT_EQ(r.offset, -1);
        }
      } else {
        const ExtractResult r = tg.Extract(s.text);
        EXPECT_TRUE(r.err.ok());
        EXPECT_EQ(r.ok, !s.processor.empty());
        if (r.ok) {
          EXPECT_EQ(RFC3339(r.time), s.time);
        }
      }
    }
  }
  // Reset goes back to the first processor.
  TimeGrinder tg = MustNew();
  ASSERT_EQ(tg.DebugExtract(syslog).name, "Syslog");
  tg.Reset();
  EXPECT_EQ(tg.DebugExtract(mixed).name, "RFC3339");
}

TEST(TimeGrinder, MatchAndDebugMatch) {
  TimeGrinder tg = MustNew();
  const MatchSpan m = tg.Match("host 2021-01-02T03:04:05Z x");
  EXPECT_TRUE(m.ok);
  EXPECT_EQ(m.start, 5);
  EXPECT_EQ(m.end, 25);

  // RFC3339's match stops at the sign of a colon offset and does not parse;
  // SyslogFile's match does.
  const DebugMatchResult d = tg.DebugMatch("2021-01-02T03:04:05+01:00 host");
  EXPECT_TRUE(d.ok);
  EXPECT_EQ(d.name, "SyslogFile");
  EXPECT_EQ(d.start, 0);
  EXPECT_EQ(d.end, 25);
  EXPECT_EQ(RFC3339(d.time), "2021-01-02T03:04:05+01:00");

  const DebugMatchResult miss = tg.DebugMatch("nothing");
  EXPECT_FALSE(miss.ok);
  EXPECT_EQ(miss.name, "");
  EXPECT_FALSE(tg.Match("nothing").ok);
}

TEST(TimeGrinder, Override) {
  const std::string both = "2021-01-02T03:04:05Z 2021-01-03 03:04:05";  // RFC3339 at 0, DPKG at 21
  const std::string rfcOnly = "ts=2021-01-02T03:04:05Z";
  Config c;
  c.FormatOverride = "DPKG";
  TimeGrinder tg = MustNew(c);
  auto [op, operr] = tg.OverrideProcessor();
  ASSERT_TRUE(operr.ok());
  EXPECT_EQ(op->Name(), "DPKG");

  // The override is tried before the list.
  ExtractResult r = tg.Extract(both);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2021-01-03T03:04:05Z");
  DebugExtractResult d = tg.DebugExtract(both);
  EXPECT_EQ(d.name, "DPKG");
  EXPECT_EQ(d.offset, 21);
  MatchSpan m = tg.Match(both);
  EXPECT_EQ(m.start, 21);
  EXPECT_EQ(m.end, 40);
  DebugMatchResult dm = tg.DebugMatch(both);
  EXPECT_TRUE(dm.ok);
  EXPECT_EQ(dm.name, "DPKG");
  EXPECT_EQ(RFC3339(dm.time), "2021-01-03T03:04:05Z");

  // When it misses, Extract and Match go on through the list; the debug
  // forms report the override's miss and try nothing else.
  r = tg.Extract(rfcOnly);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2021-01-02T03:04:05Z");
  EXPECT_TRUE(tg.Match(rfcOnly).ok);
  d = tg.DebugExtract(rfcOnly);
  EXPECT_EQ(d.name, "");
  EXPECT_EQ(d.offset, -1);
  dm = tg.DebugMatch(rfcOnly);
  EXPECT_FALSE(dm.ok);
  EXPECT_EQ(dm.name, "");
  EXPECT_EQ(dm.start, -1);
}

TEST(TimeGrinder, OverrideNames) {
  struct Case {
    const char* name;
    bool validates;  // ValidateFormatOverride: the fixed list, any case
    bool sets;       // SetFormatOverride: the finder's processors, exact
  };
  const Case cases[] = {
      {"AnsiC", true, true},
      {"ansic", true, false},
      {"UNIXSECONDS", true, false},
      {"UnixSecond\u017f", true, false},  // LONG S folds to s
      {"OstrelixTimePicker", false, true},
      {"Syslogx", false, false},
      {"", false, true},  // an empty override is none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Error verr = ValidateFormatOverride(c.name);
    EXPECT_EQ(verr.ok(), c.validates);
    if (!c.validates) {
      EXPECT_EQ(verr.Message(), std::string(c.name) + " Is not a valid timestamp name");
    }

    TimeGrinder tg = MustNew();
    const core::Error serr = tg.SetFormatOverride(c.name);
    EXPECT_EQ(serr.ok(), c.sets);
    if (!c.sets) {
      EXPECT_EQ(serr.Message(), core::Sprintf("override %q not found", c.name));
    }
    auto [op, operr] = tg.OverrideProcessor();
    if (c.sets && *c.name != '\0') {
      ASSERT_TRUE(operr.ok());
      EXPECT_EQ(op->Name(), c.name);
      EXPECT_EQ(tg.config().FormatOverride, c.name);
    } else {
      EXPECT_EQ(operr.Message(), "No override processor set");
    }

    // New returns the finder even when the override is unknown.
    Config cfg;
    cfg.FormatOverride = c.name;
    auto [tg2, nerr] = New(cfg);
    EXPECT_EQ(nerr.ok(), c.sets);
    EXPECT_EQ(tg2.Processors().size(), 31u);
    EXPECT_TRUE(tg2.Extract("2021-01-02 03:04:05").ok);
  }
}

TEST(TimeGrinder, LeftMostSeeding) {
  const std::string example = "1600000000 2021-01-02T03:04:05Z";

  // The seeding picks UnixSeconds (offset 0) over RFC3339 (offset 11).
  Config seeded;
  seeded.EnableLeftMostSeed = true;
  TimeGrinder tg = MustNew(seeded);
  EXPECT_FALSE(tg.Extract("no timestamp yet").ok);  // seeding stays pending
  ExtractResult r = tg.Extract(example);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2020-09-13T12:26:40Z");
  // Done once: a later text is searched from UnixSeconds on, which reaches
  // RFC3339 (2022) before DPKG (2021, further left).
  r = tg.Extract("x 2021-01-02 03:04:05 and 2022-02-03T04:05:06Z");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2022-02-03T04:05:06Z");

  // Without the seeding the list order decides.
  TimeGrinder plain = MustNew();
  r = plain.Extract(example);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2021-01-02T03:04:05Z");

  // On equal offsets the earlier processor stays: DPKG (15) before
  // UnpaddedDateTime (20).
  TimeGrinder tie = MustNew(seeded);
  EXPECT_EQ(tie.DebugExtract("2021-01-02 03:04:05 x").name, "DPKG");

  // Match seeds by Extract too.
  TimeGrinder byMatch = MustNew(seeded);
  const MatchSpan m = byMatch.Match(example);
  EXPECT_TRUE(m.ok);
  EXPECT_EQ(m.start, 0);
  EXPECT_EQ(m.end, 10);
}

TEST(TimeGrinder, AddProcessor) {
  const testsupport::FakeClock clock(core::Time::Date(2026, 3, 15, 12, 0, 0, 0, UTC()));
  Config c;
  c.TSWindow.MaxPastDelta = core::Hour;
  c.TSWindow.Now = clock.Func();
  auto [tg, err] = New(c);
  ASSERT_TRUE(err.ok());

  auto [dup, duperr] = tg.AddProcessor(NewSyslogProcessor());
  EXPECT_EQ(duperr.Message(), "Name collision, processor name Syslog already present");
  EXPECT_EQ(tg.Processors().size(), 31u);
  EXPECT_TRUE(core::Is(tg.AddProcessor(nullptr).err, ErrNilProcessor));

  auto [p, perr] = NewCustomProcessor(CustomFormat("apptime", R"(T=\d\d:\d\d:\d\d)", "T=15:04:05"));
  ASSERT_TRUE(perr.ok()) << perr.Message();
  auto [idx, aerr] = tg.AddProcessor(p);
  ASSERT_TRUE(aerr.ok());
  EXPECT_EQ(idx, 0);
  EXPECT_EQ(tg.Processors().size(), 32u);
  EXPECT_EQ(tg.Processors()[0], p);  // shared with the caller
  EXPECT_EQ(tg.GetProcessor("apptime"), p);
  EXPECT_EQ(tg.GetProcessor("nope"), nullptr);

  // The finder's window and clock reached the added processor.
  ExtractResult r = tg.Extract("T=11:30:00");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2026-03-15T11:30:00Z");
  EXPECT_FALSE(tg.Extract("T=09:00:00").ok);
}

TEST(TimeGrinder, Locations) {
  TimeGrinder tg = MustNew();
  ASSERT_TRUE(tg.SetTimezone("America/New_York").ok());
  EXPECT_EQ(tg.Loc()->Name(), "America/New_York");
  ExtractResult r = tg.Extract("ts=2021-01-02T03:04:05.123 msg=hello");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RFC3339(r.time), "2021-01-02T03:04:05.123-05:00");

  const core::Error err = tg.SetTimezone("Nowhere/Atlantis");
  EXPECT_EQ(err.Message(), "unknown time zone Nowhere/Atlantis");
  EXPECT_EQ(tg.Loc()->Name(), "America/New_York");

  ASSERT_TRUE(tg.SetTimezone("").ok());
  EXPECT_EQ(tg.Loc(), UTC());
  tg.SetLocalTime();
  EXPECT_EQ(tg.Loc(), core::Location::Local());
  tg.SetUTC();
  EXPECT_EQ(tg.Loc(), UTC());
}

// A macOS unified-log line ("2026-12-14 13:16:51.123456-0800") has no
// built-in format of its own: DPKG is the first to recognise it and reads the
// date and time only, so the fraction and the offset are lost and the wall
// time is taken in the finder's location.
TEST(TimeGrinder, UnifiedLogLineIsReadAsDPKG) {
  TimeGrinder tg = MustNew();
  ASSERT_TRUE(tg.SetTimezone("America/Los_Angeles").ok());
  const DebugExtractResult r = tg.DebugExtract("2026-12-14 13:16:51.123456-0800 0x1a2b Default kernel: event");
  EXPECT_EQ(r.name, "DPKG");
  EXPECT_EQ(r.offset, 0);
  EXPECT_EQ(RFC3339(r.time), "2026-12-14T13:16:51-08:00");
}

// A fraction may have any number of digits: the nanoseconds are kept and
// finer digits dropped (a layout alone takes at most nine).
TEST(TimeGrinder, LongFractionsAreFound) {
  struct Case {
    const char* text;
    const char* want;
    int64_t offset;
  } cases[] = {
      {"2026-12-14T13:16:51.1234567890123Z", "2026-12-14T13:16:51.123456789Z", 0},
      {"at 2026-12-14T13:16:51.1234567891234+01:00 x", "2026-12-14T13:16:51.123456789+01:00", 3},
      {"started=2026-10-10T10:10:10.1010101010", "2026-10-10T10:10:10.101010101Z", 8},
      {"2026-12-14T13:16:51.1234567890Z and nine more", "2026-12-14T13:16:51.123456789Z", 0},
  };
  TimeGrinder tg = MustNew();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DebugExtractResult r = tg.DebugExtract(c.text);
    ASSERT_FALSE(r.name.empty());
    EXPECT_EQ(RFC3339(r.time), c.want);
    EXPECT_EQ(r.offset, c.offset);
  }
}

TEST(TimeGrinder, EmptyFinderFindsNothing) {
  TimeGrinder tg;
  EXPECT_FALSE(tg.Extract("2021-01-02 03:04:05").ok);
  EXPECT_FALSE(tg.Match("2021-01-02 03:04:05").ok);
  EXPECT_FALSE(tg.DebugMatch("2021-01-02 03:04:05").ok);
}

}  // namespace
}  // namespace timegrinder
