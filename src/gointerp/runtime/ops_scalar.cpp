// Moves, jumps, numbers, calls, defer/panic/recover and the print builtins.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <type_traits>

#include "gointerp/runtime/ops.h"
#include "gointerp/runtime/ops_internal.h"

namespace gointerp::runtime::op {

// S(x) is slot x of the running frame, counted from t->base; every handler below reads its
// operands a, b and c through it.
#define S(x) (t->base[(x)])

// ---- moves and constants ----

const Instr* Move(Task* t, const Instr* ip) {
  // A move hands ownership over, so the source is left zero; when a == b, the slot is both source
  // and destination, so it keeps its value.
  if (ip->c == 1) {  // most moves are of one slot (ints, results, arguments)
    Slot v = S(ip->b);
    if (ip->b != ip->a) S(ip->b).u = 0;
    S(ip->a) = v;
    return ip + 1;
  }
  Slot* d = &S(ip->a);
  Slot* src = &S(ip->b);
  const int64_t n = ip->c;
  // Disjoint ranges can be copied and zeroed slot by slot, because zeroing a source slot can never
  // touch a destination slot.
  if (d + n <= src || src + n <= d) {  // apart, as moves into and out of a call area are
    for (int64_t j = 0; j < n; ++j) {
      d[j] = src[j];
      src[j].u = 0;
    }
    return ip + 1;
  }
  // Overlapping ranges, e.g. a=10, b=12, c=4: memmove fills 10..13, then only 14 and 15 are
  // zeroed, since 12 and 13 now hold moved values.
  std::memmove(d, src, static_cast<size_t>(n) * sizeof(Slot));
  // The source gives its references up: zero what the destination does not cover.
  for (int64_t j = 0; j < ip->c; ++j) {
    int64_t at = ip->b + j;
    if (at < ip->a || at >= ip->a + ip->c) S(at).u = 0;
  }
  return ip + 1;
}
namespace {
// Move of a fixed number of slots: through a copy, so that overlapping
// source and destination end as Move leaves them.
template <int N>
const Instr* MoveN(Task* t, const Instr* ip) {
  // Copying into v and zeroing the whole source before writing d makes overlapping slots end up
  // holding the moved values. Outside slots end up zero, as in Move; with a == b nothing is lost.
  Slot* src = &S(ip->b);
  Slot v[N];
  for (int j = 0; j < N; ++j) v[j] = src[j];
  for (int j = 0; j < N; ++j) src[j].u = 0;
  Slot* d = &S(ip->a);
  for (int j = 0; j < N; ++j) d[j] = v[j];
  return ip + 1;
}
}  // namespace

namespace {
// Copies, clears and call-area copies of the usual one-reference values,
// without a look at the type: N slots whose reference is an object at slot
// K (pointers, slices, maps, funcs, channels), or an interface's data word.
template <int N, int K>
const Instr* CopyOwner(Task* t, const Instr* ip) {
  // The new reference is retained before the old one is released, so copying a value onto one that
  // holds the same object cannot drop its count to zero in between.
  Slot* d = &S(ip->a);
  const Slot* s = &S(ip->b);
  Retain(static_cast<Object*>(s[K].p));
  auto* old = static_cast<Object*>(d[K].p);
  for (int j = 0; j < N; ++j) d[j] = s[j];
  Release(old);
  return ip + 1;
}
template <int N, int K>
const Instr* ClearOwner(Task* t, const Instr* ip) {
  // The old reference is read before the slots are zeroed and released only after, so the slot no
  // longer names the object when it is released.
  Slot* d = &S(ip->a);
  auto* old = static_cast<Object*>(d[K].p);
  for (int j = 0; j < N; ++j) d[j].u = 0;
  Release(old);
  return ip + 1;
}
template <int N, int K>
const Instr* CopyInOwner(Task* t, const Instr* ip) {
  // Unlike CopyOwner, whatever the destination held is overwritten without a release, so the
  // destination must own no reference.
  Slot* d = &S(ip->a);
  const Slot* s = &S(ip->b);
  Retain(static_cast<Object*>(s[K].p));
  for (int j = 0; j < N; ++j) d[j] = s[j];
  return ip + 1;
}
// The data word is an object only when the dynamic type is non-null and its representation is not
// Inline; a nil interface or an inline value yields nullptr.
inline Object* IfaceRef(const Slot* v, const char* instr) {
  const TypeDesc* dt = DynType(v, instr);
  return dt != nullptr && dt->ifaceRep != IfaceRep::Inline ? static_cast<Object*>(v[1].p) : nullptr;
}
// Both references are taken before any write, because d's own type word decides whether d's data
// word is an object.
const Instr* CopyIface(Task* t, const Instr* ip) {
  Slot* d = &S(ip->a);
  const Slot* s = &S(ip->b);
  Retain(IfaceRef(s, "Copy (interface)"));
  Object* old = IfaceRef(d, "Copy (interface)");
  d[0] = s[0];
  d[1] = s[1];
  Release(old);
  return ip + 1;
}
const Instr* ClearIface(Task* t, const Instr* ip) {
  Slot* d = &S(ip->a);
  Object* old = IfaceRef(d, "Clear (interface)");
  d[0].u = d[1].u = 0;
  Release(old);
  return ip + 1;
}
const Instr* CopyInIface(Task* t, const Instr* ip) {
  Slot* d = &S(ip->a);
  const Slot* s = &S(ip->b);
  Retain(IfaceRef(s, "CopyIn (interface)"));
  d[0] = s[0];
  d[1] = s[1];
  return ip + 1;
}

// Copy and Clear of values of N slots without references (times,
// numbers): the slots alone.
template <int N>
const Instr* CopyPlain(Task* t, const Instr* ip) {
  // Reading all N slots before writing keeps the result right when source and destination overlap.
  const Slot* src = &S(ip->b);
  Slot v[N];
  for (int j = 0; j < N; ++j) v[j] = src[j];
  Slot* d = &S(ip->a);
  for (int j = 0; j < N; ++j) d[j] = v[j];
  return ip + 1;
}
template <int N>
const Instr* ClearPlain(Task* t, const Instr* ip) {
  Slot* d = &S(ip->a);
  for (int j = 0; j < N; ++j) d[j].u = 0;
  return ip + 1;
}

// Clear of a value holding several object references and no interface
// (a struct of slices and pointers): each released, then every slot zero.
const Instr* ClearObjs(Task* t, const Instr* ip) {
  // Each reference listed in ty->refs is released at its slot offset, then all ty->slots slots, 8
  // bytes each, are zeroed in one memset.
  const auto* ty = Aux<TypeDesc>(ip);
  Slot* v = &S(ip->a);
  for (const RefSlot& r : ty->refs) Release(static_cast<Object*>(v[r.offset].p));
  std::memset(static_cast<void*>(v), 0, size_t{ty->slots} * 8);
  return ip + 1;
}

// The handler of Copy, Clear or CopyIn (`h`) for values of type `ty`.
Handler ForType(Handler h, const TypeDesc* ty) {
  // ClearObjs is used only for Clear when there are at least two references and every one is a
  // plain object. A single-reference type goes on to the shapes below.
  if (h == Clear && ty->refs.size() > 1 &&
      std::all_of(ty->refs.begin(), ty->refs.end(), [](const RefSlot& r) { return r.kind == RefKind::Obj; })) {
    return ClearObjs;
  }
  // Types with no references and 1 to 4 slots get CopyPlain or ClearPlain. Other sizes, and CopyIn
  // of such types, keep the generic handler h.
  if (ty->refs.empty() && (h == Copy || h == Clear)) {
#define VARNETTA_PLAIN_CASE(n) \
  if (ty->slots == (n)) return h == Copy ? CopyPlain<n> : ClearPlain<n>;
    VARNETTA_PLAIN_CASE(1)
    VARNETTA_PLAIN_CASE(2)
    VARNETTA_PLAIN_CASE(3)
    VARNETTA_PLAIN_CASE(4)
#undef VARNETTA_PLAIN_CASE
    return h;
  }
  // From here the type has exactly one reference, e.g. a 3-slot slice whose object is at offset 2,
  // for which Copy maps to CopyOwner<3, 2>.
  if (ty->refs.size() != 1) return h;
  const RefSlot r = ty->refs[0];
  const bool copy = h == Copy, clear = h == Clear;
  if (r.kind == RefKind::IfaceData) {
    // Only the two-slot layout, type word then data word, fits the interface handlers; anything
    // else keeps h.
    if (ty->slots != 2 || r.offset != 1) return h;
    return copy ? CopyIface : clear ? ClearIface : CopyInIface;
  }
#define VARNETTA_OWNER_CASE(n, k) \
  if (ty->slots == (n) && r.offset == (k)) return copy ? CopyOwner<n, k> : clear ? ClearOwner<n, k> : CopyInOwner<n, k>;
  // Each of these shapes puts its one object in the last slot; any other slot count or offset
  // falls back to h.
  VARNETTA_OWNER_CASE(1, 0)
  VARNETTA_OWNER_CASE(2, 1)
  VARNETTA_OWNER_CASE(3, 2)
  VARNETTA_OWNER_CASE(4, 3)
#undef VARNETTA_OWNER_CASE
  return h;
}
}  // namespace

// Rewrites an instruction's handler once, from its slot count or from the type in its aux data, to
// a form that skips the per-run type walk.
void Specialize(Instr& in) {
  if (in.h == Move) {
    if (in.c > 1) in.h = MoveSized(in.c);
  } else if (in.h == Copy || in.h == Clear || in.h == CopyIn) {
    in.h = ForType(in.h, Aux<TypeDesc>(&in));
  } else if (in.h == Load) {
    in.h = LoadHandlerFor(in.h, Aux<TypeDesc>(&in));
  } else if (in.h == LoadField || in.h == SliceLoad) {
    in.h = LoadHandlerFor(in.h, Aux<ElemArg>(&in)->type);
  }
}

// Counts of 2 to 8 get an unrolled MoveN; any other count keeps the general Move.
Handler MoveSized(int64_t n) {
  switch (n) {
    case 2:
      return MoveN<2>;
    case 3:
      return MoveN<3>;
    case 4:
      return MoveN<4>;
    case 5:
      return MoveN<5>;
    case 6:
      return MoveN<6>;
    case 7:
      return MoveN<7>;
    case 8:
      return MoveN<8>;
    default:
      return Move;
  }
}
// A plain copy that leaves the source intact, for values holding no references; FloatConv uses it
// for conversions to float64.
const Instr* Mov1(Task* t, const Instr* ip) {
  S(ip->a) = S(ip->b);
  return ip + 1;
}
// CopyValue gets the type, the destination and the source, and works through the type's layout.
const Instr* Copy(Task* t, const Instr* ip) {
  CopyValue(Aux<TypeDesc>(ip), &S(ip->a), &S(ip->b));
  return ip + 1;
}
// The source's references are retained before the copy. The destination's old contents are not
// released, as in CopyInOwner.
const Instr* CopyIn(Task* t, const Instr* ip) {
  const auto* ty = Aux<TypeDesc>(ip);
  const Slot* s = &S(ip->b);
  RetainValue(ty, s);
  Slot* d = &S(ip->a);
  for (uint32_t i = 0; i < ty->slots; ++i) {
    d[i] = s[i];
    asm("" ::: "memory");  // a loop, not a call to memcpy, for these few slots
  }
  return ip + 1;
}
const Instr* CopyStr(Task* t, const Instr* ip) {
  // A string takes three slots, with its owning object in slot 2; it is retained before the old
  // one is released.
  Slot* d = &S(ip->a);
  const Slot* s = &S(ip->b);
  Retain(static_cast<Object*>(s[2].p));
  Release(static_cast<Object*>(d[2].p));
  d[0] = s[0];
  d[1] = s[1];
  d[2] = s[2];
  return ip + 1;
}
const Instr* Const(Task* t, const Instr* ip) {
  S(ip->a).i = ip->c;
  return ip + 1;
}
const Instr* ConstStr(Task* t, const Instr* ip) {
  Slot* d = &S(ip->a);
  // The old string's object is released first, because StaticString overwrites all of d.
  Release(static_cast<Object*>(d[2].p));
  StaticString(d, *Aux<std::string_view>(ip));
  return ip + 1;
}
const Instr* Clear(Task* t, const Instr* ip) {
  ClearValue(Aux<TypeDesc>(ip), &S(ip->a));
  return ip + 1;
}
const Instr* Not(Task* t, const Instr* ip) {
  // Gives 1 for a zero slot and 0 for any other, whatever its width.
  S(ip->a).u = S(ip->b).u == 0;
  return ip + 1;
}

// ---- jumps ----

const Instr* Jump(Task*, const Instr* ip) { return ip + ip->b; }
// Only backward jumps test the attention flag, so every loop comes to a safepoint. When
// Safepoint() returns false the handler returns nullptr instead of the target.
const Instr* JumpBack(Task* t, const Instr* ip) {
  if (t->attn->load(std::memory_order_relaxed) != 0 && !t->Safepoint()) return nullptr;
  return ip + ip->b;
}
// Any nonzero slot counts as true, and b is the jump offset from this instruction.
const Instr* JumpIfTrue(Task* t, const Instr* ip) { return S(ip->a).u ? ip + ip->b : ip + 1; }
const Instr* JumpIfFalse(Task* t, const Instr* ip) { return S(ip->a).u ? ip + 1 : ip + ip->b; }

// ---- integers ----

namespace {

template <class T>
inline void Put(Slot& s, T v) {
  if constexpr (std::is_signed_v<T>) {
    s.i = static_cast<int64_t>(v);
  } else {
    s.u = static_cast<uint64_t>(v);
  }
}
template <class T>
inline T Get(const Slot& s) {
  return static_cast<T>(s.u);
}

// Computes x O y in type T. Wrapping is done in the unsigned U so it is defined. On a panic it
// stores the handler's next instruction in *fail and returns false.
template <class T, IntOp O>
inline bool Apply(Task* t, T x, uint64_t y, bool ySigned, T* out, const Instr** fail) {
  using U = std::make_unsigned_t<T>;
  constexpr unsigned kBits = sizeof(T) * 8;
  switch (O) {
    case IntOp::Add:
      *out = static_cast<T>(static_cast<U>(x) + static_cast<U>(y));
      return true;
    case IntOp::Sub:
      *out = static_cast<T>(static_cast<U>(x) - static_cast<U>(y));
      return true;
    case IntOp::Mul:
      *out = static_cast<T>(static_cast<uint64_t>(static_cast<U>(x)) * static_cast<uint64_t>(static_cast<U>(y)));
      return true;
    case IntOp::Div:
    case IntOp::Rem: {
      // The divisor is y cut to T, so for int8 a slot of 256 is a divisor of 0 and panics.
      T d = static_cast<T>(y);
      if (d == 0) {
        *fail = t->PanicDivide();
        return false;
      }
      if constexpr (std::is_signed_v<T>) {
        // The -1 case is split out because MIN / -1 overflows in C++. The wrapping negation gives
        // MIN back and the remainder is 0, e.g. int8 -128 / -1 = -128.
        if (d == -1) {
          *out = O == IntOp::Div ? static_cast<T>(static_cast<U>(0) - static_cast<U>(x)) : 0;
          return true;
        }
      }
      *out = O == IntOp::Div ? static_cast<T>(x / d) : static_cast<T>(x % d);
      return true;
    }
    case IntOp::And:
      *out = static_cast<T>(x & static_cast<T>(y));
      return true;
    case IntOp::Or:
      *out = static_cast<T>(x | static_cast<T>(y));
      return true;
    case IntOp::Xor:
      *out = static_cast<T>(x ^ static_cast<T>(y));
      return true;
    case IntOp::AndNot:
      *out = static_cast<T>(x & ~static_cast<T>(y));
      return true;
    case IntOp::Shl:
    case IntOp::Shr: {
      // ySigned comes from the count's kind; only a signed count can be negative and panic, while
      // an unsigned count of any size just shifts everything out.
      if (ySigned && static_cast<int64_t>(y) < 0) {
        *fail = t->PanicRuntime("negative shift amount");
        return false;
      }
      if (O == IntOp::Shl) {
        *out = y >= kBits ? 0 : static_cast<T>(static_cast<U>(x) << y);
      } else if constexpr (std::is_signed_v<T>) {
        *out = y >= kBits ? (x < 0 ? -1 : 0) : static_cast<T>(x >> y);
      } else {
        *out = y >= kBits ? 0 : static_cast<T>(x >> y);
      }
      return true;
    }
  }
  return true;
}

template <class T, IntOp O, bool CountSigned>
const Instr* BinOp(Task* t, const Instr* ip) {
  T r;
  const Instr* fail = nullptr;
  // Operands come from slots b and c. On failure the result slot is left as it was, and the
  // panic's instruction pointer is returned.
  if (!Apply<T, O>(t, Get<T>(S(ip->b)), S(ip->c).u, CountSigned, &r, &fail)) return fail;
  Put<T>(S(ip->a), r);
  return ip + 1;
}
template <class T, IntOp O>
const Instr* BinOpImm(Task* t, const Instr* ip) {
  T r;
  const Instr* fail = nullptr;
  // The immediate is passed as an unsigned count, so a negative immediate shift is not checked for
  // sign.
  if (!Apply<T, O>(t, Get<T>(S(ip->b)), static_cast<uint64_t>(ip->c), false, &r, &fail)) return fail;
  Put<T>(S(ip->a), r);
  return ip + 1;
}
// The hot forms on int/int64 without the generic switch.
const Instr* AddI64(Task* t, const Instr* ip) {
  // Full-width int and int64 need no truncation or extension, and the unsigned add wraps as Go's
  // does.
  S(ip->a).u = S(ip->b).u + S(ip->c).u;
  return ip + 1;
}
const Instr* SubI64(Task* t, const Instr* ip) {
  S(ip->a).u = S(ip->b).u - S(ip->c).u;
  return ip + 1;
}
const Instr* AddImmI64(Task* t, const Instr* ip) {
  S(ip->a).u = S(ip->b).u + static_cast<uint64_t>(ip->c);
  return ip + 1;
}

template <class T>
const Instr* NegOp(Task* t, const Instr* ip) {
  using U = std::make_unsigned_t<T>;
  // Negating through U keeps MIN, e.g. int8 -128 negates to -128, and avoids C++ overflow.
  Put<T>(S(ip->a), static_cast<T>(static_cast<U>(0) - static_cast<U>(Get<T>(S(ip->b)))));
  return ip + 1;
}
template <class T>
const Instr* ComOp(Task* t, const Instr* ip) {
  Put<T>(S(ip->a), static_cast<T>(~Get<T>(S(ip->b))));
  return ip + 1;
}
template <class T>
const Instr* ConvOp(Task* t, const Instr* ip) {
  // Cuts to T and extends again, e.g. 300 to uint8 is 44, and 200 to int8 is -56.
  Put<T>(S(ip->a), static_cast<T>(S(ip->b).u));
  return ip + 1;
}

template <class T, Cmp C>
inline bool Compare(T x, T y) {
  switch (C) {
    case Cmp::Eq:
      return x == y;
    case Cmp::Ne:
      return x != y;
    case Cmp::Lt:
      return x < y;
    case Cmp::Le:
      return x <= y;
    case Cmp::Gt:
      return x > y;
    case Cmp::Ge:
      return x >= y;
  }
  return false;
}
template <class T, Cmp C>
const Instr* CmpOp(Task* t, const Instr* ip) {
  // Every width compares at 64 bits, as int64_t or uint64_t. This is correct only because Put
  // keeps narrow values sign- or zero-extended.
  S(ip->a).u = Compare<T, C>(static_cast<T>(S(ip->b).u), static_cast<T>(S(ip->c).u));
  return ip + 1;
}
template <class T, Cmp C>
const Instr* CmpJumpOp(Task* t, const Instr* ip) {
  // Here a and c are the operands and b the jump offset.
  return Compare<T, C>(static_cast<T>(S(ip->a).u), static_cast<T>(S(ip->c).u)) ? ip + ip->b : ip + 1;
}
template <class T, Cmp C>
const Instr* CmpJumpImmOp(Task* t, const Instr* ip) {
  // The immediate c is compared with slot a in the signedness PickCmp chose.
  return Compare<T, C>(static_cast<T>(S(ip->a).u), static_cast<T>(ip->c)) ? ip + ip->b : ip + 1;
}

template <template <class> class F>
Handler ByKind(Kind k) {
  switch (k) {
    case Kind::Int8:
      return F<int8_t>::h;
    case Kind::Int16:
      return F<int16_t>::h;
    case Kind::Int32:
      return F<int32_t>::h;
    case Kind::Int:
    case Kind::Int64:
      return F<int64_t>::h;
    case Kind::Uint8:
      return F<uint8_t>::h;
    case Kind::Uint16:
      return F<uint16_t>::h;
    case Kind::Uint32:
      return F<uint32_t>::h;
    case Kind::Uint:
    case Kind::Uint64:
    case Kind::Uintptr:
      return F<uint64_t>::h;
    default:
      return nullptr;
  }
}

// Uintptr is unsigned here, and every kind that is not an integer counts as unsigned.
bool Signed(Kind k) {
  return k == Kind::Int || k == Kind::Int8 || k == Kind::Int16 || k == Kind::Int32 || k == Kind::Int64;
}

// BinF and the structs after it wrap one handler per T, so ByKind can pick it by kind while the op
// and the count's sign are fixed.
template <IntOp O, bool CS>
struct BinF {
  template <class T>
  struct F {
    static constexpr Handler h = BinOp<T, O, CS>;
  };
};
template <IntOp O>
struct BinImmF {
  template <class T>
  struct F {
    static constexpr Handler h = BinOpImm<T, O>;
  };
};
template <class T>
struct NegF {
  static constexpr Handler h = NegOp<T>;
};
template <class T>
struct ComF {
  static constexpr Handler h = ComOp<T>;
};
template <class T>
struct ConvF {
  static constexpr Handler h = ConvOp<T>;
};

template <IntOp O>
Handler PickBin(Kind k, bool countSigned) {
  return countSigned ? ByKind<BinF<O, true>::template F>(k) : ByKind<BinF<O, false>::template F>(k);
}

template <Cmp C>
Handler PickCmp(Kind k, int form) {
  bool s = Signed(k);
  switch (form) {
    case 0:
      return s ? CmpOp<int64_t, C> : CmpOp<uint64_t, C>;
    case 1:
      return s ? CmpJumpOp<int64_t, C> : CmpJumpOp<uint64_t, C>;
    default:
      return s ? CmpJumpImmOp<int64_t, C> : CmpJumpImmOp<uint64_t, C>;
  }
}
Handler PickCmpAny(Cmp c, Kind k, int form) {
  switch (c) {
    case Cmp::Eq:
      return PickCmp<Cmp::Eq>(k, form);
    case Cmp::Ne:
      return PickCmp<Cmp::Ne>(k, form);
    case Cmp::Lt:
      return PickCmp<Cmp::Lt>(k, form);
    case Cmp::Le:
      return PickCmp<Cmp::Le>(k, form);
    case Cmp::Gt:
      return PickCmp<Cmp::Gt>(k, form);
    case Cmp::Ge:
      return PickCmp<Cmp::Ge>(k, form);
  }
  return nullptr;
}

}  // namespace

Handler IntBinary(IntOp op, Kind k, Kind countKind) {
  // The count's signedness matters only for shifts, but it is passed for every op so a single
  // template serves all of them.
  bool cs = Signed(countKind);
  // The fast int/int64 Add and Sub do not depend on the count kind, so they are taken before the
  // switch.
  if (k == Kind::Int || k == Kind::Int64) {
    if (op == IntOp::Add) return AddI64;
    if (op == IntOp::Sub) return SubI64;
  }
  switch (op) {
    case IntOp::Add:
      return PickBin<IntOp::Add>(k, cs);
    case IntOp::Sub:
      return PickBin<IntOp::Sub>(k, cs);
    case IntOp::Mul:
      return PickBin<IntOp::Mul>(k, cs);
    case IntOp::Div:
      return PickBin<IntOp::Div>(k, cs);
    case IntOp::Rem:
      return PickBin<IntOp::Rem>(k, cs);
    case IntOp::And:
      return PickBin<IntOp::And>(k, cs);
    case IntOp::Or:
      return PickBin<IntOp::Or>(k, cs);
    case IntOp::Xor:
      return PickBin<IntOp::Xor>(k, cs);
    case IntOp::AndNot:
      return PickBin<IntOp::AndNot>(k, cs);
    case IntOp::Shl:
      return PickBin<IntOp::Shl>(k, cs);
    case IntOp::Shr:
      return PickBin<IntOp::Shr>(k, cs);
  }
  // Reached only for an op outside the enumerated ones; callers get nullptr, as ByKind gives for a
  // kind that is not an integer.
  return nullptr;
}

Handler IntBinaryImm(IntOp op, Kind k) {
  if ((k == Kind::Int || k == Kind::Int64) && op == IntOp::Add) return AddImmI64;
  switch (op) {
    case IntOp::Add:
      return ByKind<BinImmF<IntOp::Add>::template F>(k);
    case IntOp::Sub:
      return ByKind<BinImmF<IntOp::Sub>::template F>(k);
    case IntOp::Mul:
      return ByKind<BinImmF<IntOp::Mul>::template F>(k);
    case IntOp::Div:
      return ByKind<BinImmF<IntOp::Div>::template F>(k);
    case IntOp::Rem:
      return ByKind<BinImmF<IntOp::Rem>::template F>(k);
    case IntOp::And:
      return ByKind<BinImmF<IntOp::And>::template F>(k);
    case IntOp::Or:
      return ByKind<BinImmF<IntOp::Or>::template F>(k);
    case IntOp::Xor:
      return ByKind<BinImmF<IntOp::Xor>::template F>(k);
    case IntOp::AndNot:
      return ByKind<BinImmF<IntOp::AndNot>::template F>(k);
    case IntOp::Shl:
      return ByKind<BinImmF<IntOp::Shl>::template F>(k);
    case IntOp::Shr:
      return ByKind<BinImmF<IntOp::Shr>::template F>(k);
  }
  return nullptr;
}

Handler IntNeg(Kind k) { return ByKind<NegF>(k); }
Handler IntCom(Kind k) { return ByKind<ComF>(k); }
Handler IntConv(Kind to) { return ByKind<ConvF>(to); }
Handler IntCompare(Cmp c, Kind k) { return PickCmpAny(c, k, 0); }
Handler IntCompareJump(Cmp c, Kind k, bool imm) { return PickCmpAny(c, k, imm ? 2 : 1); }

// ---- floats ----

namespace {
template <FloatOp O, bool F32>
const Instr* FBin(Task* t, const Instr* ip) {
  // Operands are held as doubles even for float32. With F32 set, each result is rounded to float
  // precision and stored widened again.
  double x = S(ip->b).f, y = S(ip->c).f, r = 0;
  switch (O) {
    case FloatOp::Add:
      r = x + y;
      break;
    case FloatOp::Sub:
      r = x - y;
      break;
    case FloatOp::Mul:
      r = x * y;
      break;
    case FloatOp::Div:
      r = x / y;
      break;
  }
  if (F32) r = static_cast<float>(r);
  S(ip->a).f = r;
  return ip + 1;
}
const Instr* FNeg(Task* t, const Instr* ip) {
  S(ip->a).f = -S(ip->b).f;
  return ip + 1;
}
template <Cmp C>
const Instr* FCmp(Task* t, const Instr* ip) {
  // With NaN operands every comparison is false except Ne, since x != y holds.
  S(ip->a).u = Compare<double, C>(S(ip->b).f, S(ip->c).f);
  return ip + 1;
}
template <Cmp C>
const Instr* FCmpJump(Task* t, const Instr* ip) {
  return Compare<double, C>(S(ip->a).f, S(ip->c).f) ? ip + ip->b : ip + 1;
}
template <class T>
const Instr* IToF(Task* t, const Instr* ip) {
  // The slot is first read as the source type T, so e.g. int8 bits 0xff convert as -1.
  S(ip->a).f = static_cast<double>(static_cast<T>(S(ip->b).u));
  return ip + 1;
}
template <class T>
const Instr* IToF32(Task* t, const Instr* ip) {
  // Rounds once to float32 and stores the result as a double, as FBin does for float32.
  S(ip->a).f = static_cast<float>(static_cast<T>(S(ip->b).u));
  return ip + 1;
}
// Go leaves out-of-range conversions implementation-defined; this gives
// amd64's results (the "indefinite" integer) without C++ undefined behaviour.
template <class T>
const Instr* FToI(Task* t, const Instr* ip) {
  // Truncation toward zero comes first. NaN fails every range test below and takes the
  // out-of-range branch.
  double f = std::trunc(S(ip->b).f);
  T r;
  if constexpr (std::is_signed_v<T>) {
    if (f >= -9223372036854775808.0 && f < 9223372036854775808.0) {
      // For narrower T the int64 is cut to its low bits, e.g. 3e9 to int32 gives -1294967296.
      r = static_cast<T>(static_cast<int64_t>(f));
    } else {
      r = static_cast<T>(std::numeric_limits<int64_t>::min());
    }
  } else {
    if (f >= 0 && f < 18446744073709551616.0) {
      r = static_cast<T>(static_cast<uint64_t>(f));
    } else if (f < 0 && f >= -9223372036854775808.0) {
      // Negative values within int64 range convert through int64, so -1.5 becomes all ones in T.
      r = static_cast<T>(static_cast<uint64_t>(static_cast<int64_t>(f)));
    } else {
      // For T narrower than 64 bits this value cuts to 0.
      r = static_cast<T>(uint64_t{1} << 63);
    }
  }
  Put<T>(S(ip->a), r);
  return ip + 1;
}
template <class T>
struct IToFF {
  static constexpr Handler h = IToF<T>;
};
template <class T>
struct IToF32F {
  static constexpr Handler h = IToF32<T>;
};
template <class T>
struct FToIF {
  static constexpr Handler h = FToI<T>;
};
const Instr* ToF32(Task* t, const Instr* ip) {
  // Rounds a double to float32 precision while keeping the slot a double.
  S(ip->a).f = static_cast<float>(S(ip->b).f);
  return ip + 1;
}
}  // namespace

Handler FloatBinary(FloatOp op, Kind k) {
  bool f32 = k == Kind::Float32;
  switch (op) {
    case FloatOp::Add:
      return f32 ? FBin<FloatOp::Add, true> : FBin<FloatOp::Add, false>;
    case FloatOp::Sub:
      return f32 ? FBin<FloatOp::Sub, true> : FBin<FloatOp::Sub, false>;
    case FloatOp::Mul:
      return f32 ? FBin<FloatOp::Mul, true> : FBin<FloatOp::Mul, false>;
    case FloatOp::Div:
      return f32 ? FBin<FloatOp::Div, true> : FBin<FloatOp::Div, false>;
  }
  return nullptr;
}
Handler FloatNeg() { return FNeg; }
Handler FloatCompare(Cmp c) {
  switch (c) {
    case Cmp::Eq:
      return FCmp<Cmp::Eq>;
    case Cmp::Ne:
      return FCmp<Cmp::Ne>;
    case Cmp::Lt:
      return FCmp<Cmp::Lt>;
    case Cmp::Le:
      return FCmp<Cmp::Le>;
    case Cmp::Gt:
      return FCmp<Cmp::Gt>;
    case Cmp::Ge:
      return FCmp<Cmp::Ge>;
  }
  return nullptr;
}
Handler FloatCompareJump(Cmp c) {
  switch (c) {
    case Cmp::Eq:
      return FCmpJump<Cmp::Eq>;
    case Cmp::Ne:
      return FCmpJump<Cmp::Ne>;
    case Cmp::Lt:
      return FCmpJump<Cmp::Lt>;
    case Cmp::Le:
      return FCmpJump<Cmp::Le>;
    case Cmp::Gt:
      return FCmpJump<Cmp::Gt>;
    case Cmp::Ge:
      return FCmpJump<Cmp::Ge>;
  }
  return nullptr;
}
Handler IntToFloat(Kind from, Kind to) { return to == Kind::Float32 ? ByKind<IToF32F>(from) : ByKind<IToFF>(from); }
Handler FloatToInt(Kind, Kind to) { return ByKind<FToIF>(to); }
// A float32 slot already holds an exact double, so a conversion to float64 is a plain copy.
Handler FloatConv(Kind to) { return to == Kind::Float32 ? ToF32 : Mov1; }

// ---- complex ----

namespace {
// Go's complex division (runtime complex128div): infinities and NaNs as the
// language defines them.
std::complex<double> GoComplexDiv(std::complex<double> n, std::complex<double> m) {
  double e, f;
  // Scaling by the ratio of the smaller to the larger part of m keeps the intermediate values from
  // overflowing. For (1+2i)/(3+4i): ratio 0.75, denom 6.25, result 0.44+0.08i.
  if (std::abs(m.real()) >= std::abs(m.imag())) {
    double ratio = m.imag() / m.real();
    double denom = m.real() + ratio * m.imag();
    e = (n.real() + n.imag() * ratio) / denom;
    f = (n.imag() - n.real() * ratio) / denom;
  } else {
    double ratio = m.real() / m.imag();
    double denom = m.imag() + ratio * m.real();
    e = (n.real() * ratio + n.imag()) / denom;
    f = (n.imag() * ratio - n.real()) / denom;
  }
  // Recovery runs only when both parts come out NaN. When one part is finite the result is kept.
  if (std::isnan(e) && std::isnan(f)) {
    // Correct final result to infinities and zeros if applicable.
    // Matches C99: ISO/IEC 9899:1999 - G.5.1  Multiplicative operators.
    double a = n.real(), b = n.imag(), c = m.real(), d = m.imag();
    auto inf = [](double x) { return std::isinf(x); };
    auto fin = [](double x) { return std::isfinite(x); };
    if (c == 0 && d == 0 && (!std::isnan(a) || !std::isnan(b))) {
      e = std::copysign(INFINITY, c) * a;
      f = std::copysign(INFINITY, c) * b;
    } else if ((inf(a) || inf(b)) && fin(c) && fin(d)) {
      a = std::copysign(inf(a) ? 1.0 : 0.0, a);
      b = std::copysign(inf(b) ? 1.0 : 0.0, b);
      e = INFINITY * (a * c + b * d);
      f = INFINITY * (b * c - a * d);
    } else if ((inf(c) || inf(d)) && fin(a) && fin(b)) {
      c = std::copysign(inf(c) ? 1.0 : 0.0, c);
      d = std::copysign(inf(d) ? 1.0 : 0.0, d);
      e = 0 * (a * c + b * d);
      f = 0 * (b * c - a * d);
    }
  }
  return {e, f};
}
template <FloatOp O, bool C64>
const Instr* CBin(Task* t, const Instr* ip) {
  const Slot* x = &S(ip->b);
  const Slot* y = &S(ip->c);
  // A complex value takes two slots, real part then imaginary part, in both operands and the
  // result.
  double a = x[0].f, b = x[1].f, c = y[0].f, d = y[1].f, re = 0, im = 0;
  switch (O) {
    case FloatOp::Add:
      re = a + c;
      im = b + d;
      break;
    case FloatOp::Sub:
      re = a - c;
      im = b - d;
      break;
    case FloatOp::Mul:
      // Mul uses the plain formula and gets no NaN recovery, unlike Div.
      re = a * c - b * d;
      im = a * d + b * c;
      break;
    case FloatOp::Div: {
      auto r = GoComplexDiv({a, b}, {c, d});
      re = r.real();
      im = r.imag();
      break;
    }
  }
  // complex64 rounds each part to float32 and keeps it as a double.
  if (C64) {
    re = static_cast<float>(re);
    im = static_cast<float>(im);
  }
  Slot* o = &S(ip->a);
  o[0].f = re;
  o[1].f = im;
  return ip + 1;
}
template <bool Eq>
const Instr* CCmp(Task* t, const Instr* ip) {
  const Slot* x = &S(ip->b);
  const Slot* y = &S(ip->c);
  // Equal only when both parts compare equal, so a NaN in either part makes Eq false and Ne true.
  bool e = x[0].f == y[0].f && x[1].f == y[1].f;
  S(ip->a).u = Eq ? e : !e;
  return ip + 1;
}
}  // namespace

Handler ComplexBinary(FloatOp op, Kind k) {
  bool c64 = k == Kind::Complex64;
  switch (op) {
    case FloatOp::Add:
      return c64 ? CBin<FloatOp::Add, true> : CBin<FloatOp::Add, false>;
    case FloatOp::Sub:
      return c64 ? CBin<FloatOp::Sub, true> : CBin<FloatOp::Sub, false>;
    case FloatOp::Mul:
      return c64 ? CBin<FloatOp::Mul, true> : CBin<FloatOp::Mul, false>;
    case FloatOp::Div:
      return c64 ? CBin<FloatOp::Div, true> : CBin<FloatOp::Div, false>;
  }
  return nullptr;
}
Handler ComplexCompare(Cmp c) { return c == Cmp::Eq ? CCmp<true> : CCmp<false>; }
const Instr* ComplexMake(Task* t, const Instr* ip) {
  // Both inputs are read before any write, so a destination overlapping b or c still gets the
  // right parts.
  double re = S(ip->b).f, im = S(ip->c).f;
  Slot* o = &S(ip->a);
  o[0].f = re;
  o[1].f = im;
  return ip + 1;
}
const Instr* ComplexConv64(Task* t, const Instr* ip) {
  // Both parts are read first, so a destination that overlaps the source is still right.
  double re = S(ip->b).f, im = (&S(ip->b))[1].f;
  Slot* o = &S(ip->a);
  o[0].f = static_cast<float>(re);
  o[1].f = static_cast<float>(im);
  return ip + 1;
}

// ---- calls ----

const Instr* CallDirect(Task* t, const Instr* ip) { return t->Enter(Aux<Func>(ip), t->base + ip->a, ip + 1, nullptr); }

const Instr* CallFunc(Task* t, const Instr* ip) {
  // Slot 0 of the closure object holds its Func; the closure is retained and handed to Enter with
  // the arguments at b.
  auto* clo = static_cast<Object*>(S(ip->a).p);
  if (clo == nullptr) return t->PanicNil();
  Retain(clo);
  return t->Enter(static_cast<const Func*>(clo->slots()[0].cp), t->base + ip->b, ip + 1, clo);
}

const Instr* CallIface(Task* t, const Instr* ip) {
  const CallSite* cs = Aux<CallSite>(ip);
  const Slot* v = &S(ip->a);
  const TypeDesc* dt = DynType(v, "CallIface");
  if (dt == nullptr) return t->PanicNil();
  const Func* fn;
  // A one-entry cache per call site: a repeat of the last dynamic type skips the lookup by method
  // name. A miss updates the cache.
  if (dt == cs->lastType) {
    fn = cs->lastFn;
  } else {
    GOINTERP_TRUST(cs->iface->IsInterface() && cs->method < cs->iface->imethods.size(), "CallIface");
    const Method* m = dt->FindMethod(cs->iface->imethods[cs->method].name);
    // The dynamic type has every method of the static one.
    GOINTERP_TRUST(m != nullptr && m->fn != nullptr, "CallIface");
    if (m == nullptr) return t->PanicNil();  // unreachable for checked programs
    fn = m->fn;
    cs->lastType = dt;
    cs->lastFn = fn;
  }
  // The callee's first slot gets the receiver's data word. An object data word is retained, so the
  // callee owns its own reference.
  Slot* nb = t->base + ip->b;
  nb[0] = v[1];
  if (dt->ifaceRep != IfaceRep::Inline) Retain(static_cast<Object*>(v[1].p));
  return t->Enter(fn, nb, ip + 1, nullptr);
}

const Instr* Return(Task* t, const Instr* ip) {
  return t->Leave(ip, static_cast<uint32_t>(ip->a), static_cast<uint32_t>(ip->b));
}

const Instr* RunDefers(Task* t, const Instr* ip) { return t->RunDefers(ip); }

const Instr* Defer(Task* t, const Instr* ip) {
  auto* clo = static_cast<Object*>(S(ip->a).p);
  // The defer list gets its own reference; the slot keeps the one it held.
  Retain(clo);
  t->PushDefer(clo);
  return ip + 1;
}

const Instr* Panic(Task* t, const Instr* ip) {
  // The interface value is copied, and its data object is retained when not inline, so the panic
  // owns a reference while slot a keeps its own.
  Slot v[2] = {S(ip->a), (&S(ip->a))[1]};
  auto* dt = static_cast<const TypeDesc*>(v[0].cp);
  if (dt != nullptr && dt->ifaceRep != IfaceRep::Inline) Retain(static_cast<Object*>(v[1].p));
  return t->Panic(v);
}

const Instr* Recover(Task* t, const Instr* ip) {
  Slot* d = &S(ip->a);
  Slot v[2];
  t->Recover(v);
  auto* dt = static_cast<const TypeDesc*>(d[0].cp);
  // The old value's data object is released before the recovered value, filled in by t->Recover,
  // overwrites it.
  if (dt != nullptr && dt->ifaceRep != IfaceRep::Inline) Release(static_cast<Object*>(d[1].p));
  d[0] = v[0];
  d[1] = v[1];
  return ip + 1;
}

// ---- print builtins ----

void AppendPrintFloat(std::string& out, double v) {
  if (v != v) {
    out += "NaN";
    return;
  }
  // v + v == v holds only for zero and the infinities, so the sign test leaves only the infinities
  // here.
  if (v + v == v && v > 0) {
    out += "+Inf";
    return;
  }
  if (v + v == v && v < 0) {
    out += "-Inf";
    return;
  }
  constexpr int n = 7;
  char buf[n + 7];
  buf[0] = '+';
  int e = 0;
  if (v == 0) {
    // Zero keeps exponent 0 and all-zero digits, with its sign from signbit, so -0.0 prints as
    // -0.000000e+000.
    if (std::signbit(v)) buf[0] = '-';
  } else {
    if (v < 0) {
      v = -v;
      buf[0] = '-';
    }
    // Normalises v into [1, 10) and counts the power of ten in e.
    while (v >= 10) {
      ++e;
      v /= 10;
    }
    while (v < 1) {
      --e;
      v *= 10;
    }
    // Adds half a unit in the last of the 7 digits kept. A carry to 10, e.g. from 9.9999999,
    // renormalises and raises e.
    double h = 5.0;
    for (int i = 0; i < n; ++i) h /= 10;
    v += h;
    if (v >= 10) {
      ++e;
      v /= 10;
    }
  }
  // Writes the digits from buf[2], then moves the first digit to buf[1] so a point can go in
  // buf[2].
  for (int i = 0; i < n; ++i) {
    int s = static_cast<int>(v);
    buf[i + 2] = static_cast<char>(s + '0');
    v -= s;
    v *= 10;
  }
  buf[1] = buf[2];
  buf[2] = '.';
  buf[n + 2] = 'e';
  buf[n + 3] = '+';
  if (e < 0) {
    e = -e;
    buf[n + 3] = '-';
  }
  buf[n + 4] = static_cast<char>(e / 100 + '0');
  buf[n + 5] = static_cast<char>(e / 10 % 10 + '0');
  buf[n + 6] = static_cast<char>(e % 10 + '0');
  out.append(buf, sizeof buf);
}

namespace {
// Each thread accumulates print output here until a newline or a flush.
thread_local std::string printBuf;

void Hex(std::string& out, uint64_t v) {
  char b[24];
  // Writes lowercase hex with a 0x prefix; 24 bytes hold any 64-bit value.
  std::snprintf(b, sizeof b, "0x%llx", static_cast<unsigned long long>(v));
  out += b;
}
}  // namespace

const Instr* PrintValue(Task* t, const Instr* ip) {
  const TypeDesc* ty = Aux<TypeDesc>(ip);
  const Slot* v = &S(ip->a);
  std::string& o = printBuf;
  switch (ty->kind) {
    case Kind::Bool:
      o += v->u ? "true" : "false";
      break;
    case Kind::Int:
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
      o += std::to_string(v->i);
      break;
    case Kind::Uint:
    case Kind::Uint8:
    case Kind::Uint16:
    case Kind::Uint32:
    case Kind::Uint64:
    case Kind::Uintptr:
      o += std::to_string(v->u);
      break;
    case Kind::Float32:
    case Kind::Float64:
      AppendPrintFloat(o, v->f);
      break;
    case Kind::Complex64:
    case Kind::Complex128:
      // AppendPrintFloat writes its own sign, so the imaginary part follows the real part
      // directly, as in (+1.000000e+000+2.000000e+000i).
      o += '(';
      AppendPrintFloat(o, v[0].f);
      AppendPrintFloat(o, v[1].f);
      o += "i)";
      break;
    case Kind::String:
      o += StrView(v);
      break;
    case Kind::Interface:
      // Prints the type word and the data word as hex, as (0x...,0x...).
      o += '(';
      Hex(o, v[0].u);
      o += ',';
      Hex(o, v[1].u);
      o += ')';
      break;
    case Kind::Slice:
      o += '[';
      // Prints [len/cap] from slots 1 and 2, then the data word from slot 0 in hex.
      o += std::to_string(v[1].u) + "/" + std::to_string(v[2].u);
      o += ']';
      Hex(o, v[0].u);
      break;
    default:
      // Every other kind prints only its first slot, in hex.
      Hex(o, v[0].u);
      break;
  }
  return ip + 1;
}
const Instr* PrintSpace(Task*, const Instr* ip) {
  printBuf += ' ';
  return ip + 1;
}
const Instr* PrintNewline(Task* t, const Instr* ip) {
  printBuf += '\n';
  // A newline always flushes, so each println line reaches prog.print in one call.
  return PrintFlush(t, ip);
}
const Instr* PrintFlush(Task* t, const Instr* ip) {
  // Swapping leaves printBuf empty for the next print before the text goes to prog.print.
  std::string s;
  s.swap(printBuf);
  t->prog.print(s);
  return ip + 1;
}

#undef S

}  // namespace gointerp::runtime::op
