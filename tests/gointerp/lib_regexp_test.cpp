// The regexp package against Go 1.19's own results: regexpgen/main.go run
// through the gointerp command must print testdata/regexp.tsv (what the same
// program prints under Go, see SOURCES.md) row for row. The rows dwell on
// where RE2 and Go part: empty matches after a match, runes of several bytes
// and invalid UTF-8 in the subject, templates, Split, Longest and POSIX, and
// the syntax Go refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(GointerpLibRegexp, TableMatchesGo) {
  const std::vector<std::string> want = testsupport::ReadLines("testdata/regexp.tsv");
  ASSERT_GT(want.size(), 100u);
  testsupport::Child child(GOINTERP_TOOL, {"run", "regexpgen/main.go"});
  ASSERT_EQ(child.Wait(), 0) << child.err;
  EXPECT_EQ(child.err, "");
  const std::vector<std::string> got = Lines(child.out);
  size_t wrong = 0;
  for (size_t i = 0; i < want.size() && i < got.size(); ++i) {
    if (got[i] == want[i]) continue;
    // Name the first rows that differ; the count says how many more.
    if (++wrong <= 20) ADD_FAILURE() << "row " << i + 1 << "\n want: " << want[i] << "\n  got: " << got[i];
  }
  EXPECT_EQ(wrong, 0u) << "rows differing from Go's";
  EXPECT_EQ(got.size(), want.size()) << "rows printed";
}

}  // namespace
