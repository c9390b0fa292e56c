// ingest/muxer_relay.h: the relay task of one muxer destination (internal to
// the muxer).
//
// A relay takes the next entry, run of entries, batch or ditto block off the
// muxer's shared queues, translates its local tag number into the indexer's
// (negotiating names added since the connection was set up), writes it into
// the current connection, and on its timer synchronises the connection,
// pushes the ingester state and drains the emergency queue. When the
// connection fails it logs why once, gives the connection back (what the
// indexer never confirmed is requeued with its local numbers) and waits for
// the connection task's next one.
//
// Counting: every unit a relay takes off a queue was counted as held when it
// left the queue (see QueueSet); each step below is handed the units' Held
// token, which releases them once it wrote, requeued or dropped them.
//
// The relay sees its muxer only through `RelayHost`: the shared queues, the
// muxer's context and timers, the tag names, the dropped-entry count and
// the state reports. It never touches a destination's slot: connections
// come and go through the two queues it shares with its connection task.
//
// Thread safety: one Relay per destination, used only by its own thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/chan.h"
#include "core/context.h"
#include "core/error.h"
#include "core/gotime.h"
#include "ingest/entry/entry.h"
#include "ingest/muxer_dialer.h"
#include "ingest/muxer_options.h"
#include "ingest/muxer_queues.h"
#include "ingest/muxer_state.h"
#include "ingest/muxer_tags.h"

namespace ingest {

// What a relay may ask of its muxer. Every member may be called from any
// relay thread at any time while the muxer's tasks run.
class RelayHost {
 public:
  // The queues every relay takes from.
  virtual QueueSet& Queues() noexcept = 0;
  // The muxer's context, ended by Close.
  virtual const core::Context& Ctx() const noexcept = 0;
  virtual const MuxerTimers& Timers() const noexcept = 0;
  virtual const destLog& DestLog() const noexcept = 0;
  // Whether other relays take from the same queues (more than one
  // destination).
  virtual bool SharesQueues() const noexcept = 0;
  // Whether the muxer has numbered `local`.
  virtual bool KnowsTag(entry::EntryTag local) const = 0;
  // Logs that a connection could not translate `local`; whether the muxer
  // knows it (an entry with an unknown one is dropped).
  virtual bool LogUntranslated(entry::EntryTag local, const core::Error& err) = 0;
  // Counts `n` entries dropped for a tag their indexer refused.
  virtual void DropRefused(uint64_t n) noexcept = 0;
  // The state report due after the relay's last push (see StateBook::Take),
  // trimmed to size.
  virtual core::Result<StateBook::Snapshot> StateReport(core::Time lastPush, uint64_t lastCount, uint64_t lastGen) = 0;

 protected:
  ~RelayHost() = default;
};

class Relay {
 public:
  // `connC` brings the connection task's connections (closed when the task
  // ends); `notifyC` asks it for a new one (true: after a pause).
  Relay(RelayHost& host, core::Chan<connSet>& connC, core::Chan<bool>& notifyC);
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

  // Runs until the connection task ends, every queue is closed, or the muxer
  // closes (the connection is then synchronised and closed).
  void Run();

 private:
  // Asks for a new connection (unless `first`) and waits for one that takes
  // the emergency queue and synchronises; nullopt when the task ended.
  std::optional<connSet> nextConnection(bool first, bool pause);
  // The next timer deadline: base plus a fresh draw below the jitter.
  core::Deadline nextTick() const;
  // Logs, once, why the current connection is given up.
  void logLost(bool pause);
  // Synchronises a dropped connection briefly, closes it and requeues what
  // it left unconfirmed.
  void syncAndClose(const connSet& cs);
  // Gives the current connection back and waits for the next; false when the
  // connection task ended.
  bool drop(bool pause);
  // The writes; each returns false when the connection must be dropped.
  bool writeEntry(EntryPtr e, QueueSet::Held held);
  bool writeBatch(std::vector<EntryPtr> b, QueueSet::Held held);
  // A run of single entries taken at once, written as one batch; when a tag
  // does not translate, each entry of the run goes the single-entry way.
  bool writeRun(std::vector<EntryPtr>& run);
  // A block with a tag that does not translate is refused to its writer;
  // when the muxer knows the tag the connection is dropped too.
  bool writeDitto(const std::shared_ptr<dittoBlock>& blk);
  // The timer's work; false when the connection task ended.
  bool tick();

  // Takes whatever is queued without waiting, as long as nothing else wants
  // attention; false when the relay must end.
  bool drainQueued();
  // Waits for the next thing to do and does it; false when the relay must
  // end.
  bool waitAndHandle();
  // Lets the other relays at the queues while they hold nothing.
  void shareQueues() const;

  RelayHost& host_;
  QueueSet& q_;
  const core::Context& ctx_;
  const MuxerTimers& timers_;
  const destLog& log_;
  core::Chan<connSet>& connC_;
  core::Chan<bool>& notifyC_;
  const bool multi_;

  std::optional<connSet> cs_;
  // Why the current connection failed; logged once by logLost.
  core::Error cause_;
  core::Deadline tick_{};
  // The last state push: when, the entry count then, the state generation.
  core::Time lastPush_;
  uint64_t lastCount_ = 0;
  uint64_t lastGen_ = 0;
  std::vector<EntryPtr> group_;
  bool eOpen_ = true, bOpen_ = true, dOpen_ = true;
};

}  // namespace ingest
