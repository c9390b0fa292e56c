// buffer/buffer.h: a first-in, first-out store of byte records in one file
// of fixed size, used as a ring.
//
// File layout (every integer an unsigned 64-bit little-endian number):
//
//   0   magic  "KESTRAVINEBUFER" and one zero byte
//   16  size   bytes taken by the stored records, length words included
//   24  woff   where the next record's length word goes, in [48, cap)
//   32  roff   where the oldest record's length word starts, in [48, cap]
//              (cap is read as 48)
//   40  cap    the size of the whole file, header included (at least 56)
//   48  ...    the records: an 8-byte length word n and n payload bytes
//              each; a record reaching cap continues at 48, the break may
//              fall anywhere, also inside the length word.
//
// The file is mapped into memory and changed in place; Sync forces the
// pages to the disk. While a Buffer is open it holds an exclusive lock on
// the open file that also conflicts with the POSIX record locks other
// programs take (Linux: an open file description lock; macOS: flock), so a
// second Open of the same file, in this process or another, fails with
// ErrLocked until Close, and so does a file another program has locked. A new file's space is
// reserved on the disk when it is made, so a full disk fails Open and never
// a later write into the mapping. Every header value is checked against the
// mapping before it is used: no file content makes an operation reach
// outside the mapping (a bad header or record length is ErrCorrupt).
//
// Thread safety: every operation holds the buffer's own lock for its whole
// run; one Buffer may be shared by several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/error.h"

namespace buffer {

inline const core::Error ErrNotOpen{"Not open"};
inline const core::Error ErrEmpty{"Empty file"};
inline const core::Error ErrCorrupt{"Corrupt"};
inline const core::Error ErrLocked{"File is already locked"};

// The 15 characters and a zero byte at the start of every file.
inline constexpr std::string_view kMagic{"KESTRAVINEBUFER\0", 16};
inline constexpr uint64_t kHeaderSize = 48;
// Bytes of a record besides its payload.
inline constexpr uint64_t kLengthSize = 8;
// The smallest capacity: the header and one length word.
inline constexpr uint64_t kMinCapacity = kHeaderSize + kLengthSize;

class Buffer {
 public:
  // Creates or reopens the file at `path`, locks and maps it.
  //  - A missing file, or one of size 0, is made new with `capacity` bytes
  //    (below 56: "Bad capacity"); its space is reserved on the disk (a
  //    failure, such as a full disk or a file size limit, is returned and
  //    leaves the file empty).
  //  - An existing file keeps its own capacity (the argument is ignored);
  //    a file shorter than 48 bytes gives "corrupted file header", a wrong
  //    magic, a header capacity other than the file size or a header that
  //    breaks the ranges above ErrCorrupt.
  //  - Another holder of the file: ErrLocked. Failures of the system calls
  //    come back as "<call> <path>: <reason>".
  static std::expected<std::unique_ptr<Buffer>, core::Error> Open(const std::string& path, uint64_t capacity);

  ~Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  // Appends one record, or fails without changing anything: a payload above
  // capacity - 56 gives "write exceeds file capacity", one above Free()
  // "write exceeds remaining available space".
  core::Error Insert(std::span<const uint8_t> b);
  core::Error Insert(std::string_view b) { return Insert(core::AsBytes(b)); }
  // Drops the oldest records, one at a time, until the payload fits, then
  // appends it. A payload above capacity - 56 fails before anything is
  // dropped; a failure while dropping ends the call with that error.
  core::Error InsertWithOverwrite(std::span<const uint8_t> b);
  core::Error InsertWithOverwrite(std::string_view b) { return InsertWithOverwrite(core::AsBytes(b)); }
  // A copy of the oldest record's payload, left in place; a nil Bytes and
  // no error when the buffer is empty.
  core::Result<core::Bytes> Peek();
  // As Peek, and the record is removed.
  core::Result<core::Bytes> Pop();
  // Bytes taken by the stored records (length words included); 0 once closed.
  uint64_t Size();
  // The longest payload that fits without dropping anything; 0 once closed.
  uint64_t Free();
  // Writes the mapping back to the file and waits for the disk.
  core::Error Sync();
  // Unlocks, unmaps and closes; does not write back first (the system's
  // own write-back does). Afterwards every operation gives ErrNotOpen.
  core::Error Close();

  // The file's capacity (the header's cap); 0 once closed.
  uint64_t Capacity();

 private:
  Buffer(std::string path, int fd, uint8_t* data, uint64_t cap) noexcept
      : path_(std::move(path)), fd_(fd), data_(data), cap_(cap) {}

  // The header fields, read from and written to the mapping.
  uint64_t hsize() const noexcept;
  uint64_t woff() const noexcept;
  uint64_t roff() const noexcept;
  void setSize(uint64_t v) noexcept;
  void setWoff(uint64_t v) noexcept;
  void setRoff(uint64_t v) noexcept;

  // ErrNotOpen when closed, ErrCorrupt when the header in the mapping is out
  // of range (another process changed the file). Lock held.
  core::Error check() const noexcept;
  uint64_t freeLocked() const noexcept;
  core::Error insertLocked(std::span<const uint8_t> b) noexcept;
  // The oldest record: copied out when `copy`, removed when `pop`.
  core::Result<core::Bytes> readLocked(bool pop, bool copy = true);
  // Copies between the ring and memory, continuing at 48 past cap.
  void ringWrite(uint64_t off, const uint8_t* p, uint64_t n) noexcept;
  void ringRead(uint64_t off, uint8_t* p, uint64_t n) const noexcept;

  std::mutex mu_;
  std::string path_;
  int fd_ = -1;
  uint8_t* data_ = nullptr;  // the mapping, cap_ bytes; null once closed
  uint64_t cap_ = 0;         // the mapping's length; the header's cap must equal it
};

}  // namespace buffer
