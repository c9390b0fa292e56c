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

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace {

namespace gi = gointerp;

// Compiles and runs `src` once (print builtins discarded), with the
// standard packages it imports and their natives.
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
  gi::native::Binder binder(gi::lib::Std(), importer);
  gi::types::Config cfg;
  cfg.importer = &binder;
  cfg.universe = &universe;
  gi::types::Checker check(names, tt, diags, cfg);
  gi::syntax::File* files[] = {file};
  check.CheckPackage(files);
  if (!diags.empty()) throw std::runtime_error(diags[0].String());
  gi::runtime::Program prog;
  prog.print = [](std::string_view) {};
  gi::compile::Options opts;
  opts.natives = binder.Resolver(prog);
  for (const gi::types::SourceImporter::Imported& im : importer.imported())
    opts.imports.push_back({std::string(im.path), im.files, im.info});
  std::unique_ptr<gi::compile::Unit> unit = gi::compile::Compile(prog, files, check.info(), diags, opts);
  if (unit == nullptr) throw std::runtime_error(diags.empty() ? "compile failed" : diags[0].String());
  gi::runtime::Slot none[1] = {};
  if (prog.task().Call(unit->entry(), none, none) != gi::runtime::Status::Ok)
    throw std::runtime_error(prog.task().FailureText());
}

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
