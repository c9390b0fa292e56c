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

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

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

// Compiles and runs `src` once (main package, print builtins discarded);
// the threads and memory are read when main has returned, before the
// program's goroutines are stopped.
After RunGo(const std::string& src) {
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
  After a{Threads(), RssMiB()};
  prog.StopGoroutines();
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
