// ingest/muxer_state.h: the ingester state a muxer reports to its indexers.
//
// The book keeps the state record (name, label, version, configuration,
// metadata, children...), a generation raised by every explicit change, and
// decides at each relay tick whether the record is pushed again:
//   - always on a relay's first tick (no push yet);
//   - when the generation changed (every setter below raises it), or the
//     amount in the disk cache or the count of dropped entries differs from
//     the last report;
//   - when entries were accepted since the last push and `pushEntries`
//     passed;
//   - when `pushMax` passed, whatever changed.
// A record whose encoding is larger than maxStateReportSize is trimmed, one
// step at a time while still too large: the children's configurations and
// metadata, the own configuration and metadata, all but 64 children, all but
// 8, all children. One still too large after that is an error.
//
// Thread safety: every method may be called from any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/gotime.h"
#include "core/mutex.h"
#include "ingest/state.h"

namespace ingest {

class StateBook {
 public:
  // What the muxer counts itself, read at the moment of a report.
  struct Live {
    uint64_t entries = 0;
    uint64_t bytes = 0;
    std::optional<uint64_t> cacheSize;  // with a disk cache: what it holds
    uint64_t dropped = 0;               // entries of tags an indexer refused
  };
  // A report: `push` tells whether it is due; `gen` is the generation it
  // carries (kept by the relay for its next question).
  struct Snapshot {
    IngesterState st;
    bool push = false;
    uint64_t gen = 0;
  };
  // A report that stayed too large after every trimming step.
  struct TooLarge {
    uint32_t original = 0;
    uint32_t trimmed = 0;
  };

  StateBook(IngesterState initial, core::Duration pushMax, core::Duration pushEntries);
  StateBook(const StateBook&) = delete;
  StateBook& operator=(const StateBook&) = delete;

  // The moment the uptime is counted from.
  void SetStart(core::Time start);
  // Checked JSON text into the configuration or the metadata; nullopt
  // changes nothing. Invalid or too deeply nested JSON is refused.
  core::Error SetConfiguration(std::optional<std::string> json);
  core::Error SetMetadata(std::optional<std::string> json);
  // A child's state (its LastSeen set to `now`), or its removal.
  void RegisterChild(const std::string& name, IngesterState st, core::Time now);
  void UnregisterChild(const std::string& name);
  // The tag names (the muxer's, in number order), after a new one was
  // numbered.
  void SetTags(std::vector<std::string> tags);

  // The report due at `now` for a relay whose last push was at `lastPush`
  // (zero: none yet) with `lastCount` entries and generation `lastGen`;
  Snapshot Take(core::Time now, core::Time lastPush, uint64_t lastCount, uint64_t lastGen, const Live& live);

  // Trims `s` in place until its encoding fits maxStateReportSize. The
  // error of an encoding that fails, or "failed to send ingester state, too
  // large: ..." with the sizes in `tooLarge`.
  static core::Error Trim(Snapshot& s, TooLarge* tooLarge = nullptr);

 private:
  core::Error setRaw(RawJSON IngesterState::*field, std::optional<std::string> json);
  bool dirtyLocked(uint64_t lastGen, const Live& live) const REQUIRES(mu_);

  const core::Duration pushMax_;
  const core::Duration pushEntries_;
  mutable core::Mutex mu_;
  IngesterState st_ GUARDED_BY(mu_);
  uint64_t gen_ GUARDED_BY(mu_) = 0;  // raised by every explicit change
  core::Time start_ GUARDED_BY(mu_);
};

}  // namespace ingest
