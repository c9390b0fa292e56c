// gointerp/lib/net_internal.h: the parts of package net kept in their own
// files: sockets and the resolver (net_sock.cpp), whose Go half is added
// to the package's source after net.cpp's.
#pragma once

#include <string_view>
#include <vector>

#include "gointerp/native/native.h"

namespace gointerp::lib::netpkg {

// The Go declarations of connections, listeners, dialing, the resolver
// and their errors (no package clause: net.cpp's imports cover them).
std::string_view SockSource();
// The natives those declarations bind.
std::vector<native::Fn> SockNatives();

}  // namespace gointerp::lib::netpkg
