// Byte streams that misbehave on purpose, for the stream loops of codecs and
// protocol messages.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/io.h"

namespace testsupport {

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Hands out at most `chunk` bytes per read from a fixed buffer, then `atEnd`
// (EOF unless told otherwise; an empty error makes a read of 0 bytes without
// an error). Counts its reads.
class ChunkReader final : public core::Reader {
 public:
  ChunkReader(std::span<const uint8_t> src, size_t chunk, core::Error atEnd = core::ErrEOF)
      : src_(src.begin(), src.end()), chunk_(chunk), atEnd_(std::move(atEnd)) {}
  ChunkReader(std::vector<uint8_t>&& src, size_t chunk, core::Error atEnd = core::ErrEOF)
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

// Returns 0 bytes and no error forever.
class StuckReader final : public core::Reader {
 public:
  core::Result<int64_t> Read(std::span<uint8_t>) override { return {0, {}}; }
};

// Returns `n` bytes (zeros) together with an error on the first read.
class BytesAndErrorReader final : public core::Reader {
 public:
  explicit BytesAndErrorReader(core::Error err) : err_(std::move(err)) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    std::fill(p.begin(), p.end(), 0);
    return {static_cast<int64_t>(p.size()), err_};
  }

 private:
  core::Error err_;
};

// Repeats `pattern` without end and counts the bytes handed out.
class EndlessReader final : public core::Reader {
 public:
  explicit EndlessReader(std::vector<uint8_t> pattern) : pattern_(std::move(pattern)) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    for (uint8_t& b : p) {
      b = pattern_[pos_ % pattern_.size()];
      ++pos_;
    }
    return {static_cast<int64_t>(p.size()), {}};
  }
  uint64_t consumed() const { return pos_; }

 private:
  std::vector<uint8_t> pattern_;
  uint64_t pos_ = 0;
};

// Accepts at most `chunk` bytes per write into a buffer; after `limit` bytes
// in total it accepts nothing (0 bytes, no error), or fails with `err` when
// one is given.
class LimitedWriter final : public core::Writer {
 public:
  LimitedWriter(size_t chunk, size_t limit, core::Error err = {})
      : chunk_(chunk), limit_(limit), err_(std::move(err)) {}
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    const size_t room = limit_ - buf_.size();
    if (room == 0) return {0, err_};
    const size_t n = std::min({p.size(), chunk_, room});
    buf_.insert(buf_.end(), p.begin(), p.begin() + static_cast<ptrdiff_t>(n));
    return {static_cast<int64_t>(n), {}};
  }
  const std::vector<uint8_t>& bytes() const { return buf_; }

 private:
  std::vector<uint8_t> buf_;
  size_t chunk_;
  size_t limit_;
  core::Error err_;
};

// Behaves per call as its script says: writes all, half, nothing, or fails.
class ScriptWriter final : public core::Writer {
 public:
  enum class Mode { kAll, kShort, kZero, kFail };
  inline static const core::Error failure{"disk on fire"};

  explicit ScriptWriter(std::vector<Mode> script) : script_(std::move(script)) {}
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    const Mode m = calls_ < script_.size() ? script_[calls_] : Mode::kAll;
    ++calls_;
    size_t n = 0;
    switch (m) {
      case Mode::kAll:
        n = p.size();
        break;
      case Mode::kShort:
        n = p.size() / 2;
        break;
      case Mode::kZero:
        return {0, {}};
      case Mode::kFail:
        return {0, failure};
    }
    buf_.insert(buf_.end(), p.begin(), p.begin() + static_cast<ptrdiff_t>(n));
    return {static_cast<int64_t>(n), {}};
  }
  const std::vector<uint8_t>& bytes() const { return buf_; }

 private:
  std::vector<Mode> script_;
  size_t calls_ = 0;
  std::vector<uint8_t> buf_;
};

}  // namespace testsupport
