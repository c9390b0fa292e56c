/*
 * Rewrites entry tags by rules of the form source:destination with an optional address or subnet
 * filter. init parses every rule into a map from source tag name to route, negotiating each
 * destination number up front. Process names each entry's tag number through the tagger once and
 * caches the matching route, or its absence, in two 65536-slot tables indexed by tag number. Later
 * entries with that number use the cache, and a filtered route applies only when the entry's
 * source address matches.
 */
#include "ingest/processors/routers/tagrouter.h"

#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/tags.h"

namespace ingest::processors {

std::expected<std::string, core::Error> TagSrcRouterConfig::MarshalJSON() const {
  return jsonRecord().Strs("Route", Route).Done();
}

std::expected<TagSrcRouterConfig, core::Error> TagSrcRouterLoadConfig(const config::VariableConfig& vc) {
  TagSrcRouterConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (c.Route.empty()) return std::unexpected(ErrNoRoutesDefined);
  return c;
}

core::Error TagSrcRouter::init(TagSrcRouterConfig cfg, std::shared_ptr<Tagger> tg) {
  if (cfg.Route.empty()) return ErrNoRoutesDefined;
  if (!tg) return core::Error("nil tagger");
  std::unordered_map<std::string, tagRoute> routes;
  for (const std::string& rule : cfg.Route) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
      const size_t c = rule.find(':', start);
      // Blanks around a piece are no part of a name or filter.
      pieces.emplace_back(
          core::TrimSpace(std::string_view(rule).substr(start, c == std::string::npos ? c : c - start)));
      if (c == std::string::npos) break;
      start = c + 1;
    }
    if (pieces.size() < 2 || pieces.size() > 3) return core::Errorf("Invalid route definition: %s", rule);
    if (core::Error err = ingest::CheckTag(pieces[0])) return core::Errorf("invalid source tag %q %w", pieces[0], err);
    if (core::Error err = ingest::CheckTag(pieces[1])) {
      return core::Errorf("invalid destination tag %q %w", pieces[1], err);
    }
    tagRoute tr;
    auto [dst, err] = tg->NegotiateTag(pieces[1]);
    if (err) return core::Errorf("Failed to Negotiate tag for %s: %w", pieces[1], err);
    tr.dstTag = dst;
    if (pieces.size() == 3) {
      tr.isIPFiltered = true;
      // A plain address is tried first; only text that fails as an address is read as CIDR, and
      // its network is kept.
      if (auto ip = core::IP::Parse(pieces[2])) {
        tr.addr = *ip;
      } else if (auto cidr = core::ParseCIDR(pieces[2])) {
        tr.isIPSubnet = true;
        tr.subnet = cidr->net;
      } else {
        return core::Errorf("Invalid IP filter in route definition: %s", rule);
      }
    }
    // A later rule for the same source tag replaces the earlier one.
    routes.insert_or_assign(pieces[0], tr);
  }
  cfg_ = std::move(cfg);
  tg_ = std::move(tg);
  routes_ = std::move(routes);
  // Reset on each init so numbers resolved under the old routes are looked up again against the
  // new ones.
  byNumber_.assign(0x10000, nullptr);
  known_.assign(0x10000, false);
  return {};
}

std::expected<std::unique_ptr<TagSrcRouter>, core::Error> TagSrcRouter::New(TagSrcRouterConfig cfg,
                                                                            std::shared_ptr<Tagger> tg) {
  std::unique_ptr<TagSrcRouter> p(new TagSrcRouter());
  if (core::Error err = p->init(std::move(cfg), std::move(tg))) return std::unexpected(err);
  return p;
}

core::Result<std::vector<EntryPtr>> TagSrcRouter::Process(std::vector<EntryPtr> ents) {
  for (const EntryPtr& e : ents) {
    if (!e || e->Tag == 0xFFFF) continue;
    if (!known_[e->Tag]) {
      auto [name, ok] = tg_->LookupTag(e->Tag);
      // A number the tagger cannot name is not marked known, so it is looked up again on its next
      // entry.
      if (!ok) continue;
      auto it = routes_.find(name);
      // The pointer stays valid because routes_ is replaced only in init, which resets these
      // tables too.
      byNumber_[e->Tag] = it == routes_.end() ? nullptr : &it->second;
      known_[e->Tag] = true;
    }
    if (byNumber_[e->Tag] == nullptr) continue;
    const tagRoute& tr = *byNumber_[e->Tag];
    if (tr.isIPFiltered) {
      // A filtered route never applies to an entry without a source address; that entry keeps its
      // tag.
      if (e->SRC.empty()) continue;
      // A subnet filter matches any address it contains; an address filter needs an equal address.
      const bool match = tr.isIPSubnet ? tr.subnet.Contains(e->SRC) : tr.addr.Equal(e->SRC);
      if (!match) continue;
    }
    e->Tag = tr.dstTag;
  }
  return {std::move(ents), {}};
}

}  // namespace ingest::processors
