// The muxer end to end, against the in-process test indexer: entries,
// batches and ditto blocks from several producers reach the indexer exactly
// once without faults, and at least once (duplicates bounded by what was in
// flight) through dropped connections, stalled, refusing, throttling and
// restarted indexers, a destination that dies for good, and a muxer closed
// while disconnected whose disk cache a new muxer replays.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ingest/muxer.h"
#include "ingest/muxer_e2e_util.h"
#include "support/temp_dir.h"

namespace ingest::e2e {
namespace {

// Room for what one connection can have had in flight when it died: the
// writer's unconfirmed entries, plus a ditto block and a batch a producer
// tries again.
constexpr size_t kInFlight = MAX_UNCONFIRMED_COUNT + 64;

// The muxers of these tests take FastMuxerTimers through BaseConfig.
class MuxerE2E : public ::testing::Test {};

MuxerPtr StartMuxer(const UniformMuxerConfig& c, bool waitHot) {
  auto [m, err] = NewUniformMuxer(c);
  EXPECT_FALSE(err) << err.Message();
  if (err) return nullptr;
  const core::Error serr = m->Start();
  EXPECT_FALSE(serr) << serr.Message();
  if (waitHot) {
    const core::Error herr = m->WaitForHot(testsupport::kPatience);
    EXPECT_FALSE(herr) << herr.Message();
  }
  return m;
}

// Producers of every kind: single entries, batches, and two mixing in
// ditto blocks.
std::vector<ProducerPlan> Plans(uint64_t count, core::Duration pause, size_t pad = 48) {
  std::vector<ProducerPlan> ps;
  const char modes[] = {'S', 'B', 'M', 'M'};
  for (int i = 0; i < 4; ++i) {
    ProducerPlan p;
    p.id = i;
    p.count = count;
    p.mode = modes[i];
    p.pause = pause;
    p.pad = pad;
    ps.push_back(p);
  }
  return ps;
}

struct Producers {
  std::vector<std::unique_ptr<Producer>> all;
  Producers(const std::vector<ProducerPlan>& plans, MuxerRef& ref, const TagPool& pool, Ledger& ledger,
            bool retryClosed = false) {
    for (const auto& p : plans) all.push_back(std::make_unique<Producer>(p, ref, pool, ledger, retryClosed));
  }
  void Join() {
    for (auto& p : all) p->Join();
  }
  void Stop() {
    for (auto& p : all) p->Stop();
    Join();
  }
};

// Waits until the producers handed over at least `n` entries in all.
bool Progress(const Ledger& l, size_t n) {
  return WaitFor([&] { return l.ConfirmedCount() >= n; }, testsupport::kPatience);
}

std::map<std::string, size_t> CountByTag(const std::vector<testindexer::Received>& got) {
  std::map<std::string, size_t> n;
  for (const auto& r : got) ++n[r.ent->Tag == entry::OstrelixTagId ? std::string(kOwnTag) : r.tag];
  return n;
}

// ---- The checker itself -------------------------------------------------------------------------

// The suite is only as good as its checker: it must see each kind of fault.
TEST(E2EChecker, SeesLossDuplicatesAndDamage) {
  auto received = [](const Meta& m, const std::string& tagName, entry::EntryTag tag) {
    testindexer::Received r;
    r.tag = tagName;
    r.ingester = kIngesterName;
    auto e = std::make_shared<entry::Entry>(MakeEntry(m, tag, 4));
    if (e->SRC.empty()) e->SRC = kLoopback;
    if (m.kind != 'D') {
      EXPECT_FALSE(e->AddEnumeratedValueEx("site", entry::NativeValue(kSite)));
      EXPECT_FALSE(e->AddEnumeratedValueEx("id", entry::NativeValue(kUUID)));
    }
    r.ent = e;
    return r;
  };
  const Meta a{.producer = 1, .seq = 0, .kind = 'S', .tag = "alpha", .preset = false};
  const Meta b{.producer = 1, .seq = 1, .kind = 'D', .tag = "beta", .preset = true};
  const Meta own{.producer = 2, .seq = 0, .kind = 'B', .tag = std::string(kOwnTag), .preset = false};
  Ledger ledger;
  ledger.Tried({a, b, own});
  ledger.Confirmed({a, b, own});
  const auto good = std::vector<testindexer::Received>{received(a, "alpha", 100), received(b, "beta", 101),
                                                       received(own, "", entry::OstrelixTagId)};
  struct Row {
    const char* name;
    std::function<void(std::vector<testindexer::Received>&)> spoil;
    size_t missing, duplicates, damaged, unknown;
  } rows[] = {
      {"all well", [](auto&) {}, 0, 0, 0, 0},
      {"an entry lost", [](auto& v) { v.pop_back(); }, 1, 0, 0, 0},
      {"an entry twice", [](auto& v) { v.push_back(v[0]); }, 0, 1, 0, 0},
      {"wrong tag name", [](auto& v) { v[0].tag = "beta"; }, 0, 0, 1, 0},
      {"own entry translated", [](auto& v) { v[2].ent->Tag = 100; }, 0, 0, 1, 0},
      {"empty source not filled", [](auto& v) { v[0].ent->SRC = core::IP(); }, 0, 0, 1, 0},
      {"preset source replaced", [](auto& v) { v[1].ent->SRC = kLoopback; }, 0, 0, 1, 0},
      {"attach values missing", [](auto& v) { v[0].ent->ClearEnumeratedValues(); }, 0, 0, 1, 0},
      {"attach values on a ditto entry",
       [](auto& v) { (void)v[1].ent->AddEnumeratedValueEx("site", entry::NativeValue(kSite)); }, 0, 0, 1, 0},
      {"timestamp changed", [](auto& v) { v[0].ent->TS.Sec++; }, 0, 0, 1, 0},
      {"never written",
       [](auto& v) {
         v.push_back(v[0]);
         v.back().ent = std::make_shared<entry::Entry>(MakeEntry(Meta{.producer = 9, .tag = "alpha"}, 100, 1));
       },
       0, 0, 0, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto got = good;
    for (auto& r : got) r.ent = std::make_shared<entry::Entry>(r.ent->DeepCopy());
    row.spoil(got);
    const Verdict v = Check(ledger, got, CheckOpts{});
    EXPECT_EQ(v.missing, row.missing) << v.Summary();
    EXPECT_EQ(v.duplicates, row.duplicates) << v.Summary();
    EXPECT_EQ(v.damaged, row.damaged) << v.Summary();
    EXPECT_EQ(v.unknown, row.unknown) << v.Summary();
  }
}

// ---- No faults ----------------------------------------------------------------------------------

TEST_F(MuxerE2E, EveryEntryExactlyOnce) {
  // No fault is injected here, so the waits that give up on a connection
  // keep long values: on a loaded machine the short ones of the fault tests
  // could end a healthy connection, and the one-connection check below
  // would then fail for the machine's sake.
  struct Row {
    const char* name;
    const char* network;
    bool compress;
    bool clientCert;  // the indexer requires a client certificate
  } rows[] = {
      {"tcp", "tcp", false, false},           {"tcp compressed", "tcp", true, false},
      {"unix socket", "unix", false, false},  {"tls with a client certificate", "tls", false, true},
      {"tls compressed", "tls", true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testsupport::TempDir dir("muxe2e");
    testindexer::Options o;
    if (row.clientCert) o.client_ca = kCerts + "ca.pem";
    const std::string addr = std::string(row.network) == "unix" ? dir.path() + "/ix.sock" : "127.0.0.1:0";
    auto ix = StartIndexer(row.network, addr, o);
    ASSERT_TRUE(ix);
    UniformMuxerConfig c = BaseConfig({ix->Target()});
    c.Timers.TickSyncTimeout = 60 * core::Second;
    c.Timers.Stream.CommandResponseTimeout = 60 * core::Second;
    c.Timers.Stream.CommandReadTimeout = 60 * core::Second;
    c.Timers.Stream.NegotiateTimeout = 60 * core::Second;
    c.Enable_Compression = row.compress;
    if (row.clientCert) {
      c.PublicKey = kCerts + "client.pem";
      c.PrivateKey = kCerts + "client.key";
    }
    MuxerPtr m = StartMuxer(c, true);
    ASSERT_TRUE(m);
    MuxerRef ref(m);
    TagPool pool;
    PoolFromMuxer(*m, pool);
    Ledger ledger;
    {
      auto plans = Plans(500, 0);
      for (auto& p : plans) p.strict = true;
      Producers ps(plans, ref, pool, ledger);
      // A tag added while connected: negotiated on the live connection
      // before its first entry.
      ASSERT_TRUE(Progress(ledger, 200));
      auto [g, gerr] = m->NegotiateTag("gamma");
      ASSERT_FALSE(gerr) << gerr.Message();
      EXPECT_EQ(g, 2);  // numbered after the two configured names
      pool.Add("gamma", g);
      ps.Join();
    }
    E2E_ASSERT_OK(SyncWithin(*m, testsupport::kPatience));
    E2E_ASSERT_OK(ix->Stop());
    E2E_ASSERT_OK(m->Close());
    EXPECT_EQ(m->EntryCount(), ledger.ConfirmedCount());
    const auto got = ix->Entries();
    CheckOpts co{.attach = true, .exactlyOnce = true};
    if (std::string(row.network) == "unix") co.emptySrc = *core::IP::Parse("::1");
    ExpectDelivered(ledger, got, co);
    const auto byTag = CountByTag(got);
    for (const char* t : {"alpha", "beta", "gamma", "!"}) EXPECT_GT(byTag.count(t) ? byTag.at(t) : 0, 0u) << t;
    EXPECT_EQ(ix->Connections(), 1u);
  }
}

// ---- Faults on one indexer ----------------------------------------------------------------------

struct FaultEnv {
  Indexer& ix;
  IngestMuxer& mux;
  TagPool& pool;
  Ledger& ledger;
  // Waits until the indexer received `more` entries beyond what it has now
  // (the muxer's queues let the producers run ahead of the indexer).
  bool More(size_t more) {
    const size_t want = ix.Count() + more;
    return WaitFor([&] { return ix.Count() >= want; }, testsupport::kPatience);
  }
  // Waits until the muxer's n-th connection completed its set-up (an
  // attempt that failed on a loaded machine is not counted) and is live.
  bool Connections(size_t n) {
    return WaitFor([&] { return ix.Established() >= n && mux.Hot().value > 0; }, testsupport::kPatience);
  }
};

// One indexer, one fault: the indexer starts with `start`, `fault` runs
// while the producers write, then the indexer is healed, the producers stop,
// the muxer synchronises and closes, and nothing may be missing.
struct FaultRow {
  const char* name;
  testindexer::Options start;
  std::function<void(UniformMuxerConfig&)> tweak;
  std::function<void(FaultEnv&)> fault;
  size_t pad = 48;  // padding of each entry's data
};

void RunFaultRows(const std::vector<FaultRow>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto began = core::Deadline::clock::now();
    auto ix = StartIndexer("tcp", "127.0.0.1:0", row.start);
    ASSERT_TRUE(ix);
    UniformMuxerConfig c = BaseConfig({ix->Target()});
    if (row.tweak) row.tweak(c);
    MuxerPtr m = StartMuxer(c, true);
    ASSERT_TRUE(m);
    MuxerRef ref(m);
    TagPool pool;
    PoolFromMuxer(*m, pool);
    Ledger ledger;
    {
      Producers ps(Plans(0, core::Millisecond, row.pad), ref, pool, ledger);
      FaultEnv env{*ix, *m, pool, ledger};
      row.fault(env);
      // Heal whatever is left and let the producers finish on a sound link.
      ix->SetOptions({});
      if (!ix->Up()) E2E_ASSERT_OK(ix->Start());
      EXPECT_TRUE(env.More(200));
      ps.Stop();
    }
    E2E_ASSERT_OK(SyncWithin(*m, testsupport::kPatience));
    E2E_ASSERT_OK(ix->Stop());
    E2E_ASSERT_OK(m->Close());
    const size_t conns = ix->Connections();
    if (std::getenv("VARNETTA_E2E_VERBOSE")) {
      std::fprintf(stderr, "%s: %zu connections, %lld ms\n", row.name, conns,
                   static_cast<long long>((core::Deadline::clock::now() - began) / std::chrono::milliseconds(1)));
    }
    // Each connection that died can have its unconfirmed entries written twice.
    ExpectDelivered(ledger, ix->Entries(), CheckOpts{.attach = true, .maxDuplicates = conns * kInFlight});
  }
}

// The four rows of dropped connections: the indexer (started with `base`
// and the drop options) drops every connection after 300 entries, with FIN
// or RST; or the test drops all connections mid-stream three times, with
// FIN or RST, running `afterFirstDrop` (when set) after the first time.
// `tweak` adjusts the muxer's configuration in every row.
std::vector<FaultRow> DropRows(const testindexer::Options& base, std::function<void(UniformMuxerConfig&)> tweak,
                               std::function<void(FaultEnv&)> afterFirstDrop = nullptr) {
  testindexer::Options dropFin = base;
  dropFin.drop_after = 300;
  testindexer::Options dropRst = dropFin;
  dropRst.drop_with_rst = true;
  auto dropAll = [afterFirstDrop](bool rst) {
    return [rst, afterFirstDrop](FaultEnv& f) {
      for (size_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(f.Connections(i));
        ASSERT_TRUE(f.More(400));
        f.ix.DropAll(rst);
        if (i == 1 && afterFirstDrop) {
          afterFirstDrop(f);
          if (::testing::Test::HasFatalFailure()) return;
        }
      }
      ASSERT_TRUE(f.Connections(4));
    };
  };
  return {
      {"every connection dropped after 300 entries with FIN", dropFin, tweak,
       [](FaultEnv& f) { ASSERT_TRUE(f.Connections(5)); }},
      {"every connection dropped after 300 entries with RST", dropRst, tweak,
       [](FaultEnv& f) { ASSERT_TRUE(f.Connections(5)); }},
      {"all connections dropped mid-stream with FIN", base, tweak, dropAll(false)},
      {"all connections dropped mid-stream with RST", base, tweak, dropAll(true)},
  };
}

TEST_F(MuxerE2E, NothingLostWhenConnectionsDrop) { RunFaultRows(DropRows({}, nullptr)); }

// Every connection numbers the tags on its own, from a base one higher than
// the last connection's, and into the muxer's own range of local numbers:
// an entry that came back from a dead connection still carrying a number of
// that connection (or one turned back through another connection's
// numbering) would arrive under another tag's name, or be dropped as unknown.
TEST_F(MuxerE2E, RequeuedEntriesKeepTheirTagsWhenNumbersChange) {
  testindexer::Options renumber;
  renumber.tag_base = 1;
  renumber.tag_base_step = 1;
  auto moreTags = [](UniformMuxerConfig& c) { c.Tags = {"alpha", "beta", "gamma", "delta", "epsilon"}; };
  // A tag is added after the first mid-stream drop.
  auto addTag = [](FaultEnv& f) {
    auto [t, err] = f.mux.NegotiateTag("zeta");
    ASSERT_FALSE(err) << err.Message();
    f.pool.Add("zeta", t);
  };
  RunFaultRows(DropRows(renumber, moreTags, addTag));
}

TEST_F(MuxerE2E, NothingLostWhenLargeFramesAreCutShort) {
  // Entries larger than the socket buffers: each drop cuts frames short.
  testindexer::Options bigFin;
  bigFin.drop_after = 40;
  testindexer::Options bigRst = bigFin;
  bigRst.drop_with_rst = true;
  RunFaultRows({
      {"dropped after 40 entries with FIN", bigFin, nullptr, [](FaultEnv& f) { ASSERT_TRUE(f.Connections(4)); }, 24000},
      {"dropped after 40 entries with RST", bigRst, nullptr, [](FaultEnv& f) { ASSERT_TRUE(f.Connections(4)); }, 24000},
  });
}

TEST_F(MuxerE2E, NothingLostWhenTheIndexerMisbehaves) {
  testindexer::Options stalled;
  stalled.stop_reading = true;
  testindexer::Options refusing;
  refusing.refuse_ingest = 3;
  testindexer::Options throttled;
  throttled.throttle = 200 * core::Microsecond;
  RunFaultRows({
      {"indexer stops reading and is replaced", stalled, nullptr,
       [](FaultEnv& f) {
         // The writes back up: the queues fill and the producers stall.
         std::this_thread::sleep_for(std::chrono::milliseconds(500));
         EXPECT_EQ(f.ix.Count(), 0u);
         f.ix.SetOptions({});
         f.ix.DropAll(false);
         ASSERT_TRUE(f.More(800));
       }},
      {"indexer refuses ingest three times, at the start and after a drop", refusing, nullptr,
       [](FaultEnv& f) {
         ASSERT_TRUE(f.More(400));
         testindexer::Options again;
         again.refuse_ingest = 3;
         f.ix.SetOptions(again);
         f.ix.DropAll(false);
         ASSERT_TRUE(f.Connections(2));
         ASSERT_TRUE(f.More(600));
       }},
      {"tag added while connected is refused once",
       {},
       nullptr,
       [](FaultEnv& f) {
         ASSERT_TRUE(f.More(300));
         // Knobs reach new connections: make the live one new.
         testindexer::Options once;
         once.tag_errors_once = {"gamma"};
         f.ix.SetOptions(once);
         f.ix.DropAll(false);
         ASSERT_TRUE(f.Connections(2));
         ASSERT_TRUE(f.More(300));
         auto [g, err] = f.mux.NegotiateTag("gamma");
         ASSERT_FALSE(err) << err.Message();
         f.pool.Add("gamma", g);
         // The refusal costs the connection; the next handshake numbers it.
         ASSERT_TRUE(f.Connections(3));
         ASSERT_TRUE(f.More(800));
         EXPECT_GT(CountByTag(f.ix.Entries())["gamma"], 0u);
       }},
      {"indexer throttles after every entry", throttled, nullptr, [](FaultEnv& f) { ASSERT_TRUE(f.More(800)); }},
      {"muxer rate limited",
       {},
       [](UniformMuxerConfig& c) { c.RateLimitBps = 8 << 20; },
       [](FaultEnv& f) { ASSERT_TRUE(f.More(800)); }},
  });
}

TEST_F(MuxerE2E, NothingLostWhenTheIndexerRestartsOnTheSamePort) {
  RunFaultRows({
      {"indexer restarted twice",
       {},
       nullptr,
       [](FaultEnv& f) {
         for (size_t i = 1; i <= 2; ++i) {
           ASSERT_TRUE(f.Connections(i));
           ASSERT_TRUE(f.More(400));
           E2E_ASSERT_OK(f.ix.Stop());
           std::this_thread::sleep_for(std::chrono::milliseconds(300));
           E2E_ASSERT_OK(f.ix.Start());
         }
         ASSERT_TRUE(f.Connections(3));
         ASSERT_TRUE(f.More(400));
       }},
  });
}

// ---- Two destinations ---------------------------------------------------------------------------

TEST_F(MuxerE2E, SecondDestinationTakesOverFromALostOne) {
  testindexer::Options stalled;
  stalled.stop_reading = true;
  struct Row {
    const char* name;
    testindexer::Options first;  // the first indexer's options
    bool kill;                   // stop the first indexer mid-stream
  } rows[] = {
      {"first indexer killed mid-stream", {}, true},
      // The relay gives up a connection whose synchronisation runs out and
      // hands back what it held; the other destination takes it.
      {"first indexer stalled for good", stalled, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto a = StartIndexer("tcp", "127.0.0.1:0", row.first);
    auto b = StartIndexer("tcp", "127.0.0.1:0");
    ASSERT_TRUE(a && b);
    UniformMuxerConfig c = BaseConfig({a->Target(), b->Target()});
    if (!row.kill) {
      // Only a request's limit finds the indexer that stalled for good.
      c.Timers.Stream.CommandResponseTimeout = 2 * core::Second;
      c.Timers.Stream.CommandReadTimeout = 1 * core::Second;
    }
    MuxerPtr m = StartMuxer(c, true);
    ASSERT_TRUE(m);
    ASSERT_TRUE(WaitFor([&] { return m->Hot().value == 2; }, testsupport::kPatience));
    MuxerRef ref(m);
    TagPool pool;
    PoolFromMuxer(*m, pool);
    Ledger ledger;
    size_t bBefore = 0;
    {
      Producers ps(Plans(0, core::Millisecond), ref, pool, ledger);
      if (row.kill) {
        ASSERT_TRUE(WaitFor([&] { return a->Count() >= 400 && b->Count() >= 400; }, testsupport::kPatience));
        E2E_ASSERT_OK(a->Stop());
      }
      bBefore = b->Count();
      ASSERT_TRUE(WaitFor([&] { return b->Count() >= bBefore + 1000; }, testsupport::kPatience));
      ps.Stop();
    }
    E2E_ASSERT_OK(SyncWithin(*m, testsupport::kPatience));
    EXPECT_GT(b->Count(), bBefore);
    auto all = [&] {
      auto got = a->Entries();
      const auto gb = b->Entries();
      got.insert(got.end(), gb.begin(), gb.end());
      return got;
    };
    E2E_ASSERT_OK(a->Stop());
    E2E_ASSERT_OK(b->Stop());
    E2E_ASSERT_OK(m->Close());
    ExpectDelivered(ledger, all(),
                    CheckOpts{.attach = true, .maxDuplicates = (a->Connections() + b->Connections()) * kInFlight});
  }
}

// ---- Disk cache across muxers -------------------------------------------------------------------

TEST_F(MuxerE2E, DiskCacheReplayedByTheNextMuxer) {
  struct Row {
    const char* name;
    const char* mode;
    bool upFirst;  // the indexer is up at first and stopped mid-stream; else never up for the first muxer
    size_t offline;  // entries written while the indexer is down
  } rows[] = {
      {"always, indexer never up", "always", false, 1000},
      {"always, indexer stopped mid-stream", "always", true, 1000},
      {"fail, indexer stopped mid-stream", "fail", true, 1000},
      // Caching never switched on before Close: what waits in the queues
      // must reach the disk then.
      {"fail, indexer never up", "fail", false, 300},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testsupport::TempDir dir("muxcache");
    auto ix = StartIndexer("tcp", "127.0.0.1:0");
    ASSERT_TRUE(ix);
    if (!row.upFirst) E2E_ASSERT_OK(ix->Stop());
    UniformMuxerConfig c = BaseConfig({ix->Target()});
    c.CachePath = dir.path();
    c.CacheMode = row.mode;
    c.CacheSize = 64;
    Ledger ledger;
    {
      MuxerPtr m = StartMuxer(c, row.upFirst);
      ASSERT_TRUE(m);
      MuxerRef ref(m);
      TagPool pool;
      PoolFromMuxer(*m, pool);
      // Only the tag cache knows this name when the next muxer starts.
      auto [g, gerr] = m->NegotiateTag("gamma");
      ASSERT_FALSE(gerr) << gerr.Message();
      pool.Add("gamma", g);
      // Single entries and batches only: a ditto block needs a live relay.
      std::vector<ProducerPlan> plans = Plans(0, core::Millisecond);
      for (auto& p : plans) p.mode = p.mode == 'M' ? 'S' : p.mode;
      Producers ps(plans, ref, pool, ledger);
      if (row.upFirst) {
        ASSERT_TRUE(Progress(ledger, 600));
        E2E_ASSERT_OK(ix->Stop());
      }
      ASSERT_TRUE(Progress(ledger, ledger.ConfirmedCount() + row.offline));
      ps.Stop();
      E2E_ASSERT_OK(m->Close());
    }
    // What the first muxer delivered is not everything: the rest is on disk.
    ASSERT_LT(Check(ledger, ix->Entries(), {}).unique, ledger.ConfirmedCount());

    E2E_ASSERT_OK(ix->Start());
    UniformMuxerConfig c2 = c;
    c2.Tags = {"delta", "beta", "alpha"};  // another order, and a new name
    MuxerPtr m2 = StartMuxer(c2, true);
    ASSERT_TRUE(m2);
    E2E_ASSERT_OK(SyncWithin(*m2, testsupport::kPatience));
    E2E_ASSERT_OK(ix->Stop());
    E2E_ASSERT_OK(m2->Close());
    ExpectDelivered(ledger, ix->Entries(), CheckOpts{.attach = true, .maxDuplicates = ix->Connections() * kInFlight});
  }
}

}  // namespace
}  // namespace ingest::e2e
