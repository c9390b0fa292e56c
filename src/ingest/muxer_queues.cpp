// ingest/muxer_queues.cpp: the muxer's queue set.
#include "ingest/muxer_queues.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/ascii.h"
#include "core/chan.h"
#include "ingest/config/config.h"
#include "ingest/ingest_connection.h"
#include "ingest/muxer_internal.h"

namespace ingest {

namespace {

// Memory queues are capped at this depth whatever the options ask: a depth of 10000 becomes 4096.
constexpr int64_t kMaxMemoryDepth = 4096;

// A null entry weighs nothing against a memory queue's byte limit.
size_t entryBytes(const EntryPtr& e) { return e ? static_cast<size_t>(e->Size()) : 0; }

size_t batchBytes(const std::vector<EntryPtr>& ents) {
  size_t n = 0;
  for (const auto& e : ents) n += entryBytes(e);
  return n;
}

}  // namespace

// Checks e/cache_a, e/cache_b, b/cache_a and b/cache_b in turn; a missing file or directory is
// skipped, any other stat failure returns false with the error, and the first non-empty file
// returns true.
core::Result<bool> cacheHasData(const std::string& dir) {
  for (const char* sub : {"e", "b"}) {
    for (const char* file : {"cache_a", "cache_b"}) {
      const std::string path = muxer_internal::joinPath(muxer_internal::joinPath(dir, sub), file);
      struct stat st {};
      if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) continue;
        return {false, core::PathError("stat", path, errno)};
      }
      if (st.st_size > 0) return {true, {}};
    }
  }
  return {false, {}};
}

// The result and state 3 are stored under mu before the wake-up, so a writer that checks state
// under mu before waiting cannot miss it.
void dittoBlock::finish(core::Error err) {
  {
    core::MutexLock lk(mu);
    result = std::move(err);
    state.store(3);
  }
  cv.notify_all();
}

// ---- Emergency queue ------------------------------------------------------------------------------

void emergencyQueue::push(EntryPtr e, std::vector<EntryPtr> ents) {
  // An item with neither an entry nor a list is not stored, so every stored item is one unit with
  // something to write.
  if (!e && ents.empty()) return;
  core::MutexLock lk(mu_);
  items_.push_back(item{std::move(e), std::move(ents)});
}

std::optional<emergencyQueue::item> emergencyQueue::pop() {
  core::MutexLock lk(mu_);
  if (items_.empty()) return std::nullopt;
  item it = std::move(items_.front());
  items_.pop_front();
  return it;
}

// The held count rises under the same lock as the pop, so a reader that checks held and then len()
// cannot see the item in neither place.
std::optional<emergencyQueue::item> emergencyQueue::popHeld(std::atomic<int64_t>& held) {
  core::MutexLock lk(mu_);
  if (items_.empty()) return std::nullopt;
  item it = std::move(items_.front());
  items_.pop_front();
  held.fetch_add(1);
  return it;
}

size_t emergencyQueue::len() const {
  core::MutexLock lk(mu_);
  return items_.size();
}

// ---- Held units -----------------------------------------------------------------------------------

QueueSet::Held QueueSet::Held::Split(int64_t n) {
  // Clamped to what the token holds: Split(5) on a token of 3 returns 3 units and leaves this one
  // with 0.
  n = std::min(n, n_);
  n_ -= n;
  return Held(q_, n);
}

// Zeroing n_ keeps the destructor from subtracting a second time after an explicit Release; a
// moved-from token has a null q_ and subtracts nothing.
void QueueSet::Held::Release() {
  if (q_ != nullptr && n_ != 0) q_->held_.fetch_sub(n_);
  n_ = 0;
}

// Adds nothing to held_: the queue's receive or popHeld already counted the units, unlike Hold
// below.
QueueSet::Held QueueSet::Adopt(int64_t n) { return Held(this, n); }

QueueSet::Held QueueSet::Hold(int64_t n) {
  held_.fetch_add(n);
  return Held(this, n);
}

// ---- Construction ---------------------------------------------------------------------------------

core::Result<std::unique_ptr<QueueSet>> QueueSet::Open(const Options& o) {
  std::unique_ptr<QueueSet> q(new QueueSet());
  q->requeueTimeout_ = o.requeueTimeout;
  if (!o.cachePath.empty()) {
    // MiB to bytes (512 becomes 536870912); the entry cache and the batch cache each get the full
    // limit, and DiskFull tests them separately.
    q->diskLimit_ = o.cacheSizeMiB << 20;
    auto [ec, eerr] = chancacher::NewChanCacher<EntryPtr>(o.depth, muxer_internal::joinPath(o.cachePath, "e"),
                                                          q->diskLimit_, o.onCacheError);
    if (eerr) return {nullptr, eerr};
    q->cache_ = std::move(ec);
    auto [bc, berr] = chancacher::NewChanCacher<std::vector<EntryPtr>>(
        o.depth, muxer_internal::joinPath(o.cachePath, "b"), q->diskLimit_, o.onCacheError);
    if (berr) return {nullptr, berr};
    q->bcache_ = std::move(bc);
    // In "fail" mode caching starts off; afterwards only Down of the last live connection turns it
    // on.
    if (core::EqualFoldASCII(o.mode, "fail")) {
      q->cache_->CacheStop();
      q->bcache_->CacheStop();
    }
    q->always_ = core::EqualFoldASCII(o.mode, "always");
    q->eIn_ = &q->cache_->In;
    q->eOut_ = &q->cache_->Out;
    q->bIn_ = &q->bcache_->In;
    q->bOut_ = &q->bcache_->Out;
  } else {
    // A depth of 0 or less takes the configured default, and anything over 4096 is cut to 4096.
    int64_t depth = o.depth;
    if (depth <= 0) depth = config::CACHE_DEPTH_DEFAULT;
    if (depth > kMaxMemoryDepth) depth = kMaxMemoryDepth;
    const auto bytes = static_cast<size_t>(o.queueBytes > 0 ? o.queueBytes : kDefaultQueueBytes);
    q->eMem_ = std::make_unique<core::Chan<EntryPtr>>(static_cast<size_t>(depth), bytes, entryBytes);
    q->bMem_ = std::make_unique<core::Chan<std::vector<EntryPtr>>>(static_cast<size_t>(depth), bytes, batchBytes);
    // Without a disk cache the in and out sides are one channel.
    q->eIn_ = q->eOut_ = q->eMem_.get();
    q->bIn_ = q->bOut_ = q->bMem_.get();
  }
  // A unit received by a relay is counted as held the moment it leaves the
  // queue.
  q->eOut_->CountReceivesInto(&q->held_);
  q->bOut_->CountReceivesInto(&q->held_);
  return {std::move(q), {}};
}

QueueSet::~QueueSet() {
  // The disk-backed queues stop their tasks in their own destructors; the
  // counter they point at must outlive them.
  if (eOut_ != nullptr) eOut_->CountReceivesInto(nullptr);
  if (bOut_ != nullptr) bOut_->CountReceivesInto(nullptr);
}

// ---- Connections and the cache switch ---------------------------------------------------------------

void QueueSet::setCachingLocked(bool on) {
  // Without a disk cache there is nothing to switch.
  if (!cache_) return;
  if (on) {
    cache_->CacheStart();
    bcache_->CacheStart();
  } else {
    cache_->CacheStop();
    bcache_->CacheStop();
  }
}

// Every destination starts dead and live_ is left as it is; only "always" mode turns caching on
// here.
void QueueSet::Start(size_t dests) {
  core::MutexLock lk(switchMu_);
  dests_.store(dests);
  dead_.store(static_cast<int32_t>(dests));
  if (always_) setCachingLocked(true);
}

void QueueSet::Up() {
  // The count and the caching switch change together, so two connections
  // coming and going at once cannot leave caching in the wrong state.
  core::MutexLock lk(switchMu_);
  dead_.fetch_sub(1);
  const int32_t before = live_.fetch_add(1);
  // The first connection to come live stops the disk taking overflow, unless the mode is "always".
  if (before == 0 && !always_) setCachingLocked(false);
  (void)up_.TrySend(true);  // a signal already pending says the same
}

void QueueSet::Down() {
  core::MutexLock lk(switchMu_);
  const int32_t before = live_.fetch_sub(1);
  // The last live connection going down hands overflow to the disk again.
  if (before == 1 && !always_) setCachingLocked(true);
  dead_.fetch_add(1);
}

QueueSet::Switch QueueSet::CacheSwitch() const {
  core::MutexLock lk(switchMu_);
  // Read under switchMu_ so the live count and the two caching flags come from the same moment.
  return {live_.load(), cache_ && cache_->Caching(), bcache_ && bcache_->Caching()};
}

// ---- Requeueing -----------------------------------------------------------------------------------

void QueueSet::Requeue(EntryPtr e) {
  if (!e) return;
  // With one destination, or none live, no other relay will take the entry soon, so it goes
  // straight to the emergency queue, which a relay drains first when it connects.
  if (dests_.load() == 1 || live_.load() == 0) {
    eq_.push(std::move(e), {});
    return;
  }
  bool sent = false;
  {
    core::Select sel;
    // sent turns true only if the send succeeds; a deadline or a closed queue leaves it false and
    // the entry goes to the emergency queue.
    sel.Send(*eIn_, e, [&](const core::Error& serr) { sent = !serr; }).Until(core::DeadlineAfter(requeueTimeout_), [] {
    });
    sel.Wait();
  }
  if (!sent) eq_.push(std::move(e), {});
}

void QueueSet::RequeueBatch(std::vector<EntryPtr> ents) {
  if (ents.empty()) return;
  // A send that succeeds at once avoids building the timed select.
  if (bIn_->TrySend(std::move(ents))) return;
  bool sent = false;
  {
    core::Select sel;
    // NOLINTNEXTLINE(bugprone-use-after-move): a TrySend that fails leaves `ents` untouched
    sel.Send(*bIn_, ents, [&](const core::Error& serr) { sent = !serr; })
        .Until(core::DeadlineAfter(requeueTimeout_), [] {});
    sel.Wait();
  }
  if (!sent) eq_.push(nullptr, std::move(ents));
}

bool QueueSet::DrainEmergency(const connSet& cs, const std::function<void(uint64_t)>& dropped) {
  for (;;) {
    // The item is counted as held while popped; the Adopt token gives the count back when this
    // pass of the loop ends, also on the early returns.
    std::optional<emergencyQueue::item> it = eq_.popHeld(held_);
    if (!it) return true;
    Held held = Adopt(1);
    if (it->e) {
      if (cs.tt->refused(it->e->Tag)) {
        dropped(1);
      } else {
        auto [t, ok] = cs.tt->translate(it->e->Tag);
        // An untranslatable tag or a failed write puts the whole item, list included, back at the
        // tail of the queue and stops the drain.
        if (!ok || cs.ig->writeEntryTagged(it->e, t)) {
          eq_.push(std::move(it->e), std::move(it->ents));
          return false;
        }
      }
      it->e.reset();
    }
    if (!it->ents.empty()) {
      // Kept entries are packed at the front with their wire tags: tags [refused, B, C] leave kept
      // = 2 and report 1 dropped.
      std::vector<entry::EntryTag> wire(it->ents.size());
      size_t kept = 0;
      for (size_t i = 0; i < it->ents.size(); ++i) {
        if (cs.tt->refused(it->ents[i]->Tag)) continue;
        auto [t, ok] = cs.tt->translate(it->ents[i]->Tag);
        // Example: failing at i = 3 with kept = 2 sends back entries 0 and 1 plus 3 onward, and
        // reports the one entry dropped in between.
        if (!ok) {
          // The list goes back without the entries dropped so far.
          std::vector<EntryPtr> back(std::make_move_iterator(it->ents.begin()),
                                     std::make_move_iterator(it->ents.begin() + static_cast<std::ptrdiff_t>(kept)));
          back.insert(back.end(), std::make_move_iterator(it->ents.begin() + static_cast<std::ptrdiff_t>(i)),
                      std::make_move_iterator(it->ents.end()));
          if (i != kept) dropped(i - kept);
          eq_.push(nullptr, std::move(back));
          return false;
        }
        wire[kept] = t;
        if (it->ents[i]->SRC.empty()) it->ents[i]->SRC = cs.src;
        if (kept != i) it->ents[kept] = std::move(it->ents[i]);
        ++kept;
      }
      if (kept != it->ents.size()) dropped(it->ents.size() - kept);
      it->ents.resize(kept);
      wire.resize(kept);
      // Every entry of the list was refused: nothing to write, on to the next item.
      if (kept == 0) continue;
      auto [n, err] = cs.ig->writeBatchEntryTagged(it->ents, wire);
      if (err) {
        // What the writer took comes back when the connection's
        // unconfirmed entries are ejected.
        eq_.push(nullptr, std::vector<EntryPtr>(it->ents.begin() + n, it->ents.end()));
        return false;
      }
    }
  }
}

// ---- Readings -------------------------------------------------------------------------------------

// The readings follow the road of a unit (relays' hands first and last, the
// emergency queue, the queues and disk caches in between).
bool QueueSet::Clear() const {
  // held and the emergency queue are read both before and after the queues, so a unit moving
  // between a queue and a relay's hands during the check is seen at least once.
  if (held_.load() != 0 || eq_.len() != 0) return false;
  if (cache_) {
    if (cache_->Pending() || bcache_->Pending()) return false;
  } else if (eMem_->Len() != 0 || bMem_->Len() != 0) {
    return false;
  }
  return held_.load() == 0 && eq_.len() == 0;
}

// Only the out sides are read; with a disk cache, entries still on the in side or on disk are not
// counted.
bool QueueSet::Idle() const { return eOut_->Len() == 0 && bOut_->Len() == 0; }

size_t QueueSet::Depth() const { return eMem_ ? eMem_->Cap() : 0; }

// Each disk queue is compared to the limit on its own, not their sum.
bool QueueSet::DiskFull() const { return cache_ && (cache_->Size() >= diskLimit_ || bcache_->Size() >= diskLimit_); }

std::optional<uint64_t> QueueSet::DiskBytes() const {
  if (!cache_) return std::nullopt;
  return static_cast<uint64_t>(cache_->Size() + bcache_->Size());
}

bool QueueSet::Close() {
  // The exchange from 0 to 1 finishes only blocks still waiting; a block its writer gave up (state
  // 2) is left alone.
  while (auto blk = ditto_.TryRecv()) {
    int waiting = 0;
    if ((*blk)->state.compare_exchange_strong(waiting, 1)) (*blk)->finish(ErrNotRunning);
  }
  if (cache_) {
    {
      core::MutexLock lk(switchMu_);
      setCachingLocked(true);
    }
    while (auto it = eq_.pop()) {
      if (it->e) (void)eIn_->Send(std::move(it->e));  // the disk cache takes every value
      if (!it->ents.empty()) (void)bIn_->Send(std::move(it->ents));
    }
  }
  eIn_->Close();
  bIn_->Close();
  up_.Close();
  // Without a disk cache the result is true whatever was left in memory.
  if (!cache_) return true;
  // Committing first makes the sizes read below count everything the caches keep.
  cache_->Commit();
  bcache_->Commit();
  return cache_->Size() == 0 && bcache_->Size() == 0;
}

}  // namespace ingest
