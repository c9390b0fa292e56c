// ingest/log/rotate/rotate.h: a log file that rolls into numbered history
// files.
//
// A `FileRotator` appends to one log file ("app.log"). When a write ends a
// line ("\n" or "\r") and the file has reached its size limit, the file is
// rolled: the history files app.1.log[.gz] ... are shifted one number up
// (those beyond the number to keep are removed), the current file becomes
// app.1.log, gzip-compressed into app.1.log.gz when compression is on, and a
// new empty app.log is opened. Only files named like the history of this log
// (base name, ".", a number, the log's extension, optionally ".gz") are ever
// moved or removed.
//
// The roll runs inside the write that completed the line. When a roll fails
// part way and leaves no open file, the next write opens the log file again
// (appending), so one failed roll does not silence the log for good.
//
// Thread safety: every operation takes the rotator's own lock; a write, the
// size test and the roll it causes happen under one hold. `Lock`, `TryLock`
// and `Unlock` expose that lock; do not call `Write` or `Close` while holding
// it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/io.h"

namespace ingest::log::rotate {

inline const core::Error ErrAlreadyClosed{"already closed"};
// Returned by Write after Close.
inline const core::Error ErrInvalid{"invalid argument"};

// The size limit used when OpenEx is given 0 or less: 4 MiB.
inline constexpr int64_t kDefaultMaxSize = 4 * 1024 * 1024;

class FileRotator : public core::Writer {
 public:
  // Opens (creating with `perm`, subject to the umask) the log file at
  // `path` for appending; its present size counts towards `maxSize`
  // (0 or less: 4 MiB). `maxHistory` history files are kept (0 counts as
  // 1); `compress` gzips rolled files. A file already at or above the limit
  // is rolled at once. Errors: "file path does not contain a filename",
  // "file extension required on path", the open error unchanged, "Failed to
  // detect filesize %w", "failed to rotate log file %s %w".
  static std::expected<std::unique_ptr<FileRotator>, core::Error> OpenEx(std::string_view path, mode_t perm,
                                                                         int64_t maxSize, uint64_t maxHistory,
                                                                         bool compress);
  ~FileRotator() override;
  FileRotator(const FileRotator&) = delete;
  FileRotator& operator=(const FileRotator&) = delete;

  // Appends all of `p`. On a write failure: the bytes written and the error
  // (no roll). Otherwise the count and the error of the roll it caused, if
  // any. After Close: 0 and ErrInvalid.
  core::Result<int64_t> Write(std::span<const uint8_t> p) override;
  core::Result<int64_t> Write(std::string_view s) {
    return Write(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
  }

  // Closes the file. ErrAlreadyClosed when it is not open.
  core::Error Close();

  void Lock() { mu_.lock(); }
  bool TryLock() { return mu_.try_lock(); }
  void Unlock() { mu_.unlock(); }

 private:
  FileRotator() = default;

  core::Error openFileNoLock();
  core::Error rotateNoLock();
  core::Error rotateHistoryNoLock();
  core::Error rollCurrentNoLock();

  std::mutex mu_;
  mode_t perm_ = 0;
  std::string pth_;
  std::string baseName_;
  int fout_ = -1;
  bool closed_ = false;  // Close was called: writes fail, nothing reopens
  int64_t currSize_ = 0;
  int64_t maxSize_ = 0;
  uint64_t maxHistory_ = 0;
  bool compress_ = false;
};

}  // namespace ingest::log::rotate
