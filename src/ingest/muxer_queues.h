// ingest/muxer_queues.h: the muxer's queue set: the entry and batch queues
// (in memory, or disk-backed through chancacher with a cache directory), the
// ditto-block hand-over, the emergency queue, the count of units in flight,
// the count of live connections and the disk cache's switch.
//
// Units: an entry, a batch or an emergency item is one unit. A unit is in
// exactly one of these places while the muxer owns it: a queue, the
// emergency queue, a relay's hands ("held"), or a connection's writer.
// Receiving from an out-queue and popping the emergency queue count the unit
// as held at that moment, under the queue's own lock; whoever took it adopts
// the count in a `Held` token, which releases it when the unit was written
// or requeued. So Clear(), reading the held count first and last, sees a
// moving unit at least once.
//
// Cache switching: in "always" mode the disk takes overflow from Start on;
// in "fail" mode exactly while no connection is live; in any other mode
// (with a cache directory) whenever no connection is live, the same rule.
// Up/Down change the live count and the switch together.
//
// Requeueing: a unit a dead connection left goes back into its queue when
// another connection may take it soon (several destinations, one live),
// waiting at most the requeue time-out for room; otherwise, and when no room
// came, into the unbounded emergency queue, which relays drain first.
//
// Thread safety: every member may be called from any thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chancacher/chancacher.h"
#include "core/chan.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/mutex.h"
#include "ingest/entry/entry.h"
#include "ingest/muxer_tags.h"
#include "ingest/simple.h"

namespace ingest {

// Whether any disk-cache file of a muxer under `dir` holds data.
core::Result<bool> cacheHasData(const std::string& dir);

// A ditto block on its way to a relay. The writer waits for `done`; a block
// whose writer gave up before a relay took it is skipped.
struct dittoBlock {
  std::vector<entry::Entry> ents;
  // 0 waiting, 1 taken by a relay, 2 given up by the writer, 3 done.
  std::atomic<int> state{0};
  core::Error result GUARDED_BY(mu);
  core::Mutex mu;
  core::CondVar cv;

  // Called by the relay exactly once for a block it took.
  void finish(core::Error err);
};

// Entries that could not be requeued in time: unbounded, first in first out.
class emergencyQueue {
 public:
  struct item {
    EntryPtr e;                 // may be null
    std::vector<EntryPtr> ents; // may be empty
  };
  void push(EntryPtr e, std::vector<EntryPtr> ents);
  std::optional<item> pop();
  size_t len() const;

 private:
  friend class QueueSet;
  // The head item, counted in *held under the mutex.
  std::optional<item> popHeld(std::atomic<int64_t>& held) EXCLUDES(mu_);

  mutable core::Mutex mu_;
  std::deque<item> items_ GUARDED_BY(mu_);
};

// What each memory queue holds at most besides its depth: 4096 lists of
// 8 KB events would otherwise be gigabytes. A full queue still holds
// several milliseconds of a busy stream's events, and with the writer's
// ring (4 MiB) the program stays some 3 MB under 40 MB resident with 8 KB
// events; 8 MiB measured no faster and left it barely under.
inline constexpr int64_t kDefaultQueueBytes = 6 << 20;

class QueueSet {
 public:
  struct Options {
    int64_t depth = 0;        // <= 0: the default depth; memory queues hold at most 4096
    // Memory queues: the entries each holds at most, in bytes (Entry::Size);
    // <= 0: kDefaultQueueBytes. A queue still takes one unit while below it.
    int64_t queueBytes = 0;
    std::string cachePath;    // empty: memory queues only
    int64_t cacheSizeMiB = 0;
    std::string mode;         // "always", "fail" (case-insensitive) or anything else
    core::Duration requeueTimeout = core::Second;
    std::function<void(const core::Error&)> onCacheError;  // runs on a cache task
  };
  // Opens the disk-backed queues under cachePath ("e" and "b") or makes the
  // memory queues; the disk queues' errors.
  static core::Result<std::unique_ptr<QueueSet>> Open(const Options& o);
  ~QueueSet();
  QueueSet(const QueueSet&) = delete;
  QueueSet& operator=(const QueueSet&) = delete;

  // Units counted as held, released when the token ends (or on Release).
  class Held {
   public:
    Held(Held&& o) noexcept : q_(std::exchange(o.q_, nullptr)), n_(std::exchange(o.n_, 0)) {}
    Held& operator=(Held&&) = delete;
    ~Held() { Release(); }
    // Moves `n` of the units into a token of their own.
    Held Split(int64_t n);
    void Release();

   private:
    friend class QueueSet;
    Held(QueueSet* q, int64_t n) : q_(q), n_(n) {}
    QueueSet* q_;
    int64_t n_;
  };
  // Takes over `n` units already counted when they left a queue.
  Held Adopt(int64_t n);
  // Counts `n` units taken from somewhere no queue counts (a dead
  // connection's writer).
  Held Hold(int64_t n = 1);
  int64_t HeldCount() const noexcept { return held_.load(); }

  // Writers send here; relays receive from the Out side (the same queue
  // without a disk cache).
  core::Chan<EntryPtr>& Entries() noexcept { return *eIn_; }
  core::Chan<std::vector<EntryPtr>>& Batches() noexcept { return *bIn_; }
  core::Chan<EntryPtr>& EntriesOut() noexcept { return *eOut_; }
  core::Chan<std::vector<EntryPtr>>& BatchesOut() noexcept { return *bOut_; }
  core::Chan<std::shared_ptr<dittoBlock>>& Ditto() noexcept { return ditto_; }
  emergencyQueue& Emergency() noexcept { return eq_; }

  // Writes every emergency item into `cs`, oldest first; false (the item
  // kept at the tail) at the first entry whose tag the connection cannot
  // translate or whose write fails. Names are not negotiated here: the next
  // handshake carries them. Entries whose tag the connection's indexer
  // refused are dropped, and their count passed to `dropped`.
  bool DrainEmergency(const connSet& cs, const std::function<void(uint64_t)>& dropped);
  void Requeue(EntryPtr e);
  void RequeueBatch(std::vector<EntryPtr> ents);

  // Connections: Start sets `dests` dead ones (and the "always" switch);
  // Up and Down move one between live and dead.
  void Start(size_t dests);
  void Up();
  void Down();
  int32_t Live() const noexcept { return live_.load(); }
  int32_t Dead() const noexcept { return dead_.load(); }
  // Signalled by Up (one pending signal at most; it may be stale by the
  // time it is read); closed by Close.
  core::Chan<bool>& WentLive() noexcept { return up_; }
  // The live count and whether each disk queue takes overflow now, read
  // together (the two switch as one).
  struct Switch {
    int32_t live = 0;
    bool entries = false;
    bool batches = false;
  };
  Switch CacheSwitch() const;

  // Nothing is waiting anywhere but in a live connection's writer.
  bool Clear() const;
  // No entry nor batch waits in the out-queues.
  bool Idle() const;
  bool HasDisk() const noexcept { return cache_ != nullptr; }
  bool AlwaysCache() const noexcept { return always_; }
  // Capacity of the memory queues (0 with a disk cache).
  size_t Depth() const;
  // With a disk cache: whether either disk queue reached its limit, and the
  // bytes they hold.
  bool DiskFull() const;
  std::optional<uint64_t> DiskBytes() const;

  // Refuses the ditto blocks no relay took (ErrNotRunning to their
  // writers), moves the emergency queue to disk when there is one, closes
  // the queues (and WentLive) and commits the disk. Whether nothing stays on disk. Called
  // once, after the relays ended.
  bool Close();

 private:
  QueueSet() = default;
  void setCachingLocked(bool on) REQUIRES(switchMu_);

  std::unique_ptr<core::Chan<EntryPtr>> eMem_;
  std::unique_ptr<core::Chan<std::vector<EntryPtr>>> bMem_;
  std::unique_ptr<chancacher::ChanCacher<EntryPtr>> cache_;
  std::unique_ptr<chancacher::ChanCacher<std::vector<EntryPtr>>> bcache_;
  core::Chan<EntryPtr>* eIn_ = nullptr;
  core::Chan<EntryPtr>* eOut_ = nullptr;
  core::Chan<std::vector<EntryPtr>>* bIn_ = nullptr;
  core::Chan<std::vector<EntryPtr>>* bOut_ = nullptr;
  core::Chan<std::shared_ptr<dittoBlock>> ditto_{1};
  core::Chan<bool> up_{1};
  emergencyQueue eq_;
  int64_t diskLimit_ = 0;
  bool always_ = false;
  core::Duration requeueTimeout_ = core::Second;

  std::atomic<int64_t> held_{0};
  std::atomic<size_t> dests_{0};
  std::atomic<int32_t> live_{0};
  std::atomic<int32_t> dead_{0};
  mutable core::Mutex switchMu_;  // orders the caching switches of Up/Down
};

}  // namespace ingest
