// ingest/throttle.h: the connection wrappers the entry writer writes through,
// and the shared token bucket that enforces a muxer's rate limit.
//
// `conn` is the connection interface of the entry writer: a network
// connection plus time-outs that run from the moment they are set. Two
// wrappers implement it:
//   - `fullSpeed` cuts every write into blocks of `blockSize` bytes and puts a
//     fresh write deadline (`writeTimeout` from now) on each block;
//   - `throttleConn` does the same with blocks of at most min(blockSize,
//     burst) bytes and, after each block, waits for as many tokens as bytes
//     were written from the `TokenBucket` that all throttled connections of
//     one muxer share (`parent`).
// A write time-out of 0 or less means 30 s and a block size of 0 or less
// 65536 bytes, both when a wrapper is made and on every write. The write
// deadline is cleared on every way out of a write.
//
// Thread safety: a wrapper is written by one thread at a time (the entry
// writer's lock); Read may run beside Write as on any connection; Close may
// come from any thread and ends a pending token wait at once. `TokenBucket`
// and `parent` are safe for concurrent use.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/net/conn.h"

namespace ingest {

inline constexpr core::Duration defaultFlushTimeout = 30 * core::Second;
inline constexpr int defaultWriteBlockSize = 65536;

// A token wait that could not be granted within its time limit.
inline const core::Error ErrTokenWaitTooLong{"rate: wait would exceed the write deadline"};
// A token request larger than the bucket can ever hold.
inline const core::Error ErrTokenBurstExceeded{"rate: request exceeds the bucket's burst"};

// A token bucket: refills at `rate` tokens per second, holds at most `rate`
// tokens and starts full. One token is one byte written.
class TokenBucket {
 public:
  // `rate` must be above 0.
  explicit TokenBucket(int64_t rate);

  int64_t Rate() const noexcept { return rate_; }

  // Takes `n` tokens, waiting for them while the bucket refills. Fails at
  // once, taking nothing, with ErrTokenBurstExceeded when n > rate and with
  // ErrTokenWaitTooLong when the tokens cannot be had before `limit`
  // (Deadline{}: no limit); with ctx.Err() when `ctx` ends during the wait
  // (the tokens are then given back). n <= 0 succeeds at once.
  core::Error Wait(const core::Context& ctx, int64_t n, core::Deadline limit);

 private:
  // Adds the tokens earned since the last refill (lock held).
  void refill(std::chrono::steady_clock::time_point now);

  const int64_t rate_;
  std::mutex mtx_;
  double tokens_;  // may go negative: tokens promised to waiting writers
  std::chrono::steady_clock::time_point last_;
};

// The connection as the entry writer uses it.
class conn : public core::net::Conn {
 public:
  // Read / write deadline at now + d.
  virtual core::Error SetReadTimeout(core::Duration d) = 0;
  virtual core::Error SetWriteTimeout(core::Duration d) = 0;
  // Remove the read / write deadline.
  virtual core::Error ClearReadTimeout() = 0;
  virtual core::Error ClearWriteTimeout() = 0;
  // The per-block write time-out (0 or less: 30 s); passed on to a wrapped
  // `conn`.
  virtual void SetFlushTimeout(core::Duration d) = 0;
};

// What both wrappers share: the wrapped connection, to which reads, the
// addresses and the deadlines pass unchanged, the time-outs as deadlines
// from now, and the write time-out and block size (0 or less: 30 s and
// 65536 bytes, when made and again on every write).
class connWrapper : public conn {
 public:
  core::Result<int64_t> Read(std::span<uint8_t> p) override { return c_->Read(p); }
  core::Error Close() override { return c_->Close(); }
  core::net::Addr LocalAddr() const override { return c_->LocalAddr(); }
  core::net::Addr RemoteAddr() const override { return c_->RemoteAddr(); }
  core::Error SetDeadline(core::Deadline t) override { return c_->SetDeadline(t); }
  core::Error SetReadDeadline(core::Deadline t) override { return c_->SetReadDeadline(t); }
  core::Error SetWriteDeadline(core::Deadline t) override { return c_->SetWriteDeadline(t); }
  core::Error SetReadTimeout(core::Duration d) override { return c_->SetReadDeadline(core::DeadlineAfter(d)); }
  core::Error SetWriteTimeout(core::Duration d) override { return c_->SetWriteDeadline(core::DeadlineAfter(d)); }
  core::Error ClearReadTimeout() override { return c_->SetReadDeadline(core::Deadline{}); }
  core::Error ClearWriteTimeout() override { return c_->SetWriteDeadline(core::Deadline{}); }

  core::Duration writeTimeout() const noexcept { return writeTimeout_; }
  int blockSize() const noexcept { return blockSize_; }
  // The wrapped connection.
  const std::shared_ptr<core::net::Conn>& wrapped() const noexcept { return c_; }

 protected:
  // `c` must not be null.
  connWrapper(std::shared_ptr<core::net::Conn> c, core::Duration writeTimeout, int blockSize);
  // Applies the defaults again (a time-out set to 0 since counts as 30 s).
  void refreshDefaults() noexcept;

  std::shared_ptr<core::net::Conn> c_;
  core::Duration writeTimeout_;
  int blockSize_;
};

// Writes at full speed in blocks, each with a fresh write deadline.
class fullSpeed final : public connWrapper {
 public:
  // `c` must not be null.
  fullSpeed(std::shared_ptr<core::net::Conn> c, core::Duration writeTimeout, int blockSize)
      : connWrapper(std::move(c), writeTimeout, blockSize) {}

  core::Result<int64_t> Write(std::span<const uint8_t> p) override;
  void SetFlushTimeout(core::Duration d) override { writeTimeout_ = d; }
};

// Writes in blocks of at most the burst, each charged to the shared bucket.
class throttleConn final : public connWrapper {
 public:
  // A bucket that is null or a burst of 0 or less writes as fullSpeed.
  throttleConn(std::shared_ptr<core::net::Conn> c, int64_t burst, std::shared_ptr<TokenBucket> lm,
               core::Duration writeTimeout, int blockSize);
  ~throttleConn() override;

  core::Result<int64_t> Write(std::span<const uint8_t> p) override;
  // Ends a pending token wait, then closes the wrapped connection.
  core::Error Close() override;
  // Stores the time-out and passes it on when the wrapped connection is a `conn`.
  void SetFlushTimeout(core::Duration d) override;

 private:
  int64_t burst_;
  std::shared_ptr<TokenBucket> lm_;
  core::Context ctx_;
  core::CancelFunc cancel_;
};

// The rate limit of one muxer, shared by all its throttled connections.
struct parent {
  int64_t burst = 0;
  std::shared_ptr<TokenBucket> lm;

  // A bucket of `rate` bytes per second (burst `rate`); rate must be above 0.
  static parent FromRate(int64_t rate);

  // A throttled wrapper around `c` with a fresh context of its own.
  std::shared_ptr<throttleConn> newThrottleConn(std::shared_ptr<core::net::Conn> c, core::Duration writeTimeout,
                                                int blockSize) const;
};

}  // namespace ingest
