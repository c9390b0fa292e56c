// ingest/processors/regex/regexextract.h: the "regexextract" preprocessor, which
// rewrites the data of entries matching a regular expression from an entry
// template filled with the match's groups (template.h), and can attach
// groups as string enumerated values.
//
//   [Preprocessor "kv"]
//   Type = regexextract
//   Regex = "user=(?P<user>\\S+) action=(?P<act>\\S+)"
//   Template = "${user} did ${act} from ${_SRC_}"
//   Attach = user
//   Passthrough-Misses = true   ; entries without a match pass unchanged
//   Drop-Misses = false         ; drop them (wins over Passthrough-Misses)
//
// A template field with an empty name renders the whole match; a group that
// took no part renders nothing and is not attached. Attached texts are taken
// from the data as it was before the rewrite; a text the entry refuses (over
// 64503 bytes) is left out and the entry still passes.
//
// Thread safety: the template reuses one buffer; Process runs under the
// chain's lock.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/regexp/regexp.h"
#include "ingest/config/variable.h"
#include "ingest/processors/common/template.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline const core::Error ErrMissingRegex{"Missing regular expression"};
inline const core::Error ErrMissingExtractTemplate{"Missing template"};

struct RegexExtractConfig {
  bool Passthrough_Misses = true;
  bool Drop_Misses = false;
  std::string Regex;
  std::string Template;
  std::vector<std::string> Attach;

  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(RegexExtractConfig, INIBIND_FIELD(Passthrough_Misses), INIBIND_FIELD(Drop_Misses), INIBIND_FIELD(Regex),
               INIBIND_FIELD(Template), INIBIND_FIELD(Attach))

// Maps the section (Passthrough-Misses defaulting to true) and checks it:
// ErrMissingRegex, ErrMissingExtractTemplate, the template's and the
// expression's compile errors, "Replacement name %s not found in regular
// expression list", "%s is not extracted in the regular expression". With
// neither Drop-Misses nor Passthrough-Misses set, Drop-Misses is set.
std::expected<RegexExtractConfig, core::Error> RegexExtractLoadConfig(const config::VariableConfig& vc);

class RegexExtractor final : public nocloser, public reconfigurable<RegexExtractor, RegexExtractConfig> {
 public:
  // The checks of RegexExtractLoadConfig, on `cfg` as given.
  static std::expected<std::unique_ptr<RegexExtractor>, core::Error> New(RegexExtractConfig cfg);
  // Rebuilds from a RegexExtractConfig: ErrNilConfig for none, "Invalid
  // configuration, unknown type type %T" for another record; the checks'
  // errors (the extractor is then unchanged).
  using reconfigurable<RegexExtractor, RegexExtractConfig>::Config;

  using Processor::Process;
  // Rewrites matching entries; drops non-matching ones when Drop-Misses.
  // Survivors in order, in the list given. Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  struct attachField {
    std::string name;
    size_t matchIdx;
  };
  RegexExtractor() = default;
  core::Error init(RegexExtractConfig cfg);
  friend class reconfigurable<RegexExtractor, RegexExtractConfig>;
  core::Error reconfigure(const RegexExtractConfig& c) { return init(c); }
  // False when the entry is dropped.
  bool processEntry(entry::Entry& ent);

  RegexExtractConfig cfg_;
  std::unique_ptr<core::Regexp> rx_;
  std::unique_ptr<formatter> tmp_;
  size_t cnt_ = 0;
  std::vector<attachField> attachSet_;
  std::vector<re2::StringPiece> sub_;   // reused per entry
  std::vector<std::string_view> vals_;  // reused per entry
};

// The "regexextract" type.
struct RegexExtractType {
  using Record = RegexExtractConfig;
  static constexpr std::string_view Name = "regexextract";
  static auto Load(const config::VariableConfig& vc) { return RegexExtractLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return RegexExtractor::New(std::move(c)); }
};

}  // namespace ingest::processors
