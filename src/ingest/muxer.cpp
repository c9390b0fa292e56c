// ingest/muxer.cpp: muxer construction from its parts, tags, writes,
// synchronisation, waiting for a live connection, and the lifecycle.
#include "ingest/muxer.h"

#include <unistd.h>

#include <algorithm>
#include <thread>

#include "core/gofmt.h"
#include "ingest/api.h"
#include "ingest/muxer_internal.h"
#include "ingest/tags.h"

namespace ingest {

namespace {

// Capacity of the entry ring `logbuff_` made in build.
constexpr uint64_t kLogBufferEntries = 4096;

std::string hostName() {
  char buf[256] = {};
  // The buffer is zeroed and one byte is held back from gethostname, so a truncated name stays
  // terminated. A failed call or an empty name gives the placeholder text.
  if (gethostname(buf, sizeof buf - 1) != 0 || buf[0] == '\0') return "(cannot determine hostname)";
  return buf;
}

}  // namespace

// Joins two errors. An empty side yields the other and equal errors are not repeated; otherwise
// "a" and "b" become "a b", with `a` kept as the cause.
core::Error mergeError(const core::Error& a, const core::Error& b) {
  if (!a) return b;
  if (!b) return a;
  if (a == b) return a;
  // One cause only: the first stays reachable, the second lives in the text.
  return core::Error(a.Message() + " " + b.Message(), a);
}

// ---- Constructors -------------------------------------------------------------------------------

core::Result<MuxerPtr> NewUniformMuxer(const UniformMuxerConfig& c) {
  if (c.Auth.empty()) return {nullptr, ErrEmptyAuth};
  MuxerConfig mc;
  // Copies the IngestStreamConfig part of the uniform configuration into `mc`; the fields below
  // are copied one by one.
  static_cast<config::IngestStreamConfig&>(mc) = c;
  // Each address becomes a Target sharing the one tenant and auth string, in the given order.
  for (const auto& d : c.Destinations) mc.Destinations.push_back(Target{d, c.Tenant, c.Auth});
  if (mc.Destinations.empty()) return {nullptr, ErrNoTargets};
  if (c.Tags.size() > kMaxTagNames) return {nullptr, ErrTooManyTags};
  mc.Tags = c.Tags;
  mc.PublicKey = c.PublicKey;
  mc.PrivateKey = c.PrivateKey;
  mc.VerifyCert = c.VerifyCert;
  mc.CacheDepth = c.CacheDepth;
  mc.CachePath = c.CachePath;
  mc.CacheSize = c.CacheSize;
  mc.CacheMode = c.CacheMode;
  mc.LogLevel = c.LogLevel;
  mc.Logger = c.Logger;
  mc.IngesterName = c.IngesterName;
  mc.IngesterVersion = c.IngesterVersion;
  mc.IngesterUUID = c.IngesterUUID;
  mc.IngesterLabel = c.IngesterLabel;
  mc.RateLimitBps = c.RateLimitBps;
  mc.LogSourceOverride = c.LogSourceOverride;
  mc.Attach = c.Attach;
  mc.MinVersion = c.MinVersion;
  mc.MaxEntrySize = c.MaxEntrySize;
  mc.Timers = c.Timers;
  mc.Hooks = c.Hooks;
  return NewMuxer(mc);
}

core::Result<MuxerPtr> NewMuxer(const MuxerConfig& c) {
  MuxerPtr m(new IngestMuxer());
  // On failure the half-built muxer is destroyed here. Its destructor calls Close, which returns
  // at once because `built_` is still false.
  if (core::Error err = m->build(c)) {
    // Whatever was built (disk-backed queues, their directory locks) is
    // released with the half-built muxer.
    return {nullptr, err};
  }
  return {std::move(m), {}};
}

core::Result<MuxerPtr> NewUniformIngestMuxer(const std::vector<std::string>& dests,
                                             const std::vector<std::string>& tags, std::string_view authString,
                                             std::string_view pubKey, std::string_view privKey,
                                             std::string_view remoteKey) {
  return NewUniformIngestMuxerExt(dests, tags, authString, pubKey, privKey, remoteKey,
                                  static_cast<int>(config::CACHE_DEPTH_DEFAULT));
}

core::Result<MuxerPtr> NewUniformIngestMuxerExt(const std::vector<std::string>& dests,
                                                const std::vector<std::string>& tags, std::string_view authString,
                                                std::string_view pubKey, std::string_view privKey,
                                                std::string_view /*remoteKey*/, int cacheDepth) {
  UniformMuxerConfig c;
  c.Destinations = dests;
  c.Tags = tags;
  c.Auth = std::string(authString);
  c.PublicKey = std::string(pubKey);
  c.PrivateKey = std::string(privKey);
  c.CacheDepth = cacheDepth;
  return NewUniformMuxer(c);
}

core::Result<MuxerPtr> NewIngestMuxer(const std::vector<Target>& dests, const std::vector<std::string>& tags,
                                      std::string_view pubKey, std::string_view privKey) {
  return NewIngestMuxerExt(dests, tags, pubKey, privKey, static_cast<int>(config::CACHE_DEPTH_DEFAULT));
}

core::Result<MuxerPtr> NewIngestMuxerExt(const std::vector<Target>& dests, const std::vector<std::string>& tags,
                                         std::string_view pubKey, std::string_view privKey, int cacheDepth) {
  MuxerConfig c;
  c.Destinations = dests;
  c.Tags = tags;
  c.PublicKey = std::string(pubKey);
  c.PrivateKey = std::string(privKey);
  c.CacheDepth = cacheDepth;
  return NewMuxer(c);
}

IngestMuxer::IngestMuxer() = default;

IngestMuxer::~IngestMuxer() {
  (void)Close();  // always succeeds; a closed muxer returns at once
}

// Parts are made in a fixed order: the checks, the logger, the tag registry, the queues (after
// which the tags are saved), the attacher, the state book, the log ring, the contexts and the
// dialer. `built_` is set only after all of them, so any early return leaves Close with nothing to
// do.
core::Error IngestMuxer::build(MuxerConfig c) {
  if (c.Tags.size() > kMaxTagNames) return ErrTooManyTags;
  // A MaxEntrySize of 0 means MAX_ENTRY_SIZE; a negative one, or one above it, is refused.
  if (c.MaxEntrySize == 0) c.MaxEntrySize = static_cast<int64_t>(MAX_ENTRY_SIZE);
  if (c.MaxEntrySize < 0 || c.MaxEntrySize > static_cast<int64_t>(MAX_ENTRY_SIZE)) return ErrInvalidMaxEntrySize;
  for (const auto& t : c.Tags) {
    if (core::Error err = CheckTag(t)) return core::Errorf("Invalid tag %q %v", t, err);
  }
  // A missing logger becomes the discarding one, so `lgr_` is never null below.
  lgr_ = c.Logger ? c.Logger : NoLogger();

  {
    // The callback tells the registry whether the cache path already holds data.
    auto [reg, err] = TagRegistry::Open(c.Tags, c.CachePath, [&] { return cacheHasData(c.CachePath); });
    if (err) return err;
    tags_ = std::move(reg);
  }
  {
    QueueSet::Options qo;
    qo.depth = c.CacheDepth;
    qo.cachePath = c.CachePath;
    qo.cacheSizeMiB = c.CacheSize;
    qo.mode = c.CacheMode;
    qo.requeueTimeout = c.Timers.RequeueTimeout;
    // The callback holds its own reference to the logger, not to the muxer.
    qo.onCacheError = [lg = lgr_](const core::Error& err) {
      // Runs on a cache task, which self-ingest must not make wait on the
      // queue that task itself drains.
      muxer_internal::transportThread = true;
      lg->Error("disk cache error", log::KV("error", err));
    };
    auto [q, err] = QueueSet::Open(qo);
    if (err) return err;
    queues_ = std::move(q);
  }
  // Only now that the disk queues (and their directory locks) are ours.
  tags_->Save();

  config::UUID id{};
  // An empty UUID leaves `id` zero-initialised; a non-empty one must parse.
  if (!c.IngesterUUID.empty()) {
    auto parsed = config::UUID::Parse(c.IngesterUUID);
    if (!parsed) return core::Errorf("failed to parse ingester UUID %w", parsed.error());
    id = *parsed;
  }
  {
    auto [a, err] = attach::NewAttacher(c.Attach, id);
    if (err) return core::Errorf("failed to generate attacher %w", err);
    attacher_ = std::move(a);
    // Cached once, so each write skips the attacher when it is missing or inactive.
    attachActive_ = attacher_ && attacher_->Active();
  }

  {
    IngesterState st;
    st.UUID = c.IngesterUUID;
    st.Name = c.IngesterName;
    st.Label = c.IngesterLabel;
    st.Version = c.IngesterVersion;
    st.Hostname = hostName();
    st.CacheState = c.CacheMode;
    st.LastSeen = core::Time::Now();
    st.Tags = tags_->Names();
    stateBook_.emplace(std::move(st), c.Timers.StatePushMax, c.Timers.StatePushEntries);
  }

  {
    auto [lb, err] = NewEntryBuffer(kLogBufferEntries);
    if (err) return err;
    logbuff_ = std::move(lb);
  }

  // Two separate cancellable contexts. `ctx_` goes to the dialer; `barrierCtx_` wakes writers
  // blocked in enqueue and DittoWriteContext. Close cancels both.
  std::tie(ctx_, cf_) = core::WithCancel(core::Context::Background());
  std::tie(barrierCtx_, barrierCancel_) = core::WithCancel(core::Context::Background());
  // One slot per destination, and at least one when there are none.
  errChan_ = std::make_unique<core::Chan<core::Error>>(std::max<size_t>(1, c.Destinations.size()));
  dests_ = c.Destinations;
  name_ = c.IngesterName;
  uuid_ = c.IngesterUUID;
  maxEntrySize_ = c.MaxEntrySize;
  timers_ = c.Timers;
  logTimeout_ = c.Hooks.LogTimeout;
  logSourceOverride_ = c.LogSourceOverride;
  destLog_.emplace(lgr_, name_, uuid_);

  DialerConfig dc;
  dc.PublicKey = c.PublicKey;
  dc.PrivateKey = c.PrivateKey;
  dc.VerifyCert = c.VerifyCert;
  dc.MinVersion = c.MinVersion;
  dc.Stream.Compression = c.Enable_Compression ? CompressSnappy : CompressNone;
  dc.Name = c.IngesterName;
  dc.Version = c.IngesterVersion;
  dc.UUID = c.IngesterUUID;
  // For example, 8000 bits per second become 1000 bytes; a value from 1 to 7 would divide to 0 and
  // is raised to 1.
  if (c.RateLimitBps > 0) {
    // The limit is configured in bits per second; the bucket counts bytes.
    dc.Rate = parent::FromRate(std::max<int64_t>(1, c.RateLimitBps / 8));
  }
  dc.Timers = c.Timers;
  dc.AlterTagMap = c.Hooks.DialTagMap;
  // The dialer takes the registry and the destination log, and shares `ctx_`, which Close cancels.
  dialer_ = std::make_unique<Dialer>(std::move(dc), *tags_, *destLog_, ctx_);
  built_ = true;
  // The hook gets raw pointers to this muxer's own parts; they are valid only while the muxer
  // lives.
  if (c.Hooks.Built) c.Hooks.Built(MuxerParts{tags_.get(), queues_.get(), dialer_.get(), &logbuff_, maxEntrySize_});
  return {};
}

// ---- Tags ---------------------------------------------------------------------------------------

core::Result<entry::EntryTag> IngestMuxer::NegotiateTag(std::string_view name) {
  // The name is checked before the lock is taken.
  if (core::Error err = CheckTag(name)) return {0, err};
  std::vector<std::shared_ptr<IngestConnection>> toClose;
  core::Error lastErr;
  entry::EntryTag num = 0;
  {
    // Numbering and queueing on the live connections happen as one under
    // the lock, against a new connection going live (Destination::transition):
    // each connection gets every name once.
    core::MutexLock lk(mtx_);
    auto [n, err] = tags_->Number(name);
    if (err) return {0, err};
    // A name already numbered returns its number without touching any connection.
    if (!n.added) return {n.num, {}};
    num = n.num;
    stateBook_->SetTags(tags_->Names());
    for (const auto& d : destinations_) {
      const Destination::Slot s = d->slot();
      if (!s.ig) continue;
      // A live connection without a tag translator cannot learn the name in place, so it is closed
      // and numbers every name again on reconnect.
      if (!s.tt) {
        toClose.push_back(s.ig);
        continue;
      }
      // Only a translator whose active table does not yet reach `num` needs the name. A failed
      // registration closes that connection, and its error is returned along with the number.
      if (s.tt->activeLen() <= num) {
        if (core::Error rerr = s.tt->registerTagForNegotiation(name, num)) {
          toClose.push_back(s.ig);
          lastErr = rerr;
        }
      }
    }
  }
  // Closing makes the connection task reconnect, and the new handshake
  // numbers every name. It can take a while, so it runs without the lock.
  for (auto& ig : toClose) (void)ig->Close();  // the connection is being renewed; its close result changes nothing
  return {num, lastErr};
}

std::pair<std::string, bool> IngestMuxer::LookupTag(entry::EntryTag t) const { return tags_->Lookup(t); }

std::vector<std::string> IngestMuxer::KnownTags() const { return tags_->Sorted(); }

core::Result<entry::EntryTag> IngestMuxer::GetTag(std::string_view name) const { return tags_->Get(name); }

// ---- Lifecycle ----------------------------------------------------------------------------------

core::Error IngestMuxer::Start() {
  core::MutexLock lk(mtx_);
  // Start runs once: a second call, or a call after Close, gets ErrNotReady.
  if (state_.load() != kNew || !destinations_.empty()) return ErrNotReady;
  // The queues are sized for the destination count before any Destination exists.
  queues_->Start(dests_.size());
  DestinationHost& host = *this;  // a private base: converted here, inside the class
  // One Destination is made per target, in configuration order, and all are made before any is
  // started.
  for (const Target& t : dests_) destinations_.push_back(std::make_unique<Destination>(host, t));
  for (auto& d : destinations_) d->Start();
  stateBook_->SetStart(core::Time::Now());
  // Running is published last, under `mtx_`; writers read `state_` without the lock.
  state_.store(kRunning);
  return {};
}

core::Error IngestMuxer::Close() {
  if (!built_) return {};  // a failed construction: the members release themselves
  // The program closes the muxer and its destructor closes it again: the
  // line is written by the first call only.
  if (!exitLogged_.exchange(true)) {
    lgr_->InfoWithDepth(4, "Ingester exiting", log::KV("ingester", name_), log::KV("ingesteruuid", uuid_));
  }
  // Only a running muxer is flushed, for at most one second, and the result is ignored.
  if (state_.load() == kRunning) (void)SyncContext(core::Context::Background(), core::Second);  // best effort
  {
    core::MutexLock lk(mtx_);
    // A second Close stops here. Marking closed and cancelling happen under `mtx_`, so Start
    // cannot interleave. The barrier wakes blocked writers with ErrNotRunning, and `cf_` cancels
    // `ctx_`.
    if (state_.load() == kClosed) return {};
    state_.store(kClosed);
    barrierCancel_();
    cf_();
  }
  // Writes that saw the muxer running finish (queued or refused) before the
  // queues close.
  while (writesInFlight_.load() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  // Every counted writer read the state after counting, so once the count is zero no new entry can
  // reach the queues while the destinations wind down.
  waitForTasks();
  core::MutexLock lk(mtx_);
  // Ditto blocks no relay took are refused to their waiting writers; what is
  // left goes to disk when there is one.
  if (queues_->Close()) tags_->RemoveCacheFile();  // nothing left on disk for it to name
  // Close always reports success.
  return {};
}

std::vector<Destination*> IngestMuxer::destinations() const {
  // Takes a snapshot under the reader lock, so waitForTasks can poll and join without holding
  // `mtx_`; the Destinations stay owned by `destinations_`.
  core::ReaderLock lk(mtx_);
  std::vector<Destination*> ds;
  ds.reserve(destinations_.size());
  for (const auto& d : destinations_) ds.push_back(d.get());
  return ds;
}

void IngestMuxer::waitForTasks() {
  // The relays synchronise and close their connections on their own; a
  // connection still open after the grace period has a peer that stopped
  // reading, and is cut so that no task stays blocked on it. Its
  // unconfirmed entries are requeued like those of any dead connection.
  const std::vector<Destination*> ds = destinations();
  auto running = [&] { return std::ranges::any_of(ds, [](const Destination* d) { return d->Running(); }); };
  const core::Deadline graceEnd = core::DeadlineAfter(timers_.CloseGrace);
  // Polls every 5 ms until no destination runs or CloseGrace has passed since the call.
  while (running() && std::chrono::steady_clock::now() < graceEnd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (running()) {
    // Once past the grace, every destination is aborted, not only the running ones, and each is
    // then joined.
    for (Destination* d : ds) d->Abort();
  }
  for (Destination* d : ds) d->Join();
}

core::Result<int> IngestMuxer::Hot() const {
  core::ReaderLock lk(mtx_);
  // Outside the running state these report -1 with ErrNotRunning.
  if (state_.load() != kRunning) return {-1, ErrNotRunning};
  return {queues_->Live(), {}};
}

core::Result<int> IngestMuxer::Dead() const {
  core::ReaderLock lk(mtx_);
  if (state_.load() != kRunning) return {-1, ErrNotRunning};
  return {queues_->Dead(), {}};
}

core::Result<int> IngestMuxer::Size() const {
  core::ReaderLock lk(mtx_);
  if (state_.load() != kRunning) return {-1, ErrNotRunning};
  // Configured targets less recorded failures: three targets with one failure give 2.
  return {static_cast<int>(dests_.size() - errDest_.size()), {}};
}

// Not running means blocking, and a live connection means not. With none live, only a disk cache
// with room keeps writes from blocking.
bool IngestMuxer::WillBlock() const {
  auto [n, err] = Hot();
  if (err) return true;
  if (n > 0) return false;
  if (!queues_->HasDisk()) return true;
  return queues_->DiskFull();
}

std::vector<TargetError> IngestMuxer::Errors() const {
  core::ReaderLock lk(mtx_);
  return errDest_;
}

// ---- Destinations -------------------------------------------------------------------------------

void IngestMuxer::WithSlotsLocked(const std::function<void()>& change) {
  // Runs `change` under the exclusive lock, the same one NegotiateTag numbers tags under.
  core::MutexLock lk(mtx_);
  change();
}

void IngestMuxer::Failed(const std::string& address, const core::Error& err) {
  {
    core::MutexLock lk(mtx_);
    // The failure is recorded before the signal is sent, so WaitForHotContext, counting errDest_
    // when the signal arrives, already sees it.
    errDest_.push_back(TargetError{address, err});
  }
  (void)errChan_->TrySend(err);  // room for one per destination, and each records one
}

bool IngestMuxer::LogUntranslated(entry::EntryTag local, const core::Error& err) {
  auto [name, known] = LookupTag(local);
  if (known) {
    // A name the registry knows means a connection must renegotiate (logged at INFO); an unknown
    // number means the entry is dropped (logged at ERROR). The return tells the caller which case
    // applied.
    lgr_->LogKV(log::Level::INFO, 4, "Got entry with new tag, need to renegotiate connection",
                std::vector<log::KVPair>{log::KV("tag", name), log::KV("tagvalue", local), log::KV("ingester", name_),
                                         log::KV("ingesteruuid", uuid_), log::KV("error", err)});
  } else {
    lgr_->LogKV(log::Level::ERROR, 4, "Got entry tagged with completely unknown intermediate tag, dropping it",
                std::vector<log::KVPair>{log::KV("tagvalue", local), log::KV("ingester", name_),
                                         log::KV("ingesteruuid", uuid_), log::KV("error", err)});
  }
  return known;
}

// ---- Writes -------------------------------------------------------------------------------------

namespace {

// Counts a write in flight for its whole run, so Close can wait for it.
class inFlight {
 public:
  // Counts from construction to destruction, covering both the state check and the enqueue.
  explicit inFlight(std::atomic<int64_t>& n) : n_(n) { n_.fetch_add(1); }
  ~inFlight() { n_.fetch_sub(1); }
  inFlight(const inFlight&) = delete;
  inFlight& operator=(const inFlight&) = delete;

 private:
  std::atomic<int64_t>& n_;
};

}  // namespace

// Size is checked first, then the tag; the reserved tag id needs no registration.
core::Error IngestMuxer::checkEntry(const entry::Entry* e) const {
  if (static_cast<int64_t>(e->Data.size()) > maxEntrySize_) return ErrOversizedEntry;
  if (e->Tag != entry::OstrelixTagId && !tags_->Known(e->Tag)) return ErrUnknownTag;
  return {};
}

template <class T>
core::Error IngestMuxer::enqueue(core::Chan<T>& ch, T v, const core::Context* ctx, core::Deadline until) {
  // The fast path sends without waiting. Otherwise the wait ends on a send; on a closed channel or
  // a cancelled barrier (both ErrNotRunning); on the caller's context (its error); or on the
  // deadline (ErrWriteTimeout). An empty Deadline or a null context adds no case.
  if (ch.TrySend(std::move(v))) return {};
  core::Error result;
  core::Select sel;
  // NOLINTNEXTLINE(bugprone-use-after-move): a TrySend that fails leaves `v` untouched
  sel.Send(ch, std::move(v), [&](const core::Error& err) { result = err ? ErrNotRunning : core::Error(); })
      .Done(barrierCtx_, [&] { result = ErrNotRunning; });
  if (ctx != nullptr) sel.Done(*ctx, [&] { result = ctx->Err(); });
  if (until != core::Deadline{}) sel.Until(until, [&] { result = ErrWriteTimeout; });
  sel.Wait();
  return result;
}

core::Error IngestMuxer::writeEntryImpl(EntryPtr e, const core::Context* ctx, core::Deadline until) {
  // A null entry is accepted as a write of nothing.
  if (!e) return {};
  if (core::Error err = checkEntry(e.get())) return err;
  // The count is raised before the state is read. Close marks the state first and then waits for
  // the count, so a writer that saw running is always waited for. In the other order, a write
  // could reach the queues after Close found no writer.
  inFlight guard(writesInFlight_);
  if (state_.load() != kRunning) return ErrNotRunning;
  if (attachActive_) attacher_->Attach(e.get());
  // Taken before `e` is moved into the queue.
  const uint64_t size = e->Size();
  if (core::Error err = enqueue(queues_->Entries(), std::move(e), ctx, until)) return err;
  // The counters move only after the entry was queued.
  entryCount_.fetch_add(1, std::memory_order_relaxed);
  byteCount_.fetch_add(size, std::memory_order_relaxed);
  return {};
}

core::Error IngestMuxer::WriteEntry(EntryPtr e) { return writeEntryImpl(std::move(e), nullptr, core::Deadline{}); }

core::Error IngestMuxer::WriteEntryContext(const core::Context& ctx, EntryPtr e) {
  return writeEntryImpl(std::move(e), &ctx, core::Deadline{});
}

core::Error IngestMuxer::WriteEntryTimeout(EntryPtr e, core::Duration d) {
  // The duration becomes an absolute deadline once, before any wait.
  return writeEntryImpl(std::move(e), nullptr, core::DeadlineAfter(d));
}

core::Error IngestMuxer::writeBatchImpl(std::vector<EntryPtr> ents, const core::Context* ctx) {
  if (ents.empty()) return {};
  // The whole batch is checked before anything is attached or queued. A null entry refuses it all
  // with ErrInvalidEntry, unlike WriteEntry.
  for (const auto& e : ents) {
    if (!e) return ErrInvalidEntry;
    if (core::Error err = checkEntry(e.get())) return err;
  }
  inFlight guard(writesInFlight_);
  if (state_.load() != kRunning) return ErrNotRunning;
  uint64_t size = 0;
  for (const auto& e : ents) {
    if (attachActive_) attacher_->Attach(e.get());
    size += e->Size();
  }
  const uint64_t n = ents.size();
  // A batch has no deadline; only the context or Close ends its wait.
  if (core::Error err = enqueue(queues_->Batches(), std::move(ents), ctx, core::Deadline{})) return err;
  entryCount_.fetch_add(n, std::memory_order_relaxed);
  byteCount_.fetch_add(size, std::memory_order_relaxed);
  return {};
}

core::Error IngestMuxer::WriteBatch(std::vector<EntryPtr> ents) { return writeBatchImpl(std::move(ents), nullptr); }

core::Error IngestMuxer::WriteBatchContext(const core::Context& ctx, std::vector<EntryPtr> ents) {
  return writeBatchImpl(std::move(ents), &ctx);
}

core::Error IngestMuxer::Write(entry::Timestamp ts, entry::EntryTag tag, core::Bytes data) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = ts;
  e->Tag = tag;
  e->Data = std::move(data);
  return WriteEntry(std::move(e));
}

core::Error IngestMuxer::WriteContext(const core::Context& ctx, entry::Timestamp ts, entry::EntryTag tag,
                                      core::Bytes data) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = ts;
  e->Tag = tag;
  e->Data = std::move(data);
  return WriteEntryContext(ctx, std::move(e));
}

core::Error IngestMuxer::DittoWriteContext(const core::Context& ctx, std::vector<entry::Entry> ents) {
  for (const auto& e : ents) {
    // Ditto entries are checked for tags only, not for size.
    if (e.Tag != entry::OstrelixTagId && !tags_->Known(e.Tag)) return ErrUnknownTag;
  }
  const uint64_t n = ents.size();
  uint64_t size = 0;
  for (const auto& e : ents) size += e.Size();
  auto blk = std::make_shared<dittoBlock>();
  blk->ents = std::move(ents);
  {
    inFlight guard(writesInFlight_);
    // Only a closed muxer refuses here, and the guard covers the enqueue only.
    if (state_.load() == kClosed) return ErrNotRunning;
    if (core::Error err = enqueue(queues_->Ditto(), blk, &ctx, core::Deadline{})) return err;
  }
  // Once a relay took the block its result is awaited whatever the context
  // says; until then the writer may give up (the relay then skips it).
  core::UniqueLock lk(blk->mu);
  // The writer may abandon the block only by moving its state from 0 to 2. Once the relay has
  // changed that state, the writer waits for 3 whatever its context says. The 20 ms waits re-check
  // the context and the barrier without needing a notify.
  for (;;) {
    if (blk->state.load() == 3) break;
    if (ctx.Done() || barrierCtx_.Done()) {
      int waiting = 0;
      if (blk->state.compare_exchange_strong(waiting, 2)) return ctx.Done() ? ctx.Err() : ErrNotRunning;
    }
    blk->cv.wait_for(lk, std::chrono::milliseconds(20));
  }
  // Counted once the relay has finished, before its result is returned.
  entryCount_.fetch_add(n, std::memory_order_relaxed);
  byteCount_.fetch_add(size, std::memory_order_relaxed);
  return blk->result;
}

// ---- Synchronisation ----------------------------------------------------------------------------

core::Error IngestMuxer::Sync(core::Duration to) { return SyncContext(core::Context::Background(), to); }

core::Error IngestMuxer::SyncContext(const core::Context& ctx, core::Duration to) {
  // With no live connection and no disk there is nowhere to flush to.
  if (queues_->Live() == 0 && !queues_->HasDisk()) return ErrAllConnsDown;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  };
  // First phase: every 10 ms, check whether the queues are clear. Give up on the context, when
  // every connection is down, or when `to` (if above 0) has passed.
  for (;;) {
    if (ctx.Done()) return ctx.Err();
    {
      core::Select sel;
      sel.Done(ctx, [] {}).Until(core::DeadlineAfter(10 * core::Millisecond), [] {});
      sel.Wait();
    }
    if (ctx.Done()) return ctx.Err();
    if (queues_->Clear()) break;
    if (queues_->Live() == 0) return ErrAllConnsDown;
    if (to > 0 && elapsed() > to) return ErrTimeout;
  }
  // What remains of `to` goes to the connections; a `to` of 0 or less passes 0.
  core::Duration left = 0;
  if (to > 0) {
    left = to - elapsed();
    if (left <= 0) return ErrTimeout;
  }
  std::vector<std::shared_ptr<IngestConnection>> conns;
  {
    core::ReaderLock lk(mtx_);
    for (const auto& d : destinations_) conns.push_back(d->slot().ig);
  }
  // A single connection is synced on this thread; a missing one means all are down.
  if (conns.size() == 1) {
    if (!conns[0]) return ErrAllConnsDown;
    return conns[0]->syncTimeout(left);
  }
  // One slot per connection, so each detached thread's single TrySend finds room even after this
  // call has stopped receiving.
  auto reports = std::make_shared<core::Chan<core::Error>>(std::max<size_t>(1, conns.size()));
  for (const auto& c : conns) {
    // A destination with no connection counts as a success report.
    if (!c) {
      (void)reports->TrySend(core::Error());
      continue;
    }
    // May outlive this call when the context ends or the timer fires; it
    // holds what it uses.
    std::thread([c, reports, left] { (void)reports->TrySend(c->syncTimeout(left)); }).detach();
  }
  size_t got = 0, ok = 0, failed = 0;
  core::Error collected;
  bool timedOut = false;
  // The collecting wait gets one second more than the connections' own budget; with no budget it
  // has no timer.
  const core::Deadline timer = left > 0 ? core::DeadlineAfter(left + core::Second) : core::Deadline{};
  while (got < conns.size()) {
    bool stop = false;
    core::Select sel;
    sel.Recv(*reports,
             [&](std::optional<core::Error> r) {
               if (!r) {
                 stop = true;
                 return;
               }
               ++got;
               if (*r) {
                 ++failed;
                 collected = mergeError(collected, *r);
               } else {
                 ++ok;
               }
             })
        .Done(ctx, [&] { stop = true; });
    if (timer != core::Deadline{}) {
      sel.Until(timer, [&] {
        timedOut = true;
        stop = true;
      });
    }
    sel.Wait();
    if (stop) break;
  }
  // All succeeded gives success and all failed gives ErrAllConnsDown. Next comes a timeout, then
  // the context's error when nothing failed yet, else the merged errors: one failure "x" among
  // three connections gives "x".
  if (ok == conns.size()) return {};
  if (failed == conns.size()) return ErrAllConnsDown;
  if (timedOut) return ErrTimeout;
  if (!collected && got < conns.size()) return ctx.Err();
  return collected;
}

core::Error IngestMuxer::WaitForHot(core::Duration to) { return WaitForHotContext(core::Context::Background(), to); }

core::Error IngestMuxer::WaitForHotContext(const core::Context& ctx, core::Duration to) {
  {
    // Not running is an error, and a live connection ends the wait at once.
    auto [n, err] = Hot();
    if (err) return err;
    if (n > 0) return {};
  }
  // In always-cache mode writes never need a connection, so there is nothing to wait for.
  if (queues_->AlwaysCache()) return {};
  // A `to` from 1 to 49999999 is itself the polling tick; 0 (wait without end) and larger values
  // poll every 50 ms.
  const core::Duration period = (to >= 1 && to <= 49999999) ? to : 50 * core::Millisecond;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    enum { kNone, kErr, kTick, kUp, kCtx } what = kNone;
    core::Error destErr;
    bool upClosed = false;
    core::Select sel;
    sel.Recv(*errChan_,
             [&](std::optional<core::Error> e) {
               what = kErr;
               if (e) destErr = *e;
             })
        .Until(core::DeadlineAfter(period), [&] { what = kTick; })
        .Recv(queues_->WentLive(),
              [&](std::optional<bool> v) {
                what = kUp;
                upClosed = !v;
              })
        .Done(ctx, [&] { what = kCtx; });
    sel.Wait();
    switch (what) {
      // An error ends the wait only once every destination has recorded a failure; an empty value
      // comes from a closed channel.
      case kErr: {
        bool allFailed = false;
        {
          core::ReaderLock lk(mtx_);
          allFailed = errDest_.size() >= dests_.size();
        }
        if (allFailed) return core::Error("All connections failed " + destErr.Message());
        if (!destErr) std::this_thread::sleep_for(std::chrono::milliseconds(10));  // closed queue: do not spin
        break;
      }
      case kTick: {
        auto [n, err] = Hot();
        if (err) return err;
        if (n > 0) return {};
        // A `to` of 0 never times out.
        if (to == 0) break;
        const auto waited =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        if (waited >= to) return ErrConnectionTimeout;
        break;
      }
      case kUp: {
        // The signal may be stale (that connection may have died since):
        // only a connection live now counts.
        auto [n, err] = Hot();
        if (err) return err;
        if (n > 0) {
          lgr_->InfoWithDepth(4, "Ingester gone hot", log::KV("ingester", name_), log::KV("ingesteruuid", uuid_));
          return {};
        }
        // A closed signal channel means no connection can go live any more.
        if (upClosed) return ErrNotRunning;
        break;
      }
      case kCtx:
        return ctx.Err();
      case kNone:
        break;
    }
  }
}

core::Result<core::IP> IngestMuxer::SourceIP() const {
  // Runs under the reader lock, so the destination list stays put while the connections are asked.
  core::ReaderLock lk(mtx_);
  if (queues_->Live() == 0 || destinations_.empty()) return {core::IP(), core::Error("No active connections")};
  core::IP ans;
  bool have = false, failed = false;
  // Every connection is asked, and the last one reporting a non-local source wins. Failures matter
  // only when no connection gave such a source.
  for (const auto& d : destinations_) {
    const std::shared_ptr<IngestConnection> ig = d->slot().ig;
    if (!ig) continue;
    auto [src, err] = ig->Source();
    if (err) {
      failed = true;
      continue;
    }
    if (src == localSrc) continue;
    ans = src;
    have = true;
  }
  if (have) return {ans, {}};
  if (failed) return {core::IP(), core::Error("Failed to get remote connection")};
  // Only local sources were seen, so the answer is `localSrc` itself.
  return {localSrc, {}};
}

}  // namespace ingest
