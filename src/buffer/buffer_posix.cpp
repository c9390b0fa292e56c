// buffer/buffer_posix.cpp: the ring file's system calls shared by Linux and
// macOS (open, fstat, pread, mmap, msync, munmap, close); the lock is in
// buffer_linux.cpp / buffer_darwin.cpp.
#include "buffer/buffer_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "buffer/buffer.h"

namespace buffer::internal {

// Stat follows symbolic links, so only an ENOENT answer counts as missing; any other failure
// returns false together with the error, and callers must check the error before trusting the
// flag.
core::Result<bool> missing(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return {false, {}};
  if (errno == ENOENT) return {true, {}};
  return {false, core::PathError("stat", path, errno)};
}

core::Result<int> openFile(const std::string& path) {
  int fd;
  do {
    // A path that does not exist is created here with size 0, and is then made new because its
    // size is 0.
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {-1, core::PathError("open", path, errno)};
  return {fd, {}};
}

core::Result<uint64_t> fileSize(int fd, const std::string& path) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return {0, core::PathError("stat", path, errno)};
  return {static_cast<uint64_t>(st.st_size), {}};
}

core::Error emptyFile(int fd, const std::string& path) {
  if (::ftruncate(fd, 0) != 0) return core::PathError("truncate", path, errno);
  return {};
}

// Each pread starts at offset `got`, so a short read just continues where it stopped. A return of
// 0 is the end of the file: a 30-byte file asked for 48 bytes gives 30 and no error, and the
// caller compares the count.
core::Result<uint64_t> readHeader(int fd, const std::string& path, uint8_t* p, uint64_t n) {
  uint64_t got = 0;
  while (got < n) {
    const ssize_t r = ::pread(fd, p + got, n - got, static_cast<off_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      return {got, core::PathError("read", path, errno)};
    }
    if (r == 0) break;
    got += static_cast<uint64_t>(r);
  }
  return {got, {}};
}

core::Result<uint8_t*> mapFile(int fd, const std::string& path, uint64_t len) {
  // A length that does not fit size_t cannot be mapped and is reported as ENOMEM before mmap is
  // tried.
  if (len > SIZE_MAX) return {nullptr, core::PathError("mmap", path, ENOMEM)};
  // MAP_SHARED makes stores into the mapping change the file itself, which Sync and other openers
  // rely on.
  void* p = ::mmap(nullptr, static_cast<size_t>(len), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) return {nullptr, core::PathError("mmap", path, errno)};
  return {static_cast<uint8_t*>(p), {}};
}

core::Error unmap(uint8_t* p, uint64_t len, const std::string& path) {
  if (::munmap(p, static_cast<size_t>(len)) != 0) return core::PathError("munmap", path, errno);
  return {};
}

core::Error syncMap(uint8_t* p, uint64_t len, const std::string& path) {
  // MS_SYNC returns only once the pages have been written.
  if (::msync(p, static_cast<size_t>(len), MS_SYNC) != 0) return core::PathError("msync", path, errno);
  return {};
}

core::Error closeFile(int fd, const std::string& path) {
  // The descriptor is gone after close whatever it returns: no retry.
  if (::close(fd) != 0 && errno != EINTR) return core::PathError("close", path, errno);
  return {};
}

}  // namespace buffer::internal
