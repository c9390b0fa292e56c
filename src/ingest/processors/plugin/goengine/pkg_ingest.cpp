// Package varnetta/ingest for plugin programs: Go source over natives that
// call package ingest.
#include "ingest/processors/plugin/goengine/pkg_ingest.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/context.h"
#include "core/io.h"
#include "gointerp/lib/util.h"
#include "gointerp/runtime/ops.h"
#include "gointerp/runtime/sched.h"
#include "ingest/api.h"
#include "ingest/auth.h"
#include "ingest/human.h"
#include "ingest/ingest_connection.h"
#include "ingest/logger.h"
#include "ingest/muxer.h"
#include "ingest/muxer_tags.h"
#include "ingest/processors/plugin/goengine/entries.h"
#include "ingest/simple.h"
#include "ingest/state.h"
#include "ingest/tags.h"

namespace ingest::processors::plugin::goengine {

namespace {

namespace rt = gointerp::runtime;
using gointerp::lib::ByteSlice;
using gointerp::lib::SetBytes;
using gointerp::lib::SetStr;
using gointerp::lib::SetStrs;
using gointerp::lib::Str;
using rt::Slot;
using rt::Task;

constexpr std::string_view kIngestSource =
#include "ingest/processors/plugin/goengine/pkg_ingest_source.inc"
    ;

// The error values a native names by number, in the order of the source's
// errTable.
const core::Error* const kErrTable[] = {
    &ErrAllConnsDown,
    &ErrBadTagCharacter,
    &ErrConnectionTimeout,
    &ErrEmptyAuth,
    &ErrEmptyConfigBlock,
    &ErrEmptyTag,
    &ErrFailedAuth,
    &ErrFailedParseLocalIP,
    &ErrFailedTagNegotiation,
    &ErrForbiddenTag,
    &ErrInvalidAuthVersion,
    &ErrInvalidBuffer,
    &ErrInvalidCerts,
    &ErrInvalidConnectionType,
    &ErrInvalidCount,
    &ErrInvalidEntry,
    &ErrInvalidIngestStateHeader,
    &ErrInvalidStateResponseLen,
    &ErrInvalidTagRequestLen,
    &ErrInvalidTagResponseLen,
    &ErrInvalidTenantName,
    &ErrMalformedDestination,
    &ErrNilChallengeResponse,
    &ErrNoTargets,
    &ErrNotReady,
    &ErrNotRunning,
    &ErrOversizedConfigBlock,
    &ErrOversizedEntry,
    &ErrOversizedTag,
    &ErrShortRead,
    &ErrShortWrite,
    &ErrTagMapInvalid,
    &ErrTagNotFound,
    &ErrTenantAuthUnsupported,
    &ErrTimeout,
    &ErrUnderFill,
    &ErrWriteTimeout,
};

// Writes `err` as (text string, number int) at `res`: 0 for an error that
// carries none of the table's values, and the empty text for none.
void IngErr(Task* t, Slot* res, const core::Error& err) {
  res[3].i = 0;
  if (!err) {
    SetStr(t, res, "");
    return;
  }
  SetStr(t, res, err.Message());
  for (size_t i = 0; i < std::size(kErrTable); ++i) {
    if (core::Is(err, *kErrTable[i])) {
      res[3].i = static_cast<int64_t>(i + 1);
      return;
    }
  }
}

std::vector<std::string> Strs(const Slot* s) {
  const auto* e = static_cast<const Slot*>(s[0].cp);
  std::vector<std::string> out;
  for (uint64_t i = 0; i < s[1].u; ++i) out.emplace_back(Str(e + 3 * i));
  return out;
}

bool Stopping(Task* t) { return (t->sched.attn.load() & (rt::kAttnCancel | rt::kAttnExit)) != 0; }

// A context that ends when the program is cancelled or ends, for the
// muxer's waits (run without the program lock). A watcher polls the
// program's flags until the wait is over.
class StopContext {
 public:
  explicit StopContext(Task* t) {
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    ctx_ = ctx;
    cancel_ = cancel;
    watcher_ = std::thread([this, t] {
      std::unique_lock l(m_);
      while (!done_) {
        if (Stopping(t)) {
          cancel_();
          return;
        }
        cv_.wait_for(l, std::chrono::milliseconds(20));
      }
    });
  }
  ~StopContext() {
    {
      std::lock_guard l(m_);
      done_ = true;
    }
    cv_.notify_all();
    watcher_.join();
    cancel_();
  }
  StopContext(const StopContext&) = delete;
  StopContext& operator=(const StopContext&) = delete;
  const core::Context& ctx() const { return ctx_; }

 private:
  core::Context ctx_;
  core::CancelFunc cancel_;
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread watcher_;
};

// ---- natives ----

void CmdString(Task* t, Slot* a, Slot* res, const void*) {
  SetStr(t, res, IngestCommand(static_cast<uint32_t>(a[0].u)).String());
}

void CheckTagN(Task* t, Slot* a, Slot* res, const void*) { IngErr(t, res, CheckTag(Str(a))); }

void RemapTagN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = RemapTag(Str(a), static_cast<char32_t>(a[3].i));
  SetStr(t, res, r.err ? std::string_view() : std::string_view(r.value));
  IngErr(t, res + 3, r.err);
}

void Human(Task* t, Slot* a, Slot* res, const void*) {
  uint64_t b = a[1].u;
  core::Duration d = a[2].i;
  std::string s;
  switch (a[0].i) {
    case 0:
      s = HumanSize(b);
      break;
    case 1:
      s = HumanRate(b, d);
      break;
    case 2:
      s = HumanLineRate(b, d);
      break;
    case 3:
      s = HumanEntryRate(b, d);
      break;
    default:
      s = HumanCount(b);
      break;
  }
  SetStr(t, res, s);
}

AuthHash HashOf(const Slot* s) {
  AuthHash h{};
  std::string_view b = Str(s);
  std::memcpy(h.data(), b.data(), std::min(b.size(), h.size()));
  return h;
}

template <size_t N>
void CopyTo(std::array<uint8_t, N>& dst, std::string_view b) {
  dst.fill(0);
  std::memcpy(dst.data(), b.data(), std::min(b.size(), N));
}

std::string_view View(const uint8_t* p, size_t n) { return {reinterpret_cast<const char*>(p), n}; }

void GenAuthHashN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = GenAuthHash(Str(a));
  SetStr(t, res, r.err ? std::string_view() : View(r.value.data(), r.value.size()));
  IngErr(t, res + 3, r.err);
}

void NewChallengeN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = NewChallenge(HashOf(a));
  res[0].i = r.value.Iterate;
  SetStr(t, res + 1, View(r.value.RandChallenge.data(), r.value.RandChallenge.size()));
  res[4].i = r.value.Version;
  IngErr(t, res + 5, r.err);
}

Challenge ChallengeOf(const Slot* a) {
  Challenge ch;
  ch.Iterate = static_cast<uint16_t>(a[0].i);
  CopyTo(ch.RandChallenge, Str(a + 1));
  ch.Version = static_cast<uint16_t>(a[4].i);
  return ch;
}

void GenerateResponseN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = GenerateResponse(HashOf(a), ChallengeOf(a + 3));
  SetStr(t, res, View(r.value.Response.data(), r.value.Response.size()));
  res[3].i = r.value.Version;
  SetStr(t, res + 4, r.value.Tenant);
  IngErr(t, res + 7, r.err);
}

void VerifyResponseN(Task* t, Slot* a, Slot* res, const void*) {
  ChallengeResponse cr;
  CopyTo(cr.Response, Str(a + 8));
  cr.Version = static_cast<uint16_t>(a[11].i);
  cr.Tenant = std::string(Str(a + 12));
  IngErr(t, res, VerifyResponse(HashOf(a), ChallengeOf(a + 3), cr));
}

void ParseCompressionN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = ParseCompression(Str(a));
  res[0].u = r.value.value;
  IngErr(t, res + 1, r.err);
}

void VersionText(Task* t, Slot*, Slot* res, const void*) {
  core::BufferWriter w;
  (void)PrintVersion(w);
  SetStr(t, res, View(w.bytes().data(), w.bytes().size()));
}

// ---- muxers ----

IngestOwner* OwnerOf(const void* data) { return static_cast<IngestOwner*>(const_cast<void*>(data)); }

void NewMuxerN(Task* t, Slot* a, Slot* res, const void* data) {
  MuxerConfig c;
  std::vector<std::string> addrs = Strs(a), tenants = Strs(a + 4), secrets = Strs(a + 8);
  for (size_t i = 0; i < addrs.size(); ++i) c.Destinations.push_back({addrs[i], tenants[i], secrets[i]});
  c.Tags = Strs(a + 12);
  std::vector<std::string> s = Strs(a + 16);
  s.resize(9);
  c.PublicKey = s[0];
  c.PrivateKey = s[1];
  c.CachePath = s[2];
  c.CacheMode = s[3];
  c.LogLevel = s[4];
  c.IngesterName = s[5];
  c.IngesterVersion = s[6];
  c.IngesterUUID = s[7];
  c.IngesterLabel = s[8];
  c.Enable_Compression = a[20].u != 0;
  c.VerifyCert = a[21].u != 0;
  c.CacheDepth = a[22].i;
  c.CacheSize = a[23].i;
  c.RateLimitBps = a[24].i;
  std::string_view src = ByteSlice(a + 25);
  if (src.size() == 4 || src.size() == 16) {
    c.LogSourceOverride = core::IP::FromBytes(std::span(reinterpret_cast<const uint8_t*>(src.data()), src.size()));
  }
  c.MinVersion = static_cast<uint16_t>(a[29].i);
  c.MaxEntrySize = a[30].i;
  auto r = NewMuxer(c);
  res[0].u = r.err ? 0 : OwnerOf(data)->Add(r.value);
  IngErr(t, res + 1, r.err);
}

MuxerPtr Mux(const void* data, const Slot& h) { return OwnerOf(data)->Get(h.u); }

// Runs `f` (a muxer call) for the muxer of handle `h`, or gives
// ErrNotRunning for a handle the program does not hold.
template <class F>
void WithMux(Task* t, const void* data, const Slot& h, Slot* err, F f) {
  MuxerPtr m = Mux(data, h);
  if (m == nullptr) {
    IngErr(t, err, ErrNotRunning);
    return;
  }
  f(*m);
}

void MuxStart(Task* t, Slot* a, Slot* res, const void* data) {
  WithMux(t, data, a[0], res, [&](IngestMuxer& m) { IngErr(t, res, m.Start()); });
}

void MuxClose(Task* t, Slot* a, Slot* res, const void* data) {
  MuxerPtr m = Mux(data, a[0]);
  if (m == nullptr) {
    IngErr(t, res, {});
    return;
  }
  core::Error err;
  {
    rt::Sched::Blocking unlocked(t);
    err = m->Close();
  }
  IngErr(t, res, err);
}

void MuxCount(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].i = 0;
  WithMux(t, data, a[0], res + 1, [&](IngestMuxer& m) {
    core::Result<int> r = a[1].i == 0 ? m.Hot() : a[1].i == 1 ? m.Dead() : m.Size();
    res[0].i = r.value;
    IngErr(t, res + 1, r.err);
  });
}

void MuxWillBlock(Task*, Slot* a, Slot* res, const void* data) {
  MuxerPtr m = Mux(data, a[0]);
  res[0].u = m != nullptr && m->WillBlock() ? 1 : 0;
}

void MuxNegotiate(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  WithMux(t, data, a[0], res + 1, [&](IngestMuxer& m) {
    auto r = m.NegotiateTag(Str(a + 1));
    res[0].u = r.value;
    IngErr(t, res + 1, r.err);
  });
}

void MuxGetTag(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  WithMux(t, data, a[0], res + 1, [&](IngestMuxer& m) {
    auto r = m.GetTag(Str(a + 1));
    res[0].u = r.value;
    IngErr(t, res + 1, r.err);
  });
}

void MuxLookup(Task* t, Slot* a, Slot* res, const void* data) {
  MuxerPtr m = Mux(data, a[0]);
  std::pair<std::string, bool> r;
  if (m != nullptr) r = m->LookupTag(static_cast<entry::EntryTag>(a[1].u));
  SetStr(t, res, r.first);
  res[3].u = r.second ? 1 : 0;
}

void MuxKnown(Task* t, Slot* a, Slot* res, const void* data) {
  MuxerPtr m = Mux(data, a[0]);
  SetStrs(t, res, m == nullptr ? std::vector<std::string>() : m->KnownTags());
}

// muxWrite(h, batch, proto, timeout): the entries are the muxer's copies,
// made under the lock; the write waits without it.
void MuxWrite(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner* own = OwnerOf(data);
  MuxerPtr m = own->Get(a[0].u);
  if (m == nullptr) {
    IngErr(t, res, ErrNotRunning);
    return;
  }
  auto layout = own->Layout(static_cast<const rt::TypeDesc*>(a[5].cp));
  if (!layout) {
    IngErr(t, res, layout.error());
    return;
  }
  std::vector<EntryPtr> ents = TakeNew(**layout, own->lists(), a + 1);
  int64_t timeout = a[7].i;
  core::Error err;
  {
    rt::Sched::Blocking unlocked(t);
    if (timeout < 0) {
      StopContext sc(t);
      err = m->WriteBatchContext(sc.ctx(), std::move(ents));
    } else {
      // Without a context of its own: a timed write per entry, in slices
      // that let a stopping program go.
      auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(timeout);
      for (EntryPtr& e : ents) {
        for (;;) {
          auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - std::chrono::steady_clock::now());
          core::Duration slice = std::clamp<int64_t>(left.count(), 0, 100 * core::Millisecond);
          err = m->WriteEntryTimeout(e, slice);
          if (err != ErrWriteTimeout || left.count() <= slice || Stopping(t)) break;
        }
        if (err) break;
      }
    }
  }
  IngErr(t, res, err);
}

// muxWait(h, which, timeout): Sync (0) or WaitForHot (1).
void MuxWait(Task* t, Slot* a, Slot* res, const void* data) {
  MuxerPtr m = Mux(data, a[0]);
  if (m == nullptr) {
    IngErr(t, res, ErrNotRunning);
    return;
  }
  core::Error err;
  {
    rt::Sched::Blocking unlocked(t);
    StopContext sc(t);
    err = a[1].i == 0 ? m->SyncContext(sc.ctx(), a[2].i) : m->WaitForHotContext(sc.ctx(), a[2].i);
  }
  IngErr(t, res, err);
}

void MuxSourceIP(Task* t, Slot* a, Slot* res, const void* data) {
  std::string ip;
  core::Error err = ErrNotRunning;
  if (MuxerPtr m = Mux(data, a[0])) {
    auto r = m->SourceIP();
    err = r.err;
    if (!err) {
      auto b = r.value.span();
      ip.assign(reinterpret_cast<const char*>(b.data()), b.size());
    }
  }
  SetBytes(t, res, ip);
  IngErr(t, res + 4, err);
}

void MuxEntryCount(Task*, Slot* a, Slot* res, const void* data) {
  MuxerPtr m = Mux(data, a[0]);
  res[0].u = m == nullptr ? 0 : m->EntryCount();
}

void MuxErrors(Task* t, Slot* a, Slot* res, const void* data) {
  std::vector<TargetError> errs;
  if (MuxerPtr m = Mux(data, a[0])) errs = m->Errors();
  std::vector<std::string> addrs, msgs;
  rt::Object* codes = t->heap.NewData(t->types.Basic(rt::Kind::Int), errs.size());
  for (size_t i = 0; i < errs.size(); ++i) {
    addrs.push_back(errs[i].Address);
    msgs.push_back(errs[i].Error ? errs[i].Error.Message() : std::string());
    Slot e[4];
    IngErr(t, e, errs[i].Error);
    rt::ReleaseValue(t->types.Basic(rt::Kind::String), e);
    codes->slots()[i].i = e[3].i;
  }
  SetStrs(t, res, addrs);
  SetStrs(t, res + 4, msgs);
  res[8].p = codes->slots();
  res[9].u = errs.size();
  res[10].u = errs.size();
  res[11].p = codes;
}

// ---- connections ----

void ConnectionTypeN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = ConnectionType(Str(a));
  SetStr(t, res, r.value.scheme);
  SetStr(t, res + 3, r.value.address);
  IngErr(t, res + 6, r.err);
}

// connNew(kind, target, secret, auth, tags, pub, priv, verify)
void ConnNew(Task* t, Slot* a, Slot* res, const void* data) {
  std::string target(Str(a + 1)), secret(Str(a + 4)), pub(Str(a + 14)), priv(Str(a + 17));
  AuthHash auth = HashOf(a + 7);
  std::vector<std::string> tags = Strs(a + 10);
  bool verify = a[20].u != 0;
  core::Result<std::shared_ptr<IngestConnection>> r;
  {
    rt::Sched::Blocking unlocked(t);
    switch (a[0].i) {
      case 0:
        r = InitializeConnection(target, secret, tags, pub, priv, verify);
        break;
      case 1:
        r = NewTCPConnection(target, auth, tags);
        break;
      case 2: {
        TLSCerts certs;
        if (!pub.empty() && !priv.empty()) certs.Cert = TLSCerts::KeyPair{pub, priv};
        r = NewTLSConnection(target, auth, certs, verify, tags);
        break;
      }
      default:
        r = NewPipeConnection(target, auth, tags);
        break;
    }
  }
  res[0].u = r.err ? 0 : OwnerOf(data)->AddConn(r.value);
  IngErr(t, res + 1, r.err);
}

std::shared_ptr<IngestConnection> Conn(const void* data, const Slot& h) { return OwnerOf(data)->GetConn(h.u); }

// connWrite(h, batch, proto, mode): WriteEntry (0), WriteEntrySync (1),
// WriteBatchEntry (2).
void ConnWrite(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner* own = OwnerOf(data);
  auto c = own->GetConn(a[0].u);
  if (c == nullptr) {
    IngErr(t, res, ErrNotRunning);
    return;
  }
  auto layout = own->Layout(static_cast<const rt::TypeDesc*>(a[5].cp));
  if (!layout) {
    IngErr(t, res, layout.error());
    return;
  }
  std::vector<EntryPtr> ents = TakeNew(**layout, own->lists(), a + 1);
  core::Error err;
  {
    rt::Sched::Blocking unlocked(t);
    if (a[7].i == 2) {
      err = c->WriteBatchEntry(ents);
    } else {
      for (const EntryPtr& e : ents) {
        err = a[7].i == 1 ? c->WriteEntrySync(e) : c->WriteEntry(e);
        if (err) break;
      }
    }
  }
  IngErr(t, res, err);
}

void ConnGetTag(Task*, Slot* a, Slot* res, const void* data) {
  std::optional<entry::EntryTag> tag;
  if (auto c = Conn(data, a[0])) tag = c->GetTag(Str(a + 1));
  res[0].u = tag.value_or(0);
  res[1].u = tag.has_value() ? 1 : 0;
}

void ConnNegotiate(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  auto c = Conn(data, a[0]);
  if (c == nullptr) {
    IngErr(t, res + 1, ErrNotRunning);
    return;
  }
  core::Result<entry::EntryTag> r;
  {
    rt::Sched::Blocking unlocked(t);
    r = c->NegotiateTag(Str(a + 1));
  }
  res[0].u = r.value;
  IngErr(t, res + 1, r.err);
}

// connOp(h, op): Sync (0), Close (1).
void ConnOp(Task* t, Slot* a, Slot* res, const void* data) {
  auto c = Conn(data, a[0]);
  if (c == nullptr) {
    IngErr(t, res, ErrNotRunning);
    return;
  }
  core::Error err;
  {
    rt::Sched::Blocking unlocked(t);
    err = a[1].i == 0 ? c->Sync() : c->Close();
  }
  IngErr(t, res, err);
}

void ConnIdentify(Task* t, Slot* a, Slot* res, const void* data) {
  auto c = Conn(data, a[0]);
  if (c == nullptr) {
    IngErr(t, res, ErrNotRunning);
    return;
  }
  std::string name(Str(a + 1)), version(Str(a + 4)), id(Str(a + 7));
  core::Error err;
  {
    rt::Sched::Blocking unlocked(t);
    err = c->IdentifyIngester(name, version, id);
  }
  IngErr(t, res, err);
}

void ConnIngestOK(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  auto c = Conn(data, a[0]);
  if (c == nullptr) {
    IngErr(t, res + 1, ErrNotRunning);
    return;
  }
  core::Result<bool> r;
  {
    rt::Sched::Blocking unlocked(t);
    r = c->IngestOK();
  }
  res[0].u = r.value ? 1 : 0;
  IngErr(t, res + 1, r.err);
}

void ConnRunning(Task*, Slot* a, Slot* res, const void* data) {
  auto c = Conn(data, a[0]);
  res[0].u = c != nullptr && c->Running() ? 1 : 0;
}

void ConnSource(Task* t, Slot* a, Slot* res, const void* data) {
  std::string ip;
  core::Error err = ErrNotRunning;
  if (auto c = Conn(data, a[0])) {
    auto r = c->Source();
    err = r.err;
    if (!err) {
      auto b = r.value.span();
      ip.assign(reinterpret_cast<const char*>(b.data()), b.size());
    }
  }
  SetBytes(t, res, ip);
  IngErr(t, res + 4, err);
}

void ConnString(Task* t, Slot* a, Slot* res, const void* data) {
  auto c = Conn(data, a[0]);
  SetStr(t, res, String(c.get()));
}

void SecureSeedN(Task* t, Slot*, Slot* res, const void*) {
  auto r = SecureSeed();
  res[0].i = r.value;
  IngErr(t, res + 1, r.err);
}

}  // namespace

IngestOwner::~IngestOwner() { CloseAll(); }

uint64_t IngestOwner::Add(MuxerPtr m) {
  std::lock_guard l(mu_);
  muxers_.push_back(std::move(m));
  return muxers_.size();
}

MuxerPtr IngestOwner::Get(uint64_t h) const {
  std::lock_guard l(mu_);
  if (h == 0 || h > muxers_.size()) return nullptr;
  return muxers_[h - 1];
}

uint64_t IngestOwner::AddConn(std::shared_ptr<IngestConnection> c) {
  std::lock_guard l(mu_);
  conns_.push_back(std::move(c));
  return conns_.size();
}

std::shared_ptr<IngestConnection> IngestOwner::GetConn(uint64_t h) const {
  std::lock_guard l(mu_);
  if (h == 0 || h > conns_.size()) return nullptr;
  return conns_[h - 1];
}

void IngestOwner::CloseAll() {
  std::vector<MuxerPtr> ms;
  std::vector<std::shared_ptr<IngestConnection>> cs;
  {
    std::lock_guard l(mu_);
    ms = muxers_;
    cs = conns_;
  }
  for (const MuxerPtr& m : ms) (void)m->Close();
  for (const auto& c : cs) (void)c->Close();
}

std::expected<const EntryLayout*, core::Error> IngestOwner::Layout(const rt::TypeDesc* batch) {
  if (!layout_ || layout_->batch != batch) {
    auto l = EntryLayout::From(batch);
    if (!l) return std::unexpected(l.error());
    layout_ = *l;
  }
  return &*layout_;
}

gointerp::native::Package IngestPackage(IngestOwner* owner) {
  const void* d = owner;
  return gointerp::native::Package{std::string(kIngestPath),
                                   std::string(kIngestSource),
                                   {
                                       {"cmdString", CmdString, 1, 3},
                                       {"checkTag", CheckTagN, 3, 4},
                                       {"remapTag", RemapTagN, 4, 7},
                                       {"human", Human, 3, 3},
                                       {"genAuthHash", GenAuthHashN, 3, 7},
                                       {"newChallenge", NewChallengeN, 3, 9},
                                       {"generateResponse", GenerateResponseN, 8, 11},
                                       {"verifyResponse", VerifyResponseN, 15, 4},
                                       {"parseCompression", ParseCompressionN, 3, 5},
                                       {"versionText", VersionText, 0, 3},
                                       {"newMuxer", NewMuxerN, 31, 5, d},
                                       {"muxStart", MuxStart, 1, 4, d},
                                       {"muxClose", MuxClose, 1, 4, d},
                                       {"muxCount", MuxCount, 2, 5, d},
                                       {"muxWillBlock", MuxWillBlock, 1, 1, d},
                                       {"muxNegotiate", MuxNegotiate, 4, 5, d},
                                       {"muxLookup", MuxLookup, 2, 4, d},
                                       {"muxKnown", MuxKnown, 1, 4, d},
                                       {"muxGetTag", MuxGetTag, 4, 5, d},
                                       {"muxWrite", MuxWrite, 8, 4, d},
                                       {"muxWait", MuxWait, 3, 4, d},
                                       {"muxSourceIP", MuxSourceIP, 1, 8, d},
                                       {"muxEntryCount", MuxEntryCount, 1, 1, d},
                                       {"muxErrors", MuxErrors, 1, 12, d},
                                       {"connectionType", ConnectionTypeN, 3, 10},
                                       {"connNew", ConnNew, 21, 5, d},
                                       {"connWrite", ConnWrite, 8, 4, d},
                                       {"connGetTag", ConnGetTag, 4, 2, d},
                                       {"connNegotiate", ConnNegotiate, 4, 5, d},
                                       {"connOp", ConnOp, 2, 4, d},
                                       {"connIdentify", ConnIdentify, 10, 4, d},
                                       {"connIngestOK", ConnIngestOK, 1, 5, d},
                                       {"connRunning", ConnRunning, 1, 1, d},
                                       {"connSource", ConnSource, 1, 8, d},
                                       {"connString", ConnString, 1, 3, d},
                                       {"secureSeed", SecureSeedN, 0, 5},
                                   }};
}

}  // namespace ingest::processors::plugin::goengine
