// Content preprocessors: "gzip" against zlib's own inflate on 1 MiB of JSON
// log lines, "corelight" on conn records, "cisco_ise" to CEF and JSON on
// three-part messages. Run on one core.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>

#include "ingest/processors/content/cisco_ise.h"
#include "ingest/processors/content/corelight.h"
#include "ingest/processors/content/gzip.h"

using namespace ingest::processors;

namespace {

// Builds exactly 1 MiB (1048576 bytes) of newline-separated JSON objects. The loop appends whole
// lines until the text reaches at least that size, and the resize then cuts the last line, so the
// text usually ends part-way through a record.
std::string jsonLog() {
  std::string s;
  for (int i = 0; s.size() < 1048576; ++i) {
    // Minutes come from i / 60 % 60 and seconds from i % 60, with no zero padding, so i = 125
    // gives 12:2:5. The host cycles over 7 values and the user over 113, which gives deflate
    // repeats to find.
    s += "{\"ts\":\"2024-05-01T12:" + std::to_string(i / 60 % 60) + ":" + std::to_string(i % 60) +
         "Z\",\"host\":\"mac-" + std::to_string(i % 7) + "\",\"level\":\"info\",\"msg\":\"request " +
         std::to_string(i) + " served in " + std::to_string(i * 7 % 500) + " ms\",\"user\":\"u" +
         std::to_string(i % 113) + "\"}\n";
  }
  s.resize(1048576);
  return s;
}

// Compresses `s` in a single deflate call. Window bits 16 + MAX_WBITS select the gzip wrapper
// rather than a plain zlib stream, at level 6 and memory level 8. The output is sized by
// deflateBound, an upper bound for this input, so Z_FINISH can finish in one call; the resize then
// trims the output to total_out.
std::string gz(const std::string& s) {
  z_stream zs{};
  deflateInit2(&zs, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, s.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(s.data()));
  zs.avail_in = static_cast<uInt>(s.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// The static is built on the first call and shared by both gzip benchmarks, so they decompress the
// same bytes and compression never counts in their timing.
const std::string& compressedLog() {
  static const std::string c = gz(jsonLog());
  return c;
}

// Baseline for BM_GzipProcess. The stream is initialized once, and inflateReset clears its state
// at each iteration without setting it up again. Each iteration inflates the whole input into a
// buffer 64 bytes larger than the 1 MiB output, and the throughput is counted in decompressed
// bytes.
void BM_ZlibInflate(benchmark::State& state) {
  const std::string& in = compressedLog();
  std::string out(1048576 + 64, '\0');
  z_stream zs{};
  inflateInit2(&zs, 16 + MAX_WBITS);
  for (auto _ : state) {
    inflateReset(&zs);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    // The whole input is given, with room for the whole output, so one Z_FINISH call can
    // decompress everything. DoNotOptimize keeps the call from being dropped.
    benchmark::DoNotOptimize(inflate(&zs, Z_FINISH));
  }
  inflateEnd(&zs);
  state.SetBytesProcessed(state.iterations() * 1048576);
}
BENCHMARK(BM_ZlibInflate);

// The same input through the preprocessor, so the gap to BM_ZlibInflate is the preprocessor's own
// cost. Data is set again from the one compressed copy at each iteration, so every run starts from
// the compressed bytes whatever Process left in the entry.
void BM_GzipProcess(benchmark::State& state) {
  auto [p, err] = GzipDecompressor::New({});
  const std::string& in = compressedLog();
  auto e = std::make_shared<ingest::entry::Entry>();
  const core::Bytes data = core::Bytes::Copy(in);
  for (auto _ : state) {
    e->Data = data;
    auto r = p->Process({e});
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(state.iterations() * 1048576);
}
BENCHMARK(BM_GzipProcess);

// A tagger that knows no names. Each NegotiateTag pre-increments n_ from 0 and returns the result
// whatever the name, so the first call gets 1, the next 2, and a repeated name gets a new number.
class nullTagger final : public Tagger {
 public:
  std::vector<std::string> KnownTags() const override { return {}; }
  std::pair<std::string, bool> LookupTag(ingest::entry::EntryTag) const override { return {"", false}; }
  core::Result<ingest::entry::EntryTag> NegotiateTag(std::string_view) override { return {++n_, {}}; }

 private:
  ingest::entry::EntryTag n_ = 0;
};

// One conn record is shared by 64 entries, and each entry's Data is reset before every Process
// call. Items are counted as 64 per iteration.
void BM_CorelightConn(benchmark::State& state) {
  auto [p, err] = Corelight::New({}, std::make_shared<nullTagger>());
  const std::string rec =
      R"({"_path":"conn","ts":"2024-05-01T12:00:00.123456Z","uid":"CHhAvVGS1DHFjwGM9","id.orig_h":"10.0.0.5","id.orig_p":51514,"id.resp_h":"93.184.216.34","id.resp_p":443,"proto":"tcp","service":"ssl","duration":1.234567,"orig_bytes":840,"resp_bytes":5120,"conn_state":"SF","local_orig":true,"local_resp":false,"missed_bytes":0,"history":"ShADadFf","orig_pkts":10,"orig_ip_bytes":1368,"resp_pkts":9,"resp_ip_bytes":5600,"tunnel_parents":[]})";
  const core::Bytes data = core::Bytes::Copy(rec);
  std::vector<EntryPtr> ents(64);
  for (auto& e : ents) e = std::make_shared<ingest::entry::Entry>();
  for (auto _ : state) {
    for (auto& e : ents) e->Data = data;
    auto r = p->Process(ents);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_CorelightConn);

// range(0) selects the output form: 0 gives "cef" and 1 gives "json", matching the Arg(0) and
// Arg(1) registrations.
void BM_CiscoISE(benchmark::State& state) {
  CiscoISEConfig c;
  c.Enable_Multipart_Reassembly = true;
  c.Output_Format = state.range(0) == 0 ? "cef" : "json";
  auto [p, err] = CiscoISE::New(c);
  const std::string msg =
      "2024-05-01 12:00:00.123 +02:00 0000012345 5200 NOTICE Passed-Authentication: Authentication succeeded, "
      "ConfigVersionId=44, Device IP Address=10.1.1.1, UserName=alice, NetworkDeviceName=sw01, "
      "cisco-av-pair=audit-session-id=0a0b0c, Response={RadiusPacketType=AccessAccept}";
  // The message is split into bodies of 80 characters, 80 characters and the remainder, one body
  // for each part of a multipart message.
  const std::string b0 = msg.substr(0, 80), b1 = msg.substr(80, 80), b2 = msg.substr(160);
  // Each part is a syslog-style prefix, the message id, the fixed number 3 (matching the three
  // parts built below), the sequence number 0 to 2, and the body.
  auto part = [](int id, int seq, const std::string& body) {
    return core::Bytes::Copy("May  1 12:00:00 ise01 CISE_Passed_Authentications " + std::to_string(id) + " 3 " +
                             std::to_string(seq) + " " + body);
  };
  std::vector<core::Bytes> parts;
  // 32 ids times 3 parts gives 96 entries per batch. With reassembly on, these are counted as 32
  // messages.
  for (int id = 0; id < 32; ++id) {
    parts.push_back(part(id, 0, b0));
    parts.push_back(part(id, 1, b1));
    parts.push_back(part(id, 2, b2));
  }
  for (auto _ : state) {
    // The entries are rebuilt inside the timed loop because Process consumes the vector by move,
    // so allocating 96 entries counts in the rate.
    std::vector<EntryPtr> ents;
    ents.reserve(parts.size());
    for (const auto& d : parts) {
      auto e = std::make_shared<ingest::entry::Entry>();
      e->Data = d;
      ents.push_back(std::move(e));
    }
    auto r = p->Process(std::move(ents));
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * 32);  // messages
}
BENCHMARK(BM_CiscoISE)->Arg(0)->Arg(1);

}  // namespace
