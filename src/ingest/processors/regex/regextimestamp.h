// ingest/processors/regex/regextimestamp.h: the "regextimestamp" preprocessor,
// which sets an entry's time from a time written in its data: a named group
// of a regular expression selects the text, the timestamp recognizer reads
// a time from it, and the time is used when it lies within the timestamp
// bounds (tsbounds.h).
//
//   [Preprocessor "ts"]
//   Type = regextimestamp
//   Regex = "^\\S+ (?P<ts>\\S+ \\S+)"
//   TS-Match-Name = ts
//   Timestamp-Format-Override = DPKG     ; a recognizer format to try first
//   Timezone-Override = Europe/Berlin    ; zone of times written without one
//   Assume-Local-Timezone = false        ; or the host's zone (not both)
//   Timestamp-Max-Past-Delta = 8760h
//   Timestamp-Max-Future-Delta = 24h
//
// No entry is ever dropped: without a match, a time or a time within the
// bounds the entry keeps its own.
//
// Thread safety: the recognizer remembers the format that matched last;
// Process runs under the chain's lock and instances share nothing.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/gotime.h"
#include "core/regexp/regexp.h"
#include "ingest/config/variable.h"
#include "ingest/processors/common/tsbounds.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"
#include "timegrinder/timegrinder.h"

namespace ingest::processors {

inline const core::Error ErrEmptyRegex{"Empty regular expression"};
inline const core::Error ErrEmptyMatch{"Empty TS-Match-Name"};

struct RegexTimestampConfig {
  std::string Regex;
  std::string TS_Match_Name;
  std::string Timestamp_Format_Override;
  std::string Timezone_Override;
  bool Assume_Local_Timezone = false;
  std::string Timestamp_Max_Past_Delta;
  std::string Timestamp_Max_Future_Delta;

  // The checks loading and building share: "Can't specify
  // Assume-Local-Timezone and define a Timezone-Override at the same time",
  // then the bounds' errors.
  core::Error validate() const;
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(RegexTimestampConfig, INIBIND_FIELD(Regex), INIBIND_FIELD(TS_Match_Name),
               INIBIND_FIELD(Timestamp_Format_Override), INIBIND_FIELD(Timezone_Override),
               INIBIND_FIELD(Assume_Local_Timezone), INIBIND_FIELD(Timestamp_Max_Past_Delta),
               INIBIND_FIELD(Timestamp_Max_Future_Delta))

// Maps the section and runs validate. The expression and group are looked
// at only when building.
std::expected<RegexTimestampConfig, core::Error> RegexTimestampLoadConfig(const config::VariableConfig& vc);

class RegexTimestamp final : public nocloser {
 public:
  // ErrEmptyRegex, ErrEmptyMatch, validate's errors, the expression's
  // compile error, "Specified TS-Match-Name=%v not found in regular
  // expression: %v", the recognizer's error for an unknown format override,
  // the zone database's error for an unknown zone. `now` is the bounds'
  // clock (empty: the real one).
  static std::expected<std::unique_ptr<RegexTimestamp>, core::Error> New(RegexTimestampConfig cfg,
                                                                         std::function<core::Time()> now = {});
  // With a RegexTimestampConfig, recomputes the bounds and takes the record
  // (the expression, group and recognizer stay as built): ErrNilConfig for
  // none, "Invalid configuration, unknown type type %T" for another record.
  core::Error Config(const LoadedConfig& v);

  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  RegexTimestamp() = default;
  void processItem(entry::Entry& ent);

  RegexTimestampConfig cfg_;
  std::unique_ptr<core::Regexp> re_;
  size_t matchidx_ = 0;
  timegrinder::TimeGrinder tg_;
  tsBounds bounds_;
  std::function<core::Time()> now_;
  std::vector<re2::StringPiece> sub_;
};

// The "regextimestamp" type.
struct RegexTimestampType {
  using Record = RegexTimestampConfig;
  static constexpr std::string_view Name = "regextimestamp";
  // New refuses an empty expression or group before validate's errors.
  static constexpr bool kBuildChecks = true;
  static auto Load(const config::VariableConfig& vc) { return RegexTimestampLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return RegexTimestamp::New(std::move(c)); }
};

}  // namespace ingest::processors
