#include "ingest/log/stderrlog_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ingest::log::internal {
using core::SysError;

core::Result<int> OpenTruncate(const std::string& path) {
  // The umask applies to the new file's mode, as for any created file.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0660);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {-1, SysError("open " + path, errno)};
  return {fd, {}};
}

core::Result<int> Dup(int fd) {
  int nfd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (nfd < 0) return {-1, SysError("dup", errno)};
  return {nfd, {}};
}

core::Error Dup2(int from, int to) {
  int r;
  do {
    r = ::dup2(from, to);
  } while (r < 0 && errno == EINTR);
  if (r < 0) return SysError("dup2", errno);
  return {};
}

core::Error PointAtDevNull(int fd) {
  int nul;
  do {
    nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  } while (nul < 0 && errno == EINTR);
  if (nul < 0) return SysError("open /dev/null", errno);
  if (nul == fd) {
    // `fd` was closed already and the open took its number back; a
    // descriptor meant to stay open across exec loses close-on-exec.
    int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) (void)::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
    return {};
  }
  core::Error err = Dup2(nul, fd);
  ::close(nul);
  return err;
}

core::Error Close(int fd) {
  if (::close(fd) != 0) return SysError("close", errno);
  return {};
}

core::Result<int64_t> WriteAll(int fd, std::span<const uint8_t> p) {
  size_t done = 0;
  while (done < p.size()) {
    ssize_t n = ::write(fd, p.data() + done, p.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {static_cast<int64_t>(done), SysError("write", errno)};
    }
    if (n == 0) return {static_cast<int64_t>(done), core::ErrShortWrite};
    done += static_cast<size_t>(n);
  }
  return {static_cast<int64_t>(done), {}};
}

}  // namespace ingest::log::internal
