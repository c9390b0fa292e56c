#include "ingesters/utils/quit.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>

#include <atomic>
#include <cstring>

#include "core/wakepipe.h"

namespace ingesters::utils {

namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGQUIT, SIGTERM};

// The active waiter's slot (nullptr when none is active) and the first
// signal caught. Read by the handler, so plain lock-free atomics.
static_assert(std::atomic<core::WakeSlot*>::is_always_lock_free);
std::atomic<core::WakeSlot*> g_slot{nullptr};
std::atomic<int> g_signal{0};
std::atomic<bool> g_active{false};

extern "C" void onQuitSignal(int sig) {
  const int saved = errno;
  int expected = 0;
  // Only the first signal is queued; the slot is only a wake-up.
  if (g_signal.compare_exchange_strong(expected, sig)) {
    if (core::WakeSlot* s = g_slot.load()) s->Notify();
  }
  errno = saved;
}

// The slot of the quit signals, made by the first waiter and kept for the
// process's life: a handler that loaded g_slot just before a waiter
// stopped may still notify it, and must find its pipe open (a closed
// descriptor could by then be another file's). Called by the active waiter
// only (g_active); nullptr, with `err` set, when the pipe cannot be made.
core::WakeSlot* quitSlot(core::Error& err) {
  static core::WakeSlot* slot = nullptr;
  if (slot == nullptr) {
    auto* made = new core::WakeSlot;
    if (made->Err()) {
      err = made->Err();
      delete made;  // never shown to a handler
      return nullptr;
    }
    slot = made;
  }
  return slot;
}

}  // namespace

QuitWaiter::QuitWaiter() {
  bool expected = false;
  if (!g_active.compare_exchange_strong(expected, true)) {
    err_ = core::Error("a quit-signal waiter is already active");
    return;
  }
  slot_ = quitSlot(err_);
  if (slot_ == nullptr) {
    g_active.store(false);
    return;
  }
  // A wake-up left by a signal to an earlier waiter is not this one's.
  (void)slot_->Take();
  g_signal.store(0);
  g_slot.store(slot_);
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = onQuitSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : kQuitSignals) ::sigaction(s, &sa, nullptr);
  // A thread may have blocked them (a sigwait-style caller); make sure this
  // one can receive them.
  sigset_t set;
  sigemptyset(&set);
  for (int s : kQuitSignals) sigaddset(&set, s);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  installed_ = true;
}

QuitWaiter::~QuitWaiter() { restore(); }

void QuitWaiter::restore() noexcept {
  if (!installed_) return;
  installed_ = false;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  for (int s : kQuitSignals) ::sigaction(s, &sa, nullptr);
  // The slot stays open: a handler that loaded it already still finds it.
  g_slot.store(nullptr);
  g_active.store(false);
}

int QuitWaiter::Wait() {
  if (got_ != 0 || !installed_) return got_;
  // The handler notifies after storing the signal, so once the wake-up is
  // taken the signal is there to read.
  for (;;) {
    struct pollfd p = {slot_->ReadFd(), POLLIN, 0};
    const int n = ::poll(&p, 1, -1);
    if (n < 0 && errno != EINTR) break;
    if (slot_->Take()) break;
  }
  got_ = g_signal.load();
  restore();
  return got_;
}

int WaitForQuit() {
  QuitWaiter w;
  return w.Wait();
}

}  // namespace ingesters::utils
