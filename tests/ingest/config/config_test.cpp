/*
 * Tests IngestConfig, the global ingest settings, together with custom time formats. Records are
 * loaded from testdata files through inibind or built from minimal(), and then Verify is run.
 * Verify checks values in a fixed order and stops at the first error. It also changes the record
 * in place, filling defaults, normalising case and reading the secret file or environment
 * fallbacks. The accessors Targets, RateLimit, Timeout, StatsSampleInterval,
 * GlobalTimestampWindow, IngesterUUID and JSON are checked on their own. The ConfigTest fixture
 * unsets every fallback variable and gives each test a temporary directory, removed afterwards,
 * because Verify can create log directories.
 */
#include "ingest/config/config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/duration.h"
#include "inibind/inibind.h"
#include "support/scoped_env.h"
#include "timegrinder/custom.h"
#include "timegrinder/timegrinder.h"

namespace ingest::config {
namespace {

namespace fs = std::filesystem;

// A configuration file with only the global section.
struct GlobalFile {
  // Binding IngestConfig to the field Global makes inibind read the [Global] section.
  IngestConfig Global;
};
INIBIND_FIELDS(GlobalFile, INIBIND_FIELD(Global))

std::string readFile(const std::string& path) {
  // Binary mode passes line ends to the parser exactly as written.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Paths are relative, so the testdata files are found from the working directory. A parse error
// fails the test, but the record is still returned.
IngestConfig load(const std::string& path) {
  GlobalFile f;
  core::Error err = inibind::ReadStringInto(&f, readFile(path));
  EXPECT_FALSE(err) << path << ": " << err.Message();
  return f.Global;
}

// Environment variables that Verify can fall back to; SetUp unsets each one and its _FILE variant.
constexpr const char* kEnvNames[] = {
    "OSTRELIX_INGEST_SECRET",       "OSTRELIX_LOG_LEVEL",    "OSTRELIX_CLEARTEXT_TARGETS",
    "OSTRELIX_ENCRYPTED_TARGETS",   "OSTRELIX_PIPE_TARGETS", "OSTRELIX_ENABLE_COMPRESSION",
    "OSTRELIX_CACHE_MODE",          "OSTRELIX_CACHE_PATH",   "OSTRELIX_CACHE_SIZE",
    "OSTRELIX_DISABLE_SELF_INGEST",
};

// Runs each test with none of the fallback variables set and in a fresh
// temporary directory.
class ConfigTest : public ::testing::Test {
 protected:
  // Clearing these keeps values set on the test machine from filling empty fields during Verify.
  void SetUp() override {
    for (const char* n : kEnvNames) {
      env_.Unset(n);
      env_.Unset(std::string(n) + "_FILE");
    }
    // mkdtemp rewrites the XXXXXX in place, so tmpl then holds the created directory's name.
    std::string tmpl = (fs::temp_directory_path() / "varnetta-config-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The smallest record Verify accepts: a secret and one cleartext target.
  static IngestConfig minimal() {
    IngestConfig c;
    c.Ingest_Secret = "s3cret";
    c.Cleartext_Backend_Target = {"10.0.0.1"};
    c.Log_File = "/dev/null";  // keeps Verify from looking at the working directory
    return c;
  }

  testsupport::ScopedEnv env_;
  fs::path dir_;
};

TEST_F(ConfigTest, FileFillsEveryKeyAndVerifyNormalises) {
  IngestConfig c = load("testdata/config_full.conf");
  EXPECT_TRUE(c.Enable_Compression);
  EXPECT_EQ(c.Ingester_Name, "edge-1");
  // Loading keeps the spaces around the timeout text; Timeout trims them.
  EXPECT_EQ(c.Connection_Timeout, " 30s ");
  EXPECT_TRUE(c.Insecure_Skip_TLS_Verify);
  EXPECT_EQ(c.Cleartext_Backend_Target, (std::vector<std::string>{"10.0.0.1", "fe80::1"}));
  EXPECT_EQ(c.Encrypted_Backend_Target, (std::vector<std::string>{"10.0.0.2:5000"}));
  EXPECT_EQ(c.Pipe_Backend_Target, (std::vector<std::string>{"/run/idx.sock"}));
  EXPECT_TRUE(c.Disable_Self_Ingest);
  EXPECT_EQ(c.Cache_Depth, 64);
  EXPECT_TRUE(c.Disable_Multithreading);
  EXPECT_EQ(c.Label, "rack 7");

  // Verify upper-cases the log level but keeps the cache mode's case, and fills Max_Ingest_Cache
  // and Max_Entry_Size with defaults.
  ASSERT_FALSE(c.Verify());
  EXPECT_EQ(c.Log_Level, "WARN");
  EXPECT_EQ(c.Cache_Mode, "FAIL");  // accepted in any case, kept as written
  EXPECT_EQ(c.Cache_Depth, 64);
  EXPECT_EQ(c.Max_Ingest_Cache, CACHE_SIZE_DEFAULT);
  EXPECT_EQ(c.Max_Entry_Size, 1073741823);
  EXPECT_EQ(c.Timeout(), 30 * core::Second);
  EXPECT_EQ(c.StatsSampleInterval(), 90 * core::Second);
  EXPECT_FALSE(c.SelfIngest());
  // The UUID written in the file parses and is usable.
  auto [id, ok] = c.IngesterUUID();
  EXPECT_TRUE(ok);
  EXPECT_EQ(id.String(), "6ba7b810-9dad-11d1-80b4-00c04fd430c8");
  auto [rate, rateErr] = c.RateLimit();
  EXPECT_FALSE(rateErr);
  EXPECT_EQ(rate, 10485760);  // bits per second, as written
}

TEST_F(ConfigTest, VerifyFillsDefaults) {
  IngestConfig c = load("testdata/config_minimal.conf");
  // Placing the log file in the temporary directory keeps Verify's directory handling inside it.
  c.Log_File = (dir_ / "ingest").string();
  ASSERT_FALSE(c.Verify());
  EXPECT_EQ(c.Log_Level, "ERROR");
  EXPECT_EQ(c.Cache_Mode, CACHE_MODE_DEFAULT);
  EXPECT_EQ(c.Cache_Depth, CACHE_DEPTH_DEFAULT);
  EXPECT_EQ(c.Max_Ingest_Cache, 0);  // no cache path: no cache size
  EXPECT_EQ(c.Max_Entry_Size, 1073741823);
  EXPECT_FALSE(c.Enable_Compression);
  EXPECT_TRUE(c.SelfIngest());

  // A verified record verifies again to the same record.
  IngestConfig again = c;
  ASSERT_FALSE(again.Verify());
  // The JSON form serves to compare the two records.
  EXPECT_EQ(again.JSON(), c.JSON());
}

TEST_F(ConfigTest, VerifyRemoteCertificatesClearsSkipVerify) {
  IngestConfig c = minimal();
  c.Verify_Remote_Certificates = true;
  c.Insecure_Skip_TLS_Verify = true;
  // Verify_Remote_Certificates wins over Insecure_Skip_TLS_Verify.
  ASSERT_FALSE(c.Verify());
  EXPECT_FALSE(c.InsecureSkipTLSVerification());
}

TEST_F(ConfigTest, VerifyRefusesBadValues) {
  // Each case edits a fresh minimal record and gives Verify's full message. The "before missing
  // targets" cases also clear the targets, which shows UUID, timeout and secret are checked before
  // the target check. The target check in turn comes before log level, cache mode and entry size.
  struct Case {
    std::string name;
    std::function<void(IngestConfig&)> edit;
    std::string message;
    core::Error is;  // the fixed error the result wraps, when there is one
  };
  const Case cases[] = {
      {"no targets", [](IngestConfig& c) { c.Cleartext_Backend_Target.clear(); }, "No connections specified",
       ErrNoConnections},
      {"no targets wins over later checks",
       [](IngestConfig& c) {
         // Log level, cache mode and entry size are all bad as well, yet only the target error is
         // reported, so those checks come later.
         c.Cleartext_Backend_Target.clear();
         c.Log_Level = "loud";
         c.Cache_Mode = "sometimes";
         c.Max_Entry_Size = -1;
       },
       "No connections specified", ErrNoConnections},
      {"malformed uuid before missing targets",
       [](IngestConfig& c) {
         c.Cleartext_Backend_Target.clear();
         c.Ingester_UUID = "not-a-uuid";
       },
       "Malformed ingester UUID not-a-uuid: invalid UUID length: 10",
       {}},
      {"uuid with a bad digit",
       [](IngestConfig& c) { c.Ingester_UUID = "6ba7b810-9dad-11d1-80b4-00c04fd430cg"; },
       "Malformed ingester UUID 6ba7b810-9dad-11d1-80b4-00c04fd430cg: invalid UUID format",
       {}},
      {"uuid with a bad urn prefix",
       [](IngestConfig& c) { c.Ingester_UUID = "urn:uuit:6ba7b810-9dad-11d1-80b4-00c04fd430c8"; },
       "Malformed ingester UUID urn:uuit:6ba7b810-9dad-11d1-80b4-00c04fd430c8: invalid urn prefix: \"urn:uuit:\"",
       {}},
      {"negative timeout before missing targets",
       [](IngestConfig& c) {
         c.Cleartext_Backend_Target.clear();
         // The leading space is trimmed before the timeout is parsed, as the quoted "-5s" in the
         // message shows.
         c.Connection_Timeout = " -5s";
       },
       "Invalid connection timeout \"-5s\"", ErrInvalidConnectionTimeout},
      {"unreadable timeout",
       [](IngestConfig& c) { c.Connection_Timeout = "soon"; },
       "time: invalid duration \"soon\"",
       {}},
      {"missing secret before missing targets",
       [](IngestConfig& c) {
         c.Cleartext_Backend_Target.clear();
         c.Ingest_Secret.clear();
       },
       "Ingest-Secret value missing", ErrMissingIngestSecret},
      {"unknown log level", [](IngestConfig& c) { c.Log_Level = "loud"; }, "Invalid Log Level \"LOUD\"",
       ErrInvalidLogLevel},
      {"log file and udp target",
       [](IngestConfig& c) { c.Log_UDP_Target = "127.0.0.1:514"; },
       "Log-File and Log-UDP-Target are mutually exclusive",
       {}},
      {"udp target without port",
       [](IngestConfig& c) {
         c.Log_File.clear();
         // Without a port the address cannot be split, and that is reported before the separate
         // host and port checks.
         c.Log_UDP_Target = "127.0.0.1";
       },
       "Invalid Log-UDP-Target \"127.0.0.1\" address 127.0.0.1: missing port in address",
       {}},
      {"udp target missing host",
       [](IngestConfig& c) {
         c.Log_File.clear();
         c.Log_UDP_Target = ":514";
       },
       "Invalid Log-UDP-Target \":514\" missing host",
       {}},
      {"udp target missing port",
       [](IngestConfig& c) {
         c.Log_File.clear();
         c.Log_UDP_Target = "logs:";
       },
       "Invalid Log-UDP-Target \"logs:\" missing port",
       {}},
      {"udp port zero",
       [](IngestConfig& c) {
         c.Log_File.clear();
         c.Log_UDP_Target = "10.0.0.9:0";
       },
       "Invalid Log-UDP-Target \"10.0.0.9:0\" port 0 is invalid",
       {}},
      {"udp port too large",
       [](IngestConfig& c) {
         c.Log_File.clear();
         // 65536 does not fit in 16 bits, so the port parse itself fails.
         c.Log_UDP_Target = "10.0.0.9:65536";
       },
       "Invalid Log-UDP-Target \"10.0.0.9:65536\" port 65536 is invalid strconv.ParseUint: parsing \"65536\": "
       "value out of range",
       {}},
      {"udp port not a number",
       [](IngestConfig& c) {
         c.Log_File.clear();
         c.Log_UDP_Target = "10.0.0.9:syslog";
       },
       "Invalid Log-UDP-Target \"10.0.0.9:syslog\" port syslog is invalid strconv.ParseUint: parsing \"syslog\": "
       "invalid syntax",
       {}},
      {"source override",
       [](IngestConfig& c) { c.Source_Override = "10.0.0.256"; },
       "Failed to parse Source_Override",
       {}},
      {"log source override",
       [](IngestConfig& c) { c.Log_Source_Override = "host.example"; },
       "Failed to parse Log_Source_Override",
       {}},
      {"cache mode", [](IngestConfig& c) { c.Cache_Mode = "sometimes"; }, "Cache-Mode must be [always,fail]", {}},
      {"stats interval",
       [](IngestConfig& c) { c.Stats_Sample_Interval = "10"; },
       "invalid Stats-Sample-Interval 10 time: missing unit in duration \"10\"",
       {}},
      {"past delta",
       [](IngestConfig& c) { c.Timestamp_Max_Past_Delta = "2d"; },
       "Could not parse Timestamp-Max-Past-Delta: time: unknown unit \"d\" in duration \"2d\"",
       {}},
      {"future delta",
       [](IngestConfig& c) { c.Timestamp_Max_Future_Delta = "x"; },
       "Could not parse Timestamp-Max-Future-Delta: time: invalid duration \"x\"",
       {}},
      {"entry size too large",
       [](IngestConfig& c) { c.Max_Entry_Size = 1073741824; },
       "Invalid Max-Entry-Size 1073741824",
       {}},
      {"entry size negative", [](IngestConfig& c) { c.Max_Entry_Size = -1; }, "Invalid Max-Entry-Size -1", {}},
      // A port the resolver would cut to 16 bits (108637 is 43101 there).
      {"cleartext port above 65535",
       [](IngestConfig& c) {
         // The first target is valid and only the second is named, so each target is checked in
         // turn.
         c.Cleartext_Backend_Target = {"10.0.0.1", "127.0.0.1:108637"};
       },
       "Invalid Cleartext-Backend-Target \"127.0.0.1:108637\": port 108637 is outside 1-65535",
       {}},
      {"encrypted port 0",
       [](IngestConfig& c) { c.Encrypted_Backend_Target = {"[::1]:0"}; },
       "Invalid Encrypted-Backend-Target \"[::1]:0\": port 0 is outside 1-65535",
       {}},
      {"empty port",
       [](IngestConfig& c) { c.Cleartext_Backend_Target = {"idx.example.net:"}; },
       "Invalid Cleartext-Backend-Target \"idx.example.net:\": port  is outside 1-65535",
       {}},
      {"cache depth",
       [](IngestConfig& c) { c.Cache_Depth = 1000001; },
       "Cache-Depth 1000001 is out of range (0 to 1000000)",
       {}},
      {"negative cache depth",
       [](IngestConfig& c) { c.Cache_Depth = -1; },
       "Cache-Depth -1 is out of range (0 to 1000000)",
       {}},
      // Turned into bytes in 64 bits.
      {"cache size",
       [](IngestConfig& c) { c.Max_Ingest_Cache = int64_t{1} << 44; },
       "Max-Ingest-Cache 17592186044416 is out of range (0 to 1073741824)",
       {}},
      {"negative cache size",
       [](IngestConfig& c) { c.Max_Ingest_Cache = -5; },
       "Max-Ingest-Cache -5 is out of range (0 to 1073741824)",
       {}},
      {"timeout beyond a year",
       [](IngestConfig& c) { c.Connection_Timeout = "8761h"; },
       "Connection-Timeout 8761h0m0s is out of range (0s to 8760h0m0s)",
       {}},
      {"sample interval beyond a year",
       [](IngestConfig& c) { c.Stats_Sample_Interval = "100000h"; },
       "Stats-Sample-Interval 100000h0m0s is out of range (0s to 8760h0m0s)",
       {}},
      {"past delta beyond a century",
       [](IngestConfig& c) { c.Timestamp_Max_Past_Delta = "-1000000h"; },
       "Timestamp-Max-Past-Delta -1000000h0m0s is out of range (-876000h0m0s to 876000h0m0s)",
       {}},
      {"future delta beyond a century",
       [](IngestConfig& c) { c.Timestamp_Max_Future_Delta = "2000000h"; },
       "Timestamp-Max-Future-Delta 2000000h0m0s is out of range (-876000h0m0s to 876000h0m0s)",
       {}},
  };
  // Verify changes the record, so each case starts from its own minimal copy.
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    IngestConfig c = minimal();
    tc.edit(c);
    core::Error err = c.Verify();
    ASSERT_TRUE(err);
    EXPECT_EQ(err.Message(), tc.message);
    // The fixed error is checked only for cases that name one.
    if (tc.is) {
      EXPECT_TRUE(core::Is(err, tc.is));
    }
  }
}

TEST_F(ConfigTest, VerifyAcceptsEdgeValues) {
  struct Case {
    std::string name;
    std::function<void(IngestConfig&)> edit;
    std::function<void(const IngestConfig&)> check;
  };
  const Case cases[] = {
      {"largest entry size", [](IngestConfig& c) { c.Max_Entry_Size = 1073741823; },
       [](const IngestConfig& c) { EXPECT_EQ(c.Max_Entry_Size, 1073741823); }},
      {"widest bounds and ports",
       [](IngestConfig& c) {
         // 65535 and 1 are the port bounds, and a target with no port is accepted.
         c.Cleartext_Backend_Target = {"127.0.0.1:65535", "[::1]:1", "idx.example.net", "idx:ingest"};
         c.Encrypted_Backend_Target = {"10.0.0.1"};
         c.Cache_Depth = 1000000;
         // 1 << 30 is 1073741824, the top of the Max-Ingest-Cache range.
         c.Max_Ingest_Cache = int64_t{1} << 30;
         // 8760h, the top of the range for both durations, is accepted.
         c.Connection_Timeout = "8760h";
         c.Stats_Sample_Interval = "8760h";
       },
       [](const IngestConfig& c) { EXPECT_EQ(c.Cache_Depth, 1000000); }},
      {"cache path gives cache size", [](IngestConfig& c) { c.Ingest_Cache_Path = "/var/cache/x"; },
       [](const IngestConfig& c) { EXPECT_EQ(c.Max_Ingest_Cache, 1000); }},
      {"cache size kept",
       [](IngestConfig& c) {
         c.Ingest_Cache_Path = "/var/cache/x";
         c.Max_Ingest_Cache = 5;
       },
       [](const IngestConfig& c) { EXPECT_EQ(c.Max_Ingest_Cache, 5); }},
      {"empty log level", [](IngestConfig& c) { c.Log_Level = "  "; },
       [](const IngestConfig& c) { EXPECT_EQ(c.LogLevel(), "ERROR"); }},
      {"udp target",
       [](IngestConfig& c) {
         c.Log_File.clear();
         c.Log_UDP_Target = "127.0.0.1:514";
       },
       [](const IngestConfig& c) { EXPECT_EQ(c.Log_UDP_Target, "127.0.0.1:514"); }},
      {"udp target ipv6",
       [](IngestConfig& c) {
         c.Log_File.clear();
         c.Log_UDP_Target = "[::1]:514";
       },
       [](const IngestConfig&) {}},
      {"uuid forms", [](IngestConfig& c) { c.Ingester_UUID = "URN:UUID:6ba7b810-9dad-11d1-80b4-00c04fd430c8"; },
       [](const IngestConfig& c) { EXPECT_TRUE(c.IngesterUUID().second); }},
      {"zero timeout", [](IngestConfig& c) { c.Connection_Timeout = "0s"; },
       [](const IngestConfig& c) { EXPECT_EQ(c.Timeout(), 0); }},
      {"log file /dev/null discards", [](IngestConfig& c) { c.Log_File = "/dev/null"; },
       [](const IngestConfig& c) { EXPECT_EQ(c.Log_File, "/dev/null"); }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    IngestConfig c = minimal();
    tc.edit(c);
    core::Error err = c.Verify();
    ASSERT_FALSE(err) << err.Message();
    tc.check(c);
  }
}

TEST_F(ConfigTest, SecretFile) {
  // A secret written inline is used and the file is not read, as the missing-file case shows.
  // Otherwise the file supplies the secret: the padded file yields " file secret ", so spaces
  // around the text survive.
  struct Case {
    std::string name;
    std::string secret;  // Ingest-Secret as written
    std::string file;    // Ingest-Secret-File
    std::string want;    // the secret after Verify, or the error
    core::Error is;
  };
  const Case cases[] = {
      {"file read and trimmed", "", "testdata/config_secret_padded", " file secret ", {}},
      // A file of nothing but line ends would leave the ingester without a
      // secret: it cannot authenticate, so the configuration is refused.
      {"blank file", "", "testdata/config_secret_blank",
       "Ingest-Secret value missing: Ingest-Secret-File \"testdata/config_secret_blank\" holds no secret",
       ErrMissingIngestSecret},
      {"written secret wins", "inline", "testdata/no-such-file", "inline", {}},
      {"missing file",
       "",
       "testdata/no-such-file",
       "Failed to load Ingest-Secret from Ingest-Secret-File \"testdata/no-such-file\" open testdata/no-such-file: "
       "No such file or directory",
       {}},
      {"directory",
       "",
       "testdata",
       "Failed to load Ingest-Secret from Ingest-Secret-File \"testdata\" \"testdata\" is not a regular file",
       {}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    IngestConfig c = minimal();
    c.Ingest_Secret = tc.secret;
    c.Ingest_Secret_File = tc.file;
    core::Error err = c.Verify();
    // On failure, want holds the expected message; on success, the expected secret.
    if (err) {
      EXPECT_EQ(err.Message(), tc.want);
      if (tc.is) {
        EXPECT_TRUE(core::Is(err, tc.is));
      }
    } else {
      EXPECT_EQ(c.Secret(), tc.want);
    }
  }
}

TEST_F(ConfigTest, LogDirectory) {
  // A missing directory is made, with its parents, private to the owner.
  IngestConfig c = minimal();
  c.Log_File = (dir_ / "a" / "b" / "ingest").string();
  ASSERT_FALSE(c.Verify());
  // The created directory must exist and have mode 0700.
  struct stat st {};
  ASSERT_EQ(stat((dir_ / "a" / "b").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A file where the directory should be.
  std::ofstream((dir_ / "plain").string()) << "x";
  c = minimal();
  c.Log_File = (dir_ / "plain" / "ingest.log").string();
  core::Error err = c.Verify();
  ASSERT_TRUE(err);
  EXPECT_EQ(err.Message(), "Log Location is not a directory");
}

TEST_F(ConfigTest, VerifyStopsAtFirstBadFallback) {
  // With its fields empty, the record is filled from the environment by Verify in turn. "on" is
  // not a boolean it accepts, so Verify stops there, leaving the secret it had already taken from
  // the environment.
  env_.Set("OSTRELIX_INGEST_SECRET", "from-env");
  env_.Set("OSTRELIX_ENABLE_COMPRESSION", "on");
  IngestConfig c;
  core::Error err = c.Verify();
  ASSERT_TRUE(err);
  EXPECT_EQ(err.Message(), "Unknown boolean value");
  EXPECT_EQ(c.Ingest_Secret, "from-env");  // filled before the failure
}

TEST_F(ConfigTest, Targets) {
  IngestConfig c;
  c.Cleartext_Backend_Target = {"10.0.0.1", "fe80::1"};
  c.Encrypted_Backend_Target = {"10.0.0.2:5000", "idx.example"};
  c.Pipe_Backend_Target = {"/run/idx.sock"};
  auto [targets, err] = c.Targets();
  ASSERT_FALSE(err);
  EXPECT_EQ(targets, (std::vector<std::string>{"tcp://10.0.0.1:4023", "tcp://[fe80::1]:4023", "tls://10.0.0.2:5000",
                                               "tls://idx.example:4024", "pipe:///run/idx.sock"}));
  IngestConfig none;
  EXPECT_TRUE(core::Is(none.Targets().err, ErrNoConnections));
}

TEST_F(ConfigTest, RateLimit) {
  struct Case {
    std::string text;
    int64_t want;
    std::string err;
  };
  // Empty text means no limit and no error. Mbit is 1048576 bits, so 10Mbit is 10485760. GBps
  // counts bytes, so 2GBps is 2 × 1073741824 × 8 = 17179869184 bits. Anything below 1048576 is
  // refused, including 1KBps (8192 bits), a bare 1048575, zero and negatives. "MBit" in mixed case
  // is not a known unit.
  const Case cases[] = {
      {"", 0, ""},
      {"10Mbit", 10485760, ""},
      {"1mbit", 1048576, ""},
      {"1KBps", 0, "Ingest cannot be limited below 1mbit"},
      {"1048575", 0, "Ingest cannot be limited below 1mbit"},
      {"0", 0, "Ingest cannot be limited below 1mbit"},
      {"-5Mbit", 0, "Ingest cannot be limited below 1mbit"},
      {"2GBps", 17179869184, ""},
      {"10MBit", 0, "strconv.ParseInt: parsing \"10MBit\": invalid syntax"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.text);
    IngestConfig c;
    c.Rate_Limit = tc.text;
    auto [rate, err] = c.RateLimit();
    EXPECT_EQ(rate, tc.want);
    EXPECT_EQ(err ? err.Message() : "", tc.err);
  }
}

TEST_F(ConfigTest, DurationAccessors) {
  struct Case {
    std::string text;
    core::Duration timeout;  // as Connection-Timeout
    core::Duration stats;    // as Stats-Sample-Interval
  };
  // Timeout trims spaces and gives 0 for negative or unreadable text. StatsSampleInterval returns
  // negative values as parsed and does not trim, so " 2s " gives 0.
  const Case cases[] = {
      {"", 0, 0},
      {"-5s", 0, -5 * core::Second},
      {"soon", 0, 0},
      {"1m", core::Minute, core::Minute},
      {" 2s ", 2 * core::Second, 0},  // only the timeout is trimmed
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.text);
    IngestConfig c;
    c.Connection_Timeout = tc.text;
    c.Stats_Sample_Interval = tc.text;
    EXPECT_EQ(c.Timeout(), tc.timeout);
    EXPECT_EQ(c.StatsSampleInterval(), tc.stats);
  }
}

TEST_F(ConfigTest, GlobalTimestampWindow) {
  IngestConfig c;
  c.Timestamp_Max_Past_Delta = "-2h";
  c.Timestamp_Max_Future_Delta = "90s";
  auto [w, err] = c.GlobalTimestampWindow();
  ASSERT_FALSE(err);
  // The past delta's sign is dropped: "-2h" gives two hours.
  EXPECT_EQ(w.MaxPastDelta, 2 * core::Hour);
  EXPECT_EQ(w.MaxFutureDelta, 90 * core::Second);

  c.Timestamp_Max_Past_Delta = "";
  // Empty text gives a zero bound.
  EXPECT_EQ(c.GlobalTimestampWindow().value.MaxPastDelta, 0);

  c.Timestamp_Max_Past_Delta = "1y";
  c.Timestamp_Max_Future_Delta = "1z";
  err = c.GlobalTimestampWindow().err;
  ASSERT_TRUE(err);
  EXPECT_EQ(err.Message(), "time: unknown unit \"y\" in duration \"1y\"");  // the past delta first
}

TEST_F(ConfigTest, UUIDs) {
  struct Case {
    std::string text;
    bool usable;
  };
  // The nil UUID is not usable. Hyphens, braces, upper case and the urn prefix are accepted forms,
  // while parentheses, a wrong separator or a missing digit fail. Any usable form prints in lower
  // case with hyphens.
  const Case cases[] = {
      {"", false},
      {"00000000-0000-0000-0000-000000000000", false},
      {"6ba7b8109dad11d180b400c04fd430c8", true},
      {"6BA7B810-9DAD-11D1-80B4-00C04FD430C8", true},
      {"{6ba7b810-9dad-11d1-80b4-00c04fd430c8}", true},
      {"urn:uuid:6ba7b810-9dad-11d1-80b4-00c04fd430c8", true},
      {"(6ba7b810-9dad-11d1-80b4-00c04fd430c8)", false},
      {"6ba7b810+9dad-11d1-80b4-00c04fd430c8", false},
      {"6ba7b810-9dad-11d1-80b4-00c04fd430c", false},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.text);
    IngestConfig c;
    c.Ingester_UUID = tc.text;
    auto [id, ok] = c.IngesterUUID();
    EXPECT_EQ(ok, tc.usable);
    if (ok) {
      EXPECT_EQ(id.String(), "6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    }
  }

  // New gives random version-4 UUIDs (high nibble of byte 6 is 4) that print and parse back
  // unchanged.
  UUID a = UUID::New(), b = UUID::New();
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.IsZero());
  EXPECT_EQ(a.bytes[6] >> 4, 4);  // version 4
  auto back = UUID::Parse(a.String());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, a);
}

TEST_F(ConfigTest, JSONForm) {
  IngestConfig c;
  // An empty record writes only these four keys; every other field, left at its zero value, is
  // omitted.
  EXPECT_EQ(c.JSON(), R"({"Disable_Self_Ingest":false,"Disable_Multithreading":false,)"
                      R"("Timestamp_Max_Past_Delta":"","Timestamp_Max_Future_Delta":""})");

  c = load("testdata/config_full.conf");
  c.Verify_Remote_Certificates = true;
  c.Ingest_Secret_File = "/etc/secret";
  std::string j = c.JSON();
  // The secret, the secret file and Verify_Remote_Certificates are left out of the JSON even when
  // set.
  EXPECT_EQ(j.find("Ingest_Secret"), std::string::npos) << j;
  EXPECT_EQ(j.find("Verify_Remote"), std::string::npos) << j;
  // Enable_Compression comes first, followed by the other fields in declaration order.
  EXPECT_EQ(j.rfind(R"({"Enable_Compression":true,"Ingester_Name":"edge-1",)", 0), 0u) << j;
  EXPECT_NE(j.find(R"("Cleartext_Backend_Target":["10.0.0.1","fe80::1"])"), std::string::npos) << j;
  EXPECT_NE(j.find(R"("Cache_Depth":64,)"), std::string::npos) << j;
  EXPECT_NE(j.find(R"("Label":"rack 7")"), std::string::npos) << j;
}

TEST_F(ConfigTest, CustomTimeFormats) {
  CustomTimeFormat empty;
  // An empty format map is valid.
  EXPECT_FALSE(empty.Validate());

  CustomTimeFormat formats;
  formats["dashes"] = TimeFormat{"2006-01-02 15:04:05", R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})", ""};
  formats["missing"] = std::nullopt;  // skipped
  EXPECT_FALSE(formats.Validate());

  timegrinder::TimeGrinder tg;
  ASSERT_FALSE(formats.LoadFormats(tg));
  EXPECT_NE(tg.GetProcessor("dashes"), nullptr);
  // The skipped entry is not registered with the grinder.
  EXPECT_EQ(tg.GetProcessor("missing"), nullptr);

  CustomTimeFormat bad;
  // A format with only a regex is refused as ErrMissingFormat by both Validate and LoadFormats.
  bad["nothing"] = TimeFormat{"", R"(\d+)", ""};
  core::Error err = bad.Validate();
  EXPECT_TRUE(core::Is(err, timegrinder::ErrMissingFormat)) << err.Message();
  timegrinder::TimeGrinder tg2;
  EXPECT_TRUE(core::Is(bad.LoadFormats(tg2), timegrinder::ErrMissingFormat));
}

}  // namespace
}  // namespace ingest::config
