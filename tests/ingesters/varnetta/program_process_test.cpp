// The program as a process: command-line requests, start-up failures, the
// orderly shutdown on a quit signal and the debug dumps. Each case runs the
// built `varnetta` with an empty environment (TMPDIR aside) and a
// temporary configuration, against the in-process test indexer where it
// needs one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ingesters/varnetta/process_util.h"
#include "ingesters/varnetta/program.h"
#include "ingesters/version/version.h"
#include "support/temp_dir.h"
#include "testindexer/testindexer.h"

namespace ingesters::varnetta {
namespace {

using proctest::Child;
using proctest::waitFile;

std::string versionReport() {
  core::BufferWriter w;
  ingesters::version::PrintVersion(w);
  return std::string(w.bytes().begin(), w.bytes().end());
}

// Nobody listens on port 1.
constexpr const char* kDeadTarget = "127.0.0.1:1";

class ProgramProcess : public testing::Test {
 protected:
  std::string config(const std::string& target, const std::string& globalExtra = "",
                     const std::string& streams = "[Stream \"system\"]\nTag-Name=macos\n") {
    return dir_.Write("main.conf", "[Global]\nIngest-Secret=IngestSecrets\nCleartext-Backend-Target=" + target +
                                       "\nLog-Level=INFO\n" + globalExtra + streams);
  }
  std::string noOverlays() const { return dir_.path() + "/none.d"; }
  testsupport::TempDir dir_;
};

TEST_F(ProgramProcess, VersionAndValidate) {
  const std::string good = config(kDeadTarget);
  const std::string bad = dir_.Write("bad.conf", "[Global]\nIngest-Secret=s\nCleartext-Backend-Target=a:1\n");
  const std::string badLevel =
      dir_.Write("level.conf", "[Global]\nIngest-Secret=s\nCleartext-Backend-Target=a:1\n[Stream \"s\"]\nLevel=loud\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
  } cases[] = {
      {"version", {"-version"}, 0, versionReport() + "API Version:\t0.9\n"},
      {"valid", {"-validate", "-config-file", good, "-config-overlays", noOverlays()}, 0,
       good + " with overlay " + noOverlays() + " is valid\n"},
      {"no streams", {"-validate", "-config-file", bad, "-config-overlays", noOverlays()}, 255,
       "Config file \"" + bad + "\" returned error no Stream stanzas specified\n"},
      {"bad level", {"-validate", "-config-file", badLevel, "-config-overlays", noOverlays()}, 255,
       "Config file \"" + badLevel +
           "\" returned error stream \"s\": invalid Level \"loud\", must be one of default, info, debug\n"},
      // A malformed command line: the usage text goes to standard error.
      {"unknown flag", {"-no-such-flag"}, 2, ""},
      {"flag without its value", {"-config-file"}, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Child ch(c.args);
    EXPECT_EQ(ch.Wait(), c.status) << ch.err;
    EXPECT_EQ(ch.out, c.out);
  }
}

TEST_F(ProgramProcess, ConfigurationErrorIsStatusOne) {
  Child ch({"-config-file", dir_.path() + "/missing.conf", "-config-overlays", noOverlays()});
  EXPECT_EQ(ch.Wait(), 1);
  EXPECT_EQ(ch.err.rfind("failed to get configuration Config file ", 0), 0u) << ch.err;
}

TEST_F(ProgramProcess, ValidateUUIDConfig) {
  const std::string path = config(kDeadTarget);
  Child ok({"-validate-uuid-config", "-config-file", path, "-config-overlays", noOverlays()});
  EXPECT_EQ(ok.Wait(), 0) << ok.err;
  EXPECT_EQ(ok.out, "configuration is valid and Ingester-UUID is populated\n");
  EXPECT_NE(testsupport::ReadFile(path).find("Ingester-UUID"), std::string::npos);

  // The keys come from an overlay only: the main file has no global
  // section to write the UUID into.
  const std::string empty = dir_.Write("empty.conf", "");
  std::filesystem::create_directory(dir_.path() + "/conf.d");
  dir_.Write("conf.d/a.conf", std::string("[Global]\nIngest-Secret=s\nCleartext-Backend-Target=") + kDeadTarget +
                                  "\n[Stream \"s\"]\n");
  Child bad({"-validate-uuid-config", "-config-file", empty, "-config-overlays", dir_.path() + "/conf.d"});
  EXPECT_EQ(bad.Wait(), 5) << bad.err;
  EXPECT_EQ(bad.out, "");
}

TEST_F(ProgramProcess, NoIndexerWithinConnectionTimeout) {
  Child ch({"-config-file", config(kDeadTarget, "Connection-Timeout=200ms\n"), "-config-overlays", noOverlays()});
  EXPECT_EQ(ch.Wait(), 0) << ch.err;
  EXPECT_NE(ch.err.find("timeout waiting for backend connections"), std::string::npos) << ch.err;
}

TEST_F(ProgramProcess, MissingLogCommandIsFatalWithStatusZero) {
  Child ch({"-config-file", config(kDeadTarget, "Connection-Timeout=200ms\n"), "-config-overlays", noOverlays()}, "",
           VARNETTA_NOLOG_BIN);
  EXPECT_EQ(ch.Wait(), 0) << ch.err;
  EXPECT_NE(ch.err.find("unified logging command is unavailable"), std::string::npos) << ch.err;
  EXPECT_NE(ch.err.find("/nonexistent/varnetta/log"), std::string::npos) << ch.err;
}

class RunningProgram : public ProgramProcess {
 protected:
  virtual testindexer::Options indexerOptions() { return {}; }
  void SetUp() override {
    auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", indexerOptions());
    ASSERT_FALSE(err) << err.Message();
    srv_ = std::move(srv);
    std::string target = srv_->Target();
    target = target.substr(target.find("://") + 3);
    log_ = dir_.path() + "/varnetta.log";
    path_ = config(target, "Log-File=" + log_ + "\n", "[Stream \"system\"]\nTag-Name=macos\n[Stream \"app\"]\nTag-Name=apps\nLevel=Info\n");
  }
  std::unique_ptr<testindexer::Server> srv_;
  std::string path_;
  std::string log_;  // the program's log lines below FATAL go here
};

TEST_F(RunningProgram, QuitSignalShutsDownInOrder) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    Child ch({"-config-file", path_, "-config-overlays", noOverlays()});
    std::filesystem::remove(log_);
    ASSERT_TRUE(waitFile(log_, "] starting")) << testsupport::ReadFile(log_);
    ch.Signal(sig);
    EXPECT_EQ(ch.Wait(), 0) << ch.err;
    const std::string log = testsupport::ReadFile(log_);
    EXPECT_NE(log.find("] exiting"), std::string::npos) << log;
    EXPECT_EQ(log.find("failed"), std::string::npos) << log;
    EXPECT_EQ(log.find("timed out"), std::string::npos) << log;
    EXPECT_EQ(ch.err, "");
  }
}

TEST_F(RunningProgram, DebugSignalWritesDump) {
  const std::string tmp = dir_.path() + "/tmp";
  std::filesystem::create_directory(tmp);
  Child ch({"-config-file", path_, "-config-overlays", noOverlays()}, tmp);
  ASSERT_TRUE(waitFile(log_, "] starting")) << testsupport::ReadFile(log_);
  ch.Signal(SIGUSR1);
  // The dump is written on the program's own thread: wait for the file.
  std::string stack;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (stack.empty() && std::chrono::steady_clock::now() < end) {
    for (const auto& e : std::filesystem::directory_iterator(tmp)) {
      if (e.path().filename().string().rfind("varnetta", 0) == 0 &&
          std::filesystem::exists(e.path() / "stack")) {
        stack = e.path().string();
      }
    }
    if (stack.empty()) ::usleep(20000);
  }
  EXPECT_FALSE(stack.empty()) << "no dump directory under " << tmp;
  ch.Signal(SIGTERM);
  EXPECT_EQ(ch.Wait(), 0) << ch.err;
  EXPECT_NE(testsupport::ReadFile(log_).find("] exiting"), std::string::npos);
}

// An indexer that holds every entry a minute before reading the next, so
// the shutdown's synchronisation waits out its time limit.
class SlowIndexer : public RunningProgram {
 protected:
  testindexer::Options indexerOptions() override {
    testindexer::Options o;
    o.ack_delay = 60 * core::Second;
    return o;
  }
};

TEST_F(SlowIndexer, SecondQuitSignalIsNotCaught) {
  Child ch({"-config-file", path_, "-config-overlays", noOverlays()});
  ASSERT_TRUE(waitFile(log_, "] starting")) << testsupport::ReadFile(log_);
  ch.Signal(SIGTERM);
  // The first signal starts the shutdown, which then waits on the indexer;
  // any later one has its default effect.
  for (int i = 0; i < 200 && !ch.Ended(); ++i) {
    ::usleep(20000);
    ch.Signal(SIGTERM);
  }
  ch.Wait();
  EXPECT_EQ(ch.TermSignal(), SIGTERM) << testsupport::ReadFile(log_);
}

TEST(LogCommand, Check) {
  EXPECT_FALSE(checkLogCommand(logCommand)) << logCommand;
  const core::Error err = checkLogCommand("/nonexistent/bin/log");
  EXPECT_EQ(err.Message(), "stat /nonexistent/bin/log: no such file or directory");
}

}  // namespace
}  // namespace ingesters::varnetta
