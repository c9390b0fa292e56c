// ingest/muxer.h: the ingest muxer, the one sink for entries bound for the
// indexers.
//
// Writers (stream chains, the logger through self-ingest, plugin programs)
// hand entries to an `IngestMuxer`; it checks their size and tag, adds the
// attach values and queues them, in memory or through two disk-backed queues
// (chancacher) when a cache directory is configured. Per indexer destination
// it runs two threads: a connection task (dial, handshake, identify, wait for
// permission to ingest, back-off and reconnect) and a relay task (take the
// next entry, batch or ditto block off the shared queues, translate its local
// tag number into the indexer's, write it, synchronise on a timer, push the
// ingester state, and requeue what a dead connection left unconfirmed).
//
// Parts: the tag registry (muxer_tags.h: local numbering, the tag cache
// file, per-connection translation), the queue set (muxer_queues.h: memory
// and disk queues, the emergency queue, the count of units in flight, the
// cache switch), the dialer (muxer_dialer.h: a destination's set-up and
// back-off), the destinations (muxer_destination.h: per target its slot,
// its state and its connection task), the relay (muxer_relay.h) and the
// state book (muxer_state.h). The muxer ties them together: it owns the
// destinations, the writes and the lifecycle, and offers the destinations
// and their relays what they may ask of it (DestinationHost, RelayHost).
// Self-ingest is in muxer_selfingest.cpp.
//
// Tags: an entry keeps its local number for its whole life in the muxer:
// the indexer's number is written only into the frame on the wire, so an
// entry taken back from a dead connection is requeued exactly as it was
// written.
//
// Delivery: an entry that was queued reaches an indexer at least once; it is
// written a second time only when the connection it was on died before the
// indexer confirmed it. Without a disk cache, what is still queued when the
// muxer closes is dropped; with one, it stays on disk (with the tag cache)
// and is replayed by the next muxer on the same directory. An entry whose
// tag the connection's indexer refused to number is dropped there and
// counted (DroppedCount), with one ERROR line per refused name and
// connection; the next handshake asks for the name again.
//
// Locks, in the order they may be taken: the process logger's lock (self-
// ingest writes into the muxer under it), the muxer's read-write lock `mtx_`,
// a destination's lock, the tag registry's lock, a connection's lock (or a translator's), its
// entry writer's mutex. No thread of the muxer logs
// while it holds `mtx_`, and the write path takes no lock at all (the state
// and the known-tag bitmap are atomics), so self-ingest can never deadlock
// against the muxer.
//
// Thread safety: every public member may be called from any thread, by many
// at once, after construction. The muxer must be closed (Close) before it is
// destroyed, or the destructor closes it.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "chancacher/chancacher.h"
#include "core/chan.h"
#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/gotime.h"
#include "core/ip.h"
#include "core/mutex.h"
#include "ingest/attach/attach.h"
#include "ingest/config/config.h"
#include "ingest/entry/entry.h"
#include "ingest/entry_writer.h"
#include "ingest/ingest_connection.h"
#include "ingest/log/logging.h"
#include "ingest/logger.h"
#include "ingest/muxer_destination.h"
#include "ingest/muxer_dialer.h"
#include "ingest/muxer_options.h"
#include "ingest/muxer_queues.h"
#include "ingest/muxer_state.h"
#include "ingest/muxer_tags.h"
#include "ingest/simple.h"
#include "ingest/state.h"
#include "ingest/throttle.h"

namespace ingest {

// ---- Errors ------------------------------------------------------------------------------

inline const core::Error ErrNotReady{"Not ready to start"};
inline const core::Error ErrInvalidEntry{"Invalid entry value"};
inline const core::Error ErrWriteTimeout{"Timed out waiting to write entry"};
inline const core::Error ErrAllConnsDown{"All connections down"};
inline const core::Error ErrConnectionTimeout{"Connection timeout"};
inline const core::Error ErrEmptyAuth{"Ingest key is empty"};
inline const core::Error ErrNoTargets{"No connections specified"};
inline const core::Error ErrInvalidMaxEntrySize{"Invalid Max-Entry-Size, max 1GB"};

// Largest encoded ingester state pushed to an indexer.
inline constexpr uint32_t maxStateReportSize = 1048576;

// ---- Configuration --------------------------------------------------------------------

struct UniformMuxerConfig : config::IngestStreamConfig {
  std::vector<std::string> Destinations;  // target strings, one per indexer
  std::vector<std::string> Tags;          // names known from the start
  std::string Tenant;                     // the same for every destination
  std::string Auth;                       // the shared secret for every destination
  std::string PublicKey;                  // client certificate file for TLS targets
  std::string PrivateKey;                 // client key file for TLS targets
  bool VerifyCert = false;
  int64_t CacheDepth = 0;   // depth of the entry queues
  std::string CachePath;    // disk cache directory; empty: none
  int64_t CacheSize = 0;    // size limit of each disk-backed queue, MiB
  std::string CacheMode;    // "always" or "fail"
  std::string LogLevel;     // carried for the callers
  std::shared_ptr<ingest::Logger> Logger;  // null: nothing is logged
  std::string IngesterName;
  std::string IngesterVersion;
  std::string IngesterUUID;  // text form; empty: the all-zero UUID
  std::string IngesterLabel;
  int64_t RateLimitBps = 0;    // shared by all connections, bits per second; <= 0: none
  core::IP LogSourceOverride;  // source of self-ingest entries; empty: none
  attach::AttachConfig Attach;
  uint16_t MinVersion = 0;     // lowest indexer protocol version accepted; 0: all
  int64_t MaxEntrySize = 0;    // largest entry data; 0: MAX_ENTRY_SIZE
  MuxerTimers Timers;
  MuxerHooks Hooks;
};

// As UniformMuxerConfig, with a tenant and secret per destination.
struct MuxerConfig : config::IngestStreamConfig {
  std::vector<Target> Destinations;
  std::vector<std::string> Tags;
  std::string PublicKey;
  std::string PrivateKey;
  bool VerifyCert = false;
  int64_t CacheDepth = 0;
  std::string CachePath;
  int64_t CacheSize = 0;
  std::string CacheMode;
  std::string LogLevel;
  std::shared_ptr<ingest::Logger> Logger;
  std::string IngesterName;
  std::string IngesterVersion;
  std::string IngesterUUID;
  std::string IngesterLabel;
  int64_t RateLimitBps = 0;
  core::IP LogSourceOverride;
  attach::AttachConfig Attach;
  uint16_t MinVersion = 0;
  int64_t MaxEntrySize = 0;
  MuxerTimers Timers;
  MuxerHooks Hooks;
};

// A destination that ended for good.
struct TargetError {
  std::string Address;
  core::Error Error;
};

// One error for two: the first when both are the same error or the second is
// empty, the second when the first is empty, otherwise a new error wrapping
// both whose text is "<first> <second>".
core::Error mergeError(const core::Error& a, const core::Error& b);

// ---- The muxer ---------------------------------------------------------------------------

class IngestMuxer;
using MuxerPtr = std::shared_ptr<IngestMuxer>;

core::Result<MuxerPtr> NewUniformMuxer(const UniformMuxerConfig& c);
core::Result<MuxerPtr> NewMuxer(const MuxerConfig& c);
core::Result<MuxerPtr> NewUniformIngestMuxer(const std::vector<std::string>& dests,
                                             const std::vector<std::string>& tags, std::string_view authString,
                                             std::string_view pubKey, std::string_view privKey,
                                             std::string_view remoteKey);
core::Result<MuxerPtr> NewUniformIngestMuxerExt(const std::vector<std::string>& dests,
                                                const std::vector<std::string>& tags, std::string_view authString,
                                                std::string_view pubKey, std::string_view privKey,
                                                std::string_view remoteKey, int cacheDepth);
core::Result<MuxerPtr> NewIngestMuxer(const std::vector<Target>& dests, const std::vector<std::string>& tags,
                                      std::string_view pubKey, std::string_view privKey);
core::Result<MuxerPtr> NewIngestMuxerExt(const std::vector<Target>& dests, const std::vector<std::string>& tags,
                                         std::string_view pubKey, std::string_view privKey, int cacheDepth);

class IngestMuxer final : public IngestLogger,
                          public log::Relay,
                          public std::enable_shared_from_this<IngestMuxer>,
                          private DestinationHost {
 public:
  ~IngestMuxer() override;
  IngestMuxer(const IngestMuxer&) = delete;
  IngestMuxer& operator=(const IngestMuxer&) = delete;

  // ---- lifecycle ----
  // ErrNotReady unless new. Starts one connection and one relay task per
  // destination.
  core::Error Start();
  // Logs "Ingester exiting" (the first call only), tries to synchronise for
  // 1 s, stops every task, moves what is left into the disk cache when there
  // is one. Always succeeds; later calls do nothing more.
  core::Error Close();
  // Live connections / destinations without one / destinations still alive;
  // -1 and ErrNotRunning unless running.
  core::Result<int> Hot() const;
  core::Result<int> Dead() const;
  core::Result<int> Size() const;
  // Whether a write may have to wait.
  bool WillBlock() const;

  // ---- tags ----
  // The local number of `name`, numbering it when new (and negotiating it on
  // every live connection before that connection's first entry with it).
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name);
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const;
  std::vector<std::string> KnownTags() const;
  core::Result<entry::EntryTag> GetTag(std::string_view name) const;

  // ---- writes ----
  // A null entry succeeds and does nothing. Errors: ErrOversizedEntry,
  // ErrUnknownTag, ErrNotRunning (also when Close ends the wait), the
  // context's error, ErrWriteTimeout. A queued entry belongs to the muxer.
  core::Error WriteEntry(EntryPtr e);
  core::Error WriteEntryContext(const core::Context& ctx, EntryPtr e);
  core::Error WriteEntryTimeout(EntryPtr e, core::Duration d);
  // Checks every entry first (ErrInvalidEntry for a null one); queues the
  // list as one unit.
  core::Error WriteBatch(std::vector<EntryPtr> ents);
  core::Error WriteBatchContext(const core::Context& ctx, std::vector<EntryPtr> ents);
  core::Error Write(entry::Timestamp ts, entry::EntryTag tag, core::Bytes data);
  core::Error WriteContext(const core::Context& ctx, entry::Timestamp ts, entry::EntryTag tag, core::Bytes data);
  // One DITTO_BLOCK through one relay; waits for its result. Gives up with
  // the context's error only while no relay has taken the block.
  core::Error DittoWriteContext(const core::Context& ctx, std::vector<entry::Entry> ents);

  // ---- waiting ----
  // Waits until nothing written before the call is unconfirmed: the queues,
  // the disk cache, the emergency queue and the relays' hands are empty and
  // every live connection's indexer confirmed what it was sent. `to` <= 0: no
  // limit. ErrAllConnsDown, ErrTimeout, the context's error.
  core::Error Sync(core::Duration to);
  core::Error SyncContext(const core::Context& ctx, core::Duration to);
  // Waits until a connection is live. ErrNotRunning, ErrConnectionTimeout,
  // "All connections failed ...", the context's error.
  core::Error WaitForHot(core::Duration to);
  core::Error WaitForHotContext(const core::Context& ctx, core::Duration to);

  // The source address entries of this muxer carry.
  core::Result<core::IP> SourceIP() const;

  // ---- state reports ----
  // JSON text for the state's Configuration / Metadata; nullopt changes
  // nothing. Text that is not JSON is refused.
  core::Error SetRawConfiguration(std::optional<std::string> json);
  core::Error SetMetadata(std::optional<std::string> json);
  void RegisterChild(const std::string& name, IngesterState st);
  void UnregisterChild(const std::string& name);

  // ---- self-ingest and logging ----
  // One log line as an entry tagged 0xFFFF; kept (latest 4096) while no
  // connection is live. Never fails.
  core::Error WriteLog(const core::Time& t, std::span<const uint8_t> line) override;
  log::Status LogKV(log::Level l, int depth, const log::Msg& m, std::span<const log::KVPair> pairs) override;
  log::Status LogText(log::Level l, int depth, const log::Msg& m, std::string_view text) override;

  // The destinations that ended for good.
  std::vector<TargetError> Errors() const;
  // Entries accepted so far.
  uint64_t EntryCount() const noexcept { return entryCount_.load(); }
  // Entries dropped because an indexer refused to number their tag (also
  // in the state reports, as "Dropped").
  uint64_t DroppedCount() const noexcept { return droppedCount_.load(); }

 private:
  friend core::Result<MuxerPtr> NewMuxer(const MuxerConfig& c);
  IngestMuxer();

  enum muxState : int { kNew = 0, kRunning = 1, kClosed = 2 };

  core::Error build(MuxerConfig c);

  // writes
  core::Error checkEntry(const entry::Entry* e) const;
  template <class T>
  core::Error enqueue(core::Chan<T>& ch, T v, const core::Context* ctx, core::Deadline until);
  core::Error writeEntryImpl(EntryPtr e, const core::Context* ctx, core::Deadline until);
  core::Error writeBatchImpl(std::vector<EntryPtr> ents, const core::Context* ctx);

  // Waits for the destinations' tasks; cuts connections still open once
  // the close grace is over.
  void waitForTasks();
  // The destinations, as they are once Start made them.
  std::vector<Destination*> destinations() const EXCLUDES(mtx_);

  // ---- what the destinations and their relays may ask (see the hosts) ----
  QueueSet& Queues() noexcept override { return *queues_; }
  const core::Context& Ctx() const noexcept override { return ctx_; }
  const MuxerTimers& Timers() const noexcept override { return timers_; }
  const destLog& DestLog() const noexcept override { return *destLog_; }
  bool SharesQueues() const noexcept override { return dests_.size() > 1; }
  bool KnowsTag(entry::EntryTag local) const override { return tags_->Lookup(local).second; }
  bool LogUntranslated(entry::EntryTag local, const core::Error& err) override;
  void DropRefused(uint64_t n) noexcept override { droppedCount_.fetch_add(n); }
  core::Result<StateBook::Snapshot> StateReport(core::Time lastPush, uint64_t lastCount, uint64_t lastGen) override;
  const Dialer& Setup() const noexcept override { return *dialer_; }
  const TagRegistry& Registry() const noexcept override { return *tags_; }
  void WithSlotsLocked(const std::function<void()>& change) override EXCLUDES(mtx_);
  void Failed(const std::string& address, const core::Error& err) override EXCLUDES(mtx_);

  // ---- fixed at construction ----
  bool built_ = false;
  MuxerTimers timers_;
  std::function<core::Duration()> logTimeout_;  // MuxerHooks::LogTimeout
  std::vector<Target> dests_;
  std::string name_, uuid_;
  int64_t maxEntrySize_ = 0;
  core::IP logSourceOverride_;
  std::shared_ptr<Logger> lgr_;
  std::optional<destLog> destLog_;
  std::unique_ptr<attach::Attacher> attacher_;
  bool attachActive_ = false;

  // ---- parts ----
  std::unique_ptr<TagRegistry> tags_;
  std::unique_ptr<QueueSet> queues_;
  std::unique_ptr<Dialer> dialer_;
  std::optional<StateBook> stateBook_;
  EntryBuffer logbuff_;

  // ---- contexts and tasks ----
  core::Context ctx_;
  core::CancelFunc cf_;
  core::Context barrierCtx_;  // ended by Close: every waiting and later write gives up
  core::CancelFunc barrierCancel_;
  std::atomic<int64_t> writesInFlight_{0};
  std::atomic<bool> exitLogged_{false};
  std::unique_ptr<core::Chan<core::Error>> errChan_;

  // ---- counters ----
  std::atomic<int> state_{kNew};
  std::atomic<uint64_t> entryCount_{0};
  std::atomic<uint64_t> byteCount_{0};
  std::atomic<uint64_t> droppedCount_{0};

  // ---- under mtx_ ----
  mutable core::SharedMutex mtx_;
  // One per target, made by Start; every slot changes under mtx_ held for
  // writing (WithSlotsLocked).
  std::vector<std::unique_ptr<Destination>> destinations_ GUARDED_BY(mtx_);
  std::vector<TargetError> errDest_ GUARDED_BY(mtx_);
};

}  // namespace ingest
