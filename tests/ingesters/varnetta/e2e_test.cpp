// The program end to end: the built `varnetta` runs the stand-in log
// command, turns its events into entries and sends them to the in-process
// test indexer. The cases show that every event of a run becomes exactly one
// entry with the stream's tag, time, source and host; that nothing is lost
// when the indexer goes away for a while and comes back on the same address
// (the disk cache holding what cannot be sent meanwhile); and that the quit
// signal leaves no log command running, whatever state it is in.
//
// The stand-in numbers its events from 0 in every run ("event N from P:
// ..." in "eventMessage") and takes its knobs from the environment, which
// the program passes on to it. A named pipe as its arguments file holds each
// run at its start until the test reads from it: a test lets the runs it
// wants through, and every later run (a restart) stays blocked, producing
// nothing, until the program kills it.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "buffer/buffer.h"
#include "client/types/stream.h"
#include "core/ip.h"
#include "ingest/api.h"
#include "ingest/entry/entry.h"
#include "ingest/entry/timestamp.h"
#include "ingest/muxer_e2e_util.h"
#include "ingesters/varnetta/process_util.h"
#include "support/child_process.h"
#include "support/plugin_case.h"
#include "support/record_stream.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingesters::varnetta {
namespace {

using proctest::waitFile;
using testsupport::Child;
using testsupport::WaitFor;
using ojson = nlohmann::ordered_json;

// ---- Waiting --------------------------------------------------------------------------------

// The usual bound of a wait (a safety net, never a measure of speed) and how
// often it looks.
constexpr core::Duration kEndToEndWait = testsupport::kPatience;
constexpr core::Duration kWaitEvery = 20 * core::Millisecond;

// ---- The stand-in's runs ----------------------------------------------------------------------

// A named pipe given to the stand-in as VARNETTA_LOG_ARGS_FILE. The stand-in
// writes its arguments there before its first event, so opening the pipe for
// writing holds each run until a reader is there.
class ArgsGate {
 public:
  explicit ArgsGate(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path_ << ": " << std::strerror(errno);
  }
  const std::string& path() const { return path_; }

  // Lets `runs` runs through and returns their argument lists in the order
  // they came (fewer when the time limit passes first). Runs that arrive
  // afterwards stay blocked. Each run writes its short list in one piece,
  // which a pipe never interleaves with another writer's.
  std::vector<std::vector<std::string>> Admit(size_t runs) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
      ADD_FAILURE() << "open " << path_ << ": " << std::strerror(errno);
      return {};
    }
    std::string text;
    std::vector<std::vector<std::string>> lists;
    const auto parse = [&] {
      lists.clear();
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) {
        if (line == "stream") lists.emplace_back();
        if (!lists.empty()) lists.back().push_back(line);
      }
    };
    (void)WaitFor(
        [&] {
          char buf[65536];
          for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
          parse();
          return lists.size() >= runs;
        },
        kEndToEndWait, 5 * core::Millisecond);
    ::close(fd);
    return lists;
  }

 private:
  std::string path_;
};

// Process ids of the running stand-ins whose arguments hold `marker` (each
// test puts its temporary directory into every stream's Predicate). The
// bracket keeps the pattern from matching the shell that runs pgrep.
std::vector<long> standins(const std::string& marker) {
  const std::string cmd = "pgrep -f '[v]arnetta-log stream .*" + marker + "'";
  std::vector<long> pids;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) {
    ADD_FAILURE() << "popen " << cmd;
    return pids;
  }
  long pid = 0;
  while (std::fscanf(p, "%ld", &pid) == 1) pids.push_back(pid);
  ::pclose(p);
  return pids;
}

// ---- What the entries hold --------------------------------------------------------------------

// Nanoseconds since the Unix epoch.
int64_t unixNanos(const ingest::entry::Timestamp& ts) {
  return (ts.Sec - ingest::entry::kUnixToInternal) * 1000000000 + ts.Nsec;
}

// The unified log's time form "2026-12-14 13:16:51.123456-0800" as
// nanoseconds since the Unix epoch; nullopt when the text has another form.
std::optional<int64_t> parseLogTime(const std::string& s) {
  int y, mo, d, h, mi, sec, consumed = 0;
  char frac[16] = {}, zone[8] = {};
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%15[0-9]%7[-+0-9]%n", &y, &mo, &d, &h, &mi, &sec, frac, zone,
                  &consumed) != 8 ||
      static_cast<size_t>(consumed) != s.size() || std::string_view(zone).size() != 5) {
    return std::nullopt;
  }
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = sec;
  const int64_t local = ::timegm(&t);
  int64_t nanos = 0;
  for (size_t i = 0; i < 9; ++i) nanos = nanos * 10 + (i < std::strlen(frac) ? frac[i] - '0' : 0);
  const int offset = ((zone[1] - '0') * 10 + (zone[2] - '0')) * 3600 + ((zone[3] - '0') * 10 + (zone[4] - '0')) * 60;
  return (local - (zone[0] == '-' ? -offset : offset)) * 1000000000 + nanos;
}

// The stand-in's event number and process name from "event N from P: ...".
std::optional<std::pair<uint64_t, std::string>> eventId(const std::string& message) {
  unsigned long long n = 0;
  char proc[64] = {};
  if (std::sscanf(message.c_str(), "event %llu from %63[^:]:", &n, proc) != 2) return std::nullopt;
  return std::pair<uint64_t, std::string>{n, proc};
}

// The entry's `host` value when it is text.
std::optional<std::string> hostValue(const ingest::entry::Entry& e) {
  auto v = e.GetEnumeratedValue("host");
  if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
  return std::get<std::string>(*v);
}

std::string hostname() {
  char buf[HOST_NAME_MAX + 1] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) ADD_FAILURE() << "gethostname: " << std::strerror(errno);
  return buf;
}

// The entries of one tag.
std::vector<testindexer::Received> withTag(const std::vector<testindexer::Received>& all, const std::string& tag) {
  std::vector<testindexer::Received> out;
  for (const auto& r : all) {
    if (r.tag == tag) out.push_back(r);
  }
  return out;
}

// How often each event number arrived among `entries`, read from the
// message at the front of each entry's data (compact JSON: that form is
// checked where entries are looked at one by one); a failure for data
// without one.
std::map<uint64_t, size_t> eventCounts(const std::vector<testindexer::Received>& entries) {
  static constexpr std::string_view kMessage = "\"eventMessage\":\"";
  std::map<uint64_t, size_t> seen;
  for (const auto& r : entries) {
    const std::string_view data = r.ent->Data.view();
    const size_t at = data.find(kMessage);
    const auto id =
        at == std::string_view::npos ? std::nullopt : eventId(std::string(data.substr(at + kMessage.size(), 100)));
    if (!id) {
      ADD_FAILURE() << "not an event of the stand-in: " << data.substr(0, 200);
      continue;
    }
    ++seen[id->first];
  }
  return seen;
}

// The lines of `text` holding every one of `parts`.
std::vector<std::string> linesWith(const std::string& text, const std::vector<std::string>& parts) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (std::all_of(parts.begin(), parts.end(),
                    [&](const std::string& p) { return line.find(p) != std::string::npos; })) {
      out.push_back(line);
    }
  }
  return out;
}

// ---- The program ------------------------------------------------------------------------------

// A half-hour zone west of UTC for the stand-in's times, so an offset read
// wrongly (or taken as the runner's own zone) shows.
constexpr const char* kZone = "TZ=<-0830>8:30";

// The indexer's target without its scheme.
std::string address(const std::string& target) { return target.substr(target.find("://") + 3); }

// One run of the program, with a fresh directory for its configuration, its
// log file and the stand-in's gate.
class ProgramRun {
 public:
  ProgramRun() : gate_(dir_.path() + "/args") {}

  ArgsGate& gate() { return gate_; }
  std::string log() const { return dir_.path() + "/varnetta.log"; }
  std::string logText() const { return testsupport::ReadFile(log()); }
  // Writes a file into the run's directory; its path.
  std::string write(const std::string& name, const std::string& text) const { return dir_.Write(name, text); }
  // A Predicate that puts the run's directory into the command's
  // arguments, where `Standins` finds it.
  std::string predicate(const std::string& member) const { return member + " CONTAINS " + dir_.path(); }

  // Writes the configuration (the global section for `target` with the log
  // file, `extra` global keys, then the stream sections) and starts the
  // program with the stand-in's knobs in `env`; the gate is added to them.
  void Start(const std::string& target, const std::string& extra, const std::string& streams,
             std::vector<std::string> env) {
    const std::string conf =
        dir_.Write("main.conf", "[Global]\nIngest-Secret=IngestSecrets\nCleartext-Backend-Target=" + target +
                                    "\nLog-Level=INFO\nLog-File=" + log() + "\n" + extra + streams);
    env.push_back("VARNETTA_LOG_ARGS_FILE=" + gate_.path());
    child_ = std::make_unique<Child>(
        VARNETTA_BIN, std::vector<std::string>{"-config-file", conf, "-config-overlays", dir_.path() + "/none.d"}, "",
        env);
  }
  // The stand-ins of this run still running.
  size_t Standins() const { return standins(dir_.path()).size(); }

  // Sends the quit signal: the program must end with status 0, having
  // logged no restart after the signal and left no log command running.
  void Quit() {
    const size_t restarts = linesWith(logText(), {"log stream stopped, restarting"}).size();
    child_->Signal(SIGTERM);
    EXPECT_EQ(child_->Wait(), 0) << child_->err;
    const std::string text = logText();
    EXPECT_NE(text.find("] exiting"), std::string::npos) << text;
    EXPECT_EQ(linesWith(text, {"log stream stopped, restarting"}).size(), restarts) << text;
    EXPECT_EQ(standins(dir_.path()), std::vector<long>{}) << "log commands left running";
  }

 private:
  testsupport::TempDir dir_{"vne2e"};
  ArgsGate gate_;
  std::unique_ptr<Child> child_;
};

TEST(VarnettaEndToEnd, EveryEventBecomesOneEntry) {
  constexpr uint64_t kEvents = 500;
  const std::string host = hostname();
  ASSERT_FALSE(host.empty());
  struct Row {
    const char* name;
    std::string globalExtra;
    bool eventTimes;       // the stand-in writes each event's "timestamp"
    bool hostAttached;     // entries carry `host`
    std::string otherSrc;  // SRC of the stream without its own Source-Override
  } rows[] = {
      // Without any override the muxer gives the entry the connection's
      // own address.
      {"host attached, the events' own times", "", true, true, "127.0.0.1"},
      {"host not attached, events without times, global source",
       "Disable-Hostname-Attach=true\nSource-Override=198.51.100.7\n", false, false, "198.51.100.7"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramRun run;
    auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
    ASSERT_FALSE(err) << err.Message();
    // Stream "apps" asks for a level, processes and a type (written in
    // capitals in the file) and has its own source; stream "system" asks
    // for the sources' locations and ignores the events' times.
    std::vector<std::string> env = {"VARNETTA_LOG_COUNT=" + std::to_string(kEvents), "VARNETTA_LOG_RATE=0", kZone};
    if (!row.eventTimes) env.push_back("VARNETTA_LOG_NO_TIMESTAMP=1");
    const int64_t before = unixNanos(ingest::entry::Timestamp::Now());
    run.Start(address(srv->Target()), row.globalExtra,
              "[Stream \"apps\"]\nTag-Name=macosapps\nLevel=Info\nPredicate=\"" + run.predicate("processImagePath") +
                  "\"\nProcess=alpha\nProcess=beta\nType=Activity\nSource-Override=192.0.2.1\n"
                  "[Stream \"system\"]\nTag-Name=macos\nPredicate=\"" +
                  run.predicate("senderImagePath") + "\"\nInclude-Source=true\nIgnore-Timestamps=true\n",
              env);

    // Each stream's first run, each value one argument.
    auto args = run.gate().Admit(2);
    std::sort(args.begin(), args.end());
    const std::vector<std::vector<std::string>> wantArgs = {
        {"stream", "--style", "json", "--level", "info", "--predicate", run.predicate("processImagePath"), "--process",
         "alpha", "--process", "beta", "--type", "activity"},
        {"stream", "--style", "json", "--predicate", run.predicate("senderImagePath"), "--source"},
    };
    EXPECT_EQ(args, wantArgs);

    // Both runs end after their events; the restarts come to the closed
    // gate and wait there.
    ASSERT_TRUE(WaitFor(
        [&] {
          const auto all = srv->Entries();
          return withTag(all, "macosapps").size() >= kEvents && withTag(all, "macos").size() >= kEvents;
        },
        kEndToEndWait, kWaitEvery))
        << run.logText();
    ASSERT_TRUE(WaitFor([&] { return run.Standins() == 2; }, kEndToEndWait, 100 * core::Millisecond)) << run.logText();
    run.Quit();
    const int64_t after = unixNanos(ingest::entry::Timestamp::Now());
    const auto all = srv->Entries();
    E2E_ASSERT_OK(srv->Stop());

    struct Stream {
      std::string tag;
      std::vector<std::string> procs;  // the process named in event n is procs[n % size]
      std::string src;
      bool ownTimes;  // TS is the event's time
    } streams[] = {
        {"macosapps", {"alpha", "beta"}, "192.0.2.1", row.eventTimes},
        {"macos", {"netd"}, row.otherSrc, false},
    };
    for (const auto& s : streams) {
      SCOPED_TRACE(s.tag);
      const auto got = withTag(all, s.tag);
      EXPECT_EQ(got.size(), kEvents);
      std::map<uint64_t, size_t> once;
      for (uint64_t n = 0; n < kEvents; ++n) once[n] = 1;
      EXPECT_EQ(eventCounts(got), once) << "each event exactly once";

      bool someOtherTime = false;
      for (const auto& r : got) {
        const std::string data = r.ent->Data.str();
        const ojson ev = ojson::parse(data, nullptr, false);
        ASSERT_TRUE(ev.is_object()) << data.substr(0, 200);
        // The event as compact JSON, members in the command's order.
        EXPECT_EQ(data, ev.dump());
        const auto id = eventId(ev.value("eventMessage", ""));
        ASSERT_TRUE(id) << data.substr(0, 200);
        EXPECT_EQ(id->second, s.procs[id->first % s.procs.size()]) << data.substr(0, 200);
        EXPECT_EQ(ev.contains("source") && ev["source"].is_object(), s.tag == "macos");
        EXPECT_EQ(r.ent->SRC.String(), s.src);
        EXPECT_EQ(hostValue(*r.ent), row.hostAttached ? std::optional<std::string>(host) : std::nullopt);

        const int64_t ts = unixNanos(r.ent->TS);
        std::optional<int64_t> evTime;
        if (ev.contains("timestamp")) {
          evTime = parseLogTime(ev["timestamp"].get<std::string>());
          ASSERT_TRUE(evTime) << ev["timestamp"];
        }
        EXPECT_EQ(evTime.has_value(), row.eventTimes);
        if (s.ownTimes) {
          ASSERT_TRUE(evTime);
          EXPECT_EQ(ts, *evTime) << ev["timestamp"];
          continue;
        }
        // The time the entry was made: within the program's run (a second
        // of slack for the clock), and after the event was written.
        EXPECT_GE(ts, before - 1000000000);
        EXPECT_LE(ts, after + 1000000000);
        if (evTime) {
          EXPECT_GE(ts, *evTime);
          someOtherTime = someOtherTime || ts != *evTime;
        }
      }
      if (row.eventTimes && !s.ownTimes) {
        EXPECT_TRUE(someOtherTime) << "the events' own times were used";
      }
    }

    // A stream that reads its events' times warns once when they are
    // missing, however many events lack them; one that ignores them never
    // reads them.
    const std::string text = run.logText();
    const auto warnings = linesWith(text, {"failed to read event timestamp, using the current time"});
    if (row.eventTimes) {
      EXPECT_EQ(warnings, std::vector<std::string>{}) << text;
    } else {
      ASSERT_EQ(warnings.size(), 1u) << text;
      EXPECT_NE(warnings[0].find("stream=\"apps\""), std::string::npos) << warnings[0];
    }
  }
}

// A stream with a persistent-buffer preprocessor: after the run its file
// holds the stream's batches as record streams, which our reader and cbor2
// read as the entries the indexer got.
TEST(VarnettaEndToEnd, PersistentBufferKeepsTheEntries) {
  constexpr uint64_t kEvents = 300;
  ProgramRun run;
  auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_FALSE(err) << err.Message();
  testsupport::TempDir files("vnpb");
  const std::string ring = files.path() + "/ring";
  run.Start(address(srv->Target()), "",
            "[Stream \"apps\"]\nTag-Name=macosapps\nPredicate=\"" + run.predicate("processImagePath") +
                "\"\nSource-Override=192.0.2.1\nPreprocessor=keep\n"
                "[Preprocessor \"keep\"]\nType=persistent-buffer\nFilename=" +
                ring + "\nBufferSize=4MB\n",
            {"VARNETTA_LOG_COUNT=" + std::to_string(kEvents), "VARNETTA_LOG_RATE=0", "TZ=Asia/Kolkata"});
  ASSERT_EQ(run.gate().Admit(1).size(), 1u);
  ASSERT_TRUE(
      WaitFor([&] { return withTag(srv->Entries(), "macosapps").size() >= kEvents; }, kEndToEndWait, kWaitEvery))
      << run.logText();
  run.Quit();
  const auto got = withTag(srv->Entries(), "macosapps");
  E2E_ASSERT_OK(srv->Stop());

  auto b = buffer::Buffer::Open(ring, 0);
  ASSERT_TRUE(b) << b.error().Message();
  std::vector<client::types::StringTagEntry> stored;
  std::string files_, want;
  for (int i = 0;; ++i) {
    auto [rec, perr] = (*b)->Pop();
    ASSERT_FALSE(perr) << perr.Message();
    if (rec.IsNil()) break;
    auto [ents, derr] = client::types::DecodeStream(rec.span());
    ASSERT_FALSE(derr) << derr.Message();
    want += testsupport::DescribeStream(ents);
    const std::string path = files.Write("rec" + std::to_string(i), rec.str());
    files_ += " " + path;
    stored.insert(stored.end(), ents.begin(), ents.end());
  }
  ASSERT_FALSE((*b)->Close());
  // The indexer's entries by their data (each event's is its own).
  std::map<std::string, int64_t> sent;
  for (const auto& r : got) sent[r.ent->Data.str()] = unixNanos(r.ent->TS);
  ASSERT_EQ(sent.size(), got.size());
  ASSERT_EQ(stored.size(), got.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].Tag, "macosapps");
    EXPECT_EQ(stored[i].SRC.String(), "192.0.2.1");
    auto it = sent.find(stored[i].Data.str());
    ASSERT_NE(it, sent.end()) << stored[i].Data.str().substr(0, 200);
    EXPECT_EQ(stored[i].TS.Unix() * 1000000000 + stored[i].TS.Nanosecond(), it->second);
    EXPECT_EQ(stored[i].TS.Zone().offset, 5 * 3600 + 1800) << "the program's local zone";
    EXPECT_TRUE(stored[i].Enumerated.empty()) << "the host value is not stored";
  }
  if (!testsupport::HaveCbor2()) GTEST_SKIP() << "python3-cbor2 is not installed";
  EXPECT_EQ(testsupport::RunCommand("/usr/bin/python3 ../../client/types/testdata/read_stream.py" + files_ + " 2>&1"),
            want);
}

// The entries of one stream reach the indexer in the order the log command
// wrote the events, however the reads split them into lists (a read that
// ends one event past a full list hands on a list of one).
//
// VARNETTA_E2E_ORDER_EVENTS sets another count (a million for a long run).
TEST(VarnettaEndToEnd, OneStreamArrivesInOrder) {
  const char* count = std::getenv("VARNETTA_E2E_ORDER_EVENTS");
  const uint64_t kEvents = count != nullptr ? std::strtoull(count, nullptr, 10) : 20000;
  ProgramRun run;
  // Slow acknowledgements keep both of the muxer's queues filled, where a
  // relay choosing between them could take entries out of turn.
  testindexer::Options slow;
  slow.ack_delay = 20 * core::Microsecond;
  auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", slow);
  ASSERT_FALSE(err) << err.Message();
  run.Start(address(srv->Target()), "",
            "[Stream \"system\"]\nTag-Name=macos\nPredicate=\"" + run.predicate("subsystem") + "\"\n",
            {"VARNETTA_LOG_COUNT=" + std::to_string(kEvents), "VARNETTA_LOG_RATE=0", "VARNETTA_LOG_SIZE=1000", kZone});
  ASSERT_EQ(run.gate().Admit(1).size(), 1u) << run.logText();
  ASSERT_TRUE(WaitFor([&] { return withTag(srv->Entries(), "macos").size() >= kEvents; }, 5 * kEndToEndWait,
                      100 * core::Millisecond))
      << run.logText();
  run.Quit();
  const auto got = withTag(srv->Entries(), "macos");
  const size_t connections = srv->Connections();
  E2E_ASSERT_OK(srv->Stop());
  // A connection lost on a very busy machine sends its unconfirmed entries
  // again, and those may come late: order holds for a run on one connection.
  if (connections != 1) {
    EXPECT_EQ(eventCounts(got).size(), kEvents);
    GTEST_SKIP() << "the indexer saw " << connections << " connections: order is not defined across them";
  }
  ASSERT_EQ(got.size(), kEvents);
  static constexpr std::string_view kMessage = "\"eventMessage\":\"";
  uint64_t want = 0;
  for (const auto& r : got) {
    const std::string_view data = r.ent->Data.view();
    const size_t at = data.find(kMessage);
    ASSERT_NE(at, std::string_view::npos) << data.substr(0, 200);
    const auto id = eventId(std::string(data.substr(at + kMessage.size(), 100)));
    ASSERT_TRUE(id) << data.substr(0, 200);
    ASSERT_EQ(id->first, want) << "entry " << want << " of the stream arrived out of order";
    ++want;
  }
}

// One stream writing at a steady rate while the indexer is stopped and,
// after a pause, started again on the same address; the program has a disk
// cache in the given mode.
class VarnettaIndexerRestart : public ::testing::TestWithParam<const char*> {};

TEST_P(VarnettaIndexerRestart, NoEventLost) {
  constexpr uint64_t kEvents = 20000;
  ProgramRun run;
  auto ix = ingest::e2e::StartIndexer("tcp", "127.0.0.1:0");
  ASSERT_TRUE(ix);
  testsupport::TempDir cache("vne2ecache");
  run.Start(address(ix->Target()), "Ingest-Cache-Path=" + cache.path() + "\nCache-Mode=" + GetParam() + "\n",
            "[Stream \"system\"]\nTag-Name=macos\nPredicate=\"" + run.predicate("subsystem") + "\"\n",
            {"VARNETTA_LOG_COUNT=" + std::to_string(kEvents), "VARNETTA_LOG_RATE=2000", kZone});
  ASSERT_EQ(run.gate().Admit(1).size(), 1u) << run.logText();

  const auto received = [&] { return withTag(ix->Entries(), "macos"); };
  ASSERT_TRUE(WaitFor([&] { return received().size() >= kEvents / 10; }, kEndToEndWait, kWaitEvery)) << run.logText();
  E2E_ASSERT_OK(ix->Stop());
  ASSERT_LT(received().size(), kEvents) << "the run had ended before the indexer stopped";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  E2E_ASSERT_OK(ix->Start());

  // Every event, at least once.
  ASSERT_TRUE(WaitFor(
      [&] {
        // Counting first spares decoding every event on each look.
        const auto got = received();
        return got.size() >= kEvents && eventCounts(got).size() >= kEvents;
      },
      2 * kEndToEndWait, 250 * core::Millisecond))
      << "got " << eventCounts(received()).size() << " of " << kEvents << " events\n"
      << run.logText();
  run.Quit();
  E2E_ASSERT_OK(ix->Stop());

  const auto got = received();
  const auto counts = eventCounts(got);
  EXPECT_EQ(counts.size(), kEvents);
  if (!counts.empty()) {
    EXPECT_EQ(counts.rbegin()->first, kEvents - 1);
  }
  // Only what a lost connection had sent without confirmation comes twice.
  const size_t inFlight = ingest::MAX_UNCONFIRMED_COUNT + 64;
  EXPECT_LE(got.size() - counts.size(), (ix->Connections() - 1) * inFlight) << ix->Connections() << " connections";
}

INSTANTIATE_TEST_SUITE_P(CacheModes, VarnettaIndexerRestart, ::testing::Values("always", "fail"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Two streams through routers, configured as a user would: the "apps"
// stream's entries are tagged by the process named in the event (alpha's to
// "app-alpha", beta's dropped), the "system" stream's by their source's
// network.
TEST(VarnettaEndToEnd, RoutersRetagAndDrop) {
  constexpr uint64_t kEvents = 200;
  ProgramRun run;
  auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_FALSE(err) << err.Message();
  run.Start(address(srv->Target()), "",
            "[Stream \"apps\"]\nTag-Name=macosapps\nPredicate=\"" + run.predicate("processImagePath") +
                "\"\nProcess=alpha\nProcess=beta\nPreprocessor=by-process\n"
                "[Stream \"system\"]\nTag-Name=macos\nSource-Override=198.51.100.9\nPredicate=\"" +
                run.predicate("senderImagePath") +
                "\"\nPreprocessor=by-network\n"
                "[Preprocessor \"by-process\"]\nType=regexrouter\n"
                "Regex=\"\\\"eventMessage\\\":\\\"event \\\\d+ from (?P<proc>\\\\w+):\"\n"
                "Route-Extraction=proc\nRoute=alpha:app-alpha\nRoute=beta:\n"
                "[Preprocessor \"by-network\"]\nType=srcrouter\nRoute=198.51.100.0/24:dmz\nRoute=10.0.0.0/8:lab\n",
            {"VARNETTA_LOG_COUNT=" + std::to_string(kEvents), "VARNETTA_LOG_RATE=0", kZone});
  run.gate().Admit(2);
  ASSERT_TRUE(WaitFor(
      [&] {
        const auto all = srv->Entries();
        return withTag(all, "app-alpha").size() >= kEvents / 2 && withTag(all, "dmz").size() >= kEvents;
      },
      kEndToEndWait, kWaitEvery))
      << run.logText();
  ASSERT_TRUE(WaitFor([&] { return run.Standins() == 2; }, kEndToEndWait, 100 * core::Millisecond)) << run.logText();
  run.Quit();
  const auto all = srv->Entries();
  E2E_ASSERT_OK(srv->Stop());

  const auto alpha = withTag(all, "app-alpha");
  std::map<uint64_t, size_t> evens;
  for (uint64_t n = 0; n < kEvents; n += 2) evens[n] = 1;
  EXPECT_EQ(eventCounts(alpha), evens) << "alpha's events once each, beta's dropped";
  EXPECT_EQ(eventCounts(withTag(all, "dmz")).size(), kEvents);
  EXPECT_TRUE(withTag(all, "macosapps").empty());
  EXPECT_TRUE(withTag(all, "macos").empty());
  EXPECT_TRUE(withTag(all, "lab").empty());
}

TEST(VarnettaEndToEnd, QuitLeavesNoLogCommandRunning) {
  struct Row {
    const char* name;
    std::vector<std::string> env;
    bool admit;      // let the run through the gate
    size_t entries;  // wait for this many entries before quitting
  } rows[] = {
      {"command streaming", {"VARNETTA_LOG_RATE=50"}, true, 5},
      // It closed its output after its events and ignores SIGTERM: the
      // program is in the grace it gives such a command when the quit
      // signal comes.
      {"command hung after its output", {"VARNETTA_LOG_COUNT=5", "VARNETTA_LOG_HANG=1"}, true, 5},
      {"command not yet writing", {}, false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramRun run;
    auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
    ASSERT_FALSE(err) << err.Message();
    run.Start(address(srv->Target()), "",
              "[Stream \"system\"]\nTag-Name=macos\nPredicate=\"" + run.predicate("subsystem") + "\"\n", row.env);
    if (row.admit) {
      ASSERT_EQ(run.gate().Admit(1).size(), 1u) << run.logText();
    }
    ASSERT_TRUE(
        WaitFor([&] { return withTag(srv->Entries(), "macos").size() >= row.entries; }, kEndToEndWait, kWaitEvery))
        << run.logText();
    ASSERT_TRUE(WaitFor([&] { return run.Standins() == 1; }, kEndToEndWait, 100 * core::Millisecond)) << run.logText();
    ASSERT_TRUE(waitFile(run.log(), "started log stream")) << run.logText();
    run.Quit();
  }
}

// Plugin programs in a stream's chain: the example pass-through and
// substring programs, run unchanged by the Go interpreter; the second drops
// beta's events, so alpha's arrive once each and beta's never.
TEST(VarnettaEndToEnd, PluginProgramsInTheChain) {
  constexpr uint64_t kEvents = 200;
  ProgramRun run;
  auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_FALSE(err) << err.Message();
  const std::string plugins = VARNETTA_PLUGINS_DIR;
  run.Start(address(srv->Target()), "",
            "[Stream \"apps\"]\nTag-Name=macosapps\nPredicate=\"" + run.predicate("processImagePath") +
                "\"\nProcess=alpha\nProcess=beta\nPreprocessor=pass\nPreprocessor=no-beta\n"
                "[Preprocessor \"pass\"]\nType=plugin\nPlugin-Path=" +
                plugins +
                "/passthrough.go\n"
                "[Preprocessor \"no-beta\"]\nType=plugin\nPlugin-Path=" +
                plugins +
                "/substring.go\n"
                "Drop-Text=\"from beta:\"\n",
            {"VARNETTA_LOG_COUNT=" + std::to_string(kEvents), "VARNETTA_LOG_RATE=0", kZone});
  run.gate().Admit(1);
  ASSERT_TRUE(
      WaitFor([&] { return withTag(srv->Entries(), "macosapps").size() >= kEvents / 2; }, kEndToEndWait, kWaitEvery))
      << run.logText();
  run.Quit();
  const auto all = srv->Entries();
  E2E_ASSERT_OK(srv->Stop());

  std::map<uint64_t, size_t> evens;
  for (uint64_t n = 0; n < kEvents; n += 2) evens[n] = 1;
  EXPECT_EQ(eventCounts(withTag(all, "macosapps")), evens) << "alpha's events once each, beta's dropped";
}

// A plugin program that builds a muxer of its own to a second indexer and
// forwards a copy of each entry there (its tag translated by name), while
// the entries go on to the main indexer: both get every event, with the
// same data.
TEST(VarnettaEndToEnd, PluginMuxerForwardsCopies) {
  constexpr uint64_t kEvents = 100;
  ProgramRun run;
  auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_FALSE(err) << err.Message();
  auto [copies, cerr] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_FALSE(cerr) << cerr.Message();
  const std::string program = run.write("copier.go", R"(package main

import (
	"time"

	"ostrelix"
	"varnetta/ingest"
	"varnetta/ingest/entry"
)

func main() {
	var mux *ingest.IngestMuxer
	var tagger ostrelix.Tagger
	configure := func(cm ostrelix.ConfigMap, tg ostrelix.Tagger) error {
		target, err := cm.GetString("Copy-Target")
		if err != nil {
			return err
		}
		tagger = tg
		mux, err = ingest.NewUniformMuxer(ingest.UniformMuxerConfig{
			Destinations: []string{target},
			Tags:         []string{"copies"},
			Auth:         "IngestSecrets",
			IngesterName: "copier",
		})
		if err != nil {
			return err
		}
		if err = mux.Start(); err != nil {
			return err
		}
		return mux.WaitForHot(60 * time.Second)
	}
	process := func(ents []*entry.Entry) ([]*entry.Entry, error) {
		for _, ent := range ents {
			name, ok := tagger.LookupTag(ent.Tag)
			if !ok {
				continue
			}
			tag, err := mux.NegotiateTag(name)
			if err != nil {
				return ents, err
			}
			cp := &entry.Entry{TS: ent.TS, SRC: ent.SRC, Tag: tag, Data: append([]byte(nil), ent.Data...)}
			if err := mux.WriteEntry(cp); err != nil {
				return ents, err
			}
		}
		return ents, nil
	}
	closeFn := func() error {
		mux.Sync(10 * time.Second)
		return mux.Close()
	}
	if err := ostrelix.Execute("copier", configure, func() error { return nil }, closeFn, process,
		func() []*entry.Entry { return nil }); err != nil {
		panic(err)
	}
}
)");
  run.Start(address(srv->Target()), "",
            "[Stream \"apps\"]\nTag-Name=macosapps\nPredicate=\"" + run.predicate("processImagePath") +
                "\"\nProcess=alpha\nPreprocessor=copier\n"
                "[Preprocessor \"copier\"]\nType=plugin\nPlugin-Path=" +
                program + "\nCopy-Target=" + copies->Target() + "\n",
            {"VARNETTA_LOG_COUNT=" + std::to_string(kEvents), "VARNETTA_LOG_RATE=0", kZone});
  run.gate().Admit(1);
  ASSERT_TRUE(
      WaitFor([&] { return withTag(srv->Entries(), "macosapps").size() >= kEvents; }, kEndToEndWait, kWaitEvery))
      << run.logText();
  ASSERT_TRUE(
      WaitFor([&] { return withTag(copies->Entries(), "macosapps").size() >= kEvents; }, kEndToEndWait, kWaitEvery))
      << run.logText();
  run.Quit();
  const auto mainAll = withTag(srv->Entries(), "macosapps");
  const auto copyAll = withTag(copies->Entries(), "macosapps");
  E2E_ASSERT_OK(srv->Stop());
  E2E_ASSERT_OK(copies->Stop());

  std::map<uint64_t, size_t> once;
  for (uint64_t n = 0; n < kEvents; ++n) once[n] = 1;
  EXPECT_EQ(eventCounts(mainAll), once);
  EXPECT_EQ(eventCounts(copyAll), once);
  auto datas = [](const std::vector<testindexer::Received>& rs) {
    std::multiset<std::string> out;
    for (const auto& r : rs) out.emplace(reinterpret_cast<const char*>(r.ent->Data.data()), r.ent->Data.size());
    return out;
  };
  EXPECT_EQ(datas(mainAll), datas(copyAll));
  for (const auto& r : copyAll) EXPECT_EQ(r.ingester, "copier");
}

// ---- The example plugin programs over replayed events ------------------------------------------

// A case of tests/gointerp/plugins/cases made for a log stream: its entries
// are compact events. Replayed by the stand-in, they become the stream's
// entries, which the program then gets, batched as the stream batches them.
struct StreamCase {
  std::string program;  // the plugin program, "<name>.go"
  std::string section;  // the program's keys, as section lines
  std::vector<std::string> events;
  std::vector<std::string> want;  // the entries Go gave, without time and source
  size_t held = 0;                // of them, those that came out at flush
};

// An entry line without its time and source (the stream's own) and without
// the host value the stream attaches.
std::string comparable(std::string line, const std::string& host) {
  if (size_t ts = line.find(" ts="); ts != std::string::npos) {
    const size_t data = line.find(" data=", ts);
    if (data != std::string::npos) line.erase(ts, data - ts);
  }
  const std::string hostEV = " host=" + core::Quote(host) + "(string)";
  if (size_t at = line.find(hostEV); at != std::string::npos) line.erase(at, hostEV.size());
  return line;
}

const std::string kPluginDir = VARNETTA_PLUGINS_DIR;

StreamCase readStreamCase(const std::string& name) {
  StreamCase c;
  c.program = name.substr(0, name.find('_')) + ".go";
  std::istringstream in(testsupport::ReadFile(kPluginDir + "/cases/" + name + ".txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("config ")) {
      const size_t sp = line.find(' ', 7);
      c.section += line.substr(7, sp - 7) + "=" + testsupport::PluginSectionValue(line.substr(sp + 1)) + "\n";
    } else if (line.starts_with("entry default ")) {
      auto data = core::Unquote(std::string_view(line).substr(14));
      EXPECT_FALSE(data.err) << line;
      c.events.push_back(data.value);
    }
  }
  const auto golden = testsupport::ReadPluginGolden(testsupport::ReadFile(kPluginDir + "/cases/" + name + ".out"));
  std::istringstream out(golden.out);
  bool flushed = false;
  for (std::string line; std::getline(out, line);) {
    if (line.starts_with("flush: ")) flushed = true;
    if (!line.starts_with("  tag=")) continue;
    c.want.push_back(comparable(line.substr(2), ""));
    if (flushed) ++c.held;
  }
  return c;
}

// The events in the form the stand-in replays: the json style's "[{",
// events separated by lines starting "},{", "}]".
std::string replayFile(const std::vector<std::string>& events) {
  std::string s = "[";
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_TRUE(events[i].starts_with("{") && events[i].ends_with("}")) << events[i];
    s += (i == 0 ? "{" : "\n},{") + events[i].substr(1, events[i].size() - 2);
  }
  return s + "\n}]";
}

// The cases the end-to-end run replays, with the tag of the stream (the
// stand-in host's "default").
constexpr const char* kStreamCases[] = {"dedupe_stream", "jsonsplit_stream", "evextract_stream"};
// The example programs in a stream's chain, unchanged: what reaches the
// indexer is, entry for entry and in order, what the same program gave
// under Go 1.19 for the same events (the case's result file; the next test
// shows that file is Go's).
TEST(VarnettaEndToEnd, PluginProgramsGiveWhatGoGives) {
  const std::string host = hostname();
  for (const char* name : kStreamCases) {
    SCOPED_TRACE(name);
    const StreamCase c = readStreamCase(name);
    ASSERT_FALSE(c.want.empty());
    ProgramRun run;
    const std::string replay = run.write("events.json", replayFile(c.events));
    auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
    ASSERT_FALSE(err) << err.Message();
    run.Start(address(srv->Target()), "",
              "[Stream \"s\"]\nTag-Name=default\nPredicate=\"" + run.predicate("subsystem") +
                  "\"\nPreprocessor=p\n[Preprocessor \"p\"]\nType=plugin\nPlugin-Path=" + kPluginDir + "/" + c.program +
                  "\n" + c.section,
              {"VARNETTA_LOG_REPLAY=" + replay, "VARNETTA_LOG_COUNT=" + std::to_string(c.events.size()), kZone});
    ASSERT_EQ(run.gate().Admit(1).size(), 1u) << run.logText();
    // What a program holds back comes out at the chain's close: wait for
    // the entries it let through, then quit.
    // (The program's own log entries have no tag name: left out.)
    const auto streamed = [&] {
      std::vector<std::string> got;
      for (const auto& r : srv->Entries()) {
        if (!r.tag.empty()) got.push_back(comparable(testsupport::PluginEntryLine(r.tag, *r.ent), host));
      }
      return got;
    };
    ASSERT_TRUE(WaitFor([&] { return streamed().size() + c.held >= c.want.size(); }, kEndToEndWait, kWaitEvery))
        << run.logText();
    run.Quit();
    std::vector<std::string> got = streamed();
    E2E_ASSERT_OK(srv->Stop());
    // In order: an event split in several entries must not be overtaken
    // by the events after it.
    EXPECT_EQ(got, c.want) << run.logText();
  }
}

// The case result files the previous test holds varnetta to are what Go
// 1.19 gives: each program built against the stand-ins of the host's
// packages (plugins/host) and run as a plain filter over the case. Skipped
// where Go 1.19 is not installed.
TEST(VarnettaEndToEnd, PluginExpectationsAreGos) {
  std::string goBin;
  for (const char* dir : {"/usr/lib/go-1.19/bin", "/usr/bin", "/usr/local/go/bin"}) {
    if (::access((std::string(dir) + "/go").c_str(), X_OK) == 0) {
      goBin = std::string(dir) + "/go";
      break;
    }
  }
  if (goBin.empty()) GTEST_SKIP() << "Go is not installed";
  testsupport::TempDir work("vngo");
  const std::vector<std::string> env = {"PATH=/usr/bin:/bin",
                                        "HOME=" + work.path(),
                                        "GOCACHE=" + work.path() + "/cache",
                                        "GOPATH=" + kPluginDir + "/host",
                                        "GO111MODULE=off",
                                        "GOFLAGS=",
                                        "CGO_ENABLED=0",
                                        "GOTOOLCHAIN=local"};
  {
    Child v("/bin/sh", {"-c", goBin + " version"}, "", env);
    ASSERT_EQ(v.Wait(), 0) << v.err;
    if (v.out.find("go1.19") == std::string::npos) GTEST_SKIP() << "not Go 1.19: " << v.out;
  }
  for (const char* name : kStreamCases) {
    SCOPED_TRACE(name);
    const StreamCase c = readStreamCase(name);
    const std::string exe = work.path() + "/" + name;
    Child run("/bin/sh",
              {"-c", "cd " + work.path() + " && " + goBin + " build -o " + exe + " " + kPluginDir + "/" + c.program +
                         " && " + exe + " < " + kPluginDir + "/cases/" + name + ".txt"},
              "", env);
    const int status = run.Wait();
    const auto golden = testsupport::ReadPluginGolden(testsupport::ReadFile(kPluginDir + "/cases/" + name + ".out"));
    EXPECT_EQ(std::to_string(status) + "\n", golden.exit) << run.err;
    EXPECT_EQ(run.out, golden.out);
  }
}

// Programs that use the system's own packages, in a stream's chain: the
// first attaches values it reads from each entry's JSON data with
// jsonparser.EachKey, the second drops the entries whose data match a glob
// pattern from its section. What reaches the indexer is each kept event
// once, in order, with the first program's values (and the stream's host
// value) after it went through the second program.
TEST(VarnettaEndToEnd, OwnPackagesInTheChain) {
  const std::vector<std::string> events = {
      R"({"timestamp":"2026-12-14 13:17:01.000002-0800","processID":90,"eventMessage":"link up","sender":{"image":"netd","uid":501},"ok":true})",
      R"({"timestamp":"2026-12-14 13:17:02.000002-0800","processID":91,"eventMessage":"debug: poll"})",
      R"({"timestamp":"2026-12-14 13:17:03.000002-0800","eventMessage":"tab\there \u00e9","sender":{"image":"diskd"},"ok":false})",
      R"({"timestamp":"2026-12-14 13:17:04.000002-0800","processID":92,"eventMessage":"debug: poll again","ok":true})",
      R"({"timestamp":"2026-12-14 13:17:05.000002-0800","processID":"n/a","sender":["not","an","object"]})",
  };
  const std::string host = hostname();
  ProgramRun run;
  const std::string replay = run.write("events.json", replayFile(events));
  auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_FALSE(err) << err.Message();
  run.Start(address(srv->Target()), "",
            "[Stream \"s\"]\nTag-Name=default\nPredicate=\"" + run.predicate("subsystem") +
                "\"\nPreprocessor=fields\nPreprocessor=drop\n"
                "[Preprocessor \"fields\"]\nType=plugin\nPlugin-Path=" +
                kPluginDir +
                "/evfields.go\n"
                "Field=processID\nField=eventMessage\nField=sender.image\nField=sender.uid\nField=ok\nField=absent\n"
                "[Preprocessor \"drop\"]\nType=plugin\nPlugin-Path=" +
                kPluginDir +
                "/globdrop.go\n"
                "Drop-Pattern=\"*\\\"eventMessage\\\":\\\"debug:*\"\n",
            {"VARNETTA_LOG_REPLAY=" + replay, "VARNETTA_LOG_COUNT=" + std::to_string(events.size()), kZone});
  ASSERT_EQ(run.gate().Admit(1).size(), 1u) << run.logText();
  const std::vector<std::string> want = {
      "tag=default data=" + core::Quote(events[0]) +
          R"( processID=90(int64) eventMessage="link up"(string) sender.image="netd"(string) sender.uid=501(int64))"
          R"( ok=true(bool))",
      "tag=default data=" + core::Quote(events[2]) +
          R"( eventMessage="tab\there é"(string) sender.image="diskd"(string) ok=false(bool))",
      "tag=default data=" + core::Quote(events[4]) + R"( processID="n/a"(string))",
  };
  const auto streamed = [&] {
    std::vector<std::string> got;
    for (const auto& r : srv->Entries()) {
      if (!r.tag.empty()) got.push_back(comparable(testsupport::PluginEntryLine(r.tag, *r.ent), host));
    }
    return got;
  };
  ASSERT_TRUE(WaitFor([&] { return streamed().size() >= want.size(); }, kEndToEndWait, kWaitEvery)) << run.logText();
  run.Quit();
  const auto all = srv->Entries();
  E2E_ASSERT_OK(srv->Stop());
  std::vector<std::string> got;
  for (const auto& r : all) {
    if (r.tag.empty()) continue;  // the programs' own log entries
    got.push_back(comparable(testsupport::PluginEntryLine(r.tag, *r.ent), host));
    // The stream's host value went through both programs.
    const auto hostEV = r.ent->GetEnumeratedValue("host");
    const auto* hostName = hostEV ? std::get_if<std::string>(&*hostEV) : nullptr;
    EXPECT_TRUE(hostName && *hostName == host) << got.back();
  }
  EXPECT_EQ(got, want) << run.logText();
}

}  // namespace
}  // namespace ingesters::varnetta
