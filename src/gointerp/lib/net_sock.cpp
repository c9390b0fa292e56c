// Package net's sockets and resolver: TCP and Unix stream connections and
// listeners over core::net (SocketConn, Listener, DialContext), datagram
// sockets of their own (UDP and "unixgram"; core::net has only connected
// datagram sockets), and the host's resolver (getaddrinfo, getnameinfo).
//
// Every wait runs through runtime::Sched::Blocking, without the program
// lock, with a waker that cuts it short when the program is cancelled or
// ends: a stream's or listener's deadline is moved into the past (and the
// program's own deadline put back afterwards), a dial's context is
// cancelled, a datagram socket's wait (in slices) sees the flag.
//
// Errors cross to Go as a kind and a text (see the constants below); the Go
// side builds OpError, DNSError, AddrError and the others from them.
#include "gointerp/lib/net.h"
#include "gointerp/lib/net_internal.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "core/bytes.h"
#include "core/context.h"
#include "core/ip.h"
#include "core/net/socket.h"
#include "core/wakepipe.h"
#include "gointerp/lib/util.h"
#include "gointerp/runtime/sched.h"
#include "gointerp/runtime/value.h"

namespace gointerp::lib::netpkg {

namespace {

using runtime::Object;
using runtime::Sched;
using Clock = std::chrono::steady_clock;

// The kinds of failure the natives report (kOK for none).
enum Kind : int64_t {
  kOK = 0,
  kEOF = 1,          // io.EOF
  kClosed = 2,       // ErrClosed
  kTimeout = 3,      // a deadline passed
  kCanceled = 4,     // "operation was canceled"
  kSys = 5,          // "call: reason", an *os.SyscallError
  kOther = 6,        // a plain error text
  kDNS = 7,          // "lookup NAME: reason", a *DNSError
  kAddr = 8,         // "address ADDR: reason", an *AddrError
  kUnknownPort = 9,  // the port a service name stands for is unknown
};

// ---- handles ----

std::span<uint8_t> MutBytes(const Slot* s) { return {static_cast<uint8_t*>(s[0].p), static_cast<size_t>(s[1].u)}; }
std::span<const uint8_t> ConstBytes(const Slot* s) {
  return {static_cast<const uint8_t*>(s[0].cp), static_cast<size_t>(s[1].u)};
}

// A deadline from the Go side: 0 none, negative passed, else nanoseconds
// from now.
core::Deadline DeadlineOf(int64_t ns) {
  if (ns == 0) return core::Deadline{};
  if (ns < 0) return Clock::now() - std::chrono::nanoseconds(1);
  return Clock::now() + std::chrono::nanoseconds(ns);
}

void SetKind(Task* t, Slot* kind, Slot* msg, Kind k, std::string_view text) {
  kind->i = k;
  SetStr(t, msg, text);
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// The system calls whose failures core::net words as "call: reason".
bool SysCall(std::string_view text) {
  static constexpr std::string_view kCalls[] = {"connect:", "bind:",  "listen:", "socket:",     "read:", "write:",
                                                "accept:",  "fcntl:", "pipe:",   "setsockopt:", "poll:", "shutdown:"};
  for (std::string_view c : kCalls)
    if (StartsWith(text, c)) return true;
  return false;
}

// The kind of the reason `inner` (what an operation's error wraps).
Kind KindOf(const core::Error& inner, bool stopping) {
  const std::string& m = inner.Message();
  // A look-up's failure, its time-out and cancellation included.
  if (StartsWith(m, "lookup ")) return kDNS;
  if (core::Is(inner, core::ErrEOF)) return kEOF;
  if (core::Is(inner, core::net::ErrClosed)) return kClosed;
  if (core::net::IsTimeout(inner)) return stopping ? kCanceled : kTimeout;
  if (m == "operation was canceled") return kCanceled;
  if (StartsWith(m, "address ")) return kAddr;
  if (SysCall(m)) return kSys;
  return kOther;
}

// Reports `err`, an operation's error "PREFIX: reason" wrapping the reason:
// its kind and the reason's text; `where`, when given, receives the text
// between "OP " and the reason ("tcp 127.0.0.1:80", "tcp").
void ReportOp(Task* t, const core::Error& err, bool stopping, Slot* kind, Slot* msg, Slot* where = nullptr,
              std::string_view op = {}) {
  const std::string& outer = err.Message();
  core::Error inner = err.Unwrap();
  std::string reason = inner ? inner.Message() : outer;
  Kind k = inner ? KindOf(inner, stopping) : kOther;
  if (k == kDNS) {
    // The look-up's own error, whatever ended it.
  } else if (EndsWith(outer, ": operation was canceled")) {
    k = kCanceled;
    reason = "operation was canceled";
  } else if (stopping && k != kEOF && k != kClosed) {
    k = kCanceled;
    reason = "operation was canceled";
  } else if (k == kTimeout) {
    reason = core::net::ErrTimeout.Message();
  }
  if (where != nullptr) {
    std::string w;
    std::string_view o = outer;
    if (StartsWith(o, op) && o.size() > op.size() && o[op.size()] == ' ') o.remove_prefix(op.size() + 1);
    size_t cut = o.find(": ");
    if (inner && EndsWith(o, ": " + inner.Message())) cut = o.size() - inner.Message().size() - 2;
    if (EndsWith(o, ": operation was canceled")) cut = o.size() - std::string_view(": operation was canceled").size();
    w = std::string(o.substr(0, std::min(cut, o.size())));
    SetStr(t, where, w);
  }
  SetKind(t, kind, msg, k, reason);
}

// ---- streams (TCP and Unix) ----

struct Stream {
  // Tells a Stream apart from the other handles (SocketOfConn).
  static constexpr uint64_t kMagic = 0x73747265616d6864;  // "streamhd"
  uint64_t magic = kMagic;
  std::shared_ptr<core::net::SocketConn> conn;
  std::string network;
  // The deadlines the program set, put back after a wait cut short.
  std::mutex mu;
  core::Deadline rdl{}, wdl{};
};

// Cuts a stream's waits short: both deadlines moved into the past.
struct StreamWaker final : Sched::Waker {
  core::net::SocketConn* c;
  explicit StreamWaker(core::net::SocketConn* conn) : c(conn) {}
  void Wake() override { (void)c->SetDeadline(Clock::now()); }  // a closed socket has nothing to wake
};

// After a wait the program's end cut short: the deadlines it set again.
void Restore(Stream* s) {
  std::lock_guard l(s->mu);
  (void)s->conn->SetReadDeadline(s->rdl);  // a closed socket keeps none
  (void)s->conn->SetWriteDeadline(s->wdl);
}

void AddrTexts(Task* t, Slot* dst, const core::net::SocketConn& c) {
  SetStr(t, dst, c.LocalAddr().address);
  SetStr(t, dst + 3, c.RemoteAddr().address);
}

std::shared_ptr<Stream> NewStream(std::unique_ptr<core::net::SocketConn> c, std::string network) {
  auto s = std::make_shared<Stream>();
  s->conn = std::move(c);
  s->network = std::move(network);
  return s;
}

// A dial in progress: its context, which the program's Go context (through
// cancelDial) or the program's end cancels.
struct DialCtl final : Sched::Waker {
  core::Context ctx;
  core::CancelFunc cancel;
  DialCtl() { std::tie(ctx, cancel) = core::WithCancel(core::Context::Background()); }
  void Wake() override { cancel(); }
};

// newDialCtl() []byte
void NewDialCtl(Task* t, Slot*, Slot* res, const void*) { SetHandle(t, res, std::make_shared<DialCtl>()); }

// cancelDial(ctl []byte)
void CancelDial(Task*, Slot* args, Slot*, const void*) {
  if (DialCtl* d = HandleOwner<DialCtl>(args)) d->cancel();
}

// sDial(network, address string, timeoutNs int64, ctl []byte)
//   (h []byte, laddr, raddr string, kind int, where, msg string)
void SDial(Task* t, Slot* args, Slot* res, const void*) {
  std::string network(Str(args)), address(Str(args + 3));
  const int64_t timeout = args[6].i;
  DialCtl* shared = HandleOwner<DialCtl>(args + 7);
  DialCtl own;
  DialCtl* ctl = shared != nullptr ? shared : &own;
  core::Context ctx = ctl->ctx;
  core::CancelFunc stop;
  if (timeout > 0) std::tie(ctx, stop) = core::WithTimeout(ctx, timeout);
  core::Result<std::unique_ptr<core::net::Conn>> r;
  bool stopping;
  {
    Sched::Blocking unlocked(t, ctl);
    r = core::net::DialContext(ctx, network, address);
    stopping = t->sched.Stopping();
  }
  if (timeout > 0) stop();
  if (r.err) {
    ReportOp(t, r.err, stopping, res + 10, res + 14, res + 11, "dial");
    return;
  }
  std::unique_ptr<core::net::SocketConn> sc(static_cast<core::net::SocketConn*>(r.value.release()));
  AddrTexts(t, res + 4, *sc);
  const std::string base = network.substr(0, 3) == "tcp" ? "tcp" : network;
  SetHandle(t, res, NewStream(std::move(sc), base));
}

// sRead(h, p []byte) (n int, kind int, msg string)
void SRead(Task* t, Slot* args, Slot* res, const void*) {
  Stream* s = HandleOwner<Stream>(args);
  if (s == nullptr) return SetKind(t, res + 1, res + 2, kOther, "invalid argument");
  std::span<uint8_t> p = MutBytes(args + 4);
  core::Result<int64_t> r;
  bool stopping;
  {
    StreamWaker w(s->conn.get());
    Sched::Blocking unlocked(t, &w);
    r = s->conn->Read(p);
    stopping = t->sched.Stopping();
  }
  res[0].i = r.value;
  if (!r.err) return;
  if (core::Is(r.err, core::ErrEOF)) return SetKind(t, res + 1, res + 2, kEOF, "EOF");
  if (stopping) Restore(s);
  ReportOp(t, r.err, stopping, res + 1, res + 2);
}

// sWrite(h, p []byte) (n int, kind int, msg string)
void SWrite(Task* t, Slot* args, Slot* res, const void*) {
  Stream* s = HandleOwner<Stream>(args);
  if (s == nullptr) return SetKind(t, res + 1, res + 2, kOther, "invalid argument");
  std::span<const uint8_t> p = ConstBytes(args + 4);
  core::Result<int64_t> r;
  bool stopping;
  {
    StreamWaker w(s->conn.get());
    Sched::Blocking unlocked(t, &w);
    r = s->conn->Write(p);
    stopping = t->sched.Stopping();
  }
  res[0].i = r.value;
  if (!r.err) return;
  if (stopping) Restore(s);
  ReportOp(t, r.err, stopping, res + 1, res + 2);
}

// sClose(h []byte) (kind int, msg string)
void SClose(Task* t, Slot* args, Slot* res, const void*) {
  Stream* s = HandleOwner<Stream>(args);
  if (s == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  core::Error err;
  {
    // Close waits for the calls in progress to leave, which a moved
    // deadline or the close itself makes quick.
    Sched::Blocking unlocked(t);
    err = s->conn->Close();
  }
  if (err) ReportOp(t, err, false, res, res + 1);
}

// sSetDeadline(h []byte, which int, ns int64) (kind int, msg string)
// which: 0 both, 1 read, 2 write.
void SSetDeadline(Task* t, Slot* args, Slot* res, const void*) {
  Stream* s = HandleOwner<Stream>(args);
  if (s == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  const int64_t which = args[4].i;
  const core::Deadline dl = DeadlineOf(args[5].i);
  core::Error err;
  {
    std::lock_guard l(s->mu);
    if (which != 2) {
      s->rdl = dl;
      err = s->conn->SetReadDeadline(dl);
    }
    if (which != 1 && !err) {
      s->wdl = dl;
      err = s->conn->SetWriteDeadline(dl);
    }
  }
  if (err) ReportOp(t, err, false, res, res + 1);
}

enum Opt : int64_t {
  kKeepAlive = 1,        // v: 0 off, 1 on
  kKeepAlivePeriod = 2,  // v: nanoseconds
  kNoDelay = 3,          // v: 0 or 1
  kReadBuffer = 4,
  kWriteBuffer = 5,
  kCloseRead = 6,
  kCloseWrite = 7,
  kLinger = 8,  // v: seconds, negative for the system's default
};

// Sets one option on descriptor `fd`; the failing call's errno or 0.
int SetSockOpt(int fd, int64_t opt, int64_t v) {
  int iv = static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  switch (opt) {
    case kKeepAlive:
      iv = v != 0;
      return ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &iv, sizeof iv) == 0 ? 0 : errno;
    case kNoDelay:
      iv = v != 0;
      return ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &iv, sizeof iv) == 0 ? 0 : errno;
    case kReadBuffer:
      return ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &iv, sizeof iv) == 0 ? 0 : errno;
    case kWriteBuffer:
      return ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &iv, sizeof iv) == 0 ? 0 : errno;
    case kCloseRead:
      return ::shutdown(fd, SHUT_RD) == 0 ? 0 : errno;
    case kCloseWrite:
      return ::shutdown(fd, SHUT_WR) == 0 ? 0 : errno;
    case kLinger: {
      linger l{};
      l.l_onoff = v >= 0;
      l.l_linger = v >= 0 ? iv : 0;
      return ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l) == 0 ? 0 : errno;
    }
    default:
      return EINVAL;
  }
}

const char* OptCall(int64_t opt) { return opt == kCloseRead || opt == kCloseWrite ? "shutdown" : "setsockopt"; }

// sSetOpt(h []byte, opt int, v int64) (kind int, msg string)
void SSetOpt(Task* t, Slot* args, Slot* res, const void*) {
  Stream* s = HandleOwner<Stream>(args);
  if (s == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  const int64_t opt = args[4].i, v = args[5].i;
  if (opt == kKeepAlivePeriod) {
    if (core::Error err = s->conn->SetKeepAlivePeriod(v)) ReportOp(t, err, false, res, res + 1);
    return;
  }
  const int fd = s->conn->Fd();
  if (fd < 0) return SetKind(t, res, res + 1, kClosed, core::net::ErrClosed.Message());
  if (int e = SetSockOpt(fd, opt, v))
    SetKind(t, res, res + 1, kSys, std::string(OptCall(opt)) + ": " + core::ErrnoText(e));
}

// ---- listeners ----

// Whether a listening `address` of "tcp" or "udp" is on a wildcard host
// ("0.0.0.0:80", "[::]:80"); `port` receives its port. Such a listener
// takes every address of both families, as Go's does: it is bound as
// ":80", which the socket layers make dual stack where the system allows,
// and errors name it "0.0.0.0:80", the address Go's resolver picks.
bool WildcardListen(std::string_view network, std::string_view address, std::string& port) {
  if (network != "tcp" && network != "udp") return false;
  auto [hp, err] = core::net::SplitHostPort(address);
  if (err || hp.first.empty()) return false;
  const std::optional<core::IP> ip = core::IP::Parse(hp.first);
  if (!ip || !(ip->Equal(*core::IP::Parse("0.0.0.0")) || ip->Equal(*core::IP::Parse("::")))) return false;
  port = hp.second;
  return true;
}

struct Listen {
  std::unique_ptr<core::net::Listener> l;
  std::string network;
  std::mutex mu;
  core::Deadline dl{};
};

struct ListenWaker final : Sched::Waker {
  core::net::Listener* l;
  explicit ListenWaker(core::net::Listener* ln) : l(ln) {}
  void Wake() override { (void)l->SetDeadline(Clock::now()); }  // a closed listener has nothing to wake
};

// sListen(network, address string) (h []byte, addr string, kind int, where, msg string)
void SListen(Task* t, Slot* args, Slot* res, const void*) {
  std::string network(Str(args)), address(Str(args + 3));
  std::string port;
  const bool wild = WildcardListen(network, address, port);
  core::Result<std::unique_ptr<core::net::Listener>> r;
  {
    Sched::Blocking unlocked(t);  // a name may be looked up
    r = core::net::Listen(network, wild ? ":" + port : address);
  }
  if (r.err) {
    ReportOp(t, r.err, false, res + 7, res + 11, res + 8, "listen");
    if (wild && Str(res + 8).find(' ') != std::string_view::npos) SetStr(t, res + 8, network + " 0.0.0.0:" + port);
    return;
  }
  auto h = std::make_shared<Listen>();
  SetStr(t, res + 4, r.value->Addr().address);
  h->l = std::move(r.value);
  h->network = network;
  SetHandle(t, res, std::move(h));
}

// lAccept(h []byte) (c []byte, laddr, raddr string, kind int, msg string)
void LAccept(Task* t, Slot* args, Slot* res, const void*) {
  Listen* h = HandleOwner<Listen>(args);
  if (h == nullptr) return SetKind(t, res + 10, res + 11, kOther, "invalid argument");
  core::Result<std::unique_ptr<core::net::SocketConn>> r;
  bool stopping;
  {
    ListenWaker w(h->l.get());
    Sched::Blocking unlocked(t, &w);
    r = h->l->AcceptSocket();
    stopping = t->sched.Stopping();
  }
  if (r.err) {
    if (stopping) {
      std::lock_guard l(h->mu);
      (void)h->l->SetDeadline(h->dl);  // a closed listener keeps none
    }
    return ReportOp(t, r.err, stopping, res + 10, res + 11);
  }
  AddrTexts(t, res + 4, *r.value);
  const std::string base = h->network.substr(0, 3) == "tcp" ? "tcp" : h->network;
  SetHandle(t, res, NewStream(std::move(r.value), base));
}

// lClose(h []byte) (kind int, msg string)
void LClose(Task* t, Slot* args, Slot* res, const void*) {
  Listen* h = HandleOwner<Listen>(args);
  if (h == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  core::Error err;
  {
    Sched::Blocking unlocked(t);
    err = h->l->Close();
  }
  if (err) ReportOp(t, err, false, res, res + 1);
}

// lSetDeadline(h []byte, ns int64) (kind int, msg string)
void LSetDeadline(Task* t, Slot* args, Slot* res, const void*) {
  Listen* h = HandleOwner<Listen>(args);
  if (h == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  std::lock_guard l(h->mu);
  h->dl = DeadlineOf(args[4].i);
  if (core::Error err = h->l->SetDeadline(h->dl)) ReportOp(t, err, false, res, res + 1);
}

// ---- addresses and the resolver ----

// The text of a Unix socket address of `len` bytes as Go gives it: the
// path, "@name" for an abstract one, "@" for an unnamed one.
std::string UnixText(const sockaddr_storage& ss, socklen_t len) {
  const auto* un = reinterpret_cast<const sockaddr_un*>(&ss);
  const size_t off = offsetof(sockaddr_un, sun_path);
  const size_t n = len > off ? std::min<size_t>(len - off, sizeof un->sun_path) : 0;
  std::string path(un->sun_path, n);
  if (path.empty() || path[0] == '\0') path = "@" + path.substr(std::min<size_t>(1, path.size()));
  return path.substr(0, path.find('\0'));
}

// A Unix socket address for `path`; false when it does not fit.
bool UnixSockaddr(std::string_view path, sockaddr_storage& ss, socklen_t& len) {
  ss = {};
  auto* un = reinterpret_cast<sockaddr_un*>(&ss);
  un->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof un->sun_path) return false;
  std::memcpy(un->sun_path, path.data(), path.size());
  len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return true;
}

std::string SockaddrText(const sockaddr* sa) {
  if (sa->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    core::IP ip = core::IP::FromBytes({reinterpret_cast<const uint8_t*>(&in->sin_addr), 4});
    return core::net::JoinHostPort(ip.String(), std::to_string(ntohs(in->sin_port)));
  }
  if (sa->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
    core::IP ip = core::IP::FromBytes({reinterpret_cast<const uint8_t*>(&in6->sin6_addr), 16});
    return core::net::JoinHostPort(ip.String(), std::to_string(ntohs(in6->sin6_port)));
  }
  return {};
}

std::string IPText(const sockaddr* sa) {
  if (sa->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    return core::IP::FromBytes({reinterpret_cast<const uint8_t*>(&in->sin_addr), 4}).String();
  }
  if (sa->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
    return core::IP::FromBytes({reinterpret_cast<const uint8_t*>(&in6->sin6_addr), 16}).String();
  }
  return {};
}

using AddrList = core::net::AddrInfoList;

// What Resolve returns when the look-up's context ended first.
constexpr int kLookupEnded = INT_MIN;

// getaddrinfo's failure in Go's words ("no such host", ...); a look-up its
// context `ctx` ended is "i/o timeout" past its deadline, else "operation
// was canceled".
std::string GaiText(int rc, int err, const core::Context& ctx = core::Context::Background()) {
  if (rc == kLookupEnded)
    return core::Is(ctx.Err(), core::ErrDeadlineExceeded) ? "i/o timeout" : "operation was canceled";
  if (rc == EAI_NONAME) return "no such host";
#ifdef EAI_NODATA
  if (rc == EAI_NODATA) return "no such host";
#endif
  if (rc == EAI_SYSTEM) return core::ErrnoText(err);
  if (rc == EAI_AGAIN) return "server misbehaving";
  return ::gai_strerror(rc);
}

// Looks `host` up until `ctx` ends (kLookupEnded then). `family`
// AF_UNSPEC, AF_INET or AF_INET6.
int Resolve(const core::Context& ctx, const std::string& host, const char* service, int socktype, int flags, int family,
            AddrList& out, int& err) {
  addrinfo hints{};
  hints.ai_family = family;
  hints.ai_socktype = socktype;
  hints.ai_flags = flags;
  if (core::IP::Parse(host).has_value()) hints.ai_flags |= AI_NUMERICHOST;
  const core::net::LookupOutcome o =
      core::net::GetAddrInfo(ctx, host.empty() ? nullptr : host.c_str(), service, hints, out);
  err = o.err;
  return o.ended ? kLookupEnded : o.rc;
}

// The look-up control a native's `ctl` argument names, or `own` for none:
// the program's Go context cancels a shared one, and the program's end
// either (as Sched::Blocking's waker).
DialCtl* CtlOf(const Slot* ctl, DialCtl& own) {
  DialCtl* shared = HandleOwner<DialCtl>(ctl);
  return shared != nullptr ? shared : &own;
}

// lookupHost(host string, ctl []byte) (addrs []string, kind int, msg string)
void LookupHost(Task* t, Slot* args, Slot* res, const void*) {
  std::string host(Str(args));
  if (host.empty() || host.find('\0') != std::string::npos) {
    return SetKind(t, res + 4, res + 5, kDNS, "no such host");
  }
  DialCtl own;
  DialCtl* ctl = CtlOf(args + 3, own);
  AddrList ai, plain;
  AddrList* got = &ai;
  int rc, err = 0;
  {
    Sched::Blocking unlocked(t, ctl);
    rc = Resolve(ctl->ctx, host, nullptr, SOCK_STREAM, AI_ADDRCONFIG, AF_UNSPEC, ai, err);
    if (rc == EAI_NONAME || rc == EAI_BADFLAGS) {
      // A host with no address of a family configured (loopback only)
      // still finds the names of its own hosts file.
      rc = Resolve(ctl->ctx, host, nullptr, SOCK_STREAM, 0, AF_UNSPEC, plain, err);
      got = &plain;
    }
  }
  if (rc != 0) return SetKind(t, res + 4, res + 5, kDNS, GaiText(rc, err, ctl->ctx));
  std::vector<std::string> out;
  for (const addrinfo* p = got->list; p != nullptr; p = p->ai_next) {
    std::string s = IPText(p->ai_addr);
    if (!s.empty() && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
  }
  if (out.empty()) return SetKind(t, res + 4, res + 5, kDNS, "no such host");
  SetStrs(t, res, out);
}

// lookupCNAME(host string, ctl []byte) (cname string, kind int, msg string)
void LookupCNAME(Task* t, Slot* args, Slot* res, const void*) {
  std::string host(Str(args));
  if (host.empty() || host.find('\0') != std::string::npos) return SetKind(t, res + 3, res + 4, kDNS, "no such host");
  DialCtl own;
  DialCtl* ctl = CtlOf(args + 3, own);
  AddrList ai;
  int rc, err = 0;
  {
    Sched::Blocking unlocked(t, ctl);
    rc = Resolve(ctl->ctx, host, nullptr, SOCK_STREAM, AI_CANONNAME, AF_UNSPEC, ai, err);
  }
  if (rc != 0) return SetKind(t, res + 3, res + 4, kDNS, GaiText(rc, err, ctl->ctx));
  std::string name = ai.list != nullptr && ai.list->ai_canonname != nullptr ? ai.list->ai_canonname : host;
  if (name.empty() || name.back() != '.') name += '.';
  SetStr(t, res, name);
}

// lookupAddr(addr string) (names []string, kind int, msg string)
void LookupAddr(Task* t, Slot* args, Slot* res, const void*) {
  std::string addr(Str(args));
  std::optional<core::IP> ip = core::IP::Parse(addr);
  if (!ip) return SetKind(t, res + 4, res + 5, kDNS, "unrecognized address");
  sockaddr_storage ss{};
  socklen_t len;
  if (auto v4 = ip->To4()) {
    auto* in = reinterpret_cast<sockaddr_in*>(&ss);
    in->sin_family = AF_INET;
    std::memcpy(&in->sin_addr, v4->data(), 4);
    len = sizeof(sockaddr_in);
  } else {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&ss);
    in6->sin6_family = AF_INET6;
    std::memcpy(&in6->sin6_addr, ip->To16()->data(), 16);
    len = sizeof(sockaddr_in6);
  }
  char name[NI_MAXHOST];
  int rc;
  {
    Sched::Blocking unlocked(t);
    rc = ::getnameinfo(reinterpret_cast<const sockaddr*>(&ss), len, name, sizeof name, nullptr, 0, NI_NAMEREQD);
  }
  if (rc != 0) return SetKind(t, res + 4, res + 5, kDNS, GaiText(rc, errno));
  std::string n = name;
  if (n.back() != '.') n += '.';
  SetStrs(t, res, {n});
}

// lookupPort(network, service string, ctl []byte) (port int, kind int, msg string)
void LookupPort(Task* t, Slot* args, Slot* res, const void*) {
  std::string network(Str(args)), service(Str(args + 3));
  const int socktype = StartsWith(network, "udp") ? SOCK_DGRAM : SOCK_STREAM;
  AddrList ai;
  int rc, err = 0;
  if (service.empty() || service.find('\0') != std::string::npos) return SetKind(t, res + 1, res + 2, kUnknownPort, "");
  DialCtl own;
  DialCtl* ctl = CtlOf(args + 6, own);
  {
    Sched::Blocking unlocked(t, ctl);
    rc = Resolve(ctl->ctx, "", service.c_str(), socktype, AI_PASSIVE, AF_INET, ai, err);
  }
  if (rc == kLookupEnded) return SetKind(t, res + 1, res + 2, kDNS, GaiText(rc, err, ctl->ctx));
  if (rc != 0 || ai.list == nullptr) return SetKind(t, res + 1, res + 2, kUnknownPort, "");
  res[0].i = ntohs(reinterpret_cast<const sockaddr_in*>(ai.list->ai_addr)->sin_port);
}

// ---- dialing from a local address ----

// Connects a socket bound to `local` to `remote` (both resolved), until
// `ctx` ends (its deadline: kTimeout; its cancellation: kCanceled). The
// failing call's text ("bind: ...", "connect: ...") on error.
struct Connected {
  int fd = -1;
  Kind kind = kOK;
  std::string msg;
};

Connected ConnectFrom(const core::Context& ctx, const addrinfo* local, const addrinfo* remote) {
  Connected out;
  const int fd = ::socket(remote->ai_family, SOCK_STREAM, 0);
  auto fail = [&](Kind k, std::string m) {
    if (fd >= 0) ::close(fd);
    out.fd = -1;
    out.kind = k;
    out.msg = std::move(m);
    return out;
  };
  if (fd < 0) return fail(kSys, "socket: " + core::ErrnoText(errno));
  if (!core::SetNonblockCloexec(fd)) return fail(kSys, "fcntl: " + core::ErrnoText(errno));
  if (::bind(fd, local->ai_addr, local->ai_addrlen) != 0) return fail(kSys, "bind: " + core::ErrnoText(errno));
  if (::connect(fd, remote->ai_addr, remote->ai_addrlen) != 0 && errno != EINPROGRESS && errno != EINTR) {
    return fail(kSys, "connect: " + core::ErrnoText(errno));
  }
  core::WakeSlot wake;
  if (wake.Err()) return fail(kOther, wake.Err().Message());
  const core::DoneRegistration reg = ctx.OnDone([&wake] { wake.Notify(); });
  for (;;) {
    if (ctx.Done()) {
      return fail(core::Is(ctx.Err(), core::ErrDeadlineExceeded) ? kTimeout : kCanceled,
                  core::Is(ctx.Err(), core::ErrDeadlineExceeded) ? "i/o timeout" : "operation was canceled");
    }
    int wait = -1;
    if (auto dl = ctx.GetDeadline()) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(*dl - Clock::now()).count();
      wait = static_cast<int>(std::clamp<int64_t>(left, 0, 3600 * 1000));
    }
    pollfd p[2] = {{fd, POLLOUT, 0}, {wake.ReadFd(), POLLIN, 0}};
    const int rc = ::poll(p, 2, wait);
    if (rc < 0 && errno != EINTR) return fail(kSys, "poll: " + core::ErrnoText(errno));
    if (rc > 0 && p[0].revents != 0) break;
    if (rc == 0 && ctx.GetDeadline() && Clock::now() >= *ctx.GetDeadline()) return fail(kTimeout, "i/o timeout");
  }
  int soerr = 0;
  socklen_t sl = sizeof soerr;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &sl) != 0) soerr = errno;
  if (soerr != 0) return fail(kSys, "connect: " + core::ErrnoText(soerr));
  out.fd = fd;
  return out;
}

// sDialFrom(network, laddr, address string, timeoutNs int64, ctl []byte)
//   (h []byte, laddr, raddr string, kind int, where, msg string)
// A TCP dial from a local address (literal IP, any port).
void SDialFrom(Task* t, Slot* args, Slot* res, const void*) {
  std::string network(Str(args)), laddr(Str(args + 3)), address(Str(args + 6));
  const int64_t timeout = args[9].i;
  DialCtl* shared = HandleOwner<DialCtl>(args + 10);
  DialCtl own;
  DialCtl* ctl = shared != nullptr ? shared : &own;
  core::Context ctx = ctl->ctx;
  core::CancelFunc stop;
  if (timeout > 0) std::tie(ctx, stop) = core::WithTimeout(ctx, timeout);
  const int family = network == "tcp4" ? AF_INET : network == "tcp6" ? AF_INET6 : AF_UNSPEC;
  AddrList la, ra;
  Connected c;
  std::string where = network;
  {
    Sched::Blocking unlocked(t, ctl);
    int err = 0;
    auto [lhp, lerr] = core::net::SplitHostPort(laddr);
    auto [rhp, rerr] = core::net::SplitHostPort(address);
    if (lerr || rerr) {
      c.kind = kAddr;
      c.msg = (lerr ? lerr : rerr).Message();
    } else if (int rc = Resolve(ctx, rhp.first, rhp.second.c_str(), SOCK_STREAM, 0, family, ra, err); rc != 0) {
      c.kind = kDNS;
      c.msg = "lookup " + rhp.first + ": " + GaiText(rc, err, ctx);
    } else {
      c.kind = kOther;
      c.msg = "no suitable address found";
      for (const addrinfo* r = ra.list; r != nullptr; r = r->ai_next) {
        AddrList one;
        if (Resolve(ctx, lhp.first, lhp.second.c_str(), SOCK_STREAM, AI_PASSIVE, r->ai_family, one, err) != 0) continue;
        where = "tcp " + SockaddrText(r->ai_addr);
        c = ConnectFrom(ctx, one.list, r);
        if (c.kind == kOK || c.kind == kTimeout || c.kind == kCanceled) break;
      }
    }
    if (t->sched.Stopping() && c.kind != kOK) {
      c.kind = kCanceled;
      c.msg = "operation was canceled";
    }
  }
  if (timeout > 0) stop();
  if (c.kind != kOK) {
    SetStr(t, res + 11, where);
    return SetKind(t, res + 10, res + 14, c.kind, c.msg);
  }
  auto [sc, err] = core::net::SocketConn::FromFd(c.fd, "tcp");
  if (err) {
    SetStr(t, res + 11, where);
    return SetKind(t, res + 10, res + 14, kOther, err.Message());
  }
  AddrTexts(t, res + 4, *sc);
  SetHandle(t, res, NewStream(std::move(sc), "tcp"));
}

// ---- interfaces ----

// ifaces() (text string, kind int, msg string): one line per interface,
// "I index name flags mtu hexaddr", then one per address, "A index
// ip/prefix" (tab-separated), in the order getifaddrs gives them.
void Ifaces(Task* t, Slot*, Slot* res, const void*) {
  std::string out;
  int err = 0;
  {
    Sched::Blocking unlocked(t);
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
      err = errno;
    } else {
      std::vector<std::string> seen;
      const int sock = ::socket(AF_INET, SOCK_DGRAM, 0);
      for (const ifaddrs* p = list; p != nullptr; p = p->ifa_next) {
        const std::string name = p->ifa_name;
        const unsigned index = ::if_nametoindex(p->ifa_name);
        if (std::find(seen.begin(), seen.end(), name) == seen.end()) {
          seen.push_back(name);
          std::string hw;
          for (const ifaddrs* q = list; q != nullptr; q = q->ifa_next) {
            if (name == q->ifa_name && LinkEntry(q)) hw = HardwareAddrOf(q);
          }
          // An address of zeros (the loopback's) is no address.
          if (std::all_of(hw.begin(), hw.end(), [](char c) { return c == 0; })) hw.clear();
          int mtu = 0;
          ifreq req{};
          std::strncpy(req.ifr_name, p->ifa_name, sizeof req.ifr_name - 1);
          if (sock >= 0 && ::ioctl(sock, SIOCGIFMTU, &req) == 0) mtu = req.ifr_mtu;
          unsigned flags = 0;
          if (p->ifa_flags & IFF_UP) flags |= 1;
          if (p->ifa_flags & IFF_BROADCAST) flags |= 2;
          if (p->ifa_flags & IFF_LOOPBACK) flags |= 4;
          if (p->ifa_flags & IFF_POINTOPOINT) flags |= 8;
          if (p->ifa_flags & IFF_MULTICAST) flags |= 16;
          static constexpr char kHex[] = "0123456789abcdef";
          std::string hex;
          for (unsigned char c : hw) {
            hex += kHex[c >> 4];
            hex += kHex[c & 15];
          }
          out += "I\t" + std::to_string(index) + "\t" + name + "\t" + std::to_string(flags) + "\t" +
                 std::to_string(mtu) + "\t" + hex + "\n";
        }
        if (p->ifa_addr == nullptr || p->ifa_netmask == nullptr) continue;
        const int fam = p->ifa_addr->sa_family;
        if (fam != AF_INET && fam != AF_INET6) continue;
        const std::string ip = IPText(p->ifa_addr);
        // The prefix length: the netmask's leading ones.
        const auto* m =
            fam == AF_INET
                ? reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in*>(p->ifa_netmask)->sin_addr)
                : reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in6*>(p->ifa_netmask)->sin6_addr);
        int ones = 0;
        for (int i = 0; i < (fam == AF_INET ? 4 : 16); ++i) ones += __builtin_popcount(m[i]);
        out += "A\t" + std::to_string(index) + "\t" + ip + "/" + std::to_string(ones) + "\n";
      }
      if (sock >= 0) ::close(sock);
      ::freeifaddrs(list);
    }
  }
  if (err != 0) return SetKind(t, res + 3, res + 4, kSys, "getifaddrs: " + core::ErrnoText(err));
  SetStr(t, res, out);
}

// ---- datagram sockets (UDP) ----

// A UDP socket, bound and possibly connected. Waits poll in slices, so
// that Close (which waits for the calls in progress to leave before the
// descriptor is closed), a new deadline and the program's end are seen
// within one slice.
struct Dgram {
  // Sets a Dgram apart from a Stream (SocketOfConn reads this word first).
  static constexpr uint64_t kMagic = 0x646772616d686e64;  // "dgramhnd"
  uint64_t magic = kMagic;
  int fd = -1;
  std::string network;
  bool connected = false;
  std::string laddr, raddr;
  std::mutex mu;
  std::condition_variable idle;
  int ops = 0;
  bool closed = false;
  core::Deadline rdl{}, wdl{};

  ~Dgram() {
    if (fd >= 0) ::close(fd);
  }
};

constexpr auto kSlice = std::chrono::milliseconds(50);

struct DgramWaker final : Sched::Waker {
  std::atomic<bool> woken{false};
  void Wake() override { woken.store(true); }
};

// Begin/End of one call: false (with the kind) when closed or past the
// deadline.
Kind DgramBegin(Dgram* d, bool read) {
  std::lock_guard l(d->mu);
  if (d->closed) return kClosed;
  const core::Deadline dl = read ? d->rdl : d->wdl;
  if (dl != core::Deadline{} && Clock::now() >= dl) return kTimeout;
  ++d->ops;
  return kOK;
}

void DgramEnd(Dgram* d) {
  std::lock_guard l(d->mu);
  if (--d->ops == 0) d->idle.notify_all();
}

// Waits until the socket shows `events`; kOK, or why it stopped.
Kind DgramWait(Dgram* d, bool read, short events, const DgramWaker& w) {
  for (;;) {
    core::Deadline dl;
    {
      std::lock_guard l(d->mu);
      if (d->closed) return kClosed;
      dl = read ? d->rdl : d->wdl;
    }
    if (w.woken.load()) return kCanceled;
    auto now = Clock::now();
    if (dl != core::Deadline{} && now >= dl) return kTimeout;
    auto wait = kSlice;
    if (dl != core::Deadline{}) wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(dl - now));
    pollfd p{d->fd, events, 0};
    const int rc = ::poll(&p, 1, static_cast<int>(wait.count()));
    if (rc > 0) return kOK;
    if (rc < 0 && errno != EINTR) return kOther;
  }
}

// A "unixgram" socket, bound to the path laddr and connected to the path
// raddr when each is given (uOpen's results).
void UOpenUnix(Task* t, const std::string& laddr, const std::string& raddr, Slot* res) {
  auto fail = [&](const std::string& where, const std::string& call, int e) {
    SetStr(t, res + 11, where);
    SetKind(t, res + 10, res + 14, kSys, call + ": " + core::ErrnoText(e));
  };
  auto d = std::make_shared<Dgram>();
  d->network = "unixgram";
  d->fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  if (d->fd < 0) return fail("unixgram", "socket", errno);
  if (!core::SetNonblockCloexec(d->fd)) return fail("unixgram", "fcntl", errno);
  sockaddr_storage ss{};
  socklen_t len = 0;
  if (!laddr.empty()) {
    if (!UnixSockaddr(laddr, ss, len)) return fail("unixgram " + laddr, "bind", EINVAL);
    if (::bind(d->fd, reinterpret_cast<const sockaddr*>(&ss), len) != 0)
      return fail("unixgram " + laddr, "bind", errno);
  }
  if (!raddr.empty()) {
    if (!UnixSockaddr(raddr, ss, len)) return fail("unixgram " + raddr, "connect", EINVAL);
    int rc;
    {
      Sched::Blocking unlocked(t);  // a file system's look-up of the path
      rc = ::connect(d->fd, reinterpret_cast<const sockaddr*>(&ss), len);
    }
    if (rc != 0) return fail("unixgram " + raddr, "connect", errno);
    d->connected = true;
    d->raddr = raddr;
  }
  len = sizeof ss;
  if (::getsockname(d->fd, reinterpret_cast<sockaddr*>(&ss), &len) == 0) d->laddr = UnixText(ss, len);
  SetStr(t, res + 4, d->laddr);
  SetStr(t, res + 7, d->raddr);
  SetHandle(t, res, std::move(d));
}

// uOpen(network, laddr, raddr string) (h []byte, laddr, raddr string, kind int, where, msg string)
// Binds to laddr (any address and a free port when empty) and connects to
// raddr when given.
void UOpen(Task* t, Slot* args, Slot* res, const void*) {
  std::string network(Str(args)), laddr(Str(args + 3)), raddr(Str(args + 6));
  if (network == "unixgram") return UOpenUnix(t, laddr, raddr, res);
  std::string given = laddr;  // the bound address as errors name it
  if (std::string port; raddr.empty() && WildcardListen(network, laddr, port)) {
    laddr = ":" + port;
    given = "0.0.0.0:" + port;
  }
  const int family = network == "udp4" ? AF_INET : network == "udp6" ? AF_INET6 : AF_UNSPEC;
  const std::string op = raddr.empty() ? "listen" : "dial";
  auto fail = [&](Kind k, std::string where, std::string msg) {
    SetStr(t, res + 11, where);
    SetKind(t, res + 10, res + 14, k, msg);
  };
  AddrList ra, la;
  int rfam = family;
  Kind failed = kOK;  // the look-ups' failure, reported once the program lock is held again
  std::string why;
  {
    DialCtl ctl;  // the program's end calls the look-ups off
    Sched::Blocking unlocked(t, &ctl);
    auto lookup = [&](const std::string& address, int flags, int fam, AddrList& out) {
      auto [hp, serr] = core::net::SplitHostPort(address);
      if (serr) {
        failed = kAddr;
        why = serr.Message();
        return false;
      }
      int err = 0;
      const int rc = Resolve(ctl.ctx, hp.first, hp.second.c_str(), SOCK_DGRAM, flags, fam, out, err);
      if (rc != 0) {
        failed = kDNS;
        why = "lookup " + hp.first + ": " + GaiText(rc, err, ctl.ctx);
        return false;
      }
      return true;
    };
    if (!raddr.empty() && lookup(raddr, 0, family, ra)) rfam = ra.list->ai_family;
    if (failed == kOK && !laddr.empty()) lookup(laddr, AI_PASSIVE, rfam, la);
  }
  if (failed != kOK) return fail(failed, network, why);
  // The bound address: laddr's (an IPv4 one preferred for an empty host
  // unless the peer is IPv6), else the peer's family with the kernel's pick.
  const addrinfo* bind = nullptr;
  for (const addrinfo* p = la.list; p != nullptr; p = p->ai_next) {
    if (bind == nullptr || (p->ai_family == AF_INET6 && bind->ai_family != AF_INET6 && rfam != AF_INET)) bind = p;
  }
  const int fam = bind != nullptr ? bind->ai_family : ra.list != nullptr ? ra.list->ai_family : AF_INET;
  const int fd = ::socket(fam, SOCK_DGRAM, 0);
  if (fd < 0) return fail(kSys, network + " " + (raddr.empty() ? given : raddr), "socket: " + core::ErrnoText(errno));
  auto d = std::make_shared<Dgram>();
  d->fd = fd;
  d->network = network.substr(0, 3);
  if (!core::SetNonblockCloexec(fd)) return fail(kSys, network, "fcntl: " + core::ErrnoText(errno));
  if (fam == AF_INET6) {
    // "udp6" takes IPv6 only, as Go's; "udp" is dual stack where the system
    // allows.
    int only = network == "udp6" ? 1 : 0;
    (void)::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
  }
  if (bind != nullptr && ::bind(fd, bind->ai_addr, bind->ai_addrlen) != 0) {
    return fail(kSys, network + " " + given, "bind: " + core::ErrnoText(errno));
  }
  if (ra.list != nullptr) {
    if (::connect(fd, ra.list->ai_addr, ra.list->ai_addrlen) != 0) {
      return fail(kSys, network + " " + SockaddrText(ra.list->ai_addr), "connect: " + core::ErrnoText(errno));
    }
    d->connected = true;
  }
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) == 0)
    d->laddr = SockaddrText(reinterpret_cast<sockaddr*>(&ss));
  if (d->connected) d->raddr = SockaddrText(ra.list->ai_addr);
  SetStr(t, res + 4, d->laddr);
  SetStr(t, res + 7, d->raddr);
  SetHandle(t, res, std::move(d));
}

// uRead(h, p []byte) (n int, from string, kind int, msg string)
void URead(Task* t, Slot* args, Slot* res, const void*) {
  Dgram* d = HandleOwner<Dgram>(args);
  if (d == nullptr) return SetKind(t, res + 4, res + 5, kOther, "invalid argument");
  std::span<uint8_t> p = MutBytes(args + 4);
  Kind k = DgramBegin(d, true);
  if (k != kOK)
    return SetKind(t, res + 4, res + 5, k, k == kClosed ? "use of closed network connection" : "i/o timeout");
  sockaddr_storage ss{};
  socklen_t from_len = 0;
  ssize_t n = -1;
  int err = 0;
  {
    DgramWaker w;
    Sched::Blocking unlocked(t, &w);
    for (;;) {
      from_len = sizeof ss;
      n = ::recvfrom(d->fd, p.data(), p.size(), 0, reinterpret_cast<sockaddr*>(&ss), &from_len);
      if (n >= 0) break;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        err = errno;
        break;
      }
      if ((k = DgramWait(d, true, POLLIN, w)) != kOK) break;
    }
  }
  DgramEnd(d);
  if (n >= 0) {
    res[0].i = n;
    // An unnamed Unix sender leaves no address: none is reported.
    SetStr(t, res + 1,
           ss.ss_family == AF_UNIX ? UnixText(ss, from_len) : SockaddrText(reinterpret_cast<sockaddr*>(&ss)));
    return;
  }
  if (err != 0) return SetKind(t, res + 4, res + 5, kSys, "recvfrom: " + core::ErrnoText(err));
  SetKind(t, res + 4, res + 5, k,
          k == kClosed    ? "use of closed network connection"
          : k == kTimeout ? "i/o timeout"
                          : "operation was canceled");
}

// uWrite(h, p []byte, to string) (n int, kind int, msg string)
// `to` empty: the connected peer.
void UWrite(Task* t, Slot* args, Slot* res, const void*) {
  Dgram* d = HandleOwner<Dgram>(args);
  if (d == nullptr) return SetKind(t, res + 1, res + 2, kOther, "invalid argument");
  std::span<const uint8_t> p = ConstBytes(args + 4);
  std::string to(Str(args + 8));
  sockaddr_storage ss{};
  socklen_t len = 0;
  if (!to.empty() && d->network == "unixgram") {
    if (!UnixSockaddr(to, ss, len)) return SetKind(t, res + 1, res + 2, kOther, "invalid argument");
  } else if (!to.empty()) {
    auto [hp, serr] = core::net::SplitHostPort(to);
    std::optional<core::IP> ip = core::IP::Parse(hp.first);
    auto [port, perr] = core::PortNumber(hp.second, 0);
    if (serr || !ip || perr) return SetKind(t, res + 1, res + 2, kOther, "invalid argument");
    int fam = AF_INET;
    {
      sockaddr_storage mine{};
      socklen_t ml = sizeof mine;
      if (::getsockname(d->fd, reinterpret_cast<sockaddr*>(&mine), &ml) == 0) fam = mine.ss_family;
    }
    if (fam == AF_INET) {
      auto v4 = ip->To4();
      if (!v4) return SetKind(t, res + 1, res + 2, kSys, "sendto: " + core::ErrnoText(EAFNOSUPPORT));
      auto* in = reinterpret_cast<sockaddr_in*>(&ss);
      in->sin_family = AF_INET;
      in->sin_port = htons(static_cast<uint16_t>(port));
      std::memcpy(&in->sin_addr, v4->data(), 4);
      len = sizeof(sockaddr_in);
    } else {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(&ss);
      in6->sin6_family = AF_INET6;
      in6->sin6_port = htons(static_cast<uint16_t>(port));
      std::memcpy(&in6->sin6_addr, ip->To16()->data(), 16);
      len = sizeof(sockaddr_in6);
    }
  }
  Kind k = DgramBegin(d, false);
  if (k != kOK)
    return SetKind(t, res + 1, res + 2, k, k == kClosed ? "use of closed network connection" : "i/o timeout");
  ssize_t n = -1;
  int err = 0;
  {
    DgramWaker w;
    Sched::Blocking unlocked(t, &w);
    for (;;) {
#ifdef MSG_NOSIGNAL
      const int flags = MSG_NOSIGNAL;
#else
      const int flags = 0;
#endif
      n = len == 0 ? ::send(d->fd, p.data(), p.size(), flags)
                   : ::sendto(d->fd, p.data(), p.size(), flags, reinterpret_cast<sockaddr*>(&ss), len);
      if (n >= 0) break;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        err = errno;
        break;
      }
      if ((k = DgramWait(d, false, POLLOUT, w)) != kOK) break;
    }
  }
  DgramEnd(d);
  if (n >= 0) {
    res[0].i = n;
    return;
  }
  if (err != 0)
    return SetKind(t, res + 1, res + 2, kSys, std::string(len == 0 ? "write: " : "sendto: ") + core::ErrnoText(err));
  SetKind(t, res + 1, res + 2, k,
          k == kClosed    ? "use of closed network connection"
          : k == kTimeout ? "i/o timeout"
                          : "operation was canceled");
}

// uClose(h []byte) (kind int, msg string)
void UClose(Task* t, Slot* args, Slot* res, const void*) {
  Dgram* d = HandleOwner<Dgram>(args);
  if (d == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  Sched::Blocking unlocked(t);
  std::unique_lock l(d->mu);
  if (d->closed) {
    l.unlock();
    return;  // reported by the Go side, which keeps the closed state too
  }
  d->closed = true;
  d->idle.wait(l, [d] { return d->ops == 0; });
  ::close(d->fd);
  d->fd = -1;
}

// uSetDeadline(h []byte, which int, ns int64) (kind int, msg string)
void USetDeadline(Task* t, Slot* args, Slot* res, const void*) {
  Dgram* d = HandleOwner<Dgram>(args);
  if (d == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  std::lock_guard l(d->mu);
  if (d->closed) return SetKind(t, res, res + 1, kClosed, "use of closed network connection");
  const core::Deadline dl = DeadlineOf(args[5].i);
  if (args[4].i != 2) d->rdl = dl;
  if (args[4].i != 1) d->wdl = dl;
}

// uSetOpt(h []byte, opt int, v int64) (kind int, msg string)
void USetOpt(Task* t, Slot* args, Slot* res, const void*) {
  Dgram* d = HandleOwner<Dgram>(args);
  if (d == nullptr) return SetKind(t, res, res + 1, kOther, "invalid argument");
  std::lock_guard l(d->mu);
  if (d->closed) return SetKind(t, res, res + 1, kClosed, "use of closed network connection");
  if (int e = SetSockOpt(d->fd, args[4].i, args[5].i)) {
    SetKind(t, res, res + 1, kSys, std::string(OptCall(args[4].i)) + ": " + core::ErrnoText(e));
  }
}

constexpr std::string_view kSockSource = R"go(
// ---- errors ----

// Error is a network error.
type Error interface {
	error
	Timeout() bool
	Temporary() bool
}

type errNetClosing struct{}

func (errNetClosing) Error() string   { return "use of closed network connection" }
func (errNetClosing) Timeout() bool   { return false }
func (errNetClosing) Temporary() bool { return false }

// ErrClosed is the error of a call on a closed connection or listener.
var ErrClosed error = errNetClosing{}

var (
	errMissingAddress = errors.New("missing address")
	errCanceled       = errors.New("operation was canceled")
	errNoSuchHost     = errors.New("no such host")
	errInvalid        = errors.New("invalid argument")
	errTimeout error  = &timeoutError{}
)

type timeoutError struct{}

func (e *timeoutError) Error() string   { return "i/o timeout" }
func (e *timeoutError) Timeout() bool   { return true }
func (e *timeoutError) Temporary() bool { return true }

type timeout interface{ Timeout() bool }
type temporary interface{ Temporary() bool }

// OpError is the error of an operation on a connection, listener or
// address.
type OpError struct {
	Op     string
	Net    string
	Source Addr
	Addr   Addr
	Err    error
}

func (e *OpError) Unwrap() error { return e.Err }

func (e *OpError) Error() string {
	if e == nil {
		return "<nil>"
	}
	s := e.Op
	if e.Net != "" {
		s += " " + e.Net
	}
	if e.Source != nil {
		s += " " + e.Source.String()
	}
	if e.Addr != nil {
		if e.Source != nil {
			s += "->"
		} else {
			s += " "
		}
		s += e.Addr.String()
	}
	return s + ": " + e.Err.Error()
}

func (e *OpError) Timeout() bool {
	if ne, ok := e.Err.(*os.SyscallError); ok {
		t, ok := ne.Err.(timeout)
		return ok && t.Timeout()
	}
	t, ok := e.Err.(timeout)
	return ok && t.Timeout()
}

func (e *OpError) Temporary() bool {
	if e.Op == "accept" && isConnError(e.Err) {
		return true
	}
	if ne, ok := e.Err.(*os.SyscallError); ok {
		t, ok := ne.Err.(temporary)
		return ok && t.Temporary()
	}
	t, ok := e.Err.(temporary)
	return ok && t.Temporary()
}

func isConnError(err error) bool {
	se, ok := err.(*os.SyscallError)
	if !ok {
		return false
	}
	s := se.Err.Error()
	return s == "connection reset by peer" || s == "software caused connection abort"
}

// DNSError is the error of a look-up.
type DNSError struct {
	Err         string
	Name        string
	Server      string
	IsTimeout   bool
	IsTemporary bool
	IsNotFound  bool
}

func (e *DNSError) Error() string {
	if e == nil {
		return "<nil>"
	}
	s := "lookup " + e.Name
	if e.Server != "" {
		s += " on " + e.Server
	}
	return s + ": " + e.Err
}

func (e *DNSError) Timeout() bool   { return e.IsTimeout }
func (e *DNSError) Temporary() bool { return e.IsTimeout || e.IsTemporary }

type InvalidAddrError string

func (e InvalidAddrError) Error() string   { return string(e) }
func (e InvalidAddrError) Timeout() bool   { return false }
func (e InvalidAddrError) Temporary() bool { return false }

// sysErr is a failed system call's reason, in the system's words.
type sysErr string

func (e sysErr) Error() string   { return string(e) }
func (e sysErr) Timeout() bool   { return string(e) == "connection timed out" }
func (e sysErr) Temporary() bool { return string(e) == "connection timed out" || string(e) == "resource temporarily unavailable" }

// The kinds of failure the natives report.
const (
	kOK = iota
	kEOF
	kClosed
	kTimeout
	kCanceled
	kSys
	kOther
	kDNS
	kAddr
	kUnknownPort
)

// reason is the error a native's kind and text stand for; ioTimeout is
// the error of a passed deadline (os.ErrDeadlineExceeded on connections,
// the dialer's own on dials).
func reason(kind int, msg string, ioTimeout error) error {
	switch kind {
	case kEOF:
		return io.EOF
	case kClosed:
		return ErrClosed
	case kTimeout:
		return ioTimeout
	case kCanceled:
		return errCanceled
	case kSys:
		if i := indexByte(msg, ':'); i > 0 && i+2 <= len(msg) {
			return &os.SyscallError{Syscall: msg[:i], Err: sysErr(msg[i+2:])}
		}
	case kDNS:
		// "lookup NAME: why"
		if len(msg) > 7 && msg[:7] == "lookup " {
			rest := msg[7:]
			if i := lastIndex(rest, ": "); i >= 0 {
				why := rest[i+2:]
				return &DNSError{Err: why, Name: rest[:i], IsNotFound: why == "no such host", IsTimeout: why == "i/o timeout"}
			}
		}
	case kAddr:
		// "address ADDR: why"
		if len(msg) > 8 && msg[:8] == "address " {
			rest := msg[8:]
			if i := lastIndex(rest, ": "); i >= 0 {
				return &AddrError{Err: rest[i+2:], Addr: rest[:i]}
			}
		}
	}
	return errors.New(msg)
}

func lastIndex(s, sep string) int {
	for i := len(s) - len(sep); i >= 0; i-- {
		if s[i:i+len(sep)] == sep {
			return i
		}
	}
	return -1
}

// ---- sockets from files ----

// A program's files are no sockets it could take over: FileConn,
// FileListener and FilePacketConn fail as Go's do on systems without
// them ("protocol not available").

type fileAddr string

func (fileAddr) Network() string  { return "file+net" }
func (f fileAddr) String() string { return string(f) }

func fileOpError(f *os.File) error {
	return &OpError{Op: "file", Net: "file+net", Source: nil, Addr: fileAddr(f.Name()), Err: sysErr("protocol not available")}
}

func FileConn(f *os.File) (c Conn, err error)             { return nil, fileOpError(f) }
func FileListener(f *os.File) (ln Listener, err error)    { return nil, fileOpError(f) }
func FilePacketConn(f *os.File) (c PacketConn, err error) { return nil, fileOpError(f) }

// ---- addresses ----

// UnixAddr is the address of a Unix domain socket.
type UnixAddr struct {
	Name string
	Net  string
}

func (a *UnixAddr) Network() string { return a.Net }

func (a *UnixAddr) String() string {
	if a == nil {
		return "<nil>"
	}
	return a.Name
}

func ResolveUnixAddr(network, address string) (*UnixAddr, error) {
	switch network {
	case "unix", "unixgram", "unixpacket":
		return &UnixAddr{Name: address, Net: network}, nil
	default:
		return nil, UnknownNetworkError(network)
	}
}

// IPAddr is the address of an IP end point.
type IPAddr struct {
	IP   IP
	Zone string
}

func (a *IPAddr) Network() string { return "ip" }

func (a *IPAddr) String() string {
	if a == nil {
		return "<nil>"
	}
	ip := ipEmptyString(a.IP)
	if a.Zone != "" {
		return ip + "%" + a.Zone
	}
	return ip
}

func ResolveIPAddr(network, address string) (*IPAddr, error) {
	if network == "" {
		network = "ip"
	}
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, err
	}
	switch afnet {
	case "ip", "ip4", "ip6":
	default:
		return nil, UnknownNetworkError(network)
	}
	if address == "" {
		return &IPAddr{}, nil
	}
	host, zone := address, ""
	if i := lastByte(host, '%'); i > 0 {
		host, zone = host[:i], host[i+1:]
	}
	ips, err := lookupIPs(context.Background(), host)
	if err != nil {
		return nil, err
	}
	ip := pickIP(afnet, ips)
	if ip == nil {
		return nil, &AddrError{Err: "no suitable address found", Addr: host}
	}
	return &IPAddr{IP: ip, Zone: zone}, nil
}

// parseNetwork splits "ip4:icmp" into its network and protocol.
func parseNetwork(network string) (afnet string, proto string, err error) {
	i := lastByte(network, ':')
	if i < 0 {
		switch network {
		case "tcp", "tcp4", "tcp6", "udp", "udp4", "udp6", "ip", "ip4", "ip6", "unix", "unixgram", "unixpacket":
			return network, "", nil
		}
		return "", "", UnknownNetworkError(network)
	}
	afnet, proto = network[:i], network[i+1:]
	switch afnet {
	case "ip", "ip4", "ip6":
		return afnet, proto, nil
	}
	return "", "", UnknownNetworkError(network)
}

// pickIP: the first address suiting the network's family ("...4" IPv4,
// "...6" IPv6, else IPv4 first as Go's resolver orders them).
func pickIP(network string, ips []IP) IP {
	switch network[len(network)-1] {
	case '4':
		for _, ip := range ips {
			if ip.To4() != nil {
				return ip
			}
		}
		return nil
	case '6':
		for _, ip := range ips {
			if len(ip) == IPv6len && ip.To4() == nil {
				return ip
			}
		}
		return nil
	}
	for _, ip := range ips {
		if ip.To4() != nil {
			return ip
		}
	}
	if len(ips) > 0 {
		return ips[0]
	}
	return nil
}

// addrOf makes the Addr of a native's address text (nil for none).
func addrOf(network, s string) Addr {
	switch network {
	case "unix", "unixgram", "unixpacket":
		if s == "" {
			return nil
		}
		return &UnixAddr{Name: s, Net: network}
	}
	if s == "" {
		return nil
	}
	host, port, err := SplitHostPort(s)
	if err != nil {
		return nil
	}
	ip := ParseIP(host)
	if ip4 := ip.To4(); ip4 != nil {
		ip = ip4
	}
	p := 0
	for i := 0; i < len(port); i++ {
		p = p*10 + int(port[i]-'0')
	}
	if network[:3] == "udp" {
		return &UDPAddr{IP: ip, Port: p}
	}
	return &TCPAddr{IP: ip, Port: p}
}

// whereAddr: the Addr of a native's "NET ADDR" or "NET" text.
func whereAddr(network, where string) Addr {
	if i := indexByte(where, ' '); i >= 0 {
		return addrOf(network, where[i+1:])
	}
	return nil
}

// ---- connections ----

// Conn is a generic stream-oriented network connection.
type Conn interface {
	Read(b []byte) (n int, err error)
	Write(b []byte) (n int, err error)
	Close() error
	LocalAddr() Addr
	RemoteAddr() Addr
	SetDeadline(t time.Time) error
	SetReadDeadline(t time.Time) error
	SetWriteDeadline(t time.Time) error
}

// PacketConn is a generic packet-oriented network connection.
type PacketConn interface {
	ReadFrom(p []byte) (n int, addr Addr, err error)
	WriteTo(p []byte, addr Addr) (n int, err error)
	Close() error
	LocalAddr() Addr
	SetDeadline(t time.Time) error
	SetReadDeadline(t time.Time) error
	SetWriteDeadline(t time.Time) error
}

// Listener is a generic network listener for stream-oriented protocols.
type Listener interface {
	Accept() (Conn, error)
	Close() error
	Addr() Addr
}

// netFD is one socket: a stream (TCP or Unix) or a datagram socket (UDP or
// "unixgram").
type netFD struct {
	h      []byte
	dgram  bool
	net    string
	laddr  Addr
	raddr  Addr
	closed bool
}

func newDialCtl() []byte
func cancelDial(ctl []byte)
func sDial(network, address string, timeoutNs int64, ctl []byte) (h []byte, laddr, raddr string, kind int, where, msg string)
func sDialFrom(network, laddr, address string, timeoutNs int64, ctl []byte) (h []byte, la, ra string, kind int, where, msg string)
func sRead(h, p []byte) (n int, kind int, msg string)
func sWrite(h, p []byte) (n int, kind int, msg string)
func sClose(h []byte) (kind int, msg string)
func sSetDeadline(h []byte, which int, ns int64) (kind int, msg string)
func sSetOpt(h []byte, opt int, v int64) (kind int, msg string)
func sListen(network, address string) (h []byte, addr string, kind int, where, msg string)
func lAccept(h []byte) (c []byte, laddr, raddr string, kind int, msg string)
func lClose(h []byte) (kind int, msg string)
func lSetDeadline(h []byte, ns int64) (kind int, msg string)
func uOpen(network, laddr, raddr string) (h []byte, la, ra string, kind int, where, msg string)
func uRead(h, p []byte) (n int, from string, kind int, msg string)
func uWrite(h, p []byte, to string) (n int, kind int, msg string)
func uClose(h []byte) (kind int, msg string)
func uSetDeadline(h []byte, which int, ns int64) (kind int, msg string)
func uSetOpt(h []byte, opt int, v int64) (kind int, msg string)
func lookupHost(host string, ctl []byte) (addrs []string, kind int, msg string)
func lookupCNAME(host string, ctl []byte) (cname string, kind int, msg string)
func lookupAddr(addr string) (names []string, kind int, msg string)
func lookupPort(network, service string, ctl []byte) (port int, kind int, msg string)

const (
	optKeepAlive = 1 + iota
	optKeepAlivePeriod
	optNoDelay
	optReadBuffer
	optWriteBuffer
	optCloseRead
	optCloseWrite
	optLinger
)

// deadlineNs: 0 for none, -1 for a time passed, else the nanoseconds left.
func deadlineNs(t time.Time) int64 {
	if t.IsZero() {
		return 0
	}
	d := time.Until(t)
	if d <= 0 {
		return -1
	}
	return int64(d)
}

func (fd *netFD) opErr(op string, kind int, msg string) error {
	return &OpError{Op: op, Net: fd.net, Source: fd.laddr, Addr: fd.raddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
}

func (fd *netFD) setErr(kind int, msg string) error {
	if kind == kOK {
		return nil
	}
	return &OpError{Op: "set", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
}

func (fd *netFD) setDeadline(which int, t time.Time) error {
	if fd.closed {
		return fd.setErr(kClosed, "")
	}
	if fd.dgram {
		return fd.setErr(uSetDeadline(fd.h, which, deadlineNs(t)))
	}
	return fd.setErr(sSetDeadline(fd.h, which, deadlineNs(t)))
}

func (fd *netFD) setOpt(opt int, v int64) error {
	if fd.closed {
		return fd.setErr(kClosed, "")
	}
	if fd.dgram {
		return fd.setErr(uSetOpt(fd.h, opt, v))
	}
	return fd.setErr(sSetOpt(fd.h, opt, v))
}

type conn struct {
	fd *netFD
}

func (c *conn) ok() bool { return c != nil && c.fd != nil }

func (c *conn) Read(b []byte) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	if c.fd.dgram {
		n, _, kind, msg := uRead(c.fd.h, b)
		if kind != kOK {
			return n, c.fd.opErr("read", kind, msg)
		}
		return n, nil
	}
	n, kind, msg := sRead(c.fd.h, b)
	if kind == kEOF {
		return n, io.EOF
	}
	if kind != kOK {
		return n, c.fd.opErr("read", kind, msg)
	}
	return n, nil
}

func (c *conn) Write(b []byte) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	var n, kind int
	var msg string
	if c.fd.dgram {
		n, kind, msg = uWrite(c.fd.h, b, "")
	} else {
		n, kind, msg = sWrite(c.fd.h, b)
	}
	if kind != kOK {
		return n, c.fd.opErr("write", kind, msg)
	}
	return n, nil
}

func (c *conn) Close() error {
	if !c.ok() {
		return errInvalid
	}
	if c.fd.closed {
		return c.fd.opErr("close", kClosed, "")
	}
	c.fd.closed = true
	var kind int
	var msg string
	if c.fd.dgram {
		kind, msg = uClose(c.fd.h)
	} else {
		kind, msg = sClose(c.fd.h)
	}
	if kind != kOK {
		return c.fd.opErr("close", kind, msg)
	}
	return nil
}

func (c *conn) LocalAddr() Addr {
	if !c.ok() {
		return nil
	}
	return c.fd.laddr
}

func (c *conn) RemoteAddr() Addr {
	if !c.ok() {
		return nil
	}
	return c.fd.raddr
}

func (c *conn) SetDeadline(t time.Time) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setDeadline(0, t)
}

func (c *conn) SetReadDeadline(t time.Time) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setDeadline(1, t)
}

func (c *conn) SetWriteDeadline(t time.Time) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setDeadline(2, t)
}

// readFrom reads one datagram into b: its length and its sender's address
// text ("" for none).
func (c *conn) readFrom(b []byte) (int, string, error) {
	if !c.ok() {
		return 0, "", errInvalid
	}
	n, from, kind, msg := uRead(c.fd.h, b)
	if kind != kOK {
		return n, "", c.fd.opErr("read", kind, msg)
	}
	return n, from, nil
}

// writeTo sends b as one datagram to addr, whose address text is to, from
// a socket that is not connected; bad is what is wrong with addr, if
// anything.
func (c *conn) writeTo(b []byte, addr Addr, to string, bad error) (int, error) {
	err := bad
	switch {
	case !c.fd.dgram || c.fd.raddr != nil:
		err = ErrWriteToConnected
	case addr == nil:
		err = errMissingAddress
	}
	if err == nil {
		n, kind, msg := uWrite(c.fd.h, b, to)
		if kind == kOK {
			return n, nil
		}
		return n, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return 0, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: err}
}

func (c *conn) SetReadBuffer(bytes int) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optReadBuffer, int64(bytes))
}

func (c *conn) SetWriteBuffer(bytes int) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optWriteBuffer, int64(bytes))
}

// TCPConn is a TCP connection.
type TCPConn struct {
	conn
}

func (c *TCPConn) ReadFrom(r io.Reader) (int64, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	return io.Copy(writerOnly{c}, r)
}

// writerOnly hides a writer's ReadFrom from io.Copy.
type writerOnly struct {
	io.Writer
}

func (c *TCPConn) CloseRead() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseRead, 0)
}

func (c *TCPConn) CloseWrite() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseWrite, 0)
}

func (c *TCPConn) SetLinger(sec int) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optLinger, int64(sec))
}

func (c *TCPConn) SetKeepAlive(keepalive bool) error {
	if !c.ok() {
		return errInvalid
	}
	v := int64(0)
	if keepalive {
		v = 1
	}
	return c.fd.setOpt(optKeepAlive, v)
}

func (c *TCPConn) SetKeepAlivePeriod(d time.Duration) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optKeepAlivePeriod, int64(d))
}

func (c *TCPConn) SetNoDelay(noDelay bool) error {
	if !c.ok() {
		return errInvalid
	}
	v := int64(0)
	if noDelay {
		v = 1
	}
	return c.fd.setOpt(optNoDelay, v)
}

// UnixConn is a connection over a Unix domain socket.
type UnixConn struct {
	conn
}

func (c *UnixConn) CloseRead() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseRead, 0)
}

func (c *UnixConn) CloseWrite() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseWrite, 0)
}

func (c *UnixConn) ReadFromUnix(b []byte) (int, *UnixAddr, error) {
	if c.ok() && !c.fd.dgram {
		// A stream's peer has no address of its own to report.
		n, err := c.Read(b)
		if err == io.EOF {
			err = nil
		}
		return n, nil, err
	}
	n, from, err := c.readFrom(b)
	a, _ := addrOf("unixgram", from).(*UnixAddr)
	return n, a, err
}

func (c *UnixConn) ReadFrom(b []byte) (int, Addr, error) {
	n, addr, err := c.ReadFromUnix(b)
	if addr == nil {
		return n, nil, err
	}
	return n, addr, err
}

func (c *UnixConn) WriteToUnix(b []byte, addr *UnixAddr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	var bad error
	if addr != nil && addr.Net != c.fd.net {
		bad = sysErr("address family not supported by protocol")
	}
	to := ""
	if addr != nil {
		to = addr.Name
	}
	return c.writeTo(b, addr.opAddr(), to, bad)
}

func (c *UnixConn) WriteTo(b []byte, addr Addr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	a, ok := addr.(*UnixAddr)
	if !ok {
		return 0, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: errInvalid}
	}
	return c.WriteToUnix(b, a)
}

// UDPConn is a UDP socket.
type UDPConn struct {
	conn
}

func (c *UDPConn) ReadFromUDP(b []byte) (n int, addr *UDPAddr, err error) {
	n, from, err := c.readFrom(b)
	a, _ := addrOf("udp", from).(*UDPAddr)
	return n, a, err
}

func (c *UDPConn) ReadFrom(b []byte) (int, Addr, error) {
	n, addr, err := c.ReadFromUDP(b)
	if addr == nil {
		return n, nil, err
	}
	return n, addr, err
}

func (c *UDPConn) WriteToUDP(b []byte, addr *UDPAddr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	to := ""
	if addr != nil {
		to = JoinHostPort(ipEmptyString(addr.IP), itoa(addr.Port))
	}
	return c.writeTo(b, addr.opAddr(), to, nil)
}

func (c *UDPConn) WriteTo(b []byte, addr Addr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	a, ok := addr.(*UDPAddr)
	if !ok {
		return 0, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: errInvalid}
	}
	return c.WriteToUDP(b, a)
}

// ErrWriteToConnected is the error of WriteTo on a connected socket.
var ErrWriteToConnected = errors.New("use of WriteTo with pre-connected connection")

func (a *TCPAddr) opAddr() Addr {
	if a == nil {
		return nil
	}
	return a
}

func (a *UDPAddr) opAddr() Addr {
	if a == nil {
		return nil
	}
	return a
}

func (a *UnixAddr) opAddr() Addr {
	if a == nil {
		return nil
	}
	return a
}

func newStreamConn(network string, h []byte, laddr, raddr string) Conn {
	fd := &netFD{h: h, net: network, laddr: addrOf(network, laddr), raddr: addrOf(network, raddr)}
	if network == "unix" {
		return &UnixConn{conn{fd}}
	}
	return &TCPConn{conn{fd}}
}

// ---- dialing ----

// Dialer holds the options of a dial.
type Dialer struct {
	Timeout       time.Duration
	Deadline      time.Time
	LocalAddr     Addr
	DualStack     bool
	FallbackDelay time.Duration
	KeepAlive     time.Duration
	Resolver      *Resolver
	Cancel        <-chan struct{}
}

func minNonzeroTime(a, b time.Time) time.Time {
	if a.IsZero() {
		return b
	}
	if b.IsZero() || a.Before(b) {
		return a
	}
	return b
}

func (d *Dialer) deadline(ctx context.Context, now time.Time) (earliest time.Time) {
	if d.Timeout != 0 {
		earliest = now.Add(d.Timeout)
	}
	if dl, ok := ctx.Deadline(); ok {
		earliest = minNonzeroTime(earliest, dl)
	}
	return minNonzeroTime(earliest, d.Deadline)
}

func Dial(network, address string) (Conn, error) {
	var d Dialer
	return d.Dial(network, address)
}

func DialTimeout(network, address string, timeout time.Duration) (Conn, error) {
	d := Dialer{Timeout: timeout}
	return d.Dial(network, address)
}

func (d *Dialer) Dial(network, address string) (Conn, error) {
	return d.DialContext(context.Background(), network, address)
}

func (d *Dialer) DialContext(ctx context.Context, network, address string) (Conn, error) {
	if ctx == nil {
		panic("nil context")
	}
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: err}
	}
	switch afnet {
	case "tcp", "tcp4", "tcp6", "udp", "udp4", "udp6", "unix", "unixgram":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: UnknownNetworkError(network)}
	}
	if afnet[:3] != "uni" {
		if _, _, err := SplitHostPort(address); err != nil {
			return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: err}
		}
	}
	var timeoutNs int64
	if dl := d.deadline(ctx, time.Now()); !dl.IsZero() {
		left := time.Until(dl)
		if left <= 0 {
			return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: literalAddr(afnet, address), Err: errTimeout}
		}
		timeoutNs = int64(left)
	}
	if err := ctx.Err(); err != nil {
		return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: literalAddr(afnet, address), Err: mapErr(err)}
	}
	if afnet[:3] == "udp" || afnet == "unixgram" {
		la := ""
		if d.LocalAddr != nil {
			la = d.LocalAddr.String()
		}
		fd, err := openDgram("dial", afnet, la, address, d.LocalAddr)
		if err != nil {
			return nil, err
		}
		return dgramConn(fd), nil
	}
	var local string
	if d.LocalAddr != nil {
		la, ok := d.LocalAddr.(*TCPAddr)
		if afnet == "unix" || !ok {
			return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: &AddrError{Err: "mismatched local address type", Addr: d.LocalAddr.String()}}
		}
		local = la.String()
	}
	var ctl []byte
	if ctx.Done() != nil || d.Cancel != nil {
		ctl = newDialCtl()
		done := make(chan struct{})
		defer close(done)
		go func() {
			select {
			case <-ctx.Done():
				cancelDial(ctl)
			case <-d.Cancel:
				cancelDial(ctl)
			case <-done:
			}
		}()
	}
	var h []byte
	var laddr, raddr, where, msg string
	var kind int
	if local != "" {
		h, laddr, raddr, kind, where, msg = sDialFrom(afnet, local, address, timeoutNs, ctl)
	} else {
		h, laddr, raddr, kind, where, msg = sDial(afnet, address, timeoutNs, ctl)
	}
	if kind != kOK {
		base := afnet
		if base != "unix" {
			base = afnet[:3]
		}
		var addr Addr
		if afnet == "unix" {
			addr = &UnixAddr{Name: address, Net: "unix"}
		} else {
			addr = whereAddr(base, where)
			if host, _, _ := SplitHostPort(address); host == "" && addr != nil {
				// The local system, dialed under the name of no host.
				addr = addrOf(base, address)
			}
		}
		return nil, &OpError{Op: "dial", Net: network, Source: d.LocalAddr, Addr: addr, Err: reason(kind, msg, errTimeout)}
	}
	base := "unix"
	if afnet != "unix" {
		base = "tcp"
	}
	c := newStreamConn(base, h, laddr, raddr)
	if tc, ok := c.(*TCPConn); ok && d.KeepAlive >= 0 {
		ka := d.KeepAlive
		if ka == 0 {
			ka = 15 * time.Second
		}
		tc.SetKeepAlive(true)
		tc.SetKeepAlivePeriod(ka)
	}
	return c, nil
}

// literalAddr: the Addr of a dial's address when its host is an IP
// address (nil when it is a name, which would need a look-up).
func literalAddr(network, address string) Addr {
	if network == "unix" || network == "unixgram" {
		return &UnixAddr{Name: address, Net: network}
	}
	host, _, err := SplitHostPort(address)
	if err != nil || ParseIP(host) == nil {
		return nil
	}
	return addrOf(network[:3], address)
}

func mapErr(err error) error {
	switch err {
	case context.Canceled:
		return errCanceled
	case context.DeadlineExceeded:
		return errTimeout
	}
	return err
}

func DialTCP(network string, laddr, raddr *TCPAddr) (*TCPConn, error) {
	switch network {
	case "tcp", "tcp4", "tcp6":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: raddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if raddr == nil {
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: nil, Err: errMissingAddress}
	}
	d := Dialer{}
	if laddr != nil {
		d.LocalAddr = laddr
	}
	c, err := d.Dial(network, raddr.String())
	if err != nil {
		return nil, err
	}
	return c.(*TCPConn), nil
}

func DialUnix(network string, laddr, raddr *UnixAddr) (*UnixConn, error) {
	switch network {
	case "unix", "unixgram":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: raddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if raddr == nil {
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: nil, Err: errMissingAddress}
	}
	if network == "unixgram" {
		la := ""
		if laddr != nil {
			la = laddr.Name
		}
		fd, err := openDgram("dial", network, la, raddr.Name, laddr.opAddr())
		if err != nil {
			return nil, err
		}
		return &UnixConn{conn{fd}}, nil
	}
	c, err := Dial(network, raddr.Name)
	if err != nil {
		return nil, err
	}
	return c.(*UnixConn), nil
}

func DialUDP(network string, laddr, raddr *UDPAddr) (*UDPConn, error) {
	switch network {
	case "udp", "udp4", "udp6":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: raddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if raddr == nil {
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: nil, Err: errMissingAddress}
	}
	la := ""
	if laddr != nil {
		la = laddr.String()
	}
	return openUDP("dial", network, la, raddr.String(), laddr.opAddr())
}

// openDgram opens a datagram socket ("udp..." or "unixgram") bound to
// laddr, connected to raddr when given; src is the local address its
// errors name.
func openDgram(op, network, laddr, raddr string, src Addr) (*netFD, error) {
	base := network
	if base[:3] == "udp" {
		base = "udp"
	}
	h, la, ra, kind, where, msg := uOpen(network, laddr, raddr)
	if kind != kOK {
		return nil, &OpError{Op: op, Net: network, Source: src, Addr: whereAddr(base, where), Err: reason(kind, msg, errTimeout)}
	}
	return &netFD{h: h, dgram: true, net: base, laddr: addrOf(base, la), raddr: addrOf(base, ra)}, nil
}

// dgramConn is the connection over a datagram socket: a *UnixConn or a
// *UDPConn.
func dgramConn(fd *netFD) Conn {
	if fd.net == "unixgram" {
		return &UnixConn{conn{fd}}
	}
	return &UDPConn{conn{fd}}
}

// openUDP opens a UDP socket bound to laddr, connected to raddr when given.
func openUDP(op, network, laddr, raddr string, src Addr) (*UDPConn, error) {
	fd, err := openDgram(op, network, laddr, raddr, src)
	if err != nil {
		return nil, err
	}
	return &UDPConn{conn{fd}}, nil
}

// ---- listening ----

// ListenConfig holds the options of a listen.
type ListenConfig struct {
	KeepAlive time.Duration
}

func (lc *ListenConfig) Listen(ctx context.Context, network, address string) (Listener, error) {
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: err}
	}
	switch afnet {
	case "tcp", "tcp4", "tcp6", "unix":
	case "udp", "udp4", "udp6":
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: addrOf("udp", address), Err: &AddrError{Err: "unexpected address type", Addr: address}}
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: UnknownNetworkError(network)}
	}
	h, addr, kind, where, msg := sListen(afnet, address)
	if kind != kOK {
		var a Addr
		if afnet == "unix" {
			a = &UnixAddr{Name: address, Net: "unix"}
		} else {
			a = whereAddr("tcp", where)
		}
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: a, Err: reason(kind, msg, errTimeout)}
	}
	if afnet == "unix" {
		return &UnixListener{fd: &netFD{h: h, net: "unix", laddr: &UnixAddr{Name: addr, Net: "unix"}}}, nil
	}
	return &TCPListener{fd: &netFD{h: h, net: "tcp", laddr: addrOf("tcp", addr)}, keepAlive: lc.KeepAlive}, nil
}

func (lc *ListenConfig) ListenPacket(ctx context.Context, network, address string) (PacketConn, error) {
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: err}
	}
	switch afnet {
	case "udp", "udp4", "udp6":
		if _, _, err := SplitHostPort(address); err != nil {
			return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: err}
		}
	case "unixgram":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: UnknownNetworkError(network)}
	}
	fd, err := openDgram("listen", afnet, address, "", nil)
	if err != nil {
		return nil, err
	}
	return dgramConn(fd).(PacketConn), nil
}

func Listen(network, address string) (Listener, error) {
	var lc ListenConfig
	return lc.Listen(context.Background(), network, address)
}

func ListenPacket(network, address string) (PacketConn, error) {
	var lc ListenConfig
	return lc.ListenPacket(context.Background(), network, address)
}

func ListenTCP(network string, laddr *TCPAddr) (*TCPListener, error) {
	switch network {
	case "tcp", "tcp4", "tcp6":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		laddr = &TCPAddr{}
	}
	l, err := Listen(network, laddr.String())
	if err != nil {
		return nil, err
	}
	return l.(*TCPListener), nil
}

func ListenUnix(network string, laddr *UnixAddr) (*UnixListener, error) {
	switch network {
	case "unix":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: errMissingAddress}
	}
	l, err := Listen(network, laddr.Name)
	if err != nil {
		return nil, err
	}
	return l.(*UnixListener), nil
}

func ListenUDP(network string, laddr *UDPAddr) (*UDPConn, error) {
	switch network {
	case "udp", "udp4", "udp6":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		laddr = &UDPAddr{}
	}
	return openUDP("listen", network, laddr.String(), "", nil)
}

func ListenUnixgram(network string, laddr *UnixAddr) (*UnixConn, error) {
	switch network {
	case "unixgram":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: errMissingAddress}
	}
	fd, err := openDgram("listen", network, laddr.Name, "", nil)
	if err != nil {
		return nil, err
	}
	return &UnixConn{conn{fd}}, nil
}

// TCPListener is a TCP network listener.
type TCPListener struct {
	fd        *netFD
	keepAlive time.Duration
}

func (l *TCPListener) ok() bool { return l != nil && l.fd != nil }

func (l *TCPListener) AcceptTCP() (*TCPConn, error) {
	if !l.ok() {
		return nil, errInvalid
	}
	c, err := l.fd.accept()
	if err != nil {
		return nil, err
	}
	tc := c.(*TCPConn)
	if l.keepAlive >= 0 {
		ka := l.keepAlive
		if ka == 0 {
			ka = 15 * time.Second
		}
		tc.SetKeepAlive(true)
		tc.SetKeepAlivePeriod(ka)
	}
	return tc, nil
}

func (l *TCPListener) Accept() (Conn, error) {
	c, err := l.AcceptTCP()
	if err != nil {
		return nil, err
	}
	return c, nil
}

func (l *TCPListener) Close() error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.closeListener()
}

func (l *TCPListener) Addr() Addr { return l.fd.laddr }

func (l *TCPListener) SetDeadline(t time.Time) error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.setListenDeadline(t)
}

// UnixListener is a Unix domain socket listener.
type UnixListener struct {
	fd *netFD
}

func (l *UnixListener) ok() bool { return l != nil && l.fd != nil }

func (l *UnixListener) AcceptUnix() (*UnixConn, error) {
	if !l.ok() {
		return nil, errInvalid
	}
	c, err := l.fd.accept()
	if err != nil {
		return nil, err
	}
	return c.(*UnixConn), nil
}

func (l *UnixListener) Accept() (Conn, error) {
	c, err := l.AcceptUnix()
	if err != nil {
		return nil, err
	}
	return c, nil
}

func (l *UnixListener) Close() error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.closeListener()
}

func (l *UnixListener) Addr() Addr { return l.fd.laddr }

func (l *UnixListener) SetDeadline(t time.Time) error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.setListenDeadline(t)
}

func (fd *netFD) accept() (Conn, error) {
	h, laddr, raddr, kind, msg := lAccept(fd.h)
	if kind != kOK {
		return nil, &OpError{Op: "accept", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return newStreamConn(fd.net, h, laddr, raddr), nil
}

func (fd *netFD) closeListener() error {
	if fd.closed {
		return &OpError{Op: "close", Net: fd.net, Source: nil, Addr: fd.laddr, Err: ErrClosed}
	}
	fd.closed = true
	if kind, msg := lClose(fd.h); kind != kOK {
		return &OpError{Op: "close", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return nil
}

func (fd *netFD) setListenDeadline(t time.Time) error {
	if fd.closed {
		return &OpError{Op: "set", Net: fd.net, Source: nil, Addr: fd.laddr, Err: ErrClosed}
	}
	if kind, msg := lSetDeadline(fd.h, deadlineNs(t)); kind != kOK {
		return &OpError{Op: "set", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return nil
}

// ---- the resolver ----

// Resolver looks names up through the host's resolver.
type Resolver struct {
	PreferGo     bool
	StrictErrors bool
	Dial         func(ctx context.Context, network, address string) (Conn, error)
}

// DefaultResolver is the resolver of the package-level Lookup functions.
var DefaultResolver = &Resolver{}

func lookupIPs(ctx context.Context, host string) ([]IP, error) {
	if ip := ParseIP(host); ip != nil {
		return []IP{ip}, nil
	}
	addrs, err := DefaultResolver.lookupHost(ctx, host)
	if err != nil {
		return nil, err
	}
	ips := make([]IP, 0, len(addrs))
	for _, a := range addrs {
		if ip := ParseIP(a); ip != nil {
			ips = append(ips, ip)
		}
	}
	return ips, nil
}

// lookupCtl is the control of a native's look-up that the end of ctx
// calls off (nil when ctx cannot end), and the function that stops
// watching ctx once the look-up is over.
func lookupCtl(ctx context.Context) ([]byte, func()) {
	if ctx.Done() == nil {
		return nil, func() {}
	}
	ctl := newDialCtl()
	done := make(chan struct{})
	go func() {
		select {
		case <-ctx.Done():
			cancelDial(ctl)
		case <-done:
		}
	}()
	return ctl, func() { close(done) }
}

// lookupEnd is the reason a look-up under ctx failed with msg: ctx's own
// when it ended the look-up.
func lookupEnd(ctx context.Context, msg string) string {
	if err := ctx.Err(); err != nil && msg == errCanceled.Error() {
		return mapErr(err).Error()
	}
	return msg
}

// lookupErr is the DNSError of a look-up of name that failed with msg.
func lookupErr(name, msg string) error {
	return &DNSError{Err: msg, Name: name, IsNotFound: msg == "no such host", IsTemporary: msg == "server misbehaving", IsTimeout: msg == "i/o timeout"}
}

func (r *Resolver) LookupHost(ctx context.Context, host string) (addrs []string, err error) {
	return r.lookupHost(ctx, host)
}

func (r *Resolver) lookupHost(ctx context.Context, host string) (addrs []string, err error) {
	if host == "" {
		return nil, &DNSError{Err: errNoSuchHost.Error(), Name: host, IsNotFound: true}
	}
	if ip := ParseIP(host); ip != nil {
		return []string{host}, nil
	}
	if err := ctx.Err(); err != nil {
		return nil, lookupErr(host, mapErr(err).Error())
	}
	ctl, stop := lookupCtl(ctx)
	addrs, kind, msg := lookupHost(host, ctl)
	stop()
	if kind != kOK {
		return nil, lookupErr(host, lookupEnd(ctx, msg))
	}
	return addrs, nil
}

func (r *Resolver) LookupIPAddr(ctx context.Context, host string) ([]IPAddr, error) {
	if host == "" {
		return nil, &DNSError{Err: errNoSuchHost.Error(), Name: host, IsNotFound: true}
	}
	ips, err := lookupIPs(ctx, host)
	if err != nil {
		return nil, err
	}
	out := make([]IPAddr, len(ips))
	for i, ip := range ips {
		out[i] = IPAddr{IP: ip}
	}
	return out, nil
}

func (r *Resolver) LookupIP(ctx context.Context, network, host string) ([]IP, error) {
	switch network {
	case "ip", "ip4", "ip6":
	default:
		return nil, UnknownNetworkError(network)
	}
	if host == "" {
		return nil, &DNSError{Err: errNoSuchHost.Error(), Name: host, IsNotFound: true}
	}
	ips, err := lookupIPs(ctx, host)
	if err != nil {
		return nil, err
	}
	var out []IP
	for _, ip := range ips {
		is4 := ip.To4() != nil
		if network == "ip4" && !is4 || network == "ip6" && is4 {
			continue
		}
		out = append(out, ip)
	}
	if len(out) == 0 {
		return nil, &AddrError{Err: "no suitable address found", Addr: host}
	}
	return out, nil
}

func (r *Resolver) LookupAddr(ctx context.Context, addr string) ([]string, error) {
	names, kind, msg := lookupAddr(addr)
	if kind != kOK {
		return nil, &DNSError{Err: msg, Name: addr, IsNotFound: msg == "no such host"}
	}
	return names, nil
}

func (r *Resolver) LookupCNAME(ctx context.Context, host string) (string, error) {
	if err := ctx.Err(); err != nil {
		return "", lookupErr(host, mapErr(err).Error())
	}
	ctl, stop := lookupCtl(ctx)
	cname, kind, msg := lookupCNAME(host, ctl)
	stop()
	if kind != kOK {
		return "", lookupErr(host, lookupEnd(ctx, msg))
	}
	return cname, nil
}

func (r *Resolver) LookupPort(ctx context.Context, network, service string) (port int, err error) {
	port, needsLookup := parsePort(service)
	if needsLookup {
		switch network {
		case "", "ip":
			network = "tcp"
		case "tcp", "tcp4", "tcp6", "udp", "udp4", "udp6":
		default:
			return 0, &AddrError{Err: "unknown network", Addr: network}
		}
		ctl, stop := lookupCtl(ctx)
		p, kind, msg := lookupPort(network, service, ctl)
		stop()
		if kind == kDNS {
			// Called off by ctx.
			return 0, lookupErr(network+"/"+service, lookupEnd(ctx, msg))
		}
		if kind != kOK {
			// A host without a services file still knows the usual ports.
			var ok bool
			if p, ok = wellKnownPorts[network[:3]+"/"+lowerASCII(service)]; !ok {
				return 0, &DNSError{Err: "unknown port", Name: network + "/" + service, IsNotFound: true}
			}
		}
		port = p
	}
	if port < 0 || port > 0xFFFF {
		return 0, &AddrError{Err: "invalid port", Addr: service}
	}
	return port, nil
}

// The IANA ports of the common services, for hosts without a services
// file.
var wellKnownPorts = map[string]int{
	"udp/domain": 53, "tcp/domain": 53, "tcp/ftp": 21, "tcp/ftps": 990, "tcp/gopher": 70,
	"tcp/http": 80, "tcp/https": 443, "tcp/imap2": 143, "tcp/imap3": 220, "tcp/imaps": 993,
	"tcp/pop3": 110, "tcp/pop3s": 995, "tcp/smtp": 25, "tcp/ssh": 22, "tcp/telnet": 23,
}

func lowerASCII(s string) string {
	b := []byte(s)
	for i, c := range b {
		if 'A' <= c && c <= 'Z' {
			b[i] = c + 'a' - 'A'
		}
	}
	return string(b)
}

// parsePort reads a decimal port (a sign allowed); needsLookup for
// anything else, a service name.
func parsePort(service string) (port int, needsLookup bool) {
	s, neg := service, false
	if s != "" && (s[0] == '+' || s[0] == '-') {
		neg = s[0] == '-'
		s = s[1:]
	}
	n := 0
	for i := 0; i < len(s); i++ {
		c := s[i]
		if c < '0' || c > '9' {
			return 0, true
		}
		if n < 1<<30 {
			n = n*10 + int(c-'0')
		}
	}
	if neg {
		n = -n
	}
	return n, false
}

func LookupHost(host string) (addrs []string, err error) {
	return DefaultResolver.LookupHost(context.Background(), host)
}

func LookupIP(host string) ([]IP, error) {
	addrs, err := DefaultResolver.LookupIPAddr(context.Background(), host)
	if err != nil {
		return nil, err
	}
	ips := make([]IP, len(addrs))
	for i, ia := range addrs {
		ips[i] = ia.IP
	}
	return ips, nil
}

func LookupAddr(addr string) (names []string, err error) {
	return DefaultResolver.LookupAddr(context.Background(), addr)
}

func LookupCNAME(host string) (cname string, err error) {
	return DefaultResolver.LookupCNAME(context.Background(), host)
}

func LookupPort(network, service string) (port int, err error) {
	return DefaultResolver.LookupPort(context.Background(), network, service)
}

// ---- Pipe ----

type pipeAddr struct{}

func (pipeAddr) Network() string { return "pipe" }
func (pipeAddr) String() string  { return "pipe" }

// pipeTimer is one end's deadline for one direction: its channel is closed
// once the deadline passes (and made anew when the deadline moves later).
type pipeTimer struct {
	mu     sync.Mutex
	t      *time.Timer
	passed chan struct{}
}

func newPipeTimer() *pipeTimer { return &pipeTimer{passed: make(chan struct{})} }

func (d *pipeTimer) set(at time.Time) {
	d.mu.Lock()
	defer d.mu.Unlock()
	if d.t != nil {
		d.t.Stop()
		d.t = nil
	}
	select {
	case <-d.passed:
		d.passed = make(chan struct{})
	default:
	}
	if at.IsZero() {
		return
	}
	left := time.Until(at)
	if left <= 0 {
		close(d.passed)
		return
	}
	ch := d.passed
	d.t = time.AfterFunc(left, func() {
		d.mu.Lock()
		defer d.mu.Unlock()
		if d.passed == ch {
			select {
			case <-ch:
			default:
				close(ch)
			}
		}
	})
}

func (d *pipeTimer) wait() chan struct{} {
	d.mu.Lock()
	defer d.mu.Unlock()
	return d.passed
}

// pipeEnd is one end of a Pipe: it reads what the other end writes, byte
// for byte, with no buffer between (a Write returns once the other end has
// read all of it).
type pipeEnd struct {
	wmu      sync.Mutex
	in       chan []byte // offers from the other end
	inTook   chan int    // how much of an offer this end took
	out      chan []byte
	outTook  chan int
	closing  sync.Once
	closed   chan struct{} // this end closed
	peerGone chan struct{} // the other end closed
	rdl, wdl *pipeTimer
}

// Pipe makes a synchronous, in-memory, full duplex connection: each end
// reads exactly what the other writes.
func Pipe() (Conn, Conn) {
	ab, ba := make(chan []byte), make(chan []byte)
	abTook, baTook := make(chan int), make(chan int)
	aDone, bDone := make(chan struct{}), make(chan struct{})
	a := &pipeEnd{in: ba, inTook: baTook, out: ab, outTook: abTook, closed: aDone, peerGone: bDone, rdl: newPipeTimer(), wdl: newPipeTimer()}
	b := &pipeEnd{in: ab, inTook: abTook, out: ba, outTook: baTook, closed: bDone, peerGone: aDone, rdl: newPipeTimer(), wdl: newPipeTimer()}
	return a, b
}

func (p *pipeEnd) LocalAddr() Addr  { return pipeAddr{} }
func (p *pipeEnd) RemoteAddr() Addr { return pipeAddr{} }

func (p *pipeEnd) pipeErr(op string, err error) error {
	return &OpError{Op: op, Net: "pipe", Err: err}
}

func (p *pipeEnd) Read(b []byte) (int, error) {
	select {
	case <-p.closed:
		return 0, io.ErrClosedPipe
	case <-p.peerGone:
		return 0, io.EOF
	case <-p.rdl.wait():
		return 0, p.pipeErr("read", os.ErrDeadlineExceeded)
	default:
	}
	select {
	case data := <-p.in:
		n := copy(b, data)
		p.inTook <- n
		return n, nil
	case <-p.closed:
		return 0, io.ErrClosedPipe
	case <-p.peerGone:
		return 0, io.EOF
	case <-p.rdl.wait():
		return 0, p.pipeErr("read", os.ErrDeadlineExceeded)
	}
}

func (p *pipeEnd) Write(b []byte) (int, error) {
	p.wmu.Lock()
	defer p.wmu.Unlock()
	select {
	case <-p.closed:
		return 0, io.ErrClosedPipe
	case <-p.peerGone:
		return 0, io.ErrClosedPipe
	case <-p.wdl.wait():
		return 0, p.pipeErr("write", os.ErrDeadlineExceeded)
	default:
	}
	n := 0
	for first := true; first || n < len(b); first = false {
		select {
		case p.out <- b[n:]:
			n += <-p.outTook
		case <-p.closed:
			return n, io.ErrClosedPipe
		case <-p.peerGone:
			return n, io.ErrClosedPipe
		case <-p.wdl.wait():
			return n, p.pipeErr("write", os.ErrDeadlineExceeded)
		}
	}
	return n, nil
}

func (p *pipeEnd) SetDeadline(t time.Time) error {
	if p.isClosed() {
		return io.ErrClosedPipe
	}
	p.rdl.set(t)
	p.wdl.set(t)
	return nil
}

func (p *pipeEnd) SetReadDeadline(t time.Time) error {
	if p.isClosed() {
		return io.ErrClosedPipe
	}
	p.rdl.set(t)
	return nil
}

func (p *pipeEnd) SetWriteDeadline(t time.Time) error {
	if p.isClosed() {
		return io.ErrClosedPipe
	}
	p.wdl.set(t)
	return nil
}

func (p *pipeEnd) isClosed() bool {
	select {
	case <-p.closed:
		return true
	case <-p.peerGone:
		return true
	default:
		return false
	}
}

func (p *pipeEnd) Close() error {
	p.closing.Do(func() { close(p.closed) })
	return nil
}

// ---- interfaces ----

// Interface is one of the host's network interfaces.
type Interface struct {
	Index        int
	MTU          int
	Name         string
	HardwareAddr HardwareAddr
	Flags        Flags
}

type Flags uint

const (
	FlagUp Flags = 1 << iota
	FlagBroadcast
	FlagLoopback
	FlagPointToPoint
	FlagMulticast
)

var flagNames = []string{"up", "broadcast", "loopback", "pointtopoint", "multicast"}

func (f Flags) String() string {
	s := ""
	for i, name := range flagNames {
		if f&(1<<uint(i)) != 0 {
			if s != "" {
				s += "|"
			}
			s += name
		}
	}
	if s == "" {
		s = "0"
	}
	return s
}

var (
	errInvalidInterface      = errors.New("invalid network interface")
	errInvalidInterfaceIndex = errors.New("invalid network interface index")
	errInvalidInterfaceName  = errors.New("invalid network interface name")
	errNoSuchInterface       = errors.New("no such network interface")
)

func ifaces() (text string, kind int, msg string)

// ifaceTable reads the host's interfaces and the addresses of each.
func ifaceTable() ([]Interface, map[int][]Addr, error) {
	text, kind, msg := ifaces()
	if kind != kOK {
		return nil, nil, &OpError{Op: "route", Net: "ip+net", Err: reason(kind, msg, errTimeout)}
	}
	var list []Interface
	addrs := map[int][]Addr{}
	for len(text) > 0 {
		i := indexByte(text, '\n')
		line := text[:i]
		text = text[i+1:]
		var f []string
		for {
			j := indexByte(line, '\t')
			if j < 0 {
				f = append(f, line)
				break
			}
			f = append(f, line[:j])
			line = line[j+1:]
		}
		idx, _ := parsePort(f[1])
		switch f[0] {
		case "I":
			flags, _ := parsePort(f[3])
			mtu, _ := parsePort(f[4])
			var hw HardwareAddr
			for k := 0; k+1 < len(f[5]); k += 2 {
				hi, _ := xdigit(f[5][k])
				lo, _ := xdigit(f[5][k+1])
				hw = append(hw, hi<<4|lo)
			}
			list = append(list, Interface{Index: idx, MTU: mtu, Name: f[2], HardwareAddr: hw, Flags: Flags(flags)})
		case "A":
			ip, ipnet, err := ParseCIDR(f[2])
			if err == nil {
				if ip4 := ip.To4(); ip4 != nil {
					ip = ip4
				}
				addrs[idx] = append(addrs[idx], &IPNet{IP: ip, Mask: ipnet.Mask})
			}
		}
	}
	return list, addrs, nil
}

func Interfaces() ([]Interface, error) {
	list, _, err := ifaceTable()
	return list, err
}

func InterfaceAddrs() ([]Addr, error) {
	list, addrs, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	var out []Addr
	for _, ifi := range list {
		out = append(out, addrs[ifi.Index]...)
	}
	return out, nil
}

func (ifi *Interface) Addrs() ([]Addr, error) {
	if ifi == nil {
		return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errInvalidInterface}
	}
	_, addrs, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	return addrs[ifi.Index], nil
}

func InterfaceByIndex(index int) (*Interface, error) {
	if index <= 0 {
		return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errInvalidInterfaceIndex}
	}
	list, _, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	for i := range list {
		if list[i].Index == index {
			return &list[i], nil
		}
	}
	return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errNoSuchInterface}
}

func InterfaceByName(name string) (*Interface, error) {
	if name == "" {
		return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errInvalidInterfaceName}
	}
	list, _, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	for i := range list {
		if list[i].Name == name {
			return &list[i], nil
		}
	}
	return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errNoSuchInterface}
}
)go";

}  // namespace

std::string_view SockSource() { return kSockSource; }

std::vector<native::Fn> SockNatives() {
  return {
      {"newDialCtl", NewDialCtl, 0, 4},
      {"cancelDial", CancelDial, 4, 0},
      {"sDial", SDial, 11, 17},
      {"sDialFrom", SDialFrom, 14, 17},
      {"sRead", SRead, 8, 5},
      {"sWrite", SWrite, 8, 5},
      {"sClose", SClose, 4, 4},
      {"sSetDeadline", SSetDeadline, 6, 4},
      {"sSetOpt", SSetOpt, 6, 4},
      {"sListen", SListen, 6, 14},
      {"lAccept", LAccept, 4, 14},
      {"lClose", LClose, 4, 4},
      {"lSetDeadline", LSetDeadline, 5, 4},
      {"lookupHost", LookupHost, 7, 8},
      {"lookupCNAME", LookupCNAME, 7, 7},
      {"lookupAddr", LookupAddr, 3, 8},
      {"lookupPort", LookupPort, 10, 5},
      {"uOpen", UOpen, 9, 17},
      {"ifaces", Ifaces, 0, 7},
      {"uRead", URead, 8, 8},
      {"uWrite", UWrite, 11, 5},
      {"uClose", UClose, 4, 4},
      {"uSetDeadline", USetDeadline, 6, 4},
      {"uSetOpt", USetOpt, 6, 4},
  };
}

}  // namespace gointerp::lib::netpkg

namespace gointerp::lib {

std::shared_ptr<core::net::Conn> SocketOfConn(const runtime::Slot* iface) {
  using runtime::TypeDesc;
  const auto* t = static_cast<const TypeDesc*>(iface[0].cp);
  if (t == nullptr || t->kind != runtime::Kind::Pointer || t->elem == nullptr) return nullptr;
  const TypeDesc* c = t->elem;  // TCPConn or UnixConn: struct { conn } with conn struct { fd *netFD }
  if (c->pkg != "net" || (c->name != "TCPConn" && c->name != "UnixConn")) return nullptr;
  const TypeDesc* cu = c->underlying;
  if (cu->fields.size() != 1 || cu->fields[0].name != "conn" || cu->fields[0].type->underlying->fields.size() != 1) {
    return nullptr;
  }
  const runtime::Field& fdField = cu->fields[0].type->underlying->fields[0];
  if (fdField.name != "fd" || fdField.type->kind != runtime::Kind::Pointer) return nullptr;
  const TypeDesc* fdT = fdField.type->elem->underlying;
  if (fdT->fields.empty() || fdT->fields[0].name != "h") return nullptr;
  runtime::Slot ptr[2] = {};
  runtime::IfaceValue(t, iface[1], ptr);  // {address, owner}, retained
  std::shared_ptr<core::net::Conn> out;
  const auto* conn = static_cast<const runtime::Slot*>(ptr[0].cp);
  const auto* fd =
      conn == nullptr ? nullptr : static_cast<const runtime::Slot*>(conn[cu->fields[0].offset + fdField.offset].cp);
  if (fd != nullptr) {
    const runtime::Slot* h = fd + fdT->fields[0].offset;
    auto* o = static_cast<runtime::Object*>(h[3].p);
    if (o != nullptr && o->okind == runtime::ObjKind::Adopted) {
      const std::shared_ptr<const void>& owner = reinterpret_cast<const core::Bytes*>(o->slots())->owner();
      const auto* s = static_cast<const netpkg::Stream*>(owner.get());
      if (s != nullptr && s->magic == netpkg::Stream::kMagic) out = s->conn;
    }
  }
  runtime::ReleaseValue(t, ptr);
  return out;
}

}  // namespace gointerp::lib
