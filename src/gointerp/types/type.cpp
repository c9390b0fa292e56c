/*
 * Answers questions about Go types: identity, untyped defaults, whether a constant fits a basic
 * type, the printed spelling of a type, and gc's size, alignment and field offsets on amd64. Basic
 * types are fixed objects, looked up by their kind in a table built in `BasicKind` order. Every
 * other type is reached by pointer and taken apart with `static_cast` on its `kind`. `TypeString`
 * recurses through `WriteType`, which uses `WriteVars` and `WriteSignature` for parameter lists.
 * `GcSizeof` and `GcAlignof` call each other, and both use `LayOut` for structs, so sizes,
 * alignments and offsets always agree.
 */
#include "gointerp/types/type.h"

#include <algorithm>
#include <cmath>

#include "core/gofmt.h"

namespace gointerp::types {

namespace {

// Rows must follow the exact order of `BasicKind`, because `Typ` indexes this array by the enum's
// value. Untyped kinds have size 0 because they have no storage.
const Basic kBasics[] = {
    {BasicKind::Invalid, 0, "invalid type", 0},
    {BasicKind::Bool, kIsBoolean, "bool", 1},
    {BasicKind::Int, kIsInteger, "int", 8},
    {BasicKind::Int8, kIsInteger, "int8", 1},
    {BasicKind::Int16, kIsInteger, "int16", 2},
    {BasicKind::Int32, kIsInteger, "int32", 4},
    {BasicKind::Int64, kIsInteger, "int64", 8},
    {BasicKind::Uint, kIsInteger | kIsUnsigned, "uint", 8},
    {BasicKind::Uint8, kIsInteger | kIsUnsigned, "uint8", 1},
    {BasicKind::Uint16, kIsInteger | kIsUnsigned, "uint16", 2},
    {BasicKind::Uint32, kIsInteger | kIsUnsigned, "uint32", 4},
    {BasicKind::Uint64, kIsInteger | kIsUnsigned, "uint64", 8},
    {BasicKind::Uintptr, kIsInteger | kIsUnsigned, "uintptr", 8},
    {BasicKind::Float32, kIsFloat, "float32", 4},
    {BasicKind::Float64, kIsFloat, "float64", 8},
    {BasicKind::Complex64, kIsComplex, "complex64", 8},
    {BasicKind::Complex128, kIsComplex, "complex128", 16},
    {BasicKind::String, kIsString, "string", 16},
    {BasicKind::UnsafePointer, 0, "Pointer", 8},
    {BasicKind::UntypedBool, kIsBoolean | kIsUntyped, "untyped bool", 0},
    {BasicKind::UntypedInt, kIsInteger | kIsUntyped, "untyped int", 0},
    {BasicKind::UntypedRune, kIsInteger | kIsUntyped, "untyped rune", 0},
    {BasicKind::UntypedFloat, kIsFloat | kIsUntyped, "untyped float", 0},
    {BasicKind::UntypedComplex, kIsComplex | kIsUntyped, "untyped complex", 0},
    {BasicKind::UntypedString, kIsString | kIsUntyped, "untyped string", 0},
    {BasicKind::UntypedNil, kIsUntyped, "untyped nil", 0},
};
// This checks only that there is one row per kind; a row placed out of order would still compile.
static_assert(std::size(kBasics) == static_cast<size_t>(BasicKind::Count_));

// Compares only the types, position by position. Names are ignored, so `func(a int)` and `func(b
// int)` are identical.
bool IdenticalVars(const std::vector<Var>& a, const std::vector<Var>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    if (!Identical(a[i].type, b[i].type)) return false;
  }
  return true;
}

// A float constant rounded to the given precision; unknown when it
// overflows to infinity.
constant::Value RoundFloat(const constant::Value& x, bool is32) {
  // The exactness flag is dropped because rounding to the type's precision is allowed. Only
  // overflow to infinity makes the constant unrepresentable.
  auto [f, exact] = is32 ? x.Float32Val() : x.Float64Val();
  (void)exact;
  if (std::isinf(f)) return constant::Value{};
  // A float32 result is stored as a double; it is already rounded to float32, so widening it
  // changes nothing.
  return constant::Value::Float64(f);
}

// Declared here because `WriteVars` and `WriteSignature` recurse into it.
void WriteType(std::string& out, const Type* t);

void WriteVars(std::string& out, const std::vector<Var>& vars, bool variadic) {
  out += '(';
  for (size_t i = 0; i < vars.size(); i++) {
    if (i > 0) out += ", ";
    if (vars[i].name != nullptr) {
      out += vars[i].name->text;
      out += ' ';
    }
    // A variadic last parameter holds type `[]T`, so it must be a `Slice`; its element is printed
    // after "...", giving `func(xs ...int)`.
    if (variadic && i + 1 == vars.size()) {
      out += "...";
      WriteType(out, static_cast<const Slice*>(vars[i].type)->elem);
    } else {
      WriteType(out, vars[i].type);
    }
  }
  out += ')';
}

void WriteSignature(std::string& out, const Signature* s) {
  WriteVars(out, s->params->vars, s->variadic);
  const auto& res = s->results->vars;
  if (res.empty()) return;
  out += ' ';
  // A single unnamed result is printed bare (`func() int`); named or multiple results get
  // parentheses (`func() (int, error)`).
  if (res.size() == 1 && res[0].name == nullptr) {
    WriteType(out, res[0].type);
    return;
  }
  WriteVars(out, res, false);
}

void WriteType(std::string& out, const Type* t) {
  if (t == nullptr) {
    out += "<nil>";
    return;
  }
  switch (t->kind) {
    case TypeKind::Basic:
      out += static_cast<const Basic*>(t)->name;
      return;
    case TypeKind::Pointer:
      out += '*';
      WriteType(out, static_cast<const Pointer*>(t)->elem);
      return;
    case TypeKind::Slice:
      out += "[]";
      WriteType(out, static_cast<const Slice*>(t)->elem);
      return;
    case TypeKind::Array: {
      auto* a = static_cast<const Array*>(t);
      out += '[';
      out += std::to_string(a->len);
      out += ']';
      WriteType(out, a->elem);
      return;
    }
    case TypeKind::Map: {
      auto* m = static_cast<const Map*>(t);
      out += "map[";
      WriteType(out, m->key);
      out += ']';
      WriteType(out, m->elem);
      return;
    }
    case TypeKind::Chan: {
      auto* c = static_cast<const Chan*>(t);
      const char* prefix = c->dir == ChanDir::Recv ? "<-chan " : c->dir == ChanDir::Send ? "chan<- " : "chan ";
      out += prefix;
      // chan (<-chan T) needs parentheses
      bool paren = c->dir == ChanDir::Both && c->elem->kind == TypeKind::Chan &&
                   static_cast<const Chan*>(c->elem)->dir == ChanDir::Recv;
      if (paren) out += '(';
      WriteType(out, c->elem);
      if (paren) out += ')';
      return;
    }
    case TypeKind::Struct: {
      auto* s = static_cast<const Struct*>(t);
      out += "struct{";
      for (size_t i = 0; i < s->fields.size(); i++) {
        if (i > 0) out += "; ";
        const Var& f = s->fields[i];
        // An embedded field is printed by its type alone.
        if (!f.embedded && f.name != nullptr) {
          out += f.name->text;
          out += ' ';
        }
        WriteType(out, f.type);
        if (!f.tag.empty()) {
          out += ' ';
          out += core::Quote(f.tag);
        }
      }
      out += '}';
      return;
    }
    case TypeKind::Tuple:
      WriteVars(out, static_cast<const Tuple*>(t)->vars, false);
      return;
    case TypeKind::Signature:
      out += "func";
      WriteSignature(out, static_cast<const Signature*>(t));
      return;
    case TypeKind::Interface: {
      auto* it = static_cast<const Interface*>(t);
      out += "interface{";
      for (size_t i = 0; i < it->methods.size(); i++) {
        if (i > 0) out += "; ";
        // Interface methods are printed as the name directly followed by the signature, without
        // "func": `interface{String() string}`.
        out += it->methods[i].name->text;
        WriteSignature(out, it->methods[i].sig);
      }
      out += '}';
      return;
    }
    case TypeKind::Named: {
      auto* n = static_cast<const Named*>(t);
      if (!n->pkg.empty()) {
        out += n->pkg;
        out += '.';
      }
      out += n->name->text;
      // Only instances print their type arguments (`List[int]`); a generic type itself prints as
      // its bare name.
      if (n->origin != nullptr) {
        out += '[';
        for (size_t i = 0; i < n->targs.size(); i++) {
          if (i > 0) out += ", ";
          WriteType(out, n->targs[i]);
        }
        out += ']';
      }
      return;
    }
  }
}

}  // namespace

// `k` must be below `Count_`; `Count_` itself would index past the table.
const Basic* Typ(BasicKind k) { return &kBasics[static_cast<size_t>(k)]; }

const Basic* ByteType() {
  // `byte` and `rune` are separate objects from `Typ(Uint8)` and `Typ(Int32)`, so they print under
  // their own names. `Identical` compares basic kinds, so they stay identical to uint8 and int32,
  // but a pointer comparison would tell them apart.
  static const Basic kByte{BasicKind::Uint8, kIsInteger | kIsUnsigned, "byte", 1};
  return &kByte;
}

const Basic* RuneType() {
  static const Basic kRune{BasicKind::Int32, kIsInteger, "rune", 4};
  return &kRune;
}

const Type* Underlying(const Type* t) {
  while (t != nullptr && t->kind == TypeKind::Named) t = static_cast<const Named*>(t)->underlying;
  return t;
}

const Basic* AsBasic(const Type* t) {
  t = Underlying(t);
  return t != nullptr && t->kind == TypeKind::Basic ? static_cast<const Basic*>(t) : nullptr;
}

uint16_t BasicInfoOf(const Type* t) {
  const Basic* b = AsBasic(t);
  return b == nullptr ? 0 : b->info;
}

bool IsUntyped(const Type* t) {
  // Unlike `AsBasic`, this tests `t` itself and not its underlying type, so a named type is never
  // untyped.
  return t != nullptr && t->kind == TypeKind::Basic && (static_cast<const Basic*>(t)->info & kIsUntyped) != 0;
}

const Type* Default(const Type* t) {
  // Named and composite types, typed basics and untyped nil come back unchanged.
  if (t == nullptr || t->kind != TypeKind::Basic) return t;
  switch (static_cast<const Basic*>(t)->basic) {
    case BasicKind::UntypedBool:
      return Typ(BasicKind::Bool);
    case BasicKind::UntypedInt:
      return Typ(BasicKind::Int);
    case BasicKind::UntypedRune:
      return RuneType();
    case BasicKind::UntypedFloat:
      return Typ(BasicKind::Float64);
    case BasicKind::UntypedComplex:
      return Typ(BasicKind::Complex128);
    case BasicKind::UntypedString:
      return Typ(BasicKind::String);
    default:
      return t;
  }
}

bool Identical(const Type* x, const Type* y) {
  // This catches the same object, including two nulls.
  if (x == y) return true;
  if (x == nullptr || y == nullptr || x->kind != y->kind) return false;
  switch (x->kind) {
    case TypeKind::Basic:
      return static_cast<const Basic*>(x)->basic == static_cast<const Basic*>(y)->basic;
    case TypeKind::Pointer:
      return Identical(static_cast<const Pointer*>(x)->elem, static_cast<const Pointer*>(y)->elem);
    case TypeKind::Slice:
      return Identical(static_cast<const Slice*>(x)->elem, static_cast<const Slice*>(y)->elem);
    case TypeKind::Array: {
      auto *a = static_cast<const Array*>(x), *b = static_cast<const Array*>(y);
      return a->len == b->len && Identical(a->elem, b->elem);
    }
    case TypeKind::Map: {
      auto *a = static_cast<const Map*>(x), *b = static_cast<const Map*>(y);
      return Identical(a->key, b->key) && Identical(a->elem, b->elem);
    }
    case TypeKind::Chan: {
      auto *a = static_cast<const Chan*>(x), *b = static_cast<const Chan*>(y);
      return a->dir == b->dir && Identical(a->elem, b->elem);
    }
    case TypeKind::Struct: {
      auto &a = static_cast<const Struct*>(x)->fields, &b = static_cast<const Struct*>(y)->fields;
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); i++) {
        // Fields must match in name, embedding, tag and type, in the same order. The struct's
        // `pkg` is not compared.
        if (a[i].name != b[i].name || a[i].embedded != b[i].embedded || a[i].tag != b[i].tag ||
            !Identical(a[i].type, b[i].type)) {
          return false;
        }
      }
      return true;
    }
    case TypeKind::Tuple:
      return IdenticalVars(static_cast<const Tuple*>(x)->vars, static_cast<const Tuple*>(y)->vars);
    case TypeKind::Signature: {
      auto *a = static_cast<const Signature*>(x), *b = static_cast<const Signature*>(y);
      // The receiver is not compared, so a method's signature is identical to the same function's
      // signature without a receiver.
      return a->variadic == b->variadic && IdenticalVars(a->params->vars, b->params->vars) &&
             IdenticalVars(a->results->vars, b->results->vars);
    }
    case TypeKind::Interface: {
      auto &a = static_cast<const Interface*>(x)->methods, &b = static_cast<const Interface*>(y)->methods;
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); i++) {
        // Positional comparison works because methods are kept sorted by name. The `pkg` of
        // unexported methods is not compared.
        if (a[i].name != b[i].name || !Identical(a[i].sig, b[i].sig)) return false;
      }
      return true;
    }
    case TypeKind::Named: {
      // only the same declaration, or instances of one generic type with
      // identical type arguments
      auto *a = static_cast<const Named*>(x), *b = static_cast<const Named*>(y);
      // Two different non-instance named types are never identical, even with the same name. The
      // same object was already accepted at the top.
      if (a->origin == nullptr || a->origin != b->origin || a->targs.size() != b->targs.size()) return false;
      for (size_t i = 0; i < a->targs.size(); i++) {
        if (!Identical(a->targs[i], b->targs[i])) return false;
      }
      return true;
    }
  }
  return false;
}

bool Representable(const constant::Value& x, const Basic* t, constant::Value* rounded) {
  using constant::Kind;
  // An unknown value is accepted, so one error does not cause a second report.
  if (!x.known()) return true;
  uint16_t info = t->info;
  if (info & kIsInteger) {
    // `ToInt` succeeds only for integral values: 3.0 becomes Int 3, while 3.5 fails the kind check
    // below.
    constant::Value v = constant::ToInt(x);
    if (v.kind() != Kind::Int) return false;
    if (rounded != nullptr) *rounded = v;
    // Untyped integer constants have no bound.
    if (t->basic == BasicKind::UntypedInt || t->basic == BasicKind::UntypedRune) return true;
    size_t bits = t->size * 8;
    int sign = constant::Sign(v);
    size_t n = constant::BitLen(v);
    // For uint8 (8 bits), 255 has BitLen 8 and fits; 256 has BitLen 9 and does not; any negative
    // value fails.
    if (info & kIsUnsigned) return sign >= 0 && n <= bits;
    // signed: -2^(bits-1) <= v <= 2^(bits-1)-1
    if (sign >= 0) return n < bits;
    constant::Value neg = constant::UnaryOp(syntax::Op::Sub, v, 0);  // |v|
    // For int8, -127 has |v| = 127 with BitLen 7, so it fits.
    if (constant::BitLen(neg) < bits) return true;
    // |v| == 2^(bits-1) exactly
    return constant::BitLen(neg) == bits &&
           mpz_scan1(neg.IntVal().get_mpz_t(), 0) == static_cast<mp_bitcnt_t>(bits - 1);
  }
  if (info & kIsFloat) {
    constant::Value v = constant::ToFloat(x);
    if (v.kind() != Kind::Float) return false;
    // Untyped floats keep their full precision.
    if (t->basic == BasicKind::UntypedFloat) {
      if (rounded != nullptr) *rounded = v;
      return true;
    }
    // For a typed float, only overflow rejects the value: 1e39 fails for float32, while 0.1 is
    // accepted and rounded.
    constant::Value r = RoundFloat(v, t->basic == BasicKind::Float32);
    if (!r.known()) return false;
    if (rounded != nullptr) *rounded = r;
    return true;
  }
  if (info & kIsComplex) {
    constant::Value v = constant::ToComplex(x);
    if (v.kind() != Kind::Complex) return false;
    if (t->basic == BasicKind::UntypedComplex) {
      if (rounded != nullptr) *rounded = v;
      return true;
    }
    bool is32 = t->basic == BasicKind::Complex64;
    // Real and imaginary parts are rounded separately; if either overflows, the whole value is
    // rejected.
    constant::Value re = RoundFloat(constant::Value::Float(v.Real()), is32);
    constant::Value im = RoundFloat(constant::Value::Float(v.Imag()), is32);
    if (!re.known() || !im.known()) return false;
    if (rounded != nullptr) *rounded = constant::Value::Complex(re.Real(), im.Real());
    return true;
  }
  // Strings and booleans must have exactly the matching constant kind. Types with none of the
  // value bits (Invalid, unsafe.Pointer, untyped nil) reject every known constant here.
  bool ok = ((info & kIsString) && x.kind() == Kind::String) || ((info & kIsBoolean) && x.kind() == Kind::Bool);
  if (ok && rounded != nullptr) *rounded = x;
  return ok;
}

bool HasName(const Type* t) { return t != nullptr && (t->kind == TypeKind::Basic || t->kind == TypeKind::Named); }

std::string TypeString(const Type* t) {
  std::string out;
  WriteType(out, t);
  return out;
}

}  // namespace gointerp::types

namespace gointerp::types {

namespace {

// The word size on amd64, in bytes.
constexpr int64_t kWord = 8;

// Gives the next multiple of `a` at or above `n`, for a positive `a`: RoundUp(5, 4) = 8 and
// RoundUp(8, 4) = 8.
int64_t RoundUp(int64_t n, int64_t a) { return (n + a - 1) / a * a; }

// The offsets of `s`'s fields and the end of the last one.
int64_t LayOut(const Struct* s, std::vector<int64_t>* offsets) {
  int64_t off = 0;
  for (const Var& f : s->fields) {
    off = RoundUp(off, GcAlignof(f.type));
    if (offsets != nullptr) offsets->push_back(off);
    off += GcSizeof(f.type);
  }
  return off;
}

}  // namespace

// `t`'s underlying type must be non-null; it is read without a check.
int64_t GcAlignof(const Type* t) {
  t = Underlying(t);
  switch (t->kind) {
    case TypeKind::Basic: {
      const Basic* b = static_cast<const Basic*>(t);
      switch (b->basic) {
        // complex64 is two float32s, so it aligns to 4. complex128 and string align to one word
        // even though they are 16 bytes.
        case BasicKind::Complex64:
          return 4;
        case BasicKind::Complex128:
        case BasicKind::String:
          return kWord;
        default:
          // Zero-sized kinds align to 1; others align to their size up to a word, so int16 aligns
          // to 2.
          return b->size == 0 ? 1 : std::min<int64_t>(b->size, kWord);
      }
    }
    case TypeKind::Array:
      return GcAlignof(static_cast<const Array*>(t)->elem);
    case TypeKind::Struct: {
      int64_t a = 1;
      // A struct aligns to its most aligned field; an empty struct aligns to 1.
      for (const Var& f : static_cast<const Struct*>(t)->fields) a = std::max(a, GcAlignof(f.type));
      return a;
    }
    default:
      // Pointers, slices, maps, channels, functions, interfaces and tuples all align to one word.
      return kWord;
  }
}

int64_t GcSizeof(const Type* t) {
  t = Underlying(t);
  switch (t->kind) {
    case TypeKind::Basic: {
      const Basic* b = static_cast<const Basic*>(t);
      if (b->basic == BasicKind::String) return 2 * kWord;
      if (b->basic == BasicKind::UnsafePointer) return kWord;
      return b->size;
    }
    case TypeKind::Slice:
      return 3 * kWord;
    case TypeKind::Interface:
      return 2 * kWord;
    case TypeKind::Array: {
      const Array* a = static_cast<const Array*>(t);
      // A non-positive length gives size 0.
      return a->len <= 0 ? 0 : a->len * GcSizeof(a->elem);
    }
    case TypeKind::Struct: {
      const Struct* s = static_cast<const Struct*>(t);
      int64_t end = LayOut(s, nullptr);
      // For `struct{a int64; b struct{}}`, the end is 8; padding makes it 9, and rounding to
      // alignment 8 gives 16. A struct made only of zero-sized fields keeps end 0 and gets no
      // padding.
      if (end > 0 && !s->fields.empty() && GcSizeof(s->fields.back().type) == 0) end++;
      return RoundUp(end, GcAlignof(s));
    }
    case TypeKind::Tuple: {
      int64_t off = 0;
      // Tuple values are packed like struct fields, but without the final rounding or the
      // trailing-byte padding.
      for (const Var& v : static_cast<const Tuple*>(t)->vars) off = RoundUp(off, GcAlignof(v.type)) + GcSizeof(v.type);
      return off;
    }
    default:  // pointers, maps, channels, functions
      return kWord;
  }
}

int64_t GcOffsetof(const Struct* s, size_t i) {
  std::vector<int64_t> offsets;
  LayOut(s, &offsets);
  // An index past the last field gives 0.
  return i < offsets.size() ? offsets[i] : 0;
}

}  // namespace gointerp::types
