/*
 * Checks, encodes and runs the "csvrouter" preprocessor. init validates the record and builds the
 * routes through the tagger. It changes cfg_ and routes_ only after both succeed, so a failed
 * rebuild leaves the router as it was. Process reads each entry's first CSV record and gives the
 * chosen column, or nothing, to the routes.
 */
#include "ingest/processors/routers/csvrouter.h"

#include <utility>

#include "core/csv.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

core::Error CSVRouteConfig::validate() const {
  if (Route.empty()) return ErrMissingCSVRoutes;
  if (Route_Extraction < 0) return ErrInvalidColumnIndex;
  return {};
}

std::expected<std::string, core::Error> CSVRouteConfig::MarshalJSON() const {
  return jsonRecord()
      .Int("Route_Extraction", Route_Extraction)
      .Strs("Route", Route)
      .Bool("Drop_Misses", Drop_Misses)
      .Done();
}

core::Error CSVRouter::init(CSVRouteConfig cfg, Tagger* tg) {
  if (core::Error err = cfg.validate()) return err;
  if (tg == nullptr) return core::Error("nil tagger");
  auto routes = valueRoutes::Build(cfg.Route, *tg);
  if (!routes) return routes.error();
  cfg_ = std::move(cfg);
  routes_ = std::move(*routes);
  return {};
}

std::expected<std::unique_ptr<CSVRouter>, core::Error> CSVRouter::New(CSVRouteConfig cfg, std::shared_ptr<Tagger> tg) {
  std::unique_ptr<CSVRouter> p(new CSVRouter());
  if (core::Error err = p->init(std::move(cfg), tg.get())) return std::unexpected(err);
  return p;
}

core::Result<std::vector<EntryPtr>> CSVRouter::Process(std::vector<EntryPtr> ents) {
  // validate refuses a negative column, so this conversion keeps the value and the comparison with
  // fields_.size() is unsigned.
  const auto col = static_cast<uint64_t>(cfg_.Route_Extraction);
  return keepEntries(std::move(ents), [&](entry::Entry& e) {
    std::optional<std::string_view> val;
    // Column 2 of the record "a,b" is out of range, so val stays empty and counts as a miss;
    // Drop_Misses then decides whether the entry is dropped.
    if (core::ReadCSVFirstRecord(e.Data.view(), fields_) && col < fields_.size()) val = fields_[col];
    return routes_.apply(e, val, cfg_.Drop_Misses);
  });
}

}  // namespace ingest::processors
