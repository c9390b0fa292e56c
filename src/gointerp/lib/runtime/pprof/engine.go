// The engine's part of runtime/pprof: what its natives hand their calls to.
package pprof

import (
	"errors"
	"io"
	"runtime"
	"unsafe"
)

// errCPUProfiling is what StartCPUProfile gives: the interpreter takes no
// CPU samples, and an empty profile would read as an idle program.
var errCPUProfiling = errors.New("cpu profiling is not supported by this engine")

func startCPUProfile(w io.Writer) error { return errCPUProfiling }

// goroutineProfileWithLabels gives the goroutines' stacks; no labels are
// kept per goroutine (those of SetGoroutineLabels and Do hold only for
// the contexts they make), so each stays nil.
func goroutineProfileWithLabels(p []runtime.StackRecord, labels []unsafe.Pointer) (n int, ok bool) {
	return runtime.GoroutineProfile(p)
}

// expandFinalInlineFrame: the interpreter inlines no calls, so a stack is
// complete as it is.
func expandFinalInlineFrame(stk []uintptr) []uintptr { return stk }
