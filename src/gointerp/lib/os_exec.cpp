// Processes: os's Process, ProcessState, StartProcess, Pipe, NewFile and
// Environ (natives and Go declarations joined to package os), and package
// os/exec (Go over them). A child is started with posix_spawn; a watcher
// thread per child reaps it and, when the program is cancelled or ends,
// kills it, so processes a program starts end with it. Waits run without
// the program lock.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/runtime/sched.h"

extern char** environ;

namespace gointerp::lib {

namespace {

// A descriptor closed with the last reference to its handle.
struct FdHandle {
  int fd;
  explicit FdHandle(int f) : fd(f) {}
  FdHandle(const FdHandle&) = delete;
  FdHandle& operator=(const FdHandle&) = delete;
  ~FdHandle() {
    if (fd >= 0) ::close(fd);
  }
};

// A started child: its watcher reaps it (polling, so that it also sees the
// program being cancelled or ending, when it kills the child first).
struct Child {
  pid_t pid;
  const std::atomic<uint32_t>* attn;
  std::mutex m;
  std::condition_variable cv;
  bool reaped = false, stop = false;
  int status = 0;
  rusage usage{};
  std::thread watcher;

  Child(pid_t p, const std::atomic<uint32_t>* a) : pid(p), attn(a) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The handle's last reference is gone (the program's heap is freed): a
  // child still running is killed and reaped.
  ~Child() {
    {
      std::lock_guard l(m);
      stop = true;
      if (!reaped) ::kill(pid, SIGKILL);
    }
    cv.notify_all();
    if (watcher.joinable()) watcher.join();
  }

  void Reaped(int st, const rusage& ru) {
    {
      std::lock_guard l(m);
      reaped = true;
      status = st;
      usage = ru;
    }
    cv.notify_all();
  }

  // Blocks until the child ends (killed first), then records it.
  void KillAndReap() {
    ::kill(pid, SIGKILL);
    int st = 0;
    rusage ru{};
    while (::wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
    }
    Reaped(st, ru);
  }

  void Watch() {
    for (int delay = 1;; delay = delay < 20 ? delay * 2 : 20) {
      int st = 0;
      rusage ru{};
      pid_t r = ::wait4(pid, &st, WNOHANG, &ru);
      if (r == pid || (r < 0 && errno != EINTR)) {
        Reaped(st, ru);
        return;
      }
      const bool ending =
          attn != nullptr && (attn->load(std::memory_order_relaxed) & (runtime::kAttnCancel | runtime::kAttnExit)) != 0;
      std::unique_lock l(m);
      if (stop || ending) {
        l.unlock();
        KillAndReap();
        return;
      }
      cv.wait_for(l, std::chrono::milliseconds(delay), [this] { return stop; });
    }
  }
};

Child* ChildOf(const Slot* h) {
  auto* o = static_cast<runtime::Object*>(h[3].p);
  if (o == nullptr) return nullptr;
  return static_cast<Child*>(const_cast<void*>(reinterpret_cast<const core::Bytes*>(o->slots())->owner().get()));
}

void SetMsg(Task* t, Slot* res, int e) {
  if (e == 0) {
    SetStr(t, res, "");
    res[3].i = 0;
    return;
  }
  SetOsErrno(t, res, e);
}

std::vector<std::string> Strs(const Slot* s) {
  std::vector<std::string> out;
  const auto* p = static_cast<const Slot*>(s[0].p);
  for (uint64_t i = 0; i < s[1].u; ++i) out.emplace_back(Str(p + 3 * i));
  return out;
}

// environHost() []string
void EnvironHost(Task* t, Slot*, Slot* r, const void*) {
  std::vector<std::string> out;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) out.emplace_back(*e);
  SetStrs(t, r, out);
}

int CloseOnExec(int fd) {
  int fl = ::fcntl(fd, F_GETFD);
  return fl < 0 ? -1 : ::fcntl(fd, F_SETFD, fl | FD_CLOEXEC);
}

// pipe() (r, w int, hr, hw []byte, msg string, kind int)
void Pipe(Task* t, Slot*, Slot* r, const void*) {
  int fds[2];
  std::memset(static_cast<void*>(r), 0, 14 * sizeof(Slot));
  if (::pipe(fds) != 0) {
    SetMsg(t, r + 10, errno);
    return;
  }
  CloseOnExec(fds[0]);
  CloseOnExec(fds[1]);
  r[0].i = fds[0];
  r[1].i = fds[1];
  SetHandle(t, r + 2, std::make_shared<FdHandle>(fds[0]));
  SetHandle(t, r + 6, std::make_shared<FdHandle>(fds[1]));
  SetMsg(t, r + 10, 0);
}

// newFileHandle(fd int) []byte: the handle that closes fd.
void NewFileHandle(Task* t, Slot* a, Slot* r, const void*) {
  SetHandle(t, r, std::make_shared<FdHandle>(static_cast<int>(a[0].i)));
}

// spawn(path string, argv, envv []string, dir string, fds []int) (pid int,
// h []byte, msg string, kind int): fds[i] becomes the child's descriptor i
// (-1: closed there).
void Spawn(Task* t, Slot* a, Slot* r, const void*) {
  const std::string path(Str(a));
  const std::vector<std::string> argv = Strs(a + 3), envv = Strs(a + 7);
  const std::string dir(Str(a + 11));
  std::vector<int> fds;
  const auto* fp = static_cast<const Slot*>(a[14].p);
  for (uint64_t i = 0; i < a[15].u; ++i) fds.push_back(static_cast<int>(fp[i].i));
  std::memset(static_cast<void*>(r), 0, 9 * sizeof(Slot));
  std::vector<char*> av, ev;
  for (const auto& s : argv) av.push_back(const_cast<char*>(s.c_str()));
  av.push_back(nullptr);
  for (const auto& s : envv) ev.push_back(const_cast<char*>(s.c_str()));
  ev.push_back(nullptr);
  if (path.find('\0') != std::string::npos) {
    SetMsg(t, r + 5, EINVAL);
    return;
  }
  // Each source descriptor is first copied above every target, so that no
  // dup2 of the list overwrites a source still to come, and no source is
  // its own target (whose close-on-exec flag dup2 would leave set).
  const int n = static_cast<int>(fds.size());
  std::vector<int> tmp(fds.size(), -1);
  int err = 0;
  for (int i = 0; i < n && err == 0; ++i) {
    if (fds[i] < 0) continue;
    tmp[i] = ::fcntl(fds[i], F_DUPFD_CLOEXEC, n < 3 ? 3 : n);
    if (tmp[i] < 0) err = errno;
  }
  pid_t pid = -1;
  if (err == 0) {
    posix_spawn_file_actions_t fa;
    posix_spawnattr_t at;
    posix_spawn_file_actions_init(&fa);
    posix_spawnattr_init(&at);
    for (int i = 0; i < n; ++i) {
      if (tmp[i] >= 0) {
        posix_spawn_file_actions_adddup2(&fa, tmp[i], i);
      } else {
        posix_spawn_file_actions_addclose(&fa, i);
      }
    }
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
    // The child starts with no blocked signal and every signal's default.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&at, &none);
    posix_spawnattr_setsigdefault(&at, &all);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    {
      runtime::Sched::Blocking unlocked(t);
      err = ::posix_spawn(&pid, path.c_str(), &fa, &at, av.data(), ev.data());
    }
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
  }
  for (int f : tmp)
    if (f >= 0) ::close(f);
  if (err != 0) {
    SetMsg(t, r + 5, err);
    return;
  }
  auto child = std::make_shared<Child>(pid, t->attn);
  child->watcher = std::thread([c = child.get()] { c->Watch(); });
  r[0].i = pid;
  SetHandle(t, r + 1, child);
  SetMsg(t, r + 5, 0);
}

int64_t Ns(const timeval& tv) { return static_cast<int64_t>(tv.tv_sec) * 1000000000 + tv.tv_usec * 1000; }

// procWait(h []byte) (status, code, sig int, exited, signaled, core bool,
// utime, stime int64): waits for the child's end.
void ProcWait(Task* t, Slot* a, Slot* r, const void*) {
  Child* c = ChildOf(a);
  int st;
  rusage ru;
  {
    runtime::Sched::Blocking unlocked(t);
    std::unique_lock l(c->m);
    c->cv.wait(l, [c] { return c->reaped; });
    st = c->status;
    ru = c->usage;
  }
  r[0].i = st;
  r[1].i = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r[2].i = WIFSIGNALED(st) ? WTERMSIG(st) : (WIFSTOPPED(st) ? WSTOPSIG(st) : 0);
  r[3].u = WIFEXITED(st);
  r[4].u = WIFSIGNALED(st);
#ifdef WCOREDUMP
  r[5].u = WIFSIGNALED(st) && WCOREDUMP(st);
#else
  r[5].u = 0;
#endif
  r[6].i = Ns(ru.ru_utime);
  r[7].i = Ns(ru.ru_stime);
}

// procSignal(h []byte, sig int) (done bool, msg string, kind int)
void ProcSignal(Task* t, Slot* a, Slot* r, const void*) {
  Child* c = ChildOf(a);
  std::lock_guard l(c->m);
  r[0].u = c->reaped;
  if (c->reaped) {
    SetMsg(t, r + 1, 0);
    return;
  }
  SetMsg(t, r + 1, ::kill(c->pid, static_cast<int>(a[4].i)) == 0 ? 0 : errno);
}

// syscallSignal(sig Signal) (n int, ok bool): the number of a
// syscall.Signal (os does not import syscall: its Signal is known by its
// descriptor).
void SyscallSignal(Task*, Slot* a, Slot* r, const void*) {
  const auto* td = static_cast<const runtime::TypeDesc*>(a[0].cp);
  const bool ok = td != nullptr && td->kind == runtime::Kind::Int && td->pkgPath == "syscall" && td->name == "Signal";
  r[0].i = ok ? a[1].i : 0;
  r[1].u = ok;
}

// signalName(sig int) string: Go's words for the host's signals.
void SignalName(Task* t, Slot* a, Slot* r, const void*) {
  static const std::pair<int, const char*> kNames[] = {
      {SIGHUP, "hangup"},
      {SIGINT, "interrupt"},
      {SIGQUIT, "quit"},
      {SIGILL, "illegal instruction"},
      {SIGTRAP, "trace/breakpoint trap"},
      {SIGABRT, "aborted"},
      {SIGBUS, "bus error"},
      {SIGFPE, "floating point exception"},
      {SIGKILL, "killed"},
      {SIGUSR1, "user defined signal 1"},
      {SIGSEGV, "segmentation fault"},
      {SIGUSR2, "user defined signal 2"},
      {SIGPIPE, "broken pipe"},
      {SIGALRM, "alarm clock"},
      {SIGTERM, "terminated"},
      {SIGCHLD, "child exited"},
      {SIGCONT, "continued"},
      {SIGSTOP, "stopped (signal)"},
      {SIGTSTP, "stopped"},
      {SIGTTIN, "stopped (tty input)"},
      {SIGTTOU, "stopped (tty output)"},
      {SIGURG, "urgent I/O condition"},
      {SIGXCPU, "CPU time limit exceeded"},
      {SIGXFSZ, "file size limit exceeded"},
      {SIGVTALRM, "virtual timer expired"},
      {SIGPROF, "profiling timer expired"},
      {SIGWINCH, "window changed"},
      {SIGSYS, "bad system call"},
  };
  const int64_t sig = a[0].i;
  for (auto [n, name] : kNames) {
    if (n == sig) {
      SetStr(t, r, name);
      return;
    }
  }
  SetStr(t, r, "signal " + std::to_string(sig));
}

}  // namespace

std::string OsProcessSource() {
  return "\nconst (\n\tsigInterrupt = " + std::to_string(SIGINT) + "\n\tsigKill = " + std::to_string(SIGKILL) +
         "\n)\n" + std::string(GoFile("os/process.go"));
}

std::vector<native::Fn> OsProcessFns() {
  return {
      {"environHost", EnvironHost, 0, 4},     {"pipe", Pipe, 0, 14},
      {"newFileHandle", NewFileHandle, 1, 4}, {"spawn", Spawn, 18, 9},
      {"procWait", ProcWait, 4, 8},           {"procSignal", ProcSignal, 5, 5},
      {"signalName", SignalName, 1, 3},       {"syscallSignal", SyscallSignal, 2, 2},
  };
}

}  // namespace gointerp::lib

namespace gointerp::lib {

native::Package ExecPackage() { return {"os/exec", std::string(GoFile("os/exec/exec.go")), {}}; }

}  // namespace gointerp::lib
