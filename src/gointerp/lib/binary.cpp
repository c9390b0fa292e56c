// Package encoding/binary: Go's source, whose reflection walk of Read and
// Write is native: the decoder's and encoder's value methods work on the
// reflect.Value's type descriptor and place at once (a walk through
// reflect's methods costs a call per field and element).
// LittleEndian and BigEndian are coded here; any other ByteOrder is asked
// through its methods, as Go does.
#include <bit>
#include <cstring>
#include <string>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

using runtime::Kind;
using runtime::TypeDesc;

// The bytes a value of type t takes, -1 when it has no fixed size (as Go's
// sizeof: int, uint and uintptr have none).
int64_t FixedSize(const TypeDesc* t) {
  switch (t->kind) {
    case Kind::Bool:
    case Kind::Int8:
    case Kind::Uint8:
      return 1;
    case Kind::Int16:
    case Kind::Uint16:
      return 2;
    case Kind::Int32:
    case Kind::Uint32:
    case Kind::Float32:
      return 4;
    case Kind::Int64:
    case Kind::Uint64:
    case Kind::Float64:
    case Kind::Complex64:
      return 8;
    case Kind::Complex128:
      return 16;
    case Kind::Array: {
      int64_t e = FixedSize(t->elem);
      return e < 0 ? -1 : e * static_cast<int64_t>(t->len);
    }
    case Kind::Struct: {
      int64_t sum = 0;
      for (const auto& f : t->fields) {
        int64_t s = FixedSize(f.type);
        if (s < 0) return -1;
        sum += s;
      }
      return sum;
    }
    default:
      return -1;
  }
}

// A reflect.Value's slots: its type descriptor, the address of the value
// and its owner, and reflect.go's flags.
constexpr uint32_t kValueSlots = 5;
const TypeDesc* ValueType(const Slot* v) { return static_cast<const TypeDesc*>(v[0].cp); }
uint8_t* ValueAddr(const Slot* v) { return static_cast<uint8_t*>(v[2].p); }

// The decoder's and encoder's fields (Go's coder): order (an interface),
// buf (a slice) and offset.
constexpr uint32_t kOrder = 0, kBuf = 2, kOffset = 6;

// The setter reflect names when a value reached through an unexported
// field is set.
const char* Setter(Kind k) {
  switch (k) {
    case Kind::Bool:
      return "SetBool";
    case Kind::Float32:
    case Kind::Float64:
      return "SetFloat";
    case Kind::Complex64:
    case Kind::Complex128:
      return "SetComplex";
    case Kind::Uint8:
    case Kind::Uint16:
    case Kind::Uint32:
    case Kind::Uint64:
      return "SetUint";
    default:
      return "SetInt";
  }
}

struct Coder {
  Task* t;
  const Slot* order;  // the ByteOrder interface
  int little;         // 1 LittleEndian, 0 BigEndian, -1 another order
  Slot* buf;          // the coder's buf slice
  uint64_t pos;
  bool failed = false;  // a method of the order or a setter panicked

  uint8_t* At() const { return static_cast<uint8_t*>(buf[0].p) + pos; }

  // The n bytes at pos through order.UintN(b) or order.PutUintN(b, v).
  void Call(const char* name, int n, Slot* arg, Slot* res) {
    Slot args[5] = {};
    args[0].p = At();
    args[1].u = static_cast<uint64_t>(n);
    args[2].u = static_cast<uint64_t>(n);
    args[3] = buf[3];
    if (arg != nullptr) args[4] = *arg;
    failed = native::CallMethod(t, order, name, args, arg != nullptr ? 5 : 4, res) != runtime::Status::Ok;
  }

  void Put(uint64_t v, int n) {
    if (failed) return;
    if (n == 1 || little >= 0) {
      uint8_t* b = At();
      for (int i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(v >> (little != 0 ? 8 * i : 8 * (n - 1 - i)));
    } else {
      Slot a{};
      a.u = v;
      Call(n == 2 ? "PutUint16" : n == 4 ? "PutUint32" : "PutUint64", n, &a, nullptr);
    }
    pos += static_cast<uint64_t>(n);
  }
  uint64_t Get(int n) {
    uint64_t v = 0;
    if (failed) return 0;
    if (n == 1 || little >= 0) {
      const uint8_t* b = At();
      for (int i = 0; i < n; ++i) v |= uint64_t{b[i]} << (little != 0 ? 8 * i : 8 * (n - 1 - i));
    } else {
      Slot r{};
      Call(n == 2 ? "Uint16" : n == 4 ? "Uint32" : "Uint64", n, nullptr, &r);
      v = r.u;
    }
    pos += static_cast<uint64_t>(n);
    return v;
  }

  // The value of type t at p (its slots; bytes of an array packed); a
  // blank struct field is written as zeros and skipped on reading.
  void Encode(const TypeDesc* ty, const uint8_t* p, bool blank) {
    const auto* v = reinterpret_cast<const Slot*>(p);
    switch (ty->kind) {
      case Kind::Bool:
      case Kind::Int8:
      case Kind::Uint8:
        return Put(blank ? 0 : v->u, 1);
      case Kind::Int16:
      case Kind::Uint16:
        return Put(blank ? 0 : v->u, 2);
      case Kind::Int32:
      case Kind::Uint32:
        return Put(blank ? 0 : v->u, 4);
      case Kind::Float32:
        return Put(blank ? 0 : std::bit_cast<uint32_t>(static_cast<float>(v->f)), 4);
      case Kind::Complex64:
        Put(blank ? 0 : std::bit_cast<uint32_t>(static_cast<float>(v[0].f)), 4);
        return Put(blank ? 0 : std::bit_cast<uint32_t>(static_cast<float>(v[1].f)), 4);
      case Kind::Int64:
      case Kind::Uint64:
      case Kind::Float64:
        return Put(blank ? 0 : v->u, 8);
      case Kind::Complex128:
        Put(blank ? 0 : v[0].u, 8);
        return Put(blank ? 0 : v[1].u, 8);
      case Kind::Array:
        if (runtime::IsByteKind(ty->elem->kind)) {
          for (uint64_t i = 0; i < ty->len; ++i) Put(blank ? 0 : p[i], 1);
          return;
        }
        for (uint64_t i = 0; i < ty->len; ++i) Encode(ty->elem, p + i * ty->elem->ElemBytes(), blank);
        return;
      case Kind::Struct:
        for (const auto& f : ty->fields) Encode(f.type, p + uint64_t{f.offset} * 8, blank || f.name == "_");
        return;
      default:
        return;
    }
  }

  // Decodes into the value of type t at p; `ro` when it was reached through
  // an unexported field, which reflect refuses to set.
  void Decode(const TypeDesc* ty, uint8_t* p, bool blank, bool ro) {
    auto* v = reinterpret_cast<Slot*>(p);
    auto set = [&](uint64_t x, auto store) {
      if (blank || failed) return;
      if (ro) {
        PanicString(t, std::string("reflect: reflect.Value.") + Setter(ty->kind) +
                           " using value obtained using unexported field");
        failed = true;
        return;
      }
      store(x);
    };
    switch (ty->kind) {
      case Kind::Bool:
        return set(Get(1), [&](uint64_t x) { v->u = x != 0; });
      case Kind::Int8:
        return set(Get(1), [&](uint64_t x) { v->i = static_cast<int8_t>(x); });
      case Kind::Uint8:
        return set(Get(1), [&](uint64_t x) { v->u = x; });
      case Kind::Int16:
        return set(Get(2), [&](uint64_t x) { v->i = static_cast<int16_t>(x); });
      case Kind::Uint16:
        return set(Get(2), [&](uint64_t x) { v->u = x; });
      case Kind::Int32:
        return set(Get(4), [&](uint64_t x) { v->i = static_cast<int32_t>(x); });
      case Kind::Uint32:
        return set(Get(4), [&](uint64_t x) { v->u = x; });
      case Kind::Float32:
        return set(Get(4), [&](uint64_t x) { v->f = std::bit_cast<float>(static_cast<uint32_t>(x)); });
      case Kind::Int64:
      case Kind::Uint64:
      case Kind::Float64:
        return set(Get(8), [&](uint64_t x) { v->u = x; });
      case Kind::Complex64: {
        uint64_t re = Get(4);
        return set(Get(4), [&](uint64_t im) {
          v[0].f = std::bit_cast<float>(static_cast<uint32_t>(re));
          v[1].f = std::bit_cast<float>(static_cast<uint32_t>(im));
        });
      }
      case Kind::Complex128: {
        uint64_t re = Get(8);
        return set(Get(8), [&](uint64_t im) {
          v[0].u = re;
          v[1].u = im;
        });
      }
      case Kind::Array:
        if (runtime::IsByteKind(ty->elem->kind)) {
          for (uint64_t i = 0; i < ty->len && !failed; ++i) {
            const TypeDesc* e = ty->elem;
            uint64_t x = Get(1);
            if (blank) continue;
            if (ro) {
              PanicString(t, std::string("reflect: reflect.Value.") + Setter(e->kind) +
                                 " using value obtained using unexported field");
              failed = true;
              return;
            }
            p[i] = static_cast<uint8_t>(x);
          }
          return;
        }
        for (uint64_t i = 0; i < ty->len && !failed; ++i) Decode(ty->elem, p + i * ty->elem->ElemBytes(), blank, ro);
        return;
      case Kind::Struct:
        for (const auto& f : ty->fields) {
          if (failed) return;
          Decode(f.type, p + uint64_t{f.offset} * 8, blank || f.name == "_", ro || !f.exported);
        }
        return;
      default:
        return;
    }
  }
};

// The value a reflect.Value stands for: its elements (one, or a slice's),
// their type, and the bytes they take (-1: no fixed size).
struct Values {
  const TypeDesc* elem = nullptr;
  uint8_t* at = nullptr;
  uint64_t count = 1;
  int64_t size = -1;
};

// False, after a panic, for the zero Value (reflect's Type panics on it).
bool ValuesOf(Task* t, const Slot* v, Values& out) {
  const TypeDesc* ty = ValueType(v);
  if (ty == nullptr) {
    PanicString(t, "reflect: call of reflect.Value.Type on zero Value");
    return false;
  }
  if (ty->kind == Kind::Slice) {
    const auto* s = reinterpret_cast<const Slot*>(ValueAddr(v));
    out.elem = ty->elem;
    out.at = static_cast<uint8_t*>(s[0].p);
    out.count = s[1].u;
  } else {
    out.elem = ty;
    out.at = ValueAddr(v);
  }
  int64_t e = FixedSize(out.elem);
  out.size = e < 0 ? -1 : e * static_cast<int64_t>(out.count);
  return true;
}

// The coder a (*decoder) or (*encoder) receiver points at, ready at its
// offset for the value's bytes; false after a panic.
bool Begin(Task* t, Slot* a, Values& vs, Coder& c) {
  auto* co = static_cast<Slot*>(a[0].p);
  if (co == nullptr) {
    (void)t->PanicNil();
    return false;
  }
  if (!ValuesOf(t, a + 2, vs)) return false;
  const auto* ot = static_cast<const TypeDesc*>(co[kOrder].cp);
  int little = -1;
  if (ot != nullptr && ot->pkg == "binary" && ot->kind == Kind::Struct && ot->fields.empty()) {
    if (ot->name == "littleEndian") little = 1;
    if (ot->name == "bigEndian") little = 0;
  }
  c = Coder{t, co + kOrder, little, co + kBuf, co[kOffset].u};
  uint64_t n = vs.size < 0 ? 0 : static_cast<uint64_t>(vs.size);
  if (vs.size < 0 || c.pos > co[kBuf + 1].u || co[kBuf + 1].u - c.pos < n) {
    (void)t->PanicIndex(static_cast<int64_t>(c.pos + n), co[kBuf + 1].u);
    return false;
  }
  return true;
}

// (*decoder).value(v reflect.Value): the bytes at the decoder's offset into
// the value v stands for (settable: Read has it through a pointer or a
// slice).
void DecodeValue(Task* t, Slot* a, Slot*, const void*) {
  Values vs;
  Coder c{};
  if (!Begin(t, a, vs, c)) return;
  bool ro = (a[2 + 4].u & (2 | 16)) != 0;  // reflect.go's read-only flags
  for (uint64_t i = 0; i < vs.count && !c.failed; ++i) c.Decode(vs.elem, vs.at + i * vs.elem->ElemBytes(), false, ro);
  static_cast<Slot*>(a[0].p)[kOffset].u = c.pos;
}

// (*encoder).value(v reflect.Value).
void EncodeValue(Task* t, Slot* a, Slot*, const void*) {
  Values vs;
  Coder c{};
  if (!Begin(t, a, vs, c)) return;
  for (uint64_t i = 0; i < vs.count && !c.failed; ++i) c.Encode(vs.elem, vs.at + i * vs.elem->ElemBytes(), false);
  static_cast<Slot*>(a[0].p)[kOffset].u = c.pos;
}

}  // namespace

native::Package BinaryPackage() {
  native::Package p{"encoding/binary",
                    "",
                    {
                        {"(*decoder).value", DecodeValue, 2 + kValueSlots, 0},
                        {"(*encoder).value", EncodeValue, 2 + kValueSlots, 0},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
