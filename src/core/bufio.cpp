/*
 * Implements ReadFull and the buffered BufReader and BufWriter over a Reader and a Writer.
 * BufReader holds unread bytes between r_ and w_. An error from the underlying reader is parked in
 * err_ until those bytes are consumed, and takeErr then hands it out once. BufWriter gathers bytes
 * in buf_ and sends them on Flush or when a write does not fit. A write failure becomes a sticky
 * err_ that each later Flush and Write returns. Each path checks the count that the underlying
 * call reports and turns an impossible count into ErrInvalidCount.
 */
#include "core/bufio.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

// This many reads in a row that return no bytes and no error count as no progress.
constexpr int kMaxConsecutiveEmptyReads = 100;

}  // namespace

Error ReadFull(Reader& r, std::span<uint8_t> p) {
  size_t got = 0;
  int empty = 0;
  while (got < p.size()) {
    auto [n, err] = r.Read(p.subspan(got));
    if (n < 0 || static_cast<uint64_t>(n) > p.size() - got) return ErrInvalidCount;
    got += static_cast<size_t>(n);
    // A read that completes the span succeeds, even if it came with an error.
    if (got == p.size()) return {};
    if (err) {
      // EOF before any byte arrives gives ErrEOF, and EOF after some bytes gives ErrUnexpectedEOF.
      if (Is(err, ErrEOF)) return got == 0 ? ErrEOF : ErrUnexpectedEOF;
      return err;
    }
    if (n == 0 && ++empty >= kMaxConsecutiveEmptyReads) return ErrNoProgress;
    if (n > 0) empty = 0;
  }
  return {};
}

// ---- BufReader -----------------------------------------------------------

BufReader::BufReader(Reader* rd, size_t size) : rd_(rd), buf_(size == 0 ? kDefaultBufSize : size) {}

void BufReader::Reset(Reader* rd) noexcept {
  rd_ = rd;
  r_ = w_ = 0;
  err_ = Error();
}

Error BufReader::takeErr() noexcept {
  Error e = std::move(err_);
  err_ = Error();
  return e;
}

void BufReader::fill() {
  if (r_ > 0) {
    // The unread bytes are shifted to the front to make room after them.
    std::memmove(buf_.data(), buf_.data() + r_, w_ - r_);
    w_ -= r_;
    r_ = 0;
  }
  for (int i = 0; i < kMaxConsecutiveEmptyReads; ++i) {
    auto [n, err] = rd_->Read(std::span(buf_).subspan(w_));
    if (n < 0 || static_cast<uint64_t>(n) > buf_.size() - w_) {
      err_ = ErrInvalidCount;
      return;
    }
    w_ += static_cast<size_t>(n);
    if (err) {
      err_ = std::move(err);
      return;
    }
    // Returns after the first read that yields bytes, or stores the error so it is reported after
    // the buffered data.
    if (n > 0) return;
  }
  err_ = ErrNoProgress;
}

Result<int64_t> BufReader::Read(std::span<uint8_t> p) {
  if (p.empty()) {
    // A zero-length read reports a pending error only when no bytes are buffered.
    if (Buffered() > 0) return {0, {}};
    return {0, takeErr()};
  }
  if (r_ == w_) {
    if (err_) return {0, takeErr()};
    if (p.size() >= buf_.size()) {
      // Large read into an empty buffer: read straight into p.
      auto [n, err] = rd_->Read(p);
      if (n < 0 || static_cast<uint64_t>(n) > p.size()) return {0, ErrInvalidCount};
      return {n, std::move(err)};
    }
    r_ = w_ = 0;
    // Each call makes at most one underlying Read. Its error is kept in err_ and returned only
    // after the bytes it came with have been consumed.
    auto [n, err] = rd_->Read(buf_);
    if (n < 0 || static_cast<uint64_t>(n) > buf_.size()) return {0, ErrInvalidCount};
    if (n == 0) return {0, std::move(err)};
    w_ = static_cast<size_t>(n);
    err_ = std::move(err);
  }
  const size_t n = std::min(p.size(), w_ - r_);
  std::memcpy(p.data(), buf_.data() + r_, n);
  r_ += n;
  return {static_cast<int64_t>(n), {}};
}

Result<std::span<const uint8_t>> BufReader::Peek(size_t n) {
  while (w_ - r_ < n && w_ - r_ < buf_.size() && !err_) fill();
  // A request larger than the whole buffer can never be met, so it returns what is buffered with
  // ErrBufferFull.
  if (n > buf_.size()) return {std::span<const uint8_t>(buf_.data() + r_, w_ - r_), ErrBufferFull};
  const size_t avail = w_ - r_;
  if (avail < n) {
    Error err = takeErr();
    // A full buffer with no stored error still falls short of n, so the result is ErrBufferFull.
    if (!err) err = ErrBufferFull;
    return {std::span<const uint8_t>(buf_.data() + r_, avail), std::move(err)};
  }
  return {std::span<const uint8_t>(buf_.data() + r_, n), {}};
}

Result<size_t> BufReader::Discard(size_t n) {
  size_t remain = n;
  while (true) {
    size_t skip = std::min(remain, Buffered());
    r_ += skip;
    remain -= skip;
    if (remain == 0) return {n, {}};
    // The return gives the number of bytes actually discarded, together with the stored error.
    if (err_) return {n - remain, takeErr()};
    fill();
  }
}

// ---- BufWriter -----------------------------------------------------------

BufWriter::BufWriter(Writer* wr, size_t size) : wr_(wr), buf_(size == 0 ? kDefaultBufSize : size) {}

void BufWriter::Reset(Writer* wr) noexcept {
  wr_ = wr;
  n_ = 0;
  err_ = Error();
}

Error BufWriter::Flush() {
  if (err_) return err_;
  if (n_ == 0) return {};
  auto [n, err] = wr_->Write(std::span<const uint8_t>(buf_.data(), n_));
  // An impossible count is treated as nothing written.
  if (n < 0 || static_cast<uint64_t>(n) > n_) {
    n = 0;
    if (!err) err = ErrInvalidCount;
  }
  if (static_cast<size_t>(n) < n_ && !err) err = ErrShortWrite;
  if (err) {
    // Keep what was not written, but never send it: the error is sticky.
    if (n > 0) {
      std::memmove(buf_.data(), buf_.data() + n, n_ - static_cast<size_t>(n));
      n_ -= static_cast<size_t>(n);
    }
    err_ = err;
    return err;
  }
  n_ = 0;
  return {};
}

Result<int64_t> BufWriter::Write(std::span<const uint8_t> p) {
  int64_t taken = 0;
  // The loop runs while p does not fit in the free space.
  while (p.size() > Available() && !err_) {
    size_t n;
    if (Buffered() == 0) {
      // Large write into an empty buffer: write it straight out.
      auto [w, err] = wr_->Write(p);
      if (w < 0 || static_cast<uint64_t>(w) > p.size()) {
        w = 0;
        if (!err) err = ErrInvalidCount;
      }
      n = static_cast<size_t>(w);
      if (n < p.size() && !err) err = ErrShortWrite;
      if (err) err_ = err;
    } else {
      // Fills the free space and flushes. For example, with an 8-byte buffer holding 3 bytes and
      // 10 bytes to write, 5 are copied and flushed, and the remaining 5 then fit.
      n = Available();
      std::memcpy(buf_.data() + n_, p.data(), n);
      n_ += n;
      // Flush records a failure as the sticky error, which ends the loop.
      (void)Flush();
    }
    taken += static_cast<int64_t>(n);
    p = p.subspan(n);
  }
  // taken counts the bytes accepted before the failure.
  if (err_) return {taken, err_};
  if (!p.empty()) std::memcpy(buf_.data() + n_, p.data(), p.size());
  n_ += p.size();
  taken += static_cast<int64_t>(p.size());
  return {taken, {}};
}

}  // namespace core
