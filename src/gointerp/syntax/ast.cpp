/*
 * Finds where a syntax node's source text begins, and renders expressions, types and simple
 * statements as short Go-like text. StartPos walks down to the leftmost child in a loop until it
 * reaches a node whose own position is its start. String runs a Printer, which recurses over the
 * tree and appends to one string. Bodies of composite and function literals collapse to "{…}", and
 * kinds with no case print "…".
 */
#include "gointerp/syntax/ast.h"

#include <string>
#include <vector>

namespace gointerp::syntax {

// Uses a loop rather than recursion, replacing n with the child that begins the node's text. For
// a.b[i] it goes IndexExpr, then SelectorExpr, then the name a, and returns a's pos. n must not be
// null, and neither may any child it follows that has no null check.
Pos StartPos(const Node* n) {
  for (;;) {
    switch (n->kind) {
      // A file begins at Pos{1, 1}, whatever its own pos holds.
      case Kind::File:
        return Pos{1, 1};
      case Kind::CompositeLit: {
        auto* c = static_cast<const CompositeLit*>(n);
        // A literal written without a type has no child before it, so its own pos is its start.
        if (c->type == nullptr) return n->pos;
        n = c->type;
        break;
      }
      case Kind::SelectorExpr:
        n = static_cast<const SelectorExpr*>(n)->x;
        break;
      case Kind::IndexExpr:
        n = static_cast<const IndexExpr*>(n)->x;
        break;
      case Kind::AssertExpr:
        n = static_cast<const AssertExpr*>(n)->x;
        break;
      case Kind::TypeSwitchGuard: {
        auto* g = static_cast<const TypeSwitchGuard*>(n);
        // With a bound name, as in v := x.(type), the name comes first; otherwise the guarded
        // expression does.
        n = g->lhs != nullptr ? static_cast<const Node*>(g->lhs) : g->x;
        break;
      }
      case Kind::Operation: {
        auto* o = static_cast<const Operation*>(n);
        // A unary operation (y is null) begins at its operator, so its own pos is used; a binary
        // one begins with its left operand.
        if (o->y == nullptr) return n->pos;
        n = o->x;
        break;
      }
      case Kind::CallExpr:
        n = static_cast<const CallExpr*>(n)->fun;
        break;
      case Kind::ListExpr: {
        auto* l = static_cast<const ListExpr*>(n);
        // An empty list has no first element to follow.
        if (l->elems.empty()) return n->pos;
        n = l->elems[0];
        break;
      }
      case Kind::SendStmt:
        n = static_cast<const SendStmt*>(n)->chan;
        break;
      case Kind::AssignStmt:
        n = static_cast<const AssignStmt*>(n)->lhs;
        break;
      case Kind::RangeClause: {
        auto* r = static_cast<const RangeClause*>(n);
        // With no iteration variables, the ranged expression x is followed instead.
        n = r->lhs != nullptr ? r->lhs : r->x;
        break;
      }
      default:
        return n->pos;
    }
  }
}

namespace {

// Collects text in out. Print appends one node and its children, and a null node prints nothing,
// so optional parts such as missing slice bounds come out empty.
class Printer {
 public:
  std::string out;

  void Print(const Node* n) {
    if (n == nullptr) return;
    switch (n->kind) {
      case Kind::BadExpr:
        out += "BadExpr";
        return;
      case Kind::NameExpr:
        out += static_cast<const NameExpr*>(n)->name->text;
        return;
      case Kind::BasicLit:
        out += static_cast<const BasicLit*>(n)->value;
        return;
      case Kind::CompositeLit: {
        auto* c = static_cast<const CompositeLit*>(n);
        Print(c->type);
        // Elements are never printed; only whether any exist shows.
        out += c->elems.empty() ? "{}" : "{…}";
        return;
      }
      case Kind::KeyValueExpr: {
        auto* kv = static_cast<const KeyValueExpr*>(n);
        Print(kv->key);
        out += ": ";
        Print(kv->value);
        return;
      }
      case Kind::FuncLit: {
        auto* f = static_cast<const FuncLit*>(n);
        Print(f->type);
        // body is dereferenced without a check, so a function literal must have a body.
        out += f->body->stmts.empty() ? " {}" : " {…}";
        return;
      }
      case Kind::ParenExpr:
        out += '(';
        Print(static_cast<const ParenExpr*>(n)->x);
        out += ')';
        return;
      case Kind::SelectorExpr: {
        auto* s = static_cast<const SelectorExpr*>(n);
        Print(s->x);
        out += '.';
        Print(s->sel);
        return;
      }
      case Kind::IndexExpr: {
        auto* ix = static_cast<const IndexExpr*>(n);
        Print(ix->x);
        out += '[';
        Print(ix->index);
        out += ']';
        return;
      }
      case Kind::SliceExpr: {
        auto* s = static_cast<const SliceExpr*>(n);
        Print(s->x);
        out += '[';
        // A missing bound is null and prints nothing, so a[:n] prints as "a[:n]".
        Print(s->index[0]);
        out += ':';
        Print(s->index[1]);
        if (s->full) {
          out += ':';
          Print(s->index[2]);
        }
        out += ']';
        return;
      }
      case Kind::AssertExpr: {
        auto* a = static_cast<const AssertExpr*>(n);
        Print(a->x);
        out += ".(";
        Print(a->type);
        out += ')';
        return;
      }
      case Kind::TypeSwitchGuard: {
        auto* g = static_cast<const TypeSwitchGuard*>(n);
        if (g->lhs != nullptr) {
          Print(g->lhs);
          out += " := ";
        }
        Print(g->x);
        out += ".(type)";
        return;
      }
      case Kind::Operation: {
        auto* o = static_cast<const Operation*>(n);
        if (o->y == nullptr) {
          out += OpString(o->op);
          Print(o->x);
          return;
        }
        // A left-deep chain (a + b + c ...) is printed in a loop: it may be
        // long.
        std::vector<const Operation*> chain;
        const Node* left = o;
        // Walks down x while it is a binary Operation. For (a - b) - c the chain is [outer, inner]
        // and left is a. The reverse loop then appends " - b" and " - c", giving "a - b - c".
        for (auto* b = o; b != nullptr && b->y != nullptr; b = As<Operation>(b->x)) {
          chain.push_back(b);
          left = b->x;
        }
        Print(left);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
          out += ' ';
          out += OpString((*it)->op);
          out += ' ';
          Print((*it)->y);
        }
        return;
      }
      case Kind::CallExpr: {
        auto* c = static_cast<const CallExpr*>(n);
        Print(c->fun);
        out += '(';
        PrintList(c->args);
        // has_dots marks a spread final argument, printed after it as f(xs...).
        if (c->has_dots) out += "...";
        out += ')';
        return;
      }
      case Kind::ListExpr:
        PrintList(static_cast<const ListExpr*>(n)->elems);
        return;
      case Kind::ArrayType: {
        auto* a = static_cast<const ArrayType*>(n);
        out += '[';
        // A null length is the [...]T array form.
        if (a->len == nullptr) {
          out += "...";
        } else {
          Print(a->len);
        }
        out += ']';
        Print(a->elem);
        return;
      }
      case Kind::SliceType:
        out += "[]";
        Print(static_cast<const SliceType*>(n)->elem);
        return;
      case Kind::DotsType:
        out += "...";
        Print(static_cast<const DotsType*>(n)->elem);
        return;
      case Kind::StructType: {
        auto* s = static_cast<const StructType*>(n);
        out += "struct{";
        for (size_t i = 0; i < s->fields.size(); i++) {
          if (i > 0) out += "; ";
          PrintField(s->fields[i]);
          // tags may be shorter than fields; a missing or null tag adds nothing.
          if (i < s->tags.size() && s->tags[i] != nullptr) {
            out += ' ';
            Print(s->tags[i]);
          }
        }
        out += '}';
        return;
      }
      case Kind::FuncType: {
        auto* f = static_cast<const FuncType*>(n);
        out += "func";
        PrintSignature(f);
        return;
      }
      case Kind::InterfaceType: {
        auto* it = static_cast<const InterfaceType*>(n);
        out += "interface{";
        for (size_t i = 0; i < it->methods.size(); i++) {
          if (i > 0) out += "; ";
          const Field* m = it->methods[i];
          // A named entry is a method, printed as its name followed by a signature without "func".
          // An unnamed entry is an embedded type.
          if (m->name != nullptr) {
            Print(m->name);
            PrintSignature(static_cast<const FuncType*>(m->type));
          } else {
            Print(m->type);
          }
        }
        out += '}';
        return;
      }
      case Kind::MapType: {
        auto* m = static_cast<const MapType*>(n);
        out += "map[";
        Print(m->key);
        out += ']';
        Print(m->value);
        return;
      }
      case Kind::ChanType: {
        auto* c = static_cast<const ChanType*>(n);
        // Receive-only prints "<-chan T", send-only "chan<- T", and both directions "chan T"; the
        // space before the element is always added.
        if (c->dir == ChanDir::Recv) out += "<-";
        out += "chan";
        if (c->dir == ChanDir::Send) out += "<-";
        out += ' ';
        Print(c->elem);
        return;
      }
      case Kind::Field:
        PrintField(static_cast<const Field*>(n));
        return;
      case Kind::ExprStmt:
        Print(static_cast<const ExprStmt*>(n)->x);
        return;
      case Kind::SendStmt: {
        auto* s = static_cast<const SendStmt*>(n);
        Print(s->chan);
        out += " <- ";
        Print(s->value);
        return;
      }
      case Kind::AssignStmt: {
        auto* a = static_cast<const AssignStmt*>(n);
        Print(a->lhs);
        // A null rhs marks an increment or decrement: the operator string is printed twice, as in
        // x++.
        if (a->rhs == nullptr) {
          out += OpString(a->op);
          out += OpString(a->op);
          return;
        }
        out += ' ';
        // Op::None is plain "="; any other op forms a compound operator such as "+=".
        if (a->op != Op::None) out += OpString(a->op);
        out += "= ";
        Print(a->rhs);
        return;
      }
      case Kind::RangeClause: {
        auto* r = static_cast<const RangeClause*>(n);
        if (r->lhs != nullptr) {
          Print(r->lhs);
          // def picks ":=" over "=".
          out += r->def ? " := " : " = ";
        }
        out += "range ";
        Print(r->x);
        return;
      }
      default:
        out += "…";
        return;
    }
  }

 private:
  template <class T>
  void PrintList(List<T> l) {
    for (size_t i = 0; i < l.size(); i++) {
      if (i > 0) out += ", ";
      Print(l[i]);
    }
  }

  void PrintField(const Field* f) {
    if (f->name != nullptr) {
      Print(f->name);
      out += ' ';
    }
    Print(f->type);
  }

  // Parameters grouped as written: consecutive fields sharing one type node
  // print as "a, b int".
  void PrintParams(List<Field> l) {
    for (size_t i = 0; i < l.size(); i++) {
      if (i > 0) out += ", ";
      const Field* f = l[i];
      if (f->name != nullptr) {
        Print(f->name);
        // A type is printed only after the last field that shares the same type node; shared means
        // the same pointer, not equal text. For "a, b int" field a prints its name only, and field
        // b then prints " int".
        if (i + 1 < l.size() && l[i + 1]->type == f->type) continue;
        out += ' ';
      }
      Print(f->type);
    }
  }

  void PrintSignature(const FuncType* f) {
    out += '(';
    PrintParams(f->params);
    out += ')';
    if (f->results.empty()) return;
    out += ' ';
    // One unnamed result prints bare, as in func() error. Several results, or a named one, get
    // parentheses, as in (int, error).
    if (f->results.size() == 1 && f->results[0]->name == nullptr) {
      Print(f->results[0]->type);
      return;
    }
    out += '(';
    PrintParams(f->results);
    out += ')';
  }
};

}  // namespace

// Moves the collected text out; a null n yields an empty string.
std::string String(const Node* n) {
  Printer p;
  p.Print(n);
  return std::move(p.out);
}

}  // namespace gointerp::syntax
