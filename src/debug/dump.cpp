#include "debug/dump.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "core/gofmt.h"
#include "core/gotime.h"
#include "debug/dump_internal.h"

namespace debug {

namespace internal {

namespace {
bool makeNonblockCloexec(int fd) {
  const int fl = ::fcntl(fd, F_GETFD);
  if (fl < 0 || ::fcntl(fd, F_SETFD, fl | FD_CLOEXEC) != 0) return false;
  const int st = ::fcntl(fd, F_GETFL);
  return st >= 0 && ::fcntl(fd, F_SETFL, st | O_NONBLOCK) == 0;
}
}  // namespace

SignalSlot::SignalSlot() {
  if (::pipe(fds_) != 0) {
    err_ = core::SysError("pipe", errno);
    fds_[0] = fds_[1] = -1;
    return;
  }
  if (!makeNonblockCloexec(fds_[0]) || !makeNonblockCloexec(fds_[1])) err_ = core::SysError("fcntl", errno);
}

SignalSlot::~SignalSlot() {
  if (fds_[0] >= 0) ::close(fds_[0]);
  if (fds_[1] >= 0) ::close(fds_[1]);
}

bool SignalSlot::Notify() noexcept {
  if (pending_.exchange(true)) return false;
  const int saved = errno;
  const char b = 1;
  // The pipe holds at most a couple of bytes; a failed write loses nothing
  // that a later signal would not bring again.
  (void)!::write(fds_[1], &b, 1);
  errno = saved;
  return true;
}

bool SignalSlot::Take() noexcept {
  // Clear first: a Notify between the two steps leaves its own byte behind
  // and stays pending, so it is taken on the next round.
  pending_.store(false);
  char b = 0;
  return ::read(fds_[0], &b, 1) == 1;
}

}  // namespace internal

namespace {

static_assert(std::atomic<internal::SignalSlot*>::is_always_lock_free);
std::atomic<internal::SignalSlot*> g_slot{nullptr};
std::atomic<bool> g_serving{false};

extern "C" void onDebugSignal(int) {
  if (internal::SignalSlot* s = g_slot.load()) s->Notify();
}

void writeFile(const std::string& path, std::string_view body) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return;  // skipped, silently
  const char* p = body.data();
  size_t left = body.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<size_t>(n);
  }
  ::close(fd);
}

std::string defaultTempDir() {
  std::error_code ec;
  auto p = std::filesystem::temp_directory_path(ec);
  return ec ? std::string("/tmp") : p.string();
}

}  // namespace

std::string StackText() {
  std::string out = core::Sprintf("pid %d, %s\n\n", static_cast<int>(::getpid()),
                                  core::Time::Now().UTC().Format("2006-01-02T15:04:05.000000000Z07:00"));
  out += "Threads:\n";
  out += internal::ThreadList();
  out += "\nStacks (innermost frame first):\n";
  out += internal::ThreadStacks();
  return out;
}

void DumpDebugFiles(const std::string& dir) {
  std::string stack = StackText();
  if (stack.size() > kMaxStackText) stack.clear();
  writeFile(dir + "/stack", stack);
  writeFile(dir + "/" + std::string(kProfilesNoteFile),
            "Heap and CPU profiles are not available: this build has no profiler.\n"
            "The \"stack\" file lists the threads of the process and their stacks, as far\n"
            "as the platform allows: every thread's on Linux (a thread that blocks the\n"
            "capture signal or does not answer in time is named without one), only the\n"
            "stack of the thread that wrote the dump elsewhere.\n");
}

void ServeDebugSignals(const core::Context& ctx, std::string_view name, const std::string& tmpDir) {
  bool expected = false;
  if (!g_serving.compare_exchange_strong(expected, true)) return;
  internal::SignalSlot slot;
  internal::SignalSlot stop;
  if (slot.Err() || stop.Err()) {
    g_serving.store(false);
    return;
  }
  const std::string base = tmpDir.empty() ? defaultTempDir() : tmpDir;
  // The capture handler is set up now rather than inside the first dump.
  (void)internal::InstallStackCapture();  // without it, dumps say so
  g_slot.store(&slot);
  struct sigaction sa, old;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = onDebugSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &sa, &old);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGUSR1);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);

  auto reg = ctx.OnDone([&stop] { stop.Notify(); });
  for (;;) {
    struct pollfd p[2] = {{slot.ReadFd(), POLLIN, 0}, {stop.ReadFd(), POLLIN, 0}};
    const int n = ::poll(p, 2, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (p[1].revents != 0 || ctx.Done()) break;
    if (!slot.Take()) continue;
    std::string tmpl = base + "/" + std::string(name) + "XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) continue;  // nothing for this signal
    DumpDebugFiles(tmpl);
  }
  reg.Reset();
  ::sigaction(SIGUSR1, &old, nullptr);
  g_slot.store(nullptr);
  g_serving.store(false);
}

void HandleDebugSignals(std::string_view name) {
  // Serving with a context that never ends returns only when the handler
  // cannot be set up (no pipe, or another thread serves already); the
  // promise not to return is then kept by idling, without the dumps.
  ServeDebugSignals(core::Context::Background(), name, "");
  for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
}

}  // namespace debug
