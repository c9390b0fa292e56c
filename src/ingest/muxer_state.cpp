// ingest/muxer_state.cpp: the muxer's ingester state and its pushes, and
// self-ingest of the process's own log lines.
#include <nlohmann/json.hpp>

#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/muxer.h"
#include "ingest/muxer_internal.h"

namespace ingest {

// ---- State setters ----------------------------------------------------------------------------------

namespace {

core::Error checkJSON(const std::string& text) {
  if (core::Error err = core::CheckJSONDepth(text)) return err;
  if (!nlohmann::json::accept(text)) return core::Errorf("json: invalid JSON value %q", text);
  return {};
}

}  // namespace

void IngestMuxer::bumpState() { ++stateGen_; }

core::Error IngestMuxer::setRawState(RawJSON IngesterState::*field, std::optional<std::string> json) {
  if (!json) return {};
  if (core::Error err = checkJSON(*json)) return err;
  std::unique_lock lk(mtx_);
  ingesterState_.*field = std::make_shared<const std::string>(std::move(*json));
  bumpState();
  return {};
}

core::Error IngestMuxer::SetRawConfiguration(std::optional<std::string> json) {
  return setRawState(&IngesterState::Configuration, std::move(json));
}

core::Error IngestMuxer::SetMetadata(std::optional<std::string> json) {
  return setRawState(&IngesterState::Metadata, std::move(json));
}

void IngestMuxer::RegisterChild(const std::string& name, IngesterState st) {
  st.LastSeen = core::Time::Now();
  std::unique_lock lk(mtx_);
  ingesterState_.Children[name] = std::move(st);
  bumpState();
}

void IngestMuxer::UnregisterChild(const std::string& name) {
  std::unique_lock lk(mtx_);
  ingesterState_.Children.erase(name);
  bumpState();
}

// ---- Pushes --------------------------------------------------------------------------------------------

// Changed since the relay's last push (generation `lastGen`): a new tag, an
// explicit change, or a different amount on disk.
bool IngestMuxer::ingesterStateDirty(uint64_t lastGen) const {
  std::shared_lock lk(mtx_);
  if (tags_.size() != ingesterState_.Tags.size() || stateGen_ != lastGen) return true;
  if (cacheEnabled_) {
    const auto onDisk = static_cast<uint64_t>(cache_->Size() + bcache_->Size());
    if (onDisk != ingesterState_.CacheSize) return true;
  }
  return false;
}

IngestMuxer::stateSnapshot IngestMuxer::getIngesterState(core::Time lastPush, uint64_t lastCount, uint64_t lastGen) {
  const core::Time now = core::Time::Now();
  if (!lastPush.IsZero()) {
    const int64_t gap = now.Sub(lastPush);
    if (gap <= timers_.StatePushMax && !ingesterStateDirty(lastGen) &&
        (entryCount_.load() == lastCount || gap <= timers_.StatePushEntries)) {
      return {};
    }
  }
  std::unique_lock lk(mtx_);
  if (cacheEnabled_) ingesterState_.CacheSize = static_cast<uint64_t>(cache_->Size() + bcache_->Size());
  ingesterState_.Uptime = now.Sub(start_);
  ingesterState_.Tags = tags_;
  ingesterState_.Entries = entryCount_.load();
  ingesterState_.Size = byteCount_.load();
  stateSnapshot s;
  s.st = ingesterState_.Copy();
  s.push = true;
  s.gen = stateGen_;
  return s;
}

core::Result<IngestMuxer::stateSnapshot> IngestMuxer::getTrimmedState(core::Time lastPush, uint64_t lastCount,
                                                                       uint64_t lastGen) {
  stateSnapshot s = getIngesterState(lastPush, lastCount, lastGen);
  if (!s.push) return {std::move(s), {}};
  auto [first, err] = s.st.EncodedSize();
  if (err) return {std::move(s), err};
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
    if (serr) return {std::move(s), serr};
    size = n;
  }
  if (size > maxStateReportSize) {
    (void)lgr_->LogKV(log::Level::ERROR, 4, "Failed to send ingester state, too large",
                      std::vector<log::KVPair>{log::KV("original-size", first), log::KV("post-trim-size", size)});
    return {std::move(s), core::Errorf("failed to send ingester state, too large: post trim %d > %d", size,
                                       maxStateReportSize)};
  }
  return {std::move(s), {}};
}

// ---- Self-ingest -----------------------------------------------------------------------------------------

core::Error IngestMuxer::WriteLog(const core::Time& t, std::span<const uint8_t> line) {
  const std::string_view text = core::TrimSpace(
      std::string_view(reinterpret_cast<const char*>(line.data()), line.size()));
  entry::Entry e;
  e.TS = entry::Timestamp::FromStandard(t);
  e.Tag = entry::OstrelixTagId;
  e.Data = core::Bytes::Copy(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  e.SRC = logSourceOverride_;
  if (connHot_.load() == 0) {
    logbuff_.Add(e);
    return {};
  }
  std::vector<entry::Entry> pending = logbuff_.Drain();
  pending.push_back(std::move(e));
  // A thread of the muxer's own never waits for room: it may be the one
  // that makes it. Its line is kept for the next one instead.
  const core::Duration wait = muxer_internal::transportThread ? 0 : logTimeout.load();
  for (size_t i = 0; i < pending.size(); ++i) {
    if (writeEntryImpl(std::make_shared<entry::Entry>(pending[i]), nullptr, core::DeadlineAfter(wait))) {
      logbuff_.AddBlock(std::span(pending).subspan(i));
      break;
    }
  }
  return {};
}

core::Error IngestMuxer::LogKV(log::Level l, int /*depth*/, const log::Msg& m, std::span<const log::KVPair> pairs) {
  if (!lgr_) return {};
  return lgr_->LogKV(l, 4, m, pairs);
}

core::Error IngestMuxer::LogText(log::Level l, int /*depth*/, const log::Msg& m, std::string_view text) {
  if (!lgr_) return {};
  return lgr_->LogText(l, 4, m, text);
}

}  // namespace ingest
