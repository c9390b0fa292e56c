// Package math against Go 1.19 bit for bit: mathgen/main.go, run through the
// gointerp command, must print testdata/math.tsv (what it prints under Go,
// see SOURCES.md) row for row: every function over special and
// pseudo-random arguments, each result as its bits.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

TEST(GointerpLibMath, EveryFunctionGivesGosBits) {
  const std::vector<std::string> want = testsupport::ReadLines("testdata/math.tsv");
  ASSERT_GT(want.size(), 1000u);
  testsupport::Child child(GOINTERP_TOOL, {"run", "mathgen/main.go"});
  ASSERT_EQ(child.Wait(), 0) << child.err;
  EXPECT_EQ(child.err, "");
  std::vector<std::string> got;
  std::istringstream in(child.out);
  for (std::string l; std::getline(in, l);) got.push_back(l);
  std::map<std::string, int> rows, wrong;
  for (size_t i = 0; i < want.size(); ++i) {
    const std::string name = want[i].substr(0, want[i].find('\t'));
    ++rows[name];
    if (i < got.size() && got[i] == want[i]) continue;
    // Name the first rows of each function that differ.
    if (++wrong[name] <= 3) {
      ADD_FAILURE() << "row " << i + 1 << "\n want: " << want[i] << "\n  got: " << (i < got.size() ? got[i] : "");
    }
  }
  for (const auto& [name, n] : wrong) ADD_FAILURE() << name << ": " << n << " of " << rows[name] << " rows differ";
  EXPECT_EQ(got.size(), want.size()) << "rows printed";
}

// The table of strings, strconv, unicode and math results (testdata/lib.tsv)
// as a program gets them: libgen/main.go run through the command. Its math
// rows are the package compiled from Go's source; the natives' own test
// (GointerpLibStrings.MatchGo) calls only what is native.
TEST(GointerpLibMath, LibTableThroughTheCommand) {
  const std::vector<std::string> want = testsupport::ReadLines("testdata/lib.tsv");
  ASSERT_GT(want.size(), 100u);
  testsupport::Child child(GOINTERP_TOOL, {"run", "libgen/main.go"});
  ASSERT_EQ(child.Wait(), 0) << child.err;
  EXPECT_EQ(child.err, "");
  std::vector<std::string> got;
  std::istringstream in(child.out);
  for (std::string l; std::getline(in, l);) got.push_back(l);
  size_t wrong = 0;
  for (size_t i = 0; i < want.size() && i < got.size(); ++i) {
    if (got[i] != want[i] && ++wrong <= 20) {
      ADD_FAILURE() << "row " << i + 1 << "\n want: " << want[i] << "\n  got: " << got[i];
    }
  }
  EXPECT_EQ(wrong, 0u) << "rows differing from Go's";
  EXPECT_EQ(got.size(), want.size()) << "rows printed";
}

}  // namespace
