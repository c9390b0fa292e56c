/*
 * Tests the processor registry and ProcessorConfig against a small registry of two test types,
 * plus a walk over the program's default registry. The suffix type appends text and a per-instance
 * call count and can retag entries, which makes chain order and instance separation visible in the
 * output. The platform table repeats suffix to show that the primary table is searched first.
 * Sections are parsed from INI text and handed to ProcessorLoadConfig, newProcessor,
 * checkProcessor or ProcessorConfig, whose chains write into a FakeWriter that also serves as
 * tagger. The sample walk creates a ring file in the test temp directory and unlinks it at the
 * end.
 */
#include "ingest/processors/registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ascii.h"
#include "core/json.h"
#include "ingest/config/load.h"
#include "ingest/processors/chain_fakes.h"
#include "support/assert_ok.h"

namespace ingest::processors {
namespace {

using ::testing::ElementsAre;
using namespace ingest::processors::testing;

// ---- Test types -----------------------------------------------------------------------------

// "suffix": appends its Suffix to every entry; a Suffix of "!" is refused
// when loading; Count numbers its instances' calls.
struct SuffixConfig {
  // Keeps the section's raw Type text, capitals and blanks included, as the TypeSelection cases
  // show.
  std::string Type;
  std::string Suffix = "+";
  bool Tagged = false;

  // Hand-built JSON with a fixed key order, so tests can compare exact strings.
  std::expected<std::string, core::Error> MarshalJSON() const {
    std::string out = "{\"Type\":";
    core::AppendJSONString(out, Type);
    out += ",\"Suffix\":";
    core::AppendJSONString(out, Suffix);
    out += Tagged ? ",\"Tagged\":true}" : ",\"Tagged\":false}";
    return out;
  }
};
INIBIND_FIELDS(SuffixConfig, INIBIND_FIELD(Type), INIBIND_FIELD(Suffix), INIBIND_FIELD(Tagged))

const core::Error errBang{"suffix may not be !"};

// Both the load and build rows call this, so a Suffix of "!" is refused with errBang by loading
// and by building alike.
std::expected<SuffixConfig, core::Error> suffixLoad(const config::VariableConfig& vc) {
  SuffixConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (c.Suffix == "!") return std::unexpected(errBang);
  return c;
}

// Appends its suffix and, per instance, the number of calls so far; with
// Tagged, moves entries to the tag "suffixed" through the tagger.
class Suffix final : public nocloser {
 public:
  Suffix(SuffixConfig c, std::shared_ptr<Tagger> t) : c_(std::move(c)), tagger_(std::move(t)) {}
  // calls_ goes up once per batch, so every entry of a batch gets the same number; with Tagged, a
  // failed negotiation ends the batch and returns no entries.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override {
    ++calls_;
    for (auto& e : ents) {
      // For example, x with suffix -b on an instance's first call becomes x-b1.
      e->Data = core::Bytes::Copy(std::string(e->Data.view()) + c_.Suffix + std::to_string(calls_));
      if (c_.Tagged) {
        auto [tag, err] = tagger_->NegotiateTag("suffixed");
        if (err) return {{}, err};
        e->Tag = tag;
      }
    }
    return {std::move(ents), {}};
  }

 private:
  SuffixConfig c_;
  std::shared_ptr<Tagger> tagger_;
  // Per instance, so two chain slots built from the same section count separately.
  int calls_ = 0;
};

// Load and build each parse the section on their own; build passes the environment's tagger into
// the processor.
const registryRow kSuffixRow{
    "suffix",
    [](const config::VariableConfig& vc) -> std::expected<LoadedConfig, core::Error> {
      auto c = suffixLoad(vc);
      if (!c) return std::unexpected(c.error());
      return LoadedConfig::Of(*c);
    },
    [](const config::VariableConfig& vc,
       const BuildEnv& env) -> std::expected<std::unique_ptr<Processor>, core::Error> {
      auto c = suffixLoad(vc);
      if (!c) return std::unexpected(c.error());
      return std::make_unique<Suffix>(*c, env.tagger);
    },
};

// "tag": a row that only exists in the platform table; "suffix" there too,
// to show the first table wins.
struct PlatformConfig {
  std::string Type;
  // Marshals the same fixed object whatever it holds, which is how tests tell a platform record
  // from a suffix one.
  std::expected<std::string, core::Error> MarshalJSON() const { return std::string("{\"platform\":true}"); }
};
INIBIND_FIELDS(PlatformConfig, INIBIND_FIELD(Type))

const registryRow kPlatformRow{
    "platform",
    [](const config::VariableConfig&) -> std::expected<LoadedConfig, core::Error> {
      return LoadedConfig::Of(PlatformConfig{"platform"});
    },
    [](const config::VariableConfig&, const BuildEnv&) -> std::expected<std::unique_ptr<Processor>, core::Error> {
      return std::make_unique<FnProc>("platform", appendData("@platform"));
    },
};
// Reuses the platform row's functions under the type suffix; because the primary table wins, Type
// = suffix resolves to kSuffixRow instead.
const registryRow kShadowedSuffixRow{"suffix", kPlatformRow.load, kPlatformRow.build};

const registryRow kPrimary[] = {kSuffixRow};
const registryRow kPlatform[] = {kPlatformRow, kShadowedSuffixRow};
const Registry kTestRegistry{kPrimary, kPlatform};

// ---- Sections --------------------------------------------------------------------------------

struct File {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
INIBIND_FIELDS(File, INIBIND_FIELD(Preprocessor))

ProcessorConfig configOf(const std::string& text) {
  File f;
  core::Error err = config::LoadConfigBytes(&f, text);
  EXPECT_FALSE(err) << err.Message();
  return ProcessorConfig(f.Preprocessor, kTestRegistry);
}

// Places body under a single section named p and returns that section, so body must parse for p to
// exist.
config::VariableConfig sectionOf(const std::string& body) {
  File f;
  core::Error err = config::LoadConfigBytes(&f, "[Preprocessor \"p\"]\n" + body);
  EXPECT_FALSE(err) << err.Message();
  return *f.Preprocessor->Find("p");
}

// Lookup trims blanks and ignores case while the record keeps the raw Type text, and key names
// match in any case. A missing, empty, blank or unknown Type gives ErrUnknownProcessor, and a
// type's own load check surfaces its error as is.
TEST(Registry, TypeSelection) {
  struct Case {
    const char* name;
    std::string body;
    core::Error want;
    const char* json;  // of the loaded record, when loaded
  } cases[] = {
      {"exact", "Type = suffix\n", {}, R"({"Type":"suffix","Suffix":"+","Tagged":false})"},
      {"capitals and blanks",
       "Type = \"  SuFFix \"\nsuffix = x\n",
       {},
       R"({"Type":"  SuFFix ","Suffix":"x","Tagged":false})"},
      {"key case does not matter", "TYPE = suffix\n", {}, R"({"Type":"suffix","Suffix":"+","Tagged":false})"},
      {"second table", "Type = Platform\n", {}, R"({"platform":true})"},
      {"missing Type", "Suffix = x\n", ErrUnknownProcessor, nullptr},
      {"empty Type", "Type = \"\"\n", ErrUnknownProcessor, nullptr},
      {"blank Type", "Type = \"   \"\n", ErrUnknownProcessor, nullptr},
      {"unknown Type", "Type = nosuch\n", ErrUnknownProcessor, nullptr},
      {"type's own check", "Type = suffix\nSuffix = !\n", errBang, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads and builds separately and expects the same outcome from both.
    config::VariableConfig vc = sectionOf(c.body);
    auto lc = ProcessorLoadConfig(vc, kTestRegistry);
    auto p = newProcessor(vc, BuildEnv{}, kTestRegistry);
    if (c.want) {
      ASSERT_FALSE(lc);
      EXPECT_EQ(lc.error(), c.want) << lc.error().Message();
      ASSERT_FALSE(p);
      EXPECT_EQ(p.error(), c.want);
      continue;
    }
    ASSERT_TRUE(lc) << lc.error().Message();
    EXPECT_EQ(lc->MarshalJSON().value(), c.json);
    ASSERT_TRUE(p) << p.error().Message();
    EXPECT_NE(*p, nullptr);
  }
  EXPECT_EQ(ErrUnknownProcessor.Message(), "Unknown preprocessor");
}

TEST(Registry, SectionNeverFilledGivesTheMappingError) {
  config::VariableConfig empty;  // no value table
  // A section holding no parsed values fails at mapping with config::ErrBadMap rather than
  // ErrUnknownProcessor.
  auto lc = ProcessorLoadConfig(empty, kTestRegistry);
  ASSERT_FALSE(lc);
  EXPECT_EQ(lc.error(), config::ErrBadMap);
}

TEST(Registry, LoadedConfigKeepsItsType) {
  auto lc = ProcessorLoadConfig(sectionOf("Type = suffix\nSuffix = -s\n"), kTestRegistry);
  ASSERT_TRUE(lc);
  // As<T> returns the record only when T is the stored type and null otherwise; an empty
  // LoadedConfig marshals as null.
  ASSERT_NE(lc->As<SuffixConfig>(), nullptr);
  EXPECT_EQ(lc->As<SuffixConfig>()->Suffix, "-s");
  EXPECT_EQ(lc->As<PlatformConfig>(), nullptr);
  EXPECT_EQ(LoadedConfig{}.MarshalJSON().value(), "null");
}

// Every type of the program's registry, with a section it builds from. A
// new row fails this test until its sample is added here.
// The file the persistent-buffer sample makes (removed after the walk).
const std::string kSampleRing = ::testing::TempDir() + "registry-sample-" + std::to_string(::getpid()) + ".ring";

// Keyed by type name; the persistent-buffer sample points at a ring file named with the process
// id, so concurrent runs of this binary use different files.
const std::map<std::string, std::string> kSamples = {
    {"persistent-buffer", "Filename = \"" + kSampleRing + "\"\nBufferSize = 64KB\n"},
    {"plugin", "Plugin-Path = plugin/testdata/passthrough.go\n"},
    {"jsonextract", "Extractions = a.b,c\nDrop-Misses = true\n"},
    {"jsonarraysplit", "Extraction = items\nAdditional-Fields = host\n"},
    {"jsontimeextract", "Path = ts\nTimestamp-Override = RFC3339\n"},
    {"jsonrouter", "Route-Key = host\nRoute = web1:webtag\nRoute = noisy:\n"},
    {"jsonfilter", "Field-Filter = user,testdata/jsonfilter/users.txt\nMatch-Logic = or\n"},
    {"drop", ""},
    {"attach", "site = lab\n"},
    {"csvrouter", "Route-Extraction = 1\nRoute = web:webtag\n"},
    {"regexrouter", "Regex = \"app=(?P<app>\\\\w+)\"\nRoute-Extraction = app\nRoute = web:webtag\n"},
    {"tagrouter", "Route = web:webtag\n"},
    {"srcrouter", "Route = \"10.0.0.0/8:lab\"\n"},
    {"regexdrop", "Regex = debug\n"},
    {"regexextract", "Regex = \"user=(?P<user>\\\\w+)\"\nTemplate = ${user}\n"},
    {"regexreplace", "Regex = secret\nReplacement = ***\n"},
    {"regextimestamp", "Regex = \"^(?P<ts>\\\\S+)\"\nTS-Match-Name = ts\n"},
    {"syslogrouter", "Template = ${Appname}\n"},
    {"gzip", "Passthrough-Non-Gzip = true\nMin-Buff-MB = 1\n"},
    {"cisco_ise", "Enable-Multipart-Reassembly = true\nOutput-Format = CEF\nAttribute-Drop-Filter = Step=*\n"},
    {"vector", "Model = m1\nEndpoint = http://127.0.0.1:9/v1/embeddings\nToken = secret\n"},
    {"corelight", "Prefix = zk\nCustom-Format = newlog:ts,uid\n"},
    {"vpc", "Extract-JSON = true\nTimestamp-Max-Past-Delta = 48h\n"},
    {"forwarder", "Target = 127.0.0.1:9\nProtocol = udp\nFormat = json\n"},
    {"ostrelixforwarder", "Cleartext-Backend-Target = 127.0.0.1:9\nIngest-Secret = s3cret\n"},
};
// What Close of a sample gives when it cannot succeed without a peer.
const std::map<std::string, std::string> kSampleCloseErrors = {
    {"ostrelixforwarder", "All connections down"},  // nothing listens on the discard port
};

// Walks both tables of the program's registry. Types must be unique across the two tables, already
// trimmed and lower-case, and each row needs load and build functions plus a sample. Each sample
// must load, pass checkProcessor with a NameCheckTagger, build against the FakeWriter and close.
// The loop after the walk catches samples whose type has no row.
TEST(Registry, ProgramTableIsWellFormed) {
  const Registry& reg = DefaultRegistry();
  std::set<std::string_view> seen;
  auto fake = std::make_shared<FakeWriter>();
  for (const auto* table : {&reg.primary, &reg.platform}) {
    for (const registryRow& row : *table) {
      SCOPED_TRACE(std::string(row.type));
      EXPECT_TRUE(seen.insert(row.type).second) << "duplicate type";
      EXPECT_EQ(row.type, core::ToLowerASCII(core::TrimASCIISpace(row.type))) << "trimmed, lower-case";
      ASSERT_NE(row.load, nullptr);
      ASSERT_NE(row.build, nullptr);
      auto it = kSamples.find(std::string(row.type));
      ASSERT_NE(it, kSamples.end()) << "no sample section";
      config::VariableConfig vc = sectionOf("Type = " + std::string(row.type) + "\n" + it->second);
      auto lc = ProcessorLoadConfig(vc);
      EXPECT_TRUE(lc) << lc.error().Message();
      // The check alone, with a tagger that reaches no muxer, passes too.
      EXPECT_OK(checkProcessor(vc, BuildEnv{std::make_shared<NameCheckTagger>(), nullptr}));
      auto p = newProcessor(vc, BuildEnv{fake, nullptr});
      ASSERT_TRUE(p) << p.error().Message();
      // Close runs on every built sample; only types listed in kSampleCloseErrors may fail, and
      // then only with that exact message.
      const core::Error cerr = (*p)->Close();
      if (auto ce = kSampleCloseErrors.find(std::string(row.type)); ce != kSampleCloseErrors.end()) {
        EXPECT_EQ(cerr.Message(), ce->second);
      } else {
        EXPECT_OK(cerr);
      }
    }
  }
  for (const auto& [type, body] : kSamples) EXPECT_NE(reg.Find(type), nullptr) << type << ": sample without row";
  ::unlink(kSampleRing.c_str());
}

// A build that runs out of memory fails that build, not the process.
TEST(Registry, OutOfMemoryFailsTheBuild) {
  // The build throws std::bad_alloc; newProcessor and checkProcessor both return an error that
  // core::Is matches to ErrBuildOutOfMemory.
  const registryRow rows[] = {
      {"greedy", kSuffixRow.load,
       [](const config::VariableConfig&, const BuildEnv&) -> std::expected<std::unique_ptr<Processor>, core::Error> {
         throw std::bad_alloc();
       }}};
  const Registry reg{rows, {}};
  config::VariableConfig vc = sectionOf("Type = greedy\n");
  auto p = newProcessor(vc, BuildEnv{}, reg);
  ASSERT_FALSE(p);
  EXPECT_TRUE(core::Is(p.error(), ErrBuildOutOfMemory));
  EXPECT_TRUE(core::Is(checkProcessor(vc, BuildEnv{}, reg), ErrBuildOutOfMemory));
}

// ---- ProcessorConfig ------------------------------------------------------------------------

// The check of a chain finds what building it refuses, with the same
// words, and builds through a type's own check where it has one (here a
// build that must never run).
TEST(ProcessorConfig, CheckBuildRefusesWhatBuildingRefuses) {
  // Static so the captureless check lambda can count its calls; only the a,e case reaches it,
  // hence the expected count of one.
  static int checks = 0;
  const registryRow rows[] = {
      kSuffixRow,
      {"effects", kPlatformRow.load,
       [](const config::VariableConfig&, const BuildEnv&) -> std::expected<std::unique_ptr<Processor>, core::Error> {
         ADD_FAILURE() << "built while checking";
         return std::make_unique<FnProc>("effects", appendData(""));
       },
       [](const config::VariableConfig&, const BuildEnv& env) -> core::Error {
         ++checks;
         return env.tagger->NegotiateTag("bad tag").err;
       }}};
  const Registry reg{rows, {}};
  File f;
  ASSERT_OK(config::LoadConfigBytes(&f,
                                    "[Preprocessor \"a\"]\nType = suffix\nTagged = true\n"
                                    "[Preprocessor \"e\"]\nType = effects\n[Preprocessor \"u\"]\nSuffix = x\n"));
  const ProcessorConfig pc(f.Preprocessor, reg);
  auto tg = std::make_shared<NameCheckTagger>(std::vector<std::string>{"macos"});
  const std::vector<std::string> good = {"a", "a"};
  // Listing a twice checks two instances of the same section.
  EXPECT_OK(pc.CheckBuild(tg, good));
  struct Case {
    std::vector<std::string> names;
    const char* text;
  } cases[] = {
      {{"a", "nope"}, "nope Processor not found"},
      {{"a", "u"}, "u Unknown preprocessor"},
      {{"a", "e"}, "e Forbidden character in tag"},
  };
  for (const auto& c : cases) {
    // Each message is the section name followed by the underlying error text.
    EXPECT_EQ(pc.CheckBuild(tg, c.names).Message(), c.text);
    if (c.names[1] == "e") continue;  // building it would reach outside
    auto [set, err] = pc.ProcessorSet(std::make_shared<FakeWriter>(), c.names);
    EXPECT_EQ(err.Message(), c.text) << "the same words as building";
    // The partial set comes back even when building failed and is closed here.
    EXPECT_OK(set->Close());
  }
  EXPECT_EQ(checks, 1);
  EXPECT_OK(ProcessorConfig().CheckBuild(tg, good));  // without sections, nothing to build
}

// The stand-in for the muxer while checking: dense numbers after the given
// names, the tag rules and the muxer's count limit.
TEST(NameCheckTagger, NumbersAndRefusesAsTheMuxerDoes) {
  // The given names take 0 and 1, so web is 1 and the first new name gets 2.
  NameCheckTagger tg({"macos", "web"});
  EXPECT_EQ(tg.NegotiateTag("web").value, 1);
  EXPECT_EQ(tg.NegotiateTag("new").value, 2);
  EXPECT_EQ(tg.LookupTag(2), std::make_pair(std::string("new"), true));
  EXPECT_FALSE(tg.LookupTag(3).second);
  EXPECT_EQ(tg.KnownTags(), (std::vector<std::string>{"macos", "web", "new"}));
  EXPECT_EQ(tg.NegotiateTag("bad tag").err.Message(), "Forbidden character in tag");
  // Fills numbers 3 through 65534 with t3 to t65534, after which the next new name is refused;
  // asking again for t65534 returns its existing number instead of failing.
  for (int i = 3; i < 0xFFFF; ++i) ASSERT_OK(tg.NegotiateTag("t" + std::to_string(i)).err);
  EXPECT_EQ(tg.NegotiateTag("onemore").err.Message(), "All tag IDs exhausted, too many tags");
  EXPECT_EQ(tg.NegotiateTag("t65534").value, 65534);
}

// Sections b and a are suffix types, with a retagging its entries; A is the platform type and is
// distinct from a, because names are matched exactly.
const char kTwo[] =
    "[Preprocessor \"b\"]\nType = suffix\nSuffix = -b\n"
    "[Preprocessor \"a\"]\nType = suffix\nSuffix = -a\nTagged = true\n"
    "[Preprocessor \"A\"]\nType = platform\n";

TEST(ProcessorConfig, BuildsChainsInTheListedOrder) {
  ProcessorConfig pc = configOf(kTwo);
  auto w = std::make_shared<FakeWriter>();
  const std::vector<std::string> names = {"b", "a", "b", "A"};
  auto [set, err] = pc.ProcessorSet(w, names);
  ASSERT_OK(err);
  ASSERT_EQ(set->Count(), 4u);
  ASSERT_OK(set->Process(makeEntry("x")));
  ASSERT_OK(set->Process(makeEntry("y")));
  // The two "b" instances count their calls separately.
  EXPECT_THAT(w->written(), ElementsAre("x-b1-a1-b1@platform", "y-b2-a2-b2@platform"));
  auto calls = w->calls();
  EXPECT_EQ(w->LookupTag(calls[0].ents[0]->Tag).first, "suffixed") << "the writer is the tagger";
  ASSERT_OK(set->Close());
}

TEST(ProcessorConfig, ChainBuildFailures) {
  // untyped sets Suffix but has no Type.
  ProcessorConfig pc = configOf(kTwo + std::string("[Preprocessor \"untyped\"]\nSuffix = x\n"));
  auto w = std::make_shared<FakeWriter>();
  struct Case {
    const char* name;
    std::vector<std::string> names;
    const char* text;
    core::Error is;
    // Number of processors built before the failing name; the set still holds them so they can be
    // closed.
    size_t built;
  } cases[] = {
      {"unknown name", {"a", "nope"}, "nope Processor not found", ErrNotFound, 1},
      {"names are exact", {"b", "B"}, "B Processor not found", ErrNotFound, 1},
      {"section without Type", {"a", "b", "untyped"}, "untyped Unknown preprocessor", ErrUnknownProcessor, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [set, err] = pc.ProcessorSet(w, c.names);
    EXPECT_EQ(err.Message(), c.text);
    EXPECT_TRUE(core::Is(err, c.is));
    ASSERT_NE(set, nullptr) << "the partial set comes back for closing";
    EXPECT_EQ(set->Count(), c.built);
    EXPECT_OK(set->Close());
  }
}

// Without sections, any name list gives an empty chain that writes entries straight to the writer;
// present but empty sections instead report ErrNotFound.
TEST(ProcessorConfig, WithoutSectionsChainsWriteDirectly) {
  ProcessorConfig absent;
  auto w = std::make_shared<FakeWriter>();
  const std::vector<std::string> names = {"whatever"};
  auto [set, err] = absent.ProcessorSet(w, names);
  ASSERT_OK(err);
  EXPECT_EQ(set->Count(), 0u);
  ASSERT_OK(set->Process(makeEntry("x")));
  EXPECT_THAT(w->written(), ElementsAre("x"));
  EXPECT_FALSE(absent.Present());

  ProcessorConfig empty(inibind::SectionMap<config::VariableConfig>{}, kTestRegistry);
  auto [set2, err2] = empty.ProcessorSet(w, names);
  EXPECT_TRUE(core::Is(err2, ErrNotFound)) << "present but without that name";
}

// Validate loads every section and wraps a failure with the section name while keeping errBang
// matchable. CheckProcessors reports the first undefined name in list order, and CheckConfig
// returns the raw load error or ErrNotFound.
TEST(ProcessorConfig, Checks) {
  ProcessorConfig good = configOf(kTwo);
  ProcessorConfig bad = configOf(std::string(kTwo) + "[Preprocessor \"c\"]\nType = suffix\nSuffix = !\n");
  ProcessorConfig absent;

  EXPECT_OK(good.Validate());
  EXPECT_OK(absent.Validate());
  core::Error verr = bad.Validate();
  EXPECT_EQ(verr.Message(), "Preprocessor c config invalid: suffix may not be !");
  EXPECT_TRUE(core::Is(verr, errBang));

  const std::vector<std::string> ok = {"a", "b", "A"}, missing = {"a", "x", "y"};
  EXPECT_OK(good.CheckProcessors(ok));
  EXPECT_EQ(good.CheckProcessors(missing).Message(), "Preprocessor x not defined");
  EXPECT_EQ(absent.CheckProcessors(ok).Message(), "Preprocessor a not defined");
  // An empty list passes even without sections.
  EXPECT_OK(absent.CheckProcessors({}));

  EXPECT_OK(good.CheckConfig("a"));
  EXPECT_EQ(good.CheckConfig("z"), ErrNotFound);
  EXPECT_EQ(absent.CheckConfig("a"), ErrNotFound);
  EXPECT_EQ(bad.CheckConfig("c"), errBang);
  EXPECT_EQ(ErrNotFound.Message(), "Processor not found");
}

TEST(ProcessorConfig, JSONForm) {
  EXPECT_EQ(ProcessorConfig().MarshalJSON().value(), "{}");
  EXPECT_EQ(ProcessorConfig(inibind::SectionMap<config::VariableConfig>{}, kTestRegistry).MarshalJSON().value(), "{}");
  // Keys come out in byte order, so A precedes a and b.
  EXPECT_EQ(configOf(kTwo).MarshalJSON().value(), R"({"A":{"platform":true},)"
                                                  R"("a":{"Type":"suffix","Suffix":"-a","Tagged":true},)"
                                                  R"("b":{"Type":"suffix","Suffix":"-b","Tagged":false}})");
  EXPECT_EQ(configOf("[Preprocessor \"<x>\"]\nType = platform\n").MarshalJSON().value(),
            R"({"\u003cx\u003e":{"platform":true}})");
  auto bad = configOf(std::string(kTwo) + "[Preprocessor \"c\"]\nType = suffix\nSuffix = !\n").MarshalJSON();
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), errBang) << "the load error, unchanged";
}

}  // namespace
}  // namespace ingest::processors
