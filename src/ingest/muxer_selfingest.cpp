// ingest/muxer_selfingest.cpp: self-ingest, the process's own log lines
// written through the muxer as entries tagged 0xFFFF, and the muxer as a
// relay of the process logger.
//
// The process logger calls WriteLog under its own lock, from any thread,
// the muxer's own threads included. While no connection is live the lines
// wait in a ring (the latest 4096); the next line written while one is live
// takes them along, oldest first. A line never makes one of the muxer's own
// threads wait for room in a queue: that thread may be the one that would
// make the room, so its lines are kept in the ring for later instead.
#include "core/gofmt.h"
#include "ingest/muxer.h"
#include "ingest/muxer_internal.h"

namespace ingest {

namespace muxer_internal {
thread_local bool transportThread = false;
}  // namespace muxer_internal

core::Error IngestMuxer::WriteLog(const core::Time& t, std::span<const uint8_t> line) {
  const std::string_view text =
      core::TrimSpace(std::string_view(reinterpret_cast<const char*>(line.data()), line.size()));
  entry::Entry e;
  e.TS = entry::Timestamp::FromStandard(t);
  e.Tag = entry::OstrelixTagId;
  e.Data = core::Bytes::Copy(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  e.SRC = logSourceOverride_;
  if (queues_->Live() == 0) {
    logbuff_.Add(e);
    return {};
  }
  std::vector<entry::Entry> pending = logbuff_.Drain();
  pending.push_back(std::move(e));
  // A thread of the muxer's own never waits for room: it may be the one
  // that makes it. Its line is kept for the next one instead.
  const core::Duration wait = muxer_internal::transportThread ? 0 : logTimeout_ ? logTimeout_() : timers_.LogTimeout;
  for (size_t i = 0; i < pending.size(); ++i) {
    if (writeEntryImpl(std::make_shared<entry::Entry>(pending[i]), nullptr, core::DeadlineAfter(wait))) {
      logbuff_.AddBlock(std::span(pending).subspan(i));
      break;
    }
  }
  return {};
}

log::Status IngestMuxer::LogKV(log::Level l, int /*depth*/, const log::Msg& m, std::span<const log::KVPair> pairs) {
  if (!lgr_) return {};
  return lgr_->LogKV(l, 4, m, pairs);
}

log::Status IngestMuxer::LogText(log::Level l, int /*depth*/, const log::Msg& m, std::string_view text) {
  if (!lgr_) return {};
  return lgr_->LogText(l, 4, m, text);
}

}  // namespace ingest
