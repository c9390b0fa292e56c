// The plugin boundary: a pass-through plugin program (Go, run by the gointerp
// engine) as the one preprocessor of a chain, against the same chain without
// it, at batches of 1, 64 and 512 entries of about 200 bytes. One core; the
// figure to read is the CPU time per entry (the "cpu/entry" counter) and its
// difference between the two.
//
// Then example programs against native code doing the same work, on
// batches of 64 entries (the "entries/s" rate and "cpu/entry" counters):
//   - jsonsplit.go against the "jsonarraysplit" preprocessor, on JSON
//     documents of about 1 KB holding an array of 5 to 10 objects (and the
//     validity pass of its Unmarshal alone over the same documents);
//   - evextract.go against a plain RE2 loop with the same pattern that adds
//     the same enumerated values, on syslog-like lines with four named
//     groups, two of them numeric;
//   - jsonparser.Get of three paths in each document of the jsonsplit
//     batch, from a program against the C++ parser alone.
//
// And compiling a program that imports varnetta/lib/packet (gopacket's
// layers linked in behind it) against one that imports only fmt, after the
// process's first compile of each (which also checks the packages).
#include <benchmark/benchmark.h>
#include <re2/re2.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_util.h"
#include "core/json.h"
#include "ingest/config/load.h"
#include "ingest/processors/json/jsonarraysplit.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/processors/registry.h"
#include "jsonparser/jsonparser.h"

namespace {

using namespace ingest::processors;

// Accepts every write and keeps nothing.
class nullWriter final : public tagWriter {
 public:
  std::vector<std::string> KnownTags() const override { return {"default"}; }
  std::pair<std::string, bool> LookupTag(ingest::entry::EntryTag t) const override {
    return t == 0 ? std::pair<std::string, bool>{"default", true} : std::pair<std::string, bool>{"", false};
  }
  core::Result<ingest::entry::EntryTag> NegotiateTag(std::string_view) override { return {0, {}}; }
  core::Error WriteBatch(std::vector<EntryPtr> ents) override {
    benchmark::DoNotOptimize(ents.data());
    return {};
  }
  core::Error WriteBatchContext(const core::Context&, std::vector<EntryPtr> ents) override {
    return WriteBatch(std::move(ents));
  }
  core::Error WriteEntry(EntryPtr) override { return {}; }
  core::Error WriteEntryContext(const core::Context&, EntryPtr) override { return {}; }
};

struct File {
  std::optional<inibind::SectionMap<ingest::config::VariableConfig>> Preprocessor;
};
INIBIND_FIELDS(File, INIBIND_FIELD(Preprocessor))

// The example pass-through program of the repository.
std::string programPath() { return std::string(VARNETTA_PLUGINS_DIR) + "/passthrough.go"; }

std::vector<EntryPtr> makeBatch(int n) {
  std::vector<EntryPtr> ents;
  for (int i = 0; i < n; ++i) {
    auto e = std::make_shared<ingest::entry::Entry>();
    e->Data = core::Bytes::Copy(std::string(200, static_cast<char>('a' + i % 26)));
    e->SRC = core::IP::V4(10, 0, 0, static_cast<uint8_t>(i));
    e->TS = ingest::entry::Timestamp::UnixTime(1700000000 + i, 0);
    ents.push_back(std::move(e));
  }
  return ents;
}

void run(benchmark::State& state, bool withPlugin) {
  plugin::SetEngine(plugin::goengine::NewEngine());
  const int n = static_cast<int>(state.range(0));
  std::string text = "[Preprocessor \"p\"]\nType = plugin\nPlugin-Path = " + programPath() + "\n";
  File f;
  if (core::Error err = ingest::config::LoadConfigBytes(&f, text)) {
    state.SkipWithError(err.Message().c_str());
    return;
  }
  ProcessorConfig pc(f.Preprocessor);
  auto w = std::make_shared<nullWriter>();
  std::vector<std::string> names;
  if (withPlugin) names.push_back("p");
  auto [set, err] = pc.ProcessorSet(w, names);
  if (err) {
    state.SkipWithError(err.Message().c_str());
    return;
  }
  std::vector<EntryPtr> batch = makeBatch(n);
  for (auto _ : state) {
    if (core::Error e = set->ProcessBatch(batch)) {
      state.SkipWithError(e.Message().c_str());
      break;
    }
  }
  state.counters["cpu/entry"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  (void)set->Close();
}

void BM_ChainWithPassthroughPlugin(benchmark::State& state) { run(state, true); }
void BM_ChainWithoutPlugin(benchmark::State& state) { run(state, false); }

BENCHMARK(BM_ChainWithPassthroughPlugin)->Arg(1)->Arg(64)->Arg(512);
BENCHMARK(BM_ChainWithoutPlugin)->Arg(1)->Arg(64)->Arg(512);

constexpr int kBatch = 64;

void perEntry(benchmark::State& state, int n) {
  state.counters["entries/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate);
  state.counters["cpu/entry"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A one-preprocessor chain of the plugin program `file` with the extra
// configuration lines `conf` (`file` is in the example directory unless
// it is an absolute path).
core::Result<std::unique_ptr<ProcessorSet>> pluginChain(const std::string& file, const std::string& conf) {
  plugin::SetEngine(plugin::goengine::NewEngine());
  const std::string path = file.starts_with('/') ? file : std::string(VARNETTA_PLUGINS_DIR) + "/" + file;
  std::string text = "[Preprocessor \"p\"]\nType = plugin\nPlugin-Path = " + path + "\n" + conf;
  File f;
  if (core::Error err = ingest::config::LoadConfigBytes(&f, text)) return {nullptr, err};
  ProcessorConfig pc(f.Preprocessor);
  std::vector<std::string> names{"p"};
  return pc.ProcessorSet(std::make_shared<nullWriter>(), names);
}

// ---- jsonsplit ----

std::string jsonDoc(int i) {
  static const char* const kActions[] = {"login", "logout", "read", "write", "delete", "rename", "chmod"};
  std::string s;
  char b[256];
  std::snprintf(b, sizeof b,
                "{\"host\":\"mac-build-%02d\",\"seq\":%d,\"time\":\"2026-12-15T10:%02d:%02d.%06dZ\","
                "\"agent\":{\"name\":\"auditd\",\"version\":\"3.1.%d\"},\"records\":[",
                i % 16, i, i % 60, (i * 7) % 60, i * 15601 % 1000000, i % 9);
  s += b;
  int n = 5 + i % 6;
  for (int k = 0; k < n; ++k) {
    std::snprintf(b, sizeof b,
                  "%s{\"id\":%d,\"user\":\"u%04d\",\"action\":\"%s\",\"ok\":%s,\"bytes\":%d,"
                  "\"path\":\"/Users/u%04d/Library/Logs/app-%d.log\",\"ratio\":%d.%02d}",
                  k ? "," : "", i * 10 + k, (i * 37 + k) % 10000, kActions[(i + k) % 7], (i + k) % 5 ? "true" : "false",
                  (i * 131 + k * 17) % 65536, (i * 37 + k) % 10000, k, k, (i + k) % 100);
    s += b;
  }
  s += "],\"note\":\"batch of audit records\"}";
  return s;
}

std::vector<EntryPtr> jsonBatch() {
  std::vector<EntryPtr> ents;
  for (int i = 0; i < kBatch; ++i) {
    auto e = std::make_shared<ingest::entry::Entry>();
    e->Data = core::Bytes::Copy(jsonDoc(i));
    e->SRC = core::IP::V4(10, 0, 0, static_cast<uint8_t>(i));
    e->TS = ingest::entry::Timestamp::UnixTime(1700000000 + i, 0);
    ents.push_back(std::move(e));
  }
  return ents;
}

void BM_JsonSplitPlugin(benchmark::State& state) {
  auto [set, err] = pluginChain("jsonsplit.go", "Array-Field = records\n");
  if (err) {
    state.SkipWithError(err.Message().c_str());
    return;
  }
  std::vector<EntryPtr> batch = jsonBatch();
  for (auto _ : state) {
    if (core::Error e = set->ProcessBatch(batch)) {
      state.SkipWithError(e.Message().c_str());
      break;
    }
  }
  perEntry(state, kBatch);
  (void)set->Close();
}
BENCHMARK(BM_JsonSplitPlugin);

void BM_JsonSplitNative(benchmark::State& state) {
  JsonArraySplitConfig c;
  c.Extraction = "records";
  auto [p, err] = JsonArraySplitter::New(c);
  if (err) {
    state.SkipWithError(err.Message().c_str());
    return;
  }
  std::vector<EntryPtr> batch = jsonBatch();
  for (auto _ : state) {
    auto [out, perr] = p->Process(batch);
    benchmark::DoNotOptimize(out.data());
  }
  perEntry(state, kBatch);
}
BENCHMARK(BM_JsonSplitNative);

// The validity pass of encoding/json's Unmarshal alone (core::ValidJSONSpans
// with the decoder's span minimum of 32 bytes) over the same documents:
// bytes/s and the CPU time per document.
void BM_JsonSplitValidate(benchmark::State& state) {
  std::vector<std::string> docs;
  size_t bytes = 0;
  for (int i = 0; i < kBatch; ++i) {
    docs.push_back(jsonDoc(i));
    bytes += docs.back().size();
  }
  std::vector<core::JSONSpan> spans;
  for (auto _ : state) {
    for (const std::string& d : docs) {
      const bool ok = core::ValidJSONSpans(d, 32, spans);
      benchmark::DoNotOptimize(ok);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  perEntry(state, kBatch);
}
BENCHMARK(BM_JsonSplitValidate);

// encoding/json's Unmarshal alone, from a program (bench/go/jsonraw_plugin.go)
// decoding each entry 16 times: the jsonsplit documents into
// map[string]json.RawMessage, and their record arrays into
// []json.RawMessage. "cpu/unmarshal" is the time per call (the entries'
// trip through the plugin boundary shared out among the 16 calls).
void jsonRaw(benchmark::State& state, bool slice) {
  constexpr int kRounds = 16;
  auto [set, err] =
      pluginChain(std::string(VARNETTA_BENCH_DIR) + "/go/jsonraw_plugin.go", slice ? "Slice = true\n" : "");
  if (err) {
    state.SkipWithError(err.Message().c_str());
    return;
  }
  std::vector<EntryPtr> batch = jsonBatch();
  if (slice) {
    for (auto& e : batch) {
      std::string d(e->Data.view());
      const size_t from = d.find('[');
      e->Data = core::Bytes::Copy(d.substr(from, d.rfind(']') + 1 - from));
    }
  }
  for (auto _ : state) {
    if (core::Error e = set->ProcessBatch(batch)) {
      state.SkipWithError(e.Message().c_str());
      break;
    }
  }
  state.counters["cpu/unmarshal"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBatch * kRounds,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  (void)set->Close();
}
void BM_GoJsonUnmarshalRawMap(benchmark::State& state) { jsonRaw(state, false); }
void BM_GoJsonUnmarshalRawSlice(benchmark::State& state) { jsonRaw(state, true); }
BENCHMARK(BM_GoJsonUnmarshalRawMap);
BENCHMARK(BM_GoJsonUnmarshalRawSlice);

// ---- evextract ----

const char* const kExtractRegex =
    R"((?P<app>[a-z]+)\[(?P<pid>\d+)\]: \w+ \w+ for user (?P<user>\w+) from [\d.]+ port (?P<port>\d+))";

std::vector<EntryPtr> logBatch() {
  std::vector<EntryPtr> ents;
  for (int i = 0; i < kBatch; ++i) {
    auto e = std::make_shared<ingest::entry::Entry>();
    e->Data = core::Bytes::Copy(bench::SyslogLine(i, "publickey"));
    e->SRC = core::IP::V4(10, 0, 0, static_cast<uint8_t>(i));
    e->TS = ingest::entry::Timestamp::UnixTime(1700000000 + i, 0);
    ents.push_back(std::move(e));
  }
  return ents;
}

void BM_EvExtractPlugin(benchmark::State& state) {
  std::string quoted;  // a quoted value takes escapes: double the backslashes
  for (const char* c = kExtractRegex; *c; ++c) quoted += *c == '\\' ? std::string("\\\\") : std::string(1, *c);
  auto [set, err] =
      pluginChain("evextract.go", "Regex = \"" + quoted + "\"\nNumeric-Field = pid\nNumeric-Field = port\n");
  if (err) {
    state.SkipWithError(err.Message().c_str());
    return;
  }
  std::vector<EntryPtr> batch = logBatch();
  for (auto _ : state) {
    for (auto& e : batch) e->ClearEnumeratedValues();  // same work every run
    if (core::Error e = set->ProcessBatch(batch)) {
      state.SkipWithError(e.Message().c_str());
      break;
    }
  }
  if (batch[1]->EnumeratedValues().size() != 4) state.SkipWithError("the plugin did not extract four values");
  perEntry(state, kBatch);
  (void)set->Close();
}
BENCHMARK(BM_EvExtractPlugin);

// What evextract.go does, written in C++.
void BM_EvExtractNative(benchmark::State& state) {
  RE2 re(kExtractRegex);
  const int ngroups = re.NumberOfCapturingGroups();
  std::vector<std::string> names(ngroups + 1);
  for (const auto& [idx, name] : re.CapturingGroupNames()) names[idx] = name;
  std::vector<bool> numeric(ngroups + 1);
  for (int i = 0; i <= ngroups; ++i) numeric[i] = names[i] == "pid" || names[i] == "port";
  std::vector<re2::StringPiece> m(ngroups + 1);
  std::vector<EntryPtr> batch = logBatch();
  for (auto _ : state) {
    for (auto& e : batch) e->ClearEnumeratedValues();
    std::vector<EntryPtr> kept;
    kept.reserve(batch.size());
    for (const auto& ent : batch) {
      std::string_view data(reinterpret_cast<const char*>(ent->Data.data()), ent->Data.size());
      if (re.Match(data, 0, data.size(), RE2::UNANCHORED, m.data(), ngroups + 1)) {
        for (int i = 1; i <= ngroups; ++i) {
          if (names[i].empty() || m[i].data() == nullptr) continue;
          std::string val(m[i].data(), m[i].size());
          int64_t n = 0;
          auto [ptr, ec] = std::from_chars(val.data(), val.data() + val.size(), n);
          core::Error aerr = numeric[i] && ec == std::errc() && ptr == val.data() + val.size()
                                 ? ent->AddEnumeratedValueEx(names[i], n)
                                 : ent->AddEnumeratedValueEx(names[i], val);
          if (aerr) state.SkipWithError(aerr.Message().c_str());
        }
      }
      kept.push_back(ent);
    }
    benchmark::DoNotOptimize(kept.data());
  }
  if (batch[1]->EnumeratedValues().size() != 4) state.SkipWithError("the loop did not extract four values");
  perEntry(state, kBatch);
}
BENCHMARK(BM_EvExtractNative);

// ---- jsonparser.Get ----
//
// Three paths looked up in each document of a batch: from a plugin program
// (bench/go/jsonget_plugin.go, through the whole chain) against the C++
// parser alone. Read "cpu/entry" per document.

void BM_JsonGetPlugin(benchmark::State& state) {
  auto [set, err] = pluginChain(std::string(VARNETTA_BENCH_DIR) + "/go/jsonget_plugin.go", "");
  if (err) {
    state.SkipWithError(err.Message().c_str());
    return;
  }
  std::vector<EntryPtr> batch = jsonBatch();
  for (auto _ : state) {
    if (core::Error e = set->ProcessBatch(batch)) {
      state.SkipWithError(e.Message().c_str());
      break;
    }
  }
  perEntry(state, kBatch);
  (void)set->Close();
}
BENCHMARK(BM_JsonGetPlugin);

void BM_JsonGetNative(benchmark::State& state) {
  std::vector<EntryPtr> batch = jsonBatch();
  int found = 0;
  for (auto _ : state) {
    for (const auto& e : batch) {
      const jsonparser::ByteView d = e->Data.span();
      found += !jsonparser::Get(d, "host").err;
      found += !jsonparser::Get(d, "agent", "version").err;
      found += !jsonparser::Get(d, "records", "[0]", "user").err;
    }
    benchmark::DoNotOptimize(found);
  }
  if (found == 0) state.SkipWithError("no path found");
  perEntry(state, kBatch);
}
BENCHMARK(BM_JsonGetNative);

constexpr const char* kPacketProgram = R"(package main

import "varnetta/lib/packet"

func main() {
	p := gopacket.NewPacket([]byte{0}, gopacket.DecodersByLayerName["Ethernet"], gopacket.Default)
	println(p.Dump())
}
)";

constexpr const char* kFmtProgram = R"(package main

import "fmt"

func main() {
	fmt.Println("x")
}
)";

void compileProgram(benchmark::State& state, const char* src) {
  auto eng = plugin::goengine::NewEngine();
  const plugin::Importer imp(plugin::Packages(), nullptr);
  const plugin::SourceFiles files = {{"main.go", src}};
  auto once = [&] {
    auto res = eng->Compile(files, imp);
    if (!res || !res->has_value()) state.SkipWithError("compile failed");
  };
  // The process's first compile of it (checking the packages it imports
  // not checked yet), reported apart.
  const auto t0 = std::chrono::steady_clock::now();
  once();
  state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  for (auto _ : state) once();
}
void BM_CompilePacketProgram(benchmark::State& state) { compileProgram(state, kPacketProgram); }
void BM_CompileFmtProgram(benchmark::State& state) { compileProgram(state, kFmtProgram); }
BENCHMARK(BM_CompilePacketProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileFmtProgram)->Unit(benchmark::kMillisecond);

}  // namespace
