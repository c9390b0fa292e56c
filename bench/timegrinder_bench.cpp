// The timestamp finder over realistic log lines: warm (the format of the
// previous line is tried first) and cold (the rotation starts from the first
// processor every time).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "timegrinder/timegrinder.h"

namespace {

struct Corpus {
  const char* name;
  std::vector<std::string> lines;
};

// Varied lines of one format each, so that the warm case measures a steady
// stream of that format.
std::vector<Corpus> Corpora() {
  std::vector<Corpus> out;
  auto add = [&](const char* name, auto make) {
    Corpus c{name, {}};
    for (int i = 0; i < 64; ++i) c.lines.push_back(make(i));
    out.push_back(std::move(c));
  };
  add("syslog", [](int i) {
    char b[160];
    std::snprintf(b, sizeof b, "Dec %2d %02d:%02d:%02d host%d app[%d]: connection from 10.1.%d.%d port %d", 1 + i % 28,
                  i % 24, (i * 7) % 60, (i * 13) % 60, i % 5, 1000 + i, i, 255 - i, 40000 + i);
    return std::string(b);
  });
  add("rfc3339", [](int i) {
    char b[160];
    std::snprintf(b, sizeof b,
                  "2026-12-%02dT%02d:%02d:%02d.%06dZ level=info msg=\"request served\" status=200 bytes=%d", 1 + i % 28,
                  i % 24, (i * 7) % 60, (i * 13) % 60, i * 15601, 512 + i);
    return std::string(b);
  });
  add("apache", [](int i) {
    char b[200];
    std::snprintf(b, sizeof b,
                  "192.168.%d.%d - frank [%02d/Oct/2026:%02d:%02d:%02d -0700] \"GET /index.html HTTP/1.1\" 200 %d", i,
                  255 - i, 1 + i % 28, i % 24, (i * 7) % 60, (i * 13) % 60, 2000 + i);
    return std::string(b);
  });
  add("unix", [](int i) {
    char b[120];
    std::snprintf(b, sizeof b, "%d worker=%d job finished in %dms", 1765700000 + i * 37, i % 8, i * 3);
    return std::string(b);
  });
  add("unifiedlog", [](int i) {
    char b[200];
    std::snprintf(b, sizeof b,
                  "2026-12-%02d %02d:%02d:%02d.%06d-0800 0x%x Default 0x0 %d 0 kernel: (AppleACPIPlatform) event %d",
                  1 + i % 28, i % 24, (i * 7) % 60, (i * 13) % 60, i * 15601, 0x1a2b + i, 100 + i, i);
    return std::string(b);
  });
  return out;
}

timegrinder::TimeGrinder MakeFinder() {
  auto [tg, err] = timegrinder::New(timegrinder::Config{});
  if (!err.ok()) std::abort();
  return std::move(tg);
}

// One format, the finder warmed on it: a single processor attempt per line.
void BM_ExtractWarm(benchmark::State& state) {
  const Corpus corpus = Corpora()[static_cast<size_t>(state.range(0))];
  state.SetLabel(corpus.name);
  timegrinder::TimeGrinder tg = MakeFinder();
  if (!tg.Extract(corpus.lines[0]).ok) {
    state.SkipWithError("no timestamp found");
    return;
  }
  size_t i = 0;
  int64_t bytes = 0;
  for (auto _ : state) {
    const std::string& line = corpus.lines[i++ & 63];
    bytes += static_cast<int64_t>(line.size());
    auto r = tg.Extract(line);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ExtractWarm)->DenseRange(0, 4);

// The same lines with the rotation restarting from the first processor for
// every line.
void BM_ExtractColdReset(benchmark::State& state) {
  const Corpus corpus = Corpora()[static_cast<size_t>(state.range(0))];
  state.SetLabel(corpus.name);
  timegrinder::TimeGrinder tg = MakeFinder();
  size_t i = 0;
  for (auto _ : state) {
    tg.Reset();
    auto r = tg.Extract(corpus.lines[i++ & 63]);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExtractColdReset)->DenseRange(0, 4);

// Lines of all five formats interleaved: every line starts the rotation at
// the previous line's format.
void BM_ExtractAlternating(benchmark::State& state) {
  std::vector<std::string> mixed;
  const auto corpora = Corpora();
  for (size_t i = 0; i < 64; ++i) mixed.push_back(corpora[i % corpora.size()].lines[i]);
  timegrinder::TimeGrinder tg = MakeFinder();
  size_t i = 0;
  for (auto _ : state) {
    auto r = tg.Extract(mixed[i++ & 63]);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExtractAlternating);

// A line without any timestamp: every processor is tried.
void BM_ExtractMiss(benchmark::State& state) {
  const std::string line = "GET /index.html HTTP/1.1 200 from client 10.0.0.1 user-agent curl/8.4.0 no time here";
  timegrinder::TimeGrinder tg = MakeFinder();
  for (auto _ : state) {
    auto r = tg.Extract(line);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExtractMiss);

}  // namespace
