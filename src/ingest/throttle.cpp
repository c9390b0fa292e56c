/*
 * Implements the shared token bucket and the two write wrappers. Both wrappers send a write
 * through writeBlocks, which cuts the buffer into blocks, sets a fresh deadline before each block
 * and calls a hook after it. fullSpeed's hook does nothing, while throttleConn's hook takes as
 * many tokens as bytes were written from the bucket that parent hands to every wrapper it makes.
 * Each Write first calls refreshDefaults, so a time-out set to 0 after construction falls back to
 * the default. A throttled wrapper owns a cancellable context, and Close or the destructor cancels
 * it to end a token wait.
 */
#include "ingest/throttle.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace ingest {

namespace {

using Clock = std::chrono::steady_clock;

// For example 0 or -5 s gives defaultFlushTimeout, and 10 s stays 10 s.
core::Duration effectiveTimeout(core::Duration d) noexcept { return d <= 0 ? defaultFlushTimeout : d; }
int effectiveBlockSize(int n) noexcept { return n <= 0 ? defaultWriteBlockSize : n; }

// Writes `p` to `c` in blocks of at most `block` bytes, each under a fresh
// write deadline; after each block `after` (if set) is called with the byte
// count just written and may end the write with an error. The write deadline
// is cleared on every way out.
template <class After>
core::Result<int64_t> writeBlocks(core::net::Conn& c, std::span<const uint8_t> p, core::Duration timeout, size_t block,
                                  After&& after) {
  int64_t written = 0;
  core::Error err;
  // A short write without an error does not end the loop; the next block starts at the new offset.
  while (static_cast<size_t>(written) < p.size()) {
    if (core::Error e = c.SetWriteDeadline(core::DeadlineAfter(timeout))) {
      err = e;
      break;
    }
    const size_t n = std::min(block, p.size() - static_cast<size_t>(written));
    auto [w, werr] = c.Write(p.subspan(static_cast<size_t>(written), n));
    // Only positive counts are added, so a failed write never lowers the total returned.
    if (w > 0) written += w;
    if (werr) {
      err = werr;
      break;
    }
    // The hook gets the bytes that actually went out, so the throttle charges what was written,
    // not the block size.
    if (core::Error e = after(w)) {
      err = e;
      break;
    }
  }
  // A deadline left set would time out later, unrelated calls; its own
  // failure only matters when the write itself went well.
  core::Error cerr = c.SetWriteDeadline(core::Deadline{});
  if (!err) err = cerr;
  return {written, err};
}

}  // namespace

// ---- TokenBucket -------------------------------------------------------------

TokenBucket::TokenBucket(int64_t rate)
    : rate_(rate > 0 ? rate : 1), tokens_(static_cast<double>(rate_)), last_(Clock::now()) {}

void TokenBucket::refill(Clock::time_point now) {
  // A clock that has not moved earns nothing, and last_ stays at the later time.
  if (now <= last_) return;
  const double secs = std::chrono::duration<double>(now - last_).count();
  // The bucket never holds more than one second of tokens: at rate 1000 with 200 tokens, 0.5 s
  // idle gives min(1000, 700) = 700.
  tokens_ = std::min(static_cast<double>(rate_), tokens_ + secs * static_cast<double>(rate_));
  last_ = now;
}

core::Error TokenBucket::Wait(const core::Context& ctx, int64_t n, core::Deadline limit) {
  if (n <= 0) return {};
  // A bucket capped at rate could never hold n > rate tokens, so the wait would never end.
  if (n > rate_) return ErrTokenBurstExceeded;
  if (core::Error err = ctx.Err()) return err;
  Clock::time_point ready;
  {
    std::lock_guard lk(mtx_);
    const auto now = Clock::now();
    refill(now);
    // Worked case: rate 1000, 200 tokens, n 500 gives left -300, so the wait is 300/1000 = 0.3 s.
    const double left = tokens_ - static_cast<double>(n);
    if (left >= 0) {
      tokens_ = left;
      return {};
    }
    const auto wait =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(-left / static_cast<double>(rate_)));
    ready = now + wait;
    // Checked before the reservation, so a refused request leaves tokens_ unchanged.
    if (limit != core::Deadline{} && ready > limit) return ErrTokenWaitTooLong;
    // Reserve the tokens now, so that writers waiting together are served
    // in the order they asked.
    tokens_ = left;
  }
  // A true result is handled as the context ending early: the n reserved tokens go back (capped at
  // rate) and the context's error is returned.
  if (ctx.WaitUntil(ready)) {
    std::lock_guard lk(mtx_);
    refill(Clock::now());
    tokens_ = std::min(static_cast<double>(rate_), tokens_ + static_cast<double>(n));
    return ctx.Err();
  }
  // On a normal wake-up the reserved tokens stay spent; refill later brings the balance back up
  // from below zero.
  return {};
}

// ---- connWrapper, fullSpeed -------------------------------------------------------

connWrapper::connWrapper(std::shared_ptr<core::net::Conn> c, core::Duration writeTimeout, int blockSize)
    : c_(std::move(c)), writeTimeout_(effectiveTimeout(writeTimeout)), blockSize_(effectiveBlockSize(blockSize)) {}

void connWrapper::refreshDefaults() noexcept {
  writeTimeout_ = effectiveTimeout(writeTimeout_);
  blockSize_ = effectiveBlockSize(blockSize_);
}

core::Result<int64_t> fullSpeed::Write(std::span<const uint8_t> p) {
  refreshDefaults();
  // The hook always succeeds, so only deadline or write errors end the loop.
  return writeBlocks(*c_, p, writeTimeout_, static_cast<size_t>(blockSize_), [](int64_t) { return core::Error{}; });
}

// ---- throttleConn ----------------------------------------------------------------

throttleConn::throttleConn(std::shared_ptr<core::net::Conn> c, int64_t burst, std::shared_ptr<TokenBucket> lm,
                           core::Duration writeTimeout, int blockSize)
    : connWrapper(std::move(c), writeTimeout, blockSize), burst_(burst), lm_(std::move(lm)) {
  // The context is the wrapper's own, so cancelling it ends only this connection's token waits.
  std::tie(ctx_, cancel_) = core::WithCancel(core::Context::Background());
}

throttleConn::~throttleConn() { cancel_(); }

core::Result<int64_t> throttleConn::Write(std::span<const uint8_t> p) {
  refreshDefaults();
  // Without a bucket or a positive burst there is nothing to charge, and the write runs as
  // fullSpeed's.
  if (!lm_ || burst_ <= 0) {
    return writeBlocks(*c_, p, writeTimeout_, static_cast<size_t>(blockSize_), [](int64_t) { return core::Error{}; });
  }
  // Capping the block at the burst keeps each token request at or below it; with FromRate's burst
  // equal to the rate, Wait never gets ErrTokenBurstExceeded. Block size 65536 and burst 10000
  // give 10000-byte blocks.
  const size_t block = static_cast<size_t>(std::min<int64_t>(blockSize_, burst_));
  // Each token wait may last at most one write time-out from the end of its block, or the write
  // ends with ErrTokenWaitTooLong.
  const core::Duration timeout = writeTimeout_;
  return writeBlocks(*c_, p, timeout, block,
                     [&](int64_t n) { return lm_->Wait(ctx_, n, core::DeadlineAfter(timeout)); });
}

core::Error throttleConn::Close() {
  // Cancelling first wakes a Write blocked in a token wait before the connection under it is
  // closed.
  cancel_();
  return c_->Close();
}

void throttleConn::SetFlushTimeout(core::Duration d) {
  writeTimeout_ = d;
  // The time-out is passed on only when the wrapped connection is itself a conn; a plain
  // connection keeps just this wrapper's value.
  if (auto* inner = dynamic_cast<conn*>(c_.get())) inner->SetFlushTimeout(d);
}

// ---- parent -------------------------------------------------------------------------

parent parent::FromRate(int64_t rate) { return parent{rate, std::make_shared<TokenBucket>(rate)}; }

std::shared_ptr<throttleConn> parent::newThrottleConn(std::shared_ptr<core::net::Conn> c, core::Duration writeTimeout,
                                                      int blockSize) const {
  // Every wrapper gets the same bucket pointer, so all of them draw on one budget of bytes per
  // second.
  return std::make_shared<throttleConn>(std::move(c), burst, lm, writeTimeout, blockSize);
}

}  // namespace ingest
