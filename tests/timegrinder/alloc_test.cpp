// The finder's warm path allocates nothing: a program of its own, since it
// counts every operator new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/duration.h"
#include "core/gotime.h"
#include "support/count_allocations.h"
#include "support/fake_clock.h"
#include "timegrinder/custom.h"
#include "timegrinder/timegrinder.h"

namespace timegrinder {
namespace {

// Each case builds a fresh finder in New York with a fixed clock, warms it with three extractions,
// then requires that the next hundred Extract calls on the same line leave the allocation count
// unchanged.
TEST(TimeGrinderAllocations, WarmExtractAllocatesNothing) {
  const testsupport::FakeClock clock(core::Time::Date(2026, 12, 14, 15, 0, 0, 0, core::Location::UTC()));
  struct Case {
    const char* name;
    core::Duration past;  // 0: no window
    std::string line;
    std::string custom;  // a custom layout added to the finder, if any
  };
  const std::vector<Case> cases = {
      {"syslog", 0, "Dec 14 13:16:51 host app[12]: connection from 10.1.2.3", ""},
      {"syslog in a window", 48 * core::Hour, "Dec 14 13:16:51 host app[12]: connection from 10.1.2.3", ""},
      {"rfc3339", 0, "2026-12-14T13:16:51.123456Z level=info msg=\"served\"", ""},
      {"apache", 0, "10.0.0.1 - - [14/Dec/2026:13:16:51 -0700] \"GET / HTTP/1.1\" 200 512", ""},
      {"unix seconds", 0, "1765718211 worker=3 done", ""},
      {"unified log", 0, "2026-12-14 13:16:51.123456-0800 0x1a2b Default kernel: event", ""},
      {"UK", 0, "14/12/2026 13:16:51,123 INFO started", ""},
      {"custom time only", 48 * core::Hour, "job @13:16:51 done", "@15:04:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config cfg;
    // The windowed cases set a 48-hour past limit, so the window check is part of the counted path
    // too.
    cfg.TSWindow.MaxPastDelta = c.past;
    cfg.TSWindow.Now = clock.Func();
    auto [tg, err] = New(cfg);
    ASSERT_TRUE(err.ok());
    ASSERT_TRUE(tg.SetTimezone("America/New_York").ok());
    if (!c.custom.empty()) {
      // The expression includes the @ marker, and the layout has no date, so the counted path also
      // covers filling in the missing date.
      auto [p, perr] = NewCustomProcessor(CustomFormat("custom", R"(@\d\d:\d\d:\d\d)", c.custom));
      ASSERT_TRUE(perr.ok()) << perr.Message();
      ASSERT_TRUE(tg.AddProcessor(p).err.ok());
    }
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tg.Extract(c.line).ok);  // warm: rotation, regex caches
    // Counting starts only after the warm-up, so one-time costs of the first calls, such as cache
    // fills, are excluded.
    const long before = testsupport::Allocations();
    for (int i = 0; i < 100; ++i) {
      const ExtractResult r = tg.Extract(c.line);
      ASSERT_TRUE(r.ok);
    }
    // Only the difference matters, so allocations made before this case or by earlier cases do not
    // count.
    EXPECT_EQ(testsupport::Allocations() - before, 0);
  }
}

}  // namespace
}  // namespace timegrinder
