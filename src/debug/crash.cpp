#include "debug/crash.h"

#include <signal.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "core/signame.h"
#include "debug/dump.h"
#include "debug/dump_internal.h"

namespace debug {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kFatalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];

// The dispositions before ours, given back after the report.
struct sigaction g_previous[kFatalCount];
bool g_hasPrevious[kFatalCount];

// The signal being reported (0: none); one report at a time.
std::atomic<int> g_reporting{0};
// Set on the thread writing the report.
thread_local bool t_reporting = false;

// How long a second crashing thread waits for the first one's report.
constexpr int kWaitForReportMs = 30000;

int indexOf(int sig) noexcept {
  for (int i = 0; i < kFatalCount; ++i) {
    if (kFatalSignals[i] == sig) return i;
  }
  return -1;
}

// Lets `sig` take its course under `action`: a fault (sent by the kernel,
// code > 0) happens again when the handler returns and reaches the action
// with its own context, as a sanitizer's handler needs; a sent signal
// (abort(), kill) is raised again, pending until the handler returns.
void letItHappen(int sig, const siginfo_t* si, const struct sigaction& action) noexcept {
  ::sigaction(sig, &action, nullptr);
  const bool fault = sig != SIGABRT && si != nullptr && si->si_code > 0;
  if (!fault) ::raise(sig);
}

void defaultAction(int sig, const siginfo_t* si) noexcept {
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  letItHappen(sig, si, dfl);
}

void sleepMs(int ms) noexcept {
  struct timespec ts = {ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// Writes the report and gives the signal back to its former disposition.
void report(int sig, const siginfo_t* si, const void* uc) noexcept {
  t_reporting = true;
  {
    internal::FdWriter w(STDERR_FILENO);
    const char* name = core::SignalName(sig);
    const char* meaning = core::SignalMeaning(sig);
    w.Str("\nfatal signal ")
        .Dec(sig)
        .Str(" (")
        .Str(name != nullptr ? name : "signal")
        .Str(": ")
        .Str(meaning != nullptr ? meaning : "")
        .Str(")");
    if (si != nullptr) {
      w.Str(", code ").Dec(si->si_code);
      if (si->si_code > 0) w.Str(", address ").Hex(reinterpret_cast<uintptr_t>(si->si_addr));
    }
    w.Str(", pid ").Dec(::getpid()).Str("\n");
  }
  internal::WriteCrashStacks(STDERR_FILENO, uc);
  internal::FdWriter(STDERR_FILENO).Str("\nend of the crash report\n");
  const int i = indexOf(sig);
  if (i >= 0 && g_hasPrevious[i]) {
    letItHappen(sig, si, g_previous[i]);
  } else {
    defaultAction(sig, si);
  }
  t_reporting = false;
  // Normally the signal ends the process as soon as this handler returns;
  // a former handler that lets the process live on leaves the next crash
  // to be reported again.
  g_reporting.store(0);
}

extern "C" void onFatalSignal(int sig, siginfo_t* si, void* uc) {
  const int saved = errno;
  if (t_reporting) {
    // The report itself crashed.
    defaultAction(sig, si);
    errno = saved;
    return;
  }
  // Another thread may be writing its report, which ends the process;
  // meanwhile this thread waits, and still answers for its own stack.
  for (int waited = 0;; waited += 100) {
    int expected = 0;
    if (g_reporting.compare_exchange_strong(expected, sig)) {
      report(sig, si, uc);
      break;
    }
    if (waited >= kWaitForReportMs) {
      defaultAction(sig, si);
      break;
    }
    sleepMs(100);
  }
  errno = saved;
}

bool install() noexcept {
  // Also warms up the unwinder, so the report finds it loaded.
  internal::InstallStackCapture();
  // The former dispositions are read before ours is set, so that a signal
  // arriving meanwhile finds them.
  for (int i = 0; i < kFatalCount; ++i) g_hasPrevious[i] = ::sigaction(kFatalSignals[i], nullptr, &g_previous[i]) == 0;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigset_t unblock;
  sigemptyset(&unblock);
  for (int i = 0; i < kFatalCount; ++i) {
    if (g_hasPrevious[i]) (void)::sigaction(kFatalSignals[i], &sa, nullptr);
    sigaddset(&unblock, kFatalSignals[i]);
  }
  if (const int cap = StackCaptureSignal(); cap > 0) sigaddset(&unblock, cap);
  ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  return true;
}

// An alternate signal stack made by UseAltSignalStack, freed with its
// thread.
struct altStack {
  char* map = nullptr;
  size_t mapSize = 0;
  ~altStack() {
    if (map == nullptr) return;
    stack_t cur;
    if (::sigaltstack(nullptr, &cur) == 0 && static_cast<char*>(cur.ss_sp) >= map &&
        static_cast<char*>(cur.ss_sp) < map + mapSize) {
      stack_t off;
      std::memset(&off, 0, sizeof off);
      off.ss_flags = SS_DISABLE;
      ::sigaltstack(&off, nullptr);
    }
    ::munmap(map, mapSize);
  }
};
thread_local altStack t_altStack;

}  // namespace

void UseAltSignalStack() noexcept {
  stack_t cur;
  if (::sigaltstack(nullptr, &cur) != 0 || (cur.ss_flags & SS_DISABLE) == 0) return;  // one is there
  if (t_altStack.map != nullptr) {
    // Ours was switched off by someone else: it is no longer in use.
    ::munmap(t_altStack.map, t_altStack.mapSize);
    t_altStack.map = nullptr;
  }
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  // Room for the report: frames, the symbolizer and the unwinder, and
  // whatever the platform's signal frame needs (SIGSTKSZ may be a call).
  const size_t size = (std::max<size_t>(size_t{64} << 10, static_cast<size_t>(SIGSTKSZ) * 4) + page - 1) / page * page;
  void* m = ::mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return;
  char* base = static_cast<char*>(m);
  // The lowest page guards against the handler overflowing its own stack.
  (void)::mprotect(base, page, PROT_NONE);
  stack_t ss;
  std::memset(&ss, 0, sizeof ss);
  ss.ss_sp = base + page;
  ss.ss_size = size;
  if (::sigaltstack(&ss, nullptr) != 0) {
    ::munmap(m, size + page);
    return;
  }
  t_altStack.map = base;
  t_altStack.mapSize = size + page;
}

void InstallCrashHandler() noexcept {
  static const bool installed = install();
  (void)installed;
  UseAltSignalStack();
}

}  // namespace debug
