/*
 * Sends entries that pass optional tag, regex and source-network filters to a tcp, tls, udp or
 * unix target through a bounded channel read by a sender thread. Process deep-copies matching
 * entries into the channel, waiting for room only in blocking mode, and returns the batch
 * unchanged. The sender thread (routine) dials if needed, encodes entries in the configured format
 * and writes them, redialing after failed writes until ctx_ is cancelled. Close wakes waiting
 * producers, closes the channel, gives the sender Timeout seconds before cancelling it, and
 * returns the sender's last error.
 */
#include "ingest/processors/forward/forwarder.h"

#include <netdb.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/ip.h"
#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/config/parsers.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/tags.h"

namespace ingest::processors {

namespace {

// The most entries one write on a stream socket carries.
constexpr size_t kMaxWriteEntries = 256;
// The pause between failed dials in connectRetry, which keeps retrying until ctx_ is cancelled.
constexpr core::Duration kRedialPause = core::Second;

// A connection shared with a cancellation callback: TLSClient owns this
// wrapper, while the callback keeps the socket alive to close it.
class sharedConn final : public core::net::Conn {
 public:
  explicit sharedConn(std::shared_ptr<core::net::Conn> c) : c_(std::move(c)) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override { return c_->Read(p); }
  core::Result<int64_t> Write(std::span<const uint8_t> p) override { return c_->Write(p); }
  core::Error Close() override { return c_->Close(); }
  core::net::Addr LocalAddr() const override { return c_->LocalAddr(); }
  core::net::Addr RemoteAddr() const override { return c_->RemoteAddr(); }
  core::Error SetDeadline(core::Deadline t) override { return c_->SetDeadline(t); }
  core::Error SetReadDeadline(core::Deadline t) override { return c_->SetReadDeadline(t); }
  core::Error SetWriteDeadline(core::Deadline t) override { return c_->SetWriteDeadline(t); }

 private:
  std::shared_ptr<core::net::Conn> c_;
};

// Accepts host:port with a valid port and either a literal IP or a name that resolves now; the
// lookup result is only checked and then freed, so a name that does not resolve at validation time
// fails the configuration.
core::Error checkHost(const std::string& target) {
  auto [hp, err] = core::net::SplitHostPort(target);
  if (err) return err;
  if (auto [n, perr] = core::PortNumber(hp.second); perr) return core::Errorf("Invalid Target %q: %w", target, perr);
  const std::string& host = hp.first;
  if (core::IP::Parse(host)) return {};
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &res);
  if (rc != 0) {
    return core::Errorf("Unable to resolve host %s: %v", host,
                        core::Error("lookup " + host + ": " + ::gai_strerror(rc)));
  }
  ::freeaddrinfo(res);
  return {};
}

// The path must exist and be a socket when the record is validated; a missing path gets its own
// message, and any other stat failure reports errno.
core::Error checkUnixSocket(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return core::Errorf("%s is not a valid Unix named socket", path);
    return core::PathError("stat", path, errno);
  }
  if (!S_ISSOCK(st.st_mode)) return core::Errorf("Path %s does not point to a Unix Named socket", path);
  return {};
}

std::expected<std::vector<std::unique_ptr<core::Regexp>>, core::Error> parseRegex(const std::vector<std::string>& v) {
  std::vector<std::unique_ptr<core::Regexp>> out;
  for (const std::string& s : v) {
    auto re = core::CompileRegexp(s);
    if (!re) return std::unexpected(re.error());
    out.push_back(std::move(*re));
  }
  return out;
}

// Returns len bytes of 0xff as a mask; the callers pass 4 for a /32 or 16 for a /128.
core::IP fullMask(size_t len) {
  const uint8_t ones[16] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                            0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
  return core::IP::FromBytes({ones, len});
}

}  // namespace

// ---- configuration ----------------------------------------------------------------------------

std::expected<std::vector<core::IPNet>, core::Error> parseIPNets(const std::vector<std::string>& vals) {
  std::vector<core::IPNet> out;
  for (const std::string& raw : vals) {
    const std::string v(core::TrimASCIISpace(raw));
    if (auto ip = core::IP::Parse(v)) {
      if (auto v4 = ip->To4()) {
        out.push_back(core::IPNet{*v4, fullMask(core::IP::kV4Len)});
      } else {
        out.push_back(core::IPNet{*ip, fullMask(core::IP::kV6Len)});
      }
      continue;
    }
    auto c = core::ParseCIDR(v);
    if (!c) return std::unexpected(core::Errorf("invalid CIDR address: %s", v));
    out.push_back(c->net);
  }
  return out;
}

core::Error ForwarderConfig::Validate() {
  // Fills defaults, then checks, writing the defaults into the record itself. Format is trimmed
  // and lowercased, while Protocol is lowercased after defaulting but not trimmed.
  if (Target.empty()) return ErrMissingTarget;
  if (Protocol.empty()) Protocol = "tcp";
  Format = core::ToLowerASCII(core::TrimASCIISpace(Format));
  if (Format.empty()) Format = "raw";
  // Only raw gets a default newline delimiter; json and syslog keep whatever Delimiter was given,
  // empty included.
  if (Format == "raw" && Delimiter.empty()) Delimiter = "\n";
  if (Buffer == 0) Buffer = kDefaultForwarderBuffer;
  Protocol = core::ToLowerASCII(Protocol);
  if (Format != "raw" && Format != "json" && Format != "syslog") return ErrUnknownFormat;
  if (core::Error err = config::CheckRange("Buffer", Buffer, 0, kMaxForwarderBuffer)) return err;
  if (core::Error err = config::CheckRange("Timeout", Timeout, 0, kMaxForwarderTimeout)) return err;
  if (Protocol == "tcp" || Protocol == "tls" || Protocol == "udp") {
    if (core::Error err = checkHost(Target)) return err;
  } else if (Protocol == "unix") {
    if (core::Error err = checkUnixSocket(Target)) return err;
  } else {
    return ErrUnknownProtocol;
  }
  for (const std::string& t : Tag) {
    if (core::Error err = ingest::CheckTag(t)) return core::Errorf("Invalid tag name: %v", err);
  }
  // Sources and regexes are parsed here only to check them; prepareForwarder parses them again to
  // keep the results.
  if (auto n = parseIPNets(Source); !n) return n.error();
  if (auto r = parseRegex(Regex); !r) return r.error();
  return {};
}

std::expected<std::string, core::Error> ForwarderConfig::MarshalJSON() const {
  return jsonRecord()
      .Str("Target", Target)
      .Str("Protocol", Protocol)
      .Str("Format", Format)
      .Str("Delimiter", Delimiter)
      .Strs("Tag", Tag)
      .Strs("Regex", Regex)
      .Strs("Source", Source)
      .Int("Timeout", static_cast<int64_t>(Timeout))
      .Int("Buffer", static_cast<int64_t>(Buffer))
      .Bool("Non_Blocking", Non_Blocking)
      .Bool("Insecure_Skip_TLS_Verify", Insecure_Skip_TLS_Verify)
      .Done();
}

core::Result<ForwarderConfig> ForwarderLoadConfig(const config::VariableConfig& vc) {
  ForwarderConfig c;
  if (core::Error err = vc.MapTo(&c)) return {std::move(c), err};
  core::Error err = c.Validate();
  return {std::move(c), err};
}

// ---- construction -----------------------------------------------------------------------------

namespace {

// What a forwarder takes from its checked record.
struct forwarderFilters {
  std::set<entry::EntryTag> tags;
  std::vector<core::IPNet> nets;
  std::vector<std::unique_ptr<core::Regexp>> res;
};

// The checks of New before it dials, shared with CheckForwarder.
std::expected<forwarderFilters, core::Error> prepareForwarder(ForwarderConfig& cfg,
                                                              const std::shared_ptr<Tagger>& tgr) {
  // Validate runs on this record first, so defaults are in place before tags are negotiated;
  // duplicate tags collapse in the set.
  if (core::Error err = cfg.Validate()) return std::unexpected(err);
  if (!tgr) return std::unexpected(ErrNilTagger);
  forwarderFilters f;
  for (const std::string& t : cfg.Tag) {
    auto n = tgr->NegotiateTag(t);
    if (n.err) return std::unexpected(core::Errorf("Failed to negotiate tag %s: %v", t, n.err));
    f.tags.insert(n.value);
  }
  auto nets = parseIPNets(cfg.Source);
  if (!nets) return std::unexpected(core::Errorf("Invalid source filters: %v", nets.error()));
  auto res = parseRegex(cfg.Regex);
  if (!res) return std::unexpected(core::Errorf("Invalid regex filters: %v", res.error()));
  f.nets = std::move(*nets);
  f.res = std::move(*res);
  return f;
}

}  // namespace

// Takes the record by value, so Validate's defaults never reach the caller; it runs the same
// checks and tag negotiation as New, but neither dials nor starts a sender.
core::Error CheckForwarder(ForwarderConfig cfg, const std::shared_ptr<Tagger>& tgr) {
  auto f = prepareForwarder(cfg, tgr);
  return f ? core::Error{} : f.error();
}

std::expected<std::unique_ptr<Forwarder>, core::Error> Forwarder::New(ForwarderConfig cfg, std::shared_ptr<Tagger> tgr,
                                                                      std::shared_ptr<log::Logger> lg) {
  std::unique_ptr<Forwarder> f(new Forwarder());
  if (core::Error err = f->init(std::move(cfg), std::move(tgr), std::move(lg))) return std::unexpected(err);
  return f;
}

core::Error Forwarder::init(ForwarderConfig cfg, std::shared_ptr<Tagger> tgr, std::shared_ptr<log::Logger> lg) {
  auto f = prepareForwarder(cfg, tgr);
  if (!f) return f.error();
  cfg_ = std::move(cfg);
  tgr_ = std::move(tgr);
  lg_ = lg ? std::move(lg) : log::NewDiscardLogger();
  datagram_ = cfg_.Protocol == "udp";
  tagFilters_ = std::move(f->tags);
  srcFilters_ = std::move(f->nets);
  regexFilters_ = std::move(f->res);
  ch_ = std::make_unique<core::Chan<entry::Entry>>(static_cast<size_t>(cfg_.Buffer));
  // Fresh contexts on each call, since Config runs init again after Close cancelled the old ones.
  // abrtCtx_ ends Process's waits, ctx_ ends dials, receives and writes, and doneCtx_ ends when
  // the sender returns.
  std::tie(abrtCtx_, abrt_) = core::WithCancel(core::Context::Background());
  std::tie(ctx_, cf_) = core::WithCancel(core::Context::Background());
  std::tie(doneCtx_, done_) = core::WithCancel(core::Context::Background());
  setConn(nullptr);
  enc_.reset();
  err_ = {};
  std::shared_ptr<core::net::Conn> first;
  // In blocking mode the first dial happens here, so New or Config fails when the target cannot be
  // reached; non-blocking mode leaves dialling to the sender thread, which retries.
  if (!cfg_.Non_Blocking) {
    auto [c, err] = newConnection();
    if (err) return err;
    first = std::move(c);
  }
  // Set just before the thread starts so Process queues again; when init fails after Config's
  // Close, closed_ stays true and Process passes batches through unqueued.
  closed_.store(false);
  sender_ = std::thread([this, first = std::move(first)]() mutable { routine(std::move(first)); });
  return {};
}

core::Error Forwarder::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<ForwarderConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  (void)Close();  // the old sender's last error (or ErrClosed) belongs to the instance being replaced
  // Between Close and this lock, Process sees closed_ and passes batches through; holding mtx_
  // keeps Process out while init swaps the channel and the contexts.
  std::lock_guard lk(mtx_);
  return init(*c, tgr_, lg_);
}

Forwarder::~Forwarder() {
  if (!closed_.load()) (void)Close();  // a forwarder dropped unclosed still stops its task
  if (sender_.joinable()) sender_.join();
}

// ---- connections ------------------------------------------------------------------------------

core::Result<std::shared_ptr<core::net::Conn>> Forwarder::newConnection() {
  // tls dials plain tcp and then runs the handshake over that socket.
  const std::string network = cfg_.Protocol == "tls" ? "tcp" : cfg_.Protocol;
  auto [raw, err] = core::net::DialContext(ctx_, network, cfg_.Target);
  if (err) return {nullptr, err};
  if (cfg_.Protocol != "tls") return {std::shared_ptr<core::net::Conn>(std::move(raw)), {}};
  std::shared_ptr<core::net::Conn> sock(std::move(raw));
  core::net::TLSConfig tc;
  tc.insecure_skip_verify = cfg_.Insecure_Skip_TLS_Verify;
  // The server name used for verification is the host part of Target, and is left unset when
  // Target does not split.
  if (auto [hp, herr] = core::net::SplitHostPort(cfg_.Target); !herr) tc.server_name = hp.first;
  // Cancellation closes the socket under the handshake, which ends it.
  const core::DoneRegistration reg = ctx_.OnDone([sock] { (void)sock->Close(); });
  auto [tls, terr] = core::net::TLSClient(std::make_unique<sharedConn>(sock), tc, core::Deadline{});
  if (terr) {
    if (ctx_.Done()) return {nullptr, core::Error("tls handshake: " + ctx_.Err().Message(), ctx_.Err())};
    return {nullptr, terr};
  }
  return {std::shared_ptr<core::net::Conn>(std::move(tls)), {}};
}

// Dials until a dial succeeds or ctx_ is cancelled, so the only error it returns is ctx_'s;
// between attempts it waits kRedialPause unless cancellation comes first.
core::Result<std::shared_ptr<core::net::Conn>> Forwarder::connectRetry() {
  for (;;) {
    auto [c, err] = newConnection();
    if (!err) return {std::move(c), {}};
    if (ctx_.Done()) return {nullptr, ctx_.Err()};
    if (ctx_.WaitFor(kRedialPause)) return {nullptr, ctx_.Err()};
  }
}

void Forwarder::setConn(std::shared_ptr<core::net::Conn> c) {
  std::lock_guard lk(connMtx_);
  conn_ = std::move(c);
}

// ---- filtering and queueing -------------------------------------------------------------------

bool Forwarder::filter(const entry::Entry& e) const {
  if (!tagFilters_.empty() && !tagFilters_.contains(e.Tag)) return false;
  if (!regexFilters_.empty()) {
    const std::string_view data(reinterpret_cast<const char*>(e.Data.data()), e.Data.size());
    bool hit = false;
    for (const auto& re : regexFilters_) {
      if (re->Match(data)) {
        hit = true;
        break;
      }
    }
    if (!hit) return false;
  }
  if (!srcFilters_.empty()) {
    if (e.SRC.empty()) return false;
    for (const core::IPNet& n : srcFilters_) {
      if (n.Contains(e.SRC)) return true;
    }
    return false;
  }
  return true;
}

core::Result<std::vector<EntryPtr>> Forwarder::Process(std::vector<EntryPtr> ents) {
  return Process(core::Context::Background(), std::move(ents));
}

core::Result<std::vector<EntryPtr>> Forwarder::Process(const core::Context& ctx, std::vector<EntryPtr> ents) {
  // mtx_ is held for the whole batch; Close fires abrt_ before taking it, so a wait below ends and
  // Close can go on.
  std::lock_guard lk(mtx_);
  if (closed_.load()) return {std::move(ents), {}};
  bool mayWait = !cfg_.Non_Blocking;
  std::vector<entry::Entry> copies;
  copies.reserve(ents.size());
  for (const EntryPtr& e : ents) {
    // Deep copies keep the queued entries apart from anything later processors do to the batch,
    // which is returned as given.
    if (e && filter(*e)) copies.push_back(e->DeepCopy());
  }
  // As much as fits at once, with one wake-up of the sender; then the rest
  // one by one.
  for (size_t i = ch_->TrySendMany(std::span(copies)); i < copies.size(); ++i) {
    entry::Entry& cp = copies[i];
    // Example: with 2 free slots and 5 copies, TrySendMany queues 2 and i starts at 2; each
    // remaining copy takes a slot the sender has freed, or else waits or is counted as dropped.
    if (ch_->TrySend(std::move(cp))) continue;
    // Only blocking mode waits, and only while neither Close nor the caller's context has ended.
    if (mayWait && !abrtCtx_.Done() && !ctx.Done()) {
      bool sent = false;
      core::Select sel;
      sel.Send(*ch_, std::move(cp), [&sent](core::Error err) { sent = !err; }).Done(ctx, [] {}).Done(abrtCtx_, [] {});
      (void)sel.Wait();
      if (sent) continue;
      mayWait = false;  // the caller or Close ended the wait: no more waits in this batch
    }
    dropped_.fetch_add(1);
  }
  return {std::move(ents), {}};
}

// ---- the sender task --------------------------------------------------------------------------

void Forwarder::drop(uint64_t n, const core::Error& why) {
  dropped_.fetch_add(n);
  lg_->Warnf("forwarder to %s dropped an entry: %v", cfg_.Target, why);
}

// Writes the whole buffer, replacing a failed connection until a write succeeds. It returns false
// only when ctx_ ends or a redial or encoder reset fails, with err_ set. A udp message too long
// sets tooLong and returns true, so the sender drops just that entry.
bool Forwarder::writeAll(const std::string& buf, bool& tooLong) {
  tooLong = false;
  std::shared_ptr<core::net::Conn> c;
  {
    std::lock_guard lk(connMtx_);
    c = conn_;
  }
  for (;;) {
    auto [n, err] = c->Write({reinterpret_cast<const uint8_t*>(buf.data()), buf.size()});
    (void)n;
    if (!err) {
      err_ = {};
      return true;
    }
    if (ctx_.Done()) {
      err_ = ctx_.Err();
      return false;
    }
    if (datagram_ && core::Is(err, core::net::ErrMessageTooLong)) {
      tooLong = true;
      err_ = err;
      return true;
    }
    (void)c->Close();  // the connection is given up; its close error adds nothing
    auto [nc, derr] = connectRetry();
    if (derr) {
      err_ = derr;
      return false;
    }
    // The encoder moves to the new connection before that connection is published, and the same
    // buffer is then tried again.
    if (core::Error rerr = enc_->Reset(nc.get())) {
      err_ = rerr;
      return false;
    }
    setConn(nc);
    c = std::move(nc);
  }
}

void Forwarder::routine(std::shared_ptr<core::net::Conn> first) {
  // done_ fires on every return path, and this ends Close's wait on doneCtx_.
  struct signalEnd {
    core::CancelFunc& done;
    ~signalEnd() { done(); }
  } end{done_};
  // Non-blocking mode dials here. connectRetry fails only when ctx_ is cancelled, so in that case
  // the sender ends without having sent anything.
  if (!first) {
    auto [c, err] = connectRetry();
    if (err) {
      err_ = err;
      return;
    }
    first = std::move(c);
  }
  setConn(first);
  // The encoder is bound to the first connection, and writeAll rebinds it on each redial.
  auto enc = newEncoder(cfg_.Format, first.get(), cfg_.Delimiter, tgr_);
  if (!enc) {
    err_ = enc.error();
    return;
  }
  enc_ = std::move(*enc);
  std::vector<entry::Entry> pending;
  std::string buf;
  for (;;) {
    auto [v, rerr] = ch_->Recv(ctx_);
    // A closed channel or a cancelled ctx_ ends the sender with err_ cleared.
    if (rerr || !v) {
      err_ = {};
      return;
    }
    pending.clear();
    pending.push_back(std::move(*v));
    // For streams, up to kMaxWriteEntries - 1 already queued entries join the received one in a
    // single write, for example 1 plus 255; udp handles one entry per datagram.
    if (!datagram_) ch_->TryRecvMany(pending, kMaxWriteEntries - 1);
    buf.clear();
    for (const entry::Entry& e : pending) {
      if (core::Error err = enc_->Append(e, buf)) {
        // An entry that fails to encode is dropped on its own, and the rest of the batch still
        // goes out.
        drop(1, err);
        continue;
      }
      if (!datagram_) continue;
      bool tooLong = false;
      if (!writeAll(buf, tooLong)) return;
      if (tooLong) drop(1, err_);
      buf.clear();
    }
    if (!datagram_ && !buf.empty()) {
      bool tooLong = false;
      if (!writeAll(buf, tooLong)) return;
    }
  }
}

// ---- closing ----------------------------------------------------------------------------------

core::Error Forwarder::Close() {
  if (closed_.exchange(true)) return ErrClosed;
  // Aborting first wakes a Process blocked on a full channel, so it releases mtx_.
  abrt_();
  std::lock_guard lk(mtx_);
  ch_->Close();
  // Timeout is in seconds, with 0 meaning 1; for example, Timeout 5 waits up to 5 s for the sender
  // to end.
  const core::Duration wait = static_cast<core::Duration>(cfg_.Timeout == 0 ? 1 : cfg_.Timeout) * core::Second;
  if (!doneCtx_.WaitFor(wait)) {
    // The sender did not end in time: cancelling ctx_ ends its receives, dials and redial pauses,
    // and closing conn_ interrupts a write that is blocked.
    cf_();
    std::lock_guard clk(connMtx_);
    if (conn_) (void)conn_->Close();  // ends a write in progress; the error of a second close is moot
  }
  if (sender_.joinable()) sender_.join();
  std::lock_guard clk(connMtx_);
  if (conn_) (void)conn_->Close();  // everything sent is sent; a close error changes nothing for the caller
  // err_ is read after the join, so it holds the sender's final value.
  return err_;
}

}  // namespace ingest::processors
