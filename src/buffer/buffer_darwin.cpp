// buffer/buffer_darwin.cpp: reserving a new ring file's space on macOS
// (F_PREALLOCATE, then ftruncate to the size).
#include "buffer/buffer_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace buffer::internal {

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
