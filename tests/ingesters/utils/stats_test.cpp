/*
 * Tests the statistics manager: constructor argument checks, repeated Start and Stop, and what its
 * periodic rounds log. Each test routes a logger into a shared Lines sink through loggerTo and
 * then inspects the captured lines. Counters come from RegisterItem and are filled with Add before
 * Start, so the first round has something to report.
 */
#include "ingesters/utils/stats.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/log_lines.h"

namespace ingesters::utils {
namespace {

using Lines = testsupport::LogLines;

// Only the logger is kept from the result, and its error is dropped.
std::shared_ptr<ingest::log::Logger> loggerTo(std::shared_ptr<Lines> l) { return ingest::log::New(l).value; }

TEST(StatsManager, Construction) {
  auto lines = std::make_shared<Lines>();
  struct Case {
    const char* name;
    core::Duration interval;
    bool withLogger;
    core::Error want;
  } cases[] = {
      {"negative interval", -core::Second, true, ErrInvalidInterval},
      {"no logger", core::Second, false, ErrInvalidLogger},
      {"zero interval is fine", 0, true, {}},
      {"positive interval", core::Second, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // When withLogger is false a null logger is passed, and the constructor must reject it with
    // ErrInvalidLogger.
    auto [sm, err] = NewStatsManager(c.interval, c.withLogger ? loggerTo(lines) : nullptr);
    // A set want marks a failing case, and such a case must also return no manager.
    if (c.want) {
      EXPECT_TRUE(core::Is(err, c.want)) << err.Message();
      EXPECT_FALSE(sm);
    } else {
      EXPECT_FALSE(err) << err.Message();
      EXPECT_TRUE(sm);
    }
  }
}

TEST(StatsManager, StartStopLifecycle) {
  auto lines = std::make_shared<Lines>();
  auto [sm, err] = NewStatsManager(0, loggerTo(lines));
  ASSERT_FALSE(err);
  // Stop before any Start must be harmless, and so must the second Stop below.
  sm->Stop();  // without Start: nothing
  ASSERT_FALSE(sm->Start());
  // A second Start while running is refused with ErrAlreadyStarted rather than starting another
  // sampler.
  EXPECT_TRUE(core::Is(sm->Start(), ErrAlreadyStarted));
  sm->Stop();
  sm->Stop();
  ASSERT_FALSE(sm->Start()) << "a stopped manager starts again";
  sm->Stop();
  EXPECT_TRUE(lines->Get().empty()) << "an interval of 0 samples nothing";
}

TEST(StatsManager, ReportsCountersAndSkipsIdleRounds) {
  auto lines = std::make_shared<Lines>();
  // The 5 ms interval keeps rounds frequent. The counters are filled before Start so the first
  // round reports entries=3 and bytes=40+2=42.
  auto [sm, err] = NewStatsManager(5 * core::Millisecond, loggerTo(lines));
  ASSERT_FALSE(err);
  auto a = sm->RegisterItem("entries");
  auto b = sm->RegisterItem("bytes");
  a->Add(3);
  b->Add(40);
  b->Add(2);
  ASSERT_FALSE(sm->Start());
  const auto got = lines->WaitFor(1);
  sm->Stop();
  ASSERT_GE(got.size(), 1u);
  const std::string& l = got[0];
  EXPECT_NE(l.find("ingest stats"), std::string::npos) << l;
  EXPECT_NE(l.find("sample-interval-ms=\""), std::string::npos) << l;
  EXPECT_NE(l.find("entries=\"3\""), std::string::npos) << l;
  EXPECT_NE(l.find("bytes=\"42\""), std::string::npos) << l;
  // The items come out in registration order, entries before bytes, even though both names could
  // sort either way.
  EXPECT_LT(l.find("entries="), l.find("bytes=")) << "items in registration order";
  // The counters were taken: later rounds with nothing counted log nothing.
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(lines->Get().size(), 1u);
  // (Last() holds what the latest round took, 0 once an idle round ran, so
  // it is not checked here: the rounds run on their own clock.)
}

TEST(StatsManager, NoItemsLogsNothing) {
  auto lines = std::make_shared<Lines>();
  auto [sm, err] = NewStatsManager(core::Millisecond, loggerTo(lines));
  ASSERT_FALSE(err);
  ASSERT_FALSE(sm->Start());
  // With a 1 ms interval, 20 ms covers several rounds, none of which may log when nothing is
  // registered.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a few rounds
  sm->Stop();
  EXPECT_TRUE(lines->Get().empty());
}

}  // namespace
}  // namespace ingesters::utils
