// Stacks where the platform offers no way to have another thread unwind
// its own stack on request: only the calling thread's stack is taken.
#include <pthread.h>

#include "debug/dump.h"
#include "debug/dump_internal.h"

namespace debug {

int StackCaptureSignal() noexcept { return 0; }

}  // namespace debug

namespace debug::internal {

namespace {
constexpr const char* kOthersUnavailable = "(the stacks of the other threads are not available on this platform)\n";
}  // namespace

long CurrentThreadId() noexcept {
#if defined(__APPLE__)
  uint64_t id = 0;
  pthread_threadid_np(nullptr, &id);
  return static_cast<long>(id);
#else
  return 0;
#endif
}

bool InstallStackCapture() noexcept {
  static const bool warmed = (WarmUpUnwinder(), true);
  (void)warmed;
  return false;
}

std::string ThreadStacks(std::vector<ThreadInfo>, std::chrono::milliseconds) {
  InstallStackCapture();
  void* frames[kMaxFrames];
  const int n = Unwind(frames, kMaxFrames);
  return "\nThe thread writing this dump:\n" + FrameLines(frames, n, false) + "\n" + kOthersUnavailable;
}

void WriteCrashStacks(int fd, const void*) noexcept {
  FdWriter(fd).Str("\nStack of the crashing thread:\n");
  void* frames[kMaxFrames];
  // The handler's own frames stay at the top: where the signal struck is
  // not read from the context on this platform.
  WriteFrames(fd, frames, Unwind(frames, kMaxFrames), false);
  FdWriter(fd).Str("\n").Str(kOthersUnavailable);
}

}  // namespace debug::internal
