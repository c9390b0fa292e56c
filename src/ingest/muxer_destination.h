// ingest/muxer_destination.h: one indexer destination of the muxer (internal
// to the muxer).
//
// A `Destination` owns its target, its slot (the live connection and its tag
// translator, empty while none is live), the two queues it shares with its
// relay and its two threads: the connection task (below) and the relay task
// (muxer_relay.h). The muxer makes one per target at Start and joins them at
// Close; it reads the slots (tag negotiation, synchronisation, the source
// address, cutting connections at Close) and nothing else.
//
// The connection task gets a connection through the muxer's dialer (set-up
// and back-off, muxer_dialer.h), installs it in the slot and hands it to the
// relay. When the relay gives it back (a failure notification, which may ask
// for a pause first) the task closes it, counts it dead, requeues what the
// indexer never confirmed, empties the slot and dials again. A set-up error
// no retry can mend, a connection without a source address, or the end of
// the relay (the muxer closing) ends the destination for good: the error is
// recorded with the muxer once ("Closed" when the relay ended).
//
// States, changed only by `transition`:
//
//   dialing  --connected-------------> live
//   live     --relay gave it back----> draining
//   draining --torn down-------------> dialing
//   dialing, draining --ended--------> closed
//
// Locks: `mu_` guards the state and the slot. Both change only inside the
// muxer's write lock as well (DestinationHost::WithSlotsLocked), so whoever
// holds the muxer's lock sees every destination's slot at one moment; that
// is what lets tag negotiation give each connection every name exactly once.
// Order: the muxer's lock, a destination's `mu_`, the tag registry's lock, a
// translator's or connection's lock. No thread holds `mu_` across network
// I/O or while logging.
//
// Thread safety: every public member may be called from any thread; Start
// and Join once each, by the muxer.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "core/chan.h"
#include "core/error.h"
#include "core/mutex.h"
#include "ingest/ingest_connection.h"
#include "ingest/muxer_dialer.h"
#include "ingest/muxer_relay.h"
#include "ingest/muxer_tags.h"
#include "ingest/simple.h"

namespace ingest {

// What a destination may ask of its muxer, beyond what its relay may.
class DestinationHost : public RelayHost {
 public:
  // Sets up connections, with back-off.
  virtual const Dialer& Setup() const noexcept = 0;
  virtual const TagRegistry& Registry() const noexcept = 0;
  // Runs `change` under the muxer's write lock.
  virtual void WithSlotsLocked(const std::function<void()>& change) = 0;
  // Records a destination that ended for good (Errors, WaitForHot).
  virtual void Failed(const std::string& address, const core::Error& err) = 0;

 protected:
  ~DestinationHost() = default;
};

class Destination {
 public:
  enum class State : uint8_t {
    kDialing,   // setting up a connection (retries, back-off, the pause before reconnecting); the slot is empty
    kLive,      // a connection is in the slot and in the relay's hands
    kDraining,  // the relay gave the connection back: it is being closed and its unconfirmed entries requeued
    kClosed,    // ended for good, its error recorded with the muxer; the slot is empty
  };

  // The live connection and its translator; both empty while none is live.
  struct Slot {
    std::shared_ptr<IngestConnection> ig;
    std::shared_ptr<tagTrans> tt;
  };

  Destination(DestinationHost& host, Target target);
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;
  ~Destination();

  // Starts the connection task (which starts the relay task).
  void Start();
  // Whether the connection task still runs.
  bool Running() const noexcept { return running_.load(); }
  // Cuts the live connection, if any, so that a task blocked on its peer
  // comes back (Close, once its grace is over).
  void Abort();
  // Waits for both tasks to end.
  void Join();

  const Target& target() const noexcept { return target_; }
  Slot slot() const EXCLUDES(mu_);

 private:
  // Moves to `to` and does what entering it means for the slot: live puts
  // `d` in it and queues on its translator the names numbered since its
  // handshake (the error of a name that cannot be queued); dialing and
  // closed empty it; closed also records `why` with the muxer.
  core::Error transition(State to, const Dialer::Dialed* d = nullptr, const core::Error& why = {}) EXCLUDES(mu_);

  void connTask();
  void relayTask();
  // Closes the connection the relay gave back, counts it dead and requeues
  // what it left unconfirmed.
  void tearDown(IngestConnection& ig);

  DestinationHost& host_;
  const Target target_;
  // The connection task hands each new connection to the relay on `connC_`
  // (closed when the task ends); the relay asks for a new one on `notifyC_`
  // (true: after a pause; closed when the relay ends).
  core::Chan<connSet> connC_{1};
  core::Chan<bool> notifyC_{1};
  // `conn_` is set by Start, `relay_` by the connection task; Join joins
  // `conn_` first, so it sees `relay_` set.
  std::jthread conn_;
  std::jthread relay_;
  std::atomic<bool> running_{false};

  mutable core::Mutex mu_;
  State state_ GUARDED_BY(mu_) = State::kDialing;
  Slot slot_ GUARDED_BY(mu_);
};

}  // namespace ingest
