// ingest/processors/regex/regexdrop.h: the "regexdrop" preprocessor, which drops
// the entries whose data matches a regular expression (with Invert, keeps
// only those).
//
//   [Preprocessor "nodebug"]
//   Type = regexdrop
//   Regex = "level=debug"
//   Invert = false
//
// Only whether the expression matches is asked; no groups are collected.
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

struct RegexDropConfig {
  std::string Regex;
  bool Invert = false;

  // "Regex is required" for an empty expression, "invalid regex: %w" for
  // one that does not compile.
  core::Error validate() const;
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(RegexDropConfig, INIBIND_FIELD(Regex), INIBIND_FIELD(Invert))

// Maps the section and runs validate.
std::expected<RegexDropConfig, core::Error> RegexDropLoadConfig(const config::VariableConfig& vc);

class RegexDropper final : public nocloser, public reconfigurable<RegexDropper, RegexDropConfig> {
 public:
  // validate's errors.
  static std::expected<std::unique_ptr<RegexDropper>, core::Error> New(RegexDropConfig cfg);
  // Rebuilds from a RegexDropConfig: ErrNilConfig for none, "Invalid
  // configuration, unknown type %T" for another record; validate's errors
  // (the dropper is then unchanged).
  using reconfigurable<RegexDropper, RegexDropConfig>::Config;

  using Processor::Process;
  // Keeps an entry exactly when (the expression matches its data) ==
  // Invert; the survivors in order, in the list given. Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  RegexDropper() = default;
  core::Error init(RegexDropConfig cfg);
  friend class reconfigurable<RegexDropper, RegexDropConfig>;
  static constexpr std::string_view kUnknownConfigFmt = kUnknownConfigTypeShort;
  core::Error reconfigure(const RegexDropConfig& c) { return init(c); }
  RegexDropConfig cfg_;
  std::unique_ptr<core::Regexp> rx_;
};

// The "regexdrop" type.
struct RegexDropType {
  using Record = RegexDropConfig;
  static constexpr std::string_view Name = "regexdrop";
  static auto Load(const config::VariableConfig& vc) { return RegexDropLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return RegexDropper::New(std::move(c)); }
};

}  // namespace ingest::processors
