// ingest/entry_reader.h: the indexer side of the ingest protocol on one
// authenticated connection (`EntryReader`).
//
// The reader takes the frames an ingester sends: the set-up preamble
// (FORCE ACK, API_VER, ID), INGEST_OK, the stream configuration block, then
// entries (NEW), ditto blocks, TAG, INGESTER_STATE, FORCE ACK and PING. It
// hands out entries, confirms them by id in batches, answers tag
// negotiation, ingest permission, ingester state and ditto blocks, keeps the
// connection alive with a PONG whenever it has been idle for
// its timers' KeepAliveInterval, and lets its user send THROTTLE.
//
// Every acknowledgement leaves through one task (`ackRoutine`, a jthread
// started by `Start`), fed through a queue of `OutstandingEntryCount`
// records; a full queue holds the reading side. Confirmations are batched
// (up to ACK_WRITER_BUFFER_SIZE bytes) and written when the queue runs dry
// after the first, when an acknowledgement must leave at once (FORCE ACK,
// TAG_CONFIRM, ...), or when the keep-alive timer fires.
//
// Order of use: build the reader on an authenticated connection, `Start`,
// `SetupConnection`, `IngestOK`, `ConfigureStream`, then `Read` in a loop
// (answering ditto blocks with `AckDittoBlock` / `NackDittoBlock`), finally
// `Close`. The reader never closes the connection, except when its
// acknowledgement task fails to write (so that the reading side fails too).
//
// Limits on what the peer may send: a TAG name at most MAX_TAG_LENGTH
// bytes (ErrOversizedTag); each ID string at most maxIdentityStringSize
// bytes (ErrOversizedIdentity); a DITTO_BLOCK at most maxDittoBlockEntries
// entries (ErrOversizedDittoBlock) and no ditto block inside another
// (ErrNestedDittoBlock); entry data at most MaxDataSize bytes, its buffer
// growing with the bytes that actually arrive; an ingester state block at
// most maxIngestStateStupidSize bytes (larger than maxIngestStateSize: read
// past and not applied). A tag manager that hands out the reserved tag
// number 0xFFFF is answered with TAG_ERROR.
//
// Thread safety: the reading operations (SetupConnection, IngestOK,
// ConfigureStream, Read) are used by one thread; the ditto verdicts,
// SendThrottle, the ingester info getters, AddIngesterStateCallback,
// SetTagManager and Close may be called from any thread. Ingester state
// callbacks run on the reading thread, outside every lock of the reader.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/bufio.h"
#include "core/chan.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/net/conn.h"
#include "ingest/api.h"
#include "ingest/entry/entry.h"
#include "ingest/entry_writer.h"
#include "ingest/state.h"

namespace ingest {

// Gives the number an indexer assigns to a tag name. Called from the
// reader's reading thread.
class TagManager {
 public:
  virtual ~TagManager() = default;
  virtual core::Result<entry::EntryTag> GetAndPopulate(std::string_view name) = 0;
};

// Called with the ingester's latest state each time one arrives.
using IngesterStateCallback = std::function<void(IngesterState)>;

// Longest ingester name, version or UUID an ID frame may carry.
inline constexpr uint32_t maxIdentityStringSize = 4096;
// Most entries one DITTO_BLOCK may announce.
inline constexpr uint64_t maxDittoBlockEntries = 1 << 20;
// Pause between peeks while the input buffer reports itself full.
inline constexpr core::Duration waitTickerDur = 50 * core::Millisecond;

inline const core::Error errAckRoutineClosed{"Ack writer is closed"};
inline const core::Error ErrPendingDittoBlock{"Received ditto block"};
inline const core::Error ErrNoPendingDittoBlock{"No pending block"};
inline const core::Error ErrOversizedIdentity{"Ingester identity string too long"};
inline const core::Error ErrOversizedDittoBlock{"Ditto block holds too many entries"};
inline const core::Error ErrNestedDittoBlock{"Ditto block inside a ditto block"};
inline const core::Error errReaderClosed{"EntryReader closed"};
inline const core::Error errAlreadyStarted{"Already started"};
inline const core::Error errCloseClosed{"Close on closed EntryTransport"};
inline const core::Error errUnknownIngestOKMessage{"Unknown message when looking for IngestOK, exiting"};
inline const core::Error errFailedWriteAll{"Failed to write entire buffer"};

class EntryReader;

// A reader with OutstandingEntryCount 4096, BufferSize READ_BUFFER_SIZE and
// Timeout defaultReaderTimeout and `timers`. No connection gives
// errNilConnection.
core::Result<std::unique_ptr<EntryReader>> NewEntryReader(std::shared_ptr<core::net::Conn> conn,
                                                          const StreamTimers& timers = {});

// A reader from `cfg` (Conn, OutstandingEntryCount, BufferSize, Timeout,
// Timers and TagMan are used), validated first: no connection gives errNilConnection;
// Timeout <= 0 becomes defaultReaderTimeout; BufferSize <= 0 becomes
// READ_BUFFER_SIZE and a value below 1024 becomes 1024;
// OutstandingEntryCount <= 0 becomes MAX_UNCONFIRMED_COUNT. TagMan may be
// null (every TAG is then refused). The reader is open and not started.
core::Result<std::unique_ptr<EntryReader>> NewEntryReaderEx(EntryReaderWriterConfig cfg);

class EntryReader {
 public:
  ~EntryReader();
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;

  void SetTagManager(std::shared_ptr<TagManager> tm);

  // Moves the read deadline and starts the acknowledgement task.
  // errReaderClosed after Close, errAlreadyStarted the second time.
  core::Error Start();

  // Reads the ingester's preamble: any run of FORCE ACK, API_VER and ID,
  // stopping (with no error) before the first other command word, which is
  // left unread. A FORCE ACK before Start gives errAckRoutineClosed.
  core::Error SetupConnection();

  // Answers the ingester's INGEST_OK with 1 (ok) or 0. Any other next
  // command word gives errUnknownIngestOKMessage and is left unread.
  core::Error IngestOK(bool ok);

  // Exchanges the stream configuration block (only for ingesters of API
  // version 5 and later) and switches both directions to Snappy when the
  // ingester asked for it.
  core::Error ConfigureStream();

  // The next entry. ErrPendingDittoBlock when a ditto block arrived instead
  // (see GetPendingDittoBlock). A time-out or broken pipe while reading
  // gives core::ErrEOF. Before Start the entry is read but dropped with
  // errAckRoutineClosed, since it cannot be confirmed.
  core::Result<std::shared_ptr<entry::Entry>> Read();

  // The entries of the pending ditto block (they stay pending), or
  // ErrNoPendingDittoBlock.
  core::Result<std::vector<std::shared_ptr<entry::Entry>>> GetPendingDittoBlock();
  // Drops the pending block and answers DITTO_BLOCK_CONFIRM 0 (accepted) or
  // 1 (refused); ErrNoPendingDittoBlock when none is pending.
  core::Error AckDittoBlock();
  core::Error NackDittoBlock();

  // Queues THROTTLE with `d` in nanoseconds; returns the acknowledgement
  // task's failure, if any. errAckRoutineClosed when the task is not running.
  core::Error SendThrottle(core::Duration d);

  struct IngesterInfo {
    std::string name, version, uuid;
  };
  IngesterInfo GetIngesterInfo() const;
  uint16_t GetIngesterAPIVersion() const;
  // A deep copy of the last state received.
  IngesterState GetIngesterState() const;
  void AddIngesterStateCallback(IngesterStateCallback cb);

  // Stops the acknowledgement task after it has written out what was
  // queued, flushes, and closes the compressor. The connection stays open.
  // errCloseClosed the second time; a failed flush is returned and leaves the
  // reader open.
  core::Error Close();

 private:
  friend core::Result<std::unique_ptr<EntryReader>> NewEntryReaderEx(EntryReaderWriterConfig cfg);

  explicit EntryReader(const EntryReaderWriterConfig& cfg);

  // What fillHeader stopped at: a NEW frame's fixed fields.
  struct NewHeader {
    uint64_t id = 0;
    uint32_t dataLen = 0;
    bool hasEVs = false;
  };

  core::Result<NewHeader> fillHeader(bool inDitto);
  // Reads the data and block of a NEW frame whose header is in buff_.
  core::Result<std::shared_ptr<entry::Entry>> readEntryBody(const NewHeader& h);
  core::Error handleTag();
  core::Error handleIngesterState();
  core::Error readDittoBlock();
  core::Error readIdentity();
  core::Result<std::string> readIdentityString();
  // Peeks at the next command word, waiting while the buffer reports full.
  core::Result<IngestCommand> peekCommand(core::Duration pause);
  core::Error readFull(std::span<uint8_t> p);
  void moveReadDeadline();
  // Hands an acknowledgement to the task; errAckRoutineClosed when the task
  // does not run (or the queue was closed).
  core::Error queueAck(ackCommand a);
  core::Error dittoVerdict(uint64_t val);

  void ackRoutine();
  // One batch starting with `first`; false once the queue is closed.
  core::Result<bool> ackBatch(ackCommand first, core::Deadline timer, std::vector<uint8_t>& batch);
  core::Error writeAllAndFlush(std::span<const uint8_t> b);
  void failAckRoutine(core::Error err);

  std::shared_ptr<core::net::Conn> conn_;
  std::unique_ptr<SnappyWriter> flshr_;
  autoFlushSnappyWriter autoFlush_;
  std::unique_ptr<SnappyReader> snappyIn_;
  core::BufReader bIO_;
  core::BufWriter bAckWriter_;
  std::mutex mtx_;
  std::mutex wtrMtx_;
  core::Chan<ackCommand> ackChan_;
  mutable std::mutex errMtx_;
  core::Error errState_;
  std::atomic<bool> hot_{true};
  std::atomic<bool> started_{false};
  uint8_t buff_[READ_ENTRY_HEADER_SIZE] = {};
  core::Duration timeout_;
  const StreamTimers timers_;  // CloseTimeout bounds Close; KeepAliveInterval paces PONG
  std::mutex tagMtx_;
  std::shared_ptr<TagManager> tagMan_;
  mutable std::mutex igMtx_;
  std::string igName_, igVersion_, igUUID_;
  uint16_t igAPIVersion_ = 0;
  IngesterState igState_;
  std::vector<IngesterStateCallback> stateCallbacks_;
  bool dittoPending_ = false;
  std::vector<std::shared_ptr<entry::Entry>> pendingDittoBlock_;
  std::jthread ackThread_;
};

}  // namespace ingest
