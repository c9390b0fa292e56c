// ingest/processors/json/jsonrouter.h: the "jsonrouter" preprocessor, which tags
// (or drops) entries by the value at one key path of the JSON document in
// their data.
//
//   [Preprocessor "byhost"]
//   Type = jsonrouter
//   Route-Key = host            ; a path text (a.b.[2], `"a.b".c`)
//   Route = web1:webtag         ; value:tag, the value as the parser gives it
//   Route = noisy:              ; an empty tag drops entries with that value
//   Drop-Misses = false         ; drop entries without the value or a route
//
// Values are compared with what the JSON byte parser's Get yields: a string
// without its quotes and with its escapes as written, anything else as its
// JSON text (so the number 5 and the string "5" both match the route 5).
//
// Thread safety: read-only after construction; Process runs under the
// chain's lock. Every tag is negotiated while the router is built.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "ingest/config/variable.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/common/route.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline const core::Error ErrMissingRouteKey{"Missing route extraction key"};
inline const core::Error ErrMissingJsonRoutes{"Missing JSON route specifications"};

struct JsonRouteConfig {
  std::string Route_Key;
  std::vector<std::string> Route;
  bool Drop_Misses = false;

  // ErrMissingRouteKey, ErrMissingJsonRoutes, or the first malformed route's
  // error.
  core::Error validate() const;
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(JsonRouteConfig, INIBIND_FIELD(Route_Key), INIBIND_FIELD(Route), INIBIND_FIELD(Drop_Misses))

// Checking a section only fills the record; the checks run when the chain
// is built.
std::expected<JsonRouteConfig, core::Error> JsonRouteLoadConfig(const config::VariableConfig& vc);

class JsonRouter final : public nocloser {
 public:
  // validate's errors, then "Duplicate route value %s" and "Failed to get
  // tag %s for %s: %v"; "nil tagger" without a tagger.
  static core::Result<std::unique_ptr<JsonRouter>> New(JsonRouteConfig c, std::shared_ptr<Tagger> tg);
  // Rebuilds the routes from a JsonRouteConfig: ErrNilConfig for none,
  // "Invalid configuration, unknown type type %T" for another value.
  core::Error Config(const LoadedConfig& v, const std::shared_ptr<Tagger>& tg);

  // Never fails; drops and retags as the routes say.
  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  JsonRouter() = default;
  core::Error init(JsonRouteConfig c, Tagger* tg);

  JsonRouteConfig c_;
  valueRoutes routes_;
  jsonKey routeKey_;
};

// The "jsonrouter" type.
struct JsonRouterType {
  using Record = JsonRouteConfig;
  static constexpr std::string_view Name = "jsonrouter";
  static auto Load(const config::VariableConfig& vc) { return JsonRouteLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return JsonRouter::New(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
