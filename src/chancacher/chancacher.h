// chancacher/chancacher.h: a queue of values that overflows into files on
// disk (ChanCacher).
//
// Producers send to `In`; consumers receive from `Out`, a channel of fixed
// depth. A pump task moves each value from `In` to `Out` when `Out` has room;
// otherwise, while caching is on, it writes the value to a cache file in the
// cache directory, and a replay task feeds the cache files back into `Out`
// as room frees up. What is on disk at the next start (in this or another
// process) is replayed first. Values keep their order within `Out` and within
// the disk files, but a value that finds room in `Out` may overtake values
// waiting on disk.
//
// Lifecycle: `NewChanCacher` starts the tasks. The owner closes `In` when no
// more values come and calls `Commit`, which writes what is still queued in
// `Out` back to disk, syncs and closes the cache files and releases the
// directory's lock; `Out` is closed after that. Without `Commit`, closing
// `In` lets the tasks run until the disk cache has been replayed, then `Out`
// is closed. Destroying a cacher closes `In` and commits (with a disk cache
// nothing queued is lost; without one, values no consumer took are dropped).
//
// Cache directory: "cache_a", "cache_b", the lock file "lock" and start-up
// temporaries beginning "merge" (see store_internal.h for the file format).
// The directory's lock is taken before any file in it is touched, so a second
// cacher (in this or another process) on a directory in use fails with
// ErrCacheLocked and changes nothing. Damaged records are skipped (the rest of
// the file is still replayed) and reported; values that cannot be encoded or
// written are counted (`Lost`) and reported. Reports go to the optional
// ErrorHandler given at construction, called from the cacher's tasks or the
// committing thread (it must be thread-safe and must not call back into the
// cacher).
//
// The size limit (bytes in both cache files together, 0 = none) holds back the
// pump task, and through it the producers, while the files are full; it never
// holds back `Commit` or the destruction, which may go over it.
//
// Channels: the project's Chan has no zero-capacity (rendezvous) form. `In`
// holds up to kInDepth values (a send completes once its value is queued
// there; the pump task drains it, also after `In` is closed, so nothing
// queued is lost), and a depth of 0 gives an `Out` of one slot. So with
// caching off and `Out` full, producers block once `In` is full as well.
//
// Disk writes are gathered in a small buffer that the pump task writes out
// whenever `In` runs empty (and that is written out before every file swap and
// at Commit), so a crash loses at most the values in flight, as it does the
// values still in memory.
//
// Thread safety: In, Out, CacheStart, CacheStop, Caching, Drain, Size,
// BufferSize, CacheHasData, Lost and Damaged may be used from any thread.
// `Commit` may be called from any thread, more than once (later calls do
// nothing); it waits until `In` has been closed and drained by the pump task.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "chancacher/codec.h"
#include "chancacher/errors.h"
#include "chancacher/store_internal.h"
#include "core/chan.h"
#include "core/error.h"
#include "core/gofmt.h"
#include "core/mutex.h"

namespace chancacher {

// The largest depth of `Out`; a depth of -1 asks for it.
inline constexpr int64_t kMaxDepth = 1000000;
// Values `In` holds before a send waits for the pump task. A few dozen let
// producer and pump run side by side instead of waking each other for every
// value (which costs more than writing the value to disk).
inline constexpr size_t kInDepth = 64;

using ErrorHandler = std::function<void(const core::Error&)>;

template <class T, class C = Codec<T>>
class ChanCacher;

// Builds a cacher and starts its tasks. `maxDepth`: the depth of `Out` (-1
// or above kMaxDepth gives kMaxDepth; other negative values give 0).
// `cachePath`: the cache directory, created with its parents when missing;
// empty for no disk cache. `maxSize`: the size limit in bytes (0 or less: no
// limit). Errors: see internal::CheckCachePath and internal::Store::Open;
// nothing is left running or locked on failure.
template <class T, class C = Codec<T>>
core::Result<std::unique_ptr<ChanCacher<T, C>>> NewChanCacher(int64_t maxDepth, const std::string& cachePath,
                                                              int64_t maxSize, ErrorHandler onError = {});

template <class T, class C>
class ChanCacher {
 public:
  ChanCacher(const ChanCacher&) = delete;
  ChanCacher& operator=(const ChanCacher&) = delete;
  ~ChanCacher() {
    In.Close();
    // Without a disk cache nobody will take what waits for room in Out.
    if (!cache_) Out.Close();
    if (started_) Commit();
    if (pump_.joinable()) pump_.join();
    if (replay_.joinable()) replay_.join();
  }

  // The input side (kInDepth values; see the note on channels above).
  core::Chan<T> In;
  // The output side, closed when the pump task has finished.
  core::Chan<T> Out;

  // Switch caching on (overflow goes to disk) or off (overflow waits for
  // room in Out). Without a disk cache they do nothing.
  void CacheStart() {
    if (!cache_) return;
    {
      core::MutexLock l(cacheLock_);
      caching_.store(true);
    }
    (void)wake_.TrySend(char{1});  // full: a wake-up is already pending
  }
  void CacheStop() {
    if (!cache_) return;
    core::MutexLock l(cacheLock_);
    caching_.store(false);
  }
  // Whether overflow goes to disk now (false without a disk cache).
  bool Caching() const noexcept { return cache_ && caching_.load(); }

  // Waits, in 100 ms steps, until Out is empty.
  void Drain() {
    while (Out.Len() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  // Writes everything still queued in Out to disk, lets the replay task end
  // after its current pass, syncs and closes the cache files and releases the
  // lock. Waits for the pump task to have drained a closed In. Errors are
  // reported to the handler (values that could not be written are counted).
  void Commit() {
    core::MutexLock commitGuard(commitMu_);
    if (cacheCommitted_.load()) return;
    if (cache_ && started_) commitDisk();
    cacheCommitted_.store(true);
    wake();
  }

  // Bytes in the cache files (0 without a disk cache).
  int64_t Size() const noexcept { return cache_ ? store_.Size() : 0; }
  // Values waiting in Out.
  size_t BufferSize() const { return Out.Len(); }
  // Values were written to disk since the last swap, or a replay pass runs.
  bool CacheHasData() const noexcept { return cacheModified_.load() || cacheReading_.load(); }
  // Whether any value sent to In has not yet been received from Out: queued
  // in In or Out, in the pump task's hands, or on disk. Values received from
  // Out can be counted by the consumer (Out.CountReceivesInto), so a value is
  // always either seen here or counted there.
  bool Pending() const {
    return In.Len() > 0 || pumpHeld_.load() > 0 || cacheModified_.load() || cacheReading_.load() || Out.Len() > 0;
  }
  // Values that could not be encoded or written to disk (each reported).
  uint64_t Lost() const noexcept { return lost_.load() + (cache_ ? store_.Lost() : 0); }
  // Damaged regions and undecodable records skipped while replaying.
  uint64_t Damaged() const noexcept { return (cache_ ? store_.Damaged() : 0) + badValues_.load(); }

 private:
  friend core::Result<std::unique_ptr<ChanCacher<T, C>>> NewChanCacher<T, C>(int64_t, const std::string&, int64_t,
                                                                             ErrorHandler);

  static constexpr auto kPoll = std::chrono::milliseconds(100);
  static constexpr auto kReplayPoll = std::chrono::milliseconds(1000);

  ChanCacher(size_t depth, std::string path, int64_t maxSize, ErrorHandler onError)
      : In(kInDepth),
        Out(depth),
        maxSize_(maxSize > 0 ? maxSize : 0),
        cachePath_(std::move(path)),
        cache_(!cachePath_.empty()),
        onError_(std::move(onError)),
        store_(C::kId, onError_) {}

  core::Error start() {
    In.CountReceivesInto(&pumpHeld_);
    if (cache_) {
      if (core::Error err = store_.Open(cachePath_)) return err;
      if (store_.WriteNonEmpty()) cacheModified_.store(true);
      cacheReading_.store(true);  // before the pump task can look at it
      replay_ = std::jthread([this] { replayTask(); });
    }
    pump_ = std::jthread([this] { pumpTask(); });
    started_ = true;
    return {};
  }

  void report(const core::Error& err) const {
    if (onError_) onError_(err);
  }

  void wake() {
    { core::MutexLock l(waitMu_); }
    waitCv_.notify_all();
  }
  template <class Pred>
  void waitUntil(Pred done, std::chrono::milliseconds step) {
    core::UniqueLock l(waitMu_);
    while (!done()) waitCv_.wait_for(l, step);
  }

  void giveFinish() {
    {
      core::MutexLock l(cacheLock_);
      cacheIsDone_.store(true);
    }
    wake();
  }

  // Encodes `v` and appends it to the write file. Waits for the size limit
  // unless the finish signal has been given.
  void writeDisk(const T& v) {
    if (C::Empty(v)) return;
    if (maxSize_ > 0) {
      waitUntil([&] { return cacheIsDone_.load() || store_.Size() < maxSize_; }, kPoll);
    }
    core::Error err;
    bool first = false;
    {
      core::MutexLock l(cacheLock_);
      scratch_.assign(internal::kRecordHeaderSize, 0);
      err = C::Encode(v, scratch_);
      if (!err) err = store_.Append(scratch_);
      if (scratch_.capacity() > (1u << 20)) std::vector<uint8_t>().swap(scratch_);
      if (!err) first = !cacheModified_.exchange(true);
    }
    if (err) {
      lost_.fetch_add(1);
      report(core::Is(err, ErrValueLost) ? err : core::Errorf("%w: %s", ErrValueLost, err));
    } else if (first) {
      wake();
    }
  }

  // Overflow with a disk cache: to disk while caching is on, else into Out
  // as soon as it has room (waking when caching is switched on).
  void overflow(T& v) {
    for (;;) {
      if (caching_.load()) {
        writeDisk(v);
        return;
      }
      bool sent = false;
      core::Select sel;
      sel.Send(Out, v, [&](const core::Error&) { sent = true; })
          .Recv(wake_, [](std::optional<char>) {})
          // (A safety net only: CacheStart wakes this wait through wake_.)
          .Until(std::chrono::steady_clock::now() + kReplayPoll, [] {});
      sel.Wait();
      if (sent) return;
    }
  }

  // Writes out what the store has gathered; the pump task calls it before it
  // waits for more input, so records reach the file as soon as it is idle.
  void flushStore() {
    core::MutexLock l(cacheLock_);
    store_.Flush();
  }

  void pumpTask() {
    bool dirty = false;
    for (;;) {
      if (dirty && In.Len() == 0) {
        flushStore();
        dirty = false;
      }
      std::optional<T> v = In.Recv();
      if (!v) break;
      // Receiving from In counted the value in pumpHeld_; it leaves the count
      // once it is in Out or on disk.
      if (Out.TrySend(std::move(*v))) {
        pumpHeld_.fetch_sub(1);
        continue;
      }
      if (!cache_) {
        (void)Out.Send(std::move(*v));  // false only once Out is closed at destruction
        pumpHeld_.fetch_sub(1);
        continue;
      }
      overflow(*v);
      pumpHeld_.fetch_sub(1);
      dirty = true;
    }
    if (dirty) flushStore();
    runDone_.store(true);
    wake();
    if (cache_) {
      waitUntil([&] { return cacheCommitted_.load() || !(cacheModified_.load() || cacheReading_.load()); }, kPoll);
      giveFinish();
      waitUntil([&] { return replayStopped_.load(); }, kPoll);
      core::MutexLock l(cacheLock_);
      // A Commit under way keeps the files (and the lock) until it is done.
      if (!commitStarted_) store_.Close();
    }
    Out.Close();
  }

  void replayTask() {
    core::Bytes payload;
    for (;;) {
      internal::RecordReader::Status st;
      while ((st = store_.ReadNext(payload)) == internal::RecordReader::Status::kRecord) {
        auto [v, err] = C::Decode(payload);
        const size_t recordSize = payload.size();
        payload = core::Bytes();
        if (maxSize_ > 0) wake();  // bytes left the disk
        if (err) {
          badValues_.fetch_add(1);
          report(core::Errorf("%w: %s, %d bytes lost", ErrCacheDamaged, err, recordSize));
          continue;
        }
        if (C::Empty(v)) continue;
        (void)Out.Send(std::move(v));  // Out is closed only after this task ends
      }
      if (st != internal::RecordReader::Status::kEnd) {
        // The read file cannot be read (or is not ours): keep it for the
        // next start, write on into the other file, replay nothing more.
        cacheReading_.store(false);
        wake();
        waitUntil([&] { return cacheIsDone_.load(); }, kReplayPoll);
        break;
      }
      if (core::Error err = store_.EndPass()) report(err);
      cacheReading_.store(false);
      wake();
      if (cacheIsDone_.load()) break;
      waitUntil([&] { return cacheModified_.load() || cacheIsDone_.load(); }, kReplayPoll);
      if (cacheIsDone_.load()) break;
      core::MutexLock l(cacheLock_);
      store_.Swap();
      // Reading is raised before modified is lowered, so Pending never sees
      // both lowered while the swapped file still holds values.
      cacheReading_.store(true);
      cacheModified_.store(false);
    }
    replayStopped_.store(true);
    ack_.Close();
    wake();
  }

  void commitDisk() {
    core::Error openErr;
    {
      core::MutexLock l(cacheLock_);
      commitStarted_ = true;
      // The pump task may have closed the files after an unattended end;
      // what is left in Out still goes to disk.
      // (Once the pump task has closed them, Out is closed too and nothing
      // new can arrive.)
      if (!store_.IsOpen() && Out.Len() > 0) openErr = store_.Open(cachePath_);
      cacheIsDone_.store(true);
    }
    wake();
    if (openErr) report(openErr);
    for (;;) {
      while (std::optional<T> v = Out.TryRecv()) writeDisk(*v);
      if (runDone_.load() && replayStopped_.load() && Out.Len() == 0) break;
      std::optional<T> got;
      core::Select sel;
      sel.Recv(Out, [&](std::optional<T> v) { got = std::move(v); });
      if (!replayStopped_.load()) sel.Recv(ack_, [](std::optional<char>) {});
      sel.Until(std::chrono::steady_clock::now() + kPoll, [] {});
      sel.Wait();
      if (got) writeDisk(*got);
    }
    core::Error err;
    {
      core::MutexLock l(cacheLock_);
      err = store_.SyncAndClose();
    }
    if (err) report(err);
  }

  const int64_t maxSize_;
  const std::string cachePath_;
  const bool cache_;
  const ErrorHandler onError_;

  core::Mutex cacheLock_;  // the encoder, the file swap, the caching switch, the finish signal
  internal::Store store_;
  std::vector<uint8_t> scratch_ GUARDED_BY(cacheLock_);
  bool commitStarted_ GUARDED_BY(cacheLock_) = false;

  std::atomic<bool> runDone_{false};
  std::atomic<bool> cacheModified_{false};
  std::atomic<bool> cacheReading_{false};
  std::atomic<bool> caching_{true};
  std::atomic<bool> cacheIsDone_{false};
  std::atomic<bool> cacheCommitted_{false};
  std::atomic<bool> replayStopped_{false};
  std::atomic<uint64_t> lost_{0};
  std::atomic<uint64_t> badValues_{0};
  std::atomic<int64_t> pumpHeld_{0};  // values received from In, not yet in Out or on disk

  core::Mutex waitMu_;
  core::CondVar waitCv_;
  core::Chan<char> wake_{1};  // caching was switched on
  core::Chan<char> ack_{1};   // closed when the replay task stops
  core::Mutex commitMu_;
  bool started_ = false;

  std::jthread pump_;
  std::jthread replay_;
};

template <class T, class C>
core::Result<std::unique_ptr<ChanCacher<T, C>>> NewChanCacher(int64_t maxDepth, const std::string& cachePath,
                                                              int64_t maxSize, ErrorHandler onError) {
  if (!cachePath.empty()) {
    if (core::Error err = internal::CheckCachePath(cachePath)) return {nullptr, err};
  }
  int64_t depth = maxDepth;
  if (depth == -1 || depth > kMaxDepth) {
    depth = kMaxDepth;
  } else if (depth < 0) {
    depth = 0;
  }
  std::unique_ptr<ChanCacher<T, C>> c(
      new ChanCacher<T, C>(static_cast<size_t>(depth), cachePath, maxSize, std::move(onError)));
  if (core::Error err = c->start()) return {nullptr, err};
  return {std::move(c), {}};
}

}  // namespace chancacher
