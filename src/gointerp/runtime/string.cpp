// String operations.
#include <algorithm>
#include <cstring>

#include "core/gofmt.h"
#include "gointerp/runtime/ops.h"
#include "gointerp/runtime/ops_internal.h"

namespace gointerp::runtime::op {

// Operands `ip->a`, `ip->b` and `ip->c` are indices into the task's slot array `t->base`, so
// `&S(x)` is the first slot of a multi-slot value.
#define S(x) (t->base[(x)])

namespace {
// Sets string `d` to `v` (3 slots, owned), releasing what it held.
inline void SetStr(Slot* d, const Slot* v) {
  // Callers pass a `v` whose owner reference is already theirs, either retained or freshly
  // allocated. So releasing `d`'s old owner first cannot free bytes `v` still points into, even
  // when both strings share one owner.
  Release(static_cast<Object*>(d[2].p));
  d[0] = v[0];
  d[1] = v[1];
  d[2] = v[2];
}
}  // namespace

// When either operand is empty, the result shares the other string's bytes and retains its owner,
// with no allocation. Otherwise a new byte object holds both. For example, "ab"+"" yields x's
// slots, while "ab"+"cd" allocates 4 bytes and copies 2 from each side.
const Instr* StrConcat(Task* t, const Instr* ip) {
  const Slot* x = &S(ip->b);
  const Slot* y = &S(ip->c);
  Slot r[3];
  if (y[1].u == 0 || x[1].u == 0) {
    // When both are empty, `y[1].u == 0` picks `x`, so the result is x's empty string.
    const Slot* s = y[1].u == 0 ? x : y;
    r[0] = s[0];
    r[1] = s[1];
    r[2] = s[2];
    Retain(static_cast<Object*>(r[2].p));
  } else {
    uint64_t n = x[1].u + y[1].u;
    Object* o = t->heap.NewBytes(n);
    std::memcpy(o->bytes(), x[0].cp, x[1].u);
    std::memcpy(o->bytes() + x[1].u, y[0].cp, y[1].u);
    r[0].p = o->bytes();
    r[1].u = n;
    r[2].p = o;
  }
  SetStr(&S(ip->a), r);
  return ip + 1;
}

namespace {
// The comparison is a template argument, so each instantiated handler has a fixed operator and no
// run-time choice. `string_view` compares bytewise as unsigned values, which gives Go's string
// ordering.
template <Cmp C>
const Instr* StrCmp(Task* t, const Instr* ip) {
  std::string_view x = StrView(&S(ip->b)), y = StrView(&S(ip->c));
  bool r = false;
  switch (C) {
    case Cmp::Eq:
      r = x == y;
      break;
    case Cmp::Ne:
      r = x != y;
      break;
    case Cmp::Lt:
      r = x < y;
      break;
    case Cmp::Le:
      r = x <= y;
      break;
    case Cmp::Gt:
      r = x > y;
      break;
    case Cmp::Ge:
      r = x >= y;
      break;
  }
  // The result is stored as 0 or 1 across the whole slot.
  S(ip->a).u = r;
  return ip + 1;
}
}  // namespace

// Maps a `Cmp` value to its instantiation. Null comes back only for a value outside the enum's six
// cases.
Handler StrCompare(Cmp c) {
  switch (c) {
    case Cmp::Eq:
      return StrCmp<Cmp::Eq>;
    case Cmp::Ne:
      return StrCmp<Cmp::Ne>;
    case Cmp::Lt:
      return StrCmp<Cmp::Lt>;
    case Cmp::Le:
      return StrCmp<Cmp::Le>;
    case Cmp::Gt:
      return StrCmp<Cmp::Gt>;
    case Cmp::Ge:
      return StrCmp<Cmp::Ge>;
  }
  return nullptr;
}

const Instr* StrIndex(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->b);
  int64_t i = S(ip->c).i;
  // The unsigned cast turns a negative index into a huge value, so one comparison rejects both `i
  // < 0` and `i >= len`. For example, `i = -1` becomes 2^64-1, which is at least any length.
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  // The byte is widened unsigned into the result slot.
  S(ip->a).u = static_cast<const uint8_t*>(s[0].cp)[i];
  return ip + 1;
}

const Instr* StrSlice(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->b);
  // `ip->c` packs two slot indices: lo in the low 32 bits and hi in the high 32. A negative index
  // marks an omitted bound, so `s[:hi]` takes lo = 0 and `s[lo:]` takes hi = len.
  auto loSlot = static_cast<int32_t>(ip->c & 0xffffffff);
  auto hiSlot = static_cast<int32_t>(ip->c >> 32);
  uint64_t len = s[1].u;
  int64_t lo = loSlot < 0 ? 0 : S(loSlot).i;
  int64_t hi = hiSlot < 0 ? static_cast<int64_t>(len) : S(hiSlot).i;
  // hi is checked against the length before lo is checked against hi. For example, "hello"[3:2]
  // passes the first check and fails the second as `SliceB(3, 2)`.
  if (hi < 0 || static_cast<uint64_t>(hi) > len) return BoundsSlice(t, Bounds::SliceAlen, hi, len);
  if (lo < 0 || lo > hi) return BoundsSlice(t, Bounds::SliceB, lo, static_cast<uint64_t>(hi));
  Slot r[3];
  r[0].cp = static_cast<const char*>(s[0].cp) + lo;
  r[1].u = static_cast<uint64_t>(hi - lo);
  // The substring shares the source's bytes and owner; the extra retain is the result's own
  // reference.
  r[2] = s[2];
  Retain(static_cast<Object*>(r[2].p));
  SetStr(&S(ip->a), r);
  return ip + 1;
}

const Instr* StrFromBytes(Task* t, const Instr* ip) {
  const Slot* b = &S(ip->b);
  Slot r[3];
  NewString(t->heap, r, {static_cast<const char*>(b[0].cp), static_cast<size_t>(b[1].u)});
  SetStr(&S(ip->a), r);
  return ip + 1;
}

const Instr* BytesFromStr(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->b);
  uint64_t n = s[1].u;
  // The capacity may exceed n; `NewBytes` zeroes the bytes beyond n.
  uint64_t cap = GrowCap(0, n, 1);
  Object* o = t->heap.NewBytes(cap);
  if (n != 0) std::memcpy(o->bytes(), s[0].cp, n);  // an empty string may have no data
  Slot r[4];
  r[0].p = o->bytes();
  r[1].u = n;
  r[2].u = cap;
  r[3].p = o;
  SetSlice(&S(ip->a), r);
  return ip + 1;
}

const Instr* StrFromRunes(Task* t, const Instr* ip) {
  const Slot* b = &S(ip->b);
  std::string out;
  // Rune elements are int32, not a byte kind, so each takes a whole slot.
  const Slot* e = static_cast<const Slot*>(b[0].cp);
  for (uint64_t i = 0; i < b[1].u; ++i) {
    int64_t r = e[i].i;
    // Negative or above-0x10FFFF values are encoded as `core::kRuneError`.
    core::AppendRune(out, r < 0 || r > 0x10FFFF ? core::kRuneError : static_cast<char32_t>(r));
  }
  Slot r[3];
  NewString(t->heap, r, out);
  SetStr(&S(ip->a), r);
  return ip + 1;
}

const Instr* RunesFromStr(Task* t, const Instr* ip) {
  std::string_view s = StrView(&S(ip->b));
  uint64_t n = 0;
  // This first pass only counts runes, so the array can be sized exactly. `max(1, size)`
  // guarantees progress even if `DecodeRune` reports size 0.
  for (size_t i = 0; i < s.size(); ++n) i += std::max<size_t>(1, core::DecodeRune(s.substr(i)).size);
  uint64_t cap = GrowCap(0, n, 4);
  Object* o = t->heap.NewData(t->types.Basic(Kind::Int32), cap);
  Slot* e = o->slots();
  uint64_t k = 0;
  for (size_t i = 0; i < s.size();) {
    core::DecodedRune d = core::DecodeRune(s.substr(i));
    e[k++].i = static_cast<int64_t>(d.rune);
    i += std::max<size_t>(1, d.size);
  }
  Slot r[4];
  r[0].p = e;
  r[1].u = n;
  r[2].u = cap;
  r[3].p = o;
  SetSlice(&S(ip->a), r);
  return ip + 1;
}

const Instr* StrFromRune(Task* t, const Instr* ip) {
  int64_t v = S(ip->b).i;
  std::string out;
  core::AppendRune(out, v < 0 || v > 0x10FFFF ? core::kRuneError : static_cast<char32_t>(v));
  Slot r[3];
  NewString(t->heap, r, out);
  SetStr(&S(ip->a), r);
  return ip + 1;
}

// The string is in slot a, and the iteration state is at slot c: `st[0]` holds the next byte
// offset, `st[1]` the current rune's byte index, and `st[2]` the rune. At the end, control jumps
// `ip->b` instructions ahead.
const Instr* StrRangeNext(Task* t, const Instr* ip) {
  std::string_view s = StrView(&S(ip->a));
  Slot* st = &S(ip->c);
  uint64_t pos = st[0].u;
  if (pos >= s.size()) return ip + ip->b;
  auto c = static_cast<uint8_t>(s[pos]);
  st[1].u = pos;
  // ASCII bytes skip the decoder and advance by exactly one.
  if (c < 0x80) {
    st[2].i = c;
    st[0].u = pos + 1;
  } else {
    core::DecodedRune d = core::DecodeRune(s.substr(pos));
    st[2].i = static_cast<int64_t>(d.rune);
    st[0].u = pos + std::max<size_t>(1, d.size);
  }
  return ip + 1;
}

#undef S

}  // namespace gointerp::runtime::op
