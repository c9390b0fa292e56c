// ingest/muxer.cpp: muxer construction, tags and the tag cache, writes,
// synchronisation, waiting for a live connection, and the lifecycle.
#include "ingest/muxer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/api.h"
#include "ingest/muxer_internal.h"
#include "ingest/tags.h"

namespace ingest {

namespace {

constexpr const char* kTagCacheFile = "tagcache";
constexpr size_t kMaxTags = 0xFFFF;  // names 0 .. 0xFFFE
constexpr uint64_t kLogBufferEntries = 4096;
constexpr int64_t kMaxMemoryDepth = 4096;

std::string joinPath(const std::string& dir, std::string_view name) {
  if (dir.empty() || dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

std::string hostName() {
  char buf[256] = {};
  if (gethostname(buf, sizeof buf - 1) != 0 || buf[0] == '\0') return "(cannot determine hostname)";
  return buf;
}

// Why a map read from the tag cache cannot name this muxer's tags, or
// empty: numbers must be exactly 0 to n-1 (the relays' translation needs
// them dense, and two names on one number would misfile one stream's
// entries under the other), and every name must pass CheckTag.
std::string tagMapFault(const TagNumberMap& m) {
  std::vector<const std::string*> byNumber(m.size(), nullptr);
  for (const auto& [name, num] : m) {
    if (core::Error err = CheckTag(name)) return core::Sprintf("invalid tag %q %v", name, err);
    if (num >= m.size()) {
      return core::Sprintf("tag %q has number %d, but %d names must use 0 to %d", name, num, m.size(),
                           m.size() - 1);
    }
    if (byNumber[num] != nullptr) {
      return core::Sprintf("tags %q and %q share number %d", *byNumber[num], name, num);
    }
    byNumber[num] = &name;
  }
  return "";
}

}  // namespace

core::Error mergeError(const core::Error& a, const core::Error& b) {
  if (!a) return b;
  if (!b) return a;
  if (a == b) return a;
  // One cause only: the first stays reachable, the second lives in the text.
  return core::Error(a.Message() + " " + b.Message(), a);
}

// ---- Tag cache file ---------------------------------------------------------------------------

// The file holds one JSON object mapping each name to its number.
core::Result<TagNumberMap> readTagCache(const std::string& dir) {
  const std::string path = joinPath(dir, kTagCacheFile);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || st.st_size == 0) return {TagNumberMap{}, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {TagNumberMap{}, core::Errorf("Failed to open tagcache: %w", core::PathError("open", path, errno))};
  std::stringstream ss;
  ss << in.rdbuf();
  TagNumberMap m;
  try {
    const std::string text = ss.str();
    if (core::Error err = core::CheckJSONDepth(text)) throw std::runtime_error(err.Message());
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("not a map of tag names");
    for (const auto& [name, v] : j.items()) {
      if (!v.is_number_unsigned() || v.get<uint64_t>() >= 0xFFFF) {
        throw std::runtime_error(core::Sprintf("bad number for tag %q", name));
      }
      m.emplace(name, static_cast<entry::EntryTag>(v.get<uint64_t>()));
    }
  } catch (const std::exception& e) {
    return {TagNumberMap{}, core::Errorf("Could not decode tagcache: %w", core::Error(e.what()))};
  }
  return {std::move(m), {}};
}

core::Error writeTagCache(const TagNumberMap& m, const std::string& dir) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [name, num] : m) j[name] = num;
  const std::string body = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string path = joinPath(dir, kTagCacheFile);
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (f == nullptr) return core::PathError("open", tmp, errno);
  ::fchmod(fileno(f), 0660);
  const bool ok = std::fwrite(body.data(), 1, body.size(), f) == body.size() && std::fflush(f) == 0 &&
                  ::fsync(fileno(f)) == 0;
  const int werr = errno;
  if (std::fclose(f) != 0 || !ok) {
    std::remove(tmp.c_str());
    return core::PathError("write", tmp, ok ? errno : werr);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    const int rerr = errno;
    std::remove(tmp.c_str());
    return core::PathError("rename", path, rerr);
  }
  return {};
}

core::Result<bool> cacheHasData(const std::string& dir) {
  for (const char* sub : {"e", "b"}) {
    for (const char* file : {"cache_a", "cache_b"}) {
      const std::string path = joinPath(joinPath(dir, sub), file);
      struct stat st {};
      if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) continue;
        return {false, core::PathError("stat", path, errno)};
      }
      if (st.st_size > 0) return {true, {}};
    }
  }
  return {false, {}};
}

// ---- Constructors -------------------------------------------------------------------------------

core::Result<MuxerPtr> NewUniformMuxer(const UniformMuxerConfig& c) {
  if (c.Auth.empty()) return {nullptr, ErrEmptyAuth};
  MuxerConfig mc;
  static_cast<config::IngestStreamConfig&>(mc) = c;
  for (const auto& d : c.Destinations) mc.Destinations.push_back(Target{d, c.Tenant, c.Auth});
  if (mc.Destinations.empty()) return {nullptr, ErrNoTargets};
  if (c.Tags.size() > kMaxTags) return {nullptr, ErrTooManyTags};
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
  return NewMuxer(mc);
}

core::Result<MuxerPtr> NewMuxer(const MuxerConfig& c) {
  MuxerPtr m(new IngestMuxer());
  if (core::Error err = m->build(c)) {
    // Whatever was built (disk-backed queues, their directory locks) is
    // released with the half-built muxer.
    return {nullptr, err};
  }
  return {std::move(m), {}};
}

core::Result<MuxerPtr> NewUniformIngestMuxer(const std::vector<std::string>& dests, const std::vector<std::string>& tags,
                                             std::string_view authString, std::string_view pubKey,
                                             std::string_view privKey, std::string_view remoteKey) {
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

core::Error IngestMuxer::build(MuxerConfig c) {
  if (c.Tags.size() > kMaxTags) return ErrTooManyTags;
  if (c.MaxEntrySize == 0) c.MaxEntrySize = static_cast<int64_t>(MAX_ENTRY_SIZE);
  if (c.MaxEntrySize < 0 || c.MaxEntrySize > static_cast<int64_t>(MAX_ENTRY_SIZE)) return ErrInvalidMaxEntrySize;
  for (const auto& t : c.Tags) {
    if (core::Error err = CheckTag(t)) return core::Errorf("Invalid tag %q %v", t, err);
  }
  lgr_ = c.Logger ? c.Logger : NoLogger();

  cacheEnabled_ = !c.CachePath.empty();
  TagNumberMap tagMap;
  if (cacheEnabled_) {
    auto [m, err] = readTagCache(c.CachePath);
    if (err) return err;
    if (const std::string fault = tagMapFault(m); !fault.empty()) {
      return core::Errorf(
          "%w (%s), refusing to replay cache in %q; move the cache directory aside to start without it",
          ErrCacheBadTagMap, fault, c.CachePath);
    }
    if (m.empty()) {
      auto [has, herr] = cacheHasData(c.CachePath);
      if (herr) return herr;
      if (has) {
        return core::Errorf(
            "%w, refusing to replay cache in %q; move the cache directory aside to start without it",
            ErrCacheMissingTagMap, c.CachePath);
      }
    }
    tagMap = std::move(m);
  }

  const bool failMode = core::EqualFoldASCII(c.CacheMode, "fail");
  if (cacheEnabled_) {
    cacheSize_ = c.CacheSize << 20;
    auto onErr = [lg = lgr_](const core::Error& err) {
      // Runs on a cache task, which self-ingest must not make wait on the
      // queue that task itself drains.
      muxer_internal::transportThread = true;
      (void)lg->Error("disk cache error", log::KV("error", err));
    };
    auto [ec, eerr] = chancacher::NewChanCacher<EntryPtr>(c.CacheDepth, joinPath(c.CachePath, "e"), cacheSize_, onErr);
    if (eerr) return eerr;
    cache_ = std::move(ec);
    auto [bc, berr] =
        chancacher::NewChanCacher<std::vector<EntryPtr>>(c.CacheDepth, joinPath(c.CachePath, "b"), cacheSize_, onErr);
    if (berr) return berr;
    bcache_ = std::move(bc);
    if (failMode) {
      cache_->CacheStop();
      bcache_->CacheStop();
    }
    eChan_ = &cache_->In;
    eChanOut_ = &cache_->Out;
    bChan_ = &bcache_->In;
    bChanOut_ = &bcache_->Out;
  } else {
    int64_t depth = c.CacheDepth;
    if (depth <= 0) depth = config::CACHE_DEPTH_DEFAULT;
    if (depth > kMaxMemoryDepth) depth = kMaxMemoryDepth;
    eMem_ = std::make_unique<core::Chan<EntryPtr>>(static_cast<size_t>(depth));
    bMem_ = std::make_unique<core::Chan<std::vector<EntryPtr>>>(static_cast<size_t>(depth));
    eChan_ = eChanOut_ = eMem_.get();
    bChan_ = bChanOut_ = bMem_.get();
  }
  // A unit received by a relay is counted in held_ at the moment it leaves
  // the queue (see SyncContext).
  eChanOut_->CountReceivesInto(&held_);
  bChanOut_->CountReceivesInto(&held_);
  eq_.countHeldInto(&held_);

  config::UUID id{};
  if (!c.IngesterUUID.empty()) {
    auto parsed = config::UUID::Parse(c.IngesterUUID);
    if (!parsed) return core::Errorf("failed to parse ingester UUID %w", parsed.error());
    id = *parsed;
  }
  {
    auto [a, err] = attach::NewAttacher(c.Attach, id);
    if (err) return core::Errorf("failed to generate attacher %w", err);
    attacher_ = std::move(a);
    attachActive_ = attacher_ && attacher_->Active();
  }

  // Tag numbering: the cached names keep their numbers; new configured
  // names follow in configuration order.
  int next = 0;
  for (const auto& [name, num] : tagMap) {
    tags_.push_back(name);
    next = std::max(next, static_cast<int>(num) + 1);
  }
  for (const auto& name : c.Tags) {
    if (tagMap.contains(name)) continue;
    if (next >= 0xFFFF) return ErrTooManyTags;
    tags_.push_back(name);
    tagMap.emplace(name, static_cast<entry::EntryTag>(next++));
  }
  tagMap_ = std::move(tagMap);
  if (cacheEnabled_) (void)writeTagCache(tagMap_, c.CachePath);  // a failure only costs the numbering later

  if (c.RateLimitBps > 0) {
    // The limit is configured in bits per second; the bucket counts bytes.
    rateParent_ = parent::FromRate(std::max<int64_t>(1, c.RateLimitBps / 8));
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
    st.Tags = tags_;
    stateBook_.emplace(std::move(st), c.Timers.StatePushMax, c.Timers.StatePushEntries);
  }

  {
    auto [lb, err] = NewEntryBuffer(kLogBufferEntries);
    if (err) return err;
    logbuff_ = std::move(lb);
  }
  for (const auto& [name, num] : tagMap_) setTagBit(num);

  std::tie(ctx_, cf_) = core::WithCancel(core::Context::Background());
  std::tie(barrierCtx_, barrierCancel_) = core::WithCancel(core::Context::Background());
  errChan_ = std::make_unique<core::Chan<core::Error>>(std::max<size_t>(1, c.Destinations.size()));
  cacheAlways_ = cacheEnabled_ && core::EqualFoldASCII(c.CacheMode, "always");
  cfg_.Compression = c.Enable_Compression ? CompressSnappy : CompressNone;
  dests_ = c.Destinations;
  pubKey_ = c.PublicKey;
  privKey_ = c.PrivateKey;
  verifyCert_ = c.VerifyCert;
  name_ = c.IngesterName;
  version_ = c.IngesterVersion;
  uuid_ = c.IngesterUUID;
  minVersion_ = c.MinVersion;
  maxEntrySize_ = c.MaxEntrySize;
  timers_ = c.Timers;
  cachePath_ = c.CachePath;
  logSourceOverride_ = c.LogSourceOverride;
  built_ = true;
  return {};
}

// ---- Tags ---------------------------------------------------------------------------------------

bool IngestMuxer::tagKnown(entry::EntryTag t) const noexcept {
  return (tc_[t >> 3].load(std::memory_order_acquire) & (1u << (t & 7))) != 0;
}

void IngestMuxer::setTagBit(entry::EntryTag t) noexcept {
  tc_[t >> 3].fetch_or(static_cast<uint8_t>(1u << (t & 7)), std::memory_order_release);
}

core::Result<entry::EntryTag> IngestMuxer::NegotiateTag(std::string_view name) {
  if (core::Error err = CheckTag(name)) return {0, err};
  std::vector<std::shared_ptr<IngestConnection>> toClose;
  core::Error lastErr;
  entry::EntryTag num = 0;
  {
    std::unique_lock lk(mtx_);
    if (auto it = tagMap_.find(name); it != tagMap_.end()) return {it->second, {}};
    if (tagMap_.size() >= kMaxTags) return {0, ErrTooManyTags};
    // Numbers are dense, so the next one is the count of names.
    const size_t n = tagMap_.size();
    if (n >= 0xFFFF) return {0, ErrTooManyTags};
    num = static_cast<entry::EntryTag>(n);
    tags_.emplace_back(name);
    stateBook_->SetTags(tags_);
    tagMap_.emplace(std::string(name), num);
    setTagBit(num);
    if (cacheEnabled_) (void)writeTagCache(tagMap_, cachePath_);  // best effort, as at construction
    for (size_t i = 0; i < igst_.size(); ++i) {
      if (!igst_[i]) continue;
      if (!tagTranslators_[i]) {
        toClose.push_back(igst_[i]);
        continue;
      }
      if (tagTranslators_[i]->activeLen() <= num) {
        if (core::Error err = tagTranslators_[i]->registerTagForNegotiation(name, num)) {
          toClose.push_back(igst_[i]);
          lastErr = err;
        }
      }
    }
  }
  // Closing makes the connection task reconnect, and the new handshake
  // numbers every name. It can take a while, so it runs without the lock.
  for (auto& ig : toClose) (void)ig->Close();  // the connection is being renewed; its close result changes nothing
  return {num, lastErr};
}

std::pair<std::string, bool> IngestMuxer::LookupTag(entry::EntryTag t) const {
  if (t == entry::OstrelixTagId) return {"", false};
  std::shared_lock lk(mtx_);
  for (const auto& [name, num] : tagMap_) {
    if (num == t) return {name, true};
  }
  return {"", false};
}

std::vector<std::string> IngestMuxer::KnownTags() const {
  std::shared_lock lk(mtx_);
  std::vector<std::string> out;
  out.reserve(tagMap_.size());
  for (const auto& [name, num] : tagMap_) out.push_back(name);
  return out;
}

core::Result<entry::EntryTag> IngestMuxer::GetTag(std::string_view name) const {
  std::shared_lock lk(mtx_);
  auto it = tagMap_.find(name);
  if (it == tagMap_.end()) return {0, ErrTagNotFound};
  return {it->second, {}};
}

// ---- Connection hooks ---------------------------------------------------------------------------

void IngestMuxer::setCaching(bool on) {
  if (!cacheEnabled_) return;
  if (on) {
    cache_->CacheStart();
    bcache_->CacheStart();
  } else {
    cache_->CacheStop();
    bcache_->CacheStop();
  }
}

void IngestMuxer::goHot() {
  {
    // The count and the caching switch change together, so two connections
    // coming and going at once cannot leave caching in the wrong state.
    std::lock_guard lk(hotMu_);
    connDead_.fetch_sub(1);
    const int32_t before = connHot_.fetch_add(1);
    if (before == 0 && !cacheAlways_) setCaching(false);
  }
  (void)upChan_.TrySend(true);  // a signal already pending says the same
}

void IngestMuxer::goDead() {
  std::lock_guard lk(hotMu_);
  const int32_t before = connHot_.fetch_sub(1);
  if (before == 1 && !cacheAlways_) setCaching(true);
  connDead_.fetch_add(1);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

core::Error IngestMuxer::Start() {
  std::unique_lock lk(mtx_);
  if (state_.load() != kNew || !igst_.empty()) return ErrNotReady;
  if (cacheAlways_) {
    std::lock_guard hl(hotMu_);
    setCaching(true);
  }
  igst_.assign(dests_.size(), nullptr);
  tagTranslators_.assign(dests_.size(), nullptr);
  connDead_.store(static_cast<int32_t>(dests_.size()));
  {
    std::lock_guard tl(tasksMu_);
    for (size_t i = 0; i < dests_.size(); ++i) {
      runningConnTasks_.fetch_add(1);
      tasks_.emplace_back([this, i] { connRoutine(i); });
    }
  }
  stateBook_->SetStart(core::Time::Now());
  state_.store(kRunning);
  return {};
}

core::Error IngestMuxer::Close() {
  if (!built_) return {};  // a failed construction: the members release themselves
  // The program closes the muxer and its destructor closes it again: the
  // line is written by the first call only.
  if (!exitLogged_.exchange(true)) {
    (void)lgr_->InfoWithDepth(4, "Ingester exiting", log::KV("ingester", name_), log::KV("ingesteruuid", uuid_));
  }
  if (state_.load() == kRunning) (void)SyncContext(core::Context::Background(), core::Second);  // best effort
  {
    std::unique_lock lk(mtx_);
    if (state_.load() == kClosed) return {};
    state_.store(kClosed);
    barrierCancel_();
    cf_();
  }
  // Writes that saw the muxer running finish (queued or refused) before the
  // queues close.
  while (writesInFlight_.load() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  // The relays synchronise and close their connections on their own; a
  // connection still open after the grace period has a peer that stopped
  // reading, and is cut so that no task stays blocked on it. Its
  // unconfirmed entries are requeued like those of any dead connection.
  const core::Deadline graceEnd = core::DeadlineAfter(timers_.CloseGrace);
  while (runningConnTasks_.load() != 0 && std::chrono::steady_clock::now() < graceEnd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (runningConnTasks_.load() != 0) {
    std::vector<std::shared_ptr<IngestConnection>> live;
    {
      std::shared_lock lk(mtx_);
      live = igst_;
    }
    for (auto& ig : live) {
      if (ig) ig->abort();
    }
  }
  std::vector<std::jthread> tasks;
  for (;;) {
    {
      std::lock_guard tl(tasksMu_);
      if (tasks_.empty()) break;
      tasks.swap(tasks_);
    }
    for (auto& t : tasks) t.join();  // relays are added by connection tasks; loop until none is left
    tasks.clear();
  }
  // Ditto blocks no relay took: their writers are still waiting.
  while (auto blk = dittoChan_.TryRecv()) {
    int waiting = 0;
    if ((*blk)->state.compare_exchange_strong(waiting, 1)) (*blk)->finish(ErrNotRunning);
  }

  std::unique_lock lk(mtx_);
  if (cacheEnabled_) {
    {
      std::lock_guard hl(hotMu_);
      setCaching(true);
    }
    while (auto it = eq_.pop()) {
      if (it->e) (void)eChan_->Send(std::move(it->e));  // the disk cache takes every value
      if (!it->ents.empty()) (void)bChan_->Send(std::move(it->ents));
    }
  }
  eChan_->Close();
  bChan_->Close();
  if (cacheEnabled_) {
    cache_->Commit();
    bcache_->Commit();
    if (cache_->Size() == 0 && bcache_->Size() == 0) {
      (void)std::remove(joinPath(cachePath_, kTagCacheFile).c_str());  // nothing left for it to name
    }
  }
  upChan_.Close();
  return {};
}

core::Result<int> IngestMuxer::Hot() const {
  std::shared_lock lk(mtx_);
  if (state_.load() != kRunning) return {-1, ErrNotRunning};
  return {connHot_.load(), {}};
}

core::Result<int> IngestMuxer::Dead() const {
  std::shared_lock lk(mtx_);
  if (state_.load() != kRunning) return {-1, ErrNotRunning};
  return {connDead_.load(), {}};
}

core::Result<int> IngestMuxer::Size() const {
  std::shared_lock lk(mtx_);
  if (state_.load() != kRunning) return {-1, ErrNotRunning};
  return {static_cast<int>(dests_.size() - errDest_.size()), {}};
}

bool IngestMuxer::WillBlock() const {
  auto [n, err] = Hot();
  if (err) return true;
  if (n > 0) return false;
  if (!cacheEnabled_) return true;
  return cache_->Size() >= cacheSize_ || bcache_->Size() >= cacheSize_;
}

std::vector<TargetError> IngestMuxer::Errors() const {
  std::shared_lock lk(mtx_);
  return errDest_;
}

// ---- Writes -------------------------------------------------------------------------------------

namespace {

// Counts a write in flight for its whole run, so Close can wait for it.
class inFlight {
 public:
  explicit inFlight(std::atomic<int64_t>& n) : n_(n) { n_.fetch_add(1); }
  ~inFlight() { n_.fetch_sub(1); }
  inFlight(const inFlight&) = delete;
  inFlight& operator=(const inFlight&) = delete;

 private:
  std::atomic<int64_t>& n_;
};

}  // namespace

core::Error IngestMuxer::checkEntry(const entry::Entry* e) const {
  if (static_cast<int64_t>(e->Data.size()) > maxEntrySize_) return ErrOversizedEntry;
  if (e->Tag != entry::OstrelixTagId && !tagKnown(e->Tag)) return ErrUnknownTag;
  return {};
}

template <class T>
core::Error IngestMuxer::enqueue(core::Chan<T>& ch, T v, const core::Context* ctx, core::Deadline until) {
  if (ch.TrySend(std::move(v))) return {};
  core::Error result;
  core::Select sel;
  sel.Send(ch, std::move(v), [&](const core::Error& err) { result = err ? ErrNotRunning : core::Error(); })
      .Done(barrierCtx_, [&] { result = ErrNotRunning; });
  if (ctx != nullptr) sel.Done(*ctx, [&] { result = ctx->Err(); });
  if (until != core::Deadline{}) sel.Until(until, [&] { result = ErrWriteTimeout; });
  sel.Wait();
  return result;
}

core::Error IngestMuxer::writeEntryImpl(EntryPtr e, const core::Context* ctx, core::Deadline until) {
  if (!e) return {};
  if (core::Error err = checkEntry(e.get())) return err;
  inFlight guard(writesInFlight_);
  if (state_.load() != kRunning) return ErrNotRunning;
  if (attachActive_) attacher_->Attach(e.get());
  const uint64_t size = e->Size();
  if (core::Error err = enqueue(*eChan_, std::move(e), ctx, until)) return err;
  entryCount_.fetch_add(1, std::memory_order_relaxed);
  byteCount_.fetch_add(size, std::memory_order_relaxed);
  return {};
}

core::Error IngestMuxer::WriteEntry(EntryPtr e) { return writeEntryImpl(std::move(e), nullptr, core::Deadline{}); }

core::Error IngestMuxer::WriteEntryContext(const core::Context& ctx, EntryPtr e) {
  return writeEntryImpl(std::move(e), &ctx, core::Deadline{});
}

core::Error IngestMuxer::WriteEntryTimeout(EntryPtr e, core::Duration d) {
  return writeEntryImpl(std::move(e), nullptr, core::DeadlineAfter(d));
}

core::Error IngestMuxer::writeBatchImpl(std::vector<EntryPtr> ents, const core::Context* ctx) {
  if (ents.empty()) return {};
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
  if (core::Error err = enqueue(*bChan_, std::move(ents), ctx, core::Deadline{})) return err;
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

void dittoBlock::finish(core::Error err) {
  {
    std::lock_guard lk(mu);
    result = std::move(err);
    state.store(3);
  }
  cv.notify_all();
}

core::Error IngestMuxer::DittoWriteContext(const core::Context& ctx, std::vector<entry::Entry> ents) {
  for (const auto& e : ents) {
    if (e.Tag != entry::OstrelixTagId && !tagKnown(e.Tag)) return ErrUnknownTag;
  }
  const uint64_t n = ents.size();
  uint64_t size = 0;
  for (const auto& e : ents) size += e.Size();
  auto blk = std::make_shared<dittoBlock>();
  blk->ents = std::move(ents);
  {
    inFlight guard(writesInFlight_);
    if (state_.load() == kClosed) return ErrNotRunning;
    if (core::Error err = enqueue(dittoChan_, blk, &ctx, core::Deadline{})) return err;
  }
  // Once a relay took the block its result is awaited whatever the context
  // says; until then the writer may give up (the relay then skips it).
  std::unique_lock lk(blk->mu);
  for (;;) {
    if (blk->state.load() == 3) break;
    if (ctx.Done() || barrierCtx_.Done()) {
      int waiting = 0;
      if (blk->state.compare_exchange_strong(waiting, 2)) return ctx.Done() ? ctx.Err() : ErrNotRunning;
    }
    blk->cv.wait_for(lk, std::chrono::milliseconds(20));
  }
  entryCount_.fetch_add(n, std::memory_order_relaxed);
  byteCount_.fetch_add(size, std::memory_order_relaxed);
  return blk->result;
}

// ---- Synchronisation ----------------------------------------------------------------------------

// Nothing accepted is waiting anywhere but in a live connection's writer.
// The readings follow the road of a unit (relays' hands first and last, the
// emergency queue, the queues and disk caches in between), and a unit that
// leaves a queue is counted in held_ under that queue's lock, so a unit
// moving while we look is seen at least once.
bool IngestMuxer::allQueuesClear() const {
  if (held_.load() != 0 || eq_.len() != 0) return false;
  if (cacheEnabled_) {
    if (cache_->Pending() || bcache_->Pending()) return false;
  } else if (eMem_->Len() != 0 || bMem_->Len() != 0) {
    return false;
  }
  return held_.load() == 0 && eq_.len() == 0;
}

core::Error IngestMuxer::Sync(core::Duration to) { return SyncContext(core::Context::Background(), to); }

core::Error IngestMuxer::SyncContext(const core::Context& ctx, core::Duration to) {
  if (connHot_.load() == 0 && !cacheEnabled_) return ErrAllConnsDown;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  };
  for (;;) {
    if (ctx.Done()) return ctx.Err();
    {
      core::Select sel;
      sel.Done(ctx, [] {}).Until(core::DeadlineAfter(10 * core::Millisecond), [] {});
      sel.Wait();
    }
    if (ctx.Done()) return ctx.Err();
    if (allQueuesClear()) break;
    if (connHot_.load() == 0) return ErrAllConnsDown;
    if (to > 0 && elapsed() > to) return ErrTimeout;
  }
  core::Duration left = 0;
  if (to > 0) {
    left = to - elapsed();
    if (left <= 0) return ErrTimeout;
  }
  std::vector<std::shared_ptr<IngestConnection>> conns;
  {
    std::shared_lock lk(mtx_);
    conns = igst_;
  }
  if (conns.size() == 1) {
    if (!conns[0]) return ErrAllConnsDown;
    return conns[0]->syncTimeout(left);
  }
  auto reports = std::make_shared<core::Chan<core::Error>>(std::max<size_t>(1, conns.size()));
  for (const auto& c : conns) {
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
  if (ok == conns.size()) return {};
  if (failed == conns.size()) return ErrAllConnsDown;
  if (timedOut) return ErrTimeout;
  if (!collected && got < conns.size()) return ctx.Err();
  return collected;
}

core::Error IngestMuxer::WaitForHot(core::Duration to) { return WaitForHotContext(core::Context::Background(), to); }

core::Error IngestMuxer::WaitForHotContext(const core::Context& ctx, core::Duration to) {
  {
    auto [n, err] = Hot();
    if (err) return err;
    if (n > 0) return {};
  }
  if (cacheEnabled_ && cacheAlways_) return {};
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
        .Recv(upChan_,
              [&](std::optional<bool> v) {
                what = kUp;
                upClosed = !v;
              })
        .Done(ctx, [&] { what = kCtx; });
    sel.Wait();
    switch (what) {
      case kErr: {
        bool allFailed = false;
        {
          std::shared_lock lk(mtx_);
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
          (void)lgr_->InfoWithDepth(4, "Ingester gone hot", log::KV("ingester", name_), log::KV("ingesteruuid", uuid_));
          return {};
        }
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
  std::shared_lock lk(mtx_);
  if (connHot_.load() == 0 || igst_.empty()) return {core::IP(), core::Error("No active connections")};
  core::IP ans;
  bool have = false, failed = false;
  for (const auto& ig : igst_) {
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
  return {localSrc, {}};
}

}  // namespace ingest
