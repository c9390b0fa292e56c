// Timers in the Go interpreter: the common `select` of a value against
// `time.After(d)`, once per loop turn, where the value always wins and the
// timer is left behind (as a plugin does once per batch). Time per turn,
// and the process's threads and resident memory once the loop is done
// (its timers still pending when d is long).
//
//   ninja -C build/rel gointerp_timer_bench && build/rel/bench/gointerp_timer_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "gointerp_bench_run.h"

namespace {

namespace gi = gointerp;

// The process's threads (Linux; 0 elsewhere).
double Threads() {
  std::error_code ec;
  double n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++n;
  return n;
}

// Resident memory in MiB (Linux; 0 elsewhere).
double RssMiB() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(in >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct After {
  double threads = 0, rss = 0;
};

// Runs `src` once; the threads and memory are read when main has returned,
// before the program's goroutines are stopped.
After RunGo(const std::string& src) {
  After a;
  benchgo::RunGo(src, [&](gointerp::runtime::Program&) { a = After{Threads(), RssMiB()}; });
  return a;
}

std::string AfterInSelect(int64_t turns, int64_t ms) {
  return R"(package main

import "time"

func main() {
	ch := make(chan int, 1)
	n := 0
	for i := 0; i < )" +
         std::to_string(turns) + R"(; i++ {
		ch <- i
		select {
		case v := <-ch:
			n += v
		case <-time.After()" +
         std::to_string(ms) + R"( * time.Millisecond):
			n--
		}
	}
	println(n)
}
)";
}

// Arg: the timers' duration in milliseconds.
void BM_AfterInSelect(benchmark::State& state) {
  const int64_t turns = 20000;
  const std::string src = AfterInSelect(turns, state.range(0));
  After last;
  for (auto _ : state) last = RunGo(src);
  state.counters["turn_us"] = benchmark::Counter(static_cast<double>(state.iterations() * turns),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["threads"] = last.threads;
  state.counters["rss_mib"] = last.rss;
}
BENCHMARK(BM_AfterInSelect)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
