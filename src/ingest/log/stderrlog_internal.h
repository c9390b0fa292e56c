// ingest/log/stderrlog_internal.h: the descriptor operations behind the
// standard-error logger, kept in one file (stderrlog_posix.cpp) so that the
// logger itself holds no platform calls. Private to ingest/log.
//
// Errors carry the failing call and the system's text ("open /x: ...").
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/error.h"
#include "core/io.h"

namespace ingest::log::internal {

// The process's standard-error descriptor.
inline constexpr int kStderrFd = 2;

// Opens `path` read-write, creating it with mode 0660 (before the umask) and
// truncating it; the descriptor is closed on exec.
core::Result<int> OpenTruncate(const std::string& path);

// A new descriptor (close-on-exec) for the open file of `fd`.
core::Result<int> Dup(int fd);

// Makes `to` refer to the open file of `from`.
core::Error Dup2(int from, int to);

// Points `fd` at "/dev/null" (write-only), so that the descriptor number
// stays taken and later writes to it are discarded.
core::Error PointAtDevNull(int fd);

core::Error Close(int fd);

// Writes all of `p` to `fd`, going on after short writes and EINTR; the
// bytes written and, when fewer than all, the error.
core::Result<int64_t> WriteAll(int fd, std::span<const uint8_t> p);

}  // namespace ingest::log::internal
