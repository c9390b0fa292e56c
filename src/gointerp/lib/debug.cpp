// Package runtime/debug: Go's source, whose hooks into Go's runtime are
// natives here. The interpreter has no collector of Go's kind and no
// settings for it: the setters change nothing and report Go's defaults as
// the previous values, the statistics read as no collection yet, and the
// program carries no build information.
#include <cstdint>
#include <limits>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// readGCStats(*[]time.Duration): no pauses, then the last collection's
// time, the number of collections and the total pause, all 0.
void ReadGCStats(Task*, Slot* a, Slot*, const void*) {
  auto* s = static_cast<Slot*>(a[0].p);
  if (s == nullptr || s[2].u < 3) return;
  auto* data = static_cast<Slot*>(s[0].p);
  for (int i = 0; i < 3; ++i) data[i].i = 0;
  s[1].u = 3;
}

void ModInfo(Task* t, Slot*, Slot* r, const void*) { SetStr(t, r, ""); }
void GCPercent(Task*, Slot*, Slot* r, const void*) { r[0].i = 100; }
void MaxStack(Task*, Slot*, Slot* r, const void*) { r[0].i = 1000000000; }
void MaxThreads(Task*, Slot*, Slot* r, const void*) { r[0].i = 10000; }
void PanicOnFault(Task*, Slot*, Slot* r, const void*) { r[0].u = 0; }
void MemoryLimit(Task*, Slot*, Slot* r, const void*) { r[0].i = std::numeric_limits<int64_t>::max(); }

}  // namespace

native::Package DebugPackage() {
  native::Package p{"runtime/debug",
                    "",
                    {
                        {"readGCStats", ReadGCStats, 2, 0},
                        {"freeOSMemory", Nothing, 0, 0},
                        {"setMaxStack", MaxStack, 1, 1},
                        {"setGCPercent", GCPercent, 1, 1},
                        {"setPanicOnFault", PanicOnFault, 1, 1},
                        {"setMaxThreads", MaxThreads, 1, 1},
                        {"setMemoryLimit", MemoryLimit, 1, 1},
                        {"modinfo", ModInfo, 0, 3},
                        {"WriteHeapDump", Nothing, 1, 0},
                        {"SetTraceback", Nothing, 3, 0},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
