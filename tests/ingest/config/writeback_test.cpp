/*
 * Tests how an ingester UUID is written back into a config file, both as a pure text rewrite
 * (SetIngesterUUIDText) and through IngestConfig::SetIngesterUUID on a real file. Fixture pairs
 * under testdata are compared byte for byte after the rewrite. Other tests check that the file's
 * mode, a symbolic link and a reader holding the old file all survive the replacement. The error
 * table checks that each failure leaves both the file and the in-memory Ingester_UUID field as
 * they were. Each test copies its input into a TempDir, so the testdata files themselves are never
 * written.
 */
#include "ingest/config/uuid_writeback.h"

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ingest/config/config.h"
#include "support/temp_dir.h"

namespace ingest::config {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The tests expect this exact text, in quotes, in the rewritten file, and in Ingester_UUID after a
// successful call.
constexpr const char* kUUIDText = "01234567-89ab-cdef-0123-456789abcdef";

// A parse failure is recorded as a non-fatal test failure, and a default-constructed UUID is
// returned so the calling test can still finish.
UUID testUUID() {
  auto id = UUID::Parse(kUUIDText);
  EXPECT_TRUE(id.has_value());
  return id.value_or(UUID{});
}

// Binary mode keeps CR bytes, so CRLF files compare exactly; a file that cannot be opened yields
// an empty string rather than an error.
std::string readBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using testsupport::TempDir;

// Each fixture writeback_<name>.conf becomes writeback_<name>.want.
TEST(SetIngesterUUID, Fixtures) {
  // Each name selects one .conf input and one .want result under testdata.
  for (const char* name : {"indented", "commented", "other_section", "no_newline", "header_last"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string base = std::string("testdata/writeback_") + name;
    const std::string path = dir.Write("ingester.conf", readBack(base + ".conf"));
    IngestConfig c;
    // SetIngesterUUID returns an error that tests false on success, so ASSERT_FALSE means the
    // write worked.
    ASSERT_FALSE(c.SetIngesterUUID(testUUID(), path));
    EXPECT_EQ(readBack(path), readBack(base + ".want"));
    EXPECT_EQ(c.Ingester_UUID, kUUIDText);
    // Only the target file may remain, so any temporary used for the replacement must have been
    // renamed into place or removed.
    EXPECT_THAT(dir.Names(), ElementsAre("ingester.conf"));  // no temporary file left
  }
}

TEST(SetIngesterUUIDText, LineEndsAndMarks) {
  // Each case pairs an input text with the exact expected output: an inserted key goes right after
  // the [Global] header and takes that line's ending, and a rewritten key keeps anything after a
  // ';' comment mark.
  struct Case {
    const char* name;
    std::string in;
    std::string want;
  } cases[] = {
      {"crlf rewrite keeps the CR and a semicolon comment",
       "[Global]\r\nA = 1\r\nIngester-UUID = old ; why\r\nB = 2\r\n",
       "[Global]\r\nA = 1\r\nIngester-UUID=\"01234567-89ab-cdef-0123-456789abcdef\" ; why\r\nB = 2\r\n"},
      {"crlf insert", "[Global]\r\nA = 1\r\n",
       "[Global]\r\nIngester-UUID=\"01234567-89ab-cdef-0123-456789abcdef\"\r\nA = 1\r\n"},
      {"crlf header last", "[Global]\r", "[Global]\r\nIngester-UUID=\"01234567-89ab-cdef-0123-456789abcdef\""},
      {"byte order mark", "\xEF\xBB\xBF[Global]\nA = 1\n",
       "\xEF\xBB\xBF[Global]\nIngester-UUID=\"01234567-89ab-cdef-0123-456789abcdef\"\nA = 1\n"},
      {"hash inside the old quoted value is no comment", "[Global]\nIngester-UUID = \"a#b\"\n",
       "[Global]\nIngester-UUID=\"01234567-89ab-cdef-0123-456789abcdef\" \n"},
      {"section ends at the next header", "[Global]\nA = 1\n  [Attach]\nIngester-UUID = x\n",
       "[Global]\nIngester-UUID=\"01234567-89ab-cdef-0123-456789abcdef\"\nA = 1\n  [Attach]\nIngester-UUID = x\n"},
  };
  for (const auto& c : cases) {
    // The text form touches no file and returns the new text together with an error.
    auto [out, err] = SetIngesterUUIDText(c.in, kUUIDText);
    EXPECT_FALSE(err) << c.name << ": " << err.Message();
    EXPECT_EQ(out, c.want) << c.name;
  }
}

TEST(SetIngesterUUID, KeepsModeAndReplacesTheFile) {
  TempDir dir;
  const std::string path = dir.Write("ingester.conf", readBack("testdata/writeback_indented.conf"));
  // An unusual mode is set so that the check after the write shows the mode was carried over, not
  // recreated from defaults.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const std::string before = readBack(path);
  // A reader that holds the old file keeps reading the old content.
  const int old = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(old, 0);

  IngestConfig c;
  ASSERT_FALSE(c.SetIngesterUUID(testUUID(), path));

  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The buffer is 16 bytes larger than the old content, so any extra bytes read through the old
  // descriptor would show up as a length mismatch.
  std::string oldContent(before.size() + 16, '\0');
  const ssize_t n = ::pread(old, oldContent.data(), oldContent.size(), 0);
  ::close(old);
  // A failed pread (-1) becomes an empty string, which then fails the comparison below.
  oldContent.resize(n < 0 ? 0 : static_cast<size_t>(n));
  // The old descriptor still sees the old bytes, which holds only if the path now names a new file
  // rather than the old one rewritten in place.
  EXPECT_EQ(oldContent, before);
  EXPECT_EQ(readBack(path), readBack("testdata/writeback_indented.want"));
}

TEST(SetIngesterUUID, FollowsASymbolicLink) {
  TempDir dir;
  const std::string real = dir.Write("real.conf", "[Global]\nA = 1\n");
  const std::string link = dir.path() + "/link.conf";
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  IngestConfig c;
  ASSERT_FALSE(c.SetIngesterUUID(testUUID(), link));
  struct stat st {};
  // lstat does not follow the link, so S_ISLNK shows the link itself was kept and the write
  // reached the file it points to.
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(readBack(real), std::string("[Global]\nIngester-UUID=\"") + kUUIDText + "\"\nA = 1\n");
}

TEST(SetIngesterUUID, Errors) {
  TempDir dir;
  const std::string noGlobal = dir.Write("no_global.conf", readBack("testdata/writeback_no_global.conf"));
  const std::string good = dir.Write("good.conf", "[Global]\n");
  struct Case {
    const char* name;
    UUID id;
    std::string path;
    std::string want;
    // A null `is` means the case has no sentinel error, and only the message is compared.
    const core::Error* is;
  } cases[] = {
      {"all-zero UUID", UUID{}, good, "UUID is empty", &ErrEmptyUUID},
      {"no path", testUUID(), "", "not loaded from file", &ErrNotLoadedFromFile},
      {"missing file", testUUID(), dir.path() + "/absent.conf",
       "open " + dir.path() + "/absent.conf: no such file or directory", nullptr},
      {"no global section", testUUID(), noGlobal, "Global config section not found", &ErrGlobalSectionNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Snapshot taken before the call so the file can be checked as unchanged afterwards; the
    // empty-path case has no file to read.
    const std::string before = c.path.empty() ? "" : readBack(c.path);
    IngestConfig conf;
    // A marker value that every failing call must leave in place.
    conf.Ingester_UUID = "unchanged";
    core::Error err = conf.SetIngesterUUID(c.id, c.path);
    EXPECT_EQ(err.Message(), c.want);
    if (c.is != nullptr) {
      EXPECT_TRUE(core::Is(err, *c.is));
    }
    EXPECT_EQ(conf.Ingester_UUID, "unchanged");
    if (!c.path.empty()) {
      EXPECT_EQ(readBack(c.path), before);
    }
  }
  // Checked outside the table: ReplaceFileAtomically with an empty path fails with
  // ErrLoadedWithBytes.
  EXPECT_TRUE(core::Is(ReplaceFileAtomically("", "x"), ErrLoadedWithBytes));
}

}  // namespace
}  // namespace ingest::config
