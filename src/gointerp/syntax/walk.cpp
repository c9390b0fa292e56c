// This file implements the tree walk of walk.h: the children of each kind
// of node, in source order.
#include "gointerp/syntax/walk.h"

namespace gointerp::syntax {

namespace {

// Holds the callback by reference, so a Walker must not outlive the std::function it was built
// from; Inspect builds one as a temporary for a single walk.
class Walker {
 public:
  explicit Walker(const std::function<bool(const Node*)>& f) : f_(f) {}

  void Walk(const Node* n) {
    // Null children are skipped here rather than by each case, so optional parts such as an if's
    // init or else and a for's post go straight to Walk. When f returns false, the walk does not
    // descend into n's children, but the siblings of n are still walked.
    if (n == nullptr || !f_(n)) return;
    switch (n->kind) {
      // expressions
      case Kind::BadExpr:
      // BadExpr, names and basic literals are leaves with no child nodes to visit.
      case Kind::NameExpr:
      case Kind::BasicLit:
        return;
      case Kind::CompositeLit: {
        auto* c = static_cast<const CompositeLit*>(n);
        Walk(c->type);
        Each(c->elems);
        return;
      }
      case Kind::KeyValueExpr: {
        auto* kv = static_cast<const KeyValueExpr*>(n);
        Walk(kv->key);
        Walk(kv->value);
        return;
      }
      case Kind::FuncLit: {
        auto* l = static_cast<const FuncLit*>(n);
        Walk(l->type);
        Walk(l->body);
        return;
      }
      case Kind::ParenExpr:
        Walk(static_cast<const ParenExpr*>(n)->x);
        return;
      case Kind::SelectorExpr: {
        auto* s = static_cast<const SelectorExpr*>(n);
        Walk(s->x);
        Walk(s->sel);
        return;
      }
      case Kind::IndexExpr: {
        auto* ix = static_cast<const IndexExpr*>(n);
        Walk(ix->x);
        Walk(ix->index);
        return;
      }
      case Kind::SliceExpr: {
        auto* s = static_cast<const SliceExpr*>(n);
        Walk(s->x);
        // Each bound stored in index is walked in order, and an absent bound is a null entry that
        // Walk skips.
        for (const Expr* i : s->index) Walk(i);
        return;
      }
      case Kind::AssertExpr: {
        auto* a = static_cast<const AssertExpr*>(n);
        Walk(a->x);
        Walk(a->type);
        return;
      }
      case Kind::TypeSwitchGuard: {
        auto* g = static_cast<const TypeSwitchGuard*>(n);
        Walk(g->lhs);
        Walk(g->x);
        return;
      }
      case Kind::Operation: {
        auto* o = static_cast<const Operation*>(n);
        Walk(o->x);
        Walk(o->y);
        return;
      }
      case Kind::CallExpr: {
        auto* c = static_cast<const CallExpr*>(n);
        Walk(c->fun);
        Each(c->args);
        return;
      }
      case Kind::ListExpr:
        Each(static_cast<const ListExpr*>(n)->elems);
        return;
      // types
      case Kind::ArrayType: {
        auto* a = static_cast<const ArrayType*>(n);
        Walk(a->len);
        Walk(a->elem);
        return;
      }
      case Kind::SliceType:
        Walk(static_cast<const SliceType*>(n)->elem);
        return;
      case Kind::DotsType:
        Walk(static_cast<const DotsType*>(n)->elem);
        return;
      case Kind::StructType: {
        auto* s = static_cast<const StructType*>(n);
        // Fields and tags are parallel by position, and each tag is visited right after its field.
        // The bounds check lets tags be shorter than fields, so a trailing field with no tag entry
        // is still walked.
        for (size_t i = 0; i < s->fields.size(); ++i) {
          Walk(s->fields[i]);
          if (i < s->tags.size()) Walk(s->tags[i]);
        }
        return;
      }
      case Kind::FuncType: {
        auto* t = static_cast<const FuncType*>(n);
        Each(t->params);
        Each(t->results);
        return;
      }
      case Kind::InterfaceType:
        Each(static_cast<const InterfaceType*>(n)->methods);
        return;
      case Kind::MapType: {
        auto* m = static_cast<const MapType*>(n);
        Walk(m->key);
        Walk(m->value);
        return;
      }
      case Kind::ChanType:
        Walk(static_cast<const ChanType*>(n)->elem);
        return;
      // statements
      case Kind::EmptyStmt:
        return;
      case Kind::LabeledStmt: {
        auto* l = static_cast<const LabeledStmt*>(n);
        Walk(l->label);
        Walk(l->stmt);
        return;
      }
      case Kind::BlockStmt:
        Each(static_cast<const BlockStmt*>(n)->stmts);
        return;
      case Kind::ExprStmt:
        Walk(static_cast<const ExprStmt*>(n)->x);
        return;
      case Kind::SendStmt: {
        auto* s = static_cast<const SendStmt*>(n);
        Walk(s->chan);
        Walk(s->value);
        return;
      }
      case Kind::DeclStmt:
        Each(static_cast<const DeclStmt*>(n)->decls);
        return;
      case Kind::AssignStmt: {
        auto* a = static_cast<const AssignStmt*>(n);
        Walk(a->lhs);
        Walk(a->rhs);
        return;
      }
      case Kind::BranchStmt:
        // Only the written label is a child. The resolved target is never visited, so a break or
        // goto cannot lead the walk back into an enclosing or distant statement.
        Walk(static_cast<const BranchStmt*>(n)->label);
        return;
      case Kind::CallStmt:
        Walk(static_cast<const CallStmt*>(n)->call);
        return;
      case Kind::ReturnStmt:
        Walk(static_cast<const ReturnStmt*>(n)->results);
        return;
      case Kind::IfStmt: {
        auto* s = static_cast<const IfStmt*>(n);
        Walk(s->init);
        Walk(s->cond);
        Walk(s->then);
        Walk(s->els);
        return;
      }
      case Kind::ForStmt: {
        auto* s = static_cast<const ForStmt*>(n);
        Walk(s->init);
        Walk(s->cond);
        Walk(s->post);
        Walk(s->body);
        return;
      }
      case Kind::SwitchStmt: {
        auto* s = static_cast<const SwitchStmt*>(n);
        Walk(s->init);
        Walk(s->tag);
        Each(s->body);
        return;
      }
      case Kind::SelectStmt:
        Each(static_cast<const SelectStmt*>(n)->body);
        return;
      case Kind::RangeClause: {
        auto* r = static_cast<const RangeClause*>(n);
        Walk(r->lhs);
        Walk(r->x);
        return;
      }
      case Kind::CaseClause: {
        auto* c = static_cast<const CaseClause*>(n);
        // cases is a single expression node that may be null for a default clause and is then
        // skipped, while body is a statement list.
        Walk(c->cases);
        Each(c->body);
        return;
      }
      case Kind::CommClause: {
        auto* c = static_cast<const CommClause*>(n);
        Walk(c->comm);
        Each(c->body);
        return;
      }
      // declarations
      case Kind::ImportDecl: {
        auto* d = static_cast<const ImportDecl*>(n);
        Walk(d->local);
        Walk(d->path);
        return;
      }
      case Kind::ConstDecl: {
        auto* d = static_cast<const ConstDecl*>(n);
        Each(d->names);
        Walk(d->type);
        Walk(d->values);
        return;
      }
      case Kind::TypeDecl: {
        auto* d = static_cast<const TypeDecl*>(n);
        Walk(d->name);
        Each(d->tparams);
        Walk(d->type);
        return;
      }
      case Kind::VarDecl: {
        auto* d = static_cast<const VarDecl*>(n);
        Each(d->names);
        Walk(d->type);
        Walk(d->values);
        return;
      }
      case Kind::FuncDecl: {
        auto* d = static_cast<const FuncDecl*>(n);
        // The parts are visited in the order they are written in a func declaration: receiver,
        // name, type parameters, signature, body.
        Walk(d->recv);
        Walk(d->name);
        Each(d->tparams);
        Walk(d->type);
        Walk(d->body);
        return;
      }
      // other
      case Kind::Field: {
        auto* fd = static_cast<const Field*>(n);
        Walk(fd->name);
        Walk(fd->type);
        return;
      }
      case Kind::File: {
        auto* file = static_cast<const File*>(n);
        Walk(file->pkg_name);
        Each(file->decls);
        return;
      }
    }
  }

 private:
  // Visits each list element in order through Walk, so list members get the same null check and
  // pruning by f as single children do.
  template <class T>
  void Each(List<T> list) {
    for (const T* x : list) Walk(x);
  }

  const std::function<bool(const Node*)>& f_;
};

}  // namespace

// Each call builds a fresh Walker, so separate Inspect calls share only the tree and their
// callbacks.
void Inspect(const Node* n, const std::function<bool(const Node*)>& f) { Walker(f).Walk(n); }

}  // namespace gointerp::syntax
