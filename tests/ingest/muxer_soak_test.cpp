// A seeded random-fault soak of the muxer: producers write through a muxer
// with two destinations and a disk cache while a fault thread, driven by a
// seeded generator, drops connections (FIN, RST, after n entries), stalls,
// throttles, restarts and kills indexers, refuses ingest and run-time tags,
// and replaces the muxer by a new one on the same cache directory. At the
// end everything is healed, synchronised and closed, and no entry that a
// write accepted may be missing.
//
// VARNETTA_SOAK_SEED picks the seed (printed at the start, so a failure can
// be replayed); VARNETTA_SOAK_SECONDS the whole run's length (30 s).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ingest/muxer.h"
#include "ingest/muxer_e2e_util.h"
#include "support/temp_dir.h"

namespace ingest::e2e {
namespace {

uint64_t EnvOr(const char* name, uint64_t def) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return def;
  return std::strtoull(v, nullptr, 10);
}

class Soak {
 public:
  Soak(uint64_t seed, const std::string& cacheDir) : rng_(seed), cacheDir_(cacheDir) {}

  void SetUp() {
    ix_[0] = StartIndexer("tcp", "127.0.0.1:0");
    ix_[1] = StartIndexer("tcp", "127.0.0.1:0");
    ASSERT_TRUE(ix_[0] && ix_[1]);
    cfg_ = BaseConfig({ix_[0]->Target(), ix_[1]->Target()});
    cfg_.CachePath = cacheDir_;
    cfg_.CacheMode = "fail";
    cfg_.CacheSize = 256;
    MuxerPtr m = NewMuxer();
    ASSERT_TRUE(m);
    E2E_ASSERT_OK(m->WaitForHot(testsupport::kPatience));
    ref_.Set(m);
    PoolFromMuxer(*m, pool_);
  }

  // Applies random faults until `until`.
  void Faults(core::Deadline until) {
    while (core::Deadline::clock::now() < until && !::testing::Test::HasFatalFailure()) {
      const int what = Pick(0, 11);
      Indexer& ix = *ix_[Pick(0, 1)];
      switch (what) {
        case 0:
        case 1:
          Log(what == 0 ? "drop all (FIN)" : "drop all (RST)");
          ix.DropAll(what == 1);
          break;
        case 2: {
          testindexer::Options o;
          o.drop_after = Pick(50, 1000);
          o.drop_with_rst = Pick(0, 1) == 1;
          Log("drop every connection after " + std::to_string(o.drop_after));
          ix.SetOptions(o);
          break;
        }
        case 3: {
          testindexer::Options o;
          o.stop_reading = true;
          Log("indexer stops reading");
          ix.SetOptions(o);
          ix.DropAll(false);
          break;
        }
        case 4: {
          testindexer::Options o;
          o.refuse_ingest = Pick(1, 3);
          Log("refuse ingest " + std::to_string(o.refuse_ingest) + " times");
          ix.SetOptions(o);
          ix.DropAll(false);
          break;
        }
        case 5:
          NewTagRefusedOnce(ix);
          break;
        case 6: {
          testindexer::Options o;
          o.throttle = Pick(100, 1000) * core::Microsecond;
          Log("throttle");
          ix.SetOptions(o);
          ix.DropAll(false);
          break;
        }
        case 7:
          Log("restart an indexer on the same port");
          E2E_ASSERT_OK(ix.Stop());
          std::this_thread::sleep_for(std::chrono::milliseconds(Pick(0, 300)));
          E2E_ASSERT_OK(ix.Start());
          break;
        case 8:
          Log("kill an indexer");
          E2E_ASSERT_OK(ix.Stop());
          break;
        case 9:
          ReplaceMuxer();
          break;
        default:
          Log("heal");
          Heal();
          break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(Pick(50, 600)));
    }
  }

  void Heal() {
    for (auto& ix : ix_) {
      if (!ix->Up()) {
        E2E_ASSERT_OK(ix->Start());
      } else {
        ix->SetOptions({});
        ix->DropAll(false);  // a stalled connection would stay stalled
      }
    }
  }

  // Stops both indexers, which then hold everything they confirmed.
  void StopIndexers() {
    for (auto& ix : ix_) E2E_ASSERT_OK(ix->Stop());
  }

  bool BothHot() {
    return WaitFor([&] { return ref_.Get()->Hot().value == 2; }, testsupport::kPatience);
  }
  size_t Received() const { return ix_[0]->Count() + ix_[1]->Count(); }
  size_t Connections() const { return ix_[0]->Connections() + ix_[1]->Connections(); }
  std::vector<testindexer::Received> Entries() const {
    auto got = ix_[0]->Entries();
    const auto b = ix_[1]->Entries();
    got.insert(got.end(), b.begin(), b.end());
    return got;
  }
  MuxerRef& Ref() { return ref_; }
  const TagPool& Pool() const { return pool_; }
  size_t Replacements() const { return replacements_; }
  std::string History() const {
    std::string s;
    for (const auto& l : log_) s += "  " + l + "\n";
    return s;
  }

 private:
  int64_t Pick(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng_); }
  void Log(std::string what) { log_.push_back(std::move(what)); }

  MuxerPtr NewMuxer() {
    auto [m, err] = NewUniformMuxer(cfg_);
    EXPECT_FALSE(err) << err.Message();
    if (err) return nullptr;
    const core::Error serr = m->Start();
    EXPECT_FALSE(serr) << serr.Message();
    return m;
  }

  // A tag added at run time that the indexer refuses once.
  void NewTagRefusedOnce(Indexer& ix) {
    const std::string name = "t" + std::to_string(newTags_++);
    Log("tag " + name + " added at run time, refused once");
    testindexer::Options o;
    o.tag_errors_once = {name};
    ix.SetOptions(o);
    ix.DropAll(false);
    MuxerPtr m = ref_.Get();
    auto [t, err] = m->NegotiateTag(name);
    // A connection that closes under the negotiation reports it; the name
    // is known all the same.
    if (err && !m->GetTag(name).err) err = {};
    ASSERT_FALSE(err) << name << ": " << err.Message();
    (void)t;
    // Producers do not write to it: a connection whose handshake the
    // indexer answers with the refusal drops that tag's entries and counts
    // them until it reconnects (MuxerTags.ARefusedTagCostsOnlyItsOwnEntries),
    // and this soak proves that connection faults lose nothing.
    // The next muxer numbers its configured names in this order; the tag
    // cache gives the same numbers when it survives.
    cfg_.Tags.push_back(name);
  }

  // Closes the muxer (sometimes with every indexer down, so that what is
  // queued must survive on disk) and starts a new one on the same cache
  // directory; producers that met the closed muxer go on with the new one.
  void ReplaceMuxer() {
    const bool down = Pick(0, 1) == 1;
    Log(down ? "replace the muxer while every indexer is down" : "replace the muxer");
    if (down) {
      for (auto& ix : ix_) E2E_ASSERT_OK(ix->Stop());
    }
    MuxerPtr old = ref_.Get();
    E2E_ASSERT_OK(old->Close());
    MuxerPtr m = NewMuxer();
    ASSERT_TRUE(m);
    ref_.Set(m);
    ++replacements_;
    if (down) Heal();
  }

  std::mt19937_64 rng_;
  std::string cacheDir_;
  std::unique_ptr<Indexer> ix_[2];
  UniformMuxerConfig cfg_;
  MuxerRef ref_;
  TagPool pool_;
  int newTags_ = 0;
  size_t replacements_ = 0;
  std::vector<std::string> log_;
};

TEST(MuxerSoak, RandomFaultsLoseNothing) {
  const uint64_t seed = EnvOr("VARNETTA_SOAK_SEED", std::random_device{}());
  const uint64_t seconds = std::max<uint64_t>(EnvOr("VARNETTA_SOAK_SECONDS", 30), 5);
  std::printf("muxer soak: seed %" PRIu64 " (VARNETTA_SOAK_SEED), %" PRIu64 " s\n", seed, seconds);
  std::fflush(stdout);
  SCOPED_TRACE("VARNETTA_SOAK_SEED=" + std::to_string(seed));
  ::testing::Test::RecordProperty("seed", std::to_string(seed));

  FastTimers timers;
  testsupport::TempDir dir("muxsoak");
  Soak soak(seed, dir.path());
  ASSERT_NO_FATAL_FAILURE(soak.SetUp());

  Ledger ledger;
  std::vector<std::unique_ptr<Producer>> producers;
  const char modes[] = {'S', 'B', 'M', 'M'};
  for (int i = 0; i < 4; ++i) {
    ProducerPlan p;
    p.id = i;
    p.mode = modes[i];
    p.batch = 8;
    p.pause = 5 * core::Millisecond;
    producers.push_back(std::make_unique<Producer>(p, soak.Ref(), soak.Pool(), ledger, /*retryClosed=*/true));
  }

  // Faults for most of the run; the rest is for healing and draining.
  const core::Duration faultTime = static_cast<core::Duration>(seconds) * core::Second * 7 / 10;
  soak.Faults(core::DeadlineAfter(faultTime));

  soak.Heal();
  EXPECT_TRUE(soak.BothHot()) << soak.History();
  const size_t now = soak.Received();
  EXPECT_TRUE(WaitFor([&] { return soak.Received() >= now + 200; }, testsupport::kPatience)) << soak.History();
  for (auto& p : producers) p->Stop();
  for (auto& p : producers) p->Join();

  MuxerPtr m = soak.Ref().Get();
  E2E_ASSERT_OK(SyncWithin(*m, testsupport::kPatience));
  soak.StopIndexers();
  E2E_ASSERT_OK(m->Close());

  const size_t conns = soak.Connections();
  std::printf("muxer soak: %zu entries written, %zu received, %zu connections, %zu muxers\n", ledger.ConfirmedCount(),
              soak.Received(), conns, soak.Replacements() + 1);
  ExpectDelivered(ledger, soak.Entries(),
                  CheckOpts{.attach = true, .maxDuplicates = conns * (MAX_UNCONFIRMED_COUNT + 64)});
  if (::testing::Test::HasFailure()) std::printf("faults, in order:\n%s", soak.History().c_str());
}

}  // namespace
}  // namespace ingest::e2e
