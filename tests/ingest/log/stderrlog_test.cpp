/*
 * Tests the stderr logger and the relay beneath it. critLevelRelay passes only error-and-above
 * lines, sending the raw message to one writer and the RFC line to another, and its Close ignores
 * both writers' errors. newStderrLogger with an empty path keeps descriptor 2 and writes RFC lines
 * there; with a path it moves descriptor 2 into that file, sends plain messages to the original
 * stderr and runs a header callback first. The StderrTest fixture moves descriptor 2 onto a temp
 * file before each test and restores it afterwards, so output is read back from disk.
 */
#include "ingest/log/stderrlog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "capture.h"
#include "ingest/log/format.h"
#include "support/temp_dir.h"

namespace ingest::log {
namespace {

using logtest::FixedNow;
using logtest::kStamp;

// Builds the msgid expected for a call from this file, matching the relative path the logger
// records.
std::string StderrHere(int line) { return "log/stderrlog_test.cpp:" + std::to_string(line); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Records every write, failing ones included, so a test sees that a write was attempted; Close
// always returns an error so the relay's Close can be shown to ignore it.
class RelayCaptureWriter final : public Writer {
 public:
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    writes.emplace_back(reinterpret_cast<const char*>(p.data()), p.size());
    // When fail is set the write reports 0 bytes written along with that error.
    if (fail) return {0, fail};
    return {static_cast<int64_t>(p.size()), {}};
  }
  core::Error Close() override {
    ++closes;
    return core::Error("close fails");
  }
  std::vector<std::string> writes;
  core::Error fail;
  int closes = 0;
};

TEST(CritLevelRelay, WritesByLevel) {
  const core::Error broken("broken terminal");
  struct Case {
    const char* name;
    Level level;
    bool haveRaw;
    bool rawFails;
    std::string_view line;
    std::vector<std::string> wantRaw;
    std::vector<std::string> wantRfc;
    bool wantErr;
  };
  // DEBUG and WARN lead to no write at all, while ERROR, FATAL and CRITICAL get a newline appended
  // to both outputs; a null raw writer only skips the raw copy, and an empty line still becomes
  // "\n".
  const Case cases[] = {
      {"debug is dropped", Level::DEBUG, true, false, "L", {}, {}, false},
      {"warn is dropped", Level::WARN, true, false, "L", {}, {}, false},
      {"error reaches both", Level::ERROR, true, false, "L", {"raw msg\n"}, {"L\n"}, false},
      {"fatal reaches both", Level::FATAL, true, false, "L", {"raw msg\n"}, {"L\n"}, false},
      {"critical without raw", Level::CRITICAL, false, false, "L", {}, {"L\n"}, false},
      {"empty line is an empty line", Level::ERROR, false, false, "", {}, {"\n"}, false},
      // A broken original standard error must not cost the file its line.
      {"raw failure keeps the rfc line", Level::ERROR, true, true, "L", {"raw msg\n"}, {"L\n"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto raw = std::make_shared<RelayCaptureWriter>();
    auto rfc = std::make_shared<RelayCaptureWriter>();
    if (c.rawFails) raw->fail = broken;
    // Passing nullptr for raw checks the relay with no original-stderr writer.
    critLevelRelay r(c.haveRaw ? raw : nullptr, rfc);
    core::Error err = r.WriteLog(c.level, FixedNow(), c.line, "raw msg");
    EXPECT_EQ(raw->writes, c.wantRaw);
    EXPECT_EQ(rfc->writes, c.wantRfc);
    // The returned error only has to wrap the raw writer's error, so it is matched with core::Is
    // rather than compared for equality.
    if (c.wantErr) {
      EXPECT_TRUE(core::Is(err, broken));
    } else {
      EXPECT_FALSE(err);
    }
  }
}

TEST(CritLevelRelay, CloseClosesBothAndIgnoresErrors) {
  auto raw = std::make_shared<RelayCaptureWriter>();
  auto rfc = std::make_shared<RelayCaptureWriter>();
  critLevelRelay r(raw, rfc);
  // Close succeeds even though both writers' Close fail, each writer is closed once, and a relay
  // holding two null writers also closes cleanly.
  EXPECT_FALSE(r.Close());
  EXPECT_EQ(raw->closes, 1);
  EXPECT_EQ(rfc->closes, 1);
  critLevelRelay none(nullptr, nullptr);
  EXPECT_FALSE(none.Close());
}

// Each test here moves descriptor 2 onto a file of its own and puts the
// test program's standard error back afterwards.
class StderrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // saved_ keeps a duplicate of the real stderr so TearDown can put it back with dup2; terminal_
    // then plays the original stderr that the logger sees.
    saved_ = ::dup(2);
    ASSERT_GE(saved_, 0);
    terminal_ = dir_.path() + "/terminal";
    PointStderrAt(terminal_, O_WRONLY | O_CREAT | O_TRUNC);
  }
  void TearDown() override {
    ::dup2(saved_, 2);
    ::close(saved_);
  }
  void PointStderrAt(const std::string& path, int flags) {
    // The 0600 mode only matters when flags include O_CREAT; once dup2 has copied the descriptor
    // onto 2, the extra one is closed so only descriptor 2 refers to the file.
    int fd = ::open(path.c_str(), flags, 0600);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::dup2(fd, 2), 2);
    ::close(fd);
  }
  // Fixes the clock, hostname and appname so whole lines can be compared byte for byte.
  static void Pin(Logger& lg) {
    lg.SetClock(FixedNow);
    ASSERT_FALSE(lg.SetHostname("host1"));
    ASSERT_FALSE(lg.SetAppname("app"));
  }

  testsupport::TempDir dir_;
  std::string terminal_;
  int saved_ = -1;
};

TEST_F(StderrTest, WithoutRedirectOnlyErrorsReachStderr) {
  bool called = false;
  // With an empty path there is no redirect file, so the header callback is never run.
  auto [lg, err] = newStderrLogger("", [&](core::Writer&) { called = true; });
  ASSERT_FALSE(err);
  ASSERT_TRUE(lg);
  EXPECT_FALSE(called);
  Pin(*lg);
  EXPECT_EQ(lg->GetLevel(), Level::INFO);
  EXPECT_FALSE(lg->Warn("quiet"));
  EXPECT_EQ(ReadFile(terminal_), "");
  const int line = __LINE__ + 1;
  EXPECT_FALSE(lg->Error("loud", KV("k", "v")));
  // <11> is the syslog priority for the user facility (8) plus error (3).
  EXPECT_EQ(ReadFile(terminal_),
            "<11>1 " + std::string(kStamp) + " host1 app - " + StderrHere(line) + " [qz@1 k=\"v\"] loud\n");
}

TEST_F(StderrTest, RedirectSplitsPlainAndRfcLines) {
  // The file starts with old contents to show that the logger truncates it.
  const std::string file = dir_.Write("redirect.log", "old contents that must go\n");
  // The callback gets the redirect file's writer, and its output lands first in the file, before
  // any log line.
  auto [lg, err] = newStderrLogger(file, [](core::Writer& w) {
    const std::string_view h = "header\n";
    (void)w.Write(std::span(reinterpret_cast<const uint8_t*>(h.data()), h.size()));
  });
  ASSERT_FALSE(err);
  ASSERT_TRUE(lg);
  Pin(*lg);
  EXPECT_FALSE(lg->Info("below error"));
  const int line = __LINE__ + 1;
  EXPECT_FALSE(lg->Error("disk full", KV("path", "/a b")));
  // Anything else written to descriptor 2 lands in the file as well.
  ASSERT_EQ(::write(2, "crash\n", 6), 6);

  // The original stderr receives only the plain message followed by its pairs as key="value", with
  // no RFC header; the Info line reaches neither output.
  EXPECT_EQ(ReadFile(terminal_), "disk full path=\"/a b\"\n");
  EXPECT_EQ(ReadFile(file), "header\n<11>1 " + std::string(kStamp) + " host1 app - " + StderrHere(line) +
                                " [qz@1 path=\"/a b\"] disk full\ncrash\n");
}

TEST_F(StderrTest, BrokenOriginalStderrKeepsFileLine) {
  // The original standard error cannot be written (open read-only).
  PointStderrAt(terminal_, O_RDONLY);
  const std::string file = dir_.path() + "/redirect.log";
  auto [lg, err] = newStderrLogger(file, nullptr);
  ASSERT_FALSE(err);
  Pin(*lg);
  const int line = __LINE__ + 1;
  // Error returns the failed raw write to the caller, yet the RFC line is still written to the
  // file.
  EXPECT_TRUE(lg->Error("first"));  // the failure is reported to the caller
  EXPECT_TRUE(lg->Critical("second"));
  // <10> is the user facility plus critical (2).
  EXPECT_EQ(ReadFile(file), "<11>1 " + std::string(kStamp) + " host1 app - " + StderrHere(line) + " - first\n" +
                                "<10>1 " + std::string(kStamp) + " host1 app - " + StderrHere(line + 1) +
                                " - second\n");
  // A new redirect file is created no wider than 0660.
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // Masks away the bits 0660 allows; any remaining permission bit would make the file wider than
  // that.
  EXPECT_EQ(st.st_mode & 0777 & ~0660u, 0u);  // never wider than 0660
}

TEST_F(StderrTest, FailedOpenLeavesStderrAlone) {
  bool called = false;
  // The parent directories do not exist, so open fails; no logger is returned, the callback is not
  // run and descriptor 2 still points at terminal_.
  auto [lg, err] = newStderrLogger(dir_.path() + "/missing/dir/file", [&](core::Writer&) { called = true; });
  EXPECT_TRUE(err);
  EXPECT_FALSE(lg);
  EXPECT_FALSE(called);
  ASSERT_EQ(::write(2, "still here\n", 11), 11);
  EXPECT_EQ(ReadFile(terminal_), "still here\n");
}

TEST_F(StderrTest, CloseLeavesDescriptorTwoOnDevNull) {
  const std::string file = dir_.path() + "/redirect.log";
  auto [lg, err] = newStderrLogger(file, nullptr);
  ASSERT_FALSE(err);
  EXPECT_FALSE(lg->Close());

  // Descriptor 2 is still open, on /dev/null, and a new file cannot get it.
  struct stat got, nul;
  // Matching st_rdev and st_ino shows that descriptor 2 refers to the /dev/null node itself.
  ASSERT_EQ(::fstat(2, &got), 0);
  ASSERT_EQ(::stat("/dev/null", &nul), 0);
  EXPECT_EQ(got.st_rdev, nul.st_rdev);
  EXPECT_EQ(got.st_ino, nul.st_ino);
  int fd = ::open((dir_.path() + "/later").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_NE(fd, 2);
  ::close(fd);
  // The write succeeds but reaches neither the redirect file nor the original stderr.
  ASSERT_EQ(::write(2, "gone\n", 5), 5);
  EXPECT_EQ(ReadFile(file), "");
  EXPECT_EQ(ReadFile(terminal_), "");
}

TEST(PrintOSInfo, Lines) {
  {
    core::BufferWriter w;
    PrintOSInfoFrom(w, {{"Ubuntu", "22.04"}, {}});
    const std::string got(w.bytes().begin(), w.bytes().end());
    // Only the start and end are checked because the text between them is not fixed by the inputs.
    EXPECT_TRUE(got.starts_with("OS:\t\t")) << got;
    EXPECT_TRUE(got.ends_with(" [] (Ubuntu 22.04)\n")) << got;
  }
  {
    core::BufferWriter w;
    PrintOSInfoFrom(w, {{}, core::Error("no host info")});
    // An error result replaces everything after the tabs with "ERROR " and the error message.
    EXPECT_EQ(std::string(w.bytes().begin(), w.bytes().end()), "OS:\t\tERROR no host info\n");
  }
  core::BufferWriter w;
  // PrintOSInfo reads the running host, so only non-empty output is checked.
  PrintOSInfo(w);
  EXPECT_FALSE(w.bytes().empty());
}

}  // namespace
}  // namespace ingest::log
