/*
 * Runs the sampler. NewStatsManager checks its arguments and builds a manager that is not started.
 * Start launches one thread running run under a cancellable context, and Stop cancels that context
 * and joins the thread. mu_ guards started_, task_, cf_ and items_, which Start, Stop,
 * RegisterItem and run all share.
 */
#include "ingesters/utils/stats.h"

#include <chrono>

namespace ingesters::utils {

StatsManager::StatsManager(core::Duration interval, std::shared_ptr<ingest::log::Logger> lgr)
    : lgr_(std::move(lgr)), interval_(interval) {}

StatsManager::~StatsManager() { Stop(); }

core::Result<std::unique_ptr<StatsManager>> NewStatsManager(core::Duration interval,
                                                            std::shared_ptr<ingest::log::Logger> lgr) {
  // A zero interval passes here; run then returns at once.
  if (interval < 0) return {nullptr, ErrInvalidInterval};
  if (!lgr) return {nullptr, ErrInvalidLogger};
  return {std::make_unique<StatsManager>(interval, std::move(lgr)), {}};
}

core::Error StatsManager::Start() {
  std::lock_guard lk(mu_);
  if (started_) return ErrAlreadyStarted;
  // A task of an earlier Start/Stop round has ended; collect it.
  if (task_.joinable()) task_.join();
  auto [ctx, cf] = core::WithCancel(core::Context::Background());
  cf_ = cf;
  started_ = true;
  task_ = std::thread([this, c = ctx] { run(c); });
  return {};
}

void StatsManager::Stop() {
  std::thread t;
  {
    std::lock_guard lk(mu_);
    if (!started_) return;
    cf_();
    started_ = false;
    // The thread is moved out so it is joined after the lock is released: run takes mu_ on each
    // wake-up, so joining while holding it could deadlock.
    t = std::move(task_);
  }
  if (t.joinable()) t.join();
}

std::shared_ptr<StatsItem> StatsManager::RegisterItem(std::string_view name) {
  auto it = std::make_shared<StatsItem>(std::string(name));
  std::lock_guard lk(mu_);
  items_.push_back(it);
  return it;
}

void StatsManager::run(core::Context ctx) {
  if (interval_ <= 0) return;
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  // The loop ends once WaitFor reports the context done, which Stop brings about through cf_.
  while (!ctx.WaitFor(interval_)) {
    const auto now = clock::now();
    // Measured from the previous wake-up: wake-ups at 0 ms and 1003 ms report 1003.
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
    last = now;
    std::vector<ingest::log::KVPair> pairs;
    bool nonZero = false;
    {
      std::lock_guard lk(mu_);
      if (items_.empty()) continue;
      pairs.emplace_back(ingest::log::KV("sample-interval-ms", ms));
      for (const auto& item : items_) {
        // exchange reads and zeroes in one step, so an Add racing the sample lands in this sample
        // or the next one, and is not lost.
        const uint64_t v = item->curr_.exchange(0);
        item->last_.store(v, std::memory_order_relaxed);
        if (v != 0) nonZero = true;
        pairs.emplace_back(ingest::log::KV(item->name_, v));
      }
    }
    // A failed log line has nowhere better to go.
    if (nonZero) lgr_->Log(ingest::log::Level::INFO, "ingest stats", pairs);
  }
}

}  // namespace ingesters::utils
