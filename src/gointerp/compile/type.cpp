// This file implements the runtime type descriptors of the checker's types:
// their layouts in slots, and the order in which named types that refer to
// each other are laid out.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// The runtime descriptor of t, made once per type (descs_). Named types
// only declared by RefDesc while another type was being laid out get their
// layouts when the outermost call ends, or here when needed whole sooner.
const rt::TypeDesc* Compiler::Desc(const ty::Type* t) {
  struct Depth {
    int& n;
    explicit Depth(int& d) : n(d) { ++n; }
    ~Depth() { --n; }
  };
  t = Canonical(ty::Default(t));
  if (auto it = descs_.find(t); it != descs_.end()) {
    const rt::TypeDesc* found = it->second;
    // A type declared by RefDesc and needed whole before its turn.
    for (size_t i = 0; i < namedLater_.size(); ++i) {
      if (namedLater_[i].first != found) continue;
      auto [nd, n] = namedLater_[i];
      namedLater_.erase(namedLater_.begin() + static_cast<std::ptrdiff_t>(i));
      Depth depth(descDepth_);
      T_.SetUnderlying(nd, Desc(n->underlying));
      break;
    }
    return found;
  }
  const rt::TypeDesc* d;
  {
    Depth depth(descDepth_);
    d = NewDesc(t);
    if (descDepth_ == 1) {
      while (!namedLater_.empty()) {
        auto [nd, n] = namedLater_.back();
        namedLater_.pop_back();
        T_.SetUnderlying(nd, Desc(n->underlying));
      }
    }
  }
  return d;
}

const ty::Type* Compiler::Canonical(const ty::Type* t) {
  if (t->kind != ty::TypeKind::Named) return t;
  auto* n = static_cast<const ty::Named*>(t);
  if (n->origin == nullptr) return t;
  std::vector<const ty::Named*>& seen = instances_[n->origin];
  for (const ty::Named* s : seen) {
    if (ty::Identical(s, n)) return s;
  }
  seen.push_back(n);
  return n;
}

std::string_view Compiler::NamedPath(const ty::Named* n) {
  auto p = namedPaths_.find(n->origin != nullptr ? n->origin : n);
  return p == namedPaths_.end() ? std::string_view() : std::string_view(p->second);
}

std::string Compiler::NamedName(const ty::Named* n) {
  std::string name(n->name->text);
  if (n->origin == nullptr) return name;
  name += '[';
  for (size_t i = 0; i < n->targs.size(); ++i) {
    if (i > 0) name += ',';
    const ty::Type* a = n->targs[i];
    // A named argument by its package's path, as reflection shows it.
    if (a->kind == ty::TypeKind::Named && !NamedPath(static_cast<const ty::Named*>(a)).empty()) {
      auto* an = static_cast<const ty::Named*>(a);
      name += std::string(NamedPath(an)) + "." + NamedName(an);
    } else {
      name += RefDesc(a)->String();
    }
  }
  return name + "]";
}

const rt::TypeDesc* Compiler::RefDesc(const ty::Type* t) {
  t = Canonical(ty::Default(t));
  if (auto it = descs_.find(t); it != descs_.end()) return it->second;
  if (t->kind != ty::TypeKind::Named || descDepth_ == 0) return Desc(t);
  auto* n = static_cast<const ty::Named*>(t);
  if (n->pkg.empty() && n->name->text == "error") return Desc(t);
  rt::TypeDesc* nd = T_.Declare(n->pkg.empty() ? "main" : std::string(n->pkg), NamedName(n));
  if (std::string_view p = NamedPath(n); !p.empty()) nd->pkgPath = std::string(p);
  descs_[t] = nd;
  // An interface's two slots hold for whoever lays it out before its turn.
  if (ty::Underlying(n)->kind == ty::TypeKind::Interface) T_.SetUnderlying(nd, T_.EmptyInterface());
  namedLater_.emplace_back(nd, n);
  return nd;
}

// Makes the descriptor of a type not met before. The checker's basic kinds
// are the runtime's shifted by one (Invalid comes first).
const rt::TypeDesc* Compiler::NewDesc(const ty::Type* t) {
  const rt::TypeDesc* d = nullptr;
  switch (t->kind) {
    case ty::TypeKind::Basic: {
      auto bk = static_cast<const ty::Basic*>(t)->basic;
      if (bk == ty::BasicKind::UntypedNil || bk == ty::BasicKind::Invalid) throw Unsupported{{}, "untyped nil"};
      d = T_.Basic(static_cast<Kind>(static_cast<int>(bk) - 1));
      break;
    }
    case ty::TypeKind::Pointer:
      d = T_.PointerTo(RefDesc(static_cast<const ty::Pointer*>(t)->elem));
      break;
    case ty::TypeKind::Slice:
      d = T_.SliceOf(RefDesc(static_cast<const ty::Slice*>(t)->elem));
      break;
    case ty::TypeKind::Array: {
      auto* a = static_cast<const ty::Array*>(t);
      d = T_.ArrayOf(Desc(a->elem), static_cast<uint64_t>(a->len));
      break;
    }
    case ty::TypeKind::Map: {
      auto* m = static_cast<const ty::Map*>(t);
      d = T_.MapOf(RefDesc(m->key), RefDesc(m->elem));
      break;
    }
    case ty::TypeKind::Chan: {
      auto* c = static_cast<const ty::Chan*>(t);
      d = T_.ChanOf(RefDesc(c->elem));
      if (c->dir != ty::ChanDir::Both) {
        const rt::TypeDesc*& dd = dirChans_[{d, c->dir}];
        if (dd == nullptr) {
          // A type of its own over the channel's layout, named as Go
          // prints it.
          std::string name = (c->dir == ty::ChanDir::Send ? "chan<- " : "<-chan ") + d->elem->String();
          dd = T_.Named("", std::move(name), d);
        }
        d = dd;
      }
      break;
    }
    case ty::TypeKind::Struct: {
      std::vector<rt::Field> fs;
      for (const ty::Var& v : static_cast<const ty::Struct*>(t)->fields) {
        rt::Field f;
        f.name = v.name != nullptr ? std::string(v.name->text) : "_";
        f.type = Desc(v.type);
        f.tag = v.tag;
        f.embedded = v.embedded;
        f.exported = v.name != nullptr && ty::IsExported(v.name);
        fs.push_back(std::move(f));
      }
      d = T_.StructOf(std::move(fs));
      break;
    }
    case ty::TypeKind::Signature: {
      auto* s = static_cast<const ty::Signature*>(t);
      std::vector<const rt::TypeDesc*> ps, rs;
      for (const ty::Var& v : s->params->vars) ps.push_back(Desc(v.type));
      for (const ty::Var& v : s->results->vars) rs.push_back(Desc(v.type));
      d = T_.FuncOf(std::move(ps), std::move(rs), s->variadic);
      break;
    }
    case ty::TypeKind::Interface: {
      std::vector<rt::Method> ms;
      for (const ty::Method& m : static_cast<const ty::Interface*>(t)->methods)
        ms.push_back(rt::Method{std::string(m.name->text), Desc(m.sig), nullptr});
      d = T_.InterfaceOf(std::move(ms));
      break;
    }
    case ty::TypeKind::Named: {
      auto* n = static_cast<const ty::Named*>(t);
      if (n->pkg.empty() && n->name->text == "error" && ty::Underlying(n)->kind == ty::TypeKind::Interface) {
        // The predeclared error: the runtime's own, so that its errors satisfy it.
        d = p_.errorType();
        break;
      }
      rt::TypeDesc* nd = T_.Declare(n->pkg.empty() ? "main" : std::string(n->pkg), NamedName(n));
      if (std::string_view p = NamedPath(n); !p.empty()) nd->pkgPath = std::string(p);
      descs_[t] = nd;
      // An interface's layout is known before its methods are: a struct
      // met while they are made (a method's result holding the interface
      // as a field) lays the field out as the interface's two slots.
      if (ty::Underlying(n)->kind == ty::TypeKind::Interface) T_.SetUnderlying(nd, T_.EmptyInterface());
      T_.SetUnderlying(nd, Desc(n->underlying));
      return nd;
    }
    default:
      throw Unsupported{{}, "type " + ty::TypeString(t)};
  }
  descs_[t] = d;
  return d;
}

}  // namespace gointerp::compile::internal
