// Type expressions: names, composite types, function signatures, structs
// and interfaces.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/syntax/literal.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT
using syntax::Kind;
using syntax::Op;

// Resolves the type expression and records it in info_.types with mode TypeExpr. A null result
// from TypeExprInternal becomes the Invalid basic type, so callers always get a non-null type and
// the node always gets an entry.
const Type* Checker::TypeExpr(const syntax::Expr* e) {
  const Type* t = TypeExprInternal(e);
  if (t == nullptr) t = Typ(BasicKind::Invalid);
  info_.types[e] = TypeAndValue{Mode::TypeExpr, t, {}};
  return t;
}

// Builds the Array type after checking the length. A name that is undefined or not a constant is
// reported before evaluation, so it gets one error. Otherwise the length must be a constant,
// untyped or integer, whose integer value is representable as Int and is non-negative. For
// example, [3]int gives len 3, while [-1]int and [2.5]int are errors. Any failure leaves len at -1
// and yields Invalid.
const Type* Checker::ArrayLen(const syntax::ArrayType* a) {
  const Type* elem = nullptr;
  int64_t len = -1;
  const syntax::Expr* e = a->len;
  bool reported = false;
  if (auto* name = syntax::As<syntax::NameExpr>(e)) {
    Object* obj = LookupName(name->name);
    if (obj == nullptr) {
      ErrorAt(name, core::Sprintf("undefined array length %s or missing type constraint", name->name->text));
      reported = true;
    } else if (obj->kind != ObjKind::Const) {
      ErrorAt(name, core::Sprintf("invalid array length %s", name->name->text));
      reported = true;
    }
  }
  if (!reported) {
    Operand x;
    Expr(x, e);
    if (x.mode != Mode::Constant) {
      if (x.mode != Mode::Invalid) ErrorOp(x, core::Sprintf("array length %s must be constant", x.String()));
    } else if (IsUntyped(x.type) || AllInteger(x.type)) {
      constant::Value v = constant::ToInt(x.val);
      if (!x.val.known()) {
        // reported before
      } else if (v.kind() == constant::Kind::Int && types::Representable(v, Typ(BasicKind::Int), nullptr)) {
        auto [n, ok] = v.Int64Val();
        if (ok && n >= 0) {
          len = n;
        } else {
          ErrorOp(x, core::Sprintf("invalid array length %s", x.String()));
        }
      } else {
        ErrorOp(x, core::Sprintf("array length %s must be integer", x.String()));
      }
    } else {
      ErrorOp(x, core::Sprintf("array length %s must be integer", x.String()));
    }
  }
  // The element type is resolved on every path, even after a length error, so its own errors are
  // still reported and recorded.
  elem = TypeExpr(a->elem);
  if (len < 0) return Typ(BasicKind::Invalid);
  return types_.New<Array>(elem, len);
}

// Dispatches on the syntax kind. Composite cases resolve their parts through TypeExpr so that
// nested nodes are recorded too. Expressions that are not types are evaluated as values only to
// report "is not a type"; an operand already Invalid stays silent so one mistake gives one error.
const Type* Checker::TypeExprInternal(const syntax::Expr* e) {
  const Type* invalid = Typ(BasicKind::Invalid);
  switch (e->kind) {
    case Kind::NameExpr:
    case Kind::SelectorExpr: {
      Operand x;
      // want_generic_ is false for plain names and selectors; only the IndexExpr case below sets
      // it, and only while resolving the indexed operand.
      want_generic_ = false;
      ExprOrType(x, e);
      switch (x.mode) {
        case Mode::TypeExpr:
          return x.type;
        case Mode::Invalid:
          return invalid;
        case Mode::NoValue:
          ErrorOp(x, core::Sprintf("%s used as type", syntax::String(e)));
          return invalid;
        default:
          ErrorOp(x, core::Sprintf("%s is not a type", x.String()));
          return invalid;
      }
    }
    case Kind::ParenExpr:
      return TypeExpr(static_cast<const syntax::ParenExpr*>(e)->x);
    case Kind::Operation: {
      auto* o = static_cast<const syntax::Operation*>(e);
      // A unary * with no second operand is a pointer type, as in *T; any other operation is a
      // value and is reported below.
      if (o->op == Op::Mul && o->y == nullptr) return types_.New<Pointer>(TypeExpr(o->x));
      Operand x;
      Expr(x, e);
      if (x.mode != Mode::Invalid) ErrorOp(x, core::Sprintf("%s is not a type", x.String()));
      return invalid;
    }
    case Kind::SliceType:
      return types_.New<Slice>(TypeExpr(static_cast<const syntax::SliceType*>(e)->elem));
    case Kind::ArrayType: {
      auto* a = static_cast<const syntax::ArrayType*>(e);
      // A null length is the [...]T form. The element is still resolved so its errors surface, but
      // the result is Invalid.
      if (a->len == nullptr) {
        ErrorAt(e, "invalid use of [...] array (outside a composite literal)");
        TypeExpr(a->elem);
        return invalid;
      }
      return ArrayLen(a);
    }
    case Kind::MapType: {
      auto* m = static_cast<const syntax::MapType*>(e);
      const Type* key = TypeExpr(m->key);
      const Type* val = TypeExpr(m->value);
      // Comparability is checked only for a key that resolved and whose underlying type is known.
      // A null underlying type skips the check and the map is built.
      if (!IsInvalid(key) && Underlying(key) != nullptr) {
        std::string why;
        if (!Comparable(key, &why)) {
          ErrorAt(m->key, core::Sprintf("invalid map key type %s", TypeString(key)));
          return invalid;
        }
      }
      return types_.New<Map>(key, val);
    }
    case Kind::ChanType: {
      auto* c = static_cast<const syntax::ChanType*>(e);
      // A syntax direction that is neither Send nor Recv maps to a bidirectional channel.
      ChanDir dir = c->dir == syntax::ChanDir::Send   ? ChanDir::Send
                    : c->dir == syntax::ChanDir::Recv ? ChanDir::Recv
                                                      : ChanDir::Both;
      return types_.New<Chan>(dir, TypeExpr(c->elem));
    }
    case Kind::FuncType:
      return FuncType(static_cast<const syntax::FuncType*>(e));
    case Kind::StructType:
      return StructType(static_cast<const syntax::StructType*>(e));
    case Kind::InterfaceType:
      return InterfaceType(static_cast<const syntax::InterfaceType*>(e), nullptr);
    case Kind::IndexExpr: {
      auto* ix = static_cast<const syntax::IndexExpr*>(e);
      Operand x;
      // The indexed operand is resolved with want_generic_ set, then the flag is cleared at once.
      // A non-type operand, or a type that is not generic, is reported; otherwise the type goes as
      // Named to Instantiate together with the whole index expression.
      want_generic_ = true;
      ExprOrType(x, ix->x);
      want_generic_ = false;
      if (x.mode == Mode::Invalid) return invalid;
      if (x.mode != Mode::TypeExpr || !IsGeneric(x.type)) {
        ErrorAt(e, core::Sprintf("%s is not a generic type", syntax::String(ix->x)));
        return invalid;
      }
      return Instantiate(static_cast<const Named*>(x.type), ix);
    }
    default: {
      Operand x;
      Expr(x, e);
      if (x.mode != Mode::Invalid) ErrorOp(x, core::Sprintf("%s is not a type", x.String()));
      return invalid;
    }
  }
}

// Builds the fields in source order. seen pairs each non-blank field name with its position, so a
// duplicate is reported against the first declaration; blank names may repeat freely.
const Type* Checker::StructType(const syntax::StructType* s) {
  std::vector<Var> fields;
  std::vector<std::pair<syntax::Name, syntax::Pos>> seen;
  for (size_t i = 0; i < s->fields.size(); i++) {
    const syntax::Field* f = s->fields[i];
    Var v;
    // The comparison is by node pointer, so `a, b int` resolves its type once and records the
    // shared node once.
    if (i > 0 && s->fields[i - 1]->type == f->type) {
      v.type = fields.back().type;  // fields declared together share one type node
    } else {
      v.type = TypeExpr(f->type);
    }
    v.embedded = f->name == nullptr;
    syntax::Pos pos;
    if (f->name != nullptr) {
      v.name = f->name->name;
      pos = f->name->pos;
    } else {
      // an embedded field is named by its type's name
      const syntax::Expr* t = f->type;
      // For an embedded field, a leading operation (as in *T) and a package selector (pkg.T) are
      // stripped so the field takes the name T. If what remains is not a name, v.name stays null
      // and the field is skipped by the duplicate check.
      if (auto* p = syntax::As<syntax::Operation>(t)) t = p->x;
      if (auto* sel = syntax::As<syntax::SelectorExpr>(t)) t = sel->sel;
      if (auto* n = syntax::As<syntax::NameExpr>(t)) {
        v.name = n->name;
        pos = n->pos;
      }
      // embedded types: a type name or a pointer to a non-interface type name
      if (!IsInvalid(v.type)) {
        bool is_ptr = v.type->kind == TypeKind::Pointer;
        const Type* base = is_ptr ? static_cast<const Pointer*>(v.type)->elem : v.type;
        const Type* u = Underlying(base);
        if (u != nullptr && u->kind == TypeKind::Pointer) {
          ErrorAt(f->type, "embedded field type cannot be a pointer");
        } else if (is_ptr && u != nullptr && u->kind == TypeKind::Interface) {
          ErrorAt(f->type, "embedded field type cannot be a pointer to an interface");
        }
      }
    }
    if (i < s->tags.size() && s->tags[i] != nullptr) {
      // A tag that fails to unquote becomes empty rather than raising an error.
      if (!syntax::UnquoteString(s->tags[i]->value, &v.tag)) v.tag.clear();
    }
    if (v.name != nullptr && v.name != blank_) {
      auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& p) { return p.first == v.name; });
      if (it != seen.end()) {
        Error(pos, core::Sprintf("%s redeclared\n\t%s:%d:%d: other declaration of %s", v.name->text, file_->filename,
                                 it->second.line, it->second.col, v.name->text));
      } else {
        seen.emplace_back(v.name, pos);
      }
    }
    fields.push_back(std::move(v));
  }
  return types_.New<Struct>(std::move(fields), config_.qualifier);
}

// Adds m unless a method with the same name is already present. A repeated explicit method is
// always an error. One arriving through embedding is an error only when its signature differs, so
// two embedded interfaces that both have String() string yield a single String.
void Checker::AddIfaceMethod(std::vector<Method>& methods, const Method& m, const syntax::Node* at,
                             bool explicit_method) {
  for (const Method& o : methods) {
    if (o.name == m.name) {
      if (explicit_method || !Identical(o.sig, m.sig)) ErrorAt(at, core::Sprintf("duplicate method %s", m.name->text));
      return;
    }
  }
  methods.push_back(m);
}

// Embedding may proceed only when t's underlying type is known and is not an interface still
// listed in pending_ifaces_, whose method set may still grow.
bool Checker::EmbedReady(const Type* t) const {
  const Type* u = Underlying(t);
  if (u == nullptr) return false;
  for (const PendingIface& p : pending_ifaces_)
    if (p.iface == u) return false;
  return true;
}

// Copies the methods of interface t into methods through AddIfaceMethod as embedded ones. A null
// underlying type is reported as recursive, and a non-interface underlying type is rejected.
void Checker::Embed(std::vector<Method>& methods, const Type* t, const syntax::Expr* at) {
  const Type* u = Underlying(t);
  if (u == nullptr) {
    ErrorAt(at, core::Sprintf("invalid recursive type %s", TypeString(t)));
    return;
  }
  if (u->kind != TypeKind::Interface) {
    ErrorAt(at, core::Sprintf("cannot use %s outside a type constraint: interface contains type constraints",
                              TypeString(t)));
    return;
  }
  for (const Method& m : static_cast<const Interface*>(u)->methods) AddIfaceMethod(methods, m, at, false);
}

// Sorting by name makes method order independent of source order. std::sort is not stable, but
// AddIfaceMethod keeps names unique.
static void SortMethods(std::vector<Method>& methods) {
  std::sort(methods.begin(), methods.end(),
            [](const Method& a, const Method& b) { return a.name->text < b.name->text; });
}

// Named entries are explicit methods and unnamed ones are embedded types. Explicit methods are
// added first, so an embedded method with the same name and an identical signature is dropped
// silently, while a differing one is reported at the embedding.
const Type* Checker::InterfaceType(const syntax::InterfaceType* it, const syntax::Node* decl) {
  (void)decl;
  std::vector<Method> methods;
  // explicit methods first, then the embedded interfaces' ones
  for (const syntax::Field* f : it->methods) {
    if (f->name == nullptr) continue;
    // The signature is resolved before the blank check, so errors inside it are reported even for
    // a blank method.
    const Signature* sig = FuncType(static_cast<const syntax::FuncType*>(f->type));
    if (f->name->name == blank_) {
      ErrorAt(f->name, "methods must have a unique non-blank name");
      continue;
    }
    AddIfaceMethod(methods, Method{f->name->name, sig, nullptr, config_.qualifier}, f->name, true);
  }
  // An embedded interface whose declaration has not ended (it refers to
  // this one) is added when it ends, and so are the ones after it.
  std::vector<std::pair<const Type*, const syntax::Expr*>> later;
  for (const syntax::Field* f : it->methods) {
    if (f->name != nullptr) continue;
    const Type* t = TypeExpr(f->type);
    if (IsInvalid(t)) continue;
    // Deferral happens only while type_decls_ is positive; otherwise a type that is not ready goes
    // straight to Embed, which reports it.
    if (!later.empty() || (!EmbedReady(t) && type_decls_ > 0)) {
      later.emplace_back(t, f->type);
      continue;
    }
    Embed(methods, t, f->type);
  }
  SortMethods(methods);
  Interface* iface = types_.New<Interface>(std::move(methods));
  // The interface is returned with only the methods known so far. CompleteInterfaces later appends
  // the deferred methods to this same object and sorts it again, using the saved file_ for error
  // positions.
  if (!later.empty()) pending_ifaces_.push_back(PendingIface{iface, std::move(later), file_});
  return iface;
}

// Finishes one pending interface whose embedded types are all ready, then rescans from the start,
// since finishing one can make others ready. For example, with A waiting on B and B waiting on a
// completed C, the first pass finishes B and the second finishes A. The loop stops after a pass
// that finishes nothing; when last is false, the rest stay pending.
void Checker::CompleteInterfaces(bool last) {
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t i = 0; i < pending_ifaces_.size(); i++) {
      bool ready = true;
      for (auto& [t, at] : pending_ifaces_[i].embedded) ready = ready && EmbedReady(t);
      if (!ready) continue;
      PendingIface p = std::move(pending_ifaces_[i]);
      pending_ifaces_.erase(pending_ifaces_.begin() + static_cast<ptrdiff_t>(i));
      // file_ is switched to the file where the interface was declared so errors carry its
      // filename, and it is restored afterwards.
      const syntax::File* saved = file_;
      file_ = p.file;
      for (auto& [t, at] : p.embedded) Embed(p.iface->methods, t, at);
      SortMethods(p.iface->methods);
      file_ = saved;
      progress = true;
      break;
    }
  }
  if (!last) return;
  // One error per cycle: at the first interface of it left waiting.
  std::vector<PendingIface> left = std::move(pending_ifaces_);
  pending_ifaces_.clear();
  std::unordered_set<const Type*> reported;
  const syntax::File* saved = file_;
  for (PendingIface& p : left) {
    file_ = p.file;
    for (auto& [t, at] : p.embedded) {
      const Type* u = Underlying(t);
      // An embedded type still waits if its underlying type is unknown or is one of the interfaces
      // left over; ready ones are embedded normally.
      bool waiting = u == nullptr;
      for (const PendingIface& q : left) waiting = waiting || q.iface == u;
      if (!waiting) {
        Embed(p.iface->methods, t, at);
      } else if (!reported.contains(u)) {
        ErrorAt(at, core::Sprintf("invalid recursive type %s", TypeString(t)));
        reported.insert(p.iface);
      }
    }
    SortMethods(p.iface->methods);
  }
  file_ = saved;
}

// Builds the Tuple for a parameter or result list. A `...T` entry becomes []T and sets *variadic
// only when it is the last entry of a parameter list; elsewhere it is reported but still typed as
// a slice. For example, (a, b int, c ...string) gives int, int, []string with variadic true.
const Tuple* Checker::Params(syntax::List<syntax::Field> fields, bool* variadic, bool results) {
  std::vector<Var> vars;
  for (size_t i = 0; i < fields.size(); i++) {
    const syntax::Field* f = fields[i];
    Var v;
    v.name = f->name != nullptr ? f->name->name : nullptr;
    if (auto* dots = syntax::As<syntax::DotsType>(f->type)) {
      const Type* elem = TypeExpr(dots->elem);
      v.type = types_.New<Slice>(elem);
      if (results || i + 1 != fields.size()) {
        ErrorAt(f->type, "can only use ... with final parameter in list");
      } else if (variadic != nullptr) {
        *variadic = true;
      }
    } else if (i > 0 && fields[i - 1]->type == f->type) {
      // parameters declared together share one type node: resolve it once
      v.type = vars.back().type;
    } else {
      v.type = TypeExpr(f->type);
    }
    vars.push_back(v);
  }
  return types_.New<Tuple>(std::move(vars));
}

// Parameters are resolved before results, and recv is stored unchanged in the signature.
const Signature* Checker::FuncType(const syntax::FuncType* f, const Type* recv) {
  bool variadic = false;
  const Tuple* params = Params(f->params, &variadic, false);
  const Tuple* results = Params(f->results, nullptr, true);
  return types_.New<Signature>(params, results, variadic, recv);
}

}  // namespace gointerp::types
