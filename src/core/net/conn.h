// core/net/conn.h: the stream connection interface (Go's net.Conn), its
// addresses, deadlines and fixed errors.
//
// A `Conn` is blocking from the caller's view. Deadlines are absolute points
// of the steady clock; a default-constructed `Deadline{}` means "no deadline".
// Thread safety (as Go's net.Conn): one thread may Read while another Writes;
// Close and the deadline setters may be called from any thread at any time and
// wake a blocked Read or Write at once (Close makes it return ErrClosed, a
// deadline moved into the past makes it time out, a deadline moved later is
// honoured by the call already waiting).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/context.h"
#include "core/error.h"
#include "core/io.h"
#include "core/ip.h"

namespace core::net {

// Returned (wrapped, with the operation and the addresses in front) by any
// call on a connection or listener after Close.
inline const Error ErrClosed{"use of closed network connection"};
// Wrapped into the error of a Read, Write, Accept or Dial whose deadline
// passed: "read tcp 127.0.0.1:5000->127.0.0.1:4000: i/o timeout".
inline const Error ErrTimeout{"i/o timeout"};

// True when `err` is (or wraps) ErrTimeout.
bool IsTimeout(const Error& err) noexcept;

// The address of one end of a connection. `network` is "tcp", "udp" or "unix";
// `address` is "host:port" (IPv6 hosts in brackets) or the socket's path
// (empty for an unnamed Unix socket). `ip` and `port` are set for TCP only.
struct Addr {
  std::string network;
  std::string address;
  core::IP ip;
  int port = 0;

  // The address text (Go's Addr.String).
  std::string String() const { return address; }
};

// A byte stream connection. Reads follow core::Reader: at the end of the
// stream Read returns 0 and core::ErrEOF. Write writes all of p or returns
// an error with the count of bytes written before it.
class Conn : public core::Reader, public core::Writer {
 public:
  ~Conn() override = default;

  Result<int64_t> Read(std::span<uint8_t> p) override = 0;
  Result<int64_t> Write(std::span<const uint8_t> p) override = 0;
  // Closes the connection; blocked calls return ErrClosed. A second Close
  // returns an error wrapping ErrClosed.
  virtual Error Close() = 0;

  virtual Addr LocalAddr() const = 0;
  virtual Addr RemoteAddr() const = 0;

  // Both deadlines at once.
  virtual Error SetDeadline(Deadline t) = 0;
  virtual Error SetReadDeadline(Deadline t) = 0;
  virtual Error SetWriteDeadline(Deadline t) = 0;
};

}  // namespace core::net
