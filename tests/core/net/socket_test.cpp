/*
 * Tests the core::net socket layer through its public calls. The parameterised SocketTransport
 * suite runs the same stream tests over three transports: TCP on the loopback, a unix socket file
 * in a per-test temporary directory, and a socket pair. The fixture builds a fresh connected pair
 * for each test through the transport's make function. The plain tests cover address and error
 * texts, dial and listen failures, port and host:port parsing, dials bound to a context, listener
 * deadlines and close, and UDP datagrams.
 */
#include "core/net/socket.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <latch>
#include <string>
#include <thread>

#include "core/context.h"
#include "core/gofmt.h"
#include "core/ip.h"
#include "net_test_util.h"
#include "support/silent_resolver.h"
#include "support/temp_dir.h"
#include "support/udp_receiver.h"

namespace {

using core::net::Conn;
using nettest::After;
using nettest::ConnPtr;
using std::chrono::milliseconds;

// Views the string's bytes without copying, so the view is valid only while the string lives;
// every caller passes a literal or a live string.
std::span<const uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// Returns only what one Read delivers, at most 256 bytes. The tests that use it send short
// messages and expect each to arrive whole in a single read; any read error fails the calling
// test.
std::string ReadSome(Conn& c) {
  uint8_t buf[256];
  auto [n, err] = c.Read(buf);
  EXPECT_FALSE(err) << err.Message();
  return std::string(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
}

// The same behaviour over every kind of stream socket.
struct Transport {
  // Becomes the suffix of each generated test name and is what PrintTo shows in failure messages.
  std::string name;
  // Gets the fixture's TempDir so that a transport needing a socket file can place it in a
  // directory the fixture owns.
  std::function<std::pair<ConnPtr, ConnPtr>(const testsupport::TempDir&)> make;
};

// Found by gtest, so a failing parameter is printed by its name instead of as raw bytes.
void PrintTo(const Transport& t, std::ostream* os) { *os << t.name; }

// Dial completes before Accept is called because the kernel queues the connection on the listener.
// The listener is dropped on return while the accepted connection stays usable.
std::pair<ConnPtr, ConnPtr> UnixPair(const testsupport::TempDir& dir) {
  const std::string path = dir.path() + "/sock";
  auto [ln, lerr] = core::net::Listen("unix", path);
  EXPECT_FALSE(lerr) << lerr.Message();
  if (lerr) return {};
  auto [c, derr] = core::net::Dial("unix", path, core::Second * 5);
  EXPECT_FALSE(derr) << derr.Message();
  auto [s, aerr] = ln->Accept();
  EXPECT_FALSE(aerr) << aerr.Message();
  return {std::move(c), std::move(s)};
}

// A socket pair has no address, so the directory is ignored.
std::pair<ConnPtr, ConnPtr> SocketPairConns(const testsupport::TempDir&) {
  auto [pair, err] = core::net::SocketPair();
  EXPECT_FALSE(err) << err.Message();
  return {std::move(pair.first), std::move(pair.second)};
}

class SocketTransport : public ::testing::TestWithParam<Transport> {
 protected:
  void SetUp() override {
    // dir_ is declared before a_ and b_, so it is built first and destroyed last: the connections
    // close before the socket file's directory goes away.
    std::tie(a_, b_) = GetParam().make(dir_);
    // An ASSERT in SetUp keeps the test body from running on a null connection.
    ASSERT_TRUE(a_ && b_);
  }
  testsupport::TempDir dir_;
  ConnPtr a_, b_;
};

const Transport kTransports[] = {
    {"tcp", [](const testsupport::TempDir&) { return nettest::TCPPair(); }},
    {"unix", UnixPair},
    {"socketpair", SocketPairConns},
};

// Test names take the form All/SocketTransport.<test>/tcp, unix or socketpair.
INSTANTIATE_TEST_SUITE_P(All, SocketTransport, ::testing::ValuesIn(kTransports),
                         [](const auto& info) { return info.param.name; });

// 8 << 20 is 8 MiB each way, far more than the socket buffers hold, so each side must read while
// it writes.
TEST_P(SocketTransport, LargeDataBothWaysAtOnce) { nettest::ExchangeBothWays(*a_, *b_, 8 << 20); }

// The timeout text is "read <network> ...: i/o timeout". It also counts as a timeout for
// IsTimeout, and no bytes are returned.
TEST_P(SocketTransport, ReadDeadlineTimesOutThenReadsAfterClearing) {
  ASSERT_FALSE(a_->SetReadDeadline(After(milliseconds(30))));
  uint8_t buf[16];
  auto [n, err] = a_->Read(buf);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  EXPECT_TRUE(err.Message().starts_with("read " + a_->LocalAddr().network + " ")) << err.Message();
  EXPECT_TRUE(err.Message().ends_with(": i/o timeout")) << err.Message();

  // A passed deadline fails at once, even with data waiting.
  ASSERT_FALSE(b_->Write(Bytes("hello")).err);
  // The 30 ms deadline set above has already passed, so this read fails even though "hello" is
  // waiting.
  EXPECT_TRUE(core::net::IsTimeout(a_->Read(buf).err));

  // A default time_point clears the deadline, and the waiting bytes become readable.
  ASSERT_FALSE(a_->SetReadDeadline({}));
  EXPECT_EQ(ReadSome(*a_), "hello");
}

TEST_P(SocketTransport, WriteDeadlineTimesOutWhenThePeerDoesNotRead) {
  // SetWriteBuffer exists only on SocketConn, and each of the three transports yields one.
  auto* s = dynamic_cast<core::net::SocketConn*>(a_.get());
  ASSERT_NE(s, nullptr);
  // A 4096-byte send buffer makes the 16 MiB write stall well before the 200 ms deadline. The
  // write then reports a partial count: more than zero and less than the whole.
  ASSERT_FALSE(s->SetWriteBuffer(4096));
  const std::vector<uint8_t> big(16 << 20, 'x');
  ASSERT_FALSE(a_->SetWriteDeadline(After(milliseconds(200))));
  auto [n, err] = a_->Write(big);
  EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  EXPECT_GT(n, 0);
  EXPECT_LT(static_cast<size_t>(n), big.size());
  EXPECT_TRUE(err.Message().starts_with("write ")) << err.Message();
}

// Bytes written before Close are delivered first. Only the next read sees EOF, with n equal to 0
// and an error equal to core::ErrEOF itself.
TEST_P(SocketTransport, PeerCloseGivesEOF) {
  ASSERT_FALSE(b_->Write(Bytes("last")).err);
  ASSERT_FALSE(b_->Close());
  EXPECT_EQ(ReadSome(*a_), "last");
  uint8_t buf[8];
  auto [n, err] = a_->Read(buf);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(err, core::ErrEOF);
}

// Either text is accepted, because the kernel may report the closed peer as a broken pipe or as a
// reset.
TEST_P(SocketTransport, WriteToClosedPeerFailsWithoutSIGPIPE) {
  ASSERT_FALSE(b_->Close());
  // The first writes may still land in the kernel's buffers; the failure
  // must come soon after and as an error, not a signal.
  const std::vector<uint8_t> chunk(64 << 10, 'z');
  core::Error err;
  // Stops at the first error or after 1000 chunks of 64 KiB, about 64 MiB, far past what the
  // buffers can absorb.
  for (int i = 0; i < 1000 && !err; ++i) err = a_->Write(chunk).err;
  ASSERT_TRUE(err);
  EXPECT_TRUE(err.Message().find("broken pipe") != std::string::npos ||
              err.Message().find("connection reset by peer") != std::string::npos)
      << err.Message();
}

TEST_P(SocketTransport, CloseFromAnotherThreadWakesBlockedReadAndWrite) {
  // The latch only proves both threads have started. Whether Read or Write is already blocked when
  // Close runs is left open on purpose.
  std::latch started(2);
  core::Error rerr, werr;
  std::thread reader([&] {
    started.count_down();
    uint8_t buf[8];
    rerr = a_->Read(buf).err;
  });
  std::thread writer([&] {
    started.count_down();
    // Fills the buffers until it blocks: the peer never reads.
    const std::vector<uint8_t> chunk(1 << 20, 'w');
    while (!werr) werr = a_->Write(chunk).err;
  });
  // The writer loops until an error. Because the peer never reads, it ends up blocked until Close
  // wakes it.
  started.wait();
  // Either call may start before or after Close; both must end with ErrClosed.
  EXPECT_FALSE(a_->Close());
  reader.join();
  writer.join();
  EXPECT_TRUE(core::Is(rerr, core::net::ErrClosed)) << rerr.Message();
  EXPECT_TRUE(core::Is(werr, core::net::ErrClosed)) << werr.Message();

  // Once closed, each further call reports ErrClosed: a second Close, Read and SetDeadline alike.
  EXPECT_TRUE(core::Is(a_->Close(), core::net::ErrClosed));
  uint8_t buf[8];
  EXPECT_TRUE(core::Is(a_->Read(buf).err, core::net::ErrClosed));
  EXPECT_TRUE(core::Is(a_->SetDeadline({}), core::net::ErrClosed));
}

// Three cases in turn: a deadline moved into the past, moved later, and moved earlier, each while
// a read is waiting.
TEST_P(SocketTransport, DeadlineMovedWhileBlocked) {
  // Into the past: a read waiting without a deadline ends at once.
  {
    core::Error err;
    std::thread reader([&] {
      uint8_t buf[8];
      err = a_->Read(buf).err;
    });
    // After(-1ms) is already past, so the read waiting with no deadline must wake and time out.
    EXPECT_FALSE(a_->SetReadDeadline(After(milliseconds(-1))));
    reader.join();
    EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  }
  // Later: a read that would have timed out soon keeps waiting for data
  // that comes after the first deadline has passed.
  {
    // The first deadline leaves a busy machine room to set the second one
    // before it passes.
    ASSERT_FALSE(a_->SetReadDeadline(After(milliseconds(2'000))));
    std::string got;
    std::thread reader([&] { got = ReadSome(*a_); });
    // Replaces the 2 s deadline with one 10 minutes out, while the reader may already be waiting
    // on the first.
    EXPECT_FALSE(a_->SetReadDeadline(After(milliseconds(600'000))));
    // 2200 ms is past the first 2000 ms deadline. "late" therefore arrives only if the second
    // deadline took effect.
    std::this_thread::sleep_for(milliseconds(2'200));  // lets the first deadline pass; not a synchronisation
    EXPECT_FALSE(b_->Write(Bytes("late")).err);
    reader.join();
    EXPECT_EQ(got, "late");
  }
  // Earlier: a read waiting for a far deadline ends at the new one.
  {
    ASSERT_FALSE(a_->SetReadDeadline(After(milliseconds(600'000))));
    core::Error err;
    std::thread reader([&] {
      uint8_t buf[8];
      err = a_->Read(buf).err;
    });
    // Pulls the 10-minute deadline in to 20 ms, so the waiting read times out soon after.
    EXPECT_FALSE(a_->SetReadDeadline(After(milliseconds(20))));
    reader.join();
    EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  }
}

// Each side's local address is the other's remote address, and address is "ip:port".
TEST(Socket, TCPAddressesAndErrorTexts) {
  auto [a, b] = nettest::TCPPair();
  ASSERT_TRUE(a && b);
  const auto la = a->LocalAddr(), ra = a->RemoteAddr();
  EXPECT_EQ(la.network, "tcp");
  EXPECT_EQ(la.ip, core::IP::V4(127, 0, 0, 1));
  EXPECT_EQ(ra.String(), b->LocalAddr().String());
  EXPECT_EQ(la.String(), b->RemoteAddr().String());
  EXPECT_EQ(ra.address, "127.0.0.1:" + std::to_string(ra.port));

  ASSERT_FALSE(a->SetReadDeadline(After(milliseconds(-1))));
  uint8_t buf[1];
  // Error texts on a connection name both ends, local then remote: "read tcp L->R: i/o timeout".
  EXPECT_EQ(a->Read(buf).err.Message(), "read tcp " + la.address + "->" + ra.address + ": i/o timeout");
  ASSERT_FALSE(a->Close());
  // A second Close says "use of closed network connection" with the same two addresses.
  EXPECT_EQ(a->Close().Message(), "close tcp " + la.address + "->" + ra.address + ": use of closed network connection");
}

TEST(Socket, SocketOptionsAndDescriptor) {
  auto [pair, err] = core::net::SocketPair();
  ASSERT_FALSE(err);
  auto& s = *pair.first;
  EXPECT_GE(s.Fd(), 0);
  EXPECT_FALSE(s.SetReadBuffer(1 << 16));
  EXPECT_FALSE(s.SetWriteBuffer(1 << 16));
  ASSERT_FALSE(s.Close());
  // Close gives up the descriptor, so Fd reads -1 afterwards.
  EXPECT_EQ(s.Fd(), -1);
  EXPECT_TRUE(core::Is(s.SetReadBuffer(1 << 16), core::net::ErrClosed));
}

TEST(Dial, Failures) {
  // A port that was just free: nothing listens there.
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr);
  // Listening on port 0 then closing gives a port with nothing behind it, which the "refused" case
  // dials.
  const std::string addr = ln->Addr().address;
  ASSERT_FALSE(ln->Close());

  testsupport::TempDir dir;
  const std::string missing = dir.path() + "/none.sock";
  const struct {
    std::string name, network, address, want;
  } cases[] = {
      {"refused", "tcp", addr, "dial tcp " + addr + ": connect: connection refused"},
      {"no socket file", "unix", missing, "dial unix " + missing + ": connect: no such file or directory"},
      {"missing port", "tcp", "127.0.0.1", "dial tcp: address 127.0.0.1: missing port in address"},
      {"too many colons", "tcp", "::1:80", "dial tcp: address ::1:80: too many colons in address"},
      {"unknown network", "ip", "127.0.0.1:80", "dial ip: unknown network ip"},
      {"no such host", "tcp", "no-such-host.invalid:80", "dial tcp: lookup no-such-host.invalid: no such host"},
  };
  // Each case expects a null connection and the exact error text, apart from the look-up case
  // below.
  for (const auto& c : cases) {
    auto [conn, err] = core::net::Dial(c.network, c.address, core::Second);
    EXPECT_EQ(conn, nullptr) << c.name;
    // Only the prefix up to the look-up name is checked here; the resolver's own wording follows
    // it.
    if (c.name == "no such host") {
      // Resolvers word this differently without a network; the prefix is ours.
      EXPECT_TRUE(err.Message().starts_with("dial tcp: lookup no-such-host.invalid: ")) << err.Message();
    } else {
      EXPECT_EQ(err.Message(), c.want) << c.name;
    }
  }
}

// A port above 65535 is refused, never cut to its low 16 bits, which would
// reach whoever listens there.
TEST(Dial, PortsOutsideTheRangeNeverWrap) {
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr);
  auto [hp, serr] = core::net::SplitHostPort(ln->Addr().address);
  ASSERT_FALSE(serr);
  // Adding 65536 keeps the low 16 bits equal to the listening port. For port 40000 this gives
  // "105536", which would reach the listener if it were truncated.
  const std::string wrapped = std::to_string(std::stoi(hp.second) + 65536);
  for (const char* network : {"tcp", "udp"}) {
    auto [conn, err] = core::net::Dial(network, "127.0.0.1:" + wrapped, core::Second);
    EXPECT_EQ(conn, nullptr) << network;
    // Dialling is refused for both tcp and udp with "invalid port", before any connect.
    EXPECT_EQ(err.Message(), std::string("dial ") + network + ": address " + wrapped + ": invalid port");
  }
  // Listen rejects the same port with its own "listen tcp <address>" prefix.
  auto [l2, err2] = core::net::Listen("tcp", "127.0.0.1:" + wrapped);
  EXPECT_EQ(l2, nullptr);
  EXPECT_EQ(err2.Message(), "listen tcp 127.0.0.1:" + wrapped + ": address " + wrapped + ": invalid port");
}

// min is the lowest port allowed, 0 or 1. "" counts as 0, a name such as "syslog" yields -1 with
// no error, and an out-of-range value, even one too long for any integer, is reported with the
// min-65535 range.
TEST(HostPort, PortNumbers) {
  const struct {
    std::string in;
    int min;
    int want;
    std::string err;
  } cases[] = {
      {"1", 1, 1, ""},
      {"65535", 1, 65535, ""},
      {"00080", 1, 80, ""},
      {"0", 0, 0, ""},
      {"", 0, 0, ""},
      {"syslog", 1, -1, ""},  // a service name, for the resolver
      {"0", 1, 0, "port 0 is outside 1-65535"},
      {"", 1, 0, "port  is outside 1-65535"},
      {"65536", 0, 0, "port 65536 is outside 0-65535"},
      {"108637", 1, 0, "port 108637 is outside 1-65535"},
      {"99999999999999999999999", 1, 0, "port 99999999999999999999999 is outside 1-65535"},
  };
  for (const auto& c : cases) {
    // n is compared only when no error is expected.
    auto [n, err] = core::PortNumber(c.in, c.min);
    EXPECT_EQ(err.Message(), c.err) << c.in;
    if (c.err.empty()) EXPECT_EQ(n, c.want) << c.in;
  }
}

TEST(Dial, NamesAndIPv6) {
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr);
  auto [c, err] = core::net::Dial("tcp", "localhost:" + std::to_string(ln->Addr().port), core::Second * 5);
  // localhost may resolve to ::1 first; the dial then tries 127.0.0.1.
  ASSERT_FALSE(err) << err.Message();
  auto [s, aerr] = ln->Accept();
  ASSERT_FALSE(aerr);
  ASSERT_FALSE(c->Write(Bytes("hi")).err);
  EXPECT_EQ(ReadSome(*s), "hi");

  // Every address: reachable through the IPv4 loopback.
  auto [any, anyerr] = core::net::Listen("tcp", ":0");
  // ":0" listens on every address, and this listener is then reached through 127.0.0.1.
  ASSERT_FALSE(anyerr) << anyerr.Message();
  auto [ca, caerr] = core::net::Dial("tcp", "127.0.0.1:" + std::to_string(any->Addr().port), core::Second * 5);
  ASSERT_FALSE(caerr) << caerr.Message();
  auto [sa, saerr] = any->Accept();
  ASSERT_FALSE(saerr) << saerr.Message();

  auto [ln6, err6] = core::net::Listen("tcp", "[::1]:0");
  // Skips only the IPv6 part; the checks above have already run.
  if (err6) GTEST_SKIP() << "no IPv6 loopback: " << err6.Message();
  EXPECT_TRUE(ln6->Addr().address.starts_with("[::1]:")) << ln6->Addr().address;
  auto [c6, derr6] = core::net::Dial("tcp", ln6->Addr().address, core::Second * 5);
  ASSERT_FALSE(derr6) << derr6.Message();
  EXPECT_EQ(c6->RemoteAddr().address, ln6->Addr().address);
}

// HangingAddress leaves its address empty when connects to a full backlog are answered here, and
// then the test is skipped.
TEST(DialContext, EndsWithTheContext) {
  nettest::HangingAddress hang;
  if (hang.address().empty()) GTEST_SKIP() << "connects to a full backlog do not hang here";
  const std::string prefix = "dial tcp " + hang.address() + ": ";

  {
    // A plain timeout yields exactly the prefix plus "i/o timeout".
    auto [c, err] = core::net::Dial("tcp", hang.address(), 20 * core::Millisecond);
    EXPECT_EQ(err.Message(), prefix + "i/o timeout");
    EXPECT_TRUE(core::net::IsTimeout(err));
  }
  {
    // The context's deadline counts as a timeout just as Dial's own timeout does.
    auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 20 * core::Millisecond);
    auto [c, err] = core::net::DialContext(ctx, "tcp", hang.address());
    EXPECT_EQ(c, nullptr);
    EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
    // Called after the dial, so the context is released whether or not it fired.
    cancel();
  }
  {
    // Cancelled while connecting (or before: the outcome is the same).
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    core::Result<std::unique_ptr<Conn>> res;
    // ctx is captured by copy so the thread holds its own handle while the main thread cancels.
    std::thread dialer([&, ctx = ctx] { res = core::net::DialContext(ctx, "tcp", hang.address()); });
    // May run before or during the dial; both orders must end in cancellation.
    cancel();
    dialer.join();
    EXPECT_EQ(res.value, nullptr);
    EXPECT_TRUE(core::Is(res.err, core::ErrCanceled)) << res.err.Message();
    // Cancellation has its own text, "operation was canceled", and matches core::ErrCanceled.
    EXPECT_EQ(res.err.Message(), prefix + "operation was canceled");
  }
}

// A name look-up that does not answer ends with the dial's context: its
// deadline or its cancellation, whichever comes.
TEST(DialContext, NameLookupEndsWithTheContext) {
  // Kept alive for the whole test, covering every case and the literal-address dial after them.
  testsupport::SilentResolver silent;
  struct Case {
    const char* name;
    bool deadline;  // else cancelled from another thread
    bool before;    // cancelled before the dial starts
    const char* want;
  };
  const Case cases[] = {
      {"deadline", true, false, "dial tcp: lookup silent.example: i/o timeout"},
      {"cancelled", false, false, "dial tcp: lookup silent.example: operation was canceled"},
      {"cancelled before the dial", false, true, "dial tcp: lookup silent.example: operation was canceled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both branches give the same pair of context and cancel function, so one loop handles every
    // case.
    auto [ctx, cancel] = c.deadline ? core::WithTimeout(core::Context::Background(), 20 * core::Millisecond)
                                    : core::WithCancel(core::Context::Background());
    std::thread canceller;
    if (c.before) {
      cancel();
    } else if (!c.deadline) {
      // The thread copies cancel and may fire before or during the look-up.
      canceller = std::thread([cancel = cancel] { cancel(); });
    }
    auto [conn, err] = core::net::DialContext(ctx, "tcp", "silent.example:80");
    // The canceller is joined before the next case, so it cannot outlive this iteration.
    if (canceller.joinable()) canceller.join();
    // Called in every case, including those already cancelled. It releases the timeout context and
    // relies on repeat calls being harmless.
    cancel();
    EXPECT_EQ(conn, nullptr);
    EXPECT_EQ(err.Message(), c.want);
    // Only the deadline case counts as a timeout; cancellation never does.
    EXPECT_EQ(core::net::IsTimeout(err), c.deadline);
  }
  // A literal address is no look-up: it is dialled as before.
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr);
  auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 10 * core::Second);
  auto [c, err] = core::net::DialContext(ctx, "tcp", ln->Addr().address);
  EXPECT_FALSE(err) << err.Message();
  cancel();
}

// Dials to the wildcard addresses and filtered families, as Go's: a lone
// "[::]" is also tried as "0.0.0.0" (which reaches an IPv4 listener here),
// and a family that leaves no address says so.
TEST(Dial, WildcardAndFamilyFilter) {
  auto [ln, lerr] = core::net::Listen("tcp4", "127.0.0.1:0");
  ASSERT_FALSE(lerr);
  const std::string port = std::to_string(ln->Addr().port);
  const struct {
    const char *network, *host, *want;  // want: "" for a connection
  } cases[] = {
      {"tcp4", "[::]", ""},
      {"tcp", "[::]", ""},
      {"tcp4", "", ""},
      {"tcp4", "[::1]", "dial tcp4: address ::1: no suitable address found"},
      {"tcp6", "127.0.0.1", "dial tcp6: address 127.0.0.1: no suitable address found"},
  };
  for (const auto& c : cases) {
    const std::string address = std::string(c.host) + ":" + port;
    SCOPED_TRACE(std::string(c.network) + " " + address);
    auto [conn, err] = core::net::Dial(c.network, address, 10 * core::Second);
    EXPECT_EQ(err.Message(), c.want);
    // Accepts only after a dial that connected, so each accepted connection pairs with a dial in
    // the same case.
    if (conn != nullptr) {
      auto [s, aerr] = ln->Accept();
      EXPECT_FALSE(aerr);
    }
  }
}

TEST(DialContext, LiveContextConnects) {
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr);
  auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 10 * core::Second);
  auto [c, err] = core::net::DialContext(ctx, "tcp", ln->Addr().address);
  ASSERT_FALSE(err) << err.Message();
  // Cancelling after the dial has returned leaves the connection open, as the write below shows.
  cancel();
  // The connection outlives the context it was dialled with.
  auto [s, aerr] = ln->Accept();
  ASSERT_FALSE(aerr);
  ASSERT_FALSE(c->Write(Bytes("still here")).err);
  EXPECT_EQ(ReadSome(*s), "still here");

  // Dialling with an already cancelled context reports cancellation, not the missing socket file,
  // so the context is checked before the connect.
  auto [done, cancel2] = core::WithCancel(core::Context::Background());
  cancel2();
  auto [c2, err2] = core::net::DialContext(done, "unix", "/nonexistent/x.sock");
  EXPECT_EQ(err2.Message(), "dial unix /nonexistent/x.sock: operation was canceled");
  EXPECT_TRUE(core::Is(err2, core::ErrCanceled));
}

TEST(Listener, CloseWakesBlockedAccept) {
  auto [ln, err] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(err);
  core::Error aerr;
  std::thread t([&] { aerr = ln->Accept().err; });
  // Close must wake the Accept that another thread is blocked in.
  EXPECT_FALSE(ln->Close());
  t.join();
  EXPECT_TRUE(core::Is(aerr, core::net::ErrClosed)) << aerr.Message();
  EXPECT_TRUE(aerr.Message().starts_with("accept tcp 127.0.0.1:")) << aerr.Message();
  EXPECT_TRUE(core::Is(ln->Close(), core::net::ErrClosed));
}

TEST(Listener, AcceptDeadline) {
  auto [ln, err] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(err);
  ASSERT_FALSE(ln->SetDeadline(After(milliseconds(20))));
  EXPECT_TRUE(core::net::IsTimeout(ln->Accept().err));
  // Clearing the deadline lets the next Accept wait for the dial below.
  ASSERT_FALSE(ln->SetDeadline({}));
  auto [c, derr] = core::net::Dial("tcp", ln->Addr().address, core::Second * 5);
  ASSERT_FALSE(derr);
  auto [s, aerr] = ln->Accept();
  EXPECT_FALSE(aerr) << aerr.Message();
  EXPECT_EQ(s->RemoteAddr().address, c->LocalAddr().address);
}

// Listen creates a socket file at the path, a second Listen there fails, and Close removes the
// file.
TEST(Listener, UnixSocketFileLifetime) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/l.sock";
  auto [ln, err] = core::net::Listen("unix", path);
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(ln->Addr().address, path);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));

  // The error is "bind: address already in use" with the path.
  auto [again, err2] = core::net::Listen("unix", path);
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(err2.Message(), "listen unix " + path + ": bind: address already in use");

  // After Close, stat no longer finds the file.
  ASSERT_FALSE(ln->Close());
  EXPECT_NE(::stat(path.c_str(), &st), 0);
}

TEST(HostPort, SplitAndJoin) {
  const struct {
    std::string in, host, port, err;
  } cases[] = {
      {"127.0.0.1:80", "127.0.0.1", "80", ""},
      {"[::1]:4023", "::1", "4023", ""},
      {"example.com:https", "example.com", "https", ""},
      {":0", "", "0", ""},
      {"[fe80::1%eth0]:1", "fe80::1%eth0", "1", ""},
      {"", "", "", "address : missing port in address"},
      {"host", "", "", "address host: missing port in address"},
      {"[::1]", "", "", "address [::1]: missing port in address"},
      {"::1:80", "", "", "address ::1:80: too many colons in address"},
      {"[::1:80", "", "", "address [::1:80: missing ']' in address"},
      {"a]:80", "", "", "address a]:80: unexpected ']' in address"},
      {"[a]b:80", "", "", "address [a]b:80: missing port in address"},
  };
  for (const auto& c : cases) {
    auto [hp, err] = core::net::SplitHostPort(c.in);
    if (c.err.empty()) {
      ASSERT_FALSE(err) << c.in << ": " << err.Message();
      EXPECT_EQ(hp.first, c.host) << c.in;
      EXPECT_EQ(hp.second, c.port) << c.in;
      // Joining the split parts gives back the input for every valid case, brackets included for
      // IPv6 and zones.
      EXPECT_EQ(core::net::JoinHostPort(hp.first, hp.second), c.in);
    } else {
      EXPECT_EQ(err.Message(), c.err) << c.in;
    }
  }
}

}  // namespace

namespace core::net {
namespace {

// Inside core::net, so Dial, Is and ErrMessageTooLong need no prefix.
TEST(DialUDP, OneWriteIsOneDatagramAndOversizeIsRecognisable) {
  testsupport::UdpReceiver rx;
  // A timeout of 0 is passed to a UDP dial.
  auto [c, err] = Dial("udp", rx.Target(), 0);
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(c->RemoteAddr().address, rx.Target());
  EXPECT_EQ(c->LocalAddr().network, "udp");
  const std::string a(5000, 'a');
  auto w = c->Write({reinterpret_cast<const uint8_t*>(a.data()), a.size()});
  EXPECT_FALSE(w.err);
  EXPECT_EQ(w.value, 5000);
  EXPECT_EQ(rx.Recv(), a);
  // 70 KiB is more than a single UDP datagram can carry, so the write must fail as a whole.
  const std::string big(70 * 1024, 'b');
  auto w2 = c->Write({reinterpret_cast<const uint8_t*>(big.data()), big.size()});
  ASSERT_TRUE(w2.err);
  EXPECT_TRUE(Is(w2.err, ErrMessageTooLong)) << w2.err.Message();
  // The count is 0: none of the oversize data counts as written, and the next write goes out
  // normally.
  EXPECT_EQ(w2.value, 0);
  // Nothing of it went out; the next datagram follows as usual.
  ASSERT_FALSE(c->Write({reinterpret_cast<const uint8_t*>("x"), 1}).err);
  EXPECT_EQ(rx.Recv(), "x");
  // No listener needed to connect.
  auto [d, derr] = Dial("udp", "127.0.0.1:9", 0);
  // UDP has no handshake, so the dial succeeds with nothing listening at the target.
  EXPECT_FALSE(derr);
}

}  // namespace
}  // namespace core::net
