/*
 * Tests FileRotator against real files in a temporary directory. OpenEx takes a path, a file mode,
 * a size limit, a history count and a compression flag. Writes append to the log; once its size
 * reaches the limit and a write ends a line, the file moves to app.1.log, or app.1.log.gz when
 * compressing. Older numbered files shift up by one, and the file past the history count is
 * removed. Helpers read files back plainly or through zlib, and can run gzip -t on every
 * compressed file left in the directory.
 */
#include "ingest/log/rotate/rotate.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ingest::log::rotate {
namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

std::string ReadFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The decompressed contents of a gzip file; fails the test on a bad stream.
std::string Gunzip(const std::string& p) {
  // gzread returns 0 at the end of the stream and a negative value on an error. The check below
  // the loop fails the test on any negative value.
  gzFile f = gzopen(p.c_str(), "rb");
  if (f == nullptr) {
    ADD_FAILURE() << "gzopen " << p;
    return {};
  }
  std::string out;
  char buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  EXPECT_EQ(n, 0) << p;
  gzclose(f);
  return out;
}

// Every .gz file in the directory must pass `gzip -t`, when gzip is there.
void ExpectGzipTestPasses(const TempDir& dir) {
  // GTEST_SKIP inside this helper returns from the helper and marks the test as skipped.
  if (std::system("command -v gzip >/dev/null 2>&1") != 0) GTEST_SKIP() << "gzip not installed";
  for (const auto& name : dir.Names()) {
    if (!name.ends_with(".gz")) continue;
    const std::string cmd = "gzip -t '" + dir.path() + "/" + name + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
}

// Every test uses mode 0640. On failure this records the error message and returns nullptr, so
// callers must check the result with ASSERT_TRUE.
std::unique_ptr<FileRotator> Open(const std::string& path, int64_t maxSize, uint64_t maxHistory, bool compress) {
  auto fr = FileRotator::OpenEx(path, 0640, maxSize, maxHistory, compress);
  EXPECT_TRUE(fr.has_value()) << (fr ? "" : fr.error().Message());
  return fr ? std::move(*fr) : nullptr;
}

TEST(FileRotatorOpen, RefusesPathsWithoutNameOrExtension) {
  TempDir dir;
  auto noName = FileRotator::OpenEx("/", 0640, 0, 3, true);
  ASSERT_FALSE(noName.has_value());
  // Both refusals happen before any file is created.
  EXPECT_EQ(noName.error().Message(), "file path does not contain a filename");
  auto noExt = FileRotator::OpenEx(dir.path() + "/app", 0640, 0, 3, true);
  ASSERT_FALSE(noExt.has_value());
  EXPECT_EQ(noExt.error().Message(), "file extension required on path");
  EXPECT_TRUE(dir.Names().empty());
}

TEST(FileRotatorOpen, AppendsToExistingFileAndCountsItsSize) {
  TempDir dir;
  const std::string p = dir.Write("app.log", "0123456789\n");
  auto fr = Open(p, 16, 3, false);
  ASSERT_TRUE(fr);
  // The existing 11 bytes plus 3 make 14, below the limit of 16.
  auto [n, err] = fr->Write("abc");  // 14 bytes, below the limit
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(err);
  EXPECT_EQ(ReadFile(p), "0123456789\nabc");
  // 14 plus 3 makes 17, at least 16, and the write ends a line. So the whole file, this write
  // included, moves to app.1.log uncompressed, and app.log is emptied.
  auto [n2, err2] = fr->Write("de\n");  // 17 bytes: rolled
  EXPECT_EQ(n2, 3);
  EXPECT_FALSE(err2) << err2.Message();
  EXPECT_EQ(ReadFile(dir.path() + "/app.1.log"), "0123456789\nabcde\n");
  EXPECT_EQ(ReadFile(p), "");
  EXPECT_FALSE(fr->Close());
}

TEST(FileRotatorOpen, FileAtLimitIsRolledBeforeFirstWrite) {
  TempDir dir;
  const std::string p = dir.Write("app.log", "0123456789\n");
  // The file is exactly 11 bytes, at the limit, so OpenEx rolls it and compresses it before any
  // write.
  auto fr = Open(p, 11, 3, true);
  ASSERT_TRUE(fr);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"app.1.log.gz", "app.log"}));
  EXPECT_EQ(Gunzip(dir.path() + "/app.1.log.gz"), "0123456789\n");
  EXPECT_EQ(ReadFile(p), "");
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  // The new file's permissions must stay within 0640. The umask may clear more bits, so the check
  // only forbids extra ones.
  EXPECT_EQ(st.st_mode & 0777 & ~0640, 0u);
}

TEST(FileRotatorWrite, RollsOnlyAtLineEnds) {
  struct Case {
    const char* name;
    std::string write;
    bool rolls;
  } cases[] = {
      {"newline", "line\n", true},
      {"carriage return", "line\r", true},
      {"letter", "line", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string p = dir.Write("app.log", "");
    auto fr = Open(p, 4, 3, false);
    ASSERT_TRUE(fr);
    // The four bytes reach the limit of 4 but end no line, so nothing rolls yet.
    ASSERT_FALSE(fr->Write("xxxx").err);  // at the limit, no line end
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"app.log"}) << c.name;
    auto [n, err] = fr->Write(c.write);
    EXPECT_EQ(n, static_cast<int64_t>(c.write.size())) << c.name;
    EXPECT_FALSE(err) << c.name << ": " << err.Message();
    EXPECT_EQ(fs::exists(dir.path() + "/app.1.log"), c.rolls) << c.name;
  }
}

TEST(FileRotatorWrite, ShiftsAndDeletesCompressedHistory) {
  TempDir dir;
  const std::string p = dir.Write("app.log", "current\n");
  auto fr = Open(p, 1 << 20, 3, true);
  ASSERT_TRUE(fr);
  // Build three generations through the rotator itself, then a fourth roll
  // drops the oldest.
  for (int gen = 1; gen <= 4; ++gen) {
    ASSERT_FALSE(fr->Close());
    // Only the first reopen finds content to roll, the "current\n" line; after that each roll
    // leaves app.log empty. Each gen line then rolls on its own.
    fr = Open(p, 1, 3, true);  // at the limit: rolls at opening
    ASSERT_TRUE(fr);
    ASSERT_FALSE(fr->Write("gen" + std::to_string(gen) + "\n").err);  // rolls again
  }
  // Names beside the log that are not its history stay untouched.
  dir.Write("app.txt", "keep");
  dir.Write("app.conf", "keep");
  dir.Write("other.1.log.gz", "keep");
  dir.Write("app.x.log.gz", "keep");
  fs::create_directory(dir.path() + "/app.9.log.gz");
  // This roll shifts gen4 to 2 and gen3 to 3, and drops gen2 as the fourth generation with a
  // history of 3. The directory named app.9.log.gz and the other names that do not match are left
  // alone.
  ASSERT_FALSE(fr->Write("last\n").err);
  EXPECT_EQ(dir.Names(),
            (std::vector<std::string>{"app.1.log.gz", "app.2.log.gz", "app.3.log.gz", "app.9.log.gz", "app.conf",
                                      "app.log", "app.txt", "app.x.log.gz", "other.1.log.gz"}));
  EXPECT_EQ(Gunzip(dir.path() + "/app.1.log.gz"), "last\n");
  EXPECT_EQ(Gunzip(dir.path() + "/app.2.log.gz"), "gen4\n");
  EXPECT_EQ(Gunzip(dir.path() + "/app.3.log.gz"), "gen3\n");
  EXPECT_EQ(ReadFile(dir.path() + "/app.txt"), "keep");
  EXPECT_EQ(ReadFile(p), "");
  // These are not gzip files, so they are removed before gzip -t is run.
  fs::remove(dir.path() + "/app.9.log.gz");
  fs::remove(dir.path() + "/other.1.log.gz");
  fs::remove(dir.path() + "/app.x.log.gz");
  ExpectGzipTestPasses(dir);
}

TEST(FileRotatorWrite, ShiftsPresentHistoryFiles) {
  TempDir dir;
  const std::string p = dir.Write("app.log", "");
  dir.Write("app.1.log.gz", "one");
  dir.Write("app.2.log.gz", "two");
  dir.Write("app.3.log.gz", "three");
  auto fr = Open(p, 5, 3, true);
  ASSERT_TRUE(fr);
  // The empty file plus 6 bytes reaches the limit of 5. The old history files are shifted without
  // being read, so their plain contents move unchanged, and "three" is dropped.
  ASSERT_FALSE(fr->Write("hello\n").err);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"app.1.log.gz", "app.2.log.gz", "app.3.log.gz", "app.log"}));
  EXPECT_EQ(Gunzip(dir.path() + "/app.1.log.gz"), "hello\n");
  EXPECT_EQ(ReadFile(dir.path() + "/app.2.log.gz"), "one");
  EXPECT_EQ(ReadFile(dir.path() + "/app.3.log.gz"), "two");
}

TEST(FileRotatorWrite, HistoryOfOneIsReplaced) {
  TempDir dir;
  const std::string p = dir.Write("app.log", "");
  auto fr = Open(p, 2, 1, true);
  ASSERT_TRUE(fr);
  ASSERT_FALSE(fr->Write("a\n").err);
  ASSERT_FALSE(fr->Write("b\n").err);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"app.1.log.gz", "app.log"}));
  // With a history of 1, each roll replaces app.1.log.gz.
  EXPECT_EQ(Gunzip(dir.path() + "/app.1.log.gz"), "b\n");
  ExpectGzipTestPasses(dir);
}

TEST(FileRotatorWrite, LargeFileCompressesWhole) {
  TempDir dir;
  const std::string p = dir.Write("app.log", "");
  std::string line;
  // Stepping by 7919 modulo 26 spreads the letters, which keeps the data from being trivially
  // compressible.
  for (int i = 0; i < 20000; ++i) line += static_cast<char>('a' + (i * 7919) % 26);
  line += '\n';
  auto fr = Open(p, 200000, 2, true);
  ASSERT_TRUE(fr);
  std::string want;
  // Ten lines of 20001 bytes make 200010, the first total to reach 200000, so the tenth write
  // rolls everything written.
  while (want.size() < 200000) {
    ASSERT_FALSE(fr->Write(line).err);
    want += line;
  }
  EXPECT_EQ(Gunzip(dir.path() + "/app.1.log.gz"), want);
  ExpectGzipTestPasses(dir);
}

TEST(FileRotatorWrite, FailedRollReopensOnNextWrite) {
  TempDir dir;
  const std::string p = dir.path() + "/app.log";
  const std::string target = dir.path() + "/app.1.log.gz";
  auto fr = Open(p, 4, 1, true);
  ASSERT_TRUE(fr);
  // A directory in the way of the compressed target makes the roll fail
  // after the log file was closed.
  fs::create_directory(target);
  auto [n, err] = fr->Write("abcd\n");
  // Even when the roll fails, the count reports all 5 bytes as written.
  EXPECT_EQ(n, 5);
  ASSERT_TRUE(err);
  EXPECT_NE(err.Message().find(target), std::string::npos) << err.Message();
  EXPECT_EQ(ReadFile(p), "abcd\n");  // the uncompressed file stays
  fs::remove(target);
  // The next write opens the log again, appends, and the roll succeeds.
  auto [n2, err2] = fr->Write("efgh\n");
  EXPECT_EQ(n2, 5);
  EXPECT_FALSE(err2) << err2.Message();
  // The retried roll compresses both lines together, because the failed roll left the first line
  // in app.log.
  EXPECT_EQ(Gunzip(target), "abcd\nefgh\n");
  EXPECT_EQ(ReadFile(p), "");
  ExpectGzipTestPasses(dir);
}

TEST(FileRotatorWrite, VanishedLogFileIsStartedAgain) {
  TempDir dir;
  const std::string p = dir.path() + "/app.log";
  auto fr = Open(p, 4, 1, true);
  ASSERT_TRUE(fr);
  // The log file vanishes under the rotator: compression cannot read it.
  ASSERT_FALSE(fr->Write("ab").err);
  fs::remove(p);
  // The removed file still received "ab" and "cd\n", so 5 bytes reach the limit. The roll then
  // fails because the file can no longer be found by its path to be compressed.
  auto [n, err] = fr->Write("cd\n");
  EXPECT_EQ(n, 3);
  ASSERT_TRUE(err);
  EXPECT_FALSE(fs::exists(dir.path() + "/app.1.log.gz"));
  // Logging goes on into a new file.
  ASSERT_FALSE(fr->Write("e").err);
  EXPECT_EQ(ReadFile(p), "e");
}

TEST(FileRotatorClose, WritesFailAndSecondCloseReportsIt) {
  TempDir dir;
  auto fr = Open(dir.path() + "/app.log", 0, 3, true);
  ASSERT_TRUE(fr);
  EXPECT_FALSE(fr->Close());
  // The first Close succeeds, and a second Close returns ErrAlreadyClosed.
  EXPECT_TRUE(core::Is(fr->Close(), ErrAlreadyClosed));
  auto [n, err] = fr->Write("x\n");
  // A write after Close writes nothing and returns ErrInvalid.
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(core::Is(err, ErrInvalid));
}

}  // namespace
}  // namespace ingest::log::rotate
