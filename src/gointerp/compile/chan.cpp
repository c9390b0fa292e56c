// This file implements channel operations: send, receive and the select
// statement.
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// Strips any parentheses, then returns the expression only if it is a unary receive (`y` is null,
// as in `<-c`); any other expression gives null.
const sx::Operation* Compiler::AsRecv(const sx::Expr* e) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  auto* o = sx::As<sx::Operation>(e);
  return o != nullptr && o->op == Op::Recv && o->y == nullptr ? o : nullptr;
}

// Evaluates the channel, then receives into a fresh temp of the channel's element type; `ok` is
// passed through as the slot for the success flag.
V Compiler::Recv(Fn& f, const sx::Expr* ch, int32_t ok) {
  const rt::TypeDesc* ed = Desc(TypeOf(ch))->underlying->elem;
  V c = Expr(f, ch);
  int32_t dst = Temp(f, ed);
  f.b.Emit(rt::op::ChanRecv, dst, c.s, ok);
  return {dst, true};
}

// The channel is made owned, and the value is converted to the channel's element type, which is
// also passed to `ChanSend`.
void Compiler::Send(Fn& f, const sx::SendStmt* s) {
  const rt::TypeDesc* cd = Desc(TypeOf(s->chan));
  V c = Owned(f, Expr(f, s->chan), cd);
  V v = Value(f, s->value, cd->underlying->elem);
  f.b.Emit(rt::op::ChanSend, c.s, v.s, rt::AuxArg(cd->underlying->elem));  // the type for the trust checks
}

// The channels and sent values of every case are evaluated once, in source
// order; one instruction then picks the case, and the case's body follows
// the assignments of what it received.
void Compiler::Select(Fn& f, sx::SelectStmt* s) {
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  const rt::TypeDesc* B = T_.Basic(Kind::Bool);
  rt::op::SelectArg sa;
  sa.hasDefault = false;
  struct Case {
    const sx::CommClause* clause;
    int32_t index;  // -1: default
    std::vector<const sx::Expr*> lhs;
    const sx::AssignStmt* assign = nullptr;
    const rt::TypeDesc* elem = nullptr;
  };
  std::vector<Case> cases;
  for (const sx::CommClause* cc : s->body) {
    Case k{cc, -1, {}};
    if (cc->comm == nullptr) {
      sa.hasDefault = true;
      cases.push_back(std::move(k));
      continue;
    }
    // Indexes count only non-default cases: `case v := <-a`, `default`, `case b <- x` get 0, -1,
    // 1.
    k.index = static_cast<int32_t>(sa.cases.size());
    if (auto* ss = sx::As<sx::SendStmt>(cc->comm)) {
      const rt::TypeDesc* cd = Desc(TypeOf(ss->chan));
      V c = Owned(f, Expr(f, ss->chan), cd);
      // The sent value is evaluated and owned now, so it is computed even when another case is
      // chosen.
      V v = Owned(f, Value(f, ss->value, cd->underlying->elem), cd->underlying->elem);
      sa.cases.push_back({c.s, v.s, -1, true});
      cases.push_back(std::move(k));
      continue;
    }
    const sx::Expr* rx = nullptr;
    if (auto* es = sx::As<sx::ExprStmt>(cc->comm)) {
      rx = es->x;
    } else if (auto* as = sx::As<sx::AssignStmt>(cc->comm)) {
      rx = as->rhs;
      k.assign = as;
      if (auto* l = sx::As<sx::ListExpr>(as->lhs)) {
        k.lhs.assign(l->elems.begin(), l->elems.end());
      } else {
        k.lhs.push_back(as->lhs);
      }
    }
    const sx::Operation* ro = AsRecv(rx);
    // Fails unless the case is a receive, either bare or assigned.
    if (ro == nullptr) Fail(cc->comm, "select case");
    const rt::TypeDesc* cd = Desc(TypeOf(ro->x));
    V c = Owned(f, Expr(f, ro->x), cd);
    k.elem = cd->underlying->elem;
    int32_t dst = Temp(f, k.elem);
    // An ok slot is made only for the two-name form `v, ok = <-c`.
    int32_t ok = k.lhs.size() > 1 ? Temp(f, B) : -1;
    sa.cases.push_back({c.s, dst, ok, false});
    cases.push_back(std::move(k));
  }
  int32_t chosen = Temp(f, I);
  f.b.Emit(rt::op::Select, chosen, 0, Keep(std::move(sa)));
  // `sa` was moved into the instruction, so its slots are read back from the stored copy.
  const rt::op::SelectArg& kept = *rt::Aux<rt::op::SelectArg>(&f.b.func()->code.back());
  auto end = f.b.NewLabel();
  // Both targets are `end`, so a `break` in a case body leaves the select.
  f.loops.push_back({s, end, end, false});
  for (const Case& k : cases) {
    auto next = f.b.NewLabel();
    // The default case is entered when `chosen` equals -1.
    f.b.EmitJump(rt::op::IntCompareJump(rt::op::Cmp::Ne, Kind::Int, true), next, chosen, k.index);
    if (k.assign != nullptr) {
      const rt::op::SelectCase& sc = kept.cases[static_cast<size_t>(k.index)];
      // Left side 0 takes the received value at the element type; left side 1 takes the ok flag as
      // a bool.
      std::pair<V, const rt::TypeDesc*> vals[2] = {{V{sc.val, true}, k.elem}, {V{sc.ok, true}, B}};
      for (size_t i = 0; i < k.lhs.size() && i < 2; ++i) {
        auto* n = sx::As<sx::NameExpr>(k.lhs[i]);
        if (n != nullptr && n->name->text == "_") continue;
        // No assignment is emitted when `DeclaresNew` handles the name for `:=`.
        if (k.assign->op == Op::Def && DeclaresNew(f, k.lhs[i], vals[i].first.s)) continue;
        AssignTo(f, k.lhs[i], vals[i].first, vals[i].second);
      }
    }
    Block(f, k.clause->body);
    f.b.EmitJump(rt::op::Jump, end);
    f.b.Bind(next);
  }
  f.loops.pop_back();
  f.b.Bind(end);
}

}  // namespace gointerp::compile::internal
