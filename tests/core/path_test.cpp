#include "core/path.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace core {
namespace {

// Go's own path.Clean cases, and the shapes the log rotator and the stderr
// redirect feed in (file names under relative and rooted directories).
TEST(CleanPath, MatchesGoClean) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      // Already clean.
      {"", "."},
      {"abc", "abc"},
      {"abc/def", "abc/def"},
      {"a/b/c", "a/b/c"},
      {"app.log", "app.log"},
      {".", "."},
      {"..", ".."},
      {"../..", "../.."},
      {"../../abc", "../../abc"},
      {"/abc", "/abc"},
      {"/", "/"},
      // Trailing slashes go.
      {"abc/", "abc"},
      {"abc/def/", "abc/def"},
      {"/abc/", "/abc"},
      {"a/b/", "a/b"},
      // Repeated slashes collapse.
      {"abc//def//ghi", "abc/def/ghi"},
      {"//abc", "/abc"},
      {"a//b///app.log", "a/b/app.log"},
      // "." elements go.
      {"abc/./def", "abc/def"},
      {"/./abc/def", "/abc/def"},
      {"abc/.", "abc"},
      {"./a/./app.log", "a/app.log"},
      // ".." removes the element before it, is kept at the start of a
      // relative path and dropped at the root.
      {"abc/def/ghi/../jkl", "abc/def/jkl"},
      {"abc/def/../ghi/../jkl", "abc/jkl"},
      {"abc/def/..", "abc"},
      {"abc/def/../..", "."},
      {"/abc/def/../..", "/"},
      {"abc/def/../../..", ".."},
      {"/abc/def/../../..", "/"},
      {"abc/def/../../../ghi/jkl/../../../mno", "../../mno"},
      {"a/b/../app.log", "a/app.log"},
      {"../a/app.log", "../a/app.log"},
      {"/../app.log", "/app.log"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanPath(c.in), c.want) << "CleanPath(\"" << c.in << "\")";
}

// Go's own path.Base cases.
TEST(BasePath, MatchesGoBase) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"", "."},      {".", "."},         {"/.", "."},      {"/", "/"},       {"////", "/"},      {"x/", "x"},
      {"abc", "abc"}, {"abc/def", "def"}, {"a/b/.x", ".x"}, {"a/b/c.", "c."}, {"a/b/c.x", "c.x"}, {"/a/b//", "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(BasePath(c.in), c.want) << "BasePath(\"" << c.in << "\")";
}

// TempDir follows $TMPDIR when it names a directory and falls back to "/tmp"
// when it is unset, empty, missing or not a directory.
TEST(TempDir, FollowsTmpdirElseSlashTmp) {
  testsupport::TempDir dir("varnetta-tempdir");
  const std::string file = dir.path() + "/plain-file";
  std::ofstream(file) << "x";

  struct Case {
    const char* name;
    const char* tmpdir;  // nullptr: unset
    std::string want;
  } cases[] = {
      {"directory", dir.path().c_str(), dir.path()},
      {"unset", nullptr, "/tmp"},
      {"empty", "", "/tmp"},
      {"missing", "/nonexistent/varnetta-tempdir-test", "/tmp"},
      {"not a directory", file.c_str(), "/tmp"},
  };

  for (const auto& c : cases) {
    testsupport::ScopedEnv env;
    // The other names the standard library also consults must not interfere.
    for (const char* other : {"TMP", "TEMP", "TEMPDIR"}) env.Unset(other);
    if (c.tmpdir == nullptr) {
      env.Unset("TMPDIR");
    } else {
      env.Set("TMPDIR", c.tmpdir);
    }
    EXPECT_EQ(TempDir(), c.want) << c.name;
  }
}

}  // namespace
}  // namespace core
