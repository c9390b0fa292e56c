// ingest/processors/plugin/slowcall.h: telling that a program's callback
// runs long.
//
// A callback that never returns stalls its stream: the chain's lock stays
// held and no entry moves. A `SlowCallWatch` of each program is marked at
// the start and the end of every callback; one watcher thread of the
// process looks at all of them and reports a call that has run `after` or
// longer, and again every `every` while it lasts. Marking is two atomic
// stores, so the watch costs a batch nothing measurable; the watcher wakes
// a few times a second while any program exists and stops with the last.
// It only reports: what a long call does to the program is the host's
// business (the call time-out).
//
// Thread safety: Begin and End come from the thread of the call (one call
// of a program at a time); the report runs on the watcher's thread, never
// under a lock of the watch, and may log.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/duration.h"

namespace ingest::processors::plugin {

class SlowCallWatch {
 public:
  // Called with the callback's name and how long it has been running.
  using Report = std::function<void(std::string_view callback, core::Duration running)>;

  // A watch registered with the process's watcher. `after` <= 0 or an empty
  // report: a watch that reports nothing. `every` <= 0: one report per call.
  static std::shared_ptr<SlowCallWatch> New(core::Duration after, core::Duration every, Report report);

  SlowCallWatch(const SlowCallWatch&) = delete;
  SlowCallWatch& operator=(const SlowCallWatch&) = delete;
  // Unregisters; a report already running finishes first.
  ~SlowCallWatch();

  // A call of `callback` (a string that lives for the whole process, such as
  // a literal) begins, or the call ends.
  void Begin(const char* callback) noexcept;
  void End() noexcept;

  struct record;  // what the watcher shares

 private:
  explicit SlowCallWatch(std::shared_ptr<record> r) : r_(std::move(r)) {}
  std::shared_ptr<record> r_;
};

}  // namespace ingest::processors::plugin
