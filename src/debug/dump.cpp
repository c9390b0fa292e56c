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
#include <thread>
#include <utility>
#include <vector>

#include "core/gofmt.h"
#include "core/gotime.h"
#include "core/path.h"
#include "core/wakepipe.h"
#include "debug/dump_internal.h"

namespace debug {

namespace {

// The slot SIGUSR1's handler notifies while a server runs (nullptr when
// none does), and whether one runs.
static_assert(std::atomic<core::WakeSlot*>::is_always_lock_free);
std::atomic<core::WakeSlot*> g_slot{nullptr};
std::atomic<bool> g_serving{false};

extern "C" void onDebugSignal(int) {
  if (core::WakeSlot* s = g_slot.load()) s->Notify();
}

// The slot of SIGUSR1, made by the first server and kept for the process's
// life: a handler that loaded g_slot just before a server stopped may
// still notify it, and must find its pipe open (a closed descriptor could
// by then be another file's). Called by the serving thread only (one at a
// time, by g_serving); nullptr when the pipe cannot be made.
core::WakeSlot* signalSlot() {
  static core::WakeSlot* slot = nullptr;
  if (slot == nullptr) {
    auto* made = new core::WakeSlot;
    if (made->Err()) {
      delete made;  // never shown to a handler
      return nullptr;
    }
    slot = made;
  }
  return slot;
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

}  // namespace

std::string StackText() {
  std::string out = core::Sprintf("pid %d, %s\n\n", static_cast<int>(::getpid()),
                                  core::Time::Now().UTC().Format("2006-01-02T15:04:05.000000000Z07:00"));
  std::vector<internal::ThreadInfo> threads = internal::ListThreads();
  out += "Threads:\n";
  out += internal::ThreadList(threads);
  out += "\nStacks (innermost frame first):\n";
  out += internal::ThreadStacks(std::move(threads));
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
  core::WakeSlot* slot = signalSlot();
  core::WakeSlot stop;
  if (slot == nullptr || stop.Err()) {
    g_serving.store(false);
    return;
  }
  // A signal caught as the last server stopped is not this one's.
  (void)slot->Take();
  const std::string base = tmpDir.empty() ? core::TempDir() : tmpDir;
  // The capture handler is set up now rather than inside the first dump.
  (void)internal::InstallStackCapture();  // without it, dumps say so
  g_slot.store(slot);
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
    struct pollfd p[2] = {{slot->ReadFd(), POLLIN, 0}, {stop.ReadFd(), POLLIN, 0}};
    const int n = ::poll(p, 2, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (p[1].revents != 0 || ctx.Done()) break;
    if (!slot->Take()) continue;
    std::string tmpl = base + "/" + std::string(name) + "XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) continue;  // nothing for this signal
    DumpDebugFiles(tmpl);
  }
  reg.Reset();
  ::sigaction(SIGUSR1, &old, nullptr);
  // A handler that loaded the slot already still finds it (signalSlot).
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
