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
#include <thread>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kRuntimeSource = R"(package runtime

type Error interface {
	error
	RuntimeError()
}

const Compiler = "gc"

// SetFinalizer does nothing: the interpreter's heap frees a value when its
// last reference goes, without finalizers.
func SetFinalizer(obj any, finalizer any) {}

func KeepAlive(x any) {}
func GC()             {}
func LockOSThread()   {}
func UnlockOSThread() {}
func NumCgoCall() int64 { return 0 }
func Version() string   { return "go1.19" }

// GOMAXPROCS reports the number of CPUs (the interpreter's own setting,
// which a program does not change).
func GOMAXPROCS(n int) int { return NumCPU() }

func NumCPU() int

// GOROOT is the GOROOT environment variable, or "" when it is not set: the
// standard packages are built into the interpreter, not read from a Go
// tree it would know of.
func GOROOT() string
func NumGoroutine() int
func Gosched()

// The return address of the frame skip levels above the function calling
// callerPC (0: that function itself), or 0 past the last frame.
func callerPC(skip int) uintptr

// What the code at pc belongs to: its function's name ("" when no
// function holds pc), its entry, and the source position of pc.
func funcName(pc uintptr) string
func funcEntry(pc uintptr) uintptr
func funcFileLine(pc uintptr) (file string, line int)

func Caller(skip int) (pc uintptr, file string, line int, ok bool) {
	rpc := callerPC(skip + 1)
	if rpc == 0 {
		return 0, "", 0, false
	}
	pc = rpc - 1
	file, line = funcFileLine(pc)
	return pc, file, line, true
}

func Callers(skip int, pc []uintptr) int {
	n := 0
	for n < len(pc) {
		p := callerPC(skip + n)
		if p == 0 {
			break
		}
		pc[n] = p
		n++
	}
	return n
}

type Frame struct {
	PC       uintptr
	Func     *Func
	Function string
	File     string
	Line     int
	Entry    uintptr
}

type Frames struct {
	callers []uintptr
}

func CallersFrames(callers []uintptr) *Frames { return &Frames{callers: callers} }

func (ci *Frames) Next() (frame Frame, more bool) {
	for len(ci.callers) > 0 {
		pc := ci.callers[0] - 1
		ci.callers = ci.callers[1:]
		f := FuncForPC(pc)
		if f == nil {
			continue
		}
		frame.PC = pc
		frame.Func = f
		frame.Function = f.name
		frame.Entry = f.entry
		frame.File, frame.Line = funcFileLine(pc)
		break
	}
	return frame, len(ci.callers) > 0
}

type Func struct {
	name  string
	entry uintptr
}

func FuncForPC(pc uintptr) *Func {
	name := funcName(pc)
	if name == "" {
		return nil
	}
	return &Func{name: name, entry: funcEntry(pc)}
}

func (f *Func) Name() string {
	if f == nil {
		return ""
	}
	return f.name
}

func (f *Func) Entry() uintptr {
	if f == nil {
		return 0
	}
	return f.entry
}

func (f *Func) FileLine(pc uintptr) (file string, line int) {
	if f == nil {
		return "?", 0
	}
	return funcFileLine(pc)
}

// Stack writes the running goroutine's frames as Go's traceback prints
// them (without arguments and offsets); all is not honoured.
func Stack(buf []byte, all bool) int {
	s := "goroutine 1 [running]:\n"
	pcs := make([]uintptr, 64)
	frames := CallersFrames(pcs[:Callers(1, pcs)])
	for {
		f, more := frames.Next()
		if f.Function != "" {
			s += f.Function + "(...)\n\t" + f.File + ":" + itoa(f.Line) + "\n"
		}
		if !more {
			break
		}
	}
	return copy(buf, s)
}

func itoa(n int) string {
	if n == 0 {
		return "0"
	}
	var b [20]byte
	i := len(b)
	neg := n < 0
	if neg {
		n = -n
	}
	for n > 0 {
		i--
		b[i] = byte('0' + n%10)
		n /= 10
	}
	if neg {
		i--
		b[i] = '-'
	}
	return string(b[i:])
}

// Memory statistics: the interpreter keeps none of Go's collector; every
// figure reads 0.
type MemStats struct {
	Alloc         uint64
	TotalAlloc    uint64
	Sys           uint64
	Lookups       uint64
	Mallocs       uint64
	Frees         uint64
	HeapAlloc     uint64
	HeapSys       uint64
	HeapIdle      uint64
	HeapInuse     uint64
	HeapReleased  uint64
	HeapObjects   uint64
	StackInuse    uint64
	StackSys      uint64
	MSpanInuse    uint64
	MSpanSys      uint64
	MCacheInuse   uint64
	MCacheSys     uint64
	BuckHashSys   uint64
	GCSys         uint64
	OtherSys      uint64
	NextGC        uint64
	LastGC        uint64
	PauseTotalNs  uint64
	PauseNs       [256]uint64
	PauseEnd      [256]uint64
	NumGC         uint32
	NumForcedGC   uint32
	GCCPUFraction float64
	EnableGC      bool
	DebugGC       bool
	BySize        [61]struct {
		Size    uint32
		Mallocs uint64
		Frees   uint64
	}
}

func ReadMemStats(m *MemStats) {
	*m = MemStats{EnableGC: true}
}
)";

using runtime::Func;
using CallInfo = runtime::Task::CallInfo;

void CallerPC(Task* t, Slot* a, Slot* r, const void*) {
  r[0].u = 0;
  int64_t skip = a[0].i;
  if (skip < 0) return;
  // Frame c - 1 resumes at c->ret; the function calling this native is the
  // first. Wrappers (defer thunks, method value and interface wrappers) do
  // not count, as in Go.
  for (const CallInfo* c = t->ci; c - 1 > t->bottom(); --c) {
    const Func* fn = (c - 1)->fn;
    if (fn->wrapper) continue;
    if (skip-- > 0) continue;
    if (fn->native != nullptr || fn->code.empty()) {
      r[0].u = reinterpret_cast<uintptr_t>(fn) + 1;
    } else {
      r[0].u = reinterpret_cast<uintptr_t>(c->ret);
    }
    return;
  }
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
          std::string(kRuntimeSource).append(kTargetDecls),
          {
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
