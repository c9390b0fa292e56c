// Packages runtime/pprof, runtime/trace and internal/abi: Go's source, with
// natives for what they take from Go's runtime. The profiles that the
// runtime package fills (goroutines) are real; those it keeps empty
// (heap, allocations, blocking, contention, threads) are written as empty
// profiles; a CPU profile is refused ("cpu profiling is not supported by
// this engine") and so is an execution trace (runtime.StartTrace). Profile
// labels are not kept per goroutine.
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"

// The Go half of runtime/pprof (lib/runtime/pprof/engine.go).

namespace gointerp::lib {

namespace {

using runtime::Slot;
using runtime::Task;

// readProfile() (data []uint64, tags []unsafe.Pointer, eof bool): no CPU
// samples are ever taken, so the log has ended.
void ReadProfile(Task*, Slot*, Slot* r, const void*) {
  for (int i = 0; i < 8; ++i) r[i].u = 0;
  r[8].u = 1;
}

// Cycles of the (empty) blocking and contention profiles count as
// nanoseconds.
void CyclesPerSecond(Task*, Slot*, Slot* r, const void*) { r[0].i = 1000000000; }

void NoLabel(Task*, Slot*, Slot* r, const void*) { r[0].u = 0; }

// FuncPCABI0 / FuncPCABIInternal(f any) uintptr: the entry of the function
// a func value holds (0 for nil), as runtime.FuncForPC finds it.
void FuncPC(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = 0;
  auto* clo = static_cast<runtime::Object*>(a[1].p);
  if (clo == nullptr) return;
  const auto* fn = static_cast<const runtime::Func*>(clo->slots()[0].cp);
  if (fn == nullptr) return;
  r[0].u = fn->code.empty() ? reinterpret_cast<uintptr_t>(fn) : reinterpret_cast<uintptr_t>(fn->code.data());
}

}  // namespace

native::Package PprofPackage() {
  native::Package p{
      "runtime/pprof",
      std::string(GoFile("runtime/pprof/engine.go")),
      {
          {"StartCPUProfile", LinkedByName, 2, 2, nullptr, "startCPUProfile"},
          {"runtime_goroutineProfileWithLabels", LinkedByName, 8, 2, nullptr, "goroutineProfileWithLabels"},
          {"runtime_expandFinalInlineFrame", LinkedByName, 4, 4, nullptr, "expandFinalInlineFrame"},
          {"readProfile", ReadProfile, 0, 9},
          {"runtime_cyclesPerSecond", CyclesPerSecond, 0, 1},
          {"runtime_setProfLabel", Nothing, 1, 0},
          {"runtime_getProfLabel", NoLabel, 0, 1},
      }};
  p.goSource = true;
  return p;
}

native::Package TracePackage() {
  native::Package p{"runtime/trace",
                    "",
                    {
                        {"userTaskCreate", Nothing, 5, 0},
                        {"userTaskEnd", Nothing, 1, 0},
                        {"userRegion", Nothing, 5, 0},
                        {"userLog", Nothing, 7, 0},
                    }};
  p.goSource = true;
  return p;
}

native::Package AbiPackage() {
  native::Package p{"internal/abi",
                    "",
                    {
                        {"FuncPCABI0", FuncPC, 2, 1},
                        {"FuncPCABIInternal", FuncPC, 2, 1},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
