// ingest/processors/json/jsonextract.h: the "jsonextract" preprocessor, which
// replaces an entry's data with selected values of the JSON document it
// holds.
//
//   [Preprocessor "ex"]
//   Type = jsonextract
//   Extractions = `host,"a.b".c`    ; list text of key paths (required)
//   Force-JSON-Object = false       ; an object even for a single path
//   Drop-Misses = false             ; drop entries whose extraction fails
//   Passthrough-Misses = true       ; false (without Drop-Misses) drops them
//   Strict-Extraction = false       ; drop entries lacking any path
//
// The configuration reader takes double quotes in a value as its own and
// removes them (host,"a.b".c would reach the paths as host,a.b.c), so a list
// text with quoted elements is written whole between backticks, as above.
//
// One path without Force-JSON-Object: the data becomes that value's bytes
// (a string's inside, escapes kept). Otherwise an object of the values found,
// under their key names, in configuration order. With Drop-Misses (or
// Strict-Extraction) data that is not valid JSON is dropped, as is a valid
// document holding none of the paths.
//
// Thread safety: one task at a time (the chain's lock).
#pragma once

#include <expected>
#include <string>
#include <vector>

#include "ingest/config/variable.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view JsonExtractProcessor = "jsonextract";

inline const core::Error ErrMissStrictConflict{"Strict-Extraction requires Drop-Misses=true"};

struct JsonExtractConfig {
  bool Passthrough_Misses = true;
  bool Drop_Misses = false;
  bool Strict_Extraction = false;
  bool Force_JSON_Object = false;
  std::string Extractions;

  std::expected<std::string, core::Error> MarshalJSON() const;
  // The paths and key names of Extractions.
  core::Result<keyData> getKeyData() const { return parseExtractions(Extractions); }
};
INIBIND_FIELDS(JsonExtractConfig, INIBIND_FIELD(Passthrough_Misses), INIBIND_FIELD(Drop_Misses),
               INIBIND_FIELD(Strict_Extraction), INIBIND_FIELD(Force_JSON_Object), INIBIND_FIELD(Extractions))

// Fills the record (Passthrough-Misses true unless set), turns Drop-Misses
// on when both miss keys are false, and checks the paths.
std::expected<JsonExtractConfig, core::Error> JsonExtractLoadConfig(const config::VariableConfig& vc);

class JsonExtractor final : public nocloser {
 public:
  using Processor::Process;
  // ErrMissStrictConflict for Strict-Extraction without Drop-Misses; the
  // path errors of parseExtractions.
  static core::Result<std::unique_ptr<JsonExtractor>> New(JsonExtractConfig c);

  // Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Replaces the flags and the Extractions text (not the prepared paths).
  core::Error Config(const LoadedConfig& v);

 private:
  JsonExtractor(JsonExtractConfig c, builder b) : c_(std::move(c)), bldr_(std::move(b)) {}
  // Whether the entry passes on (its data possibly replaced).
  bool processItem(entry::Entry& ent);

  JsonExtractConfig c_;
  builder bldr_;
  size_t nkeys_ = 0;
};

inline core::Result<std::unique_ptr<JsonExtractor>> NewJsonExtractor(JsonExtractConfig c) {
  return JsonExtractor::New(std::move(c));
}

// The "jsonextract" type.
struct JsonExtractType {
  using Record = JsonExtractConfig;
  static constexpr std::string_view Name = JsonExtractProcessor;
  static auto Load(const config::VariableConfig& vc) { return JsonExtractLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return JsonExtractor::New(std::move(c)); }
};

}  // namespace ingest::processors
