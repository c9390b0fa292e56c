// The time package's sleeps, timers and tickers, compiled with the standard
// packages and run in-process (also under ThreadSanitizer): what they cost
// (threads, memory, entries of the process's timer queue) while pending and
// after they fired or were stopped, and their behaviour where it does not
// depend on timing. The corpus (corpus/timer) holds the programs compared
// with Go 1.19's output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "compile_run.h"
#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/runtime/sched.h"
#include "gointerp/runtime/timers.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

#if defined(__SANITIZE_ADDRESS__)
#define LIB_TIME_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LIB_TIME_TEST_ASAN 1
#endif
#endif

namespace gointerp::libtime {
namespace {

using Result = compile::runtest::StdOutcome;

// Runs `src`; `ended` is called when main has returned, before the
// program's goroutines are stopped.
Result RunProgram(const std::string& src, const std::function<void(runtime::Program&)>& ended = {}) {
  compile::runtest::StdRunOptions o;
  o.ended = ended;
  return compile::runtest::RunWithStd(src, o);
}

// The process's threads; -1 where /proc/self/task is not there.
int Threads() {
  std::error_code ec;
  std::filesystem::directory_iterator it("/proc/self/task", ec);
  if (ec) return -1;
  int n = 0;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) return -1;
    ++n;
  }
  return n;
}

// Resident bytes; 0 where /proc/self/statm is not there.
size_t Rss() {
  std::ifstream in("/proc/self/statm");
  size_t pages = 0, resident = 0;
  if (!(in >> pages >> resident)) return 0;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Samples the thread count until stopped and keeps the highest.
class ThreadPeak {
 public:
  ThreadPeak()
      : t_([this] {
          while (!stop_.load()) {
            int n = Threads();
            if (n > peak_.load()) peak_.store(n);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
        }) {}
  ~ThreadPeak() { Stop(); }
  int Stop() {
    stop_.store(true);
    if (t_.joinable()) t_.join();
    return peak_.load();
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> peak_{0};
  std::thread t_;
};

std::string AfterLoop(int turns, const char* d) {
  return std::string(R"(package main

import (
	"fmt"
	"time"
)

func main() {
	ch := make(chan int, 1)
	n := 0
	for i := 0; i < )") +
         std::to_string(turns) + R"(; i++ {
		ch <- 1
		select {
		case v := <-ch:
			n += v
		case <-time.After()" +
         d + R"():
			n--
		}
	}
	fmt.Println(n)
}
)";
}

// The common select of a ready value against time.After, once per turn:
// the timers left behind (pending for a while, then fired into channels
// nobody reads) cost no thread each, and memory does not grow with their
// number. The bounds are generous; a thread per pending timer would give
// thousands.
TEST(GointerpLibTime, AfterInALoopKeepsThreadsAndMemoryFlat) {
  if (Threads() < 0) GTEST_SKIP() << "no /proc/self/task to count threads";
  // A first program starts what stays for the process (the timer thread).
  ASSERT_EQ(RunProgram(AfterLoop(1000, "time.Millisecond")).failure, "");
  const int threadsBefore = Threads();
  const size_t rssBefore = Rss();
  const size_t armedBefore = runtime::TimerQueue::Get().Armed();
  ThreadPeak peak;
  size_t pendingAtEnd = 0;
  Result r = RunProgram(AfterLoop(100000, "20 * time.Millisecond"), [&](runtime::Program& p) {
    pendingAtEnd = p.sched().PendingTimers();
    EXPECT_LE(Threads(), threadsBefore + 8);
  });
  const int threadsPeak = peak.Stop();
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.out, "100000\n");
  EXPECT_LE(threadsPeak, threadsBefore + 8) << "pending timers: " << pendingAtEnd;
  // The program's end took its timers out of the queue.
  EXPECT_EQ(runtime::TimerQueue::Get().Armed(), armedBefore);
#ifndef LIB_TIME_TEST_ASAN
  // (AddressSanitizer keeps freed blocks in quarantine: no measure there.)
  EXPECT_LE(Rss(), rssBefore + (size_t{64} << 20));
#else
  (void)rssBefore;
#endif
}

// A fired or stopped timer leaves nothing: once they are over, a program
// that made 20 timers and one that made 4000 (half of them stopped, half
// fired, of every kind) hold the same objects, no timer is pending and the
// timer queue holds none of theirs.
TEST(GointerpLibTime, FiredAndStoppedTimersLeaveNothing) {
  auto src = [](int n) {
    return std::string(R"(package main

import (
	"context"
	"fmt"
	"time"
)

func main() {
	n := )") +
           std::to_string(n) +
           R"(
	fired := make(chan bool, n)
	for i := 0; i < n; i++ {
		switch i % 5 {
		case 0:
			t := time.NewTimer(time.Hour)
			if !t.Stop() {
				panic("stop")
			}
			<-time.After(time.Microsecond)
		case 1:
			time.AfterFunc(time.Microsecond, func() { fired <- true })
			<-fired
		case 2:
			tk := time.NewTicker(time.Microsecond)
			<-tk.C
			tk.Stop()
		case 3:
			ctx, cancel := context.WithTimeout(context.Background(), time.Hour)
			cancel()
			<-ctx.Done()
		case 4:
			t := time.NewTimer(time.Hour)
			t.Reset(time.Microsecond)
			<-t.C
			time.Sleep(time.Microsecond)
		}
	}
	fmt.Println("done")
}
)";
  };
  const size_t armedBefore = runtime::TimerQueue::Get().Armed();
  size_t live[2] = {}, pending[2] = {}, armed[2] = {};
  int i = 0;
  for (int n : {20, 4000}) {
    SCOPED_TRACE(n);
    Result r = RunProgram(src(n), [&](runtime::Program& p) {
      live[i] = p.heap().Live();
      pending[i] = p.sched().PendingTimers();
      armed[i] = runtime::TimerQueue::Get().Armed();
    });
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.out, "done\n");
    EXPECT_EQ(pending[i], 0u);
    EXPECT_EQ(armed[i], armedBefore);
    ++i;
  }
  EXPECT_EQ(live[0], live[1]);
}

// Behaviour that does not depend on timing, also under ThreadSanitizer.
TEST(GointerpLibTime, TimerSemantics) {
  struct Case {
    const char* name;
    const char* body;  // main's statements; fmt and time are imported
    const char* out;
  } cases[] = {
      {"sleeps end in the order of their deadlines", R"(
	out := make(chan int, 3)
	for _, ms := range []int{200, 100, 1} {
		ms := ms
		go func() {
			time.Sleep(time.Duration(ms) * time.Millisecond)
			out <- ms
		}()
	}
	fmt.Println(<-out, <-out, <-out))",
       "1 100 200\n"},
      {"Stop and Reset report whether the timer was pending", R"(
	t := time.NewTimer(time.Hour)
	fmt.Println(t.Stop(), t.Stop(), t.Reset(time.Millisecond))
	<-t.C
	fmt.Println(t.Stop(), t.Reset(time.Hour), t.Reset(time.Hour), t.Stop()))",
       "true false false\nfalse false true true\n"},
      {"a fired timer's value waits in its channel; Stop does not take it", R"(
	t := time.NewTimer(time.Millisecond)
	<-time.After(30 * time.Millisecond) // fires after t
	fmt.Println(t.Stop(), len(t.C))
	<-t.C)",
       "false 1\n"},
      {"AfterFunc runs in a goroutine of its own: a blocked function holds up no other timer", R"(
	release, done := make(chan bool), make(chan bool)
	f := time.AfterFunc(time.Millisecond, func() {
		<-release
		done <- true
	})
	<-time.After(20 * time.Millisecond)
	fmt.Println("other timer fired", f.Stop())
	close(release)
	<-done
	fmt.Println("function ended"))",
       "other timer fired false\nfunction ended\n"},
      {"a ticker drops ticks a slow reader misses", R"(
	tk := time.NewTicker(time.Millisecond)
	<-time.After(40 * time.Millisecond) // fires after the first ticks
	fmt.Println(len(tk.C), cap(tk.C))
	<-tk.C
	<-tk.C
	tk.Reset(time.Hour)
	tk.Stop()
	fmt.Println("stopped"))",
       "1 1\nstopped\n"},
      {"a deadline of a context ends its waits", R"(
	ctx, cancel := context.WithTimeout(context.Background(), 5*time.Millisecond)
	defer cancel()
	<-ctx.Done()
	fmt.Println(ctx.Err()))",
       "context deadline exceeded\n"},
      {"main blocked with only a stopped timer left is a deadlock", R"(
	t := time.NewTimer(time.Hour)
	t.Stop()
	<-t.C)",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result r = RunProgram(std::string("package main\n\nimport (\n\t\"context\"\n\t\"fmt\"\n\t\"time\"\n)\n\nvar _ = "
                                      "context.Background\nvar _ = fmt.Sprint\n\nfunc main() {") +
                          c.body + "\n}\n");
    EXPECT_EQ(r.out, c.out);
    if (std::string_view(c.name).find("deadlock") != std::string_view::npos) {
      EXPECT_EQ(r.failure, "fatal error: all goroutines are asleep - deadlock!\n");
    } else {
      EXPECT_EQ(r.failure, "");
    }
  }
}

}  // namespace
}  // namespace gointerp::libtime
