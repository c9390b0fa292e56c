// Package testenv tells the standard packages' tests, run by gointerp's
// test runner, what this environment lacks: no go command, no process
// execution, no cgo, no linker, no network, no source tree. A test that
// needs one of them is skipped as not applicable.
package testenv

import "testing"

func Builder() string          { return "" }
func CPUIsSlow() bool          { return true }
func CanInternalLink() bool    { return false }
func HasCGO() bool             { return false }
func HasExec() bool            { return false }
func HasExternalNetwork() bool { return false }
func HasGoBuild() bool         { return false }
func HasGoRun() bool           { return false }
func HasLink() bool            { return false }
func HasSrc() bool             { return false }
func HasSymlink() bool         { return false }

func notApplicable(t testing.TB, what string) {
	t.Helper()
	t.Skipf("not applicable: needs %s", what)
}

func GoTool() (string, error) { return "", errNoGo{} }

type errNoGo struct{}

func (errNoGo) Error() string { return "no go command" }

func GoToolPath(t testing.TB) string {
	notApplicable(t, "the go command")
	return ""
}

// GOROOT skips t: there is no source tree. Without a test (a TestMain
// setting build.Default.GOROOT) it gives "", the GOROOT go/build has here.
func GOROOT(t testing.TB) string {
	if t == nil {
		return ""
	}
	notApplicable(t, "the Go source tree")
	return ""
}

func MustHaveCGO(t testing.TB)                   { notApplicable(t, "cgo") }
func MustHaveExec(t testing.TB)                  { notApplicable(t, "process execution") }
func MustHaveExecPath(t testing.TB, path string) { notApplicable(t, "process execution") }
func MustHaveExternalNetwork(t testing.TB)       { notApplicable(t, "the network") }
func MustHaveGoBuild(t testing.TB)               { notApplicable(t, "the go command") }
func MustHaveGoRun(t testing.TB)                 { notApplicable(t, "the go command") }
func MustHaveLink(t testing.TB)                  { notApplicable(t, "the linker") }
func MustHaveSymlink(t testing.TB)               { notApplicable(t, "symbolic links") }
func MustInternalLink(t testing.TB)              { notApplicable(t, "the linker") }
func SkipFlaky(t testing.TB, issue int)          { t.Skipf("skipping known flaky test (issue %d)", issue) }
func SkipFlakyNet(t testing.TB)                  { t.Skip("skipping test that needs the network") }

func SkipIfShortAndSlow(t testing.TB) {
	if testing.Short() {
		t.Helper()
		t.Skip("skipping test in short mode on a slow machine")
	}
}
