// This file implements calls of the builtin functions (len, append, make,
// copy, delete, panic, recover, print...).
#include <functional>
#include <string>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// Builds a slice of n elements in slot s. It puts a length and a capacity of n in two adjacent Int
// temporaries for MakeSlice, then stores elem(i) at index i, so the elements are evaluated left to
// right. When n is zero, nothing is emitted.
void Compiler::FillSlice(Fn& f, int32_t s, const rt::TypeDesc* ed, size_t n, const std::function<V(size_t)>& elem) {
  if (n == 0) return;
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  int32_t lc = Temp(f, I);
  // Reserves lc+1 for the capacity; the length and capacity are read as a pair starting at lc.
  Temp(f, I);
  f.b.Emit(rt::op::Const, lc, 0, static_cast<int64_t>(n));
  f.b.Emit(rt::op::Const, lc + 1, 0, static_cast<int64_t>(n));
  f.b.Emit(rt::op::MakeSlice, s, lc, rt::AuxArg(ed));
  // One index temporary serves every store; its Const is rewritten before each SliceStore.
  int32_t idx = Temp(f, I);
  for (size_t i = 0; i < n; ++i) {
    V v = elem(i);
    f.b.Emit(rt::op::Const, idx, 0, static_cast<int64_t>(i));
    f.b.Emit(rt::op::SliceStore, s, idx, Keep(rt::op::ElemArg{v.s, ed, 0}));
  }
}

// A call of a builtin, lowered to instructions in place (none is a Go call
// at run time). make's length and capacity go in two consecutive slots, as
// MakeSlice reads them.
V Compiler::Builtin(Fn& f, const sx::CallExpr* e, ty::BuiltinId id, int32_t hint) {
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  auto arg = [&](size_t i) { return e->args[i]; };
  switch (id) {
    case ty::BuiltinId::Print:
    case ty::BuiltinId::Println: {
      bool ln = id == ty::BuiltinId::Println;
      for (size_t i = 0; i < e->args.size(); ++i) {
        // println puts a space between operands and none before the first; print puts none.
        if (ln && i > 0) f.b.Emit(rt::op::PrintSpace);
        V v = Expr(f, arg(i));
        f.b.Emit(rt::op::PrintValue, v.s, 0, rt::AuxArg(Desc(TypeOf(arg(i)))));
      }
      f.b.Emit(ln ? rt::op::PrintNewline : rt::op::PrintFlush);
      return {-1, false};
    }
    case ty::BuiltinId::Len:
    case ty::BuiltinId::Cap: {
      const ty::Type* xt = ty::Underlying(TypeOf(arg(0)));
      // len and cap of a pointer to an array are taken from the array type.
      if (xt->kind == ty::TypeKind::Pointer) xt = ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem);
      int32_t dst = hint >= 0 ? hint : Temp(f, I);
      // The array operand is not evaluated here: its length comes from its type.
      if (xt->kind == ty::TypeKind::Array) {
        f.b.Emit(rt::op::Const, dst, 0, static_cast<const ty::Array*>(xt)->len);
        return {dst, true};
      }
      V x = Expr(f, arg(0));
      if (xt->kind == ty::TypeKind::Map) {
        f.b.Emit(rt::op::MapLen, dst, x.s);
      } else if (xt->kind == ty::TypeKind::Chan) {
        f.b.Emit(id == ty::BuiltinId::Cap ? rt::op::ChanCap : rt::op::ChanLen, dst, x.s);
      } else if (xt->kind == ty::TypeKind::Slice || (xt->kind == ty::TypeKind::Basic)) {
        // len reads the slot one past the value's first slot and cap the slot two past. For
        // example, a slice at slot 10 gives its length from 11 and its capacity from 12; a string
        // uses the same len offset.
        f.b.Emit(rt::op::Mov1, dst, x.s + (id == ty::BuiltinId::Cap ? 2 : 1));
      } else {
        Fail(e, "len of " + ty::TypeString(xt));
      }
      return {dst, true};
    }
    case ty::BuiltinId::Panic: {
      const rt::TypeDesc* E = T_.EmptyInterface();
      // The argument is converted to the empty interface before Panic is emitted.
      V v = Value(f, arg(0), E);
      f.b.Emit(rt::op::Panic, v.s);
      return {-1, false};
    }
    case ty::BuiltinId::Recover: {
      int32_t t = Temp(f, T_.EmptyInterface());
      f.b.Emit(rt::op::Recover, t);
      return {t, true};
    }
    case ty::BuiltinId::New: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      int32_t t = Temp(f, d);
      // The result type is a pointer; New allocates its element type.
      f.b.Emit(rt::op::New, t, 0, rt::AuxArg(d->underlying->elem));
      return {t, true};
    }
    case ty::BuiltinId::Make: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      int32_t t = Temp(f, d);
      if (KindOf(d) == Kind::Map) {
        f.b.Emit(rt::op::MakeMap, t, 0, rt::AuxArg(d->underlying));
        return {t, true};
      }
      if (KindOf(d) == Kind::Chan) {
        // n stays -1 when make has no size argument; otherwise it is the slot holding the size.
        int32_t n = -1;
        if (e->args.size() > 1) n = Expr(f, arg(1)).s;
        f.b.Emit(rt::op::MakeChan, t, n, rt::AuxArg(d->underlying));
        return {t, true};
      }
      if (KindOf(d) != Kind::Slice) Fail(e, "make of " + d->String());
      int32_t lc = Temp(f, I);
      Temp(f, I);
      // The length is evaluated with lc as a hint; if it lands in another slot, it is copied into
      // lc.
      V l = Expr(f, arg(1), lc);
      if (l.s != lc) f.b.Emit(rt::op::Mov1, lc, l.s);
      if (e->args.size() > 2) {
        V c = Expr(f, arg(2), lc + 1);
        if (c.s != lc + 1) f.b.Emit(rt::op::Mov1, lc + 1, c.s);
      } else {
        // Without a capacity argument the capacity equals the length: make([]int, 3) sets both
        // slots to 3.
        f.b.Emit(rt::op::Mov1, lc + 1, lc);
      }
      f.b.Emit(rt::op::MakeSlice, t, lc, rt::AuxArg(d->underlying->elem));
      return {t, true};
    }
    case ty::BuiltinId::Append: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      const rt::TypeDesc* ed = d->underlying->elem;
      V s0 = Expr(f, arg(0));
      int32_t t = Temp(f, d);
      // The first argument is copied into a new temporary, so the append operations grow t and not
      // the operand's own slot.
      Copy(f, t, s0.s, d);
      if (e->has_dots) {
        V x = Expr(f, arg(1));
        // append(b, s...) with a string s appends the string's bytes.
        if (KindOf(Desc(TypeOf(arg(1)))) == Kind::String) {
          f.b.Emit(rt::op::AppendStr, t, x.s);
        } else {
          f.b.Emit(rt::op::AppendSlice, t, x.s, rt::AuxArg(ed));
        }
        return {t, true};
      }
      // One value uses Append1; append(s) alone returns the unchanged copy.
      if (e->args.size() == 2) {
        V x = Value(f, arg(1), ed);
        f.b.Emit(rt::op::Append1, t, x.s, rt::AuxArg(ed));
        return {t, true};
      }
      if (e->args.size() > 2) {
        // Several values grow the slice once, as Go does: they are
        // appended as one slice.
        int32_t xs = Temp(f, d);
        FillSlice(f, xs, ed, e->args.size() - 1, [&](size_t i) { return Value(f, arg(i + 1), ed); });
        f.b.Emit(rt::op::AppendSlice, t, xs, rt::AuxArg(ed));
      }
      return {t, true};
    }
    case ty::BuiltinId::Copy: {
      V dst = Expr(f, arg(0));
      V src = Expr(f, arg(1));
      int32_t r = hint >= 0 ? hint : Temp(f, I);
      // The source slot and its underlying descriptor travel in ElemArg; the count copied goes to
      // r, which is the hint when one is given.
      f.b.Emit(rt::op::CopySlice, r, dst.s, Keep(rt::op::ElemArg{src.s, Desc(TypeOf(arg(1)))->underlying, 0}));
      return {r, true};
    }
    case ty::BuiltinId::Close: {
      V c = Expr(f, arg(0));
      f.b.Emit(rt::op::ChanClose, c.s);
      return {-1, false};
    }
    case ty::BuiltinId::Delete: {
      const rt::TypeDesc* md = Desc(TypeOf(arg(0)))->underlying;
      V m = Expr(f, arg(0));
      // The key is converted to the map's key type before MapDelete.
      V k = Value(f, arg(1), md->key);
      f.b.Emit(rt::op::MapDelete, m.s, k.s, rt::AuxArg(md));
      return {-1, false};
    }
    case ty::BuiltinId::Complex: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      int32_t t = Temp(f, d);
      V re = Expr(f, arg(0)), im = Expr(f, arg(1));
      f.b.Emit(rt::op::ComplexMake, t, re.s, im.s);
      return {t, true};
    }
    case ty::BuiltinId::Real:
    case ty::BuiltinId::Imag: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      V c = Expr(f, arg(0));
      int32_t t = hint >= 0 ? hint : Temp(f, d);
      // A complex value takes two slots, real then imaginary, so real reads c.s and imag reads
      // c.s+1.
      f.b.Emit(rt::op::Mov1, t, c.s + (id == ty::BuiltinId::Imag ? 1 : 0));
      return {t, true};
    }
    default:
      // Any other builtin is reported through Fail.
      Fail(e, "builtin");
  }
}

}  // namespace gointerp::compile::internal
