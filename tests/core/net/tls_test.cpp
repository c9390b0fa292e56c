/*
 * Tests the TLS layer end to end over real sockets: handshakes with chain, name and
 * client-certificate checks, configuration failures, deadlines, close and truncation behaviour,
 * and interoperation with the openssl command. Connect pairs a client handshake with a server
 * handshake on a loopback TCP pair. It runs the server side in its own thread because both sides
 * must make progress at once, and the TLSPair fixture reuses it to give each test two established
 * connections. Child spawns openssl with preset input and gathers its combined output through a
 * pipe, so the interop tests can wait for a marker in that output before dialing or checking
 * replies.
 */
#include "core/net/tls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/net/socket.h"
#include "net_test_util.h"
#include "support/temp_dir.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so the openssl child inherits this process's environment.
extern char** environ;

namespace {

using core::net::Conn;
using core::net::TLSConfig;
using nettest::After;
using nettest::ConnPtr;
using std::chrono::milliseconds;

// Relative to the working directory, so the tests must run where testdata/ is reachable.
const std::string kData = "testdata/";

// Server identity only; the cases that check client certificates add ca_file and
// require_client_cert themselves.
TLSConfig ServerConfig() {
  TLSConfig c;
  c.cert_file = kData + "server.pem";
  c.key_file = kData + "server.key";
  return c;
}

// Trusts ca.pem and checks the server against the name localhost; each failing case edits a copy
// to break one of these.
TLSConfig ClientConfig() {
  TLSConfig c;
  c.ca_file = kData + "ca.pem";
  c.server_name = "localhost";
  return c;
}

// Views the string's bytes as the unsigned span Write takes, without copying, so the span is valid
// only while the string lives.
std::span<const uint8_t> TlsBytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// Outcome of both sides; a side whose handshake failed keeps its error, and the tests then expect
// its connection to be null.
struct Handshakes {
  ConnPtr client, server;
  core::Error client_err, server_err;
};

// Runs both handshakes over a fresh loopback TCP pair, the server's in a
// thread of its own.
Handshakes Connect(const TLSConfig& client_cfg, const TLSConfig& server_cfg) {
  // If the pair cannot be made, both connections stay null and both errors stay empty.
  auto [c, s] = nettest::TCPPair();
  Handshakes h;
  if (!c || !s) return h;
  // One deadline ten seconds out bounds both handshakes, so a side waiting on a peer that gave up
  // ends instead of hanging the test.
  const auto dl = After(milliseconds(10'000));
  // The thread owns the moved server socket; h and server_cfg are captured by reference and
  // outlive the thread because join comes before return.
  std::thread server([&, raw = std::move(s)]() mutable {
    auto [conn, err] = core::net::TLSServer(std::move(raw), server_cfg, dl);
    h.server = std::move(conn);
    h.server_err = err;
  });
  // Runs on this thread while the server's runs on the other; doing them one after the other would
  // leave each waiting for the other's messages.
  auto [conn, err] = core::net::TLSClient(std::move(c), client_cfg, dl);
  h.client = std::move(conn);
  h.client_err = err;
  // Join before returning h, so the server thread's writes to h.server and h.server_err are
  // finished and visible.
  server.join();
  return h;
}

// Each case edits fresh default configs. The server's expected error is matched as a substring and
// the client's is compared whole. A client error of "?" means the client may learn of the refusal
// only after its own handshake has succeeded.
TEST(TLS, Handshakes) {
  const struct {
    std::string name;
    // Receives the client and server configs in that order and changes only what its case needs.
    std::function<void(TLSConfig& client, TLSConfig& server)> edit;
    std::string client_err;  // a part of the client's handshake error; empty: success
    std::string server_err;  // a part of the server's handshake error; empty: success
  } cases[] = {
      {"verified by name", [](TLSConfig&, TLSConfig&) {}, "", ""},
      {"verified by IP", [](TLSConfig& c, TLSConfig&) { c.server_name = "127.0.0.1"; }, "", ""},
      {"wrong CA", [](TLSConfig& c, TLSConfig&) { c.ca_file = kData + "other_ca.pem"; },
       "tls: certificate verify failed: unable to get local issuer certificate", "alert unknown ca"},
      {"wrong name", [](TLSConfig& c, TLSConfig&) { c.server_name = "example.com"; },
       "tls: certificate verify failed: hostname mismatch", "alert"},
      {"wrong IP", [](TLSConfig& c, TLSConfig&) { c.server_name = "127.0.0.2"; },
       "tls: certificate verify failed: IP address mismatch", "alert"},
      {"insecure skips chain and name",
       [](TLSConfig& c, TLSConfig&) {
         c.ca_file = kData + "other_ca.pem";
         c.server_name = "example.com";
         // The CA and the name would each fail verification, so this flag must override both for
         // the handshake to succeed.
         c.insecure_skip_verify = true;
       },
       "", ""},
      {"client certificate accepted",
       [](TLSConfig& c, TLSConfig& s) {
         c.cert_file = kData + "client.pem";
         c.key_file = kData + "client.key";
         // The server now trusts ca.pem for client certificates and refuses a client that shows
         // none.
         s.ca_file = kData + "ca.pem";
         s.require_client_cert = true;
       },
       "", ""},
      {"client certificate missing",
       [](TLSConfig&, TLSConfig& s) {
         // The client keeps its defaults, which set no cert_file, so it offers no certificate.
         s.ca_file = kData + "ca.pem";
         s.require_client_cert = true;
       },
       "?", "peer did not return a certificate"},
      {"client certificate from another CA",
       [](TLSConfig& c, TLSConfig& s) {
         // A client certificate the server's CA does not vouch for; only the server's message
         // carries the verify failure.
         c.cert_file = kData + "other_client.pem";
         c.key_file = kData + "other_client.key";
         s.ca_file = kData + "ca.pem";
         s.require_client_cert = true;
       },
       "?", "tls: certificate verify failed: unable to get local issuer certificate"},
  };
  // Fresh defaults per case, so no edit leaks into the next one.
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    TLSConfig client = ClientConfig(), server = ServerConfig();
    tc.edit(client, server);
    Handshakes h = Connect(client, server);
    if (tc.server_err.empty()) {
      // ASSERT inside the loop ends the whole test at the first unexpected failure, since later
      // cases would only add noise.
      ASSERT_FALSE(h.server_err) << h.server_err.Message();
    } else {
      // Substring match: for the wrong name and IP cases, the server's message only has to contain
      // "alert".
      EXPECT_NE(h.server_err.Message().find(tc.server_err), std::string::npos) << h.server_err.Message();
      // A failed handshake yields no connection.
      EXPECT_EQ(h.server, nullptr);
    }
    if (tc.client_err.empty()) {
      ASSERT_FALSE(h.client_err) << h.client_err.Message();
    } else if (tc.client_err == "?") {
      // The server refused the client: the client hears it at the latest on
      // its first read (TLS 1.3 ends the client's handshake first).
      if (!h.client_err) {
        uint8_t buf[8];
        // The server dropped this connection, so a read here must fail; nothing is sent, so the
        // buffer size does not matter.
        auto [n, err] = h.client->Read(buf);
        EXPECT_TRUE(err) << "read " << n;
      }
    } else {
      // An exact comparison pins both the "tls: certificate verify failed" prefix and the reason.
      EXPECT_EQ(h.client_err.Message(), tc.client_err);
      EXPECT_EQ(h.client, nullptr);
    }
    // Both handshakes succeeded, so one message proves the channel carries data from client to
    // server.
    if (h.client && h.server) {
      ASSERT_FALSE(h.client->Write(TlsBytes("ping")).err);
      uint8_t buf[8];
      // The 8-byte buffer holds the 4 bytes of "ping", and the test expects them in a single Read.
      auto [n, err] = h.server->Read(buf);
      ASSERT_FALSE(err) << err.Message();
      EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), static_cast<size_t>(n)), "ping");
    }
  }
}

TEST(TLS, ConfigurationErrors) {
  TLSConfig no_name = ClientConfig();
  no_name.server_name.clear();
  auto [c, s] = nettest::TCPPair();
  ASSERT_TRUE(c && s);
  // An empty deadline, because the call is expected to fail on the config alone.
  auto [conn, err] = core::net::TLSClient(std::move(c), no_name, {});
  EXPECT_EQ(conn, nullptr);
  // EXPECT_EQ requires ErrTLSConfig itself, not an error that merely wraps it.
  EXPECT_EQ(err, core::net::ErrTLSConfig);

  TLSConfig missing = ServerConfig();
  missing.cert_file = kData + "no-such.pem";
  // The other end of the same pair serves as the raw socket; the certificate path must appear in
  // the message.
  auto [sconn, serr] = core::net::TLSServer(std::move(s), missing, {});
  EXPECT_EQ(sconn, nullptr);
  EXPECT_TRUE(serr.Message().starts_with("tls: loading certificate testdata/no-such.pem")) << serr.Message();
}

TEST(TLS, HandshakeDeadline) {
  // A peer that never answers.
  auto [c, s] = nettest::TCPPair();
  ASSERT_TRUE(c && s);
  // s is never read during the handshake, so the client hello gets no answer and only the 30 ms
  // deadline can end the handshake, with a timeout error.
  auto [conn, err] = core::net::TLSClient(std::move(c), ClientConfig(), After(milliseconds(30)));
  EXPECT_EQ(conn, nullptr);
  EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  // The raw connection was closed: the silent peer sees the client hello, then the end.
  uint8_t buf[4096];
  // Reads until the first error, draining the hello; that error must be EOF, showing the failed
  // handshake closed the raw socket.
  core::Error rerr;
  while (!rerr) rerr = s->Read(buf).err;
  EXPECT_EQ(rerr, core::ErrEOF);
}

// Gives each test a completed handshake on default configs; a fatal failure in SetUp makes gtest
// skip the test body.
class TLSPair : public ::testing::Test {
 protected:
  void SetUp() override {
    Handshakes h = Connect(ClientConfig(), ServerConfig());
    ASSERT_FALSE(h.client_err) << h.client_err.Message();
    ASSERT_FALSE(h.server_err) << h.server_err.Message();
    client_ = std::move(h.client);
    server_ = std::move(h.server);
  }
  ConnPtr client_, server_;
};

// 8 << 20 = 8,388,608 bytes, the size handed to ExchangeBothWays.
TEST_F(TLSPair, LargeDataBothWaysAtOnce) { nettest::ExchangeBothWays(*client_, *server_, 8 << 20); }

TEST_F(TLSPair, ReadDeadlineLeavesTheStreamUsable) {
  // Nothing is sent to the client, so the read can only end by the 30 ms deadline, with zero
  // bytes.
  ASSERT_FALSE(client_->SetReadDeadline(After(milliseconds(30))));
  uint8_t buf[64];
  auto [n, err] = client_->Read(buf);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  // An empty deadline clears the limit; the read that follows shows the timeout left the TLS
  // stream intact and the next record still arrives.
  ASSERT_FALSE(client_->SetReadDeadline({}));
  ASSERT_FALSE(server_->Write(TlsBytes("after the time-out")).err);
  auto [n2, err2] = client_->Read(buf);
  ASSERT_FALSE(err2) << err2.Message();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), static_cast<size_t>(n2)), "after the time-out");
}

// The reader may already be blocked in Read or may reach it only after Close; either way it must
// get ErrClosed, so the test holds in both orders.
TEST_F(TLSPair, CloseWakesBlockedReadAndSendsCloseNotify) {
  core::Error rerr;
  std::thread reader([&] {
    uint8_t buf[8];
    rerr = server_->Read(buf).err;
  });
  EXPECT_FALSE(server_->Close());
  reader.join();
  EXPECT_TRUE(core::Is(rerr, core::net::ErrClosed)) << rerr.Message();
  // A second Close reports ErrClosed; core::Is also accepts an error that wraps it.
  EXPECT_TRUE(core::Is(server_->Close(), core::net::ErrClosed));

  // The peer sees a clean end of stream, not a truncation.
  uint8_t buf[8];
  // Close sent close_notify, so the client's read ends with zero bytes and exactly ErrEOF, not
  // ErrUnexpectedEOF.
  auto [n, err] = client_->Read(buf);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(err, core::ErrEOF) << err.Message();
}

// The peer ends the TCP stream without close_notify. Ending between records reads as a plain EOF,
// and ending partway through a record reads as ErrUnexpectedEOF.
TEST(TLS, EndWithoutCloseNotify) {
  const struct {
    std::string name;
    std::string tail;  // raw bytes the server's socket sends before it shuts down
    core::Error want;
  } cases[] = {
      {"between records", "", core::ErrEOF},
      {"inside a record", std::string("\x17\x03\x03\x00\x40", 5), core::ErrUnexpectedEOF},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto [c, s] = nettest::TCPPair();
    ASSERT_TRUE(c && s);
    // The raw descriptor is taken before the socket moves into TLSServer, so the test can later
    // write and shut down beneath the TLS layer. The reference dynamic_cast throws std::bad_cast
    // if the Conn is not a SocketConn.
    const int server_fd = dynamic_cast<core::net::SocketConn&>(*s).Fd();
    ConnPtr server;
    // Failures in the thread use EXPECT, since an ASSERT in the lambda would only return from the
    // lambda.
    std::thread t([&, raw = std::move(s)]() mutable {
      auto [conn, err] = core::net::TLSServer(std::move(raw), ServerConfig(), After(milliseconds(10'000)));
      EXPECT_FALSE(err) << err.Message();
      server = std::move(conn);
    });
    auto [client, err] = core::net::TLSClient(std::move(c), ClientConfig(), After(milliseconds(10'000)));
    t.join();
    ASSERT_FALSE(err) << err.Message();
    ASSERT_NE(server, nullptr);
    // Behind the TLS layer's back: a few raw bytes, then the end.
    ASSERT_EQ(::send(server_fd, tc.tail.data(), tc.tail.size(), 0), static_cast<ssize_t>(tc.tail.size()));
    // SHUT_WR sends the end of stream while the TLS server object stays open, so no close_notify
    // precedes it.
    ASSERT_EQ(::shutdown(server_fd, SHUT_WR), 0);
    uint8_t buf[64];
    // 64 bytes covers more than any tail, so one Read reaches the end of stream.
    auto [n, rerr] = client->Read(buf);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(rerr, tc.want) << rerr.Message();
  }
}

// ---- the openssl command as an independent peer ----

// A child process with its standard input given up front and its output
// (standard output and error together) read through a pipe.
class Child {
 public:
  // Starts argv; false (with the reason in error()) when it cannot start.
  bool Start(const std::vector<std::string>& argv, const std::string& input) {
    // in feeds the child's standard input and out gathers its output; the parent keeps only in[1]
    // and out[0].
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return Fail("pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, out[1], 2);
    // File actions run in order, so the originals close after the dup2s. Without this, the child's
    // copy of out[1] would keep the pipe open and the parent would never see the end of output.
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&fa, fd);
    std::vector<char*> args;
    // posix_spawnp takes non-const char pointers; the strings in argv outlive the call.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // posix_spawnp looks args[0] up on PATH, so a bare "openssl" is enough.
    const int rc = ::posix_spawnp(&pid_, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(out[1]);
    // The read end is kept even when spawning fails, so the destructor still closes it.
    out_ = out[0];
    if (rc != 0) {
      ::close(in[1]);
      // -1 keeps the destructor from signalling a process that was never started.
      pid_ = -1;
      return Fail("spawn");
    }
    // Small enough for the pipe's buffer: written at once, then end of input.
    if (!input.empty()) (void)!::write(in[1], input.data(), input.size());
    ::close(in[1]);
    return true;
  }

  // Kills and reaps a child still running, so a test that stops early leaves neither a running
  // openssl nor a zombie.
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }

  // Reads output until it contains `what` or the output ends (or ten
  // seconds pass); true when found.
  bool WaitFor(const std::string& what) {
    // output_ accumulates across calls, so text already read by an earlier call can satisfy a
    // later one.
    while (output_.find(what) == std::string::npos) {
      if (!ReadMore()) return false;
    }
    return true;
  }

  // Reads the rest of the output and the exit status (-1 if the child had to
  // be killed after ten seconds).
  int Finish() {
    // All output is drained before waiting, since a child blocked on a full pipe would never exit.
    while (ReadMore()) {
    }
    int status = 0;
    // eof_ means the child closed its output; otherwise ReadMore gave up on the ten-second poll
    // limit and the child is killed.
    if (eof_) {
      ::waitpid(pid_, &status, 0);
    } else {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      status = -1;
    }
    pid_ = -1;
    // Gives the exit code as is, or 128 plus the signal number; for example, death by SIGTERM (15)
    // gives 143.
    return status < 0 ? -1 : (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }

  const std::string& output() const { return output_; }
  const std::string& error() const { return error_; }

 private:
  bool Fail(const std::string& what) {
    // errno is read straight after the failing call, before anything else can change it.
    error_ = what + ": " + core::ErrnoText(errno);
    return false;
  }
  // Each call waits at most 10,000 ms for output; a timeout or poll error returns false without
  // setting eof_, which Finish treats as a child to kill.
  bool ReadMore() {
    if (eof_) return false;
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, 10'000) <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(out_, buf, sizeof buf);
    // Zero marks the end of file; a read error is handled the same way and ends the output.
    if (n <= 0) {
      eof_ = true;
      return false;
    }
    output_.append(buf, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  bool eof_ = false;
  std::string output_, error_;
};

// Our client against `openssl s_server -rev` (which answers each line
// reversed and sends session tickets after the handshake).
TEST(TLSInterop, ClientAgainstOpenSSLServer) {
  // A Unix socket in a temporary directory means no TCP port has to be picked.
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/s.sock";
  Child server;
  // -naccept 1 makes the server exit after one connection, which lets Finish expect exit code 0.
  if (!server.Start({"openssl", "s_server", "-unix", path, "-cert", kData + "server.pem", "-key", kData + "server.key",
                     "-rev", "-naccept", "1"},
                    "")) {
    // Skips rather than fails when openssl cannot be started.
    GTEST_SKIP() << "openssl: " << server.error();
  }
  // Dial only once the server prints ACCEPT, i.e. after it listens on the socket.
  ASSERT_TRUE(server.WaitFor("ACCEPT")) << server.output();

  auto [raw, derr] = core::net::Dial("unix", path, core::Second * 10);
  ASSERT_FALSE(derr) << derr.Message();
  auto [conn, err] = core::net::TLSClient(std::move(raw), ClientConfig(), After(milliseconds(10'000)));
  ASSERT_FALSE(err) << err.Message() << "\n" << server.output();
  ASSERT_FALSE(conn->Write(TlsBytes("hello tls\n")).err);
  std::string got;
  // "hello tls" reversed is "slt olleh"; the reply may arrive over several reads, and each Read
  // gets a fresh ten-second deadline.
  while (got.find("slt olleh") == std::string::npos) {
    uint8_t buf[256];
    ASSERT_FALSE(conn->SetReadDeadline(After(milliseconds(10'000))));
    auto [n, rerr] = conn->Read(buf);
    ASSERT_FALSE(rerr) << rerr.Message() << " after " << got;
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  // Close sends close_notify, after which the single-connection server is expected to exit
  // cleanly.
  EXPECT_FALSE(conn->Close());
  EXPECT_EQ(server.Finish(), 0) << server.output();
}

// `openssl s_client`, checking our chain and name, against our server.
TEST(TLSInterop, OpenSSLClientAgainstOurServer) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/s.sock";
  // Listen before spawning the client, so its connect finds the socket.
  auto [ln, lerr] = core::net::Listen("unix", path);
  ASSERT_FALSE(lerr) << lerr.Message();
  Child client;
  if (!client.Start({"openssl", "s_client", "-unix", path, "-CAfile", kData + "ca.pem", "-verify_hostname", "localhost",
                     "-verify_return_error", "-quiet"},
                    "ping\n")) {
    GTEST_SKIP() << "openssl: " << client.error();
  }
  // Bounds Accept, so a client that never connects fails the test instead of hanging it.
  ASSERT_FALSE(ln->SetDeadline(After(milliseconds(10'000))));
  auto [raw, aerr] = ln->Accept();
  ASSERT_FALSE(aerr) << aerr.Message() << "\n" << client.output();
  auto [conn, err] = core::net::TLSServer(std::move(raw), ServerConfig(), After(milliseconds(10'000)));
  ASSERT_FALSE(err) << err.Message() << "\n" << client.output();
  std::string got;
  // Gathers bytes until a whole line has come, since it may arrive over several reads.
  while (got.find('\n') == std::string::npos) {
    uint8_t buf[64];
    ASSERT_FALSE(conn->SetReadDeadline(After(milliseconds(10'000))));
    auto [n, rerr] = conn->Read(buf);
    ASSERT_FALSE(rerr) << rerr.Message() << "\n" << client.output();
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  EXPECT_EQ(got, "ping\n");
  ASSERT_FALSE(conn->Write(TlsBytes("pong\n")).err);
  // s_client prints what it receives, which arrives here through the output pipe.
  EXPECT_TRUE(client.WaitFor("pong\n")) << client.output();
  // Our close_notify ends the client.
  EXPECT_FALSE(conn->Close());
  // Exit code 0 shows s_client's chain and hostname checks passed and the close ended it.
  EXPECT_EQ(client.Finish(), 0) << client.output();
}

}  // namespace
