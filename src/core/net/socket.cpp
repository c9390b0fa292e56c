#include "core/net/socket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/gofmt.h"
#include "core/ip.h"
#include "core/wakepipe.h"

namespace core::net {

bool IsTimeout(const Error& err) noexcept { return Is(err, ErrTimeout); }

namespace {

// ---- platform differences -------------------------------------------------

// Linux suppresses SIGPIPE per send; macOS per socket (SO_NOSIGPIPE).
#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

void SetNoSigPipe([[maybe_unused]] int fd) {
#ifdef SO_NOSIGPIPE
  int one = 1;
  (void)::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof one);  // best effort: the flag above covers Linux
#endif
}

int NewSocket(int family, int& err, int type = SOCK_STREAM) {
  const int fd = ::socket(family, type, 0);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  if (!SetNonblockCloexec(fd)) {
    err = errno;
    ::close(fd);
    return -1;
  }
  SetNoSigPipe(fd);
  return fd;
}

Error Errno(std::string_view call, int errnum) { return Error(std::string(call) + ": " + ErrnoText(errnum)); }

// ---- addresses --------------------------------------------------------------

Addr AddrFromSockaddr(std::string_view network, const sockaddr_storage& ss, socklen_t len) {
  Addr a;
  a.network = std::string(network);
  if (ss.ss_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(&ss);
    a.ip = IP::FromBytes({reinterpret_cast<const uint8_t*>(&in->sin_addr), 4});
    a.port = ntohs(in->sin_port);
    a.address = JoinHostPort(a.ip.String(), std::to_string(a.port));
  } else if (ss.ss_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&ss);
    a.ip = IP::FromBytes({reinterpret_cast<const uint8_t*>(&in6->sin6_addr), 16});
    a.port = ntohs(in6->sin6_port);
    a.address = JoinHostPort(a.ip.String(), std::to_string(a.port));
  } else if (ss.ss_family == AF_UNIX) {
    const auto* un = reinterpret_cast<const sockaddr_un*>(&ss);
    const size_t off = offsetof(sockaddr_un, sun_path);
    if (len > off) a.address = std::string(un->sun_path, strnlen(un->sun_path, len - off));
  }
  return a;
}

Addr LocalOf(int fd, std::string_view network) {
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return Addr{std::string(network), "", {}, 0};
  return AddrFromSockaddr(network, ss, len);
}

Addr PeerOf(int fd, std::string_view network) {
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return Addr{std::string(network), "", {}, 0};
  return AddrFromSockaddr(network, ss, len);
}

// A Unix socket address for `path`; false when the path does not fit.
bool UnixSockaddr(std::string_view path, sockaddr_un& un, socklen_t& len) {
  un = {};
  un.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof un.sun_path) return false;
  std::memcpy(un.sun_path, path.data(), path.size());
  len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return true;
}

std::atomic<internal::GetAddrInfoFunc> g_getaddrinfo{nullptr};

// Resolves host and port for a TCP stream socket, until `ctx` ends. The
// error reads as Go's "lookup HOST: no such host" ("lookup HOST: operation
// was canceled" or "lookup HOST: i/o timeout", wrapping ErrTimeout, when
// `ctx` ends first).
Error Resolve(const Context& ctx, const std::string& host, const std::string& port, bool passive, AddrInfoList& out) {
  // The resolver would keep the low 16 bits of a larger number and connect
  // somewhere else; refuse it as Go's dialer does.
  if (auto [n, perr] = core::PortNumber(port, 0); perr) return Error("address " + port + ": invalid port");
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  if (passive) hints.ai_flags |= AI_PASSIVE;
  // A literal address needs no resolver round trip.
  if (IP::Parse(host).has_value()) hints.ai_flags |= AI_NUMERICHOST;
  const LookupOutcome got = GetAddrInfo(ctx, host.empty() ? nullptr : host.c_str(), port.c_str(), hints, out);
  if (got.ended) {
    if (Is(ctx.Err(), ErrDeadlineExceeded)) return Error("lookup " + host + ": " + ErrTimeout.Message(), ErrTimeout);
    return Error("lookup " + host + ": operation was canceled", ctx.Err());
  }
  const int rc = got.rc;
  if (rc == 0) return {};
  std::string why;
  if (rc == EAI_NONAME) {
    why = "no such host";
#ifdef EAI_NODATA
  } else if (rc == EAI_NODATA) {
    why = "no such host";
#endif
  } else if (rc == EAI_SYSTEM) {
    why = ErrnoText(got.err);
  } else {
    why = ::gai_strerror(rc);
  }
  return Error("lookup " + host + ": " + why);
}

// Milliseconds for poll until `dl`, rounded up; -1 for no deadline. Long
// waits are cut into slices (the caller loops).
int PollTimeout(Deadline dl) {
  if (dl == Deadline{}) return -1;
  const auto left = dl - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) return 0;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<int>(std::min<int64_t>(ms, 3600 * 1000));
}

bool Passed(Deadline dl) { return dl != Deadline{} && std::chrono::steady_clock::now() >= dl; }

}  // namespace

// ---- the poller -----------------------------------------------------------------

namespace internal {

// One socket descriptor with its deadlines and two wake-up pipes (one for the
// reading side, which Accept also uses, one for the writing side), so that a
// wake-up meant for one side is never consumed by the other. I/O calls bracket
// themselves with Begin/End; Close marks the poller closed, wakes both sides
// and closes the descriptor only once no call uses it any more, so a
// descriptor number is never reused under a waiting poll.
class FdPoller {
 public:
  enum Side { kRead = 0, kWrite = 1 };

  // Takes `fd` on success only; on error the caller still owns it.
  static Result<std::unique_ptr<FdPoller>> New(int fd) {
    auto p = std::unique_ptr<FdPoller>(new FdPoller(-1));
    for (auto& pipe : p->wake_) {
      if (::pipe(pipe) != 0) return {nullptr, Errno("pipe", errno)};
      if (!SetNonblockCloexec(pipe[0]) || !SetNonblockCloexec(pipe[1])) return {nullptr, Errno("fcntl", errno)};
    }
    p->fd_ = fd;
    return {std::move(p), {}};
  }

  ~FdPoller() {
    if (fd_ >= 0) ::close(fd_);
    for (auto& pipe : wake_) {
      for (int& e : pipe) {
        if (e >= 0) ::close(e);
      }
    }
  }

  int fd() const {
    std::lock_guard lk(mu_);
    return closed_ ? -1 : fd_;
  }

  // Starts a call on one side: ErrClosed after Close, ErrTimeout when that
  // side's deadline has passed.
  Error Begin(Side side) {
    std::lock_guard lk(mu_);
    if (closed_) return ErrClosed;
    if (Passed(deadline_[side])) return ErrTimeout;
    ++ops_;
    return {};
  }
  // The descriptor for a call between Begin and End: it stays open until the
  // call ends, even when Close has begun meanwhile (fd() then says -1).
  int opFd() const {
    std::lock_guard lk(mu_);
    return fd_;
  }
  void End() {
    std::lock_guard lk(mu_);
    if (--ops_ == 0 && closed_) idle_.notify_all();
  }

  // Between Begin and End: waits until the socket shows `events`, the side's
  // deadline passes (ErrTimeout) or the poller is closed (ErrClosed).
  Error Wait(Side side, short events) {
    for (;;) {
      Deadline dl;
      {
        std::lock_guard lk(mu_);
        if (closed_) return ErrClosed;
        dl = deadline_[side];
        // Counted in the same section that read the deadline: a later
        // SetDeadline sees the waiter and kicks the pipe.
        ++waiting_[side];
      }
      if (Passed(dl)) {
        std::lock_guard lk(mu_);
        --waiting_[side];
        return ErrTimeout;
      }
      pollfd fds[2] = {{fd_, events, 0}, {wake_[side][0], POLLIN, 0}};
      const int rc = ::poll(fds, 2, PollTimeout(dl));
      {
        std::lock_guard lk(mu_);
        --waiting_[side];
      }
      if (rc < 0) {
        if (errno == EINTR) continue;
        return Errno("poll", errno);
      }
      if (fds[1].revents != 0) Drain(side);
      // Errors and hang-ups are reported by the next system call on fd_.
      if (fds[0].revents != 0) return {};
    }
  }

  // Only a call waiting in poll needs the wake-up; one that has not reached
  // its poll yet reads the new deadline first. (Deadlines move on every
  // frame, so the pipe write is saved on the hot path.)
  void SetDeadline(Side side, Deadline t) {
    bool waiting = false;
    {
      std::lock_guard lk(mu_);
      deadline_[side] = t;
      waiting = waiting_[side] > 0;
    }
    if (waiting) Kick(side);
  }

  // Marks closed, wakes both sides, waits for calls in progress to leave and
  // closes the descriptor. False when already closed.
  bool Close() {
    std::unique_lock lk(mu_);
    if (closed_) return false;
    closed_ = true;
    Kick(kRead);
    Kick(kWrite);
    idle_.wait(lk, [&] { return ops_ == 0; });
    ::close(fd_);
    fd_ = -1;
    return true;
  }

  bool closed() const {
    std::lock_guard lk(mu_);
    return closed_;
  }

  // Gives the descriptor up (unclosed) to the caller; the poller counts as
  // closed afterwards. No call may be in progress.
  int Release() {
    std::lock_guard lk(mu_);
    closed_ = true;
    return std::exchange(fd_, -1);
  }

 private:
  explicit FdPoller(int fd) : fd_(fd) {}

  void Kick(Side side) {
    const uint8_t b = 1;
    // A full pipe already holds a wake-up; nothing is lost when this fails.
    (void)!::write(wake_[side][1], &b, 1);
  }
  void Drain(Side side) {
    uint8_t buf[64];
    while (::read(wake_[side][0], buf, sizeof buf) > 0) {
    }
  }

  int fd_;
  int wake_[2][2] = {{-1, -1}, {-1, -1}};
  mutable std::mutex mu_;
  std::condition_variable idle_;
  bool closed_ = false;
  int ops_ = 0;
  int waiting_[2] = {0, 0};  // calls in poll, per side
  Deadline deadline_[2] = {};
};

}  // namespace internal

using internal::FdPoller;

namespace {

// Begin/End around one I/O call.
class OpGuard {
 public:
  OpGuard(FdPoller& p, FdPoller::Side side) : p_(p), err_(p.Begin(side)), fd_(err_ ? -1 : p.opFd()) {}
  ~OpGuard() {
    if (!err_) p_.End();
  }
  const Error& err() const { return err_; }
  int fd() const { return fd_; }

 private:
  FdPoller& p_;
  Error err_;
  int fd_;
};

}  // namespace

void IgnoreSIGPIPE() {
  static std::once_flag once;
  std::call_once(once, [] { ::signal(SIGPIPE, SIG_IGN); });
}

// ---- SocketConn ---------------------------------------------------------------

SocketConn::SocketConn(std::unique_ptr<FdPoller> poller, Addr local, Addr remote)
    : poller_(std::move(poller)), local_(std::move(local)), remote_(std::move(remote)) {}

SocketConn::~SocketConn() {
  if (poller_) (void)poller_->Close();  // a destroyed connection is closed; a repeat is harmless
}

Result<std::unique_ptr<SocketConn>> SocketConn::FromFd(int fd, std::string_view network) {
  if (!SetNonblockCloexec(fd)) {
    Error err = Errno("fcntl", errno);
    ::close(fd);
    return {nullptr, err};
  }
  SetNoSigPipe(fd);
  if (network == "tcp") {
    int one = 1;
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);  // as Go; a failure only costs latency
  }
  auto [poller, err] = FdPoller::New(fd);
  if (err) {
    ::close(fd);
    return {nullptr, err};
  }
  Addr local = LocalOf(fd, network);
  Addr remote = PeerOf(fd, network);
  return {std::unique_ptr<SocketConn>(new SocketConn(std::move(poller), std::move(local), std::move(remote))), {}};
}

Error SocketConn::OpError(std::string_view op, const Error& err) const {
  std::string text(op);
  text += ' ';
  text += local_.network;
  text += ' ';
  text += local_.address;
  text += "->";
  text += remote_.address;
  text += ": ";
  text += err.Message();
  return Error(std::move(text), err);
}

Result<int64_t> SocketConn::Read(std::span<uint8_t> p) {
  OpGuard g(*poller_, FdPoller::kRead);
  if (g.err()) return {0, OpError("read", g.err())};
  if (p.empty()) return {0, {}};
  const int fd = g.fd();
  for (;;) {
    const ssize_t n = ::recv(fd, p.data(), p.size(), 0);
    if (n > 0) return {n, {}};
    if (n == 0) return {0, ErrEOF};
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return {0, OpError("read", Errno("read", errno))};
    if (Error err = poller_->Wait(FdPoller::kRead, POLLIN)) return {0, OpError("read", err)};
  }
}

Result<int64_t> SocketConn::Write(std::span<const uint8_t> p) {
  OpGuard g(*poller_, FdPoller::kWrite);
  if (g.err()) return {0, OpError("write", g.err())};
  const int fd = g.fd();
  int64_t done = 0;
  while (static_cast<size_t>(done) < p.size()) {
    const ssize_t n = ::send(fd, p.data() + done, p.size() - static_cast<size_t>(done), kSendFlags);
    if (n >= 0) {
      done += n;
      continue;
    }
    if (errno == EINTR) continue;
    if (errno == EMSGSIZE) return {done, OpError("write", Error("write: " + ErrnoText(EMSGSIZE), ErrMessageTooLong))};
    if (errno != EAGAIN && errno != EWOULDBLOCK) return {done, OpError("write", Errno("write", errno))};
    if (Error err = poller_->Wait(FdPoller::kWrite, POLLOUT)) return {done, OpError("write", err)};
  }
  return {done, {}};
}

Error SocketConn::Close() {
  if (!poller_->Close()) return OpError("close", ErrClosed);
  return {};
}

Error SocketConn::SetDeadline(Deadline t) {
  if (poller_->closed()) return OpError("set", ErrClosed);
  poller_->SetDeadline(FdPoller::kRead, t);
  poller_->SetDeadline(FdPoller::kWrite, t);
  return {};
}

Error SocketConn::SetReadDeadline(Deadline t) {
  if (poller_->closed()) return OpError("set", ErrClosed);
  poller_->SetDeadline(FdPoller::kRead, t);
  return {};
}

Error SocketConn::SetWriteDeadline(Deadline t) {
  if (poller_->closed()) return OpError("set", ErrClosed);
  poller_->SetDeadline(FdPoller::kWrite, t);
  return {};
}

Error SocketConn::SetReadBuffer(int bytes) {
  const int fd = poller_->fd();
  if (fd < 0) return OpError("set", ErrClosed);
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) != 0) {
    return OpError("set", Errno("setsockopt", errno));
  }
  return {};
}

Error SocketConn::SetWriteBuffer(int bytes) {
  const int fd = poller_->fd();
  if (fd < 0) return OpError("set", ErrClosed);
  if (::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) != 0) {
    return OpError("set", Errno("setsockopt", errno));
  }
  return {};
}

Error SocketConn::SetKeepAlivePeriod(Duration period) {
  const int fd = poller_->fd();
  if (fd < 0) return OpError("set", ErrClosed);
  int on = 1;
  if (::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0) {
    return OpError("set", Errno("setsockopt", errno));
  }
  const Duration secs = (period + Second - 1) / Second;
  int s = static_cast<int>(std::clamp<Duration>(secs, 1, 32767));
#if defined(__APPLE__)
  const int idle = TCP_KEEPALIVE;  // macOS names the idle time so
#else
  const int idle = TCP_KEEPIDLE;
#endif
  if (::setsockopt(fd, IPPROTO_TCP, idle, &s, sizeof s) != 0 ||
      ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &s, sizeof s) != 0) {
    return OpError("set", Errno("setsockopt", errno));
  }
  return {};
}

int SocketConn::Fd() const { return poller_->fd(); }

// ---- Dial -----------------------------------------------------------------------

namespace {

// Connects a fresh socket to one address before `dl`, or until `ctx` ends.
// The error is the reason only ("connect: connection refused", "i/o
// timeout", "operation was canceled").
Result<std::unique_ptr<SocketConn>> ConnectOne(const Context& ctx, std::string_view network, const sockaddr* sa,
                                               socklen_t len, Deadline dl) {
  int serr = 0;
  const bool datagram = network == "udp";
  const int fd = NewSocket(sa->sa_family, serr, datagram ? SOCK_DGRAM : SOCK_STREAM);
  if (fd < 0) return {nullptr, Errno("socket", serr)};
  // An interrupted connect goes on in the background, as one in progress.
  if (::connect(fd, sa, len) != 0 && errno != EINPROGRESS && errno != EINTR && errno != EAGAIN) {
    const int e = errno;
    ::close(fd);
    return {nullptr, Errno("connect", e)};
  }
  // Wait for writability (at once when already connected), then read the
  // outcome. The context's end moves the wait's deadline into the past.
  auto [poller, perr] = FdPoller::New(fd);
  if (perr) {
    ::close(fd);
    return {nullptr, perr};
  }
  poller->SetDeadline(FdPoller::kWrite, dl);
  FdPoller* p = poller.get();
  const DoneRegistration reg = ctx.OnDone([p] { p->SetDeadline(FdPoller::kWrite, std::chrono::steady_clock::now()); });
  Error werr;
  {
    OpGuard g(*poller, FdPoller::kWrite);
    werr = g.err() ? g.err() : poller->Wait(FdPoller::kWrite, POLLOUT);
  }
  if (werr) {
    if (Error cerr = ctx.Err(); cerr && !Is(cerr, ErrDeadlineExceeded)) {
      return {nullptr, Error("operation was canceled", cerr)};
    }
    return {nullptr, werr};
  }
  int soerr = 0;
  socklen_t sl = sizeof soerr;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &sl) != 0) soerr = errno;
  if (soerr != 0) return {nullptr, Errno("connect", soerr)};
  auto [conn, err] = SocketConn::FromFd(poller->Release(), network);
  return {std::move(conn), err};
}

Result<std::unique_ptr<SocketConn>> DialWith(const Context& ctx, std::string_view network, std::string_view address,
                                             Duration timeout) {
  Deadline dl = timeout > 0 ? DeadlineAfter(timeout) : Deadline{};
  if (auto cdl = ctx.GetDeadline(); cdl && (dl == Deadline{} || *cdl < dl)) dl = *cdl;
  const std::string net(network);
  auto ended = [&](const std::string& target) -> Result<std::unique_ptr<SocketConn>> {
    Error cerr = ctx.Err();
    if (Is(cerr, ErrDeadlineExceeded)) {
      return {nullptr, Error("dial " + target + ": " + ErrTimeout.Message(), ErrTimeout)};
    }
    return {nullptr, Error("dial " + target + ": operation was canceled", cerr)};
  };
  if (network == "unix") {
    if (ctx.Done()) return ended("unix " + std::string(address));
    sockaddr_un un;
    socklen_t len = 0;
    if (!UnixSockaddr(address, un, len)) {
      return {nullptr, Error("dial unix " + std::string(address) + ": " + ErrnoText(EINVAL))};
    }
    auto [conn, err] = ConnectOne(ctx, network, reinterpret_cast<const sockaddr*>(&un), len, dl);
    if (err) return {nullptr, Error("dial unix " + std::string(address) + ": " + err.Message(), err)};
    return {std::move(conn), {}};
  }
  const bool udp = network == "udp" || network == "udp4" || network == "udp6";
  if (!udp && network != "tcp" && network != "tcp4" && network != "tcp6") {
    return {nullptr, Error("dial " + net + ": unknown network " + net)};
  }
  const char* base = udp ? "udp" : "tcp";
  auto [hp, serr] = SplitHostPort(address);
  if (serr) return {nullptr, Error("dial " + net + ": " + serr.Message(), serr)};
  // Called off before it starts: a literal address fails as its connect
  // would; a name is looked up first, and fails as its look-up (as Go's).
  if (ctx.Done() && (hp.first.empty() || IP::Parse(hp.first).has_value())) {
    return ended(net + " " + std::string(address));
  }
  AddrInfoList ai;
  if (Error err = Resolve(ctx, hp.first, hp.second, false, ai)) {
    return {nullptr, Error("dial " + net + ": " + err.Message(), err)};
  }
  struct Target {
    sockaddr_storage ss{};
    socklen_t len = 0;
  };
  std::vector<Target> targets;
  for (const addrinfo* p = ai.list; p != nullptr; p = p->ai_next) {
    Target t;
    std::memcpy(&t.ss, p->ai_addr, p->ai_addrlen);
    t.len = p->ai_addrlen;
    targets.push_back(t);
  }
  // As Go's resolver: a lone IPv6 wildcard ("[::]") is also tried as the
  // IPv4 one, for hosts that bind "::" but cannot connect back to it.
  if (targets.size() == 1 && targets[0].ss.ss_family == AF_INET6 &&
      IN6_IS_ADDR_UNSPECIFIED(&reinterpret_cast<const sockaddr_in6*>(&targets[0].ss)->sin6_addr)) {
    Target v4;
    auto* in = reinterpret_cast<sockaddr_in*>(&v4.ss);
    in->sin_family = AF_INET;
    in->sin_port = reinterpret_cast<const sockaddr_in6*>(&targets[0].ss)->sin6_port;
    v4.len = sizeof(sockaddr_in);
    targets.push_back(v4);
  }
  const bool only4 = network.back() == '4', only6 = network.back() == '6';
  std::erase_if(targets, [&](const Target& t) {
    return (only4 && t.ss.ss_family != AF_INET) || (only6 && t.ss.ss_family != AF_INET6);
  });
  if (targets.empty()) {
    Error why("address " + hp.first + ": no suitable address found");
    return {nullptr, Error("dial " + net + ": " + why.Message(), why)};
  }
  Error first;
  for (const Target& t : targets) {
    const Addr target = AddrFromSockaddr(base, t.ss, t.len);
    auto [conn, err] = ConnectOne(ctx, base, reinterpret_cast<const sockaddr*>(&t.ss), t.len, dl);
    if (!err) return {std::move(conn), {}};
    if (!first) first = Error(std::string("dial ") + base + " " + target.address + ": " + err.Message(), err);
    // Out of time or called off: the other addresses would fare no better.
    if (IsTimeout(err) || ctx.Done()) break;
  }
  return {nullptr, first};
}

}  // namespace

Result<std::unique_ptr<SocketConn>> DialSocket(std::string_view network, std::string_view address, Duration timeout) {
  return DialWith(Context::Background(), network, address, timeout);
}

Result<std::unique_ptr<Conn>> Dial(std::string_view network, std::string_view address, Duration timeout) {
  auto [conn, err] = DialWith(Context::Background(), network, address, timeout);
  return {std::move(conn), err};
}

Result<std::unique_ptr<Conn>> DialContext(const Context& ctx, std::string_view network, std::string_view address) {
  auto [conn, err] = DialWith(ctx, network, address, 0);
  return {std::move(conn), err};
}

// ---- Listener -------------------------------------------------------------------

Listener::Listener(std::unique_ptr<FdPoller> poller, net::Addr addr)
    : poller_(std::move(poller)), addr_(std::move(addr)) {}

Listener::~Listener() {
  if (poller_) (void)Close();  // closing an already-closed listener only reports that
}

Error Listener::OpError(std::string_view op, const Error& err) const {
  return Error(std::string(op) + " " + addr_.network + " " + addr_.address + ": " + err.Message(), err);
}

Result<std::unique_ptr<SocketConn>> Listener::AcceptSocket() {
  OpGuard g(*poller_, FdPoller::kRead);
  if (g.err()) return {nullptr, OpError("accept", g.err())};
  const int lfd = g.fd();
  for (;;) {
    const int fd = ::accept(lfd, nullptr, nullptr);
    if (fd >= 0) {
      auto [conn, err] = SocketConn::FromFd(fd, addr_.network);
      if (err) return {nullptr, OpError("accept", err)};
      return {std::move(conn), {}};
    }
    const int e = errno;
    // A connection that went away before it was taken is not the listener's
    // failure: keep waiting.
    if (e == EINTR || e == ECONNABORTED) continue;
    if (e != EAGAIN && e != EWOULDBLOCK) return {nullptr, OpError("accept", Errno("accept", e))};
    if (Error err = poller_->Wait(FdPoller::kRead, POLLIN)) return {nullptr, OpError("accept", err)};
  }
}

Result<std::unique_ptr<Conn>> Listener::Accept() {
  auto [conn, err] = AcceptSocket();
  return {std::move(conn), err};
}

Error Listener::Close() {
  if (!poller_->Close()) return OpError("close", ErrClosed);
  if (addr_.network == "unix" && !addr_.address.empty()) ::unlink(addr_.address.c_str());
  return {};
}

Error Listener::SetDeadline(Deadline t) {
  if (poller_->closed()) return OpError("set", ErrClosed);
  poller_->SetDeadline(FdPoller::kRead, t);
  return {};
}

Result<std::unique_ptr<Listener>> Listen(std::string_view network, std::string_view address) {
  const std::string prefix = "listen " + std::string(network) + " " + std::string(address) + ": ";
  auto fail = [&](int fd, std::string_view call, int e) -> Result<std::unique_ptr<Listener>> {
    if (fd >= 0) ::close(fd);
    Error err = Errno(call, e);
    return {nullptr, Error(prefix + err.Message(), err)};
  };
  auto finish = [&](int fd) -> Result<std::unique_ptr<Listener>> {
    if (::listen(fd, SOMAXCONN) != 0) return fail(fd, "listen", errno);
    net::Addr local = LocalOf(fd, network);
    if (network == "unix") local.address = std::string(address);
    auto [poller, err] = FdPoller::New(fd);
    if (err) {
      ::close(fd);
      return {nullptr, Error(prefix + err.Message(), err)};
    }
    return {std::unique_ptr<Listener>(new Listener(std::move(poller), std::move(local))), {}};
  };

  if (network == "unix") {
    sockaddr_un un;
    socklen_t len = 0;
    if (!UnixSockaddr(address, un, len)) return fail(-1, "bind", EINVAL);
    int e = 0;
    const int fd = NewSocket(AF_UNIX, e);
    if (fd < 0) return fail(-1, "socket", e);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&un), len) != 0) return fail(fd, "bind", errno);
    return finish(fd);
  }
  if (network != "tcp" && network != "tcp4" && network != "tcp6") {
    return {nullptr, Error(prefix + "unknown network " + std::string(network))};
  }
  auto [hp, serr] = SplitHostPort(address);
  if (serr) return {nullptr, Error(prefix + serr.Message(), serr)};
  AddrInfoList ai;
  if (Error err = Resolve(Context::Background(), hp.first, hp.second, true, ai))
    return {nullptr, Error(prefix + err.Message(), err)};
  // An empty host listens on every address: prefer the IPv6 wildcard, which
  // also takes IPv4 where the system allows it, then fall back to IPv4.
  const addrinfo* pick = nullptr;
  for (const addrinfo* p = ai.list; p != nullptr; p = p->ai_next) {
    if ((network == "tcp4" && p->ai_family != AF_INET) || (network == "tcp6" && p->ai_family != AF_INET6)) continue;
    if (pick == nullptr || (hp.first.empty() && p->ai_family == AF_INET6 && pick->ai_family != AF_INET6)) pick = p;
  }
  if (pick == nullptr) return {nullptr, Error(prefix + "no suitable address found")};
  const addrinfo* v4 = nullptr;
  for (const addrinfo* p = ai.list; p != nullptr; p = p->ai_next) {
    if (p->ai_family == AF_INET && v4 == nullptr) v4 = p;
  }
  auto bind_one = [&](const addrinfo* a, int& fd) -> int {  // 0 or the failing call's errno
    int e = 0;
    fd = NewSocket(a->ai_family, e);
    if (fd < 0) return e;
    int one = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) return errno;
    if (a->ai_family == AF_INET6) {
      // "tcp6" takes IPv6 only, as Go's; the others are dual stack where the
      // system allows.
      int only = network == "tcp6" ? 1 : 0;
      (void)::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    }
    return ::bind(fd, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
  };
  int fd = -1;
  int e = bind_one(pick, fd);
  if (e != 0 && hp.first.empty() && pick->ai_family == AF_INET6 && v4 != nullptr) {
    // IPv6 switched off on this host: take the IPv4 wildcard.
    if (fd >= 0) ::close(fd);
    fd = -1;
    e = bind_one(v4, fd);
  }
  if (e != 0) return fail(fd, fd < 0 ? "socket" : "bind", e);
  return finish(fd);
}

// ---- name look-ups ----------------------------------------------------------------

AddrInfoList::~AddrInfoList() {
  if (list != nullptr) ::freeaddrinfo(list);
}

namespace internal {
GetAddrInfoFunc SetGetAddrInfoForTest(GetAddrInfoFunc f) { return g_getaddrinfo.exchange(f); }
}  // namespace internal

namespace {

// One look-up on a thread of its own, shared by the thread and the caller
// until both are done with it.
struct Lookup {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  LookupOutcome outcome;
  AddrInfoList answer;
};

int CallGetAddrInfo(const char* host, const char* service, const addrinfo* hints, addrinfo** out, int& err) {
  internal::GetAddrInfoFunc f = g_getaddrinfo.load();
  const int rc = f != nullptr ? f(host, service, hints, out) : ::getaddrinfo(host, service, hints, out);
  err = errno;
  return rc;
}

}  // namespace

LookupOutcome GetAddrInfo(const Context& ctx, const char* host, const char* service, const addrinfo& hints,
                          AddrInfoList& out) {
  LookupOutcome o;
  // A literal address is no look-up: it is answered at once.
  const bool literal = host == nullptr || (hints.ai_flags & AI_NUMERICHOST) != 0;
  if (literal || !ctx.StopToken().stop_possible()) {
    o.rc = CallGetAddrInfo(host, service, &hints, &out.list, o.err);
    return o;
  }
  if (ctx.Done()) {
    o.ended = true;
    return o;
  }
  auto l = std::make_shared<Lookup>();
  std::optional<std::string> h, s;
  if (host != nullptr) h = host;
  if (service != nullptr) s = service;
  std::thread([l, h, s, hints] {
    int err = 0;
    addrinfo* list = nullptr;
    const int rc = CallGetAddrInfo(h ? h->c_str() : nullptr, s ? s->c_str() : nullptr, &hints, &list, err);
    std::lock_guard g(l->mu);
    l->answer.list = list;
    l->outcome.rc = rc;
    l->outcome.err = err;
    l->done = true;
    l->cv.notify_all();
  }).detach();
  const DoneRegistration reg = ctx.OnDone([l] {
    std::lock_guard g(l->mu);
    l->cv.notify_all();
  });
  std::unique_lock g(l->mu);
  l->cv.wait(g, [&] { return l->done || ctx.Done(); });
  if (!l->done) {
    o.ended = true;
    return o;
  }
  std::swap(out.list, l->answer.list);
  return l->outcome;
}

// ---- SocketPair and host:port ------------------------------------------------------

Result<std::pair<std::unique_ptr<SocketConn>, std::unique_ptr<SocketConn>>> SocketPair() {
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return {{}, Errno("socketpair", errno)};
  auto [a, aerr] = SocketConn::FromFd(fds[0], "unix");
  if (aerr) {
    ::close(fds[1]);
    return {{}, aerr};
  }
  auto [b, berr] = SocketConn::FromFd(fds[1], "unix");
  if (berr) return {{}, berr};
  return {{std::move(a), std::move(b)}, {}};
}

Result<std::pair<std::string, std::string>> SplitHostPort(std::string_view hostport) {
  auto addrErr = [&](std::string_view why) -> Result<std::pair<std::string, std::string>> {
    return {{}, Error("address " + std::string(hostport) + ": " + std::string(why))};
  };
  const size_t colon = hostport.rfind(':');
  if (colon == std::string_view::npos) return addrErr("missing port in address");
  std::string_view host;
  size_t rest = 0;  // where unexpected brackets are looked for
  if (hostport[0] == '[') {
    const size_t end = hostport.find(']');
    if (end == std::string_view::npos) return addrErr("missing ']' in address");
    if (end + 1 == hostport.size()) return addrErr("missing port in address");
    if (end + 1 != colon) {
      return addrErr(hostport[end + 1] == ':' ? "too many colons in address" : "missing port in address");
    }
    host = hostport.substr(1, end - 1);
    if (hostport.find('[', 1) != std::string_view::npos) return addrErr("unexpected '[' in address");
    rest = end + 1;
  } else {
    host = hostport.substr(0, colon);
    if (host.find(':') != std::string_view::npos) return addrErr("too many colons in address");
    if (hostport.find('[') != std::string_view::npos) return addrErr("unexpected '[' in address");
  }
  if (hostport.find(']', rest) != std::string_view::npos) return addrErr("unexpected ']' in address");
  return {{std::string(host), std::string(hostport.substr(colon + 1))}, {}};
}

std::string JoinHostPort(std::string_view host, std::string_view port) {
  const bool brackets = host.find(':') != std::string_view::npos;
  std::string out;
  out.reserve(host.size() + port.size() + 3);
  if (brackets) out.push_back('[');
  out.append(host);
  if (brackets) out.push_back(']');
  out.push_back(':');
  out.append(port);
  return out;
}

}  // namespace core::net
