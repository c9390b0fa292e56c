/*
 * Implements the jsonextract extractor. Both the load step and New parse Extractions into key
 * paths. New fixes the paths in a builder and records how many there are. Process keeps or drops
 * each entry through processItem, which may replace the entry's data with the builder's rendering.
 * The stored count lets strict extraction tell a partial result from a complete one.
 */
#include "ingest/processors/json/jsonextract.h"

#include "core/json.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

std::expected<std::string, core::Error> JsonExtractConfig::MarshalJSON() const {
  return jsonRecord()
      .Bool("Passthrough_Misses", Passthrough_Misses)
      .Bool("Drop_Misses", Drop_Misses)
      .Bool("Strict_Extraction", Strict_Extraction)
      .Bool("Force_JSON_Object", Force_JSON_Object)
      .Str("Extractions", Extractions)
      .Done();
}

std::expected<JsonExtractConfig, core::Error> JsonExtractLoadConfig(const config::VariableConfig& vc) {
  JsonExtractConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (!c.Drop_Misses && !c.Passthrough_Misses) c.Drop_Misses = true;
  // The paths are parsed here only to reject a bad Extractions text when the configuration is
  // read. The result is discarded, and New parses the text again.
  if (auto [kd, err] = c.getKeyData(); err) return std::unexpected(err);
  return c;
}

core::Result<std::unique_ptr<JsonExtractor>> JsonExtractor::New(JsonExtractConfig c) {
  if (c.Strict_Extraction && !c.Drop_Misses) return {nullptr, ErrMissStrictConflict};
  auto [kd, err] = c.getKeyData();
  if (err) return {nullptr, err};
  const size_t n = kd.keys.size();
  builder b(c.Force_JSON_Object, std::move(kd.keys), std::move(kd.names));
  std::unique_ptr<JsonExtractor> p(new JsonExtractor(std::move(c), std::move(b)));
  p->nkeys_ = n;
  return {std::move(p), {}};
}

bool JsonExtractor::processItem(entry::Entry& ent) {
  const bool dropMisses = c_.Drop_Misses;
  // Validation runs only when an invalid document would be dropped; in passthrough mode the
  // builder's own extraction decides.
  if ((dropMisses || c_.Strict_Extraction) && !core::ValidJSON(ent.Data.view())) return false;
  if (core::Error err = bldr_.extract(ent.Data.span())) {
    bldr_.clear();
    // A failed extraction leaves the builder cleared for the next entry, and the entry passes
    // unchanged unless misses are dropped.
    return !dropMisses;
  }
  auto [data, cnt] = bldr_.render();
  // cnt is the number of paths found. With three paths and only two found, a strict extractor
  // drops the entry.
  if (c_.Strict_Extraction && static_cast<size_t>(cnt) != nkeys_) return false;
  if (cnt == 0) return !dropMisses;  // none of the paths: a miss
  // An empty rendering leaves the data as it was, while the entry still passes.
  if (!data.empty()) ent.Data = std::move(data);
  return true;
}

core::Result<std::vector<EntryPtr>> JsonExtractor::Process(std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  out.reserve(ents.size());
  for (EntryPtr& e : ents) {
    if (!e) continue;
    if (processItem(*e)) out.push_back(std::move(e));
  }
  return {std::move(out), {}};
}

// nkeys_ and the builder keep New's paths, so strict checking goes on comparing against the
// original list.
core::Error JsonExtractor::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<JsonExtractConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  c_.Passthrough_Misses = c->Passthrough_Misses;
  c_.Drop_Misses = c->Drop_Misses;
  c_.Strict_Extraction = c->Strict_Extraction;
  c_.Force_JSON_Object = c->Force_JSON_Object;
  c_.Extractions = c->Extractions;
  return {};
}

}  // namespace ingest::processors
