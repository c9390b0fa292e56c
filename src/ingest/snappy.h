// ingest/snappy.h: the Snappy framing format (stream compression of the
// ingest protocol); its checksums are core/crc32c.h's.
//
// A framed stream is a sequence of chunks, each a type byte, a 24-bit
// little-endian length and that many bytes:
//   0xff  stream identifier: the 6 bytes "sNaPpY"; starts every stream and
//         may appear again (concatenated streams);
//   0x00  compressed data: the masked CRC-32C (u32) of the uncompressed data,
//         then a raw Snappy block of at most 65536 uncompressed bytes;
//   0x01  uncompressed data: the masked CRC-32C, then at most 65536 bytes;
//   0xfe  padding, and 0x80..0xfd skippable chunks: ignored;
//   0x02..0x7f reserved unskippable chunks: an error.
// The masked CRC is ((crc >> 15) | (crc << 17)) + 0xa282ead8.
//
// Thread safety: a SnappyWriter or SnappyReader is used by one thread at a
// time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/error.h"
#include "core/io.h"

namespace ingest {

inline const core::Error ErrSnappyCorrupt{"snappy: corrupt input"};
inline const core::Error ErrSnappyUnsupported{"snappy: unsupported input"};
inline const core::Error ErrSnappyWriterClosed{"snappy: Writer is closed"};

// Largest number of uncompressed bytes in one data chunk.
inline constexpr size_t kSnappyMaxBlockSize = 65536;

// Compresses into the framing format. Bytes are gathered up to
// kSnappyMaxBlockSize and written out as one chunk (compressed when that is
// smaller, else uncompressed) whenever a block is full, on Flush and on
// Close; the stream identifier goes before the first chunk. Each chunk is
// handed to the underlying writer in one write. Errors are sticky: after a
// failed write nothing more is written and every call returns that error.
class SnappyWriter final : public core::Writer {
 public:
  // `w` is not owned and must outlive the writer.
  explicit SnappyWriter(core::Writer* w);

  // Takes all of `p` (or fails with the sticky error).
  core::Result<int64_t> Write(std::span<const uint8_t> p) override;
  // Writes out the bytes gathered so far as a chunk (nothing when none are).
  core::Error Flush();
  // Flushes and closes; later writes give ErrSnappyWriterClosed. Does not
  // close the underlying writer. Closing again succeeds unless a write failed.
  core::Error Close();

 private:
  core::Error writeChunk(std::span<const uint8_t> block);

  core::Writer* w_;
  std::vector<uint8_t> ibuf_;  // uncompressed bytes not yet written
  std::vector<uint8_t> obuf_;  // one encoded chunk
  bool wroteHeader_ = false;
  bool closed_ = false;
  core::Error err_;
};

// Decompresses a framed stream. Validates the stream identifier, every
// chunk's type, length and CRC; a data chunk may hold at most
// kSnappyMaxBlockSize uncompressed bytes. Works with sources that return
// any number of bytes per read. A stream that ends between chunks ends
// with ErrEOF; one that ends inside a chunk, or any invalid chunk, gives
// ErrSnappyCorrupt (reserved chunk types: ErrSnappyUnsupported). Errors are
// sticky.
class SnappyReader final : public core::Reader {
 public:
  // `r` is not owned and must outlive the reader.
  explicit SnappyReader(core::Reader* r);

  core::Result<int64_t> Read(std::span<uint8_t> p) override;

 private:
  // Reads chunks until one yields data; sets err_ on failure or end.
  void nextChunk();
  // Reads exactly `p` from the source; `allowEOF` lets a clean end at the
  // first byte come back as ErrEOF (else it is corruption).
  bool readFull(std::span<uint8_t> p, bool allowEOF);
  bool discard(size_t n);

  core::Reader* r_;
  std::vector<uint8_t> buf_;      // chunk bytes as read
  std::vector<uint8_t> decoded_;  // uncompressed bytes of the current chunk
  size_t pos_ = 0;                // next unread byte of decoded_
  size_t len_ = 0;                // valid bytes of decoded_
  bool readHeader_ = false;
  core::Error err_;
};

}  // namespace ingest
