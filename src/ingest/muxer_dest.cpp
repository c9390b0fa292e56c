// ingest/muxer_dest.cpp: per destination, the connection task and the relay
// task; the tag translator, the emergency queue and the requeueing of
// entries a dead connection left unconfirmed.
#include <algorithm>
#include <random>
#include <thread>

#include "core/duration.h"
#include "core/gofmt.h"
#include "core/net/conn.h"
#include "ingest/api.h"
#include "ingest/muxer.h"
#include "ingest/muxer_internal.h"
#include "ingest/tags.h"
#include "ingesters/version/version.h"

namespace ingest {

namespace muxer_internal {
thread_local bool transportThread = false;
}  // namespace muxer_internal

using muxer_internal::load;

namespace {

// The relay timer's jitter comes from one generator per thread, seeded from
// the system's random source.
core::Duration drawJitter(core::Duration limit) {
  if (limit <= 0) return 0;
  thread_local std::mt19937_64 rng{std::random_device{}()};
  return static_cast<core::Duration>(rng() % static_cast<uint64_t>(limit));
}

bool fatalSetupError(const core::Error& err) {
  for (const core::Error* f : {&ErrMalformedDestination, &ErrInvalidConnectionType, &ErrTenantAuthUnsupported,
                               &ErrForbiddenTag, &ErrFailedParseLocalIP, &ErrEmptyTag}) {
    if (core::Is(err, *f)) return true;
  }
  return false;
}

bool isTimeout(const core::Error& err) {
  return core::Is(err, core::ErrDeadlineExceeded) || core::Is(err, ErrTimeout) || core::net::IsTimeout(err);
}

}  // namespace

// ---- Tag translator -------------------------------------------------------------------------------

core::Result<std::shared_ptr<tagTrans>> newTagTransFor(const TagNumberMap& tagMap, const IngestConnection& ig) {
  auto tt = std::make_shared<tagTrans>();
  tt->active_.assign(tagMap.size(), 0);
  for (const auto& [name, local] : tagMap) {
    if (local >= tagMap.size()) return {nullptr, ErrTagMapInvalid};
    auto remote = ig.GetTag(name);
    if (!remote) return {nullptr, ErrTagNotFound};
    tt->active_[local] = *remote;
  }
  return {std::move(tt), {}};
}

core::Error tagTrans::registerTagForNegotiation(std::string_view name, entry::EntryTag local) {
  if (core::Error err = CheckTag(name)) return err;
  std::lock_guard lk(mu_);
  if (active_.size() > 65534) return ErrTooManyTags;
  toNegotiate_.push_back(unNegotiatedTag{local, std::string(name)});
  return {};
}

core::Error tagTrans::registerTag(entry::EntryTag local, entry::EntryTag remote) {
  std::lock_guard lk(mu_);
  if (local != active_.size()) return core::Error("Cannot register tag, local tag out of sync with tag translator");
  if (active_.size() > 65534) return ErrTooManyTags;
  active_.push_back(remote);
  return {};
}

void tagTrans::clearToNegotiate(int count) {
  if (count <= 0) return;
  std::lock_guard lk(mu_);
  const size_t n = std::min(static_cast<size_t>(count), toNegotiate_.size());
  toNegotiate_.erase(toNegotiate_.begin(), toNegotiate_.begin() + static_cast<std::ptrdiff_t>(n));
}

std::pair<entry::EntryTag, bool> tagTrans::translate(entry::EntryTag local) const {
  if (local == entry::OstrelixTagId) return {local, true};
  std::lock_guard lk(mu_);
  if (local < active_.size()) return {active_[local], true};
  return {0, false};
}

entry::EntryTag tagTrans::reverse(entry::EntryTag remote) const {
  if (remote == entry::OstrelixTagId) return remote;
  std::lock_guard lk(mu_);
  for (size_t i = 0; i < active_.size(); ++i) {
    if (active_[i] == remote) return static_cast<entry::EntryTag>(i);
  }
  return 0;
}

size_t tagTrans::activeLen() const {
  std::lock_guard lk(mu_);
  return active_.size();
}

std::vector<unNegotiatedTag> tagTrans::pending() const {
  std::lock_guard lk(mu_);
  return toNegotiate_;
}

core::Result<entry::EntryTag> connSet::translateTag(entry::EntryTag local) const {
  if (auto [t, ok] = tt->translate(local); ok) return {t, {}};
  // Names added since the connection was set up are negotiated here, in the
  // order they were added; the network exchange runs without the
  // translator's lock.
  const std::vector<unNegotiatedTag> pend = tt->pending();
  if (pend.empty()) return {0, ErrUnknownTag};
  for (const auto& p : pend) {
    auto [remote, err] = ig->NegotiateTag(p.name);
    if (err) return {0, err};
    if (core::Error rerr = tt->registerTag(p.local, remote)) return {0, rerr};
    tt->clearToNegotiate(1);
  }
  if (auto [t, ok] = tt->translate(local); ok) return {t, {}};
  return {0, ErrUnknownTag};
}

// ---- Emergency queue ------------------------------------------------------------------------------

void emergencyQueue::push(EntryPtr e, std::vector<EntryPtr> ents) {
  if (!e && ents.empty()) return;
  std::lock_guard lk(mu_);
  items_.push_back(item{std::move(e), std::move(ents)});
}

std::optional<emergencyQueue::item> emergencyQueue::pop() {
  std::lock_guard lk(mu_);
  if (items_.empty()) return std::nullopt;
  item it = std::move(items_.front());
  items_.pop_front();
  return it;
}

std::optional<emergencyQueue::item> emergencyQueue::popHeld() {
  std::lock_guard lk(mu_);
  if (items_.empty()) return std::nullopt;
  item it = std::move(items_.front());
  items_.pop_front();
  if (held_ != nullptr) held_->fetch_add(1);
  return it;
}

size_t emergencyQueue::len() const {
  std::lock_guard lk(mu_);
  return items_.size();
}

bool emergencyQueue::clear(const connSet& cs) {
  for (;;) {
    std::optional<item> it = popHeld();
    if (!it) return true;
    auto release = [&] {
      if (held_ != nullptr) held_->fetch_sub(1);
    };
    if (it->e) {
      // The drain does not negotiate: a tag the connection does not know
      // fails it, and the next handshake carries the tag.
      auto [t, ok] = cs.tt->translate(it->e->Tag);
      if (!ok || cs.ig->writeEntryTagged(it->e, t)) {
        push(std::move(it->e), std::move(it->ents));
        release();
        return false;
      }
      it->e.reset();
    }
    if (!it->ents.empty()) {
      std::vector<entry::EntryTag> wire(it->ents.size());
      for (size_t i = 0; i < it->ents.size(); ++i) {
        auto [t, ok] = cs.tt->translate(it->ents[i]->Tag);
        if (!ok) {
          push(nullptr, std::move(it->ents));
          release();
          return false;
        }
        wire[i] = t;
        if (it->ents[i]->SRC.empty()) it->ents[i]->SRC = cs.src;
      }
      auto [n, err] = cs.ig->writeBatchEntryTagged(it->ents, wire);
      if (err) {
        // What the writer took comes back when the connection's
        // unconfirmed entries are ejected.
        push(nullptr, std::vector<EntryPtr>(it->ents.begin() + n, it->ents.end()));
        release();
        return false;
      }
    }
    release();
  }
}

// ---- Logging ----------------------------------------------------------------------------------------

template <class... Ps>
void IngestMuxer::logDest(log::Level l, const Target& t, bool withVersion, log::Msg m, Ps&&... ps) {
  std::vector<log::KVPair> pairs;
  pairs.reserve(4 + sizeof...(Ps));
  pairs.push_back(log::KV("indexer", t.Address));
  pairs.push_back(log::KV("ingester", name_));
  if (withVersion) pairs.push_back(log::KV("version", ingesters::version::GetVersion()));
  pairs.push_back(log::KV("ingesteruuid", uuid_));
  (pairs.push_back(log::KVPair(std::forward<Ps>(ps))), ...);
  (void)lgr_->LogKV(l, 4, m, pairs);  // a failed log line changes nothing here
}

// ---- Connection task ------------------------------------------------------------------------------

bool IngestMuxer::quitableSleep(core::Duration d) const {
  if (d > 0) {
    core::Select sel;
    sel.Done(ctx_, [] {}).Until(core::DeadlineAfter(d), [] {});
    sel.Wait();
  }
  return ctx_.Done();
}

void IngestMuxer::connFailed(const std::string& dst, const core::Error& err) {
  {
    std::unique_lock lk(mtx_);
    errDest_.push_back(TargetError{dst, err});
  }
  (void)errChan_->TrySend(err);  // room for one per destination, and each records one
}

void IngestMuxer::connRoutine(size_t idx) {
  muxer_internal::transportThread = true;
  struct countOff {
    std::atomic<int>& n;
    ~countOff() { n.fetch_sub(1); }
  } guard{runningConnTasks_};

  {
    std::shared_lock lk(mtx_);
    if (idx >= igst_.size() || idx >= dests_.size()) {
      lk.unlock();
      connFailed("unknown", core::Error("Invalid ingester index on muxer"));
      return;
    }
    if (igst_[idx]) {
      const std::string dst = dests_[idx].Address;
      lk.unlock();
      connFailed(dst, core::Error("Ingester already populated for destination in muxer"));
      return;
    }
  }
  const Target tgt = dests_[idx];
  auto connC = std::make_shared<core::Chan<connSet>>(1);
  auto notifyC = std::make_shared<core::Chan<bool>>(1);
  {
    std::lock_guard tl(tasksMu_);
    tasks_.emplace_back([this, connC, notifyC] { writeRelayRoutine(connC.get(), notifyC.get()); });
  }
  (void)notifyC->TrySend(false);

  std::shared_ptr<IngestConnection> ig;
  for (;;) {
    std::optional<bool> pause = notifyC->Recv();
    if (ig) {
      held_.fetch_add(1);
      (void)ig->Close();  // usually closed by the relay already
      goDead();
      recycleEntryBatch(ig->ejectOutstandingEntries());
      held_.fetch_sub(1);
      {
        std::unique_lock lk(mtx_);
        igst_[idx] = nullptr;
        tagTranslators_[idx] = nullptr;
      }
      ig.reset();
    }
    if (!pause) {
      connFailed(tgt.Address, core::Error("Closed"));
      break;
    }
    if (*pause) (void)quitableSleep(load(muxReconnectPause));  // the loop goes on either way
    logDest(log::Level::WARN, tgt, false, "reconnecting");
    auto [pr, err] = getConnection(tgt);
    if (err) {
      connFailed(tgt.Address, err);
      break;
    }
    auto [src, serr] = pr.first->Source();
    if (serr) {
      (void)pr.first->closeTimeout(load(muxSetupCloseTimeout));
      connFailed(tgt.Address, serr);
      break;
    }
    {
      std::unique_lock lk(mtx_);
      igst_[idx] = pr.first;
      tagTranslators_[idx] = pr.second;
    }
    goHot();
    ig = pr.first;
    (void)connC->Send(connSet{pr.first, pr.second, tgt.Address, src});  // never closed by the relay
  }
  connC->Close();
}

core::Result<std::pair<std::shared_ptr<IngestConnection>, std::shared_ptr<tagTrans>>> IngestMuxer::getConnection(
    const Target& tgt) {
  core::Duration backoff = 0;
  // Waits the next back-off pause; true when the muxer closed meanwhile.
  auto backOff = [&] {
    backoff = backoff == 0 ? load(muxBackoffStart) : std::min(backoff * 2, load(muxBackoffMax));
    return quitableSleep(backoff);
  };
  using Pair = std::pair<std::shared_ptr<IngestConnection>, std::shared_ptr<tagTrans>>;
  for (;;) {
    if (ctx_.Done()) return {Pair{}, errMuxerClosing};
    logDest(log::Level::INFO, tgt, true, "initializing connection");
    std::shared_lock lk(mtx_);
    auto [ig, err] = initConnection(tgt, tags_, pubKey_, privKey_, verifyCert_, ctx_);
    if (err) {
      lk.unlock();
      if (fatalSetupError(err)) {
        logDest(log::Level::ERROR, tgt, true, "fatal connection error", log::KV("error", err));
        return {Pair{}, err};
      }
      logDest(log::Level::WARN, tgt, true, "connection error", log::KV("error", err));
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    if (minVersion_ != 0 && ig->serverVersion() < minVersion_) {
      lk.unlock();
      const uint16_t sv = ig->serverVersion();
      (void)ig->closeTimeout(load(muxSetupCloseTimeout));
      logDest(log::Level::WARN, tgt, true,
              "indexer server version is less than specified minimum API level, refusing to connect",
              log::KV("server-version", sv), log::KV("min-version", minVersion_));
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    if (rateParent_) ig->setThrottle(*rateParent_);
    auto [tt, terr] = newTagTransFor(tagMap_, *ig);
    lk.unlock();
    if (terr) {
      (void)ig->closeTimeout(load(muxSetupCloseTimeout));
      logDest(log::Level::ERROR, tgt, true, "fatal connection error, failed to get get tag translation map",
              log::KV("error", terr));
      // A map that is not dense is our own inconsistency: every later
      // attempt would meet it again, so the destination ends for good.
      if (core::Is(terr, ErrTagMapInvalid)) return {Pair{}, terr};
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    logDest(log::Level::INFO, tgt, true,
            "connection established, completing negotiation and requesting approval to ingest");

    // Gives the connection up; true when the muxer is closing.
    auto giveUp = [&] {
      (void)ig->closeTimeout(load(muxSetupCloseTimeout));
      return ctx_.Done();
    };
    if (core::Error ierr = ig->IdentifyIngester(name_, version_, uuid_)) {
      if (giveUp()) return {Pair{}, errMuxerClosing};
      logDest(log::Level::ERROR, tgt, true, "Failed to identify ingester", log::KV("error", ierr));
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    bool retry = false;
    for (;;) {
      if (ctx_.Done()) {
        (void)giveUp();
        return {Pair{}, errMuxerClosing};
      }
      auto [ok, oerr] = ig->IngestOK();
      if (oerr) {
        if (giveUp()) return {Pair{}, errMuxerClosing};
        logDest(log::Level::ERROR, tgt, true, "IngestOK query failed", log::KV("error", oerr));
        retry = true;
        break;
      }
      if (ok) break;
      logDest(log::Level::WARN, tgt, true, "indexer does not yet allow ingest, sleeping");
      (void)quitableSleep(load(muxIngestOKPause));  // the loop checks the context
    }
    if (retry) {
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    if (core::Error cerr = ig->configureStream(cfg_)) {
      (void)giveUp();
      logDest(log::Level::WARN, tgt, true, "failed to configure stream", log::KV("error", cerr));
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    logDest(log::Level::INFO, tgt, true, "successfully connected with ingest OK");
    return {Pair{std::move(ig), std::move(tt)}, {}};
  }
}

// ---- Requeueing ----------------------------------------------------------------------------------------

void IngestMuxer::recycleEntry(EntryPtr e) {
  if (!e) return;
  if (dests_.size() == 1 || connHot_.load() == 0) {
    eq_.push(std::move(e), {});
    return;
  }
  bool sent = false;
  {
    core::Select sel;
    sel.Send(*eChan_, e, [&](const core::Error& serr) { sent = !serr; })
        .Until(core::DeadlineAfter(load(muxRequeueTimeout)), [] {});
    sel.Wait();
  }
  if (!sent) eq_.push(std::move(e), {});
}

void IngestMuxer::recycleEntryBatch(std::vector<EntryPtr> ents) {
  if (ents.empty()) return;
  if (bChan_->TrySend(std::move(ents))) return;
  bool sent = false;
  {
    core::Select sel;
    sel.Send(*bChan_, ents, [&](const core::Error& serr) { sent = !serr; })
        .Until(core::DeadlineAfter(load(muxRequeueTimeout)), [] {});
    sel.Wait();
  }
  if (!sent) eq_.push(nullptr, std::move(ents));
}

void IngestMuxer::recycleConnection(const connSet& cs) { recycleEntryBatch(cs.ig->ejectOutstandingEntries()); }

void IngestMuxer::syncAndCloseConnection(const connSet& cs) {
  held_.fetch_add(1);
  (void)cs.ig->syncTimeout(load(muxDropSyncTimeout));  // what it could not confirm is requeued below
  (void)cs.ig->Close();
  recycleConnection(cs);
  held_.fetch_sub(1);
}

bool IngestMuxer::shouldSched() const { return eChanOut_->Len() == 0 && bChanOut_->Len() == 0; }

// ---- Relay task -------------------------------------------------------------------------------------

void IngestMuxer::writeRelayRoutine(core::Chan<connSet>* connC, core::Chan<bool>* notifyC) {
  muxer_internal::transportThread = true;
  struct closeNotify {
    core::Chan<bool>* c;
    ~closeNotify() { c->Close(); }
  } guard{notifyC};

  core::Time lastPush;  // zero: the first tick pushes
  uint64_t lastCount = 0;
  uint64_t lastGen = 0;
  const bool multi = dests_.size() > 1;

  // Asks for a new connection (unless first) and waits for one that takes
  // the emergency queue and synchronises.
  auto getNewConnSet = [&](bool first, bool pause) -> std::optional<connSet> {
    if (!first) (void)notifyC->TrySend(pause);  // one pending notification is enough
    for (;;) {
      std::optional<connSet> cs = connC->Recv();
      if (!cs) return std::nullopt;
      if (!eq_.clear(*cs) || cs->ig->Sync()) {
        (void)notifyC->TrySend(pause);
        continue;
      }
      logDest(log::Level::INFO, Target{cs->dst, "", ""}, false, first ? "connected" : "re-connected");
      return cs;
    }
  };
  auto tickAt = [] {
    return core::DeadlineAfter(load(muxRelayTickBase) + drawJitter(load(muxRelayTickJitter)));
  };

  std::optional<connSet> cs = getNewConnSet(true, false);
  if (!cs) return;
  core::Deadline tick = tickAt();

  // Why the current connection is being given up, when it failed; logged
  // once, with the destination and the pause ahead, before the connection
  // task reconnects.
  core::Error cause;
  auto logLost = [&](bool pause) {
    if (!cause) return;
    const Target t{cs->dst, "", ""};
    if (pause) {
      logDest(log::Level::WARN, t, false, "indexer connection lost, pausing before reconnecting",
              log::KV("error", cause), log::KV("pause", core::FormatDuration(load(muxReconnectPause))));
    } else {
      logDest(log::Level::WARN, t, false, "indexer connection lost, reconnecting", log::KV("error", cause));
    }
    cause = {};
  };

  // Gives the current connection back and waits for the next; false when
  // the connection task ended.
  auto drop = [&](bool pause) {
    logLost(pause);
    syncAndCloseConnection(*cs);
    cs = getNewConnSet(false, pause);
    return cs.has_value();
  };
  auto logTagFailure = [&](entry::EntryTag local, const core::Error& err) {
    auto [name, known] = LookupTag(local);
    if (known) {
      (void)lgr_->LogKV(log::Level::INFO, 4, "Got entry with new tag, need to renegotiate connection",
                        std::vector<log::KVPair>{log::KV("tag", name), log::KV("tagvalue", local),
                                                 log::KV("ingester", name_), log::KV("ingesteruuid", uuid_),
                                                 log::KV("error", err)});
    } else {
      (void)lgr_->LogKV(log::Level::ERROR, 4, "Got entry tagged with completely unknown intermediate tag, dropping it",
                        std::vector<log::KVPair>{log::KV("tagvalue", local), log::KV("ingester", name_),
                                                 log::KV("ingesteruuid", uuid_), log::KV("error", err)});
    }
    return known;
  };

  // One entry; false when the connection must be dropped. The entry was
  // counted in held_ when it left the queue.
  auto handleEntry = [&](EntryPtr e) -> bool {
    struct release {
      std::atomic<int64_t>& h;
      ~release() { h.fetch_sub(1); }
    } r{held_};
    if (!e) return true;
    auto [t, err] = cs->translateTag(e->Tag);
    if (err) {
      if (logTagFailure(e->Tag, err)) recycleEntry(std::move(e));
      return false;
    }
    if (core::Error werr = cs->ig->writeEntryTagged(e, t)) {
      cause = werr;
      recycleEntry(std::move(e));  // it still carries its local tag
      return false;
    }
    return true;
  };
  auto handleBatch = [&](std::vector<EntryPtr> b) -> bool {
    struct release {
      std::atomic<int64_t>& h;
      ~release() { h.fetch_sub(1); }
    } r{held_};
    std::vector<entry::EntryTag> wire(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
      auto [t, err] = cs->translateTag(b[i]->Tag);
      if (err) {
        if (!logTagFailure(b[i]->Tag, err)) b.erase(b.begin() + static_cast<std::ptrdiff_t>(i));
        recycleEntryBatch(std::move(b));
        return false;
      }
      wire[i] = t;
      if (b[i]->SRC.empty()) b[i]->SRC = cs->src;
    }
    auto [n, err] = cs->ig->writeBatchEntryTagged(b, wire);
    if (err) {
      cause = err;
      recycleEntryBatch(std::vector<EntryPtr>(b.begin() + n, b.end()));
      return false;
    }
    return true;
  };
  auto handleDitto = [&](const std::shared_ptr<dittoBlock>& blk) -> bool {
    int waiting = 0;
    if (!blk || !blk->state.compare_exchange_strong(waiting, 1)) return true;  // its writer gave up
    // The wire copy carries the indexer's numbers; the caller's entries keep
    // their own, so a refused block can be written again as it was.
    std::vector<entry::Entry> wire = blk->ents;
    for (auto& e : wire) {
      auto [t, err] = cs->translateTag(e.Tag);
      if (err) {
        blk->finish(core::Errorf("Block contained entry with unexpected tag, aborting %w", err));
        return true;
      }
      e.Tag = t;
      if (e.SRC.empty()) e.SRC = cs->src;
    }
    if (core::Error err = cs->ig->WriteDittoBlock(std::move(wire))) {
      cause = err;
      blk->finish(err);
      return false;
    }
    blk->finish({});
    std::this_thread::yield();
    return true;
  };
  // The timer's work; false when the connection task ended.
  auto runTick = [&]() -> bool {
    if (core::Error err = cs->ig->syncTimeout(load(muxTickSyncTimeout))) {
      cause = err;
      logLost(isTimeout(err));
      held_.fetch_add(1);
      (void)cs->ig->closeTimeout(closeTimeout.load());
      recycleConnection(*cs);
      held_.fetch_sub(1);
      cs = getNewConnSet(false, isTimeout(err));
      if (!cs) return false;
    }
    auto [snap, serr] = getTrimmedState(lastPush, lastCount, lastGen);
    if (snap.push && !serr) {
      if (core::Error werr = cs->ig->SendIngesterState(snap.st)) {
        cause = werr;
        if (!drop(false)) return false;
      } else {
        lastPush = core::Time::Now();
        lastCount = snap.st.Entries;
        lastGen = snap.gen;
      }
    }
    if (!eq_.clear(*cs)) {
      if (!drop(false)) return false;
    }
    return true;
  };

  // A run of single entries taken at once; each was counted in held_ when
  // it left the queue. Written as one batch; when a tag does not translate,
  // each entry of the run goes the single-entry way instead.
  auto handleRun = [&](std::vector<EntryPtr>& run) -> bool {
    std::vector<entry::EntryTag> wire(run.size());
    for (size_t i = 0; i < run.size(); ++i) {
      auto [t, ok] = cs->tt->translate(run[i]->Tag);
      if (!ok) {
        bool alive = true;
        for (auto& e : run) {
          if (!alive) {
            // The connection is going: the rest is requeued untouched.
            recycleEntry(std::move(e));
            held_.fetch_sub(1);
            continue;
          }
          alive = handleEntry(std::move(e));
        }
        return alive;
      }
      wire[i] = t;
      if (run[i]->SRC.empty()) run[i]->SRC = cs->src;
    }
    auto [n, err] = cs->ig->writeBatchEntryTagged(run, wire);
    if (err) cause = err;
    // What the writer took comes back through the ejection of the
    // connection's unconfirmed entries; the rest is requeued here.
    if (err) recycleEntryBatch(std::vector<EntryPtr>(run.begin() + n, run.end()));
    held_.fetch_sub(static_cast<int64_t>(run.size()));
    return !err;
  };

  constexpr size_t kRunLength = 64;
  constexpr auto kLinger = std::chrono::microseconds(50);
  std::vector<EntryPtr> group;
  group.reserve(kRunLength);
  bool eOpen = true, bOpen = true, dOpen = true;
  for (;;) {
    // Fast path: take whatever is queued without building a select, as long
    // as nothing else wants attention. Single entries are taken in runs
    // (one lock and one wake-up of the writers per run) and written like a
    // batch.
    //
    // Under a steady stream (the last run held more than one entry) the
    // relay looks again for a few microseconds before it goes to sleep:
    // waking a sleeping relay costs the writer a system call per entry.
    std::chrono::steady_clock::time_point lingerEnd{};
    while (!ctx_.Done() && std::chrono::steady_clock::now() < tick && connC->Len() == 0) {
      if (eOpen) {
        group.clear();
        if (const size_t n = eChanOut_->TryRecvMany(group, kRunLength); n > 0) {
          if (n > 1) lingerEnd = std::chrono::steady_clock::now() + kLinger;
          if (!handleRun(group) && !drop(false)) return;
          if (multi && shouldSched()) std::this_thread::yield();
          continue;
        }
      }
      if (bOpen) {
        if (auto b = bChanOut_->TryRecv()) {
          if (!handleBatch(std::move(*b)) && !drop(false)) return;
          if (multi && shouldSched()) std::this_thread::yield();
          continue;
        }
      }
      if (std::chrono::steady_clock::now() >= lingerEnd) break;
      std::this_thread::yield();
    }

    enum { kNone, kCtx, kEntry, kBatch, kDitto, kConn, kTick } what = kNone;
    std::optional<EntryPtr> gotE;
    std::optional<std::vector<EntryPtr>> gotB;
    std::optional<std::shared_ptr<dittoBlock>> gotD;
    std::optional<connSet> gotC;
    core::Select sel;
    sel.Done(ctx_, [&] { what = kCtx; });
    if (eOpen) {
      sel.Recv(*eChanOut_, [&](std::optional<EntryPtr> v) {
        what = kEntry;
        gotE = std::move(v);
      });
    }
    if (bOpen) {
      sel.Recv(*bChanOut_, [&](std::optional<std::vector<EntryPtr>> v) {
        what = kBatch;
        gotB = std::move(v);
      });
    }
    if (dOpen) {
      sel.Recv(dittoChan_, [&](std::optional<std::shared_ptr<dittoBlock>> v) {
        what = kDitto;
        gotD = std::move(v);
      });
    }
    sel.Recv(*connC, [&](std::optional<connSet> v) {
      what = kConn;
      gotC = std::move(v);
    });
    sel.Until(tick, [&] { what = kTick; });
    sel.Wait();

    switch (what) {
      case kCtx:
        syncAndCloseConnection(*cs);
        return;
      case kEntry:
        if (!gotE) {
          eOpen = false;
        } else if (!handleEntry(std::move(*gotE)) && !drop(false)) {
          return;
        } else if (multi && shouldSched()) {
          std::this_thread::yield();
        }
        break;
      case kBatch:
        if (!gotB) {
          bOpen = false;
        } else if (!handleBatch(std::move(*gotB)) && !drop(false)) {
          return;
        } else if (multi && shouldSched()) {
          std::this_thread::yield();
        }
        break;
      case kDitto:
        if (!gotD) {
          dOpen = false;
        } else if (!handleDitto(*gotD) && !drop(false)) {
          return;
        }
        break;
      case kConn:
        syncAndCloseConnection(*cs);
        if (!gotC) return;
        cs = std::move(gotC);
        break;
      case kTick:
        if (!runTick()) return;
        tick = tickAt();
        break;
      case kNone:
        break;
    }
    if (!eOpen && !bOpen && !dOpen) return;
  }
}

}  // namespace ingest
