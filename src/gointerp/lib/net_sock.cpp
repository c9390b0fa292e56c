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

}  // namespace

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
