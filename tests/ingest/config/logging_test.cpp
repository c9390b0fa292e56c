/*
 * Tests three logging set-up helpers. LogFilePath applies the extension rule. AddLocalLogging
 * attaches a file or UDP writer to an existing logger and ends the process on bad settings.
 * GetLogger builds a new logger and returns failures as errors instead. Each test fills an
 * IngestConfig, calls one helper, then checks the logger's level, what a file or a test UDP
 * receiver got, and whether Log_File was rewritten. Death tests run AddLocalLogging in a child
 * process so that its exit can be observed.
 */
#include "ingest/config/logging.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ingest/log/format.h"
#include "ingest/log/stderrlog.h"
#include "support/temp_dir.h"
#include "support/udp_receiver.h"

namespace ingest::config {
namespace {

// Reads the whole file as bytes so the tests can search it for written lines; a file that cannot
// be opened yields an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using Receiver = testsupport::UdpReceiver;

// A logger with a writer of its own, so the tests see what else is added.
std::shared_ptr<log::Logger> NewTestLogger() { return log::NewDiscardLogger(); }

TEST(LogFilePath, ExtensionRule) {
  struct Case {
    const char* name;
    const char* in;
    const char* want;
  };
  // ".log" is added only when the last path component has no dot: "/var/log/x.d/ingest" gets it
  // because its dot lies in a directory, while "ingest." keeps its trailing dot unchanged.
  const Case cases[] = {
      {"no extension", "/var/log/x/ingest", "/var/log/x/ingest.log"},
      {"extension kept", "/var/log/x/ingest.txt", "/var/log/x/ingest.txt"},
      {"trailing dot kept", "/var/log/x.d/ingest.", "/var/log/x.d/ingest."},
      {"dot only in directory", "/var/log/x.d/ingest", "/var/log/x.d/ingest.log"},
      {"bare name", "ingest", "ingest.log"},
      {"discard path", "/dev/null", "/dev/null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LogFilePath(c.in), c.want);
  }
}

TEST(AddLocalLogging, FileGetsLogExtensionAndLines) {
  testsupport::TempDir dir;
  IngestConfig c;
  c.Log_Level = "WARN";
  c.Log_File = dir.path() + "/ingest";
  auto lg = NewTestLogger();
  AddLocalLogging(c, lg);
  EXPECT_EQ(c.Log_File, dir.path() + "/ingest.log");
  EXPECT_EQ(lg->GetLevel(), log::Level::WARN);
  // Logger calls return a false value on success; at level WARN the Info line is filtered out
  // before it reaches the file.
  EXPECT_FALSE(lg->Info("dropped"));
  EXPECT_FALSE(lg->Warn("kept", log::KV("k", "v")));
  const std::string got = ReadFile(c.Log_File);
  EXPECT_EQ(got.find("dropped"), std::string::npos) << got;
  // The key-value pair is written as a bracketed element tagged qz@1, followed by a space, the
  // message and a newline.
  EXPECT_NE(got.find(" [qz@1 k=\"v\"] kept\n"), std::string::npos) << got;
  EXPECT_FALSE(lg->Close());
}

TEST(AddLocalLogging, DevNullDiscards) {
  IngestConfig c;
  c.Log_File = "/dev/null";
  auto lg = NewTestLogger();
  // "/dev/null" gets no ".log" suffix, and writing to it must succeed.
  AddLocalLogging(c, lg);  // must not end the process
  EXPECT_EQ(c.Log_File, "/dev/null");
  EXPECT_FALSE(lg->Error("into the void"));
  EXPECT_FALSE(lg->Close());
}

TEST(AddLocalLogging, UdpTargetTakesPrecedence) {
  testsupport::TempDir dir;
  Receiver rx;
  IngestConfig c;
  c.Log_UDP_Target = rx.Target();
  c.Log_File = dir.path() + "/never";
  auto lg = NewTestLogger();
  AddLocalLogging(c, lg);
  EXPECT_FALSE(lg->Info("over the wire"));
  auto got = rx.Recv();
  ASSERT_TRUE(got);
  // Over UDP the line starts with the shown priority prefix and ends with " - ", the message and a
  // newline.
  EXPECT_TRUE(got->starts_with("<14>1 ")) << *got;
  EXPECT_TRUE(got->ends_with(" - over the wire\n")) << *got;
  // A UDP target means the file path is neither rewritten nor created, so the directory stays
  // empty.
  EXPECT_EQ(c.Log_File, dir.path() + "/never");
  EXPECT_TRUE(dir.Names().empty());
  EXPECT_FALSE(lg->Close());
}

TEST(AddLocalLogging, NothingConfiguredOrNoLogger) {
  IngestConfig c;
  auto lg = NewTestLogger();
  AddLocalLogging(c, lg);
  // With no file, no UDP target and no level set, the logger keeps level INFO.
  EXPECT_EQ(lg->GetLevel(), log::Level::INFO);
  c.Log_Level = "nonsense";
  // A null logger makes AddLocalLogging return before the invalid level is looked at; the death
  // test below shows that the same level otherwise ends the process.
  AddLocalLogging(c, nullptr);  // no logger: nothing happens, nothing ends
}

// The FATAL lines reach standard error through the start-up logger.
std::shared_ptr<log::Logger> StderrLogger() {
  auto [lg, err] = log::newStderrLogger("", nullptr);
  EXPECT_FALSE(err);
  return lg;
}

TEST(AddLocalLoggingDeathTest, FailuresEndTheProcessWithStatusZero) {
  // The threadsafe style re-runs the test binary for each death case, so the child does not start
  // as a forked copy of a possibly multithreaded process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testsupport::TempDir dir;
  // A plain file used as a directory makes any log path below it impossible to open.
  const std::string notADir = dir.Write("plain", "x");
  struct Case {
    const char* name;
    IngestConfig cfg;
    const char* want;
  };
  std::vector<Case> cases;
  {
    IngestConfig c;
    c.Log_Level = "LOUD";
    cases.push_back({"bad level", c, "invalid Log Level.*"});
  }
  {
    IngestConfig c;
    // An address without a port is enough to make opening the UDP writer fail.
    c.Log_UDP_Target = "127.0.0.1";
    cases.push_back({"bad udp target", c, "failed to open UDP writer.*"});
  }
  {
    IngestConfig c;
    c.Log_File = notADir + "/sub/ingest.log";
    cases.push_back({"unopenable file", c, "failed to open log file.*"});
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each failure prints its message through the given logger to standard error and exits with
    // status 0; the pattern is matched against that standard error.
    EXPECT_EXIT(AddLocalLogging(c.cfg, StderrLogger()), testing::ExitedWithCode(0), c.want);
  }
}

TEST(GetLogger, Outputs) {
  testsupport::TempDir dir;
  {
    IngestConfig c;
    c.Log_Level = "ERROR";
    c.Log_File = dir.path() + "/plain";  // no ".log" rule here
    auto [lg, err] = GetLogger(c);
    ASSERT_FALSE(err);
    EXPECT_EQ(lg->GetLevel(), log::Level::ERROR);
    EXPECT_FALSE(lg->Warn("below"));
    EXPECT_FALSE(lg->Error("above"));
    // The file is read back under the exact name set, since GetLogger leaves Log_File as given.
    const std::string got = ReadFile(dir.path() + "/plain");
    EXPECT_EQ(got.find("below"), std::string::npos);
    EXPECT_NE(got.find(" - above\n"), std::string::npos) << got;
  }
  {
    Receiver rx;
    IngestConfig c;
    c.Log_Level = "DEBUG";
    c.Log_UDP_Target = rx.Target();
    auto [lg, err] = GetLogger(c);
    ASSERT_FALSE(err);
    EXPECT_FALSE(lg->Debug("udp debug"));
    auto got = rx.Recv();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ends_with(" - udp debug\n")) << *got;
  }
  {
    IngestConfig c;
    c.Log_Level = "INFO";
    auto [lg, err] = GetLogger(c);
    ASSERT_FALSE(err);
    // With neither file nor UDP target the logger discards lines, yet still reports success.
    EXPECT_FALSE(lg->Info("discarded"));
  }
}

TEST(GetLogger, Errors) {
  {
    IngestConfig c;
    c.Log_Level = "LOUD";
    c.Log_UDP_Target = "127.0.0.1";  // never reached
    auto [lg, err] = GetLogger(c);
    // GetLogger fails on the level and reports ErrInvalidLevel, returning no logger.
    EXPECT_TRUE(core::Is(err, log::ErrInvalidLevel));
    EXPECT_FALSE(lg);
  }
  {
    IngestConfig c;
    c.Log_Level = "INFO";
    c.Log_UDP_Target = "127.0.0.1";
    auto [lg, err] = GetLogger(c);
    // On any failure GetLogger returns no logger.
    EXPECT_TRUE(err);
    EXPECT_FALSE(lg);
  }
}

}  // namespace
}  // namespace ingest::config
