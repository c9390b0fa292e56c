// ingest/muxer_tags.cpp: the tag registry, the tag cache file and the
// per-connection tag translator.
#include "ingest/muxer_tags.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/muxer_internal.h"
#include "ingest/tags.h"

namespace ingest {

namespace {

constexpr const char* kTagCacheFile = "tagcache";

}  // namespace

// ---- Tag cache file ---------------------------------------------------------------------------

// Numbers must be exactly 0 to n-1 (the relays' translation needs them
// dense, and two names on one number would misfile one stream's entries
// under the other), and every name must pass CheckTag.
std::string tagMapFault(const TagNumberMap& m) {
  // Slot k records which name holds number k. With n names, every number below n and none
  // repeated, all n slots fill exactly once, which is the 0 to n-1 rule. For example, {a:0, b:2}
  // fails because 2 is not below 2.
  std::vector<const std::string*> byNumber(m.size(), nullptr);
  for (const auto& [name, num] : m) {
    if (core::Error err = CheckTag(name)) return core::Sprintf("invalid tag %q %v", name, err);
    if (num >= m.size()) {
      return core::Sprintf("tag %q has number %d, but %d names must use 0 to %d", name, num, m.size(), m.size() - 1);
    }
    if (byNumber[num] != nullptr) {
      return core::Sprintf("tags %q and %q share number %d", *byNumber[num], name, num);
    }
    byNumber[num] = &name;
  }
  return "";
}

// The file holds one JSON object mapping each name to its number.
core::Result<TagNumberMap> readTagCache(const std::string& dir) {
  const std::string path = muxer_internal::joinPath(dir, kTagCacheFile);
  struct stat st {};
  // A file that cannot be stat'ed or is empty reads as no cache at all: an empty map and no error.
  if (::stat(path.c_str(), &st) != 0 || st.st_size == 0) return {TagNumberMap{}, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {TagNumberMap{}, core::Errorf("Failed to open tagcache: %w", core::PathError("open", path, errno))};
  std::stringstream ss;
  ss << in.rdbuf();
  TagNumberMap m;
  try {
    const std::string text = ss.str();
    if (core::Error err = core::CheckJSONDepth(text)) throw std::runtime_error(err.Message());
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("not a map of tag names");
    for (const auto& [name, v] : j.items()) {
      // Only unsigned numbers below 0xFFFF are accepted. Density is checked afterwards by
      // `tagMapFault`.
      if (!v.is_number_unsigned() || v.get<uint64_t>() >= 0xFFFF) {
        throw std::runtime_error(core::Sprintf("bad number for tag %q", name));
      }
      m.emplace(name, static_cast<entry::EntryTag>(v.get<uint64_t>()));
    }
  } catch (const std::exception& e) {
    return {TagNumberMap{}, core::Errorf("Could not decode tagcache: %w", core::Error(e.what()))};
  }
  return {std::move(m), {}};
}

core::Error writeTagCache(const TagNumberMap& m, const std::string& dir) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [name, num] : m) j[name] = num;
  // The `replace` handler substitutes invalid UTF-8 in a name instead of throwing.
  const std::string body = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string path = muxer_internal::joinPath(dir, kTagCacheFile);
  const std::string tmp = path + ".tmp";
  // The body goes to a temporary file that is flushed and fsynced and then renamed over the old
  // one. A reader therefore finds either the previous file or the complete new one.
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (f == nullptr) return core::PathError("open", tmp, errno);
  ::fchmod(fileno(f), 0660);
  const bool ok =
      std::fwrite(body.data(), 1, body.size(), f) == body.size() && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
  // `errno` is saved before `fclose`, which may overwrite it. The saved value reports a failed
  // write, flush or sync, and `fclose`'s own `errno` is used when only the close failed.
  const int werr = errno;
  if (std::fclose(f) != 0 || !ok) {
    std::remove(tmp.c_str());
    return core::PathError("write", tmp, ok ? errno : werr);
  }
  // If the rename fails, the temporary file is removed and the previous cache file stays as it
  // was.
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    const int rerr = errno;
    std::remove(tmp.c_str());
    return core::PathError("rename", path, rerr);
  }
  return {};
}

// ---- Registry ---------------------------------------------------------------------------------

core::Result<std::unique_ptr<TagRegistry>> TagRegistry::Open(std::span<const std::string> configured,
                                                             const std::string& cacheDir,
                                                             const std::function<core::Result<bool>()>& cacheHasData) {
  if (configured.size() > kMaxTagNames) return {nullptr, ErrTooManyTags};
  TagNumberMap tagMap;
  // With no cache directory, numbering starts from the configured names alone and nothing is ever
  // written.
  if (!cacheDir.empty()) {
    auto [m, err] = readTagCache(cacheDir);
    if (err) return {nullptr, err};
    if (const std::string fault = tagMapFault(m); !fault.empty()) {
      return {
          nullptr,
          core::Errorf("%w (%s), refusing to replay cache in %q; move the cache directory aside to start without it",
                       ErrCacheBadTagMap, fault, cacheDir)};
    }
    // An empty or absent map is refused when the cache still holds data, since those entries'
    // numbers could not be tied to names.
    if (m.empty()) {
      auto [has, herr] = cacheHasData ? cacheHasData() : core::Result<bool>{false, {}};
      if (herr) return {nullptr, herr};
      if (has) {
        return {nullptr,
                core::Errorf("%w, refusing to replay cache in %q; move the cache directory aside to start without it",
                             ErrCacheMissingTagMap, cacheDir)};
      }
    }
    tagMap = std::move(m);
  }
  std::unique_ptr<TagRegistry> r(new TagRegistry());
  r->cacheDir_ = cacheDir;
  core::MutexLock lk(r->mu_);  // not shared yet: taken for the analysis only
  // The cached names keep their numbers; new configured names follow in
  // configuration order.
  int next = 0;
  // A validated map is dense, so `next` ends as the map's size. For example, cache {a:0,b:1} with
  // configured [b,c,d] gives c=2 and d=3, while b keeps 1.
  for (const auto& [name, num] : tagMap) {
    r->names_.push_back(name);
    next = std::max(next, static_cast<int>(num) + 1);
  }
  for (const auto& name : configured) {
    if (tagMap.contains(name)) continue;
    if (next >= 0xFFFF) return {nullptr, ErrTooManyTags};
    r->names_.push_back(name);
    tagMap.emplace(name, static_cast<entry::EntryTag>(next++));
  }
  r->map_ = std::move(tagMap);
  // Every number in the map gets its bit, so `Known` answers without the lock.
  for (const auto& [name, num] : r->map_) r->markKnown(num);
  return {std::move(r), {}};
}

// The reader lock keeps `Number` from changing the map while it is written. A write error is
// dropped.
void TagRegistry::Save() const {
  if (cacheDir_.empty()) return;
  core::ReaderLock lk(mu_);
  (void)writeTagCache(map_, cacheDir_);  // a failure only costs the numbering later
}

// Each number has one bit: byte t>>3, bit t&7. For example, t=10 sets mask 0x04 in byte 1. Release
// here pairs with the acquire in `Known`.
void TagRegistry::markKnown(entry::EntryTag t) noexcept {
  known_[t >> 3].fetch_or(static_cast<uint8_t>(1u << (t & 7)), std::memory_order_release);
}

bool TagRegistry::Known(entry::EntryTag t) const noexcept {
  return (known_[t >> 3].load(std::memory_order_acquire) & (1u << (t & 7))) != 0;
}

// A name that already exists returns its number with `false`. Only a new name returns `true`, and
// the cache file is rewritten while the exclusive lock is still held.
core::Result<TagRegistry::Numbered> TagRegistry::Number(std::string_view name) {
  core::MutexLock lk(mu_);
  if (auto it = map_.find(name); it != map_.end()) return {Numbered{it->second, false}, {}};
  // Numbers are dense, so the next one is the count of names.
  if (map_.size() >= kMaxTagNames) return {Numbered{}, ErrTooManyTags};
  const auto num = static_cast<entry::EntryTag>(map_.size());
  names_.emplace_back(name);
  map_.emplace(std::string(name), num);
  markKnown(num);
  if (!cacheDir_.empty()) (void)writeTagCache(map_, cacheDir_);  // best effort, as at construction
  return {Numbered{num, true}, {}};
}

std::pair<std::string, bool> TagRegistry::Lookup(entry::EntryTag t) const {
  // The self-ingest tag is never given a name here, even if the map holds one on that number.
  if (t == entry::OstrelixTagId) return {"", false};
  core::ReaderLock lk(mu_);
  // This is a linear scan of every name, so its cost grows with the number of tags.
  for (const auto& [name, num] : map_) {
    if (num == t) return {name, true};
  }
  return {"", false};
}

core::Result<entry::EntryTag> TagRegistry::Get(std::string_view name) const {
  core::ReaderLock lk(mu_);
  auto it = map_.find(name);
  if (it == map_.end()) return {0, ErrTagNotFound};
  return {it->second, {}};
}

std::vector<std::string> TagRegistry::Sorted() const {
  core::ReaderLock lk(mu_);
  std::vector<std::string> out;
  out.reserve(map_.size());
  for (const auto& [name, num] : map_) out.push_back(name);
  return out;
}

std::vector<std::string> TagRegistry::Names() const {
  core::ReaderLock lk(mu_);
  return names_;
}

// Both are copied under one lock, so the list and the map agree with each other.
std::pair<std::vector<std::string>, TagNumberMap> TagRegistry::Copy() const {
  core::ReaderLock lk(mu_);
  return {names_, map_};
}

// Numbers are handed out in sequence, so sorting by number gives the order the names were added,
// which is the order `registerTag` needs. The sort runs after the lock is released.
std::vector<unNegotiatedTag> TagRegistry::NumberedFrom(size_t covered) const {
  std::vector<unNegotiatedTag> late;
  {
    core::ReaderLock lk(mu_);
    for (const auto& [name, num] : map_) {
      if (num >= covered) late.push_back(unNegotiatedTag{num, name});
    }
  }
  std::sort(late.begin(), late.end(), [](const auto& a, const auto& b) { return a.local < b.local; });
  return late;
}

void TagRegistry::RemoveCacheFile() const {
  if (cacheDir_.empty()) return;
  (void)std::remove(muxer_internal::joinPath(cacheDir_, kTagCacheFile).c_str());
}

// ---- Tag translator -------------------------------------------------------------------------------

core::Result<std::shared_ptr<tagTrans>> newTagTransFor(const TagNumberMap& tagMap, const IngestConnection& ig) {
  auto tt = std::make_shared<tagTrans>();
  core::MutexLock lk(tt->mu_);  // not shared yet: taken for the analysis only
  tt->active_.assign(tagMap.size(), 0);
  tt->refused_.assign(tagMap.size(), false);
  for (const auto& [name, local] : tagMap) {
    // A local number at or above the map's size means the map is not dense. The whole translator
    // is refused in that case.
    if (local >= tagMap.size()) return {nullptr, ErrTagMapInvalid};
    auto remote = ig.GetTag(name);
    // A name the indexer would not number costs only its own entries: the
    // connection serves every other tag.
    if (!remote) {
      tt->refused_[local] = true;
      continue;
    }
    tt->active_[local] = *remote;
  }
  return {std::move(tt), {}};
}

core::Error tagTrans::registerTagForNegotiation(std::string_view name, entry::EntryTag local) {
  if (core::Error err = CheckTag(name)) return err;
  core::MutexLock lk(mu_);
  // The bound is checked against the translated count, not against the pending queue.
  if (active_.size() > 65534) return ErrTooManyTags;
  toNegotiate_.push_back(unNegotiatedTag{local, std::string(name)});
  return {};
}

core::Error tagTrans::registerTag(entry::EntryTag local, entry::EntryTag remote) {
  core::MutexLock lk(mu_);
  // Appending only `local == active_.size()` keeps both vectors indexed by local number. For
  // example, with 5 entries, only local 5 is accepted.
  if (local != active_.size()) return core::Error("Cannot register tag, local tag out of sync with tag translator");
  if (active_.size() > 65534) return ErrTooManyTags;
  active_.push_back(remote);
  refused_.push_back(false);
  return {};
}

void tagTrans::clearToNegotiate(int count) {
  if (count <= 0) return;
  core::MutexLock lk(mu_);
  // This removes entries from the front and clamps to what is queued.
  const size_t n = std::min(static_cast<size_t>(count), toNegotiate_.size());
  toNegotiate_.erase(toNegotiate_.begin(), toNegotiate_.begin() + static_cast<std::ptrdiff_t>(n));
}

std::pair<entry::EntryTag, bool> tagTrans::translate(entry::EntryTag local) const {
  // The self-ingest tag passes through unchanged. A refused number, or one beyond the translated
  // range, returns false.
  if (local == entry::OstrelixTagId) return {local, true};
  core::MutexLock lk(mu_);
  if (local < active_.size() && !refused_[local]) return {active_[local], true};
  return {0, false};
}

bool tagTrans::refused(entry::EntryTag local) const {
  core::MutexLock lk(mu_);
  return local < refused_.size() && refused_[local];
}

entry::EntryTag tagTrans::reverse(entry::EntryTag remote) const {
  if (remote == entry::OstrelixTagId) return remote;
  core::MutexLock lk(mu_);
  for (size_t i = 0; i < active_.size(); ++i) {
    // The first match that is not refused wins. No match returns 0.
    if (active_[i] == remote && !refused_[i]) return static_cast<entry::EntryTag>(i);
  }
  return 0;
}

size_t tagTrans::activeLen() const {
  core::MutexLock lk(mu_);
  return active_.size();
}

std::vector<unNegotiatedTag> tagTrans::pending() const {
  core::MutexLock lk(mu_);
  return toNegotiate_;
}

core::Result<entry::EntryTag> connSet::translateTag(entry::EntryTag local) const {
  if (auto [t, ok] = tt->translate(local); ok) return {t, {}};
  // A refused tag fails at once, with no negotiation.
  if (tt->refused(local)) return {0, ErrTagRefused};
  // Names added since the connection was set up are negotiated here, in the
  // order they were added; the network exchange runs without the
  // translator's lock.
  const std::vector<unNegotiatedTag> pend = tt->pending();
  if (pend.empty()) return {0, ErrUnknownTag};
  // Pending names are negotiated in the order they were added, and each is dequeued only after it
  // is registered. A failure partway leaves the rest queued for the next call.
  for (const auto& p : pend) {
    auto [remote, err] = ig->NegotiateTag(p.name);
    if (err) return {0, err};
    if (core::Error rerr = tt->registerTag(p.local, remote)) return {0, rerr};
    tt->clearToNegotiate(1);
  }
  // Negotiating every pending name may still not cover `local`. In that case the tag stays
  // unknown.
  if (auto [t, ok] = tt->translate(local); ok) return {t, {}};
  return {0, ErrUnknownTag};
}

}  // namespace ingest
