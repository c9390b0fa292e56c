// Records written by real producers (util-linux logger, rsyslog's
// templates), parsed and compared with what the producer was told to send;
// see testdata/SOURCES.md.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/gotime.h"
#include "support/udp_receiver.h"
#include "syslogparser/syslogparser.h"

namespace syslogparser {
namespace {

core::Time pinned() { return core::Time::Date(2026, 6, 15, 12, 0, 0, 0, core::Location::UTC()); }

// The parts of `rec` as one JSON object (or {"error": text}).
nlohmann::json parse(std::string_view rec) {
  auto [kind, err] = DetectRFC(rec);
  if (err) return {{"error", err.Message()}};
  LogParts lp;
  if (kind == RFC::RFC_5424) {
    rfc5424::Parser p(rec, rec.size());
    if (core::Error e = p.Parse()) return {{"error", e.Message()}};
    lp = PartsOf(p);
  } else {
    rfc3164::Parser p(rec, rec.size(), core::Location::UTC(), pinned);
    if (core::Error e = p.Parse()) return {{"error", e.Message()}};
    lp = PartsOf(p);
  }
  nlohmann::json j = {{"Priority", lp.Priority},
                      {"Hostname", std::string(lp.Hostname)},
                      {"Appname", std::string(lp.Appname)},
                      {"Message", std::string(lp.Message)},
                      {"zero", lp.Timestamp.IsZero()}};
  if (lp.Has(Part::ProcID)) j["ProcID"] = std::string(lp.ProcID);
  if (lp.Has(Part::MsgID)) j["MsgID"] = std::string(lp.MsgID);
  if (lp.Has(Part::StructuredData)) j["StructuredData"] = std::string(lp.StructuredData);
  return j;
}

// Compares the parts we expect with what was parsed.
void expectParts(const nlohmann::json& want, const nlohmann::json& got) {
  if (want.contains("error")) {
    EXPECT_EQ(got.value("error", ""), want["error"].get<std::string>());
    return;
  }
  ASSERT_FALSE(got.contains("error")) << got["error"];
  for (const auto& [k, v] : want.items()) {
    if (k == "StructuredDataHas") {
      for (const auto& el : v) {
        EXPECT_NE(got.value("StructuredData", "").find("[" + el.get<std::string>() + "]"), std::string::npos) << el;
      }
    } else if (k == "Timestamp") {
      EXPECT_TRUE(got["zero"].get<bool>());
    } else {
      EXPECT_EQ(got[k], v) << k;
    }
  }
}

// RFC 6587 octet counting: "LEN SP RECORD".
std::string unframe(const std::string& rec) {
  const size_t sp = rec.find(' ');
  EXPECT_NE(sp, std::string::npos);
  EXPECT_EQ(std::stoul(rec.substr(0, sp)), rec.size() - sp - 1);
  return rec.substr(sp + 1);
}

// The records of the fixture file, unframed.
std::vector<std::string> fixtureRecords() {
  std::vector<std::string> out;
  std::ifstream in("testdata/records.jsonl");
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line)["record"].get<std::string>());
  return out;
}

// ---- Limits --------------------------------------------------------------------------------

const char* const kRecords[] = {
    "<34>Oct 11 22:14:15 mymachine su: 'su root' failed for lonvick on /dev/pts/8",
    "<13>Feb  5 17:32:18 10.0.0.99 myTag[123]: Use the BFG!",
    "<13>Feb 05 17:32:18 host :x y",
    "<165>1 2003-08-24T05:14:15.000003-07:00 192.0.2.1 myproc 8710 - - %% It's time to make the do-nuts.",
    R"(<165>1 2003-10-11T22:14:15.003Z mymachine.example.com evntslog - ID47 [exampleSDID@32473 iut="3" eventSource="Application"][examplePriority@32473 class="high"] An application event)",
    R"(<13>1 - h a - - [x k="a\] b"] msg)",
};

// What one parse gives, as text, for comparing parses.
std::string describe3164(std::string_view buf, size_t l) {
  rfc3164::Parser p(buf, l, core::Location::UTC(), pinned);
  if (core::Error err = p.Parse()) return "error " + err.Message();
  return std::string(p.Hostname()) + "|" + std::string(p.Tag()) + "|" + std::string(p.Content()) + "|" +
         p.Timestamp().FormatRFC3339Nano();
}
std::string describe5424(std::string_view buf, size_t l) {
  rfc5424::Parser p(buf, l);
  if (core::Error err = p.Parse()) return "error " + err.Message();
  return std::string(p.Hostname()) + "|" + std::string(p.AppName()) + "|" + std::string(p.ProcId()) + "|" +
         std::string(p.MsgId()) + "|" + std::string(p.StructuredData()) + "|" + std::string(p.Message()) + "|" +
         p.Timestamp().FormatRFC3339Nano();
}

// Every record cut at every length, and parsed under every limit: the result
// never depends on the bytes at or past the limit, and a buffer that ends at
// the limit is never read past (the sanitizers watch the exact-size copy).
TEST(Limits, NothingAtOrPastTheLimitIsRead) {
  std::vector<std::string> recs(std::begin(kRecords), std::end(kRecords));
  for (const std::string& r : fixtureRecords()) recs.push_back(r);
  ASSERT_GT(recs.size(), std::size(kRecords));
  for (const std::string& full : recs) {
    for (size_t l = 0; l <= full.size(); ++l) {
      SCOPED_TRACE(full + " @ " + std::to_string(l));
      std::unique_ptr<char[]> exact(new char[l + 1]);
      std::memcpy(exact.get(), full.data(), l);
      const std::string_view cut(exact.get(), l);
      for (const std::string& tail : {std::string("X]\" y"), std::string(" ] ["), std::string(40, 'z')}) {
        const std::string other = full.substr(0, l) + tail;
        EXPECT_EQ(describe5424(full, l), describe5424(other, l));
        EXPECT_EQ(describe3164(full, l), describe3164(other, l));
      }
      const std::string r5 = describe5424(cut, l);
      const std::string r3 = describe3164(cut, l);
      // A cut record fails with an error of its own or parses.
      EXPECT_TRUE(r5.rfind("error ", 0) != 0 || r5.size() > 6);
      EXPECT_TRUE(r3.rfind("error ", 0) != 0 || r3.size() > 6);
      (void)DetectRFC(cut);
    }
  }
}

TEST(SyslogFixtures, RecordsOfRealProducers) {
  std::ifstream in("testdata/records.jsonl");
  ASSERT_TRUE(in) << "testdata/records.jsonl";
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    const auto row = nlohmann::json::parse(line);
    std::string rec = row["record"].get<std::string>();
    SCOPED_TRACE(row["source"].get<std::string>() + " " + row["name"].get<std::string>() + ": " + rec);
    if (row["framing"] == "octet") rec = unframe(rec);
    expectParts(row["want"], parse(rec));
    ++n;
  }
  EXPECT_GT(n, 0);
}

// Where util-linux logger is installed: records it sends now parse into
// the parts it was told to send.
TEST(SyslogFixtures, LiveLoggerRecords) {
  if (std::system("logger --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no logger";
  testsupport::UdpReceiver rx;
  const std::string port = rx.Target().substr(rx.Target().find(':') + 1);
  struct Case {
    std::string opts, msg;
    nlohmann::json want;
  } cases[] = {
      {"--rfc3164 -t live3164 -p local0.warning",
       "a live record",
       {{"Appname", "live3164"}, {"Priority", 132}, {"Message", "a live record"}}},
      {"--rfc5424 -t live5424 --msgid M1 -p user.err",
       "another one",
       {{"Appname", "live5424"}, {"Priority", 11}, {"MsgID", "M1"}, {"Message", "another one"}}},
      {"--rfc5424 -t live5424 --sd-id q@1 --sd-param 'k=\"x\\] y\"'",
       "quoted",
       {{"Appname", "live5424"}, {"Message", "quoted"}, {"StructuredDataHas", {"q@1 k=\"x\\] y\""}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opts);
    const std::string cmd = "logger -n 127.0.0.1 -P " + port + " -d " + c.opts + " '" + c.msg + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto rec = rx.Recv(10000);
    ASSERT_TRUE(rec);
    expectParts(c.want, parse(*rec));
  }
}

}  // namespace
}  // namespace syslogparser
