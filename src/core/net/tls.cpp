#include "core/net/tls.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>
#include <span>
#include <vector>

#include "core/ip.h"

namespace core::net {

namespace {

// The oldest error on this thread's OpenSSL queue as "tls: reason", with the
// certificate check's own reason when the chain or the name was refused. The
// queue is emptied.
Error SSLError(SSL* ssl, int ssl_err) {
  std::string text = "tls: ";
  const unsigned long code = ERR_peek_error();
  if (code != 0) {
    const char* reason = ERR_reason_error_string(code);
    if (reason != nullptr) {
      text += reason;
    } else {
      char buf[256];
      ERR_error_string_n(code, buf, sizeof buf);
      text += buf;
    }
  } else if (ssl_err == SSL_ERROR_SYSCALL) {
    text += "unexpected end of stream";
  } else {
    text += "internal error " + std::to_string(ssl_err);
  }
  if (ssl != nullptr) {
    const long vr = SSL_get_verify_result(ssl);
    if (vr != X509_V_OK && ERR_GET_REASON(code) == SSL_R_CERTIFICATE_VERIFY_FAILED) {
      text += ": ";
      text += X509_verify_cert_error_string(vr);
    }
  }
  ERR_clear_error();
  return Error(std::move(text));
}

// Setup failures outside a connection ("tls: loading cert.pem: no such file").
Error ConfigError(std::string_view what, std::string_view file) {
  std::string text = "tls: " + std::string(what) + " " + std::string(file);
  const unsigned long code = ERR_peek_last_error();
  if (code != 0) {
    const char* reason = ERR_reason_error_string(code);
    text += ": ";
    text += reason != nullptr ? reason : "unknown error";
  }
  ERR_clear_error();
  return Error(std::move(text));
}

constexpr size_t kReadChunk = 16 * 1024 + 512;  // one record and its overhead
constexpr size_t kWriteChunk = 16 * 1024;       // one record's payload
constexpr auto kCloseNotifyTimeout = std::chrono::seconds(5);

// Follows the record framing of the incoming byte stream (5-byte header with
// a big-endian length, then the body), to tell an end of stream between
// records from one inside a record. OpenSSL's own buffers do not show a
// header it has taken in part.
class RecordTracker {
 public:
  void Feed(std::span<const uint8_t> p) {
    while (!p.empty()) {
      if (body_left_ > 0) {
        const size_t n = std::min(body_left_, p.size());
        body_left_ -= n;
        p = p.subspan(n);
        continue;
      }
      hdr_[hdr_have_++] = p[0];
      p = p.subspan(1);
      if (hdr_have_ == sizeof hdr_) {
        body_left_ = (static_cast<size_t>(hdr_[3]) << 8) | hdr_[4];
        hdr_have_ = 0;
      }
    }
  }
  bool AtBoundary() const { return hdr_have_ == 0 && body_left_ == 0; }

 private:
  uint8_t hdr_[5] = {};
  size_t hdr_have_ = 0;
  size_t body_left_ = 0;
};

class TLSConn final : public Conn {
 public:
  TLSConn(std::unique_ptr<Conn> raw, SSL_CTX* ctx, SSL* ssl) : raw_(std::move(raw)), ctx_(ctx), ssl_(ssl) {
    rbuf_.resize(kReadChunk);
  }
  ~TLSConn() override {
    if (!closed_.load()) (void)Close();  // a destroyed connection is closed; nothing is left to report to
    SSL_free(ssl_);
    SSL_CTX_free(ctx_);
  }

  Error Handshake(Deadline dl) {
    if (Error err = raw_->SetDeadline(dl)) return err;
    for (;;) {
      int rc;
      int e = SSL_ERROR_NONE;
      Error ssl_err;
      {
        std::lock_guard lk(ssl_mu_);
        ERR_clear_error();
        rc = SSL_do_handshake(ssl_);
        if (rc != 1) {
          e = SSL_get_error(ssl_, rc);
          if (e != SSL_ERROR_WANT_READ) ssl_err = SSLError(ssl_, e);
        }
      }
      {
        // Our flight (or the alert telling the peer why we stop) goes out first.
        std::lock_guard wl(write_mu_);
        if (Error err = FlushLocked()) return ssl_err ? ssl_err : err;
      }
      if (rc == 1) break;
      if (ssl_err) return ssl_err;
      if (Error err = Fill()) return Is(err, ErrEOF) ? Error("tls: handshake: unexpected EOF", ErrUnexpectedEOF) : err;
    }
    handshake_done_ = true;
    return raw_->SetDeadline(Deadline{});
  }

  Result<int64_t> Read(std::span<uint8_t> p) override {
    if (p.empty()) return {0, {}};
    const int want = static_cast<int>(std::min<size_t>(p.size(), INT_MAX));
    for (;;) {
      int n;
      int e = SSL_ERROR_NONE;
      Error ssl_err;
      bool pending_out;
      {
        std::lock_guard lk(ssl_mu_);
        ERR_clear_error();
        n = SSL_read(ssl_, p.data(), want);
        if (n <= 0) {
          e = SSL_get_error(ssl_, n);
          if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_ZERO_RETURN) ssl_err = SSLError(ssl_, e);
        }
        pending_out = BIO_ctrl_pending(SSL_get_wbio(ssl_)) > 0;
      }
      if (pending_out) {
        // Reading made records of ours (a key update's answer, an alert):
        // they leave in order with the writer's.
        std::lock_guard wl(write_mu_);
        if (Error err = FlushLocked(); err && n <= 0 && !ssl_err) return {0, err};
      }
      if (n > 0) return {n, {}};
      if (e == SSL_ERROR_ZERO_RETURN) return {0, ErrEOF};
      if (ssl_err) return {0, ssl_err};
      if (Error err = Fill()) return {0, err};
    }
  }

  Result<int64_t> Write(std::span<const uint8_t> p) override {
    std::lock_guard wl(write_mu_);
    if (write_err_) return {0, write_err_};
    size_t done = 0;
    while (done < p.size()) {
      const int chunk = static_cast<int>(std::min(p.size() - done, kWriteChunk));
      int n;
      {
        std::lock_guard lk(ssl_mu_);
        ERR_clear_error();
        n = SSL_write(ssl_, p.data() + done, chunk);
        if (n <= 0) write_err_ = SSLError(ssl_, SSL_get_error(ssl_, n));
      }
      if (write_err_) return {static_cast<int64_t>(done), write_err_};
      if (Error err = FlushLocked()) return {static_cast<int64_t>(done), err};
      done += static_cast<size_t>(n);
    }
    return {static_cast<int64_t>(done), {}};
  }

  Error Close() override {
    bool expected = false;
    if (!closed_.compare_exchange_strong(expected, true)) return raw_->Close();  // reports the repeat
    // A polite close_notify, unless a writer is in the middle of a record
    // (then the peer sees the stream end) or the handshake never finished.
    if (handshake_done_ && write_mu_.try_lock()) {
      std::lock_guard wl(write_mu_, std::adopt_lock);
      if (!write_err_) {
        {
          std::lock_guard lk(ssl_mu_);
          ERR_clear_error();
          (void)SSL_shutdown(ssl_);  // only queues the alert: its answer is not awaited
          ERR_clear_error();
        }
        if (!raw_->SetWriteDeadline(std::chrono::steady_clock::now() + kCloseNotifyTimeout)) {
          (void)FlushLocked();  // the peer may be gone already; closing goes on regardless
        }
      }
    }
    return raw_->Close();
  }

  Conn* Raw() const noexcept { return raw_.get(); }
  Addr LocalAddr() const override { return raw_->LocalAddr(); }
  Addr RemoteAddr() const override { return raw_->RemoteAddr(); }
  Error SetDeadline(Deadline t) override { return raw_->SetDeadline(t); }
  Error SetReadDeadline(Deadline t) override { return raw_->SetReadDeadline(t); }
  Error SetWriteDeadline(Deadline t) override { return raw_->SetWriteDeadline(t); }

 private:
  // Reads what the underlying connection has into OpenSSL's input. Only the
  // reading thread (or the handshake) calls it.
  Error Fill() {
    auto [n, err] = raw_->Read(rbuf_);
    if (n > 0) {
      records_.Feed({rbuf_.data(), static_cast<size_t>(n)});
      std::lock_guard lk(ssl_mu_);
      BIO_write(SSL_get_rbio(ssl_), rbuf_.data(), static_cast<int>(n));
      return {};
    }
    if (Is(err, ErrEOF)) {
      // The stream ended without close_notify: a clean end between records,
      // a truncation inside one.
      return records_.AtBoundary() ? ErrEOF : ErrUnexpectedEOF;
    }
    return err ? err : Error("tls: read returned no data");
  }

  // Sends every record OpenSSL has queued. Caller holds write_mu_. A failure
  // is sticky: the stream lost part of a record.
  Error FlushLocked() {
    if (write_err_) return write_err_;
    for (;;) {
      {
        std::lock_guard lk(ssl_mu_);
        BIO* w = SSL_get_wbio(ssl_);
        const size_t pending = BIO_ctrl_pending(w);
        if (pending == 0) return {};
        out_.resize(pending);
        const int got = BIO_read(w, out_.data(), static_cast<int>(std::min<size_t>(pending, INT_MAX)));
        out_.resize(got > 0 ? static_cast<size_t>(got) : 0);
      }
      if (out_.empty()) return {};
      auto [n, err] = raw_->Write(out_);
      if (err) {
        write_err_ = err;
        return err;
      }
    }
  }

  std::unique_ptr<Conn> raw_;
  SSL_CTX* ctx_;
  SSL* ssl_;
  std::mutex ssl_mu_;    // every call on ssl_ and its memory buffers
  std::mutex write_mu_;  // records leave in the order they were made; before ssl_mu_
  Error write_err_;      // under write_mu_
  std::vector<uint8_t> rbuf_;  // the reader's
  RecordTracker records_;      // the reader's
  std::vector<uint8_t> out_;   // under write_mu_
  std::atomic<bool> closed_{false};
  bool handshake_done_ = false;  // set before the connection is handed out
};

Result<std::unique_ptr<Conn>> Start(std::unique_ptr<Conn> raw, const TLSConfig& cfg, Deadline dl, bool server) {
  auto fail = [&](Error err) -> Result<std::unique_ptr<Conn>> {
    if (raw) (void)raw->Close();  // the handshake's error is the one to report
    return {nullptr, std::move(err)};
  };
  if (!server && !cfg.insecure_skip_verify && cfg.server_name.empty()) return fail(ErrTLSConfig);
  if (server && (cfg.cert_file.empty() || cfg.key_file.empty())) {
    return fail(Error("tls: neither Certificates nor GetCertificate set in Config"));
  }
  ERR_clear_error();
  SSL_CTX* ctx = SSL_CTX_new(server ? TLS_server_method() : TLS_client_method());
  if (ctx == nullptr) return fail(SSLError(nullptr, SSL_ERROR_SSL));
  auto fail_ctx = [&](Error err) {
    SSL_CTX_free(ctx);
    return fail(std::move(err));
  };
  SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
  SSL_CTX_set_mode(ctx, SSL_MODE_AUTO_RETRY);
  if (!cfg.cert_file.empty() || !cfg.key_file.empty()) {
    if (SSL_CTX_use_certificate_chain_file(ctx, cfg.cert_file.c_str()) != 1) {
      return fail_ctx(ConfigError("loading certificate", cfg.cert_file));
    }
    if (SSL_CTX_use_PrivateKey_file(ctx, cfg.key_file.c_str(), SSL_FILETYPE_PEM) != 1) {
      return fail_ctx(ConfigError("loading key", cfg.key_file));
    }
    if (SSL_CTX_check_private_key(ctx) != 1) return fail_ctx(ConfigError("key does not match", cfg.cert_file));
  }
  if (server) {
    SSL_CTX_set_num_tickets(ctx, 0);  // no resumption: nothing to send after the handshake
    if (cfg.require_client_cert) {
      if (cfg.ca_file.empty()) return fail_ctx(Error("tls: require_client_cert needs ca_file"));
      if (SSL_CTX_load_verify_locations(ctx, cfg.ca_file.c_str(), nullptr) != 1) {
        return fail_ctx(ConfigError("loading CA file", cfg.ca_file));
      }
      STACK_OF(X509_NAME)* names = SSL_load_client_CA_file(cfg.ca_file.c_str());
      if (names != nullptr) SSL_CTX_set_client_CA_list(ctx, names);
      SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
  } else if (cfg.insecure_skip_verify) {
    SSL_CTX_set_verify(ctx, SSL_VERIFY_NONE, nullptr);
  } else {
    const int ok = cfg.ca_file.empty() ? SSL_CTX_set_default_verify_paths(ctx)
                                       : SSL_CTX_load_verify_locations(ctx, cfg.ca_file.c_str(), nullptr);
    if (ok != 1) return fail_ctx(ConfigError("loading CA file", cfg.ca_file.empty() ? "(system)" : cfg.ca_file));
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
  }

  SSL* ssl = SSL_new(ctx);
  if (ssl == nullptr) return fail_ctx(SSLError(nullptr, SSL_ERROR_SSL));
  BIO* rbio = BIO_new(BIO_s_mem());
  BIO* wbio = BIO_new(BIO_s_mem());
  if (rbio == nullptr || wbio == nullptr) {
    BIO_free(rbio);
    BIO_free(wbio);
    SSL_free(ssl);
    return fail_ctx(Error("tls: out of memory"));
  }
  SSL_set_bio(ssl, rbio, wbio);  // the SSL owns both buffers from here on
  if (server) {
    SSL_set_accept_state(ssl);
  } else {
    SSL_set_connect_state(ssl);
    if (!cfg.server_name.empty()) {
      const bool is_ip = IP::Parse(cfg.server_name).has_value();
      if (!is_ip) SSL_set_tlsext_host_name(ssl, cfg.server_name.c_str());
      if (!cfg.insecure_skip_verify) {
        const int ok = is_ip ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), cfg.server_name.c_str())
                             : SSL_set1_host(ssl, cfg.server_name.c_str());
        if (ok != 1) {
          SSL_free(ssl);
          return fail_ctx(Error("tls: invalid server name " + cfg.server_name));
        }
      }
    }
  }
  auto conn = std::make_unique<TLSConn>(std::move(raw), ctx, ssl);  // owns raw, ctx and ssl now
  if (Error err = conn->Handshake(dl)) return {nullptr, err};        // destroying conn closes raw
  return {std::move(conn), {}};
}

}  // namespace

Result<std::unique_ptr<Conn>> TLSClient(std::unique_ptr<Conn> raw, const TLSConfig& cfg, Deadline handshake_deadline) {
  return Start(std::move(raw), cfg, handshake_deadline, false);
}

Result<std::unique_ptr<Conn>> TLSServer(std::unique_ptr<Conn> raw, const TLSConfig& cfg, Deadline handshake_deadline) {
  return Start(std::move(raw), cfg, handshake_deadline, true);
}

Conn* TLSUnderlying(Conn& c) noexcept {
  auto* t = dynamic_cast<TLSConn*>(&c);
  return t != nullptr ? t->Raw() : nullptr;
}

}  // namespace core::net
