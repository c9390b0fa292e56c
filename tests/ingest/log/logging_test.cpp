/*
 * Tests Logger and KVLogger by logging through a real logger and comparing the exact bytes each
 * sink receives. Each Fixture builds a logger over a CaptureWriter, pins its clock to FixedNow and
 * sets fixed host and app names, so every line is predictable. CaptureRelay and CaptureLevelRelay
 * record what the two relay interfaces are handed and return a preset error, so tests can check
 * that one message reaches writers, relays and level relays alike, and how their failures combine.
 * Expected MSGIDs come from Here applied to a __LINE__ + 1 value taken just before the call, so
 * each such pair of lines must stay adjacent. Death tests send output to standard error to check
 * that the Fatal family ends the process.
 */
#include "ingest/log/logging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "capture.h"
#include "ingest/log/kvlog.h"
#include "support/temp_dir.h"

namespace ingest::log {
namespace {

using logtest::CaptureWriter;
using logtest::FixedNow;
using logtest::kStamp;

// Copies each line out of the span it is handed and records the time it was given. It returns
// `fail`, which is empty unless a test sets it to make this relay report an error.
class CaptureRelay final : public Relay {
 public:
  core::Error WriteLog(const core::Time& t, std::span<const uint8_t> line) override {
    times.push_back(t);
    lines.emplace_back(reinterpret_cast<const char*>(line.data()), line.size());
    return fail;
  }
  std::vector<core::Time> times;
  std::vector<std::string> lines;
  core::Error fail;
};

// Records the level, the structured line and the raw form of each message, and returns `fail` like
// CaptureRelay. `closes` lets CloseIsFinal check that closing the logger closes this relay exactly
// once.
class CaptureLevelRelay final : public LevelRelay {
 public:
  core::Error Close() override {
    ++closes;
    return {};
  }
  core::Error WriteLog(Level l, const core::Time&, std::string_view line, std::string_view raw) override {
    levels.push_back(l);
    lines.emplace_back(line);
    raws.emplace_back(raw);
    return fail;
  }
  std::vector<Level> levels;
  std::vector<std::string> lines, raws;
  core::Error fail;
  int closes = 0;
};

// The level is left as New sets it; LevelChanges shows that this is INFO.
struct Fixture {
  std::shared_ptr<CaptureWriter> w = std::make_shared<CaptureWriter>();
  std::shared_ptr<Logger> lg;
  Fixture() {
    auto [l, err] = New(w);
    EXPECT_FALSE(err);
    lg = l;
    lg->SetClock(&FixedNow);
    EXPECT_FALSE(lg->SetHostname("host1"));
    EXPECT_FALSE(lg->SetAppname("app"));
  }
};

// The MSGID a call on line `line` of this file gets.
std::string Here(int line) { return "log/logging_test.cpp:" + std::to_string(line); }

TEST(Logger, StructuredLineReachesEverySink) {
  Fixture f;
  auto relay = std::make_shared<CaptureRelay>();
  auto lrelay = std::make_shared<CaptureLevelRelay>();
  ASSERT_FALSE(f.lg->AddRelay(relay));
  ASSERT_FALSE(f.lg->AddLevelRelay(lrelay));
  // The logging call must stay on the very next line, because its MSGID names that line.
  const int line = __LINE__ + 1;
  // The integer 120 is written as the quoted string "120" in the structured data. The priority 12
  // is 8 plus the syslog severity 4 for WARN.
  ASSERT_FALSE(f.lg->Warn("disk slow", KV("path", "/var/x"), KV("ms", 120)));
  const std::string want =
      "<12>1 " + std::string(kStamp) + " host1 app - " + Here(line) + " [qz@1 path=\"/var/x\" ms=\"120\"] disk slow";
  ASSERT_EQ(f.w->writes.size(), 1u);
  EXPECT_EQ(f.w->writes[0], want + "\n");
  ASSERT_EQ(relay->lines.size(), 1u);
  EXPECT_EQ(relay->lines[0], want);
  // A relay is handed the logger's clock time, not the time of the real wall clock.
  EXPECT_TRUE(relay->times[0].Equal(FixedNow()));
  ASSERT_EQ(lrelay->lines.size(), 1u);
  EXPECT_EQ(lrelay->levels[0], Level::WARN);
  EXPECT_EQ(lrelay->lines[0], want);
  // The raw form has no header: it is the message followed by the pairs, separated by spaces.
  EXPECT_EQ(lrelay->raws[0], "disk slow path=\"/var/x\" ms=\"120\"");
}

TEST(Logger, LevelFiltering) {
  // Which of DEBUG..FATAL pass a logger of each level.
  struct Case {
    Level logger;
    const char* passes;  // one letter per message level D I W E C F
  };
  const Case cases[] = {
      {Level::OFF, "......"},   {Level::DEBUG, "DIWECF"},    {Level::INFO, ".IWECF"},  {Level::WARN, "..WECF"},
      {Level::ERROR, "...ECF"}, {Level::CRITICAL, "....CF"}, {Level::FATAL, ".....F"},
  };
  for (const Case& c : cases) {
    Fixture f;
    ASSERT_FALSE(f.lg->SetLevel(c.logger));
    std::string got;
    const char letters[] = "DIWECF";
    // Values 1 to 6 are cast to Level in the same order as `letters`. A level passes when the
    // writer gains a line. Log at FATAL only writes here, since the loop goes on after it.
    for (int m = 1; m <= 6; ++m) {
      size_t before = f.w->writes.size();
      ASSERT_FALSE(f.lg->Log(static_cast<Level>(m), "m", {}));
      got.push_back(f.w->writes.size() > before ? letters[m - 1] : '.');
    }
    EXPECT_EQ(got, c.passes) << LevelString(c.logger);
  }
}

TEST(Logger, EachOperationUsesItsLevelAndLocation) {
  Fixture f;
  ASSERT_FALSE(f.lg->SetLevel(Level::DEBUG));
  // Each entry is taken on the line just before its call, so the expected MSGIDs follow the calls.
  int lines[10];
  lines[0] = __LINE__ + 1;
  f.lg->Debug("m");
  lines[1] = __LINE__ + 1;
  f.lg->Info("m");
  lines[2] = __LINE__ + 1;
  f.lg->Warn("m");
  lines[3] = __LINE__ + 1;
  f.lg->Error("m");
  lines[4] = __LINE__ + 1;
  f.lg->Critical("m");
  lines[5] = __LINE__ + 1;
  f.lg->Debugf("m");
  lines[6] = __LINE__ + 1;
  f.lg->Infof("m");
  lines[7] = __LINE__ + 1;
  f.lg->Warnf("m");
  lines[8] = __LINE__ + 1;
  f.lg->Errorf("m");
  lines[9] = __LINE__ + 1;
  f.lg->Criticalf("m");
  // Each priority is 8 plus the syslog severity. Debug 7 gives 15, Info 6 gives 14, Warn 4 gives
  // 12, Error 3 gives 11 and Critical 2 gives 10. The f forms log at the same levels as the plain
  // ones.
  const int pri[] = {15, 14, 12, 11, 10, 15, 14, 12, 11, 10};
  ASSERT_EQ(f.w->writes.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(f.w->writes[i],
              "<" + std::to_string(pri[i]) + ">1 " + std::string(kStamp) + " host1 app - " + Here(lines[i]) + " - m\n")
        << i;
  }
}

// A logging wrapper as the muxer has one: it takes its caller's location and
// passes it on with the depth of the interface.
core::Error WrapperWarn(Logger& lg, Msg m) { return lg.WarnWithDepth(4, m, KV("via", "wrapper")); }
core::Error WrapperInfof(Logger& lg, Msg f, int n) { return lg.InfofWithDepth(4, f, n); }

TEST(Logger, DepthFormsNameTheWrappersCaller) {
  Fixture f;
  const int l1 = __LINE__ + 1;
  ASSERT_FALSE(WrapperWarn(*f.lg, "through"));
  const int l2 = __LINE__ + 1;
  ASSERT_FALSE(WrapperInfof(*f.lg, "n=%d", 7));
  ASSERT_EQ(f.w->writes.size(), 2u);
  // The MSGID names the test line that called the wrapper, not a line inside WrapperWarn. The
  // wrapper's own pair still appears in the structured data.
  EXPECT_NE(f.w->writes[0].find(" " + Here(l1) + " [qz@1 via=\"wrapper\"] through\n"), std::string::npos)
      << f.w->writes[0];
  EXPECT_NE(f.w->writes[1].find(" " + Here(l2) + " - n=7\n"), std::string::npos) << f.w->writes[1];
}

TEST(Logger, FormattedMessagesAreTrimmed) {
  Fixture f;
  auto lrelay = std::make_shared<CaptureLevelRelay>();
  ASSERT_FALSE(f.lg->AddLevelRelay(lrelay));
  const int line = __LINE__ + 1;
  // The whitespace at both ends is removed, and %q writes its argument in double quotes.
  ASSERT_FALSE(f.lg->Errorf("  \tfailed %q after %d tries \n", "x y", 3));
  EXPECT_EQ(f.w->writes[0],
            "<11>1 " + std::string(kStamp) + " host1 app - " + Here(line) + " - failed \"x y\" after 3 tries\n");
  // The level relay's raw form gets the same trimmed text.
  EXPECT_EQ(lrelay->raws[0], "failed \"x y\" after 3 tries");
}

TEST(Logger, CallersPairsAreNotModified) {
  Fixture f;
  auto lrelay = std::make_shared<CaptureLevelRelay>();
  ASSERT_FALSE(f.lg->AddLevelRelay(lrelay));
  // The name holds a space and the value holds a `]` and the byte 0xff, which is never valid
  // UTF-8. Both need changes in the structured line.
  const std::vector<KVPair> pairs = {{"a b", "x]\xff"}};
  ASSERT_FALSE(f.lg->Log(Level::INFO, "", pairs));
  EXPECT_EQ(pairs[0].Name, "a b");
  EXPECT_EQ(pairs[0].Value, "x]\xff");
  // In the structured line the space and the invalid byte each become `_`, and `]` is escaped with
  // a backslash. The caller's vector itself keeps its original values.
  EXPECT_NE(f.w->writes[0].find(" [qz@1 a_b=\"x\\]_\"]\n"), std::string::npos) << f.w->writes[0];
  // The raw form keeps the name as given and shows the invalid byte as the escape \xff.
  EXPECT_EQ(lrelay->raws[0], "a b=\"x]\\xff\"");
}

TEST(Logger, RawMode) {
  Fixture f;
  auto lrelay = std::make_shared<CaptureLevelRelay>();
  ASSERT_FALSE(f.lg->AddLevelRelay(lrelay));
  f.lg->EnableRawMode();
  EXPECT_TRUE(f.lg->RawMode());
  const int line = __LINE__ + 1;
  ASSERT_FALSE(f.lg->Info("started", KV("n", 1)));
  // A raw line has the timestamp, the MSGID, the level name, the message and the pairs, with no
  // priority, host or app.
  EXPECT_EQ(f.w->writes[0], "2026-01-02T10:04:05Z " + Here(line) + " INFO started n=\"1\"\n");
  EXPECT_EQ(lrelay->raws[0], "started n=\"1\"");
}

TEST(Logger, BadHostNameStillGivesLines) {
  Fixture f;
  // Clone accepts the host name even though SetHostname would reject it. Passing an empty app name
  // keeps "app".
  auto [c, err] = f.lg->Clone("my h\xc3\xb3st", "");
  ASSERT_FALSE(err);
  const int line = __LINE__ + 1;
  ASSERT_FALSE(c->Info("hello"));
  ASSERT_EQ(f.w->writes.size(), 1u);
  // Each character that is not allowed in the host name becomes one `_` in the line.
  EXPECT_EQ(f.w->writes[0], "<14>1 " + std::string(kStamp) + " my_h_st app - " + Here(line) + " - hello\n");
}

TEST(Logger, FailingSinksDoNotStopDelivery) {
  Fixture f;
  auto relay = std::make_shared<CaptureRelay>();
  auto lrelay = std::make_shared<CaptureLevelRelay>();
  auto w2 = std::make_shared<CaptureWriter>();
  ASSERT_FALSE(f.lg->AddWriter(w2));
  ASSERT_FALSE(f.lg->AddRelay(relay));
  ASSERT_FALSE(f.lg->AddLevelRelay(lrelay));
  const core::Error werr("writer broke");
  f.w->fail = werr;
  // The writer's failure is returned, but the second writer and both relays still receive the
  // line.
  EXPECT_EQ(f.lg->Info("m"), werr);
  EXPECT_EQ(w2->writes.size(), 1u);
  EXPECT_EQ(relay->lines.size(), 1u);
  EXPECT_EQ(lrelay->lines.size(), 1u);

  const core::Error lerr("level relay broke");
  lrelay->fail = lerr;
  EXPECT_EQ(f.lg->Info("m"), lerr);  // the last failing sink wins
}

TEST(Logger, SinkManagement) {
  Fixture f;
  EXPECT_TRUE(core::Is(f.lg->AddWriter(nullptr), ErrNilWriter));
  EXPECT_TRUE(core::Is(f.lg->DeleteWriter(nullptr), ErrNilWriter));
  EXPECT_TRUE(core::Is(f.lg->AddRelay(nullptr), ErrNilRelay));
  EXPECT_TRUE(core::Is(f.lg->DeleteRelay(nullptr), ErrNilRelay));
  EXPECT_TRUE(core::Is(f.lg->AddLevelRelay(nullptr), ErrNilRelay));
  EXPECT_EQ(ErrNilWriter.Message(), "Invalid writer, is nil");
  EXPECT_EQ(ErrNilRelay.Message(), "Nil relay");

  // A writer added twice is removed twice; a relay keeps the logger ready.
  auto relay = std::make_shared<CaptureRelay>();
  ASSERT_FALSE(f.lg->AddRelay(relay));
  // The same writer is now listed twice, so the next message is written to it twice.
  ASSERT_FALSE(f.lg->AddWriter(f.w));
  ASSERT_FALSE(f.lg->Info("a"));
  EXPECT_EQ(f.w->writes.size(), 2u);
  ASSERT_FALSE(f.lg->DeleteWriter(f.w));
  ASSERT_FALSE(f.lg->DeleteWriter(f.w));  // none left: no error
  ASSERT_FALSE(f.lg->Info("b"));
  EXPECT_EQ(f.w->writes.size(), 2u);
  // The relay received both "a" and "b".
  EXPECT_EQ(relay->lines.size(), 2u);

  // Deleting the last sink leaves the logger unusable.
  ASSERT_FALSE(f.lg->DeleteRelay(relay));
  EXPECT_TRUE(core::Is(f.lg->Info("c"), ErrNotOpen));
  EXPECT_TRUE(core::Is(f.lg->AddWriter(f.w), ErrNotOpen));
  EXPECT_TRUE(core::Is(f.lg->SetLevel(Level::DEBUG), ErrNotOpen));
  // Once the logger has no sinks left, its level reads OFF.
  EXPECT_EQ(f.lg->GetLevel(), Level::OFF);
  EXPECT_EQ(ErrNotOpen.Message(), "Logger is not open");
}

TEST(Logger, LevelChanges) {
  Fixture f;
  EXPECT_EQ(f.lg->GetLevel(), Level::INFO);
  // Values outside the named levels are rejected, and the level stays INFO.
  EXPECT_TRUE(core::Is(f.lg->SetLevel(static_cast<Level>(7)), ErrInvalidLevel));
  EXPECT_TRUE(core::Is(f.lg->SetLevel(static_cast<Level>(-1)), ErrInvalidLevel));
  EXPECT_EQ(f.lg->GetLevel(), Level::INFO);
  ASSERT_FALSE(f.lg->SetLevelString("warn"));
  EXPECT_EQ(f.lg->GetLevel(), Level::WARN);
  // The longer spelling "Warning" is rejected, and the level set earlier stays WARN.
  EXPECT_TRUE(core::Is(f.lg->SetLevelString("Warning"), ErrInvalidLevel));
  EXPECT_EQ(f.lg->GetLevel(), Level::WARN);
  EXPECT_EQ(ErrInvalidLevel.Message(), "Log level is invalid");
}

TEST(Logger, CloseIsFinal) {
  Fixture f;
  auto relay = std::make_shared<CaptureRelay>();
  auto lrelay = std::make_shared<CaptureLevelRelay>();
  ASSERT_FALSE(f.lg->AddRelay(relay));
  ASSERT_FALSE(f.lg->AddLevelRelay(lrelay));
  ASSERT_FALSE(f.lg->Close());
  // Close closes both the writer and the level relay once.
  EXPECT_EQ(f.w->closes, 1);
  EXPECT_EQ(lrelay->closes, 1);
  EXPECT_TRUE(core::Is(f.lg->Close(), ErrNotOpen));
  // After Close the logger reports OFF and refuses everything with ErrNotOpen, so nothing more
  // reaches any sink.
  EXPECT_EQ(f.lg->GetLevel(), Level::OFF);
  EXPECT_TRUE(core::Is(f.lg->Info("late"), ErrNotOpen));
  EXPECT_TRUE(f.w->writes.empty());
  EXPECT_TRUE(relay->lines.empty());
}

TEST(Logger, WriteSendsBytesUnchanged) {
  Fixture f;
  const std::string data = "no line end";
  // Write passes the bytes straight to the writers, with no header and no added newline.
  auto [n, err] = f.lg->Write(std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
  ASSERT_FALSE(err);
  EXPECT_EQ(n, static_cast<int64_t>(data.size()));
  EXPECT_EQ(f.w->writes, std::vector<std::string>{data});
}

TEST(Logger, Names) {
  Fixture f;
  struct Case {
    const char* name;
    bool ok;
    const char* error;
  };
  const Case cases[] = {
      {"web-01.example_x:1", true, ""},
      {"bad host", false, "name character   is invalid"},
      {"h\xc3\xa9", false, "name character \xc3\xa9 is invalid"},
      {"a/b", false, "name character / is invalid"},
  };
  for (const Case& c : cases) {
    core::Error herr = f.lg->SetHostname(c.name);
    core::Error aerr = f.lg->SetAppname(c.name);
    if (c.ok) {
      EXPECT_FALSE(herr) << c.name;
      EXPECT_FALSE(aerr) << c.name;
      EXPECT_EQ(f.lg->Hostname(), c.name);
      EXPECT_EQ(f.lg->Appname(), c.name);
    } else {
      EXPECT_EQ(herr.Message(), c.error) << c.name;
      EXPECT_EQ(aerr.Message(), c.error) << c.name;
      EXPECT_EQ(f.lg->Hostname(), "web-01.example_x:1") << c.name;
    }
  }
  // A 60-character app name is cut to its first 48 characters.
  ASSERT_FALSE(f.lg->SetAppname(std::string(60, 'a')));
  EXPECT_EQ(f.lg->Appname(), std::string(48, 'a'));
  ASSERT_FALSE(f.lg->SetAppname(""));
  EXPECT_EQ(f.lg->Appname(), "");
  // An empty host name falls back to LookupHostname, while an empty app name stays empty.
  ASSERT_FALSE(f.lg->SetHostname(""));
  EXPECT_EQ(f.lg->Hostname(), LookupHostname());
}

TEST(Logger, AppnameFromPath) {
  struct Case {
    const char* path;
    const char* want;
  };
  // Only the directory and the last extension are removed. A leading dot does not start an
  // extension, and a dot in a directory name is ignored, so "/dir.d/prog" gives "prog".
  const Case cases[] = {{"/opt/x/ingest.bin", "ingest"},
                        {"/opt/x/.hidden", ".hidden"},
                        {"a.b.c", "a.b"},
                        {"plain", "plain"},
                        {"/dir.d/prog", "prog"},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(AppnameFromPath(c.path), c.want) << c.path;
  // The constructors pass the name through SetAppname: this test program's
  // name is valid, so it is kept.
  EXPECT_EQ(NewDiscardLogger()->Appname(), "ingest_log_test");
}

TEST(Logger, CloneSharesSinksNotLists) {
  Fixture f;
  ASSERT_FALSE(f.lg->SetLevel(Level::WARN));
  f.lg->EnableRawMode();
  // The empty host name keeps host1. The clone copies the level and raw mode but uses the new app
  // name.
  auto [c, err] = f.lg->Clone("", "other");
  ASSERT_FALSE(err);
  EXPECT_EQ(c->Hostname(), "host1");
  EXPECT_EQ(c->Appname(), "other");
  EXPECT_EQ(c->GetLevel(), Level::WARN);
  EXPECT_TRUE(c->RawMode());
  auto w2 = std::make_shared<CaptureWriter>();
  ASSERT_FALSE(c->AddWriter(w2));
  ASSERT_FALSE(f.lg->Warn("orig"));
  ASSERT_FALSE(c->Warn("clone"));
  // The original's writer also serves the clone, so it gets both lines. The writer added to the
  // clone gets only the clone's line, because the two writer lists are separate.
  EXPECT_EQ(f.w->writes.size(), 2u);
  EXPECT_EQ(w2->writes.size(), 1u);
}

TEST(Logger, ConcurrentLinesStayWhole) {
  auto w = std::make_shared<CaptureWriter>();
  auto made = New(w);
  ASSERT_FALSE(made.err);
  std::shared_ptr<Logger> lg = made.value;
  lg->SetClock(&FixedNow);
  ASSERT_FALSE(lg->SetHostname("h"));
  constexpr int kThreads = 4, kLines = 500;
  std::vector<std::thread> ts;
  for (int t = 0; t < kThreads; ++t) {
    ts.emplace_back([&, t] {
      // Each thread tags its lines with its own number, so the checks below can tell the lines
      // apart.
      KVLogger kl(lg, {KV("thread", t)});
      for (int i = 0; i < kLines; ++i) kl.Info("line", KV("i", i));
    });
  }
  for (auto& t : ts) t.join();
  ASSERT_EQ(w->writes.size(), static_cast<size_t>(kThreads * kLines));
  std::vector<int> next(kThreads, 0);
  for (const std::string& line : w->writes) {
    int t = -1, i = -1;
    size_t at = line.find("[qz@1 thread=\"");
    ASSERT_NE(at, std::string::npos) << line;
    // This parses the thread number and the counter out of the structured data. A torn or merged
    // line would fail here.
    ASSERT_EQ(std::sscanf(line.c_str() + at, "[qz@1 thread=\"%d\" i=\"%d\"] line\n", &t, &i), 2) << line;
    EXPECT_EQ(line.back(), '\n');
    // There is exactly one newline, at the end, so every write carried one whole line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    ASSERT_GE(t, 0);
    ASSERT_LT(t, kThreads);
    EXPECT_EQ(i, next[t]++) << "lines of one thread keep their order";
  }
}

// A relay that logs through a second logger: the inner line must not clobber
// the outer one, which is still being delivered.
class ForwardingRelay final : public Relay {
 public:
  explicit ForwardingRelay(std::shared_ptr<Logger> inner) : inner_(std::move(inner)) {}
  // The line is copied before and after logging through the inner logger. `same` is true only if
  // the nested call left the bytes behind the span unchanged.
  core::Error WriteLog(const core::Time&, std::span<const uint8_t> line) override {
    std::string before(reinterpret_cast<const char*>(line.data()), line.size());
    // The inner message is longer than the outer one.
    inner_->Info("relayed a long inner message that grows the buffers", KV("len", line.size()));
    after_ = std::string(reinterpret_cast<const char*>(line.data()), line.size());
    same = before == after_;
    return {};
  }
  bool same = false;

 private:
  std::shared_ptr<Logger> inner_;
  std::string after_;
};

TEST(Logger, SinkLoggingElsewhereKeepsTheLine) {
  Fixture outer;
  Fixture inner;
  auto relay = std::make_shared<ForwardingRelay>(inner.lg);
  ASSERT_FALSE(outer.lg->AddRelay(relay));
  auto lrelay = std::make_shared<CaptureLevelRelay>();
  ASSERT_FALSE(outer.lg->AddLevelRelay(lrelay));
  ASSERT_FALSE(outer.lg->Info("outer", KV("k", "v")));
  EXPECT_TRUE(relay->same);
  EXPECT_EQ(inner.w->writes.size(), 1u);
  ASSERT_EQ(lrelay->lines.size(), 1u);
  // The level relay, called after the nested logging, still gets the outer line that the writer
  // received.
  EXPECT_EQ(lrelay->lines[0] + "\n", outer.w->writes[0]);
  EXPECT_EQ(lrelay->raws[0], "outer k=\"v\"");
}

TEST(Logger, NewFileAppends) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/x.log";
  // The file already has content before NewFile opens it, so the check below shows that it appends
  // rather than truncates.
  dir.Write("x.log", "before\n");
  int line = 0;
  {
    auto [lg, err] = NewFile(path);
    ASSERT_FALSE(err);
    lg->SetClock(&FixedNow);
    ASSERT_FALSE(lg->SetHostname("h"));
    ASSERT_FALSE(lg->SetAppname("a"));
    line = __LINE__ + 1;
    ASSERT_FALSE(lg->Info("one"));
    ASSERT_FALSE(lg->Close());
  }
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "before\n<14>1 " + std::string(kStamp) + " h a - " + Here(line) + " - one\n");

  const std::string fresh = dir.path() + "/new.log";
  // Clearing the umask makes the new file's mode show exactly what NewFile asks for, 0660. The old
  // umask is restored right away.
  const mode_t old = ::umask(0);
  auto [lg2, err2] = NewFile(fresh);
  ::umask(old);
  ASSERT_FALSE(err2);
  struct stat st {};
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0660u);

  auto [lg3, err3] = NewFile(dir.path() + "/missing/dir.log");
  EXPECT_TRUE(err3);
  // When the directory is missing, NewFile returns an error and a null logger.
  EXPECT_EQ(lg3, nullptr);
}

TEST(KVLogger, FixedPairsComeFirst) {
  Fixture f;
  KVLogger kl(f.lg, {KV("stream", "s1")});
  const int l1 = __LINE__ + 1;
  // The fixed pairs come before the call's pairs, and an error value is written as its message.
  ASSERT_FALSE(kl.Error("read failed", KV("error", core::Error("EOF"))));
  const int l2 = __LINE__ + 1;
  // Calling through `kl->` goes straight to the underlying logger, so the line below has no stream
  // pair.
  ASSERT_FALSE(kl->Errorf("read failed: %v", core::Error("EOF")));
  kl.AddKV(KV("n", 2));
  // An empty message leaves the line ending right after the structured data, where the newly added
  // pair follows the fixed one.
  ASSERT_FALSE(kl.Warn(""));
  ASSERT_EQ(f.w->writes.size(), 3u);
  const std::string head = "1 " + std::string(kStamp) + " host1 app - ";
  EXPECT_EQ(f.w->writes[0], "<11>" + head + Here(l1) + " [qz@1 stream=\"s1\" error=\"EOF\"] read failed\n");
  EXPECT_EQ(f.w->writes[1], "<11>" + head + Here(l2) + " - read failed: EOF\n");
  EXPECT_NE(f.w->writes[2].find(" [qz@1 stream=\"s1\" n=\"2\"]\n"), std::string::npos) << f.w->writes[2];

  kl.AddKV(KV("stream", "s2"));
  // Adding a name again appends a second pair, so the list has 3 entries. In the map the later
  // value "s2" wins.
  EXPECT_EQ(kl.GetKV().size(), 3u);
  EXPECT_EQ(kl.GetKVMap().at("stream"), "s2");

  // A default KVLogger has no logger, so every call returns ErrNotOpen.
  KVLogger none;
  EXPECT_TRUE(core::Is(none.Info("x"), ErrNotOpen));
}

TEST(KVLogger, CopiesDoNotShareFixedPairs) {
  Fixture f;
  KVLogger a(f.lg, {KV("stream", "a")});
  KVLogger b = a;
  // The copy got its own pair list, so its extra pair never reaches `a`.
  b.AddKV(KV("extra", "b"));
  ASSERT_FALSE(a.Info("m"));
  EXPECT_EQ(a.GetKV().size(), 1u);
  EXPECT_EQ(f.w->writes[0].find("extra"), std::string::npos);
}

// Writes lines to standard error so that a death test can see them.
class StderrWriter final : public Writer {
 public:
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    ssize_t n = ::write(2, p.data(), p.size());
    // A failed write to descriptor 2 is reported as 0 bytes with no error.
    return {n < 0 ? 0 : n, {}};
  }
  core::Error Close() override { return {}; }
};

// The setter errors are ignored, because only the text the death tests match matters here.
std::shared_ptr<Logger> StderrLogger(Level l) {
  auto [lg, err] = New(std::make_shared<StderrWriter>());
  (void)lg->SetLevel(l);
  (void)lg->SetHostname("h");
  (void)lg->SetAppname("a");
  return lg;
}

TEST(LoggerDeathTest, FatalEndsTheProcess) {
  // The threadsafe style re-runs the test binary for each death test, because threads started by
  // earlier tests would make a plain fork unsafe.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Fatal exits with 255 unless a code is given. The priority 8 is 8 plus severity 0.
  EXPECT_EXIT(StderrLogger(Level::INFO)->Fatal("giving up", KV("why", "x")), testing::ExitedWithCode(255),
              "<8>1 .* h a - .* \\[qz@1 why=\"x\"\\] giving up");
  EXPECT_EXIT(StderrLogger(Level::INFO)->FatalCode(3, "code three"), testing::ExitedWithCode(3), "code three");
  EXPECT_EXIT(StderrLogger(Level::INFO)->Fatalf("bad %d", 7), testing::ExitedWithCode(255), "- bad 7");
  EXPECT_EXIT(StderrLogger(Level::INFO)->FatalfCode(4, "bad %s", "y"), testing::ExitedWithCode(4), "- bad y");
  KVLogger kl(StderrLogger(Level::INFO), {KV("stream", "s")});
  // `kl->` skips the fixed pairs, so the structured data is "-".
  EXPECT_EXIT(kl->Fatal("no stream pair"), testing::ExitedWithCode(255), "- no stream pair");
}

// At OFF, "^$" expects nothing on standard error, yet the exit code is still 255.
TEST(LoggerDeathTest, FatalExitsEvenWhenNothingIsLogged) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // At OFF the line is dropped, yet the process still ends.
  EXPECT_EXIT(
      {
        auto lg = StderrLogger(Level::OFF);
        lg->Info("quiet");
        lg->Fatal("dropped");
      },
      testing::ExitedWithCode(255), "^$");
}

}  // namespace
}  // namespace ingest::log
