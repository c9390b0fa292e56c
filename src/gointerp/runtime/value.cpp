#include "gointerp/runtime/value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "gointerp/runtime/chan.h"
#include "gointerp/runtime/map.h"

namespace gointerp::runtime {

// ---- heap ----

Heap::Heap() { head_.prev = head_.next = &head_; }

namespace {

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

// Releases what `o` references.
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

inline bool Heap::MustLink(size_t payload) { return !Chunked(sizeof(Object) + Round8(payload)); }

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

// ---- value helpers ----

void TrustFailed(const char* instr, const char* cond, const char* file, int line) {
  std::fprintf(stderr, "gointerp: trust check failed in %s: %s (%s:%d)\n", instr, cond, file, line);
  std::abort();
}

void RetainValue(const TypeDesc* t, const Slot* v) {
  for (const RefSlot& r : t->refs) {
    if (r.kind == RefKind::Obj) {
      Retain(static_cast<Object*>(v[r.offset].p));
    } else {
      const TypeDesc* dt = DynType(v + r.offset - 1, "copy of a value holding an interface");
      if (dt != nullptr && dt->ifaceRep != IfaceRep::Inline) Retain(static_cast<Object*>(v[r.offset].p));
    }
  }
}

void ReleaseValue(const TypeDesc* t, Slot* v) {
  for (const RefSlot& r : t->refs) {
    if (r.kind == RefKind::Obj) {
      Release(static_cast<Object*>(v[r.offset].p));
    } else {
      const TypeDesc* dt = DynType(v + r.offset - 1, "release of a value holding an interface");
      if (dt != nullptr && dt->ifaceRep != IfaceRep::Inline) Release(static_cast<Object*>(v[r.offset].p));
    }
  }
}

namespace {
// The object a value's reference slot `r` holds a reference to, or null.
inline Object* RefOf(const RefSlot& r, const Slot* v) {
  if (r.kind == RefKind::Obj) return static_cast<Object*>(v[r.offset].p);
  const TypeDesc* dt = DynType(v + r.offset - 1, "a value holding an interface");
  return dt != nullptr && dt->ifaceRep != IfaceRep::Inline ? static_cast<Object*>(v[r.offset].p) : nullptr;
}
// Copies and zeroing of the few slots of one value, kept as loops (a call
// to memmove or memset costs more than the copy).
inline void CopySlots(Slot* dst, const Slot* src, uint32_t n) {
  if (n > 8) {
    std::memmove(dst, src, size_t{n} * 8);
    return;
  }
  for (uint32_t i = 0; i < n; ++i) {
    dst[i] = src[i];
    asm("" ::: "memory");
  }
}
inline void ZeroFew(Slot* v, uint32_t n) {
  if (n > 8) {
    std::memset(v, 0, size_t{n} * 8);
    return;
  }
  for (uint32_t i = 0; i < n; ++i) {
    v[i].u = 0;
    asm("" ::: "memory");
  }
}
}  // namespace

void ClearValue(const TypeDesc* t, Slot* v) {
  const uint32_t n = t->slots;
  if (t->refs.size() == 1) {
    // Most values hold one reference (strings, slices, pointers, maps,
    // interfaces): no loop over the type's reference slots.
    Object* old = RefOf(t->refs[0], v);
    ZeroFew(v, n);
    Release(old);
    return;
  }
  ReleaseValue(t, v);
  std::memset(v, 0, size_t{n} * 8);
}

void CopyValue(const TypeDesc* t, Slot* dst, const Slot* src) {
  if (dst == src) return;
  if (t->slots == 1 && t->refs.empty()) {
    *dst = *src;
    return;
  }
  if (t->kind == Kind::String) {
    Retain(static_cast<Object*>(src[2].p));
    Release(static_cast<Object*>(dst[2].p));
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
    return;
  }
  if (t->refs.empty()) {
    std::memmove(dst, src, size_t{t->slots} * 8);
    return;
  }
  if (t->refs.size() == 1) {  // slices, pointers, interfaces, structs with one reference
    const RefSlot& r = t->refs[0];
    Retain(RefOf(r, src));
    Object* old = RefOf(r, dst);
    CopySlots(dst, src, t->slots);
    Release(old);
    return;
  }
  RetainValue(t, src);
  ReleaseValue(t, dst);
  std::memmove(dst, src, size_t{t->slots} * 8);
}

void LoadElem(const TypeDesc* elem, const uint8_t* from, Slot* to) {
  if (elem->kind == Kind::Uint8) {
    to->u = *from;
    return;
  }
  if (elem->kind == Kind::Int8) {
    to->i = static_cast<int8_t>(*from);
    return;
  }
  const Slot* s = reinterpret_cast<const Slot*>(from);
  if (elem->kind == Kind::String) {
    Retain(static_cast<Object*>(s[2].p));
    to[0] = s[0];
    to[1] = s[1];
    to[2] = s[2];
    return;
  }
  if (elem->slots == 1 && elem->refs.empty()) {
    *to = *s;
    return;
  }
  RetainValue(elem, s);
  std::memcpy(to, s, size_t{elem->slots} * 8);
}

void StoreElem(const TypeDesc* elem, uint8_t* to, const Slot* from) {
  if (IsByteKind(elem->kind)) {
    *to = static_cast<uint8_t>(from->u);
    return;
  }
  CopyValue(elem, reinterpret_cast<Slot*>(to), from);
}

bool Int8HasSlot(const TypeDesc* t, uint64_t off) {
  for (;;) {
    const TypeDesc* u = t->underlying;
    if (u->kind == Kind::Int8) return off == 0;
    if (u->kind == Kind::Array) {
      if (IsByteKind(u->elem->kind) || u->elem->slots == 0) return false;
      t = u->elem;
      off %= uint64_t{t->slots} * 8;
      continue;
    }
    if (u->kind != Kind::Struct) return false;
    const Field* in = nullptr;
    for (const Field& f : u->fields) {
      uint64_t at = uint64_t{f.offset} * 8;
      if (off >= at && off < at + uint64_t{f.type->slots} * 8) {
        in = &f;
        break;
      }
    }
    if (in == nullptr) return false;
    off -= uint64_t{in->offset} * 8;
    t = in->type;
  }
}

Slot IfaceData(Heap& h, const TypeDesc* t, const Slot* v) {
  Slot d{};
  if (t == nullptr) return d;
  // A dynamic type is concrete: an interface value is never boxed again.
  GOINTERP_TRUST(IsTypeDesc(t) && !t->IsInterface(), "boxing (MakeIface)");
  switch (t->ifaceRep) {
    case IfaceRep::Inline:
      if (t->slots == 1) d = v[0];
      return d;
    case IfaceRep::Ref:
      d = v[0];
      Retain(static_cast<Object*>(d.p));
      return d;
    case IfaceRep::Boxed: {
      Object* box = h.NewData(t, 1);
      if (IsByteKind(t->kind)) {
        box->bytes()[0] = static_cast<uint8_t>(v[0].u);
      } else {
        RetainValue(t, v);
        std::memcpy(box->slots(), v, size_t{t->slots} * 8);
      }
      d.p = box;
      return d;
    }
  }
  return d;
}

void IfaceValue(const TypeDesc* t, Slot data, Slot* out) {
  switch (t->ifaceRep) {
    case IfaceRep::Inline:
      if (t->slots == 1) out[0] = data;
      return;
    case IfaceRep::Ref:
      Retain(static_cast<Object*>(data.p));
      out[0] = data;
      return;
    case IfaceRep::Boxed:
      LoadElem(t, static_cast<Object*>(data.p)->bytes(), out);
      return;
  }
}

namespace {
// The slots of an interface's value without copying (boxed values are read
// in place; byte kinds widened into `tmp`).
const Slot* IfacePeek(const TypeDesc* t, const Slot* data, Slot* tmp) {
  if (t->ifaceRep != IfaceRep::Boxed) return data;
  Object* box = static_cast<Object*>(data->p);
  if (IsByteKind(t->kind)) {
    tmp->u = t->kind == Kind::Int8 ? static_cast<uint64_t>(static_cast<int8_t>(box->bytes()[0])) : box->bytes()[0];
    return tmp;
  }
  return box->slots();
}
}  // namespace

bool IfaceEqual(const Slot* a, const Slot* b, const TypeDesc** bad) {
  auto* ta = static_cast<const TypeDesc*>(a[0].cp);
  auto* tb = static_cast<const TypeDesc*>(b[0].cp);
  if (ta != tb) return false;
  if (ta == nullptr) return true;
  if (!ta->comparable) {
    *bad = ta;
    return false;
  }
  Slot t1, t2;
  return ta->equal(ta, IfacePeek(ta, &a[1], &t1), IfacePeek(tb, &b[1], &t2), bad);
}

void NewString(Heap& h, Slot* dst, std::string_view bytes) {
  if (bytes.empty()) {
    StaticString(dst, "");
    return;
  }
  Object* o = h.NewBytes(bytes.size());
  std::memcpy(o->bytes(), bytes.data(), bytes.size());
  dst[0].p = o->bytes();
  dst[1].u = bytes.size();
  dst[2].p = o;
}

// ---- hashing and equality ----

namespace {
inline uint64_t Mix(uint64_t a, uint64_t b) {
  __uint128_t r = static_cast<__uint128_t>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}
constexpr uint64_t kP0 = 0xa0761d6478bd642fULL, kP1 = 0xe7037ed1a0b428dbULL;

uint64_t HashWord(uint64_t w, uint64_t seed) { return Mix(w ^ kP0, seed ^ kP1); }

uint64_t HashScalar(const TypeDesc*, const Slot* v, uint64_t seed, const TypeDesc**) { return HashWord(v->u, seed); }
bool EqualScalar(const TypeDesc*, const Slot* a, const Slot* b, const TypeDesc**) { return a->u == b->u; }

uint64_t FloatBits(double f, uint64_t seed, bool* nan) {
  if (f == 0) return HashWord(0, seed);  // +0 and -0 are equal keys
  if (std::isnan(f)) {
    *nan = true;
    static thread_local uint64_t n = 0;
    return HashWord(++n, seed ^ 0x5555);
  }
  uint64_t u;
  std::memcpy(&u, &f, 8);
  return HashWord(u, seed);
}
uint64_t HashFloat(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc**) {
  bool nan = false;
  uint64_t h = FloatBits(v[0].f, seed, &nan);
  if (t->slots == 2) h = FloatBits(v[1].f, h, &nan);
  return h;
}
bool EqualFloat(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc**) {
  if (a[0].f != b[0].f) return false;
  return t->slots == 1 || a[1].f == b[1].f;
}
uint64_t HashString(const TypeDesc*, const Slot* v, uint64_t seed, const TypeDesc**) {
  return HashBytes(v[0].cp, v[1].u, seed);
}
bool EqualString(const TypeDesc*, const Slot* a, const Slot* b, const TypeDesc**) {
  // An empty string may have no bytes at all: memcmp is not given null.
  return a[1].u == b[1].u && (a[1].u == 0 || a[0].cp == b[0].cp || std::memcmp(a[0].cp, b[0].cp, a[1].u) == 0);
}
uint64_t HashPointer(const TypeDesc*, const Slot* v, uint64_t seed, const TypeDesc**) { return HashWord(v[0].u, seed); }
uint64_t HashIface(const TypeDesc*, const Slot* v, uint64_t seed, const TypeDesc** bad) {
  auto* dt = static_cast<const TypeDesc*>(v[0].cp);
  if (dt == nullptr) return HashWord(0, seed);
  if (!dt->comparable) {
    *bad = dt;
    return 0;
  }
  Slot tmp;
  return dt->hash(dt, IfacePeek(dt, &v[1], &tmp), HashWord(reinterpret_cast<uintptr_t>(dt), seed), bad);
}
bool EqualIface(const TypeDesc*, const Slot* a, const Slot* b, const TypeDesc** bad) { return IfaceEqual(a, b, bad); }
uint64_t HashStruct(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad) {
  for (const Field& f : t->fields) {
    if (f.name == "_") continue;
    seed = f.type->hash(f.type, v + f.offset, seed, bad);
  }
  return seed;
}
bool EqualStruct(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad) {
  for (const Field& f : t->fields) {
    if (f.name == "_") continue;
    if (!f.type->equal(f.type, a + f.offset, b + f.offset, bad)) return false;
  }
  return true;
}
uint64_t HashArray(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad) {
  if (IsByteKind(t->elem->kind)) return HashBytes(v, t->len, seed);
  for (uint64_t i = 0; i < t->len; ++i) seed = t->elem->hash(t->elem, v + i * t->elem->slots, seed, bad);
  return seed;
}
bool EqualArray(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad) {
  if (IsByteKind(t->elem->kind)) return std::memcmp(a, b, t->len) == 0;
  for (uint64_t i = 0; i < t->len; ++i) {
    uint64_t o = i * t->elem->slots;
    if (!t->elem->equal(t->elem, a + o, b + o, bad)) return false;
  }
  return true;
}
}  // namespace

uint64_t HashBytes(const void* p, size_t n, uint64_t seed) {
  auto* s = static_cast<const uint8_t*>(p);
  auto load8 = [](const uint8_t* q) {
    uint64_t w;
    std::memcpy(&w, q, 8);
    return w;
  };
  auto load4 = [](const uint8_t* q) {
    uint32_t w;
    std::memcpy(&w, q, 4);
    return uint64_t{w};
  };
  uint64_t h = seed ^ Mix(n ^ kP1, kP0);
  uint64_t a, b;
  if (n <= 16) {
    if (n >= 8) {
      a = load8(s);
      b = load8(s + n - 8);
    } else if (n >= 4) {
      a = load4(s);
      b = load4(s + n - 4);
    } else if (n > 0) {
      // Short tails without a variable-length copy.
      a = (uint64_t{s[0]} << 16) | (uint64_t{s[n >> 1]} << 8) | s[n - 1];
      b = 0;
    } else {
      a = b = 0;
    }
  } else {
    size_t i = n;
    while (i > 16) {
      h = Mix(load8(s) ^ kP1, load8(s + 8) ^ h);
      s += 16;
      i -= 16;
    }
    a = load8(s + i - 16);
    b = load8(s + i - 8);
  }
  return Mix(kP1 ^ n, Mix(a ^ kP1, b ^ h));
}

// ---- type descriptors ----

namespace {
std::string_view BasicName(Kind k) {
  switch (k) {
    case Kind::Bool:
      return "bool";
    case Kind::Int:
      return "int";
    case Kind::Int8:
      return "int8";
    case Kind::Int16:
      return "int16";
    case Kind::Int32:
      return "int32";
    case Kind::Int64:
      return "int64";
    case Kind::Uint:
      return "uint";
    case Kind::Uint8:
      return "uint8";
    case Kind::Uint16:
      return "uint16";
    case Kind::Uint32:
      return "uint32";
    case Kind::Uint64:
      return "uint64";
    case Kind::Uintptr:
      return "uintptr";
    case Kind::Float32:
      return "float32";
    case Kind::Float64:
      return "float64";
    case Kind::Complex64:
      return "complex64";
    case Kind::Complex128:
      return "complex128";
    case Kind::String:
      return "string";
    case Kind::UnsafePointer:
      return "unsafe.Pointer";
    case Kind::Pointer:
    case Kind::Slice:
    case Kind::Array:
    case Kind::Struct:
    case Kind::Map:
    case Kind::Chan:
    case Kind::Func:
    case Kind::Interface:
      break;
  }
  return "";
}

void SigString(const TypeDesc* t, std::string& out) {
  out += '(';
  for (size_t i = 0; i < t->params.size(); ++i) {
    if (i > 0) out += ", ";
    if (t->variadic && i + 1 == t->params.size()) {
      out += "...";
      out += t->params[i]->elem->String();
    } else {
      out += t->params[i]->String();
    }
  }
  out += ')';
  if (t->results.size() == 1) {
    out += ' ';
    out += t->results[0]->String();
  } else if (!t->results.empty()) {
    out += " (";
    for (size_t i = 0; i < t->results.size(); ++i) {
      if (i > 0) out += ", ";
      out += t->results[i]->String();
    }
    out += ')';
  }
}
}  // namespace

std::string TypeDesc::String() const {
  if (Named()) return pkg.empty() ? name : pkg + "." + name;
  std::string s;
  switch (kind) {
    case Kind::Pointer:
      return "*" + elem->String();
    case Kind::Slice:
      return "[]" + elem->String();
    case Kind::Array:
      return "[" + std::to_string(len) + "]" + elem->String();
    case Kind::Map:
      return "map[" + key->String() + "]" + elem->String();
    case Kind::Chan: {
      // "<-" binds to the leftmost chan it can: a receive-only element of a
      // two-way channel is bracketed, as Go prints it.
      std::string e = elem->String();
      return e.starts_with("<-") ? "chan (" + e + ")" : "chan " + e;
    }
    case Kind::Func:
      s = "func";
      SigString(this, s);
      return s;
    case Kind::Interface:
      if (imethods.empty()) return "interface {}";
      s = "interface { ";
      for (size_t i = 0; i < imethods.size(); ++i) {
        if (i > 0) s += "; ";
        s += imethods[i].name;
        SigString(imethods[i].type, s);
      }
      return s + " }";
    case Kind::Struct:
      if (fields.empty()) return "struct {}";
      s = "struct { ";
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) s += "; ";
        if (!fields[i].embedded) s += fields[i].name + " ";
        s += fields[i].type->String();
        if (!fields[i].tag.empty()) {
          s += " \"";
          for (char c : fields[i].tag) {
            if (c == '"' || c == '\\') s += '\\';
            s += c;
          }
          s += '"';
        }
      }
      return s + " }";
    default:
      return std::string(BasicName(kind));
  }
}

const Method* TypeDesc::FindMethod(std::string_view n) const {
  auto it = std::lower_bound(methods.begin(), methods.end(), n,
                             [](const Method& m, std::string_view x) { return m.name < x; });
  return it != methods.end() && it->name == n ? &*it : nullptr;
}

namespace {
void SetGoSize(TypeDesc* t) {
  switch (t->kind) {
    case Kind::Bool:
    case Kind::Int8:
    case Kind::Uint8:
      t->goSize = t->goAlign = 1;
      return;
    case Kind::Int16:
    case Kind::Uint16:
      t->goSize = t->goAlign = 2;
      return;
    case Kind::Int32:
    case Kind::Uint32:
    case Kind::Float32:
      t->goSize = t->goAlign = 4;
      return;
    case Kind::Complex64:
      t->goSize = 8;
      t->goAlign = 4;
      return;
    case Kind::Complex128:
      t->goSize = 16;
      t->goAlign = 8;
      return;
    case Kind::String:
    case Kind::Interface:
      t->goSize = 16;
      t->goAlign = 8;
      return;
    case Kind::Slice:
      t->goSize = 24;
      t->goAlign = 8;
      return;
    case Kind::Array:
      t->goSize = t->len * t->elem->goSize;
      t->goAlign = t->elem->goAlign;
      return;
    case Kind::Struct: {
      uint64_t off = 0, align = 1;
      for (const Field& f : t->fields) {
        uint64_t a = f.type->goAlign;
        off = (off + a - 1) / a * a + f.type->goSize;
        align = std::max(align, a);
      }
      // A trailing zero-size field gets a byte of padding, as gc lays it out.
      if (!t->fields.empty() && t->fields.back().type->goSize == 0 && off > 0) off += 1;
      t->goSize = (off + align - 1) / align * align;
      t->goAlign = align;
      return;
    }
    default:
      t->goSize = t->goAlign = 8;
      return;
  }
}
}  // namespace

void Finish(TypeDesc* t) {
  t->refs.clear();
  t->comparable = true;
  switch (t->kind) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Uint:
    case Kind::Uint8:
    case Kind::Uint16:
    case Kind::Uint32:
    case Kind::Uint64:
    case Kind::Uintptr:
    case Kind::UnsafePointer:
      t->slots = 1;
      t->hash = HashScalar;
      t->equal = EqualScalar;
      break;
    case Kind::Float32:
    case Kind::Float64:
      t->slots = 1;
      t->hash = HashFloat;
      t->equal = EqualFloat;
      break;
    case Kind::Complex64:
    case Kind::Complex128:
      t->slots = 2;
      t->hash = HashFloat;
      t->equal = EqualFloat;
      break;
    case Kind::String:
      t->slots = 3;
      t->refs = {{2, RefKind::Obj}};
      t->hash = HashString;
      t->equal = EqualString;
      break;
    case Kind::Pointer:
      t->slots = 2;
      t->refs = {{1, RefKind::Obj}};
      t->hash = HashPointer;
      t->equal = EqualScalar;
      break;
    case Kind::Slice:
      t->slots = 4;
      t->refs = {{3, RefKind::Obj}};
      t->comparable = false;
      break;
    case Kind::Map:
    case Kind::Func:
      t->slots = 1;
      t->refs = {{0, RefKind::Obj}};
      t->comparable = false;
      break;
    case Kind::Chan:
      t->slots = 1;
      t->refs = {{0, RefKind::Obj}};
      t->hash = HashScalar;
      t->equal = EqualScalar;
      break;
    case Kind::Interface:
      t->slots = 2;
      t->refs = {{1, RefKind::IfaceData}};
      t->hash = HashIface;
      t->equal = EqualIface;
      break;
    case Kind::Array: {
      const TypeDesc* e = t->elem;
      if (IsByteKind(e->kind)) {
        t->slots = static_cast<uint32_t>((t->len + 7) / 8);
      } else {
        t->slots = static_cast<uint32_t>(t->len * e->slots);
        for (uint64_t i = 0; i < t->len; ++i)
          for (const RefSlot& r : e->refs) t->refs.push_back({static_cast<uint32_t>(i * e->slots + r.offset), r.kind});
      }
      t->comparable = e->comparable;
      t->hash = HashArray;
      t->equal = EqualArray;
      break;
    }
    case Kind::Struct: {
      uint32_t off = 0;
      for (Field& f : t->fields) {
        f.offset = off;
        // A byte-kind field still takes a whole slot: fields are slot-aligned.
        off += f.type->slots;
        for (const RefSlot& r : f.type->refs) t->refs.push_back({f.offset + r.offset, r.kind});
        if (!f.type->comparable) t->comparable = false;
      }
      t->slots = off;
      t->hash = HashStruct;
      t->equal = EqualStruct;
      break;
    }
  }
  SetGoSize(t);
  if (t->slots == 1 && t->refs.empty() && !IsByteKind(t->kind)) {
    t->ifaceRep = IfaceRep::Inline;
  } else if (t->slots == 0) {
    t->ifaceRep = IfaceRep::Inline;
  } else if (t->slots == 1 && t->refs.size() == 1 && t->refs[0].kind == RefKind::Obj) {
    t->ifaceRep = IfaceRep::Ref;
  } else {
    t->ifaceRep = IfaceRep::Boxed;
  }
  // A lone byte in an interface is inline too (widened into the word).
  if (IsByteKind(t->kind)) t->ifaceRep = IfaceRep::Inline;
}

Types::Types() = default;
Types::~Types() = default;

TypeDesc* Types::Own(std::unique_ptr<TypeDesc> t) {
  all_.push_back(std::move(t));
  return all_.back().get();
}

const TypeDesc* Types::Intern(std::string key, std::unique_ptr<TypeDesc> t) {
  auto it = interned_.find(key);
  if (it != interned_.end()) return it->second;
  Finish(t.get());
  TypeDesc* p = Own(std::move(t));
  interned_.emplace(std::move(key), p);
  return p;
}

namespace {
std::string Ptr(const void* p) { return std::to_string(reinterpret_cast<uintptr_t>(p)); }
}  // namespace

const TypeDesc* Types::MakeBasic(Kind k) {
  auto t = std::make_unique<TypeDesc>();
  t->kind = k;
  Finish(t.get());
  return basic_[static_cast<size_t>(k)] = Own(std::move(t));
}

const TypeDesc* Types::PointerTo(const TypeDesc* elem) {
  const TypeDesc*& known = pointerTo_[elem];
  if (known != nullptr) return known;
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Pointer;
  t->elem = elem;
  return known = Intern("*" + Ptr(elem), std::move(t));
}
const TypeDesc* Types::SliceOf(const TypeDesc* elem) {
  const TypeDesc*& known = sliceOf_[elem];
  if (known != nullptr) return known;
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Slice;
  t->elem = elem;
  return known = Intern("[]" + Ptr(elem), std::move(t));
}
const TypeDesc* Types::ArrayOf(const TypeDesc* elem, uint64_t n) {
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Array;
  t->elem = elem;
  t->len = n;
  return Intern("[" + std::to_string(n) + "]" + Ptr(elem), std::move(t));
}
const TypeDesc* Types::MapOf(const TypeDesc* key, const TypeDesc* val) {
  std::string k = "map" + Ptr(key) + "," + Ptr(val);
  if (auto it = interned_.find(k); it != interned_.end()) return it->second;
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Map;
  t->key = key;
  t->elem = val;
  return Intern(std::move(k), std::move(t));
}
const TypeDesc* Types::ChanOf(const TypeDesc* elem) {
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Chan;
  t->elem = elem;
  return Intern("chan" + Ptr(elem), std::move(t));
}
const TypeDesc* Types::FuncOf(std::vector<const TypeDesc*> params, std::vector<const TypeDesc*> results,
                              bool variadic) {
  std::string key = variadic ? "func..." : "func";
  for (auto* p : params) key += Ptr(p) + ",";
  key += ";";
  for (auto* p : results) key += Ptr(p) + ",";
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Func;
  t->params = std::move(params);
  t->results = std::move(results);
  t->variadic = variadic;
  return Intern(std::move(key), std::move(t));
}
const TypeDesc* Types::StructOf(std::vector<Field> fields) {
  std::string key = "struct";
  for (auto& f : fields) key += f.name + "\x01" + Ptr(f.type) + "\x01" + f.tag + (f.embedded ? "\x02" : "\x03");
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Struct;
  t->fields = std::move(fields);
  return Intern(std::move(key), std::move(t));
}
const TypeDesc* Types::InterfaceOf(std::vector<Method> methods) {
  std::sort(methods.begin(), methods.end(), [](const Method& a, const Method& b) { return a.name < b.name; });
  std::string key = "iface";
  for (auto& m : methods) key += m.name + "\x01" + Ptr(m.type) + ",";
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Interface;
  t->imethods = std::move(methods);
  return Intern(std::move(key), std::move(t));
}

TypeDesc* Types::Named(std::string pkg, std::string name, const TypeDesc* underlying) {
  TypeDesc* t = Declare(std::move(pkg), std::move(name));
  SetUnderlying(t, underlying);
  return t;
}

TypeDesc* Types::Declare(std::string pkg, std::string name) {
  auto t = std::make_unique<TypeDesc>();
  t->pkg = std::move(pkg);
  t->name = std::move(name);
  return Own(std::move(t));
}

void Types::SetUnderlying(TypeDesc* t, const TypeDesc* u) {
  t->kind = u->kind;
  t->elem = u->elem;
  t->key = u->key;
  t->len = u->len;
  t->fields = u->fields;
  t->imethods = u->imethods;
  t->params = u->params;
  t->results = u->results;
  t->variadic = u->variadic;
  t->underlying = u->underlying;
  Finish(t);
}

void Types::SetMethods(TypeDesc* t, std::vector<Method> methods) {
  std::sort(methods.begin(), methods.end(), [](const Method& a, const Method& b) { return a.name < b.name; });
  t->methods = std::move(methods);
}

}  // namespace gointerp::runtime
