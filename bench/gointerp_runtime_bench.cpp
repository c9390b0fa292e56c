// Speed of the Go interpreter's runtime on hand-assembled code (as the code
// generator will emit it): recursive fib(30) and counting the words of 1 MB
// of text into a map[string]int. Lua 5.4 runs the same algorithms in
// bench/lua/gointerp_fib.lua and gointerp_wordcount.lua (same word
// generator) for comparison.
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF && ninja -C build/rel gointerp_runtime_bench
//   build/rel/bench/gointerp_runtime_bench
//   lua5.4 bench/lua/gointerp_fib.lua; lua5.4 bench/lua/gointerp_wordcount.lua
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gointerp/runtime/interp.h"
#include "gointerp/runtime/ops.h"

namespace {

using namespace gointerp::runtime;  // NOLINT
using namespace gointerp::runtime::op;  // NOLINT

// func fib(n int) int { if n < 2 { return n }; return fib(n-1) + fib(n-2) }
Func* BuildFib(Program& p) {
  const TypeDesc* I = p.types().Basic(Kind::Int);
  FuncBuilder b(p, "main.fib");
  int32_t n = b.Param(I);
  b.Results(1);
  int32_t r = b.Local(I);
  int32_t ca = b.CallArea(1);
  auto rec = b.NewLabel();
  b.EmitJump(IntCompareJump(Cmp::Ge, Kind::Int, true), rec, n, 2);
  b.Emit(Return, n, 1);
  b.Bind(rec);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), ca, n, -1);
  b.Emit(CallDirect, ca, 0, AuxArg(b.func()));
  b.Emit(Mov1, r, ca);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), ca, n, -2);
  b.Emit(CallDirect, ca, 0, AuxArg(b.func()));
  b.Emit(IntBinary(IntOp::Add, Kind::Int), r, r, ca);
  b.Emit(Return, r, 1);
  return b.Finish();
}

void BM_Fib30(benchmark::State& state) {
  Program p;
  Func* fib = BuildFib(p);
  for (auto _ : state) {
    Slot arg{.i = 30}, res{};
    if (p.task().Call(fib, &arg, &res) != Status::Ok || res.i != 832040) state.SkipWithError("wrong result");
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_Fib30)->Unit(benchmark::kMillisecond);

// The words of Lua's generator (bench/lua/gointerp_wordcount.lua).
std::vector<std::string> Words() {
  uint64_t seed = 12345;
  auto rnd = [&] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed >> 33;
  };
  std::vector<std::string> vocab;
  for (int i = 0; i < 1000; ++i) {
    uint64_t n = 3 + rnd() % 8;
    std::string w;
    for (uint64_t j = 0; j < n; ++j) w += static_cast<char>('a' + rnd() % 26);
    vocab.push_back(w);
  }
  std::vector<std::string> words;
  size_t size = 0;
  while (size < 1000000) {
    const std::string& w = vocab[rnd() % 1000];
    words.push_back(w);
    size += w.size() + 1;
  }
  return words;
}

// func count(words []string) int {
//   m := map[string]int{}
//   for i := 0; i < len(words); i++ { m[words[i]]++ }  (one hash per word)
//   return len(m)
// }
void BM_WordCount1MB(benchmark::State& state) {
  Program p;
  Types& ty = p.types();
  const TypeDesc* I = ty.Basic(Kind::Int);
  const TypeDesc* S = ty.Basic(Kind::String);
  const TypeDesc* mt = ty.MapOf(S, I);
  FuncBuilder b(p, "main.count");
  int32_t words = b.Param(ty.SliceOf(S));
  b.Results(1);
  int32_t m = b.Local(mt), i = b.Local(I), w = b.Local(S), c = b.Local(I), n = b.Local(I);
  int32_t ref = b.Local(ty.PointerTo(I));
  ElemArg idx{i, S, 0};
  MapArg key{w, -1, mt};
  b.Emit(MakeMap, m, 0, AuxArg(mt));
  auto top = b.NewLabel(), done = b.NewLabel();
  b.Bind(top);
  b.EmitJump(IntCompareJump(Cmp::Ge, Kind::Int, false), done, i, words + 1);
  b.Emit(SliceLoad, w, words, AuxArg(&idx));
  b.Emit(MapRef, ref, m, AuxArg(&key));
  b.Emit(LoadW, c, ref);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), c, c, 1);
  b.Emit(StoreW, ref, c);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), i, i, 1);
  b.EmitJump(Jump, top);
  b.Bind(done);
  b.Emit(MapLen, n, m);
  b.Emit(Return, n, 1);
  Func* fn = b.Finish();

  std::vector<std::string> ws = Words();
  Object* arr = p.heap().NewData(S, ws.size());
  for (size_t j = 0; j < ws.size(); ++j) StaticString(arr->slots() + 3 * j, ws[j]);
  Slot args[4] = {{.p = arr->slots()}, {.u = ws.size()}, {.u = ws.size()}, {.p = arr}};
  for (auto _ : state) {
    Slot res{};
    if (p.task().Call(fn, args, &res) != Status::Ok) state.SkipWithError("failed");
    benchmark::DoNotOptimize(res);
  }
  state.counters["words"] = static_cast<double>(ws.size());
  Release(arr);
}
BENCHMARK(BM_WordCount1MB)->Unit(benchmark::kMillisecond);

}  // namespace
