// The compiler: which matcher tree a pattern becomes, its steps, and the
// entry points of package glob.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "glob/compiler/compiler.h"
#include "glob/compiler/compiler_internal.h"
#include "glob/glob.h"
#include "glob/syntax/syntax.h"

namespace {

using namespace glob::match;

// Returns the tree's String() or "error: " plus the message, so one table column can hold both
// outcomes; `seps` is empty unless given.
std::string Compiled(std::string_view pattern, std::u32string_view seps = {}) {
  auto g = glob::Compile(pattern, seps);
  if (!g) return "error: " + g.error().Message();
  return g->String();
}

TEST(GlobCompiler, Trees) {
  struct Row {
    std::string_view pattern;
    std::u32string_view seps;
    std::string_view tree;
  };
  // The separators change the tree: `*` with none is <super>, with U"/" it is <any:![/]>, which
  // refuses the separator, while `**` stays <super> even with U"/".
  const Row rows[] = {
      {"", U"", "<nothing>"},
      {"*", U"", "<super>"},
      {"*", U"/", "<any:![/]>"},
      {"**", U"/", "<super>"},
      {"abc", U"", "<text:`abc`>"},
      {"abc*", U"", "<prefix:abc>"},
      {"*abc", U"", "<suffix:abc>"},
      {"*abc*", U"", "<contains:[abc]>"},
      {"abc*def", U"", "<prefix_suffix:[abc,def]>"},
      {"abc*", U"/", "<prefix_any:abc![/]>"},
      {"*abc", U"/", "<suffix_any:![/]abc>"},
      {"*?", U"", "<min:1>"},
      {"*?", U"/", "<every_of:[<min:1>,<contains:![/]>]>"},
      {"??", U"", "<every_of:[<min:2>,<max:2>]>"},
      {"??", U"/.", "<every_of:[<min:2>,<max:2>,<contains:![/]>,<contains:![.]>]>"},
      {"[!ab][!ab]", U"", "<every_of:[<min:2>,<max:2>,<contains:![a]>,<contains:![b]>]>"},
      {"[a]", U"", "<text:`a`>"},
      {"[ab]", U"", "<list:[ab]>"},
      {"a?b", U"", "<row_3:[<text:`a`>,<single:![]>,<text:`b`>]>"},
      {"a{}b", U"", "<row_2:[<text:`a`>,<nothing>,<text:`b`>]>"},
      {"{a,b}", U"", "<any_of:[<text:`a`>,<text:`b`>]>"},
      // Alternatives lose their common beginning.
      {"{ab*,ab?}", U"", "<btree:[<nil><-<text:`ab`>-><any_of:[<super>,<single:![]>]>]>"},
      {"{ab,ab*}", U"", "<btree:[<nil><-<text:`ab`>-><any_of:[<nothing>,<super>]>]>"},
      {"{abc,abc}", U"", "<text:`abc`>"},
      {"{x*a,y?a}", U"/",
       "<btree:[<any_of:[<prefix_any:x![/]>,<row_2:[<text:`y`>,<single:![/]>]>]><-<text:`a`>-><nil>]>"},
      // Of two members of the same length the later is the value.
      {"a*b", U"/", "<btree:[<prefix_any:a![/]><-<text:`b`>-><nil>]>"},
      {"*.{log,txt,json}", U"/",
       "<btree:[<any:![/]><-<text:`.`>-><any_of:[<text:`log`>,<text:`txt`>,<text:`json`>]>]>"},
      {"*{}", U"", "<btree:[<super><-<nothing>-><nil>]>"},
      {"{a,bc}{d,ef}", U"", "<btree:[<nil><-<any_of:[<text:`a`>,<text:`bc`>]>-><any_of:[<text:`d`>,<text:`ef`>]>]>"},
  };
  // The pattern goes into each failure message, because the rows share one loop.
  for (const Row& r : rows) EXPECT_EQ(Compiled(r.pattern, r.seps), r.tree) << r.pattern;
}

// Matches that only a complete search finds: a tree inside alternatives,
// later and overlapping occurrences of a suffix, an empty value at the end.
TEST(GlobCompiler, EveryMatchIsFound) {
  struct Row {
    std::string_view pattern;
    std::u32string_view seps;
    std::string_view text;
  };
  // Each row's text matches only through a later or overlapping occurrence, a nested tree or an
  // empty end, so a search that stops at the first candidate would miss it.
  const Row rows[] = {
      {"{a*b*c,d}*", U"", "a1b2c"},
      {"{*a,x}{b,cd}", U"", "aab"},
      {"{*aa,x}{ab,c}", U"/", "aaac"},
      {"{a*bb,x}{bc,de}", U"", "abbbc"},
      {"*{}", U"", ""},
      {"*{}", U"", "abc"},
      {"{a,}", U"", ""},
  };
  for (const Row& r : rows) {
    auto g = glob::Compile(r.pattern, r.seps);
    ASSERT_TRUE(g.has_value()) << r.pattern;
    EXPECT_TRUE(g->Match(r.text)) << r.pattern << " on " << r.text << ": " << g->String();
  }
  // "a1b2" lacks the `c` the first alternative needs and does not start with `d`, so neither
  // alternative fits.
  EXPECT_FALSE(glob::MustCompile("{a*b*c,d}*").Match("a1b2"));
}

TEST(GlobCompiler, MatchRows) {
  struct Row {
    std::string_view pattern;
    std::u32string_view seps;
    std::vector<std::string_view> yes, no;
  };
  // Each row lists texts the pattern must match and texts it must refuse, with the separators the
  // compiler gets.
  const Row rows[] = {
      {"", U"", {""}, {"a"}},
      {"*", U"/", {"", "abc"}, {"a/b"}},
      {"abc*def", U"", {"abcdef", "abcxdef"}, {"abcdef"[0] == 'a' ? "abcde" : "", "abdef"}},
      {"*?", U"", {"a", "ab"}, {""}},
      {"??", U"/.", {"ab"}, {"a/", ".a", "a", "abc"}},
      {"a{}b", U"", {"ab"}, {"a", "b", "a{}b"}},
      {"{ab,ab*}", U"", {"ab", "abc"}, {"a"}},
      {"[!ab][!ab]", U"", {"cd"}, {"ca", "c"}},
      {"*.{log,txt,json}", U"/", {"a.log", "x.y.json"}, {"a/b.log", "a.csv", "log"}},
      // An undecodable byte is U+FFFD, which may be a separator.
      {"??", U"\uFFFDa", {"@.", "\uFFFC."}, {"\xfb@", "a.", "\uFFFD."}},
      {"*?", U"\uFFFD", {"ab"}, {"a\xfb", "\xfb"}},
  };
  // MustCompile throws CompileError on a bad pattern, so a row that does not compile ends the test
  // with an exception.
  for (const Row& r : rows) {
    auto g = glob::MustCompile(r.pattern, r.seps);
    for (auto t : r.yes) EXPECT_TRUE(g.Match(t)) << r.pattern << " " << t;
    for (auto t : r.no) EXPECT_FALSE(g.Match(t)) << r.pattern << " " << t;
  }
}

TEST(GlobCompiler, Errors) {
  using glob::syntax::ast::Kind;
  using glob::syntax::ast::NewNode;
  // Kind 42 is cast in as a value the compiler has no branch for; a text node built without a
  // value gets the same message.
  auto bad = glob::compiler::Compile(*NewNode(static_cast<Kind>(42)), U"");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().Message(), "could not compile tree: unknown node type");
  auto noValue = glob::compiler::Compile(*NewNode(Kind::KindText), U"");
  ASSERT_FALSE(noValue.has_value());
  EXPECT_EQ(noValue.error().Message(), "could not compile tree: unknown node type");
  // An empty matcher list cannot be compiled, while a Nothing node alone compiles to <nothing>.
  auto empty = glob::compiler::internal::compileMatchers({});
  ASSERT_FALSE(empty.has_value());
  EXPECT_EQ(empty.error().Message(), "compile error: need at least one matcher");
  auto nothing = glob::compiler::Compile(*NewNode(Kind::KindNothing), U"");
  ASSERT_TRUE(nothing.has_value());
  EXPECT_EQ((*nothing)->String(), "<nothing>");
}

// Compile takes the tree by reference; this pattern's alternatives share the beginning `ab`, which
// compilation factors out, and the printed tree must read the same afterwards.
TEST(GlobCompiler, LeavesTheTreeAlone) {
  auto tree = glob::syntax::Parse("{ab*,ab?}x");
  ASSERT_TRUE(tree.has_value());
  const std::string before = (*tree)->String();
  ASSERT_TRUE(glob::compiler::Compile(**tree, U"/").has_value());
  EXPECT_EQ((*tree)->String(), before);
}

// commonChildren gives the nodes all alternatives share at their start (left) and at their end
// (right), printed with String() and joined by commas.
TEST(GlobCompiler, CommonChildren) {
  using glob::compiler::internal::commonChildren;
  struct Row {
    std::string_view pattern;  // one alternatives group
    std::string_view left, right;
  };
  // In {a*,a} the shorter alternative is used up by the shared `a`, so nothing is left for the
  // end; a single alternative, as in {a}, shares nothing.
  const Row rows[] = {
      {"{a*b,a?b}", "Text ={a}", "Text ={b}"},
      {"{a*b,a*b}", "Text ={a},Any", "Text ={b}"},
      {"{a*,b*}", "", "Any"},
      {"{a,b}", "", ""},
      {"{a*,a}", "Text ={a}", ""},
      {"{,a}", "", ""},
      {"{a}", "", ""},
  };
  for (const Row& r : rows) {
    auto tree = glob::syntax::Parse(r.pattern);
    ASSERT_TRUE(tree.has_value()) << r.pattern;
    std::vector<const glob::syntax::ast::Node*> alts;
    // Children[0] of the root is the one alternatives group, whose children are the alternatives.
    for (const auto& c : (*tree)->Children[0]->Children) alts.push_back(c.get());
    auto [left, right] = commonChildren(alts);
    auto join = [](const std::vector<const glob::syntax::ast::Node*>& ns) {
      std::string s;
      for (const auto* n : ns) s += (s.empty() ? "" : ",") + n->String();
      return s;
    };
    EXPECT_EQ(join(left), r.left) << r.pattern;
    EXPECT_EQ(join(right), r.right) << r.pattern;
  }
}

// The search over every range of a sequence, as a direct loop.
Matchers DirectMinimize(Matchers ms) {
  using glob::compiler::internal::glueMatchers;
  // Reference search: every range [l, r) is glued and the best glued matcher wins; `count` is the
  // number of matchers the current best covers.
  MatcherPtr done;
  size_t left = 0, right = 0, count = 0;
  for (size_t l = 0; l < ms.size(); l++) {
    // For each l, r counts down, so the widest range from l is tried first.
    for (size_t r = ms.size(); r > l; r--) {
      MatcherPtr glued = glueMatchers(Matchers(ms.begin() + static_cast<long>(l), ms.begin() + static_cast<long>(r)));
      if (!glued) continue;
      bool swap = !done;
      if (done) {
        const int cl = done->Len(), gl = glued->Len();
        // A candidate replaces the best when both lengths are above -1 and its length is larger,
        // or when it covers more matchers; e.g. best Len 3 over 2 matchers loses to Len 4 over 2,
        // and also to Len -1 over 3.
        swap = (cl > -1 && gl > -1 && gl > cl) || count < r - l;
      }
      if (swap) {
        done = glued;
        left = l;
        right = r;
        count = r - l;
      }
    }
  }
  // When no range could be glued, the list is returned unchanged.
  if (!done) return ms;
  Matchers next(ms.begin(), ms.begin() + static_cast<long>(left));
  next.push_back(done);
  next.insert(next.end(), ms.begin() + static_cast<long>(right), ms.end());
  // A winning range of one matcher leaves the size unchanged and ends the search; otherwise the
  // list shrank, so the recursion always ends.
  if (next.size() == ms.size()) return next;
  return DirectMinimize(next);
}

TEST(GlobCompiler, MinimizeMatchersEqualsDirectSearch) {
  // The pool mixes matchers that glue into rows, every-of groups or neither, so the random lists
  // reach each branch of glueMatchers.
  const Matchers pool = {
      NewSuper(),
      NewAny(U"/"),
      NewSingle(U"/"),
      NewSingle(U""),
      NewList(U"ab", true),
      NewList(U"/", true),
      NewList(U"ab", false),
      NewText("a"),
      NewText("bcd"),
      NewNothing(),
      NewRange('a', 'c', false),
      NewAnyOf({NewText("a"), NewText("bc")}),
      NewAnyOf({NewText("a"), NewText("b")}),
      NewPrefix("p"),
  };
  // The fixed seed makes the 6004 lists the same on every run: 6000 of 0 to 9 matchers and 4 of
  // 80.
  std::mt19937 rng(99);
  for (int iter = 0; iter < 6004; iter++) {
    Matchers ms;
    // Mostly short lists, and a few long enough to span several of the
    // blocks the fast search keeps its maxima in.
    const int n = iter < 6000 ? std::uniform_int_distribution<int>(0, 9)(rng) : 80;
    // Members are drawn with replacement, so the same matcher object can appear more than once in
    // a list.
    for (int i = 0; i < n; i++) ms.push_back(pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)]);
    const std::string want = String(DirectMinimize(ms));
    ASSERT_EQ(String(glob::compiler::internal::minimizeMatchers(ms)), want) << String(ms);
  }
}

TEST(GlobCompiler, GlueAndOptimize) {
  using namespace glob::compiler::internal;
  // A single matcher gives no row, nor does a list that holds <super>.
  EXPECT_EQ(glueMatchersAsRow(Matchers{NewText("a")}), nullptr);
  EXPECT_EQ(glueMatchersAsRow(Matchers{NewText("a"), NewSuper()}), nullptr);
  EXPECT_EQ(glueMatchersAsRow(Matchers{NewText("a"), NewSingle(U"")})->String(), "<row_2:[<text:`a`>,<single:![]>]>");
  EXPECT_EQ(glueMatchersAsEvery(Matchers{NewSuper(), NewSuper()})->String(), "<super>");
  EXPECT_EQ(glueMatchersAsEvery(Matchers{NewAny(U"/"), NewAny(U"/")})->String(), "<any:![/]>");
  EXPECT_EQ(glueMatchersAsEvery(Matchers{NewAny(U"/"), NewSingle(U"/")})->String(),
            "<every_of:[<min:1>,<contains:![/]>]>");
  // Any and Single with different separators do not combine into one every-of group, nor do a List
  // and a Single.
  EXPECT_EQ(glueMatchersAsEvery(Matchers{NewAny(U"/"), NewSingle(U".")}), nullptr);
  EXPECT_EQ(glueMatchersAsEvery(Matchers{NewList(U"a", false), NewSingle(U"")}), nullptr);
  // An Any without separators becomes <super>, an AnyOf of one member becomes that member, and a
  // non-negated List of one character becomes Text.
  EXPECT_EQ(optimizeMatcher(NewAny(U""))->String(), "<super>");
  EXPECT_EQ(optimizeMatcher(NewAnyOf({NewText("x")}))->String(), "<text:`x`>");
  EXPECT_EQ(optimizeMatcher(NewList(U"é", false))->String(), "<text:`é`>");
  struct Row {
    MatcherPtr left, right;
    std::string_view want;
  };
  // Each row puts Text `t` between the given sides of a BTree; nil sides leave plain text, <super>
  // sides turn into prefix, suffix or contains, and a Prefix beside a <super> stays a BTree.
  const Row rows[] = {
      {nullptr, nullptr, "<text:`t`>"},
      {NewSuper(), NewSuper(), "<contains:[t]>"},
      {NewSuper(), nullptr, "<suffix:t>"},
      {nullptr, NewSuper(), "<prefix:t>"},
      {nullptr, NewSuffix("s"), "<prefix_suffix:[t,s]>"},
      {NewPrefix("p"), nullptr, "<prefix_suffix:[p,t]>"},
      {NewAny(U"/"), nullptr, "<suffix_any:![/]t>"},
      {nullptr, NewAny(U"/"), "<prefix_any:t![/]>"},
      {NewAny(U""), nullptr, "<suffix:t>"},  // the sides are optimized first
      {NewPrefix("p"), NewSuper(), "<btree:[<prefix:p><-<text:`t`>-><super>]>"},
  };
  for (const Row& r : rows) EXPECT_EQ(optimizeMatcher(NewBTree(NewText("t"), r.left, r.right))->String(), r.want);
}

TEST(GlobEntry, QuoteMetaAndMustCompile) {
  EXPECT_EQ(glob::QuoteMeta("abc/é"), "abc/é");
  // QuoteMeta puts a backslash before each of `*?\[]{}` and leaves every other character, `/` and
  // non-ASCII included, as it is.
  EXPECT_EQ(glob::QuoteMeta("*?\\[]{}"), "\\*\\?\\\\\\[\\]\\{\\}");
  EXPECT_EQ(glob::QuoteMeta(""), "");
  const std::string special = "a*b?[c]{d,e}\\";
  EXPECT_TRUE(glob::MustCompile(glob::QuoteMeta(special)).Match(special));
  EXPECT_FALSE(glob::MustCompile(glob::QuoteMeta(special)).Match("a*b?[c]{d,e}"));
  // The NUL byte is carried through quoting and compiling, so the text is not cut at it.
  const std::string withNul("a\0*", 3);
  EXPECT_TRUE(glob::MustCompile(glob::QuoteMeta(withNul)).Match(withNul));
  EXPECT_FALSE(glob::MustCompile(glob::QuoteMeta(withNul)).Match("a"));
  try {
    (void)glob::MustCompile("{a");
    FAIL() << "no exception";
  } catch (const glob::CompileError& e) {
    EXPECT_STREQ(e.what(), "unbalanced {} operators");
    EXPECT_EQ(e.Err().Message(), "unbalanced {} operators");
  }
  auto bad = glob::Compile("[z-a]");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().Message(), "hi character 'a' should be greater than lo 'z'");
}

// The longest patterns compile, and a pattern over the limit is refused.
TEST(GlobEntry, Limits) {
  std::string worst;
  while (worst.size() + 3 <= 4096) worst += "?a*";
  auto g = glob::Compile(worst, U"/");
  ASSERT_TRUE(g.has_value()) << g.error().Message();
  // Each `?` and each `a` needs one character, 2730 in all, so the two-character "xa" cannot
  // match.
  EXPECT_FALSE(g->Match("xa"));
  // A 4097-byte pattern is refused.
  EXPECT_FALSE(glob::Compile(std::string(4097, 'a')).has_value());
  std::string braces;
  // The groups nest 32 deep as {a{a...,b},b}; taking `a` at every level matches 32 a's, and "aab"
  // takes `b` at the third level.
  for (int i = 0; i < 32; i++) braces += "{a";
  for (int i = 0; i < 32; i++) braces += ",b}";
  auto nested = glob::Compile(braces);
  ASSERT_TRUE(nested.has_value()) << nested.error().Message();
  EXPECT_TRUE(nested->Match(std::string(32, 'a')));
  EXPECT_TRUE(nested->Match("aab"));
  // A `b` at the first level ends the pattern, so nothing may follow it.
  EXPECT_FALSE(nested->Match("ba"));
}

}  // namespace
