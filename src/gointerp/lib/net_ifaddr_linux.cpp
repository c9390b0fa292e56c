// Package net's interface list on Linux: link-layer addresses come as
// AF_PACKET entries of getifaddrs.
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <sys/socket.h>

#include <string>

#include "gointerp/lib/net_internal.h"

namespace gointerp::lib::netpkg {

std::string HardwareAddrOf(const ifaddrs* ifa) {
  if (ifa->ifa_addr == nullptr || ifa->ifa_addr->sa_family != AF_PACKET) return {};
  const auto* ll = reinterpret_cast<const sockaddr_ll*>(ifa->ifa_addr);
  return std::string(reinterpret_cast<const char*>(ll->sll_addr), ll->sll_halen);
}

bool LinkEntry(const ifaddrs* ifa) { return ifa->ifa_addr != nullptr && ifa->ifa_addr->sa_family == AF_PACKET; }

}  // namespace gointerp::lib::netpkg
