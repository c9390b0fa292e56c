// The 31 built-in formats against the table Go's own regexp and time
// packages produced (testdata/formats.tsv, see testdata/SOURCES.md).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/gotime.h"
#include "support/fake_clock.h"
#include "timegrinder/timegrinder.h"

namespace timegrinder {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

// Reverses the generator's escaping: \\ \t \n \r \xNN.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    switch (c) {
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x':
        out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
        i += 2;
        break;
      default: out += c; break;
    }
  }
  return out;
}

struct Row {
  std::string format, location, input;
  bool hit = false;
  int64_t offset = -1, unix = 0, nanos = 0, zoneOffset = 0;
  std::string rfc3339, toString;
  int line = 0;
};

struct Table {
  int64_t now = 0;
  std::vector<Row> rows;
};

Table LoadTable() {
  Table t;
  std::ifstream in("testdata/formats.tsv");
  EXPECT_TRUE(in.good()) << "testdata/formats.tsv not found";
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    const auto f = SplitTabs(line);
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
  ASSERT_NE(table.now, 0);
  ASSERT_FALSE(table.rows.empty());
  testsupport::FakeClock clock(core::Time::Unix(table.now, 0, core::Location::UTC()));
  TimestampWindow window;
  window.Now = clock.Func();

  for (const Row& row : table.rows) {
    SCOPED_TRACE("formats.tsv line " + std::to_string(row.line) + ": " + row.format + " " + row.input);
    auto p = NewBuiltinProcessor(row.format);
    ASSERT_NE(p, nullptr);
    p->SetWindow(window);
    auto loc = core::Location::Load(row.location);
    ASSERT_TRUE(loc.has_value()) << loc.error().Message();

    const Extraction r = p->Extract(row.input, *loc);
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
    const int64_t diff = back.time.Sub(r.time);
    if (row.format == "UnixMilli") {
      EXPECT_LT(diff < 0 ? -diff : diff, 1000) << p->ToString(r.time);
    } else {
      EXPECT_EQ(diff, 0) << p->ToString(r.time);
    }
  }
}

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
