// The thread list of the debug dump where the platform offers no portable
// way to list a process's threads.
#include "debug/dump_internal.h"

namespace debug::internal {

std::string ThreadList() { return "  (the thread list is not available on this platform)\n"; }

}  // namespace debug::internal
