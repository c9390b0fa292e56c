// The ring buffer shared between threads (the test the ThreadSanitizer
// build runs, in a program of its own).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "buffer/buffer.h"
#include "support/assert_ok.h"
#include "support/temp_dir.h"

namespace buffer {
namespace {

// Threads sharing one buffer: every record inserted is popped exactly once,
// in order.
TEST(Buffer, SharedBetweenThreads) {
  testsupport::TempDir dir;
  auto opened = Buffer::Open(dir.path() + "/ring", 4096);
  ASSERT_TRUE(opened) << opened.error().Message();
  auto b = std::move(*opened);
  constexpr int kRecords = 5000;
  std::atomic<bool> failed{false};
  std::thread writer([&] {
    for (int i = 0; i < kRecords;) {
      core::Error err = b->Insert(std::to_string(i));
      if (!err) {
        ++i;
      } else if (err.Message() != "write exceeds remaining available space") {
        failed = true;
        return;
      } else {
        std::this_thread::yield();
      }
    }
  });
  std::vector<int> got;
  while (got.size() < kRecords && !failed) {
    auto [v, err] = b->Pop();
    ASSERT_OK(err);
    if (v.IsNil()) {
      std::this_thread::yield();
      continue;
    }
    got.push_back(std::stoi(v.str()));
    (void)b->Size();
    (void)b->Free();
  }
  writer.join();
  ASSERT_FALSE(failed);
  for (int i = 0; i < kRecords; ++i) ASSERT_EQ(got[static_cast<size_t>(i)], i);
  ASSERT_OK(b->Close());
}

}  // namespace
}  // namespace buffer
