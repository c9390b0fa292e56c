/*
 * Implements Go maps. Each entry is appended to `hashes_` and `kv_` in insertion order, and
 * `index_` is a linear-probing table that maps a hash to the entry number plus one. A deleted
 * entry keeps its position with a zero hash until `Rebuild` compacts the arrays, resizes `index_`
 * and moves every registered `MapIter`'s position to match. Every stored hash has its low bit set,
 * so zero can only mean "deleted". Storage growth is counted against the owning heap through
 * `Recharge`. A `MapIter` registers in `iters_` when it is built and leaves through `Detach`.
 */
#include "gointerp/runtime/map.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace gointerp::runtime {

namespace {
constexpr uint64_t kSeed = 0x2d358dccaa6c78a5ULL;
}

namespace {
// True when two equal keys of type `t` can still hold different bits, as +0 and -0 do in floats
// and complex parts, or interfaces through their dynamic values. An array or struct inherits this
// from any element or field.
bool KeyMayDiffer(const TypeDesc* t) {
  const TypeDesc* u = t->underlying;
  switch (u->kind) {
    case Kind::Float32:
    case Kind::Float64:
    case Kind::Complex64:
    case Kind::Complex128:
    case Kind::Interface:
      return true;
    case Kind::Array:
      return KeyMayDiffer(u->elem);
    case Kind::Struct:
      for (const Field& f : u->fields) {
        if (KeyMayDiffer(f.type)) return true;
      }
      return false;
    default:
      return false;
  }
}
}  // namespace

// `stride_` is the number of slots per entry, key slots first, so entry n's key starts at kv_[n *
// stride_] and its value `key_->slots` later.
Map::Map(Heap& h, const TypeDesc* key, const TypeDesc* val)
    : key_(key),
      val_(val),
      stride_(key->slots + val->slots),
      updateKey_(KeyMayDiffer(key)),
      hashes_(HeapAllocator<uint64_t>(&h)),
      kv_(HeapAllocator<Slot>(&h)),
      index_(HeapAllocator<uint32_t>(&h)) {}

// Returns the `index_` position of the entry equal to `key`, or SIZE_MAX. Probing starts at h &
// mask and stops at the first empty position. Inserts keep the table at most half full, so an
// empty position is always met. Stored hashes are compared before `equal` is called, which skips
// most calls to `equal`.
size_t Map::Lookup(const Slot* key, uint64_t h, const TypeDesc** bad) const {
  if (index_.empty()) return SIZE_MAX;
  size_t mask = index_.size() - 1;
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    uint32_t e = index_[i];
    if (e == 0) return SIZE_MAX;
    size_t n = e - 1;
    if (hashes_[n] == h && key_->equal(key_, &kv_[n * stride_], key, bad)) return i;
  }
}

Slot* Map::Find(const Slot* key, const TypeDesc** bad) {
  // Find, Insert and Delete all hash with the same seed, so one key lands in one chain. The `| 1`
  // keeps the hash from ever reading as a deleted entry.
  uint64_t h = key_->hash(key_, key, kSeed, bad) | 1;
  if (*bad != nullptr) return nullptr;
  size_t i = Lookup(key, h, bad);
  if (i == SIZE_MAX) return nullptr;
  return ValAt(index_[i] - 1);
}

void Map::Rebuild(size_t capacity) {
  // Compact away deleted entries, moving iterators to the same live entry.
  if (live_ != hashes_.size()) {
    // newpos[r] is where the first live entry at or after r ends up. For hashes [A, 0, C], newpos
    // is [0, 1, 1, 2], so an iterator about to read deleted entry 1 moves to 1, where C now sits.
    std::vector<size_t> newpos(hashes_.size() + 1);
    size_t w = 0;
    for (size_t r = 0; r < hashes_.size(); ++r) {
      newpos[r] = w;
      if (hashes_[r] == 0) continue;
      if (w != r) {
        hashes_[w] = hashes_[r];
        std::memcpy(&kv_[w * stride_], &kv_[r * stride_], size_t{stride_} * 8);
      }
      ++w;
    }
    newpos[hashes_.size()] = w;
    // An iterator already past the end is clamped to the final newpos, which is the new end.
    for (MapIter* it : iters_) it->pos_ = newpos[std::min(it->pos_, hashes_.size())];
    hashes_.resize(w);
    kv_.resize(w * stride_);
  }
  // `capacity` must be a power of two, because positions are found with a mask.
  index_.assign(capacity, 0);
  size_t mask = capacity - 1;
  for (size_t n = 0; n < hashes_.size(); ++n) {
    size_t i = hashes_[n] & mask;
    while (index_[i] != 0) i = (i + 1) & mask;
    index_[i] = static_cast<uint32_t>(n + 1);
  }
}

Slot* Map::Insert(const Slot* key, const TypeDesc** bad) {
  uint64_t h = key_->hash(key_, key, kSeed, bad) | 1;
  if (*bad != nullptr) return nullptr;
  size_t i = Lookup(key, h, bad);
  if (*bad != nullptr) return nullptr;
  if (i != SIZE_MAX) {
    const size_t e = index_[i] - 1;
    // Retain the caller's key before releasing the stored one, because both may refer to the same
    // objects.
    if (updateKey_) {
      Slot* k = KeyAt(e);
      RetainValue(key_, key);
      ReleaseValue(key_, k);
      std::memcpy(k, key, size_t{key_->slots} * 8);
    }
    return ValAt(e);
  }
  // The test counts deleted entries, because they still occupy `hashes_`, but the new size counts
  // only live ones. With 8 positions, 4 entries and 1 of them deleted, (4+1)*2 > 8, yet cap stays
  // 8 since (3+1)*2 = 8, and the rebuild only drops the deleted entry.
  if ((hashes_.size() + 1) * 2 > index_.size()) {
    size_t cap = std::max<size_t>(8, index_.size());
    while ((live_ + 1) * 2 > cap) cap *= 2;
    // Rebuilding at the same size still drops deleted entries.
    Rebuild(cap);
  }
  size_t n = hashes_.size();
  hashes_.push_back(h);
  // One zero slot at a time: a few inline stores where there is room
  // (there mostly is, reserved), rather than resize's general path.
  for (uint32_t i = 0; i < stride_; ++i) kv_.emplace_back();
  // The new value slots are already zero from `emplace_back`, which gives absent keys their zero
  // value.
  Slot* k = KeyAt(n);
  RetainValue(key_, key);
  std::memcpy(k, key, size_t{key_->slots} * 8);
  size_t mask = index_.size() - 1;
  size_t j = h & mask;
  while (index_[j] != 0) j = (j + 1) & mask;
  index_[j] = static_cast<uint32_t>(n + 1);
  ++live_;
  // The entry is complete: counting the storage may throw now.
  if (size_t now = Storage(); now != charged_) Recharge(now);
  return ValAt(n);
}

void Map::Reserve(size_t n) {
  size_t cap = std::max<size_t>(8, index_.size());
  while (n * 2 > cap) cap *= 2;
  if (cap == index_.size() && n <= hashes_.capacity()) return;
  // Counted before anything changes.
  const size_t now = (std::max(n, hashes_.capacity()) * 8) + (std::max(n * stride_, kv_.capacity()) * 8) + cap * 4;
  if (now > charged_) Recharge(now);
  hashes_.reserve(n);
  kv_.reserve(n * stride_);
  if (cap != index_.size()) Rebuild(cap);
  // `reserve` may allocate more than was asked, so the count is settled to the real capacities
  // afterwards.
  if (size_t s = Storage(); s != charged_) Recharge(s);
}

void Map::Recharge(size_t now) {
  // `NewMap` constructs the `Map` in its object's payload, so the object header sits directly
  // before `this`.
  Heap* h = (reinterpret_cast<Object*>(this) - 1)->heap;
  if (now > charged_) {
    // `charged_` changes only after `Charge` returns, so a throw leaves the old count in place.
    h->Charge(now - charged_);
  } else {
    h->Uncharge(charged_ - now);
  }
  charged_ = now;
}

void Map::Delete(const Slot* key, const TypeDesc** bad) {
  uint64_t h = key_->hash(key_, key, kSeed, bad) | 1;
  if (*bad != nullptr) return;
  size_t i = Lookup(key, h, bad);
  if (i == SIZE_MAX) return;
  size_t n = index_[i] - 1;
  // Backward-shift deletion keeps probe chains unbroken.
  size_t mask = index_.size() - 1;
  // Example with mask 7: the hole is at i=2 and an entry sits at j=4. If its home is 3, then
  // (4-3)&7 = 1 < 2 and it stays. If its home is 1, then 3 >= 2 and it moves into the hole.
  for (size_t j = (i + 1) & mask;; j = (j + 1) & mask) {
    uint32_t e = index_[j];
    if (e == 0) break;
    size_t home = hashes_[e - 1] & mask;
    // Move e into the hole at i when its home is not in (i, j].
    if (((j - home) & mask) >= ((j - i) & mask)) {
      index_[i] = e;
      i = j;
    }
  }
  index_[i] = 0;
  // The entry stays in the arrays as a deleted marker, so later entries keep the positions that
  // iterators hold.
  hashes_[n] = 0;
  --live_;
  ClearValue(key_, KeyAt(n));
  ClearValue(val_, ValAt(n));
  // With no live entries and no iterator holding a position, the arrays can restart at entry 0.
  if (live_ == 0 && iters_.empty()) {
    hashes_.clear();
    kv_.clear();
  }
}

namespace {
// Releases the references of a map's key or value at `v`: one object's, as
// most hold (strings, slices, pointers), without the walk over the type's
// reference slots.
inline void ReleaseEntryPart(const TypeDesc* t, Slot* v) {
  if (t->refs.size() == 1 && t->refs[0].kind == RefKind::Obj) {
    Release(static_cast<Object*>(v[t->refs[0].offset].p));
  } else if (!t->refs.empty()) {
    ReleaseValue(t, v);
  }
}
}  // namespace

// Deleted entries are skipped, because `Delete` already cleared their key and value.
void Map::ReleaseAll() {
  for (size_t n = 0; n < hashes_.size(); ++n) {
    if (hashes_[n] == 0) continue;
    ReleaseEntryPart(key_, KeyAt(n));
    ReleaseEntryPart(val_, ValAt(n));
  }
  hashes_.clear();
  kv_.clear();
  live_ = 0;
}

// The iterator is registered in `iters_` so that `Rebuild` can move its `pos_` when entries are
// compacted.
MapIter::MapIter(Object* map) : map_(map) {
  Retain(map_);
  MapOf(map_)->iters_.push_back(this);
}

Map* MapIter::map() const { return map_ == nullptr ? nullptr : MapOf(map_); }

bool MapIter::Next(size_t* pos) {
  if (map_ == nullptr) return false;
  Map* m = MapOf(map_);
  // `End()` is read on every step, so entries appended during the walk are reached.
  while (pos_ < m->End()) {
    size_t p = pos_++;
    if (m->LiveAt(p)) {
      *pos = p;
      return true;
    }
  }
  return false;
}

void MapIter::Detach() {
  if (map_ == nullptr) return;
  auto& v = MapOf(map_)->iters_;
  // The iterator leaves `iters_` before the map is released, because `Release` may free the map
  // together with that vector.
  v.erase(std::find(v.begin(), v.end(), this));
  Object* m = map_;
  map_ = nullptr;
  Release(m);
}

Object* NewMap(Heap& h, const TypeDesc* key, const TypeDesc* val) {
  Object* o = h.Alloc(sizeof(Map));
  // The map lives in the object's payload, which is where `Recharge` expects to find it.
  new (o->slots()) Map(h, key, val);
  return h.Link(o, ObjKind::Map, nullptr, 0);
}

Object* NewMapIter(Heap& h, Object* map) {
  Object* o = h.Alloc(sizeof(MapIter));
  new (o->slots()) MapIter(map);
  return h.Link(o, ObjKind::MapIter, nullptr, 0);
}

}  // namespace gointerp::runtime
