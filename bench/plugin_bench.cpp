// The plugin boundary: a pass-through plugin program (Go, run by the gointerp
// engine) as the one preprocessor of a chain, against the same chain without
// it, at batches of 1, 64 and 512 entries of about 200 bytes. One core; the
// figure to read is the CPU time per entry (the "cpu/entry" counter) and its
// difference between the two.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ingest/config/load.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/registry.h"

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
  state.counters["cpu/entry"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  (void)set->Close();
}

void BM_ChainWithPassthroughPlugin(benchmark::State& state) { run(state, true); }
void BM_ChainWithoutPlugin(benchmark::State& state) { run(state, false); }

BENCHMARK(BM_ChainWithPassthroughPlugin)->Arg(1)->Arg(64)->Arg(512);
BENCHMARK(BM_ChainWithoutPlugin)->Arg(1)->Arg(64)->Arg(512);

}  // namespace
