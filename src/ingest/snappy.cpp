/*
 * Implements the framing format's writer and reader. SnappyWriter gathers caller bytes in ibuf_,
 * or takes whole kSnappyMaxBlockSize blocks straight from the caller. writeChunk encodes one block
 * into obuf_ and hands it to the underlying writer in a single call, with the stream identifier in
 * front on the first successful write. SnappyReader::Read serves bytes from decoded_ and calls
 * nextChunk once they run out. nextChunk reads chunks through readFull, skips identifier and
 * skippable chunks, and validates, decompresses and checksums data chunks into decoded_. Both
 * sides keep the first error in err_ and return it from every later call.
 */
#include "ingest/snappy.h"

#include <snappy.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "core/bufio.h"
#include "core/crc32c.h"

namespace ingest {

namespace {

// Rotates the CRC-32C right by 15 bits and adds the format's constant; callers always pass the
// uncompressed bytes.
uint32_t maskedCrc(std::span<const uint8_t> data) noexcept {
  const uint32_t c = core::Crc32c(data);
  return ((c >> 15) | (c << 17)) + 0xa282ead8;
}

constexpr uint8_t kChunkCompressed = 0x00;
constexpr uint8_t kChunkUncompressed = 0x01;
constexpr uint8_t kChunkPadding = 0xfe;
constexpr uint8_t kChunkStreamID = 0xff;
constexpr uint8_t kMagicBody[6] = {'s', 'N', 'a', 'P', 'p', 'Y'};
constexpr size_t kChecksumSize = 4;
constexpr size_t kChunkHeaderSize = 4;

}  // namespace

// ---- SnappyWriter ----------------------------------------------------------

SnappyWriter::SnappyWriter(core::Writer* w) : w_(w) {
  ibuf_.reserve(kSnappyMaxBlockSize);
  // Sized for the largest single write: the 10-byte identifier chunk, a data chunk header and
  // checksum, and a block's largest compressed form, so writeChunk never has to resize it.
  obuf_.resize(sizeof kMagicBody + kChunkHeaderSize + kChunkHeaderSize + kChecksumSize +
               snappy::MaxCompressedLength(kSnappyMaxBlockSize));
}

core::Error SnappyWriter::writeChunk(std::span<const uint8_t> block) {
  if (err_) return err_;
  size_t off = 0;
  // The identifier shares the first chunk's write; wroteHeader_ turns true only after a write
  // succeeds, and a failed write makes err_ sticky, so it is never sent twice.
  if (!wroteHeader_) {
    obuf_[0] = kChunkStreamID;
    obuf_[1] = sizeof kMagicBody;
    obuf_[2] = 0;
    obuf_[3] = 0;
    std::memcpy(obuf_.data() + 4, kMagicBody, sizeof kMagicBody);
    off = kChunkHeaderSize + sizeof kMagicBody;
  }
  uint8_t* head = obuf_.data() + off;
  uint8_t* body = head + kChunkHeaderSize + kChecksumSize;
  size_t compressed = 0;
  snappy::RawCompress(reinterpret_cast<const char*>(block.data()), block.size(), reinterpret_cast<char*>(body),
                      &compressed);
  uint8_t type = kChunkCompressed;
  size_t bodyLen = compressed;
  // When compression does not shrink the block, the block is stored as is over the compressed
  // bytes in body.
  if (compressed >= block.size()) {
    type = kChunkUncompressed;
    bodyLen = block.size();
    std::memcpy(body, block.data(), block.size());
  }
  const size_t chunkLen = kChecksumSize + bodyLen;
  head[0] = type;
  // 24-bit little-endian length of checksum plus body; e.g. a stored 65536-byte block gives 65540,
  // the bytes 04 00 01.
  head[1] = static_cast<uint8_t>(chunkLen);
  head[2] = static_cast<uint8_t>(chunkLen >> 8);
  head[3] = static_cast<uint8_t>(chunkLen >> 16);
  core::PutU32(head + kChunkHeaderSize, maskedCrc(block));
  const size_t total = off + kChunkHeaderSize + chunkLen;
  auto [n, err] = w_->Write(std::span<const uint8_t>(obuf_.data(), total));
  // A short write with no error still fails, and either failure becomes sticky, so no chunk can
  // follow a partial one.
  if (!err && n != static_cast<int64_t>(total)) err = core::ErrShortWrite;
  if (err) {
    err_ = err;
    return err;
  }
  wroteHeader_ = true;
  return {};
}

core::Result<int64_t> SnappyWriter::Write(std::span<const uint8_t> p) {
  if (err_) return {0, err_};
  if (closed_) return {0, ErrSnappyWriterClosed};
  int64_t taken = 0;
  while (!p.empty()) {
    // With nothing gathered and a full block offered, the block is compressed in place and the
    // copy into ibuf_ is skipped. E.g. 140000 bytes into an empty writer: two direct chunks of
    // 65536, then 8928 bytes gathered.
    if (ibuf_.empty() && p.size() >= kSnappyMaxBlockSize) {
      // A whole block straight from the caller's bytes.
      if (core::Error err = writeChunk(p.first(kSnappyMaxBlockSize))) return {taken, err};
      p = p.subspan(kSnappyMaxBlockSize);
      taken += static_cast<int64_t>(kSnappyMaxBlockSize);
      continue;
    }
    // Tops ibuf_ up to one block; e.g. with 100 bytes held and 70000 offered, 65436 are taken and
    // flushed as a full block, and the other 4564 are gathered on the next pass.
    const size_t n = std::min(p.size(), kSnappyMaxBlockSize - ibuf_.size());
    ibuf_.insert(ibuf_.end(), p.begin(), p.begin() + static_cast<ptrdiff_t>(n));
    p = p.subspan(n);
    taken += static_cast<int64_t>(n);
    if (ibuf_.size() == kSnappyMaxBlockSize) {
      if (core::Error err = Flush()) return {taken, err};
    }
  }
  return {taken, {}};
}

core::Error SnappyWriter::Flush() {
  if (err_) return err_;
  if (closed_) return ErrSnappyWriterClosed;
  if (ibuf_.empty()) return {};
  core::Error err = writeChunk(ibuf_);
  // Cleared whether or not the write succeeded; on failure err_ already holds the error.
  ibuf_.clear();
  return err;
}

core::Error SnappyWriter::Close() {
  // A repeated Close succeeds when the only sticky error is the one the first Close set, and
  // otherwise returns the write failure.
  if (closed_) return core::Is(err_, ErrSnappyWriterClosed) ? core::Error() : err_;
  core::Error err = Flush();
  closed_ = true;
  if (!err_) err_ = ErrSnappyWriterClosed;
  return err;
}

// ---- SnappyReader ----------------------------------------------------------

SnappyReader::SnappyReader(core::Reader* r) : r_(r), decoded_(kSnappyMaxBlockSize) {}

bool SnappyReader::readFull(std::span<uint8_t> p, bool allowEOF) {
  core::Error err = core::ReadFull(*r_, p);
  if (!err) return true;
  // ErrUnexpectedEOF, or ErrEOF once a chunk has begun, means the stream stopped inside a chunk
  // and is recorded as corruption; a clean ErrEOF at a boundary and any other source error are
  // kept as they are.
  if ((core::Is(err, core::ErrEOF) && !allowEOF) || core::Is(err, core::ErrUnexpectedEOF)) {
    err_ = ErrSnappyCorrupt;
  } else {
    err_ = err;
  }
  return false;
}

bool SnappyReader::discard(size_t n) {
  // Skipped bodies pass through a 4096-byte stack buffer, so a skippable chunk of up to 2^24 - 1
  // bytes needs no allocation.
  uint8_t scratch[4096];
  while (n > 0) {
    const size_t k = std::min(n, sizeof scratch);
    if (!readFull(std::span(scratch, k), false)) return false;
    n -= k;
  }
  return true;
}

void SnappyReader::nextChunk() {
  // Largest chunk body of a data chunk: the checksum and a block of at most
  // kSnappyMaxBlockSize bytes, compressed (which may grow it a little).
  static const size_t kMaxDataChunk = kChecksumSize + snappy::MaxCompressedLength(kSnappyMaxBlockSize);
  while (!err_) {
    uint8_t h[kChunkHeaderSize];
    if (!readFull(h, true)) return;
    const uint8_t type = h[0];
    const size_t len = static_cast<size_t>(h[1]) | static_cast<size_t>(h[2]) << 8 | static_cast<size_t>(h[3]) << 16;

    // Identifiers may recur where streams were concatenated; each one is checked and the loop goes
    // on.
    if (type == kChunkStreamID) {
      if (len != sizeof kMagicBody) {
        err_ = ErrSnappyCorrupt;
        return;
      }
      uint8_t body[sizeof kMagicBody];
      if (!readFull(body, false)) return;
      if (std::memcmp(body, kMagicBody, sizeof kMagicBody) != 0) {
        err_ = ErrSnappyCorrupt;
        return;
      }
      readHeader_ = true;
      continue;
    }
    // Any other chunk before the first identifier is corruption.
    if (!readHeader_) {
      err_ = ErrSnappyCorrupt;
      return;
    }
    if (type == kChunkCompressed || type == kChunkUncompressed) {
      // These bounds cap buf_ and ensure a stored body fits decoded_; e.g. an uncompressed chunk
      // may be at most 65540 bytes, 4 of checksum and 65536 of data.
      const size_t limit = type == kChunkCompressed ? kMaxDataChunk : kChecksumSize + kSnappyMaxBlockSize;
      if (len < kChecksumSize || len > limit) {
        err_ = ErrSnappyCorrupt;
        return;
      }
      buf_.resize(len);
      if (!readFull(buf_, false)) return;
      const uint32_t want = core::GetU32(buf_.data());
      const char* body = reinterpret_cast<const char*>(buf_.data() + kChecksumSize);
      const size_t bodyLen = len - kChecksumSize;
      size_t n = bodyLen;
      if (type == kChunkCompressed) {
        // The declared length is checked against the block limit before RawUncompress writes into
        // decoded_, which holds exactly kSnappyMaxBlockSize bytes.
        if (!snappy::GetUncompressedLength(body, bodyLen, &n) || n > kSnappyMaxBlockSize ||
            !snappy::RawUncompress(body, bodyLen, reinterpret_cast<char*>(decoded_.data()))) {
          err_ = ErrSnappyCorrupt;
          return;
        }
      } else {
        std::memcpy(decoded_.data(), body, bodyLen);
      }
      if (maskedCrc(std::span<const uint8_t>(decoded_.data(), n)) != want) {
        err_ = ErrSnappyCorrupt;
        return;
      }
      pos_ = 0;
      len_ = n;
      // An empty data chunk passes its checksum but yields nothing, so the loop reads on.
      if (n > 0) return;
      continue;
    }
    // Only 0x02..0x7f reach this test, since types 0x00, 0x01 and 0xff were handled above.
    if (type <= 0x7f) {
      // Reserved unskippable chunk.
      err_ = ErrSnappyUnsupported;
      return;
    }
    // Padding or a reserved skippable chunk.
    static_assert(kChunkPadding > 0x7f);
    if (!discard(len)) return;
  }
}

core::Result<int64_t> SnappyReader::Read(std::span<uint8_t> p) {
  // An empty request returns 0 without reading or reporting a pending error.
  if (p.empty()) return {0, {}};
  if (pos_ == len_) {
    if (err_) return {0, err_};
    nextChunk();
    // No data arrived, so err_ is set: ErrEOF at a clean end, or the failure.
    if (pos_ == len_) return {0, err_};
  }
  const size_t n = std::min(p.size(), len_ - pos_);
  std::memcpy(p.data(), decoded_.data() + pos_, n);
  pos_ += n;
  return {static_cast<int64_t>(n), {}};
}

}  // namespace ingest
