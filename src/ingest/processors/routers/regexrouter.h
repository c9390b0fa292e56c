// ingest/processors/routers/regexrouter.h: the "regexrouter" preprocessor, which
// tags (or drops) entries by a named group of a regular expression's first
// match in their data.
//
//   [Preprocessor "byapp"]
//   Type = regexrouter
//   Regex = "app=(?P<app>\\w+)?"
//   Route-Extraction = app   ; the group (the last one of that name)
//   Route = web:webtag
//   Route = :noapp           ; the group took no part or matched nothing
//   Drop-Misses = false      ; drop entries without a match or a route
//
// Thread safety: read-only after construction; Process runs under the
// chain's lock. Every tag is negotiated while the router is built.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/regexp/regexp.h"
#include "ingest/processors/common/route.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/regex/regexextract.h"  // ErrMissingRegex
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline const core::Error ErrMissingRouteExtraction{"Missing route extraction name"};
inline const core::Error ErrMissingRegexRoutes{"Missing regex route specifications"};

struct RegexRouteConfig {
  std::string Regex;
  std::string Route_Extraction;
  std::vector<std::string> Route;
  bool Drop_Misses = false;

  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(RegexRouteConfig, INIBIND_FIELD(Regex), INIBIND_FIELD(Route_Extraction), INIBIND_FIELD(Route),
               INIBIND_FIELD(Drop_Misses))

class RegexRouter final : public nocloser, public reconfigurable<RegexRouter, RegexRouteConfig> {
 public:
  // In order: ErrMissingRegex, ErrMissingRouteExtraction,
  // ErrMissingRegexRoutes, the compile error, "Regular expression does not
  // provide %s"; then getRoute's errors and "Failed to get tag %s for %s: %v".
  static std::expected<std::unique_ptr<RegexRouter>, core::Error> New(RegexRouteConfig cfg, std::shared_ptr<Tagger> tg);
  // Rebuilds as New does: ErrNilConfig for none, "Invalid configuration,
  // unknown type type %T" for another record.
  using reconfigurable<RegexRouter, RegexRouteConfig>::Config;

  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  RegexRouter() = default;
  core::Error init(RegexRouteConfig cfg, Tagger* tg);
  friend class reconfigurable<RegexRouter, RegexRouteConfig>;
  core::Error reconfigure(const RegexRouteConfig& c, std::shared_ptr<Tagger> tg) { return init(c, tg.get()); }

  RegexRouteConfig cfg_;
  valueRoutes routes_;
  size_t matchIdx_ = 0;
  std::unique_ptr<core::Regexp> rxp_;
  std::vector<re2::StringPiece> sub_;  // reused per entry
};

// The "regexrouter" type: its sections are checked when built.
struct RegexRouterType {
  using Record = RegexRouteConfig;
  static constexpr std::string_view Name = "regexrouter";
  static auto Build(Record c, const BuildEnv& env) { return RegexRouter::New(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
