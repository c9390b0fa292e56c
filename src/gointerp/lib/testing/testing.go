// Package testing runs the Test, Example and Benchmark functions of a
// package's test files under gointerp's test runner (tools/gotest). It is
// the runner's alone: plugin programs cannot import it.
//
// Each top-level test runs in a call of its own whose panics are recovered.
// FailNow and SkipNow end a test by panicking with a value of their own
// (the deferred calls of the test run, as they do under Goexit). Parallel
// tests and subtests run one after the other. Benchmarks and fuzz targets
// are compiled, never run. The runner reads what happens from lines
// written with the print builtin, each starting with "\x01gotest ".
package testing

import (
	"fmt"
	"os"
	"strings"
	"time"
)

func mkdirTemp(pattern string) string
func removeAll(path string)
func startIndex() int

// The tables the runner's generated main hands to MainStart.
type InternalTest struct {
	Name string
	F    func(*T)
}

type InternalExample struct {
	Name      string
	F         func()
	Output    string
	Unordered bool
}

type InternalBenchmark struct {
	Name string
	F    func(b *B)
}

type InternalFuzzTarget struct {
	Name string
	Fn   func(f *F)
}

func Short() bool       { return true }
func Verbose() bool     { return false }
func CoverMode() string { return "" }
func Coverage() float64 { return 0 }
func Testing() bool     { return true }
func Init()             {}

// AllocsPerRun calls f once and reports no allocation: the interpreter
// does not count them.
func AllocsPerRun(runs int, f func()) float64 {
	f()
	return 0
}

type TB interface {
	Cleanup(func())
	Error(args ...any)
	Errorf(format string, args ...any)
	Fail()
	FailNow()
	Failed() bool
	Fatal(args ...any)
	Fatalf(format string, args ...any)
	Helper()
	Log(args ...any)
	Logf(format string, args ...any)
	Name() string
	Setenv(key, value string)
	Skip(args ...any)
	SkipNow()
	Skipf(format string, args ...any)
	Skipped() bool
	TempDir() string
	private()
}

// The values FailNow and SkipNow panic with.
type stopSignal struct{ skip bool }

type common struct {
	name     string
	failed   bool
	skipped  bool
	reason   string // the first failure's first line
	logs     []string
	cleanups []func()
	parent   *common
}

func (c *common) private() {}

func (c *common) Name() string { return c.name }
func (c *common) Helper()      {}

func (c *common) fail(msg string) {
	for p := c; p != nil; p = p.parent {
		p.failed = true
	}
	if msg == "" {
		msg = "failed"
	}
	line := msg
	if i := strings.IndexByte(line, '\n'); i >= 0 {
		line = line[:i]
	}
	// The top-level test's reason names the subtest it comes from.
	for p := c; p != nil; p = p.parent {
		if p.reason == "" {
			if p != c && strings.HasPrefix(c.name, p.name+"/") {
				p.reason = c.name[len(p.name)+1:] + ": " + line
			} else {
				p.reason = line
			}
		}
	}
	c.logs = append(c.logs, msg)
}

func (c *common) Fail()         { c.fail("") }
func (c *common) Failed() bool  { return c.failed }
func (c *common) Skipped() bool { return c.skipped }
func (c *common) FailNow() {
	c.Fail()
	panic(stopSignal{})
}

func (c *common) Log(args ...any) { c.logs = append(c.logs, fmt.Sprintln(args...)) }
func (c *common) Logf(format string, args ...any) {
	c.logs = append(c.logs, fmt.Sprintf(format, args...))
}

func (c *common) Error(args ...any) { c.fail(strings.TrimSuffix(fmt.Sprintln(args...), "\n")) }
func (c *common) Errorf(format string, args ...any) {
	c.fail(fmt.Sprintf(format, args...))
}
func (c *common) Fatal(args ...any) {
	c.Error(args...)
	panic(stopSignal{})
}
func (c *common) Fatalf(format string, args ...any) {
	c.Errorf(format, args...)
	panic(stopSignal{})
}

func (c *common) SkipNow() {
	c.skipped = true
	panic(stopSignal{skip: true})
}
func (c *common) Skip(args ...any) {
	c.Log(args...)
	c.SkipNow()
}
func (c *common) Skipf(format string, args ...any) {
	c.Logf(format, args...)
	c.SkipNow()
}

func (c *common) Cleanup(f func()) { c.cleanups = append(c.cleanups, f) }

// TempDir makes a new directory for each call, removed when the test
// ends.
func (c *common) TempDir() string {
	pattern := strings.Map(func(r rune) rune {
		if r == '/' || r == '\\' || r == ':' || r == ' ' {
			return '_'
		}
		return r
	}, c.name)
	if len(pattern) > 64 {
		pattern = pattern[:64]
	}
	dir := mkdirTemp(pattern)
	if dir == "" {
		c.Fatalf("TempDir: cannot make a directory")
	}
	c.Cleanup(func() { removeAll(dir) })
	return dir
}

func (c *common) Setenv(key, value string) {
	prev, ok := os.LookupEnv(key)
	if err := os.Setenv(key, value); err != nil {
		c.Fatalf("Setenv: %v", err)
	}
	c.Cleanup(func() {
		if ok {
			os.Setenv(key, prev)
		} else {
			os.Unsetenv(key)
		}
	})
}

// runCleanups calls the registered cleanups, last first; a panic in one
// fails the test and the others still run.
func (c *common) runCleanups() {
	for len(c.cleanups) > 0 {
		f := c.cleanups[len(c.cleanups)-1]
		c.cleanups = c.cleanups[:len(c.cleanups)-1]
		c.protect(f)
	}
}

// protect calls f, turning a panic other than FailNow's or SkipNow's into
// the test's failure.
func (c *common) protect(f func()) {
	defer func() {
		if r := recover(); r != nil {
			if _, ok := r.(stopSignal); ok {
				return
			}
			c.fail(fmt.Sprintf("panic: %v", r))
		}
	}()
	f()
}

type T struct {
	common
}

// private is declared on each of T, B and F as well as on common (the
// checker does not find an unexported method promoted from an embedded
// field when TB is satisfied in another package).
func (t *T) private() {}
func (b *B) private() {}
func (f *F) private() {}

func (t *T) Parallel() {}

func (t *T) Deadline() (deadline time.Time, ok bool) { return time.Time{}, false }

// Run runs f as the subtest `name` of t, at once, and reports whether it
// passed.
func (t *T) Run(name string, f func(t *T)) bool {
	sub := &T{common{name: t.name + "/" + rewrite(name), parent: &t.common}}
	sub.protect(func() { f(sub) })
	sub.runCleanups()
	return !sub.failed
}

// rewrite makes a subtest's name as go test shows it: spaces become
// underscores.
func rewrite(s string) string {
	return strings.Map(func(r rune) rune {
		if r == ' ' || r == '\t' || r == '\n' {
			return '_'
		}
		return r
	}, s)
}

type B struct {
	common
	N int
}

func (b *B) ResetTimer()                         {}
func (b *B) StartTimer()                         {}
func (b *B) StopTimer()                          {}
func (b *B) ReportAllocs()                       {}
func (b *B) SetBytes(n int64)                    {}
func (b *B) SetParallelism(p int)                {}
func (b *B) ReportMetric(n float64, unit string) {}
func (b *B) Elapsed() time.Duration              { return 0 }

func (b *B) Run(name string, f func(b *B)) bool {
	sub := &B{common: common{name: b.name + "/" + rewrite(name), parent: &b.common}, N: 1}
	sub.protect(func() { f(sub) })
	sub.runCleanups()
	return !sub.failed
}

func (b *B) RunParallel(body func(*PB)) {
	body(&PB{n: b.N})
}

type PB struct {
	n int
}

func (pb *PB) Next() bool {
	if pb.n <= 0 {
		return false
	}
	pb.n--
	return true
}

type BenchmarkResult struct {
	N         int
	T         time.Duration
	Bytes     int64
	MemAllocs uint64
	MemBytes  uint64
}

func (r BenchmarkResult) NsPerOp() int64           { return 0 }
func (r BenchmarkResult) AllocsPerOp() int64       { return 0 }
func (r BenchmarkResult) AllocedBytesPerOp() int64 { return 0 }
func (r BenchmarkResult) String() string           { return fmt.Sprintf("%8d", r.N) }

// Benchmark runs f once with N = 1.
func Benchmark(f func(b *B)) BenchmarkResult {
	b := &B{common: common{name: "Benchmark"}, N: 1}
	b.protect(func() { f(b) })
	b.runCleanups()
	return BenchmarkResult{N: 1}
}

// F is a fuzz target's handle: its seeds are kept, its function never
// called.
type F struct {
	common
	seeds [][]any
}

func (f *F) Add(args ...any) { f.seeds = append(f.seeds, args) }
func (f *F) Fuzz(ff any)     {}

// M runs the tests for a TestMain.
type M struct {
	tests    []InternalTest
	examples []InternalExample
	ran      bool
}

// MainStart makes the M the generated main runs (through TestMain when the
// package has one).
func MainStart(tests []InternalTest, examples []InternalExample) *M {
	return &M{tests: tests, examples: examples}
}

func report(parts ...string) {
	print("\x01gotest " + strings.Join(parts, " ") + "\n")
}

func oneLine(s string) string {
	s = strings.TrimSpace(s)
	if i := strings.IndexByte(s, '\n'); i >= 0 {
		s = s[:i]
	}
	return s
}

// Run runs the tests and examples from the runner's start index on, each
// in a recovered call, and returns 1 when one failed.
func (m *M) Run() (code int) {
	if m.ran {
		return 0
	}
	m.ran = true
	start := startIndex()
	i := 0
	for _, it := range m.tests {
		if i >= start {
			if !runTest(it) {
				code = 1
			}
		}
		i++
	}
	for _, ex := range m.examples {
		if i >= start {
			runExample(ex)
		}
		i++
	}
	report("done")
	return code
}

func runTest(it InternalTest) bool {
	report("run", it.Name)
	t := &T{common{name: it.Name}}
	t.protect(func() { it.F(t) })
	t.runCleanups()
	switch {
	case t.failed:
		report("end", it.Name, "fail", oneLine(t.reason))
	case t.skipped:
		reason := ""
		if len(t.logs) > 0 {
			reason = oneLine(t.logs[len(t.logs)-1])
		}
		report("end", it.Name, "skip", reason)
	default:
		report("end", it.Name, "pass")
	}
	return !t.failed
}

// runExample runs an example; the runner compares what it wrote to the
// standard output with the example's Output comment.
func runExample(ex InternalExample) {
	report("run", ex.Name)
	c := &common{name: ex.Name}
	c.protect(ex.F)
	if c.failed {
		report("end", ex.Name, "fail", oneLine(c.reason))
		return
	}
	report("end", ex.Name, "output")
}
