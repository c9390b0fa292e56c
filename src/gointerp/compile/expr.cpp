// This file implements expressions: constants, names, unary and binary
// operators, comparisons and conditions (jumps rather than booleans where
// a branch consumes them), index and slice expressions, selectors,
// addresses, composite literals and type assertions.
#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

namespace {

// Maps a comparison operator to the runtime's compare code. Only the six comparison operators
// reach here, so the default arm stands for Geq.
rt::op::Cmp CmpOf(Op op) {
  switch (op) {
    case Op::Eql:
      return rt::op::Cmp::Eq;
    case Op::Neq:
      return rt::op::Cmp::Ne;
    case Op::Lss:
      return rt::op::Cmp::Lt;
    case Op::Leq:
      return rt::op::Cmp::Le;
    case Op::Gtr:
      return rt::op::Cmp::Gt;
    default:
      return rt::op::Cmp::Ge;
  }
}
// Returns the comparison that holds exactly when op does not, so a branch taken on a false
// condition can be one compare-and-jump. For example, `if i < 10` jumps to the else label on i >=
// 10. The default arm stands for Geq and yields Lss.
Op Negate(Op op) {
  switch (op) {
    case Op::Eql:
      return Op::Neq;
    case Op::Neq:
      return Op::Eql;
    case Op::Lss:
      return Op::Geq;
    case Op::Leq:
      return Op::Gtr;
    case Op::Gtr:
      return Op::Leq;
    default:
      return Op::Lss;
  }
}
// Relies on Eql through Geq being contiguous in the Op enumeration.
bool IsCmp(Op op) { return op >= Op::Eql && op <= Op::Geq; }

}  // namespace

// A constant as immediates of its type, in `hint` when the caller offers a
// one-slot destination and the value fits one slot without references.
V Compiler::Const(Fn& f, const ty::Type* t, const ty::constant::Value& v, int32_t hint, const sx::Node* at) {
  // Untyped constants take their default type first, so an untyped 3 is built as int and 2.5 as
  // float64.
  t = ty::Default(t);
  const rt::TypeDesc* d = Desc(t);
  Kind k = KindOf(d);
  // The caller's hint slot is used only for a one-slot value with no references, such as a bool or
  // an int. A string, complex or anything holding references always gets a fresh temporary.
  int32_t dst = hint >= 0 && !HasRefs(d) && d->slots == 1 ? hint : Temp(f, d);
  namespace c = ty::constant;
  switch (k) {
    case Kind::Bool:
      // Booleans are stored as the immediate 1 or 0 in a single slot.
      f.b.Emit(rt::op::Const, dst, 0, v.BoolVal() ? 1 : 0);
      break;
    case Kind::String:
      f.b.Emit(rt::op::ConstStr, dst, 0, rt::AuxArg(p_.Literal(v.StringVal())));
      break;
    case Kind::Float32:
    case Kind::Float64: {
      auto [x, ok] = (k == Kind::Float32 ? c::ToFloat(v).Float32Val() : c::ToFloat(v).Float64Val());
      (void)ok;
      // The float's bit pattern is moved into the 64-bit immediate unchanged; it is not converted
      // to an integer value.
      f.b.Emit(rt::op::Const, dst, 0, std::bit_cast<int64_t>(x));
      break;
    }
    case Kind::Complex64:
    case Kind::Complex128: {
      c::Value cv = c::ToComplex(v);
      // Both parts are first read as float64. For complex64 each part is then rounded to float32
      // precision but still stored as double bits, one per slot (dst and dst + 1).
      double re = c::Value::Float(cv.Real()).Float64Val().first, im = c::Value::Float(cv.Imag()).Float64Val().first;
      if (k == Kind::Complex64) {
        re = static_cast<float>(re);
        im = static_cast<float>(im);
      }
      f.b.Emit(rt::op::Const, dst, 0, std::bit_cast<int64_t>(re));
      f.b.Emit(rt::op::Const, dst + 1, 0, std::bit_cast<int64_t>(im));
      break;
    }
    case Kind::Int:
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64: {
      f.b.Emit(rt::op::Const, dst, 0, c::ToInt(v).Int64Val().first);
      break;
    }
    case Kind::Uint:
    case Kind::Uint8:
    case Kind::Uint16:
    case Kind::Uint32:
    case Kind::Uint64:
    case Kind::Uintptr: {
      // Unsigned constants keep their bit pattern. For example, uint64 max becomes the immediate
      // -1, and the typed instructions read it back as unsigned.
      f.b.Emit(rt::op::Const, dst, 0, static_cast<int64_t>(c::ToInt(v).Uint64Val().first));
      break;
    }
    case Kind::Interface:
      Fail(at, "constant of interface type");
    default:
      Fail(at, "constant");
  }
  return {dst, true};
}

// The value of e: in the slot `hint` where the expression can put it there
// (one slot, no references), else a variable's own slots (borrowed) or a
// new temporary (owned). A value bound ahead of the statement (Fn::bound,
// order.cpp) is read where it was put.
V Compiler::Expr(Fn& f, const sx::Expr* e, int32_t hint) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  // Skips the map lookup in the common case where nothing was bound ahead of this statement.
  if (!f.bound.empty()) {
    if (auto it = f.bound.find(e); it != f.bound.end()) return it->second;
  }
  const ty::TypeAndValue* tv = TV(e);
  // Any expression the type checker folded is emitted as immediates, whatever its shape. For
  // example, `1 << 3` becomes Const 8, not a shift.
  if (tv != nullptr && tv->mode == ty::Mode::Constant) return Const(f, tv->type, *tv->value, hint, e);
  switch (e->kind) {
    case sx::Kind::NameExpr:
      return Ident(f, static_cast<const sx::NameExpr*>(e));
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->y == nullptr) return Unary(f, o, hint);
      return Binary(f, o, hint);
    }
    case sx::Kind::CallExpr:
      return Call(f, static_cast<const sx::CallExpr*>(e), hint);
    case sx::Kind::IndexExpr:
      return Index(f, static_cast<const sx::IndexExpr*>(e), hint);
    case sx::Kind::SliceExpr:
      // Slice expressions never take the hint, because their result always has more than one slot.
      return SliceX(f, static_cast<const sx::SliceExpr*>(e));
    case sx::Kind::SelectorExpr:
      return Selector(f, static_cast<const sx::SelectorExpr*>(e));
    case sx::Kind::CompositeLit:
      return Composite(f, static_cast<const sx::CompositeLit*>(e), TypeOf(e));
    case sx::Kind::FuncLit:
      return FuncLit(f, static_cast<const sx::FuncLit*>(e));
    case sx::Kind::AssertExpr:
      // Passing -1 as the ok slot selects the panicking single-value form of the assertion.
      return Assert(f, static_cast<const sx::AssertExpr*>(e), -1);
    default:
      Fail(e, "expression");
  }
}

V Compiler::FuncValue(Fn& f, const sx::Expr* e, const ty::Object* o) {
  auto it = funcs_.find(o);
  // A function with no compiled entry is reported through Unoffered before the general failure.
  if (it == funcs_.end()) Unoffered(e, o), Fail(e, "function value");
  int32_t t = Temp(f, Desc(o->type));
  // A top-level function value is a closure over its compiled function with no captured variables.
  f.b.Emit(rt::op::MakeClosure, t, 0, Keep(rt::op::ClosureArg{it->second, 0}));
  return {t, true};
}

// A variable in the frame is its own slots; a cell's or a package
// variable's value is loaded into a temporary.
V Compiler::Ident(Fn& f, const sx::NameExpr* e) {
  const ty::Object* o = ObjOf(e);
  if (o == nullptr) Fail(e, "name");
  // For predeclared nil, the type comes from the expression's context, such as a pointer or map
  // type, and the value is that type's cleared zero.
  if (o->kind == ty::ObjKind::Nil) {
    const rt::TypeDesc* d = Desc(TypeOf(e));
    int32_t t = Temp(f, d);
    f.b.Emit(rt::op::Clear, t, 0, rt::AuxArg(d));
    return {t, true};
  }
  if (o->kind == ty::ObjKind::Func) return FuncValue(f, e, o);
  if (o->kind != ty::ObjKind::Var) Fail(e, "name");
  const rt::TypeDesc* d = Desc(o->type);
  if (auto it = f.vars.find(o); it != f.vars.end()) {
    // A frame variable is returned as its own slots with tmp false. The caller reads them in place
    // and must not treat them as a scratch temporary.
    if (!it->second.cell) return {it->second.slot, false};
    int32_t t = Temp(f, d);
    // For a cell variable, the slot holds the cell's pointer, so the value is loaded from it into
    // a new temporary.
    f.b.Emit(rt::op::Load, t, it->second.slot, rt::AuxArg(d));
    return {t, true};
  }
  if (auto it = globals_.find(o); it != globals_.end()) {
    // Package variables are reached through their global address, then loaded.
    int32_t p = Temp(f, T_.PointerTo(d));
    f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(it->second));
    int32_t t = Temp(f, d);
    f.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
    return {t, true};
  }
  Fail(e, "variable " + std::string(e->name->text));
}

V Compiler::Compare(Fn& f, Op op, const sx::Expr* x, const sx::Expr* y, int32_t dst) {
  const ty::TypeAndValue* xtv = TV(x);
  bool xnil =
      xtv != nullptr && ty::AsBasic(xtv->type) != nullptr && ty::AsBasic(xtv->type)->basic == ty::BasicKind::UntypedNil;
  // A nil operand on the left is swapped to the right, so from here on only y can be nil. This is
  // safe because only == and != accept nil.
  if (xnil) std::swap(x, y);
  const ty::TypeAndValue* ytv = TV(y);
  bool ynil =
      ytv != nullptr && ty::AsBasic(ytv->type) != nullptr && ty::AsBasic(ytv->type)->basic == ty::BasicKind::UntypedNil;
  const rt::TypeDesc* xd = Desc(TypeOf(x));
  // Nil takes x's descriptor, because nil has no layout of its own.
  const rt::TypeDesc* yd = ynil ? xd : Desc(TypeOf(y));
  // Mixed interface / concrete comparisons compare as interfaces.
  const rt::TypeDesc* d = xd;
  // When only y is an interface, the comparison type becomes the interface, and x is boxed with
  // MakeIface before comparing.
  if (yd->IsInterface() && !xd->IsInterface()) d = yd;
  V a = Expr(f, x);
  if (d != xd) a = ToIface(f, a, xd, d);
  V b;
  if (ynil) {
    // No code is emitted for nil. The comparison reads a new temporary of type d in its place.
    b = {Temp(f, d), true};
  } else {
    b = Expr(f, y);
    // (Channel types of other directions share the layout: no conversion.)
    if (d != yd && d->IsInterface()) b = ToIface(f, b, yd, d);
  }
  Kind k = KindOf(d);
  rt::op::Cmp c = CmpOf(op);
  if (IsInt(k)) {
    f.b.Emit(rt::op::IntCompare(c, k), dst, a.s, b.s);
  } else if (k == Kind::Bool || k == Kind::Pointer || k == Kind::Map || k == Kind::Chan || k == Kind::Func ||
             k == Kind::UnsafePointer || (k == Kind::Slice && ynil)) {
    // These kinds compare by their first slot as an unsigned word. A slice is included only when
    // it is compared with nil, which checks its first slot.
    f.b.Emit(rt::op::IntCompare(c, Kind::Uint), dst, a.s, b.s);
  } else if (k == Kind::Float32 || k == Kind::Float64) {
    f.b.Emit(rt::op::FloatCompare(c), dst, a.s, b.s);
  } else if (k == Kind::String) {
    f.b.Emit(rt::op::StrCompare(c), dst, a.s, b.s);
  } else if (k == Kind::Complex64 || k == Kind::Complex128) {
    f.b.Emit(rt::op::ComplexCompare(c), dst, a.s, b.s);
  } else if (k == Kind::Interface) {
    f.b.Emit(rt::op::IfaceCompare(c), dst, a.s, b.s);
  } else {
    // Structs and arrays are compared for equality as whole values, described by d. Go allows only
    // == and != on them, so != is the equality result inverted by the Not that follows.
    f.b.Emit(rt::op::ValueEqual, dst, a.s, Keep(rt::op::ElemArg{b.s, d, 0}));
    if (op == Op::Neq) f.b.Emit(rt::op::Not, dst, dst);
  }
  return {dst, true};
}

// Jumps to target when e is jumpIf. && and || jump as they go instead of
// making booleans, ! flips the sense, and an integer compared with a
// constant is one compare-and-jump instruction.
void Compiler::Cond(Fn& f, const sx::Expr* e, rt::FuncBuilder::Label target, bool jumpIf) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  // Folded constants are excluded here and fall to the generic path at the end, which evaluates
  // them and jumps on the resulting boolean.
  if (auto* o = sx::As<sx::Operation>(e); o != nullptr && !(TV(e) && TV(e)->mode == ty::Mode::Constant)) {
    if (o->op == Op::Not && o->y == nullptr) {
      Cond(f, o->x, target, !jumpIf);
      return;
    }
    if (o->op == Op::AndAnd || o->op == Op::OrOr) {
      bool isAnd = o->op == Op::AndAnd;
      // The skip case covers (a && b) true and (a || b) false. The first operand alone can rule
      // out the target, so it jumps past the second operand's test.
      if (isAnd != jumpIf) {
        // (a && b) false -> target: either false; (a || b) true -> target: either true.
        Cond(f, o->x, target, jumpIf);
        Cond(f, o->y, target, jumpIf);
      } else {
        auto skip = f.b.NewLabel();
        Cond(f, o->x, skip, !jumpIf);
        Cond(f, o->y, target, jumpIf);
        f.b.Bind(skip);
      }
      return;
    }
    if (IsCmp(o->op) && o->y != nullptr) {
      const ty::TypeAndValue* xtv = TV(o->x);
      const ty::TypeAndValue* ytv = TV(o->y);
      // The fused compare-and-jump applies only when the right side is constant and the left side
      // has a concrete type. A constant on the left, as in `10 > i`, takes the generic path.
      if (xtv != nullptr && ytv != nullptr && !ty::IsUntyped(xtv->type) && ytv->mode == ty::Mode::Constant) {
        const rt::TypeDesc* xd = Desc(xtv->type);
        Kind k = KindOf(xd);
        if (IsInt(k)) {
          V a = Expr(f, o->x);
          // When jumping on false, the negated operator is used. For example, `i < n` with jumpIf
          // false jumps on i >= n.
          Op op = jumpIf ? o->op : Negate(o->op);
          int64_t imm = ty::constant::ToInt(*ytv->value).Int64Val().first;
          if (k == Kind::Uint64 || k == Kind::Uint || k == Kind::Uintptr)
            imm = static_cast<int64_t>(ty::constant::ToInt(*ytv->value).Uint64Val().first);
          f.b.EmitJump(rt::op::IntCompareJump(CmpOf(op), k, true), target, a.s, imm);
          return;
        }
      }
    }
  }
  V v = Expr(f, e);
  f.b.EmitJump(jumpIf ? rt::op::JumpIfTrue : rt::op::JumpIfFalse, target, v.s);
}

// Maps an integer operator to its runtime operation. Any other operator fails at the node `at`.
rt::op::IntOp Compiler::IntOpOf(Fn&, const sx::Node* at, Op op) {
  switch (op) {
    case Op::Add:
      return rt::op::IntOp::Add;
    case Op::Sub:
      return rt::op::IntOp::Sub;
    case Op::Mul:
      return rt::op::IntOp::Mul;
    case Op::Div:
      return rt::op::IntOp::Div;
    case Op::Rem:
      return rt::op::IntOp::Rem;
    case Op::And:
      return rt::op::IntOp::And;
    case Op::Or:
      return rt::op::IntOp::Or;
    case Op::Xor:
      return rt::op::IntOp::Xor;
    case Op::AndNot:
      return rt::op::IntOp::AndNot;
    case Op::Shl:
      return rt::op::IntOp::Shl;
    case Op::Shr:
      return rt::op::IntOp::Shr;
    default:
      Fail(at, "operator " + std::string(sx::OpString(op)));
  }
}

// Emits the binary operation on slots a and b into dst for kind k. countKind is the kind of the
// shift count, used only by integer shifts.
void Compiler::Arith(Fn& f, const sx::Node* at, Op op, Kind k, int32_t dst, int32_t a, int32_t b, Kind countKind) {
  if (k == Kind::String) {
    // Strings support only +, which becomes concatenation.
    f.b.Emit(rt::op::StrConcat, dst, a, b);
    return;
  }
  bool isFloat = k == Kind::Float32 || k == Kind::Float64;
  if (isFloat || k == Kind::Complex64 || k == Kind::Complex128) {
    // Floats and complex numbers take only + - * /. Any other operator here falls to Div, since
    // the type checker allows no others for these kinds.
    rt::op::FloatOp fo = op == Op::Add   ? rt::op::FloatOp::Add
                         : op == Op::Sub ? rt::op::FloatOp::Sub
                         : op == Op::Mul ? rt::op::FloatOp::Mul
                                         : rt::op::FloatOp::Div;
    f.b.Emit(isFloat ? rt::op::FloatBinary(fo, k) : rt::op::ComplexBinary(fo, k), dst, a, b);
    return;
  }
  if (!IsInt(k)) Fail(at, "operator " + std::string(sx::OpString(op)));
  f.b.Emit(rt::op::IntBinary(IntOpOf(f, at, op), k, countKind), dst, a, b);
}

V Compiler::Binary(Fn& f, const sx::Operation* e, int32_t hint) {
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  // The same hint rule as in Const applies: the hint is used only for a one-slot result without
  // references.
  int32_t dst = hint >= 0 && !HasRefs(rd) && rd->slots == 1 ? hint : Temp(f, rd);
  if (IsCmp(e->op)) return Compare(f, e->op, e->x, e->y, dst);
  if (e->op == Op::AndAnd || e->op == Op::OrOr) {
    auto f1 = f.b.NewLabel(), end = f.b.NewLabel();
    // Builds a boolean from the branching form. It jumps to f1 when the whole condition is false,
    // stores 1 on the fall-through path, and stores 0 at f1.
    Cond(f, e, f1, false);
    f.b.Emit(rt::op::Const, dst, 0, 1);
    f.b.EmitJump(rt::op::Jump, end);
    f.b.Bind(f1);
    f.b.Emit(rt::op::Const, dst, 0, 0);
    f.b.Bind(end);
    return {dst, true};
  }
  Kind k = KindOf(rd);
  bool shift = e->op == Op::Shl || e->op == Op::Shr;
  if (!IsInt(k)) {
    V a = Expr(f, e->x);
    V b = Expr(f, e->y);
    // For non-integer kinds, Kind::Uint is passed as the count kind. It is not used for these
    // kinds, because shifts are integer only.
    Arith(f, e, e->op, k, dst, a.s, b.s, Kind::Uint);
    return {dst, true};
  }
  rt::op::IntOp io = IntOpOf(f, e, e->op);
  const sx::Expr* ex = e->x;
  const sx::Expr* ey = e->y;
  const ty::TypeAndValue* ytv = TV(ey);
  const auto isConst = [](const ty::TypeAndValue* tv) { return tv != nullptr && tv->mode == ty::Mode::Constant; };
  // The swap is limited to commutative operations. Sub, Div, Rem and the shifts keep their operand
  // order.
  if ((io == rt::op::IntOp::Add || io == rt::op::IntOp::Mul || io == rt::op::IntOp::And || io == rt::op::IntOp::Or ||
       io == rt::op::IntOp::Xor) &&
      isConst(TV(ex)) && !isConst(ytv)) {
    // 2*i as i*2: the constant becomes the immediate.
    std::swap(ex, ey);
    ytv = TV(ey);
  }
  V a = Expr(f, ex);
  // Div and Rem never take an immediate, so both of their operands go through slots.
  bool imm = isConst(ytv) && io != rt::op::IntOp::Div && io != rt::op::IntOp::Rem;
  if (imm) {
    auto [c, ok] = ty::constant::ToInt(*ytv->value).Int64Val();
    // A constant too large for int64, such as uint64 1<<63, is reread as uint64 and stored by its
    // bit pattern.
    if (!ok) c = static_cast<int64_t>(ty::constant::ToInt(*ytv->value).Uint64Val().first);
    // A shift count outside 0..255 is clamped to 255. This includes one that became negative
    // through the unsigned fallback above. Shifting any integer of at most 64 bits by 255 moves
    // every bit out, just as the larger count would.
    if (shift && (c < 0 || c > 255)) c = 255;
    f.b.Emit(rt::op::IntBinaryImm(io, k), dst, a.s, c);
    return {dst, true};
  }
  V b = Expr(f, ey);
  // For a shift held in a slot, the count's own kind goes with the instruction so the runtime
  // reads it correctly. Other operations pass Uint.
  Kind ck = shift ? KindOf(Desc(TypeOf(ey))) : Kind::Uint;
  f.b.Emit(rt::op::IntBinary(io, k, ck), dst, a.s, b.s);
  return {dst, true};
}

// A unary operation. &T{...} builds the literal's value and puts it in the
// new object (moved there when it can be).
V Compiler::Unary(Fn& f, const sx::Operation* e, int32_t hint) {
  if (e->op == Op::And) {
    const sx::Expr* x = e->x;
    while (auto* p = sx::As<sx::ParenExpr>(x)) x = p->x;
    if (auto* cl = sx::As<sx::CompositeLit>(x)) {
      const rt::TypeDesc* d = Desc(TypeOf(cl));
      // Movable(d) tells Composite it may skip clearing the literal's temporary, because NewOf
      // then places the value in the new heap object.
      V v = Composite(f, cl, TypeOf(cl), Movable(d));
      int32_t p = Temp(f, T_.PointerTo(d));
      NewOf(f, p, v, d);
      return {p, true};
    }
    // Any other operand of & needs an addressable place. Addr finds its cell, its global address,
    // or a pointer computed to a field or element.
    return Addr(f, x);
  }
  if (e->op == Op::Mul) {
    const rt::TypeDesc* d = Desc(TypeOf(e));
    V p = Expr(f, e->x);
    int32_t t = Temp(f, d);
    // *p loads the pointee into a new temporary; the pointer itself stays unchanged.
    f.b.Emit(rt::op::Load, t, p.s, rt::AuxArg(d));
    return {t, true};
  }
  if (e->op == Op::Recv) return Recv(f, e->x, -1);
  const rt::TypeDesc* d = Desc(TypeOf(e));
  int32_t dst = hint >= 0 && !HasRefs(d) && d->slots == 1 ? hint : Temp(f, d);
  Kind k = KindOf(d);
  V x = Expr(f, e->x);
  switch (e->op) {
    case Op::Not:
      f.b.Emit(rt::op::Not, dst, x.s);
      break;
    case Op::Add:
      // Unary + only copies the value into dst.
      Copy(f, dst, x.s, d);
      break;
    case Op::Sub:
      if (IsInt(k)) {
        f.b.Emit(rt::op::IntNeg(k), dst, x.s);
      } else if (k == Kind::Float32 || k == Kind::Float64) {
        f.b.Emit(rt::op::FloatNeg(), dst, x.s);
      } else {
        // The remaining kinds are complex numbers, which are negated part by part: the real part
        // in slot 0 and the imaginary part in slot 1.
        f.b.Emit(rt::op::FloatNeg(), dst, x.s);
        f.b.Emit(rt::op::FloatNeg(), dst + 1, x.s + 1);
      }
      break;
    case Op::Xor:
      // Unary ^ on an integer is bitwise complement.
      f.b.Emit(rt::op::IntCom(k), dst, x.s);
      break;
    default:
      Fail(e, "operator " + std::string(sx::OpString(e->op)));
  }
  return {dst, true};
}

V Compiler::Value(Fn& f, const sx::Expr* e, const rt::TypeDesc* to) {
  // Evaluates e as a value of type `to`. A nil operand becomes a cleared value of `to`. Any other
  // operand is evaluated in its own type and then converted to `to` by AsType.
  if (IsNil(e)) {
    int32_t t = Temp(f, to);
    f.b.Emit(rt::op::Clear, t, 0, rt::AuxArg(to));
    return {t, true};
  }
  return AsType(f, Expr(f, e), Desc(TypeOf(e)), to);
}

V Compiler::ToIface(Fn& f, V v, const rt::TypeDesc* from, const rt::TypeDesc* to) {
  int32_t t = Temp(f, to);
  if (from->IsInterface()) {
    // An interface converted to another interface is copied slot for slot into a new temporary,
    // because all interfaces share one layout. Only a concrete value is boxed.
    Copy(f, t, v.s, to);
  } else {
    f.b.Emit(rt::op::MakeIface, t, v.s, rt::AuxArg(from));
  }
  return {t, true};
}

// Reports whether an array operand lies behind a pointer: a field selected through a pointer-typed
// operand, *p, or an element of a slice. For these, indexing can address the element in place
// instead of loading the whole array.
bool Compiler::ArrayInPlace(const sx::Expr* x) {
  while (auto* p = sx::As<sx::ParenExpr>(x)) x = p->x;
  if (auto* s = sx::As<sx::SelectorExpr>(x)) {
    return info_->selections.contains(s) && ty::Underlying(TypeOf(s->x))->kind == ty::TypeKind::Pointer;
  }
  if (auto* o = sx::As<sx::Operation>(x)) return o->op == Op::Mul && o->y == nullptr;
  if (auto* ix = sx::As<sx::IndexExpr>(x)) return ty::Underlying(TypeOf(ix->x))->kind == ty::TypeKind::Slice;
  return false;
}

V Compiler::Index(Fn& f, const sx::IndexExpr* e, int32_t hint, int32_t ok) {
  const ty::Type* xt = ty::Underlying(TypeOf(e->x));
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  if (xt->kind == ty::TypeKind::Map) {
    const rt::TypeDesc* md = Desc(xt);
    // A map index yields the map's element type, and e->index is converted to the key type. ok is
    // the slot for the comma-ok flag, where -1 means the plain form.
    rd = md->elem;
    V m = Expr(f, e->x);
    V k = Value(f, e->index, md->key);
    int32_t t = Temp(f, rd);
    f.b.Emit(rt::op::MapLoad, t, m.s, Keep(rt::op::MapArg{k.s, ok, md}));
    return {t, true};
  }
  if (xt->kind == ty::TypeKind::Array && ArrayInPlace(e->x)) {
    // An array reached through a pointer (a field of *T, *p, an element of
    // a slice) is indexed where it lies, not loaded whole first: reading an
    // element of a large array field costs one element, not the array.
    auto* at = static_cast<const ty::Array*>(xt);
    // Passing a null tail makes Addr emit every address step at once and return the array's own
    // address.
    V p = Addr(f, e->x, nullptr);
    V i = Expr(f, e->index);
    int32_t q = Temp(f, T_.PointerTo(rd));
    f.b.Emit(rt::op::ArrayElemAddr, q, p.s, Keep(rt::op::ElemArg{i.s, rd, static_cast<uint64_t>(at->len)}));
    int32_t d = Temp(f, rd);
    f.b.Emit(rt::op::Load, d, q, rt::AuxArg(rd));
    return {d, true};
  }
  V x = Expr(f, e->x);
  V i = Expr(f, e->index);
  Kind ik = KindOf(Desc(TypeOf(e->index)));
  if (ik != Kind::Int && ik != Kind::Int64 && ik != Kind::Uint && ik != Kind::Uint64 && ik != Kind::Uintptr) {
    // Smaller index types are widened by their slot form already.
  }
  if (xt->kind == ty::TypeKind::Basic) {
    // Indexing a string yields one byte in a single slot, so the hint is taken without the slot
    // check.
    int32_t d = hint >= 0 ? hint : Temp(f, rd);
    f.b.Emit(rt::op::StrIndex, d, x.s, i.s);
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Slice) {
    int32_t d = hint >= 0 && !HasRefs(rd) && rd->slots == 1 ? hint : Temp(f, rd);
    f.b.Emit(rt::op::SliceLoad, d, x.s, Keep(rt::op::ElemArg{i.s, rd, 0}));
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Array) {
    int32_t d = Temp(f, rd);
    // An array held in slots, such as a frame variable or a temporary, is indexed as a value. The
    // array's length goes with the element descriptor.
    f.b.Emit(rt::op::ArrayLoad, d, x.s,
             Keep(rt::op::ElemArg{i.s, rd, static_cast<uint64_t>(static_cast<const ty::Array*>(xt)->len)}));
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Pointer) {
    // p[i] on a pointer to an array addresses the element through the pointer and then loads it.
    auto* at = static_cast<const ty::Array*>(ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem));
    int32_t p = Temp(f, T_.PointerTo(rd));
    f.b.Emit(rt::op::ArrayElemAddr, p, x.s, Keep(rt::op::ElemArg{i.s, rd, static_cast<uint64_t>(at->len)}));
    int32_t d = Temp(f, rd);
    f.b.Emit(rt::op::Load, d, p, rt::AuxArg(rd));
    return {d, true};
  }
  Fail(e, "index of " + ty::TypeString(xt));
}

// A slice expression. An array is sliced through its address (escape.cpp
// put its variable in a cell); a string's two index slots (-1 when absent)
// are packed into the instruction's immediate.
V Compiler::SliceX(Fn& f, const sx::SliceExpr* e) {
  const ty::Type* xt = ty::Underlying(TypeOf(e->x));
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  int32_t idx[3] = {-1, -1, -1};
  V x{-1, false};
  if (xt->kind == ty::TypeKind::Array) {
    // An array is sliced through its address, which is its cell, a global, or a computed field or
    // element address. The resulting slice shares the array's storage.
    x = Addr(f, e->x);
  } else {
    x = Expr(f, e->x);
  }
  for (int i = 0; i < 3; ++i) {
    if (e->index[i] == nullptr) continue;
    V v = Expr(f, e->index[i]);
    idx[i] = v.s;
  }
  int32_t d = Temp(f, rd);
  if (xt->kind == ty::TypeKind::Basic) {
    // The low index slot goes in the low 32 bits and the high index slot in the upper 32. An
    // absent index stays -1 and reads as 0xFFFFFFFF. For example, s[i:] with i in slot 7 packs 7 |
    // 0xFFFFFFFF << 32.
    int64_t c = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(idx[0])) |
                                     (static_cast<uint64_t>(static_cast<uint32_t>(idx[1])) << 32));
    f.b.Emit(rt::op::StrSlice, d, x.s, c);
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Slice) {
    // The third index, the capacity, is -1 when absent. The element descriptor comes from the
    // result slice type.
    f.b.Emit(rt::op::SliceExpr, d, x.s, Keep(rt::op::SliceArg{idx[0], idx[1], idx[2], rd->underlying->elem, 0}));
    return {d, true};
  }
  // Only arrays and pointers to arrays remain. For an array, x is its address from Addr; for a
  // pointer, x is the pointer's own value.
  const ty::Array* at = xt->kind == ty::TypeKind::Array
                            ? static_cast<const ty::Array*>(xt)
                            : static_cast<const ty::Array*>(ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem));
  f.b.Emit(rt::op::ArraySliceExpr, d, x.s,
           Keep(rt::op::SliceArg{idx[0], idx[1], idx[2], rd->underlying->elem, static_cast<uint64_t>(at->len)}));
  return {d, true};
}

V Compiler::Selector(Fn& f, const sx::SelectorExpr* e) {
  auto it = info_->selections.find(e);
  if (it == info_->selections.end()) {
    // pkg.Name
    const ty::Object* o = ObjOf(e->sel);
    // Without a selection, the selector is a package-qualified name. It is either a function value
    // or a package variable loaded through its global address.
    if (o != nullptr && o->kind == ty::ObjKind::Func) return FuncValue(f, e, o);
    if (o != nullptr && o->kind == ty::ObjKind::Var) {
      if (auto g = globals_.find(o); g != globals_.end()) {
        const rt::TypeDesc* d = Desc(o->type);
        int32_t p = Temp(f, T_.PointerTo(d));
        f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(g->second));
        int32_t t = Temp(f, d);
        f.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
        return {t, true};
      }
    }
    Fail(e, "qualified name " + sx::String(e));
  }
  const ty::Selection& sel = it->second;
  // Method values, including bound methods, are built by MethodValue.
  if (sel.kind != ty::SelectionKind::FieldVal) return MethodValue(f, e, sel);
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  bool xPtr = ty::Underlying(TypeOf(e->x))->kind == ty::TypeKind::Pointer;
  if (!sel.indirect && !xPtr) {
    // A field of a struct value: at its offset within the value.
    V x = Expr(f, e->x);
    const rt::TypeDesc* sd = Desc(TypeOf(e->x));
    int32_t off = 0;
    // The path through embedded fields adds up slot offsets. For example, with x.a at offset 2 and
    // a.b at offset 3, x.a.b starts at slot x.s + 5.
    for (int i : sel.index) {
      const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(i)];
      off += static_cast<int32_t>(fl.offset);
      sd = fl.type;
    }
    // The field is a window into x's slots. It stays borrowed when x was a variable and owned when
    // x was a temporary.
    return {x.s + off, x.tmp ? true : false};
  }
  // A single-step field through a pointer is loaded directly at its offset. Deeper paths, or paths
  // through embedded pointers, go through Addr and Load below.
  if (xPtr && sel.index.size() == 1) {
    // p.f: read through the pointer at the field's offset, without making
    // a pointer to the field.
    V p = Expr(f, e->x);
    const rt::TypeDesc* sd = Desc(static_cast<const ty::Pointer*>(ty::Underlying(TypeOf(e->x)))->elem);
    const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[0])];
    int32_t t = Temp(f, rd);
    f.b.Emit(rt::op::LoadField, t, p.s, Keep(rt::op::ElemArg{static_cast<int32_t>(fl.offset), rd, 0}));
    return {t, true};
  }
  V p = Addr(f, e);
  int32_t t = Temp(f, rd);
  f.b.Emit(rt::op::Load, t, p.s, rt::AuxArg(rd));
  return {t, true};
}

// A variable's address is its cell (escape.cpp put every variable whose
// address is taken in one); a field's or element's is computed from its
// container's address.
V Compiler::FinishAddr(Fn& f, V p, AddrTail& tail) {
  // Emits each address step that Addr deferred into the tail, in order. Each step turns the
  // pointer p into a pointer to the field or element, held in a new temporary.
  for (const AddrStep& st : tail.steps) {
    int32_t q = Temp(f, T_.PointerTo(st.ed));
    switch (st.op) {
      case AddrStep::Field:
        f.b.Emit(rt::op::FieldAddr, q, p.s, st.off);
        break;
      case AddrStep::SliceElem:
        f.b.Emit(rt::op::SliceElemAddr, q, p.s, Keep(rt::op::ElemArg{st.idx.s, st.ed, 0}));
        break;
      case AddrStep::ArrayElem:
        f.b.Emit(rt::op::ArrayElemAddr, q, p.s, Keep(rt::op::ElemArg{st.idx.s, st.ed, st.len}));
        break;
    }
    p = {q, true};
  }
  // The tail is reset, so a later FinishAddr on the same tail emits nothing more.
  tail.steps.clear();
  tail.base = nullptr;
  return p;
}

V Compiler::Addr(Fn& f, const sx::Expr* e, AddrTail* tail) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (auto* n = sx::As<sx::NameExpr>(e)) {
    const ty::Object* o = ObjOf(n);
    // A variable whose address is taken lives in a cell. Its slot holds the pointer, which is
    // returned borrowed.
    if (auto it = f.vars.find(o); it != f.vars.end() && it->second.cell) return {it->second.slot, false};
    if (auto it = globals_.find(o); it != globals_.end()) {
      int32_t p = Temp(f, T_.PointerTo(Desc(o->type)));
      f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(it->second));
      return {p, true};
    }
    Fail(e, "address of " + std::string(n->name->text));
  }
  if (auto* s = sx::As<sx::SelectorExpr>(e)) {
    auto it = info_->selections.find(s);
    if (it == info_->selections.end()) {
      const ty::Object* o = ObjOf(s->sel);
      if (auto g = globals_.find(o); g != globals_.end()) {
        int32_t p = Temp(f, T_.PointerTo(Desc(o->type)));
        f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(g->second));
        return {p, true};
      }
      Fail(e, "address of " + sx::String(e));
    }
    const ty::Selection& sel = it->second;
    const ty::Type* xt = TypeOf(s->x);
    V p{-1, false};
    const rt::TypeDesc* sd;
    size_t k = 0;
    // When the operand is a pointer, its value is the base address, and the field path starts at
    // the pointee.
    if (ty::Underlying(xt)->kind == ty::TypeKind::Pointer) {
      p = Expr(f, s->x);
      sd = Desc(static_cast<const ty::Pointer*>(ty::Underlying(xt))->elem);
    } else if (sel.indirect) {
      // A field reached through an embedded pointer of a value (which need
      // not be addressable): the value's fields up to the pointer, then
      // through it.
      V x = Expr(f, s->x);
      sd = Desc(xt);
      int32_t off = 0;
      // The fields before the embedded pointer are summed inside the value's slots. The loop stops
      // at the first pointer-typed field, and that field's slot becomes the base pointer.
      for (; k + 1 < sel.index.size(); ++k) {
        const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[k])];
        off += static_cast<int32_t>(fl.offset);
        sd = fl.type;
        if (KindOf(sd) == Kind::Pointer) break;
      }
      if (KindOf(sd) != Kind::Pointer) Fail(e, "address of " + sx::String(e));
      p = {x.s + off, x.tmp};
      sd = sd->underlying->elem;
      ++k;
    } else {
      // An addressable struct value is addressed recursively, with the same tail, so its own steps
      // are deferred too.
      p = Addr(f, s->x, tail);
      sd = Desc(xt);
    }
    for (; k < sel.index.size(); ++k) {
      const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[k])];
      if (tail != nullptr) {
        // The first deferred step records the pointer type the tail starts from.
        if (tail->steps.empty()) tail->base = T_.PointerTo(sd);
        tail->steps.push_back({AddrStep::Field, static_cast<int64_t>(fl.offset), {}, fl.type, 0});
      } else {
        int32_t q = Temp(f, T_.PointerTo(fl.type));
        f.b.Emit(rt::op::FieldAddr, q, p.s, fl.offset);
        p = {q, true};
      }
      sd = fl.type;
      if (k + 1 < sel.index.size() && KindOf(sd) == Kind::Pointer) {
        // An embedded pointer in the middle of the path has to be loaded. Pending steps are
        // emitted first so the load reads the right address. The path then continues from the
        // pointee.
        if (tail != nullptr) p = FinishAddr(f, p, *tail);
        int32_t r = Temp(f, sd);
        f.b.Emit(rt::op::Load, r, p.s, rt::AuxArg(sd));
        p = {r, true};
        sd = sd->underlying->elem;
      }
    }
    return p;
  }
  if (auto* ix = sx::As<sx::IndexExpr>(e)) {
    const ty::Type* xt = ty::Underlying(TypeOf(ix->x));
    const rt::TypeDesc* ed = Desc(TypeOf(e));
    int32_t q = Temp(f, T_.PointerTo(ed));
    if (xt->kind == ty::TypeKind::Slice) {
      V x = Expr(f, ix->x);
      V i = Expr(f, ix->index);
      if (tail != nullptr) {
        // For a slice element with a tail, the slice value itself is returned as the base, and the
        // element step is deferred.
        tail->base = Desc(TypeOf(ix->x));
        tail->steps.push_back({AddrStep::SliceElem, 0, i, ed, 0});
        return x;
      }
      f.b.Emit(rt::op::SliceElemAddr, q, x.s, Keep(rt::op::ElemArg{i.s, ed, 0}));
      return {q, true};
    }
    V p{-1, false};
    const ty::Array* at;
    if (xt->kind == ty::TypeKind::Array) {
      // An array's element is addressed within the array's own address, which Addr finds
      // recursively.
      p = Addr(f, ix->x, tail);
      at = static_cast<const ty::Array*>(xt);
    } else if (xt->kind == ty::TypeKind::Pointer) {
      p = Expr(f, ix->x);
      at = static_cast<const ty::Array*>(ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem));
    } else {
      Fail(e, "address of " + sx::String(e));
    }
    V i = Expr(f, ix->index);
    if (tail != nullptr) {
      // When the tail is still empty, the array's pointer type becomes its base.
      if (tail->steps.empty()) tail->base = T_.PointerTo(Desc(at));
      tail->steps.push_back({AddrStep::ArrayElem, 0, i, ed, static_cast<uint64_t>(at->len)});
      return p;
    }
    f.b.Emit(rt::op::ArrayElemAddr, q, p.s, Keep(rt::op::ElemArg{i.s, ed, static_cast<uint64_t>(at->len)}));
    return {q, true};
  }
  // The address of *p is just the value of p.
  if (auto* o = sx::As<sx::Operation>(e); o != nullptr && o->op == Op::Mul && o->y == nullptr) return Expr(f, o->x);
  // &T{...} reached here, for example through a selector on a literal, allocates a new object for
  // the literal's value.
  if (auto* cl = sx::As<sx::CompositeLit>(e)) {
    const rt::TypeDesc* d = Desc(TypeOf(cl));
    V v = Composite(f, cl, TypeOf(cl), Movable(d));
    int32_t p = Temp(f, T_.PointerTo(d));
    NewOf(f, p, v, d);
    return {p, true};
  }
  Fail(e, "address of " + sx::String(e));
}

V Compiler::Composite(Fn& f, const sx::CompositeLit* e, const ty::Type* t, bool movedOut) {
  const rt::TypeDesc* d = Desc(t);
  const ty::Type* u = ty::Underlying(t);
  // Handles an element literal with the & left out, as in []*T{{1, 2}}. The literal builds the T
  // value, which is then placed in a new object, and the result is the pointer.
  if (u->kind == ty::TypeKind::Pointer) {
    // &T{} elided inside another literal
    const ty::Type* et = static_cast<const ty::Pointer*>(u)->elem;
    const rt::TypeDesc* ed = Desc(et);
    V v = Composite(f, e, et, Movable(ed));
    int32_t p = Temp(f, d);
    NewOf(f, p, v, ed);
    return {p, true};
  }
  int32_t r = Temp(f, d);
  // When movedOut is set, the caller moves the value into a new object, so clearing the temporary
  // is skipped.
  if (!movedOut) f.b.Emit(rt::op::Clear, r, 0, rt::AuxArg(d));
  auto elem = [&](const sx::Expr* x, const ty::Type* et) -> V {
    const rt::TypeDesc* ed = Desc(et);
    // A nested literal written without its type takes the element type of the outer literal.
    if (auto* cl = sx::As<sx::CompositeLit>(x); cl != nullptr && cl->type == nullptr) return Composite(f, cl, et);
    return Value(f, x, ed);
  };
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  if (u->kind == ty::TypeKind::Struct) {
    auto* st = static_cast<const ty::Struct*>(u);
    for (size_t i = 0; i < e->elems.size(); ++i) {
      const sx::Expr* x = e->elems[i];
      size_t fi = i;
      if (auto* kv = sx::As<sx::KeyValueExpr>(x)) {
        auto* kn = sx::As<sx::NameExpr>(kv->key);
        // A keyed element finds its field by name. The key is read as a field name, and an unkeyed
        // element uses its position as the field index.
        for (size_t j = 0; j < st->fields.size(); ++j)
          if (st->fields[j].name == kn->name) fi = j;
        x = kv->value;
      }
      const rt::Field& fl = d->underlying->fields[fi];
      V v = elem(x, st->fields[fi].type);
      // Each element is copied into its field's slots at the field's offset within r.
      Copy(f, r + static_cast<int32_t>(fl.offset), v.s, fl.type);
    }
    return {r, true};
  }
  if (u->kind == ty::TypeKind::Slice || u->kind == ty::TypeKind::Array) {
    const ty::Type* et = u->kind == ty::TypeKind::Slice ? static_cast<const ty::Slice*>(u)->elem
                                                        : static_cast<const ty::Array*>(u)->elem;
    const rt::TypeDesc* ed = Desc(et);
    // The length: the largest index + 1.
    int64_t n = 0, at = 0;
    std::vector<std::pair<int64_t, const sx::Expr*>> items;
    for (const sx::Expr* x : e->elems) {
      if (auto* kv = sx::As<sx::KeyValueExpr>(x)) {
        // A key sets the current index, and unkeyed elements count on from the last one. For
        // example, {5: a, b} gives items (5, a) and (6, b) with length 7.
        at = ty::constant::ToInt(*TV(kv->key)->value).Int64Val().first;
        x = kv->value;
      }
      items.emplace_back(at, x);
      ++at;
      n = std::max(n, at);
    }
    int32_t idx = Temp(f, I);
    if (u->kind == ty::TypeKind::Slice) {
      // Two consecutive temporaries hold the length and the capacity; the second Temp reserves lc
      // + 1. Both are set to n before MakeSlice.
      int32_t lc = Temp(f, I);
      Temp(f, I);
      f.b.Emit(rt::op::Const, lc, 0, n);
      f.b.Emit(rt::op::Const, lc + 1, 0, n);
      f.b.Emit(rt::op::MakeSlice, r, lc, rt::AuxArg(ed));
      for (auto& [i, x] : items) {
        V v = elem(x, et);
        f.b.Emit(rt::op::Const, idx, 0, i);
        f.b.Emit(rt::op::SliceStore, r, idx, Keep(rt::op::ElemArg{v.s, ed, 0}));
      }
      return {r, true};
    }
    auto len = static_cast<uint64_t>(static_cast<const ty::Array*>(u)->len);
    for (auto& [i, x] : items) {
      V v = elem(x, et);
      f.b.Emit(rt::op::Const, idx, 0, i);
      // Each array element is stored at its constant index. The array's length goes with the
      // element descriptor.
      f.b.Emit(rt::op::ArrayStore, r, v.s, Keep(rt::op::ElemArg{idx, ed, len}));
    }
    return {r, true};
  }
  if (u->kind == ty::TypeKind::Map) {
    auto* mt = static_cast<const ty::Map*>(u);
    f.b.Emit(rt::op::MakeMap, r, 0, rt::AuxArg(d->underlying));
    for (const sx::Expr* x : e->elems) {
      auto* kv = sx::As<sx::KeyValueExpr>(x);
      // Each entry is stored as by a statement of its own (m[k] = v).
      std::unordered_map<const sx::Expr*, V> before = f.bound;
      Hoist(f, kv->key, true);
      Hoist(f, kv->value, true);
      V k = elem(kv->key, mt->key);
      V v = elem(kv->value, mt->elem);
      // The ok slot of -1 means this is a plain store.
      f.b.Emit(rt::op::MapStore, r, k.s, Keep(rt::op::MapArg{v.s, -1, d->underlying}));
      f.bound = std::move(before);
    }
    return {r, true};
  }
  Fail(e, "composite literal of " + ty::TypeString(t));
}

// x.(T); with an `ok` slot (not -1) the comma-ok form, which does not
// panic.
V Compiler::Assert(Fn& f, const sx::AssertExpr* e, int32_t ok) {
  const rt::TypeDesc* want = Desc(TypeOf(e->type));
  const rt::TypeDesc* id = Desc(TypeOf(e->x));
  V x = Expr(f, e->x);
  int32_t t = Temp(f, want);
  // An interface target uses AssertIface, which checks the dynamic type against the interface. A
  // concrete target uses AssertType, which checks the exact type. Both get x's interface
  // descriptor and the ok slot.
  f.b.Emit(want->IsInterface() ? rt::op::AssertIface : rt::op::AssertType, t, x.s,
           Keep(rt::op::AssertArg{want, id, ok}));
  return {t, true};
}

}  // namespace gointerp::compile::internal
