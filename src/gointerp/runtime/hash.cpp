// gointerp/runtime/hash.cpp: hashing and equality of values by their
// types: the functions a type's descriptor gets as its `hash` and `equal`
// (map keys, ==, switch cases on interfaces), interface comparison, and the
// byte hash under them all.
#include "gointerp/runtime/hash_internal.h"

#include <cmath>
#include <cstring>

#include "gointerp/runtime/value.h"

namespace gointerp::runtime {

namespace {
// The full 128-bit product of two words folded to one: every input bit
// reaches every output bit in one multiplication.
inline uint64_t Mix(uint64_t a, uint64_t b) {
  __uint128_t r = static_cast<__uint128_t>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}
constexpr uint64_t kP0 = 0xa0761d6478bd642fULL, kP1 = 0xe7037ed1a0b428dbULL;

uint64_t HashWord(uint64_t w, uint64_t seed) { return Mix(w ^ kP0, seed ^ kP1); }

// A NaN is never equal to itself, so each NaN key must be a new map entry
// (as in Go): it hashes to a fresh value every time instead of to its bits.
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

uint64_t HashScalar(const TypeDesc*, const Slot* v, uint64_t seed, const TypeDesc**) { return HashWord(v->u, seed); }
bool EqualScalar(const TypeDesc*, const Slot* a, const Slot* b, const TypeDesc**) { return a->u == b->u; }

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
  // The dynamic type goes into the seed: int(1) and uint(1) are different
  // keys with the same bits.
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

// Sixteen bytes a round, then the last sixteen (overlapping what was
// already mixed) or, for short inputs, two overlapping loads: no byte loop
// and no branch per byte.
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

}  // namespace gointerp::runtime
