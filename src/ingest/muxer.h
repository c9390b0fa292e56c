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
// Tags: every known tag name has a dense local number (n names hold 0 to
// n-1); 0xFFFF belongs to the system's own log entries and is never given to
// a name. An entry keeps its local number for its whole life in the muxer:
// the indexer's number is written only into the frame on the wire, so an
// entry taken back from a dead connection is requeued exactly as it was
// written. With a cache directory, the file "tagcache" keeps the numbering
// across restarts.
//
// Delivery: an entry that was queued reaches an indexer at least once; it is
// written a second time only when the connection it was on died before the
// indexer confirmed it. Without a disk cache, what is still queued when the
// muxer closes is dropped; with one, it stays on disk (with the tag cache)
// and is replayed by the next muxer on the same directory.
//
// Locks, in the order they may be taken: the process logger's lock (self-
// ingest writes into the muxer under it), the muxer's read-write lock `mtx_`,
// a connection's lock, its entry writer's mutex. No thread of the muxer logs
// while it holds `mtx_`, and the write path takes no lock at all (the state
// and the known-tag bitmap are atomics), so self-ingest can never deadlock
// against the muxer.
//
// Thread safety: every public member may be called from any thread, by many
// at once, after construction. The muxer must be closed (Close) before it is
// destroyed, or the destructor closes it.
#pragma once

#include <array>
#include <condition_variable>
#include <atomic>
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
#include "ingest/attach/attach.h"
#include "ingest/config/config.h"
#include "ingest/entry/entry.h"
#include "ingest/entry_writer.h"
#include "ingest/ingest_connection.h"
#include "ingest/log/logging.h"
#include "ingest/logger.h"
#include "ingest/muxer_state.h"
#include "ingest/simple.h"
#include "ingest/state.h"
#include "ingest/throttle.h"

namespace ingest {

// ---- Errors ------------------------------------------------------------------------------

inline const core::Error ErrNotReady{"Not ready to start"};
inline const core::Error ErrUnknownTag{"Invalid tag value"};
inline const core::Error ErrInvalidEntry{"Invalid entry value"};
inline const core::Error ErrWriteTimeout{"Timed out waiting to write entry"};
inline const core::Error ErrAllConnsDown{"All connections down"};
inline const core::Error ErrConnectionTimeout{"Connection timeout"};
inline const core::Error ErrEmptyAuth{"Ingest key is empty"};
inline const core::Error ErrNoTargets{"No connections specified"};
inline const core::Error ErrInvalidMaxEntrySize{"Invalid Max-Entry-Size, max 1GB"};
inline const core::Error ErrCacheMissingTagMap{"Cache contains entries but the tagcache file is missing or empty"};
inline const core::Error ErrCacheBadTagMap{"Cache tag map is damaged"};
inline const core::Error ErrTagMapInvalid{"Tag map invalid"};
inline const core::Error ErrTagNotFound{"Tag not found"};
// What every destination records when the muxer closes during its set-up.
inline const core::Error errMuxerClosing{"Muxer closing"};

// ---- Timers ----------------------------------------------------------------------------------

// The muxer's timers, fixed at construction (MuxerConfig::Timers); the
// defaults are the ones to run with, tests shrink them.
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
  // How long a requeue waits for room in a muxer queue before the emergency queue.
  core::Duration RequeueTimeout = 1 * core::Second;
  // The state is pushed at the latest after the first; after the second when
  // entries were accepted since the last push.
  core::Duration StatePushMax = 300 * core::Second;
  core::Duration StatePushEntries = 30 * core::Second;
  // (Self-ingest waits at most logTimeout, api.h, for room per line.)
};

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

// ---- Tag cache file ---------------------------------------------------------------------

using TagNumberMap = std::map<std::string, entry::EntryTag, std::less<>>;

// The map in "tagcache" under `dir`: empty (no error) when the file is
// missing or empty; "Failed to open tagcache: %w", "Could not decode
// tagcache: %w".
core::Result<TagNumberMap> readTagCache(const std::string& dir);
// Replaces "tagcache" under `dir` atomically (permission 0660).
core::Error writeTagCache(const TagNumberMap& m, const std::string& dir);
// Whether any disk-cache file of a muxer under `dir` holds data.
core::Result<bool> cacheHasData(const std::string& dir);

// ---- Internals shared by the muxer's files and its tests ------------------------------------

// Tags added after a connection was set up, not yet negotiated on it.
struct unNegotiatedTag {
  entry::EntryTag local = 0;
  std::string name;
};

// Per live connection: local tag number -> the indexer's number.
class tagTrans {
 public:
  core::Error registerTagForNegotiation(std::string_view name, entry::EntryTag local);
  core::Error registerTag(entry::EntryTag local, entry::EntryTag remote);
  void clearToNegotiate(int count);
  // 0xFFFF stays 0xFFFF; a covered local number gives the indexer's.
  std::pair<entry::EntryTag, bool> translate(entry::EntryTag local) const;
  // 0xFFFF stays; otherwise the first local number mapped to `remote`; 0
  // when none is.
  entry::EntryTag reverse(entry::EntryTag remote) const;
  // The number of local numbers covered.
  size_t activeLen() const;
  // The names pending negotiation, oldest first.
  std::vector<unNegotiatedTag> pending() const;

 private:
  friend core::Result<std::shared_ptr<tagTrans>> newTagTransFor(const TagNumberMap& tagMap,
                                                               const IngestConnection& ig);
  mutable std::mutex mu_;
  std::vector<unNegotiatedTag> toNegotiate_;
  std::vector<entry::EntryTag> active_;
};

// A translator for `ig` covering every name of `tagMap`: ErrTagMapInvalid
// for a number at or above the map's size, ErrTagNotFound for a name the
// connection has no number for.
core::Result<std::shared_ptr<tagTrans>> newTagTransFor(const TagNumberMap& tagMap, const IngestConnection& ig);

// What a connection task hands its relay.
struct connSet {
  std::shared_ptr<IngestConnection> ig;
  std::shared_ptr<tagTrans> tt;
  std::string dst;
  core::IP src;

  // The indexer's number for `local`; names pending on the translator are
  // negotiated on the connection first. ErrUnknownTag when none is found.
  core::Result<entry::EntryTag> translateTag(entry::EntryTag local) const;
};

// Entries that could not be requeued in time: unbounded, first in first out.
class emergencyQueue {
 public:
  struct item {
    EntryPtr e;                 // may be null
    std::vector<EntryPtr> ents; // may be empty
  };
  // Items taken by clear() are counted in `*held` until they are written or
  // put back (see IngestMuxer::SyncContext).
  void countHeldInto(std::atomic<int64_t>* held) noexcept { held_ = held; }
  void push(EntryPtr e, std::vector<EntryPtr> ents);
  std::optional<item> pop();
  size_t len() const;
  // Writes every item into `cs`, oldest first; false (the item kept at the
  // tail) at the first entry whose tag the connection cannot translate or
  // whose write fails.
  bool clear(const connSet& cs);

 private:
  // The head item, counted in *held_ under the mutex.
  std::optional<item> popHeld();

  mutable std::mutex mu_;
  std::deque<item> items_;
  std::atomic<int64_t>* held_ = nullptr;
};

// A ditto block on its way to a relay. The writer waits for `done`; a block
// whose writer gave up before a relay took it is skipped.
struct dittoBlock {
  std::vector<entry::Entry> ents;
  // 0 waiting, 1 taken by a relay, 2 given up by the writer, 3 done.
  std::atomic<int> state{0};
  core::Error result;
  std::mutex mu;
  std::condition_variable cv;

  // Called by the relay exactly once for a block it took.
  void finish(core::Error err);
};

// ---- The muxer ---------------------------------------------------------------------------

class IngestMuxer;
class Relay;
using MuxerPtr = std::shared_ptr<IngestMuxer>;

core::Result<MuxerPtr> NewUniformMuxer(const UniformMuxerConfig& c);
core::Result<MuxerPtr> NewMuxer(const MuxerConfig& c);
core::Result<MuxerPtr> NewUniformIngestMuxer(const std::vector<std::string>& dests, const std::vector<std::string>& tags,
                                             std::string_view authString, std::string_view pubKey,
                                             std::string_view privKey, std::string_view remoteKey);
core::Result<MuxerPtr> NewUniformIngestMuxerExt(const std::vector<std::string>& dests,
                                                const std::vector<std::string>& tags, std::string_view authString,
                                                std::string_view pubKey, std::string_view privKey,
                                                std::string_view remoteKey, int cacheDepth);
core::Result<MuxerPtr> NewIngestMuxer(const std::vector<Target>& dests, const std::vector<std::string>& tags,
                                      std::string_view pubKey, std::string_view privKey);
core::Result<MuxerPtr> NewIngestMuxerExt(const std::vector<Target>& dests, const std::vector<std::string>& tags,
                                         std::string_view pubKey, std::string_view privKey, int cacheDepth);

class IngestMuxer final : public IngestLogger, public log::Relay, public std::enable_shared_from_this<IngestMuxer> {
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
  core::Error LogKV(log::Level l, int depth, const log::Msg& m, std::span<const log::KVPair> pairs) override;
  core::Error LogText(log::Level l, int depth, const log::Msg& m, std::string_view text) override;

  // The destinations that ended for good.
  std::vector<TargetError> Errors() const;
  // Entries accepted so far.
  uint64_t EntryCount() const noexcept { return entryCount_.load(); }

 private:
  friend core::Result<MuxerPtr> NewMuxer(const MuxerConfig& c);
  friend struct MuxerTestPeer;
  friend class ingest::Relay;  // the destination relay (muxer_relay.h), not the log relay base
  IngestMuxer();

  enum muxState : int { kNew = 0, kRunning = 1, kClosed = 2 };

  // construction helpers
  core::Error build(MuxerConfig c);

  // tags
  bool tagKnown(entry::EntryTag t) const noexcept;
  void setTagBit(entry::EntryTag t) noexcept;

  // writes
  core::Error checkEntry(const entry::Entry* e) const;
  template <class T>
  core::Error enqueue(core::Chan<T>& ch, T v, const core::Context* ctx, core::Deadline until);
  core::Error writeEntryImpl(EntryPtr e, const core::Context* ctx, core::Deadline until);
  core::Error writeBatchImpl(std::vector<EntryPtr> ents, const core::Context* ctx);

  // connection hooks
  void goHot();
  void goDead();
  // Switches the disk cache on (overflow goes to disk) or off (writers wait
  // for room); nothing without one. Called with hotMu_ held.
  void setCaching(bool on);

  // destination tasks
  void connRoutine(size_t idx);
  core::Result<std::pair<std::shared_ptr<IngestConnection>, std::shared_ptr<tagTrans>>> getConnection(
      const Target& tgt);
  // Publishes a new connection of destination `idx` and queues the names
  // numbered since its handshake for negotiation on it; the error of a name
  // that cannot be queued.
  core::Error handOver(size_t idx, const std::shared_ptr<IngestConnection>& ig, const std::shared_ptr<tagTrans>& tt);
  void connFailed(const std::string& dst, const core::Error& err);
  bool quitableSleep(core::Duration d) const;
  void writeRelayRoutine(core::Chan<connSet>* connC, core::Chan<bool>* notifyC);

  // requeueing
  void recycleEntry(EntryPtr e);
  void recycleEntryBatch(std::vector<EntryPtr> ents);
  void recycleConnection(const connSet& cs);
  void syncAndCloseConnection(const connSet& cs);
  bool shouldSched() const;

  // synchronisation
  bool allQueuesClear() const;

  // state reports: the report due for a relay (see StateBook::Take), trimmed
  core::Result<StateBook::Snapshot> stateReport(core::Time lastPush, uint64_t lastCount, uint64_t lastGen);

  // logging helpers (never called with mtx_ held)
  template <class... Ps>
  void logDest(log::Level l, const Target& t, bool withVersion, log::Msg m, Ps&&... ps);

  // ---- fixed at construction ----
  bool built_ = false;
  MuxerTimers timers_;
  StreamConfiguration cfg_{};
  std::vector<Target> dests_;
  std::string pubKey_, privKey_;
  bool verifyCert_ = false;
  std::string name_, version_, uuid_;
  uint16_t minVersion_ = 0;
  int64_t maxEntrySize_ = 0;
  bool cacheEnabled_ = false;
  bool cacheAlways_ = false;
  std::string cachePath_;
  int64_t cacheSize_ = 0;
  std::optional<parent> rateParent_;
  core::IP logSourceOverride_;
  std::shared_ptr<Logger> lgr_;
  std::unique_ptr<attach::Attacher> attacher_;
  bool attachActive_ = false;

  // ---- contexts and tasks ----
  core::Context ctx_;
  core::CancelFunc cf_;
  core::Context barrierCtx_;  // ended by Close: every waiting and later write gives up
  core::CancelFunc barrierCancel_;
  std::atomic<int64_t> writesInFlight_{0};
  std::mutex tasksMu_;
  std::vector<std::jthread> tasks_;
  std::atomic<int> runningConnTasks_{0};
  std::atomic<bool> exitLogged_{false};

  // ---- queues ----
  std::unique_ptr<core::Chan<EntryPtr>> eMem_;
  std::unique_ptr<core::Chan<std::vector<EntryPtr>>> bMem_;
  std::unique_ptr<chancacher::ChanCacher<EntryPtr>> cache_;
  std::unique_ptr<chancacher::ChanCacher<std::vector<EntryPtr>>> bcache_;
  core::Chan<EntryPtr>* eChan_ = nullptr;
  core::Chan<EntryPtr>* eChanOut_ = nullptr;
  core::Chan<std::vector<EntryPtr>>* bChan_ = nullptr;
  core::Chan<std::vector<EntryPtr>>* bChanOut_ = nullptr;
  core::Chan<std::shared_ptr<dittoBlock>> dittoChan_{1};
  emergencyQueue eq_;
  core::Chan<bool> upChan_{1};
  std::unique_ptr<core::Chan<core::Error>> errChan_;
  // Units taken off the queues by a relay, or taken back from a dead
  // connection, that are not yet written into a connection or requeued.
  std::atomic<int64_t> held_{0};

  // ---- counters ----
  std::atomic<int> state_{kNew};
  std::atomic<int32_t> connHot_{0};
  std::atomic<int32_t> connDead_{0};
  std::mutex hotMu_;  // orders the caching switches of goHot/goDead
  std::atomic<uint64_t> entryCount_{0};
  std::atomic<uint64_t> byteCount_{0};

  // ---- under mtx_ ----
  mutable std::shared_mutex mtx_;
  std::vector<std::shared_ptr<IngestConnection>> igst_;
  std::vector<std::shared_ptr<tagTrans>> tagTranslators_;
  std::vector<TargetError> errDest_;
  std::vector<std::string> tags_;
  TagNumberMap tagMap_;
  std::optional<StateBook> stateBook_;  // made by build
  // Known-tag bitmap, read without the lock by the writes.
  std::array<std::atomic<uint8_t>, 8192> tc_{};

  EntryBuffer logbuff_;
};

}  // namespace ingest
