// Process-wide properties of the date module, in a program of their own: the
// parser and AppendFormat allocate nothing once warm (this program counts
// every operator new), and texts naming ever new zones cannot grow the
// process without bound.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gotime.h"
#include "support/count_allocations.h"
#include "support/scoped_tz.h"

namespace core {
namespace {

TEST(GoTimeAllocations, ParseAndAppendFormatAllocateNothingOnceWarm) {
  testsupport::ScopedTZ tz("Europe/London");
  struct Case {
    const char* name;
    std::string_view layout;
    std::string_view value;
    const Location* loc;
  };
  const Location* ny = Location::Load("America/New_York").value();
  const Case cases[] = {
      {"RFC 3339 in UTC", layout::RFC3339, "2024-07-01T12:00:00Z", Location::UTC()},
      {"offset of the location", layout::RFC3339Nano, "2024-07-01T12:00:00.123-04:00", ny},
      {"offset needing a fixed zone", layout::RFC3339, "2024-07-01T12:00:00+05:30", ny},
      {"year-less stamp with fraction", layout::StampMicro, "Jul  1 12:00:00.123456", ny},
      {"local zone", layout::ANSIC, "Mon Jul  1 12:00:00 2024", Location::Local()},
      {"zone name the location knows", layout::UnixDate, "Mon Jul  1 12:00:00 EDT 2024", ny},
      {"text fraction without layout fraction", "2006-01-02 15:04:05", "2024-07-01 12:00:00,5", ny},
  };
  std::string buf;
  buf.reserve(256);
  for (const Case& c : cases) {
    auto warm = ParseInLocation(c.layout, c.value, c.loc);  // loads and interns what it needs
    ASSERT_TRUE(warm.has_value()) << c.name << ": " << warm.error().Message();
    const long before = testsupport::Allocations();
    for (int i = 0; i < 100; ++i) {
      auto t = ParseInLocation(c.layout, c.value, c.loc);
      ASSERT_TRUE(t.has_value());
      buf.clear();
      t->AppendFormat(buf, layout::RFC3339Nano);
      t->AppendFormat(buf, "Mon Jan _2 15:04:05.000 MST 2006 -07:00:00 __2 PM");
    }
    EXPECT_EQ(testsupport::Allocations() - before, 0) << c.name;
  }
}

TEST(GoTimeAllocations, ParsedZoneNamesAreBounded) {
  // With very many distinct zone names in the texts, the parser stops making
  // zones for new names and uses the unnamed zone of the same offset; the
  // instant stays right.
  const Location* unnamed = Location::Fixed("", 0);
  const Time want = Time::Date(2024, 7, 1, 12, 0, 0, 0, Location::UTC());
  int named = 0, fell_back = 0;
  for (char a = 'A'; a <= 'Z'; ++a) {
    for (char b = 'A'; b <= 'Z'; ++b) {
      for (char c = 'A'; c <= 'L'; ++c) {
        const std::string text = std::string("2024-07-01 12:00 ") + a + b + c;
        auto t = ParseInLocation("2006-01-02 15:04 MST", text, Location::UTC());
        ASSERT_TRUE(t.has_value()) << text;
        ASSERT_TRUE(t->Equal(want)) << text;
        if (t->Loc()->Name() == text.substr(17)) {
          ++named;
        } else {
          ASSERT_EQ(t->Loc(), unnamed) << text;
          ++fell_back;
        }
      }
    }
  }
  EXPECT_GT(named, 1000);
  EXPECT_GT(fell_back, 1000);
  // Zones made before the limit stay in use.
  auto again = ParseInLocation("2006-01-02 15:04 MST", "2024-07-01 12:00 AAA", Location::UTC());
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->Loc()->Name(), "AAA");
}

}  // namespace
}  // namespace core
