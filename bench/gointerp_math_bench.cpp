// Package math in interpreted loops: a program that calls one function (Sin,
// Exp, Log, Pow, Sqrt, Floor) or all of them in turn a million times,
// compiled once per run; nanoseconds per call. Report only: the figures
// tell what computing math in Go's own source costs against natives.
//
//   ninja -C build/rel gointerp_math_bench && taskset -c 4,5 build/rel/bench/gointerp_math_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "gointerp_bench_run.h"

namespace {

using benchgo::RunGo;

constexpr int64_t kCalls = 1000000;

// `expr` of x (in [0.5, 100) over the loop) summed kCalls times.
std::string Loop(const std::string& expr) {
  return R"(package main

import "math"

var _ = math.Pi

func main() {
	s := 0.0
	for i := 0; i < )" +
         std::to_string(kCalls) + R"(; i++ {
		x := 0.5 + float64(i%1000)*0.0995
		s += )" +
         expr + R"(
	}
	println(s)
}
)";
}

void Run(benchmark::State& state, const std::string& expr, int calls_per_turn) {
  const std::string src = Loop(expr);
  for (auto _ : state) RunGo(src);
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kCalls * calls_per_turn) / 1e9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Empty(benchmark::State& state) { Run(state, "x", 1); }
void BM_Sin(benchmark::State& state) { Run(state, "math.Sin(x)", 1); }
void BM_Exp(benchmark::State& state) { Run(state, "math.Exp(x)", 1); }
void BM_Log(benchmark::State& state) { Run(state, "math.Log(x)", 1); }
void BM_Pow(benchmark::State& state) { Run(state, "math.Pow(x, 1.7)", 1); }
void BM_Sqrt(benchmark::State& state) { Run(state, "math.Sqrt(x)", 1); }
void BM_Floor(benchmark::State& state) { Run(state, "math.Floor(x)", 1); }
void BM_Mixed(benchmark::State& state) {
  Run(state, "math.Sin(x) + math.Exp(x/10) + math.Log(x) + math.Pow(x, 0.3)", 4);
}
BENCHMARK(BM_Empty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Log)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqrt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mixed)->Unit(benchmark::kMillisecond);

}  // namespace
