// ingest/muxer_dest.cpp: per destination, the connection task (the relay
// task is in muxer_relay.cpp, the set-up in muxer_dialer.cpp): it hands each
// new connection to the relay, takes dead ones back and requeues what they
// left unconfirmed.
#include "core/gofmt.h"
#include "ingest/api.h"
#include "ingest/muxer.h"
#include "ingest/muxer_internal.h"

namespace ingest {

void IngestMuxer::connFailed(const std::string& dst, const core::Error& err) {
  {
    core::MutexLock lk(mtx_);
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
    core::ReaderLock lk(mtx_);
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
    core::MutexLock tl(tasksMu_);
    tasks_.emplace_back([this, connC, notifyC] { writeRelayRoutine(connC.get(), notifyC.get()); });
  }
  (void)notifyC->TrySend(false);

  std::shared_ptr<IngestConnection> ig;
  for (bool first = true;; first = false) {
    std::optional<bool> pause = notifyC->Recv();
    if (ig) {
      {
        const QueueSet::Held held = queues_->Hold();
        (void)ig->Close();  // usually closed by the relay already
        queues_->Down();
        queues_->RequeueBatch(ig->ejectOutstandingEntries());
      }
      {
        core::MutexLock lk(mtx_);
        igst_[idx] = nullptr;
        tagTranslators_[idx] = nullptr;
      }
      ig.reset();
    }
    if (!pause) {
      connFailed(tgt.Address, core::Error("Closed"));
      break;
    }
    if (*pause) (void)dialer_->Sleep(timers_.ReconnectPause);  // the loop goes on either way
    // The first attempt is no reconnection.
    if (!first) (*destLog_)(log::Level::WARN, tgt.Address, false, "reconnecting");
    auto [d, err] = dialer_->Dial(tgt);
    if (err) {
      connFailed(tgt.Address, err);
      break;
    }
    auto [src, serr] = d.ig->Source();
    if (serr) {
      (void)d.ig->closeTimeout(timers_.SetupCloseTimeout);
      connFailed(tgt.Address, serr);
      break;
    }
    if (core::Error herr = handOver(idx, d.ig, d.tt)) {
      // The connection cannot carry every name: it is closed, and the relay
      // finds it dead and asks for a new one, whose handshake names them all.
      (*destLog_)(log::Level::ERROR, tgt.Address, false, "failed to queue new tags for negotiation",
                  {log::KV("error", herr)});
      (void)d.ig->Close();  // being renewed; its close result changes nothing
    }
    queues_->Up();
    ig = d.ig;
    (void)connC->Send(connSet{d.ig, d.tt, tgt.Address, src});  // never closed by the relay
  }
  connC->Close();
}

core::Error IngestMuxer::handOver(size_t idx, const std::shared_ptr<IngestConnection>& ig,
                                  const std::shared_ptr<tagTrans>& tt) {
  core::MutexLock lk(mtx_);
  igst_[idx] = ig;
  tagTranslators_[idx] = tt;
  // Numbers are dense and only grow: the names numbered at or past what the
  // translator covers came after the handshake's copy, and are negotiated,
  // in number order, before the connection's first entry with one of them.
  for (const auto& late : tags_->NumberedFrom(tt->activeLen())) {
    if (core::Error err = tt->registerTagForNegotiation(late.name, late.local)) return err;
  }
  return {};
}

void IngestMuxer::syncAndCloseConnection(const connSet& cs) {
  const QueueSet::Held held = queues_->Hold();
  (void)cs.ig->syncTimeout(timers_.DropSyncTimeout);  // what it could not confirm is requeued below
  (void)cs.ig->Close();
  queues_->RequeueBatch(cs.ig->ejectOutstandingEntries());
}

}  // namespace ingest
