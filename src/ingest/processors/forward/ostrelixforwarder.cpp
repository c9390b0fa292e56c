#include "ingest/processors/forward/ostrelixforwarder.h"

#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/processors/forward/forwarder.h"
#include "ingesters/version/version.h"

namespace ingest::processors {

namespace {

constexpr std::string_view kIngesterName = "ostrelixforwarder";
// How long Close lets the second muxer hand over what it holds.
constexpr core::Duration kCloseSync = 3 * core::Second;
// The first wait for a live indexer when Connection-Timeout is unset.
constexpr core::Duration kDefaultHotWait = core::Second;

core::Context endedContext() {
  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  cancel();
  return ctx;
}

}  // namespace

core::Result<OstrelixForwarderConfig> OstrelixForwarderLoadConfig(const config::VariableConfig& vc) {
  OstrelixForwarderConfig c;
  if (core::Error err = vc.MapTo(&c)) return {std::move(c), err};
  core::Error err = c.Verify();
  return {std::move(c), err};
}

namespace {

// What the second muxer is made from, once the record is checked.
struct muxerInputs {
  std::vector<std::string> targets;
  int64_t rate = 0;
};

// The checks of New before its muxer, shared with CheckOstrelixForwarder.
core::Result<muxerInputs> prepareMuxerInputs(OstrelixForwarderConfig& cfg, const OstrelixForwarderEnv& env) {
  if (!env.tagger) return {{}, ErrNilTagger};
  if (core::Error err = cfg.Verify()) return {{}, err};
  auto [targets, terr] = cfg.Targets();
  if (terr) return {{}, terr};
  auto [rate, rerr] = cfg.RateLimit();
  if (rerr) return {{}, rerr};
  return {muxerInputs{std::move(targets), rate}, {}};
}

}  // namespace

core::Error CheckOstrelixForwarder(OstrelixForwarderConfig cfg, const OstrelixForwarderEnv& env) {
  return prepareMuxerInputs(cfg, env).err;
}

core::Result<std::unique_ptr<OstrelixForwarder>> OstrelixForwarder::New(OstrelixForwarderConfig cfg,
                                                                        OstrelixForwarderEnv env) {
  std::unique_ptr<OstrelixForwarder> f(new OstrelixForwarder());
  if (core::Error err = f->init(std::move(cfg), std::move(env))) return {nullptr, err};
  return {std::move(f), {}};
}

core::Error OstrelixForwarder::init(OstrelixForwarderConfig cfg, OstrelixForwarderEnv env) {
  auto [in, ierr] = prepareMuxerInputs(cfg, env);
  if (ierr) return ierr;
  auto& [targets, rate] = in;

  UniformMuxerConfig mc;
  mc.Enable_Compression = cfg.Enable_Compression;
  mc.Destinations = std::move(targets);
  mc.Tags = env.tagger->KnownTags();
  mc.Auth = cfg.Secret();
  mc.VerifyCert = !cfg.InsecureSkipTLSVerification();
  mc.CacheDepth = cfg.Cache_Depth;
  mc.CachePath = cfg.Ingest_Cache_Path;
  mc.CacheSize = cfg.Max_Ingest_Cache;
  mc.CacheMode = cfg.Cache_Mode;
  mc.LogLevel = cfg.LogLevel();
  mc.Logger = nullptr;  // the second muxer's own log goes nowhere
  mc.IngesterName = std::string(kIngesterName);
  mc.IngesterVersion = ingesters::version::GetVersion();
  mc.IngesterUUID = config::UUID::New().String();
  mc.RateLimitBps = rate;

  auto [m, merr] = NewUniformMuxer(mc);
  if (merr) return merr;
  if (core::Error err = m->Start()) {
    (void)m->Close();  // the start's error is the one worth reporting
    return err;
  }
  cfg_ = std::move(cfg);
  env_ = std::move(env);
  mcfg_ = std::move(mc);
  mxr_ = std::move(m);
  const core::Duration to = cfg_.Timeout();
  hotWait_ = to > 0 ? to : kDefaultHotWait;
  tm_.clear();
  hot_ = false;
  hotFailed_ = false;
  queueFull_ = false;
  closed_ = false;
  ended_ = endedContext();
  return {};
}

OstrelixForwarder::~OstrelixForwarder() {
  std::lock_guard lk(mtx_);
  (void)closeMuxer();  // a forwarder dropped unclosed still stops its muxer; nobody is left to tell
}

// ---- processing -------------------------------------------------------------------------------

void OstrelixForwarder::fail(uint64_t n, const core::Error& why) {
  failed_.fetch_add(n);
  const core::Time t = now();
  if (logged_ && t.Sub(lastLog_) < kOstrelixRetryPause) return;
  logged_ = true;
  lastLog_ = t;
  if (env_.logger) {
    // A lost log line is not ours to report.
    env_.logger->Warnf("ostrelixforwarder failed to duplicate entries (%d failed so far): %v", failed_.load(), why);
  }
}

void OstrelixForwarder::waitHot(const core::Context& ctx) {
  if (hot_) return;
  if (auto [n, err] = mxr_->Hot(); !err && n > 0) {
    hot_ = true;
    return;
  }
  if (hotFailed_ && now().Sub(lastHotFail_) < kOstrelixRetryPause) return;
  hotWaits_.fetch_add(1);
  core::Error err = mxr_->WaitForHotContext(ctx, hotWait_);
  if (!err) {
    hot_ = true;
    hotFailed_ = false;
    return;
  }
  hotFailed_ = true;
  lastHotFail_ = now();
  // The copies are still queued; a failed wait only shows in the log.
  const core::Time t = now();
  if (logged_ && t.Sub(lastLog_) < kOstrelixRetryPause) return;
  logged_ = true;
  lastLog_ = t;
  if (env_.logger) {
    env_.logger->Warnf("ostrelixforwarder has no live indexer: %v", err);
  }
}

core::Result<entry::EntryTag> OstrelixForwarder::translate(entry::EntryTag t) {
  if (auto it = tm_.find(t); it != tm_.end()) return {it->second, {}};
  if (t == entry::EntryTag{0xFFFF}) return {0, {}};
  auto [name, ok] = env_.tagger->LookupTag(t);
  if (!ok) return {0, ErrFailedTagLookup};
  auto [n, err] = mxr_->NegotiateTag(name);
  if (err) return {0, err};
  tm_.emplace(t, n);
  return {n, {}};
}

core::Error OstrelixForwarder::writeCopy(const core::Context& ctx, EntryPtr cp) {
  // Free room first, without waiting.
  core::Error err = mxr_->WriteEntryContext(ended_, cp);
  if (!err) {
    queueFull_ = false;
    return {};
  }
  if (!core::Is(err, core::ErrCanceled)) return err;
  if (queueFull_ || ctx.Done()) return core::Errorf("no room in the queue: %w", ErrWriteTimeout);
  queueWaits_.fetch_add(1);
  auto [wctx, cancel] = core::WithTimeout(ctx, env_.queueWait);
  err = mxr_->WriteEntryContext(wctx, std::move(cp));
  cancel();
  if (!err) return {};
  if (ctx.Done()) return err;
  if (wctx.Done()) {
    queueFull_ = true;
    return core::Errorf("no room in the queue for %v: %w", core::FormatDuration(env_.queueWait), ErrWriteTimeout);
  }
  return err;
}

void OstrelixForwarder::writeCopies(const core::Context& ctx, std::vector<EntryPtr> copies) {
  const uint64_t n = copies.size();
  // The whole list in one queue slot, free room first.
  core::Error err = mxr_->WriteBatchContext(ended_, copies);
  if (!err) {
    queueFull_ = false;
    copied_.fetch_add(n);
    return;
  }
  if (core::Is(err, core::ErrCanceled)) {
    if (queueFull_ || ctx.Done()) {
      fail(n, core::Errorf("no room in the queue: %w", ErrWriteTimeout));
      return;
    }
    queueWaits_.fetch_add(1);
    auto [wctx, cancel] = core::WithTimeout(ctx, env_.queueWait);
    err = mxr_->WriteBatchContext(wctx, copies);
    cancel();
    if (!err) {
      copied_.fetch_add(n);
      return;
    }
    if (!ctx.Done() && wctx.Done()) {
      queueFull_ = true;
      err = core::Errorf("no room in the queue for %v: %w", core::FormatDuration(env_.queueWait), ErrWriteTimeout);
    }
    fail(n, err);
    return;
  }
  // The muxer refused an entry of the list (and queued none of it): one by
  // one, so that only what it refuses is lost.
  for (EntryPtr& cp : copies) {
    if (core::Error werr = writeCopy(ctx, std::move(cp))) {
      fail(1, werr);
      continue;
    }
    copied_.fetch_add(1);
  }
}

core::Result<std::vector<EntryPtr>> OstrelixForwarder::Process(std::vector<EntryPtr> ents) {
  return Process(core::Context::Background(), std::move(ents));
}

core::Result<std::vector<EntryPtr>> OstrelixForwarder::Process(const core::Context& ctx, std::vector<EntryPtr> ents) {
  std::lock_guard lk(mtx_);
  if (closed_ || !mxr_) return {std::move(ents), {}};
  waitHot(ctx);
  std::vector<EntryPtr> copies;
  copies.reserve(ents.size());
  for (const EntryPtr& e : ents) {
    if (!e) continue;
    auto [tag, terr] = translate(e->Tag);
    if (terr) {
      fail(1, terr);
      continue;
    }
    // The main muxer changes the entry in place further down the chain; the
    // second one gets a copy that shares nothing with it.
    auto cp = std::make_shared<entry::Entry>(e->DeepCopy());
    cp->Tag = tag;
    copies.push_back(std::move(cp));
  }
  if (!copies.empty()) writeCopies(ctx, std::move(copies));
  return {std::move(ents), {}};
}

// ---- closing ----------------------------------------------------------------------------------

core::Error OstrelixForwarder::closeMuxer() {
  if (closed_) return {};
  closed_ = true;
  if (!mxr_) return ErrNilGF;
  core::Error serr = mxr_->SyncContext(core::Context::Background(), kCloseSync);
  core::Error cerr = mxr_->Close();
  return serr ? serr : cerr;
}

core::Error OstrelixForwarder::Close() {
  std::lock_guard lk(mtx_);
  return closeMuxer();
}

core::Error OstrelixForwarder::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<OstrelixForwarderConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  std::lock_guard lk(mtx_);
  (void)closeMuxer();  // the old muxer is replaced; what it could not hand over is in its cache or lost either way
  mxr_.reset();
  OstrelixForwarderEnv env = env_;
  return init(*c, std::move(env));
}

core::Result<std::unique_ptr<OstrelixForwarder>> OstrelixForwarderType::Build(Record c, const BuildEnv& env) {
  OstrelixForwarderEnv fe;
  fe.tagger = env.tagger;
  fe.logger = env.logger;
  return OstrelixForwarder::New(std::move(c), std::move(fe));
}

core::Error OstrelixForwarderType::Check(Record c, const BuildEnv& env) {
  OstrelixForwarderEnv fe;
  fe.tagger = env.tagger;
  return CheckOstrelixForwarder(std::move(c), fe);
}

}  // namespace ingest::processors
