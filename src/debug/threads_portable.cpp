// The thread list of the debug dump where the platform offers no portable
// way to list a process's threads.
#include "debug/dump_internal.h"

namespace debug::internal {

const char* StateWord(char) noexcept { return "unknown"; }

std::vector<ThreadInfo> ListThreads() { return {}; }

std::string ThreadLine(const ThreadInfo& t) { return "tid " + std::to_string(t.tid) + " \"" + t.name + "\""; }

std::string ThreadList(const std::vector<ThreadInfo>&) {
  return "  (the thread list is not available on this platform)\n";
}

}  // namespace debug::internal
