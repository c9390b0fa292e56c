// gointerp/runtime/value.cpp: values by their type descriptors: retaining,
// releasing, clearing and copying the slots of a value, packed byte
// elements, interface boxing, and new strings.
#include "gointerp/runtime/value.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gointerp::runtime {

void TrustFailed(const char* instr, const char* cond, const char* file, int line) {
  std::fprintf(stderr, "gointerp: trust check failed in %s: %s (%s:%d)\n", instr, cond, file, line);
  std::abort();
}

// An interface's data word is a reference only when its dynamic type is
// not held inline: the type word before it says which.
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
    asm("" ::: "memory");  // keeps the compiler from making the loop a memmove call
  }
}
inline void ZeroFew(Slot* v, uint32_t n) {
  if (n > 8) {
    std::memset(v, 0, size_t{n} * 8);
    return;
  }
  for (uint32_t i = 0; i < n; ++i) {
    v[i].u = 0;
    asm("" ::: "memory");  // nor this one a memset call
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

// The common shapes first, each without a walk over the type's reference
// slots. The source is retained before the destination is released: they
// may hold the same object, whose last reference must not go between.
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

}  // namespace gointerp::runtime
