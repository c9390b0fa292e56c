// This file implements conversions T(x): between numeric types, to and from
// strings, to interfaces, and between types of the same layout.
#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// T(x). Numeric conversions are one instruction each; string(rune),
// string(bytes or runes) and back make new values; between types of one
// layout (a named type and its underlying type, channels of other
// directions) the value is used as it is.
V Compiler::Convert(Fn& f, const sx::Expr* x, const ty::Type* to, int32_t hint, const sx::Node* at) {
  const rt::TypeDesc* td = Desc(to);
  const ty::TypeAndValue* xtv = TV(x);
  if (xtv != nullptr && ty::AsBasic(xtv->type) != nullptr &&
      ty::AsBasic(xtv->type)->basic == ty::BasicKind::UntypedNil) {
    int32_t t = Temp(f, td);
    f.b.Emit(rt::op::Clear, t, 0, rt::AuxArg(td));
    return {t, true};
  }
  const rt::TypeDesc* fd = Desc(TypeOf(x));
  V v = Expr(f, x);
  if (td->IsInterface()) return ToIface(f, v, fd, td);
  Kind fk = KindOf(fd), tk = KindOf(td);
  auto out = [&]() { return hint >= 0 && !HasRefs(td) && td->slots == 1 ? hint : Temp(f, td); };
  bool fFloat = fk == Kind::Float32 || fk == Kind::Float64, tFloat = tk == Kind::Float32 || tk == Kind::Float64;
  if (IsInt(fk) && IsInt(tk)) {
    int32_t d = out();
    f.b.Emit(rt::op::IntConv(tk), d, v.s);
    return {d, true};
  }
  if (IsInt(fk) && tFloat) {
    int32_t d = out();
    f.b.Emit(rt::op::IntToFloat(fk, tk), d, v.s);
    return {d, true};
  }
  if (fFloat && IsInt(tk)) {
    int32_t d = out();
    f.b.Emit(rt::op::FloatToInt(fk, tk), d, v.s);
    return {d, true};
  }
  if (fFloat && tFloat) {
    int32_t d = out();
    f.b.Emit(rt::op::FloatConv(tk), d, v.s);
    return {d, true};
  }
  if ((fk == Kind::Complex64 || fk == Kind::Complex128) && (tk == Kind::Complex64 || tk == Kind::Complex128)) {
    int32_t d = Temp(f, td);
    if (tk == Kind::Complex64) {
      f.b.Emit(rt::op::ComplexConv64, d, v.s);
    } else {
      Copy(f, d, v.s, td);
    }
    return {d, true};
  }
  if (tk == Kind::String && IsInt(fk)) {
    int32_t d = Temp(f, td);
    f.b.Emit(rt::op::StrFromRune, d, v.s);
    return {d, true};
  }
  if (tk == Kind::String && fk == Kind::Slice) {
    int32_t d = Temp(f, td);
    bool bytes = rt::IsByteKind(KindOf(fd->underlying->elem));
    f.b.Emit(bytes ? rt::op::StrFromBytes : rt::op::StrFromRunes, d, v.s);
    return {d, true};
  }
  if (fk == Kind::String && tk == Kind::Slice) {
    int32_t d = Temp(f, td);
    bool bytes = rt::IsByteKind(KindOf(td->underlying->elem));
    f.b.Emit(bytes ? rt::op::BytesFromStr : rt::op::RunesFromStr, d, v.s);
    return {d, true};
  }
  // unsafe.Pointer from a pointer or an integer, and an integer from it: the
  // address alone (a pointer's owner is left behind). The way back, a Go
  // pointer from an address, would have no owner to keep its memory: it
  // compiles, and panics where it runs, unless the address is nil (a nil
  // pointer needs no owner).
  if ((tk == Kind::UnsafePointer && (fk == Kind::Pointer || IsInt(fk))) || (fk == Kind::UnsafePointer && IsInt(tk))) {
    int32_t d = out();
    f.b.Emit(rt::op::Mov1, d, v.s);
    return {d, true};
  }
  if (fk == Kind::UnsafePointer && tk == Kind::Pointer) {
    int32_t d = Temp(f, td);
    f.b.Emit(rt::op::Clear, d, 0, rt::AuxArg(td));
    auto isNil = f.b.NewLabel();
    f.b.EmitJump(rt::op::JumpIfFalse, isNil, v.s);
    const rt::TypeDesc* S = T_.Basic(Kind::String);
    int32_t msg = Temp(f, S);
    f.b.Emit(
        rt::op::ConstStr, msg, 0,
        rt::AuxArg(p_.Literal("conversion from unsafe.Pointer to " + td->String() + " is not offered by this engine")));
    f.b.Emit(rt::op::Panic, ToIface(f, {msg, true}, S, T_.EmptyInterface()).s);
    f.b.Bind(isNil);
    return {d, true};
  }
  if (fd->underlying->slots == td->underlying->slots && fk == tk) return v;  // same layout
  Fail(at, "conversion from " + fd->String() + " to " + td->String());
}

}  // namespace gointerp::compile::internal
