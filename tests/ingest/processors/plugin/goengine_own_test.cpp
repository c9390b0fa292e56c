// The system's own packages ipfix and config as plugin programs see them:
// a program per package that uses every declaration the package offers, run
// as a command (its output must be the .out file beside it), and programs
// run as "plugin" preprocessors of a chain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

}  // namespace
}  // namespace ingest::processors::plugin::goengine
