// core/io.h: byte streams (Go's io.Reader and io.Writer) and little-endian
// helpers.
//
// A `Writer` or `Reader` may move fewer bytes than asked; callers that need
// all of them loop. Implementations say themselves which threads may call them.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"

namespace core {

inline const Error ErrEOF{"EOF"};
inline const Error ErrUnexpectedEOF{"unexpected EOF"};
inline const Error ErrShortWrite{"short write"};

class Writer {
 public:
  virtual ~Writer() = default;
  // Writes up to p.size() bytes; returns how many were written and, when
  // fewer than all, why.
  virtual Result<int64_t> Write(std::span<const uint8_t> p) = 0;
};

class Reader {
 public:
  virtual ~Reader() = default;
  // Reads up to p.size() bytes into p; returns how many were read. At the end
  // of the stream it returns 0 and ErrEOF (it may also return bytes together
  // with an error).
  virtual Result<int64_t> Read(std::span<uint8_t> p) = 0;
};

// A Writer that appends to a growing in-memory buffer.
class BufferWriter final : public Writer {
 public:
  Result<int64_t> Write(std::span<const uint8_t> p) override {
    buf_.insert(buf_.end(), p.begin(), p.end());
    return {static_cast<int64_t>(p.size()), {}};
  }
  const std::vector<uint8_t>& bytes() const noexcept { return buf_; }
  void Reset() noexcept { buf_.clear(); }

 private:
  std::vector<uint8_t> buf_;
};

// A Reader over a fixed span of bytes, which must outlive it.
class SpanReader final : public Reader {
 public:
  explicit SpanReader(std::span<const uint8_t> src) noexcept : src_(src) {}
  Result<int64_t> Read(std::span<uint8_t> p) override {
    if (src_.empty()) return {0, p.empty() ? Error() : ErrEOF};
    size_t n = p.size() < src_.size() ? p.size() : src_.size();
    if (n > 0) std::memcpy(p.data(), src_.data(), n);
    src_ = src_.subspan(n);
    return {static_cast<int64_t>(n), {}};
  }
  size_t remaining() const noexcept { return src_.size(); }

 private:
  std::span<const uint8_t> src_;
};

// Little-endian integers at the front of a buffer, which the caller
// guarantees is long enough.
inline uint16_t GetU16(const uint8_t* p) noexcept { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t GetU32(const uint8_t* p) noexcept {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
inline uint64_t GetU64(const uint8_t* p) noexcept {
  return static_cast<uint64_t>(GetU32(p)) | (static_cast<uint64_t>(GetU32(p + 4)) << 32);
}
inline void PutU16(uint8_t* p, uint16_t v) noexcept {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutU32(uint8_t* p, uint32_t v) noexcept {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
inline void PutU64(uint8_t* p, uint64_t v) noexcept {
  PutU32(p, static_cast<uint32_t>(v));
  PutU32(p + 4, static_cast<uint32_t>(v >> 32));
}

}  // namespace core
