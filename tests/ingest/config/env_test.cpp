/*
 * Tests for loading settings from environment variables. LoadEnvVar fills string, list, bool and
 * integer targets from a variable, or from the first line of the named file when only its "_FILE"
 * form is set. loadEnvFile and loadStringFromFile read such files, and ApplyEnvFallbacks fills an
 * IngestConfig from a fixed set of variables. The fixture unsets the test variable and every
 * config variable, with their "_FILE" forms, before each test, and gives each test a fresh
 * temporary directory that TearDown removes. Table tests set variables in a per-row ScopedEnv so
 * each row starts from that cleared state.
 */
#include "ingest/config/env.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/gofmt.h"
#include "ingest/config/config.h"
#include "support/scoped_env.h"

namespace ingest::config {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr const char* kVar = "VARNETTA_TEST_ENV";

class EnvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both the plain and "_FILE" forms are cleared, since a leftover "_FILE" value would make
    // LoadEnvVar read a file instead of taking the default, as the file rows below show.
    env_.Unset(kVar);
    env_.Unset(std::string(kVar) + "_FILE");
    for (const char* n :
         {"OSTRELIX_INGEST_SECRET", "OSTRELIX_LOG_LEVEL", "OSTRELIX_CLEARTEXT_TARGETS", "OSTRELIX_ENCRYPTED_TARGETS",
          "OSTRELIX_PIPE_TARGETS", "OSTRELIX_ENABLE_COMPRESSION", "OSTRELIX_CACHE_MODE", "OSTRELIX_CACHE_PATH",
          "OSTRELIX_CACHE_SIZE", "OSTRELIX_DISABLE_SELF_INGEST"}) {
      env_.Unset(n);
      env_.Unset(std::string(n) + "_FILE");
    }
    // mkdtemp replaces the trailing XXXXXX in place, so afterwards tmpl holds the created
    // directory's path. The ASSERT stops the test if creation fails, before dir_ is set.
    std::string tmpl = (fs::temp_directory_path() / "varnetta-env-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  // remove_all deletes the directory and everything the test made in it, including the FIFO and
  // the symlink.
  void TearDown() override { fs::remove_all(dir_); }

  // Sets the test variable (value) or its "_FILE" form (file), or neither.
  void setVar(const std::optional<std::string>& value, const std::optional<std::string>& file) {
    if (value) env_.Set(kVar, *value);
    if (file) env_.Set(std::string(kVar) + "_FILE", *file);
  }

  std::string writeFile(const std::string& name, const std::string& content) {
    std::string path = (dir_ / name).string();
    // Binary mode writes CR, LF and NUL bytes exactly as given. The temporary stream closes at the
    // end of this statement, so the content is on disk before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  testsupport::ScopedEnv env_;
  fs::path dir_;
};

// Maps an error to its message, or to "" when there is none, so each expectation compares one
// string.
std::string text(const core::Error& err) { return err ? err.Message() : ""; }

// Expected exact message whenever a nonexistent path under testdata is opened.
const std::string kMissingFileError = "open testdata/no-such-file: No such file or directory";

TEST_F(EnvTest, TextAndList) {
  struct Case {
    std::string name;
    std::optional<std::string> value, file;
    std::string initial;
    std::string wantText;
    std::vector<std::string> wantList;
    std::string err;      // of the text target
  };
  // Each row runs against a string target with default "dflt" and a list target without one. In
  // "held value kept" the string starts as "kept" and the list is seeded with "kept", so the set
  // variable "other" is ignored by both: a non-empty target is not overwritten. In "file leading
  // line feed" the empty first line is an error for the string, while the list stays empty without
  // error.
  const Case cases[] = {
      {"unset takes default", {}, {}, "", "dflt", {}, ""},
      {"set", "10.0.0.1", {}, "", "10.0.0.1", {"10.0.0.1"}, ""},
      {"held value kept", "other", {}, "kept", "kept", {"kept"}, ""},
      {"empty value wins over file", "", "testdata/env_crlf", "", "", {}, ""},
      {"list pieces trimmed, empty dropped",
       "10.0.0.1, ,  10.0.0.2  ,",
       {},
       "",
       "10.0.0.1, ,  10.0.0.2  ,",
       {"10.0.0.1", "10.0.0.2"},
       ""},
      {"file first line without CRLF", {}, "testdata/env_crlf", "", "env-secret", {"env-secret"}, ""},
      {"file blanks stay", {}, "testdata/env_blanks", "", "  padded value \t", {"padded value"}, ""},
      {"file without line end", {}, "testdata/env_no_newline", "", "no line end", {"no line end"}, ""},
      {"file leading line feed", {}, "testdata/env_leading_lf", "", "", {}, "Environment secret file is empty"},
      {"missing file", {}, "testdata/no-such-file", "", "", {}, kMissingFileError},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    testsupport::ScopedEnv scope;
    // Setting the variable to "" differs from leaving it unset: "empty value wins over file"
    // expects "" rather than the file's line or the default.
    if (tc.value) scope.Set(kVar, *tc.value);
    if (tc.file) scope.Set(std::string(kVar) + "_FILE", *tc.file);

    std::string s = tc.initial;
    EXPECT_EQ(text(LoadEnvVar(&s, kVar, std::string("dflt"))), tc.err);
    EXPECT_EQ(s, tc.wantText);

    // A list takes no default and ignores a failed file read.
    std::vector<std::string> list;
    // The list is seeded only when the row has an initial value, matching the string target's
    // starting state.
    if (!tc.initial.empty()) list.push_back(tc.initial);
    EXPECT_FALSE(LoadEnvVar(&list, kVar));
    EXPECT_EQ(list, tc.wantList);
  }
}

TEST_F(EnvTest, Bool) {
  struct Case {
    std::optional<std::string> value, file;
    bool initial, def, want;
    std::string err;
  };
  // Fields are value, file, initial, default, want, error. Matching ignores case ("YES") and
  // accepts one-letter forms ("t", "n"), but "on" and a value with a leading blank are refused.
  const Case cases[] = {
      {"YES", {}, false, false, true, ""},
      {"t", {}, false, false, true, ""},
      {"n", {}, false, true, false, ""},
      {"on", {}, false, false, false, "Unknown boolean value"},
      {" yes", {}, false, false, false, "Unknown boolean value"},
      {{}, {}, false, true, true, ""},                      // default
      {"no", {}, true, false, true, ""},                     // true is not empty: kept
      {{}, "testdata/no-such-file", false, false, false, "Unknown boolean value"},
  };
  for (const Case& tc : cases) {
    // Rows have no name field, so the value itself, or "<unset>", labels a failing row.
    SCOPED_TRACE(tc.value.value_or("<unset>"));
    testsupport::ScopedEnv scope;
    if (tc.value) scope.Set(kVar, *tc.value);
    if (tc.file) scope.Set(std::string(kVar) + "_FILE", *tc.file);
    bool b = tc.initial;
    EXPECT_EQ(text(LoadEnvVar(&b, kVar, tc.def)), tc.err);
    EXPECT_EQ(b, tc.want);
  }
}

TEST_F(EnvTest, Integers) {
  // Each row loads the value into a fresh target of one type.
  struct Case {
    std::string name;
    std::string value;
    std::function<core::Error(int64_t* got)> load;
    int64_t want;
    std::string err;
  };
  // Each lambda loads into a target of its own width and widens the result to int64, so one table
  // covers several integer types. The error is passed back unchanged.
  auto signed8 = [](int64_t* got) {
    int8_t v = 0;
    core::Error err = LoadEnvVar(&v, kVar);
    *got = v;
    return err;
  };
  auto signed32 = [](int64_t* got) {
    int32_t v = 0;
    core::Error err = LoadEnvVar(&v, kVar);
    *got = v;
    return err;
  };
  auto signed64 = [](int64_t* got) { return LoadEnvVar(got, kVar); };
  auto unsigned8 = [](int64_t* got) {
    uint8_t v = 0;
    core::Error err = LoadEnvVar(&v, kVar);
    *got = v;
    return err;
  };
  auto unsigned16 = [](int64_t* got) {
    uint16_t v = 0;
    core::Error err = LoadEnvVar(&v, kVar);
    *got = v;
    return err;
  };
  auto unsigned64 = [](int64_t* got) {
    uint64_t v = 0;
    core::Error err = LoadEnvVar(&v, kVar);
    *got = static_cast<int64_t>(v);
    return err;
  };
  // This message appears when the text parses but the number does not fit the target, as in "uint8
  // 256 refused". Text that does not parse gets the parser's own message instead, as with "ten",
  // or "-1" read as unsigned.
  const std::string range = "Environment value is invalid";
  // Hex needs a lowercase prefix: "0x7f" gives 127, while "0X7f" is invalid syntax. For the int64
  // overflow row the test expects INT64_MAX to be stored together with the out-of-range error.
  const Case cases[] = {
      {"int8 -127", "-127", signed8, -127, ""},
      {"int8 -128 refused", "-128", signed8, 0, range},
      {"int8 128 refused", "128", signed8, 0, range},
      {"int8 hex", "0x7f", signed8, 127, ""},
      {"int8 upper-case hex prefix", "0X7f", signed8, 0, "strconv.ParseInt: parsing \"0X7f\": invalid syntax"},
      {"int32 -2147483648 refused", "-2147483648", signed32, 0, range},
      {"int32 max", "2147483647", signed32, 2147483647, ""},
      {"int64 hex", "0x10", signed64, 16, ""},
      {"int64 overflow stores bound", "9223372036854775808", signed64, INT64_MAX,
       "strconv.ParseInt: parsing \"9223372036854775808\": value out of range"},
      {"int64 unreadable", "ten", signed64, 0, "strconv.ParseInt: parsing \"ten\": invalid syntax"},
      {"uint8 255", "255", unsigned8, 255, ""},
      {"uint8 256 refused", "256", unsigned8, 0, range},
      {"uint16 65535", "65535", unsigned16, 65535, ""},
      {"uint16 negative", "-1", unsigned16, 0, "strconv.ParseUint: parsing \"-1\": invalid syntax"},
      {"uint64 max", "18446744073709551615", unsigned64, -1, ""},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    testsupport::ScopedEnv scope;
    scope.Set(kVar, tc.value);
    // The narrow lambdas start their own target at 0, and signed64 writes into got directly, so a
    // want of 0 means the refused value was not stored.
    int64_t got = 0;
    EXPECT_EQ(text(tc.load(&got)), tc.err);
    EXPECT_EQ(got, tc.want);
  }
}

TEST_F(EnvTest, IntegerFromFileAndDefaults) {
  // Only the "_FILE" form is set. The value read from the file, 16, is used instead of the default
  // 7.
  setVar({}, std::string("testdata/env_hex_size"));
  int16_t v = 0;
  EXPECT_FALSE(LoadEnvVar(&v, kVar, int16_t{7}));
  EXPECT_EQ(v, 16);

  // When the file cannot be opened, the open error is returned and u keeps 0.
  env_.Set(std::string(kVar) + "_FILE", "testdata/no-such-file");
  uint32_t u = 0;
  EXPECT_EQ(text(LoadEnvVar(&u, kVar)), kMissingFileError);
  EXPECT_EQ(u, 0u);

  // With the "_FILE" form gone too, neither source exists and the default 9 is stored.
  env_.Unset(std::string(kVar) + "_FILE");
  EXPECT_FALSE(LoadEnvVar(&u, kVar, uint32_t{9}));
  EXPECT_EQ(u, 9u);
}

TEST_F(EnvTest, InvalidArguments) {
  env_.Set(kVar, "5");
  int16_t v = 0;
  // The default's type must match the target's. An int32 default for an int16 target is refused
  // before v is written.
  EXPECT_TRUE(core::Is(LoadEnvVar(&v, kVar, int32_t{1}), ErrInvalidArg));  // default of another type
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(core::Is(LoadEnvVar(static_cast<int16_t*>(nullptr), kVar), ErrInvalidArg));
  EXPECT_TRUE(core::Is(LoadEnvVar(static_cast<std::vector<std::string>*>(nullptr), kVar), ErrInvalidArgument));
  std::string s;
  // A bool default for a string target is refused in the same way.
  EXPECT_TRUE(core::Is(LoadEnvVar(&s, kVar, true), ErrInvalidArg));
  // An empty name leaves the target alone.
  EXPECT_FALSE(LoadEnvVar(&s, "", std::string("dflt")));
  EXPECT_EQ(s, "");
}

TEST_F(EnvTest, EnvFileFirstLine) {
  struct Case {
    std::string name;
    std::string content;
    std::string want;
    std::string err;
  };
  // Only the first line counts, and only LF or CRLF ends it. A lone trailing CR stays in the
  // value, and "\r\nx\n" has an empty first line, reported as an empty file even though later
  // lines exist. A line may be 65535 bytes; one byte more fails with the scanner's token error.
  const Case cases[] = {
      {"CR kept without LF", "value\r", "value\r", ""},
      {"longest line", std::string(65535, 'a') + "\n", std::string(65535, 'a'), ""},
      {"line too long", std::string(65536, 'a') + "\n", "", "bufio.Scanner: token too long"},
      {"empty file", "", "", "Environment secret file is empty"},
      {"CRLF only", "\r\nx\n", "", "Environment secret file is empty"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Every row rewrites the same file name, so no row sees another row's content.
    auto [line, err] = loadEnvFile(writeFile("line", tc.content));
    EXPECT_EQ(text(err), tc.err);
    EXPECT_EQ(line, tc.want);
  }
}

TEST_F(EnvTest, SecretFileReader) {
  struct Case {
    std::string name;
    std::optional<std::string> content;  // none: the path is not made by the case
    std::string want;
    std::string err;
  };
  // 16384 bytes is the largest accepted size. The error reports the actual size, here 16385.
  const std::string big = std::string(16384, 's');
  // Unlike loadEnvFile, the whole file is read. NUL, tab, CR and LF are stripped from both ends
  // while spaces stay, and an empty file gives an empty string without error.
  const Case cases[] = {
      {"trailing line feed", "secret\n", "secret", ""},
      {"blanks stay, NUL and tabs go", "\0\t secret \r\n\0"s, " secret ", ""},
      {"empty file", "", "", ""},
      {"largest", big, big, ""},
      {"too large", big + "x", "", "is too large 16385"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::string path = writeFile("secret", *tc.content);
    std::string got = "untouched";
    core::Error err = loadStringFromFile(path, &got);
    // Failures are checked by full message: the quoted path, a space, then the row's text.
    if (tc.err.empty()) {
      ASSERT_FALSE(err) << err.Message();
      EXPECT_EQ(got, tc.want);
    } else {
      ASSERT_TRUE(err);
      EXPECT_EQ(err.Message(), core::Quote(path) + " " + tc.err);
    }
  }

  std::string got;
  // An empty path, a null output and a missing file each fail with their own message. A directory
  // is refused as not a regular file.
  EXPECT_EQ(text(loadStringFromFile("", &got)), "invalid path");
  EXPECT_EQ(text(loadStringFromFile("testdata/env_crlf", nullptr)), "invalid string pointer");
  EXPECT_EQ(text(loadStringFromFile("testdata/no-such-file", &got)), kMissingFileError);
  EXPECT_EQ(text(loadStringFromFile(dir_.string(), &got)), core::Quote(dir_.string()) + " is not a regular file");

  // A FIFO with no writer is refused at once, not waited on.
  std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(text(loadStringFromFile(fifo, &got)), core::Quote(fifo) + " is not a regular file");

  // A symbolic link is followed.
  std::string target = writeFile("real", "linked\n");
  // Reading through the link drops the target's trailing line feed, as in the table rows.
  fs::create_symlink(target, dir_ / "link");
  ASSERT_FALSE(loadStringFromFile((dir_ / "link").string(), &got));
  EXPECT_EQ(got, "linked");
}

TEST_F(EnvTest, Fallbacks) {
  // Each variable takes a different route: a "_FILE" form, empty text, a list with blanks, a field
  // that is already filled, a missing file, and boolean text.
  env_.Set("OSTRELIX_INGEST_SECRET_FILE", "testdata/env_crlf");
  env_.Set("OSTRELIX_LOG_LEVEL", "");
  env_.Set("OSTRELIX_CLEARTEXT_TARGETS", "10.0.0.1, ,  10.0.0.2 ");
  env_.Set("OSTRELIX_ENCRYPTED_TARGETS", "10.0.0.3");
  env_.Set("OSTRELIX_PIPE_TARGETS_FILE", "testdata/no-such-file");
  env_.Set("OSTRELIX_ENABLE_COMPRESSION", "1");
  env_.Set("OSTRELIX_CACHE_MODE", "fail");
  env_.Set("OSTRELIX_CACHE_PATH", "/var/cache/ingest");
  env_.Set("OSTRELIX_CACHE_SIZE_FILE", "testdata/env_hex_size");
  env_.Set("OSTRELIX_DISABLE_SELF_INGEST", "y");

  IngestConfig c;
  c.Enable_Compression = false;  // false counts as empty
  // This field is non-empty, so the encrypted targets variable is ignored.
  c.Encrypted_Backend_Target = {"from-file"};
  ASSERT_FALSE(ApplyEnvFallbacks(c));
  EXPECT_EQ(c.Ingest_Secret, "env-secret");
  EXPECT_EQ(c.Log_Level, "");  // set to the empty text: no default
  EXPECT_EQ(c.Cleartext_Backend_Target, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
  EXPECT_EQ(c.Encrypted_Backend_Target, (std::vector<std::string>{"from-file"}));
  // The pipe targets file is missing, yet ApplyEnvFallbacks succeeds and leaves the list empty,
  // following the list rule that a failed file read is ignored.
  EXPECT_TRUE(c.Pipe_Backend_Target.empty());
  EXPECT_TRUE(c.Enable_Compression);
  EXPECT_EQ(c.Cache_Mode, "fail");
  EXPECT_EQ(c.Ingest_Cache_Path, "/var/cache/ingest");
  EXPECT_EQ(c.Max_Ingest_Cache, 16);
  EXPECT_TRUE(c.Disable_Self_Ingest);

  // Keys from the file win; Verify then completes the empty log level.
  IngestConfig d;
  d.Max_Ingest_Cache = 500;
  d.Log_File = "/dev/null";
  // The variables set above are still in place here, so 500 surviving shows that a value already
  // in the struct is not replaced by the cache size variable.
  ASSERT_FALSE(d.Verify());
  EXPECT_EQ(d.Max_Ingest_Cache, 500);
  EXPECT_EQ(d.Log_Level, "ERROR");

  // Without the variable the log level's default applies.
  env_.Unset("OSTRELIX_LOG_LEVEL");
  IngestConfig e;
  ASSERT_FALSE(ApplyEnvFallbacks(e));
  EXPECT_EQ(e.Log_Level, "ERROR");
}

}  // namespace
}  // namespace ingest::config
