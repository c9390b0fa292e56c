// ingest/muxer_destination.cpp: one muxer destination, its state changes and
// its connection task (the relay task is in muxer_relay.cpp, the set-up in
// muxer_dialer.cpp).
#include "ingest/muxer_destination.h"

#include <cassert>

#include "ingest/muxer_internal.h"

namespace ingest {

namespace {

using State = Destination::State;

// The edges of the state diagram in muxer_destination.h.
bool allowed(State from, State to) {
  switch (to) {
    case State::kLive:
      return from == State::kDialing;
    case State::kDraining:
      return from == State::kLive;
    case State::kDialing:
      return from == State::kDraining;
    case State::kClosed:
      return from == State::kDialing || from == State::kDraining;
  }
  return false;
}

}  // namespace

Destination::Destination(DestinationHost& host, Target target) : host_(host), target_(std::move(target)) {}

Destination::~Destination() { Join(); }

void Destination::Start() {
  running_.store(true);
  conn_ = std::jthread([this] { connTask(); });
}

void Destination::Abort() {
  if (std::shared_ptr<IngestConnection> ig = slot().ig) ig->abort();
}

void Destination::Join() {
  if (conn_.joinable()) conn_.join();
  if (relay_.joinable()) relay_.join();
}

Destination::Slot Destination::slot() const {
  core::MutexLock lk(mu_);
  return slot_;
}

core::Error Destination::transition(State to, const Dialer::Dialed* d, const core::Error& why) {
  core::Error err;
  host_.WithSlotsLocked([&] {
    core::MutexLock lk(mu_);
    assert(allowed(state_, to));
    (void)allowed;  // NDEBUG builds check nothing
    state_ = to;
    switch (to) {
      case State::kLive: {
        slot_ = Slot{d->ig, d->tt};
        // Numbers are dense and only grow: the names numbered at or past
        // what the translator covers came after the handshake's copy, and
        // are negotiated, in number order, before the connection's first
        // entry with one of them.
        for (const auto& late : host_.Registry().NumberedFrom(d->tt->activeLen())) {
          if ((err = d->tt->registerTagForNegotiation(late.name, late.local))) break;
        }
        break;
      }
      case State::kDraining:
        break;  // the slot keeps the connection until it is torn down
      case State::kDialing:
      case State::kClosed:
        slot_ = Slot{};
        break;
    }
  });
  if (to == State::kClosed) host_.Failed(target_.Address, why);
  return err;
}

void Destination::tearDown(IngestConnection& ig) {
  QueueSet& q = host_.Queues();
  const QueueSet::Held held = q.Hold();
  (void)ig.Close();  // usually closed by the relay already
  q.Down();
  q.RequeueBatch(ig.ejectOutstandingEntries());
}

void Destination::relayTask() {
  muxer_internal::transportThread = true;
  struct closeNotify {
    core::Chan<bool>& c;
    ~closeNotify() { c.Close(); }
  } guard{notifyC_};
  Relay(host_, connC_, notifyC_).Run();
}

void Destination::connTask() {
  muxer_internal::transportThread = true;
  struct countOff {
    std::atomic<bool>& running;
    ~countOff() { running.store(false); }
  } guard{running_};

  relay_ = std::jthread([this] { relayTask(); });
  (void)notifyC_.TrySend(false);

  const destLog& log = host_.DestLog();
  std::shared_ptr<IngestConnection> ig;
  for (bool first = true;; first = false) {
    std::optional<bool> pause = notifyC_.Recv();
    if (ig) {
      (void)transition(State::kDraining);
      tearDown(*ig);
      ig.reset();
      if (pause) (void)transition(State::kDialing);
    }
    if (!pause) {
      (void)transition(State::kClosed, nullptr, core::Error("Closed"));
      break;
    }
    if (*pause) (void)host_.Setup().Sleep(host_.Timers().ReconnectPause);  // the loop goes on either way
    // The first attempt is no reconnection.
    if (!first) log(log::Level::WARN, target_.Address, false, "reconnecting");
    auto [d, err] = host_.Setup().Dial(target_);
    if (err) {
      (void)transition(State::kClosed, nullptr, err);
      break;
    }
    auto [src, serr] = d.ig->Source();
    if (serr) {
      (void)d.ig->closeTimeout(host_.Timers().SetupCloseTimeout);
      (void)transition(State::kClosed, nullptr, serr);
      break;
    }
    if (core::Error herr = transition(State::kLive, &d)) {
      // The connection cannot carry every name: it is closed, and the relay
      // finds it dead and asks for a new one, whose handshake names them all.
      log(log::Level::ERROR, target_.Address, false, "failed to queue new tags for negotiation",
          {log::KV("error", herr)});
      (void)d.ig->Close();  // being renewed; its close result changes nothing
    }
    host_.Queues().Up();
    ig = d.ig;
    (void)connC_.Send(connSet{d.ig, d.tt, target_.Address, src});  // never closed by the relay
  }
  connC_.Close();
}

}  // namespace ingest
