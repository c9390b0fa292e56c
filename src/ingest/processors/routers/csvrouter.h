// ingest/processors/routers/csvrouter.h: the "csvrouter" preprocessor, which tags
// (or drops) entries by a column of their data read as CSV.
//
//   [Preprocessor "bykind"]
//   Type = csvrouter
//   Route-Extraction = 2     ; the column, from 0
//   Route = web:webtag       ; route rules (route.h)
//   Route = noise:           ; drop entries whose column reads "noise"
//   Drop-Misses = false      ; drop entries without the column or a route
//
// Only the first record of the data is read (Go's encoding/csv rules with
// leading spaces trimmed: core/csv.h); unreadable data or a record with too
// few fields is a miss.
//
// Thread safety: read-only after construction; Process runs under the
// chain's lock. Every tag is negotiated while the router is built.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "ingest/processors/common/route.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline const core::Error ErrMissingCSVRoutes{"Missing CSV route specifications"};
inline const core::Error ErrInvalidColumnIndex{"Invalid column index"};

struct CSVRouteConfig {
  int64_t Route_Extraction = 0;
  std::vector<std::string> Route;
  bool Drop_Misses = false;

  // ErrMissingCSVRoutes without routes, ErrInvalidColumnIndex for a
  // negative column.
  core::Error validate() const;
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(CSVRouteConfig, INIBIND_FIELD(Route_Extraction), INIBIND_FIELD(Route), INIBIND_FIELD(Drop_Misses))

class CSVRouter final : public nocloser, public reconfigurable<CSVRouter, CSVRouteConfig> {
 public:
  // validate's errors, getRoute's, "Failed to get tag %s for %s: %v".
  static std::expected<std::unique_ptr<CSVRouter>, core::Error> New(CSVRouteConfig cfg, std::shared_ptr<Tagger> tg);
  // Rebuilds as New does: ErrNilConfig for none, "Invalid configuration,
  // unknown type type %T" for another record.
  using reconfigurable<CSVRouter, CSVRouteConfig>::Config;

  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  CSVRouter() = default;
  core::Error init(CSVRouteConfig cfg, Tagger* tg);
  friend class reconfigurable<CSVRouter, CSVRouteConfig>;
  core::Error reconfigure(const CSVRouteConfig& c, std::shared_ptr<Tagger> tg) { return init(c, tg.get()); }

  CSVRouteConfig cfg_;
  valueRoutes routes_;
  std::vector<std::string> fields_;  // reused per entry
};

// The "csvrouter" type: its sections are checked when built.
struct CSVRouterType {
  using Record = CSVRouteConfig;
  static constexpr std::string_view Name = "csvrouter";
  static auto Build(Record c, const BuildEnv& env) { return CSVRouter::New(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
