// IPFIX throughput on one core over softflowd-shaped IPv4 flow messages of
// about 1400 bytes (a template of 14 fields, 29 records of 48 bytes: 1412 bytes):
// parsing and interpreting records (list reused), walking messages in place,
// and encoding messages.
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build/rel ipfix_bench
//   build/rel/bench/ipfix_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "ipfix/dictionary.h"
#include "ipfix/ipfix.h"
#include "ipfix/walker.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low `n` bytes of `v` most significant first, as IPFIX's network byte order needs;
// for example put(b, 256, 2) appends 0x01 0x00, and any bits above the n bytes are dropped.
void put(Bytes& b, uint64_t v, int n) {
  for (int i = n - 1; i >= 0; i--) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The IPv4 template softflowd exports (field ID, length).
const std::vector<ipfix::TemplateFieldSpecifier> kFields = {
    {0, 8, 4}, {0, 12, 4},  {0, 7, 2},   {0, 11, 2}, {0, 10, 4}, {0, 14, 4}, {0, 1, 4},
    {0, 2, 4}, {0, 152, 8}, {0, 153, 8}, {0, 6, 1},  {0, 4, 1},  {0, 5, 1},  {0, 60, 1},
};
// Each record is 48 bytes (the field lengths 4+4+2+2+4+4+4+4+8+8+1+1+1+1), so a data set is 4 + 29
// × 48 = 1396 bytes.
constexpr int kRecords = 29;

// Builds a template set (set ID 2) defining template 256. Its length is the 4-byte set header, the
// 4-byte template header and 4 bytes per field: 4 + 4 + 4 × 14 = 64.
Bytes templateSet() {
  Bytes b;
  put(b, 2, 2);
  put(b, 4 + 4 + 4 * kFields.size(), 2);
  put(b, 256, 2);
  put(b, kFields.size(), 2);
  for (const auto& f : kFields) {
    put(b, f.FieldID, 2);
    put(b, f.Length, 2);
  }
  return b;
}

// Builds a data set for template 256. The put calls must follow kFields in order and length, or
// records will not parse. n = seed × 29 + i, so the 64 seeds give different addresses, ports and
// counts.
Bytes dataSet(uint32_t seed) {
  Bytes recs;
  for (int i = 0; i < kRecords; i++) {
    uint32_t n = seed * kRecords + static_cast<uint32_t>(i);
    put(recs, 0x0A000000u | (n & 0xFFFF), 4);
    put(recs, 0xC0A80000u | ((n * 7) & 0xFFFF), 4);
    put(recs, 1024 + n % 50000, 2);
    put(recs, 443, 2);
    put(recs, 1, 4);
    put(recs, 2, 4);
    put(recs, 1500 * (n % 10 + 1), 4);
    put(recs, n % 10 + 1, 4);
    put(recs, 1700000000000ull + n, 8);
    put(recs, 1700000001000ull + n, 8);
    put(recs, 0x18, 1);
    put(recs, 6, 1);
    put(recs, 0, 1);
    put(recs, 4, 1);
  }
  Bytes b;
  put(b, 256, 2);
  put(b, 4 + recs.size(), 2);
  b.insert(b.end(), recs.begin(), recs.end());
  return b;
}

// Wraps sets in a version 10 message header of 16 bytes; a data message is 16 + 1396 = 1412 bytes.
Bytes message(const Bytes& sets, uint32_t seq) {
  Bytes b;
  put(b, 10, 2);
  put(b, 16 + sets.size(), 2);
  put(b, 1700000000, 4);
  put(b, seq, 4);
  put(b, 1, 4);
  b.insert(b.end(), sets.begin(), sets.end());
  return b;
}

// 64 data messages (and the message with the template).
struct Corpus {
  // Carries only the template; the parse and marshal benchmarks feed it to their session before
  // any data message.
  Bytes templ = message(templateSet(), 0);
  std::vector<Bytes> data;
  // Each of these messages holds its own template set ahead of its data set, so the walker meets
  // template 256 within the same buffer.
  std::vector<Bytes> withTemplate;  // template set + data set, for the walker
  Corpus() {
    for (uint32_t i = 0; i < 64; i++) {
      data.push_back(message(dataSet(i), i + 1));
      Bytes both = templateSet();
      Bytes d = dataSet(i);
      both.insert(both.end(), d.begin(), d.end());
      withTemplate.push_back(message(both, i + 1));
    }
  }
};

// The static local builds the corpus once, on first use, before any timed loop, and all three
// benchmarks share it.
const Corpus& corpus() {
  static Corpus c;
  return c;
}

void BM_IpfixParseInterpret(benchmark::State& state) {
  const Corpus& c = corpus();
  auto s = ipfix::NewSession();
  // The session must know template 256 before data sets can be read; a failure aborts the run
  // rather than being measured.
  if (s->ParseBuffer(c.templ).err) std::abort();
  auto in = ipfix::NewInterpreter(s);
  std::vector<ipfix::InterpretedField> list;
  size_t i = 0, records = 0, bytes = 0;
  for (auto _ : state) {
    const Bytes& m = c.data[i++ % c.data.size()];
    auto [msg, err] = s->ParseBuffer(m);
    if (err) std::abort();
    for (const auto& dr : msg.DataRecords) {
      // Refills the one `list` for every record, so its storage is reused.
      in->InterpretIntoInPlace(dr, list);
      benchmark::DoNotOptimize(list.data());
    }
    records += msg.DataRecords.size();
    bytes += m.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(records));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_IpfixParseInterpret);

void BM_IpfixWalk(benchmark::State& state) {
  const Corpus& c = corpus();
  ipfix::Walker w(nullptr, 0, 0);
  uint64_t sum = 0;
  size_t i = 0, records = 0, bytes = 0;
  // Counts each record at EndOfRecord and sums a byte of field 1 so the walk's results are used.
  auto cb = [&](ipfix::Record& r, uint32_t, uint16_t fid, std::span<const uint8_t> v) -> core::Error {
    if (r.EndOfRecord) {
      records++;
    } else if (fid == 1 && v.size() == 4) {
      sum += v[3];
    }
    return {};
  };
  for (auto _ : state) {
    const Bytes& m = c.withTemplate[i++ % c.withTemplate.size()];
    if (w.WalkBuffer(m, cb)) std::abort();
    bytes += m.size();
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(static_cast<int64_t>(records));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_IpfixWalk);

void BM_IpfixMarshal(benchmark::State& state) {
  const Corpus& c = corpus();
  auto s = ipfix::NewSession();
  if (s->ParseBuffer(c.templ).err) std::abort();
  std::vector<ipfix::Message> msgs;
  // Parsing happens before timing, so only Marshal is measured.
  for (const auto& m : c.data) msgs.push_back(s->ParseBuffer(m).value);
  size_t i = 0, records = 0, bytes = 0;
  for (auto _ : state) {
    const ipfix::Message& m = msgs[i++ % msgs.size()];
    auto [out, err] = s->Marshal(m);
    if (err) std::abort();
    benchmark::DoNotOptimize(out.data());
    records += m.DataRecords.size();
    // Counts output bytes here, where the parse benchmark counts input bytes.
    bytes += out.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(records));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_IpfixMarshal);

}  // namespace
