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
         "\n)\n" + R"go(
// The process's environment with the program's Setenv and Unsetenv
// changes, "key=value" each.
func Environ() []string {
	host := environHost()
	out := make([]string, 0, len(host)+len(env))
	seen := map[string]bool{}
	for _, kv := range host {
		k := kv
		for i := 0; i < len(kv); i++ {
			if kv[i] == '=' {
				k = kv[:i]
				break
			}
		}
		if v, ok := env[k]; ok {
			seen[k] = true
			if v != nil {
				out = append(out, k+"="+*v)
			}
			continue
		}
		out = append(out, kv)
	}
	var added []string
	for k, v := range env {
		if !seen[k] && v != nil {
			added = append(added, k+"="+*v)
		}
	}
	for i := 1; i < len(added); i++ {
		for j := i; j > 0 && added[j] < added[j-1]; j-- {
			added[j], added[j-1] = added[j-1], added[j]
		}
	}
	return append(out, added...)
}

func environHost() []string
func pipe() (r, w int, hr, hw []byte, msg string, kind int)
func newFileHandle(fd int) []byte
func spawn(path string, argv, envv []string, dir string, fds []int) (pid int, h []byte, msg string, kind int)
func procWait(h []byte) (status, code, sig int, exited, signaled, core bool, utime, stime int64)
func procSignal(h []byte, sig int) (done bool, msg string, kind int)
func signalName(sig int) string

// syscallSignal gives the number a syscall.Signal holds (ok false for
// another type).
func syscallSignal(sig Signal) (n int, ok bool)

// NewFile returns a new File with the given file descriptor and name; nil
// when fd is not a valid descriptor number.
func NewFile(fd uintptr, name string) *File {
	if int(fd) < 0 {
		return nil
	}
	return &File{name: name, fd: int(fd), h: newFileHandle(int(fd))}
}

// Pipe returns a connected pair of Files; reads from r return bytes
// written to w.
func Pipe() (r *File, w *File, err error) {
	rfd, wfd, hr, hw, msg, kind := pipe()
	if msg != "" {
		return nil, nil, &SyscallError{"pipe", &errno{msg, kind}}
	}
	return &File{name: "|0", fd: rfd, h: hr}, &File{name: "|1", fd: wfd, h: hw}, nil
}

// A Signal represents an operating system signal.
type Signal interface {
	String() string
	Signal() // to distinguish from other Stringers
}

type sysSignal int

func (s sysSignal) Signal() {}

func (s sysSignal) String() string { return signalName(int(s)) }

// The signals present on every system.
var (
	Interrupt Signal = sysSignal(sigInterrupt)
	Kill      Signal = sysSignal(sigKill)
)

// ErrProcessDone indicates a Process has finished.
var ErrProcessDone = errors.New("os: process already finished")

// Process stores the information about a process created by StartProcess.
type Process struct {
	Pid     int
	h       []byte // the child's handle (never a nil slice's: see started)
	started bool
	done    bool
	foreign bool // found by FindProcess, not started by the program
	// Closed when what the child wrote to a standard File given to it has
	// been copied there.
	copies []chan struct{}
}

// ProcAttr holds the attributes that will be applied to a new process
// started by StartProcess.
type ProcAttr struct {
	// Dir is the child's working directory (the caller's when empty).
	Dir string
	// Env is the child's environment ("key=value" each); nil: Environ().
	Env []string
	// Files are the child's descriptors 0, 1, 2, ... (nil: closed there).
	Files []*File
}

// The processes started and not waited for, kept until the program ends
// (when those still running are killed).
var liveProcs = map[*Process]bool{}

// StartProcess starts a new process with the program, arguments and
// attributes given.
func StartProcess(name string, argv []string, attr *ProcAttr) (*Process, error) {
	if attr == nil {
		attr = &ProcAttr{}
	}
	if attr.Dir != "" {
		if _, err := Stat(attr.Dir); err != nil {
			if pe, ok := err.(*PathError); ok {
				pe.Op = "chdir"
			}
			return nil, err
		}
	}
	envv := attr.Env
	if envv == nil {
		envv = Environ()
	}
	// The program's standard output and error are its host's to place: the
	// child writes to a pipe whose bytes are copied there.
	fds := make([]int, len(attr.Files))
	var copies []chan struct{}
	var childEnds []*File
	for i, f := range attr.Files {
		fds[i] = -1
		if f == nil || f.closed {
			continue
		}
		if f.std && f.fd != 0 {
			pr, pw, err := Pipe()
			if err != nil {
				return nil, err
			}
			fds[i] = pw.fd
			childEnds = append(childEnds, pw)
			done := make(chan struct{})
			copies = append(copies, done)
			go func(dst *File) {
				io.Copy(dst, pr)
				pr.Close()
				close(done)
			}(f)
			continue
		}
		fds[i] = f.fd
	}
	pid, h, msg, kind := spawn(name, argv, envv, attr.Dir, fds)
	for _, w := range childEnds {
		w.Close()
	}
	if msg != "" {
		return nil, &PathError{"fork/exec", name, &errno{msg, kind}}
	}
	p := &Process{Pid: pid, h: h, started: true, copies: copies}
	liveProcs[p] = true
	return p, nil
}

// Kill causes the Process to exit immediately.
func (p *Process) Kill() error {
	return p.Signal(Kill)
}

// Signal sends a signal to the Process.
func (p *Process) Signal(sig Signal) error {
	if p.Pid == -1 {
		return errors.New("os: process already released")
	}
	if p.foreign {
		return &errno{"operation not permitted", 3}
	}
	if p.Pid == 0 || !p.started {
		return errors.New("os: process not initialized")
	}
	n, ok := syscallSignal(sig)
	if s, own := sig.(sysSignal); own {
		n, ok = int(s), true
	}
	if !ok {
		return errors.New("os: unsupported signal type")
	}
	done, msg, kind := procSignal(p.h, n)
	if done {
		return ErrProcessDone
	}
	if msg != "" {
		return &errno{msg, kind}
	}
	return nil
}

// Wait waits for the Process to exit, and then returns a ProcessState
// describing its status and an error, if any.
func (p *Process) Wait() (*ProcessState, error) {
	if p.Pid == -1 {
		return nil, &errno{"invalid argument", 0}
	}
	if p.done || !p.started {
		return nil, &SyscallError{"wait", &errno{"no child processes", 0}}
	}
	status, code, sig, exited, signaled, core, utime, stime := procWait(p.h)
	for _, c := range p.copies {
		<-c
	}
	p.done = true
	delete(liveProcs, p)
	return &ProcessState{pid: p.Pid, status: status, code: code, sig: sig, exited: exited, signaled: signaled,
		core: core, utime: utime, stime: stime}, nil
}

// FindProcess looks for a running process by its pid. A program reaches
// only the processes it started: for such a child not waited for yet it
// gives a Process of the same child; for any other pid a Process that
// cannot be signalled ("operation not permitted", as the system answers
// for a process one may not signal) nor waited for (not a child).
func FindProcess(pid int) (*Process, error) {
	for p := range liveProcs {
		if p.Pid == pid && !p.done {
			return &Process{Pid: pid, h: p.h, started: true}, nil
		}
	}
	return &Process{Pid: pid, foreign: true}, nil
}

// Release releases any resources associated with the Process p.
func (p *Process) Release() error {
	if p == nil {
		return &errno{"invalid argument", 0}
	}
	p.Pid = -1
	return nil
}

// ProcessState stores information about a process, as reported by Wait.
type ProcessState struct {
	pid, status, code, sig    int
	exited, signaled, core    bool
	utime, stime              int64
}

// Pid returns the process id of the exited process.
func (p *ProcessState) Pid() int { return p.pid }

// Exited reports whether the program has exited.
func (p *ProcessState) Exited() bool { return p.exited }

// Success reports whether the program exited successfully.
func (p *ProcessState) Success() bool { return p.exited && p.code == 0 }

// ExitCode returns the exit code of the exited process, or -1 if the
// process hasn't exited or was terminated by a signal.
func (p *ProcessState) ExitCode() int {
	if p == nil {
		return -1
	}
	return p.code
}

// Sys returns the process's wait status (an int here).
func (p *ProcessState) Sys() any { return p.status }

// SysUsage returns nil: the usage is in UserTime and SystemTime.
func (p *ProcessState) SysUsage() any { return nil }

// UserTime returns the user CPU time of the exited process and its children.
func (p *ProcessState) UserTime() time.Duration { return time.Duration(p.utime) }

// SystemTime returns the system CPU time of the exited process and its children.
func (p *ProcessState) SystemTime() time.Duration { return time.Duration(p.stime) }

func (p *ProcessState) String() string {
	if p == nil {
		return "<nil>"
	}
	res := ""
	switch {
	case p.exited:
		res = "exit status " + itoa(p.code)
	case p.signaled:
		res = "signal: " + signalName(p.sig)
	}
	if p.core {
		res += " (core dumped)"
	}
	return res
}

func itoa(n int) string {
	if n == 0 {
		return "0"
	}
	neg := n < 0
	if neg {
		n = -n
	}
	var b [20]byte
	i := len(b)
	for n > 0 {
		i--
		b[i] = byte('0' + n%10)
		n /= 10
	}
	if neg {
		i--
		b[i] = '-'
	}
	return string(b[i:])
}
)go";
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
