#include "ingest/processors/plugin/slowcall.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "core/mutex.h"

namespace ingest::processors::plugin {

struct SlowCallWatch::record {
  core::Duration after = 0;
  core::Duration every = 0;
  Report report;

  // Written by the calling thread: the running call's start on the steady
  // clock (never 0), or 0 between calls; a count of calls begun, so that the
  // watcher tells a new call from a long one; the callback's name.
  std::atomic<int64_t> start{0};
  std::atomic<uint64_t> calls{0};
  std::atomic<const char*> name{nullptr};

  // The watcher's own, under its lock: the call it last looked at and how
  // often it was reported.
  uint64_t seenCall = 0;
  int64_t reported = 0;
};

namespace {

int64_t steadyNow() {
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  return std::max<int64_t>(ns, 1);  // 0 means no call
}

// How often the watcher looks: often enough that a report comes at most a
// quarter of its interval late, at most once a second, at least every
// millisecond.
core::Duration tickOf(const SlowCallWatch::record& r) {
  core::Duration t = r.after / 4;
  if (r.every > 0) t = std::min(t, r.every / 4);
  return std::clamp(t, core::Millisecond, core::Second);
}

// The one watcher thread of the process, running while any watch exists.
class watcher {
 public:
  static watcher& get() {
    static watcher w;
    return w;
  }

  void add(std::shared_ptr<SlowCallWatch::record> r) {
    core::MutexLock life(life_);
    {
      core::MutexLock lk(mu_);
      recs_.push_back(std::move(r));
      if (running_) return;
      running_ = true;
    }
    // A thread that ran out of watches earlier has left its loop.
    if (th_.joinable()) th_.join();
    th_ = std::thread([this] { loop(); });
  }

  void remove(const SlowCallWatch::record* r) {
    core::MutexLock lk(mu_);
    std::erase_if(recs_, [r](const auto& p) { return p.get() == r; });
    if (recs_.empty()) cv_.notify_all();
  }

  ~watcher() {
    {
      core::MutexLock lk(mu_);
      stop_ = true;
    }
    cv_.notify_all();
    core::MutexLock life(life_);
    if (th_.joinable()) th_.join();
  }

 private:
  watcher() = default;

  struct due {
    std::shared_ptr<SlowCallWatch::record> r;
    const char* name;
    core::Duration running;
  };

  void loop() {
    core::UniqueLock lk(mu_);
    std::vector<due> dues;
    while (!stop_ && !recs_.empty()) {
      core::Duration tick = core::Second;
      for (const auto& r : recs_) tick = std::min(tick, tickOf(*r));
      cv_.wait_for(lk, std::chrono::nanoseconds(tick), [this]() REQUIRES(mu_) { return stop_ || recs_.empty(); });
      if (stop_ || recs_.empty()) break;
      const int64_t now = steadyNow();
      for (const auto& r : recs_) {
        const int64_t start = r->start.load(std::memory_order_acquire);
        if (start == 0) continue;
        const uint64_t call = r->calls.load(std::memory_order_acquire);
        if (call != r->seenCall) {
          r->seenCall = call;
          r->reported = 0;
        }
        if (r->reported > 0 && r->every <= 0) continue;
        const core::Duration running = now - start;
        // Saturating: a report count this large never comes due.
        const core::Duration next = r->reported == 0 ? r->after
                                    : r->reported > (INT64_MAX - r->after) / r->every
                                        ? INT64_MAX
                                        : r->after + r->reported * r->every;
        if (running < next) continue;
        ++r->reported;
        dues.push_back({r, r->name.load(std::memory_order_relaxed), running});
      }
      if (dues.empty()) continue;
      // Reports log; they run without the watcher's lock, so that a watch
      // may come or go meanwhile.
      lk.unlock();
      for (const due& d : dues) {
        try {
          d.r->report(d.name ? d.name : "", d.running);
        } catch (...) {
          // A report that fails has nothing to tell it to.
        }
      }
      dues.clear();
      lk.lock();
    }
    running_ = false;
  }

  core::Mutex life_;  // orders the starts and joins of the thread
  std::thread th_ GUARDED_BY(life_);
  // Guards the list and the flags, and the watcher's own fields of every
  // record (seenCall, reported).
  core::Mutex mu_;
  core::CondVar cv_;
  std::vector<std::shared_ptr<SlowCallWatch::record>> recs_ GUARDED_BY(mu_);
  bool running_ GUARDED_BY(mu_) = false;
  bool stop_ GUARDED_BY(mu_) = false;
};

}  // namespace

std::shared_ptr<SlowCallWatch> SlowCallWatch::New(core::Duration after, core::Duration every, Report report) {
  auto r = std::make_shared<record>();
  r->after = after;
  r->every = every;
  r->report = std::move(report);
  std::shared_ptr<SlowCallWatch> w(new SlowCallWatch(r));
  if (after > 0 && r->report) watcher::get().add(std::move(r));
  return w;
}

SlowCallWatch::~SlowCallWatch() {
  if (r_->after > 0 && r_->report) watcher::get().remove(r_.get());
}

void SlowCallWatch::Begin(const char* callback) noexcept {
  r_->name.store(callback, std::memory_order_relaxed);
  r_->calls.fetch_add(1, std::memory_order_release);
  r_->start.store(steadyNow(), std::memory_order_release);
}

void SlowCallWatch::End() noexcept { r_->start.store(0, std::memory_order_release); }

}  // namespace ingest::processors::plugin
