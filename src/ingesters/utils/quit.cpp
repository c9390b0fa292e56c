#include "ingesters/utils/quit.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace ingesters::utils {

namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGQUIT, SIGTERM};

// The write end of the active waiter's pipe, -1 when none is active, and the
// first signal caught. Read by the handler, so plain lock-free atomics.
std::atomic<int> g_writeFd{-1};
std::atomic<int> g_signal{0};
std::atomic<bool> g_active{false};

extern "C" void onQuitSignal(int sig) {
  const int saved = errno;
  int expected = 0;
  // Only the first signal is queued; the pipe byte is only a wake-up.
  if (g_signal.compare_exchange_strong(expected, sig)) {
    const int fd = g_writeFd.load();
    if (fd >= 0) {
      const char b = 1;
      // A full pipe cannot happen (one byte at most); nothing to do on error.
      (void)!::write(fd, &b, 1);
    }
  }
  errno = saved;
}

bool setCloexecNonblock(int fd) {
  const int fl = ::fcntl(fd, F_GETFD);
  if (fl < 0 || ::fcntl(fd, F_SETFD, fl | FD_CLOEXEC) != 0) return false;
  const int st = ::fcntl(fd, F_GETFL);
  return st >= 0 && ::fcntl(fd, F_SETFL, st | O_NONBLOCK) == 0;
}

}  // namespace

QuitWaiter::QuitWaiter() {
  bool expected = false;
  if (!g_active.compare_exchange_strong(expected, true)) {
    err_ = core::Error("a quit-signal waiter is already active");
    return;
  }
  if (::pipe(fds_) != 0) {
    err_ = core::SysError("pipe", errno);
    g_active.store(false);
    return;
  }
  if (!setCloexecNonblock(fds_[0]) || !setCloexecNonblock(fds_[1])) {
    err_ = core::SysError("fcntl", errno);
    ::close(fds_[0]);
    ::close(fds_[1]);
    fds_[0] = fds_[1] = -1;
    g_active.store(false);
    return;
  }
  g_signal.store(0);
  g_writeFd.store(fds_[1]);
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
  g_writeFd.store(-1);
  ::close(fds_[0]);
  ::close(fds_[1]);
  fds_[0] = fds_[1] = -1;
  g_active.store(false);
}

int QuitWaiter::Wait() {
  if (got_ != 0 || !installed_) return got_;
  // The handler writes its byte after storing the signal, so once the byte
  // is read the handler is done with the pipe and it may be closed.
  for (;;) {
    struct pollfd p = {fds_[0], POLLIN, 0};
    const int n = ::poll(&p, 1, -1);
    if (n < 0 && errno != EINTR) break;
    char b = 0;
    if (::read(fds_[0], &b, 1) == 1) break;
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
