// This file implements assignments (=, :=, op=, ++ and --): the places
// they store to (a frame slot, a map or slice element, through a pointer,
// an array element in the frame), the order in which the operands of both
// sides are evaluated, and multi-value right sides.
#include <bit>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"
#include "gointerp/syntax/walk.h"

namespace gointerp::compile::internal {

int32_t Compiler::FrameSlot(Fn& f, const sx::Expr* e) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (auto* n = sx::As<sx::NameExpr>(e)) {
    auto it = f.vars.find(ObjOf(n));
    return it != f.vars.end() && !it->second.cell ? it->second.slot : -1;
  }
  if (auto* sel = sx::As<sx::SelectorExpr>(e)) {
    auto it = info_->selections.find(sel);
    if (it == info_->selections.end() || it->second.kind != ty::SelectionKind::FieldVal || it->second.indirect ||
        ty::Underlying(TypeOf(sel->x))->kind == ty::TypeKind::Pointer)
      return -1;
    int32_t base = FrameSlot(f, sel->x);
    if (base < 0) return -1;
    const rt::TypeDesc* sd = Desc(TypeOf(sel->x));
    for (int i : it->second.index) {
      const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(i)];
      base += static_cast<int32_t>(fl.offset);
      sd = fl.type;
    }
    return base;
  }
  return -1;
}

// What kind of place lhs is, its operands not evaluated yet
// (PlaceOperands).
Compiler::Place Compiler::PlaceOf(Fn& f, const sx::Expr* lhs) {
  while (auto* p = sx::As<sx::ParenExpr>(lhs)) lhs = p->x;
  if (auto* n = sx::As<sx::NameExpr>(lhs)) {
    if (n->name->text == "_") return {lhs, 0, nullptr};
    const ty::Object* o = ObjOf(n);
    return {lhs, 0, Desc(o != nullptr ? o->type : TypeOf(lhs))};
  }
  const rt::TypeDesc* d = Desc(TypeOf(lhs));
  if (auto* ix = sx::As<sx::IndexExpr>(lhs)) {
    const ty::Type* xt = ty::Underlying(TypeOf(ix->x));
    if (xt->kind == ty::TypeKind::Map) return {lhs, 1, d};
    if (xt->kind == ty::TypeKind::Slice) return {lhs, 2, d};
    if (xt->kind == ty::TypeKind::Array && FrameSlot(f, ix->x) >= 0) return {lhs, 4, d};
  }
  // Fields and array elements of variables in frame slots are assigned in place.
  if (FrameSlot(f, lhs) >= 0) return {lhs, 0, d};
  return {lhs, 3, d};
}

void Compiler::PlaceOperands(Fn& f, Place& p, bool callsOnly, bool owned) {
  if (p.kind == 0) return;
  auto want = [&](V have, const sx::Expr* x) { return have.s < 0 && (!callsOnly || HasCall(x)); };
  // What is evaluated ahead of the right sides is kept in temporaries: they
  // may change the variables it was read from.
  auto keep = [&](V v, const rt::TypeDesc* d) { return owned || callsOnly ? Owned(f, v, d) : v; };
  if (p.kind == 3) {
    // Only what leads to the pointer is evaluated here; the last steps from
    // it (nil and bounds checks) are made at the assignment (gc checks
    // a[i], p.f = 1, 2 in that order, p.f after a[i] is stored).
    if (want(p.a, p.e)) {
      V a = Addr(f, p.e, &p.tail);
      p.a = keep(a, p.tail.steps.empty() ? T_.PointerTo(p.d) : p.tail.base);
      for (AddrStep& st : p.tail.steps)
        if (st.idx.s >= 0) st.idx = keep(st.idx, T_.Basic(Kind::Int));
    }
    return;
  }
  auto* ix = static_cast<const sx::IndexExpr*>(p.e);
  if (p.kind == 1) {
    const rt::TypeDesc* md = Desc(ty::Underlying(TypeOf(ix->x)));
    if (want(p.a, ix->x)) p.a = keep(Expr(f, ix->x), md);
    if (want(p.b, ix->index)) p.b = keep(Value(f, ix->index, md->key), md->key);
    return;
  }
  if (p.kind == 2 && want(p.a, ix->x)) p.a = keep(Expr(f, ix->x), Desc(TypeOf(ix->x)));
  if (want(p.b, ix->index)) p.b = keep(Expr(f, ix->index), Desc(TypeOf(ix->index)));
}

V Compiler::LoadPlace(Fn& f, Place& p) {
  PlaceOperands(f, p, false, false);
  const rt::TypeDesc* d = p.d;
  if (p.kind == 0) return Expr(f, p.e);
  int32_t t = Temp(f, d);
  switch (p.kind) {
    case 1:
      f.b.Emit(
          rt::op::MapLoad, t, p.a.s,
          Keep(rt::op::MapArg{p.b.s, -1, Desc(ty::Underlying(TypeOf(static_cast<const sx::IndexExpr*>(p.e)->x)))}));
      break;
    case 2:
      f.b.Emit(rt::op::SliceLoad, t, p.a.s, Keep(rt::op::ElemArg{p.b.s, d, 0}));
      break;
    case 3:
      p.a = FinishAddr(f, p.a, p.tail);
      f.b.Emit(rt::op::Load, t, p.a.s, rt::AuxArg(d));
      break;
    default: {
      auto* ix = static_cast<const sx::IndexExpr*>(p.e);
      auto* at = static_cast<const ty::Array*>(ty::Underlying(TypeOf(ix->x)));
      f.b.Emit(rt::op::ArrayLoad, t, FrameSlot(f, ix->x),
               Keep(rt::op::ElemArg{p.b.s, d, static_cast<uint64_t>(at->len)}));
    }
  }
  return {t, true};
}

void Compiler::AssignPlace(Fn& f, Place& p, V v, const rt::TypeDesc* from) {
  if (p.d == nullptr) return;  // _ = v
  const rt::TypeDesc* d = p.d;
  v = AsType(f, v, from, d);
  // What is stored has the place's layout (a value left unconverted would
  // be taken for another type at run time).
  if (!d->IsInterface() && from->slots != d->slots) Fail(p.e, "assignment of " + from->String() + " to " + d->String());
  PlaceOperands(f, p, false, false);
  switch (p.kind) {
    case 0:
      break;
    case 1:
      f.b.Emit(rt::op::MapStore, p.a.s, p.b.s,
               Keep(rt::op::MapArg{v.s, -1, Desc(ty::Underlying(TypeOf(static_cast<const sx::IndexExpr*>(p.e)->x)))}));
      return;
    case 2:
      f.b.Emit(rt::op::SliceStore, p.a.s, p.b.s, Keep(rt::op::ElemArg{v.s, d, 0}));
      return;
    case 3:
      p.a = FinishAddr(f, p.a, p.tail);
      f.b.Emit(rt::op::Store, p.a.s, v.s, rt::AuxArg(d));
      return;
    default: {
      auto* ix = static_cast<const sx::IndexExpr*>(p.e);
      auto* at = static_cast<const ty::Array*>(ty::Underlying(TypeOf(ix->x)));
      f.b.Emit(rt::op::ArrayStore, FrameSlot(f, ix->x), v.s,
               Keep(rt::op::ElemArg{p.b.s, d, static_cast<uint64_t>(at->len)}));
      return;
    }
  }
  if (auto* n = sx::As<sx::NameExpr>(p.e)) {
    const ty::Object* o = ObjOf(n);
    if (auto it = f.vars.find(o); it != f.vars.end()) {
      if (it->second.cell) {
        f.b.Emit(rt::op::Store, it->second.slot, v.s, rt::AuxArg(d));
      } else {
        Copy(f, it->second.slot, v.s, d);
      }
      return;
    }
    if (auto it = globals_.find(o); it != globals_.end()) {
      int32_t q = Temp(f, T_.PointerTo(d));
      f.b.Emit(rt::op::GlobalAddr, q, 0, rt::AuxArg(it->second));
      f.b.Emit(rt::op::Store, q, v.s, rt::AuxArg(d));
      return;
    }
    Fail(p.e, "assignment to " + std::string(n->name->text));
  }
  Copy(f, FrameSlot(f, p.e), v.s, d);
}

std::vector<std::pair<V, const rt::TypeDesc*>> Compiler::TupleValues(Fn& f, const sx::Expr* r) {
  while (auto* p = sx::As<sx::ParenExpr>(r)) r = p->x;
  std::vector<std::pair<V, const rt::TypeDesc*>> vals;
  const rt::TypeDesc* B = T_.Basic(Kind::Bool);
  if (auto* c = sx::As<sx::CallExpr>(r)) {
    V v = Call(f, c, -1, true);
    auto* tup = static_cast<const ty::Tuple*>(TV(r)->type);
    int32_t off = 0;
    for (const ty::Var& tv : tup->vars) {
      const rt::TypeDesc* d = Desc(tv.type);
      int32_t t = Temp(f, d);
      MoveOut(f, t, v.s + off, d);
      off += static_cast<int32_t>(d->slots);
      vals.emplace_back(V{t, true}, d);
    }
  } else if (auto* ix = sx::As<sx::IndexExpr>(r)) {
    if (ty::Underlying(TypeOf(ix->x))->kind != ty::TypeKind::Map) Fail(r, "comma-ok form");
    int32_t ok = Temp(f, B);
    V v = Index(f, ix, -1, ok);
    vals.emplace_back(v, Desc(static_cast<const ty::Map*>(ty::Underlying(TypeOf(ix->x)))->elem));
    vals.emplace_back(V{ok, true}, B);
  } else if (auto* as = sx::As<sx::AssertExpr>(r)) {
    int32_t ok = Temp(f, B);
    V v = Assert(f, as, ok);
    vals.emplace_back(v, Desc(TypeOf(as->type)));
    vals.emplace_back(V{ok, true}, B);
  } else if (const sx::Operation* rv = AsRecv(r)) {
    int32_t ok = Temp(f, B);
    V v = Recv(f, rv->x, ok);
    vals.emplace_back(v, Desc(TypeOf(rv->x))->underlying->elem);
    vals.emplace_back(V{ok, true}, B);
  } else {
    Fail(r, "comma-ok form");
  }
  return vals;
}

std::vector<std::pair<V, const rt::TypeDesc*>> Compiler::ValueList(Fn& f, const std::vector<const sx::Expr*>& rs,
                                                                   const std::vector<const rt::TypeDesc*>& to,
                                                                   bool owned) {
  std::vector<std::pair<V, const rt::TypeDesc*>> vals(rs.size(), {V{-1, false}, nullptr});
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < rs.size(); ++i) {
      if (HasCall(rs[i]) != (pass == 0)) continue;
      const rt::TypeDesc* d = to[i] != nullptr ? to[i] : Desc(TypeOf(rs[i]));
      V v = Value(f, rs[i], d);
      vals[i] = {owned ? Owned(f, v, d) : v, d};
    }
  }
  return vals;
}

// An assignment statement (=, :=, op=, ++, --).
void Compiler::Assign(Fn& f, const sx::AssignStmt* s) {
  std::vector<const sx::Expr*> lhs, rhs;
  auto split = [](const sx::Expr* e, std::vector<const sx::Expr*>& out) {
    if (auto* l = sx::As<sx::ListExpr>(e)) {
      out.assign(l->elems.begin(), l->elems.end());
    } else if (e != nullptr) {
      out.push_back(e);
    }
  };
  split(s->lhs, lhs);
  split(s->rhs, rhs);
  if (s->op != Op::None && s->op != Op::Def) {
    // x op= y, x++, x--: x's operands are evaluated once (those with calls
    // first, then y's calls), x is read, y evaluated, and the result stored.
    // Reading x checks it (nil pointer, index) before the rest of y, which
    // may panic too: only y's calls come first (Stmt has bound them), not
    // y whole; a call nothing bound (copy) takes y along.
    Place p = PlaceOf(f, lhs[0]);
    const rt::TypeDesc* d = p.d;
    const sx::Expr* ye = rhs.empty() ? nullptr : rhs[0];
    PlaceOperands(f, p, true, true);
    V y{-1, false};
    bool yFirst = ye != nullptr && HasCall(ye, &f);
    if (yFirst) y = Owned(f, Expr(f, ye), Desc(TypeOf(ye)));
    V cur = LoadPlace(f, p);
    Kind k = KindOf(d);
    if (ye != nullptr) {
      if (!yFirst) y = Expr(f, ye);
    } else {
      y = {Temp(f, d), true};
      if (k == Kind::Float32 || k == Kind::Float64) {
        f.b.Emit(rt::op::Const, y.s, 0, std::bit_cast<int64_t>(1.0));
      } else if (k == Kind::Complex64 || k == Kind::Complex128) {
        f.b.Emit(rt::op::Const, y.s, 0, std::bit_cast<int64_t>(1.0));
      } else {
        f.b.Emit(rt::op::Const, y.s, 0, 1);
      }
    }
    int32_t dst = (!cur.tmp && !HasRefs(d)) ? cur.s : Temp(f, d);
    bool isShift = s->op == Op::Shl || s->op == Op::Shr;
    Arith(f, s, s->op, k, dst, cur.s, y.s, isShift ? KindOf(Desc(TypeOf(ye))) : Kind::Uint);
    if (dst != cur.s || cur.tmp) AssignPlace(f, p, {dst, true}, d);
    return;
  }
  std::vector<Place> places;
  for (const sx::Expr* l : lhs) places.push_back(PlaceOf(f, l));
  // The left sides' operands with calls, then the right sides' calls.
  for (Place& p : places) PlaceOperands(f, p, true, true);
  std::vector<std::pair<V, const rt::TypeDesc*>> vals;
  if (rhs.size() == 1 && lhs.size() > 1) {
    // a, b = f(); v, ok = m[k]; v, ok = x.(T); v, ok = <-ch
    vals = TupleValues(f, rhs[0]);
  } else if (lhs.size() == 1) {
    // The right side, then the left side's operands and the store (a map
    // element is inserted only once the value is known).
    std::vector<const rt::TypeDesc*> to{places[0].d};
    vals = ValueList(f, rhs, to, false);
  } else {
    MultiAssign(f, s, places, rhs);
    return;
  }
  if (lhs.size() > 1)
    for (Place& p : places) PlaceOperands(f, p, false, true);
  for (size_t i = 0; i < lhs.size(); ++i) {
    if (s->op == Op::Def && DeclaresNew(f, lhs[i], vals[i].first.s)) continue;
    AssignPlace(f, places[i], vals[i].first, vals[i].second);
  }
}

// a, b = x, y as gc orders it. The right sides are not all evaluated
// before the first store: after the calls, an operand that an earlier
// store of the statement may change (a variable stored to, or anything
// read from memory once something was stored through a pointer, to an
// element or to a variable in a heap cell) is copied first, in order;
// then each pair is assigned left to right, the left side's operands, the
// right side, then the store. So `m[k], z = 1/x, 3` with a nil m fails on
// the map (its element is made before the value is computed) while
// `m[k] = 1/x` alone fails on the division, and `a[i], z = 1, 1/x` stores
// a[i] (or fails on its index) before dividing.
void Compiler::MultiAssign(Fn& f, const sx::AssignStmt* s, std::vector<Place>& places,
                           const std::vector<const sx::Expr*>& rhs) {
  std::vector<const rt::TypeDesc*> to;
  for (const Place& p : places) to.push_back(p.d);  // null for _: the value's own type
  std::vector<std::pair<V, const rt::TypeDesc*>> vals(rhs.size(), {V{-1, false}, nullptr});
  auto value = [&](size_t i) {
    if (vals[i].second != nullptr) return;
    const rt::TypeDesc* d = to[i] != nullptr ? to[i] : Desc(TypeOf(rhs[i]));
    vals[i] = {Owned(f, Value(f, rhs[i], d), d), d};
  };
  for (size_t i = 0; i < rhs.size(); ++i)
    if (HasCall(rhs[i], &f)) value(i);
  std::unordered_set<const ty::Object*> assigned;  // frame variables stored to so far
  bool memWrite = false;                           // something else stored to so far
  // Whether e may read what the stores so far changed.
  auto affected = [&](const sx::Expr* e) {
    if (e == nullptr || (assigned.empty() && !memWrite)) return false;
    bool hit = false;
    sx::Inspect(e, [&](const sx::Node* n) {
      if (hit) return false;
      auto* x = static_cast<const sx::Expr*>(n);
      const ty::TypeAndValue* tv = TV(x);
      if (tv != nullptr && (tv->mode == ty::Mode::Constant || tv->mode == ty::Mode::TypeExpr)) return false;
      switch (n->kind) {
        case sx::Kind::NameExpr: {
          const ty::Object* o = ObjOf(static_cast<const sx::NameExpr*>(n));
          if (o == nullptr || o->kind != ty::ObjKind::Var) return false;
          auto it = f.vars.find(o);
          bool frame = it != f.vars.end() && !it->second.cell;
          hit = frame ? assigned.contains(o) : memWrite;
          return false;
        }
        case sx::Kind::ParenExpr:
        case sx::Kind::BasicLit:
          return true;
        case sx::Kind::Operation: {
          auto* op = static_cast<const sx::Operation*>(n);
          if (op->y == nullptr && (op->op == Op::Mul || op->op == Op::Recv)) hit = memWrite;
          return !hit;
        }
        case sx::Kind::SelectorExpr:
          if (FrameSlot(f, x) >= 0) return true;
          hit = memWrite;
          return !hit;
        default:
          hit = memWrite;
          return !hit;
      }
    });
    return hit;
  };
  auto placeAffected = [&](const Place& p) {
    if (p.kind == 0) return false;
    if (p.kind == 3) return affected(p.e);
    auto* ix = static_cast<const sx::IndexExpr*>(p.e);
    return affected(ix->index) || (p.kind != 4 && affected(ix->x));
  };
  for (size_t i = 0; i < places.size(); ++i) {
    if (placeAffected(places[i])) PlaceOperands(f, places[i], false, true);
    if (affected(rhs[i])) value(i);
    const sx::Expr* l = places[i].e;
    if (places[i].d == nullptr) continue;  // _
    // The variable stored to, through fields and elements of arrays in the
    // frame.
    for (;;) {
      while (auto* p = sx::As<sx::ParenExpr>(l)) l = p->x;
      if (places[i].kind == 0 && l->kind == sx::Kind::SelectorExpr) {
        l = static_cast<const sx::SelectorExpr*>(l)->x;
      } else if (places[i].kind == 4 && l->kind == sx::Kind::IndexExpr) {
        l = static_cast<const sx::IndexExpr*>(l)->x;
      } else {
        break;
      }
    }
    const sx::NameExpr* n = sx::As<sx::NameExpr>(l);
    const ty::Object* o = n != nullptr ? ObjOf(n) : nullptr;
    auto it = o != nullptr ? f.vars.find(o) : f.vars.end();
    if (it != f.vars.end() && !it->second.cell) {
      assigned.insert(o);
    } else {
      memWrite = true;
    }
  }
  for (size_t i = 0; i < places.size(); ++i) {
    Place& p = places[i];
    PlaceOperands(f, p, false, true);
    if (p.kind == 1 && vals[i].second == nullptr && MayPanic(rhs[i])) {
      // gc makes the element before it computes the value: a nil map fails
      // first, and a new key holds the zero value if the value panics. The
      // element's own value is stored back (so the value may still read
      // it); a key that may be NaN would make a second element, so such
      // maps keep the value first.
      rt::Kind kk = Desc(ty::Underlying(TypeOf(static_cast<const sx::IndexExpr*>(p.e)->x)))->key->kind;
      bool plainKey = kk != rt::Kind::Float32 && kk != rt::Kind::Float64 && kk != rt::Kind::Complex64 &&
                      kk != rt::Kind::Complex128 && kk != rt::Kind::Interface && kk != rt::Kind::Struct &&
                      kk != rt::Kind::Array;
      if (plainKey) AssignPlace(f, p, LoadPlace(f, p), p.d);
    }
    value(i);
    if (s->op == Op::Def && DeclaresNew(f, p.e, vals[i].first.s)) continue;
    AssignPlace(f, p, vals[i].first, vals[i].second);
  }
}

bool Compiler::DeclaresNew(Fn& f, const sx::Expr* l, int32_t slot) {
  auto it = info_->defs.find(sx::As<sx::NameExpr>(l));
  if (it == info_->defs.end() || it->second == nullptr) return false;
  DeclareVar(f, it->second, slot);
  return true;
}

}  // namespace gointerp::compile::internal
