// The first error of each erroneous program in errors/ against the one the
// Go 1.19 toolchain reports (errors/errors.golden, made by gen_golden.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace gointerp::syntax {
namespace {

// Programs whose first error comes from a stage not built yet. This list may
// only shrink: the test fails when a listed program starts to pass.
const std::set<std::string> kKnownFailures = {};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(GointerpErrors, FirstErrorMatchesGo) {
  std::ifstream golden("errors/errors.golden");
  ASSERT_TRUE(golden.is_open());
  std::string line;
  int rows = 0;
  while (std::getline(golden, line)) {
    rows++;
    std::string file = line.substr(0, line.find(':'));
    std::string src = ReadFile("errors/" + file);
    ASSERT_FALSE(src.empty()) << file;
    Arena arena;
    Interner names;
    Diagnostics diags;
    // The go command hands the compiler "./name.go", which also appears in
    // positions inside messages; the golden lines start without "./".
    File* f = ParseFile("./" + file, src, arena, names, diags);
    if (f != nullptr) {
      types::TypeTable tt;
      types::Universe universe(names);
      types::SourceImporter importer(names, tt, universe);
      importer.AddStd();
      types::Checker check(names, tt, diags, types::Config{&importer, &universe, {}});
      File* const files[] = {f};
      check.CheckPackage(files);
      std::stable_sort(diags.begin(), diags.end(),
                       [](const Diagnostic& a, const Diagnostic& b) { return a.pos < b.pos; });
    }
    // The golden line holds the first line of a message.
    std::string got = diags.empty() ? "(no error)" : diags[0].String().substr(2);
    got = got.substr(0, got.find('\n'));
    if (kKnownFailures.contains(file)) {
      EXPECT_NE(got, line) << file << " passes now: take it off the known failures";
      continue;
    }
    EXPECT_EQ(got, line) << file;
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace gointerp::syntax
