// The Go interpreter against Lua 5.4 on the same four algorithms, each a
// whole Go program in bench/go/ compiled (once, outside the timed loop) with
// the standard packages bound, then run from its entry per iteration:
//
//   fib        recursive fib(30)
//   wordcount  1 MB of generated words counted into a map[string]int
//   strings    ~1 MB of small pieces through a strings.Builder, then 1M
//              strconv.Itoa results joined by strings.Join
//   sort       sort.Ints of 1M ints from a fixed LCG
//
// Lua's side is bench/lua/gointerp_{fib,wordcount,strings,sort}.lua, run
// as a child process `lua5.4 SCRIPT once`: the script times its own work
// with os.clock (CPU time, excluding Lua's start-up and the script's
// compile) and prints its checksum line and the seconds taken; the Lua
// benchmarks report that time (manual time). Every run of either side is
// checked against the checksum line Go 1.19 prints for the same program
// (`cd bench/go && go run fib.go`, ... : the kExpected lines below).
//
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF
//   ninja -C build/rel gointerp_lua_bench
//   taskset -c 7 build/rel/bench/gointerp_lua_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace {

namespace gi = gointerp;
namespace syn = gointerp::syntax;
namespace ty = gointerp::types;
namespace rt = gointerp::runtime;

struct Case {
  const char* name;  // bench/go/NAME.go and bench/lua/gointerp_NAME.lua
  const char* expected;  // the program's output under Go 1.19
};

constexpr Case kCases[] = {
    {"fib", "fib(30) = 832040\n"},
    {"wordcount", "133692 words, 1000 distinct, sum of squares 18004322\n"},
    {"strings", "1048579 [gammadeltaepsilo] 7841266 9979,6999986,6999993\n"},
    {"sort", "1000000 3706 1073551856 2147482860 -3650304020806386240\n"},
};

std::string ReadFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) throw std::runtime_error("cannot read " + path);
  std::string out;
  char buf[64 * 1024];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

// A Go program parsed, checked and compiled as the gointerp command does it,
// its standard output gathered in `out`.
class GoProgram {
 public:
  explicit GoProgram(const std::string& path) : prog_(rt::Program::Options{size_t{1} << 24, size_t{1} << 21}) {
    std::string src = ReadFile(path);
    syn::File* file = syn::ParseFile(path, src, arena_, names_, diags_);
    if (file == nullptr || !diags_.empty()) throw std::runtime_error(Failure("parse"));
    files_.push_back(file);
    universe_ = std::make_unique<ty::Universe>(names_);
    importer_ = std::make_unique<ty::SourceImporter>(names_, types_, *universe_);
    gi::lib::Std().AddTo(*importer_);
    binder_ = std::make_unique<gi::native::Binder>(gi::lib::Std(), *importer_);
    ty::Config cfg;
    cfg.importer = binder_.get();
    cfg.universe = universe_.get();
    checker_ = std::make_unique<ty::Checker>(names_, types_, diags_, cfg);
    checker_->CheckPackage(files_);
    if (!diags_.empty()) throw std::runtime_error(Failure("check"));
    prog_.print = [](std::string_view) {};
    prog_.output = [this](int, std::string_view s) { out.append(s); };
    gi::compile::Options opts;
    opts.natives = binder_->Resolver(prog_);
    for (const ty::SourceImporter::Imported& im : importer_->imported())
      opts.imports.push_back({std::string(im.path), im.files, im.info});
    unit_ = gi::compile::Compile(prog_, files_, checker_->info(), diags_, opts);
    if (unit_ == nullptr) throw std::runtime_error(Failure("compile"));
  }

  // Runs the program (package variables, init, main) once.
  bool Run(std::string& err) {
    out.clear();
    rt::Slot none[1] = {};
    if (prog_.task().Call(unit_->entry(), none, none) == rt::Status::Ok) return true;
    err = prog_.task().FailureText();
    return false;
  }

  std::string out;

 private:
  std::string Failure(const char* what) const {
    return std::string(what) + " failed" + (diags_.empty() ? "" : ": " + diags_[0].String());
  }

  syn::Arena arena_;
  syn::Interner names_;
  syn::Diagnostics diags_;
  std::vector<syn::File*> files_;
  ty::TypeTable types_;
  std::unique_ptr<ty::Universe> universe_;
  std::unique_ptr<ty::SourceImporter> importer_;
  std::unique_ptr<gi::native::Binder> binder_;
  std::unique_ptr<ty::Checker> checker_;
  rt::Program prog_;
  std::unique_ptr<gi::compile::Unit> unit_;
};

void BM_Go(benchmark::State& state, const Case& c) {
  std::unique_ptr<GoProgram> p;
  try {
    p = std::make_unique<GoProgram>(std::string(VARNETTA_BENCH_DIR "/go/") + c.name + ".go");
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  for (auto _ : state) {
    std::string err;
    if (!p->Run(err)) {
      state.SkipWithError(("run failed: " + err).c_str());
      break;
    }
    if (p->out != c.expected) {
      state.SkipWithError(("wrong output: " + p->out).c_str());
      break;
    }
  }
}

void BM_Lua(benchmark::State& state, const Case& c) {
  std::string cmd = std::string("lua5.4 " VARNETTA_BENCH_DIR "/lua/gointerp_") + c.name + ".lua once 2>&1";
  for (auto _ : state) {
    std::FILE* f = popen(cmd.c_str(), "r");
    if (f == nullptr) {
      state.SkipWithError("cannot run lua5.4");
      break;
    }
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    int status = pclose(f);
    // The checksum line, then the seconds taken.
    size_t nl = out.find('\n');
    if (status != 0 || nl == std::string::npos || out.substr(0, nl + 1) != c.expected) {
      state.SkipWithError(("lua5.4 failed or printed the wrong result: " + out).c_str());
      break;
    }
    state.SetIterationTime(std::strtod(out.c_str() + nl + 1, nullptr));
  }
}

const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("BM_Go_") + c.name).c_str(), BM_Go, c)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Lua_") + c.name).c_str(), BM_Lua, c)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
