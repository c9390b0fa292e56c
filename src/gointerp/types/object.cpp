/*
 * Implements name lookup in scopes, the exported-name test, and the construction of the universe
 * of predeclared identifiers. A scope keeps a map from interned name to object plus a vector in
 * declaration order; lookup tries the innermost scope first and then walks the parent links. The
 * universe constructor creates each predeclared object, keeps ownership of it in objects_, marks
 * it used and inserts it into the universe's own scope.
 */
#include "gointerp/types/object.h"

#include <utf8proc.h>

#include "core/gofmt.h"

namespace gointerp::types {

// Keys are interned names, so the map compares them by address.
Object* Scope::LookupLocal(syntax::Name name) const {
  auto it = map_.find(name);
  return it == map_.end() ? nullptr : it->second;
}

// The innermost declaration wins, which gives shadowing.
Object* Scope::Lookup(syntax::Name name) const {
  for (const Scope* s = this; s != nullptr; s = s->parent_) {
    if (Object* o = s->LookupLocal(name)) return o;
  }
  return nullptr;
}

// emplace never overwrites: on a duplicate name, neither the map nor the order changes, and the
// earlier object is returned for the caller to report.
Object* Scope::Insert(Object* obj) {
  auto [it, added] = map_.emplace(obj->name, obj);
  if (!added) return it->second;
  order_.push_back(obj);
  return nullptr;
}

// Only the first character decides. ASCII is tested directly; otherwise the first rune is decoded
// and must be in the Unicode category Lu, so a title-case letter (Lt) does not count.
bool IsExported(syntax::Name name) {
  if (name == nullptr || name->text.empty()) return false;
  unsigned char c = static_cast<unsigned char>(name->text[0]);
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  core::DecodedRune r = core::DecodeRune(name->text);
  return utf8proc_category(static_cast<utf8proc_int32_t>(r.rune)) == UTF8PROC_CATEGORY_LU;
}

Universe::Universe(syntax::Interner& names) {
  // Each object is owned by objects_, marked used, inserted into the scope, and returned so the
  // caller can set more fields.
  auto add = [&](ObjKind kind, const char* name, const Type* type) {
    auto obj = std::make_unique<Object>();
    obj->kind = kind;
    obj->name = names.Intern(name);
    obj->type = type;
    obj->used = true;
    Object* raw = obj.get();
    objects_.push_back(std::move(obj));
    scope_.Insert(raw);
    return raw;
  };
  static constexpr BasicKind kTypes[] = {
      BasicKind::Bool,       BasicKind::Int,     BasicKind::Int8,    BasicKind::Int16,   BasicKind::Int32,
      BasicKind::Int64,      BasicKind::Uint,    BasicKind::Uint8,   BasicKind::Uint16,  BasicKind::Uint32,
      BasicKind::Uint64,     BasicKind::Uintptr, BasicKind::Float32, BasicKind::Float64, BasicKind::Complex64,
      BasicKind::Complex128, BasicKind::String,
  };
  // The object names are taken from the basic types' own names.
  for (BasicKind k : kTypes) add(ObjKind::TypeName, Typ(k)->name, Typ(k));
  add(ObjKind::TypeName, "byte", ByteType());
  add(ObjKind::TypeName, "rune", RuneType());

  // type error interface { Error() string }
  Named* err = types_.New<Named>(names.Intern("error"));
  const Tuple* none = types_.New<Tuple>(std::vector<Var>{});
  // The single result is an unnamed string.
  const Tuple* str = types_.New<Tuple>(std::vector<Var>{{nullptr, Typ(BasicKind::String)}});
  const Signature* error_sig = types_.New<Signature>(none, str, false);
  err->underlying = types_.New<Interface>(std::vector<Method>{{names.Intern("Error"), error_sig}});
  error_ = err;
  add(ObjKind::TypeName, "error", err);
  // `any` is the unnamed empty interface; AnyType returns this one pointer, and callers match
  // constraints against it by address.
  any_ = types_.New<Interface>(std::vector<Method>{});
  add(ObjKind::TypeName, "any", any_);

  Object* t = add(ObjKind::Const, "true", Typ(BasicKind::UntypedBool));
  t->value = constant::Value::Bool(true);
  Object* f = add(ObjKind::Const, "false", Typ(BasicKind::UntypedBool));
  f->value = constant::Value::Bool(false);
  Object* iota = add(ObjKind::Const, "iota", Typ(BasicKind::UntypedInt));
  iota->value = constant::Value::Int64(0);
  add(ObjKind::Nil, "nil", Typ(BasicKind::UntypedNil));

  static constexpr std::pair<const char*, BuiltinId> kBuiltins[] = {
      {"append", BuiltinId::Append},   {"cap", BuiltinId::Cap},     {"close", BuiltinId::Close},
      {"complex", BuiltinId::Complex}, {"copy", BuiltinId::Copy},   {"delete", BuiltinId::Delete},
      {"imag", BuiltinId::Imag},       {"len", BuiltinId::Len},     {"make", BuiltinId::Make},
      {"new", BuiltinId::New},         {"panic", BuiltinId::Panic}, {"print", BuiltinId::Print},
      {"println", BuiltinId::Println}, {"real", BuiltinId::Real},   {"recover", BuiltinId::Recover},
  };
  // The builtins have no type; unsafe's Sizeof, Offsetof and Alignof are not added here.
  for (auto [name, id] : kBuiltins) add(ObjKind::Builtin, name, nullptr)->builtin = id;
}

}  // namespace gointerp::types
