// Package reflect: Types are the runtime's own type descriptors, Values a
// descriptor with the place the value lives and flags (the Go half is
// lib/reflect/reflect.go, built into the library: gofiles.h).
//
// A Value's slots: the descriptor (a *rtype whose address is the
// descriptor's, with no owner), the place (an address and the object that
// owns it, as a pointer's two slots) and the flags. Every Value has a
// place: one made from an interface points into the interface's box, or
// into a cell of its own for a value the interface holds inline; results
// of conversions, calls and map lookups get a cell each. A byte-kind value
// in a backing array (or a box or cell) is one packed byte; an int8 field
// of a struct has its slot to itself (Program::PointsAtInt8Slot tells).
#include "gointerp/lib/reflect.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/runtime/chan.h"
#include "gointerp/runtime/map.h"
#include "gointerp/runtime/ops.h"
#include "gointerp/runtime/sched.h"

namespace gointerp::lib {

namespace {

using runtime::Field;
using runtime::IfaceRep;
using runtime::Kind;
using runtime::Object;
using runtime::TypeDesc;

// The flags of reflect.go.
constexpr uint64_t kFlagAddr = 1, kFlagSticky = 2, kFlagMethod = 4, kFlagMethodExpr = 8, kFlagEmbed = 16;
// The read-only bits. kFlagSticky marks a value reached through an unexported field, and it holds
// for everything below that value. kFlagEmbed marks a value reached through an unexported embedded
// field and covers only that field: FieldOf keeps Addr and Sticky but drops Embed, so an exported
// field under it becomes settable again. IndexOf turns either bit into Sticky.
constexpr uint64_t kFlagRO = kFlagSticky | kFlagEmbed;
// The method index sits in the flag bits above bit 8, and MethodOf reads it as f >> 8. For
// example, f = (3 << 8) | kFlagMethod names entry 3 of Methods(rt).
constexpr int kMethodShift = 8;
// A Value takes five slots, as GetV and PutV use them: 0 is the descriptor, 1 is nil, 2 is the
// address, 3 is the owning object and 4 is the flags. A native's second Value argument therefore
// starts at a + 5.
constexpr uint32_t kValueSlots = 5;

// reflect.Kind of a runtime kind.
uint64_t ReflectKind(Kind k) {
  // Maps the runtime's kinds onto reflect.Kind's numbers, where Bool is 1 and UnsafePointer is 26.
  // A kind that no case names falls through to 0, which is Invalid.
  switch (k) {
    case Kind::Bool:
      return 1;
    case Kind::Int:
      return 2;
    case Kind::Int8:
      return 3;
    case Kind::Int16:
      return 4;
    case Kind::Int32:
      return 5;
    case Kind::Int64:
      return 6;
    case Kind::Uint:
      return 7;
    case Kind::Uint8:
      return 8;
    case Kind::Uint16:
      return 9;
    case Kind::Uint32:
      return 10;
    case Kind::Uint64:
      return 11;
    case Kind::Uintptr:
      return 12;
    case Kind::Float32:
      return 13;
    case Kind::Float64:
      return 14;
    case Kind::Complex64:
      return 15;
    case Kind::Complex128:
      return 16;
    case Kind::Array:
      return 17;
    case Kind::Chan:
      return 18;
    case Kind::Func:
      return 19;
    case Kind::Interface:
      return 20;
    case Kind::Map:
      return 21;
    case Kind::Pointer:
      return 22;
    case Kind::Slice:
      return 23;
    case Kind::String:
      return 24;
    case Kind::Struct:
      return 25;
    case Kind::UnsafePointer:
      return 26;
  }
  return 0;
}

// A Type argument or result is two slots: the descriptor, then a second slot that PutDesc always
// clears, since the *rtype has no owner.
const TypeDesc* Desc(const Slot* s) { return static_cast<const TypeDesc*>(s[0].cp); }
void PutDesc(Slot* r, const TypeDesc* d) {
  r[0].cp = d;
  r[1].p = nullptr;
}

// A directional channel type is a descriptor named "chan<- T" or "<-chan T"
// with no package over the two-way type: unnamed to Go.
bool DirChan(const TypeDesc* t) {
  // Only a named descriptor with an empty package counts here. So a descriptor named "<-chan int"
  // made by ChanOfT qualifies, but a user type whose package is set never does, whatever its name.
  return t->Named() && t->pkg.empty() && (t->name.starts_with("chan<- ") || t->name.starts_with("<-chan "));
}
// Named as Go counts names (the predeclared types too).
bool GoNamed(const TypeDesc* t) {
  // Named descriptors count, except directional channels. An unnamed descriptor counts only for
  // the kinds Go predeclares: bool, the numbers, string and unsafe.Pointer. Any kind ordered after
  // UnsafePointer is never named here.
  if (t->Named()) return !DirChan(t);
  return t->kind <= Kind::UnsafePointer && t->kind != Kind::Pointer && t->kind != Kind::Slice &&
         t->kind != Kind::Array && t->kind != Kind::Struct && t->kind != Kind::Map && t->kind != Kind::Chan &&
         t->kind != Kind::Func && t->kind != Kind::Interface;
}
int ChanDirOf(const TypeDesc* t) {
  // These are reflect's ChanDir numbers: 1 for receive, 2 for send, 3 for both. A "chan<- T"
  // descriptor is send-only, so it gives 2.
  if (DirChan(t)) return t->name.starts_with("chan<- ") ? 2 : 1;
  return 3;
}
const TypeDesc* Under(const TypeDesc* t) { return t->underlying != nullptr ? t->underlying : t; }
// The underlying type as Go counts identity: a directional channel type is
// its own, though it shares the two-way type's layout.
const TypeDesc* GoUnder(const TypeDesc* t) { return DirChan(t) ? t : Under(t); }

bool Exported(std::string_view name) {
  if (name.empty()) return false;
  auto c = static_cast<unsigned char>(name[0]);
  // An ASCII first letter is exported only for A to Z, so "x", "_x" and "1x" are not.
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  // A non-ASCII first letter: an upper-case one is exported.
  int n = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : 2;
  char32_t r = c & (0x3F >> (n - 1));
  for (int i = 1; i < n && i < static_cast<int>(name.size()); ++i)
    r = (r << 6) | (static_cast<unsigned char>(name[i]) & 0x3F);
  return CaseMap(r, 1) == r && CaseMap(r, 0) != r;
}

// The methods reflect shows: the exported ones of a concrete type, all of
// an interface's.
std::vector<const runtime::Method*> Methods(const TypeDesc* t) {
  // For an interface this lists every method of the underlying imethods, exported or not. For a
  // concrete type it lists only the exported methods. The indices that TNumMethod, TMethod,
  // TMethodType and MethodOf use all count in this list.
  std::vector<const runtime::Method*> out;
  if (t->kind == Kind::Interface) {
    for (const auto& m : Under(t)->imethods) out.push_back(&m);
    return out;
  }
  for (const auto& m : t->methods)
    if (Exported(m.name)) out.push_back(&m);
  return out;
}

const runtime::Method* FindIn(const TypeDesc* t, std::string_view name) {
  if (t->kind == Kind::Interface) {
    for (const auto& m : Under(t)->imethods)
      if (m.name == name) return &m;
    return nullptr;
  }
  return t->FindMethod(name);
}

// Every method of iface must be found on t by name. The method types are compared only when both
// are known, so a method with no type descriptor on either side is not rejected. An interface with
// no methods is implemented by every type.
bool Implements(const TypeDesc* t, const TypeDesc* iface) {
  for (const auto& m : Under(iface)->imethods) {
    const runtime::Method* have = FindIn(t, m.name);
    if (have == nullptr) return false;
    if (have->type != nullptr && m.type != nullptr && have->type != m.type) return false;
  }
  return true;
}

// The checks run in Go's order: identity, then an interface target, then two named types (never
// assignable), then a shared underlying type. For example, a named MyInt to int is false because
// int is predeclared and so counts as named. []int to a named S whose underlying type is []int is
// true. chan int to <-chan int reaches the last rule, because the directional type's GoUnder is
// itself.
bool AssignableTo(const TypeDesc* v, const TypeDesc* t) {
  if (v == t) return true;
  if (t->kind == Kind::Interface && Implements(v, t)) return true;
  if (GoNamed(v) && GoNamed(t)) return false;
  if (GoUnder(v) == GoUnder(t)) return true;
  // A two-way channel to a directional one of the same element.
  return v->kind == Kind::Chan && t->kind == Kind::Chan && ChanDirOf(v) == 3 && Under(v)->elem == Under(t)->elem &&
         (!GoNamed(v) || !GoNamed(t));
}

// These rely on the order of Kind. Int through Uintptr is one run that takes in the unsigned
// kinds, and Int through Int64 is the signed run.
bool IsInt(Kind k) { return k >= Kind::Int && k <= Kind::Uintptr; }
bool IsFloat(Kind k) { return k == Kind::Float32 || k == Kind::Float64; }
bool IsComplex(Kind k) { return k == Kind::Complex64 || k == Kind::Complex128; }
bool IsSigned(Kind k) { return k >= Kind::Int && k <= Kind::Int64; }

// Go's conversion rules beyond assignability: between any integer and float kinds, between complex
// kinds, between types of one underlying type, between unnamed pointers whose element types share
// an underlying type, to string from an integer or a []byte or []rune, and from string to those
// slices. A slice converts to a pointer to an array of the same element type. Only Convert checks
// the length.
bool ConvertibleTo(const TypeDesc* v, const TypeDesc* t) {
  if (AssignableTo(v, t)) return true;
  Kind vk = v->kind, tk = t->kind;
  if ((IsInt(vk) || IsFloat(vk)) && (IsInt(tk) || IsFloat(tk))) return true;
  if (IsComplex(vk) && IsComplex(tk)) return true;
  if (GoUnder(v) == GoUnder(t)) return true;
  if (vk == Kind::Pointer && tk == Kind::Pointer && !GoNamed(v) && !GoNamed(t) &&
      Under(Under(v)->elem) == Under(Under(t)->elem))
    return true;
  auto byteOrRuneSlice = [](const TypeDesc* s) {
    return s->kind == Kind::Slice && (Under(s)->elem->kind == Kind::Uint8 || Under(s)->elem->kind == Kind::Int32);
  };
  if (tk == Kind::String && (IsInt(vk) || byteOrRuneSlice(v))) return true;
  if (vk == Kind::String && byteOrRuneSlice(t)) return true;
  if (vk == Kind::Slice && tk == Kind::Pointer && Under(t)->elem->kind == Kind::Array &&
      Under(Under(t)->elem)->elem == Under(v)->elem)
    return true;
  return false;
}

// Go's byte offsets of a struct's fields.
std::vector<uint64_t> GoOffsets(const TypeDesc* s) {
  // These are Go's byte offsets, worked out from goSize and goAlign rather than from the runtime's
  // slot layout. For struct{a int8; b int64; c int16}: a is at 0, b rounds up from 1 to 8, and c
  // lands at 16. A goAlign of 0 counts as 1. Padding after the last field is not part of the
  // result.
  std::vector<uint64_t> out;
  uint64_t off = 0;
  for (const Field& f : Under(s)->fields) {
    uint64_t a = std::max<uint64_t>(1, f.type->goAlign);
    off = (off + a - 1) / a * a;
    out.push_back(off);
    off += f.type->goSize;
  }
  return out;
}

// ---- Type natives ----

void TypeOf(Task*, Slot* a, Slot* r, const void*) { PutDesc(r, Desc(a)); }
// Serves both Align and FieldAlign, so the two always report the same number.
void TAlign(Task*, Slot* a, Slot* r, const void*) { r[0].i = static_cast<int64_t>(Desc(a)->goAlign); }
// A named descriptor gives its own name, except a directional channel, which Go treats as unnamed.
// An unnamed predeclared type gives its String(), such as "int". Unnamed composite types give "".
void TName(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  if (d->Named()) {
    if (DirChan(d)) {
      StaticString(r, "");
    } else {
      SetStr(t, r, d->name);
    }
  } else if (GoNamed(d)) {
    SetStr(t, r, d->String());
  } else {
    StaticString(r, "");
  }
}
// The import path of a named type's package (its name where the path is
// not known).
const std::string& PathOf(const TypeDesc* d) { return d->pkgPath.empty() ? d->pkg : d->pkgPath; }
// Only a named, non-directional type has a package path. Unnamed types and predeclared ones give
// "".
void TPkgPath(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  if (d->Named() && !DirChan(d)) {
    SetStr(t, r, PathOf(d));
  } else {
    StaticString(r, "");
  }
}
void TSize(Task*, Slot* a, Slot* r, const void*) { r[0].u = Desc(a)->goSize; }
void TString(Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, Desc(a)->String()); }
void TKind(Task*, Slot* a, Slot* r, const void*) { r[0].u = ReflectKind(Desc(a)->kind); }
void TComparable(Task*, Slot* a, Slot* r, const void*) { r[0].u = Desc(a)->comparable ? 1 : 0; }
// Only array, channel, map, pointer and slice types have an element. Any other kind gives a nil
// descriptor.
void TElem(Task*, Slot* a, Slot* r, const void*) {
  const TypeDesc* u = Under(Desc(a));
  switch (u->kind) {
    case Kind::Array:
    case Kind::Chan:
    case Kind::Map:
    case Kind::Pointer:
    case Kind::Slice:
      PutDesc(r, u->elem);
      return;
    default:
      PutDesc(r, nullptr);
  }
}
void TKey(Task*, Slot* a, Slot* r, const void*) { PutDesc(r, Under(Desc(a))->key); }
void TArrayLen(Task*, Slot* a, Slot* r, const void*) { r[0].u = Under(Desc(a))->len; }
void TChanDir(Task*, Slot* a, Slot* r, const void*) { r[0].i = ChanDirOf(Desc(a)); }
void TNumIn(Task*, Slot* a, Slot* r, const void*) { r[0].u = Under(Desc(a))->params.size(); }
void TNumOut(Task*, Slot* a, Slot* r, const void*) { r[0].u = Under(Desc(a))->results.size(); }
// The index is compared as unsigned, so a negative index becomes huge and fails the bound. The
// panic reports the signed value. The result slots are left unwritten.
void TIn(Task* t, Slot* a, Slot* r, const void*) {
  const auto& ps = Under(Desc(a))->params;
  if (a[2].u >= ps.size()) {
    (void)t->PanicIndex(a[2].i, ps.size());
    return;
  }
  PutDesc(r, ps[a[2].u]);
}
void TOut(Task* t, Slot* a, Slot* r, const void*) {
  const auto& rs = Under(Desc(a))->results;
  if (a[2].u >= rs.size()) {
    (void)t->PanicIndex(a[2].i, rs.size());
    return;
  }
  PutDesc(r, rs[a[2].u]);
}
void TVariadic(Task*, Slot* a, Slot* r, const void*) { r[0].u = Under(Desc(a))->variadic ? 1 : 0; }
void TNumField(Task*, Slot* a, Slot* r, const void*) { r[0].u = Under(Desc(a))->fields.size(); }
// The field index is not checked here: a[2] must already be within the struct's fields.
const Field& FieldAt(const Slot* a) { return Under(Desc(a))->fields[a[2].u]; }
void TFieldName(Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, FieldAt(a).name); }
// Exported fields have no package path. An unexported field of a named struct gets the struct
// type's PathOf. An unexported field of an unnamed struct gets "main".
void TFieldPkgPath(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  if (FieldAt(a).exported) {
    StaticString(r, "");
  } else {
    SetStr(t, r, d->Named() ? PathOf(d) : std::string("main"));
  }
}
void TFieldTag(Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, FieldAt(a).tag); }
// Recomputes the whole offset list on every call, so each call costs time in proportion to the
// number of fields.
void TFieldOffset(Task*, Slot* a, Slot* r, const void*) { r[0].u = GoOffsets(Desc(a))[a[2].u]; }
void TFieldEmbedded(Task*, Slot* a, Slot* r, const void*) { r[0].u = FieldAt(a).embedded ? 1 : 0; }
void TFieldType(Task*, Slot* a, Slot* r, const void*) { PutDesc(r, Under(Desc(a))->fields[a[2].u].type); }
void TNumMethod(Task*, Slot* a, Slot* r, const void*) { r[0].u = Methods(Desc(a)).size(); }
// method(i) (name, pkgPath string)
void TMethod(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  const runtime::Method* m = Methods(d)[a[2].u];
  SetStr(t, r, m->name);
  if (Exported(m->name)) {
    StaticString(r + 3, "");
  } else {
    SetStr(t, r + 3, PathOf(d));
  }
}
// methodType(i): a concrete type's method type takes the receiver first.
void TMethodType(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  const runtime::Method* m = Methods(d)[a[2].u];
  const TypeDesc* sig = m->type;
  if (d->kind != Kind::Interface && sig != nullptr) {
    std::vector<const TypeDesc*> ps{d};
    ps.insert(ps.end(), sig->params.begin(), sig->params.end());
    sig = t->types.FuncOf(std::move(ps), sig->results, sig->variadic);
  }
  PutDesc(r, sig);
}
void TImplements(Task*, Slot* a, Slot* r, const void*) { r[0].u = Implements(Desc(a), Desc(a + 2)) ? 1 : 0; }
void TAssignableTo(Task*, Slot* a, Slot* r, const void*) { r[0].u = AssignableTo(Desc(a), Desc(a + 2)) ? 1 : 0; }
void TConvertibleTo(Task*, Slot* a, Slot* r, const void*) { r[0].u = ConvertibleTo(Desc(a), Desc(a + 2)) ? 1 : 0; }
// The receiver tag is the string in a[0..2] and the key is in a[3..5]. The result is a string in
// r[0..2] and the found flag in r[3]; a missing key gives "" and false.
void TagLookup(Task* t, Slot* a, Slot* r, const void*) {
  std::optional<std::string> v = StructTagLookup(Str(a), Str(a + 3));
  if (v.has_value()) {
    SetStr(t, r, *v);
    r[3].u = 1;
  } else {
    StaticString(r, "");
    r[3].u = 0;
  }
}
void PtrTo(Task* t, Slot* a, Slot* r, const void*) { PutDesc(r, t->types.PointerTo(Desc(a))); }
void SliceOfT(Task* t, Slot* a, Slot* r, const void*) { PutDesc(r, t->types.SliceOf(Desc(a))); }
void MapOfT(Task* t, Slot* a, Slot* r, const void*) { PutDesc(r, t->types.MapOf(Desc(a), Desc(a + 2))); }
// a[0] is the direction and a + 1 is the element. For direction 1 and element int, the two-way
// chan int is wrapped as a named "<-chan int" with an empty package, so DirChan and ChanDirOf
// recognise it. Direction 3 keeps the two-way type.
void ChanOfT(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* c = t->types.ChanOf(Desc(a + 1));
  if (a[0].i != 3) {
    // The directional type is the one the compiler makes: named after its
    // form over the two-way layout, found again by that name.
    std::string name = (a[0].i == 2 ? "chan<- " : "<-chan ") + c->elem->String();
    c = t->types.Named("", std::move(name), c);
  }
  PutDesc(r, c);
}
void ArrayOfT(Task* t, Slot* a, Slot* r, const void*) {
  // The length arrives in a[0] ahead of the element Type in a + 1.
  PutDesc(r, t->types.ArrayOf(Desc(a + 1), static_cast<uint64_t>(a[0].i)));
}

// ---- places ----

struct Place {
  // p is the address of the value's first byte. o is the object that owns that memory and that a
  // Value keeps referenced. f holds the flags, with the method index above kMethodShift.
  const TypeDesc* t;
  uint8_t* p;
  Object* o;
  uint64_t f;
};
Place GetV(const Slot* s) {
  return {static_cast<const TypeDesc*>(s[0].cp), static_cast<uint8_t*>(s[2].p), static_cast<Object*>(s[3].p), s[4].u};
}
// Writes a Value; `owned` says whether the caller's reference to o passes
// to it (else it is retained).
void PutV(Slot* r, const TypeDesc* t, uint8_t* p, Object* o, uint64_t f, bool owned) {
  r[0].cp = t;
  r[1].p = nullptr;
  r[2].p = p;
  r[3].p = o;
  if (!owned) runtime::Retain(o);
  r[4].u = f;
}
// The zero Value has a null descriptor, a null place and no flags. It is the result for a nil
// pointer's or nil interface's Elem, a missing map key and a failed conversion.
void PutZeroV(Slot* r) {
  for (uint32_t i = 0; i < kValueSlots; ++i) r[i].u = 0;
}

// Copies the value at p into out (retained; byte kinds widened).
void Load(const TypeDesc* t, const uint8_t* p, Slot* out) { runtime::LoadElem(t, p, out); }
// The slots of the value at p without taking references (byte kinds
// widened): for reading while the place is held.
void Peek(const TypeDesc* t, const uint8_t* p, Slot* out) {
  // A byte kind is one packed byte at p, so it must be widened through LoadElem. A memcpy of whole
  // slots would read past it.
  if (runtime::IsByteKind(t->kind)) {
    runtime::LoadElem(t, p, out);
    return;
  }
  std::memcpy(out, p, size_t{t->slots} * 8);
}
// Stores a copy of src (retained) at the place.
void Store(Task* t, const Place& v, const Slot* src) {
  // An int8 that has a slot to itself, such as a struct field, is written as a full sign-extended
  // slot. Storing 0xFF there leaves -1 in the slot. Packed bytes go through StoreElem.
  // PointsAtInt8Slot is given the place in a pointer's two-slot form, address then owner.
  if (runtime::IsByteKind(v.t->kind)) {
    Slot ptr[2];
    ptr[0].p = v.p;
    ptr[1].p = v.o;
    if (v.t->kind == Kind::Int8 && t->prog.PointsAtInt8Slot(ptr)) {
      reinterpret_cast<Slot*>(v.p)->i = static_cast<int8_t>(src[0].u);
      return;
    }
    runtime::StoreElem(v.t, v.p, src);
    return;
  }
  // For slot kinds, the copy that CopyValue makes takes its own references.
  runtime::CopyValue(v.t, reinterpret_cast<Slot*>(v.p), src);
}
// A new cell holding `src` (whose references pass to the cell when
// `owned`, else are retained).
Object* Cell(Task* t, const TypeDesc* ty, const Slot* src, bool owned) {
  // Allocates one element of ty. A null src leaves the zero value, which is what ZeroOf relies on.
  // A byte kind keeps just its low byte and needs no references.
  Object* o = t->heap.NewData(ty, 1);
  if (src == nullptr) return o;
  if (runtime::IsByteKind(ty->kind)) {
    o->bytes()[0] = static_cast<uint8_t>(src[0].u);
  } else {
    std::memcpy(o->slots(), src, size_t{ty->slots} * 8);
    if (!owned) runtime::RetainValue(ty, src);
  }
  return o;
}
// A Value of a new cell holding src.
void CellV(Task* t, Slot* r, const TypeDesc* ty, const Slot* src, bool owned, uint64_t f = 0) {
  // The Value takes over the cell's only reference (owned). The flags default to 0, so a cell's
  // Value is not addressable unless f says so.
  Object* o = Cell(t, ty, src, owned);
  PutV(r, ty, o->bytes(), o, f, true);
}

// A scratch buffer of slots for one value.
struct Buf {
  // Eight slots sit inline, and larger values use the heap vector. p points at whichever of the
  // two is in use, and both start zeroed.
  Slot small[8];
  std::vector<Slot> big;
  Slot* p;
  explicit Buf(uint32_t n) : small{}, p(small) {
    if (n > 8) {
      big.assign(n, Slot{});
      p = big.data();
    }
  }
};

// ---- Value natives ----

void ValueOfN(Task* t, Slot* a, Slot* r, const void*) {
  // The argument is an interface: a descriptor, then a data word. For a boxed representation, the
  // Value points straight into the box and retains it. For an inline one, IfaceValue unpacks the
  // single slot into a new cell. Either way the flags are 0, so ValueOf's result is not
  // addressable.
  const TypeDesc* d = Desc(a);
  if (d->ifaceRep == IfaceRep::Boxed) {
    auto* box = static_cast<Object*>(a[1].p);
    PutV(r, d, box->bytes(), box, 0, false);
    return;
  }
  Slot v[1] = {};
  runtime::IfaceValue(d, a[1], v);
  CellV(t, r, d, v, true);
}
// This is for kinds held in one slot. Byte kinds are widened from their packed byte by LoadElem.
void LoadWord(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  runtime::LoadElem(v.t, v.p, r);
}
// Floats take a whole slot as a double. StoreFloat rounds a float32 before writing it, so the slot
// is read as is.
void LoadFloat(Task*, Slot* a, Slot* r, const void*) { r[0] = *reinterpret_cast<Slot*>(GetV(a).p); }
void LoadComplex(Task*, Slot* a, Slot* r, const void*) {
  auto* s = reinterpret_cast<Slot*>(GetV(a).p);
  r[0] = s[0];
  r[1] = s[1];
}
void LoadString(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  Load(v.t, v.p, r);
}
// The bytes of a []byte, or of an addressable [N]byte (sharing them).
void LoadBytes(Task*, Slot* a, Slot* r, const void*) {
  // For an array, the result is a slice header over the array's own storage, with length and
  // capacity both set to the array length. The owner is retained so the array outlives the slice,
  // and writes through the slice change the array.
  Place v = GetV(a);
  if (v.t->kind == Kind::Slice) {
    Load(v.t, v.p, r);
    return;
  }
  r[0].p = v.p;
  r[1].u = Under(v.t)->len;
  r[2].u = Under(v.t)->len;
  r[3].p = v.o;
  runtime::Retain(v.o);
}
void StoreWord(Task* t, Slot* a, Slot*, const void*) {
  Place v = GetV(a);
  // The new value is the slot right after the Value's five.
  Slot x = a[5];
  // Integers sit in their slot extended from their size.
  switch (v.t->kind) {
    case Kind::Int8:
      x.i = static_cast<int8_t>(x.u);
      break;
    case Kind::Int16:
      x.i = static_cast<int16_t>(x.u);
      break;
    case Kind::Int32:
      x.i = static_cast<int32_t>(x.u);
      break;
    case Kind::Uint8:
      x.u = static_cast<uint8_t>(x.u);
      break;
    case Kind::Uint16:
      x.u = static_cast<uint16_t>(x.u);
      break;
    case Kind::Uint32:
      x.u = static_cast<uint32_t>(x.u);
      break;
    default:
      break;
  }
  Store(t, v, &x);
}
void StoreFloat(Task*, Slot* a, Slot*, const void*) {
  Place v = GetV(a);
  double x = a[5].f;
  // A float32 keeps only what a float can hold. 0.1 is stored as 0.10000000149011612.
  if (v.t->kind == Kind::Float32) x = static_cast<double>(static_cast<float>(x));
  reinterpret_cast<Slot*>(v.p)->f = x;
}
void StoreComplex(Task*, Slot* a, Slot*, const void*) {
  Place v = GetV(a);
  double re = a[5].f, im = a[6].f;
  if (v.t->kind == Kind::Complex64) {
    re = static_cast<double>(static_cast<float>(re));
    im = static_cast<double>(static_cast<float>(im));
  }
  auto* s = reinterpret_cast<Slot*>(v.p);
  s[0].f = re;
  s[1].f = im;
}
// Serves storeString (3 slots) and storeBytes (4 slots). The new value starts at a + 5, and Store
// retains its copy.
void StoreRef(Task* t, Slot* a, Slot*, const void*) { Store(t, GetV(a), a + 5); }

// An interface-typed place already holds an interface, which is loaded with its references. Any
// other value is peeked without references, and IfaceData builds the data word next to its
// descriptor.
void PackEface(Task* t, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  if (v.t->kind == Kind::Interface) {
    Load(v.t, v.p, r);
    return;
  }
  Buf b(v.t->slots);
  Peek(v.t, v.p, b.p);
  r[0].cp = v.t;
  r[1] = runtime::IfaceData(t->heap, v.t, b.p);
}

// A pointer is two slots: the address, then its owner. A nil pointer gives the zero Value.
// Otherwise the result is the pointee: addressable, with the pointer's read-only bits kept.
void ElemOf(Task* t, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  auto* s = reinterpret_cast<Slot*>(v.p);
  if (v.t->kind == Kind::Pointer) {
    if (s[0].p == nullptr) {
      PutZeroV(r);
      return;
    }
    PutV(r, Under(v.t)->elem, static_cast<uint8_t*>(s[0].p), static_cast<Object*>(s[1].p), kFlagAddr | (v.f & kFlagRO),
         false);
    return;
  }
  // An interface: the value it holds, not addressable.
  const TypeDesc* d = runtime::DynType(s, "reflect.Value.Elem");
  // A nil interface has no dynamic type and gives the zero Value.
  if (d == nullptr) {
    PutZeroV(r);
    return;
  }
  if (d->ifaceRep == IfaceRep::Boxed) {
    auto* box = static_cast<Object*>(s[1].p);
    PutV(r, d, box->bytes(), box, v.f & kFlagRO, false);
    return;
  }
  Slot x[1] = {};
  runtime::IfaceValue(d, s[1], x);
  CellV(t, r, d, x, true, v.f & kFlagRO);
}

// f.offset counts slots in the runtime layout, not Go bytes, hence the times 8. The result shares
// the struct's owner, keeps its addressability and picks up a read-only bit when the field is
// unexported.
void FieldOf(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  const Field& f = Under(v.t)->fields[a[5].u];
  // Read-only through an unexported field stays so below it; through an
  // unexported embedded one, only for that field itself.
  uint64_t fl = v.f & (kFlagAddr | kFlagSticky);
  if (!f.exported) fl |= f.embedded ? kFlagEmbed : kFlagSticky;
  PutV(r, f.type, v.p + uint64_t{f.offset} * 8, v.o, fl, false);
}

// No bound check happens here. Array elements keep the array's addressability. Slice elements are
// always addressable, and a backing array reached read-only stays so.
void IndexOf(Task* t, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  uint64_t i = a[5].u;
  const TypeDesc* u = Under(v.t);
  // An element of what was reached through an unexported field, embedded
  // or not, is read-only for good.
  uint64_t ro = (v.f & kFlagRO) != 0 ? kFlagSticky : 0;
  if (u->kind == Kind::Array) {
    // Elements sit ElemBytes() apart, which is 1 for packed byte kinds. So element 3 of a [4]uint8
    // is at p + 3.
    PutV(r, u->elem, v.p + i * u->elem->ElemBytes(), v.o, (v.f & kFlagAddr) | ro, false);
    return;
  }
  auto* s = reinterpret_cast<Slot*>(v.p);
  // A slice is four slots: data, length, capacity, owner. The element's owner is slot 3, the
  // backing object.
  if (u->kind == Kind::Slice) {
    PutV(r, u->elem, static_cast<uint8_t*>(s[0].p) + i * u->elem->ElemBytes(), static_cast<Object*>(s[2 + 1].p),
         kFlagAddr | ro, false);
    return;
  }
  // A string's byte: a value of its own.
  Slot b;
  // A string's byte is copied into a uint8 cell of its own, so it is not addressable.
  b.u = static_cast<const uint8_t*>(s[0].cp)[i];
  CellV(t, r, t->types.Basic(Kind::Uint8), &b, true, v.f & kFlagRO);
}

// A nil map or channel has length 0, and so does any kind this switch does not name.
void LenOf(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  auto* s = reinterpret_cast<Slot*>(v.p);
  switch (v.t->kind) {
    case Kind::Array:
      r[0].u = Under(v.t)->len;
      return;
    case Kind::Slice:
    case Kind::String:
      r[0].u = s[1].u;
      return;
    case Kind::Map:
      r[0].u = s[0].p == nullptr ? 0 : runtime::MapOf(static_cast<Object*>(s[0].p))->Len();
      return;
    case Kind::Chan:
      r[0].u = s[0].p == nullptr ? 0 : runtime::ChanOfObject(static_cast<Object*>(s[0].p))->Len();
      return;
    default:
      r[0].u = 0;
  }
}
void CapOf(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  auto* s = reinterpret_cast<Slot*>(v.p);
  switch (v.t->kind) {
    case Kind::Array:
      r[0].u = Under(v.t)->len;
      return;
    case Kind::Slice:
      r[0].u = s[2].u;
      return;
    case Kind::Chan:
      r[0].u = s[0].p == nullptr ? 0 : runtime::ChanOfObject(static_cast<Object*>(s[0].p))->Cap();
      return;
    default:
      r[0].u = 0;
  }
}
// Tests the first slot whatever the kind. That is the pointer's address, the map's or channel's
// object, the slice's data pointer or the interface's descriptor, so an interface is nil when it
// has no dynamic type.
void IsNil(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  r[0].u = reinterpret_cast<Slot*>(v.p)[0].p == nullptr ? 1 : 0;
}

// A string is zero when its length is 0, whatever its data pointer. Reference kinds test only
// their first slot. Every other kind compares raw slots, so -0.0, with its sign bit set, is not
// zero.
bool ZeroAt(const TypeDesc* t, const uint8_t* p) {
  const TypeDesc* u = Under(t);
  if (runtime::IsByteKind(u->kind)) return *p == 0;
  auto* s = reinterpret_cast<const Slot*>(p);
  switch (u->kind) {
    case Kind::String:
      return s[1].u == 0;
    case Kind::Array:
      for (uint64_t i = 0; i < u->len; ++i)
        if (!ZeroAt(u->elem, p + i * u->elem->ElemBytes())) return false;
      return true;
    case Kind::Struct:
      for (const Field& f : u->fields)
        if (!ZeroAt(f.type, p + uint64_t{f.offset} * 8)) return false;
      return true;
    case Kind::Pointer:
    case Kind::Slice:
    case Kind::Interface:
    case Kind::Map:
    case Kind::Chan:
    case Kind::Func:
      return s[0].p == nullptr;
    default:
      for (uint32_t i = 0; i < u->slots; ++i)
        if (s[i].u != 0) return false;
      return true;
  }
}
void IsZero(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  r[0].u = ZeroAt(v.t, v.p) ? 1 : 0;
}

// sliceOf3(v, i, j, k): bounds checked by the caller.
void SliceOf3(Task* t, Slot* a, Slot* r, const void*) {
  // The bounds i <= j <= k have already been checked on the Go side.
  Place v = GetV(a);
  uint64_t i = a[5].u, j = a[6].u, k = a[7].u;
  const TypeDesc* u = Under(v.t);
  auto* s = reinterpret_cast<Slot*>(v.p);
  // A string slice ignores k. The string's third slot is copied along, and CellV retains it (owned
  // is false).
  if (u->kind == Kind::String) {
    Slot x[3];
    x[0].cp = static_cast<const uint8_t*>(s[0].cp) + i;
    x[1].u = j - i;
    x[2].p = s[2].p;
    CellV(t, r, v.t, x, false, v.f & kFlagRO);
    return;
  }
  Slot x[4];
  const TypeDesc* st = v.t;
  // Slicing an array gives a []elem rather than v.t, over the array's storage with the array's
  // owner.
  if (u->kind == Kind::Array) {
    st = t->types.SliceOf(u->elem);
    x[0].p = v.p + i * u->elem->ElemBytes();
    x[3].p = v.o;
  } else {
    x[0].p = static_cast<uint8_t*>(s[0].p) + i * u->elem->ElemBytes();
    x[3].p = s[3].p;
  }
  // For example, with data d, i=2, j=5 and k=7, the result has length 3, capacity 5 and data d +
  // 2*ElemBytes().
  x[1].u = j - i;
  x[2].u = k - i;
  // A slice with no capacity keeps the base: a pointer past the end of
  // the array would point at what follows it.
  if (k == i) x[0].p = u->kind == Kind::Array ? v.p : s[0].p;
  CellV(t, r, st, x, false, v.f & kFlagRO);
}
void SetSliceLen(Task*, Slot* a, Slot*, const void*) {
  auto* s = reinterpret_cast<Slot*>(GetV(a).p);
  // a[6] chooses which field to set: 0 sets the length (slot 1), anything else the capacity (slot
  // 2), to a[5]. Nothing checks the value against the other field.
  s[a[6].u == 0 ? 1 : 2].u = a[5].u;
}
// Load takes references for its copy and Store takes its own. Releasing the loaded copy therefore
// leaves the destination holding exactly one set. Copying first also works when both places are
// the same.
void CopyInto(Task* t, Slot* a, Slot*, const void*) {
  Place d = GetV(a), s = GetV(a + kValueSlots);
  Buf b(s.t->slots);
  Load(s.t, s.p, b.p);
  Store(t, d, b.p);
  runtime::ReleaseValue(s.t, b.p);
}
// The pointer is the place's address and owner. CellV retains the owner, and the read-only bits
// carry over.
void AddrOf(Task* t, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  Slot x[2];
  x[0].p = v.p;
  x[1].p = v.o;
  CellV(t, r, t->types.PointerTo(v.t), x, false, v.f & kFlagRO);
}
// The new object's only reference passes to the pointer inside the cell.
void NewOf(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  Object* o = t->heap.NewData(d, 1);
  Slot x[2];
  x[0].p = o->bytes();
  x[1].p = o;
  CellV(t, r, t->types.PointerTo(d), x, true);
}
void ZeroOf(Task* t, Slot* a, Slot* r, const void*) { CellV(t, r, Desc(a), nullptr, true); }
// a[2] is the length and a[3] the capacity. The backing object holds capacity-many zeroed
// elements.
void MakeSliceN(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  Object* o = t->heap.NewData(Under(d)->elem, a[3].u);
  Slot x[4];
  x[0].p = o->bytes();
  x[1] = a[2];
  x[2] = a[3];
  x[3].p = o;
  CellV(t, r, d, x, true);
}
void MakeMapN(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  Slot x;
  x.p = runtime::NewMap(t->heap, Under(d)->key, Under(d)->elem);
  // A hint of 0 or less reserves nothing.
  if (a[2].i > 0) runtime::MapOf(static_cast<Object*>(x.p))->Reserve(a[2].u);
  CellV(t, r, d, &x, true);
}
void MakeChanN(Task* t, Slot* a, Slot* r, const void*) {
  const TypeDesc* d = Desc(a);
  Slot x;
  // a[2] is the buffer size.
  x.p = runtime::NewChan(t->heap, d, a[2].u);
  CellV(t, r, d, &x, true);
}

runtime::Map* MapAt(const Place& v) {
  auto* o = static_cast<Object*>(reinterpret_cast<Slot*>(v.p)[0].p);
  return o == nullptr ? nullptr : runtime::MapOf(o);
}
// Writes into element i of a []Value a Value of a new cell of ty
// holding src (owned).
void OutCell(Task* t, Slot* out, uint64_t i, const TypeDesc* ty, const Slot* src, uint64_t f) {
  // out is a []Value header, and element i starts i*5 slots into its data. The old Value's owner
  // (slot 3) is released before it is overwritten. Nothing checks i against the slice length.
  Slot* e = static_cast<Slot*>(out[0].p) + i * kValueSlots;
  Slot v[kValueSlots];
  CellV(t, v, ty, src, true, f);
  runtime::Release(static_cast<Object*>(e[3].p));
  std::memcpy(e, v, sizeof v);
}
// The keys come in the map's storage order, with dead entries skipped. At most len(out) keys are
// written, and a nil map writes none. Each key copy is retained and then handed to its cell.
void MapKeys(Task* t, Slot* a, Slot*, const void*) {
  Place v = GetV(a);
  runtime::Map* m = MapAt(v);
  if (m == nullptr) return;
  const TypeDesc* kt = Under(v.t)->key;
  uint64_t n = 0, max = a[kValueSlots + 1].u;
  Buf b(kt->slots);
  for (size_t i = 0; i < m->End() && n < max; ++i) {
    if (!m->LiveAt(i)) continue;
    std::memcpy(b.p, m->KeyAt(i), size_t{kt->slots} * 8);
    runtime::RetainValue(kt, b.p);
    OutCell(t, a + kValueSlots, n++, kt, b.p, v.f & kFlagRO);
  }
}
// mapEntries(v, keys, vals): the map's keys and values in cells.
void MapEntries(Task* t, Slot* a, Slot*, const void*) {
  Place v = GetV(a);
  runtime::Map* m = MapAt(v);
  if (m == nullptr) return;
  const TypeDesc* kt = Under(v.t)->key;
  const TypeDesc* vt = Under(v.t)->elem;
  Slot* keys = a + kValueSlots;
  Slot* vals = a + kValueSlots + 4;
  uint64_t n = 0, max = std::min(keys[1].u, vals[1].u);
  Buf kb(kt->slots), vb(vt->slots);
  for (size_t i = 0; i < m->End() && n < max; ++i) {
    if (!m->LiveAt(i)) continue;
    std::memcpy(kb.p, m->KeyAt(i), size_t{kt->slots} * 8);
    runtime::RetainValue(kt, kb.p);
    std::memcpy(vb.p, m->ValAt(i), size_t{vt->slots} * 8);
    runtime::RetainValue(vt, vb.p);
    OutCell(t, keys, n, kt, kb.p, v.f & kFlagRO);
    OutCell(t, vals, n, vt, vb.p, v.f & kFlagRO);
    ++n;
  }
}
// selfEqual(v): whether v == v (false when it holds a NaN).
void SelfEqual(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  Buf b(v.t->slots);
  Peek(v.t, v.p, b.p);
  const TypeDesc* bad = nullptr;
  r[0].u = v.t->equal == nullptr || v.t->equal(v.t, b.p, b.p, &bad) ? 1 : 0;
}
// The key is only peeked, because Find just reads it. A key whose dynamic type is uncomparable
// panics, and a missing key leaves the zero Value. A found value is copied and retained into a
// cell of its own.
void MapIndexN(Task* t, Slot* a, Slot* r, const void*) {
  Place v = GetV(a), k = GetV(a + kValueSlots);
  runtime::Map* m = MapAt(v);
  PutZeroV(r);
  if (m == nullptr) return;
  Buf kb(k.t->slots);
  Peek(k.t, k.p, kb.p);
  const TypeDesc* bad = nullptr;
  Slot* val = m->Find(kb.p, &bad);
  if (bad != nullptr) {
    (void)t->PanicUncomparable(bad, true);
    return;
  }
  if (val == nullptr) return;
  const TypeDesc* vt = Under(v.t)->elem;
  Buf vb(vt->slots);
  std::memcpy(vb.p, val, size_t{vt->slots} * 8);
  CellV(t, r, vt, vb.p, false, v.f & kFlagRO);
}
// A zero Value for the element means delete. Deleting from a nil map does nothing, but storing
// into one panics.
void SetMapIndexN(Task* t, Slot* a, Slot*, const void*) {
  Place v = GetV(a), k = GetV(a + kValueSlots), e = GetV(a + 2 * kValueSlots);
  runtime::Map* m = MapAt(v);
  Buf kb(k.t->slots);
  Peek(k.t, k.p, kb.p);
  const TypeDesc* bad = nullptr;
  if (e.t == nullptr) {
    if (m != nullptr) m->Delete(kb.p, &bad);
    if (bad != nullptr) (void)t->PanicUncomparable(bad, true);
    return;
  }
  if (m == nullptr) {
    (void)t->PanicPlain("assignment to entry in nil map");
    return;
  }
  const TypeDesc* vt = Under(v.t)->elem;
  Buf vb(vt->slots);
  // The new value is loaded with references before Insert. It is released again if Insert reports
  // an uncomparable key.
  Load(e.t, e.p, vb.p);
  Slot* val = m->Insert(kb.p, &bad);
  if (bad != nullptr) {
    runtime::ReleaseValue(vt, vb.p);
    (void)t->PanicUncomparable(bad, true);
    return;
  }
  // Whatever the entry's slot held is released before the new value is copied in.
  runtime::ReleaseValue(vt, val);
  std::memcpy(val, vb.p, size_t{vt->slots} * 8);
}

// grow(s, n): s with n more elements, in a new array by append's rule when
// its capacity is short.
void Grow(Task* t, Slot* a, Slot* r, const void*) {
  // n is in a[5]. When len+n fits within the capacity, the result shares the backing array (its
  // owner retained) and only the length grows. Otherwise GrowCap picks the new capacity, the first
  // len elements are copied over, and the new tail stays zero.
  Place v = GetV(a);
  const TypeDesc* et = Under(v.t)->elem;
  auto* s = reinterpret_cast<Slot*>(v.p);
  uint64_t len = s[1].u, cap = s[2].u, n = a[kValueSlots].u;
  Slot x[4];
  if (len + n <= cap) {
    x[0] = s[0];
    x[1].u = len + n;
    x[2].u = cap;
    x[3] = s[3];
    CellV(t, r, v.t, x, false);
    return;
  }
  uint64_t nc = runtime::op::GrowCap(cap, len + n, et->goSize);
  Object* o = t->heap.NewData(et, nc);
  uint64_t eb = et->ElemBytes();
  // Each element is loaded with references and stored, and then the loaded copy is released.
  for (uint64_t i = 0; i < len; ++i) {
    Buf b(et->slots);
    Load(et, static_cast<uint8_t*>(s[0].p) + i * eb, b.p);
    runtime::StoreElem(et, o->bytes() + i * eb, b.p);
    runtime::ReleaseValue(et, b.p);
  }
  x[0].p = o->bytes();
  x[1].u = len + n;
  x[2].u = nc;
  x[3].p = o;
  CellV(t, r, v.t, x, true);
}

// copySlice(dst, src): dst a slice or array, src a slice, array or string.
void CopySlice(Task*, Slot* a, Slot* r, const void*) {
  // For arrays, span uses the place itself. For slices and strings, it reads the data pointer and
  // length from the first two slots.
  Place d = GetV(a), s = GetV(a + kValueSlots);
  auto span = [](const Place& v, uint8_t** p, uint64_t* n) {
    const TypeDesc* u = Under(v.t);
    if (u->kind == Kind::Array) {
      *p = v.p;
      *n = u->len;
      return;
    }
    auto* sl = reinterpret_cast<Slot*>(v.p);
    *p = static_cast<uint8_t*>(sl[0].p);
    *n = sl[1].u;
  };
  uint8_t *dp, *sp;
  uint64_t dn, sn;
  span(d, &dp, &dn);
  span(s, &sp, &sn);
  uint64_t n = std::min(dn, sn);
  r[0].u = n;
  const TypeDesc* et = Under(d.t)->elem;
  // The count is returned even when both sides share storage and nothing needs moving.
  if (n == 0 || dp == sp) return;
  if (et->refs.empty()) {
    // Elements without references move as raw bytes, and memmove handles overlap.
    std::memmove(dp, sp, n * et->ElemBytes());
    return;
  }
  // Values with references: take every new one before letting the old go
  // (the ranges may overlap).
  uint64_t eb = et->ElemBytes();
  std::vector<Slot> tmp(n * et->slots);
  for (uint64_t i = 0; i < n; ++i) Load(et, sp + i * eb, tmp.data() + i * et->slots);
  for (uint64_t i = 0; i < n; ++i) {
    runtime::ReleaseValue(et, reinterpret_cast<Slot*>(dp + i * eb));
    std::memcpy(dp + i * eb, tmp.data() + i * et->slots, eb);
  }
}

// ---- conversions ----

// The numeric value at a place as int64/uint64/double/complex.
struct Num {
  // An integer fills i and u with the same bits and f with its signed or unsigned value. A float
  // fills f, and a complex number fills f and im.
  int64_t i = 0;
  uint64_t u = 0;
  double f = 0, im = 0;
};
Num ReadNum(const TypeDesc* t, const uint8_t* p) {
  Slot s[2] = {};
  runtime::LoadElem(t, p, s);
  Num n;
  Kind k = t->kind;
  if (IsInt(k)) {
    n.i = s[0].i;
    n.u = s[0].u;
    n.f = IsSigned(k) ? static_cast<double>(s[0].i) : static_cast<double>(s[0].u);
  } else if (IsFloat(k)) {
    n.f = s[0].f;
  } else {
    n.f = s[0].f;
    n.im = s[1].f;
  }
  return n;
}
// Go's conversion of a float to an integer of kind k, as amd64 does it.
uint64_t FloatToInt(double f, Kind k) {
  // NaN and out-of-range values give 1<<63, as the hardware conversion does. Otherwise the value
  // truncates toward zero, so -1.5 becomes -1.
  if (IsSigned(k)) {
    if (!(f >= -9223372036854775808.0 && f < 9223372036854775808.0)) return uint64_t{1} << 63;
    return static_cast<uint64_t>(static_cast<int64_t>(f));
  }
  // For unsigned targets, values in (-1, 2^64) convert normally. Other negative values that fit
  // int64 go through it, so -5 gives 2^64-5. Anything else gives 1<<63.
  if (!(f > -1.0 && f < 18446744073709551616.0)) {
    if (f < 0 && f >= -9223372036854775808.0) return static_cast<uint64_t>(static_cast<int64_t>(f));
    return uint64_t{1} << 63;
  }
  // Values of 2^63 and above exceed int64, so 2^63 is taken off first and the top bit set back.
  // 2^63+4096 gives 4096 with bit 63 set.
  if (f >= 9223372036854775808.0)
    return static_cast<uint64_t>(static_cast<int64_t>(f - 9223372036854775808.0)) ^ (uint64_t{1} << 63);
  return static_cast<uint64_t>(static_cast<int64_t>(f));
}
// Narrows x to k's width and extends it again. 300 to Uint8 gives 44, and 200 to Int8 gives -56 as
// a sign-extended 64-bit value.
uint64_t Truncate(uint64_t x, Kind k) {
  switch (k) {
    case Kind::Int8:
      return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(x)));
    case Kind::Int16:
      return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(x)));
    case Kind::Int32:
      return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(x)));
    case Kind::Uint8:
      return static_cast<uint8_t>(x);
    case Kind::Uint16:
      return static_cast<uint16_t>(x);
    case Kind::Uint32:
      return static_cast<uint32_t>(x);
    default:
      return x;
  }
}
void AppendRune(std::string& s, uint32_t r) {
  // Surrogates and values past 0x10FFFF are written as U+FFFD. 0xE9 encodes as C3 A9.
  if (r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) r = 0xFFFD;
  if (r < 0x80) {
    s += static_cast<char>(r);
  } else if (r < 0x800) {
    s += static_cast<char>(0xC0 | (r >> 6));
    s += static_cast<char>(0x80 | (r & 0x3F));
  } else if (r < 0x10000) {
    s += static_cast<char>(0xE0 | (r >> 12));
    s += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (r & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (r >> 18));
    s += static_cast<char>(0x80 | ((r >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (r & 0x3F));
  }
}
// Decodes the runes of s as Go's range over a string does.
std::vector<int32_t> Runes(std::string_view s) {
  std::vector<int32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    // n is 1 for ASCII, 2, 3 or 4 for a valid lead byte, and 0 for a continuation or invalid byte.
    // The payload bits of the lead are kept in r.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    uint32_t r = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    bool ok = n != 0 && i + n <= s.size();
    for (int j = 1; ok && j < n; ++j) {
      auto cc = static_cast<unsigned char>(s[i + j]);
      if ((cc & 0xC0) != 0x80) ok = false;
      r = (r << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past 0x10FFFF are rejected. For "\xC3(", the second
    // byte is not a continuation, so the result is U+FFFD and then '(', because i advances by one
    // byte only.
    if (ok && ((n == 2 && r < 0x80) || (n == 3 && (r < 0x800 || (r >= 0xD800 && r <= 0xDFFF))) ||
               (n == 4 && (r < 0x10000 || r > 0x10FFFF))))
      ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(static_cast<int32_t>(r));
    i += n;
  }
  return out;
}

// convert(v, t) (Value, bool)
void Convert(Task* t, Slot* a, Slot* r, const void*) {
  // r[5] reports whether a conversion applied. A false result comes with the zero Value. The
  // read-only bits of v carry into every result.
  Place v = GetV(a);
  const TypeDesc* to = Desc(a + kValueSlots);
  uint64_t ro = v.f & kFlagRO;
  r[kValueSlots].u = 1;
  Kind vk = v.t->kind, tk = to->kind;
  if (tk == Kind::Interface) {
    // Between interfaces, the dynamic type must implement the target, and a nil interface passes
    // as nil. The same type shares v's place. Otherwise the descriptor and data word are loaded
    // with references into a cell of the target type.
    if (vk == Kind::Interface) {
      const TypeDesc* d = runtime::DynType(reinterpret_cast<Slot*>(v.p), "reflect.Value.Convert");
      if (d != nullptr && !Implements(d, to)) {
        r[kValueSlots].u = 0;
        PutZeroV(r);
        return;
      }
      if (v.t == to) {
        PutV(r, to, v.p, v.o, ro, false);
        return;
      }
      Slot x[2];
      Load(v.t, v.p, x);
      CellV(t, r, to, x, true, ro);
      return;
    }
    // A concrete value packs into an interface as PackEface does. The result is false when it
    // lacks a method of the target.
    if (!Implements(v.t, to)) {
      r[kValueSlots].u = 0;
      PutZeroV(r);
      return;
    }
    Buf b(v.t->slots);
    Peek(v.t, v.p, b.p);
    Slot x[2];
    x[0].cp = v.t;
    x[1] = runtime::IfaceData(t->heap, v.t, b.p);
    CellV(t, r, to, x, true, ro);
    return;
  }
  // These cases share one layout, so the loaded slots are reused unchanged under the target type.
  if (GoUnder(v.t) == GoUnder(to) ||
      (vk == Kind::Pointer && tk == Kind::Pointer && Under(Under(v.t)->elem) == Under(Under(to)->elem)) ||
      (vk == Kind::Chan && tk == Kind::Chan && Under(v.t)->elem == Under(to)->elem && ChanDirOf(v.t) == 3)) {
    // The same layout: the value itself, seen as the other type.
    Buf b(v.t->slots);
    Load(v.t, v.p, b.p);
    CellV(t, r, to, b.p, true, ro);
    return;
  }
  if ((IsInt(vk) || IsFloat(vk)) && (IsInt(tk) || IsFloat(tk))) {
    Num n = ReadNum(v.t, v.p);
    Slot x;
    if (IsInt(tk)) {
      // Integer to integer truncates the raw bits. Float to integer goes through FloatToInt first,
      // so 3.9 to int8 gives 3.
      x.u = Truncate(IsInt(vk) ? n.u : FloatToInt(n.f, tk), tk);
    } else {
      x.f = n.f;  // ReadNum gives an integer as a float too
      if (tk == Kind::Float32) x.f = static_cast<double>(static_cast<float>(x.f));
    }
    CellV(t, r, to, &x, true, ro);
    return;
  }
  if (IsComplex(vk) && IsComplex(tk)) {
    Num n = ReadNum(v.t, v.p);
    Slot x[2];
    x[0].f = n.f;
    x[1].f = n.im;
    if (tk == Kind::Complex64) {
      x[0].f = static_cast<double>(static_cast<float>(x[0].f));
      x[1].f = static_cast<double>(static_cast<float>(x[1].f));
    }
    CellV(t, r, to, x, true, ro);
    return;
  }
  if (tk == Kind::String && IsInt(vk)) {
    Num n = ReadNum(v.t, v.p);
    std::string s;
    uint64_t x = IsSigned(vk) ? static_cast<uint64_t>(n.i) : n.u;
    AppendRune(s, x > 0x10FFFF ? 0xFFFD : static_cast<uint32_t>(x));
    Slot str[3];
    SetStr(t, str, s);
    CellV(t, r, to, str, true, ro);
    return;
  }
  auto* s = reinterpret_cast<Slot*>(v.p);
  if (tk == Kind::String && vk == Kind::Slice) {
    std::string out;
    const TypeDesc* e = Under(v.t)->elem;
    if (runtime::IsByteKind(e->kind)) {
      // A byte slice copies its bytes. A rune slice holds one widened slot per rune, and each rune
      // is encoded in turn.
      out.assign(static_cast<const char*>(s[0].cp), s[1].u);
    } else {
      for (uint64_t i = 0; i < s[1].u; ++i) AppendRune(out, static_cast<uint32_t>(static_cast<Slot*>(s[0].p)[i].i));
    }
    Slot str[3];
    SetStr(t, str, out);
    CellV(t, r, to, str, true, ro);
    return;
  }
  if (vk == Kind::String && tk == Kind::Slice) {
    const TypeDesc* e = Under(to)->elem;
    std::string_view sv = runtime::StrView(s);
    Slot sl[4];
    if (runtime::IsByteKind(e->kind)) {
      Object* o = t->heap.NewData(e, sv.size());
      std::memcpy(o->bytes(), sv.data(), sv.size());
      sl[0].p = o->bytes();
      sl[1].u = sl[2].u = sv.size();
      sl[3].p = o;
    } else {
      // []rune from a string decodes as a range loop does, one rune per slot.
      std::vector<int32_t> rs = Runes(sv);
      Object* o = t->heap.NewData(e, rs.size());
      for (size_t i = 0; i < rs.size(); ++i) o->slots()[i].i = rs[i];
      sl[0].p = o->bytes();
      sl[1].u = sl[2].u = rs.size();
      sl[3].p = o;
    }
    CellV(t, r, to, sl, true, ro);
    return;
  }
  if (vk == Kind::Slice && tk == Kind::Pointer && ConvertibleTo(v.t, to)) {
    uint64_t n = Under(Under(to)->elem)->len;
    // Converting a slice of length 2 to *[3]T panics. A longer slice is fine, and the pointer
    // shares its data and retains its owner.
    if (s[1].u < n) {
      PanicString(t, "reflect: cannot convert slice with length " + std::to_string(s[1].u) +
                         " to pointer to array with length " + std::to_string(n));
      return;
    }
    Slot p[2];
    p[0] = s[0];
    p[1] = s[3];
    CellV(t, r, to, p, false, ro);
    return;
  }
  r[kValueSlots].u = 0;
  PutZeroV(r);
}

// ---- deep equality ----

struct Visit {
  // A pair of references already under comparison at type t. cyclic orders a and b, so (p,q) and
  // (q,p) are one entry.
  const void* a;
  const void* b;
  const TypeDesc* t;
  bool operator<(const Visit& o) const { return std::tie(a, b, t) < std::tie(o.a, o.b, o.t); }
};

bool Deep(Task* t, const TypeDesc* ty, const uint8_t* a, const uint8_t* b, std::set<Visit>& seen, int depth);

// A nil interface equals only another nil interface, and differing dynamic types are unequal. The
// unpacked values hold references, and both are released after the comparison.
bool DeepIface(Task* t, const Slot* x, const Slot* y, std::set<Visit>& seen, int depth) {
  auto* dx = static_cast<const TypeDesc*>(x[0].cp);
  auto* dy = static_cast<const TypeDesc*>(y[0].cp);
  if (dx == nullptr || dy == nullptr) return dx == dy;
  if (dx != dy) return false;
  Buf bx(dx->slots), by(dy->slots);
  runtime::IfaceValue(dx, x[1], bx.p);
  runtime::IfaceValue(dy, y[1], by.p);
  // Byte kinds are widened in slots: compare them as such.
  bool eq;
  if (runtime::IsByteKind(dx->kind)) {
    eq = bx.p[0].u == by.p[0].u;
  } else {
    eq = Deep(t, dx, reinterpret_cast<uint8_t*>(bx.p), reinterpret_cast<uint8_t*>(by.p), seen, depth + 1);
  }
  runtime::ReleaseValue(dx, bx.p);
  runtime::ReleaseValue(dy, by.p);
  return eq;
}

// Funcs are equal only when both are nil. Floats compare with ==, so NaN is unequal to itself and
// +0 equals -0. A nil slice differs from an empty non-nil one.
bool Deep(Task* t, const TypeDesc* ty, const uint8_t* a, const uint8_t* b, std::set<Visit>& seen, int depth) {
  const TypeDesc* u = Under(ty);
  if (runtime::IsByteKind(u->kind)) return *a == *b;
  auto* x = reinterpret_cast<const Slot*>(a);
  auto* y = reinterpret_cast<const Slot*>(b);
  // References already being compared are taken as equal (cycles).
  auto cyclic = [&](const void* p, const void* q) {
    if (p == nullptr || q == nullptr) return false;
    if (p > q) std::swap(p, q);
    return !seen.insert({p, q, ty}).second;
  };
  switch (u->kind) {
    case Kind::Array:
      for (uint64_t i = 0; i < u->len; ++i) {
        uint64_t off = i * u->elem->ElemBytes();
        if (!Deep(t, u->elem, a + off, b + off, seen, depth + 1)) return false;
      }
      return true;
    case Kind::Struct:
      for (const Field& f : u->fields) {
        uint64_t off = uint64_t{f.offset} * 8;
        if (!Deep(t, f.type, a + off, b + off, seen, depth + 1)) return false;
      }
      return true;
    case Kind::Slice: {
      if ((x[0].p == nullptr) != (y[0].p == nullptr)) return false;
      if (x[1].u != y[1].u) return false;
      if (x[0].p == y[0].p) return true;
      if (cyclic(x[0].p, y[0].p)) return true;
      uint64_t eb = u->elem->ElemBytes();
      for (uint64_t i = 0; i < x[1].u; ++i)
        if (!Deep(t, u->elem, static_cast<uint8_t*>(x[0].p) + i * eb, static_cast<uint8_t*>(y[0].p) + i * eb, seen,
                  depth + 1))
          return false;
      return true;
    }
    case Kind::Pointer:
      if (x[0].p == y[0].p) return true;
      if (x[0].p == nullptr || y[0].p == nullptr) return false;
      if (cyclic(x[0].p, y[0].p)) return true;
      return Deep(t, u->elem, static_cast<uint8_t*>(x[0].p), static_cast<uint8_t*>(y[0].p), seen, depth + 1);
    case Kind::Interface:
      return DeepIface(t, x, y, seen, depth);
    case Kind::Map: {
      auto* mo = static_cast<Object*>(x[0].p);
      auto* no = static_cast<Object*>(y[0].p);
      if ((mo == nullptr) != (no == nullptr)) return false;
      if (mo == no) return true;
      runtime::Map* m = runtime::MapOf(mo);
      runtime::Map* n = runtime::MapOf(no);
      // After equal lengths, each live key of m must be found in n with a deeply equal value.
      if (m->Len() != n->Len()) return false;
      if (cyclic(mo, no)) return true;
      const TypeDesc* vt = u->elem;
      for (size_t i = 0; i < m->End(); ++i) {
        if (!m->LiveAt(i)) continue;
        const TypeDesc* bad = nullptr;
        Slot* w = n->Find(m->KeyAt(i), &bad);
        if (w == nullptr) return false;
        // Map values are kept in slot form: byte kinds compare as slots.
        if (runtime::IsByteKind(vt->kind)) {
          if (m->ValAt(i)->u != w->u) return false;
          continue;
        }
        if (!Deep(t, vt, reinterpret_cast<uint8_t*>(m->ValAt(i)), reinterpret_cast<uint8_t*>(w), seen, depth + 1))
          return false;
      }
      return true;
    }
    case Kind::Func:
      return x[0].p == nullptr && y[0].p == nullptr;
    case Kind::String:
      return runtime::StrView(x) == runtime::StrView(y);
    case Kind::Float32:
    case Kind::Float64:
      return x[0].f == y[0].f;
    case Kind::Complex64:
    case Kind::Complex128:
      return x[0].f == y[0].f && x[1].f == y[1].f;
    default:
      for (uint32_t i = 0; i < u->slots; ++i)
        if (x[i].u != y[i].u) return false;
      return true;
  }
}
// The two arguments are interfaces at a and a + 2, compared from depth 0 with a fresh visit set.
void DeepEqual(Task* t, Slot* a, Slot* r, const void*) {
  std::set<Visit> seen;
  r[0].u = DeepIface(t, a, a + 2, seen, 0) ? 1 : 0;
}

// ---- calls ----

// The method a method value or expression of type rt (with flags f)
// names, found for the dynamic type when rt is an interface.
const runtime::Method* MethodOf(const TypeDesc* rt, uint64_t f) {
  // An index beyond the shown methods gives null.
  auto ms = Methods(rt);
  size_t i = f >> kMethodShift;
  return i < ms.size() ? ms[i] : nullptr;
}

// A method value's type omits the receiver. A method expression on a concrete type prepends it, as
// TMethodType does.
void MethodType(Task* t, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  const runtime::Method* m = MethodOf(v.t, v.f);
  const TypeDesc* sig = m->type;
  if ((v.f & kFlagMethodExpr) != 0 && v.t->kind != Kind::Interface) {
    std::vector<const TypeDesc*> ps{v.t};
    ps.insert(ps.end(), sig->params.begin(), sig->params.end());
    sig = t->types.FuncOf(std::move(ps), sig->results, sig->variadic);
  }
  PutDesc(r, sig);
}

// call(fn Value, in []Value, out []Value): in holds the arguments already
// of the parameters' types.
void CallN(Task* t, Slot* a, Slot*, const void*) {
  // The arguments are the fn Value in a[0..4], the in slice from a + 5 and the out slice from a +
  // 9.
  Place fn = GetV(a);
  const Slot* in = a + kValueSlots;
  Slot* out = a + kValueSlots + 4;
  auto* ins = static_cast<const Slot*>(in[0].cp);
  uint64_t nin = in[1].u;
  const TypeDesc* sig = nullptr;
  const runtime::Func* target = nullptr;
  Object* clo = nullptr;
  std::vector<Slot> args;
  Slot recvData{};
  bool ownRecv = false;
  uint64_t first = 0;
  // Each argument is peeked without references. The vector grows by at least one slot so the
  // destination is valid even for a zero-slot type, and it is then cut back to the true count.
  auto argSlots = [&](uint64_t from) {
    for (uint64_t i = from; i < nin; ++i) {
      Place x = GetV(ins + i * kValueSlots);
      size_t at = args.size();
      args.resize(at + std::max<uint32_t>(x.t->slots, 1));
      Peek(x.t, x.p, args.data() + at);
      args.resize(at + x.t->slots);
    }
  };
  // A plain func Value holds its closure object in its first slot and passes every in Value as an
  // argument.
  if ((fn.f & (kFlagMethod | kFlagMethodExpr)) == 0) {
    clo = static_cast<Object*>(reinterpret_cast<Slot*>(fn.p)[0].p);
    sig = Under(fn.t);
    argSlots(0);
  } else {
    const runtime::Method* m = MethodOf(fn.t, fn.f);
    sig = m->type;
    Place recv = fn;
    // A method expression takes its receiver from in[0], and the arguments start at in[1]. A
    // method value is its own receiver.
    if ((fn.f & kFlagMethodExpr) != 0) {
      recv = GetV(ins);
      first = 1;
    }
    Buf rb(fn.t->slots);
    Peek(fn.t, recv.p, rb.p);
    const TypeDesc* dyn = fn.t;
    // An interface receiver dispatches by name on its dynamic type and passes the data word as is.
    // A nil interface panics.
    if (fn.t->kind == Kind::Interface) {
      dyn = static_cast<const TypeDesc*>(rb.p[0].cp);
      if (dyn == nullptr) {
        (void)t->PanicNil();
        return;
      }
      m = dyn->FindMethod(m->name);
      recvData = rb.p[1];
    } else {
      recvData = runtime::IfaceData(t->heap, fn.t, rb.p);
      ownRecv = true;
    }
    target = m->fn;
    args.push_back(recvData);
    argSlots(first);
  }
  uint32_t nres = 0;
  for (const TypeDesc* rt : sig->results) nres += rt->slots;
  // At least one slot is allocated, so data() is valid for functions with no results.
  std::vector<Slot> res(std::max<uint32_t>(nres, 1));
  runtime::Status st =
      target != nullptr ? t->Call(target, args.data(), res.data()) : t->CallClosure(clo, args.data(), res.data());
  // The receiver's data word made for the call (a box, or a reference
  // taken) goes with it.
  if (ownRecv && fn.t->ifaceRep != IfaceRep::Inline) runtime::Release(static_cast<Object*>(recvData.p));
  // A call that did not end normally leaves out untouched.
  if (st != runtime::Status::Ok) return;
  uint32_t at = 0;
  for (size_t i = 0; i < sig->results.size(); ++i) {
    const TypeDesc* rt = sig->results[i];
    OutCell(t, out, i, rt, res.data() + at, 0);
    at += rt->slots;
  }
}

// Serves both pointerOf and unsafePointerOf. Apart from method values, it returns the place's
// first slot raw: a pointer's address, or a map's, channel's or func's object.
void PointerOf(Task*, Slot* a, Slot* r, const void*) {
  Place v = GetV(a);
  if ((v.f & (kFlagMethod | kFlagMethodExpr)) != 0) {
    // A method value or expression: its method's code.
    const runtime::Method* m = MethodOf(v.t, v.f);
    r[0].cp = m != nullptr ? m->fn : nullptr;
    return;
  }
  r[0].u = reinterpret_cast<Slot*>(v.p)[0].u;
}

// ---- channels ----

runtime::Chan* ChanAt(const Place& v) {
  auto* o = static_cast<Object*>(reinterpret_cast<Slot*>(v.p)[0].p);
  return o == nullptr ? nullptr : runtime::ChanOfObject(o);
}
// chanSend(v, x, nb) bool: whether the value went (nb: without waiting;
// else the task waits for a receiver as a send statement does).
void ChanSendN(Task* t, Slot* a, Slot* r, const void*) {
  // The arguments are the channel Value, the value Value at a + 5 and nb at a[10]. The result is
  // true only when the value went.
  Place v = GetV(a), x = GetV(a + kValueSlots);
  bool nb = a[2 * kValueSlots].u != 0;
  runtime::Chan* c = ChanAt(v);
  r[0].u = 0;
  // A nil channel never becomes ready. Non-blocking returns false; blocking parks with no waiter
  // registered and then stops.
  if (c == nullptr) {
    if (nb) return;
    t->sched.Park(t);
    (void)t->Stop();
    return;
  }
  Buf b(x.t->slots);
  Peek(x.t, x.p, b.p);
  switch (c->TrySend(t, b.p)) {
    case runtime::Chan::Result::Done:
      r[0].u = 1;
      return;
    case runtime::Chan::Result::Closed:
      (void)t->PanicPlain("send on closed channel");
      return;
    case runtime::Chan::Result::Block:
      break;
  }
  if (nb) return;
  // The waiter points at b, which a receiver copies from, so b must live until Park returns. A
  // wake-up that did not complete the send withdraws the waiter and stops.
  runtime::ChanWaiter w;
  w.task = t;
  w.val = b.p;
  c->Wait(&w, true);
  t->sched.Park(t);
  if (!w.done) {
    c->Unwait(&w, true);
    (void)t->Stop();
    return;
  }
  if (!w.ok) {
    (void)t->PanicPlain("send on closed channel");
    return;
  }
  r[0].u = 1;
}
// chanRecv(v, nb) (x Value, selected, ok bool)
void ChanRecvN(Task* t, Slot* a, Slot* r, const void*) {
  // The results are the Value in r[0..4], selected in r[5] and ok in r[6]. Non-blocking with
  // nothing ready returns the zero Value and false.
  Place v = GetV(a);
  bool nb = a[kValueSlots].u != 0;
  runtime::Chan* c = ChanAt(v);
  PutZeroV(r);
  r[5].u = r[6].u = 0;
  if (c == nullptr) {
    if (nb) return;
    t->sched.Park(t);
    (void)t->Stop();
    return;
  }
  const TypeDesc* et = Under(v.t)->elem;
  Buf b(et->slots);
  bool ok = false;
  if (c->TryRecv(t, b.p, &ok) == runtime::Chan::Result::Block) {
    if (nb) return;
    runtime::ChanWaiter w;
    w.task = t;
    w.val = b.p;
    c->Wait(&w, false);
    t->sched.Park(t);
    if (!w.done) {
      c->Unwait(&w, false);
      (void)t->Stop();
      return;
    }
    ok = w.ok;
  }
  // A closed channel yields b still zeroed and ok false, with selected still true.
  CellV(t, r, et, b.p, true);
  r[5].u = 1;
  r[6].u = ok ? 1 : 0;
}
void ChanCloseN(Task* t, Slot* a, Slot*, const void*) {
  runtime::Chan* c = ChanAt(GetV(a));
  if (c == nullptr) {
    (void)t->PanicPlain("close of nil channel");
    return;
  }
  // Close reports false for a channel that is already closed.
  if (!c->Close(t)) (void)t->PanicPlain("close of closed channel");
}

// doSelect(dirs []int, chans, sends []Value, hasDefault bool) (int, Value, bool)
void DoSelect(Task* t, Slot* a, Slot* r, const void*) {
  // The dirs slice is at a[0..3], chans at a[4..7], sends at a[8..11] and hasDefault at a[12]. The
  // results are the chosen index r[0] (-1 for default), the received Value at r[1..5] and its ok
  // flag at r[6].
  auto* dirs = static_cast<const Slot*>(a[0].cp);
  auto* chans = static_cast<const Slot*>(a[4].cp);
  auto* sends = static_cast<const Slot*>(a[8].cp);
  const size_t n = a[1].u;
  const bool hasDefault = a[12].u != 0;
  r[0].i = -1;
  PutZeroV(r + 1);
  r[1 + kValueSlots].u = 0;
  std::vector<runtime::Chan*> cs(n, nullptr);
  std::vector<const TypeDesc*> elems(n, nullptr);
  std::vector<std::vector<Slot>> vals(n);
  for (size_t i = 0; i < n; ++i) {
    Place ch = GetV(chans + i * kValueSlots);
    // A zero channel Value, or a nil channel, is skipped as a case that is never ready.
    if (ch.t == nullptr) continue;
    cs[i] = ChanAt(ch);
    if (cs[i] == nullptr) continue;
    elems[i] = Under(ch.t)->elem;
    // Every case gets at least one slot. A send case (dir 1) holds the value to send, peeked
    // without references; a receive case receives into it.
    vals[i].assign(std::max<uint32_t>(1, elems[i]->slots), Slot{});
    if (dirs[i].i == 1) {
      Place x = GetV(sends + i * kValueSlots);
      Peek(x.t, x.p, vals[i].data());
    }
  }
  // Only a receive case (dir 2) hands its buffer to a new cell and sets ok. A send only reports
  // its index.
  auto received = [&](size_t i, bool ok) {
    r[0].i = static_cast<int64_t>(i);
    if (dirs[i].i == 2) {
      CellV(t, r + 1, elems[i], vals[i].data(), true);
      r[1 + kValueSlots].u = ok ? 1 : 0;
    }
  };
  // Polled in a random order, as a select statement polls its cases.
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  // A Fisher-Yates shuffle driven by xorshift steps (13, 7, 17) on the node's rng state. For n=3,
  // order[2] swaps with order[x%3], then order[1] with order[x%2].
  for (size_t i = n; i > 1; --i) {
    uint64_t& x = t->node.rng;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    std::swap(order[i - 1], order[x % i]);
  }
  bool any = false;
  for (size_t i : order) {
    runtime::Chan* c = cs[i];
    if (c == nullptr) continue;
    any = true;
    if (dirs[i].i == 1) {
      runtime::Chan::Result res = c->TrySend(t, vals[i].data());
      if (res == runtime::Chan::Result::Closed) {
        (void)t->PanicPlain("send on closed channel");
        return;
      }
      if (res == runtime::Chan::Result::Block) continue;
      r[0].i = static_cast<int64_t>(i);
      return;
    }
    bool ok = false;
    if (c->TryRecv(t, vals[i].data(), &ok) == runtime::Chan::Result::Block) continue;
    received(i, ok);
    return;
  }
  // With no ready case, a default returns at once. Without usable channels and without a default,
  // the task parks with nothing to wake it, then stops.
  if (hasDefault) return;
  if (!any) {
    t->sched.Park(t);
    (void)t->Stop();
    return;
  }
  // Every waiter shares sw and records its case index, so whichever channel fires sets sw.chosen.
  // All waiters are withdrawn after waking, whether or not they fired.
  runtime::SelectWait sw;
  std::vector<runtime::ChanWaiter> ws(n);
  for (size_t i = 0; i < n; ++i) {
    if (cs[i] == nullptr) continue;
    runtime::ChanWaiter& w = ws[i];
    w.task = t;
    w.val = vals[i].data();
    w.sel = &sw;
    w.index = static_cast<int32_t>(i);
    cs[i]->Wait(&w, dirs[i].i == 1);
  }
  t->sched.Park(t);
  for (size_t i = 0; i < n; ++i)
    if (cs[i] != nullptr) cs[i]->Unwait(&ws[i], dirs[i].i == 1);
  // The task continues only if a case completed. Otherwise it stops.
  if (!sw.done || sw.chosen < 0 || !ws[static_cast<size_t>(sw.chosen)].done) {
    (void)t->Stop();
    return;
  }
  const auto k = static_cast<size_t>(sw.chosen);
  if (dirs[k].i == 1) {
    if (!ws[k].ok) {
      (void)t->PanicPlain("send on closed channel");
      return;
    }
    r[0].i = static_cast<int64_t>(k);
    return;
  }
  received(k, ws[k].ok);
}

// ---- functions made by MakeFunc ----

// A function made by MakeFunc is a closure over one native function per
// signature, whose data is a func type of the program's (params: the
// []Value type; results: the signature) and whose one capture is the Go
// function that takes the arguments.
void MadeFuncCall(Task* t, Slot* a, Slot* r, const void* data) {
  // data is the key type that MakeFuncN built: func(vs) sig. The closure's capture in slot 1 is
  // the Go function that takes the []Value.
  auto* d = static_cast<const TypeDesc*>(data);
  const TypeDesc* vs = d->params[0];
  const TypeDesc* sig = d->results[0];
  Object* clo = t->nativeClosure;
  auto* impl = static_cast<Object*>(clo->slots()[1].p);
  const size_t n = sig->params.size();
  // Each argument is peeked from its run of slots in a and copied, retained, into a cell. That
  // cell's Value fills one element of a fresh []Value backing array.
  Object* back = t->heap.NewData(vs->elem, n);
  uint32_t off = 0;
  for (size_t i = 0; i < n; ++i) {
    const TypeDesc* pt = sig->params[i];
    Buf b(pt->slots);
    Peek(pt, reinterpret_cast<uint8_t*>(a + off), b.p);
    CellV(t, back->slots() + i * kValueSlots, pt, b.p, false);
    off += pt->slots;
  }
  Slot in[4];
  in[0].p = back->bytes();
  in[1].u = in[2].u = n;
  in[3].p = back;
  Slot out[4] = {};
  runtime::Status st = t->CallClosure(impl, in, out);
  // The backing array's reference is dropped after the call, and its Values go with it.
  runtime::Release(back);
  if (st != runtime::Status::Ok) return;
  // Drop releases the returned []Value on every path out, including the panics.
  struct Drop {
    const TypeDesc* t;
    Slot* v;
    ~Drop() { runtime::ReleaseValue(t, v); }
  } drop{vs, out};
  auto* name = static_cast<const runtime::Func*>(impl->slots()[0].cp);
  std::string using_ = "reflect: function created by MakeFunc using " + (name != nullptr ? name->name : "") + " ";
  // Every result is checked before any is written, so r stays untouched when one check panics. The
  // count must match, and each Value must be non-zero, not read-only and assignable to its result
  // type.
  if (out[1].u != sig->results.size()) {
    PanicString(t, "reflect: wrong return count from function created by MakeFunc");
    return;
  }
  auto* vals = static_cast<Slot*>(out[0].p);
  for (size_t i = 0; i < sig->results.size(); ++i) {
    Place v = GetV(vals + i * kValueSlots);
    const TypeDesc* rt = sig->results[i];
    if (v.t == nullptr) {
      PanicString(t, using_ + "returned zero Value");
      return;
    }
    if ((v.f & kFlagRO) != 0) {
      PanicString(t, "reflect: function created by MakeFunc using " + (name != nullptr ? name->name : "") +
                         " returned value obtained from unexported field");
      return;
    }
    if (!AssignableTo(v.t, rt)) {
      PanicString(t, "reflect.MakeFunc: value of type " + v.t->String() + " is not assignable to type " + rt->String());
      return;
    }
  }
  uint32_t at = 0;
  for (size_t i = 0; i < sig->results.size(); ++i) {
    Place v = GetV(vals + i * kValueSlots);
    const TypeDesc* rt = sig->results[i];
    // A concrete Value for an interface result is packed into a descriptor and data word. Any
    // other result is loaded with references.
    if (rt->kind == Kind::Interface && v.t->kind != Kind::Interface) {
      Buf b(v.t->slots);
      Peek(v.t, v.p, b.p);
      r[at].cp = v.t;
      r[at + 1] = runtime::IfaceData(t->heap, v.t, b.p);
    } else {
      Load(v.t, v.p, r + at);
    }
    at += rt->slots;
  }
}

// makeFunc(t, fn, values) Value
void MakeFuncN(Task* t, Slot* a, Slot* r, const void*) {
  // The arguments are the signature Type in a[0..1], the Go function's closure in a[2] and the
  // []Value Type at a + 3.
  const TypeDesc* sig = Desc(a);
  const TypeDesc* vs = Desc(a + 3);
  auto* impl = static_cast<Object*>(a[2].p);
  // The func type func(vs) sig serves as both the native's data and the memo key. The same
  // signature always gives the same pointer from FuncOf, so the memo can compare it directly.
  const TypeDesc* key = t->types.FuncOf({vs}, {sig}, false);
  static const char kTag = 0;
  const runtime::Func* fn = nullptr;
  // The task keeps one memo entry, tagged by kTag's address so no other user of nativeMemo is
  // mistaken for it. Repeated MakeFunc calls with one signature reuse the native, and a new
  // signature replaces the entry.
  if (t->nativeMemo[0] == &kTag && t->nativeMemo[1] == key) {
    fn = static_cast<const runtime::Func*>(t->nativeMemo[2]);
  } else {
    const TypeDesc* u = Under(sig);
    uint32_t ps = 0, rs = 0;
    std::vector<runtime::RefSlot> refs;
    // Each parameter's reference slots are shifted by the slots before it. For params (int,
    // string), the string's references move up by one.
    for (const TypeDesc* p : u->params) {
      for (const runtime::RefSlot& rf : p->refs) refs.push_back({ps + rf.offset, rf.kind});
      ps += p->slots;
    }
    for (const TypeDesc* q : u->results) rs += q->slots;
    runtime::Func* f = t->prog.NewNative("reflect.makeFuncStub", MadeFuncCall, ps, rs, std::move(refs), key);
    f->type = sig;
    fn = f;
    t->nativeMemo[0] = &kTag;
    t->nativeMemo[1] = key;
    t->nativeMemo[2] = fn;
  }
  // The closure gets one capture, in slot 1, which is the Go function. It is retained because the
  // closure now holds it.
  Object* clo = t->heap.NewClosure(fn, 1);
  clo->slots()[1].p = impl;
  runtime::Retain(impl);
  Slot x;
  x.p = clo;
  CellV(t, r, sig, &x, true);
}

}  // namespace

// Recognises reflect.Value by its shape and name: a struct of five slots named Value in package
// reflect.
bool IsReflectValue(const TypeDesc* t) {
  return t->slots == kValueSlots && t->kind == Kind::Struct && t->name == "Value" && t->pkg == "reflect";
}

// A zero Value gives false. A method value gives true with a nil interface. Anything else is
// packed as PackEface does, working from a copy of the five slots.
bool ReflectValueIface(Task* t, const Slot* v, Slot out[2]) {
  Place p = GetV(v);
  if (p.t == nullptr) return false;
  if ((p.f & (kFlagMethod | kFlagMethodExpr)) != 0) {
    out[0].cp = nullptr;
    out[1].p = nullptr;
    return true;
  }
  Slot r[2];
  Slot a[kValueSlots];
  std::memcpy(a, v, sizeof a);
  PackEface(t, a, r, nullptr);
  out[0] = r[0];
  out[1] = r[1];
  return true;
}

native::Package ReflectPackage() {
  // In each entry the two numbers are the argument and result slot counts. For example, convert
  // takes a Value and a Type (V+2) and gives a Value and a bool (V+1).
  constexpr uint32_t V = kValueSlots;
  return {"reflect",
          std::string(GoFile("reflect/reflect.go")),
          {
              {"typeOf", TypeOf, 2, 2},
              {"(*rtype).Align", TAlign, 2, 1},
              {"(*rtype).FieldAlign", TAlign, 2, 1},
              {"(*rtype).Name", TName, 2, 3},
              {"(*rtype).PkgPath", TPkgPath, 2, 3},
              {"(*rtype).Size", TSize, 2, 1},
              {"(*rtype).String", TString, 2, 3},
              {"(*rtype).Kind", TKind, 2, 1},
              {"(*rtype).Comparable", TComparable, 2, 1},
              {"(*rtype).elem", TElem, 2, 2},
              {"(*rtype).key", TKey, 2, 2},
              {"(*rtype).arrayLen", TArrayLen, 2, 1},
              {"(*rtype).chanDir", TChanDir, 2, 1},
              {"(*rtype).numIn", TNumIn, 2, 1},
              {"(*rtype).numOut", TNumOut, 2, 1},
              {"(*rtype).in", TIn, 3, 2},
              {"(*rtype).out", TOut, 3, 2},
              {"(*rtype).variadic", TVariadic, 2, 1},
              {"(*rtype).numField", TNumField, 2, 1},
              {"(*rtype).fieldName", TFieldName, 3, 3},
              {"(*rtype).fieldPkgPath", TFieldPkgPath, 3, 3},
              {"(*rtype).fieldTag", TFieldTag, 3, 3},
              {"(*rtype).fieldOffset", TFieldOffset, 3, 1},
              {"(*rtype).fieldEmbedded", TFieldEmbedded, 3, 1},
              {"(*rtype).fieldType", TFieldType, 3, 2},
              {"(*rtype).numMethod", TNumMethod, 2, 1},
              {"(*rtype).method", TMethod, 3, 6},
              {"(*rtype).methodType", TMethodType, 3, 2},
              {"(*rtype).implements", TImplements, 4, 1},
              {"(*rtype).assignableTo", TAssignableTo, 4, 1},
              {"(*rtype).convertibleTo", TConvertibleTo, 4, 1},
              {"StructTag.Lookup", TagLookup, 6, 4},
              {"ptrTo", PtrTo, 2, 2},
              {"sliceOf", SliceOfT, 2, 2},
              {"mapOf", MapOfT, 4, 2},
              {"chanOf", ChanOfT, 3, 2},
              {"arrayOf", ArrayOfT, 3, 2},
              {"valueOf", ValueOfN, 2, V},
              {"loadWord", LoadWord, V, 1},
              {"loadFloat", LoadFloat, V, 1},
              {"loadComplex", LoadComplex, V, 2},
              {"loadString", LoadString, V, 3},
              {"loadBytes", LoadBytes, V, 4},
              {"storeWord", StoreWord, V + 1, 0},
              {"storeFloat", StoreFloat, V + 1, 0},
              {"storeComplex", StoreComplex, V + 2, 0},
              {"storeString", StoreRef, V + 3, 0},
              {"storeBytes", StoreRef, V + 4, 0},
              {"packEface", PackEface, V, 2},
              {"elemOf", ElemOf, V, V},
              {"fieldOf", FieldOf, V + 1, V},
              {"indexOf", IndexOf, V + 1, V},
              {"lenOf", LenOf, V, 1},
              {"capOf", CapOf, V, 1},
              {"isNil", IsNil, V, 1},
              {"isZero", IsZero, V, 1},
              {"sliceOf3", SliceOf3, V + 3, V},
              {"setSliceLen", SetSliceLen, V + 2, 0},
              {"copyInto", CopyInto, 2 * V, 0},
              {"addrOf", AddrOf, V, V},
              {"newOf", NewOf, 2, V},
              {"zeroOf", ZeroOf, 2, V},
              {"makeSlice", MakeSliceN, 4, V},
              {"makeMap", MakeMapN, 3, V},
              {"makeChan", MakeChanN, 3, V},
              {"mapKeys", MapKeys, V + 4, 0},
              {"mapIndex", MapIndexN, 2 * V, V},
              {"mapEntries", MapEntries, V + 8, 0},
              {"selfEqual", SelfEqual, V, 1},
              {"setMapIndex", SetMapIndexN, 3 * V, 0},
              {"grow", Grow, V + 1, V},
              {"copySlice", CopySlice, 2 * V, 1},
              {"convert", Convert, V + 2, V + 1},
              {"deepEqual", DeepEqual, 4, 1},
              {"call", CallN, V + 8, 0},
              {"methodType", MethodType, V, 2},
              {"pointerOf", PointerOf, V, 1},
              {"unsafePointerOf", PointerOf, V, 1},
              {"chanSend", ChanSendN, 2 * V + 1, 1},
              {"chanRecv", ChanRecvN, V + 1, V + 2},
              {"chanClose", ChanCloseN, V, 0},
              {"makeFunc", MakeFuncN, 5, V},
              {"doSelect", DoSelect, 13, V + 2},
          }};
}

}  // namespace gointerp::lib
