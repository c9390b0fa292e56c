// chancacher/store_internal.h: the cache directory and its files, below the
// typed queue of chancacher.h.
//
// A `Store` owns one cache directory while it holds the directory's lock:
// the lock file "lock", the two cache files "cache_a" (replayed first after
// a start) and "cache_b" (written first), and the temporaries of the start-up
// merge ("merge" and a random tail). It moves opaque payloads (one encoded
// value each); the typed layer encodes and decodes them.
//
// File format (all integers little-endian). A cache file is a stream header
// followed by records:
//
//   stream header, 12 bytes:  "VNCQ", u8 version (1), u8 codec id,
//                             u16 zero, u32 CRC-32 of the first 8 bytes
//   record header, 16 bytes:  "VNCr", u32 payload length,
//                             u32 CRC-32 of the payload,
//                             u32 CRC-32 of the first 12 header bytes
//   payload
//
// Both headers carry their own checksum, so a damaged length is never
// trusted: a record header that fails its check, or that claims more bytes
// than the file has left, is skipped one byte at a time until the next header
// that passes (resynchronisation); a record whose header passes but whose
// payload does not is skipped whole. Each damaged region is reported once and
// counted. A record cut short at the end of a file (a write interrupted by a
// crash) is dropped. A stream header of another version or codec stops the
// reading of that file without touching it (it is not ours to interpret).
// Nothing is allocated for a length before it has passed these checks.
//
// Thread safety: the replay side (ReadNext, EndPass) is used by one task; the
// write side (Append, Swap, Close, SyncAndClose) is serialised by the caller's
// lock; Swap also requires the replay side to be idle (the replay task calls
// it). Size and the counters may be read from any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "chancacher/errors.h"
#include "core/bytes.h"
#include "core/error.h"

namespace chancacher::internal {

inline constexpr uint8_t kFormatVersion = 1;
inline constexpr size_t kStreamHeaderSize = 12;
inline constexpr size_t kRecordHeaderSize = 16;
// Largest payload accepted from a file (and written to one).
inline constexpr uint32_t kMaxPayload = 0x7FFFFFFF;

inline constexpr const char* kCacheA = "cache_a";
inline constexpr const char* kCacheB = "cache_b";
inline constexpr const char* kLockName = "lock";
inline constexpr const char* kMergePrefix = "merge";

// No error when `path` is missing or a directory; "Cache Path %q is not a
// directory: %w" (wrapping ErrInvalidCachePath) for anything else; the
// lookup's own error when it fails otherwise.
core::Error CheckCachePath(const std::string& path);

// The 12-byte stream header for `codec`.
void PutStreamHeader(uint8_t* out, uint8_t codec) noexcept;
// Fills the 16-byte header at the front of `rec` for the payload after it.
void SealRecord(std::span<uint8_t> rec) noexcept;

// Called with a description of every problem met that loses or skips data
// (damaged records, failed writes). Must not block for long.
using ReportFn = std::function<void(const core::Error&)>;

// An open file with a running byte count (Go's fileCounter): writes add what
// they are given, reads subtract what they got.
struct FileCounter {
  int fd = -1;
  std::string path;
  std::atomic<int64_t> count{0};
};

// Reads records from a file from its current offset.
class RecordReader {
 public:
  enum class Status : uint8_t {
    kRecord,   // a payload was read
    kEnd,      // the end of the file (a cut-short tail is dropped and reported)
    kForeign,  // a stream of another version or codec: not read further
    kIOError,  // the file could not be read; the error was reported
  };

  RecordReader(uint8_t codec, ReportFn report);
  // Reads `f` from its current offset from now on; `f` must outlive the use.
  void Reset(FileCounter* f);
  // The next payload (a fresh buffer of its own).
  Status Next(core::Bytes& payload);
  // Damaged regions skipped so far.
  uint64_t Damaged() const noexcept { return damaged_.load(std::memory_order_relaxed); }

 private:
  // Makes at least `n` bytes available from pos_; false at the end of the file
  // or on a read error (io_err_ set).
  bool ensure(size_t n);
  // Skips `n` bytes of damage, reporting the start of a damaged run once.
  void skipDamage(size_t n, const char* what);

  const uint8_t codec_;
  ReportFn report_;
  FileCounter* f_ = nullptr;
  std::vector<uint8_t> buf_;
  size_t pos_ = 0;        // next unread byte in buf_
  size_t end_ = 0;        // end of valid bytes in buf_
  int64_t offset_ = 0;    // file offset of buf_[pos_]
  bool eof_ = false;
  bool io_err_ = false;
  bool in_damage_ = false;
  std::atomic<uint64_t> damaged_{0};
};

class Store {
 public:
  Store(uint8_t codec, ReportFn report);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Creates `dir` (mode 0750, with parents), takes its lock, removes merge
  // temporaries, folds "cache_b" into "cache_a" (a rename when "cache_a" is
  // empty, else a merge), and opens "cache_a" for replay and "cache_b" for
  // writing. The lock is taken before any file in the directory is touched,
  // so a directory in use by another process is left alone. Errors:
  // ErrCacheLocked when another holder has the lock; system errors; a merge
  // error (both files then stay as they were); ErrForeignCacheFile for a
  // file of another format. Nothing stays open or locked on failure.
  core::Error Open(const std::string& dir);
  bool IsOpen() const noexcept { return lock_fd_ >= 0; }

  // Appends one record to the write file. `rec` holds kRecordHeaderSize
  // bytes of room followed by the payload; the header is filled here.
  // Records are gathered in a write buffer and written out when it fills, on
  // Flush, Swap and close. Errors here: the store is closed, or the payload
  // is too large. A write-out that fails is undone (the file is cut back, so
  // it never holds a partial record followed by more records); the records
  // it carried are counted in Lost and reported.
  core::Error Append(std::vector<uint8_t>& rec);
  // Writes the buffered records out (see Append for failures).
  void Flush();
  bool Buffered() const noexcept { return !wbuf_.empty(); }
  // Records lost to failed write-outs.
  uint64_t Lost() const noexcept { return lost_.load(std::memory_order_relaxed); }

  // The next payload of the read file.
  RecordReader::Status ReadNext(core::Bytes& payload) { return reader_.Next(payload); }
  // Empties the read file after a whole pass and rewinds it.
  core::Error EndPass();
  // The write file becomes the read file (rewound) and the emptied read file
  // the write file, whose stream header is written with its first record.
  void Swap();

  // Flushes both files to stable storage, closes them and releases the lock;
  // the first error.
  core::Error SyncAndClose();
  // Closes both files and releases the lock.
  void Close();

  // Bytes in the read and the write file together.
  // (Summed over both slots, so that it never reads the role pointers, which
  // Swap changes.)
  int64_t Size() const noexcept {
    return files_[0].count.load(std::memory_order_relaxed) + files_[1].count.load(std::memory_order_relaxed);
  }
  bool WriteNonEmpty() const noexcept { return w_->count.load(std::memory_order_relaxed) > 0; }
  // Damaged regions skipped, at the start-up merge and in replay.
  uint64_t Damaged() const noexcept { return reader_.Damaged() + merge_damaged_.load(std::memory_order_relaxed); }

 private:
  core::Error foldFiles(const std::string& dir);
  core::Error merge(const std::string& dir);

  const uint8_t codec_;
  ReportFn report_;
  int lock_fd_ = -1;
  FileCounter files_[2];
  FileCounter* r_ = &files_[0];
  FileCounter* w_ = &files_[1];
  bool w_has_header_ = false;
  std::vector<uint8_t> wbuf_;      // records not yet written to w_
  uint64_t wbuf_records_ = 0;
  int64_t w_written_ = 0;          // bytes of w_ on disk
  std::atomic<uint64_t> lost_{0};
  std::atomic<uint64_t> merge_damaged_{0};
  RecordReader reader_;
};

}  // namespace chancacher::internal
