// ingest/muxer_tags.h: the muxer's tag registry (local tag numbering and
// the "tagcache" file) and the per-connection translation of local numbers
// into an indexer's.
//
// Numbering: every known name has a dense local number (n names hold 0 to
// n-1, in the order they were first seen: the cached names first, then the
// configured ones, then those numbered while running); 0xFFFF belongs to the
// system's own log entries and is never given to a name. With a cache
// directory the registry reads "tagcache" at construction (a map that is not
// dense, or names a bad tag, is refused: replaying the cache under it would
// misfile entries) and rewrites it after each new name (best effort: a
// failed write only costs the numbering across a restart).
//
// Thread safety: every member of TagRegistry may be called from any thread;
// Known() takes no lock (the write path calls it for every entry). A
// tagTrans is shared by its connection's relay and the muxer and locks
// itself.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/ip.h"
#include "core/mutex.h"
#include "ingest/entry/entry.h"
#include "ingest/ingest_connection.h"

namespace ingest {

inline const core::Error ErrUnknownTag{"Invalid tag value"};
inline const core::Error ErrCacheMissingTagMap{"Cache contains entries but the tagcache file is missing or empty"};
inline const core::Error ErrCacheBadTagMap{"Cache tag map is damaged"};
inline const core::Error ErrTagMapInvalid{"Tag map invalid"};
inline const core::Error ErrTagNotFound{"Tag not found"};
// The indexer of a connection refused to number the tag: its entries are
// dropped on that connection (the next handshake asks again).
inline const core::Error ErrTagRefused{"Tag refused by indexer"};

// Names numbered 0 .. 0xFFFE at most.
inline constexpr size_t kMaxTagNames = 0xFFFF;

using TagNumberMap = std::map<std::string, entry::EntryTag, std::less<>>;

// The map in "tagcache" under `dir`: empty (no error) when the file is
// missing or empty; "Failed to open tagcache: %w", "Could not decode
// tagcache: %w".
core::Result<TagNumberMap> readTagCache(const std::string& dir);
// Replaces "tagcache" under `dir` atomically (permission 0660).
core::Error writeTagCache(const TagNumberMap& m, const std::string& dir);
// Why `m` cannot number a muxer's tags (numbers not exactly 0 to n-1, two
// names on one number, a name CheckTag refuses), or empty.
std::string tagMapFault(const TagNumberMap& m);

// Tags added after a connection was set up, not yet negotiated on it.
struct unNegotiatedTag {
  entry::EntryTag local = 0;
  std::string name;

  bool operator==(const unNegotiatedTag&) const = default;
};

class TagRegistry {
 public:
  // The numbering for `configured` names. With `cacheDir` non-empty the
  // cached map is read first and its names keep their numbers; a damaged
  // map is ErrCacheBadTagMap, a missing or empty one while `cacheHasData`
  // says queued data waits is ErrCacheMissingTagMap. Other errors:
  // ErrTooManyTags, the file's read errors, cacheHasData's. Nothing is
  // written (see Save).
  static core::Result<std::unique_ptr<TagRegistry>> Open(std::span<const std::string> configured,
                                                         const std::string& cacheDir,
                                                         const std::function<core::Result<bool>()>& cacheHasData);
  // Writes the cache file (best effort: a failure only costs the numbering
  // across a restart); no-op without a cache directory. Every new name
  // rewrites it too.
  void Save() const;

  TagRegistry(const TagRegistry&) = delete;
  TagRegistry& operator=(const TagRegistry&) = delete;

  struct Numbered {
    entry::EntryTag num = 0;
    bool added = false;  // numbered by this call
  };
  // The number of `name` (checked by the caller), numbering it when new.
  // ErrTooManyTags when every number is taken.
  core::Result<Numbered> Number(std::string_view name);

  // Whether `t` names a tag (0xFFFF does not). Lock-free.
  bool Known(entry::EntryTag t) const noexcept;
  // The name of `t`; {"", false} for none (and for 0xFFFF).
  std::pair<std::string, bool> Lookup(entry::EntryTag t) const;
  // ErrTagNotFound for an unknown name.
  core::Result<entry::EntryTag> Get(std::string_view name) const;
  // Every name, sorted.
  std::vector<std::string> Sorted() const;
  // Every name in the order first seen (what a handshake announces).
  std::vector<std::string> Names() const;
  // The names and the map, copied together.
  std::pair<std::vector<std::string>, TagNumberMap> Copy() const;
  // The names numbered at or past `covered`, in number order: those a
  // translator made from an older copy lacks.
  std::vector<unNegotiatedTag> NumberedFrom(size_t covered) const;
  // Removes the cache file (nothing left for it to name); no-op without a
  // cache directory.
  void RemoveCacheFile() const;

 private:
  TagRegistry() = default;
  void markKnown(entry::EntryTag t) noexcept;

  std::string cacheDir_;
  mutable core::SharedMutex mu_;
  std::vector<std::string> names_ GUARDED_BY(mu_);
  TagNumberMap map_ GUARDED_BY(mu_);
  std::array<std::atomic<uint8_t>, 8192> known_{};
};

// Per live connection: local tag number -> the indexer's number. A local
// number the indexer refused to number is covered too, marked refused: it
// never translates, and nothing is negotiated for it on this connection.
class tagTrans {
 public:
  core::Error registerTagForNegotiation(std::string_view name, entry::EntryTag local);
  core::Error registerTag(entry::EntryTag local, entry::EntryTag remote);
  void clearToNegotiate(int count);
  // 0xFFFF stays 0xFFFF; a covered local number gives the indexer's (a
  // refused one is not found).
  std::pair<entry::EntryTag, bool> translate(entry::EntryTag local) const;
  // Whether the indexer refused to number `local`.
  bool refused(entry::EntryTag local) const;
  // 0xFFFF stays; otherwise the first local number mapped to `remote`; 0
  // when none is.
  entry::EntryTag reverse(entry::EntryTag remote) const;
  // The number of local numbers covered, refused ones included.
  size_t activeLen() const;
  // The names pending negotiation, oldest first.
  std::vector<unNegotiatedTag> pending() const;

 private:
  friend core::Result<std::shared_ptr<tagTrans>> newTagTransFor(const TagNumberMap& tagMap, const IngestConnection& ig);
  mutable core::Mutex mu_;
  std::vector<unNegotiatedTag> toNegotiate_ GUARDED_BY(mu_);
  std::vector<entry::EntryTag> active_ GUARDED_BY(mu_);
  std::vector<bool> refused_ GUARDED_BY(mu_);  // beside active_
};

// A translator for `ig` covering every name of `tagMap`: ErrTagMapInvalid
// for a number at or above the map's size. A name the connection has no
// number for (the indexer left it out of its answer to the handshake) is
// covered as refused.
core::Result<std::shared_ptr<tagTrans>> newTagTransFor(const TagNumberMap& tagMap, const IngestConnection& ig);

// A live connection as a relay uses it.
struct connSet {
  std::shared_ptr<IngestConnection> ig;
  std::shared_ptr<tagTrans> tt;
  std::string dst;
  core::IP src;

  // The indexer's number for `local`; names pending on the translator are
  // negotiated on the connection first. ErrTagRefused for a number the
  // indexer refused at the handshake; ErrUnknownTag when none is found.
  core::Result<entry::EntryTag> translateTag(entry::EntryTag local) const;
};

}  // namespace ingest
