// The set from several threads at once: one call at a time, and none while
// its writer writes. A file of its own, so that the ThreadSanitizer build
// takes it without the chain's single-threaded tests.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/context.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/processors.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;

// Counts the callers inside Process at once; the writer marks its writes.
class Overlap final : public nocloser {
 public:
  explicit Overlap(std::atomic<bool>* inWrite) : inWrite_(inWrite) {}
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  std::atomic<int> duringWrite{0};
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override {
    if (inside.fetch_add(1) != 0) ++overlaps;
    if (inWrite_->load()) ++duringWrite;
    std::this_thread::yield();
    inside.fetch_sub(1);
    return {std::move(ents), {}};
  }

 private:
  std::atomic<bool>* inWrite_;
};

TEST(ProcessorSetConcurrency, OneCallAtATimeUntilItsWriteReturns) {
  auto w = std::make_shared<FakeWriter>();
  std::atomic<bool> inWrite{false};
  w->onWrite = [&] {
    inWrite = true;
    for (int i = 0; i < 20; ++i) std::this_thread::yield();
    inWrite = false;
  };
  ProcessorSet s(w);
  auto up = std::make_unique<Overlap>(&inWrite);
  Overlap& p = *up;
  s.AddProcessor(std::move(up));

  constexpr int kThreads = 4, kCalls = 200;
  std::vector<std::jthread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kCalls; ++i) {
        core::Error err = (i % 2 == 0) ? s.Process(makeEntry("t" + std::to_string(t)))
                                       : s.ProcessBatchContext(makeEntries({"a", "b"}), core::Context::Background());
        if (err) ++failures;
      }
    });
  }
  threads.clear();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(p.overlaps.load(), 0);
  EXPECT_EQ(p.duringWrite.load(), 0) << "the lock is held across the write";
  EXPECT_EQ(w->calls().size(), static_cast<size_t>(kThreads * kCalls));
}

}  // namespace
}  // namespace ingest::processors
