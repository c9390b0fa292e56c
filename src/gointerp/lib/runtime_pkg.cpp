// Package runtime: the interface of the run-time panics' errors; the call
// stack as Go reports it (Caller, Callers, FuncForPC, Stack: the frames of
// the running task, with the file and line the compiler recorded for each
// call); the target, the scheduler's few knobs, and memory statistics.
// The run-time panics' types (index and slice bounds, division by zero, nil
// dereference, failed type assertion, ...) are the interpreter's own, with
// RuntimeError methods.
//
// A program counter is the address of an instruction of a function's code:
// for a frame that called another, the instruction after the call (Callers
// gives these, as Go gives return addresses; one less falls in the call
// itself). A native function's frames stand at the address of its Func.
#include <algorithm>
#include <thread>
#include <vector>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

// The package's Go half (lib/runtime/runtime.go).

namespace gointerp::lib {

namespace {

using runtime::Func;
using CallInfo = runtime::Task::CallInfo;

// The program counter of a native frame, or of a frame of `fn` resuming
// at `ret`.
uintptr_t FramePC(const Func* fn, const runtime::Instr* ret) {
  if (fn->native != nullptr || fn->code.empty()) return reinterpret_cast<uintptr_t>(fn) + 1;
  return reinterpret_cast<uintptr_t>(ret);
}

// Gives `emit` the return address of each frame of `t` below frame `top`
// (the frame `top` resumes into first) until it answers false. Frame c - 1
// resumes at c->ret. Wrappers (defer thunks, method value and interface
// wrappers) do not count, as in Go.
template <class Emit>
void WalkCallers(const Task* t, const CallInfo* top, Emit&& emit) {
  for (const CallInfo* c = top; c - 1 > t->bottom(); --c) {
    const Func* fn = (c - 1)->fn;
    if (fn->wrapper) continue;
    if (!emit(FramePC(fn, c->ret))) return;
  }
}

void CallerPC(Task* t, Slot* a, Slot* r, const void*) {
  r[0].u = 0;
  int64_t skip = a[0].i;
  if (skip < 0) return;
  // The function calling this native is the first.
  WalkCallers(t, t->ci, [&](uintptr_t pc) {
    if (skip-- > 0) return true;
    r[0].u = pc;
    return false;
  });
}

// A program counter in the first line of `fn` (where a goroutine that has
// not run yet stands; a task's top frame, whose instruction is not kept).
uintptr_t StartPC(const Func* fn) {
  if (fn->native != nullptr || fn->code.empty()) return reinterpret_cast<uintptr_t>(fn) + 1;
  const uint32_t first = fn->lines.empty() ? 0 : fn->lines.front().first;
  return reinterpret_cast<uintptr_t>(fn->code.data() + first) + 1;
}

// allStacks(skip int, buf []uintptr) int: a record per goroutine (state,
// return addresses, 0), the calling task first. The other tasks stand
// still while the caller holds the program's lock; where one stopped in
// its top frame is not kept, so that frame is given by its first line.
void AllStacks(Task* t, Slot* a, Slot* r, const void*) {
  int64_t skip = a[0].i;
  std::vector<uintptr_t> out;
  out.push_back(0);  // running
  WalkCallers(t, t->ci, [&](uintptr_t pc) {
    if (skip-- <= 0) out.push_back(pc);
    return true;
  });
  out.push_back(0);
  for (const auto& [o, start, parked] : t->sched.Tasks()) {
    if (o == t) continue;
    out.push_back(parked ? 2 : 1);  // waiting, runnable
    if (o->ci > o->bottom()) {
      if (!o->ci->fn->wrapper) out.push_back(StartPC(o->ci->fn));
    } else if (start != nullptr && !start->wrapper) {
      // (A go statement's thunk, binding a call's arguments, is no frame.)
      out.push_back(StartPC(start));
    }
    WalkCallers(o, o->ci, [&](uintptr_t pc) {
      out.push_back(pc);
      return true;
    });
    out.push_back(0);
  }
  auto* buf = static_cast<Slot*>(a[1].p);
  const size_t room = std::min<size_t>(a[2].u, out.size());
  for (size_t i = 0; i < room; ++i) buf[i].u = out[i];
  r[0].i = static_cast<int64_t>(out.size());
}

void FuncName(Task* t, Slot* a, Slot* r, const void*) {
  const Func* fn = t->prog.FuncAt(a[0].u);
  SetStr(t, r, fn != nullptr ? std::string_view(fn->name) : std::string_view());
}

void FuncEntry(Task* t, Slot* a, Slot* r, const void*) {
  const Func* fn = t->prog.FuncAt(a[0].u);
  r[0].u = fn == nullptr      ? 0
           : fn->code.empty() ? reinterpret_cast<uintptr_t>(fn)
                              : reinterpret_cast<uintptr_t>(fn->code.data());
}

void FuncFileLine(Task* t, Slot* a, Slot* r, const void*) {
  const uintptr_t pc = a[0].u;
  const Func* fn = t->prog.FuncAt(pc);
  if (fn == nullptr) {
    SetStr(t, r, "?");
    r[3].i = 0;
    return;
  }
  SetStr(t, r, fn->file.empty() ? std::string_view("?") : std::string_view(fn->file));
  r[3].i =
      fn->code.empty() ? 0 : fn->LineAt((pc - reinterpret_cast<uintptr_t>(fn->code.data())) / sizeof(runtime::Instr));
}

void NumCPU(Task*, Slot*, Slot* r, const void*) { r[0].i = std::max(1u, std::thread::hardware_concurrency()); }

void NumGoroutine(Task* t, Slot*, Slot* r, const void*) { r[0].i = 1 + static_cast<int64_t>(t->sched.Goroutines()); }

void Gosched(Task* t, Slot*, Slot*, const void*) { t->sched.YieldNow(t); }

// The target: the host's system; the interpreter's processor is a plain
// amd64 one whatever the host (as the source packages are built for).
#ifdef __APPLE__
constexpr std::string_view kTargetDecls = "\nconst GOOS = \"darwin\"\nconst GOARCH = \"amd64\"\n";
#else
constexpr std::string_view kTargetDecls = "\nconst GOOS = \"linux\"\nconst GOARCH = \"amd64\"\n";
#endif

void Goroot(Task* t, Slot*, Slot* res, const void*) {
  const char* v = std::getenv("GOROOT");
  SetStr(t, res, v != nullptr ? v : "");
}

}  // namespace

native::Package RuntimePackage() {
  return {"runtime",
          std::string(GoFile("runtime/runtime.go")).append(kTargetDecls),
          {
              {"allStacks", AllStacks, 5, 1},
              {"callerPC", CallerPC, 1, 1},
              {"funcName", FuncName, 1, 3},
              {"funcEntry", FuncEntry, 1, 1},
              {"funcFileLine", FuncFileLine, 1, 4},
              {"NumCPU", NumCPU, 0, 1},
              {"GOROOT", Goroot, 0, 3},
              {"NumGoroutine", NumGoroutine, 0, 1},
              {"Gosched", Gosched, 0, 0},
          }};
}

}  // namespace gointerp::lib
