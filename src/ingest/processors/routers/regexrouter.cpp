/*
 * Validates the regex router's record, then tags or drops entries by one named group of the
 * expression. init checks the three fields, compiles the expression, resolves the group's index
 * and builds the value routes; New and reconfigure both go through it. Process searches each
 * entry's data once and passes the group's text, or nothing, to the routes, whose answer keeps or
 * drops the entry.
 */
#include "ingest/processors/routers/regexrouter.h"

#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

std::expected<std::string, core::Error> RegexRouteConfig::MarshalJSON() const {
  return jsonRecord()
      .Str("Regex", Regex)
      .Str("Route_Extraction", Route_Extraction)
      .Strs("Route", Route)
      .Bool("Drop_Misses", Drop_Misses)
      .Done();
}

core::Error RegexRouter::init(RegexRouteConfig cfg, Tagger* tg) {
  if (cfg.Regex.empty()) return ErrMissingRegex;
  if (cfg.Route_Extraction.empty()) return ErrMissingRouteExtraction;
  if (cfg.Route.empty()) return ErrMissingRegexRoutes;
  auto rx = core::CompileRegexp(cfg.Regex);
  if (!rx) return rx.error();
  // A negative index means no group of that name exists, so the build fails before routes are
  // built.
  const int idx = (*rx)->LastSubexpIndex(cfg.Route_Extraction);
  if (idx < 0) return core::Errorf("Regular expression does not provide %s", cfg.Route_Extraction);
  if (tg == nullptr) return core::Error("nil tagger");
  auto routes = valueRoutes::Build(cfg.Route, *tg);
  if (!routes) return routes.error();
  // Members change only after every check passed, so a failed reconfigure leaves the previous
  // router working.
  cfg_ = std::move(cfg);
  routes_ = std::move(*routes);
  matchIdx_ = static_cast<size_t>(idx);
  rxp_ = std::move(*rx);
  return {};
}

std::expected<std::unique_ptr<RegexRouter>, core::Error> RegexRouter::New(RegexRouteConfig cfg,
                                                                          std::shared_ptr<Tagger> tg) {
  std::unique_ptr<RegexRouter> p(new RegexRouter());
  if (core::Error err = p->init(std::move(cfg), tg.get())) return std::unexpected(err);
  return p;
}

core::Result<std::vector<EntryPtr>> RegexRouter::Process(std::vector<EntryPtr> ents) {
  return keepEntries(std::move(ents), [&](entry::Entry& e) {
    std::optional<std::string_view> val;
    // Only slots up to the wanted group are filled: with matchIdx_ 2 the search captures three,
    // the whole match and groups 1 and 2.
    sub_.assign(matchIdx_ + 1, re2::StringPiece());
    if (rxp_->Search(e.Data.view(), sub_.data(), static_cast<int>(sub_.size()))) {
      const re2::StringPiece g = sub_[matchIdx_];
      // A group that took no part has a null pointer and, like an empty match, gives an empty
      // view; no match leaves val unset.
      val = g.data() == nullptr ? std::string_view() : std::string_view(g.data(), g.size());
    }
    return routes_.apply(e, val, cfg_.Drop_Misses);
  });
}

}  // namespace ingest::processors
