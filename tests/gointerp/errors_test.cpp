// The first error of each erroneous program in errors/ against the one the
// Go 1.19 toolchain reports (errors/errors.golden, made by gen_golden.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "gointerp/lib/std.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"
#include "support/temp_dir.h"

namespace gointerp::syntax {
namespace {

// errors/known_failures.txt lists the programs whose first error gointerp
// does not report as Go does yet, one file name a line ('#' starts a
// comment). The list may only shrink: the test fails when a listed program
// starts to pass, so that it is taken off the list.
std::set<std::string> KnownFailures() {
  std::set<std::string> known;
  for (std::string line : testsupport::ReadLines("errors/known_failures.txt")) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!line.empty() && line[0] != '#') known.insert(line);
  }
  return known;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(GointerpErrors, FirstErrorMatchesGo) {
  std::ifstream golden("errors/errors.golden");
  ASSERT_TRUE(golden.is_open());
  const std::set<std::string> known = KnownFailures();
  std::set<std::string> files;
  std::string line;
  int rows = 0, passed = 0;
  while (std::getline(golden, line)) {
    rows++;
    std::string file = line.substr(0, line.find(':'));
    files.insert(file);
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
      gointerp::lib::Std().AddTo(importer);
      types::Checker check(names, tt, diags, types::Config{&importer, &universe, {}});
      File* const files[] = {f};
      check.CheckPackage(files);
      std::stable_sort(diags.begin(), diags.end(),
                       [](const Diagnostic& a, const Diagnostic& b) { return a.pos < b.pos; });
    }
    // The golden line holds the first line of a message.
    std::string got = diags.empty() ? "(no error)" : diags[0].String().substr(2);
    got = got.substr(0, got.find('\n'));
    passed += got == line;
    if (known.contains(file)) {
      EXPECT_NE(got, line) << file << " passes now: take it off errors/known_failures.txt";
      continue;
    }
    EXPECT_EQ(got, line) << file;
  }
  EXPECT_GT(rows, 0);
  for (const std::string& k : known) {
    EXPECT_TRUE(files.contains(k)) << k << " is listed as a known failure but has no row in errors.golden";
  }
  std::printf("gointerp errors: %d of %d first errors match\n", passed, rows);
}

}  // namespace
}  // namespace gointerp::syntax
