// gointerp/types/object.h: named language entities and the scopes that
// hold them.
//
// An `Object` is what a name denotes: a constant, a type name, a variable, a
// function, a builtin function, an imported package, a label or `nil`.
// A `Scope` maps names to objects and links to its parent; `Universe` is the
// outermost scope with Go's predeclared identifiers (the basic types, `byte`,
// `rune`, `error`, `any`, `true`, `false`, `iota`, `nil` and the builtin
// functions).
//
// Thread safety: the scopes of one program belong to the checker of that
// program; a universe is only read once made (programs may share one).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/types/constant.h"
#include "gointerp/types/type.h"

namespace gointerp::types {

enum class ObjKind : uint8_t { Const, TypeName, Var, Func, Builtin, PkgName, Label, Nil };

enum class BuiltinId : uint8_t {
  Append,
  Cap,
  Close,
  Complex,
  Copy,
  Delete,
  Imag,
  Len,
  Make,
  New,
  Panic,
  Print,
  Println,
  Real,
  Recover,
  // unsafe's functions that are evaluated at compile time
  Sizeof,
  Offsetof,
  Alignof,
};

struct Package;

struct Object {
  ObjKind kind;
  syntax::Name name;
  const Type* type = nullptr;      // null while not yet checked
  syntax::Pos pos = {};            // where declared (unknown for predeclared)
  const syntax::Node* decl = nullptr;  // the declaring node, if any
  constant::Value value = {};      // Const: its value
  BuiltinId builtin{};             // Builtin: which
  bool used = false;               // Var, PkgName, Label: referenced
  // Var: declared inside a function (parameters and results included);
  // Func: a method. `fn` is then the FuncDecl or FuncLit whose body or
  // signature declares a local variable (null for package-level objects).
  bool local = false;
  const syntax::Node* fn = nullptr;
  const Package* pkg = nullptr;  // PkgName: the imported package; else the declaring package, if imported
  syntax::NameExpr* pkg_local = nullptr;  // PkgName: the import's local name, if any
  // Func: a method of an instance of a generic type, its signature with the
  // type arguments put in: the generic type's method it stands for (whose
  // code it runs).
  const Object* origin = nullptr;
};

// The object whose code runs for `o`: a generic type's method for the same
// method of an instance; `o` itself otherwise.
inline const Object* OriginOf(const Object* o) { return o != nullptr && o->origin != nullptr ? o->origin : o; }

// Marks `o` referenced. Objects shared by programs (the universe's, those
// of the shared standard packages) are marked from the start, so that
// checkers running at once only read them.
inline void MarkUsed(Object* o) {
  if (!o->used) o->used = true;
}

// Whether a name is exported (starts with an upper-case letter).
bool IsExported(syntax::Name name);

class Scope {
 public:
  explicit Scope(const Scope* parent) : parent_(parent) {}

  const Scope* parent() const noexcept { return parent_; }
  // The object named `name` in this scope only.
  Object* LookupLocal(syntax::Name name) const;
  // The object named `name` here or in an enclosing scope.
  Object* Lookup(syntax::Name name) const;
  // Adds `obj`; returns the object already declared under its name (and
  // leaves the scope unchanged) or null.
  Object* Insert(Object* obj);
  // The objects in declaration order.
  const std::vector<Object*>& Objects() const noexcept { return order_; }

 private:
  const Scope* parent_;
  std::unordered_map<syntax::Name, Object*> map_;
  std::vector<Object*> order_;
};

// The universe: Go's predeclared identifiers, interned in `names` (the
// program's interner, so lookups compare names by address): a few dozen
// small objects, each marked used; the basic types themselves are shared
// singletons. Programs importing the shared standard packages share their
// universe (importer.h).
class Universe {
 public:
  explicit Universe(syntax::Interner& names);
  Universe(const Universe&) = delete;
  Universe& operator=(const Universe&) = delete;
  const Scope& scope() const noexcept { return scope_; }
  // The predeclared `error` interface (a named type).
  const Named* ErrorType() const noexcept { return error_; }
  // The predeclared `any` (the empty interface).
  const Type* AnyType() const noexcept { return any_; }

 private:
  Scope scope_{nullptr};
  std::vector<std::unique_ptr<Object>> objects_;
  TypeTable types_;
  const Named* error_ = nullptr;
  const Type* any_ = nullptr;
};

}  // namespace gointerp::types
