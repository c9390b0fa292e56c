/*
 * Holds the preprocessor type tables and the functions that turn a Preprocessor section into a
 * loaded record, a built preprocessor or a check. selectType reads only the section's Type,
 * normalizes it and finds its row. ProcessorLoadConfig, newProcessor and checkProcessor each start
 * there and then call the row's load, build or check. NameCheckTagger numbers tag names under one
 * mutex. ProcessorConfig sends named sections, or all of them, through these functions and puts
 * the section's name in front of each error.
 */
#include "ingest/processors/registry.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/ingest_connection.h"
#include "ingest/processors/buffer/persistent_buffer.h"
#include "ingest/processors/content/attach.h"
#include "ingest/processors/content/cisco_ise.h"
#include "ingest/processors/content/corelight.h"
#include "ingest/processors/content/gzip.h"
#include "ingest/processors/content/vector.h"
#include "ingest/processors/content/vpc.h"
#include "ingest/processors/forward/forwarder.h"
#include "ingest/processors/forward/ostrelixforwarder.h"
#include "ingest/processors/json/jsonarraysplit.h"
#include "ingest/processors/json/jsonextract.h"
#include "ingest/processors/json/jsonfilter.h"
#include "ingest/processors/json/jsonrouter.h"
#include "ingest/processors/json/jsontimeextract.h"
#include "ingest/processors/plugin/preprocessor.h"
#include "ingest/processors/regex/regexdrop.h"
#include "ingest/processors/regex/regexextract.h"
#include "ingest/processors/regex/regexreplace.h"
#include "ingest/processors/regex/regextimestamp.h"
#include "ingest/processors/routers/csvrouter.h"
#include "ingest/processors/routers/regexrouter.h"
#include "ingest/processors/routers/srcrouter.h"
#include "ingest/processors/routers/syslogrouter.h"
#include "ingest/processors/routers/tagrouter.h"
#include "ingest/tags.h"

namespace ingest::processors {
namespace {

// The most names the muxer numbers (0xFFFF is its own tag's number).
constexpr size_t kMaxCheckedTags = 0xFFFF;

// The preprocessor types, one row each, made from the type's descriptor
// (types.h): how its section is loaded and checked into its record, how the
// preprocessor is built from the record (handed the tagger when the type
// routes, forwards or names tags, the logger when it reports what it drops
// or loses) and, for a type whose building reaches outside the process,
// how it is checked with nothing started.
const std::vector<registryRow>& primaryTypes() {
  // Built once, on the first call; Find returns the first row with a matching name, so a later row
  // with the same name could never be reached.
  static const std::vector<registryRow> rows = {
      typeRow<PluginType>(),
      typeRow<JsonExtractType>(),
      typeRow<JsonArraySplitType>(),
      typeRow<JsonTimestampType>(),
      typeRow<JsonFilterType>(),
      typeRow<JsonRouterType>(),
      typeRow<DropType>(),
      typeRow<AttachType>(),
      typeRow<CSVRouterType>(),
      typeRow<SrcRouterType>(),
      typeRow<TagSrcRouterType>(),
      typeRow<RegexDropType>(),
      typeRow<RegexRouterType>(),
      typeRow<RegexExtractType>(),
      typeRow<RegexReplaceType>(),
      typeRow<RegexTimestampType>(),
      typeRow<SyslogRouterType>(),
      typeRow<GzipType>(),
      typeRow<VpcType>(),
      typeRow<CorelightType>(),
      typeRow<CiscoISEType>(),
      typeRow<VectorType>(),
      typeRow<ForwarderType>(),
      typeRow<OstrelixForwarderType>(),
  };
  return rows;
}

// Types whose implementation depends on the platform ("persistent-buffer").
const std::vector<registryRow>& platformTypes() {
  static const std::vector<registryRow> rows = {
      typeRow<PersistentBufferType>(),
  };
  return rows;
}

}  // namespace

const registryRow* Registry::Find(std::string_view type) const noexcept {
  // The primary table is searched first, so a name in both tables resolves to its primary row.
  for (const auto* table : {&primary, &platform}) {
    for (const registryRow& row : *table) {
      if (row.type == type) return &row;
    }
  }
  return nullptr;
}

const Registry& DefaultRegistry() noexcept {
  // The spans point into the function-local static vectors, which live until the program exits, so
  // they never dangle.
  static const Registry reg{primaryTypes(), platformTypes()};
  return reg;
}

std::expected<const registryRow*, core::Error> selectType(const config::VariableConfig& vc, const Registry& reg) {
  preprocessorBase base;
  if (core::Error err = vc.MapTo(&base)) return std::unexpected(err);
  // "  RegexDrop " becomes "regexdrop". An empty Type skips the lookup and ends as
  // ErrUnknownProcessor.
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
  // env is a copy, so the discarding logger never reaches the caller's BuildEnv.
  if (!env.logger) env.logger = log::NewDiscardLogger();
  // A size no check could foresee (a plugin program's own, a host short of
  // memory) fails this build, not the process.
  try {
    return (*row)->build(vc, env);
  } catch (const std::bad_alloc&) {
    // Only bad_alloc is turned into an error; any other exception passes on to the caller.
    return std::unexpected(ErrBuildOutOfMemory);
  }
}

core::Error checkProcessor(const config::VariableConfig& vc, BuildEnv env, const Registry& reg) {
  auto row = selectType(vc, reg);
  if (!row) return row.error();
  if (!env.logger) env.logger = log::NewDiscardLogger();
  try {
    // A row's own check is used when it has one, so no preprocessor gets built. Otherwise one is
    // built and closed, and the error from closing it is ignored.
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
  // A repeated name is skipped and keeps its first number: {"a","b","a"} gives a=0 and b=1.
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
  // The name is checked before the lock is taken.
  if (core::Error err = CheckTag(name)) return {0, err};
  std::lock_guard lk(mu_);
  // A known name gets its old number again, so asking twice for the same name never uses up a
  // number.
  if (auto it = index_.find(name); it != index_.end()) return {it->second, {}};
  // The muxer's numbers are dense and stop short of 0xFFFF, its own tag.
  if (names_.size() >= kMaxCheckedTags) return {0, ErrTooManyTags};
  const auto num = static_cast<entry::EntryTag>(names_.size());
  // Both containers change under the same lock, so names_[n] and index_ always agree.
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
  // One environment is shared by every preprocessor in the chain: the same writer, logger and
  // stream name.
  const BuildEnv env{wtr, lg ? std::move(lg) : log::NewDiscardLogger(), std::string(stream)};
  for (const std::string& name : names) {
    const config::VariableConfig* vc = find(name);
    // The partly built set goes back with the error, so the caller can close what was built.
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
  // Every section is loaded, listed or not, and the first failure stops the loop.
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
  // Sorting makes the output independent of the map's order.
  std::sort(names.begin(), names.end());  // byte order: char_traits<char> compares as unsigned
  std::string out = "{";
  for (const std::string& name : names) {
    // The name comes from Keys, so Find cannot return null here.
    auto lc = ProcessorLoadConfig(*sections_->Find(name), *reg_);
    if (!lc) return std::unexpected(lc.error());
    auto js = lc->MarshalJSON();
    if (!js) return std::unexpected(js.error());
    // out holds only "{" before the first entry, so the comma goes before every entry except the
    // first.
    if (out.size() > 1) out += ',';
    core::AppendJSONString(out, name);
    out += ':';
    out += *js;
  }
  out += '}';
  return out;
}

}  // namespace ingest::processors
