// debug/dump_internal.h: pieces of the debug dumps and the crash report
// shared by their platform files and tests. Private to debug.
//
// Functions marked async-signal-safe allocate nothing and take no lock of
// ours; they may run inside a signal handler once WarmUpUnwinder has run.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace debug::internal {

// ---- The thread list (threads_linux.cpp, threads_portable.cpp) ----

// One thread of the process as the platform shows it.
struct ThreadInfo {
  long tid = 0;
  std::string name;
  char state = '?';   // the scheduler's letter ('R', 'S', 'D', ...)
  std::string wchan;  // the kernel function it waits in, or empty
};

// The process's threads in ascending id order; empty where the platform
// cannot list them.
std::vector<ThreadInfo> ListThreads();

// "tid 12 "name" state S (sleeping) waiting in futex_wait_queue".
std::string ThreadLine(const ThreadInfo& t);

// The word for a scheduler state letter ("sleeping"), "unknown" for an
// unknown letter. Async-signal-safe.
const char* StateWord(char state) noexcept;

// The "Threads:" section of the stack text: one line per thread of
// `threads` (ListThreads' result), or a line saying the platform cannot
// list them.
std::string ThreadList(const std::vector<ThreadInfo>& threads);

// ---- Frames (frames.cpp) ----

// The most frames taken of one stack.
inline constexpr int kMaxFrames = 256;

// Fills `frames` with the return addresses of the calling thread's stack,
// innermost first, the caller of Unwind being frames[0]; returns how many.
// Async-signal-safe once WarmUpUnwinder has run (it walks the unwind
// tables, which takes the dynamic loader's lock, so a thread interrupted
// inside the loader waits for it).
int Unwind(void** frames, int max) noexcept;

// Runs the unwinder and the symbolizer once so that whatever they load on
// first use is loaded before a signal handler needs them.
void WarmUpUnwinder() noexcept;

// The index of the frame at `pc`, the instruction a signal interrupted
// (frames before it belong to the handler); -1 when `pc` is 0 or absent.
int FirstFrameAt(void* const* frames, int n, uintptr_t pc) noexcept;

// The frames as text lines "  #i module(function+0x12) [0x...]", C++ names
// demangled. Frames are return addresses, except the first when
// `firstIsPc` (the instruction a signal interrupted); a return address is
// named and shown one byte back, inside its call instruction, so that a
// call that never returns (abort, a throw) is put in the calling function
// rather than in whatever follows it.
std::string FrameLines(void* const* frames, int n, bool firstIsPc);

// Collects small texts and numbers in a fixed buffer and writes them to a
// descriptor; async-signal-safe.
class FdWriter {
 public:
  explicit FdWriter(int fd) noexcept : fd_(fd) {}
  ~FdWriter() { Flush(); }
  FdWriter(const FdWriter&) = delete;
  FdWriter& operator=(const FdWriter&) = delete;

  FdWriter& Str(const char* s) noexcept;
  FdWriter& Bytes(const char* s, size_t n) noexcept;
  FdWriter& Dec(long long v) noexcept;
  FdWriter& Hex(uintptr_t v) noexcept;  // "0x..."
  void Flush() noexcept;

 private:
  int fd_;
  size_t n_ = 0;
  char buf_[512];
};

// Writes the frames to `fd`, one line "  #i " followed by the symbolizer's
// text (module, mangled name, offset, address), return addresses one byte
// back as in FrameLines. Async-signal-safe as far as the platform's
// backtrace_symbols_fd is.
void WriteFrames(int fd, void* const* frames, int n, bool firstIsPc) noexcept;

// ---- Stacks of all threads (stacks_linux.cpp, stacks_portable.cpp) ----

// How long the capture waits for one thread's answer.
inline constexpr std::chrono::milliseconds kAnswerBound{500};

// Installs the capture signal's handler and its answer pipes, once per
// process (later calls return the first result); false where the platform
// cannot capture other threads' stacks or the set-up failed.
bool InstallStackCapture() noexcept;

// The "Stacks" section of the stack text: a header line per thread of
// `threads` (ListThreads' result; platforms that cannot ask other threads
// ignore it) with its frames, the calling thread included even when not
// listed; threads that cannot be asked or do not answer within `bound` get
// a line saying so. One capture at a time per process (callers wait for
// each other).
std::string ThreadStacks(std::vector<ThreadInfo> threads, std::chrono::milliseconds bound = kAnswerBound);

// The crash report's stacks, written to `fd` from the crash handler: the
// crashing thread's (`ucontext` is the handler's third argument, used to
// skip the handler's own frames), then every other thread's, each thread
// writing its own frames, one after another with a bounded wait.
// Async-signal-safe.
void WriteCrashStacks(int fd, const void* ucontext) noexcept;

// The id of the calling thread (the kernel's thread id on Linux, 0 where
// there is none). Async-signal-safe.
long CurrentThreadId() noexcept;

}  // namespace debug::internal
