// The configuration record: loading, the checks with their exact messages,
// the normalisations (and that a second check changes nothing), the tag
// list and the JSON form.
#include "ingesters/varnetta/config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace ingesters::varnetta {
namespace {

// Every file written by load starts with these Global keys, so each case adds only its stanzas.
// The JSON test checks that the secret value never appears in the output.
const std::string kGlobal = "[Global]\nIngest-Secret=s3cret\nCleartext-Backend-Target=127.0.0.1:1\n";

class ProgramConfig : public testing::Test {
 protected:
  // The overlay argument points at a path under the temporary directory that no test writes to, so
  // only the main file's contents are loaded.
  core::Result<std::shared_ptr<cfgType>> load(const std::string& body) {
    const std::string path = dir_.Write("main.conf", kGlobal + body);
    return GetConfig(path, dir_.path() + "/none.d");
  }
  testsupport::TempDir dir_;
};

// The example configuration shipped with the program loads and passes the
// checks as it is (tests run in tests/ingesters/varnetta).
TEST_F(ProgramConfig, ShippedExampleIsValid) {
  auto [cfg, err] = GetConfig("../../../config/varnetta.conf.example", dir_.path() + "/none.d");
  ASSERT_FALSE(err) << err.Message();
  ASSERT_NE(cfg, nullptr);
  EXPECT_FALSE(cfg->Verify());
  auto [tags, terr] = cfg->Tags();
  ASSERT_FALSE(terr) << terr.Message();
  EXPECT_EQ(tags, (std::vector<std::string>{"macos", "macos-network"}));
}

TEST_F(ProgramConfig, CheckFailures) {
  struct Case {
    const char* name;
    std::string body;
    std::string message;
  } cases[] = {
      {"no streams", "", "no Stream stanzas specified"},
      {"bad level", "[Stream \"a\"]\nLevel= Verbose \n",
       "stream \"a\": invalid Level \"verbose\", must be one of default, info, debug"},
      {"bad type", "[Stream \"a\"]\nType=log\nType=Signpost\n",
       "stream \"a\": invalid Type \"signpost\", must be one of activity, log, trace"},
      {"blank process", "[Stream \"a\"]\nProcess=kernel\nProcess=\"  \"\n", "stream \"a\": empty Process value"},
      {"source override with a trailing blank", "[Stream \"a\"]\nSource-Override=\"10.0.0.1 \"\n",
       "stream \"a\": invalid Source-Override \"10.0.0.1 \""},
      {"source override not an address", "[Stream \"a\"]\nSource-Override=host.example\n",
       "stream \"a\": invalid Source-Override \"host.example\""},
      {"undefined preprocessor", "[Stream \"a\"]\nPreprocessor=nope\n",
       "stream \"a\" preprocessor invalid: Preprocessor nope not defined"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [cfg, err] = load(c.body);
    // A failing load returns no configuration at all, not a partly checked one.
    EXPECT_EQ(cfg, nullptr);
    EXPECT_EQ(err.Message(), c.message);
  }
}

// The stream name is prefixed to the message, yet core::Is still finds the sentinel errors through
// it.
TEST_F(ProgramConfig, ErrorsKeepTheirIdentity) {
  auto [cfg, err] = load("");
  EXPECT_TRUE(core::Is(err, ErrNoStreams));
  auto [cfg2, err2] = load("[Stream \"a\"]\nProcess=\" \"\n");
  EXPECT_TRUE(core::Is(err2, ErrEmptyProcess)) << err2.Message();
}

// A blank Tag-Name becomes "default". Level, Type and Process are trimmed and lowercased where
// shown. The Predicate is trimmed and its escaped quotes are read as plain quotes. Source-Override
// is parsed into src.
TEST_F(ProgramConfig, NormalisesAndSecondCheckChangesNothing) {
  auto [cfg, err] = load(
      "[Stream \"a\"]\nTag-Name=\"  \"\nLevel=\" INFO \"\nType=\" Activity\"\nProcess=\" kernel \"\n"
      "Predicate=\" subsystem == \\\"x\\\" \"\nSource-Override=10.1.2.3\n"
      "[Stream \"b\"]\nTag-Name=\" web \"\nSource-Override=fe80::1\n");
  ASSERT_FALSE(err) << err.Message();
  const streamConfig a = *cfg->Stream.Find("a");
  EXPECT_EQ(a.Tag_Name, "default");
  EXPECT_EQ(a.Level, "info");
  EXPECT_EQ(*a.Type, std::vector<std::string>{"activity"});
  EXPECT_EQ(*a.Process, std::vector<std::string>{"kernel"});
  EXPECT_EQ(a.Predicate, "subsystem == \"x\"");
  // An IPv4 address is stored in its 16-byte mapped form but printed back in dotted form.
  ASSERT_EQ(a.src.size(), 16u);  // IPv4 in its mapped form
  EXPECT_EQ(a.src.String(), "10.1.2.3");
  EXPECT_FALSE(a.Preprocessor.has_value());
  const streamConfig& b = *cfg->Stream.Find("b");
  EXPECT_EQ(b.Tag_Name, "web");
  EXPECT_EQ(b.src.String(), "fe80::1");

  // Comparing the JSON before and after a second Verify shows that the normalisations are
  // idempotent.
  const std::string before = cfg->JSON().value();
  ASSERT_FALSE(cfg->Verify());
  EXPECT_EQ(cfg->JSON().value(), before);
}

// Stream "d" has no Tag-Name, so it contributes "default". The two "web" entries merge into one,
// and byte order puts the capital "Zeta" before "default".
TEST_F(ProgramConfig, TagsAreDistinctAndSorted) {
  auto [cfg, err] = load(
      "[Stream \"a\"]\nTag-Name=web\n[Stream \"b\"]\nTag-Name=Zeta\n[Stream \"c\"]\nTag-Name=web\n"
      "[Stream \"d\"]\n");
  ASSERT_FALSE(err) << err.Message();
  auto [tags, terr] = cfg->Tags();
  ASSERT_FALSE(terr);
  EXPECT_EQ(tags, (std::vector<std::string>{"Zeta", "default", "web"}));

  // A default-constructed record has no streams, so Tags reports ErrNoTags instead of an empty
  // list.
  cfgType empty;
  auto [none, nerr] = empty.Tags();
  EXPECT_TRUE(core::Is(nerr, ErrNoTags));
}

TEST_F(ProgramConfig, IngestBaseConfigIsACopy) {
  auto [cfg, err] = load("[Stream \"a\"]\n");
  ASSERT_FALSE(err) << err.Message();
  // Changing the returned copy must leave cfg->Global untouched.
  auto copy = cfg->IngestBaseConfig();
  copy.Source_Override = "10.0.0.9";
  EXPECT_EQ(cfg->Global.Source_Override, "");
}

TEST_F(ProgramConfig, JSONForm) {
  auto [cfg, err] = load(
      "Disable-Hostname-Attach=true\n"
      "[Attach]\nsite=\"a<b\"\n"
      "[Stream \"zz\"]\nTag-Name=t2\nType=LOG\n"
      "[Stream \"aa\"]\nTag-Name=t1\nProcess=p\nInclude-Source=true\nSource-Override=::1\n");
  ASSERT_FALSE(err) << err.Message();
  const std::string j = cfg->JSON().value();
  const std::string global = cfg->Global.JSON();
  const std::string want = "{\"Global\":" + global.substr(0, global.size() - 1) +
                           ",\"Disable_Hostname_Attach\":true}"
                           ",\"Attach\":{\"site\":\"a\\u003cb\"}"
                           ",\"Stream\":{"
                           "\"aa\":{\"Tag_Name\":\"t1\",\"Level\":\"\",\"Predicate\":\"\",\"Process\":[\"p\"],"
                           "\"Type\":null,\"Include_Source\":true,\"Ignore_Timestamps\":false,"
                           "\"Source_Override\":\"::1\",\"Preprocessor\":null},"
                           "\"zz\":{\"Tag_Name\":\"t2\",\"Level\":\"\",\"Predicate\":\"\",\"Process\":null,"
                           "\"Type\":[\"log\"],\"Include_Source\":false,\"Ignore_Timestamps\":false,"
                           "\"Source_Override\":\"\",\"Preprocessor\":null}}"
                           ",\"Preprocessor\":{}}";
  EXPECT_EQ(j, want);
  EXPECT_EQ(j.find("s3cret"), std::string::npos);
}

// The commented sample sections of the shipped example, uncommented and
// listed by one more stream, load and pass the checks; every content
// preprocessor has a sample.
TEST_F(ProgramConfig, ShippedExampleSamplesAreValid) {
  std::ifstream in("../../../config/varnetta.conf.example");
  ASSERT_TRUE(in);
  std::string text, stream = "\n[Stream \"samples\"]\nTag-Name = samples\n";
  std::set<std::string> types;
  bool inSample = false;
  // A line starting with `#[Preprocessor "` opens a sample and adds that name to the extra stream,
  // so every sample gets checked. A blank line or a "# " comment line closes the sample.
  for (std::string l; std::getline(in, l);) {
    if (l.starts_with("#[Preprocessor \"")) {
      inSample = true;
      // The name runs from just after the first quote to the last quote on the line.
      const size_t from = l.find('"') + 1;
      stream += "Preprocessor = " + l.substr(from, l.rfind('"') - from) + "\n";
    } else if (l.empty() || l.starts_with("# ")) {
      inSample = false;
    }
    // The header line is itself inside the sample, so its leading "#" is removed too. Every sample
    // line must be commented out, and its "Type = " value is recorded.
    if (inSample) {
      ASSERT_TRUE(l.starts_with("#")) << l;
      l.erase(0, 1);
      if (l.starts_with("Type = ")) types.insert(l.substr(7));
    }
    text += l + "\n";
  }
  const std::string path = dir_.Write("samples.conf", text + stream);
  auto [cfg, err] = GetConfig(path, dir_.path() + "/none.d");
  ASSERT_FALSE(err) << err.Message();
  EXPECT_FALSE(cfg->Verify());
  // Each listed preprocessor type must appear in at least one sample.
  for (const char* t : {"attach", "drop", "gzip", "vpc", "corelight", "cisco_ise", "vector"}) {
    EXPECT_TRUE(types.contains(t)) << "no sample of " << t;
  }
}

}  // namespace
}  // namespace ingesters::varnetta
