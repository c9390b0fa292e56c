// Generic types: their type parameters, instances made by putting type
// arguments in for them, and the checks of the arguments. A generic type's
// methods are declared without bodies (natives, which work for any type
// argument); generic functions and methods with bodies are refused.
#include <utility>

#include "core/gofmt.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT

// Builds the generic type's header with each parameter and its constraint, for example "List[T
// any]" when TypeString gives "List" and T's constraint is the universe's empty interface; that
// interface is matched by pointer and printed as "any" rather than through TypeString.
std::string Checker::GenericString(const Named* g) const {
  std::string out = TypeString(g) + "[";
  for (size_t i = 0; i < g->tparams.size(); i++) {
    if (i > 0) out += ", ";
    const Named* p = g->tparams[i];
    out += p->name->text;
    out += ' ';
    out += p->underlying == universe_->AnyType() ? "any" : TypeString(p->underlying);
  }
  return out + "]";
}

// Opens a new scope, owned by scopes_, under the current scope or the package scope. With `bound`,
// each name is declared as the existing parameter at its position (receiver names), and names
// beyond `bound` get the invalid type. Without it, each name gets a fresh type parameter that is
// appended to `made`.
Scope* Checker::TypeParamScope(const std::vector<syntax::NameExpr*>& names, const std::vector<const Named*>* bound,
                               std::vector<const Named*>* made) {
  scopes_.push_back(std::make_unique<Scope>(scope_ != nullptr ? scope_ : &pkg_));
  Scope* s = scopes_.back().get();
  for (size_t i = 0; i < names.size(); i++) {
    syntax::NameExpr* name = names[i];
    Object* obj = NewObject(ObjKind::TypeName, name);
    // Parameter names are local and marked used from the start.
    obj->local = true;
    MarkUsed(obj);
    if (bound != nullptr) {
      obj->type = i < bound->size() ? static_cast<const Type*>((*bound)[i]) : Typ(BasicKind::Invalid);
    } else {
      Named* p = types_.New<Named>(name->name);
      p->tparam = true;
      // A placeholder constraint; TypeParamConstraints replaces it once the constraint expressions
      // are checked.
      p->underlying = universe_->AnyType();
      obj->type = p;
      made->push_back(p);
    }
    Declare(*s, name, obj);
  }
  return s;
}

// For a method whose receiver base is a generic type, binds the receiver's names to that type's
// own parameters in a new current scope, so that the signature and body see the generic type
// itself. Returns None when the receiver is not generic or has no index, and Failed on a count
// mismatch.
Checker::RecvParams Checker::ReceiverTypeParams(const syntax::FuncDecl* fd, const Type** recv) {
  Object* base = ReceiverBase(fd->recv->type);
  if (base == nullptr) return RecvParams::None;
  // The base is declared first so that its type, and whether it is generic, are known.
  ObjDecl(base);
  if (!IsGeneric(base->type)) return RecvParams::None;
  const syntax::Expr* t = syntax::Unparen(const_cast<syntax::Expr*>(fd->recv->type));
  const syntax::Expr* star = nullptr;
  // A unary `*` (Mul with no second operand) marks a pointer receiver; the node is kept so its
  // type can be recorded.
  if (auto* o = syntax::As<syntax::Operation>(t); o != nullptr && o->op == syntax::Op::Mul && o->y == nullptr) {
    star = t;
    t = syntax::Unparen(o->x);
  }
  auto* ix = syntax::As<syntax::IndexExpr>(t);
  if (ix == nullptr) return RecvParams::None;  // the receiver's type reports it
  std::vector<syntax::NameExpr*> names;
  auto add = [&](syntax::Expr* x) {
    if (auto* n = syntax::As<syntax::NameExpr>(x)) {
      names.push_back(n);
    } else {
      // A non-identifier is reported and left out, so the count check below also fails: for
      // `List[int]` with one parameter, names stays empty and "got 0 arguments but 1 type
      // parameters" follows.
      ErrorAt(x, core::Sprintf("receiver type parameter %s must be an identifier", syntax::String(x)));
    }
  };
  if (auto* l = syntax::As<syntax::ListExpr>(ix->index)) {
    for (syntax::Expr* x : l->elems) add(x);
  } else {
    add(ix->index);
  }
  auto* g = static_cast<const Named*>(base->type);
  if (names.size() != g->tparams.size()) {
    Error(ix->x->pos, core::Sprintf("got %d arguments but %d type parameters", static_cast<int>(names.size()),
                                    static_cast<int>(g->tparams.size())));
    return RecvParams::Failed;
  }
  scope_ = TypeParamScope(names, &g->tparams, nullptr);
  // The receiver is the generic type itself (its parameters may be blank).
  if (auto* n = syntax::As<syntax::NameExpr>(syntax::Unparen(ix->x))) info_.uses[n] = base;
  // The index expression is typed as the generic type itself, not as an instance of it.
  info_.types[ix] = TypeAndValue{Mode::TypeExpr, g, {}};
  *recv = g;
  if (star != nullptr) {
    *recv = types_.New<Pointer>(g);
    info_.types[star] = TypeAndValue{Mode::TypeExpr, *recv, {}};
  }
  info_.types[fd->recv->type] = TypeAndValue{Mode::TypeExpr, *recv, {}};
  return RecvParams::Bound;
}

// Fields and parameters line up by position, and the loop stops at the shorter list. A failed or
// non-interface constraint falls back to the empty interface, so the parameter stays usable.
void Checker::TypeParamConstraints(const syntax::List<syntax::Field>& fields, const std::vector<const Named*>& params) {
  for (size_t i = 0; i < fields.size() && i < params.size(); i++) {
    const syntax::Field* f = fields[i];
    // When a field shares the previous field's type node, the previous result is reused, so the
    // expression is checked and reported only once; a constraint that failed there is reused as
    // the empty interface.
    const Type* c = i > 0 && fields[i - 1]->type == f->type ? params[i - 1]->underlying : TypeExpr(f->type);
    auto* p = const_cast<Named*>(params[i]);
    if (IsInvalid(c)) {
      p->underlying = universe_->AnyType();
      continue;
    }
    if (Underlying(c)->kind != TypeKind::Interface) {
      ErrorAt(f->type, core::Sprintf("cannot use %s as constraint: not an interface", TypeString(c)));
      p->underlying = universe_->AnyType();
      continue;
    }
    p->underlying = c;  // as written: named in messages
  }
}

// Evaluates every argument before the count check, so each argument reports its own errors. An
// argument that is already invalid yields the invalid type without another message. On success the
// result is an instance shared with earlier identical uses.
const Type* Checker::Instantiate(const Named* g, const syntax::IndexExpr* e) {
  std::vector<const syntax::Expr*> list;
  if (auto* l = syntax::As<syntax::ListExpr>(e->index)) {
    for (const syntax::Expr* x : l->elems) list.push_back(x);
  } else {
    list.push_back(e->index);
  }
  std::vector<const Type*> args;
  bool ok = true;
  for (const syntax::Expr* x : list) {
    args.push_back(TypeExpr(x));
    ok = ok && !IsInvalid(args.back());
  }
  if (args.size() != g->tparams.size()) {
    Error(e->x->pos, core::Sprintf("got %d arguments but %d type parameters", static_cast<int>(args.size()),
                                   static_cast<int>(g->tparams.size())));
    return Typ(BasicKind::Invalid);
  }
  if (!ok) return Typ(BasicKind::Invalid);
  // Each argument must satisfy its parameter's constraint, which may
  // itself name the parameters.
  for (size_t i = 0; i < args.size(); i++) {
    // The constraint is substituted first, so a parameter T constrained by I[T] with the argument
    // int is checked against I[int].
    const Type* c = Subst(g->tparams[i]->underlying, g, args);
    std::string reason;
    if (!Implements(args[i], c, &reason)) {
      ErrorAt(list[i], reason);
      return Typ(BasicKind::Invalid);
    }
  }
  return Instance(g, std::move(args));
}

// Returns g itself when the arguments are exactly g's own parameters, by pointer. Otherwise it
// reuses an earlier instance whose arguments are Identical, or it makes a new one.
const Named* Checker::Instance(const Named* g, std::vector<const Type*> args) {
  bool own = args.size() == g->tparams.size();
  for (size_t i = 0; own && i < args.size(); i++) own = args[i] == g->tparams[i];
  if (own) return g;  // the generic type itself, as its own methods' receivers name it
  std::vector<Named*>& made = instances_[g];
  for (Named* n : made) {
    bool same = true;
    for (size_t i = 0; same && i < args.size(); i++) same = Identical(n->targs[i], args[i]);
    if (same) return n;
  }
  Named* n = types_.New<Named>(g->name, g->pkg);
  n->origin = g;
  n->targs = std::move(args);
  // The instance is registered before it is completed, so substituting its methods' receivers,
  // which name g, finds this instance again instead of making another.
  made.push_back(n);
  // A generic type of this package still being declared: the instance is
  // completed when its declaration ends.
  if (g->underlying == nullptr || generic_decls_.contains(g)) {
    incomplete_.push_back(n);
  } else {
    CompleteInstance(n);
  }
  return n;
}

// Substitutes the arguments into g's underlying type and copies each of g's methods, in g's order,
// so that method and pointer_recv indexes match those of g.
void Checker::CompleteInstance(Named* n) {
  const Named* g = n->origin;
  n->underlying = Subst(g->underlying, g, n->targs);
  for (size_t i = 0; i < g->methods.size(); i++) {
    const Method& m = g->methods[i];
    auto obj = std::make_unique<Object>(*m.obj);
    obj->type = Subst(m.sig, g, n->targs);
    // Origin always points at a method that has no origin of its own, the one whose code runs.
    obj->origin = m.obj->origin != nullptr ? m.obj->origin : m.obj;
    Object* o = obj.get();
    objects_.push_back(std::move(obj));
    n->methods.push_back(Method{m.name, static_cast<const Signature*>(o->type), o, m.pkg});
    // A method with no pointer_recv entry in g counts as having a value receiver.
    n->pointer_recv.push_back(i < g->pointer_recv.size() && g->pointer_recv[i]);
  }
}

// The index is not advanced after an erase, because the next element moves into slot i; the size
// is read again on each pass.
void Checker::CompleteInstances(const Named* g) {
  for (size_t i = 0; i < incomplete_.size();) {
    if (incomplete_[i]->origin != g) {
      i++;
      continue;
    }
    Named* n = incomplete_[i];
    incomplete_.erase(incomplete_.begin() + static_cast<ptrdiff_t>(i));
    CompleteInstance(n);
  }
}

// Rebuilds t with g's parameters replaced by `args`. When nothing changes it returns the same
// pointer, and callers rely on that to detect change. For example, with args [int], []T becomes a
// new []int, while map[string]bool comes back as the same object.
const Type* Checker::Subst(const Type* t, const Named* g, const std::vector<const Type*>& args) {
  if (t == nullptr) return t;
  // Copies the vars, substituting each type, and sets *changed if any type differs.
  auto vars = [&](const std::vector<Var>& in, bool* changed) {
    std::vector<Var> out = in;
    for (Var& v : out) {
      const Type* s = Subst(v.type, g, args);
      *changed = *changed || s != v.type;
      v.type = s;
    }
    return out;
  };
  switch (t->kind) {
    case TypeKind::Basic:
      return t;
    case TypeKind::Pointer: {
      const Type* e = static_cast<const Pointer*>(t)->elem;
      const Type* s = Subst(e, g, args);
      return s == e ? t : types_.New<Pointer>(s);
    }
    case TypeKind::Slice: {
      const Type* e = static_cast<const Slice*>(t)->elem;
      const Type* s = Subst(e, g, args);
      return s == e ? t : types_.New<Slice>(s);
    }
    case TypeKind::Array: {
      auto* a = static_cast<const Array*>(t);
      const Type* s = Subst(a->elem, g, args);
      return s == a->elem ? t : types_.New<Array>(s, a->len);
    }
    case TypeKind::Map: {
      auto* m = static_cast<const Map*>(t);
      const Type* k = Subst(m->key, g, args);
      const Type* v = Subst(m->elem, g, args);
      return k == m->key && v == m->elem ? t : types_.New<Map>(k, v);
    }
    case TypeKind::Chan: {
      auto* c = static_cast<const Chan*>(t);
      const Type* s = Subst(c->elem, g, args);
      return s == c->elem ? t : types_.New<Chan>(c->dir, s);
    }
    case TypeKind::Struct: {
      auto* st = static_cast<const Struct*>(t);
      bool changed = false;
      std::vector<Var> fields = vars(st->fields, &changed);
      return changed ? types_.New<Struct>(std::move(fields), st->pkg) : t;
    }
    case TypeKind::Tuple: {
      bool changed = false;
      std::vector<Var> vs = vars(static_cast<const Tuple*>(t)->vars, &changed);
      return changed ? types_.New<Tuple>(std::move(vs)) : t;
    }
    case TypeKind::Signature: {
      auto* sig = static_cast<const Signature*>(t);
      // A null params or results tuple passes through as null.
      auto* params = static_cast<const Tuple*>(Subst(sig->params, g, args));
      auto* results = static_cast<const Tuple*>(Subst(sig->results, g, args));
      const Type* recv = Subst(sig->recv, g, args);
      if (params == sig->params && results == sig->results && recv == sig->recv) return t;
      return types_.New<Signature>(params, results, sig->variadic, recv);
    }
    case TypeKind::Interface: {
      auto* it = static_cast<const Interface*>(t);
      bool changed = false;
      std::vector<Method> ms = it->methods;
      for (Method& m : ms) {
        auto* s = static_cast<const Signature*>(Subst(m.sig, g, args));
        changed = changed || s != m.sig;
        m.sig = s;
      }
      // Only method signatures are substituted; the interface is rebuilt from its methods alone.
      return changed ? types_.New<Interface>(std::move(ms)) : t;
    }
    case TypeKind::Named: {
      auto* n = static_cast<const Named*>(t);
      if (n->tparam) {
        // Parameters of other generic types are left as they are.
        for (size_t i = 0; i < g->tparams.size() && i < args.size(); i++) {
          if (g->tparams[i] == n) return args[i];
        }
        return t;
      }
      // g named inside its own definition becomes the instance for `args`; with g's own parameters
      // as arguments, Instance returns g.
      if (n == g) return Instance(g, args);
      // A plain named type is not entered, which also stops recursion through self-referencing
      // types.
      if (n->origin == nullptr) return t;
      std::vector<const Type*> targs;
      bool changed = false;
      for (const Type* a : n->targs) {
        targs.push_back(Subst(a, g, args));
        changed = changed || targs.back() != a;
      }
      return changed ? Instance(n->origin, std::move(targs)) : t;
    }
  }
  return t;
}

}  // namespace gointerp::types
