// Throughput of the log command's event decoder on output shaped like the
// command's own (a pretty-printed array of ~1 KB events), with the event's
// time read three ways (see BM_DecodeEvents): events/s, MB/s of output (the
// events share the decoder's chunks: no allocation per event).
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF && ninja -C build/rel decoder_bench
//   build/rel/bench/decoder_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/io.h"
#include "ingesters/varnetta/decoder.h"
#include "ingesters/varnetta/event_scan.h"

namespace {

class MemReader final : public core::Reader {
 public:
  explicit MemReader(const std::string& s) : s_(s) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    if (off_ >= s_.size()) return {0, core::ErrEOF};
    const size_t n = std::min(p.size(), s_.size() - off_);
    std::copy_n(s_.data() + off_, n, p.data());
    off_ += n;
    return {static_cast<int64_t>(n), {}};
  }

 private:
  const std::string& s_;
  size_t off_ = 0;
};

std::string makeOutput(int events) {
  std::string out = "Filtering the log data using \"subsystem == \"com.example\"\"\n[";
  for (int i = 0; i < events; ++i) {
    if (i > 0) out += "},";
    out +=
        "{\n  \"timezoneName\" : \"\",\n  \"messageType\" : \"Default\",\n  \"eventType\" : \"logEvent\",\n"
        "  \"source\" : null,\n  \"formatString\" : \"%{public}s: %d\",\n  \"userID\" : 501,\n"
        "  \"activityIdentifier\" : 0,\n  \"subsystem\" : \"com.example.net\",\n  \"category\" : \"conn\",\n"
        "  \"threadID\" : 21154902,\n  \"senderImageUUID\" : \"274C4541-1E1C-3002-9418-7532DA123B8B\",\n"
        "  \"backtrace\" : {\n    \"frames\" : [\n      {\n        \"imageOffset\" : 44236,\n"
        "        \"imageUUID\" : \"274C4541-1E1C-3002-9418-7532DA123B8B\"\n      }\n    ]\n  },\n"
        "  \"bootUUID\" : \"8B8CF1C3-7A61-4D1B-9C55-0E1F6C0A8E2D\",\n  \"processImagePath\" : "
        "\"\\/usr\\/libexec\\/netd\",\n"
        "  \"timestamp\" : \"2026-12-14 13:16:51.123456-0800\",\n  \"senderImagePath\" : "
        "\"\\/usr\\/lib\\/libnet.dylib\",\n"
        "  \"machTimestamp\" : 20147685420088,\n  \"eventMessage\" : \"connection 4711 to 10.0.0.7:443 established "
        "after 12 ms, "
        "tls 1.3, cipher TLS_AES_128_GCM_SHA256, alpn h2, keepalive on, local port 51234, interface en0\",\n"
        "  \"processImageUUID\" : \"4044151C-2EEE-3A42-9F88-BDEE75975064\",\n  \"traceID\" : 41979461356879876,\n"
        "  \"processID\" : 99240,\n  \"senderProgramCounter\" : 103060,\n  \"parentActivityIdentifier\" : 0\n";
  }
  out += "}]";
  return out;
}

// Arg 0: the time read by the general reader; 1: through the decoder's
// hint, as the stream reads it; 2: no time, the decoding alone.
void BM_DecodeEvents(benchmark::State& state) {
  const int kEvents = 20000;
  const int64_t mode = state.range(0);
  const std::string out = makeOutput(kEvents);
  int64_t events = 0, compact = 0;
  for (auto _ : state) {
    MemReader r(out);
    ingesters::varnetta::eventDecoder d(&r, ingesters::varnetta::kMaxEventSize);
    for (;;) {
      auto [ev, err] = d.Next();
      if (err) break;
      if (mode != 2) {
        auto [t, terr] = mode == 0 ? ingesters::varnetta::eventTimestamp(ev.span())
                                   : ingesters::varnetta::eventTimestampAt(ev.span(), d.hint());
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(terr);
      }
      compact += static_cast<int64_t>(ev.size());
      ++events;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.size()));
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
  state.counters["compact_bytes/event"] =
      static_cast<double>(compact) / static_cast<double>(std::max<int64_t>(1, events));
  state.counters["output_bytes/event"] = static_cast<double>(out.size()) / kEvents;
}
BENCHMARK(BM_DecodeEvents)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The block scan alone over the same events, by instruction set (arg: the
// index in scanVariants(); skipped where the processor lacks it).
void BM_ScanEvents(benchmark::State& state) {
  const auto variants = ingesters::varnetta::scanVariants();
  const auto which = static_cast<size_t>(state.range(0));
  if (which >= variants.size()) {
    state.SkipWithError("not on this processor");
    return;
  }
  state.SetLabel(variants[which].name);
  const int kEvents = 2000;
  std::string out = makeOutput(kEvents);
  const size_t size = out.size();
  out.resize(size + ingesters::varnetta::kScanInSlack);
  std::vector<uint8_t> compact(size + ingesters::varnetta::kScanOutSlack);
  const auto* begin = reinterpret_cast<const uint8_t*>(out.data());
  const uint8_t* end = begin + size;
  int64_t events = 0;
  for (auto _ : state) {
    const uint8_t* p = begin;
    uint8_t* o = compact.data();
    for (;;) {
      while (p < end && *p != '{') ++p;
      if (p == end) break;
      const auto r = variants[which].scan(p, end, o);
      if (r.kind != ingesters::varnetta::scanResult::kDone) break;
      p += r.consumed;
      o += r.written;
      ++events;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScanEvents)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
