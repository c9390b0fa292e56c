// gointerp/lib/net.h: package net's sockets as the host sees them, for
// host packages that run a protocol of their own over a program's
// connection.
//
// Thread safety: called under the program's lock; the connection returned
// follows core::net::Conn's rules (one reader, one writer, Close and the
// deadlines from any thread).
#pragma once

#include <memory>

#include "core/net/conn.h"
#include "gointerp/runtime/interp.h"

namespace gointerp::lib {

// The socket under a net.Conn value (its two interface slots) when it is
// one of the package's own stream connections (*net.TCPConn or
// *net.UnixConn); null for any other dynamic type and for a nil value. The
// socket is shared with the program's value: either side may close it.
std::shared_ptr<core::net::Conn> SocketOfConn(const runtime::Slot* iface);

}  // namespace gointerp::lib
