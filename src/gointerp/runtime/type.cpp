// gointerp/runtime/type.cpp: type descriptors: their Go names (for %T,
// panics and errors), method lookup, their layout in slots and in Go's own
// sizes (Finish), and the table that makes each composite type once
// (Types).
#include "gointerp/runtime/value.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gointerp/runtime/hash_internal.h"

namespace gointerp::runtime {

namespace {
// Composite kinds fall through to the empty name. `TypeDesc::String` handles them before it ever
// reaches its default case.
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

// Appends "(params)" and then any results: one result unbracketed, several in parentheses. A
// variadic last parameter prints as "..." plus its slice's element type. For example, params (int,
// []string) with variadic and results (bool, error) give "(int, ...string) (bool, error)".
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
  // Named types print by name alone, never by structure; an empty `pkg` leaves just the name.
  if (Named()) return pkg.empty() ? name : pkg + "." + name;
  std::string s;
  switch (kind) {
    case Kind::Pointer:
      return "*" + elem->String();
    case Kind::Slice:
      return "[]" + elem->String();
    case Kind::Array:
      // For example, an array of 3 int prints as "[3]int".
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
      // Methods print in `imethods` order, which `InterfaceOf` sorted. For example: "interface {
      // M(int) string; N() }".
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
        // An embedded field prints only its type.
        if (!fields[i].embedded) s += fields[i].name + " ";
        s += fields[i].type->String();
        if (!fields[i].tag.empty()) {
          s += " \"";
          // Quotes and backslashes in the tag are escaped, so the tag json:"x" prints as
          // "json:\"x\"".
          for (char c : fields[i].tag) {
            if (c == '"' || c == '\\') s += '\\';
            s += c;
          }
          s += '"';
        }
      }
      return s + " }";
    default:
      // Only basic kinds reach here; the composite kinds all returned above.
      return std::string(BasicName(kind));
  }
}

// This is a binary search, which relies on `methods` being sorted by name (`SetMethods` sorts
// them). `lower_bound` finds the first name not less than n, and the equality test then rejects a
// near miss.
const Method* TypeDesc::FindMethod(std::string_view n) const {
  auto it = std::lower_bound(methods.begin(), methods.end(), n,
                             [](const Method& m, std::string_view x) { return m.name < x; });
  return it != methods.end() && it->name == n ? &*it : nullptr;
}

namespace {
// Go's own size and alignment on a 64-bit target, which the slot layout
// does not give (a bool is a slot here, a byte in Go): append's growth by
// size classes and the size limits of make and makechan are reckoned in
// Go's bytes, so that programs see the capacities and refusals Go gives.
void SetGoSize(TypeDesc* t) {
  // The default case covers the 8-byte kinds: int, uint, int64, uint64, uintptr, float64,
  // unsafe.Pointer, pointer, map, chan and func.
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
      // This needs the element's `goSize` already set, so the element must be finished first. For
      // example, [3]int16 is 6 bytes with align 2.
      t->goSize = t->len * t->elem->goSize;
      t->goAlign = t->elem->goAlign;
      return;
    case Kind::Struct: {
      uint64_t off = 0, align = 1;
      for (const Field& f : t->fields) {
        uint64_t a = f.type->goAlign;
        // Rounds the offset up to the field's alignment, then adds its size. For struct{a int8; b
        // int64}: a ends at 1; b starts at (1+7)/8*8 = 8 and ends at 16.
        off = (off + a - 1) / a * a + f.type->goSize;
        align = std::max(align, a);
      }
      // A trailing zero-size field gets a byte of padding, as gc lays it out.
      if (!t->fields.empty() && t->fields.back().type->goSize == 0 && off > 0) off += 1;
      // The total is rounded up to the largest field alignment. struct{a int64; b int8} reaches 9
      // and becomes 16; an empty struct stays at 0 with align 1.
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
  // `refs` is built by appending below, so it starts empty. `comparable` starts true and is
  // cleared only by slices, maps, funcs and structs with an uncomparable field; arrays copy it
  // from their element.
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
      // Only the owner slot (2) holds a reference; the data pointer and length do not.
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
      // Slices, maps and funcs get no hash or equal function; they stay null, matching their being
      // uncomparable.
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
      // Whether the data word is a reference depends on the dynamic type at run time, so it is
      // marked `IfaceData` rather than `Obj`.
      t->refs = {{1, RefKind::IfaceData}};
      t->hash = HashIface;
      t->equal = EqualIface;
      break;
    case Kind::Array: {
      const TypeDesc* e = t->elem;
      if (IsByteKind(e->kind)) {
        // Byte arrays are packed 8 to a slot with no references. For example, [10]byte takes 2
        // slots.
        t->slots = static_cast<uint32_t>((t->len + 7) / 8);
      } else {
        // Each element's reference offsets repeat at `i * e->slots`. For example, [2]string has 6
        // slots with refs at 2 and 5.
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
        // Field offsets, in slots, are assigned here and overwrite whatever the caller supplied.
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
  // One-slot, reference-free, non-byte values go inline. Zero-slot values are inline because there
  // is nothing to store. A single one-slot `Obj` reference (map, chan, func, or a struct holding
  // only one) is stored as the object itself. Everything else is boxed, e.g. a string (3 slots) or
  // a pointer (2 slots).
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

// Every descriptor lives as long as the table. The `unique_ptr` keeps its address stable as `all_`
// grows, which the address-based keys rely on.
TypeDesc* Types::Own(std::unique_ptr<TypeDesc> t) {
  all_.push_back(std::move(t));
  return all_.back().get();
}

// On a hit, the new descriptor `t` is destroyed unused and the existing one is returned. Only a
// new type is finished and owned.
const TypeDesc* Types::Intern(std::string key, std::unique_ptr<TypeDesc> t) {
  auto it = interned_.find(key);
  if (it != interned_.end()) return it->second;
  Finish(t.get());
  TypeDesc* p = Own(std::move(t));
  interned_.emplace(std::move(key), p);
  return p;
}

namespace {
// The interning keys name the types a composite type is made of by their
// addresses: descriptors live as long as the table, so an address names
// one type, and a key is short whatever the type's Go name.
std::string Ptr(const void* p) { return std::to_string(reinterpret_cast<uintptr_t>(p)); }
}  // namespace

const TypeDesc* Types::MakeBasic(Kind k) {
  auto t = std::make_unique<TypeDesc>();
  t->kind = k;
  Finish(t.get());
  // Caches by kind index; `Basic` calls this only on the first miss for a kind.
  return basic_[static_cast<size_t>(k)] = Own(std::move(t));
}

const TypeDesc* Types::PointerTo(const TypeDesc* elem) {
  // `known` refers into the map entry itself, so the assignment on return fills the shortcut and
  // later calls skip building the key string.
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
  // Arrays skip a shortcut map; the length is part of the key, so [2]T and [3]T differ.
  return Intern("[" + std::to_string(n) + "]" + Ptr(elem), std::move(t));
}
const TypeDesc* Types::MapOf(const TypeDesc* key, const TypeDesc* val) {
  std::string k = "map" + Ptr(key) + "," + Ptr(val);
  // Looks the key up before building a descriptor, so a repeated map type allocates nothing.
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
  // The "..." marks variadic, and ";" separates params from results, so func(a) b and func(a, b)
  // get different keys.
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
  // Name, type address and tag are separated, and embedding ends each field differently. Structs
  // differing only in a tag or in embedding are therefore distinct types; `exported` is not part
  // of the key.
  for (auto& f : fields) key += f.name + "\x01" + Ptr(f.type) + "\x01" + f.tag + (f.embedded ? "\x02" : "\x03");
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Struct;
  t->fields = std::move(fields);
  return Intern(std::move(key), std::move(t));
}
const TypeDesc* Types::InterfaceOf(std::vector<Method> methods) {
  // Sorting first makes the declaration order of methods irrelevant to identity. It also gives
  // `imethods` its sorted order.
  std::sort(methods.begin(), methods.end(), [](const Method& a, const Method& b) { return a.name < b.name; });
  std::string key = "iface";
  for (auto& m : methods) key += m.name + "\x01" + Ptr(m.type) + ",";
  auto t = std::make_unique<TypeDesc>();
  t->kind = Kind::Interface;
  t->imethods = std::move(methods);
  return Intern(std::move(key), std::move(t));
}

TypeDesc* Types::Named(std::string pkg, std::string name, const TypeDesc* underlying) {
  // Equivalent to `Declare` followed at once by `SetUnderlying`.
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

// Copies only the structural description; name, pkg and methods stay the named type's own.
// `underlying` points at u's underlying, which is u itself when u is unnamed. Until this runs, a
// declared type keeps the defaults: kind Int, 1 slot.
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
  // Fields' offsets were copied from u, and `Finish` recomputes them along with the rest of the
  // layout.
  Finish(t);
}

void Types::SetMethods(TypeDesc* t, std::vector<Method> methods) {
  // Sorting here is what `FindMethod`'s binary search depends on.
  std::sort(methods.begin(), methods.end(), [](const Method& a, const Method& b) { return a.name < b.name; });
  t->methods = std::move(methods);
}

}  // namespace gointerp::runtime
