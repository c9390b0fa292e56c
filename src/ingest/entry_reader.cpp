/*
 * Reads an ingester's stream of command words and entries from one connection, while a separate
 * acknowledgement thread writes the replies. Start must run first: until then queueAck refuses
 * every reply, so any frame that needs one fails. The reading calls (SetupConnection, IngestOK,
 * ConfigureStream, Read) hold mtx_, parse through bIO_ and queue ackCommands on ackChan_.
 * ackRoutine drains that queue into batches flushed through bAckWriter_ under wtrMtx_, and sends a
 * PONG after each idle KeepAliveInterval. A ditto block is stored by the reading side and answered
 * later with AckDittoBlock or NackDittoBlock. Ingester details sit under igMtx_, the tag manager
 * under tagMtx_, and the acknowledgement task's failure under errMtx_.
 */
#include "ingest/entry_reader.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "core/ascii.h"
#include "core/context.h"
#include "core/gofmt.h"
#include "core/gotime.h"
#include "core/io.h"
#include "core/net/socket.h"
#include "ingest/snappy.h"
#include "ingest/sockbuf.h"
#include "ingest/tags.h"

namespace ingest {

namespace {

// Entry data up to this size gets its whole buffer at once; longer data
// grows its buffer as the bytes arrive, so a header that merely claims a
// huge length costs nothing until the data is really sent.
constexpr size_t kDirectDataAlloc = 1 << 20;

// Read failures that mean the ingester is gone rather than that the stream
// is damaged.
bool endsStream(const core::Error& err) {
  // A timed-out read also counts as the peer being gone.
  if (core::net::IsTimeout(err)) return true;
  // Socket errors carry the system's text, in its own case or in Go's.
  const std::string pipe = core::ErrnoText(EPIPE);
  // Every error in the Unwrap chain is checked, so a pipe error wrapped by the buffered reader
  // still counts.
  for (core::Error e = err; e; e = e.Unwrap()) {
    if (core::ToLowerASCII(e.Message()).find(pipe) != std::string::npos) return true;
  }
  return false;
}

core::Error asEndOfStream(core::Error err) {
  // Only such errors become ErrEOF; any other error passes through unchanged.
  if (err && endsStream(err)) return core::ErrEOF;
  return err;
}

}  // namespace

core::Result<std::unique_ptr<EntryReader>> NewEntryReader(std::shared_ptr<core::net::Conn> conn,
                                                          const StreamTimers& timers) {
  EntryReaderWriterConfig cfg;
  cfg.Conn = std::move(conn);
  cfg.OutstandingEntryCount = MAX_UNCONFIRMED_COUNT;
  cfg.BufferSize = READ_BUFFER_SIZE;
  cfg.Timeout = defaultReaderTimeout;
  cfg.Timers = timers;
  return NewEntryReaderEx(std::move(cfg));
}

core::Result<std::unique_ptr<EntryReader>> NewEntryReaderEx(EntryReaderWriterConfig cfg) {
  if (core::Error err = cfg.validate()) return {nullptr, err};
  return {std::unique_ptr<EntryReader>(new EntryReader(cfg)), {}};
}

// The acknowledgement writer's buffer holds ACK_SIZE bytes for each outstanding entry, and the
// queue holds that many commands.
EntryReader::EntryReader(const EntryReaderWriterConfig& cfg)
    : conn_(cfg.Conn),
      bIO_(conn_.get(), static_cast<size_t>(cfg.BufferSize)),
      bAckWriter_(conn_.get(), static_cast<size_t>(ACK_SIZE) * static_cast<size_t>(cfg.OutstandingEntryCount)),
      ackChan_(static_cast<size_t>(cfg.OutstandingEntryCount)),
      timeout_(cfg.Timeout),
      timers_(cfg.Timers),
      tagMan_(cfg.TagMan) {}

EntryReader::~EntryReader() {
  // The destructor stops the task itself so that the jthread never runs against a destroyed
  // reader.
  if (ackThread_.joinable()) {
    // Not closed by its owner: stop the task the way Close does. A failure
    // here has nobody left to report to.
    if (hot_) {
      (void)Close();
    }
    if (ackThread_.joinable()) {
      // Closing the queue makes ackRoutine return at its next receive; join then waits for it.
      ackChan_.Close();
      ackThread_.join();
    }
  }
}

void EntryReader::SetTagManager(std::shared_ptr<TagManager> tm) {
  std::lock_guard l(tagMtx_);
  tagMan_ = std::move(tm);
}

void EntryReader::moveReadDeadline() {
  // A timeout of zero or less means no read deadline. Each call pushes the deadline forward, so
  // the timeout limits the idle time between frames rather than a whole session.
  if (timeout_ <= 0) return;
  // A connection that cannot take a deadline fails its next read anyway.
  (void)conn_->SetReadDeadline(core::DeadlineAfter(timeout_));
}

core::Error EntryReader::Start() {
  std::lock_guard l(mtx_);
  if (!hot_) return errReaderClosed;
  if (started_) return errAlreadyStarted;
  moveReadDeadline();
  started_ = true;
  // The thread captures this; Close or the destructor joins it before the reader goes away.
  ackThread_ = std::jthread([this] { ackRoutine(); });
  return {};
}

core::Error EntryReader::readFull(std::span<uint8_t> p) { return core::ReadFull(bIO_, p); }

core::Error EntryReader::queueAck(ackCommand a) {
  // Before Start every reply fails. Send fails once Close or failAckRoutine has closed the queue.
  if (!started_) return errAckRoutineClosed;
  if (!ackChan_.Send(a)) return errAckRoutineClosed;
  return {};
}

// ---- Frames ------------------------------------------------------------------

core::Result<EntryReader::NewHeader> EntryReader::fillHeader(bool inDitto) {
  // Control words are handled inline and the loop goes on. It returns only at an entry header, a
  // ditto block or an error. The header stays in buff_, where readEntryBody decodes it, so nothing
  // may read into buff_ between the two calls.
  for (;;) {
    if (core::Error err = readFull(std::span(buff_, 4))) return {{}, err};
    moveReadDeadline();
    const IngestCommand cmd{core::GetU32(buff_)};
    switch (cmd.value) {
      case TAG_MAGIC.value:
        if (core::Error err = handleTag()) return {{}, err};
        break;
      case FORCE_ACK_MAGIC.value:
        if (core::Error err = queueAck({FORCE_ACK_MAGIC, 0})) return {{}, err};
        break;
      case INGESTER_STATE_MAGIC.value:
        if (core::Error err = handleIngesterState()) return {{}, err};
        break;
      case NEW_ENTRY_MAGIC.value: {
        if (core::Error err = readFull(std::span(buff_ + 4, READ_ENTRY_HEADER_SIZE - 4))) return {{}, err};
        const entry::HeaderFields h = entry::DecodeHeader(buff_ + 4);
        // The length is checked before any data buffer exists.
        if (h.DataLen > MAX_ENTRY_SIZE) return {{}, ErrOversizedEntry};
        // The entry id sits in the 8 bytes after the fixed header; Read confirms the entry with
        // it.
        return {{core::GetU64(buff_ + 4 + entry::ENTRY_HEADER_SIZE), h.DataLen, h.HasEVs}, {}};
      }
      case DITTO_BLOCK_MAGIC.value:
        // A block inside a block would let the peer drive our recursion.
        if (inDitto) return {{}, ErrNestedDittoBlock};
        // On success this is ErrPendingDittoBlock, so a ditto block never yields a header here.
        return {{}, readDittoBlock()};
      default:
        // Unknown words (PING among them) carry no payload we know of.
        break;
    }
  }
}

core::Result<std::shared_ptr<entry::Entry>> EntryReader::readEntryBody(const NewHeader& h) {
  auto e = std::make_shared<entry::Entry>();
  (void)e->decodeHeader(buff_ + 4);  // the fixed header cannot fail to decode
  const size_t n = h.dataLen;
  if (n <= kDirectDataAlloc) {
    core::Bytes data = core::Bytes::MakeUninit(n);
    if (core::Error err = readFull(data.mutable_span())) return {nullptr, err};
    e->Data = std::move(data);
  } else {
    std::vector<uint8_t> data;
    size_t got = 0;
    while (got < n) {
      // Each chunk is as large as the bytes read so far, at least 1 MiB, so the buffer never far
      // outgrows what arrived. For example, 5 MiB of data is read as 1, 1, 2 and then 1 MiB.
      const size_t chunk = std::min(n - got, std::max(got, kDirectDataAlloc));
      data.resize(got + chunk);
      if (core::Error err = readFull(std::span(data.data() + got, chunk))) return {nullptr, err};
      got += chunk;
    }
    e->Data = core::Bytes::FromVector(std::move(data));
  }
  if (h.hasEVs) {
    // The enumerated values follow the data directly on the stream.
    if (core::Error err = e->ReadEVs(bIO_)) return {nullptr, err};
  }
  return {std::move(e), {}};
}

core::Error EntryReader::handleTag() {
  uint8_t lb[4];
  if (core::Error err = readFull(lb)) return err;
  const uint32_t n = core::GetU32(lb);
  // The name length is checked before allocating.
  if (n > MAX_TAG_LENGTH) return ErrOversizedTag;
  std::string name(n, '\0');
  if (core::Error err = readFull(std::span(reinterpret_cast<uint8_t*>(name.data()), n))) return err;

  // The refusal stands unless the CheckTag test lets the name through, a tag manager is set and it
  // returns a tag without error.
  ackCommand ack{ERROR_TAG_MAGIC, 0};
  if (!CheckTag(name)) {
    std::shared_ptr<TagManager> tm;
    {
      // Only the pointer is copied under the lock, so GetAndPopulate runs without tagMtx_ and
      // SetTagManager cannot block on it.
      std::lock_guard l(tagMtx_);
      tm = tagMan_;
    }
    if (tm) {
      auto [tag, err] = tm->GetAndPopulate(name);
      // 0xFFFF belongs to the system's own log entries: never hand it out.
      if (!err && tag != entry::OstrelixTagId) ack = {CONFIRM_TAG_MAGIC, tag};
    }
  }
  return queueAck(ack);
}

core::Error EntryReader::handleIngesterState() {
  uint8_t lb[4];
  if (core::Error err = readFull(lb)) return err;
  const uint32_t n = core::GetU32(lb);
  // A zero length is an error and anything above maxIngestStateStupidSize ends the stream. Lengths
  // between that and maxIngestStateSize are skipped but still confirmed.
  if (n == 0) return ErrInvalidIngestStateHeader;
  if (n > maxIngestStateStupidSize) return ErrOversizedIngestState;
  if (n > maxIngestStateSize) {
    // Too big to apply; read past it and still confirm it.
    auto [skipped, err] = bIO_.Discard(n);
    if (err) return err;
    return queueAck({CONFIRM_INGESTER_STATE_MAGIC, 0});
  }
  // The length word in front lets IngesterState::Read decode the body.
  std::vector<uint8_t> body(4 + static_cast<size_t>(n));
  core::PutU32(body.data(), n);
  if (core::Error err = readFull(std::span(body).subspan(4))) return err;
  // The state is confirmed before it is decoded, so even one that does not decode gets its
  // confirmation.
  if (core::Error err = queueAck({CONFIRM_INGESTER_STATE_MAGIC, 0})) return err;

  IngesterState st;
  core::SpanReader r(body);
  if (st.Read(r)) return {};  // a state that does not decode is dropped
  st.LastSeen = core::Time::Now();
  std::vector<IngesterStateCallback> cbs;
  {
    std::lock_guard l(igMtx_);
    // The stored copy and each callback's copy are separate. The callbacks run after igMtx_ is
    // released, so they may call GetIngesterState without deadlock.
    igState_ = st.Copy();
    cbs = stateCallbacks_;
  }
  for (auto& cb : cbs) cb(st.Copy());
  return {};
}

core::Error EntryReader::readDittoBlock() {
  uint8_t cb[8];
  if (core::Error err = readFull(cb)) return err;
  const uint64_t count = core::GetU64(cb);
  // The count is bounded before the loop begins.
  if (count > maxDittoBlockEntries) return ErrOversizedDittoBlock;
  // Entries are collected as they arrive: nothing is sized by the count.
  std::vector<std::shared_ptr<entry::Entry>> ents;
  for (uint64_t i = 0; i < count; ++i) {
    // Passing true makes a nested ditto word fail, while control words inside the block are still
    // handled.
    auto [h, err] = fillHeader(true);
    if (err) return err;
    auto [e, rerr] = readEntryBody(h);
    if (rerr) return rerr;
    ents.push_back(std::move(e));
  }
  // Any earlier block left unanswered is replaced.
  pendingDittoBlock_ = std::move(ents);
  dittoPending_ = true;
  return ErrPendingDittoBlock;
}

core::Result<std::shared_ptr<entry::Entry>> EntryReader::Read() {
  // The lock is held for the whole entry, so ditto verdicts and GetPendingDittoBlock wait for the
  // read to finish.
  std::lock_guard l(mtx_);
  auto [h, err] = fillHeader(false);
  if (err) return {nullptr, asEndOfStream(err)};
  auto [e, rerr] = readEntryBody(h);
  if (rerr) return {nullptr, asEndOfStream(rerr)};
  // An entry is confirmed only once its data and values have been read. A queueing failure is
  // returned as it is, not mapped to ErrEOF.
  if (core::Error qerr = queueAck({CONFIRM_ENTRY_MAGIC, h.id})) return {nullptr, qerr};
  return {std::move(e), {}};
}

// ---- Preamble, ingest permission, stream configuration --------------------------

core::Result<IngestCommand> EntryReader::peekCommand(core::Duration pause) {
  for (;;) {
    auto [p, err] = bIO_.Peek(4);
    if (!err) return {IngestCommand{core::GetU32(p.data())}, {}};
    // ErrBufferFull is retried after the pause; any other error ends the wait.
    if (!core::Is(err, core::ErrBufferFull)) return {{}, err};
    std::this_thread::sleep_for(std::chrono::nanoseconds(pause));
  }
}

core::Result<std::string> EntryReader::readIdentityString() {
  uint8_t lb[4];
  if (core::Error err = readFull(lb)) return {{}, err};
  const uint32_t n = core::GetU32(lb);
  // The length is checked before allocating.
  if (n > maxIdentityStringSize) return {{}, ErrOversizedIdentity};
  std::string s(n, '\0');
  if (core::Error err = readFull(std::span(reinterpret_cast<uint8_t*>(s.data()), n))) return {{}, err};
  return {std::move(s), {}};
}

core::Error EntryReader::readIdentity() {
  auto [name, err1] = readIdentityString();
  if (err1) return err1;
  auto [version, err2] = readIdentityString();
  if (err2) return err2;
  auto [uuid, err3] = readIdentityString();
  if (err3) return err3;
  // Name, version and UUID arrive in that order. They are confirmed before being stored.
  if (core::Error err = queueAck({CONFIRM_ID_MAGIC, 0})) return err;
  std::lock_guard l(igMtx_);
  igName_ = std::move(name);
  igVersion_ = std::move(version);
  igUUID_ = std::move(uuid);
  return {};
}

core::Error EntryReader::SetupConnection() {
  std::lock_guard l(mtx_);
  {
    std::lock_guard il(igMtx_);
    // Version 3 is assumed unless an API_VER frame states another.
    igAPIVersion_ = 3;
  }
  for (;;) {
    auto [cmd, err] = peekCommand(waitTickerDur);
    if (err) return err;
    // The first other word ends setup. It was only peeked, so it stays buffered for IngestOK or
    // Read.
    if (cmd != FORCE_ACK_MAGIC && cmd != API_VER_MAGIC && cmd != ID_MAGIC) return {};
    (void)bIO_.Discard(4);  // the 4 bytes are buffered: Peek just saw them
    moveReadDeadline();
    if (cmd == FORCE_ACK_MAGIC) {
      if (core::Error qerr = queueAck({FORCE_ACK_MAGIC, 0})) return qerr;
    } else if (cmd == API_VER_MAGIC) {
      uint8_t vb[2];
      if (core::Error rerr = readFull(vb)) return rerr;
      {
        std::lock_guard il(igMtx_);
        igAPIVersion_ = core::GetU16(vb);
      }
      if (core::Error qerr = queueAck({CONFIRM_API_VER_MAGIC, 0})) return qerr;
    } else {
      if (core::Error ierr = readIdentity()) return ierr;
    }
  }
}

core::Error EntryReader::IngestOK(bool ok) {
  std::lock_guard l(mtx_);
  auto [cmd, err] = peekCommand(100 * core::Millisecond);
  if (err) return err;
  if (cmd != INGEST_OK_MAGIC) return errUnknownIngestOKMessage;
  (void)bIO_.Discard(4);  // buffered: Peek just saw them
  moveReadDeadline();
  // The confirmation carries 1 when ingest is allowed and 0 when it is refused.
  return queueAck({CONFIRM_INGEST_OK_MAGIC, ok ? 1u : 0u});
}

core::Error EntryReader::ConfigureStream() {
  std::lock_guard l(mtx_);
  // Ingesters below this API version send no configuration, so nothing is read.
  if (GetIngesterAPIVersion() < MINIMUM_DYN_CONFIG_VERSION) return {};
  StreamConfiguration sc;
  if (core::Error err = sc.Read(bIO_)) return err;
  const bool snappy = sc.Compression == CompressSnappy;
  if (!snappy && sc.Compression != CompressNone) {
    // An unknown compression id fails before any answer is written.
    return core::Errorf("Unknown compression id %x", sc.Compression.value);
  }
  {
    // The answer and the switch to compression happen under one lock, so no
    // PONG of the acknowledgement task can slip in between them uncompressed.
    std::lock_guard wl(wtrMtx_);
    if (core::Error err = sc.Write(bAckWriter_)) return err;
    if (core::Error err = bAckWriter_.Flush()) return err;
    if (snappy) {
      // From here on, replies pass through autoFlush_ into the compressor on the connection.
      flshr_ = std::make_unique<SnappyWriter>(conn_.get());
      autoFlush_.wtr = flshr_.get();
      bAckWriter_.Reset(&autoFlush_);
    }
  }
  moveReadDeadline();
  if (snappy) {
    // Reading switches to decompression only after the uncompressed answer has been flushed.
    snappyIn_ = std::make_unique<SnappyReader>(conn_.get());
    bIO_.Reset(snappyIn_.get());
  }
  return {};
}

// ---- Ditto verdicts, throttling, ingester info ----------------------------------

core::Result<std::vector<std::shared_ptr<entry::Entry>>> EntryReader::GetPendingDittoBlock() {
  std::lock_guard l(mtx_);
  if (!dittoPending_) return {{}, ErrNoPendingDittoBlock};
  // The vector is copied, but its entries are shared pointers.
  return {pendingDittoBlock_, {}};
}

core::Error EntryReader::dittoVerdict(uint64_t val) {
  std::lock_guard l(mtx_);
  if (!dittoPending_) return ErrNoPendingDittoBlock;
  dittoPending_ = false;
  // The block is dropped before the verdict is queued, so it is gone even when queueing fails.
  pendingDittoBlock_.clear();
  return queueAck({CONFIRM_DITTO_BLOCK_MAGIC, val});
}

// A verdict of 0 accepts the block and 1 rejects it.
core::Error EntryReader::AckDittoBlock() { return dittoVerdict(0); }
core::Error EntryReader::NackDittoBlock() { return dittoVerdict(1); }

core::Error EntryReader::SendThrottle(core::Duration d) {
  // Negative durations are sent as 0.
  if (d < 0) d = 0;
  if (core::Error err = queueAck({THROTTLE_MAGIC, static_cast<uint64_t>(d)})) return err;
  std::lock_guard l(errMtx_);
  // Reports the acknowledgement task's stored failure, which the reading side otherwise never
  // sees.
  return errState_;
}

EntryReader::IngesterInfo EntryReader::GetIngesterInfo() const {
  std::lock_guard l(igMtx_);
  return {igName_, igVersion_, igUUID_};
}

uint16_t EntryReader::GetIngesterAPIVersion() const {
  std::lock_guard l(igMtx_);
  return igAPIVersion_;
}

IngesterState EntryReader::GetIngesterState() const {
  std::lock_guard l(igMtx_);
  return igState_.Copy();
}

void EntryReader::AddIngesterStateCallback(IngesterStateCallback cb) {
  std::lock_guard l(igMtx_);
  stateCallbacks_.push_back(std::move(cb));
}

// ---- Acknowledgement task ---------------------------------------------------------

core::Error EntryReader::writeAllAndFlush(std::span<const uint8_t> b) {
  std::lock_guard l(wtrMtx_);
  while (!b.empty()) {
    auto [n, err] = bAckWriter_.Write(b);
    if (err) return err;
    // A zero-byte write without an error would otherwise loop forever.
    if (n <= 0) return errFailedWriteAll;
    b = b.subspan(static_cast<size_t>(n));
  }
  return bAckWriter_.Flush();
}

void EntryReader::failAckRoutine(core::Error err) {
  {
    std::lock_guard l(errMtx_);
    // Stored for SendThrottle to report.
    errState_ = std::move(err);
  }
  // Closing the connection makes the reading side fail as well; its own
  // error says nothing more than the one just stored.
  (void)conn_->Close();
  // Keep taking acknowledgements so that nobody blocks on a full queue.
  while (ackChan_.Recv()) {
  }
}

void EntryReader::ackRoutine() {
  if (core::Error err = setWriteBuffer(*conn_, ACK_WRITER_BUFFER_SIZE)) {
    failAckRoutine(err);
    return;
  }
  std::vector<uint8_t> batch(ACK_WRITER_BUFFER_SIZE);
  // The timer is re-armed after every batch or PONG, so a PONG goes out only after a full interval
  // with no acknowledgements.
  core::Deadline timer = core::DeadlineAfter(timers_.KeepAliveInterval);
  for (;;) {
    auto r = ackChan_.RecvUntil(timer);
    // A closed queue ends the task without an error; Close then flushes whatever is left.
    if (r.status == core::RecvStatus::kClosed) return;
    if (r.status == core::RecvStatus::kTimeout) {
      uint8_t pong[4];
      core::PutU32(pong, PONG_MAGIC.value);
      if (core::Error err = writeAllAndFlush(pong)) {
        failAckRoutine(err);
        return;
      }
    } else {
      auto [open, err] = ackBatch(*r.value, timer, batch);
      if (err) {
        failAckRoutine(err);
        return;
      }
      // The queue closed during the batch. The batch was still flushed, so the task ends quietly.
      if (!open) return;
    }
    timer = core::DeadlineAfter(timers_.KeepAliveInterval);
  }
}

core::Result<bool> EntryReader::ackBatch(ackCommand first, core::Deadline timer, std::vector<uint8_t>& batch) {
  const std::span<uint8_t> buf(batch);
  bool open = true;
  ackCommand::Encoded enc = first.encode(buf);
  if (enc.err) return {false, enc.err};
  size_t n = enc.n;
  // A command that asks for a flush goes out alone, at once.
  if (!enc.flush) {
    for (;;) {
      auto r = ackChan_.RecvUntil(timer);
      // The batch shares the routine's deadline, so batching never delays a due PONG.
      if (r.status == core::RecvStatus::kTimeout) break;
      if (r.status == core::RecvStatus::kClosed) {
        open = false;
        break;
      }
      const ackCommand::Encoded sz = r.value->size();
      if (sz.err) return {false, sz.err};
      // The check uses >=, so a full buffer is written out before a command that might not fit.
      if (n + sz.n >= buf.size()) {
        if (core::Error err = writeAllAndFlush(buf.first(n))) return {false, err};
        n = 0;
      }
      enc = r.value->encode(buf.subspan(n));
      if (enc.err) return {false, enc.err};
      n += enc.n;
      // The batch also ends once the queue is empty, so no acknowledgement waits for more to
      // arrive.
      if (enc.flush || ackChan_.Len() == 0) break;
    }
  }
  if (core::Error err = writeAllAndFlush(buf.first(n))) return {false, err};
  return {open, {}};
}

// ---- Closing -------------------------------------------------------------------------

core::Error EntryReader::Close() {
  std::lock_guard l(mtx_);
  if (!hot_) return errCloseClosed;
  // Bounds the task's last writes; a connection that takes no deadline
  // closes without one.
  (void)conn_->SetDeadline(core::DeadlineAfter(timers_.CloseTimeout));
  if (started_) {
    ackChan_.Close();
    if (ackThread_.joinable()) ackThread_.join();
  }
  core::Error err;
  {
    std::lock_guard wl(wtrMtx_);
    // This flush runs after the task has stopped, so nothing else writes to bAckWriter_.
    err = bAckWriter_.Flush();
  }
  // On a flush error hot_ stays true, so a later Close or the destructor tries again.
  if (!err) {
    // The flush above already pushed everything through the compressor.
    if (flshr_) (void)flshr_->Close();
    hot_ = false;
  }
  (void)conn_->SetDeadline(core::Deadline{});
  return err;
}

}  // namespace ingest
