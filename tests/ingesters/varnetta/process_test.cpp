// The log command's child process, with /bin/sh as the command: what the
// child starts with (standard input, signals), how its end is reported, the
// kill after it was reaped, no inherited descriptors, and a standard-error
// pipe held open by a grandchild.
#include "ingesters/varnetta/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace ingesters::varnetta {
namespace {

struct Ran {
  std::string out, err;
  core::Error waitErr;
  core::Error readErr;
};

// Runs `sh -c script`, reading its output to the end, then waits.
Ran runShell(const std::string& script, core::Duration waitDelay = 5 * core::Second,
             const core::Context& ctx = core::Context::Background()) {
  Ran r;
  std::mutex mu;
  auto [cp, perr] = childProcess::Prepare(
      ctx, "/bin/sh", {"-c", script},
      [&](std::span<const uint8_t> b) {
        std::lock_guard lk(mu);
        r.err.append(reinterpret_cast<const char*>(b.data()), b.size());
      },
      waitDelay);
  EXPECT_FALSE(perr) << perr.Message();
  if (perr) return r;
  if (core::Error err = cp->Start()) {
    ADD_FAILURE() << err.Message();
    return r;
  }
  uint8_t buf[4096];
  for (;;) {
    auto [n, err] = cp->Stdout().Read(buf);
    r.out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
    if (err) {
      r.readErr = err;
      break;
    }
  }
  r.waitErr = cp->Wait();
  EXPECT_TRUE(core::Is(cp->Kill(), ErrProcessDone)) << "a reaped child is never signalled";
  return r;
}

TEST(ChildProcess, HowTheEndIsReported) {
  struct Case {
    const char* name;
    std::string script;
    std::string wantWait;  // empty: no error
  };
  const std::vector<Case> cases = {
      {"success", "echo hi", ""},
      {"exit status", "exit 3", "exit status 3"},
      {"killed", "kill -KILL $$", "signal: killed"},
      {"terminated", "kill -TERM $$", "signal: terminated"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran r = runShell(c.script);
    EXPECT_TRUE(core::Is(r.readErr, core::ErrEOF)) << r.readErr.Message();
    EXPECT_EQ(r.waitErr.Message(), c.wantWait);
  }
}

TEST(ChildProcess, StartsWithNullInputAndDefaultSignals) {
  // Even with SIGTERM blocked and SIGPIPE ignored here, the child starts
  // with an empty mask and default dispositions.
  sigset_t term, old;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &term, &old), 0);
  struct sigaction ign {
  }, oldPipe{};
  ign.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGPIPE, &ign, &oldPipe), 0);

  const Ran input = runShell("cat; echo read-all");
  EXPECT_EQ(input.out, "read-all\n");
  const Ran sig = runShell("kill -TERM $$; echo survived");
  EXPECT_EQ(sig.waitErr.Message(), "signal: terminated");
  EXPECT_EQ(sig.out, "");

  ::sigaction(SIGPIPE, &oldPipe, nullptr);
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// A descriptor another thread opened without close-on-exec (a socket
// between socket() and its fcntl) must not reach the log command, which
// would hold that connection open for its whole life.
TEST(ChildProcess, InheritsNoDescriptorBeyondItsStandardOnes) {
#if defined(__GLIBC__) && !__GLIBC_PREREQ(2, 34)
  GTEST_SKIP() << "this C library cannot close a spawned child's other descriptors";
#endif
  const int fd = ::open("/dev/null", O_RDONLY);  // no O_CLOEXEC, on purpose
  ASSERT_GE(fd, 0);
  const int high = ::fcntl(fd, F_DUPFD, 57);  // also without close-on-exec
  ::close(fd);
  ASSERT_GE(high, 57);
  // ls lists its own descriptors, which it inherited from the shell.
  const Ran r = runShell("ls /dev/fd/");
  ::close(high);
  EXPECT_FALSE(r.waitErr) << r.waitErr.Message() << r.err;
  EXPECT_EQ(r.out.find(std::to_string(high) + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("0\n"), std::string::npos) << r.out;
}

TEST(ChildProcess, StandardErrorIsCopiedAndAGrandchildHoldingItIsNotWaitedFor) {
  const Ran done = runShell("echo one >&2; echo two >&2");
  EXPECT_EQ(done.err, "one\ntwo\n");
  EXPECT_FALSE(done.waitErr);

  // The shell exits at once; its background child keeps standard error open
  // for 30 s. Wait gives the copy 200 ms and reports that it gave up.
  const auto t0 = std::chrono::steady_clock::now();
  const Ran held = runShell("echo before >&2; sleep 30 >/dev/null & echo $!; exit 0", 200 * core::Millisecond);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(25)) << "waited for the grandchild";
  EXPECT_TRUE(core::Is(held.waitErr, ErrWaitDelay)) << held.waitErr.Message();
  EXPECT_EQ(held.err, "before\n");
  if (const int pid = std::atoi(held.out.c_str()); pid > 0) ::kill(pid, SIGKILL);
}

TEST(ChildProcess, AnEndedContextKillsTheChildAndEndsTheRead) {
  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  auto [cp, perr] = childProcess::Prepare(ctx, "/bin/sh", {"-c", "echo up; exec sleep 30"}, {}, 5 * core::Second);
  ASSERT_FALSE(perr);
  ASSERT_FALSE(cp->Start());
  uint8_t buf[16];
  auto [n, err] = cp->Stdout().Read(buf);
  ASSERT_FALSE(err);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(n)), "up\n");
  cancel();
  auto [n2, err2] = cp->Stdout().Read(buf);
  EXPECT_EQ(n2, 0);
  EXPECT_TRUE(core::Is(err2, core::ErrCanceled)) << err2.Message();
  EXPECT_EQ(cp->Wait().Message(), "signal: killed");
}

TEST(ChildProcess, AProgramThatCannotStart) {
  auto [cp, perr] = childProcess::Prepare(core::Context::Background(), "/nonexistent/log", {}, {}, core::Second);
  ASSERT_FALSE(perr);
  EXPECT_EQ(cp->Start().Message(), "fork/exec /nonexistent/log: no such file or directory");
  EXPECT_TRUE(core::Is(cp->Kill(), ErrProcessDone));
}

}  // namespace
}  // namespace ingesters::varnetta
