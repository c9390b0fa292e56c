// Throughput of the JSON byte parser and the JSON preprocessors on realistic
// ~1 KB documents (cloud audit events), one core: documents/s for Get of
// three paths (near the start, nested in the middle, at the end) and for
// EachKey of the same paths; entries/s for jsonextract (two paths, with and
// without Drop-Misses and its validity pass), jsonfilter (two fields,
// 10 000-line value files), jsonrouter (four routes, one of them dropping),
// jsontimeextract; new entries/s for
// jsonarraysplit.
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF && ninja -C build/rel jsonparser_bench
//   build/rel/bench/jsonparser_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench_tagger.h"
#include "bench_util.h"
#include "core/gotime.h"
#include "ingest/processors/json/jsonarraysplit.h"
#include "ingest/processors/json/jsonextract.h"
#include "ingest/processors/json/jsonfilter.h"
#include "ingest/processors/json/jsonrouter.h"
#include "ingest/processors/json/jsontimeextract.h"
#include "jsonparser/jsonparser.h"

namespace {

using namespace ingest::processors;

// Number of distinct documents; runBatches hands each Process call one batch holding all of them,
// so a batch is 64 entries.
constexpr int kDocs = 64;

// One audit event of about 1 KB; `i` varies the values.
std::string makeDoc(int i) {
  std::string s =
      R"({"eventVersion":"1.08","userIdentity":{"type":"AssumedRole","principalId":"AROA)" +
      std::to_string(100000 + i) +
      R"(:session","arn":"arn:aws:sts::123456789012:assumed-role/Admin/session","accountId":"123456789012",)"
      R"("sessionContext":{"attributes":{"creationDate":"2024-06-01T10:00:00Z","mfaAuthenticated":"false"}}},)"
      R"("eventTime":"2024-06-01T10:)" +
      std::to_string(10 + i % 50) +
      R"(:00Z","eventSource":"s3.amazonaws.com","eventName":"GetObject","awsRegion":"eu-west-1",)"
      R"("sourceIPAddress":"10.0.)" +
      std::to_string(i % 256) +
      R"(.7","userAgent":"[aws-cli/2.15.0 Python/3.11.6 Linux/6.1 exe/x86_64.debian.12]",)"
      R"("requestParameters":{"bucketName":"logs-archive","Host":"logs-archive.s3.eu-west-1.amazonaws.com",)"
      R"("key":"2024/06/01/part-)" +
      std::to_string(i) +
      R"(.json.gz","tags":["a","b","c"],"escaped":"line\none \"quoted\""},"responseElements":null,)"
      R"("additionalEventData":{"SignatureVersion":"SigV4","CipherSuite":"ECDHE-RSA-AES128-GCM-SHA256",)"
      R"("bytesTransferredIn":0,"AuthenticationMethod":"AuthHeader","x-amz-id-2":"Zm9vYmFyYmF6cXV4MTIzNDU2Nzg5MA==",)"
      R"("bytesTransferredOut":)" +
      std::to_string(1000 + i * 37) +
      R"(},"requestID":"6A7B8C9D0E1F2A3B","eventID":"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0","readOnly":true,)"
      R"("resources":[{"type":"AWS::S3::Object","ARN":"arn:aws:s3:::logs-archive/2024/06/01"},)"
      R"({"accountId":"123456789012","type":"AWS::S3::Bucket","ARN":"arn:aws:s3:::logs-archive"}],)"
      R"("eventType":"AwsApiCall","managementEvent":false,"recipientAccountId":"123456789012",)"
      R"("eventCategory":"Data","tlsDetails":{"tlsVersion":"TLSv1.2","clientProvidedHostHeader":"logs-archive"},)"
      R"("userName":"user)" +
      std::to_string(i % 100) + R"("})";
  return s;
}

const std::vector<std::string>& docs() {
  // Built once, on first use, and shared by every benchmark, so generating the documents never
  // falls inside a timed loop.
  static const std::vector<std::string> d = [] {
    std::vector<std::string> out;
    for (int i = 0; i < kDocs; ++i) out.push_back(makeDoc(i));
    return out;
  }();
  return d;
}

// Three paths: the first top-level member, a member nested in an object in the middle, and the
// last top-level member, so a lookup scans a short, a middle and a full stretch of the document.
const std::vector<std::vector<std::string_view>> kPaths = {
    {"eventVersion"}, {"requestParameters", "key"}, {"userName"}};

// The reference the lookups are compared with, run in the same process: a
// plain byte-at-a-time scan that follows strings, escapes and nesting and
// compares member names on the way (offset just past the ":", or npos).
size_t plainScan(std::string_view d, const std::vector<std::string_view>& path) {
  // `level` counts the open braces and brackets around the current byte. `matched` counts the path
  // elements found so far. A name is compared only when level == matched + 1, that is, directly
  // inside the object whose name matched last.
  size_t level = 0, matched = 0;
  for (size_t i = 0; i < d.size(); ++i) {
    const char c = d[i];
    if (c == '"') {
      const size_t s = ++i;
      while (i < d.size() && d[i] != '"') i += d[i] == '\\' ? 2 : 1;
      // An unterminated string ends the scan with npos.
      if (i >= d.size()) return std::string_view::npos;
      size_t j = i + 1;
      while (j < d.size() && (d[j] == ' ' || d[j] == '\t' || d[j] == '\n' || d[j] == '\r')) ++j;
      // Tracing {"requestParameters","key"}: "requestParameters" is found at level 1, so matched
      // becomes 1. The "key" inside it is at level 2 and completes the path, and the offset just
      // past its ':' is returned. Names are compared as raw bytes, without unescaping.
      if (j < d.size() && d[j] == ':' && level == matched + 1 && d.substr(s, i - s) == path[matched]) {
        if (++matched == path.size()) return j + 1;
      }
    } else if (c == '{' || c == '[') {
      ++level;
    } else if (c == '}' || c == ']') {
      // Closing the object that held the last matched name, or the outermost one, means the rest
      // of the path cannot occur, so the scan stops early.
      if (level-- == matched) return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

void BM_PlainScan3Paths(benchmark::State& st) {
  const auto& ds = docs();
  size_t i = 0;
  for (auto _ : st) {
    // The loop cycles through the 64 documents, one per iteration.
    const std::string& d = ds[i++ % ds.size()];
    for (const auto& p : kPaths) benchmark::DoNotOptimize(plainScan(d, p));
  }
  // Each item is one document, whatever the number of lookups, so the figure reads as documents
  // per second.
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()));
}
BENCHMARK(BM_PlainScan3Paths);

void BM_Get3Paths(benchmark::State& st) {
  const auto& ds = docs();
  size_t i = 0, bytes = 0;
  for (auto _ : st) {
    const std::string& d = ds[i++ % ds.size()];
    for (const auto& p : kPaths) {
      // Each path is a separate Get over the whole document.
      auto r = jsonparser::Get(jsonparser::StringToBytes(d), jsonparser::KeyPath(p));
      benchmark::DoNotOptimize(r.value.data());
    }
    // Each document's bytes are counted once, not once per path.
    bytes += d.size();
  }
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()));
  st.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_Get3Paths);

void BM_EachKey3Paths(benchmark::State& st) {
  const auto& ds = docs();
  size_t i = 0, found = 0;
  for (auto _ : st) {
    const std::string& d = ds[i++ % ds.size()];
    // EachKey takes all three paths in one call, and the callback only counts its invocations.
    // Counting into `found`, which is passed to DoNotOptimize afterwards, keeps the calls from
    // being discarded.
    jsonparser::EachKey(
        jsonparser::StringToBytes(d),
        [&](int, jsonparser::ByteView, jsonparser::ValueType, const core::Error&) { ++found; }, kPaths);
  }
  benchmark::DoNotOptimize(found);
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()));
}
BENCHMARK(BM_EachKey3Paths);

std::vector<EntryPtr> makeEntries(const std::vector<std::string>& ds) {
  std::vector<EntryPtr> out;
  for (const auto& d : ds) {
    auto e = std::make_shared<ingest::entry::Entry>();
    e->Data = core::Bytes::Copy(d);
    out.push_back(std::move(e));
  }
  return out;
}

// Runs `p` over batches of 64 entries (copies made outside the timing).
template <class P>
void runBatches(benchmark::State& st, P& p, const std::vector<std::string>& ds, bool countOut = false) {
  // The template entries are built once. Each iteration hands Process fresh copies with the clock
  // paused, because Process takes the vector by value and owns its entries.
  auto ents = makeEntries(ds);
  size_t produced = 0, inputs = 0;
  for (auto _ : st) {
    st.PauseTiming();
    std::vector<EntryPtr> in;
    in.reserve(ents.size());
    for (const auto& e : ents) in.push_back(std::make_shared<ingest::entry::Entry>(*e));
    st.ResumeTiming();
    auto [out, err] = p.Process(std::move(in));
    produced += out.size();
    inputs += ents.size();
    benchmark::DoNotOptimize(out.data());
  }
  // When `countOut` is set, the figure counts entries produced rather than entries given, which
  // matters for processors that turn one input into several outputs.
  st.SetItemsProcessed(static_cast<int64_t>(countOut ? produced : inputs));
}

void BM_JsonExtract(benchmark::State& st) {
  JsonExtractConfig c;
  c.Extractions = "userIdentity.arn,eventName";
  // The registered argument 0 or 1 selects Drop_Misses.
  c.Drop_Misses = st.range(0) != 0;
  auto [p, err] = JsonExtractor::New(c);
  if (err) st.SkipWithError(err.Message().c_str());
  runBatches(st, *p, docs());
}
BENCHMARK(BM_JsonExtract)->Arg(0)->Arg(1)->ArgName("dropMisses");

void BM_JsonRouter(benchmark::State& st) {
  auto tg = std::make_shared<bench::Tagger>();
  // Routes are written as "value:tag". Every document has eventName GetObject, so every entry
  // takes the first route.
  auto [p, err] = JsonRouter::New(
      {"eventName", {"GetObject:s3get", "PutObject:s3put", "AssumeRole:sts", "ListBuckets:"}, false}, tg);
  if (err) st.SkipWithError(err.Message().c_str());
  runBatches(st, *p, docs());
}
BENCHMARK(BM_JsonRouter);

void BM_JsonFilter(benchmark::State& st) {
  bench::TempDir dir;
  std::vector<std::string> files;
  for (const char* name : {"users.txt", "ips.txt"}) {
    const std::string path = dir.path() + "/" + name;
    std::ofstream f(path);
    for (int i = 0; i < 10000; ++i) {
      f << (std::string(name) == "users.txt" ? "user" : "10.0.") << i << (std::string(name) == "ips.txt" ? ".7" : "")
        << "\n";
    }
    files.push_back(path);
  }
  // Each condition is a "field,file" pair, combined with "and".
  auto [p, err] = JsonFilter::New({"pass", "and", {"userName," + files[0], "sourceIPAddress," + files[1]}});
  if (err) st.SkipWithError(err.Message().c_str());
  runBatches(st, *p, docs());
}
BENCHMARK(BM_JsonFilter);

void BM_JsonArraySplit(benchmark::State& st) {
  std::vector<std::string> ds;
  for (int i = 0; i < kDocs; ++i) {
    // Each document holds an "items" array of 16 objects. Their ids run from i * 16 to i * 16 +
    // 15, so ids are unique across documents; document 2, for instance, has 32 to 47.
    std::string d = R"({"host":"h1","items":[)";
    for (int k = 0; k < 16; ++k) {
      if (k > 0) d += ',';
      d += R"({"id":)" + std::to_string(i * 16 + k) + R"(,"msg":"request served","status":200})";
    }
    d += "]}";
    ds.push_back(std::move(d));
  }
  auto [p, err] = JsonArraySplitter::New({true, false, "items", false, ""});
  if (err) st.SkipWithError(err.Message().c_str());
  // Outputs are counted, because each input can yield up to 16 entries.
  runBatches(st, *p, ds, true);
}
BENCHMARK(BM_JsonArraySplit);

void BM_JsonTimeExtract(benchmark::State& st) {
  JsonTimestampConfig c;
  c.Path = "eventTime";
  // The time source always returns this one instant, which is later than every eventTime in the
  // documents, so results do not depend on the wall clock.
  auto now = *core::ParseRFC3339("2024-06-01T12:00:00Z");
  auto [p, err] = JsonTimestamp::New(c, [now] { return now; });
  if (err) st.SkipWithError(err.Message().c_str());
  runBatches(st, *p, docs());
}
BENCHMARK(BM_JsonTimeExtract);

}  // namespace
