// Package internal/cpu (imported by Go's own source of the standard
// packages): Go's source, built for amd64 on every host, whose processor
// queries are natives that report a processor with no optional features,
// the baseline that the portable code assumes.
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

void Cpuid(Task*, Slot*, Slot* r, const void*) {
  for (int i = 0; i < 4; ++i) r[i].u = 0;
}
void Xgetbv(Task*, Slot*, Slot* r, const void*) { r[0].u = r[1].u = 0; }
void GOAMD64Level(Task*, Slot*, Slot* r, const void*) { r[0].i = 1; }

}  // namespace

native::Package CpuPackage() {
  native::Package p{"internal/cpu",
                    "",
                    {
                        {"cpuid", Cpuid, 2, 4},
                        {"getGOAMD64level", GOAMD64Level, 0, 1},
                        {"xgetbv", Xgetbv, 0, 2},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
