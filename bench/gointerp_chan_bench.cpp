// Goroutine hand-overs in the Go interpreter: a ping-pong over two
// unbuffered channels (every message wakes the other goroutine's thread)
// and a mutex made of a one-place channel shared by two goroutines; time
// per round trip / per lock-unlock. Go 1.19's figures for the same programs
// (the sources below, written to a file and built with `go build`) are the
// comparison.
//
//   ninja -C build/rel gointerp_chan_bench && taskset -c 6,7 build/rel/bench/gointerp_chan_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace {

namespace gi = gointerp;

// Compiles and runs `src` once (main package, print builtins discarded).
void RunGo(const std::string& src) {
  gi::syntax::Arena arena;
  gi::syntax::Interner names;
  gi::syntax::Diagnostics diags;
  gi::syntax::File* file = gi::syntax::ParseFile("b.go", src, arena, names, diags);
  if (file == nullptr || !diags.empty()) throw std::runtime_error("parse failed");
  gi::types::TypeTable tt;
  gi::types::Universe universe(names);
  gi::types::SourceImporter importer(names, tt, universe);
  gi::lib::Std().AddTo(importer);
  gi::types::Config cfg;
  cfg.importer = &importer;
  cfg.universe = &universe;
  gi::types::Checker check(names, tt, diags, cfg);
  gi::syntax::File* files[] = {file};
  check.CheckPackage(files);
  if (!diags.empty()) throw std::runtime_error(diags[0].String());
  gi::runtime::Program prog;
  prog.print = [](std::string_view) {};
  std::unique_ptr<gi::compile::Unit> unit = gi::compile::Compile(prog, files, check.info(), diags);
  if (unit == nullptr) throw std::runtime_error("compile failed");
  gi::runtime::Slot none[1] = {};
  if (prog.task().Call(unit->entry(), none, none) != gi::runtime::Status::Ok)
    throw std::runtime_error(prog.task().FailureText());
  prog.StopGoroutines();
}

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
	for i := 0; i < )" + std::to_string(n) + R"(; i++ {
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
			for i := 0; i < )" + std::to_string(n) + R"(; i++ {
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
  state.counters["round_trip_us"] =
      benchmark::Counter(static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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

}  // namespace

BENCHMARK_MAIN();
