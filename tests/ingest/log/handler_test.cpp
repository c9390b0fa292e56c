#include "ingest/log/handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "capture.h"
#include "ingest/log/kvlog.h"

namespace ingest::log {
namespace {

using logtest::CaptureWriter;
using logtest::FixedNow;
using logtest::kStamp;

struct HandlerFixture {
  std::shared_ptr<CaptureWriter> w = std::make_shared<CaptureWriter>();
  std::shared_ptr<Logger> lg;
  explicit HandlerFixture(Level l = Level::INFO) {
    auto [got, err] = New(w);
    EXPECT_FALSE(err);
    lg = got;
    lg->SetClock(&FixedNow);
    EXPECT_FALSE(lg->SetHostname("host1"));
    EXPECT_FALSE(lg->SetAppname("app"));
    EXPECT_FALSE(lg->SetLevel(l));
  }
};

// The line of a message with priority `pri`, MSGID `loc`, structured data
// `sd` and text `msg`, as the logger writes it.
std::string Line(int pri, std::string_view loc, std::string_view sd, std::string_view msg) {
  return "<" + std::to_string(pri) + ">1 " + std::string(kStamp) + " host1 app " + "- " + std::string(loc) + " " +
         std::string(sd) + " " + std::string(msg) + "\n";
}

const SourceLoc kPC("/home/build/varnetta/src/feeds/reader.cpp", 42);
// Handler lines name the whole path; the RFC 5424 MSGID keeps at most 32
// characters of it, so a long path is cut to the file's name.
constexpr std::string_view kPCLoc = "reader.cpp:42";

TEST(Handler, EnabledOnlyForNamedLevelsTheLoggerPasses) {
  // One letter per record level: -4 0 4 8, then 2 12 9 10 -10, which no
  // logger level enables.
  const int levels[] = {-4, 0, 4, 8, 2, 12, 9, 10, -10};
  struct Case {
    Level logger;
    const char* want;
  };
  const Case cases[] = {
      {Level::OFF, "........."},   {Level::DEBUG, "DIWE....."}, {Level::INFO, ".IWE....."},
      {Level::WARN, "..WE....."},  {Level::ERROR, "...E....."}, {Level::CRITICAL, "........."},
      {Level::FATAL, "........."},
  };
  for (const Case& c : cases) {
    HandlerFixture f(c.logger);
    auto h = NewHandler(f.lg);
    std::string got;
    for (size_t i = 0; i < std::size(levels); ++i) got.push_back(h->Enabled(levels[i]) ? "DIWE?????"[i] : '.');
    EXPECT_EQ(got, c.want) << LevelString(c.logger);
  }
}

TEST(Handler, HandleWritesTheRecordAsAStructuredLine) {
  struct Case {
    const char* name;
    Level logger;
    std::vector<KVPair> kvFixed;   // the KVLogger's pairs, when made from one
    std::vector<Attr> withAttrs;   // then WithAttrs with these
    Record rec;
    std::string want;  // the one write, or empty for none
  };
  // The record's own time is never printed: lines carry the logger's clock.
  const core::Time made = core::Time::Date(1999, 12, 31, 23, 59, 59, 0, core::Location::UTC());
  auto rec = [&](int level, std::vector<Attr> attrs, SourceLoc pc = kPC) {
    return Record{made, level, "feed stalled", std::move(attrs), pc};
  };
  const Case cases[] = {
      {"warn with one attribute",
       Level::INFO,
       {},
       {},
       rec(RecordWarn, {{"a", "1"}}),
       Line(12, kPCLoc, "[qz@1 a=\"1\"]", "feed stalled")},
      {"handler attributes come first",
       Level::INFO,
       {},
       {{"b", "2"}},
       rec(RecordWarn, {{"a", "1"}}),
       Line(12, kPCLoc, "[qz@1 b=\"2\" a=\"1\"]", "feed stalled")},
      {"kvlogger pairs, then handler attributes, then the record's",
       Level::INFO,
       {{"stream", "s1"}},
       {{"b", "2"}, {"c", "x y"}},
       rec(RecordError, {{"a", "1"}, {"a", "dup"}}),
       Line(11, kPCLoc, "[qz@1 stream=\"s1\" b=\"2\" c=\"x y\" a=\"1\" a=\"dup\"]", "feed stalled")},
      {"debug at debug", Level::DEBUG, {}, {}, rec(RecordDebug, {}), Line(15, kPCLoc, "-", "feed stalled")},
      {"info at info", Level::INFO, {}, {}, rec(RecordInfo, {}), Line(14, kPCLoc, "-", "feed stalled")},
      {"attribute values are escaped",
       Level::INFO,
       {},
       {},
       rec(RecordInfo, {{"q", "say \"hi\"]"}}),
       Line(14, kPCLoc, "[qz@1 q=\"say \\\"hi\\\"\\]\"]", "feed stalled")},
      {"no location", Level::INFO, {}, {}, rec(RecordInfo, {}, SourceLoc()), Line(14, "-", "-", "feed stalled")},
      {"debug below info", Level::INFO, {}, {}, rec(RecordDebug, {}), ""},
      {"info below error", Level::ERROR, {}, {}, rec(RecordInfo, {}), ""},
      {"unnamed level 2", Level::DEBUG, {}, {}, rec(2, {}), ""},
      {"unnamed level 12", Level::DEBUG, {}, {}, rec(12, {}), ""},
      {"critical's 9 is not a named level", Level::DEBUG, {}, {}, rec(9, {}), ""},
      {"nothing at off", Level::OFF, {}, {}, rec(RecordError, {}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandlerFixture f(c.logger);
    std::shared_ptr<Handler> h = c.kvFixed.empty() ? NewHandler(f.lg) : NewHandler(KVLogger(f.lg, c.kvFixed));
    h = h->WithAttrs(c.withAttrs);
    EXPECT_FALSE(h->Handle(c.rec));
    if (c.want.empty()) {
      EXPECT_TRUE(f.w->writes.empty());
    } else {
      ASSERT_EQ(f.w->writes.size(), 1u);
      EXPECT_EQ(f.w->writes[0], c.want);
    }
  }
}

TEST(Handler, HandleReturnsTheDeliveryError) {
  const core::Error disk{"disk full"};
  HandlerFixture f;
  f.w->fail = disk;
  const Record r{core::Time::Now(), RecordError, "m", {}, SourceLoc()};
  EXPECT_TRUE(core::Is(NewHandler(f.lg)->Handle(r), disk));

  // A closed logger enables nothing but reports a record it is handed.
  HandlerFixture closed;
  auto h = NewHandler(closed.lg);
  ASSERT_FALSE(closed.lg->Close());
  EXPECT_FALSE(h->Enabled(RecordError));
  EXPECT_TRUE(core::Is(h->Handle(r), ErrNotOpen));

  // So does a KVLogger without a logger.
  auto none = NewHandler(KVLogger());
  EXPECT_FALSE(none->Enabled(RecordError));
  EXPECT_TRUE(core::Is(none->Handle(r), ErrNotOpen));
}

TEST(Handler, WithAttrsAndWithGroupIdentity) {
  HandlerFixture f;
  auto h = NewHandler(f.lg);
  EXPECT_EQ(h->WithGroup("g"), h);
  EXPECT_EQ(h->WithAttrs({}), h);
  auto h2 = h->WithAttrs(std::vector<Attr>{{"b", "2"}});
  EXPECT_NE(h2, h);
  EXPECT_EQ(h2->WithGroup("g"), h2);

  // The receiver keeps its pairs; groups leave keys plain.
  const Record r{core::Time::Now(), RecordInfo, "m", {{"a", "1"}}, SourceLoc()};
  ASSERT_FALSE(h->Handle(r));
  ASSERT_FALSE(h2->WithGroup("g")->Handle(r));
  ASSERT_EQ(f.w->writes.size(), 2u);
  EXPECT_EQ(f.w->writes[0], Line(14, "-", "[qz@1 a=\"1\"]", "m"));
  EXPECT_EQ(f.w->writes[1], Line(14, "-", "[qz@1 b=\"2\" a=\"1\"]", "m"));

  // A KVLogger's later pairs do not reach a handler made from it.
  KVLogger kl(f.lg, {KV("stream", "s")});
  auto kh = NewHandler(kl);
  kl.AddKV(KV("late", "x"));
  ASSERT_FALSE(kh->Handle(r));
  EXPECT_EQ(f.w->writes.back(), Line(14, "-", "[qz@1 stream=\"s\" a=\"1\"]", "m"));
}

TEST(Handler, RecordLevelOfEachLoggerLevel) {
  struct Case {
    Level l;
    int want;
  };
  const Case cases[] = {{Level::OFF, -10}, {Level::DEBUG, -4},   {Level::INFO, 0},   {Level::WARN, 4},
                        {Level::ERROR, 8}, {Level::CRITICAL, 9}, {Level::FATAL, 10}, {static_cast<Level>(7), 0}};
  for (const Case& c : cases) EXPECT_EQ(RecordLevelOf(c.l), c.want) << static_cast<int>(c.l);
}

TEST(Handler, StandardLoggerWritesAtTheLevelItWasMadeAt) {
  struct Case {
    Level logger;
    int pri;  // 0: nothing passes
  };
  const Case cases[] = {
      {Level::DEBUG, 15}, {Level::INFO, 14},    {Level::WARN, 12}, {Level::ERROR, 11},
      {Level::OFF, 0},    {Level::CRITICAL, 0}, {Level::FATAL, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LevelString(c.logger)));
    HandlerFixture f(c.logger);
    LineLogger ll = StandardLogger(f.lg);
    const int line = __LINE__ + 1;
    auto [n, err] = ll.Write("queue full\n");
    EXPECT_FALSE(err);
    if (c.pri == 0) {
      EXPECT_EQ(n, 0);
      EXPECT_TRUE(f.w->writes.empty());
      continue;
    }
    EXPECT_EQ(n, 11);
    ASSERT_EQ(f.w->writes.size(), 1u);
    // The whole path of this file is longer than a MSGID may be: the line
    // keeps the file's name.
    EXPECT_EQ(f.w->writes[0], Line(c.pri, "handler_test.cpp:" + std::to_string(line), "-", "queue full"));
  }
}

TEST(Handler, LocationIsTheWholePath) {
  struct Case {
    const char* name;
    SourceLoc pc;
    std::string want;  // the location as a raw line shows it
  };
  const Case cases[] = {
      {"long path", kPC, "/home/build/varnetta/src/feeds/reader.cpp:42"},
      {"relative path", SourceLoc("src/a.cpp", 7), "src/a.cpp:7"},
      {"no location", SourceLoc(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandlerFixture f(Level::INFO);
    f.lg->EnableRawMode();
    auto h = NewHandler(f.lg);
    ASSERT_FALSE(h->Handle(Record{core::Time::Now(), RecordInfo, "m", {}, c.pc}));
    ASSERT_EQ(f.w->writes.size(), 1u);
    const std::string& line = f.w->writes[0];
    if (c.want.empty()) {
      EXPECT_EQ(line.find(".cpp"), std::string::npos) << line;
    } else {
      EXPECT_NE(line.find(" " + c.want + " "), std::string::npos) << line;
    }
  }
}

TEST(Handler, StandardLoggerKeepsItsLevelAndStripsOneLineEnd) {
  HandlerFixture f(Level::WARN);
  LineLogger ll = StandardLogger(f.lg);
  // The level was fixed at WARN: a later DEBUG logger still gets WARN lines.
  ASSERT_FALSE(f.lg->SetLevel(Level::DEBUG));
  f.lg->EnableRawMode();
  EXPECT_EQ(ll.Write("a\n\n").value, 3);
  EXPECT_EQ(ll.Write("b").value, 1);
  ASSERT_EQ(f.w->writes.size(), 2u);
  EXPECT_NE(f.w->writes[0].find(" WARN a\n\n"), std::string::npos) << f.w->writes[0];
  EXPECT_NE(f.w->writes[1].find(" WARN b\n"), std::string::npos) << f.w->writes[1];
  // Raised above WARN afterwards, the logger drops the line: 0 bytes.
  ASSERT_FALSE(f.lg->SetLevel(Level::ERROR));
  auto [n, err] = ll.Write("c");
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(err);
  EXPECT_EQ(f.w->writes.size(), 2u);
}

}  // namespace
}  // namespace ingest::log
