// ingest/log/udp.h: the UDP log relay.
//
// Defines `udpRelay`, a writer that sends each log line to a remote
// collector as one datagram, and `NewUDPLogger`, a logger whose one writer it
// is. The logger hands a writer each line with its "\n" in one Write, so
// every line travels as one datagram ending in "\n". Datagrams may be lost
// silently: nothing is retried.
//
// Thread safety: a relay is called by its logger under the logger's lock;
// concurrent Writes are safe (one sendto each), Close must not race them.
#pragma once

#include <sys/socket.h>

#include <memory>
#include <string_view>

#include "core/error.h"
#include "ingest/log/logging.h"

namespace ingest::log {

inline const core::Error ErrUdpNotOpen{"not open"};

class udpRelay final : public Writer {
 public:
  // Use NewUdpRelay.
  udpRelay(int fd, const sockaddr_storage& addr, socklen_t addrlen) noexcept
      : conn_(fd), addr_(addr), addrlen_(addrlen) {}
  ~udpRelay() override;
  udpRelay(const udpRelay&) = delete;
  udpRelay& operator=(const udpRelay&) = delete;

  // A write of the single byte "\n" reports 1 and sends nothing; any other
  // write is sent as one datagram of exactly `p`, returning the send's count
  // and error. ErrUdpNotOpen after Close.
  core::Result<int64_t> Write(std::span<const uint8_t> p) override;
  // Closes the socket; ErrUdpNotOpen when there is none (closed before).
  core::Error Close() override;

  // The local port the socket is bound to (0 when closed).
  int LocalPort() const;

 private:
  int conn_;
  sockaddr_storage addr_;
  socklen_t addrlen_;
};

// Resolves `target` ("host:port", an IPv6 host in square brackets) as a UDP
// address and opens a socket bound to an ephemeral port on all local
// addresses. Errors: "address %s: missing port in address", "address %s:
// too many colons in address", a failed lookup ("lookup ...") or socket call.
core::Result<std::shared_ptr<udpRelay>> NewUdpRelay(std::string_view target);

// A logger at INFO whose only writer is a udpRelay for `target`; the
// relay's error with no logger.
core::Result<std::shared_ptr<Logger>> NewUDPLogger(std::string_view target);

}  // namespace ingest::log
