// bench/bench_util.h: small helpers the benchmark programs share: starting a
// child process, the CPU time in a struct rusage, a temporary directory, a
// made-up syslog line.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace bench {

// As a descriptor for Spawn: /dev/null (opened for writing in the child).
inline constexpr int kDevNull = -2;

// Starts args[0] (a path, not searched for) with `args` and the environment
// `envp`, its standard output on `outFd` and its standard error on `errFd`
// (-1: ours; kDevNull: /dev/null), closing `closeFd` in the child (-1: none).
// Returns the child's pid, or -1 with the reason in *why.
inline pid_t Spawn(std::vector<std::string> args, char** envp, int outFd, int errFd, int closeFd, std::string* why) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  auto redirect = [&fa](int fd, int to) {
    if (fd == kDevNull) {
      posix_spawn_file_actions_addopen(&fa, to, "/dev/null", O_WRONLY, 0);
    } else if (fd >= 0) {
      posix_spawn_file_actions_adddup2(&fa, fd, to);
    }
  };
  redirect(outFd, 1);
  redirect(errFd, 2);
  if (closeFd >= 0) posix_spawn_file_actions_addclose(&fa, closeFd);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) {
    *why = "cannot start " + args[0] + ": " + std::strerror(rc);
    return -1;
  }
  return pid;
}

// User plus system time in `ru`, in seconds.
inline double CpuSeconds(const struct rusage& ru) {
  auto sec = [](const timeval& tv) { return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6; };
  return sec(ru.ru_utime) + sec(ru.ru_stime);
}

// A fresh directory in the temporary directory ($TMPDIR, else /tmp), named
// `prefix` and a random suffix, removed with everything in it at
// destruction. path() is empty when it could not be made.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "varnetta-bench") {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string tmpl = (base / (prefix + ".XXXXXX")).string();
    if (::mkdtemp(tmpl.data()) != nullptr) path_ = std::move(tmpl);
  }
  ~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);  // best effort: nothing to do about a failure here
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Line i of a made-up sshd-like syslog stream: "... app[pid]: Accepted
// <what> for user uNNNN from 10.x.y.z port N ssh2: RSA SHA256:...", one in
// eight "Failed"; `what` is a word or two.
inline std::string SyslogLine(int i, const char* what) {
  static const char* const kApps[] = {"sshd", "cron", "kernel", "sudo", "systemd", "postfix", "nginx", "dhcpd"};
  char b[256];
  std::snprintf(b, sizeof b,
                "Dec %2d %02d:%02d:%02d mac-build-%02d %s[%d]: %s %s for user u%04d from 10.%d.%d.%d "
                "port %d ssh2: RSA SHA256:Qm9vT2ZmU2VjcmV0S2V5RmluZ2VycHJpbnQ%04d",
                1 + i % 28, i % 24, (i * 7) % 60, (i * 13) % 60, i % 16, kApps[i % 8], 1000 + i * 7,
                i % 8 == 0 ? "Failed" : "Accepted", what, i * 37 % 10000, i % 40, (i * 3) % 256, i % 256, 40000 + i, i);
  return b;
}

}  // namespace bench
