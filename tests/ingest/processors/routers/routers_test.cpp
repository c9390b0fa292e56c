// The CSV, regular-expression, tag and source-address routers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/routers/csvrouter.h"
#include "ingest/processors/routers/regexrouter.h"
#include "ingest/processors/routers/srcrouter.h"
#include "ingest/processors/routers/tagrouter.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"
#include "support/temp_dir.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;

// Builds a processor from a config section body, with a fresh FakeWriter as its tagger. On failure
// p stays null and err holds the message, so a test checks err before it calls route.
struct routed {
  std::shared_ptr<FakeWriter> w = std::make_shared<FakeWriter>();
  std::unique_ptr<Processor> p;
  std::string err;

  explicit routed(const std::string& body) {
    auto r = newProcessor(section(body), BuildEnv{w, nullptr});
    if (r) {
      p = std::move(*r);
    } else {
      err = r.error().Message();
    }
  }
  // The tag name an entry ends with, "<dropped>" when it is dropped.
  std::string route(EntryPtr e) {
    auto r = p->Process({e});
    EXPECT_FALSE(r.err);
    // An empty result list means the processor dropped the entry.
    if (r.value.empty()) return "<dropped>";
    auto [name, ok] = w->LookupTag(r.value[0]->Tag);
    // A tag number the writer has no name for prints as "#" and its decimal value, so an entry
    // left on 0xFFF0 reads "#65520".
    return ok ? name : "#" + std::to_string(r.value[0]->Tag);
  }
  // Text entries start on tag 0xFFF0, which these tests treat as the unrouted tag.
  std::string route(std::string_view data) { return route(makeEntry(data, 0xFFF0)); }
};

TEST(CSVRouter, RoutesByColumn) {
  // Route-Extraction is a zero-based column, so "x,web,z" yields "web". The tag follows the last
  // colon of a route, so "a:b:colon" matches the value "a:b". An empty tag ("noise:") drops the
  // entry, and an empty value (":blank") matches an empty field.
  routed r(
      "Type = csvrouter\nRoute-Extraction = 1\nRoute = web:webtag\nRoute = \"a:b:colon\"\nRoute = noise:\n"
      "Route = \":blank\"\n");
  ASSERT_EQ(r.err, "");
  struct Case {
    const char* data;
    const char* want;
  } cases[] = {
      {"x,web,z", "webtag"},
      {"x,  web", "webtag"},                // leading space ignored
      {"x,\"a:b\"", "colon"},               // colons in the value
      {"x,noise,1", "<dropped>"},
      {"x,,y", "blank"},
      {"x,other", "#65520"},                // no route: unchanged
      {"onlyone", "#65520"},                // too few fields: a miss
      {"x,we\"b", "#65520"},                // stray quote: a miss
      {"\"multi\nline\",web", "webtag"},   // a quoted line break
      {"\n\nx,web", "webtag"},              // empty lines skipped
      {"", "#65520"},
  };
  for (const auto& c : cases) EXPECT_EQ(r.route(c.data), c.want) << c.data;
  // Column 2 needs three fields, so "x,a" misses on length and "x,y,z" misses on value;
  // Drop-Misses drops both.
  routed dm("Type = csvrouter\nRoute-Extraction = 2\nRoute = a:b\nDrop-Misses = true\n");
  EXPECT_EQ(dm.route("x,a"), "<dropped>");
  EXPECT_EQ(dm.route("x,y,a"), "b");
  EXPECT_EQ(dm.route("x,y,z"), "<dropped>");
}

TEST(CSVRouter, BuildErrors) {
  struct Case {
    const char* body;
    const char* err;
  } cases[] = {
      {"Type = csvrouter\n", "Missing CSV route specifications"},
      {"Type = csvrouter\nRoute = a:b\nRoute-Extraction = -1\n", "Invalid column index"},
      {"Type = csvrouter\nRoute = ab\n", "Malformed route specification: ab"},
      {"Type = csvrouter\nRoute = \"a:bad tag\"\n", "Failed to get tag bad tag for a: Forbidden character in tag"},
  };
  for (const auto& c : cases) EXPECT_EQ(routed(c.body).err, c.err) << c.body;
  // Only key mapping at the configuration check.
  EXPECT_TRUE(ProcessorLoadConfig(section("Type = csvrouter\n")));
}

TEST(RegexRouter, RoutesByGroup) {
  // The optional named group lets "app=;" match with the group unset, and it then routes like an
  // empty value.
  routed r(
      "Type = regexrouter\nRegex = \"app=(?P<app>[a-z:]+)?;\"\nRoute-Extraction = app\nRoute = web:webtag\n"
      "Route = \"x:y:xy\"\nRoute = \":noapp\"\nRoute = junk:\n");
  ASSERT_EQ(r.err, "");
  EXPECT_EQ(r.route("p app=web;"), "webtag");
  EXPECT_EQ(r.route("app=x:y;"), "xy");
  EXPECT_EQ(r.route("app=;"), "noapp") << "the optional group routes as the empty value";
  EXPECT_EQ(r.route("app=junk;"), "<dropped>");
  EXPECT_EQ(r.route("nothing"), "#65520");
  // The count is one even after routing an entry to "webtag", so names are resolved when the
  // router is built, not per entry.
  EXPECT_EQ(r.w->negotiations("webtag"), 1) << "tags are negotiated once, at build";
  // Drop-Misses drops both a match with no route ("x2") and a record with no match at all ("x").
  routed dm("Type = regexrouter\nRegex = \"(?P<a>\\\\d)\"\nRoute-Extraction = a\nRoute = 1:one\nDrop-Misses = true\n");
  EXPECT_EQ(dm.route("x1"), "one");
  EXPECT_EQ(dm.route("x2"), "<dropped>");
  EXPECT_EQ(dm.route("x"), "<dropped>");
  // The last group of a name routes.
  routed last("Type = regexrouter\nRegex = \"(?P<a>\\\\w)(?P<a>\\\\w)\"\nRoute-Extraction = a\nRoute = y:why\n");
  EXPECT_EQ(last.route("xy"), "why");

  const std::string base = "Type = regexrouter\n";
  struct Case {
    std::string body;
    const char* err;
  } cases[] = {
      {base + "Route-Extraction = a\nRoute = a:b\n", "Missing regular expression"},
      {base + "Regex = a\nRoute = a:b\n", "Missing route extraction name"},
      {base + "Regex = a\nRoute-Extraction = a\n", "Missing regex route specifications"},
      {base + "Regex = \"(\"\nRoute-Extraction = a\nRoute = a:b\n", "error parsing regexp: missing closing ): `(`"},
      {base + "Regex = \"(?P<x>a)\"\nRoute-Extraction = a\nRoute = a:b\n", "Regular expression does not provide a"},
  };
  // The regex is compiled at build, so a bad pattern or a name absent from it fails there, not at
  // the first entry.
  for (const auto& c : cases) EXPECT_EQ(routed(c.body).err, c.err) << c.body;
}

TEST(TagSrcRouter, Rules) {
  routed r(
      "Type = tagrouter\nRoute = \"web:web2\"\nRoute = \" lab : labnet : 10.1.0.0/16\"\nRoute = "
      "\"one:onehost:10.9.9.9\"\n"
      "Route = \"web:web3\"\n");
  ASSERT_EQ(r.err, "");
  auto w = r.w;
  // Route pieces are trimmed of spaces before the destination is negotiated.
  EXPECT_EQ(w->negotiations("labnet"), 1) << "pieces are trimmed before negotiating";
  EXPECT_EQ(w->negotiations(" labnet "), 0);
  // Entries carry the numbers the writer gives the source names, as they would arrive from
  // upstream.
  const entry::EntryTag web = w->NegotiateTag("web").value;
  const entry::EntryTag lab = w->NegotiateTag("lab").value;
  const entry::EntryTag one = w->NegotiateTag("one").value;
  auto at = [](entry::EntryTag t, core::IP src) {
    auto e = makeEntry("d", t);
    e->SRC = src;
    return e;
  };
  struct Case {
    const char* name;
    EntryPtr e;
    const char* want;
  } cases[] = {
      {"later rule wins", at(web, core::IP()), "web3"},
      {"in network", at(lab, core::IP::V4(10, 1, 2, 3)), "labnet"},
      {"mapped source in network", at(lab, *core::IP::Parse("::ffff:10.1.2.3")), "labnet"},
      {"outside network", at(lab, core::IP::V4(10, 2, 0, 1)), "lab"},
      {"no source with a filter", at(lab, core::IP()), "lab"},
      {"address filter", at(one, *core::IP::Parse("::ffff:10.9.9.9")), "onehost"},
      {"address filter miss", at(one, core::IP::V4(10, 9, 9, 8)), "one"},
      {"own log entries", at(0xFFFF, core::IP()), "#65535"},
      {"unknown number", at(4000, core::IP()), "#4000"},
  };
  // For one source tag with no filter, the later rule wins ("web3" over "web2"). An IPv4-mapped
  // source matches IPv4 filters. An entry with no source, or a source outside its filter, keeps
  // its tag.
  for (const auto& c : cases) EXPECT_EQ(r.route(c.e), c.want) << c.name;
  // A null entry passes through instead of being rejected, and the list keeps its length.
  auto none = r.p->Process({nullptr});
  EXPECT_EQ(none.value.size(), 1u) << "the list comes back as given";

  struct ErrCase {
    const char* body;
    const char* err;
  } errs[] = {
      {"Type = tagrouter\n", "no routes defined"},
      {"Type = tagrouter\nRoute = a\n", "Invalid route definition: a"},
      {"Type = tagrouter\nRoute = \"a:b:2001:db8::/32\"\n", "Invalid route definition: a:b:2001:db8::/32"},
      {"Type = tagrouter\nRoute = \"a:b:10.0.0.0/40\"\n", "Invalid IP filter in route definition: a:b:10.0.0.0/40"},
      {"Type = tagrouter\nRoute = \"a*:b\"\n", "invalid source tag \"a*\" Forbidden character in tag"},
      {"Type = tagrouter\nRoute = \"a:b c\"\n", "invalid destination tag \"b c\" Forbidden character in tag"},
  };
  for (const auto& c : errs) EXPECT_EQ(routed(c.body).err, c.err) << c.body;
  // Unlike csvrouter, the tagrouter configuration check already rejects a section with no routes.
  EXPECT_EQ(ProcessorLoadConfig(section("Type = tagrouter\n")).error(), ErrNoRoutesDefined);
  FakeWriter refusing;
  // A null tagger is refused at build.
  auto tr = TagSrcRouter::New(TagSrcRouterConfig{{"a:b"}}, nullptr);
  EXPECT_EQ(tr.error().Message(), "nil tagger");
}

TEST(TagSrcRouter, RefusedNegotiation) {
  auto w = std::make_shared<FakeWriter>();
  w->refuse = {"b"};
  auto tr = TagSrcRouter::New(TagSrcRouterConfig{{"a:b"}}, w);
  ASSERT_FALSE(tr);
  EXPECT_EQ(tr.error().Message(), "Failed to Negotiate tag for b: tag refused");
  // The refusal is wrapped, so core::Is still finds the writer's own error behind the message.
  EXPECT_TRUE(core::Is(tr.error(), w->refuseErr));
}

TEST(SrcRouter, MostSpecificNetwork) {
  routed r(
      "Type = srcrouter\nRoute = \"10.0.0.0/8:a\"\nRoute = \"10.1.0.0/16:\"\nRoute = \"10.1.2.0/24:c\"\n"
      "Route = \"2001:db8::/32:v6\"\nRoute = \"192.168.7.7:host\"\nRoute = \"::ffff:172.16.0.0/108:mapped\"\n");
  ASSERT_EQ(r.err, "");
  auto from = [](const char* ip) {
    auto e = makeEntry("d", 0xFFF0);
    // An empty string leaves SRC unset, which is the no-source case.
    if (*ip) e->SRC = *core::IP::Parse(ip);
    return e;
  };
  struct Case {
    const char* src;
    const char* want;
  } cases[] = {
      {"10.9.9.9", "a"},         {"10.1.9.9", "<dropped>"}, {"10.1.2.3", "c"},       {"::ffff:10.1.2.3", "c"},
      {"::ffff:10.9.9.9", "a"},  {"192.168.1.1", "#65520"}, {"192.168.7.7", "host"}, {"2001:db8:1::5", "v6"},
      {"2001:db9::5", "#65520"}, {"172.16.3.4", "mapped"},  {"", "#65520"},
  };
  for (const auto& c : cases) EXPECT_EQ(r.route(from(c.src)), c.want) << c.src;
  routed dm("Type = srcrouter\nRoute = \"10.0.0.0/8:a\"\nDrop-Misses = true\n");
  EXPECT_EQ(dm.route(from("")), "<dropped>");
  EXPECT_EQ(dm.route(from("11.0.0.1")), "<dropped>");
  EXPECT_EQ(dm.route(from("10.0.0.1")), "a");
  routed all("Type = srcrouter\nRoute = \"0.0.0.0/0:any4\"\nRoute = \"::/0:any\"\n");
  EXPECT_EQ(all.route(from("1.2.3.4")), "any4");
  EXPECT_EQ(all.route(from("2001::1")), "any");
}

TEST(SrcRouter, BuildErrorsAndRouteFile) {
  testsupport::TempDir dir;
  // The first line ends in CRLF and still parses.
  const std::string good = dir.Write("good.txt", "10.0.0.0/8:a\r\n2001:db8::/32:v6\n");
  // The third line is 65536 bytes, one past the limit, and the error gives its line number.
  const std::string longLine = dir.Write("long.txt", "10.0.0.0/8:a\n11.0.0.0/8:b\n" + std::string(65536, 'x') + "\n");
  const std::string okLong = dir.Write("oklong.txt", "10.0.0.0/8:" + std::string(65535 - 11, 'x') + "\n");
  // Blank lines and "#" lines are not skipped in a route file; each is a malformed specification.
  const std::string blank = dir.Write("blank.txt", "10.0.0.0/8:a\n\n");
  const std::string comment = dir.Write("comment.txt", "# nets\n");
  // Routes from the file and from Route lines are both loaded, and each tag is negotiated once.
  routed f("Type = srcrouter\nRoute-File = " + good + "\nRoute = \"12.0.0.0/8:c\"\n");
  ASSERT_EQ(f.err, "");
  EXPECT_EQ(f.w->negotiations("v6"), 1);
  EXPECT_EQ(f.w->negotiations("c"), 1);
  struct Case {
    std::string body;
    std::string err;
  } cases[] = {
      {"Type = srcrouter\n", "Missing source route specifications"},
      {"Type = srcrouter\nRoute-File = " + dir.path() + "/none\n",
       "open " + dir.path() + "/none: no such file or directory"},
      {"Type = srcrouter\nRoute-File = " + longLine + "\n",
       "Route-File " + longLine + " line 3: line longer than 65535 bytes"},
      {"Type = srcrouter\nRoute-File = " + okLong + "\n", "Tag name"},  // read whole; the tag is refused
      {"Type = srcrouter\nRoute-File = " + blank + "\n", "Malformed route specification: "},
      {"Type = srcrouter\nRoute-File = " + comment + "\n", "Malformed route specification: # nets"},
      {"Type = srcrouter\nRoute = \"nothere:a\"\n", "Invalid IP specification: nothere"},
      {"Type = srcrouter\nRoute = \"10.0.0.1:a\"\nRoute = \"10.0.0.1/32:b\"\n",
       "Failed to add \"10.0.0.1/32\": Node Busy"},
      {"Type = srcrouter\nRoute = \"::ffff:10.0.0.1:a\"\nRoute = \"10.0.0.1/32:b\"\n",
       "Failed to add \"10.0.0.1/32\": Node Busy"},
      {"Type = srcrouter\nRoute = \"10.0.0.0/8:bad tag\"\n", "Forbidden character in tag"},
  };
  for (const auto& c : cases) {
    const std::string got = routed(c.body).err;
    // This case checks only a substring, since the full message carries the long name.
    if (c.err == "Tag name") {
      EXPECT_THAT(got, ::testing::HasSubstr("Tag name")) << "a 65535-byte line is read";
      continue;
    }
    EXPECT_EQ(got, c.err) << c.body.substr(0, 200);
  }
  auto w = std::make_shared<FakeWriter>();
  w->refuse = {"a"};
  // The fields are Route_File, Route and Drop_Misses, in the order the MarshalJSON check below
  // shows.
  EXPECT_EQ(SrcRouter::New(SrcRouteConfig{"", {"10.0.0.0/8:a"}, false}, w).error().Message(),
            "Failed to get tag a for 10.0.0.0/8: tag refused");
}

TEST(SrcRouter, PrefixTree) {
  prefixTree t;
  // insert itself needs a parsable address with an explicit mask of at most 32 bits for IPv4.
  EXPECT_EQ(t.insert("10.0.0.0/33", 1), ErrBadIPMask);
  EXPECT_EQ(t.insert("10.0.0.0", 1), ErrBadIPMask);
  EXPECT_EQ(t.insert("nonsense/8", 1), ErrBadIPMask);
  ASSERT_OK(t.insert("10.0.0.0/8", 1));
  EXPECT_EQ(t.insert("10.9.9.9/8", 2), ErrNodeBusy) << "host bits are ignored";
  EXPECT_EQ(t.insert("::ffff:10.0.0.0/104", 2), ErrNodeBusy) << "one key space";
  EXPECT_EQ(t.find(core::IP::V4(10, 1, 1, 1)), 1u);
  EXPECT_EQ(t.find(core::IP()), std::nullopt);
  EXPECT_EQ(t.find(*core::IP::Parse("::a00:1")), std::nullopt) << "IPv4-compatible is not IPv4-mapped";
}

TEST(Routers, ConfigRebuilds) {
  auto w = std::make_shared<FakeWriter>();
  auto c = CSVRouter::New(CSVRouteConfig{0, {"a:x"}, false}, w);
  ASSERT_TRUE(c);
  // A default LoadedConfig counts as a nil config.
  EXPECT_EQ((*c)->Config(LoadedConfig{}, w), ErrNilConfig);
  // A config of another router's type is rejected.
  EXPECT_THAT((*c)->Config(LoadedConfig::Of(SrcRouteConfig{}), w).Message(),
              ::testing::StartsWith("Invalid configuration, unknown type type "));
  // A successful Config replaces the routes, so column 0 of "a" now maps to "y" instead of "x".
  ASSERT_OK((*c)->Config(LoadedConfig::Of(CSVRouteConfig{0, {"a:y"}, false}), w));
  auto r = (*c)->Process({makeEntry("a")});
  EXPECT_EQ(w->LookupTag(r.value[0]->Tag).first, "y");
  auto s = SrcRouter::New(SrcRouteConfig{"", {"10.0.0.0/8:a"}, false}, w);
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)->Config(LoadedConfig{}, w), ErrNilConfig);
  auto lc = ProcessorLoadConfig(section("Type = srcrouter\nRoute = \"10.0.0.0/8:a\"\n"));
  ASSERT_TRUE(lc);
  // An unset Route-File serializes as an empty string.
  EXPECT_EQ(lc->MarshalJSON().value(), R"({"Route_File":"","Route":["10.0.0.0/8:a"],"Drop_Misses":false})");
}

}  // namespace
}  // namespace ingest::processors
