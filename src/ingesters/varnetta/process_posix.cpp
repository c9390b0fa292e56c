#include "ingesters/varnetta/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "core/gofmt.h"
#include "core/signame.h"
#include "debug/dump.h"

extern char** environ;

// glibc closes the descriptors from 3 up in the child as a file action
// since 2.34.
#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 34)
#define VARNETTA_SPAWN_CLOSEFROM 1
#endif
#endif
#ifndef VARNETTA_SPAWN_CLOSEFROM
#define VARNETTA_SPAWN_CLOSEFROM 0
#endif

namespace ingesters::varnetta {

namespace {

// Pipes are made close-on-exec and children spawned under one lock, so a
// child started by one stream never inherits another stream's pipe ends
// (which would keep that stream's output open after its own child ended).
std::mutex& spawnMu() {
  static std::mutex mu;
  return mu;
}

// The size asked for the command's output pipe where it can be set; 1 MiB
// is the usual limit for unprivileged processes.
[[maybe_unused]] constexpr int kOutputPipeSize = 1 << 20;

core::Error makePipe(int& r, int& w) {
  int fds[2];
  if (::pipe(fds) != 0) return core::Error("pipe: " + core::ErrnoText(errno));
  for (int fd : fds) (void)::fcntl(fd, F_SETFD, FD_CLOEXEC);
  r = fds[0];
  w = fds[1];
  return {};
}

void closeFd(int& fd) noexcept {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Go's names for the signals a log command is likely to end with.
std::string signalName(int sig) {
  if (const char* meaning = core::SignalMeaning(sig)) return meaning;
  return core::Sprintf("signal %d", sig);
}

core::Error statusError(int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return {};
    return core::Error(core::Sprintf("exit status %d", WEXITSTATUS(status)));
  }
  if (WIFSIGNALED(status)) return core::Error("signal: " + signalName(WTERMSIG(status)));
  return core::Error(core::Sprintf("wait status %d", status));
}

}  // namespace

// Reads the child's standard output; a read that would block waits in poll
// for the pipe or for the wake-up of an ended context.
class childProcess::pipeReader final : public core::Reader {
 public:
  explicit pipeReader(childProcess& cp) : cp_(cp) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    if (p.empty()) return {0, {}};
    for (;;) {
      if (cp_.ctx_.Done()) return {0, cp_.ctx_.Err()};
      const ssize_t n = ::read(cp_.outR_, p.data(), p.size());
      if (n > 0) return {n, {}};
      if (n == 0) return {0, core::ErrEOF};
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return {0, core::Error("read |0: " + core::ErrnoText(errno))};
      struct pollfd fds[2] = {{cp_.outR_, POLLIN, 0}, {cp_.wakeR_, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0 && errno != EINTR) return {0, core::Error("poll: " + core::ErrnoText(errno))};
    }
  }

 private:
  childProcess& cp_;
};

childProcess::childProcess(const core::Context& ctx, std::string path, std::vector<std::string> args,
                           stderrSink onStderr, core::Duration waitDelay)
    : ctx_(ctx),
      path_(std::move(path)),
      args_(std::move(args)),
      onStderr_(std::move(onStderr)),
      waitDelay_(waitDelay),
      stdout_(std::make_unique<pipeReader>(*this)) {}

core::Result<std::unique_ptr<childProcess>> childProcess::Prepare(const core::Context& ctx, std::string path,
                                                                  std::vector<std::string> args, stderrSink onStderr,
                                                                  core::Duration waitDelay) {
  std::unique_ptr<childProcess> cp(
      new childProcess(ctx, std::move(path), std::move(args), std::move(onStderr), waitDelay));
  std::lock_guard lk(spawnMu());
  core::Error err = makePipe(cp->outR_, cp->outW_);
#if defined(F_SETPIPE_SZ)
  // A larger pipe for the output (Linux): fewer, larger reads and writes.
  // Refused above the system's limit for unprivileged processes; the
  // default size then stays, which works too.
  if (!err) (void)::fcntl(cp->outW_, F_SETPIPE_SZ, kOutputPipeSize);
#endif
  if (!err) err = makePipe(cp->errR_, cp->errW_);
  if (!err) err = makePipe(cp->wakeR_, cp->wakeW_);
  if (!err) err = makePipe(cp->quitR_, cp->quitW_);
  if (err) return {nullptr, err};
  for (int fd : {cp->outR_, cp->errR_, cp->wakeW_, cp->quitW_})
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  return {std::move(cp), {}};
}

core::Reader& childProcess::Stdout() noexcept { return *stdout_; }

childProcess::~childProcess() {
  if (pid_ > 0 && !waited_) {
    (void)Kill();  // nothing to report from a destructor
    (void)Wait();
  }
  onDone_.Reset();
  closeAll();
}

void childProcess::closeAll() noexcept {
  for (int* fd : {&outR_, &outW_, &errR_, &errW_, &wakeR_, &wakeW_, &quitR_, &quitW_}) closeFd(*fd);
}

void childProcess::wake() noexcept {
  const char b = 1;
  while (::write(wakeW_, &b, 1) < 0 && errno == EINTR) {
  }
}

core::Error childProcess::Start() {
  std::vector<char*> argv;
  argv.push_back(path_.data());
  for (auto& a : args_) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&fa);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, outW_, 1);
  posix_spawn_file_actions_adddup2(&fa, errW_, 2);
  // The child gets descriptors 0-2 only (on macOS through the spawn flag
  // below): a descriptor another thread opened without close-on-exec set at
  // once (a socket gets it after socket()) must not reach it.
#if VARNETTA_SPAWN_CLOSEFROM
  posix_spawn_file_actions_addclosefrom_np(&fa, 3);
#endif
  // The program ignores SIGPIPE and may block signals in some threads; the
  // child starts with the defaults.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2}) sigaddset(&defaults, sig);
  // The signal that takes thread stacks for dumps and crash reports.
  if (const int capture = debug::StackCaptureSignal(); capture > 0) sigaddset(&defaults, capture);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#if defined(__APPLE__)
  flags = static_cast<short>(flags | POSIX_SPAWN_CLOEXEC_DEFAULT);  // only what the file actions set up is inherited
#endif
  posix_spawnattr_setflags(&attr, flags);

  int rc;
  pid_t pid = 0;
  {
    std::lock_guard lk(spawnMu());
    rc = ::posix_spawn(&pid, path_.c_str(), &fa, &attr, argv.data(), environ);
  }
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return core::Error(core::Sprintf("fork/exec %s: %s", path_, core::ErrnoText(rc)));

  {
    std::lock_guard lk(mu_);
    pid_ = pid;
  }
  // The child holds the write ends now; ours would keep the pipes open.
  closeFd(outW_);
  closeFd(errW_);
  stderrTask_ = std::thread([this] { copyStderr(); });
  // An ended context kills the child at once and wakes a blocked reader.
  onDone_ = ctx_.OnDone([this] {
    (void)Kill();  // the child may have finished already
    wake();
  });
  return {};
}

void childProcess::copyStderr() {
  uint8_t buf[4096];
  for (;;) {
    const ssize_t n = ::read(errR_, buf, sizeof buf);
    if (n > 0) {
      if (onStderr_) onStderr_(std::span<const uint8_t>(buf, static_cast<size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      struct pollfd fds[2] = {{errR_, POLLIN, 0}, {quitR_, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
      if (fds[1].revents != 0) break;  // abandoned by Wait
      continue;
    }
    break;  // the end of the pipe, or a read error
  }
  std::lock_guard lk(doneMu_);
  stderrDone_ = true;
  stderrCv_.notify_all();
}

core::Error childProcess::Kill() {
  std::lock_guard lk(mu_);
  if (pid_ <= 0 || reaped_) return ErrProcessDone;
  if (::kill(pid_, SIGKILL) != 0) {
    if (errno == ESRCH) return ErrProcessDone;
    return core::Error("os: " + core::ErrnoText(errno));
  }
  return {};
}

core::Error childProcess::Wait() {
  if (pid_ <= 0 || waited_) return core::Error("exec: not started");
  waited_ = true;
  core::Error werr;
  // Wait for the exit without reaping, so that a concurrent Kill never
  // signals a process id the system has handed out again.
  siginfo_t si{};
  while (::waitid(P_PID, static_cast<id_t>(pid_), &si, WEXITED | WNOWAIT) != 0) {
    if (errno == EINTR) continue;
    werr = core::Error("wait: " + core::ErrnoText(errno));
    break;
  }
  int status = 0;
  {
    std::lock_guard lk(mu_);
    while (::waitpid(pid_, &status, 0) < 0) {
      if (errno == EINTR) continue;
      if (!werr) werr = core::Error("wait: " + core::ErrnoText(errno));
      break;
    }
    reaped_ = true;
  }
  onDone_.Reset();

  // The standard-error copy gets at most waitDelay after the exit: a
  // grandchild may hold the pipe open.
  bool done;
  {
    std::unique_lock lk(doneMu_);
    done =
        stderrCv_.wait_for(lk, std::chrono::nanoseconds(waitDelay_ > 0 ? waitDelay_ : 0), [&] { return stderrDone_; });
  }
  if (!done) {
    // Whatever still holds the pipe open, the copy ends now.
    const char b = 1;
    while (::write(quitW_, &b, 1) < 0 && errno == EINTR) {
    }
  }
  if (stderrTask_.joinable()) stderrTask_.join();
  if (!werr) werr = statusError(status);
  if (!werr && !done) werr = ErrWaitDelay;
  return werr;
}

}  // namespace ingesters::varnetta
