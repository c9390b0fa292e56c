#include "core/signame.h"

#include <signal.h>

#include <string>

#include <gtest/gtest.h>

namespace core {
namespace {

// The texts are printed as they are by the crash report ("SIGSEGV:
// segmentation fault") and a child's exit error ("signal: terminated").
TEST(SignalName, TableAndAbsentSignals) {
  struct Case {
    int sig;
    const char* name;
    const char* meaning;
  };
  const Case cases[] = {
      {SIGHUP, "SIGHUP", "hangup"},
      {SIGINT, "SIGINT", "interrupt"},
      {SIGQUIT, "SIGQUIT", "quit"},
      {SIGILL, "SIGILL", "illegal instruction"},
      {SIGABRT, "SIGABRT", "aborted"},
      {SIGBUS, "SIGBUS", "bus error"},
      {SIGFPE, "SIGFPE", "floating point exception"},
      {SIGKILL, "SIGKILL", "killed"},
      {SIGSEGV, "SIGSEGV", "segmentation fault"},
      {SIGPIPE, "SIGPIPE", "broken pipe"},
      {SIGTERM, "SIGTERM", "terminated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(SignalName(c.sig), nullptr);
    ASSERT_NE(SignalMeaning(c.sig), nullptr);
    EXPECT_EQ(std::string(SignalName(c.sig)), c.name);
    EXPECT_EQ(std::string(SignalMeaning(c.sig)), c.meaning);
  }
  for (int sig : {0, -1, SIGUSR1, SIGCHLD, 1000}) {
    SCOPED_TRACE(sig);
    EXPECT_EQ(SignalName(sig), nullptr);
    EXPECT_EQ(SignalMeaning(sig), nullptr);
  }
}

}  // namespace
}  // namespace core
