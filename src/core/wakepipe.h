// core/wakepipe.h: waking a thread that waits in poll, from another thread
// or from a signal handler, through a pipe (the self-pipe trick).
//
// SetNonblockCloexec and WakeSlot's Notify are async-signal-safe; a
// WakeSlot may be notified from any thread or signal handler while one
// thread serves it (ReadFd, Take).
#pragma once

#include <atomic>

#include "core/error.h"

namespace core {

// Makes `fd` non-blocking and close-on-exec, portably (macOS has neither
// pipe2 nor SOCK_CLOEXEC); false, with errno set, when fcntl fails.
bool SetNonblockCloexec(int fd) noexcept;

// A one-slot wake-up over a pipe whose ends are non-blocking and
// close-on-exec: Notify queues a wake-up unless one is pending; Take, on
// the serving side, consumes the pending wake-up so that the next Notify
// queues again. The pipe holds two bytes at most, so a Notify never blocks.
//
// Destroying the slot closes the pipe: a slot that a signal handler may
// still notify after its owner is done (the handler loaded it just before
// being switched off) must live as long as the process.
class WakeSlot {
 public:
  // Makes the pipe; Err tells why it could not be made.
  WakeSlot();
  ~WakeSlot();
  WakeSlot(const WakeSlot&) = delete;
  WakeSlot& operator=(const WakeSlot&) = delete;

  // Why the pipe could not be made ("pipe: ..." or "fcntl: ..."); empty
  // when it was. A failed slot holds no descriptor.
  const Error& Err() const noexcept { return err_; }
  // The descriptor that becomes readable when a wake-up is pending; -1
  // for a failed slot.
  int ReadFd() const noexcept { return fds_[0]; }
  // Queues a wake-up; false when one was pending already (dropped).
  // Async-signal-safe; errno is kept.
  bool Notify() noexcept;
  // Consumes the pending wake-up; false when none was pending.
  bool Take() noexcept;

 private:
  Error err_;
  int fds_[2] = {-1, -1};
  std::atomic<bool> pending_{false};
};

}  // namespace core
