// runStreams with the chain builder and the stream task replaced: set-up
// failures close what was built, a normal stop closes every chain once the
// tasks ended, and a wait that times out leaves the chains alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ingesters/varnetta/program.h"
#include "support/event_log.h"
#include "support/log_lines.h"
#include "support/wait_for.h"

namespace ingesters::varnetta {
namespace {

using Lines = testsupport::LogLines;

// The bound of a wait (a safety net, never a measure of speed).
constexpr core::Duration kWaitLimit = 60 * core::Second;

// Records what happens to the chains, in order.
using Journal = testsupport::EventLog;

class fakeChain final : public processorCloser {
 public:
  fakeChain(std::shared_ptr<Journal> j, std::string name, bool failClose)
      : j_(std::move(j)), name_(std::move(name)), failClose_(failClose) {}
  core::Error Close() override {
    j_->add("close " + name_);
    return failClose_ ? core::Error("close broke") : core::Error();
  }
  core::Error ProcessContext(ingest::processors::EntryPtr, const core::Context&) override { return {}; }
  core::Error ProcessBatchContext(std::vector<ingest::processors::EntryPtr>, const core::Context&) override {
    return {};
  }

 private:
  std::shared_ptr<Journal> j_;
  std::string name_;
  bool failClose_;
};

class RunStreams : public testing::Test {
 protected:
  void SetUp() override {
    journal_ = std::make_shared<Journal>();
    lines_ = std::make_shared<Lines>();
    lg_ = ingest::log::New(lines_).value;
    // Chains named by their first preprocessor name; "bad" fails to build
    // (returning a partial chain), "sticky" fails to close.
    opts_.BuildProcessorSet = [j = journal_](const ingest::processors::ProcessorConfig&, const ingest::MuxerPtr&,
                                             std::span<const std::string> names,
                                             const std::shared_ptr<ingest::log::Logger>&,
                                             std::string_view) -> core::Result<std::unique_ptr<processorCloser>> {
      const std::string n = names.empty() ? "-" : names[0];
      auto chain = std::make_unique<fakeChain>(j, n, n == "sticky");
      if (n == "bad") return {std::move(chain), core::Error("cannot build")};
      return {std::move(chain), {}};
    };
  }

  // Streams named s1, s2, ... with the given first preprocessor names; the
  // record is not checked, so the names need no sections.
  cfgType record(const std::vector<std::string>& chains) {
    cfgType c;
    for (size_t i = 0; i < chains.size(); ++i) {
      streamConfig& sc = c.Stream["s" + std::to_string(i + 1)];
      sc.Tag_Name = "tag" + std::to_string(i + 1);
      sc.Preprocessor = std::vector<std::string>{chains[i]};
    }
    return c;
  }

  static core::Result<ingest::entry::EntryTag> goodTag(std::string_view) { return {7, {}}; }

  std::shared_ptr<Journal> journal_;
  std::shared_ptr<Lines> lines_;
  std::shared_ptr<ingest::log::Logger> lg_;
  RunOptions opts_;  // the fake chain builder; each test sets the stream task
};

TEST_F(RunStreams, SetUpFailuresCloseWhatWasBuilt) {
  struct Case {
    const char* name;
    std::vector<std::string> chains;
    tagGetter getTag;
    std::string message;
    std::vector<std::string> events;
  } cases[] = {
      {"chain cannot be built",
       {"a", "bad"},
       goodTag,
       "stream \"s2\": preprocessor construction error: cannot build",
       {"close bad", "close a"}},
      {"tag cannot be resolved",
       {"a", "b"},
       [](std::string_view name) -> core::Result<ingest::entry::EntryTag> {
         if (name == "tag2") return {0, core::Error("no such tag")};
         return {1, {}};
       },
       "stream \"s2\": failed to resolve tag \"tag2\": no such tag",
       {"close a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal_->events.clear();
    std::atomic<int> started{0};
    opts_.RunStream = [&](const core::Context&, streamSetup&, const core::IP&, const std::string&,
                          const std::shared_ptr<ingest::log::Logger>&) { ++started; };
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    const core::Error err = runStreams(ctx, record(c.chains), nullptr, c.getTag, "host", lg_, logCommand, opts_);
    EXPECT_EQ(err.Message(), c.message);
    EXPECT_EQ(journal_->get(), c.events);
    EXPECT_EQ(started.load(), 0) << "no stream starts when one cannot be set up";
    cancel();
  }
}

TEST_F(RunStreams, StopClosesEveryChainAfterTheTasksEnded) {
  std::atomic<int> running{0};
  std::vector<std::string> seen;
  std::mutex mu;
  opts_.RunStream = [&](const core::Context& ctx, streamSetup& ss, const core::IP& src, const std::string& host,
                        const std::shared_ptr<ingest::log::Logger>&) {
    ++running;
    {
      std::lock_guard lk(mu);
      seen.push_back(ss.name + " " + std::to_string(ss.tag) + " " + src.String() + " " + host);
    }
    ctx.Wait();
    --running;
  };
  cfgType c = record({"a", "sticky", "c"});
  c.Global.Source_Override = "192.168.1.1";
  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  std::thread stopper([&, cancel = cancel] {
    // Cancels even when the tasks never all start, so runStreams returns.
    EXPECT_TRUE(testsupport::WaitFor([&] { return running.load() >= 3; }, kWaitLimit, 1 * core::Millisecond));
    cancel();
  });
  const core::Error err = runStreams(ctx, c, nullptr, goodTag, "host1", lg_, logCommand, opts_);
  stopper.join();
  EXPECT_FALSE(err);
  EXPECT_EQ(running.load(), 0);
  EXPECT_EQ(journal_->get(), (std::vector<std::string>{"close a", "close sticky", "close c"}));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen,
            (std::vector<std::string>{"s1 7 192.168.1.1 host1", "s2 7 192.168.1.1 host1", "s3 7 192.168.1.1 host1"}));
  const auto closeFailed = lines_->Matching("failed to close preprocessors");
  ASSERT_EQ(closeFailed.size(), 1u) << lines_->Text();
  EXPECT_EQ(Lines::Pair(closeFailed[0], "stream"), "s2") << closeFailed[0];
  EXPECT_EQ(Lines::Pair(closeFailed[0], "error"), "close broke") << closeFailed[0];
}

TEST_F(RunStreams, TimedOutWaitLeavesChainsOpen) {
  opts_.WaitTimeout = 50 * core::Millisecond;
  // A task that ignores the context until the test lets it go.
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  opts_.RunStream = [release, finished](const core::Context&, streamSetup&, const core::IP&, const std::string&,
                                        const std::shared_ptr<ingest::log::Logger>&) {
    while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    finished->store(true);
  };
  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  cancel();
  const core::Error err = runStreams(ctx, record({"a"}), nullptr, goodTag, "", lg_, logCommand, opts_);
  EXPECT_FALSE(err);
  EXPECT_TRUE(journal_->get().empty()) << "the chain is neither flushed nor closed";
  const auto timedOut = lines_->Matching("timed out waiting for streamers to stop");
  EXPECT_EQ(timedOut.size(), 1u) << lines_->Text();
  if (!timedOut.empty()) {
    EXPECT_EQ(Lines::Pair(timedOut[0], "timeout"), "50ms") << timedOut[0];
  }
  // Let the stray task end so it does not outlive the test's state.
  release->store(true);
  ASSERT_TRUE(testsupport::WaitFor([&] { return finished->load(); }, kWaitLimit, 1 * core::Millisecond));
}

}  // namespace
}  // namespace ingesters::varnetta
