// ingest/processors/routers/srcrouter.h: the "srcrouter" preprocessor, which tags
// (or drops) entries by the most specific configured network that holds
// their source address.
//
//   [Preprocessor "bynet"]
//   Type = srcrouter
//   Route = 10.0.0.0/8:lab          ; network to tag
//   Route = 10.1.0.0/16:            ; drop entries from this network
//   Route = 2001:db8::/32:v6lab     ; the tag follows the last colon
//   Route = 192.168.1.7:printer     ; a single address is a host route
//   Route-File = /opt/ostrelix/etc/routes.txt   ; one route per line
//   Drop-Misses = false             ; drop entries from no network, or
//                                   ; without source
//
// The route file is read when the router is built; a file that cannot be
// read to its end (a read error, a line over 65535 bytes) fails the build
// with an error naming the file and line. Two routes for the same prefix
// (10.0.0.1 and 10.0.0.1/32 included) fail the build with "Node Busy".
//
// Thread safety: read-only after construction; Process runs under the
// chain's lock. Every tag is negotiated while the router is built.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/ip.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline const core::Error ErrMissingSrcRoutes{"Missing source route specifications"};
inline const core::Error ErrNodeBusy{"Node Busy"};
inline const core::Error ErrBadIPMask{"Bad IP address or mask"};

// The longest line of a route file, without its line end.
inline constexpr size_t kMaxRouteLine = 65535;

// A binary tree of IP prefixes with a value each; IPv4 prefixes live as
// their IPv4-mapped IPv6 form, so both families share one key space. Find
// walks at most 32 (IPv4) or 128 (IPv6) bits, whatever the number of
// prefixes.
class prefixTree {
 public:
  prefixTree();
  // Stores `value` under the prefix "address/length" (dotted IPv4 with 0 to
  // 32 bits, IPv6 with 0 to 128; host bits are ignored): ErrNodeBusy when
  // the prefix holds a value already, ErrBadIPMask for an unreadable text.
  core::Error insert(std::string_view prefix, uint32_t value);
  // The value of the longest prefix holding `addr`; nullopt for none or an
  // absent address.
  std::optional<uint32_t> find(const core::IP& addr) const;

 private:
  struct node {
    uint32_t child[2] = {0, 0};  // 0: none (the root is never a child)
    uint32_t value = 0;
    bool has = false;
  };
  void indexV4Root();

  std::vector<node> nodes_;
  uint32_t v4root_ = 0;  // the node of ::ffff:0:0/96, 0 while absent
  std::optional<uint32_t> v4best_;  // the value of the longest prefix above it
};

struct SrcRouteConfig {
  std::string Route_File;
  std::vector<std::string> Route;
  bool Drop_Misses = false;

  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(SrcRouteConfig, INIBIND_FIELD(Route_File), INIBIND_FIELD(Route), INIBIND_FIELD(Drop_Misses))

// One parsed route: the prefix text, the tag (empty: drop).
struct srcroute {
  std::string val;
  std::string tag;
  bool drop = false;
};

// Parses one route: refused as malformed without a colon, and as an
// invalid address for a value that is neither a network nor an address. A network is kept as written; an address becomes
// "<address>/32" (IPv4, also from IPv4-mapped text) or "<address>/128".
std::expected<srcroute, core::Error> getSrcRoute(std::string_view rule);

// The configured routes, then the route file's lines in order, parsed and
// checked: the file's open error unchanged, a read error or over-long line
// as "Route-File %s line %d: %v", ErrMissingSrcRoutes with none at all,
// getSrcRoute's errors and CheckTag's for a tag.
std::expected<std::vector<srcroute>, core::Error> validateSrcRoutes(const SrcRouteConfig& cfg);

class SrcRouter final : public nocloser, public reconfigurable<SrcRouter, SrcRouteConfig> {
 public:
  // validateSrcRoutes's errors, "Failed to get tag %s for %s: %v", "Failed
  // to add %q: %v".
  static std::expected<std::unique_ptr<SrcRouter>, core::Error> New(SrcRouteConfig cfg, std::shared_ptr<Tagger> tg);
  // Rebuilds as New does: ErrNilConfig for none, "Invalid configuration,
  // unknown type type %T" for another record.
  using reconfigurable<SrcRouter, SrcRouteConfig>::Config;

  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

 private:
  static constexpr uint32_t kDropMark = 0x10000;  // above every tag number
  SrcRouter() = default;
  core::Error init(SrcRouteConfig cfg, Tagger* tg);
  friend class reconfigurable<SrcRouter, SrcRouteConfig>;
  core::Error reconfigure(const SrcRouteConfig& c, std::shared_ptr<Tagger> tg) { return init(c, tg.get()); }

  SrcRouteConfig cfg_;
  std::unique_ptr<prefixTree> tree_;
};

// The "srcrouter" type: its sections are checked when built.
struct SrcRouterType {
  using Record = SrcRouteConfig;
  static constexpr std::string_view Name = "srcrouter";
  static auto Build(Record c, const BuildEnv& env) { return SrcRouter::New(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
