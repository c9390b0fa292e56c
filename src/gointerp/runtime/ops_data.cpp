// Slices, arrays, pointers, maps, interfaces and closures.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "gointerp/runtime/map.h"
#include "gointerp/runtime/ops.h"
#include "gointerp/runtime/ops_internal.h"

namespace gointerp::runtime::op {

// Slot x of the current frame.
#define S(x) (t->base[(x)])

// ---- bounds ----

const Instr* BoundsIndex(Task* t, int64_t i, uint64_t len) {
  // A negative index uses the message form that has no length. Any other out-of-range index goes
  // to `PanicIndex` together with the length.
  if (i < 0) return t->PanicSlice("index out of range [%x]", i, 0);
  return t->PanicIndex(i, len);
}

const Instr* BoundsSlice(Task* t, Bounds b, int64_t x, uint64_t y) {
  static const char* const kPos[] = {"index out of range [%x] with length %y",
                                     "slice bounds out of range [:%x] with length %y",
                                     "slice bounds out of range [:%x] with capacity %y",
                                     "slice bounds out of range [%x:%y]",
                                     "slice bounds out of range [::%x] with length %y",
                                     "slice bounds out of range [::%x] with capacity %y",
                                     "slice bounds out of range [:%x:%y]",
                                     "slice bounds out of range [%x:%y:]"};
  static const char* const kNeg[] = {"index out of range [%x]",          "slice bounds out of range [:%x]",
                                     "slice bounds out of range [:%x]",  "slice bounds out of range [%x:]",
                                     "slice bounds out of range [::%x]", "slice bounds out of range [::%x]",
                                     "slice bounds out of range [:%x:]", "slice bounds out of range [%x::]"};
  auto i = static_cast<size_t>(b);
  // Both tables are indexed by the `Bounds` value. A negative x takes the form without y, which
  // `PanicSlice` then fills in.
  std::string_view form = x < 0 ? kNeg[i] : kPos[i];
  return t->PanicSlice(form, x, static_cast<int64_t>(y));
}

// ---- growth ----

namespace {
// Allocation size classes in bytes, ascending. `GrowCap` rounds a grown slice's byte size up to
// one of these.
constexpr uint16_t kSizeClasses[] = {
    0,    8,    16,   24,    32,    48,    64,    80,    96,    112,   128,   144,   160,   176,   192,   208,   224,
    240,  256,  288,  320,   352,   384,   416,   448,   480,   512,   576,   640,   704,   768,   896,   1024,  1152,
    1280, 1408, 1536, 1792,  2048,  2304,  2688,  3072,  3200,  3456,  4096,  4864,  5376,  6144,  6528,  6784,  6912,
    8192, 9472, 9728, 10240, 10880, 12288, 13568, 14336, 16384, 18432, 19072, 20480, 21760, 24576, 27264, 28672, 32768};

// The smallest class of at least `size`, by steps: every class up to 1024
// is a multiple of 8, and every larger one a multiple of 128, so the class
// of a size is the class of its step's top.
template <uint64_t Step, uint64_t From, uint64_t To>
constexpr auto ClassBySteps() {
  // Entry i holds the smallest class of at least From + i*Step. It is computed at compile time.
  std::array<uint16_t, (To - From) / Step + 1> t{};
  for (size_t i = 0; i < t.size(); ++i) {
    const uint64_t size = From + i * Step;
    for (uint16_t c : kSizeClasses) {
      if (c >= size) {
        t[i] = c;
        break;
      }
    }
  }
  return t;
}
constexpr bool ClassesOnSteps() {
  for (uint16_t c : kSizeClasses) {
    if (c % (c <= 1024 ? 8 : 128) != 0) return false;
  }
  return true;
}
// `RoundUpSize`'s step lookup is exact only if every class falls on a step boundary.
static_assert(ClassesOnSteps());
constexpr auto kClassBy8 = ClassBySteps<8, 0, 1024>();
constexpr auto kClassBy128 = ClassBySteps<128, 1024, 32768>();

uint64_t RoundUpSize(uint64_t size) {
  // (size+7)/8 picks the step whose top is at least size. Size 100 gives index 13, step top 104,
  // class 112. Size 1100 uses the second table: (76+127)/128 = 1, giving 1152.
  if (size <= 1024) return kClassBy8[(size + 7) / 8];
  if (size <= 32768) return kClassBy128[(size - 1024 + 127) / 128];
  constexpr uint64_t kPage = 8192;
  // Beyond the largest class, sizes round up to whole 8192-byte pages, so 40000 becomes 40960.
  return (size + kPage - 1) / kPage * kPage;
}
}  // namespace

// The new capacity is `needed` when that exceeds double the old capacity. Below 256 elements the
// capacity doubles. From 256 up it grows by (cap+768)/4 until it reaches `needed`. The byte size
// is then rounded to a class and divided back. Appending to a 5-byte slice with capacity 5 doubles
// it to 10, rounds 10 bytes to class 16, and gives a capacity of 16.
uint64_t GrowCap(uint64_t oldCap, uint64_t needed, uint64_t elemSize) {
  uint64_t newcap = oldCap;
  uint64_t doublecap = newcap + newcap;
  if (needed > doublecap) {
    newcap = needed;
  } else {
    constexpr uint64_t kThreshold = 256;
    if (oldCap < kThreshold) {
      newcap = doublecap;
    } else {
      while (newcap < needed) newcap += (newcap + 3 * kThreshold) / 4;
    }
  }
  // Zero-size elements have no byte size to round.
  if (elemSize == 0) return newcap;
  return RoundUpSize(newcap * elemSize) / elemSize;
}

// ---- slices ----

namespace {
// `ElemBytes` is the element's in-memory width, so byte kinds sit packed and other types take
// their slots.
inline uint8_t* ElemPtr(const Slot* s, uint64_t i, const TypeDesc* elem) {
  return static_cast<uint8_t*>(s[0].p) + i * elem->ElemBytes();
}

// Loads into `dst` (holding a value of `ty`), releasing the old value only
// after the new one is retained (the old one may own the source).
void LoadInto(const TypeDesc* ty, Slot* dst, const uint8_t* from) {
  // A value with no references is just unpacked, so there is nothing to retain or release.
  if (ty->refs.empty()) {
    LoadElem(ty, from, dst);
    return;
  }
  if (ty->refs.size() == 1) {
    // One reference (strings, slices, pointers, interfaces): the new one is
    // taken before the old one goes, which may own the source.
    CopyValue(ty, dst, reinterpret_cast<const Slot*>(from));
    return;
  }
  // With several references, the value is unpacked into a temporary first. Releasing `dst` before
  // reading could free the storage that `from` points into. Values of up to 16 slots stay on the
  // stack.
  Slot small[16];
  std::vector<Slot> big;
  Slot* tmp = small;
  if (ty->slots > 16) {
    big.resize(ty->slots);
    tmp = big.data();
  }
  LoadElem(ty, from, tmp);
  ReleaseValue(ty, dst);
  std::memcpy(dst, tmp, size_t{ty->slots} * 8);
}

// A pointer value is two slots, the address and the object that owns it. The new owner is retained
// before the old one is released, so pointing again into the same object never frees it.
void SetPtr(Slot* d, void* addr, Object* obj) {
  Retain(obj);
  Release(static_cast<Object*>(d[1].p));
  d[0].p = addr;
  d[1].p = obj;
}
}  // namespace

const Instr* MakeSlice(Task* t, const Instr* ip) {
  const TypeDesc* elem = Aux<TypeDesc>(ip);
  int64_t len = S(ip->b).i, cap = (&S(ip->b))[1].i;
  // Go refuses sizes past its largest allocation (2^48 bytes on 64-bit
  // machines) with these texts; smaller ones that do not fit are a fatal
  // out-of-memory error.
  constexpr uint64_t kMaxAlloc = uint64_t{1} << 48;
  // `es` is at least 1, so zero-size elements do not divide by zero. Comparing against
  // kMaxAlloc/es avoids overflowing len*es.
  uint64_t es = std::max<uint64_t>(1, elem->goSize);
  if (len < 0 || static_cast<uint64_t>(len) > kMaxAlloc / es) return t->PanicRuntime("makeslice: len out of range");
  if (cap < len || static_cast<uint64_t>(cap) > kMaxAlloc / es) return t->PanicRuntime("makeslice: cap out of range");
  Object* o = t->heap.NewData(elem, static_cast<uint64_t>(cap));
  // A slice value is four slots: data, length, capacity and owning object.
  Slot r[4];
  r[0].p = o->bytes();
  r[1].i = len;
  r[2].i = cap;
  r[3].p = o;
  SetSlice(&S(ip->a), r);
  return ip + 1;
}

const Instr* SliceLoad(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  const Slot* s = &S(ip->b);
  int64_t i = S(e->slot).i;
  // The unsigned cast turns a negative index into a huge one, so one comparison catches both
  // cases, and `BoundsIndex` tells them apart.
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  LoadInto(e->type, &S(ip->a), ElemPtr(s, static_cast<uint64_t>(i), e->type));
  return ip + 1;
}

const Instr* SliceStore(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  const Slot* s = &S(ip->a);
  int64_t i = S(ip->b).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  StoreElem(e->type, ElemPtr(s, static_cast<uint64_t>(i), e->type), &S(e->slot));
  return ip + 1;
}

const Instr* SliceLoadW(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->b);
  int64_t i = S(ip->c).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  // The element is read whole, one slot per element.
  S(ip->a) = static_cast<const Slot*>(s[0].cp)[i];
  return ip + 1;
}

const Instr* SliceStoreW(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->a);
  int64_t i = S(ip->b).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  static_cast<Slot*>(s[0].p)[i] = S(ip->c);
  return ip + 1;
}

const Instr* SliceLoadU8(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->b);
  int64_t i = S(ip->c).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  // uint8 elements are packed one per byte and loaded zero-extended.
  S(ip->a).u = static_cast<const uint8_t*>(s[0].cp)[i];
  return ip + 1;
}

const Instr* SliceStoreU8(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->a);
  int64_t i = S(ip->b).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  // Only the low byte is stored, which serves int8 as well.
  static_cast<uint8_t*>(s[0].p)[i] = static_cast<uint8_t>(S(ip->c).u);
  return ip + 1;
}

const Instr* SliceElemAddr(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  const Slot* s = &S(ip->b);
  int64_t i = S(e->slot).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  // The result holds the backing array's object, which keeps the element alive.
  SetPtr(&S(ip->a), ElemPtr(s, static_cast<uint64_t>(i), e->type), static_cast<Object*>(s[3].p));
  return ip + 1;
}

namespace {
// Cuts [lo:hi:max] out of storage at `data` with capacity `cap` owned by
// `obj`; `isSlice` picks gc's "capacity" or "length" wording.
const Instr* Cut(Task* t, const Instr* ip, const SliceArg* a, uint8_t* data, uint64_t len, uint64_t cap, Object* obj,
                 const TypeDesc* elem, bool isSlice) {
  // A missing lo defaults to 0, a missing hi to the length, and a missing max to the capacity.
  int64_t lo = a->lo < 0 ? 0 : S(a->lo).i;
  int64_t hi = a->hi < 0 ? static_cast<int64_t>(len) : S(a->hi).i;
  int64_t max = static_cast<int64_t>(cap);
  if (a->max >= 0) {
    max = S(a->max).i;
    // Checks run max first, then hi, then lo, and the first failure picks the message.
    if (max < 0 || static_cast<uint64_t>(max) > cap)
      return BoundsSlice(t, isSlice ? Bounds::Slice3Acap : Bounds::Slice3Alen, max, cap);
    if (hi < 0 || hi > max) return BoundsSlice(t, Bounds::Slice3B, hi, static_cast<uint64_t>(max));
    if (lo < 0 || lo > hi) return BoundsSlice(t, Bounds::Slice3C, lo, static_cast<uint64_t>(hi));
  } else {
    // hi is checked against the capacity, not the length. A slice with length 3 and capacity 5
    // allows s[1:4], giving length 3 and capacity 4.
    if (hi < 0 || static_cast<uint64_t>(hi) > cap)
      return BoundsSlice(t, isSlice ? Bounds::SliceAcap : Bounds::SliceAlen, hi, cap);
    if (lo < 0 || lo > hi) return BoundsSlice(t, Bounds::SliceB, lo, static_cast<uint64_t>(hi));
  }
  Slot r[4];
  // A nil data pointer stays nil instead of being offset.
  r[0].p = data == nullptr ? nullptr : data + static_cast<uint64_t>(lo) * elem->ElemBytes();
  r[1].i = hi - lo;
  r[2].i = max - lo;
  r[3].p = obj;
  // The result takes its own reference to the backing object.
  Retain(obj);
  SetSlice(&S(ip->a), r);
  return ip + 1;
}
}  // namespace

const Instr* SliceExpr(Task* t, const Instr* ip) {
  const SliceArg* a = Aux<SliceArg>(ip);
  const Slot* s = &S(ip->b);
  const TypeDesc* elem = a->elem;
  return Cut(t, ip, a, static_cast<uint8_t*>(s[0].p), s[1].u, s[2].u, static_cast<Object*>(s[3].p), elem, true);
}

const Instr* ArraySliceExpr(Task* t, const Instr* ip) {
  const SliceArg* a = Aux<SliceArg>(ip);
  const Slot* p = &S(ip->b);
  // Operand b is a pointer to an array: an address slot and an owner slot.
  if (p[0].p == nullptr) return t->PanicNil();
  // An array's length and capacity are both its static length from aux.
  return Cut(t, ip, a, static_cast<uint8_t*>(p[0].p), a->len, a->len, static_cast<Object*>(p[1].p), a->elem, false);
}

namespace {
// Makes room for `extra` more elements in slice `s`, moving it to a new
// backing array when its capacity is short.
void Grow(Task* t, Slot* s, const TypeDesc* elem, uint64_t extra) {
  uint64_t len = s[1].u, cap = s[2].u;
  // When the length fits within the capacity, the slice is left as it is.
  if (len + extra <= cap) return;
  uint64_t ncap = GrowCap(cap, len + extra, elem->goSize);
  Object* o = t->heap.NewDataFor(elem, ncap, len);
  auto* old = static_cast<Object*>(s[3].p);
  if (len > 0) {
    std::memcpy(o->bytes(), s[0].p, len * elem->ElemBytes());
    // A bitwise copy duplicates each reference, so either the old copies are given up or the new
    // copies are retained.
    if (!elem->refs.empty()) {
      if (old != nullptr && old->refs == 1) {
        // Only this slice holds the old array: its elements move (the old
        // array, about to go, keeps nothing of them).
        std::memset(s[0].p, 0, len * elem->ElemBytes());
      } else {
        // Other holders of the old array keep its elements, so each copy needs a reference of its
        // own.
        for (uint64_t i = 0; i < len; ++i) RetainValue(elem, o->slots() + i * elem->slots);
      }
    }
  }
  // Release is done only after the copy, because the old array's bytes are read above.
  Release(old);
  s[0].p = o->bytes();
  s[2].u = ncap;
  s[3].p = o;
}
}  // namespace

const Instr* Append1(Task* t, const Instr* ip) {
  const TypeDesc* elem = Aux<TypeDesc>(ip);
  Slot* s = &S(ip->a);
  const Slot* v = &S(ip->b);
  // A full slice must move to a new array before it can take one more element.
  if (s[1].u == s[2].u) {
    // The value may live in the old backing array (append(s, s[0])):
    // retain it across the move.
    Slot small[16];
    std::vector<Slot> big;
    Slot* tmp = small;
    if (elem->slots > 16) {
      big.resize(elem->slots);
      tmp = big.data();
    }
    std::memcpy(tmp, v, size_t{elem->slots} * 8);
    RetainValue(elem, tmp);
    Grow(t, s, elem, 1);
    StoreElem(elem, ElemPtr(s, s[1].u, elem), tmp);
    // Drops the extra reference that `tmp` took before the move.
    ReleaseValue(elem, tmp);
  } else if (elem->slots == 2 && elem->refs.size() == 1 && elem->refs[0].kind == RefKind::Obj &&
             elem->refs[0].offset == 1) {
    // A pointer (or a map, a channel, a func): one slot of address and one
    // of owner.
    Slot* d = static_cast<Slot*>(s[0].p) + 2 * s[1].u;
    auto* old = static_cast<Object*>(d[1].p);
    Retain(static_cast<Object*>(v[1].p));
    d[0] = v[0];
    d[1] = v[1];
    Release(old);
  } else {
    StoreElem(elem, ElemPtr(s, s[1].u, elem), v);
  }
  s[1].u += 1;
  return ip + 1;
}

namespace {
const Instr* AppendRaw(Task* t, const Instr* ip, const TypeDesc* elem, const uint8_t* src, uint64_t n, Object* srcObj) {
  Slot* s = &S(ip->a);
  // Appending nothing neither grows the slice nor touches it.
  if (n == 0) return ip + 1;
  Retain(srcObj);  // the source may be this slice's own backing array
  Grow(t, s, elem, n);
  uint8_t* dst = ElemPtr(s, s[1].u, elem);
  if (elem->refs.empty()) {
    // `memmove` is used because the source may be this slice's own array and may overlap the
    // destination.
    std::memmove(dst, src, n * elem->ElemBytes());
  } else {
    for (uint64_t i = 0; i < n; ++i)
      StoreElem(elem, dst + i * elem->ElemBytes(), reinterpret_cast<const Slot*>(src + i * elem->ElemBytes()));
  }
  s[1].u += n;
  Release(srcObj);
  return ip + 1;
}
}  // namespace

const Instr* AppendSlice(Task* t, const Instr* ip) {
  const Slot* o = &S(ip->b);
  return AppendRaw(t, ip, Aux<TypeDesc>(ip), static_cast<const uint8_t*>(o[0].cp), o[1].u,
                   static_cast<Object*>(o[3].p));
}

const Instr* AppendStr(Task* t, const Instr* ip) {
  const Slot* o = &S(ip->b);
  // A string is three slots: data, length and owning object. Its bytes append as uint8 elements.
  return AppendRaw(t, ip, t->types.Basic(Kind::Uint8), static_cast<const uint8_t*>(o[0].cp), o[1].u,
                   static_cast<Object*>(o[2].p));
}

const Instr* CopySlice(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  const Slot* d = &S(ip->b);
  const Slot* s = &S(e->slot);
  // A string source copies bytes; otherwise the element type comes from the slice type.
  const TypeDesc* elem = e->type->kind == Kind::String ? t->types.Basic(Kind::Uint8) : e->type->elem;
  uint64_t n = std::min(d[1].u, s[1].u);
  if (n > 0) {
    uint64_t bytes = n * elem->ElemBytes();
    // All sources are retained before any destination is released. When the ranges overlap, a
    // destination being released may hold the last reference to an object that a source element
    // also holds.
    if (!elem->refs.empty()) {
      for (uint64_t i = 0; i < n; ++i) RetainValue(elem, static_cast<const Slot*>(s[0].cp) + i * elem->slots);
      for (uint64_t i = 0; i < n; ++i) ReleaseValue(elem, static_cast<Slot*>(d[0].p) + i * elem->slots);
    }
    std::memmove(d[0].p, s[0].cp, bytes);
  }
  // The result is the number of elements copied, min(len(dst), len(src)).
  S(ip->a).u = n;
  return ip + 1;
}

// ---- arrays and pointers ----

const Instr* ArrayLoad(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  int64_t i = S(e->slot).i;
  if (static_cast<uint64_t>(i) >= e->len) return BoundsIndex(t, i, e->len);
  // The array's elements lie in frame slots from b, laid out at `ElemBytes` apart.
  auto* base = reinterpret_cast<const uint8_t*>(&S(ip->b));
  LoadInto(e->type, &S(ip->a), base + static_cast<uint64_t>(i) * e->type->ElemBytes());
  return ip + 1;
}

const Instr* ArrayStore(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  int64_t i = S(e->slot).i;
  if (static_cast<uint64_t>(i) >= e->len) return BoundsIndex(t, i, e->len);
  auto* base = reinterpret_cast<uint8_t*>(&S(ip->a));
  StoreElem(e->type, base + static_cast<uint64_t>(i) * e->type->ElemBytes(), &S(ip->b));
  return ip + 1;
}

const Instr* ArrayElemAddr(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  int64_t i = S(e->slot).i;
  if (static_cast<uint64_t>(i) >= e->len) return BoundsIndex(t, i, e->len);
  SetPtr(&S(ip->a), static_cast<uint8_t*>(p[0].p) + static_cast<uint64_t>(i) * e->type->ElemBytes(),
         static_cast<Object*>(p[1].p));
  return ip + 1;
}

const Instr* New(Task* t, const Instr* ip) {
  Object* o = t->heap.NewData(Aux<TypeDesc>(ip), 1);
  Slot* d = &S(ip->a);
  // The old pointer's owner is released, and the new object's reference passes to a.
  Release(static_cast<Object*>(d[1].p));
  d[0].p = o->bytes();
  d[1].p = o;
  return ip + 1;
}

const Instr* NewMove(Task* t, const Instr* ip) {
  const TypeDesc* ty = Aux<TypeDesc>(ip);
  // The value's references move with its slots.
  Slot* v = &S(ip->b);
  Object* o = t->heap.NewDataFrom(ty, v);
  // The temporary is zeroed so its slots no longer claim the references that moved.
  std::memset(v, 0, size_t{ty->slots} * 8);
  Slot* d = &S(ip->a);
  Release(static_cast<Object*>(d[1].p));
  d[0].p = o->bytes();
  d[1].p = o;
  return ip + 1;
}

const Instr* Load(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  LoadInto(Aux<TypeDesc>(ip), &S(ip->a), static_cast<const uint8_t*>(p[0].cp));
  return ip + 1;
}

const Instr* Store(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->a);
  if (p[0].p == nullptr) return t->PanicNil();
  const TypeDesc* ty = Aux<TypeDesc>(ip);
  // An int8 pointer may reach a packed byte or an int8 with a slot of its
  // own, which keeps the whole slot sign-extended.
  if (ty->kind == Kind::Int8 && t->prog.PointsAtInt8Slot(p)) {
    *static_cast<Slot*>(p[0].p) = S(ip->b);
    return ip + 1;
  }
  // `StoreElem` writes the value in its packed in-memory form.
  StoreElem(ty, static_cast<uint8_t*>(p[0].p), &S(ip->b));
  return ip + 1;
}

const Instr* LoadW(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  // One whole slot is copied, with no reference to manage.
  S(ip->a) = *static_cast<const Slot*>(p[0].cp);
  return ip + 1;
}

const Instr* StoreW(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->a);
  if (p[0].p == nullptr) return t->PanicNil();
  *static_cast<Slot*>(p[0].p) = S(ip->b);
  return ip + 1;
}

const Instr* FieldAddr(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  // Offset c counts slots from the pointed-to address. The result keeps the same owner.
  SetPtr(&S(ip->a), static_cast<Slot*>(p[0].p) + ip->c, static_cast<Object*>(p[1].p));
  return ip + 1;
}

const Instr* LoadField(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  LoadInto(e->type, &S(ip->a), reinterpret_cast<const uint8_t*>(static_cast<const Slot*>(p[0].cp) + e->slot));
  return ip + 1;
}

namespace {
// Load, LoadField and SliceLoad of the usual one-reference values (see
// Specialize): N slots with an object reference at slot K, or K < 0 for an
// interface. The new reference is taken before the old one goes, which may
// own the source.
template <int N, int K>
inline void LoadOwned(Slot* d, const Slot* from) {
  Object* old;
  if constexpr (K < 0) {
    // An interface is a type word and a data word, and the data word is an object only when the
    // dynamic type is not stored inline.
    auto* nt = static_cast<const TypeDesc*>(from[0].cp);
    if (nt != nullptr && nt->ifaceRep != IfaceRep::Inline) Retain(static_cast<Object*>(from[1].p));
    auto* ot = static_cast<const TypeDesc*>(d[0].cp);
    old = ot != nullptr && ot->ifaceRep != IfaceRep::Inline ? static_cast<Object*>(d[1].p) : nullptr;
  } else {
    Retain(static_cast<Object*>(from[K].p));
    old = static_cast<Object*>(d[K].p);
  }
  for (int j = 0; j < N; ++j) d[j] = from[j];
  // The old reference is released only after all N slots are copied, because it may own `from`.
  Release(old);
}
template <int N, int K>
const Instr* LoadOf(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  LoadOwned<N, K>(&S(ip->a), static_cast<const Slot*>(p[0].cp));
  return ip + 1;
}
template <int N, int K>
const Instr* LoadFieldOf(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  LoadOwned<N, K>(&S(ip->a), static_cast<const Slot*>(p[0].cp) + Aux<ElemArg>(ip)->slot);
  return ip + 1;
}
template <int N, int K>
const Instr* SliceLoadOf(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->b);
  int64_t i = S(Aux<ElemArg>(ip)->slot).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  LoadOwned<N, K>(&S(ip->a), static_cast<const Slot*>(s[0].cp) + i * N);
  return ip + 1;
}
// SliceLoad of one-slot elements without references (ints, floats, ...).
const Instr* SliceLoadScalar(Task* t, const Instr* ip) {
  const Slot* s = &S(ip->b);
  int64_t i = S(Aux<ElemArg>(ip)->slot).i;
  if (static_cast<uint64_t>(i) >= s[1].u) return BoundsIndex(t, i, s[1].u);
  S(ip->a) = static_cast<const Slot*>(s[0].cp)[i];
  return ip + 1;
}
// LoadField of a field of N slots without references (not a byte kind):
// a time's two words, a number.
template <int N>
const Instr* LoadFieldPlain(Task* t, const Instr* ip) {
  const Slot* p = &S(ip->b);
  if (p[0].p == nullptr) return t->PanicNil();
  const Slot* from = static_cast<const Slot*>(p[0].cp) + Aux<ElemArg>(ip)->slot;
  Slot* d = &S(ip->a);
  for (int j = 0; j < N; ++j) d[j] = from[j];
  return ip + 1;
}
template <int N, int K>
Handler LoadFor(Handler h) {
  // Any handler other than Load or LoadField is taken to be SliceLoad.
  if (h == Load) return LoadOf<N, K>;
  if (h == LoadField) return LoadFieldOf<N, K>;
  return SliceLoadOf<N, K>;
}
}  // namespace

// Returns a faster handler for h and ty, or h itself when none applies. A slice (4 slots, owner at
// 3) gets LoadFor<4, 3>, a string (3 slots, owner at 2) gets <3, 2>, a pointer gets <2, 1>, and a
// map (one slot) gets <1, 0>.
Handler LoadHandlerFor(Handler h, const TypeDesc* ty) {
  if (h == SliceLoad && ty->refs.empty() && ty->slots == 1 && !IsByteKind(ty->kind)) return SliceLoadScalar;
  if (h == LoadField && ty->refs.empty() && !IsByteKind(ty->kind)) {
    if (ty->slots == 1) return LoadFieldPlain<1>;
    if (ty->slots == 2) return LoadFieldPlain<2>;
  }
  if (ty->refs.size() != 1) return h;
  const RefSlot r = ty->refs[0];
  if (r.kind == RefKind::IfaceData) return ty->slots == 2 && r.offset == 1 ? LoadFor<2, -1>(h) : h;
  if (ty->slots == 1 && r.offset == 0) return LoadFor<1, 0>(h);
  if (ty->slots == 2 && r.offset == 1) return LoadFor<2, 1>(h);
  if (ty->slots == 3 && r.offset == 2) return LoadFor<3, 2>(h);
  if (ty->slots == 4 && r.offset == 3) return LoadFor<4, 3>(h);
  return h;
}

const Instr* GlobalAddr(Task* t, const Instr* ip) {
  // A global has no owning object, so the pointer's owner slot is null.
  SetPtr(&S(ip->a), const_cast<Slot*>(Aux<Slot>(ip)), nullptr);
  return ip + 1;
}

const Instr* NilCheck(Task* t, const Instr* ip) {
  if (S(ip->a).p == nullptr) return t->PanicNil();
  return ip + 1;
}

const Instr* ValueEqual(Task* t, const Instr* ip) {
  const ElemArg* e = Aux<ElemArg>(ip);
  const TypeDesc* bad = nullptr;
  // `equal` reports an uncomparable dynamic type through `bad`, and that becomes a panic.
  bool eq = e->type->equal(e->type, &S(ip->b), &S(e->slot), &bad);
  if (bad != nullptr) return t->PanicUncomparable(bad, false);
  S(ip->a).u = eq;
  return ip + 1;
}

// ---- maps ----

namespace {
// A map instruction trusts the map it is given to hold the key and value
// types of the map type it names (mt; null when it names none).
inline void TrustMap([[maybe_unused]] const Object* o, [[maybe_unused]] const TypeDesc* mt,
                     [[maybe_unused]] const char* instr) {
  // The checks are that the object is a map and that its key and value types match the
  // instruction's map type. `MapDelete` passes a null type when its c is 0, which skips the type
  // check.
  GOINTERP_TRUST(o == nullptr || o->okind == ObjKind::Map, instr);
  GOINTERP_TRUST(
      o == nullptr || mt == nullptr ||
          (MapOf(const_cast<Object*>(o))->KeyType() == mt->key && MapOf(const_cast<Object*>(o))->ValType() == mt->elem),
      instr);
}
}  // namespace

const Instr* MakeMap(Task* t, const Instr* ip) {
  const TypeDesc* mt = Aux<TypeDesc>(ip);
  Object* o = NewMap(t->heap, mt->key, mt->elem);
  Slot* d = &S(ip->a);
  // A map value is a single slot holding its object.
  Release(static_cast<Object*>(d->p));
  d->p = o;
  return ip + 1;
}

const Instr* MapLoad(Task* t, const Instr* ip) {
  const MapArg* m = Aux<MapArg>(ip);
  auto* o = static_cast<Object*>(S(ip->b).p);
  TrustMap(o, m->type, "MapLoad");
  const TypeDesc* vt = m->type->elem;
  Slot* found = nullptr;
  // A nil map reads as absent, giving the zero value and ok false.
  if (o != nullptr) {
    const TypeDesc* bad = nullptr;
    found = MapOf(o)->Find(&S(m->slot), &bad);
    if (bad != nullptr) return t->PanicUncomparable(bad, true);
  }
  // Values of one slot with no references are written directly, so reading a missing key yields 0.
  if (vt->slots == 1 && vt->refs.empty()) {  // bools, numbers: the slot or zero
    S(ip->a).u = found != nullptr ? found->u : 0;
  } else if (found != nullptr) {
    CopyValue(vt, &S(ip->a), found);
  } else {
    ClearValue(vt, &S(ip->a));
  }
  if (m->ok >= 0) S(m->ok).u = found != nullptr;
  return ip + 1;
}

const Instr* MapStore(Task* t, const Instr* ip) {
  const MapArg* m = Aux<MapArg>(ip);
  auto* o = static_cast<Object*>(S(ip->a).p);
  TrustMap(o, m->type, "MapStore");
  if (o == nullptr) return t->PanicPlain("assignment to entry in nil map");
  const TypeDesc* bad = nullptr;
  // `Insert` returns the value slots, which are zero for a new key. They are used at once, before
  // any other insert can move them.
  Slot* v = MapOf(o)->Insert(&S(ip->b), &bad);
  if (bad != nullptr) return t->PanicUncomparable(bad, true);
  CopyValue(m->type->elem, v, &S(m->slot));
  return ip + 1;
}

const Instr* MapRef(Task* t, const Instr* ip) {
  const MapArg* m = Aux<MapArg>(ip);
  auto* o = static_cast<Object*>(S(ip->b).p);
  TrustMap(o, m->type, "MapRef");
  if (o == nullptr) return t->PanicPlain("assignment to entry in nil map");
  const TypeDesc* bad = nullptr;
  Slot* v = MapOf(o)->Insert(&S(m->slot), &bad);
  if (bad != nullptr) return t->PanicUncomparable(bad, true);
  // The pointer's owner is the map object, and its address is inside the map's entry array.
  SetPtr(&S(ip->a), v, o);
  return ip + 1;
}

const Instr* MapDelete(Task* t, const Instr* ip) {
  auto* o = static_cast<Object*>(S(ip->a).p);
  TrustMap(o, ip->c != 0 ? Aux<TypeDesc>(ip) : nullptr, "MapDelete");
  // Deleting from a nil map does nothing.
  if (o == nullptr) return ip + 1;
  const TypeDesc* bad = nullptr;
  MapOf(o)->Delete(&S(ip->b), &bad);
  if (bad != nullptr) return t->PanicUncomparable(bad, true);
  return ip + 1;
}

const Instr* MapLen(Task* t, const Instr* ip) {
  auto* o = static_cast<Object*>(S(ip->b).p);
  S(ip->a).u = o == nullptr ? 0 : MapOf(o)->Len();
  return ip + 1;
}

const Instr* MapIterInit(Task* t, const Instr* ip) {
  auto* m = static_cast<Object*>(S(ip->b).p);
  Slot* d = &S(ip->a);
  Release(static_cast<Object*>(d->p));
  // A nil map gets a null iterator, and `MapIterNext` then ends the loop at once.
  d->p = m == nullptr ? nullptr : NewMapIter(t->heap, m);
  return ip + 1;
}

const Instr* MapIterNext(Task* t, const Instr* ip) {
  const IterArg* a = Aux<IterArg>(ip);
  auto* it = static_cast<Object*>(S(ip->a).p);
  size_t pos;
  // The jump target is ip + b, so b is an offset from this instruction.
  if (it == nullptr || !MapIterOf(it)->Next(&pos)) return ip + ip->b;
  Map* m = MapIterOf(it)->map();
  GOINTERP_TRUST(m->KeyType() == a->type->key && m->ValType() == a->type->elem, "MapIterNext");
  if (a->key >= 0) CopyValue(a->type->key, &S(a->key), m->KeyAt(pos));
  if (a->val >= 0) CopyValue(a->type->elem, &S(a->val), m->ValAt(pos));
  return ip + 1;
}

// ---- interfaces ----

namespace {
void SetIface(Slot* d, const TypeDesc* ty, Slot data) {
  const TypeDesc* old = DynType(d, "interface store (MakeIface, AssertIface)");
  // The new data word is not retained here. The caller must already hold its reference, as
  // `AssertIface` does.
  if (old != nullptr && old->ifaceRep != IfaceRep::Inline) Release(static_cast<Object*>(d[1].p));
  d[0].cp = ty;
  d[1] = data;
}

// The first method of `iface` that `ty` lacks, or null when it has them all.
const Method* Missing(const TypeDesc* ty, const TypeDesc* iface) {
  for (const Method& m : iface->imethods) {
    const Method* have = ty->FindMethod(m.name);
    // Methods match by name, and their types are compared only when both sides give one.
    if (have == nullptr || (m.type != nullptr && have->type != nullptr && have->type != m.type)) return &m;
  }
  return nullptr;
}
}  // namespace

const Instr* MakeIface(Task* t, const Instr* ip) {
  const TypeDesc* ty = Aux<TypeDesc>(ip);
  Slot data = IfaceData(t->heap, ty, &S(ip->b));
  SetIface(&S(ip->a), ty, data);
  return ip + 1;
}

const Instr* AssertType(Task* t, const Instr* ip) {
  const AssertArg* a = Aux<AssertArg>(ip);
  const Slot* v = &S(ip->b);
  const TypeDesc* have = DynType(v, "AssertType");
  Slot* d = &S(ip->a);
  // The match is by identical `TypeDesc` pointer. The data word is then turned into the concrete
  // value in d.
  if (have == a->want) {
    Slot data = v[1];
    ReleaseValue(a->want, d);
    IfaceValue(a->want, data, d);
    if (a->ok >= 0) S(a->ok).u = 1;
    return ip + 1;
  }
  if (a->ok < 0) return t->PanicAssert(a->iface, have, a->want, "");
  // A failed comma-ok assertion leaves the zero value and false.
  ClearValue(a->want, d);
  S(a->ok).u = 0;
  return ip + 1;
}

const Instr* AssertIface(Task* t, const Instr* ip) {
  const AssertArg* a = Aux<AssertArg>(ip);
  const Slot* v = &S(ip->b);
  const TypeDesc* have = DynType(v, "AssertIface");
  const Method* miss = nullptr;
  // `lastOk` remembers the last dynamic type that passed, so a repeat skips the method search. A
  // nil interface never passes.
  if (have != nullptr && have != a->lastOk) {
    miss = Missing(have, a->want);
    if (miss == nullptr) a->lastOk = have;
  }
  if (have != nullptr && miss == nullptr) {
    Slot data = v[1];
    if (have->ifaceRep != IfaceRep::Inline) Retain(static_cast<Object*>(data.p));
    SetIface(&S(ip->a), have, data);
    if (a->ok >= 0) S(a->ok).u = 1;
    return ip + 1;
  }
  // A nil operand panics with an empty missing-method name.
  if (a->ok < 0) return t->PanicAssert(nullptr, have, a->want, miss == nullptr ? "" : miss->name);
  // A failed comma-ok assertion gives a nil interface.
  SetIface(&S(ip->a), nullptr, Slot{});
  S(a->ok).u = 0;
  return ip + 1;
}

const Instr* Unbox(Task* t, const Instr* ip) {
  auto* box = static_cast<Object*>(S(ip->b).p);
  LoadInto(Aux<TypeDesc>(ip), &S(ip->a), box->bytes());
  return ip + 1;
}

const Instr* TypeIs(Task* t, const Instr* ip) {
  // c holds the `TypeDesc` pointer itself, compared with the type word. A c of 0 tests for a nil
  // interface.
  S(ip->a).u = S(ip->b).cp == reinterpret_cast<const void*>(static_cast<intptr_t>(ip->c));
  return ip + 1;
}

const Instr* Implements(Task* t, const Instr* ip) {
  const TypeDesc* have = DynType(&S(ip->b), "Implements");
  // A nil interface implements nothing here.
  S(ip->a).u = have != nullptr && Missing(have, Aux<TypeDesc>(ip)) == nullptr;
  return ip + 1;
}

namespace {
template <bool Eq>
const Instr* IfaceCmp(Task* t, const Instr* ip) {
  const Slot* x = &S(ip->b);
  const Slot* y = &S(ip->c);
  // Both nil compares equal; exactly one nil compares unequal, without reaching `IfaceEqual`.
  if (x[0].cp == nullptr || y[0].cp == nullptr) {
    // A nil interface (err != nil) equals only another nil one.
    const bool e = x[0].cp == y[0].cp;
    S(ip->a).u = Eq ? e : !e;
    return ip + 1;
  }
  const TypeDesc* bad = nullptr;
  bool e = IfaceEqual(x, y, &bad);
  // Equal dynamic types that are not comparable make the comparison panic.
  if (bad != nullptr) return t->PanicUncomparable(bad, false);
  S(ip->a).u = Eq ? e : !e;
  return ip + 1;
}
}  // namespace

Handler IfaceCompare(Cmp c) { return c == Cmp::Eq ? IfaceCmp<true> : IfaceCmp<false>; }

// ---- closures ----

const Instr* MakeClosure(Task* t, const Instr* ip) {
  const ClosureArg* a = Aux<ClosureArg>(ip);
  Object* o = t->heap.NewClosure(a->fn, a->ncap);
  // Captures start at the closure's second slot.
  Slot* caps = o->slots() + 1;
  for (uint32_t i = 0; i < a->ncap; ++i) {
    // The operands are pointers of two slots each starting at b, and each capture is the owner
    // slot b+2i+1, which is the cell object.
    auto* cell = static_cast<Object*>(S(ip->b + 2 * static_cast<int32_t>(i) + 1).p);
    Retain(cell);
    caps[i].p = cell;
  }
  Slot* d = &S(ip->a);
  Release(static_cast<Object*>(d->p));
  d->p = o;
  return ip + 1;
}

const Instr* CapturePtr(Task* t, const Instr* ip) {
  Object* clo = t->ci->closure;
  // Capture b is at closure slot 1+b. The result points at the cell's bytes and is owned by the
  // cell.
  auto* cell = static_cast<Object*>(clo->slots()[1 + ip->b].p);
  SetPtr(&S(ip->a), cell->bytes(), cell);
  return ip + 1;
}

#undef S

}  // namespace gointerp::runtime::op
