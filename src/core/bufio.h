// core/bufio.h: buffered byte streams (Go's bufio.Reader and bufio.Writer)
// and the read-full loop (Go's io.ReadFull).
//
// `BufReader` reads ahead from a `Reader` into a fixed buffer so that small
// reads and peeks do not each cost a call on the underlying stream.
// `BufWriter` gathers small writes into a fixed buffer and hands them on in
// large pieces. Neither owns the stream it wraps; the stream must outlive it
// (or be replaced with `Reset`).
//
// Errors of a `BufWriter` are sticky: once a write to the underlying writer
// failed (or wrote short), every later Write and Flush returns that same
// error and nothing more reaches the underlying writer, so a frame cut short
// by a failure can never be followed by further bytes. `Reset` clears it.
//
// Thread safety: a BufReader or BufWriter is used by one thread at a time.
// `ReadFull` is reentrant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/error.h"
#include "core/io.h"

namespace core {

inline const Error ErrBufferFull{"bufio: buffer full"};
inline const Error ErrNegativeCount{"bufio: negative count"};
// A reader that keeps returning no data and no error.
inline const Error ErrNoProgress{"multiple Read calls return no data or error"};
// A stream that claimed to move more bytes than it was given, or a negative count.
inline const Error ErrInvalidCount{"bufio: invalid count from underlying stream"};

// The default buffer size of BufReader and BufWriter.
inline constexpr size_t kDefaultBufSize = 4096;

// Reads exactly p.size() bytes (Go's io.ReadFull). Returns no error when all
// were read; ErrEOF when the stream ended before the first byte;
// ErrUnexpectedEOF when it ended after some but not all; ErrNoProgress after
// 100 reads in a row that returned nothing; any other error of the reader
// unchanged (a reader may hand bytes and an error at once: when those bytes
// complete `p` the error is dropped, as Go does).
Error ReadFull(Reader& r, std::span<uint8_t> p);

class BufReader final : public Reader {
 public:
  // A reader over `rd` (not owned, may be null until Reset) with a buffer of
  // `size` bytes (kDefaultBufSize when 0).
  explicit BufReader(Reader* rd, size_t size = kDefaultBufSize);

  // Reads up to p.size() bytes: from the buffer when it holds any, else with
  // at most one read of the underlying stream (straight into `p` when `p` is
  // at least as large as the buffer). At the end returns 0 and the stream's
  // error (ErrEOF).
  Result<int64_t> Read(std::span<uint8_t> p) override;

  // The next `n` bytes without consuming them. The view stays valid until the
  // next call on the reader. When fewer than `n` bytes can be had, returns
  // the bytes available and why: ErrBufferFull when n > Size(), else the
  // stream's error.
  Result<std::span<const uint8_t>> Peek(size_t n);

  // Skips `n` bytes; returns how many were skipped and, when fewer than `n`,
  // why.
  Result<size_t> Discard(size_t n);

  // Number of bytes that can be read from the buffer without touching the
  // underlying stream.
  size_t Buffered() const noexcept { return w_ - r_; }
  size_t Size() const noexcept { return buf_.size(); }

  // Drops the buffered bytes and any pending error and reads from `rd` from
  // now on; the buffer is kept.
  void Reset(Reader* rd) noexcept;

 private:
  // Reads once (retrying empty reads) to add bytes after the buffered ones.
  void fill();
  Error takeErr() noexcept;

  Reader* rd_;
  std::vector<uint8_t> buf_;
  size_t r_ = 0;  // read position
  size_t w_ = 0;  // write position
  Error err_;     // error of the last underlying read, not yet reported
};

class BufWriter final : public Writer {
 public:
  // A writer over `wr` (not owned, may be null until Reset) with a buffer of
  // `size` bytes (kDefaultBufSize when 0).
  explicit BufWriter(Writer* wr, size_t size = kDefaultBufSize);

  // Buffers `p`; whenever the buffer fills it is written out. A write larger
  // than the free space while the buffer is empty goes straight to the
  // underlying writer. Returns how many bytes of `p` were taken and, when
  // fewer than all, the (sticky) error.
  Result<int64_t> Write(std::span<const uint8_t> p) override;

  // Writes the buffered bytes out. A write-out that fails or writes short
  // (ErrShortWrite) makes the error sticky; unwritten bytes stay buffered but
  // are never sent.
  Error Flush();

  size_t Available() const noexcept { return buf_.size() - n_; }
  // The free part of the buffer, for a caller that encodes in place (empty
  // after an error); Commit(n) then takes the first n bytes written there
  // as buffered. Bytes written there without a Commit are not sent.
  std::span<uint8_t> AvailableBuffer() noexcept {
    if (err_) return {};
    return std::span<uint8_t>(buf_.data() + n_, buf_.size() - n_);
  }
  // n must not exceed what AvailableBuffer gave.
  void Commit(size_t n) noexcept { n_ += n; }
  size_t Buffered() const noexcept { return n_; }
  size_t Size() const noexcept { return buf_.size(); }
  // The sticky error, if any.
  const Error& Err() const noexcept { return err_; }

  // Drops the buffered bytes and the sticky error and writes to `wr` from
  // now on; the buffer is kept.
  void Reset(Writer* wr) noexcept;

 private:
  Writer* wr_;
  std::vector<uint8_t> buf_;
  size_t n_ = 0;
  Error err_;
};

}  // namespace core
