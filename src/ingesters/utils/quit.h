// ingesters/utils/quit.h: waiting for the first quit signal.
//
// `WaitForQuit` blocks until the process receives SIGINT, SIGQUIT or SIGTERM
// and returns that signal. Once it returns, the three signals have their
// default effect again, so a second quit signal during shutdown ends the
// process at once.
//
// The signal handler only stores the signal number in an atomic and writes
// one byte to a pipe (both async-signal-safe); the waiting thread does the
// rest. One signal is pending at most: further ones arriving before the
// waiter reads are dropped. The pipe is made by the first waiter and kept
// open for the process's life, so a handler still running as a waiter stops
// never writes to a closed descriptor.
//
// Thread safety: one QuitWaiter (or WaitForQuit call) at a time per
// process; it may run on any thread.
#pragma once

#include "core/error.h"

namespace core {
class WakeSlot;
}  // namespace core

namespace ingesters::utils {

// Catches the quit signals from construction on, so a test (or a program)
// can be sure they are caught before it goes on. Destroying a waiter that
// has not returned from Wait restores the default effects as well.
class QuitWaiter {
 public:
  QuitWaiter();
  ~QuitWaiter();
  QuitWaiter(const QuitWaiter&) = delete;
  QuitWaiter& operator=(const QuitWaiter&) = delete;

  // Why the signals could not be caught (no pipe, or a waiter already
  // exists); Wait then returns 0 at once.
  const core::Error& Err() const noexcept { return err_; }

  // Blocks until the first quit signal, restores the default effects and
  // returns the signal number. Later calls return the same number at once.
  int Wait();

 private:
  void restore() noexcept;
  core::Error err_;
  core::WakeSlot* slot_ = nullptr;  // the process's, never destroyed
  bool installed_ = false;
  int got_ = 0;
};

// QuitWaiter().Wait().
int WaitForQuit();

}  // namespace ingesters::utils
