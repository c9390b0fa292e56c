// Package runtime/debug: Go's source, whose hooks into Go's runtime are
// natives here. The interpreter has no collector of Go's kind: the setters
// only keep what they are given (engine.go) and give the previous value,
// from Go's defaults; the statistics read as no collection yet, the
// program carries no build information, and no heap dump is written (the
// descriptor given could be any of the host's).
#include <cstdint>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

// The package's Go half (lib/runtime/debug/engine.go).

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

}  // namespace

native::Package DebugPackage() {
  native::Package p{"runtime/debug",
                    std::string(GoFile("runtime/debug/engine.go")),
                    {
                        {"readGCStats", ReadGCStats, 2, 0},
                        {"freeOSMemory", Nothing, 0, 0},
                        {"setMaxStack", LinkedByName, 1, 1, nullptr, "keepMaxStack"},
                        {"setGCPercent", LinkedByName, 1, 1, nullptr, "keepGCPercent"},
                        {"setPanicOnFault", LinkedByName, 1, 1, nullptr, "keepPanicOnFault"},
                        {"setMaxThreads", LinkedByName, 1, 1, nullptr, "keepMaxThreads"},
                        {"setMemoryLimit", LinkedByName, 1, 1, nullptr, "keepMemoryLimit"},
                        {"modinfo", ModInfo, 0, 3},
                        {"WriteHeapDump", Nothing, 1, 0},
                        {"SetTraceback", Nothing, 3, 0},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
