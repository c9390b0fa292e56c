// Goroutine hand-overs in the Go interpreter: a ping-pong over two
// unbuffered channels between main and a goroutine (every message switches
// to the other side) and a mutex made of a one-place channel shared by two
// goroutines; time per round trip / per lock-unlock. Go 1.19's figures for
// the same programs (bench/go/handoff.go, run on the same cores) are the
// comparison.
// BM_BlockedSecond: the CPU a program costs while its goroutines sit
// blocked on channels for a second (threads waiting for the program lock
// spin only briefly before they sleep).
//
//   ninja -C build/rel gointerp_chan_bench && taskset -c 4,5 build/rel/bench/gointerp_chan_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "gointerp_bench_run.h"

namespace {

using benchgo::RunGo;

std::string PingPong(int64_t n) {
  return R"(package main
func main() {
	ping, pong := make(chan int), make(chan int)
	go func() {
		for v := range ping {
			pong <- v
		}
	}()
	s := 0
	for i := 0; i < )" +
         std::to_string(n) + R"(; i++ {
		ping <- i
		s += <-pong
	}
	println(s)
}
)";
}

std::string MutexHandOff(int64_t n) {
  return R"(package main
func main() {
	mu := make(chan struct{}, 1)
	done := make(chan bool)
	n := 0
	for g := 0; g < 2; g++ {
		go func() {
			for i := 0; i < )" +
         std::to_string(n) + R"(; i++ {
				mu <- struct{}{}
				n++
				<-mu
			}
			done <- true
		}()
	}
	<-done
	<-done
	println(n)
}
)";
}

void BM_PingPong(benchmark::State& state) {
  const int64_t n = 20000;
  std::string src = PingPong(n);
  for (auto _ : state) RunGo(src);
  state.counters["round_trip_us"] = benchmark::Counter(static_cast<double>(state.iterations() * n),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PingPong)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MutexHandOff(benchmark::State& state) {
  const int64_t n = 100000;
  std::string src = MutexHandOff(n);
  for (auto _ : state) RunGo(src);
  state.counters["lock_unlock_us"] = benchmark::Counter(static_cast<double>(state.iterations() * n * 2),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MutexHandOff)->Unit(benchmark::kMillisecond)->UseRealTime();

double ProcessCpuMs() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

void BM_BlockedSecond(benchmark::State& state) {
  const std::string src = R"(package main

import "time"

func main() {
	never := make(chan int)
	go func() { <-never }()
	done := make(chan bool)
	go func() {
		time.Sleep(time.Second)
		done <- true
	}()
	<-done
}
)";
  double cpu = 0;
  for (auto _ : state) {
    const double before = ProcessCpuMs();
    RunGo(src);
    cpu += ProcessCpuMs() - before;
  }
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BlockedSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
