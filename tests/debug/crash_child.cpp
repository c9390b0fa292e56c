// A program that crashes on request, for the crash report's tests:
//   debug_crash_child segv|abort|overflow
// It installs the crash handler, names its main thread "crash-main", starts
// a thread "parked" (waiting on a condition variable) and a thread
// "blocker" (which blocks the capture signal), waits until both sleep where
// they park, and then crashes:
//   segv      a write through a null pointer on the main thread;
//   abort     abort() on a new thread "crasher" while the main thread waits
//             for it;
//   overflow  endless recursion on the main thread.
// The functions the threads stand in are exported (the program is linked
// with -rdynamic) so that the report names them.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "debug/crash.h"
#include "debug/dump.h"
#include "debug/dump_internal.h"
#include "stack_text.h"

namespace {

std::mutex g_mu;
std::condition_variable g_cv;
bool g_never = false;

int* volatile g_null = nullptr;
volatile int g_forever = 1;

// The id of a thread, published right before the thread parks, so that
// once the thread sleeps it sleeps where it parks.
struct Parking {
  std::atomic<long> tid{0};
  void Announce() { tid.store(debug::internal::CurrentThreadId()); }
};

// Waits (bounded) until each of the threads has parked and sleeps.
void waitUntilParked(std::initializer_list<const Parking*> threads) {
#if defined(__linux__)
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    size_t sleeping = 0;
    const auto list = debug::internal::ListThreads();
    for (const Parking* p : threads) {
      for (const auto& t : list) {
        if (p->tid.load() != 0 && t.tid == p->tid.load() && t.state == 'S') ++sleeping;
      }
    }
    if (sleeping == threads.size()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
#else
  (void)threads;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
#endif
}

Parking g_main, g_parked, g_blocker;

}  // namespace

extern "C" {

__attribute__((noinline)) void varnettaCrashParked() {
  std::unique_lock lk(g_mu);
  g_cv.wait(lk, [] { return g_never; });
  asm volatile("" ::: "memory");
}

__attribute__((noinline, no_sanitize("address", "undefined"))) void varnettaCrashNullWrite() {
  *g_null = 1;
  asm volatile("" ::: "memory");
}

__attribute__((noinline)) void varnettaCrashAbort() { std::abort(); }

__attribute__((noinline)) int varnettaCrashRecurse(int n) {
  volatile char pad[512];
  pad[n % sizeof pad] = static_cast<char>(n);
  const int deeper = g_forever != 0 ? varnettaCrashRecurse(n + 1) : 0;
  return deeper + pad[n % sizeof pad];
}

__attribute__((noinline)) void varnettaCrashMainWaits(std::thread& t) {
  t.join();
  asm volatile("" ::: "memory");
}

}  // extern "C"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s segv|abort|overflow\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  debug::testing::nameThread("crash-main");
  debug::InstallCrashHandler();

  std::thread parked([] {
    debug::testing::nameThread("parked");
    g_parked.Announce();
    varnettaCrashParked();
  });
  std::thread blocker([] {
    debug::testing::nameThread("blocker");
    if (const int sig = debug::StackCaptureSignal(); sig > 0) {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, sig);
      pthread_sigmask(SIG_BLOCK, &set, nullptr);
    }
    g_blocker.Announce();
    varnettaCrashParked();
  });
  waitUntilParked({&g_parked, &g_blocker});

  if (mode == "segv") {
    varnettaCrashNullWrite();
  } else if (mode == "abort") {
    std::thread crasher([] {
      debug::testing::nameThread("crasher");
      waitUntilParked({&g_main, &g_parked, &g_blocker});
      varnettaCrashAbort();
    });
    g_main.Announce();
    varnettaCrashMainWaits(crasher);
  } else if (mode == "overflow") {
    std::printf("%d\n", varnettaCrashRecurse(0));
  } else {
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
  }
  std::fprintf(stderr, "still alive after %s\n", mode.c_str());
  return 3;
}
