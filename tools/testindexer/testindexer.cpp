// testindexer/testindexer.cpp: the listener, the per-connection indexer
// conversation and the shared tag table of the test indexer.
#include "testindexer/testindexer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "core/context.h"
#include "core/gofmt.h"
#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/auth.h"
#include "ingest/entry_reader.h"

namespace testindexer {

namespace {

inline const core::Error errTagRefused{"tag refused by the test indexer"};
inline const core::Error errTagsExhausted{"test indexer: tag numbers exhausted"};

// Time allowed for the TLS handshake and for the authentication exchange of
// one connection: a deliberately hung peer must not hold a thread forever,
// but a slow, busy machine must never end a sound handshake.
constexpr core::Duration kHandshakeLimit = 120 * core::Second;

// Loads the server's certificate, key and client authorities once, so that
// a bad file is reported when the server starts, not at each connection.
core::Error CheckTLSFiles(const Options& o) {
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ctx(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
  if (!ctx) return core::Error("test indexer: cannot create a TLS context");
  core::Error err;
  if (SSL_CTX_use_certificate_chain_file(ctx.get(), o.cert_file.c_str()) != 1) {
    err = core::Errorf("test indexer: cannot load the certificate %q", o.cert_file);
  } else if (SSL_CTX_use_PrivateKey_file(ctx.get(), o.key_file.c_str(), SSL_FILETYPE_PEM) != 1) {
    // OpenSSL refuses a key that does not belong to the certificate here.
    err = core::Errorf("test indexer: cannot load the key %q for the certificate %q", o.key_file, o.cert_file);
  } else if (SSL_CTX_check_private_key(ctx.get()) != 1) {
    err = core::Errorf("test indexer: the key %q does not match the certificate %q", o.key_file, o.cert_file);
  } else if (!o.client_ca.empty() && SSL_CTX_load_verify_locations(ctx.get(), o.client_ca.c_str(), nullptr) != 1) {
    err = core::Errorf("test indexer: cannot load the client authorities %q", o.client_ca);
  }
  ERR_clear_error();
  return err;
}

}  // namespace

// The server's tag table: names numbered from the base in order of first
// appearance, shared by every connection.
class TagTable {
 public:
  explicit TagTable(int base) : base_(base) {}

  core::Result<ingest::entry::EntryTag> Get(std::string_view name) {
    std::lock_guard g(mu_);
    if (auto it = byName_.find(name); it != byName_.end()) return {it->second, {}};
    const int64_t n = static_cast<int64_t>(base_) + static_cast<int64_t>(names_.size());
    // 0xFFFF is reserved for the system's own entries.
    if (base_ < 0 || n >= 0xFFFF) return {0, errTagsExhausted};
    const auto tag = static_cast<ingest::entry::EntryTag>(n);
    byName_.emplace(std::string(name), tag);
    names_.emplace_back(name);
    return {tag, {}};
  }

  // The name of a number handed out, or "" for one never handed out.
  std::string Name(ingest::entry::EntryTag tag) const {
    std::lock_guard g(mu_);
    const int64_t i = static_cast<int64_t>(tag) - base_;
    if (i < 0 || i >= static_cast<int64_t>(names_.size())) return {};
    return names_[static_cast<size_t>(i)];
  }

 private:
  const int base_;
  mutable std::mutex mu_;
  std::map<std::string, ingest::entry::EntryTag, std::less<>> byName_;
  std::vector<std::string> names_;
};

namespace {

// The reader's tag manager: the server's table, with the names the
// connection's options refuse.
class ConnTags final : public ingest::TagManager {
 public:
  ConnTags(std::shared_ptr<TagTable> table, std::function<bool(std::string_view)> refuse)
      : table_(std::move(table)), refuse_(std::move(refuse)) {}

  core::Result<ingest::entry::EntryTag> GetAndPopulate(std::string_view name) override {
    if (refuse_(name)) return {0, errTagRefused};
    return table_->Get(name);
  }

 private:
  std::shared_ptr<TagTable> table_;
  const std::function<bool(std::string_view)> refuse_;
};

}  // namespace

// One accepted connection. `dupFd` is a second descriptor of the socket, so
// that a drop can choose RST or FIN whatever state the connection object is
// in: the socket really closes only when both descriptors are closed.
struct ConnRec {
  std::shared_ptr<core::net::Conn> conn;  // set once the TLS handshake is done
  std::unique_ptr<core::net::Conn> raw;   // until then
  int dupFd = -1;
  std::string remote;
  core::Context ctx;
  core::CancelFunc cancel;
  std::mutex mu;  // guards conn, raw, dupFd
  std::atomic<bool> finished{false};
  std::jthread thread;

  // Ends the connection: RST (SO_LINGER 0) or FIN, then wakes the thread.
  void Drop(bool rst) {
    {
      std::lock_guard g(mu);
      if (dupFd >= 0) {
        // Wakes a wait on the socket (a TLS handshake in progress among
        // them) without telling the peer anything yet.
        (void)::shutdown(dupFd, SHUT_RD);
        if (rst) {
          struct linger lg {};
          lg.l_onoff = 1;
          lg.l_linger = 0;
          (void)::setsockopt(dupFd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
        } else {
          (void)::shutdown(dupFd, SHUT_RDWR);
        }
      }
      // Errors of a close here only say the connection was closed already.
      if (conn) (void)conn->Close();
      if (raw) (void)raw->Close();
      if (dupFd >= 0) {
        ::close(dupFd);
        dupFd = -1;
      }
    }
    cancel();
  }
};

struct Server::Impl {
  std::string network;
  std::string target;
  std::unique_ptr<core::net::Listener> ln;
  core::Context ctx;
  core::CancelFunc cancel;
  std::shared_ptr<TagTable> tags;

  mutable std::mutex mu;  // guards opts, conns, refuseLeft, onceRefused, stopped
  Options opts;
  std::list<std::shared_ptr<ConnRec>> conns;
  int refuseLeft = 0;
  std::set<std::string, std::less<>> onceRefused;  // names of tag_errors_once already refused
  bool stopped = false;
  std::atomic<size_t> accepted{0};
  std::atomic<size_t> established{0};

  mutable std::mutex entMu;
  mutable std::condition_variable entCv;
  std::vector<Received> entries;
  size_t received = 0;  // kept and discarded entries, under entMu

  std::jthread acceptThread;

  void AcceptLoop();
  void Serve(const std::shared_ptr<ConnRec>& rec, Options opts, size_t index);
  core::Error Handshake(core::net::Conn& c, const Options& opts, TagTable& table, const core::Context& ctx);
  // One INGEST_OK answer; true when this one is a refusal.
  bool TakeRefusal() {
    std::lock_guard g(mu);
    if (refuseLeft <= 0) return false;
    --refuseLeft;
    return true;
  }
  // Whether a request for the tag `name` is refused under `o` (the options
  // of the asking connection); spends a refusal of tag_errors_once.
  bool RefuseTag(const Options& o, std::string_view name) {
    if (o.tag_errors.contains(std::string(name))) return true;
    if (!o.tag_errors_once.contains(std::string(name))) return false;
    std::lock_guard g(mu);
    return onceRefused.emplace(name).second;
  }
  void Record(Received r, const Options& opts) {
    {
      std::lock_guard g(entMu);
      ++received;
      if (!opts.discard) entries.push_back(r);
    }
    entCv.notify_all();
    if (opts.on_entry) opts.on_entry(r);
  }
};

core::Result<std::unique_ptr<Server>> Server::Start(std::string_view network, std::string_view address, Options opts) {
  auto impl = std::make_unique<Impl>();
  impl->network = std::string(network);
  std::string lnet;
  if (network == "tcp" || network == "tls") {
    lnet = "tcp";
  } else if (network == "unix") {
    lnet = "unix";
  } else {
    return {nullptr, core::Errorf("test indexer: unknown network %q (want tcp, tls or unix)", network)};
  }
  if (network == "tls") {
    if (opts.cert_file.empty() || opts.key_file.empty()) {
      return {nullptr, core::Error("test indexer: a TLS listener needs a certificate and a key file")};
    }
    for (const std::string* f : {&opts.cert_file, &opts.key_file, &opts.client_ca}) {
      if (!f->empty() && ::access(f->c_str(), R_OK) != 0) {
        return {nullptr, core::Errorf("test indexer: cannot read %q: %s", *f, std::strerror(errno))};
      }
    }
    if (core::Error err = CheckTLSFiles(opts)) return {nullptr, err};
  }
  if (lnet == "unix") {
    // A socket file left by an earlier run would make the bind fail.
    std::error_code ec;
    if (std::filesystem::is_socket(std::string(address), ec)) std::filesystem::remove(std::string(address), ec);
  }
  auto [ln, err] = core::net::Listen(lnet, address);
  if (err) return {nullptr, core::Errorf("test indexer: %w", err)};
  impl->ln = std::move(ln);
  const std::string bound = impl->ln->Addr().address;
  if (network == "unix") {
    impl->target = "pipe://" + bound;
  } else {
    impl->target = std::string(network) + "://" + bound;
  }
  impl->tags = std::make_shared<TagTable>(opts.tag_base);
  impl->refuseLeft = opts.refuse_ingest;
  impl->opts = std::move(opts);
  std::tie(impl->ctx, impl->cancel) = core::WithCancel(core::Context::Background());
  Impl* p = impl.get();
  impl->acceptThread = std::jthread([p] { p->AcceptLoop(); });
  return {std::unique_ptr<Server>(new Server(std::move(impl))), {}};
}

Server::Server(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Server::~Server() {
  (void)Stop();  // nothing is left to report to
}

std::string Server::Target() const { return impl_->target; }

std::vector<Received> Server::Entries() const {
  std::lock_guard g(impl_->entMu);
  return impl_->entries;
}

size_t Server::Count() const {
  std::lock_guard g(impl_->entMu);
  return impl_->received;
}

bool Server::WaitEntries(size_t n, core::Duration limit) const {
  std::unique_lock g(impl_->entMu);
  return impl_->entCv.wait_until(g, core::DeadlineAfter(limit), [&] { return impl_->received >= n; });
}

size_t Server::Connections() const { return impl_->accepted.load(); }

size_t Server::Established() const { return impl_->established.load(); }

void Server::SetOptions(Options opts) {
  std::lock_guard g(impl_->mu);
  // The listener and the tag numbering stay as started.
  opts.cert_file = impl_->opts.cert_file;
  opts.key_file = impl_->opts.key_file;
  opts.client_ca = impl_->opts.client_ca;
  opts.tag_base = impl_->opts.tag_base;
  opts.tag_base_step = impl_->opts.tag_base_step;
  impl_->refuseLeft = opts.refuse_ingest;
  impl_->onceRefused.clear();
  impl_->opts = std::move(opts);
}

void Server::DropAll(bool rst) {
  std::vector<std::shared_ptr<ConnRec>> live;
  {
    std::lock_guard g(impl_->mu);
    live.assign(impl_->conns.begin(), impl_->conns.end());
  }
  for (auto& c : live) c->Drop(rst);
}

core::Error Server::Stop() {
  std::list<std::shared_ptr<ConnRec>> conns;
  {
    std::lock_guard g(impl_->mu);
    if (impl_->stopped) return {};
    impl_->stopped = true;
  }
  impl_->cancel();
  core::Error err = impl_->ln->Close();
  if (impl_->acceptThread.joinable()) impl_->acceptThread.join();
  {
    std::lock_guard g(impl_->mu);
    conns.swap(impl_->conns);
  }
  for (auto& c : conns) c->Drop(false);
  for (auto& c : conns) {
    if (c->thread.joinable()) c->thread.join();
  }
  return err;
}

void Server::Impl::AcceptLoop() {
  for (;;) {
    auto [sock, err] = ln->AcceptSocket();
    if (err) {
      if (ctx.Done() || core::Is(err, core::net::ErrClosed)) return;
      // A failed accept (out of descriptors, say) is retried after a pause.
      if (ctx.WaitFor(10 * core::Millisecond)) return;
      continue;
    }
    auto rec = std::make_shared<ConnRec>();
    rec->remote = sock->RemoteAddr().String();
    rec->dupFd = ::dup(sock->Fd());
    rec->raw = std::move(sock);
    std::tie(rec->ctx, rec->cancel) = core::WithCancel(ctx);
    Options o;
    std::vector<std::shared_ptr<ConnRec>> done;
    {
      std::lock_guard g(mu);
      if (stopped) {
        rec->Drop(false);
        return;
      }
      o = opts;
      // Reap the threads of connections that have ended.
      for (auto it = conns.begin(); it != conns.end();) {
        if ((*it)->finished.load()) {
          done.push_back(*it);
          it = conns.erase(it);
        } else {
          ++it;
        }
      }
      conns.push_back(rec);
      const size_t index = accepted.fetch_add(1);
      rec->thread = std::jthread([this, rec, o, index] { Serve(rec, o, index); });
    }
    for (auto& d : done) d->thread.join();
  }
}

core::Error Server::Impl::Handshake(core::net::Conn& c, const Options& opts, TagTable& table,
                                    const core::Context& cctx) {
  if (opts.no_challenge) {
    // A hung indexer: hold the connection without a word until the peer
    // goes or the connection is dropped (which closes it).
    (void)c.SetDeadline(core::Deadline{});
    uint8_t sink[512];
    for (;;) {
      auto [n, err] = c.Read(sink);
      if (err) return cctx.Done() ? core::ErrCanceled : err;
    }
  }
  auto [hash, herr] = ingest::GenAuthHash(opts.secret);
  if (herr) return herr;
  auto [ch, cerr] = ingest::NewChallenge(hash);
  if (cerr) return cerr;
  ch.Version = opts.version;
  if (core::Error err = ch.Write(c)) return err;
  ingest::ChallengeResponse resp;
  if (core::Error err = resp.Read(c)) return err;
  if (opts.refuse_auth || ingest::VerifyResponse(hash, ch, resp)) {
    ingest::StateResponse no{ingest::STATE_NOT_AUTHENTICATED, "authentication failed"};
    if (core::Error err = no.Write(c)) return err;
    return ingest::errVerificationFailed;
  }
  ingest::StateResponse ok{ingest::STATE_AUTHENTICATED, ""};
  if (core::Error err = ok.Write(c)) return err;
  ingest::TagRequest req;
  if (core::Error err = req.Read(c)) return err;
  ingest::TagResponse tr;
  for (const std::string& name : req.Tags) {
    if (RefuseTag(opts, name)) continue;
    auto [tag, terr] = table.Get(name);
    if (terr) continue;
    tr.Tags[name] = tag;
  }
  tr.Count = static_cast<uint32_t>(tr.Tags.size());
  if (core::Error err = tr.Write(c)) return err;
  ingest::StateResponse hot;
  if (core::Error err = hot.Read(c)) return err;
  if (hot.ID != ingest::STATE_HOT) return core::Errorf("ingester ended the handshake with state %#x", hot.ID);
  return {};
}

void Server::Impl::Serve(const std::shared_ptr<ConnRec>& rec, Options o, size_t index) {
  core::Error why;
  // The server's numbering, or one of this connection's own.
  std::shared_ptr<TagTable> table = tags;
  if (o.tag_base_step > 0) {
    const int64_t base =
        static_cast<int64_t>(o.tag_base) + static_cast<int64_t>(o.tag_base_step) * static_cast<int64_t>(index);
    table = std::make_shared<TagTable>(static_cast<int>(std::min<int64_t>(base, 0xFFFF)));
  }
  auto finish = [&] {
    rec->Drop(false);
    if (o.on_close) o.on_close(rec->remote, why);
    rec->finished.store(true);
  };

  // TLS first, on this thread so that a slow peer does not hold the others.
  std::unique_ptr<core::net::Conn> raw;
  {
    std::lock_guard g(rec->mu);
    raw = std::move(rec->raw);
  }
  if (!raw) {  // dropped before it started
    finish();
    return;
  }
  std::shared_ptr<core::net::Conn> conn;
  if (network == "tls") {
    core::net::TLSConfig cfg;
    cfg.cert_file = o.cert_file;
    cfg.key_file = o.key_file;
    cfg.ca_file = o.client_ca;
    cfg.require_client_cert = !o.client_ca.empty();
    // A drop during the handshake reaches the socket through dupFd.
    auto [tc, terr] = core::net::TLSServer(std::move(raw), cfg, core::DeadlineAfter(kHandshakeLimit));
    if (terr) {
      why = terr;
      finish();
      return;
    }
    conn = std::move(tc);
  } else {
    conn = std::move(raw);
  }
  {
    std::lock_guard g(rec->mu);
    rec->conn = conn;
  }
  if (rec->ctx.Done()) {
    why = core::ErrCanceled;
    finish();
    return;
  }

  (void)conn->SetDeadline(core::DeadlineAfter(kHandshakeLimit));
  if (core::Error err = Handshake(*conn, o, *table, rec->ctx)) {
    why = err;
    finish();
    return;
  }
  (void)conn->SetDeadline(core::Deadline{});

  ingest::EntryReaderWriterConfig cfg;
  cfg.Conn = conn;
  cfg.Timers = o.timers;
  cfg.TagMan = std::make_shared<ConnTags>(table, [this, o](std::string_view name) { return RefuseTag(o, name); });
  auto [r, rerr] = ingest::NewEntryReaderEx(cfg);
  if (rerr) {
    why = rerr;
    finish();
    return;
  }
  if (o.on_state) r->AddIngesterStateCallback([f = o.on_state](ingest::IngesterState st) { f(st); });
  auto run = [&]() -> core::Error {
    if (core::Error err = r->Start()) return err;
    if (core::Error err = r->SetupConnection()) return err;
    if (o.version >= ingest::MINIMUM_INGEST_OK_VERSION) {
      while (TakeRefusal()) {
        if (core::Error err = r->IngestOK(false)) return err;
      }
      if (core::Error err = r->IngestOK(true)) return err;
    }
    if (o.version >= ingest::MINIMUM_DYN_CONFIG_VERSION) {
      if (core::Error err = r->ConfigureStream()) return err;
    }
    established.fetch_add(1);
    const std::string ingester = r->GetIngesterInfo().name;
    int64_t count = 0;
    auto afterEntries = [&]() -> core::Error {
      if (o.drop_after >= 0 && count >= o.drop_after) {
        rec->Drop(o.drop_with_rst);
        return core::Errorf("dropped after %d entries", count);
      }
      if (o.throttle > 0) {
        if (core::Error err = r->SendThrottle(o.throttle)) return err;
      }
      if (o.ack_delay > 0 && rec->ctx.WaitFor(o.ack_delay)) return core::ErrCanceled;
      return {};
    };
    if (o.drop_after == 0) {
      rec->Drop(o.drop_with_rst);
      return core::Error("dropped after 0 entries");
    }
    if (o.stop_reading) {
      rec->ctx.Wait();
      return core::ErrCanceled;
    }
    for (;;) {
      auto [e, err] = r->Read();
      if (core::Is(err, ingest::ErrPendingDittoBlock)) {
        auto [block, berr] = r->GetPendingDittoBlock();
        if (berr) return berr;
        for (auto& be : block) {
          Record({table->Name(be->Tag), be, ingester}, o);
          ++count;
        }
        if (core::Error aerr = r->AckDittoBlock()) return aerr;
      } else if (err) {
        return core::Is(err, core::ErrEOF) ? core::Error{} : err;
      } else {
        Record({table->Name(e->Tag), e, ingester}, o);
        ++count;
      }
      if (core::Error aerr = afterEntries()) return aerr;
    }
  };
  why = run();
  if (rec->ctx.Done() && !why) why = core::ErrCanceled;
  // The reader's own close only flushes queued confirmations; a dropped
  // connection makes it fail, which says nothing new.
  (void)r->Close();
  r.reset();
  finish();
}

}  // namespace testindexer
