// ingest/processors/routers/tagrouter.h: the "tagrouter" preprocessor, which moves
// entries from one tag to another, optionally only those from a given
// source address or IPv4 network.
//
//   [Preprocessor "retag"]
//   Type = tagrouter
//   Route = syslog:syslog-lab:10.1.0.0/16   ; source tag, new tag, filter
//   Route = web:web-all                     ; every entry of tag web
//
// A rule is split at every colon (so a filter is an IPv4 address or
// network; an IPv6 filter makes too many pieces) and each piece is trimmed
// of surrounding white space. A later rule for the same source tag replaces
// the earlier one. The system's own log entries (tag 0xFFFF), entries whose
// tag the muxer does not know and entries outside a rule's filter (also
// those without source) keep their tag; no entry is dropped.
//
// Thread safety: read-only after construction; Process runs under the
// chain's lock and calls the Tagger's LookupTag.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/error.h"
#include "core/ip.h"
#include "ingest/config/variable.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline const core::Error ErrNoRoutesDefined{"no routes defined"};

struct TagSrcRouterConfig {
  std::vector<std::string> Route;

  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(TagSrcRouterConfig, INIBIND_FIELD(Route))

// Maps the section; ErrNoRoutesDefined without a Route.
std::expected<TagSrcRouterConfig, core::Error> TagSrcRouterLoadConfig(const config::VariableConfig& vc);

class TagSrcRouter final : public nocloser, public reconfigurable<TagSrcRouter, TagSrcRouterConfig> {
 public:
  // ErrNoRoutesDefined, "nil tagger", then per rule in order: "Invalid
  // route definition: %s", "invalid source tag %q %w", "invalid destination
  // tag %q %w", "Failed to Negotiate tag for %s: %w", "Invalid IP filter in
  // route definition: %s".
  static std::expected<std::unique_ptr<TagSrcRouter>, core::Error> New(TagSrcRouterConfig cfg,
                                                                       std::shared_ptr<Tagger> tg);
  // Rebuilds as New does: ErrNilConfig for none, "Invalid configuration,
  // unknown type type %T" for another record.
  using reconfigurable<TagSrcRouter, TagSrcRouterConfig>::Config;

  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  struct tagRoute {
    entry::EntryTag dstTag = 0;
    bool isIPFiltered = false;
    core::IP addr;
    bool isIPSubnet = false;
    core::IPNet subnet;
  };
  TagSrcRouter() = default;
  core::Error init(TagSrcRouterConfig cfg, std::shared_ptr<Tagger> tg);
  friend class reconfigurable<TagSrcRouter, TagSrcRouterConfig>;
  core::Error reconfigure(const TagSrcRouterConfig& c, std::shared_ptr<Tagger> tg) { return init(c, std::move(tg)); }

  TagSrcRouterConfig cfg_;
  std::shared_ptr<Tagger> tg_;
  std::unordered_map<std::string, tagRoute> routes_;
  // Per tag number, once the muxer knows its name (numbers never change
  // names): the rule for it, or null for none. Numbers not yet known are
  // looked up again.
  std::vector<const tagRoute*> byNumber_;
  std::vector<bool> known_;
};

// The "tagrouter" type.
struct TagSrcRouterType {
  using Record = TagSrcRouterConfig;
  static constexpr std::string_view Name = "tagrouter";
  static auto Load(const config::VariableConfig& vc) { return TagSrcRouterLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return TagSrcRouter::New(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
