// ingest/sockbuf.h: kernel socket buffer sizes for the ingest connections.
//
// Only a plain socket (core::net::SocketConn, TCP or Unix) has kernel
// buffers to size; for any other connection (TLS, wrappers) these do
// nothing and succeed.
//
// Thread safety: as the connection's deadline setters (any thread).
#pragma once

#include "core/error.h"
#include "core/net/conn.h"

namespace ingest {

// Sets the socket's receive buffer to `n` bytes (SO_RCVBUF) and returns that
// call's error.
core::Error setReadBuffer(core::net::Conn& c, int n);
// Sets the socket's send buffer to `n` bytes (SO_SNDBUF) and returns that
// call's error.
core::Error setWriteBuffer(core::net::Conn& c, int n);

}  // namespace ingest
