// ingest/muxer_internal.h: helpers shared by the muxer's source files.
#pragma once

#include <utility>
#include <vector>

#include "ingest/muxer.h"
#include "ingesters/version/version.h"

namespace ingest::muxer_internal {

// True on the muxer's own connection and relay threads. Self-ingest never
// waits for room in a queue on such a thread: the thread may be the one that
// would make the room.
extern thread_local bool transportThread;

}  // namespace ingest::muxer_internal

namespace ingest {

// One line about destination `t`, with the ingester's name, (optionally) the
// version and UUID, then `ps`.
template <class... Ps>
void IngestMuxer::logDest(log::Level l, const Target& t, bool withVersion, log::Msg m, Ps&&... ps) {
  std::vector<log::KVPair> pairs;
  pairs.reserve(4 + sizeof...(Ps));
  pairs.push_back(log::KV("indexer", t.Address));
  pairs.push_back(log::KV("ingester", name_));
  if (withVersion) pairs.push_back(log::KV("version", ingesters::version::GetVersion()));
  pairs.push_back(log::KV("ingesteruuid", uuid_));
  (pairs.push_back(log::KVPair(std::forward<Ps>(ps))), ...);
  (void)lgr_->LogKV(l, 4, m, pairs);  // a failed log line changes nothing here
}

}  // namespace ingest
