// The stacks of all threads in the dump's "stack" text.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "debug/dump.h"
#include "debug/dump_internal.h"
#include "stack_text.h"
#include "support/temp_dir.h"

namespace {

// A door threads wait behind until the test opens it.
struct Gate {
  std::mutex mu;
  std::condition_variable cv;
  bool open = false;
  void Wait() {
    std::unique_lock lk(mu);
    cv.wait(lk, [&] { return open; });
  }
  bool IsOpen() {
    std::lock_guard lk(mu);
    return open;
  }
  void Open() {
    {
      std::lock_guard lk(mu);
      open = true;
    }
    cv.notify_all();
  }
};

}  // namespace

// The places the test threads wait in; exported (the test is linked with
// -rdynamic) so that their names show in the frames. Each ends with an
// empty asm statement so that its call is not a tail call and its frame
// stays on the stack.
extern "C" {

__attribute__((noinline)) void varnettaTestParkCondvar(void* gate) {
  static_cast<Gate*>(gate)->Wait();
  asm volatile("" ::: "memory");
}

__attribute__((noinline)) void varnettaTestParkRead(int fd) {
  char c;
  while (::read(fd, &c, 1) < 0 && errno == EINTR) {
  }
  asm volatile("" ::: "memory");
}

__attribute__((noinline)) void varnettaTestParkSleep(void* gate) {
  while (!static_cast<Gate*>(gate)->IsOpen()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  asm volatile("" ::: "memory");
}

__attribute__((noinline)) void varnettaTestParkAfterStuck(void* gate) {
  static_cast<Gate*>(gate)->Wait();
  asm volatile("" ::: "memory");
}

}  // extern "C"

#if defined(__linux__)

namespace {

// The clone child of varnettaTestStuckInClone: it shares the caller's
// memory (on a stack of its own), waits for one byte and ends. Plain system
// calls only, and no sanitizer code: the caller's runtime state is shared.
__attribute__((no_sanitize("address", "thread", "undefined"))) int waitForByteThenExit(void* arg) {
  char c;
  ::syscall(SYS_read, *static_cast<int*>(arg), &c, 1);
  ::syscall(SYS_exit, 0);
  return 0;
}

}  // namespace

extern "C" {

// Leaves the calling thread in the kernel, where no signal reaches it,
// until a byte arrives on `fd`: a vfork-style clone keeps its parent thread
// in an uninterruptible wait until the child ends. The C library's own
// clone is called: ThreadSanitizer's stand-in treats every clone as a fork
// and would reset its state, which the child shares here.
__attribute__((noinline)) void varnettaTestStuckInClone(int fd) {
  using cloneFn = int (*)(int (*)(void*), void*, int, void*, ...);
  void* libc = ::dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
  const auto libcClone = libc != nullptr ? reinterpret_cast<cloneFn>(::dlsym(libc, "clone")) : nullptr;
  if (libcClone == nullptr) return;
  std::vector<char> stack(size_t{256} << 10);
  int arg = fd;
  const pid_t pid = libcClone(waitForByteThenExit, stack.data() + stack.size(), CLONE_VM | CLONE_VFORK | SIGCHLD, &arg);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  ::dlclose(libc);
  asm volatile("" ::: "memory");
}

}  // extern "C"

namespace debug {
namespace {

char stateOf(long tid) {
  for (const auto& t : internal::ListThreads()) {
    if (t.tid == tid) return t.state;
  }
  return '?';
}

// Waits (bounded, as a safety net) until the thread is in `state`.
bool waitForState(const std::atomic<long>& tid, char state) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    if (tid.load() != 0 && stateOf(tid.load()) == state) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// The thread's pending signals of its own ("SigPnd:").
uint64_t pendingSignals(long tid) {
  const std::string status = testsupport::ReadFile("/proc/self/task/" + std::to_string(tid) + "/status");
  const size_t at = status.find("\nSigPnd:");
  if (at == std::string::npos) return 0;
  return std::stoull(status.substr(at + 8), nullptr, 16);
}

size_t countHeaders(const std::string& text, const std::string& start) {
  size_t n = 0;
  for (size_t p = text.find("\n" + start); p != std::string::npos; p = text.find("\n" + start, p + 1)) ++n;
  return n;
}

enum class Park { Condvar, Read, Sleep, BlocksCapture };

TEST(DebugStacks, EveryThreadHasASectionWithItsOwnFrames) {
  struct Row {
    const char* name;
    Park park;
    std::string want;  // in the thread's section
  };
  const std::string blocked = "(no answer: the thread blocks signal " + std::to_string(StackCaptureSignal());
  const std::vector<Row> rows = {
      {"park-condvar", Park::Condvar, "varnettaTestParkCondvar"},
      // ThreadSanitizer holds a signal back until the thread leaves read().
      {"park-read", Park::Read, testing::kTsan ? "(no answer within 500 ms" : "varnettaTestParkRead"},
      {"park-sleep", Park::Sleep, "varnettaTestParkSleep"},
      {"park-blocker", Park::BlocksCapture, blocked},
  };
  Gate gate;
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::vector<std::atomic<long>> tids(rows.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < rows.size(); ++i) {
    threads.emplace_back([&, i] {
      debug::testing::nameThread(rows[i].name);
      if (rows[i].park == Park::BlocksCapture) {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, StackCaptureSignal());
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
      }
      tids[i].store(internal::CurrentThreadId());
      switch (rows[i].park) {
        case Park::Condvar:
          varnettaTestParkCondvar(&gate);
          break;
        case Park::Read:
          varnettaTestParkRead(fds[0]);
          break;
        case Park::Sleep:
          varnettaTestParkSleep(&gate);
          break;
        case Park::BlocksCapture:
          varnettaTestParkCondvar(&gate);
          break;
      }
    });
  }
  for (auto& t : tids) ASSERT_TRUE(waitForState(t, 'S'));

  testsupport::TempDir dir;
  DumpDebugFiles(dir.path());
  const std::string stack = testsupport::ReadFile(dir.path() + "/stack");
  const auto sections = testing::SectionsByName(stack, {"tid "});

  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const auto it = sections.find(rows[i].name);
    ASSERT_NE(it, sections.end()) << stack;
    EXPECT_NE(it->second.find(rows[i].want), std::string::npos) << it->second;
  }
  // The dumping thread's own stack, its names demangled.
  const size_t own = stack.find(", the thread writing this dump:\n");
  ASSERT_NE(own, std::string::npos) << stack;
  EXPECT_NE(stack.find("debug::DumpDebugFiles(", own), std::string::npos) << stack;
  // One section per listed thread.
  EXPECT_EQ(countHeaders(stack, "tid "), countHeaders(stack, "  tid ")) << stack;
  // Nothing was left queued on the thread that blocks the signal.
  EXPECT_EQ(pendingSignals(tids[3].load()) >> (StackCaptureSignal() - 1) & 1, 0u);

  gate.Open();
  ASSERT_EQ(::write(fds[1], "x", 1), 1);
  for (auto& t : threads) t.join();
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(DebugStacks, StuckThreadIsGivenUpOnAndItsLateAnswerDropped) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  Gate after;
  std::atomic<long> tid{0};
  std::atomic<bool> released{false};
  std::thread stuck([&] {
    debug::testing::nameThread("park-stuck");
    tid.store(internal::CurrentThreadId());
    varnettaTestStuckInClone(fds[0]);
    // The request that came while stuck is answered on the way out, late.
    released.store(true);
    varnettaTestParkAfterStuck(&after);
  });
  ASSERT_TRUE(waitForState(tid, 'D'));

  const std::string first = StackText();
  const auto s1 = testing::SectionsByName(first, {"tid "});
  ASSERT_TRUE(s1.contains("park-stuck")) << first;
  EXPECT_NE(s1.at("park-stuck").find("(no answer within 500 ms: the thread is stuck"), std::string::npos)
      << s1.at("park-stuck");

  ASSERT_EQ(::write(fds[1], "x", 1), 1);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!released.load() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(waitForState(tid, 'S'));

  // The late answer (frames inside the clone call) waits in the pipe; the
  // next capture must take the thread's current frames instead.
  const std::string second = StackText();
  const auto s2 = testing::SectionsByName(second, {"tid "});
  ASSERT_TRUE(s2.contains("park-stuck")) << second;
  EXPECT_NE(s2.at("park-stuck").find("varnettaTestParkAfterStuck"), std::string::npos) << s2.at("park-stuck");
  EXPECT_EQ(s2.at("park-stuck").find("varnettaTestStuckInClone"), std::string::npos) << s2.at("park-stuck");

  after.Open();
  stuck.join();
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace debug

#else

namespace debug {
namespace {

TEST(DebugStacks, OtherPlatformsHaveTheWritersStackOnly) {
  const std::string stack = StackText();
  EXPECT_NE(stack.find("The thread writing this dump:\n  #0 "), std::string::npos) << stack;
  EXPECT_NE(stack.find("(the stacks of the other threads are not available on this platform)"), std::string::npos)
      << stack;
}

}  // namespace
}  // namespace debug

#endif
