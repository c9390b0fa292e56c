// ingest/processors/json/jsontimeextract.h: the "jsontimeextract" preprocessor,
// which sets an entry's time from a timestamp found in the value at one key
// path of its JSON document.
//
//   [Preprocessor "ts"]
//   Type = jsontimeextract
//   Path = meta.ts                       ; path text (required)
//   Timestamp-Override = RFC3339         ; format tried first (optional)
//   Assume-Local-Timezone = false        ; zoneless times in the local zone
//   Timestamp-Max-Past-Delta = 8760h     ; bounds (tsbounds.h)
//   Timestamp-Max-Future-Delta = 24h
//
// Every entry passes on; its time changes only when the value holds a
// timestamp within the bounds.
//
// Thread safety: one task at a time (the chain's lock); the recognizer
// remembers the format that matched last.
#pragma once

#include <expected>
#include <functional>
#include <string>

#include "ingest/config/variable.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/common/tsbounds.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"
#include "timegrinder/timegrinder.h"

namespace ingest::processors {

inline constexpr std::string_view JsonTimestampProcessor = "jsontimeextract";

inline const core::Error ErrMissingJsonTimestampKey{"missing jsontimestamp extraction key"};

struct JsonTimestampConfig {
  std::string Timestamp_Override;
  bool Assume_Local_Timezone = false;
  std::string Path;
  std::string Timestamp_Max_Past_Delta;
  std::string Timestamp_Max_Future_Delta;

  std::expected<std::string, core::Error> MarshalJSON() const;
  // An empty Path, an override the recognizer does not know, or bounds that
  // do not parse.
  core::Error validate() const;
};
INIBIND_FIELDS(JsonTimestampConfig, INIBIND_FIELD(Timestamp_Override), INIBIND_FIELD(Assume_Local_Timezone),
               INIBIND_FIELD(Path), INIBIND_FIELD(Timestamp_Max_Past_Delta), INIBIND_FIELD(Timestamp_Max_Future_Delta))

std::expected<JsonTimestampConfig, core::Error> JsonTimestampLoadConfig(const config::VariableConfig& vc);

class JsonTimestamp final : public nocloser {
 public:
  using Processor::Process;
  // The validation errors, or the recognizer's when it cannot be made.
  // `now` is the bounds' clock (empty: the real one).
  static core::Result<std::unique_ptr<JsonTimestamp>> New(JsonTimestampConfig c, std::function<core::Time()> now = {});

  // Never fails; the list comes back as it came.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Recomputes the bounds from the record (their error), then replaces the
  // configuration fields.
  core::Error Config(const LoadedConfig& v);

 private:
  JsonTimestamp(JsonTimestampConfig c, timegrinder::TimeGrinder tg, tsBounds b, jsonKey k,
                std::function<core::Time()> now)
      : c_(std::move(c)), tg_(std::move(tg)), bounds_(std::move(b)), keys_(std::move(k)), now_(std::move(now)) {}

  JsonTimestampConfig c_;
  timegrinder::TimeGrinder tg_;
  tsBounds bounds_;
  jsonKey keys_;
  std::function<core::Time()> now_;
};

inline core::Result<std::unique_ptr<JsonTimestamp>> NewJsonTimestamp(std::string override, bool assumeLocal,
                                                                     std::string path, std::string maxPast,
                                                                     std::string maxFuture) {
  return JsonTimestamp::New(
      JsonTimestampConfig{std::move(override), assumeLocal, std::move(path), std::move(maxPast), std::move(maxFuture)});
}

// The "jsontimeextract" type.
struct JsonTimestampType {
  using Record = JsonTimestampConfig;
  static constexpr std::string_view Name = JsonTimestampProcessor;
  static auto Load(const config::VariableConfig& vc) { return JsonTimestampLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return JsonTimestamp::New(std::move(c)); }
};

}  // namespace ingest::processors
