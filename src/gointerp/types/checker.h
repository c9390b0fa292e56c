// gointerp/types/checker.h: the type checker of one package.
//
// So far the checker collects the package-level objects of every file
// (reporting redeclarations), resolves type declarations and type
// expressions, and checks constant declarations completely: iota, implicit
// repetition in groups, untyped constant arithmetic with exact values,
// conversions to the declared type with overflow and truncation errors.
// Function bodies, variable declarations, methods and imports are not
// checked yet (no errors are reported for them).
//
// Errors are worded and placed as the Go compiler's checker does ("cannot
// use 256 (untyped int constant) as uint8 value in constant declaration
// (overflows)") and appended to the diagnostics in the order found; the
// caller sorts them by position.
//
// Thread safety: one checker is used by one thread.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/types/object.h"
#include "gointerp/types/type.h"

namespace gointerp::types {

// What an expression is after checking.
enum class Mode : uint8_t { Invalid, NoValue, Builtin, TypeExpr, Constant, Variable, Value };

struct Operand {
  Mode mode = Mode::Invalid;
  const Type* type = nullptr;
  constant::Value val;  // Constant: the value
  const syntax::Expr* expr = nullptr;
  const Object* builtin = nullptr;  // Builtin: which

  // The operand as the Go compiler describes it in messages:
  // "x + 1 (untyped int constant 3)", "q (variable of type []int)".
  std::string String() const;
};

class Checker {
 public:
  Checker(syntax::Interner& names, TypeTable& types, syntax::Diagnostics& diags);
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  // Checks the package made of `files` (parsed without errors).
  void CheckPackage(std::span<syntax::File* const> files);

  const Scope& PackageScope() const noexcept { return pkg_; }
  const Universe& universe() const noexcept { return universe_; }

 private:
  // What the declaration of a package-level object says.
  struct DeclInfo {
    const syntax::File* file = nullptr;
    const syntax::Expr* type = nullptr;  // Const/Var: declared type
    const syntax::Expr* init = nullptr;  // Const/Var: its expression
    bool inherited = false;              // Const: repeated from an earlier spec
    int64_t iota = 0;
    const syntax::TypeDecl* tdecl = nullptr;
  };
  enum class Color : uint8_t { White, Grey, Black };

  void Collect(syntax::File* file);
  void Declare(Scope& scope, syntax::NameExpr* id, Object* obj);
  Object* NewObject(ObjKind kind, syntax::NameExpr* id);
  void ObjDecl(Object* obj);
  void ConstDecl(Object* obj, const DeclInfo& d);
  void TypeDecl(Object* obj, const DeclInfo& d);

  // Expressions.
  void Expr(Operand& x, const syntax::Expr* e);
  void Ident(Operand& x, const syntax::NameExpr* e);
  void Unary(Operand& x, const syntax::Operation* e);
  void Binary(Operand& x, const syntax::Operation* e);
  // x op y with both operands checked.
  void BinaryStep(Operand& x, Operand& y, const syntax::Operation* e);
  void Shift(Operand& x, Operand& y, const syntax::Operation* e);
  void Comparison(Operand& x, Operand& y, const syntax::Operation* e);
  void Call(Operand& x, const syntax::CallExpr* e);
  void Conversion(Operand& x, const Type* t, const syntax::CallExpr* e);
  bool MatchTypes(Operand& x, Operand& y);
  void ConvertUntyped(Operand& x, const Type* target);
  void Overflow(Operand& x, syntax::Pos op_pos);
  void Representable(Operand& x, const Basic* t);
  void InvalidConversion(int code, Operand& x, const Type* target);
  void Assignment(Operand& x, const Type* t, const char* context);

  // Types.
  const Type* TypeExpr(const syntax::Expr* e);
  const Signature* FuncType(const syntax::FuncType* f);
  const Tuple* Params(syntax::List<syntax::Field> fields, bool* variadic);

  void Error(syntax::Pos pos, std::string msg);
  void ErrorAt(const syntax::Node* n, std::string msg) { Error(syntax::StartPos(n), std::move(msg)); }

  syntax::Interner& names_;
  TypeTable& types_;
  syntax::Diagnostics& diags_;
  Universe universe_;
  Scope pkg_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::unordered_map<const Object*, DeclInfo> decls_;
  std::unordered_map<const Object*, Color> colors_;
  const syntax::File* file_ = nullptr;  // the file being checked
  const constant::Value* iota_ = nullptr;  // inside a constant declaration
  constant::Value iota_val_;
  syntax::Pos errpos_;  // set for inherited constant expressions
  syntax::Name main_ = nullptr;
  syntax::Name init_ = nullptr;
  syntax::Name blank_ = nullptr;
  std::string pkg_name_;
};

}  // namespace gointerp::types
