#include "ingest/entry_writer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "core/gofmt.h"
#include "core/gotime.h"
#include "core/io.h"
#include "core/net/conn.h"
#include "ingest/sockbuf.h"
#include "ingest/tags.h"

namespace ingest {

namespace {

using Clock = std::chrono::steady_clock;

// A Unix socket's send buffer is all the room the indexer's side has (the
// kernel charges queued bytes to the sender), and the default of a few
// hundred kilobytes makes the writer sleep and wake several times per
// output buffer; one output buffer's worth lets a flush go out in one go.
// (TCP sizes its buffers itself; setting one would stop that.)
constexpr int unixSendBufferSize = WRITE_BUFFER_SIZE;

std::vector<std::string> commandNames(std::span<const IngestCommand> cmds) {
  std::vector<std::string> names;
  names.reserve(cmds.size());
  for (IngestCommand c : cmds) names.push_back(c.String());
  return names;
}

// min(v nanoseconds, cap), without overflowing the signed duration.
core::Duration cappedDuration(uint64_t v, core::Duration cap) {
  if (cap <= 0) return 0;
  return v > static_cast<uint64_t>(cap) ? cap : static_cast<core::Duration>(v);
}

// An entry without its enumerated values, for indexers that cannot take them.
entry::Entry withoutEVs(const entry::Entry& e) {
  entry::Entry c;
  c.TS = e.TS;
  c.SRC = e.SRC;
  c.Tag = e.Tag;
  c.Data = e.Data;
  return c;
}

// Hands out bytes that were already read from the connection before
// reading the connection itself: the compressed stream may begin in the same
// read that brought the indexer's stream configuration answer.
class prefixReader final : public core::Reader {
 public:
  prefixReader(std::vector<uint8_t> prefix, core::Reader* next) : prefix_(std::move(prefix)), next_(next) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    if (pos_ < prefix_.size()) {
      const size_t n = std::min(p.size(), prefix_.size() - pos_);
      std::copy_n(prefix_.begin() + static_cast<ptrdiff_t>(pos_), n, p.begin());
      pos_ += n;
      return {static_cast<int64_t>(n), {}};
    }
    return next_->Read(p);
  }

 private:
  std::vector<uint8_t> prefix_;
  size_t pos_ = 0;
  core::Reader* next_;
};

}  // namespace

// ---- Settings ----------------------------------------------------------------------

core::Error EntryReaderWriterConfig::validate() {
  if (!Conn) return errNilConnection;
  if (Timeout <= 0) Timeout = defaultReaderTimeout;
  if (BufferSize <= 0) BufferSize = READ_BUFFER_SIZE;
  if (BufferSize < minBufferSize) BufferSize = minBufferSize;
  if (OutstandingEntryCount <= 0) OutstandingEntryCount = MAX_UNCONFIRMED_COUNT;
  if (OutstandingEntryBytes <= 0) OutstandingEntryBytes = defaultOutstandingEntryBytes;
  if (FlushTimeout <= 0) FlushTimeout = defaultFlushTimeout;
  if (WriteBlockSize <= 0) WriteBlockSize = defaultWriteBlockSize;
  return {};
}

// ---- entryConfBuffer ---------------------------------------------------------------

entryConfBuffer::entryConfBuffer(int capacity, int64_t maxBytes)
    : capacity_(std::max(capacity, 1)), maxBytes_(maxBytes) {
  buff_.resize(static_cast<size_t>(capacity_));
}

core::Error entryConfBuffer::Add(entryConfirmation ec) {
  if (Full()) return errFullBuffer;
  int at = head_ + count_;  // below 2 x capacity: one wrap at most
  if (at >= capacity_) at -= capacity_;
  ec.Bytes = ec.Ent ? ec.Ent->Size() : 0;
  bytes_ += static_cast<int64_t>(ec.Bytes);
  buff_[static_cast<size_t>(at)] = std::move(ec);
  ++count_;
  return {};
}

core::Error entryConfBuffer::Confirm(uint64_t id) {
  if (count_ <= 0) return errEmptyConfBuff;
  auto& h = buff_[static_cast<size_t>(head_)];
  if (!h) return errCorruptConfBuff;
  if (h->EntryID == id) {
    bytes_ -= static_cast<int64_t>(h->Bytes);
    h.reset();
    if (++head_ == capacity_) head_ = 0;
    --count_;
    return {};
  }
  return popUnalligned(id);
}

core::Error entryConfBuffer::popUnalligned(uint64_t id) {
  int found = -1;
  for (int i = 0; i < count_; ++i) {
    const auto& slot = buff_[static_cast<size_t>((head_ + i) % capacity_)];
    if (!slot) return errCorruptConfBuff;
    if (slot->EntryID == id) {
      found = i;
      break;
    }
  }
  if (found < 0) return errEntryNotFound;
  bytes_ -= static_cast<int64_t>(buff_[static_cast<size_t>((head_ + found) % capacity_)]->Bytes);
  for (int i = found; i + 1 < count_; ++i) {
    buff_[static_cast<size_t>((head_ + i) % capacity_)] =
        std::move(buff_[static_cast<size_t>((head_ + i + 1) % capacity_)]);
  }
  buff_[static_cast<size_t>((head_ + count_ - 1) % capacity_)].reset();
  --count_;
  return {};
}

std::vector<EntryPtr> entryConfBuffer::ejectAll() {
  std::vector<EntryPtr> out;
  out.reserve(static_cast<size_t>(count_));
  for (int i = 0; i < count_; ++i) {
    auto& slot = buff_[static_cast<size_t>((head_ + i) % capacity_)];
    if (!slot) break;
    out.push_back(std::move(slot->Ent));
    slot.reset();
  }
  // Slots past an empty one (a corrupt ring) are dropped too.
  for (auto& slot : buff_) slot.reset();
  head_ = 0;
  count_ = 0;
  bytes_ = 0;
  return out;
}

std::vector<uint64_t> entryConfBuffer::IDs() const {
  std::vector<uint64_t> ids;
  for (int i = 0; i < count_; ++i) {
    const auto& slot = buff_[static_cast<size_t>((head_ + i) % capacity_)];
    if (!slot) break;
    ids.push_back(slot->EntryID);
  }
  return ids;
}

// ---- autoFlushSnappyWriter -----------------------------------------------------------

core::Result<int64_t> autoFlushSnappyWriter::Write(std::span<const uint8_t> p) {
  if (wtr == nullptr) return {-1, errBadWriter};
  auto [n, err] = wtr->Write(p);
  if (err) return {n, err};
  return {n, wtr->Flush()};
}

// ---- Construction ---------------------------------------------------------------------

EntryWriter::EntryWriter(const EntryReaderWriterConfig& cfg)
    : conn_(std::make_shared<fullSpeed>(cfg.Conn, cfg.FlushTimeout, cfg.WriteBlockSize)),
      wconn_(conn_),
      bIO_(conn_.get(), cfg.BufferSize > 0 ? static_cast<size_t>(cfg.BufferSize) : 4096),
      bAckReader_(conn_.get(), std::max<size_t>(16, static_cast<size_t>(ACK_SIZE) *
                                                        static_cast<size_t>(std::max(cfg.OutstandingEntryCount, 0)))),
      ecb_(std::min(cfg.OutstandingEntryCount, ABSOLUTE_MAX_UNCONFIRMED_WRITES), cfg.OutstandingEntryBytes),
      ackTimeout_(cfg.Timeout),
      timers_(cfg.Timers),
      ctx_(cfg.CTX) {
  auto* fs = static_cast<fullSpeed*>(conn_.get());
  flushTimeout_ = fs->writeTimeout();
  writeBlockSize_ = fs->blockSize();
}

EntryWriter::~EntryWriter() = default;

core::Result<std::unique_ptr<EntryWriter>> EntryWriter::NewEntryWriterEx(const EntryReaderWriterConfig& cfg) {
  if (!cfg.Conn) return {nullptr, errNilConnection};
  return {std::unique_ptr<EntryWriter>(new EntryWriter(cfg)), {}};
}

core::Result<std::unique_ptr<EntryWriter>> EntryWriter::NewEntryWriter(std::shared_ptr<core::net::Conn> c,
                                                                       const StreamTimers& timers) {
  return newEntryWriterCtx(std::move(c), core::Context::Background(), timers);
}

core::Result<std::unique_ptr<EntryWriter>> EntryWriter::newEntryWriterCtx(std::shared_ptr<core::net::Conn> c,
                                                                          core::Context ctx,
                                                                          const StreamTimers& timers) {
  if (!c) return {nullptr, errNilConnection};
  if (core::Error err = setReadBuffer(*c, BUFFERED_ACK_READER_SIZE)) return {nullptr, err};
  if (c->LocalAddr().network == "unix") {
    // Best effort: a smaller buffer only costs more wake-ups.
    (void)setWriteBuffer(*c, unixSendBufferSize);
  }
  EntryReaderWriterConfig cfg;
  cfg.Conn = std::move(c);
  cfg.OutstandingEntryCount = MAX_UNCONFIRMED_COUNT;
  cfg.BufferSize = WRITE_BUFFER_SIZE;
  cfg.Timeout = CLOSING_SERVICE_ACK_TIMEOUT;
  cfg.CTX = std::move(ctx);
  cfg.Timers = timers;
  if (core::Error err = cfg.validate()) return {nullptr, err};
  return NewEntryWriterEx(cfg);
}

// ---- Entries ------------------------------------------------------------------------------

core::Error EntryWriter::Write(EntryPtr ent) {
  core::MutexLock lk(mtx_);
  if (core::Error err = serviceAcksForWrite()) return err;
  return writeEntry(ent, false, nullptr);
}

core::Error EntryWriter::WriteSync(EntryPtr ent) {
  core::MutexLock lk(mtx_);
  if (core::Error err = serviceAcksForWrite()) return err;
  return writeEntry(ent, true, nullptr);
}

core::Result<bool> EntryWriter::WriteWithHint(EntryPtr ent) {
  core::MutexLock lk(mtx_);
  if (core::Error err = serviceAcksForWrite()) return {false, err};
  bool flushed = false;
  core::Error err = writeEntry(ent, true, &flushed);
  return {flushed, err};
}

core::Result<int> EntryWriter::WriteBatch(std::span<const EntryPtr> ents) {
  core::MutexLock lk(mtx_);
  for (size_t i = 0; i < ents.size(); ++i) {
    if (core::Error err = writeEntry(ents[i], false, nullptr)) return {static_cast<int>(i), err};
  }
  return {static_cast<int>(ents.size()), {}};
}

core::Error EntryWriter::WriteTagged(const EntryPtr& ent, entry::EntryTag wireTag) {
  core::MutexLock lk(mtx_);
  if (core::Error err = serviceAcksForWrite()) return err;
  return writeEntry(ent, false, nullptr, wireTag);
}

core::Result<int> EntryWriter::WriteBatchTagged(std::span<EntryPtr> ents, std::span<const entry::EntryTag> wireTags) {
  core::MutexLock lk(mtx_);
  for (size_t i = 0; i < ents.size(); ++i) {
    const std::optional<entry::EntryTag> wire =
        i < wireTags.size() ? std::optional<entry::EntryTag>(wireTags[i]) : std::nullopt;
    if (core::Error err = writeEntry(ents[i], false, nullptr, wire, &ents[i])) return {static_cast<int>(i), err};
  }
  return {static_cast<int>(ents.size()), {}};
}

int EntryWriter::OpenSlots(const EntryPtr& /*ent*/) const {
  core::MutexLock lk(mtx_);
  return ecb_.Capacity() - ecb_.Count();
}

int EntryWriter::OptimalBatchWriteSize() const {
  core::MutexLock lk(mtx_);
  return ecb_.Capacity();
}

core::Error EntryWriter::writeEntry(const EntryPtr& ent, bool doFlush, bool* flushed,
                                    std::optional<entry::EntryTag> wireTag, EntryPtr* own) {
  if (!ent) return errNilEntry;
  if (ecb_.Full()) {
    if (core::Error err = flush()) return err;
    if (core::Error err = makeRoom()) return err;
  }
  // The ring must have room before the frame is encoded: a frame sent
  // without its record would be a duplicate once the caller retries it.
  if (ecb_.Full()) return errFullBuffer;
  if (ent->Data.size() > MAX_ENTRY_SIZE) return ErrOversizedEntry;
  if (core::Error err = encodeAndSendEntry(*ent, doFlush, flushed, wireTag)) return err;
  const uint64_t sent = id_++;
  // The ring had room (checked above), so an entry taken over is never lost.
  // A conditional of `*own` and the const `ent` would copy even the taken-over entry.
  if (own != nullptr) return ecb_.Add(entryConfirmation{sent, std::move(*own)});
  return ecb_.Add(entryConfirmation{sent, ent});
}

core::Error EntryWriter::encodeAndSendEntry(const entry::Entry& ent, bool doFlush, bool* flushed,
                                            std::optional<entry::EntryTag> wireTag) {
  bool didFlush = false;
  std::optional<entry::Entry> plain;
  const entry::Entry* e = &ent;
  if (serverVersion_ < MINIMUM_INGEST_EV_VERSION && ent.EVB.Populated()) {
    plain = withoutEVs(ent);
    e = &*plain;
  }
  // The usual case: the whole frame fits in the buffer's free space.
  const bool evs = e->EVB.Populated();
  const uint64_t frame = sizeof buff_ + e->Data.size() + (evs ? e->EVB.Size() : 0);
  if (std::span<uint8_t> room = bIO_.AvailableBuffer(); room.size() >= frame) {
    if (core::Error err = encodeInPlace(*e, evs, wireTag, room)) return err;
    bIO_.Commit(static_cast<size_t>(frame));
    if (doFlush) {
      if (core::Error err = flush()) return err;
      didFlush = true;
    }
    if (flushed != nullptr) *flushed = didFlush;
    return {};
  }
  core::PutU32(buff_, NEW_ENTRY_MAGIC.value);
  auto [hasEVs, herr] = e->EncodeHeader(std::span(buff_ + 4, entry::ENTRY_HEADER_SIZE));
  if (herr) return herr;
  // The tag field of the header sits 16 bytes in (after the length word and
  // the 12-byte timestamp).
  if (wireTag) core::PutU16(buff_ + 4 + 16, *wireTag);
  if (hasEVs) {
    // A block that cannot be encoded is refused before any of the frame
    // reaches the buffer.
    if (core::Error err = e->EVB.Valid()) return err;
  }
  core::PutU64(buff_ + 4 + entry::ENTRY_HEADER_SIZE, id_);
  if (core::Error err = writeAll(std::span(buff_, sizeof buff_))) return err;
  if (bIO_.Available() < e->Data.size()) {
    if (core::Error err = flush()) return err;
    didFlush = true;
  }
  if (core::Error err = writeAll(e->Data.span())) return err;
  if (hasEVs) {
    if (bIO_.Available() < e->EVB.Size()) {
      if (core::Error err = flush()) return err;
      didFlush = true;
    }
    // A small block (the usual one or two values) is encoded aside and
    // copied in with one write rather than a write per field.
    uint8_t small[256];
    if (e->EVB.Size() <= sizeof small) {
      auto [n, err] = e->EVB.EncodeBuffer(small);
      if (err) return err;
      if (static_cast<uint64_t>(n) != e->EVB.Size()) return errFailedWriteBytes;
      if (core::Error werr = writeAll(std::span(small, static_cast<size_t>(n)))) return werr;
    } else {
      auto [n, err] = e->EVB.EncodeWriter(bIO_);
      if (err) return err;
      if (static_cast<uint64_t>(n) != e->EVB.Size()) return errFailedWriteBytes;
    }
  }
  if (doFlush) {
    if (core::Error err = flush()) return err;
    didFlush = true;
  }
  if (flushed != nullptr) *flushed = didFlush;
  return {};
}

core::Error EntryWriter::encodeInPlace(const entry::Entry& e, bool hasEVs, std::optional<entry::EntryTag> wireTag,
                                       std::span<uint8_t> room) {
  uint8_t* p = room.data();
  core::PutU32(p, NEW_ENTRY_MAGIC.value);
  if (auto [has, herr] = e.EncodeHeader(room.subspan(4, entry::ENTRY_HEADER_SIZE)); herr) return herr;
  if (wireTag) core::PutU16(p + 4 + 16, *wireTag);
  const bool cached = hasEVs && evLen_ != 0 && e.EVB.SharesList(evShared_);
  // A block that cannot be encoded is refused before anything is buffered.
  if (hasEVs && !cached) {
    if (core::Error err = e.EVB.Valid()) return err;
  }
  core::PutU64(p + 4 + entry::ENTRY_HEADER_SIZE, id_);
  p += sizeof buff_;
  const std::span<const uint8_t> data = e.Data.span();
  if (!data.empty()) std::memcpy(p, data.data(), data.size());
  p += data.size();
  if (!hasEVs) return {};
  if (cached) {
    std::memcpy(p, evBytes_, evLen_);
    return {};
  }
  const size_t size = static_cast<size_t>(e.EVB.Size());
  auto [n, err] = e.EVB.EncodeBuffer(std::span(p, size));
  if (err) return err;
  if (static_cast<uint64_t>(n) != size) return errFailedWriteBytes;
  if (size <= sizeof evBytes_ && e.EVB.SharesList(e.EVB)) {
    std::memcpy(evBytes_, p, size);
    evLen_ = size;
    evShared_ = e.EVB;
  }
  return {};
}

core::Error EntryWriter::writeAll(std::span<const uint8_t> p) {
  while (!p.empty()) {
    auto [n, err] = bIO_.Write(p);
    if (err) return err;
    if (n <= 0) return errFailedWriteBytes;
    p = p.subspan(static_cast<size_t>(n));
    if (!p.empty()) {
      if (core::Error ferr = flush()) return ferr;
    }
  }
  return {};
}

core::Error EntryWriter::flush() {
  core::Error err = wconn_->SetWriteTimeout(flushTimeout_);
  if (!err) err = bIO_.Flush();
  if (!err && flshr_) err = flshr_->Flush();
  core::Error cerr = wconn_->ClearWriteTimeout();
  return err ? err : cerr;
}

// ---- Acknowledgements ------------------------------------------------------------------------

core::Error EntryWriter::serviceAcks(bool blocking) {
  if (blocking && bIO_.Buffered() > 0) {
    if (core::Error err = flush()) return err;
  }
  if (core::Error err = readAcks(blocking)) {
    if (!blocking || !core::net::IsTimeout(err)) return err;
    if (core::Error serr = throwAckSync()) return serr;
    return readAcks(true);
  }
  if (!ecb_.Full()) return {};
  if (core::Error err = throwAckSync()) return err;
  return readAcks(true);
}

core::Error EntryWriter::serviceAcksForWrite() { return ecb_.Full() ? makeRoom() : serviceAcks(false); }

core::Error EntryWriter::makeRoom() {
  if (core::Error err = serviceAcks(true)) return err;
  // The ring had filled up: the indexer is the slower side. Going back to
  // writing after the first confirmation would fill it again with the few
  // entries that confirmation freed, and the writer would sleep and wake
  // once per confirmation the indexer sends. Waiting (briefly) until half
  // the ring is free lets it write in long runs while the indexer still has
  // the other half to work on.
  if (!overHalfFull()) return {};
  const core::Deadline saved = ackLimit_;
  const core::Deadline limit = core::DeadlineAfter(kRoomWait);
  if (saved == core::Deadline{} || limit < saved) ackLimit_ = limit;
  core::Error err;
  while (overHalfFull()) {
    // bAckReader_ holds nothing here (readAcks took every whole command), so
    // this waits for the indexer's next confirmations.
    if (core::Error rerr = readAcks(true)) {
      // Out of time: there is room already, so the write goes on.
      if (!core::net::IsTimeout(rerr)) err = rerr;
      break;
    }
  }
  ackLimit_ = saved;
  return err;
}

bool EntryWriter::overHalfFull() const {
  const int64_t lowBytes = ecb_.MaxBytes() / 2;
  return ecb_.Count() > ecb_.Capacity() / 2 || (lowBytes > 0 && ecb_.Bytes() > lowBytes);
}

core::Error EntryWriter::readAcks(bool blocking) {
  if (ecb_.Count() == 0) return {};
  // Not waiting and no whole command word buffered: nothing to take, and
  // the connection need not be touched (the common case of every write).
  if (!blocking && bAckReader_.Buffered() < 4) return {};
  if (core::Error err = setAckReadTimeout()) return err;
  core::Error err;
  bool block = blocking;
  bool confirmed = false;
  while (ecb_.Count() > 0) {
    ackCommand ac;
    auto [got, derr] = ac.decode(bAckReader_, block);
    if (derr) {
      if (!(confirmed && core::net::IsTimeout(derr))) err = derr;
      break;
    }
    if (!got) break;
    if (ac.cmd == PONG_MAGIC) {
      if (ctx_.Done()) {
        err = ctx_.Err();
        break;
      }
      block = blocking;
    } else if (ac.cmd == THROTTLE_MAGIC) {
      if (core::Error terr = throttle(cappedDuration(ac.val, timers_.MaxThrottleDur))) {
        err = terr;
        break;
      }
      if (ctx_.Done()) {
        err = ctx_.Err();
        break;
      }
      // The pause cleared the read time-out; the next wait gets a fresh one.
      if (core::Error serr = setAckReadTimeout()) {
        err = serr;
        break;
      }
      block = blocking;
    } else if (ac.cmd == CONFIRM_ENTRY_MAGIC) {
      core::Error cerr = ecb_.Confirm(ac.val);
      if (cerr && !core::Is(cerr, errEntryNotFound)) {
        err = cerr;
        break;
      }
      confirmed = true;
      block = false;
    } else {
      block = false;
    }
  }
  core::Error cerr = conn_->ClearReadTimeout();
  return err ? err : cerr;
}

core::Error EntryWriter::setAckReadTimeout() {
  core::Deadline d = core::DeadlineAfter(ackTimeout_);
  if (ackLimit_ != core::Deadline{} && ackLimit_ < d) d = ackLimit_;
  return conn_->SetReadDeadline(d);
}

core::Error EntryWriter::throwAckSync() {
  const auto w = FORCE_ACK_MAGIC.Buff();
  if (core::Error err = writeAll(w)) return err;
  return flush();
}

core::Error EntryWriter::throttle(core::Duration d) {
  if (d <= 0) return {};
  core::Error err = conn_->SetReadTimeout(d);
  if (!err) {
    // Peek leaves the byte in the buffer for the next decode.
    auto [b, perr] = bAckReader_.Peek(1);
    if (perr && !core::net::IsTimeout(perr)) err = perr;
  }
  core::Error cerr = conn_->ClearReadTimeout();
  return err ? err : cerr;
}

core::Error EntryWriter::forceAckNoLock(const core::Context& ctx) {
  if (core::Error err = throwAckSync()) return err;
  while (ecb_.Count() > 0) {
    if (ctx.Done()) return ctx.Err();
    if (core::Error err = serviceAcks(true)) {
      // The failure is what the caller needs; the clearing is best effort.
      (void)conn_->ClearReadTimeout();
      return err;
    }
  }
  return ctx.Err();
}

core::Error EntryWriter::Ack() {
  core::MutexLock lk(mtx_);
  if (ecb_.Count() == 0) return {};
  return serviceAcks(true);
}

core::Error EntryWriter::ForceAck() {
  core::MutexLock lk(mtx_);
  return forceAckNoLock(ctx_);
}

core::Error EntryWriter::forceAckCtx(const core::Context& ctx) {
  core::MutexLock lk(mtx_);
  std::function<void()> restore = [] {};
  if (auto dl = ctx.GetDeadline()) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(*dl - Clock::now()).count();
    restore = clampFlushTimeout(std::max<core::Duration>(left, 1));
    ackLimit_ = *dl;
  }
  core::Error err = forceAckNoLock(ctx);
  ackLimit_ = core::Deadline{};
  restore();
  return err;
}

std::vector<EntryPtr> EntryWriter::ejectOutstandingEntries() {
  core::MutexLock lk(mtx_);
  return ecb_.ejectAll();
}

std::function<void()> EntryWriter::clampFlushTimeout(core::Duration d) {
  if (d > 0 && (flushTimeout_ <= 0 || flushTimeout_ > d)) {
    const core::Duration prev = flushTimeout_;
    flushTimeout_ = d;
    wconn_->SetFlushTimeout(d);
    return [this, prev] {
      flushTimeout_ = prev;
      wconn_->SetFlushTimeout(prev);
    };
  }
  return [] {};
}

// ---- Settings and connection ------------------------------------------------------------------

core::Error EntryWriter::OverrideAckTimeout(core::Duration t) {
  if (t <= 0) return ErrInvalidDuration;
  core::MutexLock lk(mtx_);
  ackTimeout_ = t;
  return {};
}

core::Error EntryWriter::OverrideFlushTimeout(core::Duration t) {
  if (t <= 0) return ErrInvalidDuration;
  core::MutexLock lk(mtx_);
  flushTimeout_ = t;
  wconn_->SetFlushTimeout(t);
  return {};
}

void EntryWriter::setConn(std::shared_ptr<conn> w) {
  if (!w) return;
  core::MutexLock lk(mtx_);
  wconn_ = std::move(w);
  wconn_->SetFlushTimeout(flushTimeout_);
  if (flshr_) {
    // Compression already runs: a new compressed stream starts on the new
    // connection (a stream identifier may come again in the framing format).
    flshr_ = std::make_unique<SnappyWriter>(wconn_.get());
    afw_.wtr = flshr_.get();
    bIO_.Reset(&afw_);
    return;
  }
  bIO_.Reset(wconn_.get());
}

void EntryWriter::setServerVersion(uint16_t v) {
  core::MutexLock lk(mtx_);
  serverVersion_ = v;
}

core::Duration EntryWriter::flushTimeout() const {
  core::MutexLock lk(mtx_);
  return flushTimeout_;
}

int EntryWriter::writeBlockSize() const {
  core::MutexLock lk(mtx_);
  return writeBlockSize_;
}

uint16_t EntryWriter::serverVersion() const {
  core::MutexLock lk(mtx_);
  return serverVersion_;
}

core::Error EntryWriter::Close() { return closeTimeout(timers_.CloseTimeout); }

core::Error EntryWriter::closeTimeout(core::Duration to) {
  if (to < 1) to = timers_.CloseTimeout;
  core::MutexLock lk(mtx_);
  // Best effort: the context below bounds the close as well.
  (void)conn_->SetDeadline(core::DeadlineAfter(to));
  auto restore = clampFlushTimeout(to);
  auto [cctx, cancel] = core::WithTimeout(ctx_, to);
  // Acknowledgement waits end with the close's time limit, not after their
  // own (possibly longer) time-out.
  ackLimit_ = core::DeadlineAfter(to);

  auto closeConn = [this]() REQUIRES(mtx_) -> core::Error {
    hot_ = false;
    if (flshr_) {
      // Pending compressed data is written out when possible; the close
      // goes ahead either way.
      (void)flshr_->Close();
    }
    if (wconn_ != conn_) {
      // The wrapper closes the connection it wraps.
      return wconn_->Close();
    }
    return conn_->Close();
  };

  core::Error err = forceAckNoLock(cctx);
  if (!err) {
    if (core::Error serr = conn_->SetReadTimeout(ackTimeout_)) {
      core::Error cerr = closeConn();
      ackLimit_ = core::Deadline{};
      cancel();
      restore();
      return cerr;
    }
    err = readAcks(true);
    // readAcks returns at once on an empty ring; clear what was set above.
    (void)conn_->ClearReadTimeout();
  }
  (void)closeConn();  // the connection is given up whatever happened
  ackLimit_ = core::Deadline{};
  cancel();
  restore();
  (void)conn_->SetDeadline(core::Deadline{});
  return err;
}

// ---- Requests --------------------------------------------------------------------------------------

core::Error EntryWriter::sendFrame(std::span<const uint8_t> frame) {
  if (core::Error err = writeAll(frame)) return err;
  return flush();
}

core::Result<ackCommand> EntryWriter::readCommandsUntil(IngestCommand cmd) {
  const IngestCommand cmds[] = {cmd};
  return readCommandsUntilAny(cmds);
}

core::Result<ackCommand> EntryWriter::readCommandsUntilAny(std::span<const IngestCommand> cmds) {
  auto result = [&]() REQUIRES(mtx_) -> core::Result<ackCommand> {
    auto start = Clock::now();
    for (;;) {
      if (ctx_.Done()) return {{}, ctx_.Err()};
      const core::Duration limit = timers_.CommandResponseTimeout;
      if (Clock::now() - start > std::chrono::nanoseconds(limit)) {
        return {{},
                core::Errorf("indexer did not respond to %v within %v: %w", commandNames(cmds),
                             core::FormatDuration(limit), ErrTimeout)};
      }
      if (core::Error err = conn_->SetReadTimeout(timers_.CommandReadTimeout)) return {{}, err};
      ackCommand ac;
      auto [got, err] = ac.decode(bAckReader_, true);
      if (err) return {{}, err};
      if (!got) return {{}, errFailedToReadCommand};
      if (std::find(cmds.begin(), cmds.end(), ac.cmd) != cmds.end()) return {ac, {}};
      if (ac.cmd == PONG_MAGIC) continue;
      if (ac.cmd == THROTTLE_MAGIC) {
        if (core::Error terr = throttle(cappedDuration(ac.val, timers_.MaxThrottleDur))) return {{}, terr};
        start = Clock::now();
        continue;
      }
      if (ac.cmd == CONFIRM_ENTRY_MAGIC) {
        core::Error cerr = ecb_.Confirm(ac.val);
        if (!cerr) {
          start = Clock::now();
        } else if (!core::Is(cerr, errEntryNotFound) && !core::Is(cerr, errEmptyConfBuff)) {
          return {{}, cerr};
        }
        continue;
      }
      return {{}, core::Errorf("unexpected response %v while waiting for %v", ac.cmd.String(), commandNames(cmds))};
    }
  }();
  core::Error cerr = conn_->ClearReadTimeout();
  if (!result.err && cerr) result.err = cerr;
  return result;
}

core::Error EntryWriter::Ping() {
  core::MutexLock lk(mtx_);
  if (core::Error err = sendFrame(PING_MAGIC.Buff())) return err;
  return readCommandsUntil(PONG_MAGIC).err;
}

core::Result<entry::EntryTag> EntryWriter::NegotiateTag(std::string_view name) {
  if (core::Error err = CheckTag(name)) return {0, err};
  core::MutexLock lk(mtx_);
  if (serverVersion_ < MINIMUM_TAG_RENEGOTIATE_VERSION) {
    return {0, core::Errorf("Server version %v does not meet minimum version %v", serverVersion_,
                            MINIMUM_TAG_RENEGOTIATE_VERSION)};
  }
  if (core::Error err = forceAckNoLock(ctx_)) return {0, err};
  std::vector<uint8_t> frame(8 + name.size());
  core::PutU32(frame.data(), TAG_MAGIC.value);
  core::PutU32(frame.data() + 4, static_cast<uint32_t>(name.size()));
  std::copy(name.begin(), name.end(), frame.begin() + 8);
  if (core::Error err = sendFrame(frame)) return {0, err};
  const IngestCommand awaited[] = {CONFIRM_TAG_MAGIC, ERROR_TAG_MAGIC};
  auto [ac, err] = readCommandsUntilAny(awaited);
  if (err) return {0, err};
  if (ac.cmd == ERROR_TAG_MAGIC) return {0, errFailedNegotiateTag};
  const auto tag = static_cast<entry::EntryTag>(ac.val & 0xFFFF);
  if (tag == entry::OstrelixTagId) return {0, ErrReservedTagNumber};
  return {tag, {}};
}

core::Error EntryWriter::SendIngesterAPIVersion() {
  core::MutexLock lk(mtx_);
  if (serverVersion_ < MINIMUM_INGEST_OK_VERSION) return {};
  if (core::Error err = forceAckNoLock(ctx_)) return err;
  uint8_t frame[6];
  core::PutU32(frame, API_VER_MAGIC.value);
  core::PutU16(frame + 4, VERSION);
  if (core::Error err = sendFrame(frame)) return err;
  return readCommandsUntil(CONFIRM_API_VER_MAGIC).err;
}

core::Error EntryWriter::IdentifyIngester(std::string_view name, std::string_view version, std::string_view id) {
  core::MutexLock lk(mtx_);
  if (serverVersion_ < MINIMUM_ID_VERSION) return {};
  if (core::Error err = forceAckNoLock(ctx_)) return err;
  std::vector<uint8_t> frame(4);
  core::PutU32(frame.data(), ID_MAGIC.value);
  for (std::string_view s : {name, version, id}) {
    uint8_t len[4];
    core::PutU32(len, static_cast<uint32_t>(s.size()));
    frame.insert(frame.end(), len, len + 4);
    frame.insert(frame.end(), s.begin(), s.end());
  }
  if (core::Error err = sendFrame(frame)) return err;
  core::Error err = readCommandsUntil(CONFIRM_ID_MAGIC).err;
  core::Error cerr = conn_->ClearReadTimeout();
  return err ? err : cerr;
}

core::Result<bool> EntryWriter::IngestOK() {
  core::MutexLock lk(mtx_);
  if (serverVersion_ < MINIMUM_INGEST_OK_VERSION) return {true, {}};
  if (core::Error err = sendFrame(INGEST_OK_MAGIC.Buff())) return {false, err};
  auto [ac, err] = readCommandsUntil(CONFIRM_INGEST_OK_MAGIC);
  if (err) return {false, err};
  return {ac.val != 0, {}};
}

core::Error EntryWriter::SendIngesterState(const IngesterState& state) {
  core::MutexLock lk(mtx_);
  if (serverVersion_ < MINIMUM_INGEST_STATE_VERSION) return {};
  if (core::Error err = forceAckNoLock(ctx_)) return err;
  IngesterState copy = state.Copy();
  copy.LastSeen = core::Time::Now();
  // The body is encoded aside first, so that a state that cannot be sent
  // leaves no command word behind in the stream.
  core::BufferWriter body;
  if (core::Error err = copy.Write(body)) return err;
  if (core::Error err = writeAll(INGESTER_STATE_MAGIC.Buff())) return err;
  if (core::Error err = writeAll(body.bytes())) return err;
  if (core::Error err = flush()) return err;
  core::Error err = readCommandsUntil(CONFIRM_INGESTER_STATE_MAGIC).err;
  core::Error cerr = conn_->ClearReadTimeout();
  return err ? err : cerr;
}

core::Error EntryWriter::WriteDittoBlock(std::vector<entry::Entry> ents) {
  core::MutexLock lk(mtx_);
  if (serverVersion_ < MINIMUM_DITTO_VERSION) {
    return core::Errorf("server version %d is too old to handle ditto (version %v required)", serverVersion_,
                        MINIMUM_DITTO_VERSION);
  }
  // Everything that can refuse an entry is checked before the head goes
  // out: a block cut short would leave the indexer counting entries that
  // never come.
  const bool evs = serverVersion_ >= MINIMUM_INGEST_EV_VERSION;
  for (const auto& e : ents) {
    if (e.Data.size() > MAX_ENTRY_SIZE) return ErrOversizedEntry;
    if (evs && e.EVB.Populated()) {
      if (core::Error err = e.EVB.Valid()) return err;
    }
  }
  uint8_t head[12];
  core::PutU32(head, DITTO_BLOCK_MAGIC.value);
  core::PutU64(head + 4, ents.size());
  if (core::Error err = writeAll(head)) return err;
  for (const auto& e : ents) {
    if (core::Error err = encodeAndSendEntry(e, false, nullptr)) return err;
    ++id_;
  }
  if (core::Error err = flush()) return err;
  auto [ac, err] = readCommandsUntil(CONFIRM_DITTO_BLOCK_MAGIC);
  if (err) return err;
  if (ac.val != 0) return errDittoRefused;
  return {};
}

core::Error EntryWriter::ConfigureStream(StreamConfiguration c) {
  if (core::Error err = c.Compression.validate()) return err;
  core::MutexLock lk(mtx_);
  if (serverVersion_ < MINIMUM_DYN_CONFIG_VERSION) return {};
  if (core::Error err = c.Write(bIO_)) return core::Errorf("failed to write StreamConfiguration %w", err);
  if (core::Error err = flush()) return core::Errorf("failed to flush StreamConfiguration %w", err);
  if (core::Error err = conn_->SetReadTimeout(timers_.StreamConfigReadTimeout)) return err;
  StreamConfiguration resp;
  if (core::Error err = resp.Read(bAckReader_)) {
    (void)conn_->ClearReadTimeout();  // the read's failure is the one to report
    return core::Errorf("failed to read ACK on StreamConfiguration %w", err);
  }
  if (core::Error err = conn_->ClearReadTimeout()) return err;
  if (resp.Compression != CompressNone) {
    if (core::Error err = startCompression(resp.Compression)) return core::Errorf("failed to startCompression %w", err);
  }
  return {};
}

core::Error EntryWriter::startCompression(CompressionType ct) {
  if (ct == CompressNone) return {};
  if (ct != CompressSnappy) return core::Errorf("Unknown compression id %x", ct.value);
  // Bytes that arrived behind the answer already belong to the compressed
  // stream; they are kept rather than dropped with the buffer's contents.
  std::vector<uint8_t> early(bAckReader_.Buffered());
  if (!early.empty()) {
    auto [n, err] = bAckReader_.Read(early);
    if (err) return err;
    early.resize(static_cast<size_t>(n));
  }
  compIn_ = std::make_unique<prefixReader>(std::move(early), conn_.get());
  snappyIn_ = std::make_unique<SnappyReader>(compIn_.get());
  bAckReader_.Reset(snappyIn_.get());
  flshr_ = std::make_unique<SnappyWriter>(wconn_.get());
  afw_.wtr = flshr_.get();
  bIO_.Reset(&afw_);
  return {};
}

}  // namespace ingest
