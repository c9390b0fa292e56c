/*
 * Sizes kernel socket buffers only when dynamic_cast finds a core::net::SocketConn; any other
 * connection gets an empty error and no change.
 */
#include "ingest/sockbuf.h"

#include "core/net/socket.h"

namespace ingest {

core::Error setReadBuffer(core::net::Conn& c, int n) {
  if (auto* s = dynamic_cast<core::net::SocketConn*>(&c)) return s->SetReadBuffer(n);
  return {};
}

core::Error setWriteBuffer(core::net::Conn& c, int n) {
  if (auto* s = dynamic_cast<core::net::SocketConn*>(&c)) return s->SetWriteBuffer(n);
  return {};
}

}  // namespace ingest
