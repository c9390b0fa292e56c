// ingesters/utils/stats.h: the statistics sampler.
//
// A `StatsManager` runs one task that wakes every `interval` and logs the
// INFO line "ingest stats" with the pair "sample-interval-ms" (the time since
// the previous wake-up in whole milliseconds) and one pair per registered
// counter (its name and what it counted since the previous wake-up). The
// line is skipped when every counter is 0, and a wake-up does nothing while
// no counter is registered. An interval of 0 makes a task that ends at once.
//
// Thread safety: every operation may be called from any thread. Counting
// (`StatsItem::Add`) takes no lock; the manager's lock guards the started
// flag and the list of counters, and the log line is written after the lock
// is released.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "ingest/log/logging.h"

namespace ingesters::utils {

inline const core::Error ErrInvalidInterval{"invalid interval"};
inline const core::Error ErrInvalidLogger{"invalid logger"};
inline const core::Error ErrAlreadyStarted{"manager already started"};

// One named counter.
class StatsItem {
 public:
  explicit StatsItem(std::string name) : name_(std::move(name)) {}
  void Add(uint64_t n) noexcept { curr_.fetch_add(n, std::memory_order_relaxed); }
  const std::string& Name() const noexcept { return name_; }
  // The value taken at the last wake-up.
  uint64_t Last() const noexcept { return last_.load(std::memory_order_relaxed); }

 private:
  friend class StatsManager;
  std::string name_;
  std::atomic<uint64_t> last_{0};
  std::atomic<uint64_t> curr_{0};
};

class StatsManager {
 public:
  // Use NewStatsManager.
  StatsManager(core::Duration interval, std::shared_ptr<ingest::log::Logger> lgr);
  ~StatsManager();  // stops the task
  StatsManager(const StatsManager&) = delete;
  StatsManager& operator=(const StatsManager&) = delete;

  // Starts the sampling task; ErrAlreadyStarted when it runs already. A
  // manager that was stopped may be started again.
  core::Error Start();
  // Stops the task and waits for it; nothing when not started.
  void Stop();

  // Adds a counter, reported in registration order. The program's ingester
  // registers none; other users (and tests) may.
  std::shared_ptr<StatsItem> RegisterItem(std::string_view name);

 private:
  void run(core::Context ctx);

  std::mutex mu_;
  std::shared_ptr<ingest::log::Logger> lgr_;
  bool started_ = false;
  core::Duration interval_;
  std::thread task_;
  core::CancelFunc cf_;
  std::vector<std::shared_ptr<StatsItem>> items_;
};

// A manager for `interval` logging to `lgr`, not started. Errors:
// ErrInvalidInterval for a negative interval, ErrInvalidLogger for a null
// logger.
core::Result<std::unique_ptr<StatsManager>> NewStatsManager(core::Duration interval,
                                                            std::shared_ptr<ingest::log::Logger> lgr);

}  // namespace ingesters::utils
