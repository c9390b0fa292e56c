// ingest/muxer_internal.h: helpers shared by the muxer's source files.
#pragma once

#include <atomic>

#include "core/duration.h"

namespace ingest::muxer_internal {

// True on the muxer's own connection and relay threads. Self-ingest never
// waits for room in a queue on such a thread: the thread may be the one that
// would make the room.
extern thread_local bool transportThread;

inline core::Duration load(const std::atomic<core::Duration>& v) { return v.load(std::memory_order_relaxed); }

}  // namespace ingest::muxer_internal
