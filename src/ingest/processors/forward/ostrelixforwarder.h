// ingest/processors/forward/ostrelixforwarder.h: the "ostrelixforwarder"
// preprocessor, which hands a copy of every entry of a stream to a second
// set of indexers through an ingest muxer of its own, while the entries
// themselves pass on down the chain unchanged.
//
//   [Preprocessor "mirror"]
//   Type = ostrelixforwarder
//   Cleartext-Backend-Target = 10.0.0.9:4023   ; and/or Encrypted-/Pipe-
//   Ingest-Secret = ...                        ; or Ingest-Secret-File
//   Connection-Timeout = 5s                    ; first wait for a live indexer
//   Enable-Compression = true                  ; Snappy to the second indexers
//   Cache-Mode / Ingest-Cache-Path / Max-Ingest-Cache / Cache-Depth,
//   Rate-Limit, Insecure-Skip-TLS-Verify, Log-Level
//
// The section takes the keys of the global section and is completed and
// checked the same way (the OSTRELIX_* environment fallbacks included). The
// second muxer introduces itself as "ostrelixforwarder" with a new random
// UUID at every construction, starts out knowing the tags the chain's
// tagger knows, and logs nowhere.
//
// A copy is never allowed to hold up or fail the chain: Process always
// returns the batch it was given, without error. While the second muxer has
// never had a live indexer, a batch first waits for one for at most
// Connection-Timeout (1 s when unset); after a failed wait the next wait
// comes 30 s later at the earliest, and the copies are queued in the
// meantime all the same (a disk cache keeps them). A batch's copies go into
// the second muxer as one list; a list that finds the queue full waits at
// most 1 s for room and is then dropped; after such a drop, lists only take
// free room, without waiting, until one finds some. A list the muxer
// refuses for one of its entries is written entry by entry instead. Copies
// that cannot be made (a tag the chain cannot name, a tag the second muxer
// refuses, no room) are counted and logged, at most one line per 30 s.
//
// Tags: the chain's numbers are translated by name into the second muxer's
// numbers, once per number (the system's own log tag 0xFFFF becomes 0).
//
// Thread safety: Process and Close are serialised by a lock of their own
// (the chain calls them under its lock anyway); the counters may be read
// from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/gotime.h"
#include "ingest/config/config.h"
#include "ingest/config/variable.h"
#include "ingest/log/logging.h"
#include "ingest/muxer.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"

namespace ingest::processors {

inline constexpr std::string_view OstrelixForwarderProcessor = "ostrelixforwarder";

inline const core::Error ErrFailedTagLookup{"OstrelixForwarder failed to lookup tag"};
inline const core::Error ErrNilGF{"OstrelixForwarder object is nil"};

// The global section's record; its JSON form leaves the secret out.
struct OstrelixForwarderConfig : config::IngestConfig {
  std::expected<std::string, core::Error> MarshalJSON() const { return JSON(); }
};
INIBIND_FIELDS(OstrelixForwarderConfig, INIBIND_BASE(config::IngestConfig))

// MapTo, then Verify; the record comes back with the first error.
core::Result<OstrelixForwarderConfig> OstrelixForwarderLoadConfig(const config::VariableConfig& vc);

// What a duplicating forwarder is built with besides its record.
struct OstrelixForwarderEnv {
  // The chain's tags (the main muxer); required.
  std::shared_ptr<Tagger> tagger;
  // Where failed copies are reported; null: nowhere.
  std::shared_ptr<log::Logger> logger;
  // The clock of the retry and log pauses; null: the real one.
  std::function<core::Time()> now;
  // The longest wait of one copy for room in the second muxer's queue.
  core::Duration queueWait = core::Second;
};

// How long a failed hot wait, and a logged failure, keep the next ones off.
inline constexpr core::Duration kOstrelixRetryPause = 30 * core::Second;

// Everything New checks before it builds its muxer: the tagger, Verify on
// a copy of the record, Targets, RateLimit. New's errors; no muxer is made.
core::Error CheckOstrelixForwarder(OstrelixForwarderConfig cfg, const OstrelixForwarderEnv& env);

class OstrelixForwarder final : public Processor {
 public:
  // Verify on a copy of the record, Targets, RateLimit, then builds and
  // starts the second muxer (closed again when starting fails). Errors as
  // those steps give them; ErrNilTagger without a tagger.
  static core::Result<std::unique_ptr<OstrelixForwarder>> New(OstrelixForwarderConfig cfg, OstrelixForwarderEnv env);
  ~OstrelixForwarder() override;
  OstrelixForwarder(const OstrelixForwarder&) = delete;
  OstrelixForwarder& operator=(const OstrelixForwarder&) = delete;

  // Queues copies of the batch's entries into the second muxer and returns
  // the batch unchanged, never with an error. Every wait also ends with
  // `ctx` (the copies it would have carried are counted as failed).
  core::Result<std::vector<EntryPtr>> Process(const core::Context& ctx, std::vector<EntryPtr> ents) override;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  std::vector<EntryPtr> Flush() override { return {}; }
  // Synchronises the second muxer for at most 3 s, then closes it whatever
  // that gave (a disk cache keeps what it still holds). The synchronisation's
  // error (ErrAllConnsDown at once while no indexer is live and no disk
  // cache is configured), else the closing's. A second call does nothing.
  core::Error Close() override;
  // Closes the running muxer and builds the forwarder again from a
  // OstrelixForwarderConfig: ErrNilConfig for none, "Invalid configuration,
  // unknown type type %T" for another record, then New's errors (the
  // forwarder is left closed after a failure).
  core::Error Config(const LoadedConfig& v);

  // Copies that did not reach the second muxer's queue.
  uint64_t Failed() const noexcept { return failed_.load(); }
  // Copies queued into the second muxer.
  uint64_t Copied() const noexcept { return copied_.load(); }
  // Waits for a live indexer begun so far (the first batches only).
  uint64_t HotWaits() const noexcept { return hotWaits_.load(); }
  // Waits for room in the second muxer's queue begun so far.
  uint64_t QueueWaits() const noexcept { return queueWaits_.load(); }
  // The settings the second muxer was built from.
  const UniformMuxerConfig& MuxerSettings() const noexcept { return mcfg_; }
  const OstrelixForwarderConfig& Cfg() const noexcept { return cfg_; }

 private:
  OstrelixForwarder() = default;
  core::Error init(OstrelixForwarderConfig cfg, OstrelixForwarderEnv env);
  core::Error closeMuxer();
  core::Time now() const { return env_.now ? env_.now() : core::Time::Now(); }
  // The second muxer's number for the chain's `t`.
  core::Result<entry::EntryTag> translate(entry::EntryTag t);
  // Waits for a live indexer when one is due; false when none is live.
  void waitHot(const core::Context& ctx);
  // One copy into the second muxer's queue.
  core::Error writeCopy(const core::Context& ctx, EntryPtr cp);
  // A batch's copies into the second muxer's queue as one list, counted.
  void writeCopies(const core::Context& ctx, std::vector<EntryPtr> copies);
  // Counts `n` failed copies and logs `why` unless a line went out lately.
  void fail(uint64_t n, const core::Error& why);

  std::mutex mtx_;  // Process, Close, Config
  OstrelixForwarderConfig cfg_;
  OstrelixForwarderEnv env_;
  UniformMuxerConfig mcfg_;
  MuxerPtr mxr_;
  std::map<entry::EntryTag, entry::EntryTag> tm_;
  bool hot_ = false;
  bool closed_ = false;
  core::Duration hotWait_ = core::Second;
  core::Time lastHotFail_;
  bool hotFailed_ = false;
  bool queueFull_ = false;  // the last copy found no room: take room, never wait
  core::Time lastLog_;
  bool logged_ = false;
  core::Context ended_;  // ended from the start: a write that only takes free room
  std::atomic<uint64_t> failed_{0};
  std::atomic<uint64_t> copied_{0};
  std::atomic<uint64_t> hotWaits_{0};
  std::atomic<uint64_t> queueWaits_{0};
};

// The "ostrelixforwarder" type. Check starts no muxer.
struct OstrelixForwarderType {
  using Record = OstrelixForwarderConfig;
  static constexpr std::string_view Name = OstrelixForwarderProcessor;
  static auto Load(const config::VariableConfig& vc) { return OstrelixForwarderLoadConfig(vc); }
  static core::Result<std::unique_ptr<OstrelixForwarder>> Build(Record c, const BuildEnv& env);
  static core::Error Check(Record c, const BuildEnv& env);
};

}  // namespace ingest::processors
