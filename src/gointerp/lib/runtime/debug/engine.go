// The engine's part of runtime/debug: the interpreter has no collector of
// Go's kind, so the settings a program makes are only kept, to be given
// back as the previous value by the next call, starting from Go's
// defaults.
package debug

import "math"

var (
	gcPercent    int32 = 100
	maxStack           = 1000000000
	maxThreads         = 10000
	panicOnFault bool
	memoryLimit  int64 = math.MaxInt64
)

// A negative percentage turns the collector off, kept as -1.
func keepGCPercent(in int32) int32 {
	out := gcPercent
	if in < 0 {
		in = -1
	}
	gcPercent = in
	return out
}

func keepMaxStack(in int) int {
	out := maxStack
	maxStack = in
	return out
}

func keepMaxThreads(in int) int {
	out := maxThreads
	maxThreads = in
	return out
}

func keepPanicOnFault(in bool) bool {
	out := panicOnFault
	panicOnFault = in
	return out
}

// A negative limit only reads the setting.
func keepMemoryLimit(in int64) int64 {
	out := memoryLimit
	if in >= 0 {
		memoryLimit = in
	}
	return out
}
