// Package runtime as the interpreter offers it to the standard packages:
// the call stacks of its goroutines as Go reports them, the target, the
// scheduler's few knobs, and the profiling interface, whose records the
// interpreter fills where it knows them (goroutines and their stacks) and
// leaves empty where it keeps nothing of Go's kind (allocations, blocking,
// contention, threads); CPU profiling and execution tracing are not
// offered. GOOS and GOARCH are declared by the engine beside this file.
package runtime

import "internal/itoa"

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
		// A return address (as Callers gives) stands in its call one
		// before; a function's entry (as profiles hold for a made-up
		// frame) at itself.
		pc := ci.callers[0]
		ci.callers = ci.callers[1:]
		f := FuncForPC(pc - 1)
		if f != nil {
			pc--
		} else if f = FuncForPC(pc); f == nil || f.entry != pc {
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
// them (without arguments and offsets), and with all those of every other
// goroutine after it. Goroutines are numbered in the order listed, the
// running one first.
func Stack(buf []byte, all bool) int {
	var stks []goroutineStack
	if all {
		stks = goroutineStacks(1)
	} else {
		pcs := make([]uintptr, 64)
		stks = []goroutineStack{{state: "running", pcs: pcs[:Callers(1, pcs)]}}
	}
	s := ""
	for i, g := range stks {
		if i > 0 {
			s += "\n"
		}
		s += "goroutine " + itoa.Itoa(i+1) + " [" + g.state + "]:\n"
		frames := CallersFrames(g.pcs)
		for {
			f, more := frames.Next()
			if f.Function != "" {
				s += f.Function + "(...)\n\t" + f.File + ":" + itoa.Itoa(f.Line) + "\n"
			}
			if !more {
				break
			}
		}
	}
	return copy(buf, s)
}

// allStacks fills buf with a record of each goroutine, the calling one
// first (without the skip frames above the caller of allStacks): its state
// (0 running, 1 runnable, 2 waiting), the return addresses of its frames
// as Callers gives them, then 0. It gives the number of words all records
// take, more than len(buf) when they did not fit (buf then holds a part).
func allStacks(skip int, buf []uintptr) int

type goroutineStack struct {
	state string
	pcs   []uintptr
}

var goroutineStates = [...]string{"running", "runnable", "waiting"}

// goroutineStacks lists every goroutine's stack, the calling one first
// from skip frames above the caller of goroutineStacks.
func goroutineStacks(skip int) []goroutineStack {
	buf := make([]uintptr, 1024)
	for {
		n := allStacks(skip+1, buf)
		if n <= len(buf) {
			buf = buf[:n]
			break
		}
		buf = make([]uintptr, n+256)
	}
	var stks []goroutineStack
	for len(buf) > 0 {
		g := goroutineStack{state: goroutineStates[buf[0]]}
		i := 1
		for buf[i] != 0 {
			i++
		}
		g.pcs = buf[1:i]
		stks = append(stks, g)
		buf = buf[i+1:]
	}
	return stks
}

// StackRecord is one goroutine's call stack: return addresses, the first
// 0 ending them.
type StackRecord struct {
	Stack0 [32]uintptr
}

// Stack gives the addresses of Stack0 before its first 0.
func (r *StackRecord) Stack() []uintptr {
	for i, v := range r.Stack0 {
		if v == 0 {
			return r.Stack0[0:i]
		}
	}
	return r.Stack0[0:]
}

// GoroutineProfile gives the number of goroutines and, when p has room for
// them all (ok), fills p with their stacks (at most 32 frames each); p is
// left as it was otherwise.
func GoroutineProfile(p []StackRecord) (n int, ok bool) {
	stks := goroutineStacks(1)
	n = len(stks)
	if n > len(p) {
		return n, false
	}
	for i, g := range stks {
		p[i].Stack0 = [32]uintptr{}
		copy(p[i].Stack0[:], g.pcs)
	}
	return n, true
}

// MemProfileRate is kept for programs that set it: the interpreter samples
// no allocations, whatever its value.
var MemProfileRate int = 512 * 1024

// MemProfileRecord is what was allocated and freed from one call stack.
type MemProfileRecord struct {
	AllocBytes, FreeBytes     int64
	AllocObjects, FreeObjects int64
	Stack0                    [32]uintptr
}

// InUseBytes is AllocBytes less FreeBytes.
func (r *MemProfileRecord) InUseBytes() int64 { return r.AllocBytes - r.FreeBytes }

// InUseObjects is AllocObjects less FreeObjects.
func (r *MemProfileRecord) InUseObjects() int64 {
	return r.AllocObjects - r.FreeObjects
}

// Stack gives the addresses of Stack0 before its first 0.
func (r *MemProfileRecord) Stack() []uintptr {
	for i, v := range r.Stack0 {
		if v == 0 {
			return r.Stack0[0:i]
		}
	}
	return r.Stack0[0:]
}

// BlockProfileRecord counts the waits (and their length in cycles) from
// one call stack.
type BlockProfileRecord struct {
	Count  int64
	Cycles int64
	StackRecord
}

// MemProfile: the interpreter keeps no allocation sites, so the profile is
// always empty.
func MemProfile(p []MemProfileRecord, inuseZero bool) (n int, ok bool) { return 0, true }

// BlockProfile: no waits are recorded, so the profile is always empty.
func BlockProfile(p []BlockProfileRecord) (n int, ok bool) { return 0, true }

// MutexProfile: no contention is recorded, so the profile is always empty.
func MutexProfile(p []BlockProfileRecord) (n int, ok bool) { return 0, true }

// ThreadCreateProfile: goroutines are no threads of the system, and the
// profile is always empty.
func ThreadCreateProfile(p []StackRecord) (n int, ok bool) { return 0, true }

var blockProfileRate, mutexProfileFraction int

// SetBlockProfileRate keeps the rate asked; no blocking event is recorded.
func SetBlockProfileRate(rate int) {
	if rate < 0 {
		rate = 0
	}
	blockProfileRate = rate
}

// SetMutexProfileFraction keeps the fraction asked (a negative rate only
// reads it) and gives the previous one; no contention is recorded.
func SetMutexProfileFraction(rate int) int {
	old := mutexProfileFraction
	if rate >= 0 {
		mutexProfileFraction = rate
	}
	return old
}

// SetCPUProfileRate does nothing: the interpreter takes no CPU samples
// (runtime/pprof refuses to start a CPU profile).
func SetCPUProfileRate(hz int) {}

// CPUProfile panics, as Go's does since Go 1.9.
func CPUProfile() []byte {
	panic("CPUProfile no longer available")
}

// plainError is an error of the runtime's own.
type plainError string

func (e plainError) Error() string { return string(e) }

// StartTrace refuses: the interpreter records no execution trace.
func StartTrace() error { return plainError("tracing is not supported by this engine") }

// StopTrace does nothing (no trace is ever started).
func StopTrace() {}

// ReadTrace returns nil: there is no trace to read.
func ReadTrace() []byte { return nil }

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
