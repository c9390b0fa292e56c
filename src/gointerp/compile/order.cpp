// This file implements the order of evaluation within a statement. Go
// leaves much of it unspecified; programs are expected to behave as under
// gc, which evaluates a statement's calls, receives, logical operations and
// some assertions first, in order, and the plain operands after them. Hoist
// evaluates the former ahead into temporaries (Fn::bound) that the
// statement's own code then reads in place of the expressions.
#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// Whether an interface holds a value of type t in its data word as is,
// rather than boxed: pointers, maps, channels, funcs, unsafe.Pointer, and
// one-element arrays and one-field structs of them.
bool Compiler::PointerShaped(const ty::Type* t) const {
  const ty::Type* u = ty::Underlying(t);
  switch (u->kind) {
    case ty::TypeKind::Pointer:
    case ty::TypeKind::Map:
    case ty::TypeKind::Chan:
    case ty::TypeKind::Signature:
      return true;
    case ty::TypeKind::Basic:
      return static_cast<const ty::Basic*>(u)->basic == ty::BasicKind::UnsafePointer;
    case ty::TypeKind::Array: {
      auto* a = static_cast<const ty::Array*>(u);
      return a->len == 1 && PointerShaped(a->elem);
    }
    case ty::TypeKind::Struct: {
      auto* st = static_cast<const ty::Struct*>(u);
      return st->fields.size() == 1 && PointerShaped(st->fields[0].type);
    }
    default:
      return false;
  }
}

void Compiler::Hoist(Fn& f, const sx::Expr* e, bool self) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (e == nullptr || f.bound.contains(e)) return;
  const ty::TypeAndValue* tv = TV(e);
  if (tv == nullptr || tv->mode == ty::Mode::Constant || tv->mode == ty::Mode::TypeExpr) return;
  bool bind = false;
  switch (e->kind) {
    case sx::Kind::SelectorExpr:
      Hoist(f, static_cast<const sx::SelectorExpr*>(e)->x, true);
      break;
    case sx::Kind::IndexExpr: {
      auto* ix = static_cast<const sx::IndexExpr*>(e);
      Hoist(f, ix->x, true);
      Hoist(f, ix->index, true);
      break;
    }
    case sx::Kind::SliceExpr: {
      // A slice expression is evaluated with the calls, its bounds checked
      // before the other operands of the statement (1/z + len(a[i:j])
      // fails on the bounds).
      auto* sl = static_cast<const sx::SliceExpr*>(e);
      Hoist(f, sl->x, true);
      for (const sx::Expr* i : sl->index) Hoist(f, i, true);
      bind = tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple;
      break;
    }
    case sx::Kind::AssertExpr: {
      auto* as = static_cast<const sx::AssertExpr*>(e);
      Hoist(f, as->x, true);
      bind = as->type != nullptr && tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple &&
             !PointerShaped(tv->type);
      break;
    }
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->op == Op::AndAnd || o->op == Op::OrOr) {
        // As gc: a logical operation is evaluated whole in its turn among
        // the calls (its right side only when needed), before the plain
        // operands ((set(&p) && p.a, p.b) reads p.b after set).
        bind = tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple;
        break;
      }
      Hoist(f, o->x, true);
      Hoist(f, o->y, true);
      bind = o->op == Op::Recv && o->y == nullptr && tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple;
      break;
    }
    case sx::Kind::KeyValueExpr: {
      auto* kv = static_cast<const sx::KeyValueExpr*>(e);
      Hoist(f, kv->key, true);
      Hoist(f, kv->value, true);
      break;
    }
    case sx::Kind::CompositeLit:
      // A map literal's entries are stored one by one, each evaluated in
      // its turn.
      if (tv->type != nullptr && ty::Underlying(tv->type)->kind == ty::TypeKind::Map) return;
      for (const sx::Expr* x : static_cast<const sx::CompositeLit*>(e)->elems) Hoist(f, x, true);
      break;
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(e);
      const sx::Expr* fun = c->fun;
      while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
      const ty::TypeAndValue* ftv = TV(fun);
      if (ftv == nullptr) return;
      bool plain = ftv->mode != ty::Mode::TypeExpr && ftv->mode != ty::Mode::Builtin;
      if (plain) Hoist(f, fun, true);
      const ty::Signature* sig = nullptr;
      if (plain && ftv->type != nullptr && ty::Underlying(ftv->type)->kind == ty::TypeKind::Signature)
        sig = static_cast<const ty::Signature*>(ty::Underlying(ftv->type));
      for (size_t i = 0; i < c->args.size(); ++i) {
        const sx::Expr* a = c->args[i];
        const ty::TypeAndValue* atv = TV(a);
        // f(g()) with several results: g's own operands only.
        bool tuple = atv == nullptr || atv->type == nullptr || atv->type->kind == ty::TypeKind::Tuple;
        // An assertion's value or a slice expression made an interface
        // argument is evaluated first too, whatever its type.
        const sx::Expr* x = a;
        while (auto* p = sx::As<sx::ParenExpr>(x)) x = p->x;
        auto* as = sx::As<sx::AssertExpr>(x);
        auto* sl = sx::As<sx::SliceExpr>(x);
        if (!tuple && sig != nullptr && ((as != nullptr && as->type != nullptr) || sl != nullptr) &&
            !f.bound.contains(x)) {
          const auto& ps = sig->params->vars;
          const ty::Type* pt = nullptr;
          if (sig->variadic && !c->has_dots && i + 1 >= ps.size()) {
            pt = static_cast<const ty::Slice*>(ty::Underlying(ps.back().type))->elem;
          } else if (i < ps.size()) {
            pt = ps[i].type;
          }
          if (pt != nullptr && ty::Underlying(pt)->kind == ty::TypeKind::Interface &&
              ty::Underlying(atv->type)->kind != ty::TypeKind::Interface) {
            if (as != nullptr) {
              Hoist(f, as->x, true);
            } else {
              Hoist(f, sl->x, true);
              for (const sx::Expr* j : sl->index) Hoist(f, j, true);
            }
            V v = Owned(f, Expr(f, x), Desc(atv->type));
            f.bound[x] = {v.s, false};
            continue;
          }
        }
        Hoist(f, a, !tuple);
      }
      bind = plain && tv->mode != ty::Mode::NoValue && tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple;
      break;
    }
    default:
      return;  // names, literals, function literals
  }
  if (!bind || !self) return;
  const rt::TypeDesc* d = Desc(TypeOf(e));
  V v = Owned(f, Expr(f, e), d);
  f.bound[e] = {v.s, false};
}

bool Compiler::MayPanic(const sx::Expr* e) const {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (e == nullptr) return false;
  const ty::TypeAndValue* tv = TV(e);
  if (tv == nullptr || tv->mode == ty::Mode::Constant || tv->mode == ty::Mode::TypeExpr) return false;
  switch (e->kind) {
    case sx::Kind::IndexExpr:
    case sx::Kind::SliceExpr:
    case sx::Kind::AssertExpr:
      return true;
    case sx::Kind::SelectorExpr: {
      auto* se = static_cast<const sx::SelectorExpr*>(e);
      const ty::TypeAndValue* xt = TV(se->x);
      if (xt != nullptr && xt->type != nullptr && ty::Underlying(xt->type)->kind == ty::TypeKind::Pointer) return true;
      return MayPanic(se->x);
    }
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->y == nullptr && o->op == Op::Mul) return true;
      if (o->y != nullptr && (o->op == Op::Div || o->op == Op::Rem)) return true;
      return MayPanic(o->x) || MayPanic(o->y);
    }
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(e);
      for (const sx::Expr* a : c->args)
        if (MayPanic(a)) return true;
      return false;
    }
    default:
      return false;
  }
}

bool Compiler::HasCall(const sx::Expr* e, const Fn* bound) const {
  if (e == nullptr || (bound != nullptr && bound->bound.contains(e))) return false;
  const ty::TypeAndValue* tv = TV(e);
  if (tv != nullptr && (tv->mode == ty::Mode::Constant || tv->mode == ty::Mode::TypeExpr)) return false;
  switch (e->kind) {
    case sx::Kind::ParenExpr:
      return HasCall(static_cast<const sx::ParenExpr*>(e)->x, bound);
    case sx::Kind::SelectorExpr:
      return HasCall(static_cast<const sx::SelectorExpr*>(e)->x, bound);
    case sx::Kind::IndexExpr: {
      auto* ix = static_cast<const sx::IndexExpr*>(e);
      return HasCall(ix->x, bound) || HasCall(ix->index, bound);
    }
    case sx::Kind::SliceExpr: {
      auto* sl = static_cast<const sx::SliceExpr*>(e);
      return HasCall(sl->x, bound) || HasCall(sl->index[0], bound) || HasCall(sl->index[1], bound) ||
             HasCall(sl->index[2], bound);
    }
    case sx::Kind::AssertExpr:
      return HasCall(static_cast<const sx::AssertExpr*>(e)->x, bound);
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->op == Op::Recv && o->y == nullptr) return true;
      return HasCall(o->x, bound) || HasCall(o->y, bound);
    }
    case sx::Kind::KeyValueExpr: {
      auto* kv = static_cast<const sx::KeyValueExpr*>(e);
      return HasCall(kv->key, bound) || HasCall(kv->value, bound);
    }
    case sx::Kind::CompositeLit:
      for (const sx::Expr* x : static_cast<const sx::CompositeLit*>(e)->elems)
        if (HasCall(x, bound)) return true;
      return false;
    case sx::Kind::ListExpr:
      for (const sx::Expr* x : static_cast<const sx::ListExpr*>(e)->elems)
        if (HasCall(x, bound)) return true;
      return false;
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(e);
      const sx::Expr* fun = c->fun;
      while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
      const ty::TypeAndValue* ftv = TV(fun);
      bool pure = ftv != nullptr && ftv->mode == ty::Mode::TypeExpr;  // a conversion
      if (ftv != nullptr && ftv->mode == ty::Mode::Builtin) {
        auto it = info_->calls.find(c);
        const ty::Object* b = it != info_->calls.end() ? it->second : nullptr;
        if (b == nullptr) {
          if (auto* n = sx::As<sx::NameExpr>(fun)) b = ObjOf(n);
        }
        using B = ty::BuiltinId;
        pure = b != nullptr && b->kind == ty::ObjKind::Builtin &&
               (b->builtin == B::Len || b->builtin == B::Cap || b->builtin == B::Real || b->builtin == B::Imag ||
                b->builtin == B::Complex || b->builtin == B::New);
      }
      if (!pure) return true;
      for (const sx::Expr* x : c->args)
        if (HasCall(x, bound)) return true;
      return false;
    }
    default:
      return false;  // names, literals, function literals (not called here), types
  }
}

}  // namespace gointerp::compile::internal
