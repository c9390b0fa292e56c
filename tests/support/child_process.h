// A child process for process-level tests: a built program run with given
// arguments and environment, both output streams collected.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// A running child with both output streams collected. It gets an empty
// environment apart from TMPDIR (when given) and the "NAME=value" pairs in
// `env`, so nothing of the test runner's environment leaks into it.
class Child {
 public:
  Child(const std::string& bin, const std::vector<std::string>& args, const std::string& tmpdir = "",
        const std::vector<std::string>& env = {}) {
    std::vector<std::string> all = {bin};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> vars = env;
    if (!tmpdir.empty()) vars.push_back("TMPDIR=" + tmpdir);
    std::vector<char*> envp;
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    int out[2], err[2];
    // Pipes are close-on-exec, made and forked under one lock: a child
    // started by another thread at the same time must not inherit this
    // child's write ends (its reader would wait for that other child too).
    static std::mutex forking;
    std::unique_lock lock(forking);
    if (!cloexecPipe(out) || !cloexecPipe(err)) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      ::close(out[0]);
      ::close(out[1]);
      ::close(err[0]);
      ::close(err[1]);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    lock.unlock();
    ::close(out[1]);
    ::close(err[1]);
    fds_[0] = out[0];
    fds_[1] = err[0];
  }
  ~Child() {
    if (pid_ > 0 && status_ == -2) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    for (int fd : fds_) {
      if (fd >= 0) ::close(fd);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  void Signal(int sig) { ::kill(pid_, sig); }
  // Whether the child has ended (without reaping it).
  bool Ended() const {
    siginfo_t si{};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &si, WEXITED | WNOHANG | WNOWAIT) != 0) return true;
    return si.si_pid != 0;
  }
  // Collects the rest of the output and returns the exit status (-1 when
  // ended by a signal).
  int Wait() {
    while (readSome(-1)) {
    }
    int ws = 0;
    ::waitpid(pid_, &ws, 0);
    status_ = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
    signal_ = WIFSIGNALED(ws) ? WTERMSIG(ws) : 0;
    return status_;
  }
  int TermSignal() const { return signal_; }

  std::string out, err;

 private:
  static bool cloexecPipe(int fds[2]) {
    if (::pipe(fds) != 0) return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
  }
  // One poll round; false once both streams ended.
  bool readSome(int timeoutMs) {
    struct pollfd p[2] = {{fds_[0], POLLIN, 0}, {fds_[1], POLLIN, 0}};
    if (fds_[0] < 0 && fds_[1] < 0) return false;
    const int n = ::poll(p, 2, timeoutMs);
    if (n <= 0) return n == 0;
    for (int i = 0; i < 2; ++i) {
      if (p[i].fd < 0 || p[i].revents == 0) continue;
      char buf[4096];
      const ssize_t r = ::read(p[i].fd, buf, sizeof buf);
      if (r <= 0) {
        ::close(fds_[i]);
        fds_[i] = -1;
        continue;
      }
      (i == 0 ? out : err).append(buf, static_cast<size_t>(r));
    }
    return true;
  }
  pid_t pid_ = -1;
  int fds_[2] = {-1, -1};
  int status_ = -2;
  int signal_ = 0;
};

// The runner's sanitizer settings ("ASAN_OPTIONS=..." and the like), as a
// Child's `env`: a test that starts many short programs sets them once for
// all of its children (CTest's ENVIRONMENT).
inline std::vector<std::string> SanitizerOptions() {
  std::vector<std::string> env;
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
    if (const char* v = std::getenv(name); v != nullptr) env.push_back(std::string(name) + "=" + v);
  }
  return env;
}

}  // namespace testsupport
