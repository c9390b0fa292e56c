// buffer/buffer_internal.h: the system calls behind Buffer (buffer_posix.cpp,
// and the space reservation in buffer_linux.cpp / buffer_darwin.cpp).
// Failures come back as "<call> <path>: <reason>".
#pragma once

#include <cstdint>
#include <string>

#include "core/error.h"

namespace buffer::internal {

// Whether `path` names nothing (ENOENT); another failure of the lookup is
// returned as the error.
core::Result<bool> missing(const std::string& path);
// Opens `path` for reading and writing, created when missing (0666 less the
// umask), close-on-exec.
core::Result<int> openFile(const std::string& path);
// Takes the exclusive lock of the open file without waiting: ErrLocked when
// another open file holds it.
core::Error lockFile(int fd, const std::string& path);
void unlockFile(int fd) noexcept;
core::Result<uint64_t> fileSize(int fd, const std::string& path);
// Empties the file.
core::Error emptyFile(int fd, const std::string& path);
// Empties the file, then gives it `cap` bytes whose blocks are reserved on
// the disk. On failure the file is left empty.
core::Error reserve(int fd, const std::string& path, uint64_t cap);
// Reads up to `n` bytes at offset 0; the count read.
core::Result<uint64_t> readHeader(int fd, const std::string& path, uint8_t* p, uint64_t n);
core::Result<uint8_t*> mapFile(int fd, const std::string& path, uint64_t len);
core::Error unmap(uint8_t* p, uint64_t len, const std::string& path);
core::Error syncMap(uint8_t* p, uint64_t len, const std::string& path);
core::Error closeFile(int fd, const std::string& path);

}  // namespace buffer::internal
