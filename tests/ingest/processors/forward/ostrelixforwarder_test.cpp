#include "ingest/processors/forward/ostrelixforwarder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ingest/config/config.h"
#include "ingest/muxer.h"
#include "ingest/muxer_sink.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/forward/forwarder.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"
#include "support/fake_clock.h"
#include "support/scoped_env.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingest::processors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;
using namespace ingest::processors::testing;

constexpr core::Duration kLong = testsupport::kPatience;  // a safety net, never a measure of speed

// The environment fallbacks of the global keys, cleared for every test so
// the machine's environment cannot fill a section.
class OstrelixForwarderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n :
         {"OSTRELIX_INGEST_SECRET", "OSTRELIX_LOG_LEVEL", "OSTRELIX_CLEARTEXT_TARGETS", "OSTRELIX_ENCRYPTED_TARGETS",
          "OSTRELIX_PIPE_TARGETS", "OSTRELIX_ENABLE_COMPRESSION", "OSTRELIX_CACHE_MODE", "OSTRELIX_CACHE_PATH",
          "OSTRELIX_CACHE_SIZE", "OSTRELIX_DISABLE_SELF_INGEST"}) {
      env_.Unset(n);
    }
  }
  testsupport::ScopedEnv env_;
};

std::unique_ptr<testindexer::Server> startIndexer(int tagBase) {
  testindexer::Options o;
  o.tag_base = tagBase;
  auto [s, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
  EXPECT_FALSE(err) << err.Message();
  return std::move(s);
}

// "127.0.0.1:PORT" of a port nothing listens on.
std::string deadTarget() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(a);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
  ::close(fd);
  return "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

// "host:port" of a test indexer's "tcp://host:port".
std::string hostPort(const testindexer::Server& s) { return s.Target().substr(6); }

// The main muxer (indexer A) with the tags a stream would have.
struct MainRig {
  std::unique_ptr<testindexer::Server> srv = startIndexer(100);
  MuxerPtr m;
  std::shared_ptr<tagWriter> w;

  MainRig() {
    UniformMuxerConfig c;
    c.Destinations = {srv->Target()};
    c.Tags = {"default", "syslog", "web"};
    c.Auth = "IngestSecrets";
    c.IngesterName = "main";
    auto [mm, err] = NewUniformMuxer(c);
    EXPECT_FALSE(err) << err.Message();
    m = std::move(mm);
    EXPECT_OK(m->Start());
    EXPECT_OK(m->WaitForHot(kLong));
    w = NewMuxerTagWriter(m);
  }
  ~MainRig() { (void)m->Close(); }  // the muxer's Close always succeeds
};

// Counts the name look-ups a forwarder makes of the chain's tagger.
class countingTagger final : public Tagger {
 public:
  explicit countingTagger(std::shared_ptr<Tagger> t) : t_(std::move(t)) {}
  std::vector<std::string> KnownTags() const override { return t_->KnownTags(); }
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const override {
    ++lookups;
    return t_->LookupTag(t);
  }
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name) override { return t_->NegotiateTag(name); }
  mutable std::atomic<int> lookups{0};

 private:
  std::shared_ptr<Tagger> t_;
};

OstrelixForwarderConfig loadSection(const std::string& body) {
  auto [c, err] = OstrelixForwarderLoadConfig(section(body));
  EXPECT_FALSE(err) << err.Message();
  return c;
}

std::unique_ptr<OstrelixForwarder> build(const std::string& body, OstrelixForwarderEnv env) {
  auto [f, err] = OstrelixForwarder::New(loadSection(body), std::move(env));
  EXPECT_FALSE(err) << err.Message();
  return std::move(f);
}

std::string sectionFor(const std::string& target, const std::string& extra = "") {
  return "Type = ostrelixforwarder\nCleartext-Backend-Target = " + target + "\nIngest-Secret = IngestSecrets\n" + extra;
}

std::vector<std::string> received(const testindexer::Server& s) {
  std::vector<std::string> out;
  for (const auto& r : s.Entries()) out.push_back(r.tag + ":" + std::string(r.ent->Data.view()));
  return out;
}

TEST_F(OstrelixForwarderTest, SectionsAndBuildErrors) {
  struct Row {
    const char* name;
    std::string body;
    std::string loadErr;   // "" when the section loads
    std::string buildErr;  // "" when it builds
  };
  const std::vector<Row> rows = {
      {"no secret", "Cleartext-Backend-Target = 127.0.0.1:9\n", "Ingest-Secret value missing", ""},
      {"no target", "Ingest-Secret = x\n", "No connections specified", ""},
      {"bad timeout", "Ingest-Secret = x\nCleartext-Backend-Target = 127.0.0.1:9\nConnection-Timeout = soon\n",
       "time: invalid duration \"soon\"", ""},
      {"rate below 1mbit", "Ingest-Secret = x\nCleartext-Backend-Target = 127.0.0.1:9\nRate-Limit = 100kbit\n", "",
       "Ingest cannot be limited below 1mbit"},
  };
  auto fake = std::make_shared<FakeWriter>();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto [c, err] = OstrelixForwarderLoadConfig(section(r.body));
    EXPECT_EQ(err.Message(), r.loadErr);
    if (err) continue;
    auto [f, berr] = OstrelixForwarder::New(c, {.tagger = fake});
    EXPECT_EQ(berr.Message(), r.buildErr);
    if (f) (void)f->Close();  // nothing listens: ErrAllConnsDown, seen elsewhere
  }
  auto [f, err] = OstrelixForwarder::New(loadSection(sectionFor("127.0.0.1:9")), {});
  EXPECT_TRUE(core::Is(err, ErrNilTagger));
}

TEST_F(OstrelixForwarderTest, SecondMuxerSettings) {
  struct Row {
    const char* name;
    std::string extra;
    const char* env;  // OSTRELIX_ENABLE_COMPRESSION, or null
    bool compressed;
  };
  const std::vector<Row> rows = {
      {"neither", "", nullptr, false},
      {"key", "Enable-Compression = true\n", nullptr, true},
      {"environment", "", "true", true},
      {"key off, environment on", "Enable-Compression = false\n", "true", true},
  };
  auto fake = std::make_shared<FakeWriter>();
  ASSERT_FALSE(fake->NegotiateTag("web").err);
  std::string lastUUID;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testsupport::ScopedEnv env;
    if (r.env) env.Set("OSTRELIX_ENABLE_COMPRESSION", r.env);
    auto f = build(sectionFor("127.0.0.1:9", r.extra + "Cache-Depth = 7\nIngester-Name = other\nLabel = lbl\n"),
                   {.tagger = fake});
    ASSERT_NE(f, nullptr);
    const UniformMuxerConfig& mc = f->MuxerSettings();
    EXPECT_EQ(mc.Enable_Compression, r.compressed);
    EXPECT_EQ(mc.IngesterName, "ostrelixforwarder");
    EXPECT_EQ(mc.IngesterLabel, "");
    EXPECT_EQ(mc.CacheDepth, 7);
    EXPECT_EQ(mc.Auth, "IngestSecrets");
    EXPECT_THAT(mc.Destinations, ElementsAre("tcp://127.0.0.1:9"));
    EXPECT_THAT(mc.Tags, ElementsAre("web"));
    EXPECT_TRUE(mc.VerifyCert);
    auto id = config::UUID::Parse(mc.IngesterUUID);
    ASSERT_TRUE(id) << mc.IngesterUUID;
    EXPECT_EQ(id->bytes[6] >> 4, 4) << "a random (version 4) UUID";
    EXPECT_NE(mc.IngesterUUID, lastUUID) << "a new one at every construction";
    lastUUID = mc.IngesterUUID;
    (void)f->Close();  // nothing listens: ErrAllConnsDown, seen elsewhere
  }
}

TEST_F(OstrelixForwarderTest, StateJSONShowsTargetsButNoSecret) {
  const std::string body = sectionFor("10.1.2.3:4023", "Ingest-Cache-Path = /tmp/mirror\nCache-Mode = fail\n");
  auto lc = ProcessorLoadConfig(section(body));
  ASSERT_TRUE(lc) << lc.error().Message();
  auto j = lc->MarshalJSON();
  ASSERT_TRUE(j) << j.error().Message();
  EXPECT_THAT(*j, HasSubstr("\"Cleartext_Backend_Target\":[\"10.1.2.3:4023\"]"));
  EXPECT_THAT(*j, HasSubstr("\"Ingest_Cache_Path\":\"/tmp/mirror\""));
  EXPECT_THAT(*j, HasSubstr("\"Cache_Mode\":\"fail\""));
  EXPECT_THAT(*j, Not(HasSubstr("IngestSecrets")));
  EXPECT_THAT(*j, Not(HasSubstr("Ingest_Secret")));
}

// Entries pass down the chain to indexer A and, copied, to indexer B, each
// under its tag's name whatever numbers the two muxers gave it.
TEST_F(OstrelixForwarderTest, CopiesReachTheSecondIndexersByTagName) {
  MainRig main;
  auto b = startIndexer(500);
  auto tagger = std::make_shared<countingTagger>(main.w);
  auto f = build(sectionFor(hostPort(*b)), {.tagger = tagger});
  ASSERT_NE(f, nullptr);
  OstrelixForwarder* fwd = f.get();

  ProcessorSet set(main.w);
  set.AddProcessor(std::move(f));
  // A later preprocessor changes the entries in place: the copies must not
  // see it.
  set.AddProcessor(std::make_unique<FnProc>("rewrite", [](std::vector<EntryPtr> ents) {
    for (auto& e : ents) e->Data = core::Bytes::Copy("changed " + std::string(e->Data.view()));
    return core::Result<std::vector<EntryPtr>>{std::move(ents), {}};
  }));

  const entry::EntryTag web = main.m->GetTag("web").value;
  const entry::EntryTag late = main.m->NegotiateTag("learned-late").value;
  ASSERT_OK(set.ProcessBatch({makeEntry("w1", web), makeEntry("w2", web)}));
  ASSERT_OK(set.ProcessBatch({makeEntry("l1", late)}));
  ASSERT_OK(set.Process(makeEntry("w3", web)));

  ASSERT_TRUE(b->WaitEntries(4, kLong));
  ASSERT_TRUE(main.srv->WaitEntries(4, kLong));
  // A muxer does not keep the order of lists across tags negotiated late,
  // nor of single entries and lists.
  EXPECT_THAT(received(*b), UnorderedElementsAre("web:w1", "web:w2", "learned-late:l1", "web:w3"));
  EXPECT_THAT(received(*main.srv),
              UnorderedElementsAre("web:changed w1", "web:changed w2", "learned-late:changed l1", "web:changed w3"));
  for (const auto& r : b->Entries()) EXPECT_EQ(r.ingester, "ostrelixforwarder");
  EXPECT_EQ(tagger->lookups.load(), 2) << "one look-up per tag number";
  EXPECT_EQ(fwd->Copied(), 4u);
  EXPECT_EQ(fwd->Failed(), 0u);
  ASSERT_OK(set.Close());
}

// The system's own log tag becomes tag 0; a number the chain cannot name
// fails that copy alone, and the batch still passes on whole.
TEST_F(OstrelixForwarderTest, ReservedAndUnnamedTags) {
  auto fake = std::make_shared<FakeWriter>();
  ASSERT_FALSE(fake->NegotiateTag("first").err);
  ASSERT_FALSE(fake->NegotiateTag("web").err);
  auto b = startIndexer(500);
  auto f = build(sectionFor(hostPort(*b)), {.tagger = fake});
  ASSERT_NE(f, nullptr);

  std::vector<EntryPtr> batch = {makeEntry("log", 0xFFFF), makeEntry("lost", 77), makeEntry("w", fake->tagOf("web"))};
  auto [out, err] = f->Process(batch);
  EXPECT_OK(err);
  EXPECT_EQ(out, batch) << "the batch passes on unchanged";
  ASSERT_TRUE(b->WaitEntries(2, kLong));
  EXPECT_THAT(received(*b), ElementsAre("first:log", "web:w"));
  EXPECT_EQ(f->Failed(), 1u);
  EXPECT_EQ(f->Copied(), 2u);
  EXPECT_OK(f->Close());
}

// The second indexers down: every batch still reaches the main indexer,
// the hot wait is bounded and comes again only after 30 s, and Close
// reports at once that no connection is live.
TEST_F(OstrelixForwarderTest, SecondIndexersDown) {
  MainRig main;
  testsupport::FakeClock clock(core::Time::Unix(1700000000, 0));
  auto f = build(sectionFor(deadTarget(), "Connection-Timeout = 200ms\n"), {.tagger = main.w, .now = clock.Func()});
  ASSERT_NE(f, nullptr);
  OstrelixForwarder* fwd = f.get();
  ProcessorSet set(main.w);
  set.AddProcessor(std::move(f));

  const entry::EntryTag web = main.m->GetTag("web").value;
  for (int i = 0; i < 5; ++i) ASSERT_OK(set.ProcessBatch({makeEntry("b" + std::to_string(i), web)}));
  EXPECT_EQ(fwd->HotWaits(), 1u) << "no second wait within 30 s";
  clock.Advance(kOstrelixRetryPause);
  ASSERT_OK(set.ProcessBatch({makeEntry("b5", web)}));
  EXPECT_EQ(fwd->HotWaits(), 2u);
  ASSERT_TRUE(main.srv->WaitEntries(6, kLong));
  EXPECT_EQ(main.srv->Count(), 6u);
  EXPECT_EQ(fwd->Copied(), 6u) << "queued in the second muxer for when it connects";

  EXPECT_EQ(fwd->Close().Message(), ErrAllConnsDown.Message());
  EXPECT_EQ(fwd->Close().Message(), "") << "closed once";
  ASSERT_OK(set.ProcessBatch({makeEntry("after", web)}));  // a closed forwarder passes entries on
}

// A batch's copies that find the second muxer's queue full wait a bounded
// time and are dropped; later batches do not wait again until one finds
// room. The caller's context ends the waits.
TEST_F(OstrelixForwarderTest, FullQueueAndEndedContext) {
  auto fake = std::make_shared<FakeWriter>();
  ASSERT_FALSE(fake->NegotiateTag("web").err);
  {
    // Queue room for two lists; nothing reads them.
    auto f = build(sectionFor(deadTarget(), "Cache-Depth = 2\nConnection-Timeout = 1h\n"),
                   {.tagger = fake, .queueWait = 50 * core::Millisecond});
    ASSERT_NE(f, nullptr);
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    cancel();
    // An hour's hot wait ends at once with the caller's context; free room
    // is still taken.
    for (int i = 0; i < 3; ++i) {
      auto [out, err] = f->Process(ctx, makeEntries({"a", "b"}));
      EXPECT_OK(err);
      EXPECT_EQ(out.size(), 2u);
    }
    EXPECT_EQ(f->Copied(), 4u);
    EXPECT_EQ(f->Failed(), 2u);
    EXPECT_EQ(f->QueueWaits(), 0u);
    (void)f->Close();  // nothing listens
  }
  {
    auto f = build(sectionFor(deadTarget(), "Cache-Depth = 2\nConnection-Timeout = 10ms\n"),
                   {.tagger = fake, .queueWait = 50 * core::Millisecond});
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 3; ++i) {
      auto [out, err] = f->Process(makeEntries({"a", "b", "c"}));
      EXPECT_OK(err);
      EXPECT_EQ(out.size(), 3u);
    }
    EXPECT_EQ(f->Copied(), 6u);
    EXPECT_EQ(f->Failed(), 3u);
    EXPECT_EQ(f->QueueWaits(), 1u);
    (void)f->Process(makeEntries({"d", "e"}));
    EXPECT_EQ(f->Failed(), 5u);
    EXPECT_EQ(f->QueueWaits(), 1u) << "no second wait while the queue stays full";
    (void)f->Close();  // nothing listens
  }
}

TEST_F(OstrelixForwarderTest, CompressedStreamDelivers) {
  auto b = startIndexer(500);
  auto fake = std::make_shared<FakeWriter>();
  ASSERT_FALSE(fake->NegotiateTag("web").err);
  env_.Set("OSTRELIX_ENABLE_COMPRESSION", "true");
  auto f = build(sectionFor(hostPort(*b)), {.tagger = fake});
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->MuxerSettings().Enable_Compression);
  std::string big(64 * 1024, 'z');
  auto [out, err] = f->Process({makeEntry(big, 0), makeEntry("small", 0)});
  ASSERT_OK(err);
  ASSERT_TRUE(b->WaitEntries(2, kLong));
  EXPECT_THAT(received(*b), ElementsAre("web:" + big, "web:small"));
  EXPECT_OK(f->Close());
}

TEST_F(OstrelixForwarderTest, ConfigRebuilds) {
  auto b = startIndexer(500);
  auto fake = std::make_shared<FakeWriter>();
  ASSERT_FALSE(fake->NegotiateTag("web").err);
  auto f = build(sectionFor(deadTarget()), {.tagger = fake});
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(core::Is(f->Config(LoadedConfig{}), ErrNilConfig));
  EXPECT_THAT(f->Config(LoadedConfig::Of(ForwarderConfig{})).Message(),
              HasSubstr("Invalid configuration, unknown type type"));
  ASSERT_OK(f->Config(LoadedConfig::Of(loadSection(sectionFor(hostPort(*b))))));
  ASSERT_OK(f->Process(makeEntries({"again"})).err);
  ASSERT_TRUE(b->WaitEntries(1, kLong));
  EXPECT_THAT(received(*b), ElementsAre("web:again"));
  EXPECT_OK(f->Close());
}

}  // namespace
}  // namespace ingest::processors
