#include "core/wakepipe.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace core {

static_assert(std::atomic<bool>::is_always_lock_free, "Notify runs in signal handlers");

bool SetNonblockCloexec(int fd) noexcept {
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl < 0 || ::fcntl(fd, F_SETFL, fl | O_NONBLOCK) < 0) return false;
  const int fdf = ::fcntl(fd, F_GETFD);
  return fdf >= 0 && ::fcntl(fd, F_SETFD, fdf | FD_CLOEXEC) >= 0;
}

WakeSlot::WakeSlot() {
  if (::pipe(fds_) != 0) {
    err_ = SysError("pipe", errno);
    fds_[0] = fds_[1] = -1;
    return;
  }
  if (!SetNonblockCloexec(fds_[0]) || !SetNonblockCloexec(fds_[1])) {
    err_ = SysError("fcntl", errno);
    ::close(fds_[0]);
    ::close(fds_[1]);
    fds_[0] = fds_[1] = -1;
  }
}

WakeSlot::~WakeSlot() {
  if (fds_[0] >= 0) ::close(fds_[0]);
  if (fds_[1] >= 0) ::close(fds_[1]);
}

bool WakeSlot::Notify() noexcept {
  if (pending_.exchange(true)) return false;
  const int saved = errno;
  const char b = 1;
  // The pipe holds at most a couple of bytes; a failed write loses nothing
  // that a later Notify would not bring again.
  (void)!::write(fds_[1], &b, 1);
  errno = saved;
  return true;
}

bool WakeSlot::Take() noexcept {
  // Clear first: a Notify between the two steps leaves its own byte behind
  // and stays pending, so it is taken on the next round.
  pending_.store(false);
  char b = 0;
  return ::read(fds_[0], &b, 1) == 1;
}

}  // namespace core
