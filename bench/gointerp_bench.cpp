// Speed of the Go interpreter's front end: scanning, parsing and checking a
// generated package of about 1 MB (functions with loops, switches,
// composite literals, closures, and constant groups): MB/s and
// declarations/s.
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF && ninja -C build/rel gointerp_bench
//   build/rel/bench/gointerp_bench
#include <benchmark/benchmark.h>

#include <string>

#include "gointerp/lib/std.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/syntax/scanner.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace {

// About `bytes` of valid Go source; `*decls` receives the number of
// top-level declarations.
std::string MakeSource(size_t bytes, int64_t* decls) {
  // Every generated method's closure calls strings.ToUpper, so the "strings" import is used, as Go
  // requires of every import.
  std::string s = "package bench\n\nimport \"strings\"\n\n";
  int64_t n = 0;
  // Size is checked only before each round, so the source overshoots `bytes` by up to one round;
  // each round adds four top-level declarations (const group, type, method, var), hence n += 4.
  for (int i = 0; s.size() < bytes; i++, n += 4) {
    std::string k = std::to_string(i);
    // For k = "3": A3 = 0*3 = 0, B3 repeats the expression with iota 1 giving 3, and C3 = 1 << (2
    // + 3) = 32 as uint16.
    s += "const (\n\tA" + k + " = iota * " + k + "\n\tB" + k + "\n\tC" + k + " uint16 = 1 << (iota + 3)\n)\n\n";
    s += "type T" + k + " struct {\n\tName string `json:\"name\"`\n\tVals []int\n\tNext *T" + k + "\n}\n\n";
    // The method body exercises named results, range with break, a tagless switch, a closure, and
    // a map literal with elided element types and a slice expression.
    s += "func (t *T" + k +
         ") Sum(limit int) (total int, err error) {\n"
         "\tfor i, v := range t.Vals {\n"
         "\t\tif i >= limit {\n\t\t\tbreak\n\t\t}\n"
         "\t\tswitch {\n\t\tcase v%2 == 0:\n\t\t\ttotal += v * 2\n\t\tdefault:\n\t\t\ttotal -= v\n\t\t}\n"
         "\t}\n"
         "\tf := func(s string) string { return strings.ToUpper(s) + \"" +
         k +
         "\" }\n"
         "\tm := map[string][]int{\"a\": {1, 2, 3}, f(t.Name): t.Vals[:len(t.Vals)/2]}\n"
         "\t_ = m\n"
         "\treturn total, nil\n}\n\n";
    // C is typed uint16, so it needs int() to go into []int; A and B are untyped constants and
    // need no conversion.
    s += "var V" + k + " = &T" + k + "{Name: \"v" + k + "\", Vals: []int{A" + k + ", B" + k + ", int(C" + k + ")}}\n\n";
  }
  *decls = n;
  return s;
}

void BM_Scan(benchmark::State& state) {
  int64_t decls;
  // The source is built once, outside the timed loop, so generating it is never measured.
  std::string src = MakeSource(1 << 20, &decls);
  int64_t tokens = 0;
  for (auto _ : state) {
    // A fresh interner each iteration makes every run intern all names from empty rather than find
    // them already present.
    gointerp::syntax::Interner names;
    gointerp::syntax::Scanner s(src, names, nullptr);
    // `tokens` accumulates across all iterations, so the rate counter gives tokens per second over
    // the whole run.
    for (s.Next(); s.tok != gointerp::syntax::Token::EOF_; s.Next()) tokens++;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state) {
  int64_t decls;
  std::string src = MakeSource(1 << 20, &decls);
  for (auto _ : state) {
    // Arena, interner and diagnostics are per iteration, so building and freeing the tree are
    // timed each run.
    gointerp::syntax::Arena arena;
    gointerp::syntax::Interner names;
    gointerp::syntax::Diagnostics diags;
    auto* f = gointerp::syntax::ParseFile("bench.go", src, arena, names, diags);
    if (f == nullptr) state.SkipWithError(diags[0].String().c_str());
    benchmark::DoNotOptimize(f);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
  // Declarations per source times iterations, as a rate: declarations parsed per second.
  state.counters["decls/s"] =
      benchmark::Counter(static_cast<double>(decls * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_ParseAndCheck(benchmark::State& state) {
  int64_t decls;
  std::string src = MakeSource(1 << 20, &decls);
  for (auto _ : state) {
    gointerp::syntax::Arena arena;
    gointerp::syntax::Interner names;
    gointerp::syntax::Diagnostics diags;
    // Parsing stays inside the timed loop, so this figure includes BM_Parse's work.
    gointerp::syntax::File* f = gointerp::syntax::ParseFile("bench.go", src, arena, names, diags);
    gointerp::types::TypeTable types;
    gointerp::types::Universe universe(names);
    gointerp::types::SourceImporter importer(names, types, universe);
    // Registration with a fresh importer repeats every iteration, so its cost is counted too.
    gointerp::lib::Std().AddTo(importer);
    gointerp::types::Checker check(names, types, diags, gointerp::types::Config{&importer, &universe, {}});
    gointerp::syntax::File* const files[] = {f};
    check.CheckPackage(files);
    // The generated source is meant to be valid, so any diagnostic, from parsing or checking,
    // fails the benchmark.
    if (!diags.empty()) state.SkipWithError(diags[0].String().c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}
BENCHMARK(BM_ParseAndCheck)->Unit(benchmark::kMillisecond);

}  // namespace
