// Package net's interface list on macOS: link-layer addresses come as
// AF_LINK entries of getifaddrs.
#include <ifaddrs.h>
#include <net/if_dl.h>
#include <sys/socket.h>

#include <string>

#include "gointerp/lib/net_internal.h"

namespace gointerp::lib::netpkg {

std::string HardwareAddrOf(const ifaddrs* ifa) {
  if (ifa->ifa_addr == nullptr || ifa->ifa_addr->sa_family != AF_LINK) return {};
  const auto* dl = reinterpret_cast<const sockaddr_dl*>(ifa->ifa_addr);
  return std::string(reinterpret_cast<const char*>(LLADDR(dl)), dl->sdl_alen);
}

bool LinkEntry(const ifaddrs* ifa) { return ifa->ifa_addr != nullptr && ifa->ifa_addr->sa_family == AF_LINK; }

}  // namespace gointerp::lib::netpkg
