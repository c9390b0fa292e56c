// Match tables from outside matchers (wcmatch's fnmatch and globmatch,
// Python's fnmatch.fnmatchcase): see testdata/SOURCES.md.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/gofmt.h"
#include "glob/glob.h"
#include "glob/syntax/syntax.h"
#include "reference.h"

namespace {

// Each line of the file holds four tab-separated columns: source, pattern, text, and 1 or 0 for
// the expected result. The source picks the separators: '/' for globmatch and none for the other
// two.
TEST(GlobOracle, MatchTables) {
  std::ifstream in("testdata/oracle.tsv");
  ASSERT_TRUE(in.is_open()) << "testdata/oracle.tsv";
  const std::map<std::string, std::u32string_view> separators = {
      {"fnmatch", U""}, {"globmatch", U"/"}, {"fnmatchcase", U""}};
  std::map<std::string, int> rows;
  std::string line;
  int failures = 0;
  while (std::getline(in, line)) {
    std::vector<std::string> cols;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, '\t');) cols.push_back(c);
    ASSERT_EQ(cols.size(), 4u) << line;
    const std::string &source = cols[0], &pattern = cols[1], &text = cols[2];
    const bool want = cols[3] == "1";
    ASSERT_TRUE(separators.contains(source)) << line;
    const auto seps = separators.at(source);
    auto g = glob::Compile(pattern, seps);
    ASSERT_TRUE(g.has_value()) << line << ": " << g.error().Message();
    auto tree = glob::syntax::Parse(pattern);
    ASSERT_TRUE(tree.has_value());
    // Both the compiled matcher and the reference must agree with the table, so a row flags either
    // one.
    if (g->Match(text) != want || globtest::ReferenceMatch(**tree, text, seps) != want) {
      ADD_FAILURE() << source << " " << core::Quote(pattern) << " on " << core::Quote(text) << ": want " << want
                    << ", compiled " << g->String();
      // Once more than 20 rows have failed, the test returns so the output stays bounded.
      if (++failures > 20) return;
    }
    rows[source]++;
  }
  // Each source must supply over 1000 rows, so a missing or cut-short file cannot pass quietly.
  EXPECT_GT(rows["fnmatch"], 1000);
  EXPECT_GT(rows["globmatch"], 1000);
  EXPECT_GT(rows["fnmatchcase"], 1000);
}

}  // namespace
