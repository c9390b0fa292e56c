// Glob matching and compiling on one core: the dedicated matchers (text,
// prefix, suffix, substring, prefix and suffix) on 40-byte texts, hits and
// misses; a tree around alternatives; compiling a typical pattern; and the
// worst pattern at the length limit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "glob/glob.h"

namespace {

// 40-byte texts.
const std::string kHit = "var/log/system/kernel-2026-12-5.log.json";
const std::string kMiss = "usr/share/doc/readme-for-the-package.txt";

void MatchBench(benchmark::State& state, const char* pattern, std::u32string_view seps, const std::string& text,
                bool want) {
  const glob::Glob g = glob::MustCompile(pattern, seps);
  if (g.Match(text) != want) {
    state.SkipWithError("unexpected result");
    return;
  }
  for (auto _ : state) {
    bool r = g.Match(text);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(g.String().substr(0, 40));
}

void BM_Text_Hit(benchmark::State& s) { MatchBench(s, "var/log/system/kernel-2026-12-5.log.json", U"/", kHit, true); }
void BM_Text_Miss(benchmark::State& s) { MatchBench(s, "var/log/system/kernel-2026-12-5.log.jsox", U"/", kHit, false); }
void BM_Prefix_Hit(benchmark::State& s) { MatchBench(s, "var/log/**", U"/", kHit, true); }
void BM_Prefix_Miss(benchmark::State& s) { MatchBench(s, "var/log/**", U"/", kMiss, false); }
void BM_Suffix_Hit(benchmark::State& s) { MatchBench(s, "**.json", U"/", kHit, true); }
void BM_Suffix_Miss(benchmark::State& s) { MatchBench(s, "**.json", U"/", kMiss, false); }
void BM_Contains_Hit(benchmark::State& s) { MatchBench(s, "**kernel**", U"/", kHit, true); }
void BM_Contains_Miss(benchmark::State& s) { MatchBench(s, "**kernel**", U"/", kMiss, false); }
void BM_PrefixSuffix_Hit(benchmark::State& s) { MatchBench(s, "var/**.json", U"/", kHit, true); }
void BM_PrefixSuffix_Miss(benchmark::State& s) { MatchBench(s, "var/**.json", U"/", kMiss, false); }
void BM_BTreeAlternatives_Hit(benchmark::State& s) {
  MatchBench(s, "*.{log,txt,json}", U"/", "kernel-2026-12-5-and-more-words.log.json", true);
}
void BM_BTreeAlternatives_Miss(benchmark::State& s) {
  MatchBench(s, "*.{log,txt,json}", U"/", "kernel-2026-12-5-and-more-words.log.jsox", false);
}

BENCHMARK(BM_Text_Hit);
BENCHMARK(BM_Text_Miss);
BENCHMARK(BM_Prefix_Hit);
BENCHMARK(BM_Prefix_Miss);
BENCHMARK(BM_Suffix_Hit);
BENCHMARK(BM_Suffix_Miss);
BENCHMARK(BM_Contains_Hit);
BENCHMARK(BM_Contains_Miss);
BENCHMARK(BM_PrefixSuffix_Hit);
BENCHMARK(BM_PrefixSuffix_Miss);
BENCHMARK(BM_BTreeAlternatives_Hit);
BENCHMARK(BM_BTreeAlternatives_Miss);

// A typical 30-byte pattern with one brace group.
void BM_CompileTypical(benchmark::State& state) {
  const std::string pattern = "/var/log/{system,kernel}/*.log";
  for (auto _ : state) {
    auto g = glob::Compile(pattern, U"/");
    benchmark::DoNotOptimize(g);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompileTypical);

// Patterns at the length limit that make the compiler work hardest: many
// short runs that glue one round at a time, long runs of one kind, and
// alternatives with common parts, nested deep.
std::string Repeat(std::string_view unit, size_t limit = 4096) {
  std::string s;
  while (s.size() + unit.size() <= limit) s += unit;
  return s;
}

void CompileWorst(benchmark::State& state, const std::string& pattern) {
  if (!glob::Compile(pattern, U"/")) {
    state.SkipWithError("does not compile");
    return;
  }
  for (auto _ : state) {
    auto g = glob::Compile(pattern, U"/");
    benchmark::DoNotOptimize(g);
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_CompileWorst_Runs(benchmark::State& s) { CompileWorst(s, Repeat("?a*")); }
void BM_CompileWorst_SingleAny(benchmark::State& s) { CompileWorst(s, Repeat("*?")); }
void BM_CompileWorst_Alternatives(benchmark::State& s) { CompileWorst(s, Repeat("{a*b,a?b}")); }
void BM_CompileWorst_Texts(benchmark::State& s) { CompileWorst(s, Repeat("a*")); }
void BM_CompileWorst_Nested(benchmark::State& s) {
  std::string p;
  for (int i = 0; i < 32; i++) p += "{a*,a?";
  for (int i = 0; i < 32; i++) p += ",b}";
  CompileWorst(s, p + Repeat("?a*", 4096 - p.size()));
}
BENCHMARK(BM_CompileWorst_Runs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileWorst_SingleAny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileWorst_Alternatives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileWorst_Texts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileWorst_Nested)->Unit(benchmark::kMillisecond);

}  // namespace
