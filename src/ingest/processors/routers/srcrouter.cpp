/*
 * Routes entries by source address through a binary tree of IP prefixes. validateSrcRoutes gathers
 * the inline and file routes and parses each with getSrcRoute. init negotiates every tag and
 * inserts each prefix into a fresh tree, storing a drop mark for untagged routes. find walks the
 * key bits from the root, keeping the value of the deepest prefix passed, and starts IPv4 lookups
 * at a cached node for the mapped range. Process keeps, retags or drops each entry by the value
 * found.
 */
#include "ingest/processors/routers/srcrouter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/processors/common/route.h"
#include "ingest/tags.h"

namespace ingest::processors {

// ---- prefixTree -------------------------------------------------------------------------------

namespace {

// Bits are numbered from the most significant: bit(0) is the top bit of b[0], bit(9) the
// second-highest bit of b[1].
struct key128 {
  uint8_t b[16] = {};
  int bit(int i) const { return (b[i / 8] >> (7 - i % 8)) & 1; }
};

// The key and length of "address/length"; false when unreadable.
bool parsePrefix(std::string_view text, key128& key, int& bits) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  auto ip = core::IP::Parse(text.substr(0, slash));
  if (!ip) return false;
  const std::string_view len = text.substr(slash + 1);
  // At most three digits keeps n below 1000, so it cannot overflow before the range checks.
  if (len.empty() || len.size() > 3) return false;
  int n = 0;
  for (char c : len) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  auto v16 = ip->To16();
  std::memcpy(key.b, v16->data(), 16);
  // An IPv4 address fills the last 32 bits of its 16-byte mapped form, so /24 becomes 96 + 24 =
  // 120 key bits.
  if (ip->size() == core::IP::kV4Len) {
    if (n > 32) return false;
    bits = 96 + n;
  } else {
    if (n > 128) return false;
    bits = n;
  }
  return true;
}

}  // namespace

// Node 0 is the root and exists from the start, which is why child index 0 can mean no child.
prefixTree::prefixTree() { nodes_.emplace_back(); }

core::Error prefixTree::insert(std::string_view prefix, uint32_t value) {
  key128 key;
  int bits = 0;
  if (!parsePrefix(prefix, key, bits)) return ErrBadIPMask;
  uint32_t cur = 0;
  for (int i = 0; i < bits; ++i) {
    const int b = key.bit(i);
    if (nodes_[cur].child[b] == 0) {
      nodes_[cur].child[b] = static_cast<uint32_t>(nodes_.size());
      nodes_.emplace_back();
    }
    cur = nodes_[cur].child[b];
  }
  // A repeated prefix reaches a node already holding a value; the first route's value is kept and
  // the build fails.
  if (nodes_[cur].has) return ErrNodeBusy;
  nodes_[cur].has = true;
  nodes_[cur].value = value;
  // Recomputed after each insert, since a new prefix may create the mapped-range node or add a
  // shorter value above it.
  indexV4Root();
  return {};
}

void prefixTree::indexV4Root() {
  // ::ffff:0:0/96: 80 zero bits, then 16 one bits.
  uint32_t cur = 0;
  std::optional<uint32_t> best;
  // Collects values of prefixes shorter than 96 bits on the mapped path, such as ::/0; if the path
  // breaks, v4best_ is all an IPv4 lookup can return.
  for (int i = 0; i < 96; ++i) {
    if (nodes_[cur].has) best = nodes_[cur].value;
    cur = nodes_[cur].child[i < 80 ? 0 : 1];
    if (cur == 0) {
      v4root_ = 0;
      v4best_ = best;
      return;
    }
  }
  v4root_ = cur;
  v4best_ = best;
}

std::optional<uint32_t> prefixTree::find(const core::IP& addr) const {
  // IPv4 addresses, plain or mapped, resume at depth 96 with v4best_ as the starting best and walk
  // only 32 bits.
  if (auto v4 = addr.To4()) {
    if (v4root_ == 0) return v4best_;
    const uint8_t* p = v4->data();
    const uint32_t a = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    std::optional<uint32_t> best = v4best_;
    uint32_t cur = v4root_;
    for (int i = 0;; ++i) {
      const node& n = nodes_[cur];
      if (n.has) best = n.value;
      // The value test comes before the depth test so a /32 node, reached at i == 32, still
      // counts.
      if (i == 32) break;
      cur = n.child[(a >> (31 - i)) & 1];
      if (cur == 0) break;
    }
    return best;
  }
  // An address of any other length matches nothing.
  if (addr.size() != core::IP::kV6Len) return std::nullopt;
  key128 key;
  std::memcpy(key.b, addr.data(), 16);
  std::optional<uint32_t> best;
  uint32_t cur = 0;
  for (int i = 0;; ++i) {
    const node& n = nodes_[cur];
    if (n.has) best = n.value;
    if (i == 128) break;
    cur = n.child[key.bit(i)];
    if (cur == 0) break;
  }
  return best;
}

// ---- configuration ----------------------------------------------------------------------------

std::expected<std::string, core::Error> SrcRouteConfig::MarshalJSON() const {
  return jsonRecord().Str("Route_File", Route_File).Strs("Route", Route).Bool("Drop_Misses", Drop_Misses).Done();
}

// An empty tag marks a drop route. A bare address becomes a host route; To4 makes an IPv4-mapped
// address dotted with /32.
std::expected<srcroute, core::Error> getSrcRoute(std::string_view rule) {
  auto r = getRoute(rule);
  if (!r) return std::unexpected(r.error());
  srcroute sr;
  sr.tag = std::move(r->tag);
  sr.drop = sr.tag.empty();
  if (core::ParseCIDR(r->val)) {
    sr.val = std::move(r->val);
  } else if (auto ip = core::IP::Parse(r->val)) {
    if (auto v4 = ip->To4()) {
      sr.val = v4->String() + "/32";
    } else {
      sr.val = ip->String() + "/128";
    }
  } else {
    return std::unexpected(core::Errorf("Invalid IP specification: %v", r->val));
  }
  return sr;
}

namespace {

// Appends the route file's lines (line ends and a "\r" before them
// removed).
core::Error readRouteFile(const std::string& path, std::vector<std::string>& out) {
  // The "e" mode flag is the glibc close-on-exec extension.
  std::FILE* f = std::fopen(path.c_str(), "re");
  if (f == nullptr) return core::PathError("open", path, errno);
  char* buf = nullptr;
  size_t cap = 0;
  core::Error err;
  for (int lineNo = 1;; ++lineNo) {
    // errno is cleared so a failing read reports its own cause.
    errno = 0;
    const ssize_t n = ::getline(&buf, &cap, f);
    // A negative return is either end of file or an error; only ferror tells them apart, and a
    // clean end returns no error.
    if (n < 0) {
      if (std::ferror(f))
        err = core::Errorf("Route-File %s line %d: %v", path, lineNo, core::Error(std::strerror(errno)));
      break;
    }
    std::string_view line(buf, static_cast<size_t>(n));
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    // Checked after removing "\n" but before "\r": a line of 65535 bytes plus "\r\n" measures
    // 65536 here and fails.
    if (line.size() > kMaxRouteLine) {
      err = core::Errorf("Route-File %s line %d: line longer than %d bytes", path, lineNo, kMaxRouteLine);
      break;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.emplace_back(line);
  }
  std::free(buf);
  std::fclose(f);
  return err;
}

}  // namespace

std::expected<std::vector<srcroute>, core::Error> validateSrcRoutes(const SrcRouteConfig& cfg) {
  // Inline routes come first, then the file's lines, so the first bad rule in that order is the
  // one reported.
  std::vector<std::string> rules = cfg.Route;
  if (!cfg.Route_File.empty()) {
    if (core::Error err = readRouteFile(cfg.Route_File, rules)) return std::unexpected(err);
  }
  if (rules.empty()) return std::unexpected(ErrMissingSrcRoutes);
  std::vector<srcroute> out;
  out.reserve(rules.size());
  for (const std::string& rule : rules) {
    auto r = getSrcRoute(rule);
    if (!r) return std::unexpected(r.error());
    // Drop routes carry an empty tag, so only tagged routes go through CheckTag.
    if (!r->drop) {
      if (core::Error err = ingest::CheckTag(r->tag)) return std::unexpected(err);
    }
    out.push_back(std::move(*r));
  }
  return out;
}

// ---- the router -------------------------------------------------------------------------------

core::Error SrcRouter::init(SrcRouteConfig cfg, Tagger* tg) {
  // Routes are validated, tags negotiated and a fresh tree filled before any member changes, so a
  // failed reconfigure keeps the old tree and config.
  auto routes = validateSrcRoutes(cfg);
  if (!routes) return routes.error();
  if (tg == nullptr) return core::Error("nil tagger");
  auto tree = std::make_unique<prefixTree>();
  for (const srcroute& r : *routes) {
    // Drop routes store kDropMark, which Process tells apart from every negotiated number.
    uint32_t value = kDropMark;
    if (!r.drop) {
      auto [tag, err] = tg->NegotiateTag(r.tag);
      if (err) return core::Errorf("Failed to get tag %s for %s: %v", r.tag, r.val, err);
      value = tag;
    }
    // Routes are inserted in order, so a duplicate prefix fails at its second occurrence, reported
    // with its text.
    if (core::Error err = tree->insert(r.val, value)) return core::Errorf("Failed to add %q: %w", r.val, err);
  }
  cfg_ = std::move(cfg);
  tree_ = std::move(tree);
  return {};
}

std::expected<std::unique_ptr<SrcRouter>, core::Error> SrcRouter::New(SrcRouteConfig cfg, std::shared_ptr<Tagger> tg) {
  std::unique_ptr<SrcRouter> p(new SrcRouter());
  if (core::Error err = p->init(std::move(cfg), tg.get())) return std::unexpected(err);
  return p;
}

core::Result<std::vector<EntryPtr>> SrcRouter::Process(std::vector<EntryPtr> ents) {
  return keepEntries(std::move(ents), [&](entry::Entry& e) {
    std::optional<uint32_t> v;
    // An entry without a source skips the lookup and counts as a miss.
    if (!e.SRC.empty()) v = tree_->find(e.SRC);
    if (!v) return !cfg_.Drop_Misses;
    // A hit on a drop route removes the entry even when Drop_Misses is false.
    if (*v == kDropMark) return false;
    e.Tag = static_cast<entry::EntryTag>(*v);
    return true;
  });
}

}  // namespace ingest::processors
