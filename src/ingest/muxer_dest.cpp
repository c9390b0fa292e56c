// ingest/muxer_dest.cpp: per destination, the connection task (the relay
// task is in muxer_relay.cpp); the tag translator, the emergency queue and the requeueing of
// entries a dead connection left unconfirmed.
#include <algorithm>

#include "core/duration.h"
#include "core/gofmt.h"
#include "core/net/conn.h"
#include "ingest/api.h"
#include "ingest/muxer.h"
#include "ingest/muxer_internal.h"
#include "ingest/tags.h"

namespace ingest {

namespace muxer_internal {
thread_local bool transportThread = false;
}  // namespace muxer_internal

namespace {

bool fatalSetupError(const core::Error& err) {
  for (const core::Error* f : {&ErrMalformedDestination, &ErrInvalidConnectionType, &ErrTenantAuthUnsupported,
                               &ErrForbiddenTag, &ErrFailedParseLocalIP, &ErrEmptyTag}) {
    if (core::Is(err, *f)) return true;
  }
  return false;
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
    if (*pause) (void)quitableSleep(timers_.ReconnectPause);  // the loop goes on either way
    logDest(log::Level::WARN, tgt, false, "reconnecting");
    auto [pr, err] = getConnection(tgt);
    if (err) {
      connFailed(tgt.Address, err);
      break;
    }
    auto [src, serr] = pr.first->Source();
    if (serr) {
      (void)pr.first->closeTimeout(timers_.SetupCloseTimeout);
      connFailed(tgt.Address, serr);
      break;
    }
    if (core::Error herr = handOver(idx, pr.first, pr.second)) {
      // The connection cannot carry every name: it is closed, and the relay
      // finds it dead and asks for a new one, whose handshake names them all.
      logDest(log::Level::ERROR, tgt, false, "failed to queue new tags for negotiation", log::KV("error", herr));
      (void)pr.first->Close();  // being renewed; its close result changes nothing
    }
    goHot();
    ig = pr.first;
    (void)connC->Send(connSet{pr.first, pr.second, tgt.Address, src});  // never closed by the relay
  }
  connC->Close();
}

core::Error IngestMuxer::handOver(size_t idx, const std::shared_ptr<IngestConnection>& ig,
                                  const std::shared_ptr<tagTrans>& tt) {
  std::unique_lock lk(mtx_);
  igst_[idx] = ig;
  tagTranslators_[idx] = tt;
  // Numbers are dense and only grow: the names numbered at or past what the
  // translator covers came after the handshake's copy, and are negotiated,
  // in number order, before the connection's first entry with one of them.
  const size_t covered = tt->activeLen();
  std::vector<std::pair<entry::EntryTag, const std::string*>> late;
  for (const auto& [name, num] : tagMap_) {
    if (num >= covered) late.emplace_back(num, &name);
  }
  std::sort(late.begin(), late.end());
  for (const auto& [num, name] : late) {
    if (core::Error err = tt->registerTagForNegotiation(*name, num)) return err;
  }
  return {};
}

core::Result<std::pair<std::shared_ptr<IngestConnection>, std::shared_ptr<tagTrans>>> IngestMuxer::getConnection(
    const Target& tgt) {
  core::Duration backoff = 0;
  // Waits the next back-off pause; true when the muxer closed meanwhile.
  auto backOff = [&] {
    backoff = backoff == 0 ? timers_.BackoffStart : std::min(backoff * 2, timers_.BackoffMax);
    return quitableSleep(backoff);
  };
  using Pair = std::pair<std::shared_ptr<IngestConnection>, std::shared_ptr<tagTrans>>;
  for (;;) {
    if (ctx_.Done()) return {Pair{}, errMuxerClosing};
    logDest(log::Level::INFO, tgt, true, "initializing connection");
    // The dial and the handshake can take up to their deadlines, so they run
    // on a copy of the names: the muxer's lock stays free for the other
    // destinations, new names and Close. Names added meanwhile are queued for
    // negotiation when the connection is handed over (see connRoutine).
    std::vector<std::string> tags;
    TagNumberMap tagMap;
    {
      std::shared_lock lk(mtx_);
      tags = tags_;
      tagMap = tagMap_;
    }
    auto [ig, err] = initConnection(tgt, tags, pubKey_, privKey_, verifyCert_, ctx_);
    if (err) {
      if (fatalSetupError(err)) {
        logDest(log::Level::ERROR, tgt, true, "fatal connection error", log::KV("error", err));
        return {Pair{}, err};
      }
      logDest(log::Level::WARN, tgt, true, "connection error", log::KV("error", err));
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    if (minVersion_ != 0 && ig->serverVersion() < minVersion_) {
      const uint16_t sv = ig->serverVersion();
      (void)ig->closeTimeout(timers_.SetupCloseTimeout);
      logDest(log::Level::WARN, tgt, true,
              "indexer server version is less than specified minimum API level, refusing to connect",
              log::KV("server-version", sv), log::KV("min-version", minVersion_));
      if (backOff()) return {Pair{}, errMuxerClosing};
      continue;
    }
    if (rateParent_) ig->setThrottle(*rateParent_);
    auto [tt, terr] = newTagTransFor(tagMap, *ig);
    if (terr) {
      (void)ig->closeTimeout(timers_.SetupCloseTimeout);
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
      (void)ig->closeTimeout(timers_.SetupCloseTimeout);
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
      (void)quitableSleep(timers_.IngestOKPause);  // the loop checks the context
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
        .Until(core::DeadlineAfter(timers_.RequeueTimeout), [] {});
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
        .Until(core::DeadlineAfter(timers_.RequeueTimeout), [] {});
    sel.Wait();
  }
  if (!sent) eq_.push(nullptr, std::move(ents));
}

void IngestMuxer::recycleConnection(const connSet& cs) { recycleEntryBatch(cs.ig->ejectOutstandingEntries()); }

void IngestMuxer::syncAndCloseConnection(const connSet& cs) {
  held_.fetch_add(1);
  (void)cs.ig->syncTimeout(timers_.DropSyncTimeout);  // what it could not confirm is requeued below
  (void)cs.ig->Close();
  recycleConnection(cs);
  held_.fetch_sub(1);
}

bool IngestMuxer::shouldSched() const { return eChanOut_->Len() == 0 && bChanOut_->Len() == 0; }

}  // namespace ingest
