/*
 * Builds and runs a preprocessor that reads the value at one key path of each entry's JSON data
 * and lets a route table retag or drop the entry by that value. A configuration record passes
 * through validate, then init builds the routes with the tagger and splits the key text into a
 * path. Process then uses only that path, the routes and Drop_Misses. Process compacts the batch
 * in place, and the surviving entries keep their order.
 */
#include "ingest/processors/json/jsonrouter.h"

#include "ingest/processors/common/config_internal.h"

#include <utility>

namespace ingest::processors {

std::expected<std::string, core::Error> JsonRouteConfig::MarshalJSON() const {
  return jsonRecord().Str("Route_Key", Route_Key).Strs("Route", Route).Bool("Drop_Misses", Drop_Misses).Done();
}

core::Error JsonRouteConfig::validate() const {
  if (Route_Key.empty()) return ErrMissingRouteKey;
  if (Route.empty()) return ErrMissingJsonRoutes;
  // Each rule is parsed only to check it; the first malformed rule's error ends validation.
  for (const std::string& rule : Route) {
    if (auto r = getRoute(rule); !r) return r.error();
  }
  return {};
}

std::expected<JsonRouteConfig, core::Error> JsonRouteLoadConfig(const config::VariableConfig& vc) {
  JsonRouteConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  return c;
}

core::Error JsonRouter::init(JsonRouteConfig c, Tagger* tg) {
  // Every failure returns before any member is assigned, so a Config call that fails leaves the
  // router's previous routes and key in use.
  if (core::Error err = c.validate()) return err;
  if (tg == nullptr) return core::Error("nil tagger");
  auto routes = valueRoutes::Build(c.Route, *tg, true);
  if (!routes) return routes.error();
  // The key text is split on dots outside quotes, then unquoted: `"a.b".c` becomes the two fields
  // "a.b" and "c".
  routeKey_ = jsonKey(unquoteFields(splitRespectQuotes(c.Route_Key, dotSplitter)));
  routes_ = std::move(*routes);
  c_ = std::move(c);
  return {};
}

core::Result<std::unique_ptr<JsonRouter>> JsonRouter::New(JsonRouteConfig c, std::shared_ptr<Tagger> tg) {
  std::unique_ptr<JsonRouter> p(new JsonRouter());
  // On failure the half-built router is discarded and a null pointer is returned with the error.
  if (core::Error err = p->init(std::move(c), tg.get())) return {nullptr, err};
  return {std::move(p), {}};
}

core::Error JsonRouter::Config(const LoadedConfig& v, const std::shared_ptr<Tagger>& tg) {
  auto [c, err] = configAs<JsonRouteConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  return init(*c, tg.get());
}

core::Result<std::vector<EntryPtr>> JsonRouter::Process(std::vector<EntryPtr> ents) {
  // n counts the kept entries, which are moved to the front of the same vector.
  size_t n = 0;
  for (EntryPtr& e : ents) {
    // A null entry never reaches ents[n++], so it leaves the batch.
    if (!e) continue;
    std::optional<std::string_view> val;
    jsonparser::GetResult r = jsonparser::Get(e->Data.span(), routeKey_.path());
    // A failed lookup leaves val empty, so apply sees a miss and decides with Drop_Misses.
    if (!r.err) val = std::string_view(reinterpret_cast<const char*>(r.value.data()), r.value.size());
    if (!routes_.apply(*e, val, c_.Drop_Misses)) continue;
    ents[n++] = std::move(e);
  }
  // Example: with four entries where the second is dropped, n ends at 3, and slots 0..2 hold
  // entries one, three and four.
  ents.resize(n);
  return {std::move(ents), {}};
}

}  // namespace ingest::processors
