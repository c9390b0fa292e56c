// This file implements escape analysis: which local variables live in heap
// cells rather than frame slots. A variable escapes when a function literal
// captures it (a frame slot would neither outlive the frame nor be shared
// with the closure) or when its address is taken: explicitly, by a call of a
// pointer method on it, by slicing an array it holds, or by assigning to an
// element nested deeper than one index in an array it holds (stored through
// the variable's address).
#include "gointerp/compile/compiler.h"
#include "gointerp/syntax/walk.h"

namespace gointerp::compile::internal {

// Marks the variables that escape in n (a function's body, or the values
// of a package variable declaration) in escapes_.
void Compiler::FindEscapes(const sx::Node* n) {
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
  // x[i][j] = v, x[i].f = v on arrays held by a variable: assigned
  // through the variable's address (x[i] = v and x.f = v are assigned in
  // the frame).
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
  sx::Inspect(n, [&](const sx::Node* x) {
    switch (x->kind) {
      case sx::Kind::Operation: {
        auto* o = static_cast<const sx::Operation*>(x);
        if (o->op == Op::And && o->y == nullptr) mark(o->x);
        return true;
      }
      case sx::Kind::FuncLit: {
        auto* l = static_cast<const sx::FuncLit*>(x);
        if (auto it = info_->captures.find(l); it != info_->captures.end())
          for (const ty::Object* o : it->second) escapes_.insert(o);
        return true;
      }
      case sx::Kind::SelectorExpr: {
        // x.M, called or as a method value, with a pointer method reached
        // without a pointer on the way (an addressable x) takes &x.
        auto* s = static_cast<const sx::SelectorExpr*>(x);
        auto it = info_->selections.find(s);
        if (it != info_->selections.end() && it->second.kind == ty::SelectionKind::MethodVal &&
            it->second.method != nullptr && !it->second.indirect) {
          auto* sig = static_cast<const ty::Signature*>(it->second.method->type);
          if (sig->recv != nullptr && sig->recv->kind == ty::TypeKind::Pointer) mark(s->x);
        }
        return true;
      }
      case sx::Kind::SliceExpr: {
        // Slicing an array takes its address.
        auto* s = static_cast<const sx::SliceExpr*>(x);
        if (ty::Underlying(TypeOf(s->x))->kind == ty::TypeKind::Array) mark(s->x);
        return true;
      }
      case sx::Kind::AssignStmt: {
        const sx::Expr* l = static_cast<const sx::AssignStmt*>(x)->lhs;
        if (auto* le = sx::As<sx::ListExpr>(l)) {
          for (const sx::Expr* e : le->elems) lhsPlace(e);
        } else if (l != nullptr) {
          lhsPlace(l);
        }
        return true;
      }
      // Types, and the declarations of constants and types, are not
      // evaluated: nothing in them escapes.
      case sx::Kind::ArrayType:
      case sx::Kind::SliceType:
      case sx::Kind::DotsType:
      case sx::Kind::StructType:
      case sx::Kind::FuncType:
      case sx::Kind::InterfaceType:
      case sx::Kind::MapType:
      case sx::Kind::ChanType:
      case sx::Kind::ConstDecl:
      case sx::Kind::TypeDecl:
        return false;
      default:
        return true;
    }
  });
}

}  // namespace gointerp::compile::internal
