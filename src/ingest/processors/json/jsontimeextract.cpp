/*
 * Builds and runs a preprocessor that takes a timestamp from the value at one JSON key path of
 * each entry and, when it falls within the bounds, sets the entry's time. New validates the
 * record, builds a timegrinder recognizer with the optional format override and the local-zone
 * choice, builds the bounds with the given clock, and parses the path. Process uses only the
 * recognizer, the path and the bounds. Config rebuilds the bounds and the record through
 * configWithBounds with the same clock.
 */
#include "ingest/processors/json/jsontimeextract.h"

#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

std::expected<std::string, core::Error> JsonTimestampConfig::MarshalJSON() const {
  return jsonRecord()
      .Str("Timestamp_Override", Timestamp_Override)
      .Bool("Assume_Local_Timezone", Assume_Local_Timezone)
      .Str("Path", Path)
      .Str("Timestamp_Max_Past_Delta", Timestamp_Max_Past_Delta)
      .Str("Timestamp_Max_Future_Delta", Timestamp_Max_Future_Delta)
      .Done();
}

core::Error JsonTimestampConfig::validate() const {
  if (Path.empty()) return ErrMissingJsonTimestampKey;
  // The override is trimmed here only, so an override made only of blanks counts as absent for
  // validation.
  const std::string_view ov = core::TrimSpace(Timestamp_Override);
  if (!ov.empty()) {
    if (core::Error err = timegrinder::ValidateFormatOverride(ov)) return err;
  }
  // The bounds are built only to check the two delta texts; New builds the ones it keeps, with its
  // clock.
  auto b = newTSBounds(Timestamp_Max_Past_Delta, Timestamp_Max_Future_Delta);
  if (!b) return b.error();
  return {};
}

std::expected<JsonTimestampConfig, core::Error> JsonTimestampLoadConfig(const config::VariableConfig& vc) {
  JsonTimestampConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  // Unlike the router's loader, this one validates at once, so a bad section already fails when it
  // is read.
  if (core::Error err = c.validate()) return std::unexpected(err);
  return c;
}

core::Result<std::unique_ptr<JsonTimestamp>> JsonTimestamp::New(JsonTimestampConfig c,
                                                                std::function<core::Time()> now) {
  // Validation is repeated because New is also reached directly (NewJsonTimestamp, Build) without
  // the loader.
  if (core::Error err = c.validate()) return {nullptr, err};
  timegrinder::Config tc;
  tc.EnableLeftMostSeed = false;
  tc.FormatOverride = c.Timestamp_Override;
  auto [tg, err] = timegrinder::New(tc);
  if (err) return {nullptr, err};
  // Set after construction, so times without a zone are read in the local zone.
  if (c.Assume_Local_Timezone) tg.SetLocalTime();
  // An empty `now` is passed on as it is; the header reads it as the real clock.
  auto b = newTSBounds(c.Timestamp_Max_Past_Delta, c.Timestamp_Max_Future_Delta, now);
  if (!b) return {nullptr, b.error()};
  jsonKey k(unquoteFields(splitRespectQuotes(c.Path, dotSplitter)));
  std::unique_ptr<JsonTimestamp> p(new JsonTimestamp(std::move(c), std::move(tg), std::move(*b), std::move(k), now));
  return {std::move(p), {}};
}

core::Result<std::vector<EntryPtr>> JsonTimestamp::Process(std::vector<EntryPtr> ents) {
  // Entries are never removed or reordered; only the time of an entry may change.
  for (const EntryPtr& e : ents) {
    if (!e) continue;
    jsonparser::GetResult r = jsonparser::Get(e->Data.span(), keys_.path());
    // An entry without the path, or with unreadable JSON, keeps its time.
    if (r.err) continue;
    timegrinder::ExtractResult x =
        tg_.Extract(std::string_view(reinterpret_cast<const char*>(r.value.data()), r.value.size()));
    // A value the recognizer cannot read leaves the entry alone; otherwise the bounds decide
    // whether the time is set.
    if (x.ok) bounds_.apply(*e, x.time);
  }
  return {std::move(ents), {}};
}

// now_ is passed so that the rebuilt bounds keep the clock given to New.
core::Error JsonTimestamp::Config(const LoadedConfig& v) { return configWithBounds(v, now_, c_, bounds_); }

}  // namespace ingest::processors
