// Tests of the date module (core/gotime.h). Most cases come from Go itself:
// testdata/go_time_golden.tsv, written by tools/gotimegolden (see
// testdata/SOURCES.md), holds Go's results for parsing, formatting, Date,
// AddDate, the calendar accessors, Add/Sub and LoadLocation, and every row is
// checked. The tests below it cover what Go's table cannot: the local zone
// following TZ, caching and the zone lookups themselves.

#include "core/gotime.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/scoped_tz.h"
#include "support/tsv.h"

namespace core {
namespace {

using testsupport::ScopedTZ;

// ---- The golden table -------------------------------------------------------

struct Row {
  int line;
  std::vector<std::string> f;  // unescaped fields, the kind first
};

const std::map<std::string, std::vector<Row>>& Golden() {
  static const auto* table = [] {
    auto* t = new std::map<std::string, std::vector<Row>>();
    const auto lines = testsupport::tsv::ReadLines("testdata/go_time_golden.tsv");
    if (!lines) {
      ADD_FAILURE() << "cannot open testdata/go_time_golden.tsv (the tests run in tests/core)";
      return t;
    }
    for (const auto& line : *lines) {
      Row r{line.number, {}};
      for (const std::string& field : line.fields) r.f.push_back(testsupport::tsv::Unescape(field));
      (*t)[r.f[0]].push_back(std::move(r));
    }
    return t;
  }();
  return *table;
}

const std::vector<Row>& Rows(const std::string& kind) {
  static const std::vector<Row> kNone;
  auto it = Golden().find(kind);
  EXPECT_NE(it, Golden().end()) << "no rows of kind " << kind;
  return it == Golden().end() ? kNone : it->second;
}

int64_t I64(const std::string& s) {
  int64_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  EXPECT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << "bad number " << s;
  return v;
}

int Int(const std::string& s) { return static_cast<int>(I64(s)); }

// A location as the generator names it.
const Location* Loc(const std::string& spec) {
  if (spec == "Local") return Location::Local();
  if (spec.starts_with("Fixed:")) {
    const size_t colon = spec.find(':', 6);
    return Location::Fixed(spec.substr(6, colon - 6), Int(spec.substr(colon + 1)));
  }
  auto loc = Location::Load(spec);
  EXPECT_TRUE(loc.has_value()) << spec << ": " << loc.error().Message();
  return loc.value_or(Location::UTC());
}

// Checks unix, nsec, abbreviation and offset (fields from `i` on).
void ExpectZoned(const Time& t, const Row& r, size_t i) {
  EXPECT_EQ(t.Unix(), I64(r.f[i])) << "line " << r.line;
  EXPECT_EQ(t.Nanosecond(), I64(r.f[i + 1])) << "line " << r.line;
  const ZoneInfo z = t.Zone();
  EXPECT_EQ(z.abbr, r.f[i + 2]) << "line " << r.line;
  EXPECT_EQ(z.offset, Int(r.f[i + 3])) << "line " << r.line;
}

// The table's "Local" is TZ=America/New_York.
class GoTimeGolden : public ::testing::Test {
 protected:
  ScopedTZ tz_{"America/New_York"};
};

TEST_F(GoTimeGolden, Parse) {
  for (const Row& r : Rows("P")) {
    // P loc layout value ok unix nsec abbr offset kind locname | err text
    const std::string& spec = r.f[1];
    const Location* loc = spec == "Parse" ? nullptr : Loc(spec);
    const auto t = spec == "Parse" ? Parse(r.f[2], r.f[3]) : ParseInLocation(r.f[2], r.f[3], loc);
    const std::string where = "line " + std::to_string(r.line) + ": " + r.f[2] + " / " + r.f[3];
    if (r.f[4] == "err") {
      EXPECT_FALSE(t.has_value()) << where;
      if (!t) {
        EXPECT_EQ(t.error().Message(), r.f[5]) << where;
      }
      continue;
    }
    ASSERT_TRUE(t.has_value()) << where << ": " << t.error().Message();
    ExpectZoned(*t, r, 5);
    const std::string& kind = r.f[9];
    if (kind == "utc") {
      EXPECT_EQ(t->Loc(), Location::UTC()) << where;
    } else if (kind == "local") {
      EXPECT_EQ(t->Loc(), Location::Local()) << where;
    } else if (kind == "in") {
      EXPECT_EQ(t->Loc(), loc) << where;
    } else {
      EXPECT_EQ(t->Loc()->kind(), Location::Kind::kFixed) << where;
    }
    EXPECT_EQ(t->Loc()->Name(), r.f[10]) << where;
  }
}

TEST_F(GoTimeGolden, Format) {
  std::string buf;
  for (const Row& r : Rows("F")) {
    // F loc unix nsec layout text
    const Time t = Time::Unix(I64(r.f[2]), I64(r.f[3]), Loc(r.f[1]));
    EXPECT_EQ(t.Format(r.f[4]), r.f[5]) << "line " << r.line;
    buf = "x";
    t.AppendFormat(buf, r.f[4]);
    EXPECT_EQ(buf, "x" + r.f[5]) << "line " << r.line;
  }
}

TEST_F(GoTimeGolden, Date) {
  for (const Row& r : Rows("D")) {
    // D loc y mon d h min s nsec   unix nsec abbr offset
    const Time t = Time::Date(I64(r.f[2]), Int(r.f[3]), Int(r.f[4]), Int(r.f[5]), Int(r.f[6]), Int(r.f[7]), I64(r.f[8]),
                              Loc(r.f[1]));
    ExpectZoned(t, r, 9);
    EXPECT_EQ(t.Loc(), Loc(r.f[1]));
  }
}

TEST_F(GoTimeGolden, AddDate) {
  for (const Row& r : Rows("A")) {
    // A loc unix nsec years months days   unix nsec abbr offset
    const Time base = Time::Unix(I64(r.f[2]), I64(r.f[3]), Loc(r.f[1]));
    ExpectZoned(base.AddDate(Int(r.f[4]), Int(r.f[5]), Int(r.f[6])), r, 7);
  }
}

TEST_F(GoTimeGolden, Accessors) {
  for (const Row& r : Rows("C")) {
    // C loc unix nsec   year month day hour min sec weekday yday abbr offset dst unixnano
    const Time t = Time::Unix(I64(r.f[2]), I64(r.f[3]), Loc(r.f[1]));
    const std::string where = "line " + std::to_string(r.line);
    EXPECT_EQ(t.Year(), I64(r.f[4])) << where;
    EXPECT_EQ(t.Month(), Int(r.f[5])) << where;
    EXPECT_EQ(t.Day(), Int(r.f[6])) << where;
    EXPECT_EQ(t.Hour(), Int(r.f[7])) << where;
    EXPECT_EQ(t.Minute(), Int(r.f[8])) << where;
    EXPECT_EQ(t.Second(), Int(r.f[9])) << where;
    EXPECT_EQ(t.Weekday(), Int(r.f[10])) << where;
    EXPECT_EQ(t.YearDay(), Int(r.f[11])) << where;
    EXPECT_EQ(t.Zone().abbr, r.f[12]) << where;
    EXPECT_EQ(t.Zone().offset, Int(r.f[13])) << where;
    EXPECT_EQ(t.Zone().dst, r.f[14] == "true") << where;
    EXPECT_EQ(t.UnixNano(), I64(r.f[15])) << where;
    const Civil c = t.ToCivil();
    EXPECT_EQ(c.year, t.Year()) << where;
    EXPECT_EQ(c.month, t.Month()) << where;
    EXPECT_EQ(c.day, t.Day()) << where;
    EXPECT_EQ(c.hour * 3600 + c.minute * 60 + c.second, t.Hour() * 3600 + t.Minute() * 60 + t.Second()) << where;
    EXPECT_EQ(c.offset, t.Zone().offset) << where;
  }
}

TEST_F(GoTimeGolden, AddAndSub) {
  for (const Row& r : Rows("ADD")) {
    const Time t = Time::Unix(I64(r.f[1]), I64(r.f[2]), Location::UTC()).Add(I64(r.f[3]));
    EXPECT_EQ(t.Unix(), I64(r.f[4])) << "line " << r.line;
    EXPECT_EQ(t.Nanosecond(), I64(r.f[5])) << "line " << r.line;
  }
  for (const Row& r : Rows("SUB")) {
    const Time t = Time::Unix(I64(r.f[1]), I64(r.f[2]), Location::UTC());
    const Time u = Time::Unix(I64(r.f[3]), I64(r.f[4]), Location::UTC());
    EXPECT_EQ(t.Sub(u), I64(r.f[5])) << "line " << r.line;
  }
}

TEST_F(GoTimeGolden, Load) {
  for (const Row& r : Rows("L")) {
    auto loc = Location::Load(r.f[1]);
    if (r.f[2] == "ok") {
      ASSERT_TRUE(loc.has_value()) << "line " << r.line << ": " << loc.error().Message();
      EXPECT_EQ((*loc)->Name(), r.f[3]) << "line " << r.line;
    } else {
      ASSERT_FALSE(loc.has_value()) << "line " << r.line;
      EXPECT_EQ(loc.error().Message(), r.f[3]) << "line " << r.line;
    }
  }
}

// ---- The local zone ---------------------------------------------------------

// Unsets TZ for one test and restores it afterwards.
class ScopedNoTZ {
 public:
  ScopedNoTZ() {
    if (const char* old = std::getenv("TZ")) old_ = old;
    unsetenv("TZ");
  }
  ~ScopedNoTZ() {
    if (old_) setenv("TZ", old_->c_str(), 1);
  }
  ScopedNoTZ(const ScopedNoTZ&) = delete;
  ScopedNoTZ& operator=(const ScopedNoTZ&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(GoTimeLocal, FollowsTZ) {
  struct Case {
    const char* name;
    const char* tz;
    const char* want_name;
    const char* want_abbr;  // at 2023-11-14T22:13:20Z
    int want_offset;
  };
  const Case cases[] = {
      {"zone name", "America/New_York", "America/New_York", "EST", -5 * 3600},
      {"colon prefix", ":Europe/London", "Europe/London", "GMT", 0},
      {"absolute path", "/usr/share/zoneinfo/Asia/Kolkata", "/usr/share/zoneinfo/Asia/Kolkata", "IST", 19800},
      {"empty is UTC", "", "UTC", "UTC", 0},
      {"UTC", "UTC", "UTC", "UTC", 0},
      {"unknown zone falls back to UTC", "Nowhere/Zone", "UTC", "UTC", 0},
      // Go reads zone files only; a POSIX rule string is not one.
      {"POSIX rule is not a zone", "JST-9", "UTC", "UTC", 0},
      {"half-hour daylight time", "Australia/Lord_Howe", "Australia/Lord_Howe", "+11", 11 * 3600},
  };
  for (const Case& c : cases) {
    ScopedTZ tz(c.tz);
    const Location* local = Location::Local();
    EXPECT_EQ(local->Name(), c.want_name) << c.name;
    const ZoneInfo z = local->Lookup(1700000000);
    EXPECT_EQ(z.abbr, c.want_abbr) << c.name;
    EXPECT_EQ(z.offset, c.want_offset) << c.name;
    // Times in Local keep the one Local pointer and show the current zone.
    const Time t = Time::Unix(1700000000, 0);
    EXPECT_EQ(t.Loc(), local) << c.name;
    EXPECT_EQ(t.Zone().offset, c.want_offset) << c.name;
    EXPECT_EQ(Location::Load("Local").value(), local) << c.name;
  }
}

TEST(GoTimeLocal, UnsetTZReadsEtcLocaltime) {
  ScopedNoTZ none;
  const Location* local = Location::Local();
  auto etc = Location::Load("Etc/UTC");
  ASSERT_TRUE(etc.has_value());
  std::ifstream probe("/etc/localtime");
  if (probe) {
    EXPECT_EQ(local->Name(), "Local");
  } else {
    EXPECT_EQ(local->Name(), "UTC");
  }
}

TEST(GoTimeLocal, SwitchingBackAndForth) {
  const Time t = Time::Unix(1720000000, 0, Location::Local());  // 2024-07-03T09:46:40Z
  {
    ScopedTZ tz("America/New_York");
    EXPECT_EQ(t.Format("15:04 MST"), "05:46 EDT");
  }
  {
    ScopedTZ tz("Europe/London");
    EXPECT_EQ(t.Format("15:04 MST"), "10:46 BST");
    {
      ScopedTZ inner("America/New_York");
      EXPECT_EQ(t.Format("15:04 MST"), "05:46 EDT");
    }
    EXPECT_EQ(t.Format("15:04 MST"), "10:46 BST");
  }
}

TEST(GoTimeLocal, ParseMatchesOffsetsAgainstLocal) {
  ScopedTZ tz("Europe/London");
  auto summer = Parse(layout::RFC3339, "2024-07-01T12:00:00+01:00");
  ASSERT_TRUE(summer.has_value());
  EXPECT_EQ(summer->Loc(), Location::Local());
  EXPECT_EQ(summer->Format(layout::UnixDate), "Mon Jul  1 12:00:00 BST 2024");
  auto other = Parse(layout::RFC3339, "2024-07-01T12:00:00+02:00");
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->Loc()->kind(), Location::Kind::kFixed);
  EXPECT_EQ(other->Format(layout::UnixDate), "Mon Jul  1 12:00:00 +0200 2024");
  // Without zone, Parse gives UTC, ParseInLocation the location.
  auto plain = Parse("2006-01-02 15:04", "2024-07-01 12:00");
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->Loc(), Location::UTC());
  auto local = ParseInLocation("2006-01-02 15:04", "2024-07-01 12:00", Location::Local());
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(local->Unix(), plain->Unix() - 3600);
}

// ---- Zones ------------------------------------------------------------------

const Location* MustLoad(std::string_view name) {
  auto loc = Location::Load(name);
  EXPECT_TRUE(loc.has_value()) << name;
  return loc.value_or(Location::UTC());
}

TEST(GoTimeZone, LoadCachesAndSpecialNames) {
  EXPECT_EQ(MustLoad("America/New_York"), MustLoad("America/New_York"));
  EXPECT_EQ(MustLoad(""), Location::UTC());
  EXPECT_EQ(MustLoad("UTC"), Location::UTC());
  EXPECT_EQ(MustLoad("Local"), Location::Local());
  EXPECT_EQ(MustLoad("America/New_York")->kind(), Location::Kind::kZone);
  // A name with a NUL byte never reaches the file system under a shorter
  // name.
  auto nul = Location::Load(std::string_view("Etc/UTC\0x", 9));
  ASSERT_FALSE(nul.has_value());
  EXPECT_EQ(nul.error().Message(), "invalid argument");
}

TEST(GoTimeZone, LookupName) {
  struct Case {
    const char* name;
    const Location* loc;
    const char* abbr;
    int64_t wall_as_unix;  // the wall time read as UTC
    std::optional<int> want;
  };
  const Location* ny = MustLoad("America/New_York");
  const Location* sydney = MustLoad("Australia/Sydney");
  const Case cases[] = {
      {"standard time in winter", ny, "EST", 1704110400, -5 * 3600},
      {"daylight time in summer", ny, "EDT", 1719835200, -4 * 3600},
      {"daylight name in winter: any zone of that name", ny, "EDT", 1704110400, -4 * 3600},
      {"unknown name", ny, "PST", 1704110400, std::nullopt},
      {"historic name", ny, "LMT", 1704110400, -17762},
      {"name of the zone then in effect", sydney, "AEDT", 1704110400, 11 * 3600},
      {"UTC knows no names", Location::UTC(), "UTC", 0, std::nullopt},
      {"fixed zone", Location::Fixed("MST", -7 * 3600), "MST", 0, -7 * 3600},
      {"fixed zone, other name", Location::Fixed("MST", -7 * 3600), "PDT", 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.loc->LookupName(c.abbr, c.wall_as_unix), c.want) << c.name;
}

TEST(GoTimeZone, LookupAcrossTheRange) {
  const Location* ny = MustLoad("America/New_York");
  struct Case {
    const char* name;
    int64_t unix;
    const char* abbr;
    int offset;
    bool dst;
  };
  const Case cases[] = {
      {"before the first transition", -(int64_t{1} << 62), "LMT", -17762, false},
      {"local mean time", -5364662400, "LMT", -17762, false},
      {"winter", 1704110400, "EST", -18000, false},
      {"summer", 1719835200, "EDT", -14400, true},
      {"summer, far future by the rule", 32519304000, "EDT", -14400, true},
  };
  for (const Case& c : cases) {
    const ZoneInfo z = ny->Lookup(c.unix);
    EXPECT_EQ(z.abbr, c.abbr) << c.name;
    EXPECT_EQ(z.offset, c.offset) << c.name;
    EXPECT_EQ(z.dst, c.dst) << c.name;
  }
  // The ends of the int64 range still give one of the zone's offsets.
  for (const int64_t unix : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    const int offset = ny->Lookup(unix).offset;
    EXPECT_TRUE(offset == -18000 || offset == -14400 || offset == -17762) << unix << ": " << offset;
  }
}

// Lookups near the present are served from a cache of the zone period in
// effect when the zone was loaded; its bounds must be the transitions.
TEST(GoTimeZone, TransitionsNearThePresent) {
  const Location* ny = MustLoad("America/New_York");
  const int64_t now_year = Time::Now().UTC().Year();
  for (int64_t y = now_year - 1; y <= now_year + 1; ++y) {
    // The nth Sunday of a month.
    const auto sunday = [y](int month, int nth) {
      const int first = Time::Date(y, month, 1, 0, 0, 0, 0, Location::UTC()).Weekday();
      return (7 - first) % 7 + 1 + 7 * (nth - 1);
    };
    // 2:00 EST on the second Sunday of March; 2:00 EDT on the first Sunday
    // of November.
    const int64_t spring = Time::Date(y, 3, sunday(3, 2), 7, 0, 0, 0, Location::UTC()).Unix();
    const int64_t fall = Time::Date(y, 11, sunday(11, 1), 6, 0, 0, 0, Location::UTC()).Unix();
    EXPECT_EQ(ny->Lookup(spring - 1).abbr, "EST") << y;
    EXPECT_EQ(ny->Lookup(spring).abbr, "EDT") << y;
    EXPECT_EQ(ny->Lookup(fall - 1).abbr, "EDT") << y;
    EXPECT_EQ(ny->Lookup(fall).abbr, "EST") << y;
    EXPECT_EQ(ny->Lookup(fall).offset, -5 * 3600) << y;
  }
}

TEST(GoTimeZone, FixedZonesAreInterned) {
  const Location* a = Location::Fixed("XYZ", 3600);
  EXPECT_EQ(Location::Fixed("XYZ", 3600), a);
  EXPECT_NE(Location::Fixed("XYZ", 7200), a);
  EXPECT_NE(Location::Fixed("XYW", 3600), a);
  EXPECT_EQ(a->Name(), "XYZ");
  EXPECT_EQ(a->Lookup(0).abbr, "XYZ");
  // The parser's fixed zones are the same objects.
  auto t = ParseInLocation("15:04 -0700 MST", "12:00 +0100 XYZ", Location::UTC());
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->Loc(), a);
}

TEST(GoTimeZone, ConcurrentUse) {
  constexpr int kThreads = 8;
  std::vector<std::thread> threads;
  std::vector<const Location*> loaded(kThreads);
  std::vector<int> failures(kThreads);
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([i, &loaded, &failures] {
      loaded[i] = Location::Load("Europe/Dublin").value_or(nullptr);
      for (int k = 0; k < 200; ++k) {
        // Offsets Dublin never had: each gives a fixed zone, made once and
        // shared by all threads.
        const int hours = 10 + k % 24;
        const std::string text = "2024-07-01 12:00:00 +" + std::to_string(hours) + "00";
        auto t = ParseInLocation("2006-01-02 15:04:05 -0700", text, loaded[i]);
        if (!t || t->Loc()->kind() != Location::Kind::kFixed || t->Zone().offset != hours * 3600 ||
            t->Loc() != Location::Fixed("", hours * 3600)) {
          ++failures[i];
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_NE(loaded[i], nullptr);
    EXPECT_EQ(loaded[i], loaded[0]);
    EXPECT_EQ(failures[i], 0);
  }
}

// ---- Times ------------------------------------------------------------------

TEST(GoTime, ZeroTime) {
  const Time zero;
  EXPECT_TRUE(zero.IsZero());
  EXPECT_EQ(zero.Loc(), Location::UTC());
  EXPECT_EQ(zero.Format("2006-01-02 15:04:05.999999999 -0700 MST"), "0001-01-01 00:00:00 +0000 UTC");
  EXPECT_EQ(zero.FormatRFC3339Nano(), "0001-01-01T00:00:00Z");
  EXPECT_EQ(zero.Weekday(), 1);  // a Monday
  // Beyond Go's range for UnixNano: wrapped, as Go's.
  EXPECT_EQ(zero.UnixNano(), static_cast<int64_t>(static_cast<uint64_t>(-62135596800) * 1000000000u));
}

TEST(GoTime, DateWithoutLocationIsUTC) {
  const Time t = Time::Date(2024, 2, 30, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(t.Loc(), Location::UTC());
  EXPECT_EQ(t.Format(layout::RFC3339), "2024-03-01T00:00:00Z");
}

TEST(GoTime, ParseErrorsQuoteAsGo) {
  // Invalid UTF-8 and control bytes in errors are escaped byte by byte.
  auto t = Parse("2006 Jan", "2024 J\x01\xff\"");
  ASSERT_FALSE(t.has_value());
  EXPECT_EQ(t.error().Message(),
            R"(parsing time "2024 J\x01\xff\"" as "2006 Jan": cannot parse "J\x01\xff\"" as "Jan")");
}

TEST(GoTime, InspectLayoutSeesWhatFormatSees) {
  // The date and clock fields are covered with timegrinder's use of this;
  // here the elements beside them, and text that only looks like one.
  struct Case {
    const char* name;
    std::string_view layout;
    bool fraction, weekday, ampm, zone, dateOrTime;
  };
  const Case cases[] = {
      {"every zone form", "MST -0700 -070000 -07 -07:00 -07:00:00 Z0700 Z07:00:00", false, false, false, true, false},
      {"fractions both ways", ".000 ,999", true, false, false, false, false},
      {"fraction running into digits", ".0001", false, false, false, false, true},
      {"weekdays and am/pm", "Monday Mon PM pm", false, true, true, false, false},
      {"lower-case after Mon", "Monthly", false, false, false, false, false},
      {"RFC 1123 with zone", layout::RFC1123Z, false, true, false, true, true},
      {"kitchen", layout::Kitchen, false, false, true, false, true},
      {"nothing", "xyz", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const LayoutElements e = InspectLayout(c.layout);
    EXPECT_EQ(e.fraction, c.fraction) << c.name;
    EXPECT_EQ(e.weekday, c.weekday) << c.name;
    EXPECT_EQ(e.ampm, c.ampm) << c.name;
    EXPECT_EQ(e.zone, c.zone) << c.name;
    EXPECT_EQ(e.HasDateOrTime(), c.dateOrTime) << c.name;
  }
}

}  // namespace
}  // namespace core
