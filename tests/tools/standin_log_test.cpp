// The stand-in log command, run as a child process: its output has the real
// command's shape (read back with the program's own event decoder), its
// arguments are those of the real command, and its knobs do what they say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "ingesters/varnetta/decode_all.h"
#include "ingesters/varnetta/decoder.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

// Declared here so runLog can pass the test's own environment on to the child.
extern char** environ;

namespace {

// out is the child's standard output. status is what Wait returns, and -1 until it is set.
struct Result {
  std::string out;
  int status = -1;
};

// Runs the stand-in with the test's environment and `env` on top.
Result runLog(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  // The case's variables are listed before the inherited ones.
  std::vector<std::string> envs = env;
  for (char** e = environ; *e != nullptr; ++e) envs.emplace_back(*e);
  testsupport::Child c(VARNETTA_LOG_PATH, args, "", envs);
  const int status = c.Wait();
  return {c.out, status};
}

using ingesters::varnetta::dectest::Decoded;

// The stand-in's output read back with the program's decoder.
Decoded decode(const std::string& out) { return ingesters::varnetta::dectest::decodeAll(out, 1 << 16); }

// Views the event's bytes as unsigned bytes, without copying, and asks the program's
// eventTimestamp for its time.
core::Result<core::Time> timeOf(const std::string& ev) {
  return ingesters::varnetta::eventTimestamp(std::span(reinterpret_cast<const uint8_t*>(ev.data()), ev.size()));
}

TEST(StandinLog, WritesTheRealCommandsShapes) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    size_t events;
    std::vector<std::string> preamble;
    std::string end;
  };
  // events counts what the decoder returns before it stops. In the filter case the predicate, each
  // process and the type are joined with AND into one preamble line. The garbage case yields two
  // events and then the decoder's error at '#'. The oversize case stops after the first event with
  // the size error.
  const Case cases[] = {
      {"json array", {"stream", "--style", "json"}, {"VARNETTA_LOG_COUNT=3", "VARNETTA_LOG_RATE=0"}, 3, {}, "EOF"},
      {"filter line first",
       {"stream", "--style", "json", "--level", "debug", "--predicate", "subsystem == \"x\"", "--process", "a",
        "--process", "b", "--type", "logEvent", "--source"},
       {"VARNETTA_LOG_COUNT=2", "VARNETTA_LOG_RATE=0"},
       2,
       {"Filtering the log data using \"subsystem == \"x\" AND process == \"a\" AND process == \"b\" AND eventType == "
        "\"logEvent\"\""},
       "EOF"},
      {"ndjson", {"stream", "--style", "ndjson"}, {"VARNETTA_LOG_COUNT=4", "VARNETTA_LOG_RATE=0"}, 4, {}, "EOF"},
      {"no events", {"stream", "--style", "json"}, {"VARNETTA_LOG_COUNT=0"}, 0, {}, "EOF"},
      {"garbage",
       {"stream", "--style", "json"},
       {"VARNETTA_LOG_GARBAGE=2", "VARNETTA_LOG_RATE=0"},
       2,
       {},
       "invalid character '#' looking for beginning of value"},
      {"oversize event",
       {"stream", "--style", "json"},
       {"VARNETTA_LOG_COUNT=3", "VARNETTA_LOG_RATE=0", "VARNETTA_LOG_OVERSIZE=1:17000000"},
       1,
       {},
       "event exceeds maximum size"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Result r = runLog(tc.args, tc.env);
    // Every case exits 0. The errors listed in end come from the decoder reading the output, not
    // from the command's exit status.
    EXPECT_EQ(r.status, 0);
    Decoded d = decode(r.out);
    EXPECT_EQ(d.events.size(), tc.events);
    EXPECT_EQ(d.preamble, tc.preamble);
    EXPECT_EQ(d.end.Message(), tc.end);
    for (const auto& ev : d.events) {
      auto [t, err] = timeOf(ev);
      EXPECT_FALSE(err) << err.Message();
      // Each decoded timestamp must lie within two minutes of the test's own clock.
      EXPECT_LT(std::abs(t.Unix() - ::time(nullptr)), 120);
    }
  }
}

TEST(StandinLog, PrettyJSONAndArgumentsAsGiven) {
  testsupport::TempDir dir;
  const std::string argsFile = dir.path() + "/args";
  // VARNETTA_LOG_ARGS_FILE makes the command write its arguments to that file, one per line. "a b"
  // must come back as a single argument.
  Result r = runLog({"stream", "--style", "json", "--predicate", "a b", "--source"},
                    {"VARNETTA_LOG_COUNT=2", "VARNETTA_LOG_RATE=0", "VARNETTA_LOG_ARGS_FILE=" + argsFile});
  ASSERT_EQ(r.status, 0);
  // As the real command: "[{", members one per line with " : ", "},{"
  // between events, "}]" at the end.
  EXPECT_NE(r.out.find("\n[{\n  \"timezoneName\" : \"\",\n"), std::string::npos) << r.out.substr(0, 200);
  EXPECT_NE(r.out.find("\n},{\n"), std::string::npos);
  // The output must end with exactly "\n}]".
  EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}]");
  EXPECT_NE(r.out.find("\"source\" : {\"symbol\""), std::string::npos);
  EXPECT_EQ(testsupport::ReadLines(argsFile),
            (std::vector<std::string>{"stream", "--style", "json", "--predicate", "a b", "--source"}));

  Result nd = runLog({"stream", "--style", "ndjson"}, {"VARNETTA_LOG_COUNT=1", "VARNETTA_LOG_RATE=0"});
  // In ndjson the slashes of the path are escaped as "\/".
  EXPECT_NE(nd.out.find("\"processImagePath\":\"\\/usr\\/libexec\\/netd\""), std::string::npos) << nd.out;

  Result nots = runLog({"stream", "--style", "json"},
                       {"VARNETTA_LOG_COUNT=1", "VARNETTA_LOG_RATE=0", "VARNETTA_LOG_NO_TIMESTAMP=1"});
  Decoded d = decode(nots.out);
  ASSERT_EQ(d.events.size(), 1u);
  // Without a timestamp the event still decodes, but eventTimestamp reports errNoEventTimestamp.
  EXPECT_TRUE(core::Is(timeOf(d.events[0]).err, ingesters::varnetta::errNoEventTimestamp));
}

TEST(StandinLog, RepeatWritesTheFirstEventAgainInBothStyles) {
  for (const char* style : {"json", "ndjson"}) {
    SCOPED_TRACE(style);
    Result r =
        runLog({"stream", "--style", style}, {"VARNETTA_LOG_COUNT=5", "VARNETTA_LOG_RATE=0", "VARNETTA_LOG_REPEAT=1"});
    ASSERT_EQ(r.status, 0);
    Decoded d = decode(r.out);
    EXPECT_EQ(d.end.Message(), "EOF");
    ASSERT_EQ(d.events.size(), 5u);
    // Every event must equal the first one byte for byte.
    for (const auto& ev : d.events) EXPECT_EQ(ev, d.events[0]);
  }
}

TEST(StandinLog, RefusesWhatTheRealCommandWouldNot) {
  // Each argument list must exit with status 64 and write nothing to standard output: no
  // arguments, an unknown subcommand, --style without a value, an unknown flag, an unknown style,
  // an unknown level.
  for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                {"show"},
                                                                {"stream", "--style"},
                                                                {"stream", "--bogus"},
                                                                {"stream", "--style", "yaml"},
                                                                {"stream", "--level", "loud"}}) {
    Result r = runLog(args, {});
    // 64 is the exit status expected for every refused argument list.
    EXPECT_EQ(r.status, 64);
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
