/*
 * Parses "value:tag" route rules and builds the table that value routers use. Build parses every
 * rule first, then walks them in order, filling a map from value to negotiated tag and a set of
 * dropped values. apply checks the map before the drop set for each entry.
 */
#include "ingest/processors/common/route.h"

#include "core/gofmt.h"

namespace ingest::processors {

std::expected<route, core::Error> getRoute(std::string_view rule) {
  // Splitting at the last colon keeps colons inside the value: "a:b:c" gives value "a:b" and tag
  // "c".
  const size_t colon = rule.rfind(':');
  if (colon == std::string_view::npos) return std::unexpected(core::Errorf("Malformed route specification: %s", rule));
  route r;
  r.val = std::string(core::TrimSpace(rule.substr(0, colon)));
  r.tag = std::string(core::TrimSpace(rule.substr(colon + 1)));
  r.drop = r.tag.empty();
  return r;
}

std::expected<valueRoutes, core::Error> valueRoutes::Build(std::span<const std::string> rules, Tagger& tg,
                                                           bool unique) {
  std::vector<route> parsed;
  parsed.reserve(rules.size());
  for (const std::string& rule : rules) {
    auto r = getRoute(rule);
    if (!r) return std::unexpected(r.error());
    parsed.push_back(std::move(*r));
  }
  valueRoutes vr;
  // All rules are parsed before this loop, so a malformed rule fails the build before any tag is
  // negotiated.
  for (const route& r : parsed) {
    // Both containers are checked, so with `unique` a value that is both routed and dropped is
    // refused.
    if (unique && (vr.routes_.contains(r.val) || vr.drops_.contains(r.val))) {
      return std::unexpected(core::Errorf("Duplicate route value %s", r.val));
    }
    if (r.drop) {
      vr.drops_.insert(r.val);
      continue;
    }
    auto [tag, err] = tg.NegotiateTag(r.tag);
    if (err) return std::unexpected(core::Errorf("Failed to get tag %s for %s: %v", r.tag, r.val, err));
    // A later rule replaces an earlier one. Without `unique`, a value can sit in both containers,
    // and apply then prefers the route.
    vr.routes_.insert_or_assign(r.val, tag);
  }
  return vr;
}

bool valueRoutes::apply(entry::Entry& ent, std::optional<std::string_view> val, bool dropMisses) const {
  if (!val) return !dropMisses;
  // The transparent hash lets the view be looked up without building a std::string.
  if (auto it = routes_.find(*val); it != routes_.end()) {
    ent.Tag = it->second;
    return true;
  }
  if (dropMisses) return false;
  return !drops_.contains(*val);
}

}  // namespace ingest::processors
