// buffer/buffer_linux.cpp: reserving a new ring file's space (ftruncate,
// posix_fallocate).
#include "buffer/buffer_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace buffer::internal {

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
