// ingest/logger.h: the logger interface of the ingest transport, and the
// entry ring that keeps log entries while no indexer is reachable.
//
// Defines:
//   - `IngestLogger`: the six logging operations offered to plugin programs
//     (Error, Errorf, Info, Infof, Warn, Warnf);
//   - `Logger`: the ingest logger, IngestLogger plus Appname, Hostname and
//     the WithDepth forms; the muxer and its connection code log through it;
//   - `NoLogger`, a Logger that discards everything, and `AdaptLogger`, which
//     makes the process logger (ingest/log/logging.h) an ingest Logger;
//   - `CircularIndex`, the index arithmetic of a fixed ring, and
//     `EntryBuffer`, a fixed ring of entries that overwrites its oldest.
//
// Implementing a Logger: override `LogKV` (structured messages) and `LogText`
// (messages already formatted from a format and its values), plus Appname and
// Hostname. The named operations are thin, non-virtual front ends: the plain
// forms pass a depth of 0, the WithDepth forms pass theirs on. As everywhere in
// the logging code, the caller's source location travels in `log::Msg`; the
// depth is kept for implementations written against it. An operation returns
// the implementation's delivery error as a `log::Status`, which a caller may drop.
//
// Thread safety: Logger implementations say themselves; the ones here may be
// used from any thread. EntryBuffer operations are serialised by its mutex;
// CircularIndex has no lock of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"
#include "core/mutex.h"
#include "ingest/entry/entry.h"
#include "ingest/log/format.h"
#include "ingest/log/logging.h"

namespace ingest {

// A ring or entry buffer of size 0.
inline const core::Error ErrInvalidCount{"invalid buffer size"};

class IngestLogger {
 public:
  virtual ~IngestLogger() = default;

  // ---- the implementation's two entry points ----
  // A message with its name/value pairs at level `l`.
  virtual log::Status LogKV(log::Level l, int depth, const log::Msg& m, std::span<const log::KVPair> pairs) = 0;
  // A formatted message: `m` is the format (and the caller's location),
  // `text` the message made from it.
  virtual log::Status LogText(log::Level l, int depth, const log::Msg& m, std::string_view text) = 0;

  // ---- the operations ----
  template <class... Ps>
    requires log::KVPairs<Ps...>
  log::Status Error(log::Msg m, Ps&&... ps) {
    return kv(log::Level::ERROR, 0, m, std::forward<Ps>(ps)...);
  }
  template <class... As>
  log::Status Errorf(log::Msg f, const As&... as) {
    return LogText(log::Level::ERROR, 0, f, core::Sprintf(f.text, as...));
  }
  template <class... Ps>
    requires log::KVPairs<Ps...>
  log::Status Info(log::Msg m, Ps&&... ps) {
    return kv(log::Level::INFO, 0, m, std::forward<Ps>(ps)...);
  }
  template <class... As>
  log::Status Infof(log::Msg f, const As&... as) {
    return LogText(log::Level::INFO, 0, f, core::Sprintf(f.text, as...));
  }
  template <class... Ps>
    requires log::KVPairs<Ps...>
  log::Status Warn(log::Msg m, Ps&&... ps) {
    return kv(log::Level::WARN, 0, m, std::forward<Ps>(ps)...);
  }
  template <class... As>
  log::Status Warnf(log::Msg f, const As&... as) {
    return LogText(log::Level::WARN, 0, f, core::Sprintf(f.text, as...));
  }

 protected:
  template <class... Ps>
  log::Status kv(log::Level l, int depth, const log::Msg& m, Ps&&... ps) {
    if constexpr (sizeof...(Ps) == 0) {
      return LogKV(l, depth, m, {});
    } else {
      const log::KVPair pairs[] = {log::KVPair(std::forward<Ps>(ps))...};
      return LogKV(l, depth, m, pairs);
    }
  }
};

class Logger : public IngestLogger {
 public:
  virtual std::string Appname() = 0;
  virtual std::string Hostname() = 0;

  template <class... Ps>
    requires log::KVPairs<Ps...>
  log::Status ErrorWithDepth(int depth, log::Msg m, Ps&&... ps) {
    return kv(log::Level::ERROR, depth, m, std::forward<Ps>(ps)...);
  }
  template <class... As>
  log::Status ErrorfWithDepth(int depth, log::Msg f, const As&... as) {
    return LogText(log::Level::ERROR, depth, f, core::Sprintf(f.text, as...));
  }
  template <class... Ps>
    requires log::KVPairs<Ps...>
  log::Status InfoWithDepth(int depth, log::Msg m, Ps&&... ps) {
    return kv(log::Level::INFO, depth, m, std::forward<Ps>(ps)...);
  }
  template <class... As>
  log::Status InfofWithDepth(int depth, log::Msg f, const As&... as) {
    return LogText(log::Level::INFO, depth, f, core::Sprintf(f.text, as...));
  }
  template <class... Ps>
    requires log::KVPairs<Ps...>
  log::Status WarnWithDepth(int depth, log::Msg m, Ps&&... ps) {
    return kv(log::Level::WARN, depth, m, std::forward<Ps>(ps)...);
  }
  template <class... As>
  log::Status WarnfWithDepth(int depth, log::Msg f, const As&... as) {
    return LogText(log::Level::WARN, depth, f, core::Sprintf(f.text, as...));
  }
};

// A Logger that does nothing: every operation returns no error, Appname and
// Hostname return "". One shared, stateless instance.
std::shared_ptr<Logger> NoLogger();

// The process logger as an ingest Logger: messages go to `lg` at the same
// level with the caller's location; Appname and Hostname are the logger's.
// A null `lg` gives NoLogger().
std::shared_ptr<Logger> AdaptLogger(std::shared_ptr<log::Logger> lg);

// Index arithmetic of a ring of `Size()` slots. No lock.
class CircularIndex {
 public:
  // A ring without slots (what NewCircularIndex never returns).
  CircularIndex() = default;

  // The slot the next item goes to; when the ring is full, that slot held the
  // oldest item, which is overwritten.
  uint64_t Add() noexcept;
  // The slot of the oldest item and true; 0 and false when empty.
  std::pair<uint64_t, bool> Pop() noexcept;
  uint64_t Count() const noexcept { return count_; }
  uint64_t Size() const noexcept { return max_; }
  uint64_t Free() const noexcept { return max_ - count_; }

 private:
  friend core::Result<CircularIndex> NewCircularIndex(uint64_t size);
  uint64_t max_ = 0;
  uint64_t count_ = 0;
  uint64_t head_ = 0;
  uint64_t tail_ = 0;
};

// A ring of `size` slots; ErrInvalidCount for 0.
core::Result<CircularIndex> NewCircularIndex(uint64_t size);

// A fixed ring of entries that overwrites its oldest. Entries are stored by
// value: the record is copied, its data bytes and enumerated values' bytes
// are shared with the entry that was added. A slot that is taken out is reset
// to an empty entry, so the buffer keeps nothing it gave away.
class EntryBuffer {
 public:
  // A buffer without slots: Add and AddBlock do nothing.
  EntryBuffer() = default;
  EntryBuffer(EntryBuffer&& other) noexcept;
  EntryBuffer& operator=(EntryBuffer&& other) noexcept;
  EntryBuffer(const EntryBuffer&) = delete;
  EntryBuffer& operator=(const EntryBuffer&) = delete;

  void Add(const entry::Entry& e);
  // Adds in order (only the last Size() remain when there are more).
  void AddBlock(std::span<const entry::Entry> es);
  // The oldest entry and true; an empty entry and false when empty.
  std::pair<entry::Entry, bool> Pop();
  // Up to `max` of the oldest entries, oldest first.
  std::vector<entry::Entry> PopBlock(uint64_t max);
  // Every entry, oldest first; the buffer is empty afterwards.
  std::vector<entry::Entry> Drain();
  uint64_t Count() const;
  uint64_t Free() const;
  uint64_t Size() const;

 private:
  friend core::Result<EntryBuffer> NewEntryBuffer(uint64_t size);
  void addLocked(const entry::Entry& e) REQUIRES(mu_);
  std::vector<entry::Entry> popLocked(uint64_t max) REQUIRES(mu_);

  mutable core::Mutex mu_;
  CircularIndex ci_ GUARDED_BY(mu_);
  std::vector<entry::Entry> buff_ GUARDED_BY(mu_);
};

// A buffer of `size` entries; ErrInvalidCount for 0.
core::Result<EntryBuffer> NewEntryBuffer(uint64_t size);

}  // namespace ingest
