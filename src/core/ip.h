// core/ip.h: IP addresses as small values (Go's net.IP without the heap).
//
// An `IP` holds 0, 4 or 16 address bytes inline. Length 0 is the absent
// address (Go's nil IP). Texts follow Go's net.IP.String: dotted decimal for
// 4-byte addresses and for IPv4-mapped 16-byte ones (::ffff:a.b.c.d), the
// RFC 5952 compressed form for other 16-byte addresses, "<nil>" for the absent
// address and "?" followed by the hexadecimal bytes for any other length.
//
// Thread safety: a plain value.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/error.h"

namespace core {

class IP {
 public:
  static constexpr size_t kV4Len = 4;
  static constexpr size_t kV6Len = 16;

  IP() noexcept = default;
  // Takes 0, 4 or 16 bytes; any other length gives the absent address (the
  // caller checks lengths first where they matter).
  static IP FromBytes(std::span<const uint8_t> b) noexcept {
    IP ip;
    if (b.size() == kV4Len || b.size() == kV6Len) {
      std::memcpy(ip.b_, b.data(), b.size());
      ip.len_ = static_cast<uint8_t>(b.size());
    }
    return ip;
  }
  static IP V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) noexcept {
    const uint8_t v[4] = {a, b, c, d};
    return FromBytes(v);
  }
  // Parses Go's accepted forms: dotted decimal (4 bytes) or IPv6 text
  // (16 bytes, including an embedded dotted IPv4 tail). No zone, no brackets.
  // The first '.' or ':' of the text decides which. IPv4 fields are 0 to 255
  // without leading zeros. Unlike Go's net.ParseIP, which gives 16 bytes for
  // both, dotted text gives the 4-byte form here; To16 gives Go's form.
  // nullopt when the text is not an address.
  static std::optional<IP> Parse(std::string_view text) noexcept;

  size_t size() const noexcept { return len_; }
  bool empty() const noexcept { return len_ == 0; }
  const uint8_t* data() const noexcept { return b_; }
  std::span<const uint8_t> span() const noexcept { return {b_, len_}; }

  // The 4-byte form of a 4-byte or IPv4-mapped address; nullopt otherwise.
  std::optional<IP> To4() const noexcept;
  // The 16-byte form (IPv4-mapped for 4-byte addresses); nullopt when absent.
  std::optional<IP> To16() const noexcept;

  // Go's net.IP.Equal: a 4-byte address equals its IPv4-mapped 16-byte form;
  // two absent addresses are equal.
  bool Equal(const IP& other) const noexcept;
  // Exact byte equality (length and bytes).
  friend bool operator==(const IP& a, const IP& b) noexcept {
    return a.len_ == b.len_ && std::memcmp(a.b_, b.b_, a.len_) == 0;
  }

  std::string String() const;

 private:
  uint8_t b_[16] = {};
  uint8_t len_ = 0;
};

// An IP network (Go's net.IPNet): the network number and a mask of the same
// length (4 or 16 bytes).
struct IPNet {
  IP ip;
  IP mask;

  // Go's IPNet.Contains: IPv4 addresses and IPv4 networks match also in
  // their IPv4-mapped forms; an absent address is in no network.
  bool Contains(const IP& addr) const noexcept;
  // The number of leading one bits of the mask, or -1 when it is not
  // canonical.
  int Ones() const noexcept;
  // Go's IPNet.String: "10.0.0.0/8", "2001:db8::/32".
  std::string String() const;
};

// The address and network of a CIDR text, as Go's net.ParseCIDR: an IPv4
// address in dotted form or an IPv6 address, "/", a decimal prefix length
// of at most 32 (dotted) or 128 (IPv6). The address keeps its host bits;
// the network has them cleared (4 bytes for a dotted address, 16 for an
// IPv6 one, IPv4-mapped included). nullopt for any other text (Go's error
// is "invalid CIDR address: " and the text).
struct ParsedCIDR {
  IP ip;
  IPNet net;
};
std::optional<ParsedCIDR> ParseCIDR(std::string_view text) noexcept;

// Go's net.IP(b).String() for a byte slice of any length.
std::string IPString(std::span<const uint8_t> b);

// The one reading of the port of a "host:port" text that every dialler and
// every check of a configured target shares. A port written in decimal
// digits is a number and must lie within [minPort, 65535]; anything else (a
// service name such as "syslog") is left to the resolver, which refuses
// names it does not know. A number out of range is never cut to 16 bits.
// Gives the number, or -1 for a service name; a number out of range gives
// "port %s is outside %d-65535", and so does an empty port (read as 0)
// unless minPort is 0.
Result<int> PortNumber(std::string_view port, int minPort = 1);

}  // namespace core
