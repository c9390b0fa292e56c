// This file implements escape analysis: which local variables live in heap
// cells rather than frame slots. A variable escapes when a function literal
// captures it or its address is taken (explicitly, or by a method call with
// a pointer receiver, slicing an array, or assigning to an element of an
// array it holds); a frame slot would not outlive the frame, nor could two
// closures share it.
#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// Variables captured by function literals or whose address is taken live
// in heap cells.
void Compiler::FindEscapes(const sx::Node* n) {
  if (n == nullptr) return;
  auto mark = [&](const sx::Expr* x) {
    // &x, &x.f, &x[i] on arrays: the root variable escapes.
    for (;;) {
      if (auto* p = sx::As<sx::ParenExpr>(x)) {
        x = p->x;
      } else if (auto* s = sx::As<sx::SelectorExpr>(x)) {
        auto it = info_->selections.find(s);
        if (it == info_->selections.end() || it->second.indirect) return;
        const ty::Type* xt = TypeOf(s->x);
        if (ty::Underlying(xt)->kind == ty::TypeKind::Pointer) return;
        x = s->x;
      } else if (auto* ix = sx::As<sx::IndexExpr>(x)) {
        if (ty::Underlying(TypeOf(ix->x))->kind != ty::TypeKind::Array) return;
        x = ix->x;
      } else {
        break;
      }
    }
    if (auto* id = sx::As<sx::NameExpr>(x)) {
      if (const ty::Object* o = ObjOf(id); o != nullptr && o->kind == ty::ObjKind::Var && o->local) escapes_.insert(o);
    }
  };
  switch (n->kind) {
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(n);
      if (o->op == Op::And && o->y == nullptr) mark(o->x);
      FindEscapes(o->x);
      FindEscapes(o->y);
      return;
    }
    case sx::Kind::FuncLit: {
      auto* l = static_cast<const sx::FuncLit*>(n);
      if (auto it = info_->captures.find(l); it != info_->captures.end())
        for (const ty::Object* o : it->second) escapes_.insert(o);
      FindEscapes(l->body);
      return;
    }
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(n);
      FindEscapes(c->fun);
      for (const sx::Expr* a : c->args) FindEscapes(a);
      return;
    }
    case sx::Kind::CompositeLit:
      for (const sx::Expr* a : static_cast<const sx::CompositeLit*>(n)->elems) FindEscapes(a);
      return;
    case sx::Kind::KeyValueExpr:
      FindEscapes(static_cast<const sx::KeyValueExpr*>(n)->key);
      FindEscapes(static_cast<const sx::KeyValueExpr*>(n)->value);
      return;
    case sx::Kind::ParenExpr:
      FindEscapes(static_cast<const sx::ParenExpr*>(n)->x);
      return;
    case sx::Kind::SelectorExpr: {
      // x.M, called or as a method value, with a pointer method reached
      // without a pointer on the way (an addressable x) takes &x.
      auto* s = static_cast<const sx::SelectorExpr*>(n);
      auto it = info_->selections.find(s);
      if (it != info_->selections.end() && it->second.kind == ty::SelectionKind::MethodVal &&
          it->second.method != nullptr && !it->second.indirect) {
        auto* sig = static_cast<const ty::Signature*>(it->second.method->type);
        if (sig->recv != nullptr && sig->recv->kind == ty::TypeKind::Pointer) mark(s->x);
      }
      FindEscapes(s->x);
      return;
    }
    case sx::Kind::IndexExpr:
      FindEscapes(static_cast<const sx::IndexExpr*>(n)->x);
      FindEscapes(static_cast<const sx::IndexExpr*>(n)->index);
      return;
    case sx::Kind::SliceExpr: {
      auto* s = static_cast<const sx::SliceExpr*>(n);
      // Slicing an array takes its address.
      if (ty::Underlying(TypeOf(s->x))->kind == ty::TypeKind::Array) mark(s->x);
      FindEscapes(s->x);
      for (auto* i : s->index) FindEscapes(i);
      return;
    }
    case sx::Kind::AssertExpr:
      FindEscapes(static_cast<const sx::AssertExpr*>(n)->x);
      return;
    case sx::Kind::TypeSwitchGuard:
      FindEscapes(static_cast<const sx::TypeSwitchGuard*>(n)->x);
      return;
    case sx::Kind::ListExpr:
      for (const sx::Expr* a : static_cast<const sx::ListExpr*>(n)->elems) FindEscapes(a);
      return;
    case sx::Kind::LabeledStmt:
      FindEscapes(static_cast<const sx::LabeledStmt*>(n)->stmt);
      return;
    case sx::Kind::BlockStmt:
      for (const sx::Stmt* s : static_cast<const sx::BlockStmt*>(n)->stmts) FindEscapes(s);
      return;
    case sx::Kind::ExprStmt:
      FindEscapes(static_cast<const sx::ExprStmt*>(n)->x);
      return;
    case sx::Kind::SendStmt:
      FindEscapes(static_cast<const sx::SendStmt*>(n)->chan);
      FindEscapes(static_cast<const sx::SendStmt*>(n)->value);
      return;
    case sx::Kind::DeclStmt:
      for (const sx::Decl* d : static_cast<const sx::DeclStmt*>(n)->decls)
        if (auto* v = sx::As<sx::VarDecl>(d)) FindEscapes(v->values);
      return;
    case sx::Kind::AssignStmt: {
      // x[i][j] = v, x[i].f = v on arrays held by a variable: assigned
      // through the variable's address.
      auto lhsPlace = [&](const sx::Expr* x) {
        int indices = 0;
        bool outer = true, outerIndex = false;
        for (const sx::Expr* y = x;;) {
          if (auto* p = sx::As<sx::ParenExpr>(y)) {
            y = p->x;
            continue;
          }
          if (auto* ix = sx::As<sx::IndexExpr>(y)) {
            if (ty::Underlying(TypeOf(ix->x))->kind != ty::TypeKind::Array) break;
            ++indices;
            if (outer) outerIndex = true;
            y = ix->x;
          } else if (auto* sl = sx::As<sx::SelectorExpr>(y)) {
            if (!info_->selections.contains(sl)) break;
            y = sl->x;
          } else {
            break;
          }
          outer = false;
        }
        if (indices >= 2 || (indices == 1 && !outerIndex)) mark(x);
      };
      const sx::Expr* l = static_cast<const sx::AssignStmt*>(n)->lhs;
      if (auto* le = sx::As<sx::ListExpr>(l)) {
        for (const sx::Expr* x : le->elems) lhsPlace(x);
      } else if (l != nullptr) {
        lhsPlace(l);
      }
    }
      FindEscapes(static_cast<const sx::AssignStmt*>(n)->lhs);
      FindEscapes(static_cast<const sx::AssignStmt*>(n)->rhs);
      return;
    case sx::Kind::CallStmt:
      FindEscapes(static_cast<const sx::CallStmt*>(n)->call);
      return;
    case sx::Kind::ReturnStmt:
      FindEscapes(static_cast<const sx::ReturnStmt*>(n)->results);
      return;
    case sx::Kind::IfStmt: {
      auto* s = static_cast<const sx::IfStmt*>(n);
      FindEscapes(s->init);
      FindEscapes(s->cond);
      FindEscapes(s->then);
      FindEscapes(s->els);
      return;
    }
    case sx::Kind::ForStmt: {
      auto* s = static_cast<const sx::ForStmt*>(n);
      FindEscapes(s->init);
      FindEscapes(s->cond);
      FindEscapes(s->post);
      FindEscapes(s->body);
      return;
    }
    case sx::Kind::RangeClause:
      FindEscapes(static_cast<const sx::RangeClause*>(n)->x);
      return;
    case sx::Kind::SelectStmt:
      for (const sx::CommClause* c : static_cast<const sx::SelectStmt*>(n)->body) {
        FindEscapes(c->comm);
        for (const sx::Stmt* st : c->body) FindEscapes(st);
      }
      return;
    case sx::Kind::SwitchStmt: {
      auto* s = static_cast<const sx::SwitchStmt*>(n);
      FindEscapes(s->init);
      FindEscapes(s->tag);
      for (const sx::CaseClause* c : s->body) {
        FindEscapes(c->cases);
        for (const sx::Stmt* st : c->body) FindEscapes(st);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace gointerp::compile::internal
