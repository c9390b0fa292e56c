// The muxer's parts through their own interfaces: the tag registry, the
// queue set (units in flight, requeueing, the cache switch, closing), the
// dialer (back-off, fatal errors, set-up against the test indexer) and a
// destination with its tasks (against a host standing in for the muxer).
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "ingest/muxer.h"
#include "ingest/muxer_destination.h"
#include "ingest/tags.h"
#include "support/assert_ok.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingest {
namespace {

EntryPtr entryOf(entry::EntryTag tag, std::string_view data) {
  auto e = std::make_shared<entry::Entry>();
  e->Tag = tag;
  e->Data = core::Bytes::Copy(data);
  return e;
}

// ---- Tag registry ---------------------------------------------------------------------------------

TEST(MuxerTagRegistry, NumbersCachedNamesFirstThenConfiguredThenNew) {
  struct Case {
    const char* name;
    TagNumberMap cached;  // empty: no file
    std::vector<std::string> configured;
    std::vector<std::string> order;  // Names()
    TagNumberMap want;
  };
  const Case cases[] = {
      {"no cache", {}, {"b", "a", "b"}, {"b", "a"}, {{"b", 0}, {"a", 1}}},
      {"cache keeps its numbers", {{"x", 1}, {"y", 0}}, {"a", "y"}, {"x", "y", "a"}, {{"x", 1}, {"y", 0}, {"a", 2}}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    testsupport::TempDir dir;
    if (!tc.cached.empty()) ASSERT_OK(writeTagCache(tc.cached, dir.path()));
    auto [r, err] = TagRegistry::Open(tc.configured, dir.path(), [] { return core::Result<bool>{false, {}}; });
    ASSERT_OK(err);
    EXPECT_EQ(r->Names(), tc.order);
    EXPECT_EQ(r->Copy().second, tc.want);
    for (const auto& [name, num] : tc.want) {
      EXPECT_TRUE(r->Known(num)) << name;
      EXPECT_EQ(r->Lookup(num), (std::pair<std::string, bool>{name, true}));
      EXPECT_EQ(r->Get(name).value, num);
    }
    EXPECT_FALSE(r->Known(static_cast<entry::EntryTag>(tc.want.size())));
    EXPECT_FALSE(r->Known(entry::OstrelixTagId));
    EXPECT_EQ(r->Lookup(entry::OstrelixTagId), (std::pair<std::string, bool>{"", false}));
    EXPECT_TRUE(core::Is(r->Get("missing").err, ErrTagNotFound));
    // Nothing is written before Save: the queues may not be ours yet.
    EXPECT_EQ(readTagCache(dir.path()).value, tc.cached);
    r->Save();
    EXPECT_EQ(readTagCache(dir.path()).value, tc.want);
    r->RemoveCacheFile();
    EXPECT_TRUE(readTagCache(dir.path()).value.empty());
  }
}

TEST(MuxerTagRegistry, NewNamesAreDenseSavedAndListedForOlderTranslators) {
  testsupport::TempDir dir;
  auto [r, err] = TagRegistry::Open(std::vector<std::string>{"a", "b"}, dir.path(), {});
  ASSERT_OK(err);
  auto [c, cerr] = r->Number("c");
  ASSERT_OK(cerr);
  EXPECT_EQ(c.num, 2);
  EXPECT_TRUE(c.added);
  auto [again, aerr] = r->Number("c");
  ASSERT_OK(aerr);
  EXPECT_EQ(again.num, 2);
  EXPECT_FALSE(again.added);
  ASSERT_OK(r->Number("a-late").err);
  EXPECT_TRUE(r->Known(3));
  EXPECT_EQ(readTagCache(dir.path()).value, (TagNumberMap{{"a", 0}, {"b", 1}, {"c", 2}, {"a-late", 3}}));
  // A translator covering the first two lacks the later ones, in number
  // order (not name order).
  EXPECT_EQ(r->NumberedFrom(2), (std::vector<unNegotiatedTag>{{2, "c"}, {3, "a-late"}}));
  EXPECT_TRUE(r->NumberedFrom(4).empty());
  EXPECT_EQ(r->Sorted(), (std::vector<std::string>{"a", "a-late", "b", "c"}));
  EXPECT_EQ(r->Names(), (std::vector<std::string>{"a", "b", "c", "a-late"}));
}

TEST(MuxerTagRegistry, RefusesWhatCannotNameTheCache) {
  struct Case {
    const char* name;
    const char* file;  // null: none
    bool queued;
    const core::Error* want;
  };
  const Case cases[] = {
      {"gap", R"({"a":0,"b":5})", false, &ErrCacheBadTagMap},
      {"shared number", R"({"a":0,"b":0})", false, &ErrCacheBadTagMap},
      {"bad name", R"({"b*d":0})", false, &ErrCacheBadTagMap},
      {"no map beside queued data", nullptr, true, &ErrCacheMissingTagMap},
      {"empty map beside queued data", "", true, &ErrCacheMissingTagMap},
      {"no map, nothing queued", nullptr, false, nullptr},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    testsupport::TempDir dir;
    if (tc.file != nullptr) {
      FILE* f = std::fopen((dir.path() + "/tagcache").c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fputs(tc.file, f);
      std::fclose(f);
    }
    auto [r, err] = TagRegistry::Open(std::vector<std::string>{"a"}, dir.path(), [&] {
      return core::Result<bool>{tc.queued, {}};
    });
    if (tc.want == nullptr) {
      ASSERT_OK(err);
      continue;
    }
    EXPECT_EQ(r, nullptr);
    EXPECT_TRUE(core::Is(err, *tc.want)) << err.Message();
  }
  std::vector<std::string> most;
  for (int i = 0; i < 0xFFFF; ++i) most.push_back("t" + std::to_string(i));
  auto [r, err] = TagRegistry::Open(most, "", {});
  ASSERT_OK(err);
  EXPECT_TRUE(core::Is(r->Number("one-more").err, ErrTooManyTags));
  most.push_back("too-many");
  EXPECT_TRUE(core::Is(TagRegistry::Open(most, "", {}).err, ErrTooManyTags));
}

// ---- Queue set ------------------------------------------------------------------------------------

std::unique_ptr<QueueSet> memoryQueues(int64_t depth) {
  QueueSet::Options o;
  o.depth = depth;
  o.requeueTimeout = 10 * core::Millisecond;
  auto [q, err] = QueueSet::Open(o);
  EXPECT_FALSE(err) << err.Message();
  return std::move(q);
}

std::unique_ptr<QueueSet> diskQueues(const std::string& dir, const std::string& mode) {
  QueueSet::Options o;
  o.cachePath = dir;
  o.cacheSizeMiB = 1;
  o.mode = mode;
  auto [q, err] = QueueSet::Open(o);
  EXPECT_FALSE(err) << err.Message();
  return std::move(q);
}

TEST(MuxerQueues, UnitsAreHeldFromTheQueueUntilTheirTokenEnds) {
  auto q = memoryQueues(4);
  ASSERT_TRUE(q->Entries().TrySend(entryOf(0, "a")));
  ASSERT_TRUE(q->Batches().TrySend({entryOf(0, "b1"), entryOf(0, "b2")}));
  EXPECT_FALSE(q->Clear());
  // Taking a unit off a queue counts it at once.
  ASSERT_TRUE(q->EntriesOut().TryRecv());
  ASSERT_TRUE(q->BatchesOut().TryRecv());
  EXPECT_EQ(q->HeldCount(), 2);
  EXPECT_FALSE(q->Clear());
  {
    QueueSet::Held both = q->Adopt(2);
    QueueSet::Held one = both.Split(1);
    one.Release();
    EXPECT_EQ(q->HeldCount(), 1);
    QueueSet::Held moved = std::move(both);
    EXPECT_EQ(q->HeldCount(), 1);
  }
  EXPECT_EQ(q->HeldCount(), 0);
  {
    const QueueSet::Held dead = q->Hold();
    EXPECT_EQ(q->HeldCount(), 1);
    EXPECT_FALSE(q->Clear());
  }
  EXPECT_TRUE(q->Clear());
  q->Emergency().push(entryOf(0, "stranded"), {});
  EXPECT_FALSE(q->Clear());
}

// Memory queues hold units while what they hold is below their byte bound,
// whatever their depth; a unit that leaves makes room again.
TEST(MuxerQueues, MemoryQueuesAreBoundedInBytes) {
  const auto kilo = [] { return entryOf(0, std::string(1000, 'k')); };
  const auto fill = [](auto& ch, const auto& unit) {
    size_t n = 0;
    while (n < 10000 && ch.TrySend(unit())) ++n;
    return n;
  };
  QueueSet::Options o;
  o.depth = 100;
  o.queueBytes = 3000;
  auto [q, err] = QueueSet::Open(o);
  ASSERT_OK(err);
  EXPECT_EQ(fill(q->Entries(), kilo), 3u) << "2 x 1034 bytes < 3000: a third goes in";
  const auto pair = [&] { return std::vector<EntryPtr>{kilo(), kilo()}; };
  EXPECT_EQ(fill(q->Batches(), pair), 2u);
  ASSERT_TRUE(q->BatchesOut().TryRecv());
  EXPECT_TRUE(q->Batches().TrySend(pair()));
  EXPECT_FALSE(q->Batches().TrySend(pair()));
  EXPECT_EQ(q->Depth(), 100u);

  // The default bound: lists of 64 entries of 8 KB stop well short of the
  // depth of 4096.
  auto dq = memoryQueues(4096);
  const auto list = [] {
    std::vector<EntryPtr> ents;
    for (int i = 0; i < 64; ++i) ents.push_back(entryOf(0, std::string(8192, 'x')));
    return ents;
  };
  uint64_t one = 0;
  for (const auto& e : list()) one += e->Size();
  EXPECT_EQ(fill(dq->Batches(), list), (kDefaultQueueBytes + one - 1) / one);
}

// A unit a dead connection left goes back into its queue only when another
// connection may take it; otherwise, or when no room comes in time, into
// the emergency queue.
TEST(MuxerQueues, RequeueRouting) {
  struct Case {
    const char* name;
    size_t dests;
    int live;
    bool full;       // the queues have no room
    bool toEmergency;
  };
  const Case cases[] = {
      {"one destination", 1, 1, false, true},
      {"none live", 2, 0, false, true},
      {"another live", 2, 1, false, false},
      {"another live, no room", 2, 1, true, true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto q = memoryQueues(1);
    q->Start(tc.dests);
    for (int i = 0; i < tc.live; ++i) q->Up();
    EXPECT_EQ(q->Live(), tc.live);
    EXPECT_EQ(q->Dead(), static_cast<int32_t>(tc.dests) - tc.live);
    if (tc.full) {
      ASSERT_TRUE(q->Entries().TrySend(entryOf(0, "filler")));
      ASSERT_TRUE(q->Batches().TrySend({entryOf(0, "filler")}));
    }
    q->Requeue(entryOf(0, "e"));
    q->Requeue(nullptr);  // nothing
    q->RequeueBatch({});  // nothing
    if (!tc.full) {
      // A batch goes back into its queue whenever there is room.
      q->RequeueBatch({entryOf(0, "b")});
      EXPECT_EQ(q->Batches().Len(), 1u);
    }
    EXPECT_EQ(q->Emergency().len(), tc.toEmergency ? 1u : 0u);
    EXPECT_EQ(q->Entries().Len(), (tc.full || !tc.toEmergency) ? 1u : 0u);
  }
}

// In "fail" mode the disk cache takes overflow exactly while no connection
// is live. Two connections racing (one going dead while the other goes
// live) must leave the switch matching the count, whichever ran last.
TEST(MuxerQueues, SwitchFollowsTheCountWhenConnectionsRace) {
  testsupport::TempDir dir;
  auto q = diskQueues(dir.path(), "fail");
  ASSERT_TRUE(q);
  q->Start(2);
  EXPECT_FALSE(q->CacheSwitch().entries);
  enum Step { kNone, kHot, kDead };
  struct Plan {
    Step first, second;  // what each of the two connections does in a round
    bool caching;        // the switch afterwards
  };
  // From no live connection: one goes live; the two swap twice (each swap
  // both at once); the live one goes dead.
  const Plan plans[] = {
      {kHot, kNone, false},
      {kDead, kHot, false},
      {kHot, kDead, false},
      {kDead, kNone, true},
  };
  std::barrier sync(3);
  std::atomic<const Plan*> plan{nullptr};
  auto conn = [&](bool first) {
    for (;;) {
      sync.arrive_and_wait();  // a round begins
      const Plan* p = plan.load();
      if (p == nullptr) return;
      const Step s = first ? p->first : p->second;
      if (s == kHot) q->Up();
      if (s == kDead) q->Down();
      sync.arrive_and_wait();  // the round is over
    }
  };
  std::thread a(conn, true), b(conn, false);
  int wrong = 0, apart = 0;
  for (int round = 0; round < 3000; ++round) {
    for (const Plan& p : plans) {
      plan.store(&p);
      sync.arrive_and_wait();
      sync.arrive_and_wait();
      const QueueSet::Switch sw = q->CacheSwitch();
      if (sw.entries != p.caching) ++wrong;
      if (sw.entries != sw.batches) ++apart;
    }
  }
  plan.store(nullptr);
  sync.arrive_and_wait();
  a.join();
  b.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(apart, 0) << "the entry and the batch queue switched apart";
  EXPECT_TRUE(q->Close());
}

TEST(MuxerQueues, AlwaysModeCachesFromTheStartAndWentLiveSignals) {
  testsupport::TempDir dir;
  auto q = diskQueues(dir.path(), "ALWAYS");
  ASSERT_TRUE(q);
  EXPECT_TRUE(q->AlwaysCache());
  EXPECT_EQ(q->Depth(), 0u);
  q->Start(1);
  q->Up();
  EXPECT_TRUE(q->CacheSwitch().entries);  // a live connection does not switch it off
  EXPECT_TRUE(q->WentLive().TryRecv().has_value());
  EXPECT_FALSE(q->WentLive().TryRecv().has_value());  // one signal
  EXPECT_EQ(q->DiskBytes(), std::optional<uint64_t>(0));
  EXPECT_FALSE(q->DiskFull());
  EXPECT_TRUE(q->Close());
  EXPECT_FALSE(q->WentLive().Recv().has_value());  // closed
}

// Close refuses ditto blocks no relay took and puts the emergency queue on
// disk; whether the disk is empty afterwards says whether the tag cache
// still names something.
TEST(MuxerQueues, CloseRefusesWaitingBlocksAndKeepsTheRestOnDisk) {
  testsupport::TempDir dir;
  auto q = diskQueues(dir.path(), "fail");
  ASSERT_TRUE(q);
  auto waiting = std::make_shared<dittoBlock>();
  ASSERT_TRUE(q->Ditto().TrySend(waiting));
  q->Emergency().push(entryOf(0, "stranded"), {entryOf(0, "s1")});
  EXPECT_FALSE(q->Close());
  EXPECT_EQ(waiting->state.load(), 3);
  EXPECT_TRUE(core::Is(waiting->result, ErrNotRunning));
  EXPECT_EQ(q->Emergency().len(), 0u);
  EXPECT_TRUE(cacheHasData(dir.path()).value);

  auto memory = memoryQueues(2);
  memory->Emergency().push(entryOf(0, "dropped"), {});
  EXPECT_TRUE(memory->Close());  // nothing on disk: without one, what is left is dropped
}

// ---- Dialer ---------------------------------------------------------------------------------------

TEST(MuxerDialer, BackoffDoublesUpToItsCeiling) {
  Backoff b(10 * core::Second, 45 * core::Second);
  const core::Duration want[] = {10 * core::Second, 20 * core::Second, 40 * core::Second, 45 * core::Second,
                                 45 * core::Second};
  for (core::Duration w : want) EXPECT_EQ(b.Next(), w);
}

TEST(MuxerDialer, FatalErrorsAreTheOnesNoRetryMends) {
  const std::pair<const core::Error*, bool> cases[] = {
      {&ErrMalformedDestination, true},
      {&ErrInvalidConnectionType, true},
      {&ErrTenantAuthUnsupported, true},
      {&ErrForbiddenTag, true},
      {&ErrFailedParseLocalIP, true},
      {&ErrEmptyTag, true},
      {&ErrTimeout, false},
      {&ErrNotRunning, false},
  };
  for (const auto& [err, fatal] : cases) {
    EXPECT_EQ(fatalSetupError(core::Errorf("wrapped: %w", *err)), fatal) << err->Message();
  }
  EXPECT_FALSE(fatalSetupError(core::Error("connection refused")));
}

struct DialFixture {
  std::unique_ptr<testindexer::Server> srv;
  std::unique_ptr<TagRegistry> tags;
  core::Context ctx;
  core::CancelFunc cancel;

  explicit DialFixture(testindexer::Options o = {}) {
    auto [s, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
    EXPECT_FALSE(serr) << serr.Message();
    srv = std::move(s);
    auto [r, rerr] = TagRegistry::Open(std::vector<std::string>{"a", "b"}, "", {});
    EXPECT_FALSE(rerr) << rerr.Message();
    tags = std::move(r);
    std::tie(ctx, cancel) = core::WithCancel(core::Context::Background());
  }
  ~DialFixture() { cancel(); }

  Dialer dialer(DialerConfig c) const {
    c.Timers.BackoffStart = 10 * core::Millisecond;
    c.Timers.BackoffMax = 20 * core::Millisecond;
    c.Timers.IngestOKPause = 10 * core::Millisecond;
    c.Timers.SetupCloseTimeout = 100 * core::Millisecond;
    return Dialer(std::move(c), *tags, destLog(NoLogger(), "dialtest", ""), ctx);
  }
  Target target() const { return Target{srv->Target(), "", "IngestSecrets"}; }
};

TEST(MuxerDialer, SetsUpAConnectionThatTranslatesEveryName) {
  testindexer::Options o;
  o.refuse_ingest = 2;  // asked again after a pause
  DialFixture f(o);
  const Dialer d = f.dialer({});
  auto [got, err] = d.Dial(f.target());
  ASSERT_OK(err);
  EXPECT_EQ(got.tt->translate(0), (std::pair<entry::EntryTag, bool>{100, true}));
  EXPECT_EQ(got.tt->translate(1), (std::pair<entry::EntryTag, bool>{101, true}));
  EXPECT_EQ(got.tt->activeLen(), 2u);
  (void)got.ig->Close();
}

// Set-ups that can never succeed: a map that is not dense ends at once; a
// refused version or secret retries with back-off until the context ends.
TEST(MuxerDialer, EndsForGoodOrRetriesUntilClosed) {
  struct Case {
    const char* name;
    testindexer::Options srv;
    DialerConfig cfg;
    const core::Error* want;  // null: retries until cancelled
  };
  testindexer::Options oldIndexer;
  oldIndexer.version = 1;
  testindexer::Options refusing;
  refusing.refuse_auth = true;
  DialerConfig minVersion;
  minVersion.MinVersion = 0xFFFF;
  DialerConfig gap;
  gap.AlterTagMap = [](TagNumberMap& m) { m["b"] = 7; };
  const Case cases[] = {
      {"tag map with a gap", {}, gap, &ErrTagMapInvalid},
      {"indexer below the minimum version", oldIndexer, minVersion, nullptr},
      {"secret refused", refusing, {}, nullptr},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    DialFixture f(tc.srv);
    const Dialer d = f.dialer(tc.cfg);
    if (tc.want != nullptr) {
      EXPECT_TRUE(core::Is(d.Dial(f.target()).err, *tc.want));
      continue;
    }
    std::atomic<bool> retried{false};
    std::thread stopper([&] {
      // Several attempts, then Close.
      retried = testsupport::WaitFor([&] { return f.srv->Connections() >= 3; }, 60 * core::Second);
      f.cancel();
    });
    EXPECT_TRUE(core::Is(d.Dial(f.target()).err, errMuxerClosing));
    stopper.join();
    EXPECT_TRUE(retried.load());
  }
}

// ---- Destination ----------------------------------------------------------------------------------

// What a destination and its relay ask of a muxer, with the failures it
// records kept for the test.
class HostFixture final : public DestinationHost {
 public:
  explicit HostFixture(DialerConfig c) : dial_(std::make_unique<DialFixture>()) {
    auto [lg, err] = log::New(lines);
    EXPECT_FALSE(err) << err.Message();
    log_.emplace(AdaptLogger(lg), "desttest", "");
    queues_ = memoryQueues(16);
    queues_->Start(1);
    timers_.RelayTickBase = 50 * core::Millisecond;
    timers_.RelayTickJitter = 0;
    dialer_ = std::make_unique<Dialer>(dial_->dialer(std::move(c)));
  }
  ~HostFixture() { dial_->cancel(); }

  QueueSet& Queues() noexcept override { return *queues_; }
  const core::Context& Ctx() const noexcept override { return dial_->ctx; }
  const MuxerTimers& Timers() const noexcept override { return timers_; }
  const destLog& DestLog() const noexcept override { return *log_; }
  bool SharesQueues() const noexcept override { return false; }
  bool KnowsTag(entry::EntryTag local) const override { return dial_->tags->Lookup(local).second; }
  bool LogUntranslated(entry::EntryTag local, const core::Error& /*err*/) override { return KnowsTag(local); }
  void DropRefused(uint64_t /*n*/) noexcept override {}
  core::Result<StateBook::Snapshot> StateReport(core::Time, uint64_t, uint64_t) override { return {}; }
  const Dialer& Setup() const noexcept override { return *dialer_; }
  const TagRegistry& Registry() const noexcept override { return *dial_->tags; }
  void WithSlotsLocked(const std::function<void()>& change) override {
    core::MutexLock lk(slotsMu_);
    change();
  }
  void Failed(const std::string& address, const core::Error& err) override {
    core::MutexLock lk(slotsMu_);
    failed_.push_back(TargetError{address, err});
  }

  std::vector<TargetError> failures() {
    core::MutexLock lk(slotsMu_);
    return failed_;
  }
  DialFixture& dial() { return *dial_; }

  const std::shared_ptr<testsupport::LogLines> lines = std::make_shared<testsupport::LogLines>();

 private:
  std::unique_ptr<DialFixture> dial_;
  std::unique_ptr<QueueSet> queues_;
  MuxerTimers timers_;
  std::optional<destLog> log_;
  std::unique_ptr<Dialer> dialer_;
  core::Mutex slotsMu_;
  std::vector<TargetError> failed_ GUARDED_BY(slotsMu_);
};

// A connection goes into the slot with the names numbered while it was set
// up queued for negotiation on it; the end of the muxer's context ends the
// relay, and the destination empties its slot and records "Closed" once.
TEST(MuxerDestination, GoesLiveWithLateNamesAndClosesWhenTheRelayEnds) {
  TagRegistry* reg = nullptr;
  DialerConfig c;
  // Runs on the set-up's copy of the names: "late" is numbered after it.
  c.AlterTagMap = [&](TagNumberMap&) { ASSERT_OK(reg->Number("late").err); };
  HostFixture h(std::move(c));
  reg = h.dial().tags.get();
  Destination d(h, h.dial().target());
  d.Start();
  ASSERT_TRUE(
      testsupport::WaitFor([&] { return d.slot().ig != nullptr && h.Queues().Live() == 1; }, 60 * core::Second));
  const Destination::Slot live = d.slot();
  ASSERT_NE(live.tt, nullptr);
  EXPECT_EQ(live.tt->activeLen(), 2u);
  const auto pending = live.tt->pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].name, "late");
  // The relay took the connection (until then it may still give it back,
  // and a redial after the end of the context records "Muxer closing").
  ASSERT_EQ(h.lines->WaitForMatching("connected", 1).size(), 1u);

  h.dial().cancel();
  d.Join();
  EXPECT_EQ(d.slot().ig, nullptr);
  EXPECT_EQ(h.Queues().Live(), 0);
  const auto failed = h.failures();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].Address, h.dial().target().Address);
  EXPECT_EQ(failed[0].Error.Message(), "Closed");
}

// A set-up error no retry mends ends the destination with that error; its
// relay, which never got a connection, ends with it.
TEST(MuxerDestination, FatalSetupErrorEndsItAtOnce) {
  DialerConfig c;
  c.AlterTagMap = [](TagNumberMap& m) { m["b"] = 7; };
  HostFixture h(std::move(c));
  Destination d(h, h.dial().target());
  d.Start();
  d.Join();
  EXPECT_EQ(d.slot().ig, nullptr);
  const auto failed = h.failures();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_TRUE(core::Is(failed[0].Error, ErrTagMapInvalid));
}

}  // namespace
}  // namespace ingest
