// gointerp/lib/net_internal.h: the parts of package net kept in their own
// files: sockets, the resolver and the interface list (net_sock.cpp), whose
// Go half is added to the package's source after net.cpp's, and the
// platform's link-layer entries (net_ifaddr_*.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gointerp/native/native.h"

struct ifaddrs;  // <ifaddrs.h>

namespace gointerp::lib::netpkg {

// The natives that the Go declarations of connections, listeners, dialing,
// the resolver and their errors (the second half of net/net.go) bind.
std::vector<native::Fn> SockNatives();

// Per platform (net_ifaddr_linux.cpp, net_ifaddr_darwin.cpp): whether a
// getifaddrs entry is the interface's link-layer one, and its hardware
// address (empty for any other entry).
bool LinkEntry(const ::ifaddrs* ifa);
std::string HardwareAddrOf(const ::ifaddrs* ifa);

}  // namespace gointerp::lib::netpkg
