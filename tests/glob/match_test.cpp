// The matchers: Index, Len, Match and String, the length lists and pools.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "glob/match/match.h"
#include "glob/match/segments.h"
#include "glob/util/runes/runes.h"
#include "glob/util/strings/strings.h"

namespace {

using namespace glob::match;
using Lengths = std::vector<Segment>;

// Each row runs Index once and checks two things. The first is the byte offset of the earliest
// match start, or -1 when there is none. The second is the sorted byte lengths of every match that
// begins at that offset. Lengths count bytes, not characters: "any multibyte" on "é日" gives 0, 2
// and 5 because é takes two bytes and 日 three. Likewise "text" 日x on "a日x日x" starts at byte 1 and
// is 3+1=4 bytes long.
TEST(GlobMatch, IndexRows) {
  struct Row {
    const char* name;
    MatcherPtr m;
    std::string_view text;
    // A byte offset into text. -1 means no match, and the rows with -1 always expect an empty
    // length list.
    std::ptrdiff_t index;
    // Ascending and without repeats. "suffix every occurrence" shows that each end of the suffix
    // counts: "aa" occurs at bytes 0-2 and 1-3 of "aaab", giving 2 and 3.
    Lengths lengths;
  };
  // BTree rows are built as NewBTree(value, left, right), the order the String rows print as
  // left<-value->right.
  const Row rows[] = {
      {"any stops at first separator", NewAny(U"/."), "ab.c/d", 0, {0, 1, 2}},
      {"any separator first", NewAny(U"/"), "/ab", 0, {0}},
      {"any multibyte", NewAny(U"/"), "é日", 0, {0, 2, 5}},
      {"super", NewSuper(), "ab", 0, {0, 1, 2}},
      {"super empty", NewSuper(), "", 0, {0}},
      {"nothing", NewNothing(), "abc", 0, {0}},
      {"single skips separators", NewSingle(U"/"), "//é", 2, {2}},
      {"single none", NewSingle(U"/"), "//", -1, {}},
      {"list", NewList(U"bc", false), "aac", 2, {1}},
      {"list not", NewList(U"a", true), "aa\xff", 2, {1}},
      {"range", NewRange('b', 'd', false), "a日c", 4, {1}},
      {"range not", NewRange('a', 'z', true), "ab日", 2, {3}},
      {"text", NewText("日x"), "a日x日x", 1, {4}},
      {"text missing", NewText("ab"), "ba", -1, {}},
      {"contains", NewContains("ab", false), "xabyé", 0, {3, 4, 6}},
      {"contains missing", NewContains("ab", false), "xa", -1, {}},
      {"contains not", NewContains("/", true), "ab/c", 0, {0, 1, 2}},
      {"contains not absent", NewContains("/", true), "ab", 0, {0, 1, 2}},
      {"contains not multi", NewContains("ab", true), "xaby", 0, {0, 1, 2}},
      {"prefix", NewPrefix("ab"), "xabé", 1, {2, 4}},
      {"suffix every occurrence", NewSuffix("aa"), "aaab", 0, {2, 3}},
      {"suffix missing", NewSuffix("aa"), "ab", -1, {}},
      {"prefix any", NewPrefixAny("a", U"/"), "xabc/d", 1, {1, 2, 3}},
      {"suffix any", NewSuffixAny("a", U"/"), "x/bab/aa", 2, {2}},
      {"suffix any overlapping", NewSuffixAny("aa", U"/"), "/aaab/aa", 1, {2, 3}},
      {"prefix suffix", NewPrefixSuffix("a", "b"), "xabbab", 1, {2, 3, 5}},
      {"prefix suffix overlapping", NewPrefixSuffix("a", "bb"), "abbb", 0, {3, 4}},
      {"prefix suffix no room", NewPrefixSuffix("ab", "b"), "xab", -1, {}},
      {"max", NewMax(2), "abc", 0, {0, 1, 2}},
      {"max short", NewMax(3), "é", 0, {0, 2}},
      {"min", NewMin(2), "abé", 0, {2, 4}},
      {"min too few bytes", NewMin(3), "ab", -1, {}},
      {"min too few characters", NewMin(2), "é", -1, {}},
      {"any of earliest start, merged", NewAnyOf({NewText("bc"), NewText("b"), NewText("xx")}), "abcd", 1, {1, 2}},
      {"any of none", NewAnyOf({NewText("z")}), "abc", -1, {}},
      {"every of", NewEveryOf({NewMin(1), NewContains("/", true)}), "ab/c", 0, {1, 2}},
      {"every of fails", NewEveryOf({NewMin(3), NewMax(2)}), "abcd", -1, {}},
      // "???" with the separators "/.": no match may begin at the leading
      // separator, but one begins right after it (found by the fuzzer, with
      // an undecodable last byte).
      {"every of after a separator",
       NewEveryOf({NewMin(3), NewMax(3), NewContains("/", true), NewContains(".", true)}),
       std::string_view("/x]a\x03 .\x00\xf0", 9),
       1,
       {3}},
      {"every of members agree only later", NewEveryOf({NewText("ab"), NewMin(2), NewMax(2)}), "xaab", 2, {2}},
      {"every of lengths in common", NewEveryOf({NewContains("/", true), NewMax(2)}), "ab/", 0, {0, 1, 2}},
      {"every of empty", NewEveryOf({}), "aé", 0, {0, 1, 3}},
      {"row", NewRow(2, {NewText("a"), NewSingle(U"/")}), "a/aé", 2, {3}},
      {"row ascii", NewRow(2, {NewText("a"), NewSingle(U"")}), "xab", 1, {2}},
      // A tree reports its first match and every length there.
      {"btree", NewBTree(NewText("."), NewAny(U"/"), NewAnyOf({NewText("a"), NewText("ab")})), "x/y.ab", 2, {3, 4}},
      {"btree none", NewBTree(NewText("."), NewAny(U"/"), NewText("z")), "x.y", -1, {}},
      {"btree left absent", NewBTree(NewText("a"), nullptr, NewSuper()), "xa", 1, {1}},
      {"btree fixed", NewBTree(NewText("b"), NewSingle(U""), nullptr), "abab", 0, {2}},
  };
  // Segments is compared through ToVector, so a row's list must hold exactly the lengths, in
  // order.
  for (const Row& r : rows) {
    const IndexResult got = r.m->Index(r.text);
    EXPECT_EQ(got.index, r.index) << r.name;
    EXPECT_EQ(got.segments.ToVector(), r.lengths) << r.name;
  }
}

// Match tests the whole text, not a substring. In the "single" and "list not" rows, the lone byte
// \xff counts as one character that is not a separator and not in the list.
TEST(GlobMatch, MatchRows) {
  struct Row {
    const char* name;
    MatcherPtr m;
    std::vector<std::string_view> yes, no;
  };
  // "prefix suffix" rejects "abc" because the b cannot serve both parts. "suffix any separator in
  // suffix" accepts a separator inside the suffix itself, but not one before it.
  const Row rows[] = {
      {"any", NewAny(U"/"), {"", "abc", "é"}, {"/", "a/b"}},
      {"super", NewSuper(), {"", "a/b"}, {}},
      {"nothing", NewNothing(), {""}, {"a"}},
      {"single", NewSingle(U"/"), {"a", "日", "\xff"}, {"", "ab", "/"}},
      {"list", NewList(U"ab", false), {"a", "b"}, {"", "c", "ab"}},
      {"list not", NewList(U"ab", true), {"c", "\xff"}, {"", "a", "cc"}},
      {"range", NewRange('b', 'd', false), {"b", "d"}, {"", "a", "e", "bb"}},
      {"range not", NewRange('b', 'd', true), {"a", "é"}, {"", "c", "aa"}},
      {"text", NewText("ab"), {"ab"}, {"", "abc", "a"}},
      {"contains", NewContains("ab", false), {"ab", "xabx"}, {"", "ba"}},
      {"contains not", NewContains("ab", true), {"", "ba"}, {"ab", "xab"}},
      {"prefix", NewPrefix("ab"), {"ab", "abc"}, {"a", "xab"}},
      {"suffix", NewSuffix("ab"), {"ab", "cab"}, {"b", "abc"}},
      {"prefix any", NewPrefixAny("ab", U"/"), {"ab", "abc"}, {"ab/", "a"}},
      {"suffix any", NewSuffixAny("ab", U"/"), {"ab", "cab", "xab"}, {"/cab", "abc"}},
      {"suffix any separator in suffix", NewSuffixAny("/ab", U"/"), {"x/ab"}, {"x/y/ab"}},
      // The two parts never share a character.
      {"prefix suffix", NewPrefixSuffix("ab", "bc"), {"abbc", "abxbc"}, {"abc", "ab", "bc"}},
      {"max", NewMax(2), {"", "é日"}, {"abc"}},
      {"min", NewMin(2), {"ab", "abc"}, {"a", "é", ""}},
      {"any of", NewAnyOf({NewText("a"), NewText("bc")}), {"a", "bc"}, {"", "b"}},
      {"every of empty", NewEveryOf({}), {"", "x"}, {}},
      {"row multibyte", NewRow(2, {NewText("é"), NewSingle(U"")}), {"éa", "é日"}, {"é", "éab", "ea"}},
      {"row with nothing", NewRow(2, {NewText("a"), NewNothing(), NewText("b")}), {"ab"}, {"a", "abb"}},
      // The value may match empty at the very end.
      {"btree empty value at end", NewBTree(NewNothing(), NewSuper(), nullptr), {"", "abc"}, {}},
      {"btree",
       NewBTree(NewText("."), NewAny(U"/"), NewAnyOf({NewText("log"), NewText("txt")})),
       {"a.log", ".txt", "a.b.txt"},
       {"a/b.log", "a.lo", "a.log/"}},
  };
  // Each yes text must match and each no text must not; the text is printed with the row name on
  // failure.
  for (const Row& r : rows) {
    for (auto t : r.yes) EXPECT_TRUE(r.m->Match(t)) << r.name << " " << t;
    for (auto t : r.no) EXPECT_FALSE(r.m->Match(t)) << r.name << " " << t;
  }
}

// Len counts characters and gives -1 when the length varies. AnyOf has a length only when every
// alternative shares one: abc/xyz give 3, abc/xy give -1, and the empty list gives -1. An empty
// EveryOf gives 0. BytesLength counts bytes, so 日本 has Len 2 and BytesLength 6.
TEST(GlobMatch, Len) {
  EXPECT_EQ(NewText("日本").get()->Len(), 2);
  EXPECT_EQ(dynamic_cast<const Text&>(*NewText("日本")).BytesLength, 6);
  EXPECT_EQ(NewText("日本")->Index("日本").segments.ToVector(), Lengths{6});
  EXPECT_EQ(NewAnyOf({NewSuper(), NewText("abc")})->Len(), -1);
  EXPECT_EQ(NewAnyOf({NewText("abc"), NewSuper()})->Len(), -1);
  EXPECT_EQ(NewAnyOf({NewText("abc"), NewText("xyz")})->Len(), 3);
  EXPECT_EQ(NewAnyOf({NewText("abc"), NewText("xy")})->Len(), -1);
  EXPECT_EQ(NewAnyOf({})->Len(), -1);
  EXPECT_EQ(NewEveryOf({})->Len(), 0);
  EXPECT_EQ(NewEveryOf({NewMin(1)})->Len(), -1);
  EXPECT_EQ(NewNothing()->Len(), 0);
  EXPECT_EQ(NewSingle(U"")->Len(), 1);
  // Value "ab" (2) plus left single (1) plus right range (1) gives Len 4, and LeftLengthRunes is
  // the left part's 1.
  auto b = NewBTree(NewText("ab"), NewSingle(U""), NewRange('a', 'b', false));
  EXPECT_EQ(b->Len(), 4);
  EXPECT_EQ(dynamic_cast<const BTree&>(*b).LeftLengthRunes, 1);
  // A variable-length left part makes the whole tree variable, so Len is -1.
  EXPECT_EQ(NewBTree(NewText("ab"), NewSuper(), nullptr)->Len(), -1);
  // A tree of five characters turns down anything shorter than five bytes.
  auto five =
      NewBTree(NewText("a"), NewRow(2, {NewSingle(U""), NewSingle(U"")}), NewRow(2, {NewSingle(U""), NewSingle(U"")}));
  // Value "a" plus a two-character row on each side gives 5.
  EXPECT_EQ(five->Len(), 5);
  EXPECT_FALSE(five->Match("xxax"));
  EXPECT_TRUE(five->Match("xxaxx"));
  // The byte count alone is not enough: "éax" has five bytes but only four characters, so it must
  // still fail.
  EXPECT_FALSE(five->Match("éax"));  // five bytes, four characters
}

// String gives a compact form for each matcher. A negated set is marked with '!', Text is wrapped
// in backquotes, Row carries its length in the name, and an absent BTree side prints as <nil>.
TEST(GlobMatch, Strings) {
  struct Row {
    MatcherPtr m;
    std::string_view s;
  };
  const Row rows[] = {
      {NewAny(U"/."), "<any:![/.]>"},
      {NewSuper(), "<super>"},
      {NewNothing(), "<nothing>"},
      {NewSingle(U"/"), "<single:![/]>"},
      {NewList(U"ab", false), "<list:[ab]>"},
      {NewList(U"ab", true), "<list:![ab]>"},
      {NewRange('a', 'z', false), "<range:[a,z]>"},
      {NewRange('a', U'é', true), "<range:![a,é]>"},
      {NewText("abc"), "<text:`abc`>"},
      {NewContains("ab", false), "<contains:[ab]>"},
      {NewContains("/", true), "<contains:![/]>"},
      {NewPrefix("ab"), "<prefix:ab>"},
      {NewSuffix("ab"), "<suffix:ab>"},
      {NewPrefixAny("ab", U"/"), "<prefix_any:ab![/]>"},
      {NewSuffixAny("ab", U"/"), "<suffix_any:![/]ab>"},
      {NewPrefixSuffix("a", "b"), "<prefix_suffix:[a,b]>"},
      {NewMax(3), "<max:3>"},
      {NewMin(3), "<min:3>"},
      {NewAnyOf({NewText("a"), NewSuper()}), "<any_of:[<text:`a`>,<super>]>"},
      {NewEveryOf({NewMin(1), NewMax(1)}), "<every_of:[<min:1>,<max:1>]>"},
      {NewRow(2, {NewText("a"), NewSingle(U"")}), "<row_2:[<text:`a`>,<single:![]>]>"},
      {NewBTree(NewText("a"), nullptr, NewSuper()), "<btree:[<nil><-<text:`a`>-><super>]>"},
  };
  // Compares the exact strings, so any change to a matcher's String format must update these rows.
  for (const Row& r : rows) EXPECT_EQ(r.m->String(), r.s);
}

// The rows show toPowerOfTwo rounding up (17 gives 32, 100 gives 128). getTableIndex gives 15 for
// inputs up to 16 and the rounded power minus one up to 512. Above that it stays at 1023: both 513
// and 5000 give 1023.
TEST(GlobSegments, PoolsAndMerge) {
  struct P {
    size_t in, pow, table;
  };
  for (P p : {P{1, 1, 15}, P{16, 16, 15}, P{17, 32, 31}, P{100, 128, 127}, P{512, 512, 511}, P{513, 1024, 1023},
              P{5000, 8192, 1023}}) {
    EXPECT_EQ(toPowerOfTwo(p.in), p.pow) << p.in;
    EXPECT_EQ(getTableIndex(p.in), p.table) << p.in;
  }
  Segments a = acquireSegments(3);
  for (Segment v : {1, 3, 5}) a.push_back(v);
  const Segment b[] = {0, 3, 4, 9};
  // appendMerge keeps the list sorted and drops repeats: {1,3,5} merged with {0,3,4,9} gives
  // {0,1,3,4,5,9}, with 3 once.
  appendMerge(a, b);
  EXPECT_EQ(a.ToVector(), (Lengths{0, 1, 3, 4, 5, 9}));
  // A shared list is never written to: a merge into it copies first.
  Segments shared = Segments::Shared(segmentsByRuneLength(2));
  const Segment c[] = {1, 2};
  // Merging {1,2} into the shared {2} yields {1,2}.
  appendMerge(shared, c);
  EXPECT_EQ(shared.ToVector(), (Lengths{1, 2}));
  // The table entry behind the shared list still holds only 2 after the merge, which shows the
  // merge wrote to a copy.
  EXPECT_EQ(segmentsByRuneLength(2)[0], 2);
  EXPECT_EQ(segments0()[0], 0);
  // Lists come back from the pool empty.
  a = acquireSegments(3);
  releaseSegments(std::move(a));
  // After a list goes back to the pool, the next acquire of the same size must not see its old
  // contents.
  EXPECT_TRUE(acquireSegments(3).empty());
}

// IndexAnyRunes and LastIndexAnyRunes return byte offsets of characters found in a set. An empty
// set never matches. In "aé日é", 日 starts at byte 3 (1+2), and the last é starts at byte 5 (2+3).
// An undecodable byte is found by U+FFFD. IndexRune returns a character index into a u32 string.
TEST(GlobUtil, Helpers) {
  using glob::util::strings::IndexAnyRunes;
  using glob::util::strings::LastIndexAnyRunes;
  EXPECT_EQ(IndexAnyRunes("ab/c.d", U"./"), 2);
  EXPECT_EQ(IndexAnyRunes("abc", U"./"), -1);
  EXPECT_EQ(IndexAnyRunes("", U"/"), -1);
  EXPECT_EQ(IndexAnyRunes("a/", U""), -1);
  EXPECT_EQ(IndexAnyRunes("aé日é", U"日"), 3);
  EXPECT_EQ(IndexAnyRunes("a\xff", U"\uFFFD"), 1);
  EXPECT_EQ(LastIndexAnyRunes("ab/c.d", U"./"), 4);
  EXPECT_EQ(LastIndexAnyRunes("é日é", U"é"), 5);
  EXPECT_EQ(LastIndexAnyRunes("abc", U"/"), -1);
  EXPECT_EQ(glob::util::runes::IndexRune(U"abc", 'c'), 2);
  EXPECT_EQ(glob::util::runes::IndexRune(U"abc", 'd'), -1);
  EXPECT_TRUE(glob::util::runes::Equal(U"ab", U"ab"));
  EXPECT_FALSE(glob::util::runes::Equal(U"ab", U"ba"));
  EXPECT_FALSE(glob::util::runes::Equal(U"ab", U"a"));
}

// One matcher tree used from several threads at once.
TEST(GlobMatch, ConcurrentUse) {
  // Value "." with a left side that cannot cross '/', so "a/b.c" fails as a whole. In "a/b.cd" the
  // earliest start is byte 2, just past the '/'.
  auto m = NewBTree(NewText("."), NewAny(U"/"), NewAnyOf({NewSuper(), NewText("x")}));
  std::vector<std::thread> threads;
  // Each thread writes only its own counter, so no two threads touch the same element.
  std::vector<int> hits(4, 0);
  for (int t = 0; t < 4; t++) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; i++) {
        // An iteration counts only if all three results are right. Any wrong answer under
        // concurrency drops a thread below 2000.
        if (m->Match("abc.def") && !m->Match("a/b.c") && m->Index("a/b.cd").index == 2) hits[static_cast<size_t>(t)]++;
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int h : hits) EXPECT_EQ(h, 2000);
}

}  // namespace
