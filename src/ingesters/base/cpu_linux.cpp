// Limiting the process to one processor on Linux: the calling thread is
// bound to the processor it runs on, and threads it starts inherit that.
#include <sched.h>

#include "ingesters/base/base.h"

namespace ingesters::base {

void LimitToOneProcessor() {
  const int cpu = ::sched_getcpu();
  if (cpu < 0) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  // Where the binding is refused the process simply keeps all processors.
  (void)::sched_setaffinity(0, sizeof set, &set);
}

}  // namespace ingesters::base
