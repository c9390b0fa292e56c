// Encoding and decoding throughput of typical entries: 256 data bytes, an
// IPv4 source and two enumerated values (a host name and an integer).
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build/rel entry_bench
//   build/rel/bench/entry_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "core/io.h"
#include "ingest/entry/entry.h"

namespace {

using namespace ingest::entry;

// A typical entry: 256 data bytes cycling a to z, an IPv4 source, tag 3 and two enumerated values.
// AddEnumeratedValue's result is tested as an error, so a failure to add either value aborts the
// program.
Entry makeEntry() {
  Entry e;
  e.TS = Timestamp::UnixTime(1700000000, 123456789);
  e.SRC = core::IP::V4(192, 168, 1, 20);
  e.Tag = 3;
  std::vector<uint8_t> data(256);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>('a' + i % 26);
  e.Data = core::Bytes::FromVector(std::move(data));
  if (e.AddEnumeratedValue(EnumeratedValue("host", StringEnumData("build-host-01.example")))) std::abort();
  if (e.AddEnumeratedValue(EnumeratedValue("pid", Int64EnumData(4242)))) std::abort();
  return e;
}

void BM_EntryEncode(benchmark::State& state) {
  Entry e = makeEntry();
  // The buffer is sized once by e.Size(), so every Encode writes the whole entry into memory that
  // was already allocated.
  std::vector<uint8_t> buf(e.Size());
  for (auto _ : state) {
    auto [n, err] = e.Encode(buf);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(e.Size()));
}
BENCHMARK(BM_EntryEncode);

void BM_EntryEncodeWriter(benchmark::State& state) {
  Entry e = makeEntry();
  // One writer is reused. Reset at each iteration makes every encoding start from an empty writer
  // instead of appending to the previous ones.
  core::BufferWriter w;
  for (auto _ : state) {
    w.Reset();
    auto [n, err] = e.EncodeWriter(w);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EntryEncodeWriter);

void BM_EntryDecode(benchmark::State& state) {
  // The entry is encoded once, outside the timing. Each iteration decodes into a fresh Entry, so
  // no decoded state carries over from one iteration to the next.
  auto buf = makeEntry().MarshallBytes().value();
  for (auto _ : state) {
    Entry e;
    auto [n, err] = e.Decode(buf.span());
    benchmark::DoNotOptimize(e);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buf.size()));
}
BENCHMARK(BM_EntryDecode);

// Only items are reported here; no byte count is set.
void BM_EntryDecodeAlt(benchmark::State& state) {
  auto buf = makeEntry().MarshallBytes().value();
  for (auto _ : state) {
    Entry e;
    auto [n, err] = e.DecodeAlt(buf);
    benchmark::DoNotOptimize(e);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EntryDecodeAlt);

void BM_EntryDecodeReader(benchmark::State& state) {
  auto buf = makeEntry().MarshallBytes().value();
  for (auto _ : state) {
    // A new SpanReader at each iteration starts reading at the buffer's first byte again.
    core::SpanReader r(buf.span());
    Entry e;
    auto err = e.DecodeReader(r);
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(err);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EntryDecodeReader);

}  // namespace
