/*
 * Tests for the JSON router: how it routes, drops or passes entries by the value at a JSON path,
 * and what its build and reconfiguration refuse. Each test builds a router over a fresh fake
 * writer, which serves as its tagger, and runs a single entry through Process. The expected tag is
 * read back from that writer. The data is checked to leave the router unchanged.
 */
#include "ingest/processors/json/jsonrouter.h"
#include "ingest/processors/json/jsonextract.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;

// Every entry starts with this tag, so a result that still carries it shows the router left the
// tag alone.
constexpr entry::EntryTag kUntagged = 0xFFFF;

// Builds a router and records any build error as a non-fatal failure; it then returns null, which
// callers stop on with ASSERT_TRUE.
std::unique_ptr<JsonRouter> router(const std::string& key, std::vector<std::string> routes, bool dropMisses,
                                   const std::shared_ptr<FakeWriter>& w) {
  auto [r, err] = JsonRouter::New(JsonRouteConfig{key, std::move(routes), dropMisses}, w);
  EXPECT_FALSE(err) << err.Message();
  return std::move(r);
}

// With routes a:tagA and b:, value a is tagged, b is always dropped because its tag is empty, and
// a miss (value c, no key, or no JSON at all) passes untagged unless misses are dropped.
TEST(JsonRouter, RoutesDropsAndMisses) {
  struct Case {
    std::string data;
    bool dropMisses;
    std::string tag;  // "" passes untagged, "-" dropped
  } cases[] = {
      {R"({"host":"a"})", false, "tagA"}, {R"({"host":"b"})", false, "-"}, {R"({"host":"c"})", false, ""},
      {R"({"x":1})", false, ""},          {R"(not json)", false, ""},      {R"({"host":"a"})", true, "tagA"},
      {R"({"host":"b"})", true, "-"},     {R"({"host":"c"})", true, "-"},  {R"({"x":1})", true, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data + (c.dropMisses ? " drop-misses" : ""));
    auto w = std::make_shared<FakeWriter>();
    // A fresh writer per case, so tag numbers from one case never leak into another.
    auto r = router("host", {"a:tagA", "b:"}, c.dropMisses, w);
    ASSERT_TRUE(r);
    auto res = r->Process({makeEntry(c.data, kUntagged)});
    ASSERT_OK(res.err);
    if (c.tag == "-") {
      EXPECT_TRUE(res.value.empty());
      continue;
    }
    ASSERT_EQ(res.value.size(), 1u);
    // The expected tag is whatever number this case's writer handed out for the name.
    EXPECT_EQ(res.value[0]->Tag, c.tag.empty() ? kUntagged : w->tagOf(c.tag));
    EXPECT_EQ(res.value[0]->Data.view(), c.data) << "the data is never changed";
  }
}

// Values are compared as the parser gives them: a number 5 and a string
// holding 5 both match the route 5; an escaped quote matches only the route
// written with its backslash; nested paths and quoted elements work.
TEST(JsonRouter, ValuesAsTheParserGivesThem) {
  struct Case {
    std::string key, route, data;
    bool routed;
  } cases[] = {
      {"v", "5:five", R"({"v":5})", true},
      {"v", "5:five", R"({"v":"5"})", true},
      {"v", "5:five", R"({"v":5.0})", false},
      {"v", R"(a\"b:q)", R"({"v":"a\"b"})", true},
      {"v", R"(a"b:q)", R"({"v":"a\"b"})", false},
      {"a.b.[1]", "y:t", R"({"a":{"b":["x","y"]}})", true},
      {R"("a.b".c)", "z:t", R"({"a.b":{"c":"z"}})", true},
      {"v", "[1]:t", R"({"v":[1]})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " " + c.route + " " + c.data);
    auto w = std::make_shared<FakeWriter>();
    // Misses are dropped here, so a result of size 1 means the route matched and size 0 means it
    // did not.
    auto r = router(c.key, {c.route}, true, w);
    ASSERT_TRUE(r);
    auto res = r->Process({makeEntry(c.data, kUntagged)});
    EXPECT_EQ(res.value.size(), c.routed ? 1u : 0u);
  }
}

TEST(JsonRouter, BuildErrors) {
  struct Case {
    JsonRouteConfig c;
    std::string err;
  } cases[] = {
      {{"", {"a:b"}, false}, "Missing route extraction key"},
      {{"host", {}, false}, "Missing JSON route specifications"},
      {{"host", {"a:b", "nocolon"}, false}, "Malformed route specification: nocolon"},
      {{"host", {"a:b", "a:c"}, false}, "Duplicate route value a"},
      {{"host", {"a:b", "a:"}, false}, "Duplicate route value a"},
      {{"host", {"a:", "a:"}, false}, "Duplicate route value a"},
      {{"host", {"a:bad"}, false}, "Failed to get tag bad for a: tag refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    auto w = std::make_shared<FakeWriter>();
    // The fake writer refuses the tag name bad, which is what produces the last case's error.
    w->refuse.insert("bad");
    auto [r, err] = JsonRouter::New(c.c, w);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(err.Message(), c.err);
  }
  // A valid config with no tagger is refused on that alone.
  auto [r, err] = JsonRouter::New(JsonRouteConfig{"host", {"a:b"}, false}, nullptr);
  EXPECT_EQ(err.Message(), "nil tagger");
}

TEST(JsonRouter, SectionsAndConfig) {
  // Checking a section only fills the record; building checks it.
  auto lc = ProcessorLoadConfig(section("Type = jsonrouter\nRoute = a:b\n"));
  ASSERT_TRUE(lc) << lc.error().Message();
  EXPECT_EQ(lc->MarshalJSON().value(), R"({"Route_Key":"","Route":["a:b"],"Drop_Misses":false})");
  auto w = std::make_shared<FakeWriter>();
  auto p = newProcessor(section("Type = jsonrouter\nRoute = a:b\n"), BuildEnv{w, nullptr});
  ASSERT_FALSE(p);
  EXPECT_EQ(p.error().Message(), "Missing route extraction key");

  auto r = router("host", {"a:one"}, false, w);
  // Reconfiguring refuses an empty config and one of another processor's type.
  EXPECT_EQ(r->Config(LoadedConfig{}, w).Message(), "Nil configuration");
  EXPECT_EQ(r->Config(LoadedConfig::Of(JsonExtractConfig{}), w).Message(),
            "Invalid configuration, unknown type type ingest::processors::JsonExtractConfig");
  // The new config replaces the routes, so the same value a now gets tag two instead of one.
  ASSERT_OK(r->Config(LoadedConfig::Of(JsonRouteConfig{"host", {"a:two"}, false}), w));
  auto res = r->Process({makeEntry(R"({"host":"a"})", kUntagged)});
  ASSERT_EQ(res.value.size(), 1u);
  EXPECT_EQ(res.value[0]->Tag, w->tagOf("two"));
}

}  // namespace
}  // namespace ingest::processors
