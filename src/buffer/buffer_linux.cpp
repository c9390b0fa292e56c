// buffer/buffer_linux.cpp: the ring file's lock (an open file description
// record lock) and reserving a new file's space (ftruncate, posix_fallocate).
#include "buffer/buffer_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

#include "buffer/buffer.h"

namespace buffer::internal {

// An open file description lock on the whole file. Unlike flock, it
// conflicts with the POSIX record locks (fcntl F_SETLK, lockf) that other
// programs take on the file; unlike those, it belongs to the open file and
// not to the process, so a second open of the file in this process is
// refused too, and closing another descriptor of the file does not drop it.
core::Error lockFile(int fd, const std::string& path) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;  // the whole file, however it grows
  fl.l_pid = 0;  // required by F_OFD_SETLK
  while (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return ErrLocked;
    return core::PathError("lock", path, errno);
  }
  return {};
}

void unlockFile(int fd) noexcept {
  struct flock fl {};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_pid = 0;
  (void)::fcntl(fd, F_OFD_SETLK, &fl);
}

core::Error reserve(int fd, const std::string& path, uint64_t cap) {
  if (core::Error err = emptyFile(fd, path)) return err;
  if (cap > static_cast<uint64_t>(INT64_MAX)) return core::PathError("fallocate", path, EFBIG);
  // posix_fallocate returns its error number instead of setting errno.
  int e;
  do {
    e = ::posix_fallocate(fd, 0, static_cast<off_t>(cap));
  } while (e == EINTR);
  if (e != 0) {
    (void)emptyFile(fd, path);  // left empty: the next Open makes it new
    return core::PathError("fallocate", path, e);
  }
  return {};
}

}  // namespace buffer::internal
