// debug/dump_internal.h: pieces of the debug dumps shared by their
// platform files and tests. Private to debug.
#pragma once

#include <atomic>
#include <string>

#include "core/error.h"

namespace debug::internal {

// The "Threads:" section of the stack text: one line per thread of the
// process, or a line saying the platform cannot list them.
std::string ThreadList();

// A one-slot signal queue: Notify (async-signal-safe) queues a wake-up
// unless one is pending; Take, on the serving side, consumes the pending
// wake-up so that the next Notify queues again.
class SignalSlot {
 public:
  SignalSlot();
  ~SignalSlot();
  SignalSlot(const SignalSlot&) = delete;
  SignalSlot& operator=(const SignalSlot&) = delete;

  const core::Error& Err() const noexcept { return err_; }
  // The descriptor that becomes readable when a wake-up is pending.
  int ReadFd() const noexcept { return fds_[0]; }
  // Queues a wake-up; false when one was pending already (dropped).
  bool Notify() noexcept;
  // Consumes the pending wake-up; false when none was pending.
  bool Take() noexcept;

 private:
  core::Error err_;
  int fds_[2] = {-1, -1};
  std::atomic<bool> pending_{false};
};

}  // namespace debug::internal
