// Every thread's stack on Linux. The stack of another thread cannot be read
// safely from outside, so each thread is asked, one at a time, with the
// capture signal (sent to that thread alone, carrying a request number) to
// unwind its own stack inside the signal handler:
//   - for a dump, the handler sends the raw frames back through a pipe in
//     one atomic write, and the dumper names them;
//   - for a crash report, the handler writes its named frames straight to
//     the report's descriptor, then tells the crashing thread through a
//     second pipe that it is done.
// A request number travels with each request and each answer, so an answer
// that comes after its request was given up is recognised and dropped.
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "core/error.h"
#include "debug/dump.h"
#include "debug/dump_internal.h"

namespace debug {

int StackCaptureSignal() noexcept { return SIGRTMIN + kStackSignalOffset; }

}  // namespace debug

namespace debug::internal {

namespace {

// A request's value: its number shifted left by one, the low bit set for
// a crash report's request.
constexpr uintptr_t kCrashBit = 1;
// Set in g_crashTurn by the thread that took the current crash request.
constexpr uint64_t kClaimed = uint64_t{1} << 63;

// One thread's answer to a dump's request.
struct answer {
  uint64_t request;
  int32_t tid;
  int32_t n;
  int32_t firstIsPc;  // frames[0] is where the signal struck
  int32_t pad;
  void* frames[kMaxFrames];
};
static_assert(sizeof(answer) <= PIPE_BUF, "an answer must be one atomic pipe write");

std::atomic<bool> g_installed{false};
// Pipes of the answers: [0] read by the asking side, [1] written by the
// handlers; both non-blocking, so a full pipe loses an answer rather than
// stopping the answering thread.
int g_dumpPipe[2] = {-1, -1};
int g_crashPipe[2] = {-1, -1};
std::atomic<uint64_t> g_requests{0};
// The crash request being answered (0: none), with kClaimed once the
// asked thread has started writing, so that the crashing thread does not
// give up on an answer that is half written.
std::atomic<uint64_t> g_crashTurn{0};
std::atomic<int> g_crashFd{-1};
// One dump's capture at a time.
std::mutex g_captureMu;

long gettidNow() noexcept { return static_cast<long>(::syscall(SYS_gettid)); }

// The instruction the signal interrupted, from the handler's context.
uintptr_t interruptedPc(const void* uc) noexcept {
  if (uc == nullptr) return 0;
  const auto* u = static_cast<const ucontext_t*>(uc);
#if defined(__x86_64__)
  return static_cast<uintptr_t>(u->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
  return static_cast<uintptr_t>(u->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
  return static_cast<uintptr_t>(u->uc_mcontext.pc);
#else
  (void)u;
  return 0;  // the handler's own frames stay in the stack
#endif
}

int64_t nowMs() noexcept {
  struct timespec ts;
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// "/proc/self/task/<tid>/<leaf>" into `buf` (at least 64 bytes).
void taskPath(char* buf, long tid, const char* leaf) noexcept {
  const char prefix[] = "/proc/self/task/";
  size_t n = 0;
  for (const char* p = prefix; *p != '\0'; ++p) buf[n++] = *p;
  char digits[24];
  int d = 0;
  unsigned long u = static_cast<unsigned long>(tid);
  do {
    digits[d++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0 && d < 20);
  while (d > 0) buf[n++] = digits[--d];
  buf[n++] = '/';
  for (const char* p = leaf; *p != '\0' && n < 62; ++p) buf[n++] = *p;
  buf[n] = '\0';
}

// Reads up to cap-1 bytes of a /proc file, NUL-terminated; the length read.
size_t readProc(long tid, const char* leaf, char* buf, size_t cap) noexcept {
  char path[64];
  taskPath(path, tid, leaf);
  buf[0] = '\0';
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  size_t n = 0;
  while (n + 1 < cap) {
    const ssize_t r = ::read(fd, buf + n, cap - 1 - n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    n += static_cast<size_t>(r);
  }
  ::close(fd);
  buf[n] = '\0';
  return n;
}

// Whether the thread blocks the capture signal (its "SigBlk:" mask); false
// when the mask cannot be read.
bool blocksCapture(long tid) noexcept {
  char status[4096];
  readProc(tid, "status", status, sizeof status);
  const char* p = std::strstr(status, "\nSigBlk:");
  if (p == nullptr) return false;
  p += 8;
  while (*p == ' ' || *p == '\t') ++p;
  uint64_t mask = 0;
  for (; *p != '\0' && *p != '\n'; ++p) {
    const char c = *p;
    const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (v < 0) break;
    mask = mask << 4 | static_cast<uint64_t>(v);
  }
  const int bit = StackCaptureSignal() - 1;
  return bit < 64 && (mask >> bit & 1) != 0;
}

// Sends request `req` to thread `tid`; 0 or the errno of the failure.
int sendRequest(long tid, uintptr_t req) noexcept {
  siginfo_t info;
  std::memset(&info, 0, sizeof info);
  info.si_signo = StackCaptureSignal();
  info.si_code = SI_QUEUE;
  info.si_pid = ::getpid();
  info.si_uid = ::getuid();
  info.si_value.sival_ptr = reinterpret_cast<void*>(req);
  if (::syscall(SYS_rt_tgsigqueueinfo, ::getpid(), tid, info.si_signo, &info) == 0) return 0;
  return errno;
}

uintptr_t nextRequest(bool crash) noexcept {
  const uint64_t n = g_requests.fetch_add(1) + 1;
  return static_cast<uintptr_t>(n << 1) | (crash ? kCrashBit : 0);
}

// Unwinds the interrupted thread's stack, dropping the handler's frames
// when the interrupted instruction is found among them (then `firstIsPc`).
int ownFrames(void** frames, const void* uc, bool& firstIsPc) noexcept {
  const int n = Unwind(frames, kMaxFrames);
  const int first = FirstFrameAt(frames, n, interruptedPc(uc));
  firstIsPc = first >= 0;
  if (first > 0) std::memmove(frames, frames + first, static_cast<size_t>(n - first) * sizeof(void*));
  return first > 0 ? n - first : n;
}

void answerDump(uintptr_t req, const void* uc) noexcept {
  answer a;
  std::memset(&a, 0, sizeof a);
  a.request = req;
  a.tid = static_cast<int32_t>(gettidNow());
  bool firstIsPc = false;
  a.n = ownFrames(a.frames, uc, firstIsPc);
  a.firstIsPc = firstIsPc ? 1 : 0;
  // A full pipe loses the answer; the dumper then reports none.
  (void)!::write(g_dumpPipe[1], &a, sizeof a);
}

void answerCrash(uintptr_t req, const void* uc) noexcept {
  uint64_t expected = req;
  if (!g_crashTurn.compare_exchange_strong(expected, req | kClaimed)) return;  // given up on already
  void* frames[kMaxFrames];
  bool firstIsPc = false;
  const int n = ownFrames(frames, uc, firstIsPc);
  WriteFrames(g_crashFd.load(), frames, n, firstIsPc);
  const uint64_t done = req;
  (void)!::write(g_crashPipe[1], &done, sizeof done);
}

extern "C" void onCaptureSignal(int, siginfo_t* si, void* uc) {
  const int saved = errno;
  // Only requests of this process count; a stray signal is ignored.
  if (si != nullptr && si->si_code == SI_QUEUE && si->si_pid == ::getpid()) {
    const auto req = reinterpret_cast<uintptr_t>(si->si_value.sival_ptr);
    if ((req & kCrashBit) != 0) {
      answerCrash(req, uc);
    } else {
      answerDump(req, uc);
    }
  }
  errno = saved;
}

// Whether the capture handler still serves the signal (someone may have
// taken the signal over since).
bool handlerInPlace() noexcept {
  struct sigaction cur;
  if (::sigaction(StackCaptureSignal(), nullptr, &cur) != 0) return false;
  return (cur.sa_flags & SA_SIGINFO) != 0 && cur.sa_sigaction == onCaptureSignal;
}

bool makePipe(int fds[2]) noexcept {
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) return true;
  fds[0] = fds[1] = -1;
  return false;
}

bool install() noexcept {
  WarmUpUnwinder();
  if (!makePipe(g_dumpPipe) || !makePipe(g_crashPipe)) return false;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = onCaptureSignal;
  sigemptyset(&sa.sa_mask);
  // Interrupted system calls resume where the platform allows it.
  sa.sa_flags = SA_SIGINFO | SA_RESTART;
  if (::sigaction(StackCaptureSignal(), &sa, nullptr) != 0) return false;
  g_installed.store(true);
  return true;
}

// Waits until `deadline` for a record on `fd` that `wanted` accepts,
// dropping the others (answers to requests given up on); false when none
// came in time.
template <class Record, class Wanted>
bool awaitAnswer(int fd, int64_t deadline, Record& rec, Wanted wanted) noexcept {
  for (;;) {
    const int64_t left = deadline - nowMs();
    struct pollfd p = {fd, POLLIN, 0};
    const int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    if (::read(fd, &rec, sizeof rec) == static_cast<ssize_t>(sizeof rec) && wanted(rec)) return true;
  }
}

bool awaitCrashDone(uintptr_t req, int64_t deadline) noexcept {
  uint64_t done = 0;
  return awaitAnswer(g_crashPipe[0], deadline, done, [req](uint64_t d) { return d == req; });
}

// The ids of the process's threads, ascending, read without allocating.
int listTids(long* out, int cap) noexcept {
  const int fd = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  alignas(8) char buf[4096];
  int n = 0;
  for (;;) {
    const long got = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
    if (got <= 0) break;
    for (long off = 0; off < got;) {
      // struct linux_dirent64: ino (8), off (8), reclen (2), type (1), name.
      unsigned short reclen;
      std::memcpy(&reclen, buf + off + 16, sizeof reclen);
      const char* name = buf + off + 19;
      long tid = 0;
      bool digits = *name != '\0';
      for (const char* p = name; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') {
          digits = false;
          break;
        }
        tid = tid * 10 + (*p - '0');
      }
      if (digits && n < cap) out[n++] = tid;
      off += reclen;
    }
  }
  ::close(fd);
  for (int i = 1; i < n; ++i) {
    for (int j = i; j > 0 && out[j - 1] > out[j]; --j) {
      const long t = out[j];
      out[j] = out[j - 1];
      out[j - 1] = t;
    }
  }
  return n;
}

// "tid N "name"" and, with `state`, " state S (sleeping)", without allocating.
void writeThreadHeader(FdWriter& w, long tid, bool state) noexcept {
  char comm[64];
  size_t n = readProc(tid, "comm", comm, sizeof comm);
  while (n > 0 && comm[n - 1] == '\n') comm[--n] = '\0';
  w.Str("tid ").Dec(tid).Str(" \"").Str(comm).Str("\"");
  if (!state) return;
  char stat[512];
  readProc(tid, "stat", stat, sizeof stat);
  const char* rp = std::strrchr(stat, ')');
  if (rp == nullptr || rp[1] == '\0' || rp[2] == '\0') return;
  const char s[2] = {rp[2], '\0'};
  w.Str(" state ").Str(s).Str(" (").Str(StateWord(rp[2])).Str(")");
}

// The lines of a thread that gives no stack, in pieces around their
// numbers, for the dump (strings) and the crash report (FdWriter) alike.
constexpr char kBlocksBefore[] = "  (no answer: the thread blocks signal ";  // the capture signal
constexpr char kBlocksAfter[] = ", which takes the stacks)\n";
constexpr char kLateBefore[] = "  (no answer within ";  // the bound in ms
constexpr char kLateAfter[] = " ms: the thread is stuck or does not take signals now)\n";
constexpr char kEnded[] = "  (the thread has ended)\n";
constexpr char kNotSent[] = "  (no stack: the request could not be sent";  // the dump adds ": reason"

// Room for the thread ids of a crash report (used by one crashing thread).
constexpr int kMaxCrashThreads = 8192;
long g_crashTids[kMaxCrashThreads];

}  // namespace

long CurrentThreadId() noexcept { return gettidNow(); }

bool InstallStackCapture() noexcept {
  static const bool ok = install();
  return ok;
}

std::string ThreadStacks(std::vector<ThreadInfo> threads, std::chrono::milliseconds bound) {
  const bool capture = InstallStackCapture();
  std::lock_guard lk(g_captureMu);
  const bool inPlace = capture && handlerInPlace();
  const long self = gettidNow();
  bool selfListed = false;
  for (const ThreadInfo& t : threads) selfListed = selfListed || t.tid == self;
  if (!selfListed) threads.insert(threads.begin(), ThreadInfo{self, "", '?', ""});

  std::string out;
  for (const ThreadInfo& t : threads) {
    out += "\n" + ThreadLine(t);
    if (t.tid == self) {
      out += ", the thread writing this dump:\n";
      void* frames[kMaxFrames];
      out += FrameLines(frames, Unwind(frames, kMaxFrames), false);
      continue;
    }
    out += ":\n";
    if (!capture) {
      out += "  (no stack: the capture signal could not be set up)\n";
      continue;
    }
    if (!inPlace) {
      out += "  (no stack: signal " + std::to_string(StackCaptureSignal()) + " no longer runs the capture handler)\n";
      continue;
    }
    // Asking a thread that blocks the signal would leave the request
    // queued on it for good; say so at once instead.
    if (blocksCapture(t.tid)) {
      out += kBlocksBefore + std::to_string(StackCaptureSignal()) + kBlocksAfter;
      continue;
    }
    const uintptr_t req = nextRequest(false);
    if (const int err = sendRequest(t.tid, req); err != 0) {
      out += err == ESRCH ? std::string(kEnded) : kNotSent + (": " + core::ErrnoText(err)) + ")\n";
      continue;
    }
    answer a;
    if (!awaitAnswer(g_dumpPipe[0], nowMs() + bound.count(), a, [req](const answer& x) { return x.request == req; })) {
      out += kLateBefore + std::to_string(bound.count()) + kLateAfter;
      continue;
    }
    out += FrameLines(a.frames, a.n, a.firstIsPc != 0);
  }
  return out;
}

void WriteCrashStacks(int fd, const void* ucontext) noexcept {
  const long self = gettidNow();
  {
    FdWriter w(fd);
    w.Str("\nStack of the crashing thread, ");
    writeThreadHeader(w, self, false);
    w.Str(":\n");
  }
  void* frames[kMaxFrames];
  bool firstIsPc = false;
  const int n = ownFrames(frames, ucontext, firstIsPc);
  WriteFrames(fd, frames, n, firstIsPc);

  if (!g_installed.load() || !handlerInPlace()) {
    FdWriter(fd)
        .Str("\n(the other threads' stacks cannot be taken: signal ")
        .Dec(StackCaptureSignal())
        .Str(" does not run the capture handler)\n");
    return;
  }
  g_crashFd.store(fd);
  const int count = listTids(g_crashTids, kMaxCrashThreads);
  const int64_t bound = kAnswerBound.count();
  for (int i = 0; i < count; ++i) {
    const long tid = g_crashTids[i];
    if (tid == self) continue;
    {
      FdWriter w(fd);
      w.Str("\nStack of ");
      writeThreadHeader(w, tid, true);
      w.Str(":\n");
    }
    if (blocksCapture(tid)) {
      FdWriter(fd).Str(kBlocksBefore).Dec(StackCaptureSignal()).Str(kBlocksAfter);
      continue;
    }
    const uintptr_t req = nextRequest(true);
    g_crashTurn.store(req);
    if (const int err = sendRequest(tid, req); err != 0) {
      g_crashTurn.store(0);
      if (err == ESRCH) {
        FdWriter(fd).Str(kEnded);
      } else {
        FdWriter(fd).Str(kNotSent).Str(")\n");
      }
      continue;
    }
    if (!awaitCrashDone(req, nowMs() + bound)) {
      uint64_t expected = req;
      if (g_crashTurn.compare_exchange_strong(expected, 0)) {
        FdWriter(fd).Str(kLateBefore).Dec(bound).Str(kLateAfter);
      } else if (!awaitCrashDone(req, nowMs() + bound)) {
        FdWriter(fd).Str("  (the thread's frames did not finish within ").Dec(bound).Str(" ms)\n");
      }
    }
    g_crashTurn.store(0);
  }
}

}  // namespace debug::internal
