package gotestfixture_test

import (
	"fmt"
	"gotestfixture"
	"testing"
)

func TestPass(t *testing.T) {
	if gotestfixture.Double(2) != 4 {
		t.Fatal("Double(2) != 4")
	}
}

func TestFail(t *testing.T) {
	t.Errorf("wrong: %d", 3)
	t.Errorf("second")
}

func TestFatalStops(t *testing.T) {
	t.Fatal("stopped")
	panic("not reached")
}

func TestSkip(t *testing.T) { t.Skip("not here") }

func TestPanic(t *testing.T) {
	var m map[string]int
	m["a"] = 1
}

func TestSubtest(t *testing.T) {
	t.Run("inner one", func(t *testing.T) { t.Fatal("sub failed") })
}

func TestCleanupRuns(t *testing.T) {
	done := false
	t.Run("sub", func(t *testing.T) { t.Cleanup(func() { done = true }) })
	if !done {
		t.Error("cleanup of the subtest did not run")
	}
}

func helperMissing() int { return gotestfixture.Missing() }

func TestNeedsMissing(t *testing.T) { helperMissing() }

func TestDeadlock(t *testing.T) {
	ch := make(chan int)
	<-ch
}

func TestAfterDeadlock(t *testing.T) {}

func ExampleDouble() {
	fmt.Println(gotestfixture.Double(3))
	fmt.Println("end")
	// Output:
	// 6
	// end
}

func ExampleWrong() {
	fmt.Println(1)
	// Output: 2
}

func ExampleUnordered() {
	fmt.Println("b")
	fmt.Println("a")
	// Unordered output:
	// a
	// b
}

func ExampleNoOutput() {
	fmt.Println("not checked")
}
