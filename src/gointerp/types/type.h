// gointerp/types/type.h: Go's types as the checker and compiler see them.
//
// `Type` is the base of the type kinds: `Basic` (the predeclared types and
// the untyped kinds of constants), `Pointer`, `Slice`, `Array`, `Map`,
// `Chan`, `Struct`, `Tuple` (results of calls), `Signature`, `Interface` and
// `Named` (a declared type with its methods). Basic types are immutable
// singletons (`Typ`); the other types are made by a `TypeTable`, which owns
// them for the life of one program.
//
// `Identical` is Go's type identity; `Underlying` follows named types;
// `Representable` tells whether a constant fits a basic type (and gives the
// value rounded to it).
//
// Thread safety: types are built by one thread (the checker) and then only
// read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/syntax/intern.h"
#include "gointerp/types/constant.h"

namespace gointerp::types {

enum class TypeKind : uint8_t { Basic, Pointer, Slice, Array, Map, Chan, Struct, Tuple, Signature, Interface, Named };

class Type {
 public:
  explicit Type(TypeKind k) : kind(k) {}
  virtual ~Type() = default;
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  const TypeKind kind;
};

enum class BasicKind : uint8_t {
  Invalid,
  Bool,
  Int,
  Int8,
  Int16,
  Int32,
  Int64,
  Uint,
  Uint8,
  Uint16,
  Uint32,
  Uint64,
  Uintptr,
  Float32,
  Float64,
  Complex64,
  Complex128,
  String,
  UnsafePointer,
  UntypedBool,
  UntypedInt,
  UntypedRune,
  UntypedFloat,
  UntypedComplex,
  UntypedString,
  UntypedNil,
  Count_,
};

// Properties of basic types.
enum BasicInfo : uint16_t {
  kIsBoolean = 1 << 0,
  kIsInteger = 1 << 1,
  kIsUnsigned = 1 << 2,
  kIsFloat = 1 << 3,
  kIsComplex = 1 << 4,
  kIsString = 1 << 5,
  kIsUntyped = 1 << 6,
  kIsOrdered = kIsInteger | kIsFloat | kIsString,
  kIsNumeric = kIsInteger | kIsFloat | kIsComplex,
  kIsConstType = kIsBoolean | kIsNumeric | kIsString,
};

class Basic final : public Type {
 public:
  Basic(BasicKind k, uint16_t info, const char* name, unsigned size)
      : Type(TypeKind::Basic), basic(k), info(info), name(name), size(size) {}
  const BasicKind basic;
  const uint16_t info;
  const char* const name;  // "int", "untyped float", ...
  const unsigned size;     // bytes; 0 for untyped kinds
};

// The predeclared basic type or untyped kind `k` ("byte" and "rune" are
// Uint8 and Int32).
const Basic* Typ(BasicKind k);
// The aliases byte and rune: identical to uint8 and int32, spelled by
// their own names.
const Basic* ByteType();
const Basic* RuneType();

class Pointer final : public Type {
 public:
  explicit Pointer(const Type* elem) : Type(TypeKind::Pointer), elem(elem) {}
  const Type* const elem;
};

class Slice final : public Type {
 public:
  explicit Slice(const Type* elem) : Type(TypeKind::Slice), elem(elem) {}
  const Type* const elem;
};

class Array final : public Type {
 public:
  Array(const Type* elem, int64_t len) : Type(TypeKind::Array), elem(elem), len(len) {}
  const Type* const elem;
  const int64_t len;
};

class Map final : public Type {
 public:
  Map(const Type* key, const Type* elem) : Type(TypeKind::Map), key(key), elem(elem) {}
  const Type* const key;
  const Type* const elem;
};

enum class ChanDir : uint8_t { Both, Send, Recv };

class Chan final : public Type {
 public:
  Chan(ChanDir dir, const Type* elem) : Type(TypeKind::Chan), dir(dir), elem(elem) {}
  const ChanDir dir;
  const Type* const elem;
};

// A struct field, function parameter or result.
struct Var {
  syntax::Name name;  // null for unnamed parameters
  const Type* type;
  bool embedded = false;
  std::string tag = {};
};

class Struct final : public Type {
 public:
  explicit Struct(std::vector<Var> fields, std::string_view pkg = {})
      : Type(TypeKind::Struct), fields(std::move(fields)), pkg(pkg) {}
  const std::vector<Var> fields;
  // The declaring package's name when it is an imported one (its
  // unexported fields are not visible); empty for the program's own.
  const std::string_view pkg;
};

class Tuple final : public Type {
 public:
  explicit Tuple(std::vector<Var> vars) : Type(TypeKind::Tuple), vars(std::move(vars)) {}
  const std::vector<Var> vars;
};

class Signature final : public Type {
 public:
  Signature(const Tuple* params, const Tuple* results, bool variadic, const Type* recv = nullptr)
      : Type(TypeKind::Signature), params(params), results(results), variadic(variadic), recv(recv) {}
  const Tuple* const params;
  const Tuple* const results;
  const bool variadic;     // the last parameter is ...T (its type is []T)
  const Type* const recv;  // methods: the receiver type (T or *T); not part of identity
};

struct Object;

struct Method {
  syntax::Name name;
  const Signature* sig;
  const Object* obj = nullptr;  // the declared method (Func); null for interface methods
  // Interface methods: the declaring package's name (an unexported method
  // is matched by methods of that package only).
  std::string_view pkg = {};
};

class Interface final : public Type {
 public:
  // `methods` sorted by name (the complete method set, embedded interfaces
  // flattened). An interface embedding one whose declaration is not finished
  // yet (interfaces referring to each other) is completed by the checker
  // when that declaration ends, before any use of its method set.
  explicit Interface(std::vector<Method> methods) : Type(TypeKind::Interface), methods(std::move(methods)) {}
  std::vector<Method> methods;
};

class Named final : public Type {
 public:
  explicit Named(syntax::Name name, std::string_view pkg = {}) : Type(TypeKind::Named), name(name), pkg(pkg) {}
  const syntax::Name name;
  // The name of the declaring package when types are shown qualified
  // ("strings.Builder"); empty for the program's own package and the
  // universe.
  const std::string_view pkg;
  const Type* underlying = nullptr;  // set once the declaration is checked
  std::vector<Method> methods;       // declared methods, in order
  std::vector<bool> pointer_recv;    // per method: receiver is *T
  // A generic type: its type parameters, each a `Named` marked `tparam`
  // whose underlying type is its constraint (an interface). Its methods and
  // underlying type are written in terms of them.
  std::vector<const Named*> tparams;
  bool tparam = false;
  // An instance of a generic type: the generic type and the type arguments
  // (the underlying type and methods are the generic type's with the
  // arguments put in for the parameters). Instances of one generic type
  // with identical arguments are identical types.
  const Named* origin = nullptr;
  std::vector<const Type*> targs;
};

// Whether t is a generic type (declared with type parameters, not an
// instance of one).
inline bool IsGeneric(const Type* t) {
  return t != nullptr && t->kind == TypeKind::Named && !static_cast<const Named*>(t)->tparams.empty();
}

// Owns the composite and named types of one program. Types are made once and
// never freed before the table.
class TypeTable {
 public:
  template <class T, class... Args>
  T* New(Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = p.get();
    types_.push_back(std::move(p));
    return raw;
  }
  size_t size() const noexcept { return types_.size(); }

 private:
  std::vector<std::unique_ptr<Type>> types_;
};

// The underlying type: a named type's declared type, any other type itself.
const Type* Underlying(const Type* t);

// Go's type identity.
bool Identical(const Type* x, const Type* y);

// The basic type under `t`, or null.
const Basic* AsBasic(const Type* t);
bool IsUntyped(const Type* t);
// The property bits of the basic type under `t` (0 for other types).
uint16_t BasicInfoOf(const Type* t);

// The default type of an untyped kind (int, rune=int32, float64, complex128,
// string, bool); other types unchanged.
const Type* Default(const Type* t);

// Whether constant `x` can be represented by basic type `t`; when it can and
// `rounded` is given, it receives x as a value of t (floats rounded to the
// type's precision, integers made Int). An unknown `x` (a fault already
// reported) is representable by every type.
bool Representable(const constant::Value& x, const Basic* t, constant::Value* rounded);

// Whether t is a basic or named type (the types that have a name).
bool HasName(const Type* t);

// The Go spelling of a type as the compiler prints it ("[]int",
// "map[string]*T", "func(int) (string, error)", "struct{x int}").
std::string TypeString(const Type* t);

// The size, alignment and field offsets gc gives a type on amd64 (what
// unsafe.Sizeof, Alignof and Offsetof report). A struct that ends in a
// zero-sized field and is not zero-sized itself gets one byte of padding, so
// that the field's address never points past the struct.
int64_t GcSizeof(const Type* t);
int64_t GcAlignof(const Type* t);
// The offset of field `i` of struct `s`.
int64_t GcOffsetof(const Struct* s, size_t i);

}  // namespace gointerp::types
