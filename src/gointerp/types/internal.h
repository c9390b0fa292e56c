// gointerp/types/internal.h: small helpers shared by the checker's files.
#pragma once

#include "gointerp/syntax/ast.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/type.h"

namespace gointerp::types::internal {

// Codes of failed constant conversions (the wording depends on them).
enum Code : int { kOK = 0, kTruncated, kOverflow, kInvalid };

// Null counts as invalid, so callers need only one check for "not yet typed" and "erroneous".
inline bool IsInvalid(const Type* t) { return t == nullptr || t == Typ(BasicKind::Invalid); }
// Each of these predicates tests one flag bit of BasicInfoOf(t).
inline bool AllNumeric(const Type* t) { return (BasicInfoOf(t) & kIsNumeric) != 0; }
inline bool AllInteger(const Type* t) { return (BasicInfoOf(t) & kIsInteger) != 0; }
inline bool AllUnsigned(const Type* t) { return (BasicInfoOf(t) & kIsUnsigned) != 0; }
inline bool AllString(const Type* t) { return (BasicInfoOf(t) & kIsString) != 0; }
inline bool AllBoolean(const Type* t) { return (BasicInfoOf(t) & kIsBoolean) != 0; }
inline bool AllFloat(const Type* t) { return (BasicInfoOf(t) & kIsFloat) != 0; }
inline bool AllComplex(const Type* t) { return (BasicInfoOf(t) & kIsComplex) != 0; }
inline bool IsConstType(const Type* t) { return (BasicInfoOf(t) & kIsConstType) != 0; }
// Matched by pointer against the shared untyped-nil basic type.
inline bool IsNilType(const Type* t) { return t == Typ(BasicKind::UntypedNil); }
inline bool IsShift(syntax::Op op) { return op == syntax::Op::Shl || op == syntax::Op::Shr; }
// Only the six ordering and equality operators count; shifts are tested separately by IsShift.
inline bool IsComparison(syntax::Op op) {
  using syntax::Op;
  return op == Op::Eql || op == Op::Neq || op == Op::Lss || op == Op::Leq || op == Op::Gtr || op == Op::Geq;
}

// Looks through named types, so a named interface such as `error` yields its Interface. Returns
// null for a null underlying type or for any other kind.
inline const Interface* AsInterface(const Type* t) {
  const Type* u = Underlying(t);
  return u != nullptr && u->kind == TypeKind::Interface ? static_cast<const Interface*>(u) : nullptr;
}
inline bool IsInterface(const Type* t) { return AsInterface(t) != nullptr; }

// The shared shape of the As* helpers below: the underlying type cast to T when its kind is k,
// else null.
template <class T>
const T* UnderAs(const Type* t, TypeKind k) {
  const Type* u = Underlying(t);
  return u != nullptr && u->kind == k ? static_cast<const T*>(u) : nullptr;
}
inline const Pointer* AsPointer(const Type* t) { return UnderAs<Pointer>(t, TypeKind::Pointer); }
inline const Slice* AsSlice(const Type* t) { return UnderAs<Slice>(t, TypeKind::Slice); }
inline const Array* AsArray(const Type* t) { return UnderAs<Array>(t, TypeKind::Array); }
inline const Map* AsMap(const Type* t) { return UnderAs<Map>(t, TypeKind::Map); }
inline const Chan* AsChan(const Type* t) { return UnderAs<Chan>(t, TypeKind::Chan); }
inline const Struct* AsStruct(const Type* t) { return UnderAs<Struct>(t, TypeKind::Struct); }
inline const Signature* AsSignature(const Type* t) { return UnderAs<Signature>(t, TypeKind::Signature); }
// Unlike the others, this tests t itself rather than its underlying type.
inline const Tuple* AsTuple(const Type* t) {
  return t != nullptr && t->kind == TypeKind::Tuple ? static_cast<const Tuple*>(t) : nullptr;
}

// Whether values of t may be nil.
inline bool HasNil(const Type* t) {
  const Type* u = Underlying(t);
  if (u == nullptr) return false;
  switch (u->kind) {
    case TypeKind::Pointer:
    case TypeKind::Slice:
    case TypeKind::Map:
    case TypeKind::Chan:
    case TypeKind::Signature:
    case TypeKind::Interface:
      return true;
    case TypeKind::Basic:
      return static_cast<const Basic*>(u)->basic == BasicKind::UnsafePointer;
    default:
      return false;
  }
}

// The larger of two untyped numeric kinds; null when there is none.
inline const Type* MaxType(const Type* x, const Type* y) {
  if (x == y) return x;
  if (IsUntyped(x) && IsUntyped(y) && AllNumeric(x) && AllNumeric(y)) {
    return static_cast<const Basic*>(x)->basic > static_cast<const Basic*>(y)->basic ? x : y;
  }
  return nullptr;
}

// A signature as the compiler shows it after a method name ("(int) string").
std::string SigString(const Signature* s);

}  // namespace gointerp::types::internal
