// The regular-expression dropper, extractor, replacer and timestamp setter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/regex/regexdrop.h"
#include "ingest/processors/regex/regexextract.h"
#include "ingest/processors/regex/regexreplace.h"
#include "ingest/processors/regex/regextimestamp.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"
#include "support/scoped_tz.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;
using ::testing::ElementsAre;

// Builds a processor from section text through the program's registry; a failed build records a
// test failure with the body and message and returns null, so callers ASSERT_NE before using it.
std::unique_ptr<Processor> build(const std::string& body) {
  auto p = newProcessor(section(body), BuildEnv{});
  EXPECT_TRUE(p) << body << ": " << p.error().Message();
  return p ? std::move(*p) : nullptr;
}

// The load and build errors of a section: {load error, build error} ("" for
// none).
std::pair<std::string, std::string> errorsOf(const std::string& body) {
  // Loading and building run on the same section separately, so a test can see where the two
  // stages agree or differ; an empty string means that stage succeeded.
  config::VariableConfig vc = section(body);
  auto lc = ProcessorLoadConfig(vc);
  auto p = newProcessor(vc, BuildEnv{});
  return {lc ? "" : lc.error().Message(), p ? "" : p.error().Message()};
}

// Runs one batch, expects no error, and returns the texts of the entries that came out, in order.
std::vector<std::string> runTexts(Processor& p, std::vector<EntryPtr> ents) {
  auto r = p.Process(std::move(ents));
  EXPECT_FALSE(r.err);
  return dataOf(r.value);
}

TEST(RegexDropper, KeepsOrDrops) {
  auto drop = build("Type = regexdrop\nRegex = err[o]r\n");
  auto keep = build("Type = regexdrop\nRegex = err[o]r\nInvert = true\n");
  EXPECT_THAT(runTexts(*drop, makeEntries({"ok", "an error here", "fine"})), ElementsAre("ok", "fine"));
  EXPECT_THAT(runTexts(*keep, makeEntries({"ok", "an error here", "fine"})), ElementsAre("an error here"));
  // A null entry in the batch is dropped rather than matched.
  EXPECT_THAT(runTexts(*drop, {nullptr, makeEntry("x")}), ElementsAre("x"));
  struct Case {
    const char* body;
    std::pair<std::string, std::string> errs;
  } cases[] = {
      {"Type = regexdrop\n", {"Regex is required", "Regex is required"}},
      {"Type = regexdrop\nRegex = \"(a\"\n",
       {"invalid regex: error parsing regexp: missing closing ): `(a`",
        "invalid regex: error parsing regexp: missing closing ): `(a`"}},
  };
  for (const auto& c : cases) EXPECT_EQ(errorsOf(c.body), c.errs) << c.body;
}

// Misses pass in the default case and when Passthrough-Misses is true with Drop-Misses false.
// Drop-Misses true drops them even with Passthrough-Misses true, and Passthrough-Misses false
// drops them even with Drop-Misses false.
TEST(RegexExtractor, MissFlagMatrix) {
  struct Case {
    const char* flags;
    bool passes;
  } cases[] = {
      {"", true},
      {"Passthrough-Misses = false\n", false},
      {"Drop-Misses = true\n", false},
      {"Passthrough-Misses = true\nDrop-Misses = true\n", false},
      {"Passthrough-Misses = true\nDrop-Misses = false\n", true},
      {"Passthrough-Misses = false\nDrop-Misses = false\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    // The doubled backslashes survive C++ and then the config's quoting, so the pattern is
    // k=(?P<v>\w+); the "k=val" entry coming out as "val" depends on that.
    auto p = build(std::string("Type = regexextract\nRegex = \"k=(?P<v>\\\\w+)\"\nTemplate = ${v}\n") + c.flags);
    ASSERT_NE(p, nullptr);
    auto out = runTexts(*p, makeEntries({"no match", "k=val"}));
    if (c.passes) {
      EXPECT_THAT(out, ElementsAre("no match", "val"));
    } else {
      EXPECT_THAT(out, ElementsAre("val"));
    }
  }
}

TEST(RegexExtractor, RewritesAndAttaches) {
  auto p = build(
      "Type = regexextract\n"
      "Regex = \"user=(?P<user>\\\\w+)(?: act=(?P<act>\\\\w*))?\"\n"
      "Template = \"${user}:${act}:${}:${_DATA_}\"\n"
      "Attach = user\nAttach = act\nAttach = \"\"\n");
  ASSERT_NE(p, nullptr);
  auto a = makeEntry("x user=bob act=login y");
  // b has no act= part, so its act group takes no part and expands to empty; c's act= matches an
  // empty word, which also expands to empty but is still attached.
  auto b = makeEntry("user=amy");
  auto c = makeEntry("user=eve act= z");
  // Setting act beforehand shows that a group which took no part leaves an existing value in
  // place.
  ASSERT_OK(b->AddEnumeratedValue(entry::EnumeratedValue("act", entry::StringEnumData("kept"))));
  // ${} expands to the whole match and ${_DATA_} to the entry's data before rewriting, so for a
  // the match user=bob act=login gives bob:login:user=bob act=login:x user=bob act=login y.
  EXPECT_THAT(runTexts(*p, {a, b, c}), ElementsAre("bob:login:user=bob act=login:x user=bob act=login y",
                                                   "amy::user=amy:user=amy", "eve::user=eve act=:user=eve act= z"));
  EXPECT_EQ(a->EVB.Get("user")->Value.String(), "bob") << "taken from the old data";
  EXPECT_EQ(a->EVB.Get("act")->Value.String(), "login");
  EXPECT_EQ(b->EVB.Get("act")->Value.String(), "kept") << "a group that took no part attaches nothing";
  ASSERT_NE(c->EVB.Get("act"), nullptr) << "an empty match is attached";
  EXPECT_EQ(c->EVB.Get("act")->Value.String(), "");

  // A group text too long for an enumerated value is left out; the entry
  // still passes with its new data.
  auto big = build("Type = regexextract\nRegex = \"(?P<all>.+)\"\nTemplate = \"n\"\nAttach = all\n");
  // The all group captures every one of the 64504 bytes, so the attach is attempted with that
  // whole text.
  auto e = makeEntry(std::string(64504, 'a'));
  EXPECT_THAT(runTexts(*big, {e}), ElementsAre("n"));
  EXPECT_EQ(e->EVB.Get("all"), nullptr);
}

TEST(RegexExtractor, ConfigErrors) {
  const std::string base = "Type = regexextract\n";
  struct Case {
    std::string body;
    const char* err;
  } cases[] = {
      {base + "Template = x\n", "Missing regular expression"},
      {base + "Regex = a\n", "Missing template"},
      {base + "Regex = a\nTemplate = \"${x\"\n", "Closing curly bracket } missing missing on field"},
      {base + "Regex = \"(a\"\nTemplate = x\n", "error parsing regexp: missing closing ): `(a`"},
      {base + "Regex = \"(?P<a>x)\"\nTemplate = \"${b}\"\n", "Replacement name b not found in regular expression list"},
      {base + "Regex = \"(?P<a>x)\"\nTemplate = \"${a}\"\nAttach = zz\n",
       "zz is not extracted in the regular expression"},
  };
  // Each case expects the same message from loading and from building.
  for (const auto& c : cases)
    EXPECT_EQ(errorsOf(c.body), std::make_pair(std::string(c.err), std::string(c.err))) << c.body;
  // Loading with only Passthrough-Misses = false records Drop_Misses as true, and an Attach that
  // was never set marshals as null.
  auto lc = ProcessorLoadConfig(section(base + "Regex = a\nTemplate = x\nPassthrough-Misses = false\n"));
  ASSERT_TRUE(lc);
  EXPECT_EQ(lc->MarshalJSON().value(),
            R"({"Passthrough_Misses":false,"Drop_Misses":true,"Regex":"a","Template":"x","Attach":null})");
}

// Matching ignores case unless CaseSensitive is set. $1x refers to a group named 1x, which does
// not exist, so abc and de both become empty and only the space remains, while ${1}x ends the name
// at the brace and gives ax dx. $$ yields a literal dollar, so $$${pw} gives $abc and $${pw}
// leaves ${pw} as text.
TEST(RegexReplacer, ReplacesLikeGo) {
  struct Case {
    const char* name;
    const char* keys;
    const char* data;
    const char* want;
  } cases[] = {
      {"case ignored", "Regex = error\nReplacement = E\n", "Error ERROR error", "E E E"},
      {"case kept", "Regex = error\nReplacement = E\nCaseSensitive = true\n", "Error ERROR error", "Error ERROR E"},
      {"$1x names group 1x", "Regex = \"(\\\\w)\\\\w*\"\nReplacement = \"$1x\"\n", "abc de", " "},
      {"${1}x", "Regex = \"(\\\\w)\\\\w*\"\nReplacement = \"${1}x\"\n", "abc de", "ax dx"},
      {"named, braced, dollar", "Regex = \"pw=(?P<pw>\\\\S+)\"\nReplacement = \"pw=$$${pw}!$${pw}\"\n", "pw=abc x",
       "pw=$abc!${pw} x"},
      {"empty matches", "Regex = \"x*\"\nReplacement = \"-\"\n", "abc", "-a-b-c-"},
      {"empty data stays empty", "Regex = \"x*\"\nReplacement = \"-\"\n", "", ""},
  };
  // x* matches the empty string before each character and at the end, turning abc into -a-b-c-,
  // yet empty data comes out empty rather than as a single dash.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = build(std::string("Type = regexreplace\n") + c.keys);
    ASSERT_NE(p, nullptr);
    EXPECT_THAT(runTexts(*p, makeEntries({c.data})), ElementsAre(c.want));
  }
  // Loading and building run the same check.
  EXPECT_EQ(errorsOf("Type = regexreplace\n"),
            std::make_pair(std::string("regex cannot be empty"), std::string("regex cannot be empty")));
  EXPECT_EQ(errorsOf("Type = regexreplace\nRegex = \"[\"\n"),
            std::make_pair(std::string("invalid regex: error parsing regexp: missing closing ]: `[`"),
                           std::string("invalid regex: error parsing regexp: missing closing ]: `[`")));
}

TEST(RegexReplacer, NewEntriesKeepEverythingButTheData) {
  auto p = build("Type = regexreplace\nRegex = secret\nReplacement = ***\n");
  auto e = makeEntry("a secret b", 7);
  e->SRC = core::IP::V4(10, 0, 0, 1);
  e->TS = entry::Timestamp::UnixTime(1700000000, 5);
  ASSERT_OK(e->AddEnumeratedValue(entry::EnumeratedValue("host", entry::StringEnumData("mac1"))));
  // The processor returns a new entry: the one passed in keeps its data, and the new one copies
  // tag, source, both timestamp fields and enumerated values; the trailing null is dropped.
  auto r = p->Process({e, nullptr});
  ASSERT_OK(r.err);
  ASSERT_EQ(r.value.size(), 1u);
  const EntryPtr& n = r.value[0];
  EXPECT_NE(n, e) << "a new entry";
  EXPECT_EQ(n->Data.view(), "a *** b");
  EXPECT_EQ(e->Data.view(), "a secret b") << "the old entry is left alone";
  EXPECT_EQ(n->Tag, 7);
  EXPECT_EQ(n->SRC, e->SRC);
  EXPECT_EQ(n->TS.Sec, e->TS.Sec);
  EXPECT_EQ(n->TS.Nsec, 5);
  ASSERT_NE(n->EVB.Get("host"), nullptr) << "enumerated values travel with the entry";
  EXPECT_EQ(n->EVB.Get("host")->Value.String(), "mac1");
}

// A fixed clock for the bounds: 2024-06-01 12:00:00 UTC.
core::Time fixedNow() { return core::Time::Unix(1717243200, 0); }

TEST(RegexTimestamp, SetsTimesWithinBounds) {
  const std::string rx = "Regex = \"at (?P<ts>[^|]+)?\\\\|\"\nTS-Match-Name = ts\n";
  struct Case {
    const char* name;
    std::string keys;
    const char* data;
    // Expected values are offsets from the fixed clock. 1717236000 is two hours before it.
    // 1717333200 is 25 hours after it, which the default future bound refuses but a 48h bound
    // accepts. The Tokyo case reads the same wall-clock text nine hours earlier in UTC.
    int64_t wantUnix;  // 0: unchanged
  } cases[] = {
      {"in bounds", rx, "at 2024-06-01 10:00:00|", 1717236000},
      {"no match", rx, "nothing here", 0},
      {"group took no part", rx, "at |", 0},
      {"25h ahead, default bounds", rx, "at 2024-06-02 13:00:00|", 0},
      {"25h ahead, 48h bound", rx + "Timestamp-Max-Future-Delta = 48h\n", "at 2024-06-02 13:00:00|", 1717333200},
      {"too old", rx + "Timestamp-Max-Past-Delta = 1h\n", "at 2024-06-01 10:00:00|", 0},
      {"before 1970", rx + "Timestamp-Max-Past-Delta = 2000000h\n", "at 1969-12-31 10:00:00|", 0},
      {"zone east of UTC", rx + "Timezone-Override = Asia/Tokyo\n", "at 2024-06-01 10:00:00|", 1717236000 - 9 * 3600},
  };
  // The 1h past bound refuses a time two hours old, and a time before the Unix epoch is refused
  // even under a past bound wide enough to reach it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lc = RegexTimestampLoadConfig(section("Type = regextimestamp\n" + c.keys));
    ASSERT_TRUE(lc) << lc.error().Message();
    auto p = RegexTimestamp::New(*lc, fixedNow);
    ASSERT_TRUE(p) << p.error().Message();
    auto e = makeEntry(c.data);
    // A timestamp of 5 seconds shows whether the processor touched the time; a wantUnix of 0 means
    // 5 is expected back.
    e->TS = entry::Timestamp::UnixTime(5, 0);
    auto r = (*p)->Process({e, nullptr});
    ASSERT_OK(r.err);
    ASSERT_EQ(r.value.size(), 1u) << "never drops";
    EXPECT_EQ(e->TS.StandardTime().Unix(), c.wantUnix ? c.wantUnix : 5);
  }
}

TEST(RegexTimestamp, LocalZoneAndErrors) {
  testsupport::ScopedTZ tz("Asia/Kolkata");
  auto lc = RegexTimestampLoadConfig(
      section("Type = regextimestamp\nRegex = \"(?P<t>\\\\d+-\\\\d+-\\\\d+ [\\\\d:]+)\"\nTS-Match-Name = t\n"
              "Assume-Local-Timezone = true\n"));
  ASSERT_TRUE(lc);
  auto p = RegexTimestamp::New(*lc, fixedNow);
  ASSERT_TRUE(p);
  auto e = makeEntry("2024-06-01 10:00:00");
  ASSERT_OK((*p)->Process({e}).err);
  // The scoped zone is five and a half hours east of UTC, so the local wall-clock reading lands
  // 5h30m before the UTC reading of the same text.
  EXPECT_EQ(e->TS.StandardTime().Unix(), 1717236000 - 5 * 3600 - 1800);

  // Loading checks the zone options and deltas but not the regex or match name, while building
  // checks those too and, with no regex, reports that first; an empty loadErr means loading
  // succeeded.
  const std::string base = "Type = regextimestamp\n";
  struct Case {
    std::string body;
    const char* loadErr;
    const char* buildErr;
  } cases[] = {
      {base + "Timezone-Override = UTC\nAssume-Local-Timezone = true\n",
       "Can't specify Assume-Local-Timezone and define a Timezone-Override at the same time",
       "Empty regular expression"},
      // What loading refuses, building refuses too.
      {base + "Regex = \"(?P<a>x)\"\nTS-Match-Name = a\nTimezone-Override = UTC\nAssume-Local-Timezone = true\n",
       "Can't specify Assume-Local-Timezone and define a Timezone-Override at the same time",
       "Can't specify Assume-Local-Timezone and define a Timezone-Override at the same time"},
      {base + "Regex = x\n", "", "Empty TS-Match-Name"},
      {base + "Regex = \"(?P<a>x)\"\nTS-Match-Name = b\n", "",
       "Specified TS-Match-Name=b not found in regular expression: (?P<a>x)"},
      {base + "Regex = \"(?P<a>x)\"\nTS-Match-Name = a\nTimestamp-Format-Override = NoSuch\n", "",
       "override \"NoSuch\" not found"},
      {base + "Regex = \"(?P<a>x)\"\nTS-Match-Name = a\nTimestamp-Max-Past-Delta = 0s\n",
       "invalid Timestamp-Max-Past-Delta \"0s\": delta must be non-zero",
       "invalid Timestamp-Max-Past-Delta \"0s\": delta must be non-zero"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(errorsOf(c.body), std::make_pair(std::string(c.loadErr), std::string(c.buildErr))) << c.body;
}

TEST(RegexPreprocessors, ConfigRebuilds) {
  auto d = RegexDropper::New(RegexDropConfig{"a", false});
  ASSERT_TRUE(d);
  // An empty LoadedConfig is refused with ErrNilConfig, and a record of another processor's type
  // with an unknown-type message that names it.
  EXPECT_EQ((*d)->Config(LoadedConfig{}), ErrNilConfig);
  core::Error wrong = (*d)->Config(LoadedConfig::Of(RegexReplaceConfig{}));
  EXPECT_THAT(wrong.Message(), ::testing::StartsWith("Invalid configuration, unknown type "));
  EXPECT_THAT(wrong.Message(), ::testing::HasSubstr("RegexReplaceConfig"));
  ASSERT_OK((*d)->Config(LoadedConfig::Of(RegexDropConfig{"b", false})));
  // After the switch to regex b, the entry a is kept and b is dropped.
  EXPECT_THAT(runTexts(**d, makeEntries({"a", "b"})), ElementsAre("a"));
  auto x = RegexExtractor::New(RegexExtractConfig{true, false, "(?P<a>.)", "${a}", {}});
  ASSERT_TRUE(x);
  EXPECT_THAT((*x)->Config(LoadedConfig::Of(RegexDropConfig{})).Message(),
              ::testing::StartsWith("Invalid configuration, unknown type type "));
}

}  // namespace
}  // namespace ingest::processors
