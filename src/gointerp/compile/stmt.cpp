// This file implements statements and control flow: blocks, expression
// statements, labels and branches, if, for and range, switch and type
// switch. Assignments are in assign.cpp, declarations in decl.cpp, go and
// defer in call.cpp, send and select in chan.cpp.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

void Compiler::Block(Fn& f, sx::List<sx::Stmt> list) {
  for (const sx::Stmt* s : list) Stmt(f, s);
}

// A statement, the operands gc evaluates first (calls, receives, some
// assertions) hoisted ahead of it (order.cpp); what was bound for the
// statement is forgotten after it.
void Compiler::Stmt(Fn& f, const sx::Stmt* s) {
  if (s == nullptr) return;
  rt::FuncBuilder::LineScope line(f.b, file_, s->pos.line);
  std::vector<const sx::Expr*> roots;  // the statement's operands, and whether each is bound itself
  std::vector<bool> selves;
  auto list = [&](const sx::Expr* e, bool tuple) {
    if (auto* l = sx::As<sx::ListExpr>(e)) {
      for (const sx::Expr* x : l->elems) roots.push_back(x), selves.push_back(true);
    } else if (e != nullptr) {
      roots.push_back(e);
      selves.push_back(!tuple);
    }
  };
  auto count = [](const sx::Expr* e) -> size_t {
    if (auto* l = sx::As<sx::ListExpr>(e)) return l->elems.size();
    return e != nullptr ? 1 : 0;
  };
  switch (s->kind) {
    case sx::Kind::ExprStmt:
      list(static_cast<const sx::ExprStmt*>(s)->x, true);
      break;
    case sx::Kind::AssignStmt: {
      auto* as = static_cast<const sx::AssignStmt*>(s);
      if (as->op != Op::Def) {
        list(as->lhs, false);
        std::fill(selves.begin(), selves.end(), false);
      }
      list(as->rhs, count(as->lhs) > 1 && count(as->rhs) == 1);
      break;
    }
    case sx::Kind::ReturnStmt: {
      auto* r = static_cast<const sx::ReturnStmt*>(s);
      list(r->results, count(r->results) == 1 && f.resultTypes.size() > 1);
      break;
    }
    case sx::Kind::SendStmt:
      list(static_cast<const sx::SendStmt*>(s)->chan, false);
      list(static_cast<const sx::SendStmt*>(s)->value, false);
      break;
    default:
      break;
  }
  if (!roots.empty()) {
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    for (size_t i = 0; i < roots.size(); ++i) Hoist(f, roots[i], selves[i]);
    if (f.bound.size() != before.size()) {
      Stmt1(f, s);
      f.bound = std::move(before);
      return;
    }
  }
  Stmt1(f, s);
}

// A statement whose early operands are bound (Stmt).
void Compiler::Stmt1(Fn& f, const sx::Stmt* s) {
  switch (s->kind) {
    case sx::Kind::EmptyStmt:
      return;
    case sx::Kind::BlockStmt:
      Block(f, static_cast<const sx::BlockStmt*>(s)->stmts);
      return;
    case sx::Kind::ExprStmt: {
      auto* x = static_cast<const sx::ExprStmt*>(s)->x;
      if (auto* c = sx::As<sx::CallExpr>(x)) {
        V r = Call(f, c, -1, true);
        // Results nobody takes are moved into typed slots, which release them.
        const ty::TypeAndValue* tv = TV(c);
        if (r.s == kCallArea && tv != nullptr && tv->type != nullptr) {
          std::vector<const ty::Type*> rts;
          if (tv->type->kind == ty::TypeKind::Tuple) {
            for (const ty::Var& v : static_cast<const ty::Tuple*>(tv->type)->vars) rts.push_back(v.type);
          } else if (tv->mode != ty::Mode::NoValue) {
            rts.push_back(tv->type);
          }
          int32_t off = 0;
          for (const ty::Type* t : rts) {
            const rt::TypeDesc* d = Desc(t);
            if (HasRefs(d)) MoveOut(f, Temp(f, d), kCallArea + off, d);
            off += static_cast<int32_t>(d->slots);
          }
        }
      } else {
        Expr(f, x);
      }
      return;
    }
    case sx::Kind::AssignStmt:
      Assign(f, static_cast<const sx::AssignStmt*>(s));
      return;
    case sx::Kind::IfStmt:
      If(f, static_cast<const sx::IfStmt*>(s));
      return;
    case sx::Kind::ForStmt:
      For(f, const_cast<sx::ForStmt*>(static_cast<const sx::ForStmt*>(s)), nullptr);
      return;
    case sx::Kind::SwitchStmt:
      Switch(f, const_cast<sx::SwitchStmt*>(static_cast<const sx::SwitchStmt*>(s)));
      return;
    case sx::Kind::ReturnStmt:
      Return(f, static_cast<const sx::ReturnStmt*>(s));
      return;
    case sx::Kind::LabeledStmt: {
      auto* l = static_cast<const sx::LabeledStmt*>(s);
      auto it = f.gotoLabels.find(l);
      if (it == f.gotoLabels.end()) it = f.gotoLabels.emplace(l, f.b.NewLabel()).first;
      f.b.Bind(it->second);
      Stmt(f, l->stmt);
      return;
    }
    case sx::Kind::BranchStmt: {
      auto* br = static_cast<const sx::BranchStmt*>(s);
      if (br->tok == sx::Token::Goto) {
        auto it = f.gotoLabels.find(br->target);
        if (it == f.gotoLabels.end()) it = f.gotoLabels.emplace(br->target, f.b.NewLabel()).first;
        f.b.EmitJump(rt::op::Jump, it->second);
        return;
      }
      if (br->tok == sx::Token::Fallthrough) return;  // handled by the switch
      for (auto it = f.loops.rbegin(); it != f.loops.rend(); ++it) {
        if (it->stmt != br->target) continue;
        f.b.EmitJump(rt::op::Jump, br->tok == sx::Token::Break ? it->brk : it->cont);
        return;
      }
      Fail(s, "branch");
    }
    case sx::Kind::DeclStmt:
      VarDecls(f, static_cast<const sx::DeclStmt*>(s));
      return;
    case sx::Kind::CallStmt: {
      auto* c = static_cast<const sx::CallStmt*>(s);
      DeferCall(f, c->call, c->tok == sx::Token::Go);
      return;
    }
    case sx::Kind::SendStmt:
      Send(f, static_cast<const sx::SendStmt*>(s));
      return;
    case sx::Kind::SelectStmt:
      Select(f, const_cast<sx::SelectStmt*>(static_cast<const sx::SelectStmt*>(s)));
      return;
    default:
      Fail(s, "statement");
  }
}

// The condition jumps over the then branch when false: no boolean is made
// (Cond).
void Compiler::If(Fn& f, const sx::IfStmt* s) {
  Stmt(f, s->init);
  auto els = f.b.NewLabel(), end = f.b.NewLabel();
  {
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    Hoist(f, s->cond, false);
    Cond(f, s->cond, els, false);
    f.bound = std::move(before);
  }
  Block(f, s->then->stmts);
  if (s->els != nullptr) f.b.EmitJump(rt::op::Jump, end);
  f.b.Bind(els);
  if (s->els != nullptr) Stmt(f, s->els);
  f.b.Bind(end);
}

// for init; cond; post: the condition tested at the top; continue jumps to
// the post statement.
void Compiler::For(Fn& f, sx::ForStmt* s, const sx::Stmt*) {
  if (auto* r = sx::As<sx::RangeClause>(s->init)) {
    Range(f, s, r);
    return;
  }
  Stmt(f, s->init);
  auto top = f.b.NewLabel(), cont = f.b.NewLabel(), end = f.b.NewLabel();
  f.b.Bind(top);
  if (s->cond != nullptr) {
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    Hoist(f, s->cond, false);
    Cond(f, s->cond, end, false);
    f.bound = std::move(before);
  }
  f.loops.push_back({s, end, cont, true});
  Block(f, s->body->stmts);
  f.loops.pop_back();
  f.b.Bind(cont);
  Stmt(f, s->post);
  f.b.EmitJump(rt::op::Jump, top);
  f.b.Bind(end);
}

// range over a map (an iterator), a string (a rune decoded per step), a
// slice, an array or a pointer to one (an index counting up), or a channel
// (receiving until it is closed). The ranged value is evaluated once,
// before the loop (a slice, string, array or channel into a temporary of
// its own, so that the body's assignments to the variable do not change
// what is ranged over); variables declared with := are declared once for
// the whole loop.
void Compiler::Range(Fn& f, sx::ForStmt* s, const sx::RangeClause* r) {
  std::vector<const sx::Expr*> lhs;
  if (auto* l = sx::As<sx::ListExpr>(r->lhs)) {
    lhs.assign(l->elems.begin(), l->elems.end());
  } else if (r->lhs != nullptr) {
    lhs.push_back(r->lhs);
  }
  const ty::Type* xt = ty::Underlying(TypeOf(r->x));
  const rt::TypeDesc* xd = Desc(TypeOf(r->x));
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  auto set = [&](size_t i, V v, const rt::TypeDesc* d) {
    if (i >= lhs.size() || lhs[i] == nullptr) return;
    auto* n = sx::As<sx::NameExpr>(lhs[i]);
    if (n != nullptr && n->name->text == "_") return;
    if (r->def) {
      const ty::Object* o = ObjOf(n);
      auto it = f.vars.find(o);
      if (it != f.vars.end() && it->second.cell) {
        f.b.Emit(rt::op::Store, it->second.slot, v.s, rt::AuxArg(d));
      } else if (it != f.vars.end()) {
        Copy(f, it->second.slot, v.s, d);
      }
      return;
    }
    AssignTo(f, lhs[i], v, d);
  };
  auto declare = [&]() {
    if (!r->def) return;
    for (const sx::Expr* e : lhs) {
      auto* n = sx::As<sx::NameExpr>(e);
      if (n == nullptr || n->name->text == "_") continue;
      if (const ty::Object* o = ObjOf(n)) DeclareVar(f, o);
    }
  };
  auto top = f.b.NewLabel(), cont = f.b.NewLabel(), end = f.b.NewLabel();
  if (xt->kind == ty::TypeKind::Map) {
    V m = Expr(f, r->x);
    const rt::TypeDesc* md = xd->underlying;
    int32_t it = f.b.ObjLocal();
    f.b.Emit(rt::op::MapIterInit, it, m.s);
    declare();
    int32_t k = Temp(f, md->key), v = Temp(f, md->elem);
    f.b.Bind(top);
    f.b.EmitJump(rt::op::MapIterNext, end, it, Keep(rt::op::IterArg{k, lhs.size() > 1 ? v : -1, md}));
    set(0, {k, true}, md->key);
    set(1, {v, true}, md->elem);
  } else if (xt->kind == ty::TypeKind::Basic) {
    // strings: [next offset, index, rune]
    V str = Owned(f, Expr(f, r->x), xd);
    int32_t st = Temp(f, I);
    Temp(f, I);
    Temp(f, T_.Basic(Kind::Int32));
    // From the start each time the statement runs (inside another loop too).
    f.b.Emit(rt::op::Const, st, 0, 0);
    declare();
    f.b.Bind(top);
    f.b.EmitJump(rt::op::StrRangeNext, end, str.s, st);
    set(0, {st + 1, true}, I);
    set(1, {st + 2, true}, T_.Basic(Kind::Int32));
  } else if (xt->kind == ty::TypeKind::Slice || xt->kind == ty::TypeKind::Array ||
             (xt->kind == ty::TypeKind::Pointer)) {
    bool slice = xt->kind == ty::TypeKind::Slice;
    // A pointer to an array: its elements are read through the pointer at
    // each step (the array is not copied).
    bool ptr = xt->kind == ty::TypeKind::Pointer;
    const rt::TypeDesc* ad = ptr ? xd->underlying->elem->underlying : xd->underlying;
    V x = Owned(f, Expr(f, r->x), xd);
    int32_t i = Temp(f, I), n = Temp(f, I);
    if (slice) {
      f.b.Emit(rt::op::Mov1, n, x.s + 1);
    } else {
      f.b.Emit(rt::op::Const, n, 0, static_cast<int64_t>(ad->len));
    }
    f.b.Emit(rt::op::Const, i, 0, -1);
    declare();
    int32_t v = lhs.size() > 1 ? Temp(f, ad->elem) : -1;
    f.b.Bind(top);
    f.b.Emit(rt::op::IntBinaryImm(rt::op::IntOp::Add, Kind::Int), i, i, 1);
    f.b.EmitJump(rt::op::IntCompareJump(rt::op::Cmp::Ge, Kind::Int, false), end, i, n);
    set(0, {i, false}, I);
    if (v >= 0) {
      if (slice) {
        f.b.Emit(rt::op::SliceLoad, v, x.s, Keep(rt::op::ElemArg{i, ad->elem, 0}));
      } else if (ptr) {
        int32_t q = Temp(f, T_.PointerTo(ad->elem));
        f.b.Emit(rt::op::ArrayElemAddr, q, x.s, Keep(rt::op::ElemArg{i, ad->elem, ad->len}));
        f.b.Emit(rt::op::Load, v, q, rt::AuxArg(ad->elem));
      } else {
        f.b.Emit(rt::op::ArrayLoad, v, x.s, Keep(rt::op::ElemArg{i, ad->elem, ad->len}));
      }
      set(1, {v, true}, ad->elem);
    }
  } else if (xt->kind == ty::TypeKind::Chan) {
    V c = Owned(f, Expr(f, r->x), xd);
    declare();
    const rt::TypeDesc* ed = xd->underlying->elem;
    int32_t v = Temp(f, ed), ok = Temp(f, T_.Basic(Kind::Bool));
    f.b.Bind(top);
    f.b.Emit(rt::op::ChanRecv, v, c.s, ok);
    f.b.EmitJump(rt::op::JumpIfFalse, end, ok);
    set(0, {v, true}, ed);
  } else {
    Fail(r, "range over " + ty::TypeString(xt));
  }
  f.loops.push_back({s, end, cont, true});
  Block(f, s->body->stmts);
  f.loops.pop_back();
  f.b.Bind(cont);
  f.b.EmitJump(rt::op::Jump, top);
  f.b.Bind(end);
}

// An expression switch: the tag evaluated once, then each case's values
// compared in order, jumping to the body of the first that matches; the
// default's body is reached when none did, wherever it is written. Without
// a tag each case is a condition.
void Compiler::Switch(Fn& f, sx::SwitchStmt* s) {
  if (sx::As<sx::TypeSwitchGuard>(s->tag) != nullptr) {
    TypeSwitch(f, s);
    return;
  }
  Stmt(f, s->init);
  V tag{-1, false};
  const rt::TypeDesc* td = nullptr;
  if (s->tag != nullptr) {
    td = Desc(TypeOf(s->tag));
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    Hoist(f, s->tag, false);
    tag = Owned(f, Expr(f, s->tag), td);
    f.bound = std::move(before);
  }
  auto end = f.b.NewLabel();
  std::vector<rt::FuncBuilder::Label> bodies;
  for (size_t i = 0; i < s->body.size(); ++i) bodies.push_back(f.b.NewLabel());
  int dflt = -1;
  for (size_t i = 0; i < s->body.size(); ++i) {
    const sx::CaseClause* c = s->body[i];
    if (c->cases == nullptr) {
      dflt = static_cast<int>(i);
      continue;
    }
    std::vector<const sx::Expr*> cs;
    if (auto* l = sx::As<sx::ListExpr>(c->cases)) {
      cs.assign(l->elems.begin(), l->elems.end());
    } else {
      cs.push_back(c->cases);
    }
    for (const sx::Expr* e : cs) {
      if (tag.s < 0) {
        Cond(f, e, bodies[i], true);
      } else {
        int32_t b = Temp(f, T_.Basic(Kind::Bool));
        V y = Value(f, e, td);  // `case nil` too
        // tag == value, by the kind of the tag's type (the value converted
        // to it: a concrete case value against an interface tag).
        Kind k = KindOf(td);
        if (k == Kind::String) {
          f.b.Emit(rt::op::StrCompare(rt::op::Cmp::Eq), b, tag.s, y.s);
        } else if (k == Kind::Float32 || k == Kind::Float64) {
          f.b.Emit(rt::op::FloatCompare(rt::op::Cmp::Eq), b, tag.s, y.s);
        } else if (k == Kind::Interface) {
          f.b.Emit(rt::op::IfaceCompare(rt::op::Cmp::Eq), b, tag.s, y.s);
        } else if (td->slots == 1) {
          f.b.Emit(rt::op::IntCompare(rt::op::Cmp::Eq, k == Kind::Bool ? Kind::Uint : k), b, tag.s, y.s);
        } else {
          f.b.Emit(rt::op::ValueEqual, b, tag.s, Keep(rt::op::ElemArg{y.s, td, 0}));
        }
        f.b.EmitJump(rt::op::JumpIfTrue, bodies[i], b);
      }
    }
  }
  f.b.EmitJump(rt::op::Jump, dflt >= 0 ? bodies[static_cast<size_t>(dflt)] : end);
  f.loops.push_back({s, end, end, false});
  for (size_t i = 0; i < s->body.size(); ++i) {
    f.b.Bind(bodies[i]);
    const sx::CaseClause* c = s->body[i];
    Block(f, c->body);
    bool ft = !c->body.empty() && sx::As<sx::BranchStmt>(c->body.back()) != nullptr &&
              sx::As<sx::BranchStmt>(c->body.back())->tok == sx::Token::Fallthrough;
    if (ft && i + 1 < s->body.size()) {
      f.b.EmitJump(rt::op::Jump, bodies[i + 1]);
    } else {
      f.b.EmitJump(rt::op::Jump, end);
    }
  }
  f.loops.pop_back();
  f.b.Bind(end);
}

// A type switch: the guarded value evaluated once, then each case's types
// tested in order (an interface type by Implements, any other by its
// identity, nil as no dynamic type). The clause's variable holds the
// value as the case's type when the clause names one type, else the
// interface value itself.
void Compiler::TypeSwitch(Fn& f, sx::SwitchStmt* s) {
  Stmt(f, s->init);
  auto* g = static_cast<const sx::TypeSwitchGuard*>(s->tag);
  const rt::TypeDesc* xd = Desc(TypeOf(g->x));
  V x = Owned(f, Expr(f, g->x), xd);
  auto end = f.b.NewLabel();
  std::vector<rt::FuncBuilder::Label> bodies;
  for (size_t i = 0; i < s->body.size(); ++i) bodies.push_back(f.b.NewLabel());
  int dflt = -1;
  int32_t b = Temp(f, T_.Basic(Kind::Bool));
  std::vector<std::vector<const sx::Expr*>> types(s->body.size());
  for (size_t i = 0; i < s->body.size(); ++i) {
    const sx::CaseClause* c = s->body[i];
    if (c->cases == nullptr) {
      dflt = static_cast<int>(i);
      continue;
    }
    if (auto* l = sx::As<sx::ListExpr>(c->cases)) {
      types[i].assign(l->elems.begin(), l->elems.end());
    } else {
      types[i].push_back(c->cases);
    }
    for (const sx::Expr* te : types[i]) {
      const ty::TypeAndValue* tv = TV(te);
      if (tv == nullptr || tv->mode != ty::Mode::TypeExpr) {
        f.b.Emit(rt::op::TypeIs, b, x.s, 0);  // nil
      } else {
        const rt::TypeDesc* d = Desc(tv->type);
        if (d->IsInterface()) {
          f.b.Emit(rt::op::Implements, b, x.s, rt::AuxArg(d));
        } else {
          f.b.Emit(rt::op::TypeIs, b, x.s, rt::AuxArg(d));
        }
      }
      f.b.EmitJump(rt::op::JumpIfTrue, bodies[i], b);
    }
  }
  f.b.EmitJump(rt::op::Jump, dflt >= 0 ? bodies[static_cast<size_t>(dflt)] : end);
  f.loops.push_back({s, end, end, false});
  for (size_t i = 0; i < s->body.size(); ++i) {
    f.b.Bind(bodies[i]);
    const sx::CaseClause* c = s->body[i];
    if (auto it = info_->implicits.find(c); it != info_->implicits.end() && it->second != nullptr) {
      const ty::Object* v = it->second;
      const rt::TypeDesc* vd = Desc(v->type);
      if (vd->IsInterface()) {
        V cv = ToIface(f, x, xd, vd);
        DeclareVar(f, v, cv.s);
      } else {
        int32_t t = Temp(f, vd);
        f.b.Emit(rt::op::AssertType, t, x.s, Keep(rt::op::AssertArg{vd, xd, -1}));
        DeclareVar(f, v, t);
      }
    }
    Block(f, c->body);
    f.b.EmitJump(rt::op::Jump, end);
  }
  f.loops.pop_back();
  f.b.Bind(end);
}

}  // namespace gointerp::compile::internal
