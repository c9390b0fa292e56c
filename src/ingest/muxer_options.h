// ingest/muxer_options.h: the muxer's timers and test hooks, fixed at
// construction (MuxerConfig::Timers, MuxerConfig::Hooks).
#pragma once

#include <functional>

#include "core/duration.h"
#include "ingest/api.h"
#include "ingest/muxer_tags.h"

namespace ingest {

class QueueSet;
class EntryBuffer;
class Dialer;

// The defaults are the ones to run with; tests shrink them.
struct MuxerTimers {
  // First back-off pause of a failing set-up; doubled per failure up to the ceiling.
  core::Duration BackoffStart = 10 * core::Second;
  core::Duration BackoffMax = 300 * core::Second;
  // Pause between INGEST_OK questions while the indexer does not allow ingest.
  core::Duration IngestOKPause = 10 * core::Second;
  // Pause before reconnecting after a synchronisation that ran out of time.
  core::Duration ReconnectPause = 60 * core::Second;
  // Relay timer: base plus a uniform draw below the jitter, drawn at every rearm.
  core::Duration RelayTickBase = 1500 * core::Millisecond;
  core::Duration RelayTickJitter = 1500 * core::Millisecond;
  // Synchronisation limit of a relay tick, and before a dropped connection is closed.
  core::Duration TickSyncTimeout = 60 * core::Second;
  core::Duration DropSyncTimeout = 10 * core::Second;
  // How long Close lets the relays synchronise and close their connections
  // before it cuts the connections still open (a peer that stopped reading).
  core::Duration CloseGrace = 5 * core::Second;
  // Close time-out of a connection given up during its set-up.
  core::Duration SetupCloseTimeout = 1 * core::Second;
  // Close time-out of a connection whose relay tick failed to synchronise.
  core::Duration CloseTimeout = 10 * core::Second;
  // How long a requeue waits for room in a muxer queue before the emergency queue.
  core::Duration RequeueTimeout = 1 * core::Second;
  // The state is pushed at the latest after the first; after the second when
  // entries were accepted since the last push.
  core::Duration StatePushMax = 300 * core::Second;
  core::Duration StatePushEntries = 30 * core::Second;
  // How long self-ingest waits for room per line (a thread of the muxer's
  // own never waits).
  core::Duration LogTimeout = 1 * core::Second;
  // The limits of every connection's set-up and entry writer.
  StreamTimers Stream;
};

// The muxer's parts, as a test observes them, and the entry size limit it
// settled on.
struct MuxerParts {
  TagRegistry* tags = nullptr;
  QueueSet* queues = nullptr;
  const Dialer* dialer = nullptr;
  const EntryBuffer* logLines = nullptr;  // self-ingest lines kept while no connection is live
  int64_t maxEntrySize = 0;
};

// Hooks for tests; empty ones do nothing.
struct MuxerHooks {
  // Called once the muxer is built, before Start.
  std::function<void(const MuxerParts&)> Built;
  // Called on the copy of the tag map a destination's set-up translates
  // with, before the translation is made.
  std::function<void(TagNumberMap&)> DialTagMap;
  // Read per self-ingest line in place of Timers.LogTimeout, so a test may
  // change the wait while the muxer runs.
  std::function<core::Duration()> LogTimeout;
};

}  // namespace ingest
