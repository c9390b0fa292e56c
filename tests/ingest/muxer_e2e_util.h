// Shared pieces of the muxer's end-to-end and soak tests: shrunken timers,
// self-describing entries, producers that write through a muxer and keep a
// ledger of what they handed over, a restartable test indexer, and the
// checker that compares the ledger with what the indexers received.
//
// Every entry's data reads "p<producer>-s<seq>-<kind>-<tag>-<src>-<padding>":
// kind S (single write), B (batch) or D (ditto block); tag the tag's name, or
// "!" for the system's own tag 0xFFFF; src "k" when the writer set a source
// (which must arrive unchanged) or "e" when it left it empty (the muxer fills
// in the connection's address). The entry also carries the enumerated value
// "seq" (the sequence number), and its timestamp is derived from both
// numbers, so the checker can tell a damaged entry from a lost one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/ip.h"
#include "ingest/api.h"
#include "ingest/attach/attach.h"
#include "ingest/entry/entry.h"
#include "ingest/entry_writer.h"
#include "ingest/muxer.h"
#include "ingest/simple.h"
#include "inibind/inibind.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingest::e2e {

// An operation that must succeed; its error's text when it does not.
#define E2E_ASSERT_OK(expr)                                     \
  do {                                                          \
    const core::Error e2e_err_ = (expr);                        \
    ASSERT_FALSE(e2e_err_) << #expr ": " << e2e_err_.Message(); \
  } while (0)

// Tests run in tests/ingest (ctest's working directory).
inline const std::string kCerts = "../core/net/testdata/";
inline const std::string kSecret = "IngestSecrets";
inline const std::string kIngesterName = "e2e-ingester";
inline const std::string kUUID = "5c0ffee0-1234-4abc-8def-0123456789ab";
inline const std::string kSite = "lab-2";
// The source a writer presets on some entries; 127.0.0.1 is what the
// muxer gives the others (the connections are all local).
inline const core::IP kPresetSrc = core::IP::V4(10, 20, 30, 40);
inline const core::IP kLoopback = core::IP::V4(127, 0, 0, 1);
// The name the data carries for entries tagged 0xFFFF.
inline constexpr std::string_view kOwnTag = "!";

// ---- Timers ---------------------------------------------------------------------------------

// The muxer's timers shrunk: every fault's recovery stays well under a
// second while leaving room for a loaded sanitizer build.
inline MuxerTimers FastMuxerTimers() {
  MuxerTimers t;
  t.BackoffStart = 50 * core::Millisecond;
  t.BackoffMax = 200 * core::Millisecond;
  t.IngestOKPause = 50 * core::Millisecond;
  t.ReconnectPause = 100 * core::Millisecond;
  t.RelayTickBase = 50 * core::Millisecond;
  t.RelayTickJitter = 50 * core::Millisecond;
  t.TickSyncTimeout = 2 * core::Second;
  t.DropSyncTimeout = 500 * core::Millisecond;
  t.SetupCloseTimeout = 200 * core::Millisecond;
  t.CloseTimeout = 500 * core::Millisecond;
  t.RequeueTimeout = 200 * core::Millisecond;
  t.StatePushEntries = 1 * core::Second;
  t.Stream.CloseTimeout = 500 * core::Millisecond;
  // An answer from a sound indexer can be slow on a busy machine: the waits
  // for one, and the set-up's limits, are safety nets (a stalled indexer is
  // found by the synchronisation above, or by the test's own faults).
  t.Stream.CommandResponseTimeout = testsupport::kPatience;
  t.Stream.CommandReadTimeout = testsupport::kPatience;
  t.Stream.StreamConfigReadTimeout = testsupport::kPatience;
  t.Stream.NegotiateTimeout = testsupport::kPatience;
  t.Stream.TLSDialTimeout = testsupport::kPatience;
  return t;
}

// The fast timers for a test's configurations (`mux`), which the test may
// change further.
struct FastTimers {
  MuxerTimers mux = FastMuxerTimers();
};

// ---- Self-describing entries ------------------------------------------------------------------

struct Meta {
  int producer = 0;
  uint64_t seq = 0;
  char kind = 'S';   // 'S' single, 'B' batch, 'D' ditto
  std::string tag;   // the name, or kOwnTag
  bool preset = false;
};

inline std::string EncodeData(const Meta& m, size_t pad) {
  std::string s = "p" + std::to_string(m.producer) + "-s" + std::to_string(m.seq) + "-" + m.kind + "-" + m.tag + "-" +
                  (m.preset ? "k" : "e") + "-";
  for (size_t i = 0; i < pad; ++i) s.push_back(static_cast<char>('a' + (m.seq + i) % 26));
  return s;
}

inline std::optional<Meta> DecodeData(std::string_view d) {
  std::vector<std::string_view> f;
  for (int i = 0; i < 5; ++i) {
    const size_t dash = d.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    f.push_back(d.substr(0, dash));
    d.remove_prefix(dash + 1);
  }
  Meta m;
  if (f[0].size() < 2 || f[0][0] != 'p' || f[1].size() < 2 || f[1][0] != 's' || f[2].size() != 1 ||
      (f[4] != "k" && f[4] != "e")) {
    return std::nullopt;
  }
  try {
    m.producer = std::stoi(std::string(f[0].substr(1)));
    m.seq = std::stoull(std::string(f[1].substr(1)));
  } catch (...) {
    return std::nullopt;
  }
  m.kind = f[2][0];
  m.tag = std::string(f[3]);
  m.preset = f[4] == "k";
  return m;
}

inline entry::Timestamp StampOf(const Meta& m) {
  return entry::Timestamp{1700000000 + static_cast<int64_t>(m.seq), static_cast<int64_t>(m.producer)};
}

inline entry::Entry MakeEntry(const Meta& m, entry::EntryTag tag, size_t pad) {
  entry::Entry e;
  e.TS = StampOf(m);
  e.Tag = tag;
  if (m.preset) e.SRC = kPresetSrc;
  e.Data = core::Bytes::Copy(std::string_view(EncodeData(m, pad)));
  const core::Error err = e.AddEnumeratedValueEx("seq", ingest::entry::NativeValue(m.seq));
  EXPECT_FALSE(err) << err.Message();
  return e;
}

// The "[Attach]" section the muxers of these tests use.
struct AttachFile {
  attach::AttachConfig Attach;
};
INIBIND_FIELDS(AttachFile, INIBIND_FIELD(Attach))

inline attach::AttachConfig TestAttach() {
  AttachFile f;
  const core::Error err = inibind::ReadStringInto(&f, "[Attach]\nsite = " + kSite + "\nid = $UUID\n");
  EXPECT_FALSE(err) << err.Message();
  return f.Attach;
}

// A muxer configuration with the test's secret, identity, attach values and
// the tags "alpha" and "beta".
inline UniformMuxerConfig BaseConfig(std::vector<std::string> targets) {
  UniformMuxerConfig c;
  c.Timers = FastMuxerTimers();
  c.Destinations = std::move(targets);
  c.Tags = {"alpha", "beta"};
  c.Auth = kSecret;
  c.IngesterName = kIngesterName;
  c.IngesterVersion = "1.0";
  c.IngesterUUID = kUUID;
  c.CacheDepth = 128;
  c.Attach = TestAttach();
  return c;
}

// ---- The muxer, swappable ---------------------------------------------------------------------

// The muxer the producers write into. The soak replaces it (close, then a
// new one on the same cache directory); a write that finds the old one
// closed tries again with the new one.
class MuxerRef {
 public:
  explicit MuxerRef(MuxerPtr m = nullptr) : m_(std::move(m)) {}
  MuxerPtr Get() const {
    std::lock_guard g(mu_);
    return m_;
  }
  void Set(MuxerPtr m) {
    std::lock_guard g(mu_);
    m_ = std::move(m);
  }

 private:
  mutable std::mutex mu_;
  MuxerPtr m_;
};

// The tags producers pick from: the configured ones, 0xFFFF, and the ones
// added while they run.
class TagPool {
 public:
  void Add(std::string name, entry::EntryTag t) {
    std::lock_guard g(mu_);
    tags_.emplace_back(std::move(name), t);
  }
  // The i-th tag, round robin over what is known now.
  std::pair<std::string, entry::EntryTag> Pick(uint64_t i) const {
    std::lock_guard g(mu_);
    if (tags_.empty()) return {std::string(kOwnTag), entry::OstrelixTagId};
    return tags_[i % tags_.size()];
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::pair<std::string, entry::EntryTag>> tags_;
};

// Fills `pool` with every name the muxer knows and 0xFFFF.
inline void PoolFromMuxer(IngestMuxer& m, TagPool& pool) {
  auto names = m.KnownTags();
  std::sort(names.begin(), names.end());
  for (const auto& n : names) {
    auto [t, err] = m.GetTag(n);
    EXPECT_FALSE(err) << n << ": " << err.Message();
    pool.Add(n, t);
  }
  pool.Add(std::string(kOwnTag), entry::OstrelixTagId);
}

// ---- The ledger -------------------------------------------------------------------------------

// What the producers handed over: every entry tried (a ditto block that
// failed may still have reached an indexer) and every entry whose write
// succeeded (it must arrive).
class Ledger {
 public:
  void Tried(const std::vector<Meta>& ms) {
    std::lock_guard g(mu_);
    for (const auto& m : ms) tried_.emplace(Key(m), m);
  }
  void Confirmed(const std::vector<Meta>& ms) {
    std::lock_guard g(mu_);
    for (const auto& m : ms) confirmed_.insert(Key(m));
    count_.fetch_add(ms.size());
  }
  void Error(std::string what) {
    std::lock_guard g(mu_);
    errors_.push_back(std::move(what));
  }
  size_t ConfirmedCount() const { return count_.load(); }
  std::vector<std::string> Errors() const {
    std::lock_guard g(mu_);
    return errors_;
  }

  using K = std::pair<int, uint64_t>;
  static K Key(const Meta& m) { return {m.producer, m.seq}; }
  std::map<K, Meta> TriedMap() const {
    std::lock_guard g(mu_);
    return tried_;
  }
  std::set<K> ConfirmedSet() const {
    std::lock_guard g(mu_);
    return confirmed_;
  }

 private:
  mutable std::mutex mu_;
  std::map<K, Meta> tried_;
  std::set<K> confirmed_;
  std::vector<std::string> errors_;
  std::atomic<size_t> count_{0};
};

// ---- Producers --------------------------------------------------------------------------------

struct ProducerPlan {
  int id = 0;
  uint64_t count = 0;    // entries to write; 0: until stopped
  char mode = 'S';       // 'S' single entries, 'B' batches, 'M' a mix with ditto blocks
  size_t batch = 16;     // entries per batch
  size_t ditto = 8;      // entries per ditto block
  size_t pad = 48;       // padding bytes in the data
  core::Duration pause = 0;  // between units
  bool strict = false;       // without faults: a failed ditto block is an error too, not tried again
};

// Writes entries through the muxer of `ref` on its own thread, recording
// them in `ledger`. Single entries and batches must be accepted at the
// first try (their errors are recorded), unless `retryClosed` lets a write
// that met a closed muxer go to its successor; ditto blocks are tried again
// until they succeed (a relay whose connection died refuses them), unless
// the plan is strict.
class Producer {
 public:
  Producer(ProducerPlan plan, MuxerRef& ref, const TagPool& pool, Ledger& ledger, bool retryClosed = false)
      : plan_(plan), ref_(ref), pool_(pool), ledger_(ledger), retryClosed_(retryClosed) {
    std::tie(ctx_, cancel_) = core::WithCancel(core::Context::Background());
    thread_ = std::jthread([this] { Run(); });
  }
  ~Producer() {
    Stop();
    Join();
  }
  Producer(const Producer&) = delete;
  Producer& operator=(const Producer&) = delete;

  void Stop() { cancel_(); }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::vector<Meta> NextMetas(char kind, size_t n) {
    std::vector<Meta> ms;
    for (size_t i = 0; i < n && (plan_.count == 0 || seq_ < plan_.count); ++i, ++seq_) {
      Meta m;
      m.producer = plan_.id;
      m.seq = seq_;
      m.kind = kind;
      m.preset = seq_ % 3 == 1;
      ms.push_back(m);
    }
    return ms;
  }

  // Builds fresh entries (a write hands them over to the muxer).
  std::vector<EntryPtr> Build(std::vector<Meta>& ms) {
    std::vector<EntryPtr> out;
    for (auto& m : ms) {
      auto [name, tag] = pool_.Pick(m.seq * 7 + static_cast<uint64_t>(plan_.id));
      m.tag = name;
      out.push_back(std::make_shared<entry::Entry>(MakeEntry(m, tag, plan_.pad)));
    }
    return out;
  }

  static std::vector<EntryPtr> Fresh(const std::vector<EntryPtr>& es, const std::vector<Meta>& ms, size_t pad) {
    std::vector<EntryPtr> out;
    for (size_t i = 0; i < es.size(); ++i) {
      entry::Entry e = MakeEntry(ms[i], es[i]->Tag, pad);
      out.push_back(std::make_shared<entry::Entry>(std::move(e)));
    }
    return out;
  }

  // One write that must succeed; true when it did.
  bool Must(const std::function<core::Error(IngestMuxer&)>& write, const char* what) {
    for (;;) {
      MuxerPtr m = ref_.Get();
      if (!m) return false;
      const core::Error err = write(*m);
      if (!err) return true;
      if (retryClosed_ && core::Is(err, ErrNotRunning) && !ctx_.Done()) {
        // The muxer is being replaced: wait for its successor.
        while (ref_.Get() == m && !ctx_.Done()) ctx_.WaitFor(5 * core::Millisecond);
        if (ref_.Get() != m) continue;
      }
      if (!ctx_.Done()) ledger_.Error(std::string(what) + ": " + err.Message());
      return false;
    }
  }

  void Run() {
    uint64_t unit = 0;
    while (!ctx_.Done() && (plan_.count == 0 || seq_ < plan_.count)) {
      char kind = plan_.mode == 'B' ? 'B' : 'S';
      if (plan_.mode == 'M') kind = "SSBSDB"[unit % 6];
      ++unit;
      const size_t n = kind == 'S' ? 1 : kind == 'B' ? plan_.batch : plan_.ditto;
      std::vector<Meta> ms = NextMetas(kind, n);
      if (ms.empty()) break;
      std::vector<EntryPtr> es = Build(ms);
      ledger_.Tried(ms);
      bool ok = false;
      if (kind == 'S') {
        // A refused write leaves the entry with us, but it may carry attach
        // values by now: every try gets a fresh one.
        ok = Must(
            [&](IngestMuxer& m) {
              switch (unit % 3) {
                case 0:
                  return m.WriteEntry(Fresh(es, ms, plan_.pad)[0]);
                case 1:
                  return m.WriteEntryContext(ctx_, Fresh(es, ms, plan_.pad)[0]);
                default:
                  return m.WriteEntryTimeout(Fresh(es, ms, plan_.pad)[0], 60 * core::Second);
              }
            },
            "WriteEntry");
      } else if (kind == 'B') {
        ok = Must(
            [&](IngestMuxer& m) {
              return unit % 2 == 0 ? m.WriteBatch(Fresh(es, ms, plan_.pad))
                                   : m.WriteBatchContext(ctx_, Fresh(es, ms, plan_.pad));
            },
            "WriteBatch");
      } else {
        ok = WriteDitto(es);
      }
      if (!ok) return;
      ledger_.Confirmed(ms);
      if (plan_.pause > 0) ctx_.WaitFor(plan_.pause);
    }
  }

  // A ditto block, tried until a relay wrote it (or the producer stops).
  bool WriteDitto(const std::vector<EntryPtr>& es) {
    for (;;) {
      MuxerPtr m = ref_.Get();
      if (!m) return false;
      std::vector<entry::Entry> vals;
      for (const auto& e : es) vals.push_back(e->DeepCopy());
      auto [wctx, wcancel] = core::WithTimeout(ctx_, 5 * core::Second);
      const core::Error err = m->DittoWriteContext(wctx, std::move(vals));
      wcancel();
      if (!err) return true;
      if (ctx_.Done()) return false;
      if (plan_.strict || (core::Is(err, ErrNotRunning) && !retryClosed_)) {
        ledger_.Error("DittoWriteContext: " + err.Message());
        return false;
      }
      ctx_.WaitFor(10 * core::Millisecond);
    }
  }

  ProducerPlan plan_;
  MuxerRef& ref_;
  const TagPool& pool_;
  Ledger& ledger_;
  const bool retryClosed_;
  uint64_t seq_ = 0;
  core::Context ctx_;
  core::CancelFunc cancel_;
  std::jthread thread_;
};

// ---- A restartable indexer ---------------------------------------------------------------------

// A test indexer that can be stopped and started again on the same address,
// keeping what every incarnation received.
class Indexer {
 public:
  // "tcp", "tls" (the test certificates are filled in) or "unix".
  Indexer(std::string network, std::string address, testindexer::Options o)
      : network_(std::move(network)), address_(std::move(address)), opts_(std::move(o)) {
    // Its readers close as fast as the muxer's connections.
    opts_.timers.CloseTimeout = FastMuxerTimers().Stream.CloseTimeout;
    if (network_ == "tls") {
      if (opts_.cert_file.empty()) opts_.cert_file = kCerts + "server.pem";
      if (opts_.key_file.empty()) opts_.key_file = kCerts + "server.key";
    }
  }
  ~Indexer() { (void)Stop(); }

  core::Error Start() {
    std::lock_guard g(mu_);
    if (srv_) return {};
    auto [srv, err] = testindexer::Server::Start(network_, address_, opts_);
    if (err) return err;
    srv_ = std::move(srv);
    target_ = srv_->Target();
    // Later starts reuse the port the first one picked.
    if (network_ != "unix") address_ = target_.substr(target_.find("://") + 3);
    return {};
  }
  core::Error Stop() {
    std::unique_ptr<testindexer::Server> s;
    {
      std::lock_guard g(mu_);
      s = std::move(srv_);
    }
    if (!s) return {};
    core::Error err = s->Stop();
    std::lock_guard g(mu_);
    auto es = s->Entries();
    past_.insert(past_.end(), es.begin(), es.end());
    pastConns_ += s->Connections();
    pastEstablished_ += s->Established();
    return err;
  }
  bool Up() const {
    std::lock_guard g(mu_);
    return srv_ != nullptr;
  }
  std::string Target() const {
    std::lock_guard g(mu_);
    return target_;
  }
  // Options for later connections, and for later incarnations.
  void SetOptions(testindexer::Options o) {
    std::lock_guard g(mu_);
    o.cert_file = opts_.cert_file;
    o.key_file = opts_.key_file;
    o.client_ca = opts_.client_ca;
    opts_ = o;
    if (srv_) srv_->SetOptions(std::move(o));
  }
  void DropAll(bool rst) {
    std::lock_guard g(mu_);
    if (srv_) srv_->DropAll(rst);
  }
  std::vector<testindexer::Received> Entries() const {
    std::lock_guard g(mu_);
    auto out = past_;
    if (srv_) {
      auto es = srv_->Entries();
      out.insert(out.end(), es.begin(), es.end());
    }
    return out;
  }
  size_t Count() const {
    std::lock_guard g(mu_);
    return past_.size() + (srv_ ? srv_->Count() : 0);
  }
  size_t Connections() const {
    std::lock_guard g(mu_);
    return pastConns_ + (srv_ ? srv_->Connections() : 0);
  }
  // Connections that completed their set-up, in every incarnation.
  size_t Established() const {
    std::lock_guard g(mu_);
    return pastEstablished_ + (srv_ ? srv_->Established() : 0);
  }

 private:
  mutable std::mutex mu_;
  const std::string network_;
  std::string address_;
  std::string target_;
  testindexer::Options opts_;
  std::unique_ptr<testindexer::Server> srv_;
  std::vector<testindexer::Received> past_;
  size_t pastConns_ = 0;
  size_t pastEstablished_ = 0;
};

// Starts an indexer; a failure is a test failure (and a null result).
inline std::unique_ptr<Indexer> StartIndexer(const std::string& network, const std::string& address,
                                             testindexer::Options o = {}) {
  auto ix = std::make_unique<Indexer>(network, address, std::move(o));
  const core::Error err = ix->Start();
  EXPECT_FALSE(err) << err.Message();
  if (err) return nullptr;
  return ix;
}

// ---- Waiting ------------------------------------------------------------------------------------

// Polls a condition for at most a given time (testsupport::WaitFor).
using testsupport::WaitFor;

// Sync, repeated while the muxer is still catching up after a fault, for at
// most `limit`; the last error.
inline core::Error SyncWithin(IngestMuxer& m, core::Duration limit) {
  const auto until = core::DeadlineAfter(limit);
  core::Error err;
  for (;;) {
    err = m.Sync(1 * core::Second);
    if (!err || core::Deadline::clock::now() >= until) return err;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// ---- The checker --------------------------------------------------------------------------------

struct CheckOpts {
  bool attach = true;      // single and batch entries carry "site" and "id"
  bool exactlyOnce = false;
  size_t maxDuplicates = 0;  // with !exactlyOnce
  // What entries written without a source carry: the connection's local
  // address (::1 over a Unix socket).
  core::IP emptySrc = kLoopback;
};

struct Verdict {
  size_t received = 0;
  size_t unique = 0;
  size_t duplicates = 0;
  size_t missing = 0;
  size_t damaged = 0;
  size_t unknown = 0;  // received but never tried
  std::vector<std::string> problems;  // the first few, for the failure message

  void Problem(const std::string& p) {
    if (problems.size() < 20) problems.push_back(p);
  }
  std::string Summary() const {
    std::ostringstream o;
    o << "received " << received << ", unique " << unique << ", duplicates " << duplicates << ", missing " << missing
      << ", damaged " << damaged << ", unknown " << unknown;
    for (const auto& p : problems) o << "\n  " << p;
    return o.str();
  }
};

// Checks one received entry against what its data says it is; the first
// difference, or "".
inline std::string Inspect(const testindexer::Received& r, const Meta& m, const CheckOpts& o) {
  const entry::Entry& e = *r.ent;
  if (m.tag == kOwnTag) {
    if (e.Tag != entry::OstrelixTagId) return "own entry arrived with tag " + std::to_string(e.Tag);
  } else if (r.tag != m.tag) {
    return "tag " + r.tag + ", want " + m.tag;
  }
  const core::IP wantSrc = m.preset ? kPresetSrc : o.emptySrc;
  if (!e.SRC.Equal(wantSrc)) return "source " + e.SRC.String() + ", want " + wantSrc.String();
  const entry::Timestamp ts = StampOf(m);
  if (e.TS.Sec != ts.Sec || e.TS.Nsec != ts.Nsec) return "timestamp changed";
  auto seq = e.GetEnumeratedValue("seq");
  if (!seq || !std::holds_alternative<uint64_t>(*seq) || std::get<uint64_t>(*seq) != m.seq) {
    return "value seq missing or wrong";
  }
  const bool wantAttach = o.attach && m.kind != 'D';
  const size_t wantEVs = wantAttach ? 3 : 1;
  if (e.EVCount() != wantEVs)
    return "carries " + std::to_string(e.EVCount()) + " values, want " + std::to_string(wantEVs);
  if (wantAttach) {
    auto site = e.GetEnumeratedValue("site");
    if (!site || !std::holds_alternative<std::string>(*site) || std::get<std::string>(*site) != kSite) {
      return "attach value site missing or wrong";
    }
    auto id = e.GetEnumeratedValue("id");
    if (!id || !std::holds_alternative<std::string>(*id) || std::get<std::string>(*id) != kUUID) {
      return "attach value id missing or wrong";
    }
  }
  if (r.ingester != kIngesterName) return "ingester name " + r.ingester;
  return "";
}

inline Verdict Check(const Ledger& ledger, const std::vector<testindexer::Received>& got, const CheckOpts& o) {
  Verdict v;
  const auto tried = ledger.TriedMap();
  const auto confirmed = ledger.ConfirmedSet();
  std::map<Ledger::K, size_t> seen;
  for (const auto& r : got) {
    ++v.received;
    auto m = DecodeData(r.ent->Data.view());
    if (!m) {
      ++v.damaged;
      v.Problem("undecodable data " + std::string(r.ent->Data.view().substr(0, 40)));
      continue;
    }
    auto it = tried.find(Ledger::Key(*m));
    if (it == tried.end()) {
      ++v.unknown;
      v.Problem("never written: " + std::string(r.ent->Data.view().substr(0, 40)));
      continue;
    }
    const std::string bad = Inspect(r, it->second, o);
    if (!bad.empty()) {
      ++v.damaged;
      v.Problem("p" + std::to_string(m->producer) + "-s" + std::to_string(m->seq) + ": " + bad);
    }
    if (it->second.tag != m->tag || it->second.kind != m->kind) {
      ++v.damaged;
      v.Problem("data of p" + std::to_string(m->producer) + "-s" + std::to_string(m->seq) + " changed");
    }
    ++seen[Ledger::Key(*m)];
  }
  for (const auto& [k, n] : seen) {
    ++v.unique;
    v.duplicates += n - 1;
  }
  for (const auto& k : confirmed) {
    if (!seen.contains(k)) {
      ++v.missing;
      v.Problem("lost p" + std::to_string(k.first) + "-s" + std::to_string(k.second));
    }
  }
  return v;
}

// The checker's verdict as test expectations.
//
// Call it after a successful Sync and after stopping the indexers, before
// or after closing the muxer: the Sync says every indexer confirmed all
// that was written, and a stopped test indexer has recorded everything it
// confirmed (its reader confirms an entry an instant before the indexer
// records it) and can take nothing more, so an entry the muxer still held
// somewhere when its Sync succeeded shows as lost.
inline void ExpectDelivered(const Ledger& ledger, const std::vector<testindexer::Received>& got, const CheckOpts& o) {
  const Verdict v = Check(ledger, got, o);
  if (std::getenv("VARNETTA_E2E_VERBOSE")) std::fprintf(stderr, "  verdict: %s\n", v.Summary().c_str());
  EXPECT_GT(ledger.ConfirmedCount(), 0u);
  EXPECT_EQ(v.missing, 0u) << v.Summary();
  EXPECT_EQ(v.damaged, 0u) << v.Summary();
  EXPECT_EQ(v.unknown, 0u) << v.Summary();
  if (o.exactlyOnce) {
    EXPECT_EQ(v.duplicates, 0u) << v.Summary();
  } else {
    EXPECT_LE(v.duplicates, o.maxDuplicates) << v.Summary();
  }
  const auto errs = ledger.Errors();
  EXPECT_TRUE(errs.empty()) << errs.size() << " write errors, first: " << (errs.empty() ? "" : errs.front());
}

}  // namespace ingest::e2e
