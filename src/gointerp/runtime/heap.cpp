// gointerp/runtime/heap.cpp: the heap. Blocks for objects (small ones cut
// from chunks and kept on free lists by size, large ones from the C
// library), each object's charge against the program's memory limit, the
// list of objects the heap frees when it goes, and freeing an object when
// its last reference goes.
#include "gointerp/runtime/value.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "gointerp/runtime/chan.h"
#include "gointerp/runtime/map.h"

namespace gointerp::runtime {

Heap::Heap() { head_.prev = head_.next = &head_; }

namespace {

// Runs the destructor of the C++ object some kinds keep in their payload
// (an adopted buffer's reference, a map, an iterator, a channel); the
// plain kinds hold bare slots and bytes.
void DestroyPayload(Object* o) {
  switch (o->okind) {
    case ObjKind::Adopted:
      reinterpret_cast<core::Bytes*>(o->slots())->~Bytes();
      break;
    case ObjKind::Map:
      reinterpret_cast<Map*>(o->slots())->~Map();
      break;
    case ObjKind::MapIter:
      reinterpret_cast<MapIter*>(o->slots())->~MapIter();
      break;
    case ObjKind::Chan:
      DestroyChan(o);
      break;
    case ObjKind::Data:
    case ObjKind::Bytes:
    case ObjKind::Closure:
      break;
  }
}

// Releases what `o` references. (A releasing may free a child, whose own
// children FreeObject queues instead of recursing.)
void DropChildren(Object* o) {
  switch (o->okind) {
    case ObjKind::Data: {
      const TypeDesc* t = o->type;
      if (t->refs.empty()) return;
      Slot* s = o->slots();
      if (t->refs.size() == 1 && t->refs[0].kind == RefKind::Obj) {  // []string, []*T, ...
        for (uint64_t i = 0, at = t->refs[0].offset; i < o->count; ++i, at += t->slots) {
          Release(static_cast<Object*>(s[at].p));
        }
        return;
      }
      for (uint64_t i = 0; i < o->count; ++i, s += t->slots) ReleaseValue(t, s);
      return;
    }
    case ObjKind::Closure: {
      Slot* s = o->slots() + 1;
      for (uint64_t i = 0; i < o->count; ++i) Release(static_cast<Object*>(s[i].p));
      return;
    }
    case ObjKind::Map:
      reinterpret_cast<Map*>(o->slots())->ReleaseAll();
      return;
    case ObjKind::MapIter:
      reinterpret_cast<MapIter*>(o->slots())->Detach();
      return;
    case ObjKind::Chan:
      ReleaseChanValues(o);
      return;
    case ObjKind::Bytes:
    case ObjKind::Adopted:
      return;
  }
}

}  // namespace

HeapLimitExceeded::HeapLimitExceeded(size_t limit)
    : text_("out of memory: the program's values went over its limit of " + std::to_string(limit) + " bytes") {}

namespace {
constexpr size_t Round8(size_t n) { return (n + 7) & ~size_t{7}; }
}  // namespace

namespace {
// The bytes after the header of an object's block.
size_t BlockPayload(const Object* o) {
  switch (o->okind) {
    case ObjKind::Data:
      return o->count * o->type->slots * 8;
    case ObjKind::Bytes:
      return o->count;
    case ObjKind::Adopted:
      return sizeof(core::Bytes);
    case ObjKind::Map:
      return sizeof(Map);
    case ObjKind::MapIter:
      return sizeof(MapIter);
    case ObjKind::Closure:
      return (1 + o->count) * 8;
    case ObjKind::Chan:
      return sizeof(Chan);
  }
  return 0;
}
}  // namespace

size_t ObjectCharge(const Object* o) {
  size_t payload = 0;
  switch (o->okind) {
    case ObjKind::Map:
      payload = sizeof(Map) + reinterpret_cast<const Map*>(o + 1)->Charged();
      break;
    case ObjKind::Chan:
      payload = sizeof(Chan) + o->count * o->type->elem->slots * 8;
      break;
    default:
      payload = BlockPayload(o);
      break;
  }
  return sizeof(Object) + Round8(payload);
}

#if defined(__SANITIZE_ADDRESS__)
#define VARNETTA_HEAP_CACHE 0  // every block the C library's, for the sanitizer to watch
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNETTA_HEAP_CACHE 0
#endif
#endif
#ifndef VARNETTA_HEAP_CACHE
#define VARNETTA_HEAP_CACHE 1
#endif

Heap::~Heap() {
  Links* l = head_.next;
  while (l != &head_) {
    Links* next = l->next;
    auto* o = reinterpret_cast<Object*>(l + 1);
    DestroyPayload(o);
    // Listed plain objects have blocks of their own (and their types may be
    // gone by now); the others' blocks may be cut from a chunk.
    const bool plain = o->okind == ObjKind::Data || o->okind == ObjKind::Bytes || o->okind == ObjKind::Closure;
    if (plain || !Chunked(sizeof(Links) + sizeof(Object) + Round8(BlockPayload(o)))) std::free(l);
    l = next;
  }
  while (chunks_ != nullptr) {
    void* next = *static_cast<void**>(chunks_);
    std::free(chunks_);
    chunks_ = next;
  }
}

inline bool Heap::Chunked(size_t bytes) { return VARNETTA_HEAP_CACHE && bytes <= kMaxCached; }

// A block cut from a chunk goes when the heap frees its chunks, and a plain
// object has nothing to destroy: only objects with blocks of their own
// need the list for the heap to free them at its end.
inline bool Heap::MustLink(size_t payload) { return !Chunked(sizeof(Object) + Round8(payload)); }

// The next `bytes` of the current chunk; a chunk's first 16 bytes link it
// to the chunk before (the heap's destructor frees them by that list).
void* Heap::CutBlock(size_t bytes) {
  if (cutLeft_ < bytes) {
    // The rest of the chunk goes to the blocks of its size.
    if (cutLeft_ >= 16) Recycle(cut_, cutLeft_);
    void* c = std::malloc(kChunkBytes);
    if (c == nullptr) throw std::bad_alloc();
    *static_cast<void**>(c) = chunks_;
    chunks_ = c;
    cut_ = static_cast<char*>(c) + 16;
    cutLeft_ = kChunkBytes - 16;
  }
  void* p = cut_;
  cut_ += bytes;
  cutLeft_ -= bytes;
  return p;
}

// One free list per 16-byte size; its head is popped without a call.
inline void* Heap::TakeBlock(size_t n) {
  if (Chunked(n)) {
    void*& head = free_[(n + 15) / 16];
    if (head != nullptr) [[likely]] {
      void* p = head;
      head = *static_cast<void**>(p);
      return p;
    }
  }
  return NewBlock(n);
}

// (An empty block still takes the smallest size, whose first word links
// it when it is given back.)
void* Heap::Block(size_t n) { return TakeBlock(std::max<size_t>(n, 1)); }

void* Heap::NewBlock(size_t n) {
  if (Chunked(n)) return CutBlock((n + 15) / 16 * 16);
  // malloc and memset rather than calloc: the C library's calloc bypasses
  // its per-thread cache.
  void* p = std::malloc(n);
  if (p == nullptr) throw std::bad_alloc();
  asm volatile("" : : "r"(p) : "memory");  // keeps the compiler from making it a calloc again
  return p;
}

void Heap::FreeBlock(void* p, size_t bytes) { Recycle(p, std::max<size_t>(bytes, 1)); }

void Heap::Recycle(void* p, size_t bytes) {
  if (Chunked(bytes)) {
    void*& head = free_[(bytes + 15) / 16];
    *static_cast<void**>(p) = head;
    head = p;
    return;
  }
  std::free(p);
}

[[gnu::always_inline]] inline Object* Heap::AllocObjectUninit(size_t payload, bool linked) {
  const size_t n = sizeof(Object) + Round8(payload);
  if (!linked) {
    auto* o = static_cast<Object*>(TakeBlock(n));
    o->linked = false;
    return o;
  }
  auto* o = reinterpret_cast<Object*>(static_cast<Links*>(TakeBlock(sizeof(Links) + n)) + 1);
  o->linked = true;
  return o;
}

[[gnu::always_inline]] inline Object* Heap::AllocObject(size_t payload, bool linked) {
  Object* o = AllocObjectUninit(payload, linked);
  std::memset(static_cast<void*>(o), 0, sizeof(Object) + Round8(payload));
  o->linked = linked;
  return o;
}

Object* Heap::Alloc(size_t payload) { return AllocObject(payload, true); }

inline void Heap::Enlist(Object* o) {
  Links* l = LinksOf(o);
  l->prev = &head_;
  l->next = head_.next;
  head_.next->prev = l;
  head_.next = l;
}

inline void Heap::FreeBlockOf(Object* o, size_t payload) {
  const size_t n = sizeof(Object) + Round8(payload);
  if (!o->linked) {
    Recycle(o, n);
    return;
  }
  Recycle(LinksOf(o), sizeof(Links) + n);
}

void Heap::Discard(Object* o, size_t payload) { FreeBlockOf(o, payload); }

// For the kinds constructed before they are linked (maps, iterators,
// channels): their charge depends on what they already hold.
Object* Heap::Link(Object* o, ObjKind k, const TypeDesc* t, uint64_t count) {
  o->refs = 1;
  o->okind = k;
  o->type = t;
  o->count = count;
  o->heap = this;
  try {
    Charge(ObjectCharge(o));
  } catch (...) {
    // Maps, their iterators and channels come constructed.
    DropChildren(o);
    DestroyPayload(o);
    FreeBlockOf(o, BlockPayload(o));
    throw;
  }
  Enlist(o);
  live_.store(live_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  return o;
}

// Link for the objects made here, whose charge is their block's size
// (sizeof(Object) + Round8(payload), as ObjectCharge gives it) and which
// need no destruction when the charge fails.
inline Object* Heap::LinkPlain(Object* o, ObjKind k, const TypeDesc* t, uint64_t count, size_t payload) {
  o->refs = 1;
  o->okind = k;
  o->type = t;
  o->count = count;
  o->heap = this;
  const size_t charge = sizeof(Object) + Round8(payload);
  used_ += charge;
  if (limit_ != 0 && used_ > limit_) {
    used_ -= charge;
    FreeBlockOf(o, payload);
    throw HeapLimitExceeded(limit_);
  }
  if (o->linked) Enlist(o);
  live_.store(live_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  return o;
}

Object* Heap::NewData(const TypeDesc* elem, uint64_t n) {
  if (IsByteKind(elem->kind)) return NewBytes(n);
  const size_t payload = n * elem->slots * 8;
  return LinkPlain(AllocObject(payload, MustLink(payload)), ObjKind::Data, elem, n, payload);
}

Object* Heap::NewDataFor(const TypeDesc* elem, uint64_t n, uint64_t init) {
  const size_t eb = elem->ElemBytes(), payload = n * eb;
  Object* o = AllocObjectUninit(payload, MustLink(payload));
  std::memset(o->bytes() + init * eb, 0, Round8(payload) - init * eb);
  if (IsByteKind(elem->kind)) return LinkPlain(o, ObjKind::Bytes, nullptr, n, payload);
  return LinkPlain(o, ObjKind::Data, elem, n, payload);
}

Object* Heap::NewDataFrom(const TypeDesc* elem, const Slot* src) {
  const size_t payload = size_t{elem->slots} * 8;
  Object* o = AllocObjectUninit(payload, MustLink(payload));
  std::memcpy(o->slots(), src, payload);
  return LinkPlain(o, ObjKind::Data, elem, 1, payload);
}

Object* Heap::NewBytes(uint64_t n) { return LinkPlain(AllocObject(n, MustLink(n)), ObjKind::Bytes, nullptr, n, n); }

Object* Heap::Adopt(const core::Bytes& b) {
  // Listed: the buffer's reference goes when the heap does.
  Object* o =
      LinkPlain(AllocObject(sizeof(core::Bytes), true), ObjKind::Adopted, nullptr, b.size(), sizeof(core::Bytes));
  new (o->slots()) core::Bytes(b);
  return o;
}

Object* Heap::NewClosure(const Func* fn, uint32_t ncap) {
  const size_t payload = (1 + size_t{ncap}) * 8;
  Object* o = LinkPlain(AllocObject(payload, MustLink(payload)), ObjKind::Closure, nullptr, ncap, payload);
  o->slots()[0].cp = fn;
  return o;
}

namespace {
// Objects whose last reference went while another was being freed: freed
// by the outermost FreeObject, so that long chains do not recurse.
struct FreeQueue {
  std::vector<Object*> pending;
  bool busy = false;
};
thread_local FreeQueue freeQueue;
}  // namespace

void FreeObject(Object* o) {
  FreeQueue& q = freeQueue;
  if (q.busy) {
    q.pending.push_back(o);
    return;
  }
  q.busy = true;
  for (Object* x = o; x != nullptr;) {
    Heap* h = x->heap;
    size_t payload;
    // Bytes and data, the most common, need no destruction, and their
    // charge is their block's size.
    if (x->okind == ObjKind::Bytes) {
      payload = x->count;
      h->Uncharge(sizeof(Object) + Round8(payload));
    } else if (x->okind == ObjKind::Data) {
      DropChildren(x);
      payload = x->count * x->type->slots * 8;
      h->Uncharge(sizeof(Object) + Round8(payload));
    } else {
      DropChildren(x);
      h->Uncharge(ObjectCharge(x));
      payload = BlockPayload(x);
      DestroyPayload(x);
    }
    h->live_.store(h->live_.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
    if (x->linked) {
      Heap::Links* l = Heap::LinksOf(x);
      l->prev->next = l->next;
      l->next->prev = l->prev;
    }
    h->FreeBlockOf(x, payload);
    if (q.pending.empty()) break;
    x = q.pending.back();
    q.pending.pop_back();
  }
  q.busy = false;
}

}  // namespace gointerp::runtime
