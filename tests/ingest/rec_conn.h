// An in-memory connection for the entry writer's tests: records every write
// (its size, whether a fresh write deadline came before it) and can fail
// once a byte budget is spent.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "core/net/conn.h"

namespace ingest::testing {

inline const core::Error ErrRecBroken{"write: broken pipe"};

class RecConn final : public core::net::Conn {
 public:
  // Writes beyond `budget` bytes in total are cut short with ErrRecBroken
  // (negative: no limit).
  explicit RecConn(int64_t budget = -1) : budget_(budget) {}

  core::Result<int64_t> Read(std::span<uint8_t>) override { return {0, core::ErrEOF}; }
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    std::lock_guard lk(mu_);
    Rec r{p.size(), deadlineFresh_};
    deadlineFresh_ = false;
    writes.push_back(r);
    size_t n = p.size();
    core::Error err;
    if (budget_ >= 0) {
      const auto left = static_cast<size_t>(std::max<int64_t>(budget_ - static_cast<int64_t>(data.size()), 0));
      if (n > left) {
        n = left;
        err = ErrRecBroken;
      }
    }
    data.insert(data.end(), p.begin(), p.begin() + static_cast<ptrdiff_t>(n));
    cv_.notify_all();
    return {static_cast<int64_t>(n), err};
  }
  core::Error Close() override {
    std::lock_guard lk(mu_);
    ++closes;
    return {};
  }
  core::net::Addr LocalAddr() const override { return {}; }
  core::net::Addr RemoteAddr() const override { return {}; }
  core::Error SetDeadline(core::Deadline t) override {
    (void)SetReadDeadline(t);
    return SetWriteDeadline(t);
  }
  core::Error SetReadDeadline(core::Deadline) override { return {}; }
  core::Error SetWriteDeadline(core::Deadline t) override {
    std::lock_guard lk(mu_);
    writeDeadline = t;
    if (t != core::Deadline{}) deadlineFresh_ = true;
    return {};
  }

  // Waits until at least `n` writes were made.
  void WaitWrites(size_t n) {
    std::unique_lock lk(mu_);
    cv_.wait(lk, [&] { return writes.size() >= n; });
  }

  struct Rec {
    size_t size;
    bool freshDeadline;
  };
  std::vector<Rec> writes;
  std::vector<uint8_t> data;
  core::Deadline writeDeadline{};
  int closes = 0;

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  int64_t budget_;
  bool deadlineFresh_ = false;
};

}  // namespace ingest::testing
