/*
 * Tests for the write throttling layer. fullSpeed splits one write into blocks, gives each block a
 * fresh deadline and clears the deadline afterwards. A throttleConn made from a parent's rate cuts
 * blocks at the bucket's burst and waits for tokens after writing each block. That wait is bounded
 * by the write timeout and ended by Close. The file also covers TokenBucket's refusals and
 * cancellation, and socket buffer sizing for plain sockets, recording connections and the entry
 * writer. Each write goes to a RecConn, whose recorded writes, data and writeDeadline are what the
 * tests check.
 */
#include "ingest/throttle.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "core/net/socket.h"
#include "ingest/entry_writer.h"
#include "ingest/rec_conn.h"
#include "ingest/sockbuf.h"

namespace ingest {
namespace {

using testing::RecConn;
using Clock = std::chrono::steady_clock;

// Lists the size of each recorded write in order, so the way a write was split can be compared as
// one vector.
std::vector<size_t> sizes(const RecConn& c) {
  std::vector<size_t> v;
  for (const auto& w : c.writes) v.push_back(w.size);
  return v;
}

TEST(FullSpeed, WritesInBlocksEachWithAFreshDeadline) {
  auto rc = std::make_shared<RecConn>();
  // A zero timeout and a zero block size select the defaults checked next: 30 seconds and 65536
  // bytes.
  fullSpeed fs(rc, 0, 0);
  EXPECT_EQ(fs.writeTimeout(), 30 * core::Second);
  EXPECT_EQ(fs.blockSize(), 65536);

  std::vector<uint8_t> buf(150000, 0x5a);
  auto [n, err] = fs.Write(buf);
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(n, 150000);
  // 150000 bytes split into full blocks plus the rest: 65536 + 65536 + 18928.
  EXPECT_EQ(sizes(*rc), (std::vector<size_t>{65536, 65536, 18928}));
  for (const auto& w : rc->writes) EXPECT_TRUE(w.freshDeadline);
  // After the last block the deadline must go back to the zero Deadline, not stay at the last
  // block's value.
  EXPECT_EQ(rc->writeDeadline, core::Deadline{}) << "no deadline may be left set";
  EXPECT_EQ(rc->data, buf);
}

TEST(FullSpeed, StopsAtTheFirstWriteErrorAndClearsTheDeadline) {
  // This recorder fails once 70000 bytes are in. The first 65536-byte block succeeds and the
  // second gets 4464 bytes in before the error. That gives n of 70000 after two writes, with no
  // third write tried.
  auto rc = std::make_shared<RecConn>(70000);
  fullSpeed fs(rc, core::Second, 65536);
  std::vector<uint8_t> buf(150000, 1);
  auto [n, err] = fs.Write(buf);
  EXPECT_TRUE(core::Is(err, testing::ErrRecBroken));
  EXPECT_EQ(n, 70000);
  EXPECT_EQ(rc->writes.size(), 2u);
  EXPECT_EQ(rc->writeDeadline, core::Deadline{});
}

TEST(ThrottleConn, BlocksAreCutAtTheBurstAndChargedToTheBucket) {
  auto rc = std::make_shared<RecConn>();
  // A rate of 40000 gives a bucket whose burst, 40000, is below the default block size, so blocks
  // are cut to 40000 bytes.
  const parent p = parent::FromRate(40000);
  auto tc = p.newThrottleConn(rc, 0, 0);
  EXPECT_EQ(tc->writeTimeout(), 30 * core::Second);
  EXPECT_EQ(tc->blockSize(), 65536);

  std::vector<uint8_t> buf(102400, 7);
  const auto start = Clock::now();
  auto [n, err] = tc->Write(buf);
  const auto took = Clock::now() - start;
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(n, 102400);
  // 102400 = 40000 + 40000 + 22400, each piece no larger than the burst.
  EXPECT_EQ(sizes(*rc), (std::vector<size_t>{40000, 40000, 22400}));
  for (const auto& w : rc->writes) EXPECT_TRUE(w.freshDeadline);
  EXPECT_EQ(rc->writeDeadline, core::Deadline{});
  // The bucket starts full (40000), so the second and third blocks must
  // wait for 62400 tokens at 40000 per second.
  EXPECT_GE(took, std::chrono::milliseconds(1400));
}

TEST(ThrottleConn, WithoutBucketWritesAtFullSpeed) {
  auto rc = std::make_shared<RecConn>();
  // With a null bucket nothing caps the block size or waits, so the split matches fullSpeed's
  // 65536-byte blocks.
  throttleConn tc(rc, 0, nullptr, 0, 0);
  std::vector<uint8_t> buf(150000, 7);
  auto [n, err] = tc.Write(buf);
  ASSERT_FALSE(err);
  EXPECT_EQ(sizes(*rc), (std::vector<size_t>{65536, 65536, 18928}));
}

TEST(ThrottleConn, TokenWaitIsBoundedByTheWriteTimeout) {
  auto rc = std::make_shared<RecConn>();
  const parent p = parent::FromRate(1000);
  // At 1000 tokens per second the 2000 bytes go out as two 1000-byte blocks. The first drains the
  // full bucket. The second's 1000 tokens would take about a second, which is past the 100 ms
  // timeout.
  auto tc = p.newThrottleConn(rc, 100 * core::Millisecond, 0);
  std::vector<uint8_t> buf(2000, 7);
  auto [n, err] = tc->Write(buf);
  EXPECT_TRUE(core::Is(err, ErrTokenWaitTooLong)) << err.Message();
  EXPECT_EQ(n, 2000) << "the block is written before its tokens are charged";
  EXPECT_EQ(rc->writeDeadline, core::Deadline{});
}

TEST(ThrottleConn, CloseEndsAPendingTokenWait) {
  auto rc = std::make_shared<RecConn>();
  const parent p = parent::FromRate(1000);
  auto tc = p.newThrottleConn(rc, 60 * core::Second, 0);
  core::Result<int64_t> res;
  std::thread w([&] {
    std::vector<uint8_t> buf(3000, 7);
    res = tc->Write(buf);
  });
  // At 1000 per second the first two 1000-byte blocks are written. Close must then cut the token
  // wait short, so the result is ErrCanceled with 2000 bytes, not a one-second stall.
  rc->WaitWrites(2);  // the second block is waiting for its tokens now
  ASSERT_FALSE(tc->Close());
  w.join();
  EXPECT_TRUE(core::Is(res.err, core::ErrCanceled)) << res.err.Message();
  EXPECT_EQ(res.value, 2000);
  EXPECT_EQ(rc->closes, 1);
}

TEST(ThrottleConn, FlushTimeoutReachesTheWrappedFullSpeed) {
  auto rc = std::make_shared<RecConn>();
  auto fs = std::make_shared<fullSpeed>(rc, core::Second, 0);
  const parent p = parent::FromRate(1000);
  auto tc = p.newThrottleConn(fs, core::Second, 0);
  // Setting the flush timeout on the throttle must also reach the fullSpeed it wraps.
  tc->SetFlushTimeout(7 * core::Second);
  EXPECT_EQ(tc->writeTimeout(), 7 * core::Second);
  EXPECT_EQ(fs->writeTimeout(), 7 * core::Second);
}

TEST(TokenBucket, StartsFullRefusesMoreThanItHoldsAndCancels) {
  // The bucket holds 1000 tokens from the start. A request above that capacity can never be met
  // and is refused at once, and a request for zero succeeds.
  TokenBucket b(1000);
  ASSERT_FALSE(b.Wait(core::Context::Background(), 1000, core::Deadline{})) << "starts full";
  EXPECT_TRUE(core::Is(b.Wait(core::Context::Background(), 1001, core::Deadline{}), ErrTokenBurstExceeded));
  EXPECT_FALSE(b.Wait(core::Context::Background(), 0, core::Deadline{}));

  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  core::Error err;
  // The bucket is empty after the first wait, so this wait blocks until cancel() ends the context,
  // which is copied into the thread.
  std::thread t([&, c = ctx] { err = b.Wait(c, 1000, core::Deadline{}); });
  cancel();
  t.join();
  EXPECT_TRUE(core::Is(err, core::ErrCanceled)) << err.Message();

  // An ended context fails at once.
  EXPECT_TRUE(core::Is(b.Wait(ctx, 1, core::Deadline{}), core::ErrCanceled));
}

TEST(SocketBuffers, PlainSocketsAreSizedOtherConnectionsLeftAlone) {
  auto [pair, err] = core::net::SocketPair();
  ASSERT_FALSE(err);
  // The kernel may report more than was asked for, so the check below is at least, not equal.
  EXPECT_FALSE(setReadBuffer(*pair.first, 49152));
  EXPECT_FALSE(setWriteBuffer(*pair.first, 49152));
  int v = 0;
  socklen_t len = sizeof v;
  ASSERT_EQ(getsockopt(pair.first->Fd(), SOL_SOCKET, SO_RCVBUF, &v, &len), 0);
  EXPECT_GE(v, 49152);

  RecConn rc;
  // A RecConn has no socket, so both calls must return no error and change nothing.
  EXPECT_FALSE(setReadBuffer(rc, 49152));
  EXPECT_FALSE(setWriteBuffer(rc, 49152));
}

// Reads SO_SNDBUF of a socket connection. EXPECT is used rather than ASSERT because the helper
// returns a value.
int sendBuffer(const core::net::SocketConn& c) {
  int v = 0;
  socklen_t len = sizeof v;
  EXPECT_EQ(getsockopt(c.Fd(), SOL_SOCKET, SO_SNDBUF, &v, &len), 0);
  return v;
}

// The entry writer gives a Unix socket a send buffer of one output buffer
// (as far as the system allows) and leaves TCP's, which the kernel tunes
// itself, alone.
TEST(SocketBuffers, TheWriterWidensAUnixSocketsSendBuffer) {
  auto [pair, err] = core::net::SocketPair();
  ASSERT_FALSE(err);
  const int before = sendBuffer(*pair.first);
  std::shared_ptr<core::net::SocketConn> unixSide(std::move(pair.first));
  auto [w, werr] = EntryWriter::NewEntryWriter(unixSide);
  ASSERT_FALSE(werr) << werr.Message();
  // The writer's target is capped by the system maximum when /proc/sys/net/core/wmem_max can be
  // read. Otherwise it stays WRITE_BUFFER_SIZE.
  int limit = WRITE_BUFFER_SIZE;
  std::ifstream max("/proc/sys/net/core/wmem_max");
  if (int m = 0; max >> m) limit = std::min(limit, m);
  const int after = sendBuffer(*unixSide);
  // The buffer must never shrink below the smaller of the target and its old size. Growth to the
  // target is required only when the target was above the old size.
  EXPECT_GE(after, std::min(limit, before)) << "before " << before;
  if (limit > before) {
    EXPECT_GE(after, limit) << "before " << before;
  }

  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr);
  auto [c, derr] = core::net::Dial("tcp", ln->Addr().address, 5 * core::Second);
  ASSERT_FALSE(derr);
  // Keeps a raw pointer for reading the TCP descriptor after the connection is moved into the
  // writer.
  auto* tcp = dynamic_cast<core::net::SocketConn*>(c.get());
  ASSERT_NE(tcp, nullptr);
  const int tcpBefore = sendBuffer(*tcp);
  auto [tw, terr] = EntryWriter::NewEntryWriter(std::shared_ptr<core::net::Conn>(std::move(c)));
  ASSERT_FALSE(terr) << terr.Message();
  // A TCP socket's send buffer must come through the writer unchanged.
  EXPECT_EQ(sendBuffer(*tcp), tcpBefore);
}

}  // namespace
}  // namespace ingest
