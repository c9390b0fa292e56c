// Lines per second of the logger: a discarding writer, RFC 5424 lines with
// three pairs, from one and from four threads sharing one logger.
#include <benchmark/benchmark.h>

#include <memory>

#include "ingest/log/kvlog.h"
#include "ingest/log/logging.h"

namespace {

using ingest::log::KV;

std::shared_ptr<ingest::log::Logger> SharedLogger() {
  static std::shared_ptr<ingest::log::Logger> lg = [] {
    auto l = ingest::log::NewDiscardLogger();
    (void)l->SetHostname("bench-host");
    return l;
  }();
  return lg;
}

void BM_StructuredThreeKV(benchmark::State& state) {
  auto lg = SharedLogger();
  int64_t i = 0;
  for (auto _ : state) {
    core::Error err = lg->Info("entry batch written", KV("stream", "syslog"), KV("count", i++), KV("ok", true));
    benchmark::DoNotOptimize(err);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StructuredThreeKV)->Threads(1)->Threads(4)->UseRealTime();

void BM_KVLoggerThreeKV(benchmark::State& state) {
  ingest::log::KVLogger kl(SharedLogger(), {KV("stream", "syslog")});
  int64_t i = 0;
  for (auto _ : state) {
    core::Error err = kl.Info("entry batch written", KV("count", i++), KV("ok", true));
    benchmark::DoNotOptimize(err);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KVLoggerThreeKV)->Threads(1)->Threads(4)->UseRealTime();

// A message below the level: the cost of a dropped DEBUG line.
void BM_BelowLevel(benchmark::State& state) {
  auto lg = SharedLogger();
  for (auto _ : state) {
    core::Error err = lg->Debug("dropped", KV("a", "b"));
    benchmark::DoNotOptimize(err);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BelowLevel);

}  // namespace
