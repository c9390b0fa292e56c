// ipfix/wire_internal.h: big-endian reading and writing for the parser, the
// walker and the marshaller. Private to the ipfix library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ipfix::internal {

inline uint16_t BE16(const uint8_t* p) noexcept { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t BE32(const uint8_t* p) noexcept {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
inline void PutBE16(uint8_t* p, uint16_t v) noexcept {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}
inline void PutBE32(uint8_t* p, uint32_t v) noexcept {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// A reader over a byte range that remembers that it ran short. Reading an
// integer when too few bytes remain gives 0 and consumes nothing; taking n
// bytes when fewer remain takes all that remain. Either marks the reader
// short; callers check `Short()` where it matters.
class BoundedReader {
 public:
  explicit BoundedReader(std::span<const uint8_t> b) noexcept : p_(b.data()), end_(b.data() + b.size()) {}

  size_t Remaining() const noexcept { return static_cast<size_t>(end_ - p_); }
  bool Short() const noexcept { return short_; }
  const uint8_t* Pos() const noexcept { return p_; }

  uint8_t U8() noexcept {
    if (Remaining() < 1) return Fail();
    return *p_++;
  }
  uint16_t U16() noexcept {
    if (Remaining() < 2) return Fail();
    uint16_t v = BE16(p_);
    p_ += 2;
    return v;
  }
  uint32_t U32() noexcept {
    if (Remaining() < 4) return Fail();
    uint32_t v = BE32(p_);
    p_ += 4;
    return v;
  }
  std::span<const uint8_t> Take(size_t n) noexcept {
    if (Remaining() < n) {
      short_ = true;
      n = Remaining();
    }
    std::span<const uint8_t> s(p_, n);
    p_ += n;
    return s;
  }
  void SkipRest() noexcept { p_ = end_; }

 private:
  uint8_t Fail() noexcept {
    short_ = true;
    return 0;
  }
  const uint8_t* p_;
  const uint8_t* end_;
  bool short_ = false;
};

}  // namespace ipfix::internal
