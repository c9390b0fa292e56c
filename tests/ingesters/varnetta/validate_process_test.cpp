// -validate on the built program: every error that building a chain can
// meet is reported by the check, with the section's name, so that a
// configuration the check passes also starts; and the bounds of sizes and
// ports that the check enforces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace ingesters::varnetta {
namespace {

using testsupport::Child;

struct Row {
  const char* name;     // also the preprocessor's section name
  std::string section;  // the section's keys ("" for none)
  std::string want;     // what the verdict holds after the section's name
  std::string global;   // extra [Global] lines
};

class ValidateProcess : public ::testing::Test {
 protected:
  // A configuration of one stream whose chain is the row's section.
  std::string write(const Row& r) {
    std::string body = "[Global]\nIngest-Secret=s\nCleartext-Backend-Target=127.0.0.1:1\n" + r.global +
                       "[Stream \"system\"]\nTag-Name=macos\n";
    if (!r.section.empty()) {
      body += std::string("Preprocessor=") + r.name + "\n[Preprocessor \"" + r.name + "\"]\n" + r.section;
    }
    return dir_.Write(std::string(r.name) + ".conf", body);
  }
  std::unique_ptr<Child> start(const std::string& path) {
    return std::make_unique<Child>(VARNETTA_BIN, std::vector<std::string>{"-validate", "-config-file", path,
                                                                          "-config-overlays", dir_.path() + "/none.d"});
  }
  // The verdict line and exit status of -validate on `path`.
  std::pair<int, std::string> validate(const std::string& path) {
    auto ch = start(path);
    const int status = ch->Wait();
    return {status, ch->out + ch->err};
  }
  // Each row refused with its words; a few checks run at once.
  void expectRefused(std::span<const Row> rows) {
    constexpr size_t kAtOnce = 4;
    for (size_t i = 0; i < rows.size(); i += kAtOnce) {
      std::vector<std::unique_ptr<Child>> running;
      for (size_t j = i; j < std::min(rows.size(), i + kAtOnce); ++j) running.push_back(start(write(rows[j])));
      for (size_t j = 0; j < running.size(); ++j) {
        const Row& r = rows[i + j];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(running[j]->Wait(), 255) << running[j]->out << running[j]->err;
        const std::string out = running[j]->out + running[j]->err;
        EXPECT_NE(out.find(r.want), std::string::npos) << out;
      }
    }
  }
  testsupport::TempDir dir_;
};

// Errors met only while a chain is built (expressions compiled, files read,
// tag names negotiated, bounds made, programs compiled): start-up ends on
// each with "failed to start streams", so the check must refuse them.
TEST_F(ValidateProcess, EveryBuildTimeErrorFailsValidate) {
  const std::string badGo = dir_.Write("bad.go", "package main\n\nfunc main() {\n\tvar x int = \"s\"\n}\n");
  const std::string vals = dir_.Write("values.txt", "a\n");
  const std::string built = "stream \"system\": preprocessor construction error: ";
  const Row rows[] = {
      {"zeek", "Type = corelight\nTimestamp-Max-Future-Delta = 0s\n",
       built + "zeek invalid Timestamp-Max-Future-Delta \"0s\": delta must be non-zero"},
      {"ts-empty", "Type = regextimestamp\n", built + "ts-empty Empty regular expression"},
      {"ts-no-name", "Type = regextimestamp\nRegex = x\n", built + "ts-no-name Empty TS-Match-Name"},
      {"ts-regex", "Type = regextimestamp\nRegex = \"(?P<t>x\"\nTS-Match-Name = t\n",
       built + "ts-regex error parsing regexp: missing closing ): `(?P<t>x`"},
      {"ts-group", "Type = regextimestamp\nRegex = \"(?P<a>x)\"\nTS-Match-Name = t\n",
       built + "ts-group Specified TS-Match-Name=t not found in regular expression: (?P<a>x)"},
      {"ts-format",
       "Type = regextimestamp\nRegex = \"(?P<t>x)\"\nTS-Match-Name = t\nTimestamp-Format-Override = NoSuch\n",
       built + "ts-format override \"NoSuch\" not found"},
      {"ts-zone", "Type = regextimestamp\nRegex = \"(?P<t>x)\"\nTS-Match-Name = t\nTimezone-Override = No/Such_Zone\n",
       built + "ts-zone unknown time zone No/Such_Zone"},
      {"csv-tag", "Type = csvrouter\nRoute-Extraction = 1\nRoute = a:bad tag\n",
       built + "csv-tag Failed to get tag bad tag for a: Forbidden character in tag"},
      {"rx-router-group", "Type = regexrouter\nRegex = \"(?P<a>x)\"\nRoute-Extraction = b\nRoute = x:y\n",
       built + "rx-router-group Regular expression does not provide b"},
      {"rx-router-regex", "Type = regexrouter\nRegex = \"(?P<a>x\"\nRoute-Extraction = a\nRoute = x:y\n",
       built + "rx-router-regex error parsing regexp: missing closing ): `(?P<a>x`"},
      {"rx-router-tag", "Type = regexrouter\nRegex = \"(?P<a>x)\"\nRoute-Extraction = a\nRoute = x:bad tag\n",
       built + "rx-router-tag Failed to get tag bad tag for x: Forbidden character in tag"},
      {"src-file", "Type = srcrouter\nRoute-File = " + dir_.path() + "/no-routes\n",
       built + "src-file open " + dir_.path() + "/no-routes: no such file or directory"},
      {"src-tag", "Type = srcrouter\nRoute = 10.0.0.1:bad tag\n", built + "src-tag Forbidden character in tag"},
      {"json-router-tag", "Type = jsonrouter\nRoute-Key = a\nRoute = x:bad tag\n",
       built + "json-router-tag Failed to get tag bad tag for x: Forbidden character in tag"},
      {"tag-router-rule", "Type = tagrouter\nRoute = a\n", built + "tag-router-rule Invalid route definition: a"},
      {"tag-router-tag", "Type = tagrouter\nRoute = a:bad tag\n",
       built + "tag-router-tag invalid destination tag \"bad tag\" Forbidden character in tag"},
      {"filter-file", "Type = jsonfilter\nField-Filter = a," + dir_.path() + "/no-values\n",
       built + "filter-file open " + dir_.path() + "/no-values: no such file or directory"},
      {"filter-action", "Type = jsonfilter\nField-Filter = a," + vals + "\nMatch-Action = maybe\n",
       built + "filter-action Match-Action must be either 'pass' or 'drop' (default pass)"},
      {"split-path", "Type = jsonarraysplit\nExtraction = a.b,c\n",
       built + "split-path jsonarraysplit only supports a single extraction"},
      {"extract-strict", "Type = jsonextract\nExtractions = a\nStrict-Extraction = true\n",
       built + "extract-strict Strict-Extraction requires Drop-Misses=true"},
      {"dup-rate",
       "Type = ostrelixforwarder\nIngest-Secret = s\nCleartext-Backend-Target = 127.0.0.1:1\nRate-Limit = 1kbit\n",
       built + "dup-rate Ingest cannot be limited below 1mbit"},
      // A plugin program is compiled, not run: its compile error names the
      // file, line and column.
      {"prog", "Type = plugin\nPlugin-Path = " + badGo + "\n",
       built + "prog bad.go:4:14: cannot use \"s\" (untyped string constant) as int value in variable declaration"},
  };
  expectRefused(rows);
}

// Sizes, counts, durations and ports the check bounds, each refused with
// the key and its limit (a buffer of 100000000 MiB once ended start-up with
// an uncaught allocation failure; a port above 65535 was cut to 16 bits).
TEST_F(ValidateProcess, BoundsAndPortsAreRefused) {
  const std::string bad = "config invalid: ";
  const Row rows[] = {
      {"unzip", "Type = gzip\nMin-Buff-MB = 100000000\n",
       "unzip " + bad + "Min-Buff-MB 100000000 is out of range (0 to 1024)"},
      {"flows", "Type = vpc\nMax-Buff-MB = 100000000\n",
       "flows " + bad + "Max-Buff-MB 100000000 is out of range (0 to 1024)"},
      {"ise", "Type = cisco_ise\nMax-Multipart-Buffer = 1099511627776\n",
       "ise " + bad + "Max-Multipart-Buffer 1099511627776 is out of range (0 to 1073741824)"},
      {"fwd-buffer", "Type = forwarder\nTarget = 127.0.0.1:514\nBuffer = 100000000000\n",
       "fwd-buffer " + bad + "Buffer 100000000000 is out of range (0 to 1048576)"},
      {"embed", "Type = vector\nModel = m\nEndpoint = http://127.0.0.1:8080/v1\nRetry-Attempts = 1000000000\n",
       "embed " + bad + "Retry-Attempts 1000000000 is out of range (0 to 100)"},
      {"ring", "Type = persistent-buffer\nFilename = " + dir_.path() + "/ring\nBufferSize = 2TB\n",
       "ring " + bad + "BufferSize 2199023255552 is out of range (0 to 1099511627776)"},
      {"fwd-port", "Type = forwarder\nTarget = 127.0.0.1:99999\n",
       "fwd-port " + bad + "Invalid Target \"127.0.0.1:99999\": port 99999 is outside 1-65535"},
      {"fwd-udp-port", "Type = forwarder\nProtocol = udp\nTarget = 127.0.0.1:0\n",
       "fwd-udp-port " + bad + "Invalid Target \"127.0.0.1:0\": port 0 is outside 1-65535"},
      {"dup-port", "Type = ostrelixforwarder\nIngest-Secret = s\nCleartext-Backend-Target = 127.0.0.1:70000\n",
       "dup-port " + bad + "Invalid Cleartext-Backend-Target \"127.0.0.1:70000\": port 70000 is outside 1-65535"},
      {"embed-port", "Type = vector\nModel = m\nEndpoint = http://127.0.0.1:99999/v1\n",
       "embed-port " + bad + "invalid endpoint in vector config"},
      {"cleartext", "", "Invalid Cleartext-Backend-Target \"127.0.0.1:108637\": port 108637 is outside 1-65535",
       "Cleartext-Backend-Target=127.0.0.1:108637\n"},
      {"encrypted", "", "Invalid Encrypted-Backend-Target \"[::1]:65536\": port 65536 is outside 1-65535",
       "Encrypted-Backend-Target=[::1]:65536\n"},
      {"udp-log", "", "Invalid Log-UDP-Target \"127.0.0.1:70000\" port 70000 is invalid",
       "Log-UDP-Target=127.0.0.1:70000\n"},
      {"depth", "", "Cache-Depth 10000000000 is out of range (0 to 1000000)", "Cache-Depth=10000000000\n"},
      {"cache-size", "", "Max-Ingest-Cache 9223372036854775807 is out of range (0 to 1073741824)",
       "Max-Ingest-Cache=9223372036854775807\n"},
      {"timeout", "", "Connection-Timeout 2562047h0m0s is out of range (0s to 8760h0m0s)",
       "Connection-Timeout=2562047h\n"},
  };
  expectRefused(rows);
}

// A configuration the check passes: one of each type that builds without
// anything outside, with the routers' tags and the program compiled.
TEST_F(ValidateProcess, AValidChainPassesWithoutStartingAnything) {
  // The program would leave a file behind if it ran.
  const std::string mark = dir_.path() + "/ran";
  const std::string prog = dir_.Write(
      "mark.go", "package main\n\nimport \"os\"\n\nfunc main() {\n\tos.WriteFile(\"" + mark + "\", nil, 0600)\n}\n");
  const std::string path = dir_.Write(
      "all.conf",
      "[Global]\nIngest-Secret=s\nCleartext-Backend-Target=127.0.0.1:1\n"
      "[Stream \"system\"]\nTag-Name=macos\nPreprocessor=ts\nPreprocessor=csv\nPreprocessor=fwd\nPreprocessor=prog\n"
      "Preprocessor=ring\n"
      "[Preprocessor \"ts\"]\nType=regextimestamp\nRegex=\"(?P<t>\\\\d+)\"\nTS-Match-Name=t\n"
      "[Preprocessor \"csv\"]\nType=csvrouter\nRoute-Extraction=1\nRoute=a:web\n"
      // Not Non-Blocking: building would dial (nobody listens on port 1).
      "[Preprocessor \"fwd\"]\nType=forwarder\nTarget=127.0.0.1:1\nTag=web\n"
      "[Preprocessor \"prog\"]\nType=plugin\nPlugin-Path=" +
          prog + "\n[Preprocessor \"ring\"]\nType=persistent-buffer\nFilename=" + dir_.path() +
          "/ring\nBufferSize=1MB\n");
  auto [status, out] = validate(path);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out, path + " is valid\n");
  EXPECT_FALSE(std::filesystem::exists(mark));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/ring"));
}

}  // namespace
}  // namespace ingesters::varnetta
