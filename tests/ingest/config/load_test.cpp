/*
 * Tests for reading INI-style config into structs bound with INIBIND_FIELDS. LoadConfigFile reads
 * one file, LoadConfigBytes parses text, and LoadConfigOverlays applies the .conf files of a
 * directory on top of an already loaded struct. The test types declare a Global section of scalar
 * and list fields plus a named Preprocessor section map, and ThrowConf makes parsing throw. Errors
 * are matched on message prefixes and, with core::Is, against named error values, covering size
 * limits, parse positions, unknown keys and overlay order.
 */
#include "ingest/config/load.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ingest/config/variable.h"
#include "support/temp_dir.h"

namespace ingest::config {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct GlobalSection {
  std::string Name;
  std::vector<std::string> Target;
  int64_t Depth = 0;
};
// Registers the fields under their member names, which are the keys the config text uses, as in
// "Name = b" under [Global].
INIBIND_FIELDS(GlobalSection, INIBIND_FIELD(Name), INIBIND_FIELD(Target), INIBIND_FIELD(Depth))

struct Conf {
  GlobalSection Global;
  inibind::SectionMap<VariableConfig> Preprocessor;
};
INIBIND_FIELDS(Conf, INIBIND_FIELD(Global), INIBIND_FIELD(Preprocessor))

// A field whose parser throws something that is not a std::exception.
struct Thrower {
  core::Error UnmarshalText(std::string_view) { throw 42; }
};
struct ThrowSection {
  Thrower Value;
};
INIBIND_FIELDS(ThrowSection, INIBIND_FIELD(Value))
struct ThrowConf {
  ThrowSection Global;
};
INIBIND_FIELDS(ThrowConf, INIBIND_FIELD(Global))

using testsupport::TempDir;

TEST(LoadConfigFile, ReadsTheFile) {
  Conf c;
  ASSERT_FALSE(LoadConfigFile(&c, "testdata/load_main.conf"));
  EXPECT_EQ(c.Global.Name, "main");
  EXPECT_THAT(c.Global.Target, ElementsAre("main-1", "main-2"));
  EXPECT_EQ(c.Global.Depth, 8);
  // Find returns non-null only when the file defines a Preprocessor section named p.
  ASSERT_NE(c.Preprocessor.Find("p"), nullptr);
}

// Messages are compared by prefix. The bad-value row shows that parse errors carry the line:column
// of the offending value, and an unknown key comes back as a warning.
TEST(LoadConfigFile, Errors) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string path;
    std::string want;  // prefix of the message
  } cases[] = {
      {"missing file", "testdata/load_missing.conf", "open testdata/load_missing.conf: no such file or directory"},
      {"directory", dir.path(), "read " + dir.path() + ": is a directory"},
      {"bad value with position", "testdata/load_bad_value.conf", "3:13: failed to parse \"lots\" as int64"},
      {"unknown key", "testdata/load_unknown_key.conf", "warning:\ncan't store data into key \"Colour\""},
  };
  for (const auto& c : cases) {
    Conf conf;
    core::Error err = LoadConfigFile(&conf, c.path);
    EXPECT_THAT(err.Message(), StartsWith(c.want)) << c.name;
  }
  Conf conf;
  // core::Is recognises the warning kind through the returned error.
  EXPECT_TRUE(core::Is(LoadConfigFile(&conf, "testdata/load_unknown_key.conf"), inibind::ErrWarnings));
  EXPECT_EQ(conf.Global.Name, "fine");  // read before the warning was returned
}

TEST(LoadConfigFile, SizeLimit) {
  TempDir dir;
  const std::string head = "[Global]\nName = big\n";
  // The body is exactly kMaxConfigSize bytes: the head, comment padding and a final newline. The
  // over file adds one more byte.
  std::string body = head + std::string(kMaxConfigSize - head.size() - 1, '#') + "\n";
  ASSERT_EQ(body.size(), static_cast<size_t>(kMaxConfigSize));
  const std::string exact = dir.Write("exact.conf", body);
  const std::string over = dir.Write("over.conf", body + "\n");

  Conf c;
  EXPECT_FALSE(LoadConfigFile(&c, exact));
  EXPECT_EQ(c.Global.Name, "big");
  // The limit is inclusive: exactly kMaxConfigSize bytes loads, and one byte more is refused, both
  // from a file and from bytes.
  EXPECT_TRUE(core::Is(LoadConfigFile(&c, over), ErrConfigFileTooLarge));
  EXPECT_EQ(LoadConfigFile(&c, over).Message(), "Config file is too large");
  EXPECT_TRUE(core::Is(LoadConfigBytes(&c, body + "\n"), ErrConfigFileTooLarge));
}

TEST(LoadConfigBytes, FaultsBecomeErrors) {
  ThrowConf c;
  // The int thrown by Thrower is caught and reported with a "config parse error: " prefix instead
  // of escaping the call.
  core::Error err = LoadConfigBytes(&c, "[Global]\nValue = x\n");
  EXPECT_THAT(err.Message(), StartsWith("config parse error: "));
}

TEST(LoadConfigOverlays, NameOrderAndFileKinds) {
  TempDir dir;
  // Only regular files named with a lowercase ".conf" ending are applied, in byte order of their
  // names: ".conf", then "10-a.conf", then "20-b.conf". The upper-case extension, the backup, the
  // directory e.conf and the symlink f.conf are skipped; had f.conf been read, Name would end as
  // "through a link".
  dir.Write("20-b.conf", "[Global]\nName = b\nTarget = b\n");
  dir.Write("10-a.conf", "[Global]\nName = a\nTarget = a\nDepth = 10\n");
  dir.Write("c.CONF", "[Global]\nName = upper-case extension\n");
  dir.Write("d.conf.bak", "[Global]\nName = backup\n");
  dir.Write(".conf", "[Global]\nTarget = dot\n");
  ASSERT_EQ(::mkdir((dir.path() + "/e.conf").c_str(), 0700), 0);
  const std::string outside = dir.Write("link-target.txt", "[Global]\nName = through a link\n");
  ASSERT_EQ(::symlink(outside.c_str(), (dir.path() + "/f.conf").c_str()), 0);

  Conf c;
  ASSERT_FALSE(LoadConfigFile(&c, "testdata/load_main.conf"));
  ASSERT_FALSE(LoadConfigOverlays(&c, dir.path()));
  EXPECT_EQ(c.Global.Name, "b");  // single values: the last file wins
  // Depth comes from 10-a.conf because 20-b.conf does not set it.
  EXPECT_EQ(c.Global.Depth, 10);
  EXPECT_THAT(c.Global.Target, ElementsAre("main-1", "main-2", "dot", "a", "b"));  // lists add up
}

TEST(LoadConfigOverlays, NothingToDo) {
  TempDir dir;
  const std::string file = dir.Write("plain", "[Global]\n");
  Conf c;
  struct Case {
    const char* name;
    std::string path;
    const core::Error* want;  // nullptr: no error
  } cases[] = {
      {"empty path", "", nullptr},
      {"missing directory", dir.path() + "/absent", nullptr},
      {"directory without overlays", dir.path() + "/", nullptr},
      {"a regular file", file, &ErrIsNotDirectory},
  };
  for (const auto& c2 : cases) {
    core::Error err = LoadConfigOverlays(&c, c2.path);
    if (c2.want == nullptr) {
      EXPECT_FALSE(err) << c2.name << ": " << err.Message();
    } else {
      EXPECT_TRUE(core::Is(err, *c2.want)) << c2.name << ": " << err.Message();
    }
  }
  // With a null struct the call still returns no error.
  EXPECT_FALSE(LoadConfigOverlays(static_cast<Conf*>(nullptr), dir.path()));
}

TEST(LoadConfigOverlays, FailureKeepsEarlierFilesAndStops) {
  TempDir dir;
  // Loading stops at the first failing file, so a's Name stays and 30-c.conf is never applied. The
  // message quotes the failing path, then gives the parser's line:column text.
  dir.Write("10-a.conf", "[Global]\nName = a\n");
  const std::string bad = dir.Write("20-bad.conf", "[Global]\nDepth = 0X1F\n");
  dir.Write("30-c.conf", "[Global]\nName = c\n");
  Conf c;
  core::Error err = LoadConfigOverlays(&c, dir.path());
  EXPECT_THAT(err.Message(), StartsWith("failed to load \"" + bad + "\" 2:13: failed to parse \"0X1F\""));
  EXPECT_EQ(c.Global.Name, "a");

  TempDir big;
  // A file one byte over the limit in an overlay directory fails with the same too-large error,
  // prefixed with the quoted path.
  const std::string huge = big.Write("a.conf", std::string(kMaxConfigSize + 1, '#'));
  EXPECT_TRUE(core::Is(LoadConfigOverlays(&c, big.path()), ErrConfigFileTooLarge));
  EXPECT_THAT(LoadConfigOverlays(&c, big.path()).Message(),
              StartsWith("failed to load \"" + huge + "\" Config file is too large"));
}

}  // namespace
}  // namespace ingest::config
