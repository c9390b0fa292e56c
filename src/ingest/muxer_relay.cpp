// ingest/muxer_relay.cpp: the relay task of one muxer destination.
#include "ingest/muxer_relay.h"

#include <chrono>
#include <random>
#include <thread>

#include "core/gofmt.h"
#include "core/net/conn.h"
#include "ingest/api.h"

namespace ingest {

namespace {

// The relay timer's jitter comes from one generator per thread, seeded from
// the system's random source.
core::Duration drawJitter(core::Duration limit) {
  if (limit <= 0) return 0;
  thread_local std::mt19937_64 rng{std::random_device{}()};
  return static_cast<core::Duration>(rng() % static_cast<uint64_t>(limit));
}

bool isTimeout(const core::Error& err) {
  return core::Is(err, core::ErrDeadlineExceeded) || core::Is(err, ErrTimeout) || core::net::IsTimeout(err);
}

constexpr size_t kRunLength = 64;
constexpr auto kLinger = std::chrono::microseconds(50);

}  // namespace

Relay::Relay(RelayHost& host, core::Chan<connSet>& connC, core::Chan<bool>& notifyC)
    : host_(host),
      q_(host.Queues()),
      ctx_(host.Ctx()),
      timers_(host.Timers()),
      log_(host.DestLog()),
      connC_(connC),
      notifyC_(notifyC),
      multi_(host.SharesQueues()) {
  group_.reserve(kRunLength);
}

void Relay::Run() {
  cs_ = nextConnection(true, false);
  if (!cs_) return;
  tick_ = nextTick();
  for (;;) {
    if (!drainQueued()) return;
    if (!waitAndHandle()) return;
    if (!eOpen_ && !bOpen_ && !dOpen_) return;
  }
}

std::optional<connSet> Relay::nextConnection(bool first, bool pause) {
  if (!first) (void)notifyC_.TrySend(pause);  // one pending notification is enough
  for (;;) {
    std::optional<connSet> cs = connC_.Recv();
    if (!cs) return std::nullopt;
    if (!q_.DrainEmergency(*cs, [this](uint64_t n) { host_.DropRefused(n); }) || cs->ig->Sync()) {
      (void)notifyC_.TrySend(pause);
      continue;
    }
    log_(log::Level::INFO, cs->dst, false, first ? "connected" : "re-connected");
    return cs;
  }
}

core::Deadline Relay::nextTick() const {
  return core::DeadlineAfter(timers_.RelayTickBase + drawJitter(timers_.RelayTickJitter));
}

void Relay::logLost(bool pause) {
  if (!cause_) return;
  if (pause) {
    log_(log::Level::WARN, cs_->dst, false, "indexer connection lost, pausing before reconnecting",
         {log::KV("error", cause_), log::KV("pause", core::FormatDuration(timers_.ReconnectPause))});
  } else {
    log_(log::Level::WARN, cs_->dst, false, "indexer connection lost, reconnecting", {log::KV("error", cause_)});
  }
  cause_ = {};
}

void Relay::syncAndClose(const connSet& cs) {
  const QueueSet::Held held = q_.Hold();
  (void)cs.ig->syncTimeout(timers_.DropSyncTimeout);  // what it could not confirm is requeued below
  (void)cs.ig->Close();
  q_.RequeueBatch(cs.ig->ejectOutstandingEntries());
}

bool Relay::drop(bool pause) {
  logLost(pause);
  syncAndClose(*cs_);
  cs_ = nextConnection(false, pause);
  return cs_.has_value();
}

bool Relay::writeEntry(EntryPtr e, QueueSet::Held /*released on return*/) {
  if (!e) return true;
  auto [t, err] = cs_->translateTag(e->Tag);
  if (core::Is(err, ErrTagRefused)) {
    host_.DropRefused(1);  // the connection serves every other tag
    return true;
  }
  if (err) {
    if (host_.LogUntranslated(e->Tag, err)) q_.Requeue(std::move(e));
    return false;
  }
  if (core::Error werr = cs_->ig->writeEntryTagged(e, t)) {
    cause_ = werr;
    q_.Requeue(std::move(e));  // it still carries its local tag
    return false;
  }
  return true;
}

bool Relay::writeBatch(std::vector<EntryPtr> b, QueueSet::Held /*released on return*/) {
  std::vector<entry::EntryTag> wire(b.size());
  // A list mostly carries one tag: each run of equal tags is translated
  // once (a translation, once made, stays for the connection's life).
  // Entries of a refused tag leave the list (kept: those before `kept`).
  std::optional<std::pair<entry::EntryTag, entry::EntryTag>> last;
  size_t kept = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    if (!last || last->first != b[i]->Tag) {
      auto [t, err] = cs_->translateTag(b[i]->Tag);
      if (core::Is(err, ErrTagRefused)) continue;
      if (err) {
        const bool known = host_.LogUntranslated(b[i]->Tag, err);
        std::vector<EntryPtr> back(std::make_move_iterator(b.begin()),
                                   std::make_move_iterator(b.begin() + static_cast<std::ptrdiff_t>(kept)));
        back.insert(back.end(), std::make_move_iterator(b.begin() + static_cast<std::ptrdiff_t>(known ? i : i + 1)),
                    std::make_move_iterator(b.end()));
        if (i != kept) host_.DropRefused(i - kept);
        q_.RequeueBatch(std::move(back));
        return false;
      }
      last.emplace(b[i]->Tag, t);
    }
    wire[kept] = last->second;
    if (b[i]->SRC.empty()) b[i]->SRC = cs_->src;
    if (kept != i) b[kept] = std::move(b[i]);
    ++kept;
  }
  if (kept != b.size()) {
    host_.DropRefused(b.size() - kept);
    b.resize(kept);
    wire.resize(kept);
    if (b.empty()) return true;
  }
  auto [n, err] = cs_->ig->writeBatchEntryTagged(b, wire);
  if (err) {
    cause_ = err;
    q_.RequeueBatch(std::vector<EntryPtr>(b.begin() + n, b.end()));
    return false;
  }
  return true;
}

bool Relay::writeRun(std::vector<EntryPtr>& run) {
  QueueSet::Held held = q_.Adopt(static_cast<int64_t>(run.size()));
  std::vector<entry::EntryTag> wire(run.size());
  std::optional<std::pair<entry::EntryTag, entry::EntryTag>> last;  // as in writeBatch
  size_t kept = 0;                                                  // as in writeBatch
  for (size_t i = 0; i < run.size(); ++i) {
    auto [t, ok] = last && last->first == run[i]->Tag ? std::pair(last->second, true) : cs_->tt->translate(run[i]->Tag);
    if (!ok && cs_->tt->refused(run[i]->Tag)) {
      host_.DropRefused(1);
      continue;
    }
    if (!ok) {
      // The entries dropped so far leave the run; the rest goes the
      // single-entry way.
      run.erase(run.begin() + static_cast<std::ptrdiff_t>(kept), run.begin() + static_cast<std::ptrdiff_t>(i));
      bool alive = true;
      for (auto& e : run) {
        QueueSet::Held one = held.Split(1);
        if (!alive) {
          // The connection is going: the rest is requeued untouched.
          q_.Requeue(std::move(e));
          continue;
        }
        alive = writeEntry(std::move(e), std::move(one));
      }
      return alive;
    }
    last.emplace(run[i]->Tag, t);
    wire[kept] = t;
    if (run[i]->SRC.empty()) run[i]->SRC = cs_->src;
    if (kept != i) run[kept] = std::move(run[i]);
    ++kept;
  }
  if (kept != run.size()) {
    run.resize(kept);
    wire.resize(kept);
    if (run.empty()) return true;
  }
  auto [n, err] = cs_->ig->writeBatchEntryTagged(run, wire);
  if (err) {
    cause_ = err;
    // What the writer took comes back through the ejection of the
    // connection's unconfirmed entries; the rest is requeued here.
    q_.RequeueBatch(std::vector<EntryPtr>(run.begin() + n, run.end()));
  }
  return !err;
}

bool Relay::writeDitto(const std::shared_ptr<dittoBlock>& blk) {
  int waiting = 0;
  if (!blk || !blk->state.compare_exchange_strong(waiting, 1)) return true;  // its writer gave up
  // The wire copy carries the indexer's numbers; the caller's entries keep
  // their own, so a refused block can be written again as it was.
  std::vector<entry::Entry> wire = blk->ents;
  for (auto& e : wire) {
    auto [t, err] = cs_->translateTag(e.Tag);
    if (err) {
      blk->finish(core::Errorf("Block contained entry with unexpected tag, aborting %w", err));
      // A name the muxer knows failed to negotiate here: the connection is
      // renewed, as for an entry, so that the next handshake numbers it
      // before the writer tries again. A name the indexer refused at the
      // handshake keeps the connection, which serves every other tag.
      if (core::Is(err, ErrTagRefused)) return true;
      return !host_.KnowsTag(e.Tag);
    }
    e.Tag = t;
    if (e.SRC.empty()) e.SRC = cs_->src;
  }
  if (core::Error err = cs_->ig->WriteDittoBlock(std::move(wire))) {
    cause_ = err;
    blk->finish(err);
    return false;
  }
  blk->finish({});
  std::this_thread::yield();
  return true;
}

bool Relay::tick() {
  if (core::Error err = cs_->ig->syncTimeout(timers_.TickSyncTimeout)) {
    cause_ = err;
    logLost(isTimeout(err));
    {
      const QueueSet::Held held = q_.Hold();
      (void)cs_->ig->closeTimeout(timers_.CloseTimeout);
      q_.RequeueBatch(cs_->ig->ejectOutstandingEntries());
    }
    cs_ = nextConnection(false, isTimeout(err));
    if (!cs_) return false;
  }
  auto [snap, serr] = host_.StateReport(lastPush_, lastCount_, lastGen_);
  if (snap.push && !serr) {
    if (core::Error werr = cs_->ig->SendIngesterState(snap.st)) {
      cause_ = werr;
      if (!drop(false)) return false;
    } else {
      lastPush_ = core::Time::Now();
      lastCount_ = snap.st.Entries;
      lastGen_ = snap.gen;
    }
  }
  if (!q_.DrainEmergency(*cs_, [this](uint64_t n) { host_.DropRefused(n); })) {
    if (!drop(false)) return false;
  }
  return true;
}

void Relay::shareQueues() const {
  if (multi_ && q_.Idle()) std::this_thread::yield();
}

bool Relay::drainQueued() {
  // Single entries are taken in runs (one lock and one wake-up of the
  // writers per run) and written like a batch.
  //
  // Under a steady stream (the last run held more than one entry) the relay
  // looks again for a few microseconds before it goes to sleep: waking a
  // sleeping relay costs the writer a system call per entry.
  std::chrono::steady_clock::time_point lingerEnd{};
  while (!ctx_.Done() && std::chrono::steady_clock::now() < tick_ && connC_.Len() == 0) {
    if (eOpen_) {
      group_.clear();
      if (const size_t n = q_.EntriesOut().TryRecvMany(group_, kRunLength); n > 0) {
        if (n > 1) lingerEnd = std::chrono::steady_clock::now() + kLinger;
        if (!writeRun(group_) && !drop(false)) return false;
        shareQueues();
        continue;
      }
    }
    if (bOpen_) {
      if (auto b = q_.BatchesOut().TryRecv()) {
        if (!writeBatch(std::move(*b), q_.Adopt(1)) && !drop(false)) return false;
        shareQueues();
        continue;
      }
    }
    if (std::chrono::steady_clock::now() >= lingerEnd) break;
    std::this_thread::yield();
  }
  return true;
}

bool Relay::waitAndHandle() {
  enum { kNone, kCtx, kEntry, kBatch, kDitto, kConn, kTick } what = kNone;
  std::optional<EntryPtr> gotE;
  std::optional<std::vector<EntryPtr>> gotB;
  std::optional<std::shared_ptr<dittoBlock>> gotD;
  std::optional<connSet> gotC;
  core::Select sel;
  sel.Done(ctx_, [&] { what = kCtx; });
  if (eOpen_) {
    sel.Recv(q_.EntriesOut(), [&](std::optional<EntryPtr> v) {
      what = kEntry;
      gotE = std::move(v);
    });
  }
  if (bOpen_) {
    sel.Recv(q_.BatchesOut(), [&](std::optional<std::vector<EntryPtr>> v) {
      what = kBatch;
      gotB = std::move(v);
    });
  }
  if (dOpen_) {
    sel.Recv(q_.Ditto(), [&](std::optional<std::shared_ptr<dittoBlock>> v) {
      what = kDitto;
      gotD = std::move(v);
    });
  }
  sel.Recv(connC_, [&](std::optional<connSet> v) {
    what = kConn;
    gotC = std::move(v);
  });
  sel.Until(tick_, [&] { what = kTick; });
  sel.Wait();

  switch (what) {
    case kCtx:
      syncAndClose(*cs_);
      return false;
    case kEntry:
      if (!gotE) {
        eOpen_ = false;
      } else if (!writeEntry(std::move(*gotE), q_.Adopt(1)) && !drop(false)) {
        return false;
      } else {
        shareQueues();
      }
      return true;
    case kBatch:
      if (!gotB) {
        bOpen_ = false;
      } else if (!writeBatch(std::move(*gotB), q_.Adopt(1)) && !drop(false)) {
        return false;
      } else {
        shareQueues();
      }
      return true;
    case kDitto:
      if (!gotD) {
        dOpen_ = false;
      } else if (!writeDitto(*gotD) && !drop(false)) {
        return false;
      }
      return true;
    case kConn:
      syncAndClose(*cs_);
      if (!gotC) return false;
      cs_ = std::move(gotC);
      return true;
    case kTick:
      if (!tick()) return false;
      tick_ = nextTick();
      return true;
    case kNone:
      return true;
  }
  return true;
}

}  // namespace ingest
