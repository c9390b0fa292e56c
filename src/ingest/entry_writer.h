// ingest/entry_writer.h: the ingester side of the ingest protocol on one
// authenticated connection.
//
// `EntryWriter` turns entries into NEW frames in a large output buffer,
// numbers them 1, 2, 3 ... (ids are never reused on a connection), keeps
// every sent entry in a ring (`entryConfBuffer`) until the indexer confirms
// it, reads acknowledgement frames lazily (only what has already arrived,
// unless the ring is full), obeys THROTTLE, and on request forces the
// indexer to confirm everything outstanding. It also carries the requests
// that wait for one particular answer (PING, TAG, API_VER, ID, INGEST_OK,
// INGESTER_STATE, DITTO_BLOCK) and the stream configuration exchange that may
// switch both directions to the Snappy framing format.
//
// Every byte the writer sends goes through its buffered output, whose errors
// are sticky: once a write-out failed, nothing more reaches the connection,
// so a frame cut short is never followed by other bytes. A write that finds
// the ring full after waiting for confirmations fails with errFullBuffer
// before anything of its frame is encoded.
//
// Thread safety: every public operation takes the writer's mutex for its
// whole run, waits included; the writer starts no thread of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bufio.h"
#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/mutex.h"
#include "core/net/conn.h"
#include "ingest/api.h"
#include "ingest/entry/entry.h"
#include "ingest/snappy.h"
#include "ingest/state.h"
#include "ingest/throttle.h"

namespace ingest {

// Entries are shared with the muxer, which may hand them to another
// connection after an eject.
using EntryPtr = std::shared_ptr<entry::Entry>;

// Resolves tag names for the indexer side (see entry_reader.h).
class TagManager;

// ---- Package values -------------------------------------------------------------

inline constexpr int minBufferSize = 1024;

// Unconfirmed entries a writer holds at most, in bytes (entry sizes as
// Entry::Size counts them), besides the count of the ring: 4096 entries of
// 8 KB would keep 32 MiB waiting for the indexer. The ring takes one more
// entry while it holds less than this, so an entry larger than the bound
// still goes alone.
inline constexpr int64_t defaultOutstandingEntryBytes = 4 << 20;
// How long a writer whose ring filled up waits for half of it to be
// confirmed before it writes into the room it has.
inline constexpr core::Duration kRoomWait = 20 * core::Millisecond;

// ---- Errors ----------------------------------------------------------------------

inline const core::Error errNilConnection{"nil connection"};
inline const core::Error errFullBuffer{"Buffer is full"};
inline const core::Error errEmptyConfBuff{"Empty confirmation buffer"};
inline const core::Error errCorruptConfBuff{"entry confirmation buff is corrupt"};
inline const core::Error errEntryNotFound{"EntryID not found"};
inline const core::Error errFailedWriteBytes{"Failed to write bytes"};
inline const core::Error errFailedToReadCommand{"Failed to read command"};
inline const core::Error errFailedNegotiateTag{"Failed to negotiate tag"};
inline const core::Error errDittoRefused{"Indexer returned error for ditto block"};
inline const core::Error errBadWriter{"bad writer"};
inline const core::Error errNilEntry{"nil entry"};
inline const core::Error ErrInvalidDuration{"invalid duration"};
inline const core::Error ErrTimeout{"Timed out waiting for ingesters"};
// An indexer that gave a tag the number 0xFFFF, which belongs to the
// system's own log entries.
inline const core::Error ErrReservedTagNumber{"indexer assigned the reserved tag number 65535"};

// ---- Settings --------------------------------------------------------------------

// Settings of an entry writer or an entry reader.
struct EntryReaderWriterConfig {
  std::shared_ptr<core::net::Conn> Conn;  // required
  int OutstandingEntryCount = 0;          // sent entries that may await confirmation
  int64_t OutstandingEntryBytes = 0;      // writer: their bytes (see defaultOutstandingEntryBytes)
  int BufferSize = 0;                     // main buffer (writer output, reader input)
  core::Duration Timeout = 0;             // writer: one ack wait; reader: read time-out
  std::shared_ptr<TagManager> TagMan;     // reader only
  core::Context CTX;                      // ends long waits
  core::Duration FlushTimeout = 0;        // write time-out while writing buffered data
  int WriteBlockSize = 0;                 // largest piece handed to the socket at once
  StreamTimers Timers;                    // close, request and keep-alive limits

  // Fills in defaults: Timeout defaultReaderTimeout, BufferSize
  // READ_BUFFER_SIZE (at least minBufferSize), OutstandingEntryCount
  // MAX_UNCONFIRMED_COUNT, OutstandingEntryBytes
  // defaultOutstandingEntryBytes, FlushTimeout 30 s, WriteBlockSize 65536.
  // errNilConnection without a connection.
  core::Error validate();
};

// ---- The ring of unconfirmed entries --------------------------------------------------

struct entryConfirmation {
  uint64_t EntryID = 0;
  EntryPtr Ent;
  uint64_t Bytes = 0;  // set by Add: the entry's size when it went in
};

// Up to capacity - 1 records, oldest first from `head`, ids increasing,
// and records of fewer than `maxBytes` bytes before the last one added
// (maxBytes <= 0: no byte bound).
class entryConfBuffer {
 public:
  explicit entryConfBuffer(int capacity, int64_t maxBytes = 0);

  // errFullBuffer when Full().
  core::Error Add(entryConfirmation ec);
  // Removes the record of `id`: errEmptyConfBuff when empty,
  // errEntryNotFound when no record has it, errCorruptConfBuff on an empty
  // slot among the live ones.
  core::Error Confirm(uint64_t id);
  // The entries of all records, oldest first; empties the ring.
  std::vector<EntryPtr> ejectAll();

  // Count + 1 reached the capacity, or the records hold maxBytes or more.
  bool Full() const noexcept { return count_ >= capacity_ - 1 || (maxBytes_ > 0 && bytes_ >= maxBytes_); }
  int Count() const noexcept { return count_; }
  // The bytes of the live records.
  int64_t Bytes() const noexcept { return bytes_; }
  int Capacity() const noexcept { return capacity_; }
  int64_t MaxBytes() const noexcept { return maxBytes_; }
  // The ids of the live records, oldest first.
  std::vector<uint64_t> IDs() const;

 private:
  core::Error popUnalligned(uint64_t id);

  std::vector<std::optional<entryConfirmation>> buff_;
  int capacity_;
  int64_t maxBytes_;
  int head_ = 0;
  int count_ = 0;
  int64_t bytes_ = 0;
};

// ---- Snappy output ---------------------------------------------------------------------

// Hands every write to the compressor and flushes it at once, so that what
// the output buffer writes out reaches the connection as whole chunks.
class autoFlushSnappyWriter final : public core::Writer {
 public:
  explicit autoFlushSnappyWriter(SnappyWriter* w = nullptr) noexcept : wtr(w) {}
  // -1 and errBadWriter without a compressor.
  core::Result<int64_t> Write(std::span<const uint8_t> p) override;

  SnappyWriter* wtr;
};

// ---- The writer ------------------------------------------------------------------------

class EntryWriter {
 public:
  // Uses `cfg` as given (callers validate first): ring of
  // min(OutstandingEntryCount, 65535) slots, the connection wrapped in
  // fullSpeed, an output buffer of BufferSize bytes (4096 when <= 0) and an
  // acknowledgement input of 12 x OutstandingEntryCount bytes (at least 16).
  // errNilConnection without a connection.
  static core::Result<std::unique_ptr<EntryWriter>> NewEntryWriterEx(const EntryReaderWriterConfig& cfg);
  // Default settings and a never-ending context.
  static core::Result<std::unique_ptr<EntryWriter>> NewEntryWriter(std::shared_ptr<core::net::Conn> c,
                                                                   const StreamTimers& timers = {});
  // Asks the socket for a 48 KiB receive buffer (its error is returned)
  // and, on a Unix socket, for a 1 MiB send buffer (best effort), then
  // builds a writer with 4096 outstanding entries, a 1 MiB output buffer,
  // a 3 s acknowledgement time-out, `ctx` and `timers`.
  static core::Result<std::unique_ptr<EntryWriter>> newEntryWriterCtx(std::shared_ptr<core::net::Conn> c,
                                                                      core::Context ctx,
                                                                      const StreamTimers& timers = {});

  ~EntryWriter();
  EntryWriter(const EntryWriter&) = delete;
  EntryWriter& operator=(const EntryWriter&) = delete;

  // ---- entries ----
  // Takes the acknowledgements that have arrived (waiting only when the ring
  // is full), then writes the entry into the output buffer. Errors:
  // errNilEntry, ErrOversizedEntry (nothing written), errFullBuffer (nothing
  // written), connection, flush and time-out errors.
  core::Error Write(EntryPtr ent);
  // As Write, then flushes.
  core::Error WriteSync(EntryPtr ent);
  // As WriteSync; true when the buffer was flushed (always, on success).
  core::Result<bool> WriteWithHint(EntryPtr ent);
  // Writes in order without taking acknowledgements first; the number
  // written, and at the first failure its index and error (the failing
  // entry and those after it are not in the ring).
  core::Result<int> WriteBatch(std::span<const EntryPtr> ents);
  // As Write and WriteBatch, with the tag numbers to put on the wire in
  // place of the entries' own (one per entry; entries past the end of
  // `wireTags` keep theirs). The entries are not changed, so what
  // ejectOutstandingEntries hands back still carries the caller's numbers.
  // The batch form moves each entry it wrote into the ring (its place in
  // `ents` is left empty); the failing entry and those after it stay.
  core::Error WriteTagged(const EntryPtr& ent, entry::EntryTag wireTag);
  core::Result<int> WriteBatchTagged(std::span<EntryPtr> ents, std::span<const entry::EntryTag> wireTags);
  int OpenSlots(const EntryPtr& ent) const;
  int OptimalBatchWriteSize() const;
  // Size in bytes of the acknowledgement input buffer.
  size_t ackBufferSize() const { return bAckReader_.Size(); }

  // ---- acknowledgements ----
  // With unconfirmed entries: takes acknowledgements, waiting for one.
  core::Error Ack();
  // Sends FORCE ACK and waits until every sent entry is confirmed.
  core::Error ForceAck();
  // The same under `ctx`; a deadline of `ctx` also bounds flushing.
  core::Error forceAckCtx(const core::Context& ctx);
  // The unconfirmed entries, oldest first; the ring is emptied.
  std::vector<EntryPtr> ejectOutstandingEntries();

  // ---- settings and connection ----
  // ErrInvalidDuration for t <= 0.
  core::Error OverrideAckTimeout(core::Duration t);
  core::Error OverrideFlushTimeout(core::Duration t);
  // Writes go through `w` from now on (unsent buffered bytes are dropped);
  // acknowledgements are still read through the first wrapper.
  void setConn(std::shared_ptr<conn> w);
  void setServerVersion(uint16_t v);
  core::Duration flushTimeout() const;
  int writeBlockSize() const;
  uint16_t serverVersion() const;

  // Closes within the timers' CloseTimeout (10 s).
  core::Error Close();
  // Forces confirmation within `to` (below 1 ns: CloseTimeout), then closes
  // the connection whatever happened; returns the confirmation's failure.
  core::Error closeTimeout(core::Duration to);

  // ---- requests (each waits for its answer) ----
  core::Error Ping();
  // CheckTag's error first; then the number the indexer gives the name.
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name);
  core::Error SendIngesterAPIVersion();
  core::Error IdentifyIngester(std::string_view name, std::string_view version, std::string_view id);
  core::Result<bool> IngestOK();
  core::Error SendIngesterState(const IngesterState& state);
  core::Error WriteDittoBlock(std::vector<entry::Entry> ents);
  core::Error ConfigureStream(StreamConfiguration c);

 private:
  explicit EntryWriter(const EntryReaderWriterConfig& cfg);

  // `own`, when given, is moved into the ring in place of a copy of `ent`.
  core::Error writeEntry(const EntryPtr& ent, bool flush, bool* flushed,
                         std::optional<entry::EntryTag> wireTag = std::nullopt, EntryPtr* own = nullptr) REQUIRES(mtx_);
  core::Error encodeAndSendEntry(const entry::Entry& ent, bool flush, bool* flushed,
                                 std::optional<entry::EntryTag> wireTag = std::nullopt) REQUIRES(mtx_);
  // The whole frame of `e` encoded straight into the output buffer's free
  // space, which must hold FrameSize bytes; nothing is buffered on an error.
  core::Error encodeInPlace(const entry::Entry& e, bool hasEVs, std::optional<entry::EntryTag> wireTag,
                            std::span<uint8_t> room) REQUIRES(mtx_);
  core::Error writeAll(std::span<const uint8_t> p);
  core::Error flush();
  core::Error serviceAcks(bool blocking) REQUIRES(mtx_);
  // Before a write: buffered confirmations taken, or, with the ring full,
  // makeRoom.
  core::Error serviceAcksForWrite() REQUIRES(mtx_);
  // With the ring full: waits for confirmations until it has room, then (for
  // at most kRoomWait) until half of it is free.
  core::Error makeRoom() REQUIRES(mtx_);
  // Whether the ring holds more than half its entries or bytes.
  bool overHalfFull() const REQUIRES(mtx_);
  core::Error readAcks(bool blocking) REQUIRES(mtx_);
  core::Error throwAckSync();
  // Read deadline of one acknowledgement wait: ackTimeout from now, bounded
  // by ackLimit_.
  core::Error setAckReadTimeout();
  core::Error throttle(core::Duration d);
  core::Error forceAckNoLock(const core::Context& ctx) REQUIRES(mtx_);
  std::function<void()> clampFlushTimeout(core::Duration d);
  core::Result<ackCommand> readCommandsUntilAny(std::span<const IngestCommand> cmds) REQUIRES(mtx_);
  core::Result<ackCommand> readCommandsUntil(IngestCommand cmd) REQUIRES(mtx_);
  core::Error startCompression(CompressionType ct);
  core::Error sendFrame(std::span<const uint8_t> frame);

  std::shared_ptr<conn> conn_;   // acknowledgements are read here
  std::shared_ptr<conn> wconn_;  // entries are written here
  std::unique_ptr<SnappyWriter> flshr_;
  std::unique_ptr<core::Reader> compIn_;  // the connection, behind bytes read early
  std::unique_ptr<SnappyReader> snappyIn_;
  autoFlushSnappyWriter afw_;
  core::BufWriter bIO_;
  core::BufReader bAckReader_;
  mutable core::Mutex mtx_;
  entryConfBuffer ecb_ GUARDED_BY(mtx_);
  bool hot_ GUARDED_BY(mtx_) = true;
  uint8_t buff_[READ_ENTRY_HEADER_SIZE] = {};
  // The encoded form of the shared value list last written (its block kept
  // so the list stays alive and its address cannot be reused): most entries
  // of an ingester carry one such list.
  entry::EVBlock evShared_ GUARDED_BY(mtx_);
  uint8_t evBytes_[256] GUARDED_BY(mtx_) = {};
  size_t evLen_ GUARDED_BY(mtx_) = 0;
  uint64_t id_ GUARDED_BY(mtx_) = 1;
  core::Duration ackTimeout_;
  core::Duration flushTimeout_;
  const StreamTimers timers_;
  int writeBlockSize_;
  uint16_t serverVersion_ = 0;
  core::Context ctx_;
  // While a close or a bounded force-ack runs: no acknowledgement wait may
  // outlast this point (Deadline{}: no bound).
  core::Deadline ackLimit_{};
};

}  // namespace ingest
