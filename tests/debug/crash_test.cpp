// The crash report: debug_crash_child crashes in several ways; its standard
// error must hold the report and it must still die of the signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <utility>
#include <vector>

#include "debug/dump.h"
#include "stack_text.h"
#include "support/child_process.h"

namespace debug {
namespace {

TEST(CrashReport, NamesTheSignalAndEveryThreadsStackThenDiesOfIt) {
  const std::string blocked = "(no answer: the thread blocks signal " + std::to_string(StackCaptureSignal());
  struct Row {
    const char* mode;
    int sig;
    std::string signalLine;
    const char* crashing;    // the crashing thread's name
    const char* crashFrame;  // a function in its stack
    // The other threads: name and what their section holds.
    std::vector<std::pair<const char*, std::string>> others;
  };
  const std::vector<Row> rows = {
      {"segv",
       SIGSEGV,
       "fatal signal " + std::to_string(SIGSEGV) + " (SIGSEGV: segmentation fault), code 1, address 0x0, pid ",
       "crash-main",
       "varnettaCrashNullWrite",
       {{"parked", "varnettaCrashParked"}, {"blocker", blocked}}},
      {"abort",
       SIGABRT,
       "fatal signal " + std::to_string(SIGABRT) + " (SIGABRT: aborted), code ",
       "crasher",
       "varnettaCrashAbort",
       {{"crash-main", "varnettaCrashMainWaits"}, {"parked", "varnettaCrashParked"}, {"blocker", blocked}}},
      {"overflow",
       SIGSEGV,
       "fatal signal " + std::to_string(SIGSEGV) + " (SIGSEGV: segmentation fault), code ",
       "crash-main",
       "varnettaCrashRecurse",
       {{"parked", "varnettaCrashParked"}, {"blocker", blocked}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    testsupport::Child child(DEBUG_CRASH_CHILD, {row.mode});
    const int status = child.Wait();
    const std::string& err = child.err;

    const size_t begin = err.find(row.signalLine);
    ASSERT_NE(begin, std::string::npos) << err;
    const size_t end = err.find("\nend of the crash report\n", begin);
    ASSERT_NE(end, std::string::npos) << err;
    const std::string report = err.substr(begin, end - begin);
    const auto sections = testing::SectionsByName(report, {"Stack of "});

    const std::string crashingHeader = std::string("Stack of the crashing thread, tid ");
    ASSERT_TRUE(sections.contains(row.crashing)) << report;
    const std::string& crashing = sections.at(row.crashing);
    EXPECT_TRUE(crashing.starts_with(crashingHeader)) << crashing;
    EXPECT_NE(crashing.find(row.crashFrame), std::string::npos) << crashing;
    if (row.sig == SIGSEGV && std::string(row.mode) == "segv") {
      // The handler's own frames are left out: the faulting function is first.
      const size_t first = crashing.find("  #0 ");
      ASSERT_NE(first, std::string::npos) << crashing;
      EXPECT_NE(crashing.substr(first, crashing.find('\n', first) - first).find(row.crashFrame), std::string::npos)
          << crashing;
    }
#if defined(__linux__)
    for (const auto& [name, want] : row.others) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(sections.contains(name)) << report;
      EXPECT_NE(sections.at(name).find(want), std::string::npos) << sections.at(name);
    }
    EXPECT_EQ(sections.size(), row.others.size() + 1) << report;
#else
    EXPECT_NE(report.find("(the stacks of the other threads are not available on this platform)"), std::string::npos)
        << report;
#endif

    EXPECT_EQ(err.find("still alive"), std::string::npos) << err;
    if ((testing::kAsan || testing::kTsan) && row.sig == SIGSEGV) {
      // The sanitizer's handler was in place before ours: it gets the fault
      // next, writes its own report and ends the process itself.
      EXPECT_NE(err.find(testing::kAsan ? "ERROR: AddressSanitizer: " : "ERROR: ThreadSanitizer: ", end),
                std::string::npos)
          << err;
      EXPECT_NE(status, 0);
    } else {
      EXPECT_EQ(status, -1) << err;
      EXPECT_EQ(child.TermSignal(), row.sig) << err;
    }
  }
}

}  // namespace
}  // namespace debug
