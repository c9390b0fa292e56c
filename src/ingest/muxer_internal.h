// ingest/muxer_internal.h: helpers shared by the muxer's source files.
#pragma once

#include <string>
#include <string_view>

namespace ingest::muxer_internal {

// True on the muxer's own connection, relay and cache threads. Self-ingest
// never waits for room in a queue on such a thread: the thread may be the
// one that would make the room.
extern thread_local bool transportThread;

inline std::string joinPath(const std::string& dir, std::string_view name) {
  if (dir.empty() || dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

}  // namespace ingest::muxer_internal
