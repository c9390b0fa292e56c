// Throughput of the disk-backed queue with 512-byte entries: spilling into
// the cache files (no consumer, caching on) and replaying them at a start;
// the counter bytes_per_entry is the size on disk of one stored entry.
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF && ninja -C build/rel chancacher_bench
//   build/rel/bench/chancacher_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_util.h"
#include "chancacher/chancacher.h"
#include "ingest/entry/entry.h"

namespace {

using EntryPtr = std::shared_ptr<ingest::entry::Entry>;
constexpr int kBatch = 100000;

EntryPtr makeEntry() {
  auto e = std::make_shared<ingest::entry::Entry>();
  e->TS = ingest::entry::Timestamp::UnixTime(1700000000, 123456789);
  e->SRC = core::IP::V4(10, 0, 0, 7);
  e->Tag = 5;
  std::vector<uint8_t> data(512);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>('a' + i % 26);
  e->Data = core::Bytes::FromVector(std::move(data));
  return e;
}

// A fresh cache directory (removed with the object).
std::unique_ptr<bench::TempDir> makeDir() {
  auto dir = std::make_unique<bench::TempDir>("chancacher_bench");
  if (dir->path().empty()) std::abort();
  return dir;
}

// Fills `dir` with kBatch entries the way an overflowing run leaves them.
int64_t spill(const std::string& dir, const EntryPtr& e, benchmark::State* timed) {
  auto [cc, err] = chancacher::NewChanCacher<EntryPtr>(1, dir, 0);
  if (err) std::abort();
  for (int i = 0; i < kBatch; ++i) {
    if (!cc->In.Send(e)) std::abort();
  }
  if (timed) timed->PauseTiming();
  cc->In.Close();
  cc->Commit();
  if (cc->Lost() != 0) std::abort();
  return cc->Size();
}

void BM_Spill(benchmark::State& state) {
  const EntryPtr e = makeEntry();
  int64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto dir = makeDir();
    state.ResumeTiming();
    bytes = spill(dir->path(), e, &state);
    dir.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["bytes_per_entry"] = static_cast<double>(bytes) / kBatch;
}

void BM_Replay(benchmark::State& state) {
  const EntryPtr e = makeEntry();
  for (auto _ : state) {
    state.PauseTiming();
    auto dir = makeDir();
    (void)spill(dir->path(), e, nullptr);
    state.ResumeTiming();
    int n = 0;
    {
      auto [cc, err] = chancacher::NewChanCacher<EntryPtr>(1024, dir->path(), 0);
      if (err) std::abort();
      cc->In.Close();
      while (std::optional<EntryPtr> v = cc->Out.Recv()) {
        benchmark::DoNotOptimize(v->get());
        ++n;
      }
    }
    state.PauseTiming();
    if (n != kBatch) std::abort();
    dir.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

BENCHMARK(BM_Spill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
