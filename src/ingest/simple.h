// ingest/simple.h: connection set-up. Turns a target string such as
// "tcp://10.0.0.5:4023" into a ready IngestConnection: splits the target,
// derives the auth hash from the secret, checks the tag names, dials the
// indexer (cleartext TCP, TLS over TCP, or a Unix-domain socket), turns on
// TCP keep-alive, runs the authentication handshake and tag negotiation under
// one deadline (StreamTimers::NegotiateTimeout, 5 s) and builds the entry
// writer.
//
// Target strings: scheme "://" address, the scheme in any letter case:
//   "tcp"   host:port, cleartext TCP (dial limit DIAL_TIMEOUT, 1 s)
//   "tls"   host:port, TLS over TCP (StreamTimers::TLSDialTimeout, 5 s, for
//           connect and TLS handshake)
//   "pipe"  the path of a Unix stream socket (1 s)
// The source address of a connection (given to entries without their own)
// is the IP of the local end for TCP and TLS, and ::1 for a Unix socket, in
// its 16-byte form.
//
// Errors: ErrMalformedDestination, ErrInvalidConnectionType, ErrTooManyTags,
// ErrInvalidCerts and CheckTag's errors come before anything is dialled;
// ErrFailedParseLocalIP when the local end of a TCP connection has no IP;
// dial errors and handshake errors (ingest_connection.h) come back as they
// are. A failed handshake closes the connection before its error returns.
//
// Thread safety: set-ups share nothing and may run on any threads at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/ip.h"
#include "core/net/conn.h"
#include "ingest/auth.h"
#include "ingest/entry_writer.h"
#include "ingest/ingest_connection.h"

namespace ingest {

inline const core::Error ErrMalformedDestination{"Malformed destination string"};
inline const core::Error ErrInvalidConnectionType{"Invalid connection type"};
inline const core::Error ErrInvalidCerts{"Failed to get certificates"};
inline const core::Error ErrFailedParseLocalIP{"Failed to parse the local address"};

// Limit for the TCP connect and the TLS handshake together (the default of
// StreamTimers::TLSDialTimeout).
inline constexpr core::Duration TLS_DIAL_TIMEOUT = StreamTimers{}.TLSDialTimeout;
// Limit for connecting a Unix socket.
inline constexpr core::Duration PIPE_DIAL_TIMEOUT = 1 * core::Second;
// Keep-alive period of every new TCP connection, and EnableKeepAlive's
// default.
inline constexpr core::Duration KEEPALIVE_PERIOD = 2 * core::Second;

// One indexer destination: the target string, the tenant (empty: none) and
// the shared secret.
struct Target {
  std::string Address;
  std::string Tenant;
  std::string Secret;
};

// The client certificate offered to an indexer that asks for one. The files
// were checked by getCerts (the certificate and key load and match); the TLS
// layer reads them again when it dials.
struct TLSCerts {
  struct KeyPair {
    std::string CertFile;
    std::string KeyFile;
  };
  std::optional<KeyPair> Cert;  // nullopt: no client certificate
};

// A target split into its lower-cased scheme and its address.
struct TargetParts {
  std::string scheme;
  std::string address;
};

// A TCP dial: a plain TCP connection to `address`.
using TCPDialFunc = std::function<core::Result<std::unique_ptr<core::net::Conn>>(std::string_view address)>;
// The TCP dial a set-up uses unless told otherwise: within DIAL_TIMEOUT.
core::Result<std::unique_ptr<core::net::Conn>> defaultTCPDial(std::string_view address);

// What a set-up may be given beyond its target: the time limits of the
// handshake and of the connection's writer, and the TCP dial for "tcp"
// targets (empty: defaultTCPDial).
struct ConnectionOptions {
  StreamTimers Timers;
  TCPDialFunc TCPDial;
};

// Splits a target at "://": anything but exactly two pieces gives
// ErrMalformedDestination; a scheme other than tcp, tls or pipe (in any
// case) ErrInvalidConnectionType. The address is returned unchanged (it may
// be empty; the dial then fails).
core::Result<TargetParts> ConnectionType(std::string_view target);

// The whole set-up for one destination, bounded by nothing but the dial
// and handshake limits; `ctx` is the one the connection's writer and
// synchronisation are bound to. `pubKey`/`privKey` name the client
// certificate and key files ("tls" only; both needed to present one);
// `verify` says whether the indexer's certificate chain and name are checked
// (against the system's roots).
core::Result<std::shared_ptr<IngestConnection>> initConnection(const Target& tgt, std::span<const std::string> tags,
                                                               std::string_view pubKey, std::string_view privKey,
                                                               bool verify, const core::Context& ctx,
                                                               const ConnectionOptions& opts = {});
// initConnection without a tenant and with a context that never ends.
core::Result<std::shared_ptr<IngestConnection>> InitializeConnection(std::string_view target, std::string_view secret,
                                                                     std::span<const std::string> tags,
                                                                     std::string_view pubKey, std::string_view privKey,
                                                                     bool verify, const ConnectionOptions& opts = {});

// Dial and complete a connection to an address without scheme, with a hash
// already derived, no tenant and a context that never ends. The tag names
// are checked first (CheckTag; ErrTooManyTags above 65535 names). `opts`
// as for initConnection (the default limits unless given).
core::Result<std::shared_ptr<IngestConnection>> NewTCPConnection(std::string_view address, const AuthHash& auth,
                                                                 std::span<const std::string> tags,
                                                                 const ConnectionOptions& opts = {});
core::Result<std::shared_ptr<IngestConnection>> NewTLSConnection(std::string_view address, const AuthHash& auth,
                                                                 const TLSCerts& certs, bool verify,
                                                                 std::span<const std::string> tags,
                                                                 const ConnectionOptions& opts = {});
core::Result<std::shared_ptr<IngestConnection>> NewPipeConnection(std::string_view path, const AuthHash& auth,
                                                                  std::span<const std::string> tags,
                                                                  const ConnectionOptions& opts = {});

// With both names given, loads the certificate and key (PEM) to check that
// they can be used together (ErrInvalidCerts otherwise). With either name
// empty: no certificate, no error.
core::Result<TLSCerts> getCerts(std::string_view pubKey, std::string_view privKey);

// The writer and tag map of a negotiated connection.
struct Negotiated {
  std::unique_ptr<EntryWriter> ew;
  TagMap tags;
};

// Runs the handshake on `conn` under a deadline timers.NegotiateTimeout
// ahead (an end of `ctx` cuts it short, and its error is returned), clears
// the deadline and builds the entry writer (default settings and `timers`,
// bound to `ctx`, told the indexer's version). On any failure the connection
// is closed and the error returned.
core::Result<Negotiated> negotiateEntryWriter(const std::shared_ptr<core::net::Conn>& conn, std::string_view tenant,
                                              const AuthHash& auth, std::span<const std::string> tags,
                                              const core::Context& ctx, const StreamTimers& timers = {});

// Keep-alive, negotiation and the IngestConnection over `conn` with source
// `src`.
core::Result<std::shared_ptr<IngestConnection>> completeIngestConnection(
    std::shared_ptr<core::net::Conn> conn, core::IP src, std::string_view tenant, const AuthHash& auth,
    std::span<const std::string> tags, const core::Context& ctx, const StreamTimers& timers = {});

// Turns on TCP keep-alive with `period` (<= 0: KEEPALIVE_PERIOD) on a TCP
// connection or a TLS connection over TCP; anything else (no connection, a
// Unix socket) is left alone. Failures are ignored.
void EnableKeepAlive(core::net::Conn* c, core::Duration period);

}  // namespace ingest
