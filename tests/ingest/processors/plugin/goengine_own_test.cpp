// The system's own packages ipfix and config as plugin programs see them:
// a program per package that uses every declaration the package offers, run
// as a command (its output must be the .out file beside it), and programs
// run as "plugin" preprocessors of a chain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ingest/config/load.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/plugin/engine.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"

namespace ingest::processors::plugin::goengine {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VARNETTA_SOURCE_DIR) / "tests/ingest/processors/plugin/testdata/own";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  EXPECT_TRUE(in) << p;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A builtin package for programs that never call Execute.
class NoBuiltin final : public Builtin {
 public:
  core::Error Execute(Registration) override { return core::Error("not a plugin host"); }
};

CommandResult run(const std::string& file) {
  Importer imp(Packages(), std::make_shared<NoBuiltin>());
  return RunCommand({{"main.go", readFile(kData / file)}}, imp, core::Context::Background());
}

TEST(GoEngineOwnPackages, IpfixEveryDeclaration) {
  CommandResult got = run("ipfix_all.go");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, readFile(kData / "ipfix_all.out"));
}

TEST(GoEngineOwnPackages, ConfigEveryDeclaration) {
  ASSERT_EQ(setenv("PLUGIN_TEST_NAME", "from-env", 1), 0);
  ASSERT_EQ(setenv("PLUGIN_TEST_PORT", "70000", 1), 0);
  ASSERT_EQ(setenv("PLUGIN_TEST_LIST", " a, b,,c ", 1), 0);
  ASSERT_EQ(setenv("PLUGIN_TEST_FLAG", "yes", 1), 0);
  ASSERT_EQ(unsetenv("PLUGIN_TEST_UNSET"), 0);
  CommandResult got = run("config_all.go");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, readFile(kData / "config_all.out"));
}

// ---- In a chain ----------------------------------------------------------------------------------

struct SectionsFile {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
INIBIND_FIELDS(SectionsFile, INIBIND_FIELD(Preprocessor))

// A chain of the one plugin preprocessor "p" running `program` with the
// extra section lines `keys`, writing to `w`.
core::Result<std::unique_ptr<ProcessorSet>> chainOf(const std::string& program, const std::string& keys,
                                                    std::shared_ptr<testing::FakeWriter> w) {
  SectionsFile f;
  core::Error err = config::LoadConfigBytes(
      &f, "[Preprocessor \"p\"]\nType = plugin\nPlugin-Path = " + (kData / program).string() + "\n" + keys);
  EXPECT_FALSE(err) << err.Message();
  ProcessorConfig pc(f.Preprocessor);
  if (auto verr = pc.Validate()) return {nullptr, verr};
  const std::vector<std::string> names = {"p"};
  return pc.ProcessorSet(std::move(w), names);
}

EntryPtr entryOf(std::string_view data, int64_t sec) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = entry::Timestamp::UnixTime(sec, 0);
  e->SRC = core::IP::V4(192, 0, 2, 1);
  e->Data = core::Bytes::Copy(data);
  return e;
}

TEST(GoEngineOwnPackages, ConfigRateFromTheSectionInAChain) {
  SetEngine(NewEngine());
  struct Case {
    const char* rate;
    std::string err;  // of building the chain, empty for none
    std::string suffix;
  } cases[] = {
      {"10Mbit", "", " bps=10485760"},
      {"3KBps", "", " bps=24576"},
      {"12qbit", "p strconv.ParseInt: parsing \"12qbit\": invalid syntax", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    auto w = std::make_shared<testing::FakeWriter>();
    auto [set, err] = chainOf("rate.go", std::string("Rate = ") + c.rate + "\n", w);
    if (!c.err.empty()) {
      EXPECT_EQ(err.Message(), c.err);
      continue;
    }
    ASSERT_OK(err);
    std::vector<EntryPtr> batch = {entryOf("one", 1704164645), entryOf("two", 1704164646)};
    ASSERT_OK(set->ProcessBatch(batch));
    ASSERT_OK(set->Close());
    EXPECT_EQ(w->written(), (std::vector<std::string>{"one" + c.suffix, "two" + c.suffix}));
  }
}

// The datagrams of a file, each behind a 2-byte big-endian length.
std::vector<std::string> datagrams(const std::string& all) {
  std::vector<std::string> out;
  for (size_t i = 0; i + 2 <= all.size();) {
    const size_t n = static_cast<uint8_t>(all[i]) << 8 | static_cast<uint8_t>(all[i + 1]);
    out.push_back(all.substr(i + 2, n));
    i += 2 + n;
  }
  return out;
}

// The flows of an expectation file as the program writes them.
std::vector<std::string> expectedFlows(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::map<std::string, std::string> v;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      if (size_t eq = w.find('='); eq != std::string::npos) v[w.substr(0, eq)] = w.substr(eq + 1);
    }
    const std::string src = v.contains("0/8") ? v["0/8"] : v["0/27"];
    const std::string dst = v.contains("0/12") ? v["0/12"] : v["0/28"];
    out.push_back(src + ">" + dst + "/" + v["0/4"]);
  }
  return out;
}

TEST(GoEngineOwnPackages, IpfixWalkerOverACapturedMessageInAChain) {
  SetEngine(NewEngine());
  auto w = std::make_shared<testing::FakeWriter>();
  auto [set, err] = chainOf("flows.go", "", w);
  ASSERT_OK(err);
  std::vector<EntryPtr> batch;
  for (const std::string& d : datagrams(readFile(kData / "v10.dgrams"))) batch.push_back(entryOf(d, 1704164645));
  ASSERT_EQ(batch.size(), 1u);
  ASSERT_OK(set->ProcessBatch(batch));
  ASSERT_OK(set->Close());
  const std::vector<std::string> want = expectedFlows(readFile(kData / "v10.expect"));
  ASSERT_EQ(want.size(), 9u);
  EXPECT_EQ(w->written(), want);
  for (const auto& call : w->calls()) {
    for (const auto& e : call.ents) EXPECT_EQ(e->TS, entry::Timestamp::UnixTime(1704164645, 0));
  }
}

}  // namespace
}  // namespace ingest::processors::plugin::goengine
