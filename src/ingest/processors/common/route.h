// ingest/processors/common/route.h: route rules, internal to the package.
//
// A route is a value, a colon and a tag name: the tag is what
// follows the last colon, the value everything before it (so a value may
// itself hold colons, such as an IPv6 address), both trimmed of white
// space. An empty tag makes a drop route: entries with that value are
// dropped. An empty value is allowed and matches an empty extracted value.
//
//   web:webtag        value "web" to tag "webtag"
//   a:b:c             value "a:b" to tag "c"
//   noise:            drop entries whose value is "noise"
//   :blank            value "" to tag "blank"
//
// `valueRoutes` is the table the value routers (CSV, regular expression,
// JSON) build from their configured routes and route each entry with.
//
// Thread safety: a valueRoutes is read-only once built.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/error.h"
#include "ingest/entry/entry.h"
#include "ingest/processors/processors.h"

namespace ingest::processors {

// One parsed route.
struct route {
  std::string val;
  std::string tag;
  bool drop = false;  // the tag is empty
};

// Parses one route; a text without a colon is refused as malformed,
// the error naming the whole text.
std::expected<route, core::Error> getRoute(std::string_view rule);

class valueRoutes {
 public:
  // Parses every route in order (the first malformed one ends the
  // build with its error) and negotiates every tag with `tg`: "Failed to
  // get tag %s for %s: %v" (tag, value, error). A later route for the same
  // value replaces the earlier one, unless `unique`: then a value routed
  // twice, or routed and dropped, fails with "Duplicate route value %s".
  static std::expected<valueRoutes, core::Error> Build(std::span<const std::string> rules, Tagger& tg,
                                                       bool unique = false);

  // Routes one entry by the value found in it (nullopt: a miss): true when
  // it passes on (its tag changed when the value has a route), false when
  // it is dropped. A miss, or a value without a route, is dropped when
  // `dropMisses`; a value with a drop route is dropped; a value with both
  // routes is routed.
  bool apply(entry::Entry& ent, std::optional<std::string_view> val, bool dropMisses) const;

  size_t size() const noexcept { return routes_.size() + drops_.size(); }

 private:
  struct strHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, entry::EntryTag, strHash, std::equal_to<>> routes_;
  std::unordered_set<std::string, strHash, std::equal_to<>> drops_;
};

}  // namespace ingest::processors
