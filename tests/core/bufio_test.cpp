/*
 * Tests the buffered reader, the buffered writer and ReadFull against scripted streams.
 * ChunkReader hands out bytes from a vector in capped pieces and then ends with a chosen error,
 * StuckReader never advances, and RecordingWriter keeps every accepted byte up to a limit. Each
 * one counts its calls, so tests can check how often the buffer reaches the underlying stream. The
 * cases cover end-of-stream mapping, peek and discard limits, large writes passing through the
 * buffer, in-place encoding through AvailableBuffer and Commit, and writer errors that persist
 * until Reset.
 */
#include "core/bufio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using core::Error;
using core::Result;

// Builds a fixed byte pattern from i*7+3, cut to a byte, so a misplaced or repeated byte shows up
// in comparisons; for example, Seq(3) is {3, 10, 17}.
std::vector<uint8_t> Seq(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
  return v;
}

// Hands out at most `chunk` bytes per read and counts the calls; at the end
// returns `atEnd`.
class ChunkReader final : public core::Reader {
 public:
  ChunkReader(std::vector<uint8_t> src, size_t chunk, Error atEnd = core::ErrEOF)
      : src_(std::move(src)), chunk_(chunk), atEnd_(std::move(atEnd)) {}
  Result<int64_t> Read(std::span<uint8_t> p) override {
    ++calls;
    // Data and the end error never arrive in the same call: the last bytes come back with no
    // error, and only the next call reports atEnd_.
    if (pos_ == src_.size()) return {0, atEnd_};
    // Takes the smallest of the request, the chunk cap and what remains; with chunk 1, ReadFull
    // must loop once for each byte.
    const size_t n = std::min({p.size(), chunk_, src_.size() - pos_});
    std::memcpy(p.data(), src_.data() + pos_, n);
    pos_ += n;
    return {static_cast<int64_t>(n), {}};
  }
  int calls = 0;

 private:
  std::vector<uint8_t> src_;
  size_t chunk_;
  Error atEnd_;
  size_t pos_ = 0;
};

// Returns zero bytes and no error on every call, so a caller looping on it never advances.
class StuckReader final : public core::Reader {
 public:
  Result<int64_t> Read(std::span<uint8_t>) override { return {0, {}}; }
};

// Records every write; accepts at most `limit` bytes in total, then fails
// with `err` (or writes short without an error when `err` is empty).
class RecordingWriter final : public core::Writer {
 public:
  explicit RecordingWriter(size_t limit = SIZE_MAX, Error err = {}) : limit_(limit), err_(std::move(err)) {}
  Result<int64_t> Write(std::span<const uint8_t> p) override {
    ++calls;
    // limit_ is never below data.size(), because n never exceeds the room left, so the subtraction
    // cannot wrap; with the default SIZE_MAX every byte is accepted.
    const size_t n = std::min(p.size(), limit_ - data.size());
    data.insert(data.end(), p.begin(), p.begin() + static_cast<ptrdiff_t>(n));
    // A short write returns the accepted count with err_, which may be empty; in that case the
    // caller has to detect the shortfall itself.
    if (n < p.size()) return {static_cast<int64_t>(n), err_};
    return {static_cast<int64_t>(n), {}};
  }
  std::vector<uint8_t> data;
  int calls = 0;

 private:
  size_t limit_;
  Error err_;
};

TEST(ReadFull, Cases) {
  const Error boom{"boom"};
  struct Case {
    const char* name;
    size_t available;
    size_t want;
    Error atEnd;
    Error expect;
  };
  // With one byte per read: zero bytes before the end keeps ErrEOF, some but not all bytes becomes
  // ErrUnexpectedEOF, any other error passes through unchanged, and a zero-length request
  // succeeds.
  const Case cases[] = {
      {"exact", 10, 10, core::ErrEOF, {}},
      {"more than needed", 20, 10, core::ErrEOF, {}},
      {"nothing at all", 0, 10, core::ErrEOF, core::ErrEOF},
      {"partial", 4, 10, core::ErrEOF, core::ErrUnexpectedEOF},
      {"other error unchanged", 4, 10, boom, boom},
      {"empty request", 0, 0, core::ErrEOF, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChunkReader r(Seq(c.available), 1, c.atEnd);
    std::vector<uint8_t> out(c.want);
    Error err = core::ReadFull(r, out);
    // Content is compared only on success, because on error out may hold just a partial prefix.
    if (c.expect) {
      EXPECT_TRUE(core::Is(err, c.expect)) << err.Message();
    } else {
      EXPECT_FALSE(err) << err.Message();
      const auto src = Seq(c.available);
      EXPECT_EQ(out, std::vector<uint8_t>(src.begin(), src.begin() + static_cast<ptrdiff_t>(c.want)));
    }
  }
}

TEST(ReadFull, StuckReaderGivesNoProgress) {
  StuckReader r;
  uint8_t b[4];
  // ReadFull must stop with ErrNoProgress rather than loop forever on a reader that keeps
  // returning 0 with no error.
  EXPECT_TRUE(core::Is(core::ReadFull(r, b), core::ErrNoProgress));
}

TEST(BufReader, ReadsEverythingWithSmallAndLargeReads) {
  const auto src = Seq(10000);
  // Chunk sizes below, near and far above the 16-byte buffer are crossed with request sizes
  // smaller and larger than it, so every mix of buffered and large reads is covered.
  for (size_t chunk : {1u, 7u, 64u, 5000u}) {
    for (size_t ask : {1u, 3u, 16u, 100u}) {
      SCOPED_TRACE(std::to_string(chunk) + "/" + std::to_string(ask));
      ChunkReader r(src, chunk);
      core::BufReader br(&r, 16);
      std::vector<uint8_t> got;
      std::vector<uint8_t> buf(ask);
      while (true) {
        auto [n, err] = br.Read(buf);
        // The bytes are appended before the error check, so a count returned together with the
        // error is not lost.
        got.insert(got.end(), buf.begin(), buf.begin() + n);
        if (err) {
          EXPECT_TRUE(core::Is(err, core::ErrEOF));
          break;
        }
      }
      EXPECT_EQ(got, src);
    }
  }
}

TEST(BufReader, PeekDoesNotConsume) {
  ChunkReader r(Seq(100), 3);
  core::BufReader br(&r, 16);
  auto [p, err] = br.Peek(10);
  ASSERT_FALSE(err);
  ASSERT_EQ(p.size(), 10u);
  const std::vector<uint8_t> peeked(p.begin(), p.end());
  // Reaching 10 bytes through 3-byte reads may leave more than 10 in the buffer, so only a lower
  // bound is checked.
  EXPECT_GE(br.Buffered(), 10u);
  std::vector<uint8_t> got(10);
  ASSERT_FALSE(core::ReadFull(br, got));
  EXPECT_EQ(got, peeked);
}

TEST(BufReader, PeekLimits) {
  ChunkReader r(Seq(5), 2);
  core::BufReader br(&r, 16);
  // A peek larger than the 16-byte buffer cannot be satisfied; it reports ErrBufferFull and
  // returns at most a buffer's worth.
  auto [tooBig, err1] = br.Peek(17);
  EXPECT_TRUE(core::Is(err1, core::ErrBufferFull));
  EXPECT_LE(tooBig.size(), 16u);

  // Only 5 source bytes exist, so asking for 8 returns all 5 together with ErrEOF.
  auto [some, err2] = br.Peek(8);
  EXPECT_TRUE(core::Is(err2, core::ErrEOF));
  EXPECT_EQ(some.size(), 5u);
  // The bytes are still there to read.
  EXPECT_EQ(br.Buffered(), 5u);
}

// Buffered reports what is held without filling the buffer: no read happens before the Peek, and
// asking again after it makes no new call.
TEST(BufReader, BufferedCountsWithoutReading) {
  ChunkReader r(Seq(3), 3);
  core::BufReader br(&r, 16);
  EXPECT_EQ(br.Buffered(), 0u);
  EXPECT_EQ(r.calls, 0);
  auto [p, err] = br.Peek(3);
  ASSERT_FALSE(err);
  EXPECT_EQ(br.Buffered(), 3u);
  const int calls = r.calls;
  EXPECT_EQ(br.Buffered(), 3u);
  EXPECT_EQ(r.calls, calls);
}

TEST(BufReader, Discard) {
  ChunkReader r(Seq(50), 4);
  core::BufReader br(&r, 8);
  // Dropping 20 bytes through an 8-byte buffer fed 4 bytes at a time takes several refills;
  // afterwards the next byte read is source index 20.
  auto [n, err] = br.Discard(20);
  EXPECT_FALSE(err);
  EXPECT_EQ(n, 20u);
  uint8_t b = 0;
  ASSERT_FALSE(core::ReadFull(br, std::span(&b, 1)));
  EXPECT_EQ(b, Seq(50)[20]);
  // 50 bytes minus 20 discarded minus 1 read leaves 29; asking to drop 100 drops those 29 and
  // reports ErrEOF with the count actually dropped.
  auto [m, err2] = br.Discard(100);
  EXPECT_TRUE(core::Is(err2, core::ErrEOF));
  EXPECT_EQ(m, 29u);
}

TEST(BufReader, ResetDropsContents) {
  ChunkReader a(Seq(10), 10);
  ChunkReader b({9, 9}, 2);
  core::BufReader br(&a, 16);
  auto [p, err] = br.Peek(4);
  ASSERT_FALSE(err);
  // Reset switches to b and throws away the bytes peeked from a, while keeping the 16-byte size;
  // the next read therefore comes only from b.
  br.Reset(&b);
  EXPECT_EQ(br.Buffered(), 0u);
  EXPECT_EQ(br.Size(), 16u);
  std::vector<uint8_t> got(2);
  ASSERT_FALSE(core::ReadFull(br, got));
  EXPECT_EQ(got, (std::vector<uint8_t>{9, 9}));
}

TEST(BufReader, ErrorAfterDataIsReportedOnce) {
  const Error boom{"boom"};
  ChunkReader r(Seq(3), 3, boom);
  core::BufReader br(&r, 16);
  std::vector<uint8_t> buf(8);
  // The source gives 3 bytes with no error and then boom; the first Read returns just the data,
  // and the error surfaces on the next call with zero bytes.
  auto [n1, e1] = br.Read(buf);
  EXPECT_EQ(n1, 3);
  EXPECT_FALSE(e1);
  auto [n2, e2] = br.Read(buf);
  EXPECT_EQ(n2, 0);
  EXPECT_TRUE(core::Is(e2, boom));
}

TEST(BufWriter, GathersSmallWrites) {
  RecordingWriter w;
  core::BufWriter bw(&w, 16);
  const auto src = Seq(40);
  // 40 bytes pass through a 16-byte buffer in 5-byte writes; the test expects 32 bytes, two full
  // buffers, sent to the writer, and 8 bytes held with 8 bytes free.
  for (size_t i = 0; i < src.size(); i += 5) {
    auto [n, err] = bw.Write(std::span(src).subspan(i, 5));
    ASSERT_FALSE(err);
    ASSERT_EQ(n, 5);
  }
  EXPECT_EQ(w.data.size(), 32u);
  EXPECT_EQ(bw.Buffered(), 8u);
  EXPECT_EQ(bw.Available(), 8u);
  ASSERT_FALSE(bw.Flush());
  EXPECT_EQ(w.data, src);
  EXPECT_EQ(bw.Buffered(), 0u);
}

TEST(BufWriter, LargeWriteIntoEmptyBufferPassesThrough) {
  RecordingWriter w;
  core::BufWriter bw(&w, 16);
  const auto src = Seq(100);
  auto [n, err] = bw.Write(src);
  ASSERT_FALSE(err);
  EXPECT_EQ(n, 100);
  // With nothing buffered, a 100-byte write goes to the writer in a single call instead of being
  // split into 16-byte flushes.
  EXPECT_EQ(w.calls, 1);
  EXPECT_EQ(w.data, src);
  EXPECT_EQ(bw.Buffered(), 0u);
}

TEST(BufWriter, ErrorsAreSticky) {
  const Error boom{"boom"};
  struct Case {
    const char* name;
    Error err;  // empty: the writer writes short without an error
    Error expect;
  };
  // The writer fails in one of two ways: it returns boom, or it writes short with no error and
  // BufWriter must report ErrShortWrite in its place.
  const Case cases[] = {{"failing writer", boom, boom}, {"short writer", {}, core::ErrShortWrite}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The writer accepts only 10 bytes and the buffer holds 8, so the 6-byte writes soon force a
    // flush that crosses the limit.
    RecordingWriter w(10, c.err);
    core::BufWriter bw(&w, 8);
    const auto src = Seq(30);
    Error first;
    // The loop stops at the first error; which write fails depends on when BufWriter flushes, so
    // only the error itself is checked.
    for (size_t i = 0; i < src.size() && !first; i += 6) {
      first = bw.Write(std::span(src).subspan(i, 6)).err;
    }
    ASSERT_TRUE(core::Is(first, c.expect)) << first.Message();
    // Records what reached the writer so far, to show that later calls send nothing more.
    const size_t sent = w.data.size();
    const int calls = w.calls;
    // Nothing more reaches the writer, and the same error comes back.
    EXPECT_TRUE(core::Is(bw.Write(src).err, c.expect));
    EXPECT_TRUE(core::Is(bw.Flush(), c.expect));
    EXPECT_EQ(w.data.size(), sent);
    EXPECT_EQ(w.calls, calls);
    // Reset clears the error.
    RecordingWriter fresh;
    bw.Reset(&fresh);
    // Reset also drops any bytes that were still buffered for the failed writer.
    EXPECT_EQ(bw.Buffered(), 0u);
    ASSERT_FALSE(bw.Write(std::span(src).subspan(0, 3)).err);
    ASSERT_FALSE(bw.Flush());
    EXPECT_EQ(fresh.data, std::vector<uint8_t>(src.begin(), src.begin() + 3));
  }
}

// Bytes encoded in the free space count once committed, in order with the
// written ones; what was not committed is never sent; after an error there
// is no free space to give.
TEST(BufWriter, EncodingInPlace) {
  RecordingWriter w;
  core::BufWriter bw(&w, 16);
  const auto src = Seq(10);
  ASSERT_FALSE(bw.Write(std::span(src).first(3)).err);
  // 3 of the 16 bytes are in use, so 13 are free; 5 bytes are placed there directly, and Commit(5)
  // adds them after the 3 written ones.
  std::span<uint8_t> room = bw.AvailableBuffer();
  ASSERT_EQ(room.size(), 13u);
  std::copy(src.begin() + 3, src.begin() + 8, room.begin());
  room[5] = 0xEE;  // written, never committed
  bw.Commit(5);
  EXPECT_EQ(bw.Buffered(), 8u);
  // This write starts at buffered offset 8, right over the uncommitted 0xEE byte, so that byte is
  // replaced before any flush.
  ASSERT_FALSE(bw.Write(std::span(src).subspan(8)).err);
  ASSERT_FALSE(bw.Flush());
  EXPECT_EQ(w.data, src);

  const Error boom{"boom"};
  // This writer accepts nothing: the 4-byte write only fills the buffer, and the flush then fails
  // with boom.
  RecordingWriter bad(0, boom);
  core::BufWriter failing(&bad, 8);
  ASSERT_FALSE(failing.Write(Seq(4)).err);
  EXPECT_TRUE(core::Is(failing.Flush(), boom));
  EXPECT_TRUE(failing.AvailableBuffer().empty());
}

TEST(BufWriter, FailedDirectWriteIsSticky) {
  const Error boom{"boom"};
  // The writer takes 5 of the 20 bytes and then fails; the call reports 5 with boom, and the next
  // one-byte write sends nothing and returns the same error.
  RecordingWriter w(5, boom);
  core::BufWriter bw(&w, 8);
  auto [n, err] = bw.Write(Seq(20));
  EXPECT_EQ(n, 5);
  EXPECT_TRUE(core::Is(err, boom));
  EXPECT_TRUE(core::Is(bw.Write(Seq(1)).err, boom));
  EXPECT_EQ(w.data.size(), 5u);
}

}  // namespace
