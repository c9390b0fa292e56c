// core/net/socket.h: plain TCP and Unix stream sockets: SocketConn, Dial,
// Listener, SocketPair, and the process-wide SIGPIPE guard.
//
// Sockets are non-blocking underneath and blocking from the caller's view:
// every wait is a poll() on the socket and on a private wake-up pipe, so that
// Close and the deadline setters, called from another thread, end or re-time
// a wait at once. Writes never raise SIGPIPE (MSG_NOSIGNAL or SO_NOSIGPIPE);
// a write to a peer that has gone returns an error ("broken pipe" or
// "connection reset by peer").
//
// Thread safety: as core::net::Conn (one reader, one writer, plus Close and
// the deadline setters from any thread). A Listener's Accept may be called
// from one thread while Close and SetDeadline are called from others.
#pragma once

#include <netdb.h>

#include <memory>
#include <string_view>
#include <utility>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/net/conn.h"

namespace core::net {

namespace internal {
class FdPoller;
}  // namespace internal

// Ignores SIGPIPE for the whole process (once; later calls do nothing). The
// sockets here do not need it; it guards other descriptors (pipes to child
// processes, for instance).
void IgnoreSIGPIPE();

// Wrapped into the error of a Write on a datagram socket whose message is
// larger than the path allows (EMSGSIZE): nothing of it was sent.
inline const Error ErrMessageTooLong{"message too long"};

// A connected TCP or Unix stream socket, or a connected UDP socket (network
// "udp"), on which every Write sends one datagram.
class SocketConn final : public Conn {
 public:
  // Takes ownership of `fd`, a connected stream socket of the given network
  // ("tcp" or "unix"), and makes it non-blocking. On error `fd` is closed.
  static Result<std::unique_ptr<SocketConn>> FromFd(int fd, std::string_view network);

  ~SocketConn() override;
  SocketConn(const SocketConn&) = delete;
  SocketConn& operator=(const SocketConn&) = delete;

  Result<int64_t> Read(std::span<uint8_t> p) override;
  Result<int64_t> Write(std::span<const uint8_t> p) override;
  Error Close() override;
  Addr LocalAddr() const override { return local_; }
  Addr RemoteAddr() const override { return remote_; }
  Error SetDeadline(Deadline t) override;
  Error SetReadDeadline(Deadline t) override;
  Error SetWriteDeadline(Deadline t) override;

  // SO_RCVBUF / SO_SNDBUF (the kernel may round or double the size).
  Error SetReadBuffer(int bytes);
  Error SetWriteBuffer(int bytes);
  // Go's TCPConn.SetKeepAlivePeriod: keep-alive probes on, the idle time and
  // the probe interval set to `period` (whole seconds, at least 1).
  Error SetKeepAlivePeriod(Duration period);
  // The socket descriptor (owned by this object; -1 after Close).
  int Fd() const;

 private:
  SocketConn(std::unique_ptr<internal::FdPoller> poller, Addr local, Addr remote);
  // "op net local->remote: " + err, wrapping err.
  Error OpError(std::string_view op, const Error& err) const;

  std::unique_ptr<internal::FdPoller> poller_;
  Addr local_;
  Addr remote_;
};

// Connects to `address` on `network`: "tcp" ("host:port", IPv6 hosts in
// brackets, names resolved with getaddrinfo and tried in turn), "udp" (the
// same form; a connected datagram socket, which succeeds without a peer) or
// "unix" (a path). `timeout` bounds the whole dial (name resolution excepted); 0 or
// less means none. Errors read as Go's: "dial tcp 127.0.0.1:1: connect:
// connection refused", "dial tcp 10.0.0.1:80: i/o timeout" (IsTimeout),
// "dial tcp: lookup nosuch.invalid: no such host".
Result<std::unique_ptr<Conn>> Dial(std::string_view network, std::string_view address, Duration timeout);
// As Dial, returning the concrete socket (for its buffer sizes and descriptor).
Result<std::unique_ptr<SocketConn>> DialSocket(std::string_view network, std::string_view address, Duration timeout);
// As Dial, bounded by `ctx` instead of a time-out: its deadline ends the dial
// with an error wrapping ErrTimeout; its cancellation ends a connect in
// progress at once with "dial tcp ADDR: operation was canceled", wrapping
// ctx.Err(). A name look-up the context ends fails with "dial tcp: lookup
// NAME: operation was canceled" (or "i/o timeout" for its deadline).
Result<std::unique_ptr<Conn>> DialContext(const core::Context& ctx, std::string_view network, std::string_view address);

// A listening TCP or Unix stream socket.
class Listener {
 public:
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // Waits for the next connection. Returns an error wrapping ErrClosed once
  // Close is called (also while waiting), or wrapping ErrTimeout when the
  // deadline passes.
  Result<std::unique_ptr<Conn>> Accept();
  Result<std::unique_ptr<SocketConn>> AcceptSocket();
  // Stops listening; a Unix listener removes its socket file. A second Close
  // returns an error wrapping ErrClosed.
  Error Close();
  // The bound address (with the chosen port for "host:0").
  net::Addr Addr() const { return addr_; }
  // A deadline for Accept; Deadline{} clears it.
  Error SetDeadline(Deadline t);

 private:
  friend Result<std::unique_ptr<Listener>> Listen(std::string_view network, std::string_view address);
  Listener(std::unique_ptr<internal::FdPoller> poller, net::Addr addr);
  Error OpError(std::string_view op, const Error& err) const;

  std::unique_ptr<internal::FdPoller> poller_;
  net::Addr addr_;
};

// Listens on `address`: "tcp" ("host:port"; port 0 picks a free port; an
// empty host listens on all addresses) or "unix" (a path, which must not
// exist). Errors read as "listen tcp 127.0.0.1:80: bind: permission denied".
Result<std::unique_ptr<Listener>> Listen(std::string_view network, std::string_view address);

// A connected pair of Unix stream sockets (for tests and in-process links).
Result<std::pair<std::unique_ptr<SocketConn>, std::unique_ptr<SocketConn>>> SocketPair();

// getaddrinfo's results, freed with the object.
struct AddrInfoList {
  addrinfo* list = nullptr;
  AddrInfoList() = default;
  AddrInfoList(const AddrInfoList&) = delete;
  AddrInfoList& operator=(const AddrInfoList&) = delete;
  ~AddrInfoList();
};

// The outcome of a look-up: getaddrinfo's code (0 on success) and the errno
// of an EAI_SYSTEM failure; `ended` when the context ended first (the code
// then means nothing).
struct LookupOutcome {
  int rc = 0;
  int err = 0;
  bool ended = false;
};

// getaddrinfo(host, service, hints) (either name may be null, as it
// allows), until it answers or `ctx` ends. The host's resolver cannot be
// called off: a look-up of a name under a context that can end runs on a
// thread of its own, which is left to finish (and its answer dropped) when
// the context ends first; the call then returns at once with `ended` set. A
// literal address (AI_NUMERICHOST) or no host is answered in place, never
// `ended`.
LookupOutcome GetAddrInfo(const Context& ctx, const char* host, const char* service, const addrinfo& hints,
                          AddrInfoList& out);

namespace internal {
// The function look-ups call in place of getaddrinfo, for tests of a
// resolver that does not answer; null puts getaddrinfo back. Returns the
// one it replaces.
using GetAddrInfoFunc = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
GetAddrInfoFunc SetGetAddrInfoForTest(GetAddrInfoFunc f);
}  // namespace internal

// Splits "host:port" as Go's net.SplitHostPort does ("[::1]:80" gives "::1").
// Errors read as "address 1.2.3.4: missing port in address".
Result<std::pair<std::string, std::string>> SplitHostPort(std::string_view hostport);
// Joins a host and a port, bracketing hosts that contain ':'.
std::string JoinHostPort(std::string_view host, std::string_view port);

}  // namespace core::net
