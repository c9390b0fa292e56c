// Programs that share memory between goroutines through context, sync,
// sync.Cond and sync/atomic, compiled with the standard packages and run
// in-process (also under ThreadSanitizer). Their results do not depend on
// the interleaving: a lost update, a lost wake-up or a missed cancellation
// shows as a wrong count or as a deadlock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compile_run.h"
#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace gointerp {
namespace {

using Result = compile::runtest::StdOutcome;
using compile::runtest::RunWithStd;

struct Case {
  const char* name;
  const char* src;
  const char* out;
};

TEST(GointerpLibSync, SharedStateBetweenGoroutines) {
  const Case cases[] = {
      {"atomic updates are never lost", R"(package main

import (
	"fmt"
	"sync"
	"sync/atomic"
)

func main() {
	var plain int64
	var typed atomic.Int32
	var casTotal uint32
	var flag atomic.Bool
	var wg sync.WaitGroup
	for g := 0; g < 8; g++ {
		wg.Add(1)
		go func() {
			defer wg.Done()
			for i := 0; i < 3000; i++ {
				atomic.AddInt64(&plain, 1)
				typed.Add(2)
				for {
					old := atomic.LoadUint32(&casTotal)
					if atomic.CompareAndSwapUint32(&casTotal, old, old+3) {
						break
					}
				}
				flag.Store(true)
			}
		}()
	}
	wg.Wait()
	fmt.Println(atomic.LoadInt64(&plain), typed.Load(), casTotal, flag.Load())
}
)",
       "24000 48000 72000 true\n"},
      {"a cancel reaches every worker and every descendant", R"(package main

import (
	"context"
	"fmt"
	"sync"
)

func main() {
	root, cancel := context.WithCancel(context.Background())
	var wg sync.WaitGroup
	var mu sync.Mutex
	stopped := 0
	for i := 0; i < 40; i++ {
		ctx := root
		if i%2 == 1 {
			ctx = context.WithValue(root, "k", i)
		}
		child, cc := context.WithCancel(ctx)
		defer cc()
		wg.Add(1)
		go func() {
			defer wg.Done()
			<-child.Done()
			mu.Lock()
			if child.Err() == context.Canceled {
				stopped++
			}
			mu.Unlock()
		}()
	}
	go cancel()
	wg.Wait()
	fmt.Println(stopped, root.Err())
}
)",
       "40 context canceled\n"},
      {"a deadline fires from its timer while main waits", R"(package main

import (
	"context"
	"fmt"
	"time"
)

func main() {
	ctx, cancel := context.WithTimeout(context.Background(), 5*time.Millisecond)
	defer cancel()
	inner, c2 := context.WithCancel(ctx)
	defer c2()
	<-inner.Done()
	fmt.Println(ctx.Err(), inner.Err())
}
)",
       "context deadline exceeded context deadline exceeded\n"},
      {"condition waiters are neither lost nor woken twice", R"(package main

import (
	"fmt"
	"sync"
)

func main() {
	var mu sync.Mutex
	c := sync.NewCond(&mu)
	queue := []int{}
	done := false
	var wg sync.WaitGroup
	sum := 0
	for w := 0; w < 4; w++ {
		wg.Add(1)
		go func() {
			defer wg.Done()
			mu.Lock()
			defer mu.Unlock()
			for {
				for len(queue) == 0 && !done {
					c.Wait()
				}
				if len(queue) == 0 {
					return
				}
				sum += queue[0]
				queue = queue[1:]
			}
		}()
	}
	for i := 1; i <= 500; i++ {
		mu.Lock()
		queue = append(queue, i)
		c.Signal()
		mu.Unlock()
	}
	mu.Lock()
	done = true
	c.Broadcast()
	mu.Unlock()
	wg.Wait()
	fmt.Println(sum)
}
)",
       "125250\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result r = RunWithStd(c.src);
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.out, c.out);
  }
}

}  // namespace
}  // namespace gointerp

namespace gointerp {
namespace {

// A goroutine asleep in a blocking call holds up neither the other
// goroutines nor main: main parks, its thread takes up the ready
// goroutines, and the first of them sleeps (on another thread, so main is
// not stuck behind the sleep once the second one has sent). A sleeper
// that held main's thread would print "late" before main's line.
TEST(GointerpLibSync, SleepingGoroutineHoldsUpNoOne) {
  Result r = RunWithStd(R"(package main

import (
	"fmt"
	"time"
)

func main() {
	ch := make(chan int)
	go func() {
		time.Sleep(time.Minute)
		fmt.Println("late")
	}()
	go func() { ch <- 1 }()
	fmt.Println("main", <-ch)
}
)");
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.out, "main 1\n");
}

}  // namespace
}  // namespace gointerp
