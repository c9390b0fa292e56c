// The 31 built-in formats against the table Go's own regexp and time
// packages produced (testdata/formats.tsv, see testdata/SOURCES.md).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/gotime.h"
#include "support/fake_clock.h"
#include "support/tsv.h"
#include "timegrinder/timegrinder.h"

namespace timegrinder {
namespace {

using testsupport::tsv::Unescape;

// One row of formats.tsv. Only rows marked as hits fill the fields after offset, so a miss keeps
// unix, nanos and zoneOffset at 0 and both strings empty.
struct Row {
  std::string format, location, input;
  bool hit = false;
  // offset starts at -1, which is the value a miss reports.
  int64_t offset = -1, unix = 0, nanos = 0, zoneOffset = 0;
  std::string rfc3339, toString;
  // The file line the row came from, so a failing row can be found in the table.
  int line = 0;
};

struct Table {
  int64_t now = 0;
  std::vector<Row> rows;
};

// A "now" row sets the time the fake clock will report. Every other row must have exactly ten
// fields, or it is reported and skipped. A missing file records a failure and returns an empty
// table, and the caller's assertions then stop on that.
Table LoadTable() {
  Table t;
  const auto lines = testsupport::tsv::ReadLines("testdata/formats.tsv");
  EXPECT_TRUE(lines.has_value()) << "testdata/formats.tsv not found";
  if (!lines) return t;
  for (const auto& line : *lines) {
    const int n = line.number;
    const std::vector<std::string>& f = line.fields;
    if (f[0] == "now") {
      t.now = std::stoll(f[1]);
      continue;
    }
    EXPECT_EQ(f.size(), 10u) << "line " << n;
    if (f.size() != 10) continue;
    Row r;
    r.line = n;
    r.format = f[0];
    r.location = f[1];
    // The input and the ToString column are unescaped before use. The RFC 3339 column is compared
    // exactly as written.
    r.input = Unescape(f[2]);
    r.hit = f[3] == "true";
    r.offset = std::stoll(f[4]);
    if (r.hit) {
      r.unix = std::stoll(f[5]);
      r.nanos = std::stoll(f[6]);
      r.zoneOffset = std::stoll(f[7]);
      r.rfc3339 = f[8];
      r.toString = Unescape(f[9]);
    }
    t.rows.push_back(std::move(r));
  }
  return t;
}

TEST(BuiltinFormats, MatchGoGoldenTable) {
  const Table table = LoadTable();
  // A zero here means the table had no "now" row.
  ASSERT_NE(table.now, 0);
  ASSERT_FALSE(table.rows.empty());
  testsupport::FakeClock clock(core::Time::Unix(table.now, 0, core::Location::UTC()));
  TimestampWindow window;
  // Only Now is set. Both deltas stay at zero, so the window refuses nothing, and the fake clock
  // is still the current time for formats whose text has no year.
  window.Now = clock.Func();

  for (const Row& row : table.rows) {
    SCOPED_TRACE("formats.tsv line " + std::to_string(row.line) + ": " + row.format + " " + row.input);
    auto p = NewBuiltinProcessor(row.format);
    ASSERT_NE(p, nullptr);
    p->SetWindow(window);
    auto loc = core::Location::Load(row.location);
    ASSERT_TRUE(loc.has_value()) << loc.error().Message();

    const Extraction r = p->Extract(row.input, *loc);
    // ASSERT ends the whole test at the first row whose hit or miss differs, before the fields a
    // miss leaves empty are compared.
    ASSERT_EQ(r.ok, row.hit);
    EXPECT_EQ(r.offset, row.offset);
    if (!row.hit) continue;
    EXPECT_EQ(r.time.Unix(), row.unix);
    EXPECT_EQ(r.time.Nanosecond(), row.nanos);
    EXPECT_EQ(r.time.Zone().offset, row.zoneOffset);
    EXPECT_EQ(r.time.Format(core::layout::RFC3339Nano), row.rfc3339);
    EXPECT_EQ(p->ToString(r.time), row.toString);

    // The processor's own text form reads back as the same instant (decimal
    // seconds pass through a double: within a microsecond).
    const Extraction back = p->Extract(p->ToString(r.time), *loc);
    ASSERT_TRUE(back.ok) << p->ToString(r.time);
    // Sub gives the difference in nanoseconds, so 1000 is one microsecond.
    const int64_t diff = back.time.Sub(r.time);
    // Only UnixMilli gets a tolerance. Every other format must read its own text back to the exact
    // nanosecond.
    if (row.format == "UnixMilli") {
      EXPECT_LT(diff < 0 ? -diff : diff, 1000) << p->ToString(r.time);
    } else {
      EXPECT_EQ(diff, 0) << p->ToString(r.time);
    }
  }
}

// Every processor of a default New(Config{}) needs at least one hit row and one miss row. A
// processor absent from the table gets an empty set from operator[] and fails.
TEST(BuiltinFormats, TableCoversEveryFormatWithHitAndMiss) {
  const Table table = LoadTable();
  std::map<std::string, std::set<bool>> seen;
  for (const Row& row : table.rows) seen[row.format].insert(row.hit);
  auto [tg, err] = New(Config{});
  ASSERT_TRUE(err.ok());
  for (const auto& p : tg.Processors()) {
    const auto& outcomes = seen[std::string(p->Name())];
    EXPECT_TRUE(outcomes.count(true) && outcomes.count(false)) << p->Name();
  }
}

}  // namespace
}  // namespace timegrinder
