// ingest/processors/json/jsonarraysplit.h: the "jsonarraysplit" preprocessor,
// which turns an entry whose JSON document holds an array into one entry per
// element.
//
//   [Preprocessor "split"]
//   Type = jsonarraysplit
//   Extraction = items            ; path text of the array (empty: the document)
//   Force-JSON-Object = false     ; wrap each element as {"items":<element>}
//   Additional-Fields = host,a.b  ; values added to every element's object
//   Drop-Misses = false           ; drop entries whose array is missing
//   Passthrough-Misses = true     ; false (without Drop-Misses) drops them
//
// New entries keep the input's tag, source, time and enumerated values.
// Without Force-JSON-Object and Additional-Fields an element's data is its
// bytes in the input's buffer (a string's inside), without a copy. Empty
// elements produce nothing, so an empty array drops the input. A missing
// array, a value at the path that is not an array, a malformed element or an
// additional field that cannot be read is a miss: the input passes on
// unchanged (dropped with Drop-Misses) and nothing made from its elements
// goes out.
//
// Thread safety: one task at a time (the chain's lock).
#pragma once

#include <expected>
#include <string>

#include "ingest/config/variable.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view JsonArraySplitProcessor = "jsonarraysplit";

inline const core::Error ErrSingleArraySplitOnly{"jsonarraysplit only supports a single extraction"};
inline const core::Error ErrNoAdditionalFields{"Additional-Fields cannot be set if Extractions parameter is unset"};

struct JsonArraySplitConfig {
  bool Passthrough_Misses = true;
  bool Drop_Misses = false;
  std::string Extraction;
  bool Force_JSON_Object = false;
  std::string Additional_Fields;

  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(JsonArraySplitConfig, INIBIND_FIELD(Passthrough_Misses), INIBIND_FIELD(Drop_Misses),
               INIBIND_FIELD(Extraction), INIBIND_FIELD(Force_JSON_Object), INIBIND_FIELD(Additional_Fields))

// Fills the record and applies the miss defaults only.
std::expected<JsonArraySplitConfig, core::Error> JsonArraySplitLoadConfig(const config::VariableConfig& vc);

class JsonArraySplitter final : public nocloser {
 public:
  using Processor::Process;
  // ErrSingleArraySplitOnly, ErrNoAdditionalFields, ErrMissingExtractions.
  static core::Result<std::unique_ptr<JsonArraySplitter>> New(JsonArraySplitConfig c);

  // Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Replaces the configuration fields (not the prepared paths).
  core::Error Config(const LoadedConfig& v);

 private:
  explicit JsonArraySplitter(JsonArraySplitConfig c) : c_(std::move(c)) {}
  // Appends what `ent` becomes to `out`.
  void processItem(const EntryPtr& ent, std::vector<EntryPtr>& out);

  JsonArraySplitConfig c_;
  jsonKey key_;
  std::string keyname_;
  bool useBuilder_ = false;
  builder bldr_;
  std::vector<EntryPtr> made_;  // the current input's new entries
};

inline core::Result<std::unique_ptr<JsonArraySplitter>> NewJsonArraySplitter(bool passthroughMisses, bool dropMisses,
                                                                             std::string extraction, bool forceJSON,
                                                                             std::string additionalFields) {
  return JsonArraySplitter::New(JsonArraySplitConfig{passthroughMisses, dropMisses, std::move(extraction), forceJSON,
                                                     std::move(additionalFields)});
}

// The "jsonarraysplit" type.
struct JsonArraySplitType {
  using Record = JsonArraySplitConfig;
  static constexpr std::string_view Name = JsonArraySplitProcessor;
  static auto Load(const config::VariableConfig& vc) { return JsonArraySplitLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return JsonArraySplitter::New(std::move(c)); }
};

}  // namespace ingest::processors
