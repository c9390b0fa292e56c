// The compiler's programs with goroutines, channels and select, run
// in-process: a file of its own, so that the ThreadSanitizer build takes
// them without the compiler's single-threaded tests. compile_cases_check.py
// runs these tables under Go too.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "compile_run.h"

namespace gointerp::compile {
namespace {

using runtest::RunCases;

// Goroutines, channels and select; outputs and failures as Go 1.19 gives
// them. Programs whose goroutines interleave print in an order fixed by
// their channel operations.
TEST(GointerpCompile, ChannelsGoroutinesAndSelect) {
  // Each row gives a case name, the Go source, the expected output and, for programs that end in a
  // fatal error or panic, the expected failure text. In the select case, the buffer of size 1
  // alternates: it is empty at i=0 so only the send is ready ("sent 0"), full at i=1 so only the
  // receive is ready ("recv 0 true"), and empty at i=2 ("sent 2"). The fan-in then sums
  // 0+1+2+10+11 = 24 over 5 values.
  RunCases({
      {"unbuffered ping-pong, range, receive after close", R"(
func main() {
	ping, pong := make(chan int), make(chan int)
	go func() {
		for v := range ping {
			pong <- v * 2
		}
		close(pong)
	}()
	for i := 1; i <= 3; i++ {
		ping <- i
		println(<-pong)
	}
	close(ping)
	v, ok := <-pong
	println(v, ok)
})",
       "2\n4\n6\n0 false\n"},
      {"buffered values with references keep FIFO order past close", R"(
type pair struct {
	s  string
	xs []int
}

func main() {
	c := make(chan pair, 3)
	println(len(c), cap(c))
	for i := 0; i < 3; i++ {
		s := string(rune('a' + i))
		c <- pair{s + s, []int{i, i * i}}
	}
	println(len(c), cap(c))
	close(c)
	for p := range c {
		println(p.s, len(p.xs), p.xs[1])
	}
	p, ok := <-c
	println(p.s == "", p.xs == nil, ok, len(c))
	var e chan any = make(chan any, 1)
	e <- "boxed"
	var x any = <-e
	println(x.(string))
})",
       "0 3\n3 3\naa 2 0\nbb 2 1\ncc 2 4\ntrue true false 0\nboxed\n"},
      {"closed and nil channel panics, a blocked sender woken by close", R"(
func try(name string, f func()) {
	defer func() { println(name, recover().(error).Error()) }()
	f()
}

func main() {
	c := make(chan int, 1)
	close(c)
	try("send", func() { c <- 1 })
	try("close", func() { close(c) })
	var n chan int
	try("nil", func() { close(n) })
	try("size", func() { k := -1; _ = make(chan int, k) })
	// a sender blocked when the channel closes panics
	u := make(chan int)
	done := make(chan bool)
	go func() {
		defer func() { println("blocked sender:", recover().(error).Error()); done <- true }()
		u <- 1
	}()
	for len(done) == 0 && !closedYet(u) {
		close(u)
	}
	<-done
}

func closedYet(c chan int) bool {
	select {
	case _, ok := <-c:
		return !ok
	default:
		return false
	}
})",
       "send send on closed channel\nclose close of closed channel\nnil close of nil channel\nsize makechan: size out "
       "of range\nblocked sender: send on closed channel\n"},
      {"select: nil cases, send and receive cases, default, fan-in until closed", R"(
func main() {
	var nilc chan int
	c := make(chan int, 1)
	for i := 0; i < 3; i++ {
		select {
		case v := <-nilc:
			println("nil", v)
		case c <- i:
			println("sent", i)
		case v, ok := <-c:
			println("recv", v, ok)
		}
	}
	select {
	case nilc <- 1:
		println("never")
	default:
		println("default")
	}
	a, b := make(chan int), make(chan int)
	go func() {
		for i := 0; i < 3; i++ {
			a <- i
		}
		close(a)
	}()
	go func() {
		for i := 10; i < 12; i++ {
			b <- i
		}
		close(b)
	}()
	sum, n := 0, 0
	for a != nil || b != nil {
		select {
		case v, ok := <-a:
			if !ok {
				a = nil
				break
			}
			sum += v
			n++
		case v, ok := <-b:
			if !ok {
				b = nil
				break
			}
			sum += v
			n++
		}
	}
	println(sum, n)
	var got []string
	out := make(chan string)
	for _, w := range []string{"x", "y", "z"} {
		go func(s string, k int) { out <- s + string(rune('0'+k)) }(w, len(w))
	}
	for i := 0; i < 3; i++ {
		got = append(got, <-out)
	}
	println(len(got))
})",
       "sent 0\nrecv 0 true\nsent 2\ndefault\n24 5\n3\n"},
      {"main blocked with no goroutine left", R"(
func main() {
	c := make(chan int)
	println("about to block")
	<-c
})",
       "about to block\n", "fatal error: all goroutines are asleep - deadlock!\n"},
      {"a panic in a goroutine ends the program", R"(
func main() {
	c := make(chan int)
	go func() {
		println("worker")
		var m map[string]int
		m["x"] = 1
		c <- 1
	}()
	<-c
	println("not reached")
})",
       "worker\n", "panic: assignment to entry in nil map\n"},
      {"a spinning and a blocked goroutine do not hold up main", R"(
func main() {
	go func() {
		for {
		}
	}()
	blocked := make(chan int)
	go func() { <-blocked }()
	done := make(chan bool)
	go func() {
		n := 0
		for i := 0; i < 100000; i++ {
			n += i
		}
		println(n)
		done <- true
	}()
	<-done
	println("main ends")
})",
       "4999950000\nmain ends\n"},
      {"a goroutine left blocked when main returns", R"(
func main() {
	started, never := make(chan bool), make(chan int)
	go func() {
		started <- true
		<-never
	}()
	<-started
	println("main ends")
})",
       "main ends\n"},
      {"select without cases once the others ended", R"(
func main() {
	done := make(chan struct{})
	go func() {
		defer close(done)
		println("in goroutine")
	}()
	<-done
	select {}
})",
       "in goroutine\n", "fatal error: all goroutines are asleep - deadlock!\n"},
  });
}

// Programs checked, compiled and run on several threads at once over one
// shared importer that has checked nothing yet, as plugins start side by
// side: each takes the standard packages from it and keeps its own package
// variables (one program's assignment to fs.ErrNotExist is its own).
TEST(GointerpCompile, ProgramsShareStandardPackagesAcrossThreads) {
  // The callback adds the standard library's sources to the SourceImporter it is handed; every
  // thread's run takes its packages through this one object.
  types::SharedImporter shared([](types::SourceImporter& imp) { lib::Std().AddTo(imp); });
  // Reassigns fs.ErrNotExist and round-trips text through gzip, so a correct run prints "mine"
  // followed by the decompressed text.
  const std::string assigns = R"(package main

import (
	"bytes"
	"compress/gzip"
	"errors"
	"fmt"
	"io"
	"io/fs"
)

func main() {
	fs.ErrNotExist = errors.New("mine")
	var b bytes.Buffer
	w := gzip.NewWriter(&b)
	w.Write([]byte("hello, hello, hello"))
	w.Close()
	r, err := gzip.NewReader(&b)
	if err != nil {
		panic(err)
	}
	out, _ := io.ReadAll(r)
	fmt.Println(fs.ErrNotExist, string(out))
}
)";
  // Prints fs.ErrNotExist without touching it, so it shows "mine" only if another program's
  // assignment leaked in. It also prints 1<<70, which is 1180591620717411303424 and needs more
  // than 64 bits.
  const std::string reads = R"(package main

import (
	"fmt"
	"io/fs"
	"math/big"
	"os"
)

func main() {
	_, err := os.Open("/nonexistent/file")
	fmt.Println(fs.ErrNotExist, new(big.Int).Lsh(big.NewInt(1), 70), err != nil)
}
)";
  // Two runs per thread give 8 results in all, 4 of each program.
  constexpr int kThreads = 4;
  // Slots 2t and 2t+1 belong to thread t alone, so the threads write their results without a lock.
  std::vector<runtest::StdOutcome> got(2 * kThreads);
  // This counter is the start barrier: every thread waits until all 4 have checked in.
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Shared state is captured by reference, but t is copied because the loop variable changes
    // before the thread reads it.
    threads.emplace_back([&, t] {
      runtest::StdRunOptions ro;
      // The program runs with default runtime options.
      ro.program = runtime::Program::Options{};
      ro.shared = &shared;
      // The spin makes all threads begin their first run together, so they reach the unchecked
      // shared importer at the same moment.
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      // Half the threads start with each program.
      got[2 * t] = runtest::RunWithStd(t % 2 == 0 ? assigns : reads, ro);
      // Each thread also runs the other program. Because odd threads start with reads, both
      // programs run at once in each round.
      got[2 * t + 1] = runtest::RunWithStd(t % 2 == 0 ? reads : assigns, ro);
    });
  }
  // The got vector is only read after every thread has ended and written its slots.
  for (std::thread& th : threads) th.join();
  // i is the slot index, so slot i belongs to thread i/2.
  for (int i = 0; i < 2 * kThreads; ++i) {
    // Thread t puts assigns in its even slot when t is even and in its odd slot when t is odd, so
    // a slot holds assigns exactly when t's parity equals i's parity. For example, i=3 gives t=1
    // (odd) and an odd slot, so it holds assigns.
    const bool assigning = (i / 2) % 2 == i % 2;
    // Names the failing slot in each message, since all 8 checks come from this one loop.
    SCOPED_TRACE("run " + std::to_string(i));
    // An empty failure means the run ended without a check error or panic.
    EXPECT_EQ(got[i].failure, "");
    // Each program must print only its own value of fs.ErrNotExist.
    EXPECT_EQ(got[i].out,
              assigning ? "mine hello, hello, hello\n" : "file does not exist 1180591620717411303424 true\n");
  }
}

}  // namespace
}  // namespace gointerp::compile
