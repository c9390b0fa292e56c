// gointerp/runtime/map.h: Go maps.
//
// A `Map` lives inside a heap object (ObjKind::Map). Keys and values are kept
// in slot form (byte kinds widened to one slot) in one array of entries in
// insertion order, indexed by an open-addressing table of entry numbers.
// `range` walks the entries in insertion order through a `MapIter` object;
// entries deleted before the walk reaches them are skipped, entries added
// during the walk are reached, and growth that compacts the entries moves
// every live iterator along, so no entry is produced twice.
//
// Keys are any comparable type: interfaces, structs, arrays, floats (+0 and
// -0 are one key; NaN never equals itself, so each NaN insert adds an entry
// that no lookup finds). Operations that hash a key report an interface key
// whose dynamic type is not comparable through `*bad` and change nothing.
//
// Thread safety: none (one program thread).
#pragma once

#include <cstdint>
#include <vector>

#include "gointerp/runtime/value.h"

namespace gointerp::runtime {

class MapIter;

// Takes a map's storage from its heap's cache of blocks: most maps are
// small and short-lived (one per decoded document), and their arrays come
// and go with them.
template <class T>
struct HeapAllocator {
  using value_type = T;
  Heap* heap;
  explicit HeapAllocator(Heap* h) : heap(h) {}
  template <class U>
  HeapAllocator(const HeapAllocator<U>& o) : heap(o.heap) {}  // NOLINT: converting, as allocators are
  T* allocate(size_t n) { return static_cast<T*>(heap->Block(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { heap->FreeBlock(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const HeapAllocator<U>& o) const {
    return heap == o.heap;
  }
};

class Map {
 public:
  Map(Heap& h, const TypeDesc* key, const TypeDesc* val);
  ~Map() = default;

  size_t Len() const { return live_; }
  const TypeDesc* KeyType() const { return key_; }
  const TypeDesc* ValType() const { return val_; }

  // The value slots for `key`, or null. Valid until the next insert.
  Slot* Find(const Slot* key, const TypeDesc** bad);
  // The value slots for `key`, inserting a copy of the key with a zero value
  // when absent. Null only when `*bad` was set. Valid until the next insert.
  Slot* Insert(const Slot* key, const TypeDesc** bad);
  // Room for `n` entries in all, so that inserts up to that many grow
  // nothing (may throw HeapLimitExceeded, changing nothing then).
  void Reserve(size_t n);
  // Removes `key` if present.
  void Delete(const Slot* key, const TypeDesc** bad);

  // Iteration over entry positions in insertion order.
  size_t End() const { return hashes_.size(); }
  bool LiveAt(size_t i) const { return hashes_[i] != 0; }
  Slot* KeyAt(size_t i) { return &kv_[i * stride_]; }
  Slot* ValAt(size_t i) { return &kv_[i * stride_ + key_->slots]; }

  // Releases every key and value (the map's object is being freed).
  void ReleaseAll();
  // The bytes of entry storage the map's heap counts for it.
  size_t Charged() const { return charged_; }

 private:
  friend class MapIter;
  size_t Lookup(const Slot* key, uint64_t h, const TypeDesc** bad) const;
  void Rebuild(size_t capacity);
  size_t Storage() const { return hashes_.capacity() * 8 + kv_.capacity() * 8 + index_.capacity() * 4; }
  // Brings the heap's count for the map's storage to `now` (may throw
  // HeapLimitExceeded, counting nothing then). The map lives in its
  // object's payload, right after the object's header.
  void Recharge(size_t now);

  const TypeDesc* key_;
  const TypeDesc* val_;
  uint32_t stride_;
  // Whether equal keys can still differ (+0 and -0, alone or inside an
  // interface, array or struct): an assignment then stores its own key, as
  // Go's maps do.
  bool updateKey_;
  size_t live_ = 0;
  std::vector<uint64_t, HeapAllocator<uint64_t>> hashes_;  // per entry; 0 = deleted
  std::vector<Slot, HeapAllocator<Slot>> kv_;              // per entry: key slots, value slots
  std::vector<uint32_t, HeapAllocator<uint32_t>> index_;   // entry number + 1, 0 = empty
  std::vector<MapIter*> iters_;
  size_t charged_ = 0;
};

// The state of one `range` over a map (ObjKind::MapIter). Holds the map
// alive.
class MapIter {
 public:
  explicit MapIter(Object* map);
  ~MapIter() = default;
  // The next live entry's position, or false at the end.
  bool Next(size_t* pos);
  void Detach();
  Map* map() const;

 private:
  friend class Map;
  Object* map_;
  size_t pos_ = 0;
};

Object* NewMap(Heap& h, const TypeDesc* key, const TypeDesc* val);
Object* NewMapIter(Heap& h, Object* map);
inline Map* MapOf(Object* o) { return reinterpret_cast<Map*>(o->slots()); }
inline MapIter* MapIterOf(Object* o) { return reinterpret_cast<MapIter*>(o->slots()); }

}  // namespace gointerp::runtime
