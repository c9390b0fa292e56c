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
#include "gointerp/lib/net.h"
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

// The Go side of the package, compiled into this constant. Its bodiless functions are bound by
// name to the natives that IngestPackage registers.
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
  // The number slot is cleared first, so a nil error yields ("", 0) and an error matching no entry
  // yields its text with 0. A match writes its 1-based place, so an error that core::Is matches to
  // ErrNotReady gives 25.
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

// Slot 0 of the slice holds the element array and slot 1 the length. Each string element takes
// three slots, so element i starts at slot 3*i.
std::vector<std::string> Strs(const Slot* s) {
  const auto* e = static_cast<const Slot*>(s[0].cp);
  std::vector<std::string> out;
  for (uint64_t i = 0; i < s[1].u; ++i) out.emplace_back(Str(e + 3 * i));
  return out;
}

// True once the scheduler's attention flags carry cancel or exit. The flags are read with load(),
// so this can be polled from threads that do not hold the program lock.
bool Stopping(Task* t) { return (t->sched.attn.load() & (rt::kAttnCancel | rt::kAttnExit)) != 0; }

// A context that ends when the program is cancelled or ends, for the
// muxer's waits (run without the program lock). A watcher polls the
// program's flags until the wait is over.
class StopContext {
 public:
  // The context is a cancellable child of Background. The watcher starts at once, checks the flags
  // about every 20 ms, and cancels the context and quits as soon as the program stops.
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
        // wait_for releases m_ while it sleeps, so the destructor can take the lock, set done_ and
        // wake the watcher without waiting out the 20 ms.
        cv_.wait_for(l, std::chrono::milliseconds(20));
      }
    });
  }
  // done_ is set under the lock before the notify, so the watcher cannot miss the wake-up. The
  // join must finish before the members go, because the thread uses this object.
  ~StopContext() {
    {
      std::lock_guard l(m_);
      done_ = true;
    }
    cv_.notify_all();
    watcher_.join();
    // Cancelling after the join ends the context with the wait, whether or not the watcher already
    // cancelled it.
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
  // The command value is cut to 32 bits before it is named.
  SetStr(t, res, IngestCommand(static_cast<uint32_t>(a[0].u)).String());
}

void CheckTagN(Task* t, Slot* a, Slot* res, const void*) { IngErr(t, res, CheckTag(Str(a))); }

void RemapTagN(Task* t, Slot* a, Slot* res, const void*) {
  // The replacement rune follows the tag string's three slots. On error the result text is empty
  // and the error pair after it carries the failure.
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
  // Copies at most the hash's size from the text. A shorter text leaves the rest zero and a longer
  // one is cut, so a 10-byte text fills only the first 10 bytes.
  std::memcpy(h.data(), b.data(), std::min(b.size(), h.size()));
  return h;
}

template <size_t N>
void CopyTo(std::array<uint8_t, N>& dst, std::string_view b) {
  // The array is zeroed first so a short text leaves no stale bytes; as in HashOf, longer input is
  // cut at N.
  dst.fill(0);
  std::memcpy(dst.data(), b.data(), std::min(b.size(), N));
}

std::string_view View(const uint8_t* p, size_t n) { return {reinterpret_cast<const char*>(p), n}; }

void GenAuthHashN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = GenAuthHash(Str(a));
  // The hash goes back as a string of its raw bytes, and the string is empty on error.
  SetStr(t, res, r.err ? std::string_view() : View(r.value.data(), r.value.size()));
  IngErr(t, res + 3, r.err);
}

void NewChallengeN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = NewChallenge(HashOf(a));
  // Results are the iteration count, the challenge bytes as a three-slot string, the version at
  // slot 4 and the error pair from slot 5, nine slots as registered.
  res[0].i = r.value.Iterate;
  SetStr(t, res + 1, View(r.value.RandChallenge.data(), r.value.RandChallenge.size()));
  res[4].i = r.value.Version;
  IngErr(t, res + 5, r.err);
}

// Reads the five slots NewChallengeN writes, in the same order, so a challenge passes through the
// program unchanged. The only exception is a challenge text of the wrong length, which CopyTo pads
// or cuts.
Challenge ChallengeOf(const Slot* a) {
  Challenge ch;
  ch.Iterate = static_cast<uint16_t>(a[0].i);
  CopyTo(ch.RandChallenge, Str(a + 1));
  ch.Version = static_cast<uint16_t>(a[4].i);
  return ch;
}

void GenerateResponseN(Task* t, Slot* a, Slot* res, const void*) {
  // The hash string takes slots 0 to 2 and the challenge starts at slot 3. Results are the
  // response bytes, the version, the tenant and the error pair at slot 7.
  auto r = GenerateResponse(HashOf(a), ChallengeOf(a + 3));
  SetStr(t, res, View(r.value.Response.data(), r.value.Response.size()));
  res[3].i = r.value.Version;
  SetStr(t, res + 4, r.value.Tenant);
  IngErr(t, res + 7, r.err);
}

void VerifyResponseN(Task* t, Slot* a, Slot* res, const void*) {
  ChallengeResponse cr;
  // The response fields follow the hash (3 slots) and the challenge (5 slots): the response text
  // at 8, the version at 11 and the tenant at 12, fifteen slots in all.
  CopyTo(cr.Response, Str(a + 8));
  cr.Version = static_cast<uint16_t>(a[11].i);
  cr.Tenant = std::string(Str(a + 12));
  IngErr(t, res, VerifyResponse(HashOf(a), ChallengeOf(a + 3), cr));
}

void ParseCompressionN(Task* t, Slot* a, Slot* res, const void*) {
  auto r = ParseCompression(Str(a));
  // The compression choice is written as its underlying number, with the error pair after it.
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

// Builds a MuxerConfig from 31 slots. Five string lists come first: addresses, tenants and secrets
// by position, then the tags and nine settings. Five single values sit at 20 to 24, the log source
// bytes at 25, and two numbers at 29 and 30.
void NewMuxerN(Task* t, Slot* a, Slot* res, const void* data) {
  MuxerConfig c;
  std::vector<std::string> addrs = Strs(a), tenants = Strs(a + 4), secrets = Strs(a + 8);
  // Each destination takes the entries at the same place in the three lists, so the tenant and
  // secret lists must be at least as long as the address list.
  for (size_t i = 0; i < addrs.size(); ++i) c.Destinations.push_back({addrs[i], tenants[i], secrets[i]});
  c.Tags = Strs(a + 12);
  std::vector<std::string> s = Strs(a + 16);
  // Padding to nine gives any missing settings an empty value, and entries beyond nine are
  // ignored.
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
  // Only a 4- or 16-byte address sets the override. An empty slice or any other length leaves it
  // unset.
  if (src.size() == 4 || src.size() == 16) {
    c.LogSourceOverride = core::IP::FromBytes(std::span(reinterpret_cast<const uint8_t*>(src.data()), src.size()));
  }
  c.MinVersion = static_cast<uint16_t>(a[29].i);
  c.MaxEntrySize = a[30].i;
  auto r = NewMuxer(c);
  // Handle 0 means failure; a working muxer gets the 1-based handle from IngestOwner::Add.
  res[0].u = r.err ? 0 : OwnerOf(data)->Add(r.value);
  IngErr(t, res + 1, r.err);
}

MuxerPtr Mux(const void* data, const Slot& h) { return OwnerOf(data)->Get(h.u); }

// Runs `f` (a muxer call) for the muxer of handle `h`, or gives
// ErrNotRunning for a handle the program does not hold.
template <class F>
void WithMux(Task* t, const void* data, const Slot& h, Slot* err, F f) {
  // Get returns null for 0 and for any handle the owner never gave out, so a stale or made-up
  // number ends as ErrNotRunning.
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
    // An unknown handle closes nothing and reports no error. Close itself runs in a Blocking
    // scope, outside the program lock, because it may wait.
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
    // The second argument picks the count: 0 hot, 1 dead and any other value the total size.
    core::Result<int> r = a[1].i == 0 ? m.Hot() : a[1].i == 1 ? m.Dead() : m.Size();
    res[0].i = r.value;
    IngErr(t, res + 1, r.err);
  });
}

void MuxWillBlock(Task*, Slot* a, Slot* res, const void* data) {
  MuxerPtr m = Mux(data, a[0]);
  // An unknown handle reads as not blocking.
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
  // An unknown handle leaves the empty name and false.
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
  // The batch type's descriptor at slot 5 selects the entry layout, which the owner caches per
  // type. The batch itself starts at slot 1 and is converted before the lock is released.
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
    // A negative timeout waits until the batch is written or the program stops; StopContext turns
    // a stop into cancellation of the context.
    if (timeout < 0) {
      StopContext sc(t);
      err = m->WriteBatchContext(sc.ctx(), std::move(ents));
    } else {
      // Without a context of its own: a timed write per entry, in slices
      // that let a stopping program go.
      auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(timeout);
      // Take a 250 ms timeout on an entry that cannot be written: it tries 100 ms, then 100 ms,
      // then the remaining 50 ms, and ends with ErrWriteTimeout. A zero or elapsed deadline gives
      // one attempt with a zero slice.
      for (EntryPtr& e : ents) {
        for (;;) {
          auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - std::chrono::steady_clock::now());
          core::Duration slice = std::clamp<int64_t>(left.count(), 0, 100 * core::Millisecond);
          err = m->WriteEntryTimeout(e, slice);
          // Only a time-out is retried, and only while more time remains than this slice and the
          // program is not stopping. Any other result ends the entry.
          if (err != ErrWriteTimeout || left.count() <= slice || Stopping(t)) break;
        }
        // The first failure abandons the rest of the batch.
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
    // The second argument chooses Sync (0) or WaitForHot (any other value), and the third is the
    // duration both take alongside the stop context.
    err = a[1].i == 0 ? m->SyncContext(sc.ctx(), a[2].i) : m->WaitForHotContext(sc.ctx(), a[2].i);
  }
  IngErr(t, res, err);
}

void MuxSourceIP(Task* t, Slot* a, Slot* res, const void* data) {
  std::string ip;
  core::Error err = ErrNotRunning;
  // Without a muxer the result is an empty byte slice with ErrNotRunning. Otherwise the source
  // address goes back as its raw bytes.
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
  // An unknown handle counts 0.
  res[0].u = m == nullptr ? 0 : m->EntryCount();
}

void MuxErrors(Task* t, Slot* a, Slot* res, const void* data) {
  std::vector<TargetError> errs;
  if (MuxerPtr m = Mux(data, a[0])) errs = m->Errors();
  std::vector<std::string> addrs, msgs;
  // Three parallel results: addresses, messages (empty for a nil error) and an int slice of table
  // numbers. The int slice is built on the program heap with one element per target error.
  rt::Object* codes = t->heap.NewData(t->types.Basic(rt::Kind::Int), errs.size());
  for (size_t i = 0; i < errs.size(); ++i) {
    addrs.push_back(errs[i].Address);
    msgs.push_back(errs[i].Error ? errs[i].Error.Message() : std::string());
    Slot e[4];
    // IngErr runs into a scratch area only for its number. The text it made there is released at
    // once so no reference stays behind.
    IngErr(t, e, errs[i].Error);
    rt::ReleaseValue(t->types.Basic(rt::Kind::String), e);
    codes->slots()[i].i = e[3].i;
  }
  SetStrs(t, res, addrs);
  SetStrs(t, res + 4, msgs);
  // The slice is laid out by hand: data pointer, length, capacity, then the heap object that holds
  // the data.
  res[8].p = codes->slots();
  res[9].u = errs.size();
  res[10].u = errs.size();
  res[11].p = codes;
}

// ---- connections ----

void ConnectionTypeN(Task* t, Slot* a, Slot* res, const void*) {
  // Results are the scheme string, the address string and the error pair from slot 6, ten slots.
  auto r = ConnectionType(Str(a));
  SetStr(t, res, r.value.scheme);
  SetStr(t, res + 3, r.value.address);
  IngErr(t, res + 6, r.err);
}

// connNew(kind, target, secret, auth, tags, pub, priv, verify)
void ConnNew(Task* t, Slot* a, Slot* res, const void* data) {
  // Arguments are the kind, the target at 1, the secret at 4, the auth hash text at 7, the tags at
  // 10, the key texts at 14 and 17, and the verify flag at 20. Everything is copied out before the
  // Blocking scope releases the lock.
  std::string target(Str(a + 1)), secret(Str(a + 4)), pub(Str(a + 14)), priv(Str(a + 17));
  AuthHash auth = HashOf(a + 7);
  std::vector<std::string> tags = Strs(a + 10);
  bool verify = a[20].u != 0;
  core::Result<std::shared_ptr<IngestConnection>> r;
  {
    rt::Sched::Blocking unlocked(t);
    // Kind 0 builds the connection from the target, secret and keys; 1 makes TCP, 2 makes TLS and
    // any other value a pipe.
    switch (a[0].i) {
      case 0:
        r = InitializeConnection(target, secret, tags, pub, priv, verify);
        break;
      case 1:
        r = NewTCPConnection(target, auth, tags);
        break;
      case 2: {
        TLSCerts certs;
        // A client key pair is set only when both key texts are given.
        if (!pub.empty() && !priv.empty()) certs.Cert = TLSCerts::KeyPair{pub, priv};
        r = NewTLSConnection(target, auth, certs, verify, tags);
        break;
      }
      default:
        r = NewPipeConnection(target, auth, tags);
        break;
    }
  }
  // As with muxers, handle 0 means failure and a working connection gets its 1-based handle.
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
    // Mode 2 sends the whole batch in one call. Mode 1 writes each entry synchronously and 0 (or
    // any other value) writes plainly, stopping at the first failure.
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
  // An unknown handle, or a tag the connection lacks, gives 0 and false.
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
    // 0 syncs the connection; any other value closes it.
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
  // An unknown handle reads as not running.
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
  // For an unknown handle the pointer handed over is null.
  SetStr(t, res, String(c.get()));
}

void SecureSeedN(Task* t, Slot*, Slot* res, const void*) {
  auto r = SecureSeed();
  // The seed goes in slot 0 and the error pair follows.
  res[0].i = r.value;
  IngErr(t, res + 1, r.err);
}

// ---- entry writers and readers over a program's socket ----

// Cuts a writer's or reader's waits short when the program stops: the
// socket's deadlines move into the past.
struct SockWaker final : rt::Sched::Waker {
  core::net::Conn* c;
  explicit SockWaker(core::net::Conn* conn) : c(conn) {}
  void Wake() override { (void)c->SetDeadline(std::chrono::steady_clock::now()); }  // a closed socket needs no waking
};

// ewNew(conn net.Conn, ex bool, count, bufSize int, timeout, flushTimeout int64, blockSize int) (uintptr, string, int)
void EwNew(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  // SocketOfConn finds the socket behind the net.Conn value. A nil interface gets
  // errNilConnection, and any other kind of conn gets a plain error.
  std::shared_ptr<core::net::Conn> sock = gointerp::lib::SocketOfConn(a);
  if (sock == nullptr) {
    IngErr(t, res + 1, a[0].p == nullptr ? errNilConnection : core::Error("connection is not a socket of package net"));
    return;
  }
  core::Result<std::unique_ptr<EntryWriter>> r;
  {
    rt::Sched::Blocking unlocked(t);
    // A false ex flag makes a default writer and ignores the remaining arguments.
    if (a[2].u == 0) {
      r = EntryWriter::NewEntryWriter(sock);
    } else {
      EntryReaderWriterConfig cfg;
      cfg.Conn = sock;
      // The program's ints are clamped into 32-bit range rather than wrapped, so 1<<40 becomes
      // INT32_MAX.
      cfg.OutstandingEntryCount = static_cast<int>(std::clamp<int64_t>(a[3].i, INT32_MIN, INT32_MAX));
      cfg.BufferSize = static_cast<int>(std::clamp<int64_t>(a[4].i, INT32_MIN, INT32_MAX));
      cfg.Timeout = a[5].i;
      cfg.FlushTimeout = a[6].i;
      cfg.WriteBlockSize = static_cast<int>(std::clamp<int64_t>(a[7].i, INT32_MIN, INT32_MAX));
      // Used as given (as the callers of Ex validate first), save that a
      // count of 0 or less would leave the writer without a ring.
      if (cfg.OutstandingEntryCount <= 0) cfg.OutstandingEntryCount = MAX_UNCONFIRMED_COUNT;
      r = EntryWriter::NewEntryWriterEx(cfg);
    }
  }
  // The writer is stored with its socket, which SockWaker and CloseAll use.
  if (!r.err) res[0].u = OwnerOf(data)->AddWriter({std::shared_ptr<EntryWriter>(std::move(r.value)), sock});
  IngErr(t, res + 1, r.err);
}

// The writer of a handle, or ErrNotRunning into `err`.
IngestOwner::Writer Writer(Task* t, const void* data, const Slot& h, Slot* err) {
  IngestOwner::Writer w = OwnerOf(data)->GetWriter(h.u);
  if (w.w == nullptr) IngErr(t, err, ErrNotRunning);
  return w;
}

// ewWrite(h, batch, proto, mode) (n int, string, int): Write (0), WriteSync
// (1), WriteBatch (3).
void EwWrite(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].i = 0;
  IngestOwner* own = OwnerOf(data);
  IngestOwner::Writer w = Writer(t, data, a[0], res + 1);
  if (w.w == nullptr) return;
  auto layout = own->Layout(static_cast<const rt::TypeDesc*>(a[5].cp));
  if (!layout) {
    IngErr(t, res + 1, layout.error());
    return;
  }
  std::vector<EntryPtr> ents = TakeNew(**layout, own->lists(), a + 1);
  core::Error err;
  int n = 0;
  {
    SockWaker wk(w.sock.get());
    // The waker lets a stopping program end the wait by moving the socket's deadline.
    rt::Sched::Blocking unlocked(t, &wk);
    // Mode 3 writes the batch in one call and takes its count. Otherwise entries go one by one
    // through WriteSync (1) or Write (any other value), and n counts only those written before a
    // failure.
    if (a[7].i == 3) {
      auto r = w.w->WriteBatch(ents);
      n = r.value;
      err = r.err;
    } else {
      for (const EntryPtr& e : ents) {
        err = a[7].i == 1 ? w.w->WriteSync(e) : w.w->Write(e);
        if (err) break;
        ++n;
      }
    }
  }
  res[0].i = n;
  IngErr(t, res + 1, err);
}

// ewOp(h, op): Ack, ForceAck, Close, Ping, SendIngesterAPIVersion,
// ConfigureStream with compression op-5.
void EwOp(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner::Writer w = Writer(t, data, a[0], res);
  if (w.w == nullptr) return;
  core::Error err;
  {
    SockWaker wk(w.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    switch (a[1].i) {
      case 0:
        err = w.w->Ack();
        break;
      case 1:
        err = w.w->ForceAck();
        break;
      case 2:
        err = w.w->Close();
        break;
      case 3:
        err = w.w->Ping();
        break;
      case 4:
        err = w.w->SendIngesterAPIVersion();
        break;
      default:
        // Ops from 5 up pick a compression type by subtracting 5, so op 5 gives type 0 and op 6
        // type 1.
        err = w.w->ConfigureStream(StreamConfiguration{static_cast<CompressionType>(a[1].i - 5)});
        break;
    }
  }
  IngErr(t, res, err);
}

// ewInt(h, which): OpenSlots (0), OptimalBatchWriteSize (1).
void EwInt(Task*, Slot* a, Slot* res, const void* data) {
  IngestOwner::Writer w = OwnerOf(data)->GetWriter(a[0].u);
  // An unknown handle gives 0. Otherwise 0 asks for open slots and any other value for the optimal
  // batch size.
  res[0].i = w.w == nullptr ? 0 : a[1].i == 0 ? w.w->OpenSlots(nullptr) : w.w->OptimalBatchWriteSize();
}

// ewOverride(h, which, d): the acknowledgement (0) or flush (1) time-out.
void EwOverride(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner::Writer w = Writer(t, data, a[0], res);
  if (w.w == nullptr) return;
  // The third argument is the new duration; 0 picks the acknowledgement time-out and any other
  // value the flush one.
  IngErr(t, res, a[1].i == 0 ? w.w->OverrideAckTimeout(a[2].i) : w.w->OverrideFlushTimeout(a[2].i));
}

void EwNegotiate(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  IngestOwner::Writer w = Writer(t, data, a[0], res + 1);
  if (w.w == nullptr) return;
  std::string name(Str(a + 1));
  core::Result<entry::EntryTag> r;
  {
    SockWaker wk(w.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    r = w.w->NegotiateTag(name);
  }
  res[0].u = r.value;
  IngErr(t, res + 1, r.err);
}

void EwIdentify(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner::Writer w = Writer(t, data, a[0], res);
  if (w.w == nullptr) return;
  std::string name(Str(a + 1)), version(Str(a + 4)), id(Str(a + 7));
  core::Error err;
  {
    SockWaker wk(w.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    err = w.w->IdentifyIngester(name, version, id);
  }
  IngErr(t, res, err);
}

void EwIngestOK(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  IngestOwner::Writer w = Writer(t, data, a[0], res + 1);
  if (w.w == nullptr) return;
  core::Result<bool> r;
  {
    SockWaker wk(w.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    r = w.w->IngestOK();
  }
  res[0].u = r.value ? 1 : 0;
  IngErr(t, res + 1, r.err);
}

// erNew(conn net.Conn, ex bool, count, bufSize int, timeout int64) (uintptr, string, int)
void ErNew(Task* t, Slot* a, Slot* res, const void* data) {
  res[0].u = 0;
  std::shared_ptr<core::net::Conn> sock = gointerp::lib::SocketOfConn(a);
  if (sock == nullptr) {
    IngErr(t, res + 1, a[0].p == nullptr ? errNilConnection : core::Error("connection is not a socket of package net"));
    return;
  }
  core::Result<std::unique_ptr<EntryReader>> r;
  // Unlike EwNew, the reader is created without leaving the program lock. A false ex flag uses the
  // defaults.
  if (a[2].u == 0) {
    r = NewEntryReader(sock);
  } else {
    EntryReaderWriterConfig cfg;
    cfg.Conn = sock;
    cfg.OutstandingEntryCount = static_cast<int>(std::clamp<int64_t>(a[3].i, INT32_MIN, INT32_MAX));
    cfg.BufferSize = static_cast<int>(std::clamp<int64_t>(a[4].i, INT32_MIN, INT32_MAX));
    cfg.Timeout = a[5].i;
    r = NewEntryReaderEx(cfg);
  }
  // The reader is kept with its socket, as writers are.
  if (!r.err) res[0].u = OwnerOf(data)->AddReader({std::shared_ptr<EntryReader>(std::move(r.value)), sock});
  IngErr(t, res + 1, r.err);
}

IngestOwner::Reader Reader(Task* t, const void* data, const Slot& h, Slot* err) {
  IngestOwner::Reader r = OwnerOf(data)->GetReader(h.u);
  if (r.r == nullptr) IngErr(t, err, ErrNotRunning);
  return r;
}

// erOp(h, op, v): Start, SetupConnection, IngestOK(v != 0), ConfigureStream,
// AckDittoBlock, NackDittoBlock, SendThrottle(v), Close.
void ErOp(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner::Reader r = Reader(t, data, a[0], res);
  if (r.r == nullptr) return;
  core::Error err;
  {
    SockWaker wk(r.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    // The third argument matters only to IngestOK, as a flag, and to SendThrottle, as the
    // duration.
    switch (a[1].i) {
      case 0:
        err = r.r->Start();
        break;
      case 1:
        err = r.r->SetupConnection();
        break;
      case 2:
        err = r.r->IngestOK(a[2].i != 0);
        break;
      case 3:
        err = r.r->ConfigureStream();
        break;
      case 4:
        err = r.r->AckDittoBlock();
        break;
      case 5:
        err = r.r->NackDittoBlock();
        break;
      case 6:
        err = r.r->SendThrottle(a[2].i);
        break;
      default:
        err = r.r->Close();
        break;
    }
  }
  IngErr(t, res, err);
}

// erRead(h, proto, ditto) ([]*entry.Entry, string, int): the next entry (a
// batch of one), or the pending ditto block's entries.
void ErRead(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner* own = OwnerOf(data);
  IngestOwner::Reader r = Reader(t, data, a[0], res + 4);
  if (r.r == nullptr) return;
  auto layout = own->Layout(static_cast<const rt::TypeDesc*>(a[1].cp));
  if (!layout) {
    IngErr(t, res + 4, layout.error());
    return;
  }
  std::vector<EntryPtr> ents;
  core::Error err;
  {
    SockWaker wk(r.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    // A non-zero ditto flag returns every entry of the pending ditto block. Otherwise one entry is
    // read and wrapped as a batch of one.
    if (a[3].u != 0) {
      auto got = r.r->GetPendingDittoBlock();
      err = got.err;
      ents = std::move(got.value);
    } else {
      auto got = r.r->Read();
      err = got.err;
      if (!err) ents.push_back(std::move(got.value));
    }
  }
  // On failure only the error slots are written; the slice slots stay as they were.
  if (err) {
    IngErr(t, res + 4, err);
    return;
  }
  // BatchIn converts the entries into program values on the heap, using the cached layout.
  BatchIn in(t->heap, **layout, own->lists(), ents);
  // The batch's slice, with a reference of its own (the object keeps its
  // own until it goes).
  rt::RetainValue((*layout)->batch, in.slice());
  // The four slice slots are copied into the results, and the error pair follows at slot 4.
  std::memcpy(res, in.slice(), 4 * sizeof(Slot));

  // A nil error writes the empty text and number 0.
  IngErr(t, res + 4, {});
}

void ErInfo(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner::Reader r = OwnerOf(data)->GetReader(a[0].u);
  EntryReader::IngesterInfo info;
  uint16_t api = 0;
  // An unknown handle leaves an empty name, version and id, and API version 0.
  if (r.r != nullptr) {
    info = r.r->GetIngesterInfo();
    api = r.r->GetIngesterAPIVersion();
  }
  SetStr(t, res, info.name);
  SetStr(t, res + 3, info.version);
  SetStr(t, res + 6, info.uuid);
  res[9].i = api;
}

// ewState(h, js string) (string, int): SendIngesterState with the state's
// JSON text.
void EwState(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner::Writer w = Writer(t, data, a[0], res);
  if (w.w == nullptr) return;
  std::string_view js = Str(a + 1);
  // The state as a frame body: its length, then the text.
  std::string body(4, '\0');
  const auto n = static_cast<uint32_t>(js.size());
  // The length is little-endian, so a 300-byte text is preceded by 2c 01 00 00.
  for (int i = 0; i < 4; ++i) body[i] = static_cast<char>((n >> (8 * i)) & 0xff);
  body.append(js);
  IngesterState st;
  core::SpanReader rd(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
  // IngesterState::Read parses the framed text, and a text it rejects is never sent.
  core::Error err = st.Read(rd);
  if (!err) {
    SockWaker wk(w.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    err = w.w->SendIngesterState(st);
  }
  IngErr(t, res, err);
}

// ewDitto(h, batch, proto) (string, int): WriteDittoBlock.
void EwDitto(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner* own = OwnerOf(data);
  IngestOwner::Writer w = Writer(t, data, a[0], res);
  if (w.w == nullptr) return;
  auto layout = own->Layout(static_cast<const rt::TypeDesc*>(a[5].cp));
  if (!layout) {
    IngErr(t, res, layout.error());
    return;
  }
  std::vector<EntryPtr> ents = TakeNew(**layout, own->lists(), a + 1);
  std::vector<entry::Entry> block;
  block.reserve(ents.size());
  // A nil entry becomes an empty Entry and the others are copied, so the block holds entries of
  // its own.
  for (const EntryPtr& e : ents) block.push_back(e == nullptr ? entry::Entry{} : *e);
  core::Error err;
  {
    SockWaker wk(w.sock.get());
    rt::Sched::Blocking unlocked(t, &wk);
    err = w.w->WriteDittoBlock(std::move(block));
  }
  IngErr(t, res, err);
}

// erState(h) (js string, msg string, code int): the last state's JSON text.
void ErState(Task* t, Slot* a, Slot* res, const void* data) {
  IngestOwner::Reader r = OwnerOf(data)->GetReader(a[0].u);
  IngesterState st;
  // An unknown handle marshals a default-constructed state.
  if (r.r != nullptr) st = r.r->GetIngesterState();
  auto js = st.MarshalJSON();
  SetStr(t, res, js.err ? std::string_view() : std::string_view(js.value));
  IngErr(t, res + 3, js.err);
}

void EnableKeepAliveN(Task*, Slot* a, Slot*, const void*) {
  // Nothing is returned. A conn that is not a socket is ignored, and the duration follows the
  // interface's two slots.
  if (std::shared_ptr<core::net::Conn> sock = gointerp::lib::SocketOfConn(a)) EnableKeepAlive(sock.get(), a[2].i);
}

}  // namespace

// Destruction closes every muxer, connection, writer and reader the program opened.
IngestOwner::~IngestOwner() { CloseAll(); }

// Handles are 1-based positions in the list. Entries are never removed, so a handle stays valid
// while the owner lives and 0 remains free to mean failure.
uint64_t IngestOwner::Add(MuxerPtr m) {
  std::lock_guard l(mu_);
  muxers_.push_back(std::move(m));
  return muxers_.size();
}

MuxerPtr IngestOwner::Get(uint64_t h) const {
  std::lock_guard l(mu_);
  // Rejects 0 and numbers never issued, so with three muxers handle 4 gives null.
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

uint64_t IngestOwner::AddWriter(Writer w) {
  std::lock_guard l(mu_);
  writers_.push_back(std::move(w));
  return writers_.size();
}

IngestOwner::Writer IngestOwner::GetWriter(uint64_t h) const {
  std::lock_guard l(mu_);
  // An empty Writer marks an unknown handle, and callers test its writer pointer for null.
  if (h == 0 || h > writers_.size()) return {};
  return writers_[h - 1];
}

uint64_t IngestOwner::AddReader(Reader r) {
  std::lock_guard l(mu_);
  readers_.push_back(std::move(r));
  return readers_.size();
}

IngestOwner::Reader IngestOwner::GetReader(uint64_t h) const {
  std::lock_guard l(mu_);
  if (h == 0 || h > readers_.size()) return {};
  return readers_[h - 1];
}

void IngestOwner::CloseAll() {
  // The lists are copied under the lock and closed outside it, so closes that block do not hold
  // mu_ while other natives look up handles.
  std::vector<MuxerPtr> ms;
  std::vector<std::shared_ptr<IngestConnection>> cs;
  std::vector<Writer> ws;
  std::vector<Reader> rs;
  {
    std::lock_guard l(mu_);
    ms = muxers_;
    cs = conns_;
    ws = writers_;
    rs = readers_;
  }
  // Muxers close first, then direct connections, and every close error is dropped.
  for (const MuxerPtr& m : ms) (void)m->Close();
  for (const auto& c : cs) (void)c->Close();
  // The sockets go first: a writer's or reader's close then has no peer to
  // wait for. Closing what is closed already only says so.
  for (const Writer& w : ws) {
    (void)w.sock->Close();
    (void)w.w->Close();
  }
  for (const Reader& r : rs) {
    (void)r.sock->Close();
    (void)r.r->Close();
  }
}

std::expected<const EntryLayout*, core::Error> IngestOwner::Layout(const rt::TypeDesc* batch) {
  // Only one layout is cached, for the last batch type seen. A different type rebuilds it and
  // replaces the cache, which invalidates any pointer returned earlier.
  if (!layout_ || layout_->batch != batch) {
    auto l = EntryLayout::From(batch);
    // A failed build returns the error and leaves the old cache in place.
    if (!l) return std::unexpected(l.error());
    layout_ = *l;
  }
  return &*layout_;
}

// Natives that use handles get the owner as their data pointer. The two counts of each entry are
// its argument and result slots: remapTag takes a string and a rune (4 slots) and returns a string
// and an error pair (7 slots).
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
                                       {"ewNew", EwNew, 8, 5, d},
                                       {"ewWrite", EwWrite, 8, 5, d},
                                       {"ewOp", EwOp, 2, 4, d},
                                       {"ewInt", EwInt, 2, 1, d},
                                       {"ewOverride", EwOverride, 3, 4, d},
                                       {"ewNegotiate", EwNegotiate, 4, 5, d},
                                       {"ewIdentify", EwIdentify, 10, 4, d},
                                       {"ewIngestOK", EwIngestOK, 1, 5, d},
                                       {"erNew", ErNew, 6, 5, d},
                                       {"erOp", ErOp, 3, 4, d},
                                       {"erRead", ErRead, 4, 8, d},
                                       {"erInfo", ErInfo, 1, 10, d},
                                       {"enableKeepAlive", EnableKeepAliveN, 3, 0},
                                       {"ewState", EwState, 4, 4, d},
                                       {"ewDitto", EwDitto, 7, 4, d},
                                       {"erState", ErState, 1, 7, d},
                                   }};
}

}  // namespace ingest::processors::plugin::goengine
