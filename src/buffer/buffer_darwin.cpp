// buffer/buffer_darwin.cpp: the ring file's lock and reserving a new file's
// space on macOS (F_PREALLOCATE, then ftruncate to the size).
#include "buffer/buffer_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>

#include "buffer/buffer.h"

namespace buffer::internal {

// flock belongs to the open file, not the process: a second open of the
// same file in this process conflicts too, and closing another descriptor
// of the file does not drop it. On macOS flock and POSIX record locks
// (fcntl F_SETLK, lockf) are kept in one list per file and conflict with
// each other, so programs that take record locks are kept out as well.
core::Error lockFile(int fd, const std::string& path) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK || errno == EAGAIN) return ErrLocked;
    return core::PathError("flock", path, errno);
  }
  return {};
}

void unlockFile(int fd) noexcept { (void)::flock(fd, LOCK_UN); }

core::Error reserve(int fd, const std::string& path, uint64_t cap) {
  if (core::Error err = emptyFile(fd, path)) return err;
  if (cap > static_cast<uint64_t>(INT64_MAX)) return core::PathError("fallocate", path, EFBIG);
  fstore_t fs{};
  fs.fst_flags = F_ALLOCATECONTIG | F_ALLOCATEALL;
  fs.fst_posmode = F_PEOFPOSMODE;
  fs.fst_offset = 0;
  fs.fst_length = static_cast<off_t>(cap);
  if (::fcntl(fd, F_PREALLOCATE, &fs) == -1) {
    // Contiguous space is a wish, not a need.
    fs.fst_flags = F_ALLOCATEALL;
    if (::fcntl(fd, F_PREALLOCATE, &fs) == -1) {
      const int e = errno;
      (void)emptyFile(fd, path);
      return core::PathError("fallocate", path, e);
    }
  }
  if (::ftruncate(fd, static_cast<off_t>(cap)) != 0) {
    const int e = errno;
    (void)emptyFile(fd, path);
    return core::PathError("truncate", path, e);
  }
  return {};
}

}  // namespace buffer::internal
