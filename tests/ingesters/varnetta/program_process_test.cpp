// The program as a process: command-line requests, start-up failures, the
// orderly shutdown on a quit signal and the debug dumps. Each case runs the
// built `varnetta` with an empty environment (TMPDIR aside) and a
// temporary configuration, against the in-process test indexer where it
// needs one.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "chancacher/errors.h"
#include "ingest/log/format.h"
#include "ingest/muxer.h"
#include "ingesters/varnetta/process_util.h"
#include "ingesters/varnetta/program.h"
#include "support/child_process.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"
#include "support/version_output.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingesters::varnetta {
namespace {

using proctest::waitFile;
using testsupport::Child;

// Nobody listens on port 1.
constexpr const char* kDeadTarget = "127.0.0.1:1";

// The FATAL line of `message` on standard error, or empty.
std::string fatalLine(const std::string& err, const std::string& message) {
  const std::string fatal = "<" + std::to_string(ingest::log::Priority(ingest::log::Level::FATAL)) + ">1 ";
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(fatal) && testsupport::LogLines::IsMessage(line, message)) return line;
  }
  return "";
}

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
  std::string attach = "[Attach]\n";
  for (int i = 0; i < 65536; ++i) attach += "k" + std::to_string(i) + "=v\n";
  const std::string manyAttach =
      dir_.Write("attach.conf", std::string("[Global]\nIngest-Secret=s\nCleartext-Backend-Target=") + kDeadTarget +
                                    "\n[Stream \"s\"]\n" + attach);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
  } cases[] = {
      {"version", {"-version"}, 0, testsupport::VersionOutput()},
      // The overlay folder does not exist: it was not read, so it is not named.
      {"valid", {"-validate", "-config-file", good, "-config-overlays", noOverlays()}, 0, good + " is valid\n"},
      {"no streams",
       {"-validate", "-config-file", bad, "-config-overlays", noOverlays()},
       255,
       "Config file \"" + bad + "\" returned error no Stream stanzas specified\n"},
      {"more attach values than an entry carries",
       {"-validate", "-config-file", manyAttach, "-config-overlays", noOverlays()},
       255,
       "Config file \"" + manyAttach +
           "\" returned error Attach section has 65536 values, more than the 65535 an entry can carry\n"},
      {"bad level",
       {"-validate", "-config-file", badLevel, "-config-overlays", noOverlays()},
       255,
       "Config file \"" + badLevel +
           "\" returned error stream \"s\": invalid Level \"loud\", must be one of default, info, debug\n"},
      // A malformed command line: the usage text goes to standard error.
      {"unknown flag", {"-no-such-flag"}, 2, ""},
      {"flag without its value", {"-config-file"}, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Child ch(VARNETTA_BIN, c.args);
    EXPECT_EQ(ch.Wait(), c.status) << ch.err;
    EXPECT_EQ(ch.out, c.out);
  }
}

TEST_F(ProgramProcess, ConfigurationErrorIsStatusOne) {
  Child ch(VARNETTA_BIN, {"-config-file", dir_.path() + "/missing.conf", "-config-overlays", noOverlays()});
  EXPECT_EQ(ch.Wait(), 1);
  EXPECT_EQ(ch.err.rfind("failed to get configuration Config file ", 0), 0u) << ch.err;
}

TEST_F(ProgramProcess, ValidateUUIDConfig) {
  const std::string path = config(kDeadTarget);
  Child ok(VARNETTA_BIN, {"-validate-uuid-config", "-config-file", path, "-config-overlays", noOverlays()});
  EXPECT_EQ(ok.Wait(), 0) << ok.err;
  EXPECT_EQ(ok.out, "configuration is valid and Ingester-UUID is populated\n");
  EXPECT_NE(testsupport::ReadFile(path).find("Ingester-UUID"), std::string::npos);

  // The keys come from an overlay only: the main file has no global
  // section to write the UUID into.
  const std::string empty = dir_.Write("empty.conf", "");
  std::filesystem::create_directory(dir_.path() + "/conf.d");
  dir_.Write("conf.d/a.conf",
             std::string("[Global]\nIngest-Secret=s\nCleartext-Backend-Target=") + kDeadTarget + "\n[Stream \"s\"]\n");
  Child bad(VARNETTA_BIN,
            {"-validate-uuid-config", "-config-file", empty, "-config-overlays", dir_.path() + "/conf.d"});
  EXPECT_EQ(bad.Wait(), 5) << bad.err;
  EXPECT_EQ(bad.out, "");
}

// A directory the program may not write into: the UUID cannot be written
// back beside the file, so -validate-uuid-config ends with status 5. Root
// writes whatever the modes say, so as root the program runs as an
// unprivileged user (setpriv(1)), from a copy of the binary when that user
// cannot reach the build directory.
TEST_F(ProgramProcess, ValidateUUIDConfigUnwritableDirectory) {
  // A directory of its own that any user may enter: the per-test directory
  // may sit under one that only the test's user can.
  std::string root = std::filesystem::temp_directory_path().string() + "/varnetta-uuid.XXXXXX";
  ASSERT_NE(::mkdtemp(root.data()), nullptr) << root;
  struct Cleanup {
    std::string root;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::permissions(root + "/conf", std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
      std::filesystem::remove_all(root, ec);
    }
  } cleanup{root};
  using std::filesystem::perms;
  std::filesystem::permissions(
      root, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
  const std::string conf = root + "/conf";
  std::filesystem::create_directory(conf);
  const std::string path = conf + "/main.conf";
  const std::string body = std::string("[Global]\nIngest-Secret=s\nCleartext-Backend-Target=") + kDeadTarget +
                           "\n[Stream \"s\"]\nTag-Name=macos\n";
  std::ofstream(path) << body;
  std::filesystem::permissions(path, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  std::filesystem::permissions(conf, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                         perms::others_read | perms::others_exec);

  std::string exe = VARNETTA_BIN;
  std::vector<std::string> args;
  if (::geteuid() == 0) {
    std::string setpriv;
    for (const char* p : {"/usr/bin/setpriv", "/bin/setpriv"}) {
      if (::access(p, X_OK) == 0) setpriv = p;
    }
    if (setpriv.empty()) {
      GTEST_SKIP() << "running as root without setpriv(1): no unprivileged user to run the program as, and root "
                      "writes into any directory";
    }
    const std::vector<std::string> asNobody = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    // Whether that user can run `bin` and read the configuration.
    auto runsAsNobody = [&](const std::string& bin) {
      std::vector<std::string> a = asNobody;
      a.insert(a.end(), {bin, "-validate", "-config-file", path, "-config-overlays", root + "/none.d"});
      Child probe(setpriv, a);
      return probe.Wait() == 0;
    };
    std::string bin = VARNETTA_BIN;
    if (!runsAsNobody(bin)) {
      bin = root + "/varnetta";
      std::filesystem::copy_file(VARNETTA_BIN, bin);
      std::filesystem::permissions(
          bin, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
      if (!runsAsNobody(bin)) {
        GTEST_SKIP() << "running as root, and setpriv(1) cannot run the program as uid 65534 with its "
                        "configuration (not even a copy in "
                     << root << ")";
      }
    }
    exe = setpriv;
    args = asNobody;
    args.push_back(bin);
  }
  args.insert(args.end(), {"-validate-uuid-config", "-config-file", path, "-config-overlays", root + "/none.d"});
  Child ch(exe, args);
  EXPECT_EQ(ch.Wait(), 5) << ch.err;
  EXPECT_EQ(ch.out, "");
  const auto err = testsupport::LogLines::Pair(fatalLine(ch.err, "failed to validate and write back UUID"), "error");
  ASSERT_TRUE(err.has_value()) << ch.err;
  EXPECT_TRUE(err->starts_with("failed to update the ingester UUID in " + path + " - ")) << *err;
  EXPECT_NE(err->find("permission denied"), std::string::npos) << *err;
  EXPECT_EQ(testsupport::ReadFile(path), body);
}

// Start-up failures past the configuration check, each with its exit
// status: a FATAL line (exact message, and a piece of its error pair) or,
// for the failures the base hands back, the plain message on standard
// error.
TEST_F(ProgramProcess, StartupFailures) {
  auto withGlobal = [&](const std::string& file, const std::string& extra) {
    return std::vector<std::string>{
        "-config-file",
        dir_.Write(file, std::string("[Global]\nIngest-Secret=IngestSecrets\nCleartext-Backend-Target=") + kDeadTarget +
                             "\nConnection-Timeout=200ms\n" + extra + "[Stream \"system\"]\nTag-Name=macos\n"),
        "-config-overlays", noOverlays()};
  };

  // A cache directory that another process holds: this one, through a
  // muxer of its own on the same path.
  const std::string locked = dir_.path() + "/locked-cache";
  ingest::UniformMuxerConfig mc;
  mc.Destinations = {std::string("tcp://") + kDeadTarget};
  mc.Tags = {"macos"};
  mc.Auth = "IngestSecrets";
  mc.CachePath = locked;
  mc.CacheSize = 1;
  mc.CacheMode = "fail";
  auto [holder, herr] = ingest::NewUniformMuxer(mc);
  ASSERT_FALSE(herr) << herr.Message();

  // A cache directory holding only a "tagcache" file with `body`.
  auto tagCache = [&](const std::string& name, const std::string& body) {
    std::filesystem::create_directory(dir_.path() + "/" + name);
    dir_.Write(name + "/tagcache", body);
    return dir_.path() + "/" + name;
  };
  const std::string plainFile = dir_.Write("plain-file", "not a directory\n");
  const std::string logDir = dir_.path() + "/logs.d";
  std::filesystem::create_directory(logDir);
  // A label longer than DNS allows: refused by the resolver without asking
  // any name server.
  const std::string unresolvable = std::string(70, 'a') + ".invalid:514";

  // The keys come from an overlay only, so the new UUID has no global
  // section in the main file to go into.
  const std::string emptyMain = dir_.Write("empty.conf", "");
  std::filesystem::create_directory(dir_.path() + "/only.d");
  dir_.Write("only.d/a.conf",
             std::string("[Global]\nIngest-Secret=s\nCleartext-Backend-Target=") + kDeadTarget + "\n[Stream \"s\"]\n");

  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string fatal;  // the FATAL line's message; empty: no FATAL line
    std::string has;    // in the FATAL line's error pair, else in standard error
  } cases[] = {
      {"cache directory locked by another process", withGlobal("locked.conf", "Ingest-Cache-Path=" + locked + "\n"),
       255, "failed to build our ingest system", chancacher::ErrCacheLocked.Message()},
      {"cache path is a regular file", withGlobal("file-cache.conf", "Ingest-Cache-Path=" + plainFile + "\n"), 255,
       "failed to build our ingest system", plainFile + "/e: not a directory"},
      {"tag cache with two names on one number",
       withGlobal("dup.conf", "Ingest-Cache-Path=" + tagCache("dup", R"({"macos": 0, "zz": 0})") + "\n"), 255,
       "failed to build our ingest system", "tags \"macos\" and \"zz\" share number 0), refusing to replay cache in"},
      {"tag cache with a gap", withGlobal("gap.conf", "Ingest-Cache-Path=" + tagCache("gap", R"({"macos": 8})") + "\n"),
       255, "failed to build our ingest system", "tag \"macos\" has number 8"},
      {"tag cache with a bad name",
       withGlobal("badname.conf", "Ingest-Cache-Path=" + tagCache("badname", R"({"a|b": 0})") + "\n"), 255,
       "failed to build our ingest system", "invalid tag \"a|b\""},
      {"log file is a directory", withGlobal("log-dir.conf", "Log-File=" + logDir + "\n"), 0, "failed to open log file",
       "open " + logDir + ": is a directory"},
      {"UDP log target cannot be resolved", withGlobal("udp.conf", "Log-UDP-Target=" + unresolvable + "\n"), 0,
       "failed to open UDP writer", "lookup " + unresolvable + ": "},
      {"rate limit unreadable", withGlobal("rate.conf", "Rate-Limit=fast\n"), 0,
       "failed to get rate limit from configuration", "\"fast\""},
      {"rate limit below 1mbit", withGlobal("slow.conf", "Rate-Limit=100kbit\n"), 0,
       "failed to get rate limit from configuration", "Ingest cannot be limited below 1mbit"},
      {"no indexer within the connection timeout", withGlobal("timeout.conf", ""), 0,
       "timeout waiting for backend connections", "Connection timeout"},
      {"statistics sampler refused", withGlobal("stats.conf", "Stats-Sample-Interval=-1s\n"), 1, "",
       "failed to get configuration failed to get Stats Manager with interval -1s - "},
      {"UUID cannot be written back",
       {"-config-file", emptyMain, "-config-overlays", dir_.path() + "/only.d"},
       1,
       "",
       "failed to get configuration failed to update the ingester UUID in " + emptyMain + " - "},
      {"start-up logger cannot be made",
       [&] {
         auto a = withGlobal("redirect.conf", "");
         a.insert(a.end(), {"-stderr", ".."});
         return a;
       }(),
       1, "",
       "Failed to get stderr logger: invalid stderr redirect name \"..\"\n"
       "failed to get configuration invalid stderr redirect name \"..\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Child ch(VARNETTA_BIN, c.args);
    EXPECT_EQ(ch.Wait(), c.status) << ch.err;
    if (c.fatal.empty()) {
      EXPECT_NE(ch.err.find(c.has), std::string::npos) << ch.err;
      EXPECT_EQ(ch.err.find("<"), std::string::npos) << "no log line: " << ch.err;
      continue;
    }
    const std::string line = fatalLine(ch.err, c.fatal);
    const auto err = testsupport::LogLines::Pair(line, "error");
    EXPECT_TRUE(err.has_value()) << "no FATAL line \"" << c.fatal << "\" with an error in:\n" << ch.err;
    if (err) {
      EXPECT_NE(err->find(c.has), std::string::npos) << line;
    }
  }
  EXPECT_FALSE(holder->Close());
}

TEST_F(ProgramProcess, MissingLogCommandIsFatalWithStatusZero) {
  Child ch(VARNETTA_NOLOG_BIN,
           {"-config-file", config(kDeadTarget, "Connection-Timeout=200ms\n"), "-config-overlays", noOverlays()});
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
    path_ = config(target, "Log-File=" + log_ + "\n",
                   "[Stream \"system\"]\nTag-Name=macos\n[Stream \"app\"]\nTag-Name=apps\nLevel=Info\n");
  }
  std::unique_ptr<testindexer::Server> srv_;
  std::string path_;
  std::string log_;  // the program's log lines below FATAL go here
};

TEST_F(RunningProgram, QuitSignalShutsDownInOrder) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    Child ch(VARNETTA_BIN, {"-config-file", path_, "-config-overlays", noOverlays()});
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
  Child ch(VARNETTA_BIN, {"-config-file", path_, "-config-overlays", noOverlays()}, tmp);
  ASSERT_TRUE(waitFile(log_, "] starting")) << testsupport::ReadFile(log_);
  ch.Signal(SIGUSR1);
  // The dump is written on the program's own thread: wait for the file.
  std::string stack;
  (void)testsupport::WaitFor(
      [&] {
        for (const auto& e : std::filesystem::directory_iterator(tmp)) {
          if (e.path().filename().string().rfind("varnetta", 0) == 0 && std::filesystem::exists(e.path() / "stack")) {
            stack = e.path().string();
          }
        }
        return !stack.empty();
      },
      testsupport::kPatience, 20 * core::Millisecond);
  EXPECT_FALSE(stack.empty()) << "no dump directory under " << tmp;
  ch.Signal(SIGTERM);
  EXPECT_EQ(ch.Wait(), 0) << ch.err;
  EXPECT_NE(testsupport::ReadFile(log_).find("] exiting"), std::string::npos);
}

// A tag map that goes bad inside the running program fails every
// connection the same way: the program ends with a FATAL line naming the
// indexer and the cause, instead of reconnecting for ever and delivering
// nothing. The map breaks once the streams' chains are built, before their
// log commands start; the test then drops the live connection once.
TEST_F(RunningProgram, BrokenTagMapIsFatal) {
  Child ch(VARNETTA_BROKENTAGS_BIN, {"-config-file", path_, "-config-overlays", noOverlays()});
  ASSERT_TRUE(waitFile(log_, "started log stream")) << testsupport::ReadFile(log_);
  srv_->DropAll(false);
  const bool ended = testsupport::WaitFor([&] { return ch.Ended(); }, 120 * core::Second, 50 * core::Millisecond);
  ASSERT_TRUE(ended) << testsupport::ReadFile(log_);
  EXPECT_EQ(ch.Wait(), 255) << ch.err;
  const std::string line = fatalLine(ch.err, "ingest connection failed for good");
  ASSERT_NE(line, "") << ch.err;
  EXPECT_EQ(testsupport::LogLines::Pair(line, "indexer"), srv_->Target()) << line;
  EXPECT_EQ(testsupport::LogLines::Pair(line, "error"), ingest::ErrTagMapInvalid.Message()) << line;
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
  Child ch(VARNETTA_BIN, {"-config-file", path_, "-config-overlays", noOverlays()});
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

#ifdef VARNETTA_LOG_COMMAND
// The stand-in beside the program wins over the build tree's, so the two
// can be moved together; anything there that cannot run is passed over.
TEST(LogCommand, StandInBesideTheProgramFirst) {
  testsupport::TempDir dir;
  const std::string self = dir.path() + "/bin/varnetta";
  const std::string beside = dir.path() + "/bin/" + std::string(kStandInName);
  const std::string builtIn = "/build/tree/varnetta-log";
  std::filesystem::create_directories(dir.path() + "/bin");
  struct Row {
    const char* name;
    std::function<void()> arrange;  // what lies beside the program
    std::string self;
    std::string want;
  } rows[] = {
      {"nothing beside the program", [] {}, self, builtIn},
      {"an executable stand-in beside it",
       [&] {
         std::ofstream(beside) << "#!/bin/sh\n";
         std::filesystem::permissions(beside, std::filesystem::perms(0755));
       },
       self, beside},
      {"a stand-in that cannot run", [&] { std::filesystem::permissions(beside, std::filesystem::perms(0644)); }, self,
       builtIn},
      {"a folder by that name",
       [&] {
         std::filesystem::remove(beside);
         std::filesystem::create_directory(beside);
       },
       self, builtIn},
      {"a program path without a folder", [] {}, "varnetta", builtIn},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.arrange();
    EXPECT_EQ(findLogCommand(row.self, builtIn), row.want);
  }
}
#endif

TEST(LogCommand, Check) {
  EXPECT_FALSE(checkLogCommand(logCommand)) << logCommand;
  const core::Error err = checkLogCommand("/nonexistent/bin/log");
  EXPECT_EQ(err.Message(), "stat /nonexistent/bin/log: no such file or directory");
}

}  // namespace
}  // namespace ingesters::varnetta
