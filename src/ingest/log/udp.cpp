/*
 * Sends log lines to a remote collector as UDP datagrams. NewUdpRelay splits the target into host
 * and port, validates the port, resolves the pair with getaddrinfo and keeps only the first
 * answer. It then opens a datagram socket of that answer's family, bound to an ephemeral local
 * port. The udpRelay it builds sends every Write to the stored address with sendto, and
 * NewUDPLogger makes that relay a logger's only writer. The socket descriptor is the relay's only
 * changing state: Close sets it to -1, after which Write and Close return ErrUdpNotOpen and
 * LocalPort returns 0.
 */
#include "ingest/log/udp.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "core/gofmt.h"
#include "core/ip.h"

namespace ingest::log {
namespace {

using core::SysError;

// Splits "host:port" or "[v6host]:port" as Go's net.SplitHostPort does.
core::Error SplitHostPort(std::string_view hp, std::string& host, std::string& port) {
  // Every error names the whole input, as in "address host: missing port in address" for the
  // target "host".
  auto addrErr = [&](std::string_view why) {
    return core::Error("address " + std::string(hp) + ": " + std::string(why));
  };
  // The last colon starts the port: in "[::1]:514" it is the one before 514, and a target with no
  // colon at all has no port.
  size_t i = hp.rfind(':');
  if (i == std::string_view::npos) return addrErr("missing port in address");
  if (!hp.empty() && hp[0] == '[') {
    size_t end = hp.find(']');
    if (end == std::string_view::npos) return addrErr("missing ']' in address");
    if (end + 1 == hp.size()) return addrErr("missing port in address");
    // The closing bracket must be followed directly by that last colon. "[::1]" and "[::1]x:5"
    // lack a port; in "[::1]:5:6" the colon after the bracket is not the last one, so it has too
    // many colons.
    if (end + 1 != i) return addrErr(hp[end + 1] == ':' ? "too many colons in address" : "missing port in address");
    host = std::string(hp.substr(1, end - 1));
  } else {
    host = std::string(hp.substr(0, i));
    // An unbracketed host may not contain a colon: "::1:514" splits into host "::1" and is
    // refused.
    if (host.find(':') != std::string::npos) return addrErr("too many colons in address");
  }
  // The split itself accepts an empty port ("host:"); PortNumber judges it afterwards.
  port = std::string(hp.substr(i + 1));
  // Stray brackets in either part are refused, e.g. "a]:1".
  if (host.find_first_of("[]") != std::string::npos || port.find_first_of("[]") != std::string::npos) {
    return addrErr("unexpected '[' or ']' in address");
  }
  return {};
}

}  // namespace

udpRelay::~udpRelay() {
  if (conn_ >= 0) ::close(conn_);
}

core::Result<int64_t> udpRelay::Write(std::span<const uint8_t> p) {
  if (conn_ < 0) return {0, ErrUdpNotOpen};
  // A write holding only the newline counts as written without sending a datagram, so a separate
  // "\n" never travels as a datagram of its own.
  if (p.size() == 1 && p[0] == '\n') return {1, {}};
  ssize_t n;
  do {
    n = ::sendto(conn_, p.data(), p.size(), 0, reinterpret_cast<const sockaddr*>(&addr_), addrlen_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return {0, SysError("write udp", errno)};
  return {static_cast<int64_t>(n), {}};
}

core::Error udpRelay::Close() {
  if (conn_ < 0) return ErrUdpNotOpen;
  // The descriptor is set to -1 before close reports, so even a failing close leaves the relay
  // closed and the destructor does not close the number again.
  if (::close(std::exchange(conn_, -1)) != 0) return SysError("close udp", errno);
  return {};
}

int udpRelay::LocalPort() const {
  if (conn_ < 0) return 0;
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (::getsockname(conn_, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return 0;
  if (ss.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&ss)->sin_port);
  if (ss.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&ss)->sin6_port);
  return 0;
}

core::Result<std::shared_ptr<udpRelay>> NewUdpRelay(std::string_view target) {
  std::string host, port;
  if (core::Error err = SplitHostPort(target, host, port)) return {nullptr, err};
  if (auto [n, perr] = core::PortNumber(port); perr) {
    return {nullptr, core::Errorf("invalid UDP target %q: %w", target, perr)};
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* res = nullptr;
  // An empty host passes no node to getaddrinfo, which without AI_PASSIVE yields the loopback
  // address, so ":514" targets the local machine.
  int rc = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), port.c_str(), &hints, &res);
  if (rc != 0 || res == nullptr) {
    // With EAI_SYSTEM the reason is in errno rather than in the return code.
    std::string why = rc == EAI_SYSTEM ? std::strerror(errno) : ::gai_strerror(rc);
    if (res) ::freeaddrinfo(res);
    return {nullptr, core::Error("lookup " + std::string(target) + ": " + why)};
  }
  sockaddr_storage addr{};
  // Only the first resolved address is kept; it is copied out before freeaddrinfo releases the
  // list.
  socklen_t addrlen = static_cast<socklen_t>(res->ai_addrlen);
  std::memcpy(&addr, res->ai_addr, res->ai_addrlen);
  int family = res->ai_family;
  ::freeaddrinfo(res);

  int fd = ::socket(family, SOCK_DGRAM, IPPROTO_UDP);
  if (fd < 0) return {nullptr, SysError("socket", errno)};
  // Close on exec: a child process must not inherit the log socket.
  (void)::fcntl(fd, F_SETFD, FD_CLOEXEC);
  // Bound to an ephemeral port on all local addresses.
  sockaddr_storage local{};
  socklen_t locallen;
  // The wildcard address keeps port 0 from the zeroed storage, so the kernel picks the ephemeral
  // port. Its family matches the target's so that the bind suits the socket.
  if (family == AF_INET6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&local);
    a->sin6_family = AF_INET6;
    a->sin6_addr = in6addr_any;
    locallen = sizeof(sockaddr_in6);
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&local);
    a->sin_family = AF_INET;
    a->sin_addr.s_addr = htonl(INADDR_ANY);
    locallen = sizeof(sockaddr_in);
  }
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), locallen) != 0) {
    core::Error err = SysError("listen udp :0", errno);
    ::close(fd);
    return {nullptr, err};
  }
  return {std::make_shared<udpRelay>(fd, addr, addrlen), {}};
}

core::Result<std::shared_ptr<Logger>> NewUDPLogger(std::string_view target) {
  auto [relay, err] = NewUdpRelay(target);
  if (err) return {nullptr, err};
  return {std::make_shared<Logger>(std::vector<std::shared_ptr<Writer>>{std::move(relay)}), {}};
}

}  // namespace ingest::log
