// Entry templates and route rules.
#include "ingest/processors/common/template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/common/route.h"
#include "support/assert_ok.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;

// Flattens a compiled formatter into one string so a whole parse can be compared in a single
// assertion. Constant and lookup nodes show their text inside c(...) and l(...), and the special
// fields show as SRC, DATA and TS. For example, "x}$y${a}z" gives "c(x}$y)l(a)c(z)".
std::string kindsOf(const formatter& f) {
  std::string out;
  for (const auto& n : f.nodes()) {
    switch (n.k) {
      case formatter::kind::constant:
        out += "c(" + n.val + ")";
        break;
      case formatter::kind::lookup:
        out += "l(" + n.val + ")";
        break;
      case formatter::kind::src:
        out += "SRC";
        break;
      case formatter::kind::data:
        out += "DATA";
        break;
      case formatter::kind::ts:
        out += "TS";
        break;
    }
  }
  return out;
}

// The cases pin the template grammar. A "}" or "$" outside "${" stays constant text. A nested "${"
// inside a lookup is not special, because the first "}" closes it: "${a${b}c}" gives lookup "a${b"
// followed by constant "c}". Only the exact uppercase special names become special nodes, so
// "_src_" is an ordinary lookup. An empty template and an unclosed "${" fail with their own
// errors.
TEST(EntryTemplate, Compiles) {
  struct Case {
    const char* tmpl;
    const char* nodes;  // nullptr: fails
    core::Error err;
  } cases[] = {
      {"plain text", "c(plain text)", {}},
      {"${a}${b}", "l(a)l(b)", {}},
      {"x}$y${a}z", "c(x}$y)l(a)c(z)", {}},
      {"${}", "l()", {}},
      {"${a${b}c}", "l(a${b)c(c})", {}},
      {"${_SRC_} ${_DATA_} ${_TS_} ${_src_}", "SRCc( )DATAc( )TSc( )l(_src_)", {}},
      {"", nullptr, ErrMissingTemplate},
      {"ok ${a} then ${b", nullptr, ErrMissingCloseBracket},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tmpl);
    auto f = formatter::New(c.tmpl);
    // A null node string means compilation must fail with exactly the listed error, so the node
    // check is skipped.
    if (!c.nodes) {
      ASSERT_FALSE(f);
      EXPECT_EQ(f.error(), c.err);
      continue;
    }
    ASSERT_TRUE(f) << f.error().Message();
    EXPECT_EQ(kindsOf(*f), c.nodes);
  }
  EXPECT_EQ(ErrMissingCloseBracket.Message(), "Closing curly bracket } missing missing on field");
}

// Lookups read from the value list by the position of their name. ${} is bound to index 0
// ("whole"), ${g} to the empty view and ${_SRC_x} to "x". ${_SRC_x} is a lookup, not the source
// field. Half a second renders as the fraction ".5".
TEST(EntryTemplate, RendersSpecialFieldsAndValues) {
  auto f = formatter::New("[${_SRC_}|${_TS_}|${_DATA_}|${}|${g}|${_SRC_x}]");
  ASSERT_TRUE(f);
  const std::vector<std::string> names = {"", "g", "_SRC_x"};
  ASSERT_OK(f->setReplaceNames(names));
  entry::Entry e;
  e.Data = core::Bytes::Copy("d");
  e.TS = entry::Timestamp::UnixTime(1700000000, 500000000);
  const std::string_view whole = "whole";
  const std::vector<std::string_view> vals = {whole, std::string_view(), std::string_view("x", 1)};
  struct Case {
    const char* name;
    core::IP src;
    const char* want;
  } cases[] = {
      {"no source", core::IP(), "[<nil>|2023-11-14T22:13:20.5Z|d|whole||x]"},
      {"IPv4", core::IP::V4(10, 1, 2, 3), "[10.1.2.3|2023-11-14T22:13:20.5Z|d|whole||x]"},
      {"IPv4-mapped", *core::IP::Parse("::ffff:10.1.2.3"), "[10.1.2.3|2023-11-14T22:13:20.5Z|d|whole||x]"},
      {"IPv6", *core::IP::Parse("2001:db8::1"), "[2001:db8::1|2023-11-14T22:13:20.5Z|d|whole||x]"},
  };
  // A missing source renders as "<nil>". An IPv4-mapped IPv6 address renders in dotted IPv4 form,
  // and other IPv6 addresses render in compressed form.
  for (const auto& c : cases) {
    e.SRC = c.src;
    EXPECT_EQ(f->render(e, vals).view(), c.want) << c.name;
  }
  // The result is the caller's: the next rendering leaves it alone.
  e.SRC = core::IP();
  core::Bytes first = f->render(e, vals);
  // Whole seconds render with no fraction, as the next expectation shows.
  e.TS = entry::Timestamp::UnixTime(1700000000, 0);
  EXPECT_EQ(f->render(e, vals).view(), "[<nil>|2023-11-14T22:13:20Z|d|whole||x]");
  EXPECT_EQ(first.view(), "[<nil>|2023-11-14T22:13:20.5Z|d|whole||x]");
  // A zero timestamp renders as the first instant of year 1. An empty value list is enough because
  // "${_TS_}" has no lookups.
  e.TS = entry::Timestamp{};
  auto ts = formatter::New("${_TS_}");
  EXPECT_EQ(ts->render(e, {}).view(), "0001-01-01T00:00:00Z");
  // All parts empty: empty bytes.
  auto empty = formatter::New("${a}");
  const std::vector<std::string> an = {"", "a"};
  ASSERT_OK(empty->setReplaceNames(an));
  // ${a} is bound to index 1, which is an empty view, so the output has zero bytes rather than
  // failing.
  EXPECT_EQ(empty->render(e, vals).size(), 0u);
}

// setReplaceNames fails if any lookup name is missing from the list, and the error names the
// missing lookup. With "a" at both 2 and 3, ${a} binds index 2, so "${a}-${b}" renders "first-B".
TEST(EntryTemplate, BindingAndAccessor) {
  auto f = formatter::New("${a}-${b}");
  ASSERT_TRUE(f);
  const std::vector<std::string> names = {"", "a"};
  core::Error err = f->setReplaceNames(names);
  EXPECT_EQ(err.Message(), "Replacement name b not found in regular expression list");
  // Two groups of one name: the first is bound.
  const std::vector<std::string> dup = {"", "b", "a", "a"};
  ASSERT_OK(f->setReplaceNames(dup));
  const std::vector<std::string_view> vals = {"all", "B", "first", "second"};
  entry::Entry e;
  EXPECT_EQ(f->render(e, vals).view(), "first-B");

  struct mapAcc final : accessor {
    // The transparent comparator std::less<> lets find take the string_view directly, without
    // building a std::string key.
    std::map<std::string, std::string, std::less<>> m;
    std::optional<std::string> Get(std::string_view name) const override {
      auto it = m.find(name);
      if (it == m.end()) return std::nullopt;
      return it->second;
    }
  } acc;
  acc.m = {{"a", "7"}};
  e.SRC = core::IP::V4(1, 2, 3, 4);
  auto g = formatter::New("${a}/${b}/${_SRC_}");
  // renderWithAccessor resolves lookups by name through the accessor with no prior binding. The
  // unknown "b" renders as nothing, and the special source field still comes from the entry.
  EXPECT_EQ(g->renderWithAccessor(e, acc), "7//1.2.3.4");
}

// The rule is split at its last colon, so "a:b:c" and the IPv6 prefix keep their inner colons.
// Both sides are trimmed. A tag that is empty after trimming marks a drop, and an empty value is
// allowed. A rule with no colon fails, and the error quotes the whole rule.
TEST(RouteSpec, Parses) {
  struct Case {
    const char* rule;
    const char* val;
    const char* tag;
    bool drop;
    bool ok;
  } cases[] = {
      {"a:b", "a", "b", false, true},
      {"a:b:c", "a:b", "c", false, true},
      {"  a b  :  t  ", "a b", "t", false, true},
      {"noise:", "noise", "", true, true},
      {"noise:   ", "noise", "", true, true},
      {":blank", "", "blank", false, true},
      {"2001:db8::/32:v6", "2001:db8::/32", "v6", false, true},
      {"nocolon", nullptr, nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    auto r = getRoute(c.rule);
    if (!c.ok) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().Message(), std::string("Malformed route specification: ") + c.rule);
      continue;
    }
    ASSERT_TRUE(r);
    EXPECT_EQ(r->val, c.val);
    EXPECT_EQ(r->tag, c.tag);
    EXPECT_EQ(r->drop, c.drop);
  }
}

// For a repeated value the later rule replaces the earlier one. That is why "b:" followed by
// "b:bee" routes to "bee" instead of dropping. A nullopt value counts as a miss, like the
// unmatched "zz": both pass untouched unless dropMisses is set. Tag 4242 is a marker that shows an
// untouched tag.
TEST(RouteSpec, ValueRoutesTable) {
  FakeWriter w;
  const std::vector<std::string> rules = {"a:first", "a:second", "b:", "b:bee", "c:", ":empty"};
  auto vr = valueRoutes::Build(rules, w);
  ASSERT_TRUE(vr) << vr.error().Message();
  struct Case {
    std::optional<std::string_view> val;
    bool dropMisses;
    bool pass;
    const char* tag;  // nullptr: unchanged
  } cases[] = {
      {"a", false, true, "second"},  // the later route wins
      {"b", false, true, "bee"},     // routed, not dropped
      {"c", false, false, nullptr}, {"", false, true, "empty"},           {"zz", false, true, nullptr},
      {"zz", true, false, nullptr}, {std::nullopt, false, true, nullptr}, {std::nullopt, true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.val.value_or("<miss>")) + (c.dropMisses ? " drop-misses" : ""));
    entry::Entry e;
    e.Tag = 4242;
    EXPECT_EQ(vr->apply(e, c.val, c.dropMisses), c.pass);
    if (c.pass) {
      // Expected tags come from the writer's own tagOf, so the check does not depend on how
      // FakeWriter numbers tags.
      EXPECT_EQ(e.Tag, c.tag ? w.tagOf(c.tag) : 4242);
    }
  }
  // A refused tag names the route.
  w.refuse = {"nope"};
  const std::vector<std::string> bad = {"x:ok", "v:nope"};
  auto fail = valueRoutes::Build(bad, w);
  ASSERT_FALSE(fail);
  EXPECT_EQ(fail.error().Message(), "Failed to get tag nope for v: tag refused");
  const std::vector<std::string> malformed = {"x:ok", "broken"};
  // One malformed rule fails the build even when it follows a valid one.
  EXPECT_EQ(valueRoutes::Build(malformed, w).error().Message(), "Malformed route specification: broken");
}

}  // namespace
}  // namespace ingest::processors
