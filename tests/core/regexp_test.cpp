// The regular-expression layer beyond what the Go table covers: group
// participation, name lookups and the match-only test.
#include "core/regexp/regexp.h"

#include "core/bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// On "--z" the whole match is [2,3); group a takes no part, while group b matches the empty text
// at 2, and the spans must keep the two apart.
TEST(Regexp, SpansTellAbsentGroupsFromEmptyOnes) {
  auto re = core::CompileRegexp(R"((?P<a>x)?(?P<b>y*)z)");
  ASSERT_TRUE(re);
  const auto m = (*re)->FindSubmatchIndex("--z");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (core::Span{2, 3}));
  EXPECT_FALSE(m[1].matched()) << "the optional group took no part";
  EXPECT_EQ(m[2], (core::Span{2, 2})) << "matched the empty text";
  std::vector<re2::StringPiece> sub;
  ASSERT_TRUE((*re)->FindSubmatch("--z", sub));
  // FindSubmatch marks a group that took no part with a null data pointer; an empty match still
  // points into the text.
  EXPECT_EQ(sub[1].data(), nullptr);
  EXPECT_NE(sub[2].data(), nullptr);
  // With no z there is no match, and the result is empty instead of holding unmatched spans.
  EXPECT_TRUE((*re)->FindSubmatchIndex("--").empty());
}

TEST(Regexp, NamesAndMatchOnly) {
  auto re = core::CompileRegexp(R"((\d+)-(?P<n>\w+)(?P<m>\w)?)");
  ASSERT_TRUE(re);
  EXPECT_EQ((*re)->NumSubexp(), 3);
  EXPECT_EQ((*re)->SubexpIndex("n"), 2);
  // SubexpIndex and LastSubexpIndex differ only for repeated names, as the dup case below shows.
  EXPECT_EQ((*re)->LastSubexpIndex("m"), 3);
  EXPECT_EQ((*re)->SubexpIndex(""), -1) << "the whole match has no name to find it by";
  EXPECT_EQ((*re)->SubexpIndex("nosuch"), -1);
  EXPECT_TRUE((*re)->Match("x 12-ab"));
  // Fails because \w+ needs at least one character after the dash.
  EXPECT_FALSE((*re)->Match("x 12-"));
  // Two groups of one name, as Go allows.
  auto dup = core::CompileRegexp(R"((?P<a>x)(?P<a>y))");
  ASSERT_TRUE(dup);
  EXPECT_EQ((*dup)->SubexpNames(), (std::vector<std::string>{"", "a", "a"}));
  EXPECT_EQ((*dup)->SubexpIndex("a"), 1);
  EXPECT_EQ((*dup)->LastSubexpIndex("a"), 2);
}

TEST(Regexp, ExpandTakesTheFirstParticipatingGroupOfAName) {
  auto re = core::CompileRegexp(R"((?P<v>a)|(?P<v>b))");
  ASSERT_TRUE(re);
  std::string out;
  (*re)->Expand(out, "[$v][${2}][$3][$]", "b", (*re)->FindSubmatchIndex("b"));
  // "b" matches through the second v group, so $v gives group 2, the first one that took part. $3
  // names no group and expands to nothing, and a lone $ stays as written.
  EXPECT_EQ(out, "[b][b][][$]");
}

TEST(Regexp, RefusesWhatGoRefusesAndTakesPosixAndLongest) {
  struct Bad {
    const char* pattern;
    const char* msg;
  };
  for (const Bad& b : std::vector<Bad>{
           {"a\\C", "error parsing regexp: invalid escape sequence: `\\C`"},
           // Invalid UTF-8 is found first, and named with all that follows.
           {"(a\xff"
            "b",
            "error parsing regexp: invalid UTF-8: `\xff"
            "b`"},
       }) {
    auto re = core::CompileRegexp(b.pattern);
    ASSERT_FALSE(re) << b.pattern;
    EXPECT_EQ(re.error().Message(), b.msg);
  }
  EXPECT_TRUE(core::CompileRegexp("\\\\C\\Q\\C\\E")) << "an escaped backslash and a quoted \\C are plain text";
  EXPECT_FALSE(core::CompileRegexp("\\d", {.posix = true})) << "no Perl classes in POSIX syntax";
  auto longest = core::CompileRegexp("a|ab", {.longest = true});
  ASSERT_TRUE(longest);
  // With longest, "a|ab" on "ab" takes [0,2) instead of the leftmost-first [0,1).
  EXPECT_EQ((*longest)->FindSubmatchIndex("ab")[0], (core::Span{0, 2}));
}

// A nil slice's text has no address; RE2 would report its empty match as a
// group that took no part.
TEST(Regexp, EmptyTextWithoutBytesMatchesAsEmpty) {
  auto re = core::CompileRegexp("x*");
  ASSERT_TRUE(re);
  const std::string_view nil;
  // A default string_view has a null data pointer, yet the result must be one empty span at 0.
  EXPECT_EQ((*re)->FindSubmatchIndex(nil), (std::vector<core::Span>{{0, 0}}));
  EXPECT_EQ((*re)->ReplaceAll(nil, "-"), "-");
  EXPECT_EQ((*re)->ReplaceAll(core::Bytes().view(), "<$0>"), "<>");
}

}  // namespace
