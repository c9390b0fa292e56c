// The log stream task with the stand-in log command: the command's
// arguments, entries built from its events, the relay of its standard error,
// the ways a run ends (exit, exit status, missing command, bad output, a
// command that hangs after its output, the context), restarts with back-off,
// and the one timestamp warning per stream.
#include "ingesters/varnetta/stream.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/gofmt.h"
#include "core/gotime.h"
#include "ingest/entry/timestamp.h"
#include "ingesters/varnetta/decoder.h"
#include "ingesters/varnetta/program.h"
#include "support/log_lines.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace ingesters::varnetta {
namespace {

using ingest::processors::EntryPtr;
using testsupport::LogLines;

// A chain that keeps every entry; it refuses those `refuse` picks, and a
// list holding any of them (writing nothing of it), as the real chain does.
// It says it is batchSafe unless `safe` is cleared.
class recordingChain final : public entryHandler {
 public:
  // Optional predicate: while it is empty no entry is refused, and a refused single entry is never
  // stored.
  std::function<bool(const EntryPtr&)> refuse;
  bool safe = true;
  // The stream reads this flag; the test with `safe` cleared expects `batches()` to stay at zero,
  // so only ProcessContext is used then.
  bool batchSafe() const override { return safe; }
  // The refusal check runs before the lock, and only accepted entries are appended under `mu_`,
  // because a test may read `entries()` from its own thread while a run thread is still handing
  // entries on.
  core::Error ProcessContext(EntryPtr ent, const core::Context&) override {
    if (refuse && refuse(ent)) return core::Error("chain refused");
    std::lock_guard lk(mu_);
    ents_.push_back(std::move(ent));
    return {};
  }
  // All or nothing: every entry is checked before any is stored, so one refused entry rejects the
  // whole list and leaves `ents_` and `batches_` untouched. The refusal test below expects the
  // stream to hand the rest of such a list on again one at a time.
  core::Error ProcessBatchContext(std::vector<EntryPtr> ents, const core::Context&) override {
    for (const auto& e : ents) {
      if (refuse && refuse(e)) return core::Error("chain refused a list");
    }
    std::lock_guard lk(mu_);
    ents_.insert(ents_.end(), ents.begin(), ents.end());
    // Counts accepted lists only, so a test can compare the number of lists with the number of
    // events.
    ++batches_;
    return {};
  }
  size_t batches() {
    std::lock_guard lk(mu_);
    return batches_;
  }
  // Returns a copy taken under the lock, so the caller can iterate it while the run thread keeps
  // appending.
  std::vector<EntryPtr> entries() {
    std::lock_guard lk(mu_);
    return ents_;
  }

 private:
  std::mutex mu_;
  std::vector<EntryPtr> ents_;
  // Counts lists that `ProcessBatchContext` accepted; single entries do not change it.
  size_t batches_ = 0;
};

// Each test gets a fresh capture of log lines, a logger writing into it, a recording chain and
// default restart delays; `make` wires them all into a streamer.
class Stream : public testing::Test {
 protected:
  void SetUp() override {
    lines_ = std::make_shared<LogLines>();
    // Everything the streamer logs lands in `lines_`, which is how the tests see starts, restarts,
    // warnings and stderr output.
    lg_ = ingest::log::New(lines_).value;
    // The stand-in's knobs come from the environment; start from none.
    for (const char* k : {"VARNETTA_LOG_COUNT", "VARNETTA_LOG_RATE", "VARNETTA_LOG_SIZE", "VARNETTA_LOG_GARBAGE",
                          "VARNETTA_LOG_OVERSIZE", "VARNETTA_LOG_STDERR", "VARNETTA_LOG_HANG", "VARNETTA_LOG_ARGS_FILE",
                          "VARNETTA_LOG_NO_TIMESTAMP", "VARNETTA_LOG_REPEAT"}) {
      env_.Unset(k);
    }
    // Every test starts with the rate knob at "0"; tests that need a paced stream set their own
    // rate.
    env_.Set("VARNETTA_LOG_RATE", "0");
  }

  // Uses the stream name "s1", tag 9 and no global source; tests that change `delays_` do so
  // before calling this.
  streamer make(const streamConfig& sc, std::string host = "", std::string cmd = std::string(logCommand)) {
    return newStreamer("s1", sc, 9, core::IP(), std::move(host), &chain_, lg_, std::move(cmd), delays_);
  }
  // Runs `s` (with its restarts) on a thread until `lines` has `n` lines
  // with the message `msg`, then ends its context and waits for it.
  static void runUntil(streamer& s, LogLines& lines, std::string_view msg, size_t n) {
    // The thread captures `ctx` by value, so the cancel function stays with the caller.
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    std::thread run([&, ctx = ctx] { s.run(ctx); });
    (void)lines.WaitForMatching(msg, n);
    cancel();
    run.join();
  }

  testsupport::ScopedEnv env_;
  testsupport::TempDir dir_;
  recordingChain chain_;
  std::shared_ptr<LogLines> lines_;
  std::shared_ptr<ingest::log::Logger> lg_;
  streamDelays delays_;  // what the streamers of a test are made with
};

// Builds a section with tag name "t", applies `f`, and expects `validate()` to return no error.
// HowARunEnds builds its config by hand instead, so that it can hand the command a bad level.
streamConfig section(std::function<void(streamConfig&)> f = {}) {
  streamConfig sc;
  sc.Tag_Name = "t";
  if (f) f(sc);
  EXPECT_FALSE(sc.validate());
  return sc;
}

// Signal 0 sends nothing and only probes the pid. An exited but unreaped child still exists, so
// this is true only once the command is both dead and reaped.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Reads the pid from the latest "started log stream" line. It returns 0 when there is no such
// line, and callers check for a value above 0.
pid_t startedPid(LogLines& lines) {
  auto started = lines.Matching("started log stream");
  if (started.empty()) return 0;
  return static_cast<pid_t>(std::stol(*LogLines::Pair(started.back(), "pid")));
}

// ---- arguments ---------------------------------------------------------------

TEST_F(Stream, ArgumentsReachTheCommandAsConfigured) {
  struct Case {
    const char* name;
    std::function<void(streamConfig&)> set;
    std::vector<std::string> want;
  };
  // The last case holds shell syntax; it must arrive as a single argv element, which shows no
  // shell stands between the streamer and the command.
  const std::vector<Case> cases = {
      {"nothing set", {}, {"stream", "--style", "json"}},
      {"everything set",
       [](streamConfig& sc) {
         // Given as "Debug", it is expected as "debug" among the arguments.
         sc.Level = "Debug";
         sc.Predicate = "subsystem == \"com.example\" AND eventMessage CONTAINS 'a b'";
         sc.Process = std::vector<std::string>{"kernel", "Finder"};
         sc.Type = std::vector<std::string>{"log", "trace"};
         sc.Include_Source = true;
       },
       {"stream", "--style", "json", "--level", "debug", "--predicate",
        "subsystem == \"com.example\" AND eventMessage CONTAINS 'a b'", "--process", "kernel", "--process", "Finder",
        "--type", "log", "--type", "trace", "--source"}},
      {"shell characters stay one argument",
       [](streamConfig& sc) { sc.Predicate = "$(touch /tmp/x); `id` | cat > y"; },
       {"stream", "--style", "json", "--predicate", "$(touch /tmp/x); `id` | cat > y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const streamConfig sc = section(c.set);
    streamer s = make(sc);
    EXPECT_EQ(s.args(), c.want);
    // What the command itself receives.
    const std::string argsFile = dir_.path() + "/args";
    env_.Set("VARNETTA_LOG_ARGS_FILE", argsFile);
    // With one event the command writes a single event and exits, so the run returns 1 and "log
    // exited".
    env_.Set("VARNETTA_LOG_COUNT", "1");
    auto [n, err] = s.runOnce(core::Context::Background());
    EXPECT_EQ(n, 1);
    EXPECT_EQ(err.Message(), "log exited");
    EXPECT_EQ(testsupport::ReadLines(argsFile), c.want);
  }
}

// ---- entries -------------------------------------------------------------------

TEST_F(Stream, EntriesCarryTheEventsTimeSourceTagAndHost) {
  env_.Set("VARNETTA_LOG_COUNT", "50");
  struct Case {
    const char* name;
    std::string host;
    std::string sectionSrc;
    core::IP globalSrc;
    bool ignoreTS;
    std::string wantSrc;  // empty: none
  };
  // The section's source wins over the global one, and the global one is used when the section has
  // none. With neither, SRC stays empty.
  const std::vector<Case> cases = {
      {"host and the section's source", "mac1", "10.0.0.7", *core::IP::Parse("192.168.0.1"), false, "10.0.0.7"},
      {"the global source, no host", "", "", *core::IP::Parse("192.168.0.1"), false, "192.168.0.1"},
      {"no source, timestamps ignored", "mac2", "", core::IP(), true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recordingChain chain;
    const streamConfig sc = section([&](streamConfig& s) {
      s.Source_Override = c.sectionSrc;
      s.Ignore_Timestamps = c.ignoreTS;
    });
    streamer s = newStreamer("s1", sc, 9, c.globalSrc, c.host, &chain, lg_, std::string(logCommand));
    // `before` and `after` bracket the run; with timestamps ignored, each entry's time must fall
    // between them, compared to the second.
    const auto before = ingest::entry::Timestamp::Now();
    auto [n, err] = s.runOnce(core::Context::Background());
    const auto after = ingest::entry::Timestamp::Now();
    EXPECT_EQ(n, 50);
    EXPECT_EQ(err.Message(), "log exited");
    const auto ents = chain.entries();
    ASSERT_EQ(ents.size(), 50u);
    for (const auto& e : ents) {
      EXPECT_EQ(e->Tag, 9);
      EXPECT_EQ(e->SRC.empty() ? "" : e->SRC.String(), c.wantSrc);
      // The event's own time must still parse even when the stream ignores it, so both branches
      // below have a value to work with.
      auto t = eventTimestamp(e->Data.span());
      ASSERT_FALSE(t.err) << e->Data.str();
      if (c.ignoreTS) {
        EXPECT_TRUE(before.Sec <= e->TS.Sec && e->TS.Sec <= after.Sec);
      } else {
        EXPECT_EQ(e->TS, ingest::entry::Timestamp::FromStandard(t.value));
      }
      // A host becomes the enumerated value "host". Without a host an entry carries no enumerated
      // values at all.
      const auto host = e->GetEnumeratedValue("host");
      if (c.host.empty()) {
        EXPECT_TRUE(e->EnumeratedValues().empty());
      } else {
        ASSERT_TRUE(host.has_value());
        EXPECT_EQ(std::get<std::string>(*host), c.host);
      }
    }
    EXPECT_TRUE(lines_->Matching("failed to read event timestamp, using the current time").empty());
  }
}

TEST_F(Stream, ARefusedEntryIsLoggedAndNotCounted) {
  // Events 2, 5 and 8 are refused; the events read together with them are
  // handed on again one by one and get through.
  env_.Set("VARNETTA_LOG_COUNT", "10");
  // Parses the number after "event " (6 characters) in the entry's data.
  auto number = [](const EntryPtr& e) {
    const std::string d = e->Data.str();
    const size_t at = d.find("event ");
    return std::stoi(d.substr(at + 6));
  };
  // Of events 0 to 9, numbers 2, 5 and 8 leave 2 when divided by 3, so 7 of the 10 events get
  // through.
  chain_.refuse = [&](const EntryPtr& e) { return number(e) % 3 == 2; };
  streamer s = make(section());
  auto [n, err] = s.runOnce(core::Context::Background());
  EXPECT_EQ(n, 7);
  std::vector<int> got;
  for (const auto& e : chain_.entries()) got.push_back(number(e));
  // Sorted, because entries handed on again one by one can arrive after later events.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{0, 1, 3, 4, 6, 7, 9}));
  const auto failed = lines_->Matching("failed to send entry");
  ASSERT_EQ(failed.size(), 3u);
  // The failure line carries the chain's own error text and the stream's name.
  EXPECT_EQ(LogLines::Pair(failed[0], "error"), "chain refused");
  EXPECT_EQ(LogLines::Pair(failed[0], "stream"), "s1");
}

TEST_F(Stream, EventsReadTogetherGoToTheChainAsOneList) {
  // 1000 events written as fast as the command can: far fewer lists than
  // events, none longer than the limit, every event once and in order.
  env_.Set("VARNETTA_LOG_COUNT", "1000");
  streamer s = make(section());
  auto [n, err] = s.runOnce(core::Context::Background());
  EXPECT_EQ(n, 1000);
  const auto ents = chain_.entries();
  ASSERT_EQ(ents.size(), 1000u);
  // No list may be longer than `kStreamBatch`, so 1000 events need at least `1000 / kStreamBatch`
  // lists. Fewer than 1000 lists shows that events really were grouped.
  EXPECT_GE(chain_.batches(), 1000 / kStreamBatch);
  EXPECT_LT(chain_.batches(), 1000u);
  for (size_t i = 0; i < ents.size(); ++i) {
    // The pattern has a leading quote and a trailing space, so "event 1" cannot also match "event
    // 10" or "event 100".
    EXPECT_NE(ents[i]->Data.str().find("\"event " + std::to_string(i) + " "), std::string::npos) << i;
  }
}

TEST_F(Stream, AChainThatIsNotBatchSafeGetsSingleEntries) {
  // Every event still arrives once and in order, refusals cost only the
  // entries refused, and no list is handed on.
  env_.Set("VARNETTA_LOG_COUNT", "200");
  chain_.safe = false;
  chain_.refuse = [](const EntryPtr& e) { return e->Data.str().find("\"event 7 ") != std::string::npos; };
  streamer s = make(section());
  auto [n, err] = s.runOnce(core::Context::Background());
  EXPECT_EQ(n, 199);
  EXPECT_EQ(chain_.batches(), 0u);
  const auto ents = chain_.entries();
  ASSERT_EQ(ents.size(), 199u);
  for (size_t i = 0; i < ents.size(); ++i) {
    // The refused event 7 leaves a gap, so from index 7 on each entry holds the next event: index
    // 7 holds event 8.
    const size_t event = i < 7 ? i : i + 1;
    EXPECT_NE(ents[i]->Data.str().find("\"event " + std::to_string(event) + " "), std::string::npos) << i;
  }
  EXPECT_EQ(lines_->Matching("failed to send entry").size(), 1u);
}

TEST_F(Stream, OneTimestampWarningPerStreamAcrossRuns) {
  env_.Set("VARNETTA_LOG_COUNT", "5");
  env_.Set("VARNETTA_LOG_NO_TIMESTAMP", "1");
  streamer s = make(section());
  // All three runs use one streamer, so its single timestamp warning covers every run.
  for (int run = 0; run < 3; ++run) {
    auto [n, err] = s.runOnce(core::Context::Background());
    EXPECT_EQ(n, 5);
  }
  const auto warned = lines_->Matching("failed to read event timestamp, using the current time");
  ASSERT_EQ(warned.size(), 1u);
  // The warning's error text is `errNoEventTimestamp`'s message.
  EXPECT_EQ(LogLines::Pair(warned[0], "error"), errNoEventTimestamp.Message());
  // A second stream warns once of its own.
  streamer other = newStreamer("s2", section(), 9, core::IP(), "", &chain_, lg_, std::string(logCommand));
  (void)other.runOnce(core::Context::Background());
  // A new stream named "s2" starts with its own warning, which brings the total to 2.
  EXPECT_EQ(lines_->Matching("failed to read event timestamp, using the current time").size(), 2u);
  // With timestamps ignored nothing is read, so nothing is said.
  streamer ignoring = newStreamer("s3", section([](streamConfig& sc) { sc.Ignore_Timestamps = true; }), 9, core::IP(),
                                  "", &chain_, lg_, std::string(logCommand));
  (void)ignoring.runOnce(core::Context::Background());
  // With timestamps ignored no event time is read, so the count stays at 2.
  EXPECT_EQ(lines_->Matching("failed to read event timestamp, using the current time").size(), 2u);
}

// ---- standard error ------------------------------------------------------------

TEST_F(Stream, StandardErrorIsLoggedLineByLineInChunks) {
  struct Case {
    const char* name;
    std::vector<std::string> writes;  // pieces as they arrive
    std::vector<std::string> want;    // the WARN lines' output
  };
  // 10000 bytes split as 4096 + 4096 + 1808, so the relay is expected to cut a long line into
  // pieces of 4096 bytes.
  const std::string x4096(4096, 'x');
  const std::string y1808(1808, 'y');
  const std::vector<Case> cases = {
      {"a line of 10000 bytes gives three lines",
       {std::string(4096, 'x') + std::string(4096, 'x') + y1808 + "\n"},
       {x4096, x4096, y1808}},
      {"blank lines give none", {"\n  \n\t\n"}, {}},
      {"each line trimmed at both ends", {"  first \n", "\tsecond\r\n"}, {"first", "second"}},
      {"a line in pieces", {"par", "tial li", "ne\nrest without end"}, {"partial line", "rest without end"}},
      {"only the first chunk trimmed at its start, only the last at its end",
       {"   " + std::string(4093, 'a') + std::string(10, ' ') + "b  \n"},
       {std::string(4093, 'a'), std::string(10, ' ') + "b"}},
      {"unicode white space", {"\u00a0\u2003text\u3000\n"}, {"text"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = std::make_shared<LogLines>();
    // Every relayed line carries stream=s1 through this logger.
    ingest::log::KVLogger kl(ingest::log::New(lines).value, {ingest::log::KV("stream", "s1")});
    stderrRelay relay(kl);
    for (const auto& w : c.writes) {
      // `Write` reports the whole piece as taken, even when it ends inside a line and that part is
      // held back for later.
      EXPECT_EQ(relay.Write(std::span(reinterpret_cast<const uint8_t*>(w.data()), w.size())),
                static_cast<int64_t>(w.size()));
    }
    // `flush` logs a last piece that has no newline, as the "rest without end" case needs.
    relay.flush();
    std::vector<std::string> got;
    for (const auto& l : lines->Matching("log stream stderr")) got.push_back(*LogLines::Pair(l, "output"));
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(Stream, TheCommandsStandardErrorAndPreambleReachTheLog) {
  // The command writes four events and two lines of standard error.
  env_.Set("VARNETTA_LOG_COUNT", "4");
  env_.Set("VARNETTA_LOG_STDERR", "2");
  streamer s = make(section([](streamConfig& sc) { sc.Predicate = "process == \"x\""; }));
  auto [n, err] = s.runOnce(core::Context::Background());
  EXPECT_EQ(n, 4);
  const auto stderrLines = lines_->Matching("log stream stderr");
  EXPECT_EQ(stderrLines.size(), 2u) << lines_->Text();
  const auto status = lines_->Matching("log stream status");
  ASSERT_EQ(status.size(), 1u) << lines_->Text();
  // The line starting "Filtering the log data using" is logged as "log stream status" and is not
  // among the two stderr lines.
  EXPECT_EQ(LogLines::Pair(status[0], "output")->rfind("Filtering the log data using", 0), 0u);
  const auto started = lines_->Matching("started log stream");
  ASSERT_EQ(started.size(), 1u);
  // The logged arguments are joined with single spaces and are not quoted.
  EXPECT_EQ(LogLines::Pair(started[0], "args"), "stream --style json --predicate process == \"x\"");
  EXPECT_EQ(LogLines::Pair(started[0], "stream"), "s1");
}

// ---- how a run ends --------------------------------------------------------------

TEST_F(Stream, HowARunEnds) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> env;
    std::string cmd;  // empty: the stand-in
    std::function<void(streamConfig&)> set;
    int64_t wantEvents;
    std::string wantError;
  };
  // In the JSON case `wantError` is empty: two events get through, then the error must start with
  // "invalid character". The limit 16777216 is 16 × 1024 × 1024 bytes.
  const std::vector<Case> cases = {
      {"the output ends and the command exits", {{"VARNETTA_LOG_COUNT", "3"}}, "", {}, 3, "log exited"},
      {"an exit status", {}, "", [](streamConfig& sc) { sc.Level = "bogus"; }, 0, "log exited: exit status 64"},
      {"a missing command",
       {},
       "/nonexistent/log",
       {},
       0,
       "failed to start /nonexistent/log: fork/exec /nonexistent/log: no such file or directory"},
      {"output that is not JSON", {{"VARNETTA_LOG_GARBAGE", "2"}}, "", {}, 2, ""},
      {"an event over 16 MiB",
       {{"VARNETTA_LOG_OVERSIZE", "1:17000000"}, {"VARNETTA_LOG_COUNT", "3"}},
       "",
       {},
       1,
       "event exceeds maximum size (16777216 bytes)"},
      {"output hung up but the command lives on: killed after the grace",
       {{"VARNETTA_LOG_COUNT", "2"}, {"VARNETTA_LOG_HANG", "1"}},
       "",
       {},
       2,
       "log exited: signal: killed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The grace after the output ends: the hung command must use it up, so
    // it is short there; a command that exits by itself ends the wait at
    // once, so a long grace costs nothing and holds on a busy machine.
    const bool hangs =
        std::any_of(c.env.begin(), c.env.end(), [](const auto& kv) { return kv.first == "VARNETTA_LOG_HANG"; });
    // The hang case must wait out the whole grace before the kill, so it uses 300 ms there;
    // elsewhere the command exits by itself and ends the wait early.
    delays_.exitDelay = hangs ? 300 * core::Millisecond : 60 * core::Second;
    testsupport::ScopedEnv env;
    for (const auto& [k, v] : c.env) env.Set(k, v);
    streamConfig sc;
    sc.Tag_Name = "t";
    if (c.set) c.set(sc);  // unchecked, so the command can be handed a bad level
    streamer s = newStreamer("s1", sc, 9, core::IP(), "", &chain_, lg_, c.cmd.empty() ? std::string(logCommand) : c.cmd,
                             delays_);
    auto [n, err] = s.runOnce(core::Context::Background());
    EXPECT_EQ(n, c.wantEvents);
    // An empty `wantError` marks the JSON case, whose decoder message only has a known start.
    if (c.wantError.empty()) {
      EXPECT_TRUE(err.Message().starts_with("invalid character")) << err.Message();
    } else {
      EXPECT_EQ(err.Message(), c.wantError);
    }
    // `lines_` keeps the start lines of earlier cases. The custom command never starts, so
    // `startedPid` would return an older case's pid; the `c.cmd.empty()` check skips it.
    if (pid_t pid = startedPid(*lines_); pid > 0 && c.cmd.empty()) {
      EXPECT_TRUE(processGone(pid));
    }
  }
}

TEST_F(Stream, EndingTheContextKillsTheCommandAtOnce) {
  env_.Set("VARNETTA_LOG_RATE", "20");  // runs for ever
  delays_.exitDelay = 30 * core::Second;  // would show if the stop waited for it
  streamer s = make(section());
  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  // Written by the run thread and read only after `join`.
  core::Result<int64_t> result;
  std::thread run([&, ctx = ctx] { result = s.runOnce(ctx); });
  (void)lines_->WaitForMatching("started log stream", 1);
  const pid_t pid = startedPid(*lines_);
  ASSERT_GT(pid, 0);
  // Two entries prove the stream is really flowing before the cancel whose speed is timed.
  const bool twoEntries = testsupport::WaitFor([&] { return chain_.entries().size() >= 2; }, 60 * core::Second);
  if (!twoEntries) {  // end the run before the test does
    cancel();
    run.join();
  }
  ASSERT_TRUE(twoEntries) << lines_->Text();
  const auto t0 = std::chrono::steady_clock::now();
  cancel();
  run.join();
  // 20 s is well under the 30 s grace, so passing shows the cancel killed the command instead of
  // waiting it out.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20)) << "waited out the grace";
  // A cancelled run reports `ErrCanceled` and still returns the events it had counted.
  EXPECT_TRUE(core::Is(result.err, core::ErrCanceled)) << result.err.Message();
  EXPECT_GE(result.value, 2);
  EXPECT_TRUE(processGone(pid)) << "the command was left running or unreaped";
}

// ---- restarts ----------------------------------------------------------------

struct restart {
  int64_t events;
  std::string delay;
};

// Collects the event count and the delay text of each restart line, in logged order.
std::vector<restart> restarts(LogLines& lines) {
  std::vector<restart> out;
  for (const auto& l : lines.Matching("log stream stopped, restarting")) {
    out.push_back({std::stoll(*LogLines::Pair(l, "events")), *LogLines::Pair(l, "delay")});
  }
  return out;
}

TEST_F(Stream, QuickFailuresBackOffDoublingToTheMaximum) {
  delays_.minDelay = 10 * core::Millisecond;
  delays_.maxDelay = 60 * core::Millisecond;
  // With `minHealthy` at 30 s, no run of a missing command counts as healthy, so each restart
  // doubles the delay: 10, 20, 40, then 80 capped to 60, and it stays at 60.
  delays_.minHealthy = 30 * core::Second;
  streamer s = make(section(), "", "/nonexistent/log");
  runUntil(s, *lines_, "log stream stopped, restarting", 6);
  const auto got = restarts(*lines_);
  ASSERT_GE(got.size(), 6u);
  const std::vector<std::string> want = {"10ms", "20ms", "40ms", "60ms", "60ms", "60ms"};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i].delay, want[i]) << i;
  // The first restart line carries the start error of the missing command.
  EXPECT_NE(lines_->Matching("log stream stopped, restarting")[0].find("failed to start /nonexistent/log"),
            std::string::npos);
}

TEST_F(Stream, AHealthyRunResetsTheDelay) {
  // Runs of ~150 ms (15 events at 100 a second)
  // count as healthy when minHealthy is 100 ms; a run that fails at once
  // doubles the delay.
  delays_.minDelay = 10 * core::Millisecond;
  delays_.maxDelay = 1 * core::Second;
  delays_.minHealthy = 100 * core::Millisecond;
  env_.Set("VARNETTA_LOG_RATE", "100");
  env_.Set("VARNETTA_LOG_COUNT", "15");
  streamer s = make(section());
  runUntil(s, *lines_, "log stream stopped, restarting", 3);
  // Each healthy run of 15 events resets the delay, so every restart waits only `minDelay`.
  for (const auto& r : restarts(*lines_)) {
    EXPECT_EQ(r.events, 15);
    EXPECT_EQ(r.delay, "10ms");
  }
}

TEST_F(Stream, NoRestartLineAfterTheContextEnds) {
  delays_.minDelay = 30 * core::Second;  // the task must not wait this out
  streamer s = make(section(), "", "/nonexistent/log");
  // `runUntil` cancels during the 30 s back-off; the task must return at once and log no second
  // restart.
  runUntil(s, *lines_, "log stream stopped, restarting", 1);
  EXPECT_EQ(lines_->Matching("log stream stopped, restarting").size(), 1u);

  // Cancelled while a command runs: no line at all.
  auto lines = std::make_shared<LogLines>();
  env_.Set("VARNETTA_LOG_RATE", "20");
  streamer live = newStreamer("s1", section(), 9, core::IP(), "", &chain_, ingest::log::New(lines).value,
                              std::string(logCommand), delays_);
  runUntil(live, *lines, "started log stream", 1);
  EXPECT_TRUE(lines->Matching("log stream stopped, restarting").empty()) << lines->Text();
  // Cancelling during a run kills the command and reaps it.
  EXPECT_TRUE(processGone(startedPid(*lines)));
}

}  // namespace
}  // namespace ingesters::varnetta
