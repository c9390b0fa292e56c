#include "debug/dump.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "debug/dump_internal.h"
#include "support/temp_dir.h"

namespace debug {
namespace {

TEST(DumpDebugFiles, WritesStackAndProfileNote) {
  testsupport::TempDir dir;
  // A named thread that waits, so the listing has something to show.
  std::mutex mu;
  std::condition_variable cv;
  bool named = false, done = false;
  std::atomic<long> tid{0};
  std::thread t([&] {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), "dumpwitness");
#elif defined(__APPLE__)
    pthread_setname_np("dumpwitness");
#endif
    std::unique_lock lk(mu);
    named = true;
    tid.store(internal::CurrentThreadId());
    cv.notify_all();
    cv.wait(lk, [&] { return done; });
  });
  {
    std::unique_lock lk(mu);
    cv.wait(lk, [&] { return named; });
  }
#if defined(__linux__)
  // The thread is asleep once it waits again (it may still be on its way).
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (bool asleep = false; !asleep && std::chrono::steady_clock::now() < until;) {
    for (const auto& th : internal::ListThreads()) asleep = asleep || (th.tid == tid.load() && th.state == 'S');
    if (!asleep) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
#endif
  DumpDebugFiles(dir.path());
  {
    std::lock_guard lk(mu);
    done = true;
  }
  cv.notify_all();
  t.join();

  EXPECT_EQ(dir.Names(), (std::vector<std::string>{std::string(kProfilesNoteFile), "stack"}));
  const std::string stack = testsupport::ReadFile(dir.path() + "/stack");
  EXPECT_NE(stack.find("Threads:\n"), std::string::npos) << stack;
  EXPECT_NE(stack.find("Stacks (innermost frame first):\n"), std::string::npos) << stack;
  EXPECT_NE(stack.find("thread writing this dump:\n  #0 "), std::string::npos) << stack;
#if defined(__linux__)
  EXPECT_NE(stack.find("\"dumpwitness\" state S (sleeping)"), std::string::npos) << stack;
#endif
  EXPECT_NE(testsupport::ReadFile(dir.path() + "/" + std::string(kProfilesNoteFile)).find("not available"),
            std::string::npos);
}

TEST(DumpDebugFiles, MissingDirectoryIsSilent) {
  DumpDebugFiles("/nonexistent/dump/dir");  // nothing to see, nothing thrown
  SUCCEED();
}

// Waits (bounded, as a safety net) until `dir` holds `n` entries.
bool waitForEntries(const std::string& dir, size_t n) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    size_t count = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      if (std::filesystem::exists(e.path() / "stack") &&
          std::filesystem::exists(e.path() / std::string(kProfilesNoteFile)))
        ++count;
    }
    if (count >= n) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(ServeDebugSignals, EachSignalMakesAPrivateDumpDirectory) {
  // A second server after the first stopped serves as well (the signal's
  // pipe outlives each server).
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    testsupport::TempDir tmp;
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    std::thread server([&, c = ctx] { ServeDebugSignals(c, "dumptest", tmp.path()); });
    // The server installs its handler on its own thread; until then SIGUSR1
    // would end the process, so wait for the handler to appear.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      struct sigaction sa;
      ::sigaction(SIGUSR1, nullptr, &sa);
      if (sa.sa_handler != SIG_DFL || std::chrono::steady_clock::now() > until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(::getpid(), SIGUSR1);
    ASSERT_TRUE(waitForEntries(tmp.path(), 1));
    ::kill(::getpid(), SIGUSR1);
    ASSERT_TRUE(waitForEntries(tmp.path(), 2));
    cancel();
    server.join();

    for (const auto& e : std::filesystem::directory_iterator(tmp.path())) {
      EXPECT_TRUE(e.path().filename().string().starts_with("dumptest")) << e.path();
      struct stat st;
      ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u) << "owner only";
    }
    struct sigaction sa;
    ::sigaction(SIGUSR1, nullptr, &sa);
    EXPECT_EQ(sa.sa_handler, SIG_DFL) << "the former disposition is back";
  }
}

}  // namespace
}  // namespace debug
