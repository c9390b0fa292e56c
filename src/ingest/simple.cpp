/*
 * Dials an indexer and turns the connection into a ready IngestConnection. initConnection checks
 * the tag count, derives the auth hash, splits the target, loads the client certificate files for
 * "tls", checks the tag names, then picks dialTCP, dialTLS or dialPipe by scheme; the
 * New*Connection functions start at the dial with a hash already derived. Every dial ends in
 * completeIngestConnection, which turns on keep-alive, runs negotiateEntryWriter (handshake under
 * a deadline, then the entry writer) and wraps the result. Once a connection exists, a failure to
 * find its source IP or to negotiate closes it before the error returns.
 */
#include "ingest/simple.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <string>
#include <utility>

#include "core/ascii.h"
#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/tags.h"

namespace ingest {

namespace {

// The 16-byte form of the IP of the connection's local end.
core::Result<core::IP> localIP(const core::net::Conn& c) {
  auto [hp, err] = core::net::SplitHostPort(c.LocalAddr().String());
  if (err) return {core::IP(), ErrFailedParseLocalIP};
  auto ip = core::IP::Parse(hp.first);
  if (!ip) return {core::IP(), ErrFailedParseLocalIP};
  auto ip16 = ip->To16();
  if (!ip16) return {core::IP(), ErrFailedParseLocalIP};
  return {*ip16, {}};
}

// The count is checked before any name, so an over-long list fails without CheckTag running;
// otherwise the first bad name's error is returned, and an empty list passes.
core::Error checkTags(std::span<const std::string> tags) {
  if (tags.size() > kMaxConnectionTags) return ErrTooManyTags;
  for (const std::string& t : tags) {
    if (core::Error err = CheckTag(t)) return err;
  }
  return {};
}

// The host part of "host:port" (without brackets); the whole text when it
// has no port.
std::string hostOf(std::string_view address) {
  // For example "[::1]:4024" gives "::1" and "indexer" (no port) is returned whole; dialTLS uses
  // the result as the TLS server name.
  auto [hp, err] = core::net::SplitHostPort(address);
  if (!err) return hp.first;
  return std::string(address);
}

// Completes a TCP or TLS connection whose source is the IP of its local end.
core::Result<std::shared_ptr<IngestConnection>> completeFromLocalIP(std::shared_ptr<core::net::Conn> conn,
                                                                    std::string_view tenant, const AuthHash& auth,
                                                                    std::span<const std::string> tags,
                                                                    const core::Context& ctx,
                                                                    const StreamTimers& timers) {
  // Nothing will own the connection if its source is unknown, so it is closed here; the close's
  // own error is dropped.
  auto [src, err] = localIP(*conn);
  if (err) {
    (void)conn->Close();  // the address error is the one to report
    return {nullptr, err};
  }
  return completeIngestConnection(std::move(conn), src, tenant, auth, tags, ctx, timers);
}

core::Result<std::shared_ptr<IngestConnection>> dialTCP(std::string_view address, std::string_view tenant,
                                                        const AuthHash& auth, std::span<const std::string> tags,
                                                        const core::Context& ctx, const ConnectionOptions& opts) {
  // An empty opts.TCPDial falls back to defaultTCPDial. A supplied dial can return no error and no
  // connection, which is caught just below as errNilConnection.
  auto [c, err] = opts.TCPDial ? opts.TCPDial(address) : defaultTCPDial(address);
  if (err) return {nullptr, err};
  if (!c) return {nullptr, errNilConnection};
  return completeFromLocalIP(std::move(c), tenant, auth, tags, ctx, opts.Timers);
}

core::Result<std::shared_ptr<IngestConnection>> dialTLS(std::string_view address, std::string_view tenant,
                                                        const AuthHash& auth, const TLSCerts& certs, bool verify,
                                                        std::span<const std::string> tags, const core::Context& ctx,
                                                        const StreamTimers& timers) {
  // The deadline is fixed before connecting, so the TCP connect and the TLS handshake share one
  // TLSDialTimeout; with 5 s and a 2 s connect, the handshake gets the remaining 3 s.
  const core::Deadline until = core::DeadlineAfter(timers.TLSDialTimeout);
  auto [raw, err] = core::net::Dial("tcp", address, timers.TLSDialTimeout);
  if (err) return {nullptr, err};
  core::net::TLSConfig cfg;
  cfg.server_name = hostOf(address);
  // With verify false the indexer's certificate is not checked at all.
  cfg.insecure_skip_verify = !verify;
  // A client certificate is configured only when getCerts found a usable pair; otherwise none is
  // offered.
  if (certs.Cert) {
    cfg.cert_file = certs.Cert->CertFile;
    cfg.key_file = certs.Cert->KeyFile;
  }
  auto [tc, terr] = core::net::TLSClient(std::move(raw), cfg, until);
  if (terr) return {nullptr, terr};
  return completeFromLocalIP(std::move(tc), tenant, auth, tags, ctx, timers);
}

core::Result<std::shared_ptr<IngestConnection>> dialPipe(std::string_view path, std::string_view tenant,
                                                         const AuthHash& auth, std::span<const std::string> tags,
                                                         const core::Context& ctx, const StreamTimers& timers) {
  // A Unix socket has no IP, so localhostAddr is the source, and EnableKeepAlive leaves this
  // connection alone.
  auto [c, err] = core::net::Dial("unix", path, PIPE_DIAL_TIMEOUT);
  if (err) return {nullptr, err};
  return completeIngestConnection(std::shared_ptr<core::net::Conn>(std::move(c)), localhostAddr, tenant, auth, tags,
                                  ctx, timers);
}

}  // namespace

core::Result<std::unique_ptr<core::net::Conn>> defaultTCPDial(std::string_view address) {
  return core::net::Dial("tcp", address, DIAL_TIMEOUT);
}

core::Result<TargetParts> ConnectionType(std::string_view target) {
  constexpr std::string_view sep = "://";
  const size_t pos = target.find(sep);
  if (pos == std::string_view::npos || target.find(sep, pos + sep.size()) != std::string_view::npos) {
    return {{}, ErrMalformedDestination};
  }
  TargetParts out;
  out.scheme = core::ToLowerASCII(target.substr(0, pos));
  if (out.scheme != "tcp" && out.scheme != "tls" && out.scheme != "pipe") return {{}, ErrInvalidConnectionType};
  out.address = std::string(target.substr(pos + sep.size()));
  return {std::move(out), {}};
}

core::Result<std::shared_ptr<IngestConnection>> initConnection(const Target& tgt, std::span<const std::string> tags,
                                                               std::string_view pubKey, std::string_view privKey,
                                                               bool verify, const core::Context& ctx,
                                                               const ConnectionOptions& opts) {
  // The tag count is checked before hashing and splitting, but the names only after the
  // certificates load, so this order decides which error a target with several faults reports.
  if (tags.size() > kMaxConnectionTags) return {nullptr, ErrTooManyTags};
  auto [auth, herr] = GenAuthHash(tgt.Secret);
  if (herr) return {nullptr, herr};
  auto [parts, perr] = ConnectionType(tgt.Address);
  if (perr) return {nullptr, perr};
  TLSCerts certs;
  // The key file names are read only for "tls"; other schemes ignore them.
  if (parts.scheme == "tls") {
    auto [c, cerr] = getCerts(pubKey, privKey);
    if (cerr) return {nullptr, cerr};
    certs = std::move(c);
  }
  if (core::Error err = checkTags(tags)) return {nullptr, err};
  if (parts.scheme == "tcp") return dialTCP(parts.address, tgt.Tenant, auth, tags, ctx, opts);
  if (parts.scheme == "tls") return dialTLS(parts.address, tgt.Tenant, auth, certs, verify, tags, ctx, opts.Timers);
  // Any scheme other than tcp or tls is "pipe" here, since ConnectionType admits only those three.
  return dialPipe(parts.address, tgt.Tenant, auth, tags, ctx, opts.Timers);
}

core::Result<std::shared_ptr<IngestConnection>> InitializeConnection(std::string_view target, std::string_view secret,
                                                                     std::span<const std::string> tags,
                                                                     std::string_view pubKey, std::string_view privKey,
                                                                     bool verify, const ConnectionOptions& opts) {
  // The tenant stays empty.
  Target tgt;
  tgt.Address = std::string(target);
  tgt.Secret = std::string(secret);
  return initConnection(tgt, tags, pubKey, privKey, verify, core::Context::Background(), opts);
}

core::Result<std::shared_ptr<IngestConnection>> NewTCPConnection(std::string_view address, const AuthHash& auth,
                                                                 std::span<const std::string> tags,
                                                                 const ConnectionOptions& opts) {
  if (core::Error err = checkTags(tags)) return {nullptr, err};
  return dialTCP(address, SystemTenant, auth, tags, core::Context::Background(), opts);
}

core::Result<std::shared_ptr<IngestConnection>> NewTLSConnection(std::string_view address, const AuthHash& auth,
                                                                 const TLSCerts& certs, bool verify,
                                                                 std::span<const std::string> tags,
                                                                 const ConnectionOptions& opts) {
  if (core::Error err = checkTags(tags)) return {nullptr, err};
  return dialTLS(address, SystemTenant, auth, certs, verify, tags, core::Context::Background(), opts.Timers);
}

core::Result<std::shared_ptr<IngestConnection>> NewPipeConnection(std::string_view path, const AuthHash& auth,
                                                                  std::span<const std::string> tags,
                                                                  const ConnectionOptions& opts) {
  if (core::Error err = checkTags(tags)) return {nullptr, err};
  return dialPipe(path, SystemTenant, auth, tags, core::Context::Background(), opts.Timers);
}

core::Result<TLSCerts> getCerts(std::string_view pubKey, std::string_view privKey) {
  // With either name empty, no certificate is offered and no error results.
  if (pubKey.empty() || privKey.empty()) return {TLSCerts{}, {}};
  const std::string certFile(pubKey);
  const std::string keyFile(privKey);
  bool ok = false;
  X509* cert = nullptr;
  EVP_PKEY* key = nullptr;
  if (BIO* b = BIO_new_file(certFile.c_str(), "r")) {
    cert = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
    BIO_free(b);
  }
  if (BIO* b = BIO_new_file(keyFile.c_str(), "r")) {
    key = PEM_read_bio_PrivateKey(b, nullptr, nullptr, nullptr);
    BIO_free(b);
  }
  // Both files must load and the key must belong to the certificate. Either pointer may be null
  // when freed, which OpenSSL allows; only the paths are kept, and the TLS layer reads the files
  // again.
  if (cert != nullptr && key != nullptr) ok = X509_check_private_key(cert, key) == 1;
  X509_free(cert);
  EVP_PKEY_free(key);
  ERR_clear_error();  // leave no failure behind for the next OpenSSL user on this thread
  if (!ok) return {TLSCerts{}, ErrInvalidCerts};
  TLSCerts out;
  out.Cert = TLSCerts::KeyPair{certFile, keyFile};
  return {std::move(out), {}};
}

core::Result<Negotiated> negotiateEntryWriter(const std::shared_ptr<core::net::Conn>& conn, std::string_view tenant,
                                              const AuthHash& auth, std::span<const std::string> tags,
                                              const core::Context& ctx, const StreamTimers& timers) {
  if (!conn) return {{}, errNilConnection};
  // Every failure after this point closes the connection, so the caller never receives a
  // half-negotiated one.
  auto fail = [&](core::Error err) -> core::Result<Negotiated> {
    (void)conn->Close();  // the set-up's error is the one to report
    return {{}, std::move(err)};
  };
  // One deadline bounds the whole handshake and tag negotiation.
  if (core::Error err = conn->SetDeadline(core::DeadlineAfter(timers.NegotiateTimeout))) return fail(err);
  // Ending the context ends a handshake in progress at once (a peer that
  // never answers would otherwise hold its caller until the deadline).
  core::DoneRegistration stop = ctx.OnDone([c = conn.get()] { (void)c->SetDeadline(core::Deadline::clock::now()); });
  auto [res, aerr] = authenticate(*conn, tenant, auth, tags);
  // The registration ends before the context is checked, so a context that ends later cannot move
  // the deadline of a connection that is already in use.
  stop.Reset();
  // When the context ended, its error is reported rather than the timeout that the forced deadline
  // caused in the handshake.
  if (ctx.Done()) return fail(ctx.Err());
  if (aerr) return fail(aerr);
  // The handshake deadline is cleared so the writer's later reads and writes are not cut off by
  // it.
  if (core::Error err = conn->SetDeadline(core::Deadline{})) return fail(err);
  auto [ew, werr] = EntryWriter::newEntryWriterCtx(conn, ctx, timers);
  if (werr) return fail(werr);
  // The writer is told the version the indexer gave during the handshake.
  ew->setServerVersion(res.version);
  Negotiated out;
  out.ew = std::move(ew);
  out.tags = std::move(res.tags);
  return {std::move(out), {}};
}

core::Result<std::shared_ptr<IngestConnection>> completeIngestConnection(
    std::shared_ptr<core::net::Conn> conn, core::IP src, std::string_view tenant, const AuthHash& auth,
    std::span<const std::string> tags, const core::Context& ctx, const StreamTimers& timers) {
  // Keep-alive is turned on before negotiation, so it also covers a slow handshake.
  EnableKeepAlive(conn.get(), KEEPALIVE_PERIOD);
  auto [neg, err] = negotiateEntryWriter(conn, tenant, auth, tags, ctx, timers);
  if (err) return {nullptr, err};
  return {std::make_shared<IngestConnection>(std::move(conn), std::move(neg.ew), src, std::move(neg.tags), ctx), {}};
}

// A null connection or a non-positive period is tolerated. A TLS connection is unwrapped to its
// underlying socket, and only a SocketConn whose network is "tcp" gets the period, so a Unix
// socket is skipped.
void EnableKeepAlive(core::net::Conn* c, core::Duration period) {
  if (c == nullptr) return;
  if (period <= 0) period = KEEPALIVE_PERIOD;
  if (core::net::Conn* raw = core::net::TLSUnderlying(*c)) c = raw;
  auto* s = dynamic_cast<core::net::SocketConn*>(c);
  if (s == nullptr || s->LocalAddr().network != "tcp") return;
  (void)s->SetKeepAlivePeriod(period);  // keep-alive is best effort
}

}  // namespace ingest
