// ingest/processors/regex/regexreplace.h: the "regexreplace" preprocessor, which
// replaces every match of a regular expression in an entry's data.
//
//   [Preprocessor "mask"]
//   Type = regexreplace
//   Regex = "password=(\\S+)"
//   Replacement = "password=***"
//   CaseSensitive = false   ; default: letters match in any case
//
// Matches are Go's ReplaceAll: successive non-overlapping leftmost-first
// matches from the start, an empty match right after a match not counted.
// The replacement expands "$1", "$name", "${name}" (the name the longest
// run of letters, digits and '_', so "$1x" names group "1x": write "${1}x")
// and "$$"; a group that does not exist or took no part stands for nothing.
//
// Each entry passes on as a new entry with the old one's tag, source, time
// and enumerated values and the new data (empty data stays empty).
//
// Thread safety: read-only after construction; Process runs under the
// chain's lock.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/regexp/regexp.h"
#include "ingest/config/variable.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

struct RegexReplaceConfig {
  std::string Regex;
  std::string Replacement;
  bool CaseSensitive = false;

  // "regex cannot be empty"; "invalid regex: %w".
  core::Error validate() const;
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(RegexReplaceConfig, INIBIND_FIELD(Regex), INIBIND_FIELD(Replacement), INIBIND_FIELD(CaseSensitive))

// Maps the section and runs validate.
std::expected<RegexReplaceConfig, core::Error> RegexReplaceLoadConfig(const config::VariableConfig& vc);

class RegexReplacer final : public nocloser, public reconfigurable<RegexReplacer, RegexReplaceConfig> {
 public:
  // Compiles the expression (its error unchanged); "(?i)" is put in front
  // unless CaseSensitive.
  static std::expected<std::unique_ptr<RegexReplacer>, core::Error> New(RegexReplaceConfig cfg);
  // Rebuilds from a RegexReplaceConfig: ErrNilConfig for none, "Invalid
  // configuration, unknown type %T" for another record; compile errors
  // (the replacer is then unchanged).
  using reconfigurable<RegexReplacer, RegexReplaceConfig>::Config;

  using Processor::Process;
  // New entries, in order, with the replaced data. Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  RegexReplacer() = default;
  core::Error init(RegexReplaceConfig cfg);
  friend class reconfigurable<RegexReplacer, RegexReplaceConfig>;
  static constexpr std::string_view kUnknownConfigFmt = kUnknownConfigTypeShort;
  core::Error reconfigure(const RegexReplaceConfig& c) { return init(c); }
  RegexReplaceConfig cfg_;
  std::unique_ptr<core::Regexp> re_;
  std::string buf_;  // the new data, reused per entry
};

// The "regexreplace" type.
struct RegexReplaceType {
  using Record = RegexReplaceConfig;
  static constexpr std::string_view Name = "regexreplace";
  static auto Load(const config::VariableConfig& vc) { return RegexReplaceLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return RegexReplacer::New(std::move(c)); }
};

}  // namespace ingest::processors
