#include "ingest/processors/registry.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/ingest_connection.h"
#include "ingest/processors/attach.h"
#include "ingest/processors/cisco_ise.h"
#include "ingest/processors/corelight.h"
#include "ingest/processors/csvrouter.h"
#include "ingest/processors/forwarder.h"
#include "ingest/processors/gzip.h"
#include "ingest/processors/jsonarraysplit.h"
#include "ingest/processors/jsonextract.h"
#include "ingest/processors/jsonfilter.h"
#include "ingest/processors/jsonrouter.h"
#include "ingest/processors/jsontimeextract.h"
#include "ingest/processors/ostrelixforwarder.h"
#include "ingest/processors/persistent_buffer.h"
#include "ingest/processors/plugin.h"
#include "ingest/processors/regexdrop.h"
#include "ingest/processors/regexextract.h"
#include "ingest/processors/regexreplace.h"
#include "ingest/processors/regexrouter.h"
#include "ingest/processors/regextimestamp.h"
#include "ingest/processors/srcrouter.h"
#include "ingest/processors/syslogrouter.h"
#include "ingest/processors/tagrouter.h"
#include "ingest/processors/vector.h"
#include "ingest/processors/vpc.h"
#include "ingest/tags.h"

namespace ingest::processors {
namespace {

// The most names the muxer numbers (0xFFFF is its own tag's number).
constexpr size_t kMaxCheckedTags = 0xFFFF;

using LoadResult = std::expected<LoadedConfig, core::Error>;
using BuildResult = std::expected<std::unique_ptr<Processor>, core::Error>;

// Key mapping alone onto a record of type C.
template <class C>
std::expected<C, core::Error> mapKeys(const config::VariableConfig& vc) {
  C c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  return c;
}

// The load column from a function giving the record.
template <class C, std::expected<C, core::Error> (*Load)(const config::VariableConfig&)>
LoadResult loadWith(const config::VariableConfig& vc) {
  auto c = Load(vc);
  if (!c) return std::unexpected(c.error());
  return LoadedConfig::Of(std::move(*c));
}

// The build column: the record from `Load`, then the type's constructor.
template <class C, std::expected<C, core::Error> (*Load)(const config::VariableConfig&), class New>
BuildResult buildWith(const config::VariableConfig& vc, New&& make) {
  auto c = Load(vc);
  if (!c) return std::unexpected(c.error());
  auto p = make(std::move(*c));
  if (!p) return std::unexpected(p.error());
  return std::unique_ptr<Processor>(std::move(*p));
}

// The preprocessor types, one row each:
//   {"<type>", <load and check>, <build>},
// the load function mapping the section onto the type's record and applying
// the type's own checks and defaults, the build function making the
// preprocessor (handing it the tagger when the type routes, forwards or
// names tags, and the logger when it reports what it drops or loses).
const std::vector<registryRow>& primaryTypes() {
  static const std::vector<registryRow> rows = {
      {"plugin",
       [](const config::VariableConfig& vc) -> std::expected<LoadedConfig, core::Error> {
         auto c = PluginLoadConfig(vc);
         if (!c) return std::unexpected(c.error());
         return LoadedConfig::Of(std::move(*c));
       },
       [](const config::VariableConfig& vc,
          const BuildEnv& env) -> std::expected<std::unique_ptr<Processor>, core::Error> {
         auto c = PluginLoadConfig(vc);
         if (!c) return std::unexpected(c.error());
         auto p = NewPluginProcessor(std::move(*c), env.tagger, env.logger, env.stream);
         if (!p) return std::unexpected(p.error());
         return std::unique_ptr<Processor>(std::move(*p));
       },
       // The program is compiled, never run.
       [](const config::VariableConfig& vc, const BuildEnv&) -> core::Error {
         auto c = PluginLoadConfig(vc);
         if (!c) return c.error();
         auto pp = plugin::PluginProgram::NewPlugin(plugin::CurrentEngine(), c->pd.files, c->Debug);
         return pp ? core::Error{} : pp.error();
       }},
      {JsonExtractProcessor, jsonLoadRow<JsonExtractConfig, JsonExtractLoadConfig>,
       jsonBuildRow<JsonExtractConfig, JsonExtractLoadConfig, JsonExtractor>},
      {JsonArraySplitProcessor, jsonLoadRow<JsonArraySplitConfig, JsonArraySplitLoadConfig>,
       jsonBuildRow<JsonArraySplitConfig, JsonArraySplitLoadConfig, JsonArraySplitter>},
      {JsonTimestampProcessor, jsonLoadRow<JsonTimestampConfig, JsonTimestampLoadConfig>,
       jsonBuildRow<JsonTimestampConfig, JsonTimestampLoadConfig, JsonTimestamp>},
      {JsonFilterProcessor, jsonLoadRow<JsonFilterConfig, JsonFilterLoadConfig>,
       jsonBuildRow<JsonFilterConfig, JsonFilterLoadConfig, JsonFilter>},
      {"jsonrouter", jsonLoadRow<JsonRouteConfig, JsonRouteLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         auto c = JsonRouteLoadConfig(vc);
         if (!c) return std::unexpected(c.error());
         auto [p, err] = JsonRouter::New(std::move(*c), env.tagger);
         if (err) return std::unexpected(err);
         return std::unique_ptr<Processor>(std::move(p));
       }},
      {"drop", loadWith<DropConfig, mapKeys<DropConfig>>,
       [](const config::VariableConfig& vc, const BuildEnv&) -> BuildResult {
         auto c = mapKeys<DropConfig>(vc);
         if (!c) return std::unexpected(c.error());
         return std::make_unique<Drop>();
       }},
      {"attach", loadWith<attach::AttachConfig, AttachLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv&) -> BuildResult {
         return buildWith<attach::AttachConfig, AttachLoadConfig>(
             vc, [](attach::AttachConfig c) { return AttachProc::New(std::move(c)); });
       }},
      {"csvrouter", loadWith<CSVRouteConfig, mapKeys<CSVRouteConfig>>,
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         return buildWith<CSVRouteConfig, mapKeys<CSVRouteConfig>>(
             vc, [&](CSVRouteConfig c) { return CSVRouter::New(std::move(c), env.tagger); });
       }},
      {"srcrouter", loadWith<SrcRouteConfig, mapKeys<SrcRouteConfig>>,
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         return buildWith<SrcRouteConfig, mapKeys<SrcRouteConfig>>(
             vc, [&](SrcRouteConfig c) { return SrcRouter::New(std::move(c), env.tagger); });
       }},
      {"tagrouter", loadWith<TagSrcRouterConfig, TagSrcRouterLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         return buildWith<TagSrcRouterConfig, TagSrcRouterLoadConfig>(
             vc, [&](TagSrcRouterConfig c) { return TagSrcRouter::New(std::move(c), env.tagger); });
       }},
      {"regexdrop", loadWith<RegexDropConfig, RegexDropLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv&) -> BuildResult {
         return buildWith<RegexDropConfig, mapKeys<RegexDropConfig>>(
             vc, [](RegexDropConfig c) { return RegexDropper::New(std::move(c)); });
       }},
      {"regexrouter", loadWith<RegexRouteConfig, mapKeys<RegexRouteConfig>>,
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         return buildWith<RegexRouteConfig, mapKeys<RegexRouteConfig>>(
             vc, [&](RegexRouteConfig c) { return RegexRouter::New(std::move(c), env.tagger); });
       }},
      {"regexextract", loadWith<RegexExtractConfig, RegexExtractLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv&) -> BuildResult {
         return buildWith<RegexExtractConfig, RegexExtractLoadConfig>(
             vc, [](RegexExtractConfig c) { return RegexExtractor::New(std::move(c)); });
       }},
      {"regexreplace", loadWith<RegexReplaceConfig, RegexReplaceLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv&) -> BuildResult {
         return buildWith<RegexReplaceConfig, mapKeys<RegexReplaceConfig>>(
             vc, [](RegexReplaceConfig c) { return RegexReplacer::New(std::move(c)); });
       }},
      {"regextimestamp", loadWith<RegexTimestampConfig, RegexTimestampLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv&) -> BuildResult {
         return buildWith<RegexTimestampConfig, mapKeys<RegexTimestampConfig>>(
             vc, [](RegexTimestampConfig c) { return RegexTimestamp::New(std::move(c)); });
       }},
      {"syslogrouter", loadWith<SyslogRouterConfig, SyslogRouterLoadConfig>,
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         return buildWith<SyslogRouterConfig, SyslogRouterLoadConfig>(
             vc, [&](SyslogRouterConfig c) { return SyslogRouter::New(std::move(c), env.tagger); });
       }},
      {GzipProcessor, jsonLoadRow<GzipDecompressorConfig, GzipLoadConfig>,
       [](const config::VariableConfig& vc,
          const BuildEnv& env) -> std::expected<std::unique_ptr<Processor>, core::Error> {
         auto c = GzipLoadConfig(vc);
         if (!c) return std::unexpected(c.error());
         auto [p, err] = GzipDecompressor::New(*c, env.logger);
         if (err) return std::unexpected(err);
         return std::unique_ptr<Processor>(std::move(p));
       }},
      {VpcProcessor, jsonLoadRow<VpcConfig, VpcLoadConfig>,
       [](const config::VariableConfig& vc,
          const BuildEnv& env) -> std::expected<std::unique_ptr<Processor>, core::Error> {
         auto c = VpcLoadConfig(vc);
         if (!c) return std::unexpected(c.error());
         auto [p, err] = Vpc::New(std::move(*c), env.logger);
         if (err) return std::unexpected(err);
         return std::unique_ptr<Processor>(std::move(p));
       }},
      {CorelightProcessor, jsonLoadRow<CorelightConfig, CorelightLoadConfig>,
       [](const config::VariableConfig& vc,
          const BuildEnv& env) -> std::expected<std::unique_ptr<Processor>, core::Error> {
         auto c = CorelightLoadConfig(vc);
         if (!c) return std::unexpected(c.error());
         auto [p, err] = Corelight::New(std::move(*c), env.tagger);
         if (err) return std::unexpected(err);
         return std::unique_ptr<Processor>(std::move(p));
       }},
      {CiscoISEProcessor, jsonLoadRow<CiscoISEConfig, CiscoISELoadConfig>,
       jsonBuildRow<CiscoISEConfig, CiscoISELoadConfig, CiscoISE>},
      {VectorProcessor, jsonLoadRow<VectorConfig, VectorLoadConfig>,
       jsonBuildRow<VectorConfig, VectorLoadConfig, VectorProc>},
      {ForwarderProcessor,
       [](const config::VariableConfig& vc) -> LoadResult {
         auto [c, err] = ForwarderLoadConfig(vc);
         if (err) return std::unexpected(err);
         return LoadedConfig::Of(std::move(c));
       },
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         auto [c, err] = ForwarderLoadConfig(vc);
         if (err) return std::unexpected(err);
         auto p = Forwarder::New(std::move(c), env.tagger, env.logger);
         if (!p) return std::unexpected(p.error());
         return std::unique_ptr<Processor>(std::move(*p));
       },
       [](const config::VariableConfig& vc, const BuildEnv& env) -> core::Error {
         auto [c, err] = ForwarderLoadConfig(vc);
         if (err) return err;
         return CheckForwarder(std::move(c), env.tagger);
       }},
      {OstrelixForwarderProcessor,
       [](const config::VariableConfig& vc) -> LoadResult {
         auto [c, err] = OstrelixForwarderLoadConfig(vc);
         if (err) return std::unexpected(err);
         return LoadedConfig::Of(std::move(c));
       },
       [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
         auto [c, err] = OstrelixForwarderLoadConfig(vc);
         if (err) return std::unexpected(err);
         OstrelixForwarderEnv fe;
         fe.tagger = env.tagger;
         fe.logger = env.logger;
         auto [p, perr] = OstrelixForwarder::New(std::move(c), std::move(fe));
         if (perr) return std::unexpected(perr);
         return std::unique_ptr<Processor>(std::move(p));
       },
       [](const config::VariableConfig& vc, const BuildEnv& env) -> core::Error {
         auto [c, err] = OstrelixForwarderLoadConfig(vc);
         if (err) return err;
         OstrelixForwarderEnv fe;
         fe.tagger = env.tagger;
         return CheckOstrelixForwarder(std::move(c), fe);
       }},
  };
  return rows;
}

// Types whose implementation depends on the platform ("persistent-buffer").
const std::vector<registryRow>& platformTypes() {
  static const std::vector<registryRow> rows = {
      {PersistentBufferProcessor,
       [](const config::VariableConfig& vc) -> std::expected<LoadedConfig, core::Error> {
         auto [c, err] = PersistentBufferLoadConfig(vc);
         if (err) return std::unexpected(err);
         return LoadedConfig::Of(std::move(c));
       },
       [](const config::VariableConfig& vc,
          const BuildEnv& env) -> std::expected<std::unique_ptr<Processor>, core::Error> {
         auto [c, err] = PersistentBufferLoadConfig(vc);
         if (err) return std::unexpected(err);
         auto p = NewPersistentBuffer(std::move(c), env.tagger, env.logger);
         if (!p) return std::unexpected(p.error());
         return std::unique_ptr<Processor>(std::move(*p));
       },
       [](const config::VariableConfig& vc, const BuildEnv& env) -> core::Error {
         auto [c, err] = PersistentBufferLoadConfig(vc);
         if (err) return err;
         return CheckPersistentBuffer(c, env.tagger);
       }},
  };
  return rows;
}

}  // namespace

const registryRow* Registry::Find(std::string_view type) const noexcept {
  for (const auto* table : {&primary, &platform}) {
    for (const registryRow& row : *table) {
      if (row.type == type) return &row;
    }
  }
  return nullptr;
}

const Registry& DefaultRegistry() noexcept {
  static const Registry reg{primaryTypes(), platformTypes()};
  return reg;
}

std::expected<const registryRow*, core::Error> selectType(const config::VariableConfig& vc, const Registry& reg) {
  preprocessorBase base;
  if (core::Error err = vc.MapTo(&base)) return std::unexpected(err);
  const std::string type = core::ToLowerASCII(core::TrimASCIISpace(base.Type));
  const registryRow* row = type.empty() ? nullptr : reg.Find(type);
  if (row == nullptr) return std::unexpected(ErrUnknownProcessor);
  return row;
}

std::expected<LoadedConfig, core::Error> ProcessorLoadConfig(const config::VariableConfig& vc, const Registry& reg) {
  auto row = selectType(vc, reg);
  if (!row) return std::unexpected(row.error());
  return (*row)->load(vc);
}

std::expected<std::unique_ptr<Processor>, core::Error> newProcessor(const config::VariableConfig& vc, BuildEnv env,
                                                                    const Registry& reg) {
  auto row = selectType(vc, reg);
  if (!row) return std::unexpected(row.error());
  if (!env.logger) env.logger = log::NewDiscardLogger();
  // A size no check could foresee (a plugin program's own, a host short of
  // memory) fails this build, not the process.
  try {
    return (*row)->build(vc, env);
  } catch (const std::bad_alloc&) {
    return std::unexpected(ErrBuildOutOfMemory);
  }
}

core::Error checkProcessor(const config::VariableConfig& vc, BuildEnv env, const Registry& reg) {
  auto row = selectType(vc, reg);
  if (!row) return row.error();
  if (!env.logger) env.logger = log::NewDiscardLogger();
  try {
    if ((*row)->check != nullptr) return (*row)->check(vc, env);
    auto p = (*row)->build(vc, env);
    if (!p) return p.error();
    (void)(*p)->Close();  // built only to be checked: nothing of it was used
    return {};
  } catch (const std::bad_alloc&) {
    return ErrBuildOutOfMemory;
  }
}

// ---- NameCheckTagger ----------------------------------------------------------------------------

NameCheckTagger::NameCheckTagger(std::vector<std::string> names) {
  for (std::string& n : names) {
    if (index_.contains(n)) continue;
    index_.emplace(n, static_cast<entry::EntryTag>(names_.size()));
    names_.push_back(std::move(n));
  }
}

std::vector<std::string> NameCheckTagger::KnownTags() const {
  std::lock_guard lk(mu_);
  return names_;
}

std::pair<std::string, bool> NameCheckTagger::LookupTag(entry::EntryTag t) const {
  std::lock_guard lk(mu_);
  if (t >= names_.size()) return {"", false};
  return {names_[t], true};
}

core::Result<entry::EntryTag> NameCheckTagger::NegotiateTag(std::string_view name) {
  if (core::Error err = CheckTag(name)) return {0, err};
  std::lock_guard lk(mu_);
  if (auto it = index_.find(name); it != index_.end()) return {it->second, {}};
  // The muxer's numbers are dense and stop short of 0xFFFF, its own tag.
  if (names_.size() >= kMaxCheckedTags) return {0, ErrTooManyTags};
  const auto num = static_cast<entry::EntryTag>(names_.size());
  names_.emplace_back(name);
  index_.emplace(std::string(name), num);
  return {num, {}};
}

// ---- ProcessorConfig ----------------------------------------------------------------------------

const config::VariableConfig* ProcessorConfig::find(std::string_view name) const {
  if (!sections_) return nullptr;
  return sections_->Find(std::string(name));
}

core::Result<std::unique_ptr<processors::ProcessorSet>> ProcessorConfig::ProcessorSet(
    std::shared_ptr<tagWriter> wtr, std::span<const std::string> names, std::shared_ptr<log::Logger> lg,
    std::string_view stream) const {
  auto set = std::make_unique<processors::ProcessorSet>(wtr);
  if (!sections_) return {std::move(set), {}};
  const BuildEnv env{wtr, lg ? std::move(lg) : log::NewDiscardLogger(), std::string(stream)};
  for (const std::string& name : names) {
    const config::VariableConfig* vc = find(name);
    if (vc == nullptr) return {std::move(set), core::Errorf("%s %w", name, ErrNotFound)};
    auto p = newProcessor(*vc, env, *reg_);
    if (!p) return {std::move(set), core::Errorf("%s %w", name, p.error())};
    set->AddProcessor(std::move(*p));
  }
  return {std::move(set), {}};
}

core::Error ProcessorConfig::CheckBuild(const std::shared_ptr<Tagger>& tg, std::span<const std::string> names) const {
  if (!sections_) return {};
  const BuildEnv env{tg, log::NewDiscardLogger()};
  for (const std::string& name : names) {
    const config::VariableConfig* vc = find(name);
    if (vc == nullptr) return core::Errorf("%s %w", name, ErrNotFound);
    if (core::Error err = checkProcessor(*vc, env, *reg_)) return core::Errorf("%s %w", name, err);
  }
  return {};
}

core::Error ProcessorConfig::Validate() const {
  if (!sections_) return {};
  for (const auto& [name, vc] : *sections_) {
    auto lc = ProcessorLoadConfig(vc, *reg_);
    if (!lc) return core::Errorf("Preprocessor %s config invalid: %w", name, lc.error());
  }
  return {};
}

core::Error ProcessorConfig::CheckProcessors(std::span<const std::string> names) const {
  for (const std::string& name : names) {
    if (find(name) == nullptr) return core::Errorf("Preprocessor %v not defined", name);
  }
  return {};
}

core::Error ProcessorConfig::CheckConfig(std::string_view name) const {
  const config::VariableConfig* vc = find(name);
  if (vc == nullptr) return ErrNotFound;
  auto lc = ProcessorLoadConfig(*vc, *reg_);
  return lc ? core::Error{} : lc.error();
}

std::expected<std::string, core::Error> ProcessorConfig::MarshalJSON() const {
  if (!sections_ || sections_->empty()) return std::string("{}");
  std::vector<std::string> names = sections_->Keys();
  std::sort(names.begin(), names.end());  // byte order: char_traits<char> compares as unsigned
  std::string out = "{";
  for (const std::string& name : names) {
    auto lc = ProcessorLoadConfig(*sections_->Find(name), *reg_);
    if (!lc) return std::unexpected(lc.error());
    auto js = lc->MarshalJSON();
    if (!js) return std::unexpected(js.error());
    if (out.size() > 1) out += ',';
    core::AppendJSONString(out, name);
    out += ':';
    out += *js;
  }
  out += '}';
  return out;
}

}  // namespace ingest::processors
