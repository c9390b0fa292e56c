// core/net/tls.h: TLS over any core::net::Conn, with OpenSSL 3.
//
// The TLS connection runs OpenSSL on memory buffers and moves the records
// over the underlying connection itself, so it keeps that connection's
// deadline and interrupt behaviour: its deadline setters and Close pass
// through, and a Read that timed out leaves the TLS stream intact for the next
// Read. A Write that failed part-way leaves the stream broken: every later
// Write returns the same error (the peer could not make sense of more records).
//
// Thread safety: as core::net::Conn: one thread may Read while another
// Writes; Close and the deadline setters may be called from any thread.
#pragma once

#include <memory>
#include <string>

#include "core/error.h"
#include "core/net/conn.h"

namespace core::net {

struct TLSConfig {
  // PEM file of the certificate authorities to trust. Client: the server's
  // chain is checked against it (the system's store when empty). Server: the
  // authorities for client certificates when require_client_cert is set.
  std::string ca_file;
  // PEM certificate chain and private key: the server's own (required for
  // TLSServer), or the client's optional certificate.
  std::string cert_file;
  std::string key_file;
  // Client: accept any server chain and name. For tests and explicit opt-in only.
  bool insecure_skip_verify = false;
  // Client: the name (or IP address text) the server's certificate must
  // carry; also sent as SNI when it is a name. Required unless
  // insecure_skip_verify is set.
  std::string server_name;
  // Server: ask for a client certificate and refuse the handshake without a
  // valid one (checked against ca_file).
  bool require_client_cert = false;
};

// Errors of the handshake read as "tls: " and OpenSSL's reason
// ("tls: certificate verify failed: unable to get local issuer certificate").
inline const Error ErrTLSConfig{"tls: either ServerName or InsecureSkipVerify must be specified in the tls.Config"};

// Runs the client side of the handshake over `raw` (which the result owns)
// before `handshake_deadline` (Deadline{}: none). TLS 1.2 or later. On error
// `raw` is closed. The handshake's deadline is cleared from `raw` afterwards.
Result<std::unique_ptr<Conn>> TLSClient(std::unique_ptr<Conn> raw, const TLSConfig& cfg, Deadline handshake_deadline);
// The server side, with cfg.cert_file and cfg.key_file.
Result<std::unique_ptr<Conn>> TLSServer(std::unique_ptr<Conn> raw, const TLSConfig& cfg, Deadline handshake_deadline);

// The connection under a TLS connection made by TLSClient or TLSServer (to
// reach its socket options); nullptr for any other connection.
Conn* TLSUnderlying(Conn& c) noexcept;

}  // namespace core::net
