// The package level: objects, imports, declarations, methods, the
// initialization order and unused imports.
#include "gointerp/types/checker.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/syntax/literal.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT
using syntax::Kind;
using syntax::Op;

// The checker uses the universe passed in the config when there is one; otherwise it creates its
// own, owned by own_universe_. Either way, universe_ points at the universe in use. pkg_ is built
// over the universe's scope, so package lookups that miss can fall through to predeclared names.
Checker::Checker(syntax::Interner& names, TypeTable& types, syntax::Diagnostics& diags, Config config)
    : names_(names),
      types_(types),
      diags_(diags),
      config_(config),
      own_universe_(config.universe == nullptr ? std::make_unique<Universe>(names) : nullptr),
      universe_(config.universe != nullptr ? config.universe : own_universe_.get()),
      pkg_(&universe_->scope()) {
  // These names are interned once, so the checks below compare a name with == against main_, init_
  // and blank_ instead of comparing text.
  main_ = names_.Intern("main");
  init_ = names_.Intern("init");
  blank_ = names_.Intern("_");
}

Checker::~Checker() = default;

// Every diagnostic passes through here. A message about an invalid operand or invalid type is
// dropped once any error has been counted, because it usually follows from that earlier error. The
// first error is always kept.
void Checker::Error(syntax::Pos pos, std::string msg) {
  // faults that follow from an earlier one are not reported
  bool follow_on = msg.find("invalid operand") != std::string::npos || msg.find("invalid type") != std::string::npos;
  if (follow_on && errors_ > 0) return;
  errors_++;
  // ConstDecl sets errpos_ for inherited initializers. That makes errors in the repeated
  // expression point at the constant being declared, not at the spec the expression was written
  // in.
  if (errpos_.Known()) pos = errpos_;
  std::string file = file_ != nullptr ? std::string(file_->filename) : "";
  diags_.push_back(syntax::Diagnostic{std::move(file), pos, std::move(msg)});
}

// An operand without an expression has no source position, so it is reported at an unknown
// position.
void Checker::ErrorOp(const Operand& x, std::string msg) {
  if (x.expr != nullptr) {
    ErrorAt(x.expr, std::move(msg));
  } else {
    Error({}, std::move(msg));
  }
}

// Inside a declaration or body, scope_ is set and its chain is searched. Outside one, only the
// package scope (and through it the universe) is searched.
Object* Checker::LookupName(syntax::Name name) const {
  if (scope_ != nullptr) return scope_->Lookup(name);
  return pkg_.Lookup(name);
}

// Parentheses are removed first, so (_) also counts as blank. The const_cast is only needed
// because Unparen takes a non-const pointer.
bool Checker::IsBlank(const syntax::Expr* e) const {
  auto* n = syntax::As<syntax::NameExpr>(syntax::Unparen(const_cast<syntax::Expr*>(e)));
  return n != nullptr && n->name == blank_;
}

// objects_ owns every object. The new object is also recorded as the definition of id. decl starts
// out as the name; a function declaration replaces it with the FuncDecl.
Object* Checker::NewObject(ObjKind kind, syntax::NameExpr* id) {
  auto obj = std::make_unique<Object>();
  obj->kind = kind;
  obj->name = id->name;
  obj->pos = id->pos;
  obj->decl = id;
  objects_.push_back(std::move(obj));
  Object* o = objects_.back().get();
  info_.defs[id] = o;
  return o;
}

// Blank names never enter a scope, so any number of _ declarations can coexist. Insert returns the
// object already there on conflict. That object's file comes from its DeclInfo when it has one, or
// else is taken to be the current file.
void Checker::Declare(Scope& scope, syntax::NameExpr* id, Object* obj) {
  if (id->name == blank_) return;
  if (Object* alt = scope.Insert(obj)) {
    auto it = decls_.find(alt);
    std::string_view alt_file = it != decls_.end() ? it->second.file->filename : file_->filename;
    Error(id->pos, core::Sprintf("%s redeclared in this block\n\t%s:%d:%d: other declaration of %s", id->name->text,
                                 alt_file, alt->pos.line, alt->pos.col, id->name->text));
  }
}

// The package is checked in phases. First, each file's top-level declarations are collected. Next
// come imports and name clashes. Then methods are grouped by their base type, signatures and types
// are declared in source order, and bodies are checked. Finally the initialization order and
// unused imports are computed. Bodies come last so that every package-level name already has a
// type.
void Checker::CheckPackage(std::span<syntax::File* const> files) {
  std::vector<Object*> order;
  std::vector<syntax::File*> checked;
  // room for the information of about 4 expressions per line
  size_t lines = 0;
  // The reservation is a size heuristic based on eof.line. For example, two files of 100 lines
  // reserve 800 type entries, 400 uses and 100 definitions.
  for (syntax::File* f : files) lines += f->eof.line;
  info_.types.reserve(lines * 4);
  info_.uses.reserve(lines * 2);
  info_.defs.reserve(lines / 2);
  for (syntax::File* f : files) {
    file_ = f;
    std::string name(f->pkg_name->name->text);
    // The first file fixes the package name. A file naming another package is skipped completely:
    // it is not collected, not imported and not body-checked.
    if (pkg_name_.empty()) {
      pkg_name_ = name;
    } else if (name != pkg_name_) {
      Error(f->pkg_name->pos, core::Sprintf("package %s; expected %s", name, pkg_name_));
      continue;
    }
    checked.push_back(f);
    // Each file gets its own scope, whose parent is the package scope. That scope holds the file's
    // imports.
    scopes_.push_back(std::make_unique<Scope>(&pkg_));
    file_scopes_[f] = scopes_.back().get();
    size_t before = objects_.size();
    Collect(f);
    // Only objects that got a DeclInfo enter order. A misdeclared init or main never gets one, so
    // it drops out here. order keeps source order across files.
    for (size_t i = before; i < objects_.size(); i++) {
      Object* o = objects_[i].get();
      if (decls_.contains(o)) order.push_back(o);
    }
  }
  // Imports are resolved after every file is collected, so the clash check below sees every
  // package-level name.
  for (syntax::File* f : checked) {
    file_ = f;
    Imports(f);
  }
  // Imported names may not also be declared in the package.
  for (auto& [obj, f] : imports_) {
    if (obj->name == nullptr || obj->name == blank_) continue;
    // file_ is switched to the clashing declaration's file so the diagnostic names the file where
    // that declaration lives.
    if (Object* alt = pkg_.LookupLocal(obj->name); alt != nullptr && obj->name != nullptr) {
      file_ = decls_[alt].file;
      Error(alt->pos, core::Sprintf("%s already declared through import of package %s (%s)", obj->name->text,
                                    obj->pkg->name, core::Quote(obj->pkg->path)));
    }
  }
  // Methods belong to their receiver's base type, through aliases.
  methods_.clear();
  std::unordered_map<const Object*, Object*> method_bases;
  for (auto [obj, fd] : bodies_) {
    if (fd->recv == nullptr) continue;
    Object* base = ReceiverBase(fd->recv->type);
    if (base != nullptr) method_bases[obj] = base;
    syntax::Expr* t = syntax::Unparen(fd->recv->type);
    if (auto* o = syntax::As<syntax::Operation>(t); o != nullptr && o->op == Op::Mul && o->y == nullptr)
      t = syntax::Unparen(o->x);
    if (auto* ix = syntax::As<syntax::IndexExpr>(t)) t = syntax::Unparen(ix->x);
    if (base != nullptr) {
      methods_[base->name].push_back(fd);
    } else if (auto* n = syntax::As<syntax::NameExpr>(t)) {
      methods_[n->name].push_back(fd);
    }
  }
  for (Object* obj : order) {
    // A method is declared with its receiver's type, which collects it:
    // one written before its type is not looked at before the type.
    if (auto it = method_bases.find(obj); it != method_bases.end()) ObjDecl(it->second);
    ObjDecl(obj);
  }
  // Methods whose receiver is not a type of the package: their signatures
  // still have to be checked (the faults are reported there).
  for (auto& [obj, fd] : bodies_) {
    // These methods never went through CollectMethods because no local type owns them. Declaring
    // them here still reports their receiver errors.
    if (obj->type == nullptr) ObjDecl(obj);
  }
  // bodies_ and body_files_ are parallel vectors, which is why the loop indexes them. A body whose
  // function type did not resolve to a signature is skipped, so only the declaration error is
  // shown. cur_decl_ collects the body's dependencies for InitOrder.
  for (size_t i = 0; i < bodies_.size(); i++) {
    auto [obj, fd] = bodies_[i];
    if (fd->body == nullptr) continue;
    const Signature* sig = AsSignature(obj->type);
    if (sig == nullptr) continue;
    file_ = body_files_[i];
    scope_ = file_scopes_[file_];
    cur_decl_ = &decls_[obj];
    FuncBody(fd, sig, fd->type, fd->body, fd->recv);
    cur_decl_ = nullptr;
    scope_ = nullptr;
  }
  // Both steps run last. InitOrder needs the dependencies gathered from every declaration and
  // body, and UnusedImports needs the used flags set while bodies were checked.
  InitOrder();
  UnusedImports();
  file_ = nullptr;
}

void Checker::Collect(syntax::File* file) {
  // first and last track the current const group across consecutive specs. Each spec's iota is its
  // distance from the group's first spec.
  int first = -1;  // index of the first ConstDecl of the current group
  const syntax::ConstDecl* last = nullptr;  // the declaration whose values repeat
  auto declare_pkg_obj = [&](syntax::NameExpr* id, Object* obj, DeclInfo d) {
    d.order = order_++;
    if (id->name == init_) {
      Error(id->pos, "cannot declare init - must be func");
      return;
    }
    if (id->name == main_ && pkg_name_ == "main") {
      Error(id->pos, "cannot declare main - must be func");
      return;
    }
    Declare(pkg_, id, obj);
    decls_[obj] = std::move(d);
  };
  for (size_t index = 0; index < file->decls.size(); index++) {
    syntax::Decl* decl = file->decls[index];
    switch (decl->kind) {
      case Kind::ConstDecl: {
        auto* s = static_cast<syntax::ConstDecl*>(decl);
        auto* prev = index > 0 ? syntax::As<syntax::ConstDecl>(file->decls[index - 1]) : nullptr;
        // A new group starts at the first const, at an ungrouped const, after a non-const
        // declaration, or when the group changes. For example, three grouped specs at declaration
        // indexes 4, 5 and 6 get first = 4 and iota 0, 1 and 2.
        if (first < 0 || s->group == nullptr || prev == nullptr || prev->group != s->group) {
          first = static_cast<int>(index);
          last = nullptr;
        }
        int64_t iota = static_cast<int64_t>(index) - first;
        bool inherited = true;
        static const syntax::ConstDecl kEmpty{};
        // A spec with a type or values becomes the one later specs repeat. A spec with neither
        // inherits last's type and values. If the group opens with such a spec, it inherits the
        // empty declaration, so its names get no initializer and ConstArity reports the missing
        // values.
        if (s->type != nullptr || s->values != nullptr) {
          last = s;
          inherited = false;
        } else if (last == nullptr) {
          last = &kEmpty;
          inherited = false;
        }
        std::vector<const syntax::Expr*> values;
        if (auto* l = syntax::As<syntax::ListExpr>(last->values)) {
          values.assign(l->elems.begin(), l->elems.end());
        } else if (last->values != nullptr) {
          values.push_back(last->values);
        }
        for (size_t i = 0; i < s->names.size(); i++) {
          Object* obj = NewObject(ObjKind::Const, s->names[i]);
          DeclInfo d;
          d.file = file;
          d.type = last->type;
          // Names beyond the number of values get a null initializer; ConstArity reports them.
          d.init = i < values.size() ? values[i] : nullptr;
          d.inherited = inherited;
          d.iota = iota;
          declare_pkg_obj(s->names[i], obj, std::move(d));
        }
        ConstArity(s, values, inherited);
        break;
      }
      case Kind::VarDecl: {
        first = -1;
        auto* s = static_cast<syntax::VarDecl*>(decl);
        std::vector<const syntax::Expr*> values;
        if (auto* l = syntax::As<syntax::ListExpr>(s->values)) {
          values.assign(l->elems.begin(), l->elems.end());
        } else if (s->values != nullptr) {
          values.push_back(s->values);
        }
        std::vector<Object*> objs;
        for (syntax::NameExpr* id : s->names) objs.push_back(NewObject(ObjKind::Var, id));
        // One value for several names is a tuple-valued initializer, such as `var a, b = f()`.
        // Each name then shares the expression and the full lhs list, so the declaration is
        // checked and initialized once for all of them.
        bool shared = values.size() == 1 && s->names.size() > 1;
        for (size_t i = 0; i < objs.size(); i++) {
          DeclInfo d;
          d.file = file;
          d.type = s->type;
          d.vdecl = s;
          if (shared) {
            d.init = values[0];
            d.lhs = objs;
          } else if (i < values.size()) {
            d.init = values[i];
          }
          declare_pkg_obj(s->names[i], objs[i], std::move(d));
        }
        // A typed declaration without values, such as `var x, y int`, needs no arity check.
        if (s->type == nullptr || !values.empty()) Arity(s->names, values);
        break;
      }
      case Kind::TypeDecl: {
        first = -1;
        auto* s = static_cast<syntax::TypeDecl*>(decl);
        // A generic alias is reported here but still declared. TypeDeclBody then gives it the
        // invalid type without a second error.
        if (!s->tparams.empty() && s->alias) Error(s->name->pos, "generic type cannot be alias");
        DeclInfo d;
        d.file = file;
        d.tdecl = s;
        declare_pkg_obj(s->name, NewObject(ObjKind::TypeName, s->name), std::move(d));
        break;
      }
      case Kind::FuncDecl: {
        first = -1;
        auto* s = static_cast<syntax::FuncDecl*>(decl);
        if (!s->tparams.empty()) Error(s->name->pos, "generic type/function declarations are not supported");
        Object* obj = NewObject(ObjKind::Func, s->name);
        obj->decl = s;
        DeclInfo d;
        d.file = file;
        // Functions bypass declare_pkg_obj, so their source order is assigned here directly.
        d.order = order_++;
        if (s->recv != nullptr) {
          // a method: found through its receiver's base type
          obj->local = true;
          const syntax::Expr* t = s->recv->type;
          // Parentheses, pointers and type-argument lists are peeled in any nesting to reach the
          // written receiver name. CheckPackage later regroups these entries by resolved base
          // type.
          while (true) {
            if (auto* p = syntax::As<syntax::ParenExpr>(t)) {
              t = p->x;
            } else if (auto* o = syntax::As<syntax::Operation>(t); o != nullptr && o->op == Op::Mul && !o->y) {
              t = o->x;
            } else if (auto* ix = syntax::As<syntax::IndexExpr>(t)) {
              t = ix->x;  // a generic type's receiver names its type parameters
            } else {
              break;
            }
          }
          if (auto* n = syntax::As<syntax::NameExpr>(t)) methods_[n->name].push_back(s);
          decls_[obj] = std::move(d);
          bodies_.emplace_back(obj, s);
          body_files_.push_back(file);
          break;
        }
        // init, and main in package main, must take no parameters and return nothing. An init must
        // also have a body.
        if (s->name->name == init_ || (s->name->name == main_ && pkg_name_ == "main")) {
          if (!s->type->params.empty() || !s->type->results.empty()) {
            Error(s->name->pos,
                  core::Sprintf("func %s must have no arguments and no return values", s->name->name->text));
          }
        }
        if (s->body == nullptr && s->name->name == init_) Error(s->name->pos, "missing function body");
        // init is never declared, so a package may hold several init functions and none of them
        // can be referred to by name.
        if (s->name->name != init_) {
          Declare(pkg_, s->name, obj);
        }
        decls_[obj] = std::move(d);
        bodies_.emplace_back(obj, s);
        body_files_.push_back(file);
        break;
      }
      default:
        first = -1;
        break;
    }
  }
}

void Checker::Imports(syntax::File* file) {
  Scope* fs = file_scopes_[file];
  for (syntax::Decl* decl : file->decls) {
    auto* s = syntax::As<syntax::ImportDecl>(decl);
    if (s == nullptr || s->path == nullptr) continue;
    std::string path;
    // The path literal must unquote to a non-empty string.
    if (!syntax::UnquoteString(s->path->value, &path) || path.empty()) {
      ErrorAt(s->path, core::Sprintf("invalid import path: %s", s->path->value));
      continue;
    }
    std::string err;
    // With no importer configured, every import fails with the default error below.
    const Package* pkg = config_.importer != nullptr ? config_.importer->Import(path, &err) : nullptr;
    if (pkg == nullptr) {
      if (err.empty()) err = "file not found";
      ErrorAt(s->path, core::Sprintf("could not import %s (%s)", path, err));
      // the uses of its names are not reported again
      auto fake = std::make_unique<Package>();
      fake->path = path;
      fake->name = path.substr(path.rfind('/') + 1);
      fake->fake = true;
      pkg = fake.get();
      fake_packages_.push_back(std::move(fake));
    }
    auto obj = std::make_unique<Object>();
    obj->kind = ObjKind::PkgName;
    obj->pos = s->path->pos;
    obj->decl = s;
    obj->pkg = pkg;
    obj->pkg_local = s->local;
    Object* o = obj.get();
    objects_.push_back(std::move(obj));
    // A dot import copies each exported object straight into the file scope; the PkgName object
    // itself is never inserted. It is tracked in dot_imports_ only so that UnusedImports can
    // report it.
    if (s->local != nullptr && s->local->name->text == ".") {
      // every exported object of the package enters the file scope
      for (Object* e : pkg->scope.Objects()) {
        if (!IsExported(e->name)) continue;
        if (Object* alt = fs->Insert(e)) {
          (void)alt;
          Error(s->pos, core::Sprintf("%s redeclared in this block", e->name->text));
        }
      }
      dot_imports_.emplace_back(o, file);
      continue;
    }
    o->name = s->local != nullptr ? s->local->name : names_.Intern(pkg->name);
    if (s->local != nullptr) info_.defs[s->local] = o;
    // A blank import is recorded as a definition but never inserted or added to imports_. It can
    // therefore never be reported as unused.
    if (o->name == blank_) continue;
    // An import that clashes in its file scope is left out of imports_. It is skipped by both the
    // package-level clash check and the unused report.
    if (Object* alt = fs->Insert(o)) {
      Error(s->local != nullptr ? s->local->pos : s->path->pos,
            core::Sprintf("%s redeclared in this block\n\t%s:%d:%d: other declaration of %s", o->name->text,
                          file->filename, alt->pos.line, alt->pos.col, o->name->text));
      continue;
    }
    imports_.emplace_back(o, file);
  }
}

void Checker::UnusedImports() {
  // The message gets an " as name" suffix only when the local name differs from the package's own
  // name. For example, an unused `import f "fmt"` gets " as f", while `import fmt "fmt"` gets no
  // suffix.
  auto report = [&](const Object* o, const syntax::File* f) {
    auto* s = static_cast<const syntax::ImportDecl*>(o->decl);
    file_ = f;
    std::string msg = core::Sprintf("imported and not used: %s", core::Quote(o->pkg->path));
    if (s->local != nullptr && s->local->name->text != "." && s->local->name->text != o->pkg->name) {
      msg += core::Sprintf(" as %s", s->local->name->text);
    }
    Error(s->local != nullptr ? s->local->pos : s->path->pos, std::move(msg));
  };
  for (auto& [o, f] : imports_) {
    // Fake packages are skipped because their failed import was already reported.
    if (!o->used && !o->pkg->fake) report(o, f);
  }
  for (auto& [o, f] : dot_imports_) {
    if (!o->used && !o->pkg->fake) report(o, f);
  }
}

// This adds an edge from the declaration being checked to a package-level variable or function it
// refers to. Nothing is recorded outside a declaration. Local objects are ignored, except methods,
// which are marked local but are package-level functions. Only objects with a DeclInfo count,
// which excludes imported and predeclared objects.
void Checker::RecordDep(const Object* obj) {
  if (cur_decl_ == nullptr || obj->local) {
    if (!(obj->kind == ObjKind::Func && obj->local)) return;  // methods are package-level functions
    if (cur_decl_ == nullptr) return;
  }
  if (obj->kind != ObjKind::Var && obj->kind != ObjKind::Func) return;
  if (!decls_.contains(obj)) return;
  cur_decl_->deps.push_back(obj);
}

// This is a depth-first declaration with three colors. An object absent from colors_ has not been
// started, Grey means in progress, and Black means done. Reaching a Grey object means a cycle. A
// variable in a cycle gets the invalid type so its users can continue; the loop itself is reported
// by InitOrder. A constant in a cycle is reported here. Types and functions just return.
void Checker::ObjDecl(Object* obj) {
  auto it = decls_.find(obj);
  if (it == decls_.end()) return;  // predeclared, imported or local
  Color& c = colors_[obj];
  if (c == Color::Black) return;
  if (c == Color::Grey) {
    // A cycle: types report it where they meet it, variables in the
    // initialization order.
    if (obj->kind == ObjKind::Var && obj->type == nullptr) obj->type = Typ(BasicKind::Invalid);
    if (obj->kind == ObjKind::Const && obj->type == nullptr) {
      Error(obj->pos, core::Sprintf("invalid constant initialization cycle: %s refers to itself", obj->name->text));
      obj->type = Typ(BasicKind::Invalid);
    }
    return;
  }
  c = Color::Grey;
  DeclInfo& d = it->second;
  // A declaration can be reached in the middle of another one, whenever a name is resolved. The
  // checker's per-declaration state is saved, reset for this declaration's file and scope, and
  // restored afterwards so the outer declaration continues unchanged.
  const syntax::File* saved_file = file_;
  const constant::Value* saved_iota = iota_;
  constant::Value saved_iota_val = iota_val_;
  syntax::Pos saved_errpos = errpos_;
  DeclInfo* saved_decl = cur_decl_;
  Scope* saved_scope = scope_;
  FuncCtx* saved_func = func_;
  file_ = d.file;
  iota_ = nullptr;
  errpos_ = {};
  cur_decl_ = &d;
  scope_ = file_scopes_[d.file];
  func_ = nullptr;
  switch (obj->kind) {
    case ObjKind::Const:
      ConstDecl(obj, d);
      break;
    case ObjKind::TypeName:
      TypeDecl(obj, d);
      break;
    case ObjKind::Var:
      VarDecl(obj, d);
      break;
    case ObjKind::Func: {
      auto* fd = static_cast<const syntax::FuncDecl*>(obj->decl);
      if (!fd->tparams.empty()) {
        obj->type = Typ(BasicKind::Invalid);
      } else if (fd->recv != nullptr) {
        // The receiver must resolve to a named type, or a pointer to one, whose package-level
        // object holds that exact type. For example, with local `type T`, a receiver *T is
        // accepted, while a receiver of an imported type is rejected. An invalid base already had
        // its error, so it is not reported again.
        const Type* recv = nullptr;
        RecvParams generic = ReceiverTypeParams(fd, &recv);
        if (generic == RecvParams::Bound && fd->body != nullptr) {
          Error(fd->name->pos, "methods of generic types with a body are not supported");
        }
        // Methods of generic types are typed only when they have no body. A failed or rejected
        // receiver leaves the method invalid, so its body is never checked.
        if (generic == RecvParams::Failed || (generic == RecvParams::Bound && fd->body != nullptr)) {
          obj->type = Typ(BasicKind::Invalid);
          break;
        }
        if (recv == nullptr) recv = TypeExpr(fd->recv->type);
        const Type* base = recv->kind == TypeKind::Pointer ? static_cast<const Pointer*>(recv)->elem : recv;
        bool local = false;
        if (base->kind == TypeKind::Named) {
          Object* tobj = pkg_.LookupLocal(static_cast<const Named*>(base)->name);
          local = tobj != nullptr && tobj->type == base;
        }
        if (!local && !IsInvalid(base)) {
          Error(fd->recv->pos, core::Sprintf("cannot define new methods on non-local type %s", TypeString(base)));
        }
        obj->type = FuncType(fd->type, recv);
      } else {
        obj->type = FuncType(fd->type);
      }
      break;
    }
    default:
      break;
  }
  file_ = saved_file;
  iota_ = saved_iota;
  iota_val_ = saved_iota_val;
  errpos_ = saved_errpos;
  cur_decl_ = saved_decl;
  scope_ = saved_scope;
  func_ = saved_func;
  colors_[obj] = Color::Black;
}

void Checker::ConstDecl(Object* obj, const DeclInfo& d) {
  // iota_ points at this spec's index within its group, and the initializer, possibly inherited,
  // is evaluated against it. For example, in `const (a = iota; b)`, b re-evaluates iota with value
  // 1.
  iota_val_ = constant::Value::Int64(d.iota);
  iota_ = &iota_val_;
  obj->value = constant::Value{};
  // A declared type must be a constant type. When it is not, the constant is made invalid before
  // its initializer is looked at, so only one error appears.
  if (d.type != nullptr) {
    const Type* t = TypeExpr(d.type);
    if (!IsConstType(t)) {
      if (!IsInvalid(Underlying(t))) ErrorAt(d.type, core::Sprintf("invalid constant type %s", TypeString(t)));
      obj->type = Typ(BasicKind::Invalid);
      return;
    }
    obj->type = t;
  }
  Operand x;
  if (d.init != nullptr) {
    if (d.inherited) errpos_ = obj->pos;
    Expr(x, d.init);
  }
  // initConst
  if (x.mode == Mode::Invalid || IsInvalid(x.type) || obj->type == Typ(BasicKind::Invalid)) {
    if (obj->type == nullptr) obj->type = Typ(BasicKind::Invalid);
    return;
  }
  if (x.mode != Mode::Constant) {
    ErrorAt(x.expr, core::Sprintf("%s is not constant", x.String()));
    if (obj->type == nullptr) obj->type = Typ(BasicKind::Invalid);
    return;
  }
  // Without a declared type, the constant takes the initializer's own type. The assignment check
  // then runs against that type.
  if (obj->type == nullptr) obj->type = x.type;
  Assignment(x, obj->type, "constant declaration");
  if (x.mode == Mode::Invalid) return;
  obj->value = x.val;
}

void Checker::VarDecl(Object* obj, DeclInfo& d) {
  const Type* t = d.type != nullptr ? TypeExpr(d.type) : nullptr;
  // For a single-name declaration, the type is the declared one or is inferred by InitVar. With
  // neither a type nor an initializer, the variable gets the invalid type; Collect has already
  // reported the missing value.
  if (d.lhs.empty()) {
    obj->type = t;
    if (d.init == nullptr) {
      if (t == nullptr) obj->type = Typ(BasicKind::Invalid);
      return;
    }
    Operand x;
    Expr(x, d.init);
    InitVar(obj, x, "variable declaration");
    return;
  }
  // The shared tuple initializer is checked once, for all names. The siblings are marked Grey so
  // that a reference to one of them from inside the initializer is seen as a cycle and not
  // declared a second time. They are then marked Black, so later ObjDecl calls on them return at
  // once. Each sibling also receives the same dependencies for InitOrder.
  for (Object* o : d.lhs) {
    o->type = t;
    colors_[o] = Color::Grey;
  }
  InitVars(d.lhs, std::span<const syntax::Expr* const>(&d.init, 1), nullptr, false);
  for (Object* o : d.lhs) {
    colors_[o] = Color::Black;
    if (o != obj) decls_[o].deps = d.deps;
  }
}

// Constants must always have values, one per name.
void Checker::ConstArity(const syntax::ConstDecl* s, const std::vector<const syntax::Expr*>& values, bool inherited) {
  // When the values are inherited, the extra expression belongs to an earlier spec. The error is
  // therefore reported at this spec, and the expression's location is named in the text.
  if (s->names.size() < values.size()) {
    const syntax::Expr* n = values[s->names.size()];
    if (inherited) {
      Error(s->pos, core::Sprintf("extra init expr at %s:%d:%d", file_->filename, n->pos.line, n->pos.col));
    } else {
      ErrorAt(n, "extra init expr");
    }
  } else if (s->names.size() > values.size()) {
    syntax::NameExpr* n = s->names[values.size()];
    Error(n->pos, core::Sprintf("missing init expr for %s", n->name->text));
  }
}

// A single value may initialize several names as a tuple, so that case is never reported as
// missing. For example, with names a, b, c and values 1, 2 (l = 3, r = 2), the error is "missing
// init expr for c".
void Checker::Arity(syntax::List<syntax::NameExpr> names, const std::vector<const syntax::Expr*>& inits) {
  size_t l = names.size(), r = inits.size();
  if (l < r) {
    ErrorAt(inits[l], "extra init expr");
  } else if (l > r && r != 1) {
    Error(names[r]->pos, core::Sprintf("missing init expr for %s", names[r]->name->text));
  }
}

void Checker::TypeDecl(Object* obj, const DeclInfo& d) {
  // type_decls_ counts nested type declarations. CompleteInterfaces is told it has reached the
  // outermost level only when the count drops back to 0.
  ++type_decls_;
  TypeDeclBody(obj, d);
  --type_decls_;
  CompleteInterfaces(type_decls_ == 0);
}

void Checker::TypeDeclBody(Object* obj, const DeclInfo& d) {
  const syntax::TypeDecl* td = d.tdecl;
  // Generic types are allowed only at package level. A generic alias was already reported in
  // Collect, so it only becomes invalid here.
  if (!td->tparams.empty() && (td->alias || pkg_.LookupLocal(obj->name) != obj)) {
    if (!td->alias) Error(td->name->pos, "generic type cannot be declared inside a function");
    obj->type = Typ(BasicKind::Invalid);
    return;
  }
  if (td->alias) {
    // The alias holds the invalid type while its right side is resolved. A reference back to the
    // alias during that step therefore sees an invalid type and does not recurse.
    obj->type = Typ(BasicKind::Invalid);  // set while resolving, against cycles
    obj->type = TypeExpr(td->type);
    return;
  }
  // The named type is attached to the object before its right side is resolved. This lets
  // references to itself, such as through a pointer, find it.
  Named* named = types_.New<Named>(td->name->name, config_.qualifier);
  obj->type = named;
  if (!td->tparams.empty()) {
    // The type parameters are in scope in their constraints and the type.
    std::vector<syntax::NameExpr*> names;
    for (const syntax::Field* f : td->tparams) names.push_back(f->name);
    std::vector<const Named*> params;
    scope_ = TypeParamScope(names, nullptr, &params);
    named->tparams = params;
    TypeParamConstraints(td->tparams, params);
    generic_decls_.insert(named);
  }
  const Type* rhs = TypeExpr(td->type);
  const Type* under = Underlying(rhs);
  // No underlying type means the right side led back to a named type whose underlying type is not
  // set yet, as in a type defined as itself.
  if (under == nullptr) {
    Error(td->name->pos,
          core::Sprintf("invalid recursive type %s\n\t%s:%d:%d: %s refers to\n\t%s:%d:%d: %s", td->name->name->text,
                        file_->filename, td->name->pos.line, td->name->pos.col, td->name->name->text, file_->filename,
                        td->name->pos.line, td->name->pos.col, td->name->name->text));
    under = Typ(BasicKind::Invalid);
  }
  named->underlying = under;
  ValidType(obj, named);
  // Methods are attached only to package-level types. Instances of a generic type are completed
  // after its underlying type and methods are known.
  if (pkg_.LookupLocal(obj->name) == obj) CollectMethods(named, obj);
  if (!named->tparams.empty()) {
    generic_decls_.erase(named);
    CompleteInstances(named);
  }
}

// A type that contains itself (not through a pointer, slice, map, channel
// or function) has no size.
void Checker::ValidType(Object* tobj, Named* named) {
  std::vector<const Type*> path;
  std::function<bool(const Type*)> contains = [&](const Type* t) -> bool {
    if (t == nullptr) return false;
    switch (t->kind) {
      case TypeKind::Named: {
        // an instance of a generic type contains what the type does
        if (t == named || static_cast<const Named*>(t)->origin == named) return true;
        if (std::find(path.begin(), path.end(), t) != path.end()) return false;
        path.push_back(t);
        bool r = contains(static_cast<const Named*>(t)->underlying);
        path.pop_back();
        return r;
      }
      case TypeKind::Array:
        return contains(static_cast<const Array*>(t)->elem);
      case TypeKind::Struct:
        for (const Var& f : static_cast<const Struct*>(t)->fields) {
          if (contains(f.type)) return true;
        }
        return false;
      default:
        return false;
    }
  };
  if (contains(named->underlying)) {
    Error(tobj->pos, core::Sprintf("invalid recursive type %s\n\t%s:%d:%d: %s refers to\n\t%s:%d:%d: %s",
                                   tobj->name->text, file_->filename, tobj->pos.line, tobj->pos.col, tobj->name->text,
                                   file_->filename, tobj->pos.line, tobj->pos.col, tobj->name->text));
    named->underlying = Typ(BasicKind::Invalid);
  }
}

// This follows alias declarations until it reaches a defined package-level type. Only one pointer
// is allowed across the whole chain: with `type P = *T`, a receiver *P returns null. seen stops
// alias cycles. A name that is not a local type, or an alias that does not end in a name, returns
// null.
Object* Checker::ReceiverBase(const syntax::Expr* recv) {
  bool ptr = false;
  std::unordered_set<const Object*> seen;
  auto* t = const_cast<syntax::Expr*>(recv);
  while (true) {
    t = syntax::Unparen(t);
    if (auto* o = syntax::As<syntax::Operation>(t); o != nullptr && o->op == Op::Mul && o->y == nullptr) {
      if (ptr) return nullptr;
      ptr = true;
      t = syntax::Unparen(o->x);
    }
    if (auto* ix = syntax::As<syntax::IndexExpr>(t)) t = syntax::Unparen(ix->x);
    auto* n = syntax::As<syntax::NameExpr>(t);
    if (n == nullptr) return nullptr;
    Object* obj = pkg_.LookupLocal(n->name);
    if (obj == nullptr || obj->kind != ObjKind::TypeName || !seen.insert(obj).second) return nullptr;
    auto it = decls_.find(obj);
    if (it == decls_.end() || it->second.tdecl == nullptr) return nullptr;
    if (!it->second.tdecl->alias) return obj;
    t = it->second.tdecl->type;
  }
}

// The methods registered under the type's name are declared one by one and attached to the type.
// Each method is declared before it is checked, so it has a signature. Receivers whose type is an
// interface or pointer, blank names, duplicates and names that clash with struct fields are
// reported or skipped. methods and pointer_recv grow in step, with one entry per accepted method.
void Checker::CollectMethods(Named* named, Object* tobj) {
  auto it = methods_.find(tobj->name);
  if (it == methods_.end()) return;
  const Struct* st = AsStruct(named);
  bool is_iface = IsInterface(named);
  bool is_ptr = AsPointer(named) != nullptr;
  for (const syntax::FuncDecl* fd : it->second) {
    Object* m = const_cast<Object*>(info_.defs[fd->name]);
    // the receiver's form: T or *T
    const syntax::Expr* rt = syntax::Unparen(fd->recv->type);
    bool ptr = false;
    if (auto* o = syntax::As<syntax::Operation>(rt); o != nullptr && o->op == Op::Mul && o->y == nullptr) {
      ptr = true;
    }
    ObjDecl(m);
    // ObjDecl restores the caller's file_. Setting it afterwards makes errors about this method
    // point at the method's own file.
    file_ = decls_[m].file;
    if (is_iface || is_ptr) {
      Error(fd->recv->pos,
            core::Sprintf("invalid receiver type %s (pointer or interface type)",
                          TypeString(ptr ? static_cast<const Type*>(types_.New<Pointer>(named)) : named)));
      continue;
    }
    if (fd->name->name == blank_) continue;
    bool dup = false;
    for (size_t i = 0; i < named->methods.size(); i++) {
      if (named->methods[i].name == fd->name->name) {
        const Object* alt = named->methods[i].obj;
        Error(fd->name->pos, core::Sprintf("%s.%s redeclared in this block\n\t%s:%d:%d: other declaration of %s",
                                           tobj->name->text, fd->name->name->text, decls_[alt].file->filename,
                                           alt->pos.line, alt->pos.col, fd->name->name->text));
        dup = true;
        break;
      }
    }
    if (dup) continue;
    if (st != nullptr) {
      bool clash = false;
      for (size_t i = 0; i < st->fields.size(); i++) {
        if (st->fields[i].name == fd->name->name) {
          const syntax::TypeDecl* td = decls_[tobj].tdecl;
          syntax::Pos fpos{};
          // The field position is read from the struct's syntax at the same index. An embedded
          // field has no name, so the start of its type is used.
          if (auto* sx = syntax::As<syntax::StructType>(syntax::Unparen(td->type)); sx && i < sx->fields.size()) {
            fpos = sx->fields[i]->name != nullptr ? sx->fields[i]->name->pos : syntax::StartPos(sx->fields[i]->type);
          }
          Error(fd->name->pos,
                core::Sprintf("field and method with the same name %s\n\t%s:%d:%d: other declaration of %s",
                              fd->name->name->text, decls_[tobj].file->filename, fpos.line, fpos.col,
                              fd->name->name->text));
          clash = true;
          break;
        }
      }
      if (clash) continue;
    }
    const Signature* sig = AsSignature(m->type);
    // A method whose declaration failed has no signature and is left off the type.
    if (sig == nullptr) continue;
    named->methods.push_back(Method{fd->name->name, sig, m});
    named->pointer_recv.push_back(ptr);
  }
}

// ---- initialization order ----

void Checker::InitOrder() {
  struct Node {
    const Object* obj;
    std::unordered_set<Node*> preds, succs;
    int ndeps = 0;
    int order = 0;
  };
  std::unordered_map<const Object*, std::unique_ptr<Node>> nodes;
  std::vector<Node*> all;
  for (auto& [obj, d] : decls_) {
    if (obj->kind != ObjKind::Var && obj->kind != ObjKind::Func) continue;
    auto n = std::make_unique<Node>();
    n->obj = obj;
    n->order = d.order;
    all.push_back(n.get());
    nodes[obj] = std::move(n);
  }
  // Nodes are kept in source order so that the results do not depend on the hash map's iteration
  // order.
  std::sort(all.begin(), all.end(), [](Node* a, Node* b) { return a->order < b->order; });
  for (Node* n : all) {
    for (const Object* dep : decls_[n->obj].deps) {
      auto it = nodes.find(dep);
      if (it == nodes.end()) continue;
      n->succs.insert(it->second.get());
      it->second->preds.insert(n);
    }
  }
  // Functions are removed: their callers depend on what they depend on.
  std::vector<Node*> funcs;
  for (Node* n : all) {
    if (n->obj->kind == ObjKind::Func) funcs.push_back(n);
  }
  // Functions with the fewest edges created by their removal (preds × succs) go first. For
  // example, with `var a = f()`, f reading b, and `var b = 1`, the chain a→f→b becomes a→b.
  std::sort(funcs.begin(), funcs.end(), [](Node* a, Node* b) {
    size_t ca = a->preds.size() * a->succs.size(), cb = b->preds.size() * b->succs.size();
    return ca != cb ? ca < cb : a->order < b->order;
  });
  for (Node* n : funcs) {
    for (Node* p : n->preds) {
      // A function that calls itself keeps no edge to itself.
      if (p == n) continue;
      for (Node* s : n->succs) {
        if (s == n) continue;
        p->succs.insert(s);
        s->preds.insert(p);
      }
      p->succs.erase(n);
    }
    for (Node* s : n->succs) s->preds.erase(n);
  }
  std::vector<Node*> vars;
  for (Node* n : all) {
    if (n->obj->kind == ObjKind::Var) {
      // After function removal, a variable's succs hold only variables. ndeps counts those not yet
      // emitted.
      n->ndeps = static_cast<int>(n->succs.size());
      vars.push_back(n);
    }
  }
  // The path of dependencies from `from` back to `to`, for cycle reports.
  std::function<bool(const Object*, const Object*, std::unordered_set<const Object*>&, std::vector<const Object*>&)>
      find_path = [&](const Object* from, const Object* to, std::unordered_set<const Object*>& seen,
                      std::vector<const Object*>& path) -> bool {
    // This is a depth-first search over the raw dependencies, functions included. path fills in as
    // the recursion unwinds. For n→a→n it ends as [n, a], and reversing it gives [a, n].
    if (!seen.insert(from).second) return false;
    for (const Object* d : decls_[from].deps) {
      if (d == to) {
        path.push_back(d);
        return true;
      }
      if (find_path(d, to, seen, path)) {
        path.push_back(d);
        return true;
      }
    }
    return false;
  };
  std::unordered_set<const Object*> emitted, reported;
  std::vector<Node*> pending = vars;
  while (!pending.empty()) {
    auto best = std::min_element(pending.begin(), pending.end(), [](Node* a, Node* b) {
      return a->ndeps != b->ndeps ? a->ndeps < b->ndeps : a->order < b->order;
    });
    Node* n = *best;
    pending.erase(best);
    // Each member of a reported cycle is marked in reported, so the same loop is not reported
    // again for each of its variables.
    if (n->ndeps > 0 && !reported.contains(n->obj)) {
      std::unordered_set<const Object*> seen;
      std::vector<const Object*> path;
      if (find_path(n->obj, n->obj, seen, path)) {
        std::reverse(path.begin(), path.end());
        // path: n -> ... -> n; the cycle starts at n
        const Object* start = n->obj;
        std::vector<const Object*> cycle{start};
        // The closing repeat of the start is dropped, leaving each member once. For n→a→n the
        // cycle is {n, a}, and the message reads n refers to, a refers to, n.
        for (size_t i = 0; i + 1 < path.size(); i++) cycle.push_back(path[i]);
        for (const Object* o : cycle) reported.insert(o);
        file_ = decls_[start].file;
        std::string msg = core::Sprintf("initialization loop for %s", start->name->text);
        for (const Object* o : cycle) {
          msg += core::Sprintf("\n\t%s:%d:%d: %s refers to", decls_[o].file->filename, o->pos.line, o->pos.col,
                               o->name->text);
        }
        msg += core::Sprintf("\n\t%s:%d:%d: %s", decls_[start].file->filename, start->pos.line, start->pos.col,
                             start->name->text);
        Error(start->pos, std::move(msg));
      }
    }
    // Each variable depending on n now has one fewer outstanding dependency.
    for (Node* p : n->preds) p->ndeps--;
    const DeclInfo& d = decls_[n->obj];
    // A variable without an initializer gets no initializer entry.
    if (d.init == nullptr) continue;
    if (!d.lhs.empty()) {
      // Names sharing a tuple initializer produce one entry, created when the first of them is
      // picked; the others are skipped.
      if (emitted.contains(d.lhs[0])) continue;
      Initializer init;
      for (Object* o : d.lhs) {
        emitted.insert(o);
        init.lhs.push_back(o);
      }
      init.rhs = d.init;
      info_.init_order.push_back(std::move(init));
      continue;
    }
    info_.init_order.push_back(Initializer{{n->obj}, d.init});
  }
}

}  // namespace gointerp::types
