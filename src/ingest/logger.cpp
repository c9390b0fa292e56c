// ingest/logger.cpp: the discarding logger, the process logger adapter and
// the entry ring.
#include "ingest/logger.h"

#include <algorithm>
#include <utility>

namespace ingest {
namespace {

// Every entry point returns an empty Status and reads nothing, so all the named front ends of
// IngestLogger discard their message here.
class nilLogger final : public Logger {
 public:
  log::Status LogKV(log::Level, int, const log::Msg&, std::span<const log::KVPair>) override { return {}; }
  log::Status LogText(log::Level, int, const log::Msg&, std::string_view) override { return {}; }
  std::string Appname() override { return {}; }
  std::string Hostname() override { return {}; }
};

class processLogger final : public Logger {
 public:
  explicit processLogger(std::shared_ptr<log::Logger> lg) : lg_(std::move(lg)) {}

  // The depth is dropped: the caller's location already travels in `m`.
  log::Status LogKV(log::Level l, int, const log::Msg& m, std::span<const log::KVPair> pairs) override {
    return lg_->Log(l, m, pairs);
  }
  log::Status LogText(log::Level l, int, const log::Msg& m, std::string_view text) override {
    // The text is formatted already; "%s" hands it on unchanged with the
    // caller's location, through the logger's formatted path.
    const log::Msg asIs(std::string_view("%s"), m.loc);
    // Each level goes to the process logger's formatted method of the same name; FATAL shares
    // Criticalf with CRITICAL, and OFF logs nothing.
    switch (l) {
      case log::Level::DEBUG:
        return lg_->Debugf(asIs, text);
      case log::Level::INFO:
        return lg_->Infof(asIs, text);
      case log::Level::WARN:
        return lg_->Warnf(asIs, text);
      case log::Level::ERROR:
        return lg_->Errorf(asIs, text);
      case log::Level::CRITICAL:
      case log::Level::FATAL:  // never ends the process from here
        return lg_->Criticalf(asIs, text);
      case log::Level::OFF:
        return {};
    }
    // Reached only for a Level value outside the named cases.
    return {};
  }
  std::string Appname() override { return lg_->Appname(); }
  std::string Hostname() override { return lg_->Hostname(); }

 private:
  std::shared_ptr<log::Logger> lg_;
};

}  // namespace

std::shared_ptr<Logger> NoLogger() {
  // A function-local static is built once, on the first call, and every later call returns the
  // same pointer.
  static const std::shared_ptr<Logger> nil = std::make_shared<nilLogger>();
  return nil;
}

std::shared_ptr<Logger> AdaptLogger(std::shared_ptr<log::Logger> lg) {
  // A null logger is answered with the shared discarding instance rather than an adapter that
  // would call through null.
  if (lg == nullptr) return NoLogger();
  return std::make_shared<processLogger>(std::move(lg));
}

// ---- CircularIndex ----------------------------------------------------------

core::Result<CircularIndex> NewCircularIndex(uint64_t size) {
  if (size == 0) return {CircularIndex(), ErrInvalidCount};
  CircularIndex ci;
  ci.max_ = size;
  return {ci, {}};
}

// `tail_` is the next slot to fill and `head_` the oldest. With max_ 3, Adds return 0, 1, 2. The
// fourth returns 0 again, and because the ring is full head_ moves to 1, so Pop then yields slot
// 1, the oldest left.
uint64_t CircularIndex::Add() noexcept {
  if (count_ == 0) {
    count_ = 1;
    head_ = 0;
    // A ring of one slot wraps at once, so every Add returns 0.
    tail_ = max_ == 1 ? 0 : 1;
    return 0;
  }
  const uint64_t slot = tail_;
  tail_ = tail_ + 1 == max_ ? 0 : tail_ + 1;
  // Overwriting in a full ring drops the oldest, so head_ advances and count_ stays at max_.
  if (count_ == max_) {
    head_ = head_ + 1 == max_ ? 0 : head_ + 1;
  } else {
    ++count_;
  }
  return slot;
}

std::pair<uint64_t, bool> CircularIndex::Pop() noexcept {
  if (count_ == 0) return {0, false};
  const uint64_t slot = head_;
  --count_;
  // The last Pop resets both ends to 0; the next Add goes through its empty branch and restarts at
  // slot 0.
  if (count_ == 0) {
    head_ = tail_ = 0;
  } else {
    head_ = head_ + 1 == max_ ? 0 : head_ + 1;
  }
  return {slot, true};
}

// ---- EntryBuffer ------------------------------------------------------------

core::Result<EntryBuffer> NewEntryBuffer(uint64_t size) {
  auto [ci, err] = NewCircularIndex(size);
  if (err) return {EntryBuffer(), err};
  EntryBuffer eb;
  {
    core::MutexLock l(eb.mu_);  // not shared yet: taken for the analysis only
    eb.ci_ = ci;
    // There is one stored entry per ring slot, so every index Add returns lies inside buff_.
    eb.buff_.resize(size);
  }  // released before the move, which takes it again
  return {std::move(eb), {}};
}

// The new buffer is not shared yet: only `other` needs its lock.
EntryBuffer::EntryBuffer(EntryBuffer&& other) noexcept NO_THREAD_SAFETY_ANALYSIS {
  core::MutexLock l(other.mu_);
  // The source is left with a slotless ring and an empty vector: its Add does nothing and its Pop
  // reports empty.
  ci_ = std::exchange(other.ci_, CircularIndex());
  buff_ = std::move(other.buff_);
  other.buff_.clear();
}

// std::scoped_lock takes both locks, which the analysis cannot follow.
EntryBuffer& EntryBuffer::operator=(EntryBuffer&& other) noexcept NO_THREAD_SAFETY_ANALYSIS {
  // A self-move would ask scoped_lock to take the same mutex twice.
  if (this == &other) return *this;
  std::scoped_lock l(mu_, other.mu_);
  ci_ = std::exchange(other.ci_, CircularIndex());
  buff_ = std::move(other.buff_);
  other.buff_.clear();
  return *this;
}

void EntryBuffer::addLocked(const entry::Entry& e) {
  // A buffer without slots (default-built or moved from) drops what it is given.
  if (buff_.empty()) return;
  buff_[ci_.Add()] = e;
}

void EntryBuffer::Add(const entry::Entry& e) {
  core::MutexLock l(mu_);
  addLocked(e);
}

void EntryBuffer::AddBlock(std::span<const entry::Entry> es) {
  core::MutexLock l(mu_);
  for (const entry::Entry& e : es) addLocked(e);
}

std::vector<entry::Entry> EntryBuffer::popLocked(uint64_t max) {
  std::vector<entry::Entry> out;
  // The reservation is capped by the count, so a large `max` allocates no more than is there.
  out.reserve(static_cast<size_t>(std::min(max, ci_.Count())));
  while (out.size() < max) {
    auto [slot, ok] = ci_.Pop();
    if (!ok) break;
    // The slot is reset as it is taken out, so the buffer keeps no shared data bytes it handed
    // over.
    out.push_back(std::exchange(buff_[slot], entry::Entry()));
  }
  return out;
}

std::pair<entry::Entry, bool> EntryBuffer::Pop() {
  core::MutexLock l(mu_);
  std::vector<entry::Entry> one = popLocked(1);
  if (one.empty()) return {entry::Entry(), false};
  return {std::move(one.front()), true};
}

std::vector<entry::Entry> EntryBuffer::PopBlock(uint64_t max) {
  core::MutexLock l(mu_);
  return popLocked(max);
}

std::vector<entry::Entry> EntryBuffer::Drain() {
  core::MutexLock l(mu_);
  return popLocked(ci_.Count());
}

uint64_t EntryBuffer::Count() const {
  core::MutexLock l(mu_);
  return ci_.Count();
}
uint64_t EntryBuffer::Free() const {
  core::MutexLock l(mu_);
  return ci_.Free();
}
uint64_t EntryBuffer::Size() const {
  core::MutexLock l(mu_);
  return ci_.Size();
}

}  // namespace ingest
