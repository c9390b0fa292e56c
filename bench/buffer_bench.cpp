// Throughput of the ring-buffer file with 512-byte records (Insert and Pop,
// beside a bare mutex-and-memcpy ring for scale), and of the
// persistent-buffer preprocessor storing batches of 64 entries of 512 bytes
// into a full file, encoding included. One thread each.
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF && ninja -C build/rel buffer_bench
//   build/rel/bench/buffer_bench
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bench_util.h"
#include "buffer/buffer.h"
#include "ingest/processors/buffer/persistent_buffer.h"

namespace {

constexpr size_t kRecord = 512;
constexpr int kRound = 65536;            // records per timed round
constexpr uint64_t kCap = 64ull << 20;   // holds a round with room to spare

std::string record() {
  std::string r(kRecord, '\0');
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<char>('a' + i % 26);
  return r;
}

// A new file, filled once and emptied, so every page of the mapping has
// been written (the first write of a page of a new file costs a fault and,
// on some file systems, an extent conversion: a one-time cost of the file).
std::unique_ptr<buffer::Buffer> open(const bench::TempDir& dir) {
  auto b = buffer::Buffer::Open(dir.path() + "/ring", kCap);
  if (!b) {
    fprintf(stderr, "open: %s\n", b.error().Message().c_str());
    std::abort();
  }
  const std::string r(kRecord, 'w');
  while (!(*b)->Insert(r)) {
  }
  while (!(*b)->Pop().value.IsNil()) {
  }
  return std::move(*b);
}

void BM_Insert(benchmark::State& state) {
  bench::TempDir dir;
  auto b = open(dir);
  const std::string r = record();
  for (auto _ : state) {
    for (int i = 0; i < kRound; ++i) {
      if (b->Insert(r)) std::abort();
    }
    state.PauseTiming();
    while (!b->Pop().value.IsNil()) {
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRound);
  state.SetBytesProcessed(state.iterations() * kRound * static_cast<int64_t>(kRecord));
  (void)b->Close();
}
BENCHMARK(BM_Insert)->Unit(benchmark::kMillisecond);

void BM_Pop(benchmark::State& state) {
  bench::TempDir dir;
  auto b = open(dir);
  const std::string r = record();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kRound; ++i) {
      if (b->Insert(r)) std::abort();
    }
    state.ResumeTiming();
    for (int i = 0; i < kRound; ++i) {
      auto [v, err] = b->Pop();
      if (err || v.size() != kRecord) std::abort();
      benchmark::DoNotOptimize(v.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kRound);
  state.SetBytesProcessed(state.iterations() * kRound * static_cast<int64_t>(kRecord));
  (void)b->Close();
}
BENCHMARK(BM_Pop)->Unit(benchmark::kMillisecond);

// InsertWithOverwrite into a full file: every insert drops one record.
void BM_InsertWithOverwriteFull(benchmark::State& state) {
  bench::TempDir dir;
  auto b = open(dir);
  const std::string r = record();
  while (!b->Insert(r)) {
  }
  for (auto _ : state) {
    for (int i = 0; i < kRound; ++i) {
      if (b->InsertWithOverwrite(r)) std::abort();
    }
  }
  state.SetItemsProcessed(state.iterations() * kRound);
  (void)b->Close();
}
BENCHMARK(BM_InsertWithOverwriteFull)->Unit(benchmark::kMillisecond);

// For scale: a mutex and memcpy into anonymous memory, new memory per read.
class BareRing {
 public:
  explicit BareRing(size_t cap) : mem_(cap) {}
  void Put(const std::string& r) {
    std::lock_guard lk(mu_);
    const uint64_t n = r.size();
    std::memcpy(&mem_[w_], &n, 8);
    std::memcpy(&mem_[w_ + 8], r.data(), n);
    w_ += 8 + n;
  }
  std::unique_ptr<uint8_t[]> Get() {
    std::lock_guard lk(mu_);
    uint64_t n;
    std::memcpy(&n, &mem_[r_], 8);
    auto out = std::make_unique_for_overwrite<uint8_t[]>(n);
    std::memcpy(out.get(), &mem_[r_ + 8], n);
    r_ += 8 + n;
    if (r_ == w_) r_ = w_ = 0;
    return out;
  }

 private:
  std::mutex mu_;
  std::vector<uint8_t> mem_;
  size_t w_ = 0, r_ = 0;
};

void BM_BareRingPutGet(benchmark::State& state) {
  BareRing ring(kCap);
  const std::string r = record();
  for (auto _ : state) {
    for (int i = 0; i < kRound; ++i) ring.Put(r);
    for (int i = 0; i < kRound; ++i) benchmark::DoNotOptimize(ring.Get());
  }
  state.SetItemsProcessed(state.iterations() * kRound * 2);
}
BENCHMARK(BM_BareRingPutGet)->Unit(benchmark::kMillisecond);

class NamingTagger final : public ingest::processors::Tagger {
 public:
  std::vector<std::string> KnownTags() const override { return {"syslog"}; }
  std::pair<std::string, bool> LookupTag(ingest::entry::EntryTag) const override { return {"syslog", true}; }
  core::Result<ingest::entry::EntryTag> NegotiateTag(std::string_view) override { return {0, {}}; }
};

// The preprocessor storing batches of 64 entries of 512 bytes into a full
// 16 MiB file: encoding, one overwriting insert per batch.
void BM_PersistentBufferProcess(benchmark::State& state) {
  constexpr int kBatch = 64;
  bench::TempDir dir;
  auto p = ingest::processors::NewPersistentBuffer({dir.path() + "/pb", "16MB"}, std::make_shared<NamingTagger>());
  if (!p) std::abort();
  std::vector<ingest::processors::EntryPtr> batch;
  for (int i = 0; i < kBatch; ++i) {
    auto e = std::make_shared<ingest::entry::Entry>();
    e->TS = ingest::entry::Timestamp::UnixTime(1700000000 + i, 123456789);
    e->SRC = core::IP::V4(10, 0, 0, 7);
    e->Tag = 1;
    e->Data = core::Bytes::Copy(record());
    batch.push_back(std::move(e));
  }
  for (int i = 0; i < 1000; ++i) (void)(*p)->Process(batch);  // fill the file
  for (auto _ : state) {
    auto out = (*p)->Process(batch);
    benchmark::DoNotOptimize(out.value.data());
    batch = std::move(out.value);
  }
  if ((*p)->Counters().NotStored != 0) std::abort();
  state.SetItemsProcessed(state.iterations() * kBatch);
  (void)(*p)->Close();
}
BENCHMARK(BM_PersistentBufferProcess);

}  // namespace
