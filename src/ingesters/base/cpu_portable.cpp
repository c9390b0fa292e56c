// Limiting the process to one processor where the platform offers no
// binding (macOS has only advisory affinity tags): nothing is done.
#include "ingesters/base/base.h"

namespace ingesters::base {

void LimitToOneProcessor() {}

}  // namespace ingesters::base
