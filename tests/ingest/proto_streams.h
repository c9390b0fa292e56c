// Byte streams for the protocol tests: a reader that hands out a few bytes
// per call and a writer that takes at most a few bytes per call.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/io.h"

namespace ingest::testing {

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Hands out at most `chunk` bytes per read, then `atEnd`; counts the reads.
class ChunkReader final : public core::Reader {
 public:
  ChunkReader(std::vector<uint8_t> src, size_t chunk, core::Error atEnd = core::ErrEOF)
      : src_(std::move(src)), chunk_(chunk), atEnd_(std::move(atEnd)) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    ++reads;
    if (pos_ == src_.size()) return {0, atEnd_};
    const size_t n = std::min({p.size(), chunk_, src_.size() - pos_});
    std::memcpy(p.data(), src_.data() + pos_, n);
    pos_ += n;
    return {static_cast<int64_t>(n), {}};
  }
  size_t consumed() const { return pos_; }
  int reads = 0;

 private:
  std::vector<uint8_t> src_;
  size_t chunk_;
  core::Error atEnd_;
  size_t pos_ = 0;
};

// Takes at most `chunk` bytes per write, without an error (a short write).
class ShortWriter final : public core::Writer {
 public:
  explicit ShortWriter(size_t chunk) : chunk_(chunk) {}
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    const size_t n = std::min(p.size(), chunk_);
    data.insert(data.end(), p.begin(), p.begin() + static_cast<ptrdiff_t>(n));
    return {static_cast<int64_t>(n), {}};
  }
  std::vector<uint8_t> data;

 private:
  size_t chunk_;
};

}  // namespace ingest::testing
