// The Go files packed into the library: the lookups by name and by package
// folder, and the packed bytes against the files in the source tree.
#include "gointerp/lib/gofiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using gointerp::lib::FindGoFile;
using gointerp::lib::FindGoFiles;
using gointerp::lib::GoFile;
using gointerp::lib::GoFileRef;
using gointerp::lib::GoFiles;

// A table as the build makes one: sorted by name, each file's bytes
// followed by a zero byte.
constexpr char kEnc[] = "package enc\n";
constexpr char kJson[] = "package json\n";
constexpr char kJsonMore[] = "package json // more\n";
constexpr char kEncoding[] = "package encoding\n";
constexpr char kSub[] = "package sub\n";
constexpr GoFileRef kTable[] = {
    {"enc/enc.go", kEnc, kEnc + sizeof kEnc - 1},
    {"encoding/encoding.go", kEncoding, kEncoding + sizeof kEncoding - 1},
    {"encoding/json/json.go", kJson, kJson + sizeof kJson - 1},
    {"encoding/json/more.go", kJsonMore, kJsonMore + sizeof kJsonMore - 1},
    {"encoding/json/sub/sub.go", kSub, kSub + sizeof kSub - 1},
};

TEST(GointerpGoFiles, LookupByName) {
  struct Case {
    const char* name;
    std::string_view want;
  } cases[] = {
      {"enc/enc.go", kEnc},
      {"encoding/json/json.go", kJson},
      {"encoding/json/sub/sub.go", kSub},
      {"encoding/json", ""},         // a folder is no file
      {"encoding/json/json", ""},    // no prefix matches
      {"encoding/json/json.go2", ""},
      {"", ""},
      {"zzz/z.go", ""},              // past the last
      {"a/a.go", ""},                // before the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindGoFile(kTable, c.name), c.want);
  }
}

TEST(GointerpGoFiles, LookupByFolderTakesOnlyItsOwnFiles) {
  struct Case {
    const char* dir;
    std::vector<std::string> want;
  } cases[] = {
      {"encoding/json", {"encoding/json/json.go", "encoding/json/more.go"}},
      {"encoding", {"encoding/encoding.go"}},  // not the files of encoding/json
      {"enc", {"enc/enc.go"}},                 // not encoding's though it begins so
      {"encoding/json/sub", {"encoding/json/sub/sub.go"}},
      {"encoding/js", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    std::vector<std::string> got;
    for (const GoFileRef& f : FindGoFiles(kTable, c.dir)) got.emplace_back(f.name);
    EXPECT_EQ(got, c.want);
  }
}

// Every .go file of a package folder in the source tree is in the library
// with the same bytes (a file added without the build noticing, or stale
// bytes, show here); the folders packed elsewhere are not.
TEST(GointerpGoFiles, LibraryHoldsTheSourceTreesFiles) {
  const fs::path root = "../../src/gointerp/lib";
  ASSERT_TRUE(fs::is_directory(root)) << "run from tests/gointerp";
  int seen = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".go") continue;
    const std::string rel = e.path().lexically_relative(root).generic_string();
    if (rel.find('/') == std::string::npos) continue;  // generators beside the C++
    SCOPED_TRACE(rel);
    const bool elsewhere =
        rel.starts_with("varnetta/") || rel.starts_with("testing/") || rel.starts_with("internal/testenv/");
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string_view packed = GoFile(rel);
    if (elsewhere) {
      EXPECT_TRUE(packed.empty());
      continue;
    }
    ++seen;
    ASSERT_EQ(packed, bytes.str());
    EXPECT_EQ(packed.data()[packed.size()], '\0');
    // Its folder's lookup names it too.
    const std::string dir = rel.substr(0, rel.rfind('/'));
    bool listed = false;
    for (const GoFileRef& f : GoFiles(dir)) listed |= f.name == rel && f.bytes() == packed;
    EXPECT_TRUE(listed);
  }
  EXPECT_GT(seen, 0);
  EXPECT_FALSE(GoFile("reflect/reflect.go").empty());
}

}  // namespace
