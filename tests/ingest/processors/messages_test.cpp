// The refusals of the route-based types and the JSON paths, word for word:
// users and their scripts read these texts, so a change of wording is a
// change of interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/common/route.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/temp_dir.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;

// The error building a section gives with a tagger; "" when it builds.
std::string buildError(const std::string& body) {
  auto w = std::make_shared<FakeWriter>();
  auto p = newProcessor(section(body), BuildEnv{w, nullptr});
  return p ? std::string() : p.error().Message();
}

TEST(SystemMessages, RouteAndPathRefusalsAreExact) {
  testsupport::TempDir dir;
  const std::string blankFile = dir.Write("blank", "10.0.0.0/8:net\n\n");
  struct Case {
    std::string name;
    std::string body;
    std::string want;
  } cases[] = {
      {"csv router without routes", "Type = csvrouter\n", "Missing CSV route specifications"},
      {"regex router without routes", "Type = regexrouter\nRegex = \"(?P<a>.)\"\nRoute-Extraction = a\n",
       "Missing regex route specifications"},
      {"json router without routes", "Type = jsonrouter\nRoute-Key = host\n", "Missing JSON route specifications"},
      {"source router without routes", "Type = srcrouter\n", "Missing source route specifications"},
      {"route without a colon", "Type = csvrouter\nRoute = ab\n", "Malformed route specification: ab"},
      {"blank route-file line", "Type = srcrouter\nRoute-File = " + blankFile + "\n",
       "Malformed route specification: "},
      {"source route of no address", "Type = srcrouter\nRoute = \"nothere:a\"\n", "Invalid IP specification: nothere"},
      {"json extractor without paths", "Type = jsonextract\n", "Extractions specifications missing"},
      {"template constant that is no tag", "Type = syslogrouter\nTemplate = \"a.b${Appname}\"\n",
       "constant value \"a.b\" violates tag spec Forbidden character in tag"},
  };
  for (const auto& c : cases) EXPECT_EQ(buildError(c.body), c.want) << c.name;
  EXPECT_EQ(getRoute("nocolon").error().Message(), "Malformed route specification: nocolon");
}

}  // namespace
}  // namespace ingest::processors
