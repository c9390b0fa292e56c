// ingest/muxer_state.cpp: the muxer's ingester state and its pushes.
#include <nlohmann/json.hpp>

#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/muxer.h"
#include "ingest/muxer_state.h"

namespace ingest {

// ---- The state book ----------------------------------------------------------------------------------

namespace {

// The depth check runs first, so text it refuses never reaches the parser; `accept` only validates
// and builds no value.
core::Error checkJSON(const std::string& text) {
  if (core::Error err = core::CheckJSONDepth(text)) return err;
  if (!nlohmann::json::accept(text)) return core::Errorf("json: invalid JSON value %q", text);
  return {};
}

}  // namespace

StateBook::StateBook(IngesterState initial, core::Duration pushMax, core::Duration pushEntries)
    : pushMax_(pushMax), pushEntries_(pushEntries), st_(std::move(initial)) {}

void StateBook::SetStart(core::Time start) {
  core::MutexLock lk(mu_);
  start_ = start;
}

// The text is validated before the lock is taken. Nullopt returns with nothing changed and the
// generation left alone. A stored value raises `gen_`, so each relay's next `Take` sees the book
// dirty and pushes.
core::Error StateBook::setRaw(RawJSON IngesterState::*field, std::optional<std::string> json) {
  if (!json) return {};
  if (core::Error err = checkJSON(*json)) return err;
  core::MutexLock lk(mu_);
  st_.*field = std::make_shared<const std::string>(std::move(*json));
  ++gen_;
  return {};
}

core::Error StateBook::SetConfiguration(std::optional<std::string> json) {
  return setRaw(&IngesterState::Configuration, std::move(json));
}

core::Error StateBook::SetMetadata(std::optional<std::string> json) {
  return setRaw(&IngesterState::Metadata, std::move(json));
}

// A name already present is replaced. The generation rises even when the new state equals the old
// one.
void StateBook::RegisterChild(const std::string& name, IngesterState st, core::Time now) {
  st.LastSeen = now;
  core::MutexLock lk(mu_);
  st_.Children[name] = std::move(st);
  ++gen_;
}

// Erasing a name that is not registered still raises the generation and so forces a push.
void StateBook::UnregisterChild(const std::string& name) {
  core::MutexLock lk(mu_);
  st_.Children.erase(name);
  ++gen_;
}

void StateBook::SetTags(std::vector<std::string> tags) {
  core::MutexLock lk(mu_);
  st_.Tags = std::move(tags);
  ++gen_;
}

// The caller must hold `mu_`. Without a disk cache `cacheSize` is empty and never marks the record
// dirty. The values compared here are the ones the last `Take` wrote into `st_`.
bool StateBook::dirtyLocked(uint64_t lastGen, const Live& live) const {
  if (gen_ != lastGen) return true;
  if (live.dropped != st_.Dropped) return true;
  return live.cacheSize && *live.cacheSize != st_.CacheSize;
}

StateBook::Snapshot StateBook::Take(core::Time now, core::Time lastPush, uint64_t lastCount, uint64_t lastGen,
                                    const Live& live) {
  core::MutexLock lk(mu_);
  // A zero `lastPush` always pushes. Otherwise the push is skipped only when all three of these
  // hold: `pushMax` has not passed, nothing is dirty, and either no entries arrived or
  // `pushEntries` has not passed. For example, with `pushMax` 60s and `pushEntries` 5s, new
  // entries at 3s skip, new entries at 6s push, and anything at 61s pushes.
  if (!lastPush.IsZero()) {
    const int64_t gap = now.Sub(lastPush);
    if (gap <= pushMax_ && !dirtyLocked(lastGen, live) && (live.entries == lastCount || gap <= pushEntries_)) {
      return {};
    }
  }
  // The live figures are written into the book itself, so the next `dirtyLocked` compares against
  // what was just reported.
  if (live.cacheSize) st_.CacheSize = *live.cacheSize;
  st_.Uptime = now.Sub(start_);
  st_.Entries = live.entries;
  st_.Size = live.bytes;
  st_.Dropped = live.dropped;
  Snapshot s;
  // The report is a copy, so `Trim` can cut it without touching the book.
  s.st = st_.Copy();
  s.push = true;
  s.gen = gen_;
  return s;
}

// The size is measured again after each step, and the loop stops at the first fit. At most five
// steps run, and later steps never undo earlier ones.
core::Error StateBook::Trim(Snapshot& s, TooLarge* tooLarge) {
  auto [first, err] = s.st.EncodedSize();
  if (err) return err;
  uint32_t size = first;
  // Each step is applied only while the report is still too large.
  for (int step = 0; size > maxStateReportSize && step < 5; ++step) {
    auto& ch = s.st.Children;
    switch (step) {
      case 0:
        trimChildConfigs(ch, 8);
        break;
      case 1:
        s.st.Configuration.reset();
        s.st.Metadata.reset();
        break;
      case 2:
      case 3: {
        const size_t keep = step == 2 ? 64 : 8;
        while (ch.size() > keep) ch.erase(std::prev(ch.end()));
        break;
      }
      default:
        ch.clear();
        break;
    }
    auto [n, serr] = s.st.EncodedSize();
    if (serr) return serr;
    size = n;
  }
  if (size <= maxStateReportSize) return {};
  // `tooLarge` is filled only when the size check finally fails. An encoding error returns earlier
  // and leaves it untouched.
  if (tooLarge != nullptr) *tooLarge = TooLarge{first, size};
  return core::Errorf("failed to send ingester state, too large: post trim %d > %d", size, maxStateReportSize);
}

// ---- The muxer's state ---------------------------------------------------------------------------------

core::Error IngestMuxer::SetRawConfiguration(std::optional<std::string> json) {
  return stateBook_->SetConfiguration(std::move(json));
}

core::Error IngestMuxer::SetMetadata(std::optional<std::string> json) {
  return stateBook_->SetMetadata(std::move(json));
}

void IngestMuxer::RegisterChild(const std::string& name, IngesterState st) {
  stateBook_->RegisterChild(name, std::move(st), core::Time::Now());
}

void IngestMuxer::UnregisterChild(const std::string& name) { stateBook_->UnregisterChild(name); }

// The counters are read one by one, not as one consistent snapshot. A report that is not due is
// returned with `push` false and no error.
core::Result<StateBook::Snapshot> IngestMuxer::StateReport(core::Time lastPush, uint64_t lastCount, uint64_t lastGen) {
  StateBook::Live live;
  live.entries = entryCount_.load();
  live.bytes = byteCount_.load();
  live.cacheSize = queues_->DiskBytes();
  live.dropped = droppedCount_.load();
  StateBook::Snapshot s = stateBook_->Take(core::Time::Now(), lastPush, lastCount, lastGen, live);
  if (!s.push) return {std::move(s), {}};
  StateBook::TooLarge sizes;
  core::Error err = StateBook::Trim(s, &sizes);
  // `original` stays zero unless trimming gave up on size, so encoding errors are returned without
  // this log line.
  if (sizes.original != 0) {
    lgr_->LogKV(
        log::Level::ERROR, 4, "Failed to send ingester state, too large",
        std::vector<log::KVPair>{log::KV("original-size", sizes.original), log::KV("post-trim-size", sizes.trimmed)});
  }
  return {std::move(s), err};
}

}  // namespace ingest
