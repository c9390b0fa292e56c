// gointerp/types/checker.h: the type checker of one package.
//
// `Checker::CheckPackage` checks a package made of parsed files: package
// objects (constants, types, variables, functions, methods), imports through
// an `Importer`, every function body (statements, scopes, shadowing, unused
// variables and imports, missing returns), expressions in full (untyped
// constants with exact values, composite literals, closures, selectors
// through embedded fields, index and slice expressions, calls, builtins,
// conversions, type assertions), method sets and interface satisfaction, and
// the initialization order of package variables.
//
// Errors are worded and placed as the Go 1.19 compiler's checker does
// ("cannot use x (variable of type int) as type string in assignment",
// "undefined: x", "x declared but not used", "\"os\" imported and not
// used") and appended to the diagnostics in the order found; the caller
// sorts them by position and shows the first ten.
//
// The checker's result is an `Info` (see below) that the compiler reads:
//   - types: the mode, type and constant value of every checked
//     expression (types included); untyped operands converted implicitly
//     carry the type they were converted to (at the outermost expression;
//     the untyped parts inside a non-constant untyped expression keep their
//     untyped kinds, whose defaults apply);
//   - defs / uses: the object each identifier declares or denotes;
//     `implicits`: the variable a type switch case clause declares;
//   - selections: for each selector x.f that is a field or method (not a
//     qualified identifier), what it selects, the path of embedded fields
//     to it, and whether a pointer is followed on the way;
//   - calls: the function or builtin object of each call whose target is
//     a named function, method or builtin (absent for calls of function
//     values and conversions);
//   - captures: the enclosing functions' local variables each function
//     literal refers to;
//   - init_order: the package variables' initializers in the order they
//     run (dependencies first, then declaration order).
//
// Thread safety: one checker is used by one thread.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/types/object.h"
#include "gointerp/types/type.h"

namespace gointerp::types {

// A checked package as importers see it.
struct Package {
  std::string path;
  std::string name;
  Scope scope{nullptr};  // the package-level objects (exported or not)
  bool fake = false;     // stands for an import that failed: its names are not reported
};

// Resolves import paths to checked packages. The packages must be made with
// the importing program's interner, type table and universe, so that names
// and types compare by identity.
class Importer {
 public:
  virtual ~Importer() = default;
  // The package at `path`, or null when there is none (the checker then
  // reports "could not import PATH (...)"); `err` may receive the reason.
  virtual const Package* Import(std::string_view path, std::string* err) = 0;
};

// What an expression is after checking.
enum class Mode : uint8_t {
  Invalid,
  NoValue,
  Builtin,
  TypeExpr,
  Constant,
  Variable,
  MapIndex,  // m[k]: assignable, not addressable; may give a comma-ok pair
  Value,
  CommaOk,  // x.(T), <-c: a value that may give a comma-ok pair
};

struct TypeAndValue {
  Mode mode = Mode::Invalid;
  const Type* type = nullptr;
  const constant::Value* value = nullptr;  // Constant only (held by the Info)
};

enum class SelectionKind : uint8_t { FieldVal, MethodVal, MethodExpr };

struct Selection {
  SelectionKind kind = SelectionKind::FieldVal;
  const Type* recv = nullptr;  // the type of x in x.f
  const Object* method = nullptr;  // MethodVal/MethodExpr: the declared method; null for interface methods
  const Type* type = nullptr;      // the field's type or the method's signature (without receiver)
  std::vector<int> index;          // field indices of the embedded path, then the field or method index
  bool indirect = false;           // a pointer is followed on the way to f
};

struct Initializer {
  std::vector<const Object*> lhs;  // one variable, or several for `var a, b = f()`
  const syntax::Expr* rhs = nullptr;
};

struct Info {
  std::unordered_map<const syntax::Expr*, TypeAndValue> types;
  std::unordered_map<const syntax::NameExpr*, const Object*> defs;
  std::unordered_map<const syntax::NameExpr*, const Object*> uses;
  std::unordered_map<const syntax::Node*, const Object*> implicits;  // CaseClause -> its type switch variable
  std::unordered_map<const syntax::SelectorExpr*, Selection> selections;
  std::unordered_map<const syntax::CallExpr*, const Object*> calls;
  std::unordered_map<const syntax::FuncLit*, std::vector<const Object*>> captures;
  std::vector<Initializer> init_order;
  std::deque<constant::Value> constants;  // the values `types` points to
};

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

struct Config {
  Importer* importer = nullptr;  // null: every import fails
  // Shared with the imported packages; the checker makes its own when null.
  const Universe* universe = nullptr;
  // The package's name when its types are shown qualified (an imported
  // package); empty for the program itself.
  std::string_view qualifier;
};

class Checker {
 public:
  Checker(syntax::Interner& names, TypeTable& types, syntax::Diagnostics& diags, Config config = {});
  ~Checker();
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  // Checks the package made of `files` (parsed without errors).
  void CheckPackage(std::span<syntax::File* const> files);

  const Scope& PackageScope() const noexcept { return pkg_; }
  const Universe& universe() const noexcept { return *universe_; }
  const Info& info() const noexcept { return info_; }
  const std::string& PackageName() const noexcept { return pkg_name_; }

 private:
  struct DeclInfo {
    const syntax::File* file = nullptr;
    const syntax::Expr* type = nullptr;  // Const/Var: declared type
    const syntax::Expr* init = nullptr;  // Const/Var: its expression
    bool inherited = false;              // Const: repeated from an earlier line of the group
    int64_t iota = 0;
    const syntax::TypeDecl* tdecl = nullptr;
    const syntax::VarDecl* vdecl = nullptr;
    std::vector<Object*> lhs;  // Var with one initializer for several names
    std::vector<const Object*> deps;  // package-level objects referred to
    int order = 0;
  };
  enum class Color : uint8_t { White, Grey, Black };

  // One function body being checked.
  struct FuncCtx {
    const syntax::Node* node = nullptr;  // FuncDecl or FuncLit
    const Signature* sig = nullptr;
    FuncCtx* outer = nullptr;
    std::vector<Object*> results;  // the result variables (unnamed ones too)
    bool has_named_results = false;
  };

  // ---- checker.cpp: package level
  void Collect(syntax::File* file);
  void Declare(Scope& scope, syntax::NameExpr* id, Object* obj);
  Object* NewObject(ObjKind kind, syntax::NameExpr* id);
  void ObjDecl(Object* obj);
  void ConstDecl(Object* obj, const DeclInfo& d);
  void TypeDecl(Object* obj, const DeclInfo& d);
  void TypeDeclBody(Object* obj, const DeclInfo& d);
  void VarDecl(Object* obj, DeclInfo& d);
  void Arity(syntax::List<syntax::NameExpr> names, const std::vector<const syntax::Expr*>& inits);
  void ConstArity(const syntax::ConstDecl* s, const std::vector<const syntax::Expr*>& values, bool inherited);
  // Gives `lhs` the value x (and its type when it has none yet); null when
  // that fails.
  const Type* InitVar(Object* lhs, Operand& x, const char* context);
  void CollectMethods(Named* named, Object* tobj);
  // The type name of the package a receiver type expression denotes, its
  // aliases followed (T, *T, an alias of either), or null.
  Object* ReceiverBase(const syntax::Expr* recv);
  void ValidType(Object* tobj, Named* named);
  void Imports(syntax::File* file);
  void InitOrder();
  void UnusedImports();
  void RecordDep(const Object* obj);

  // ---- expr.cpp
  void Expr(Operand& x, const syntax::Expr* e);
  // An expression that must give one value (not a type, not a tuple).
  void ValueExpr(Operand& x, const syntax::Expr* e);
  void ExprOrType(Operand& x, const syntax::Expr* e);
  void RawExpr(Operand& x, const syntax::Expr* e, const Type* hint);
  void ExprInternal(Operand& x, const syntax::Expr* e, const Type* hint);
  void Ident(Operand& x, const syntax::NameExpr* e, bool want_type);
  void Unary(Operand& x, const syntax::Operation* e);
  void Binary(Operand& x, const syntax::Operation* e);
  void BinaryStep(Operand& x, Operand& y, const syntax::Operation* e);
  void Shift(Operand& x, Operand& y, const syntax::Operation* e);
  void Comparison(Operand& x, Operand& y, const syntax::Operation* e);
  bool MatchTypes(Operand& x, Operand& y);
  void ConvertUntyped(Operand& x, const Type* target);
  void Overflow(Operand& x, syntax::Pos op_pos);
  void Representable(Operand& x, const Basic* t);
  void InvalidConversion(int code, Operand& x, const Type* target);
  void CompositeLit(Operand& x, const syntax::CompositeLit* e, const Type* hint);
  void FuncLit(Operand& x, const syntax::FuncLit* e);
  void Index(Operand& x, const syntax::IndexExpr* e);
  void SliceExpr(Operand& x, const syntax::SliceExpr* e);
  void TypeAssert(Operand& x, const syntax::AssertExpr* e);
  // A constant index checked against `max` (-1: none); its value or -1.
  int64_t IndexValue(const syntax::Expr* e, int64_t max, bool allow_negative_len, Operand* out);
  void SingleValue(Operand& x);
  void Record(const Operand& x);
  void UpdateType(const Operand& x);

  // ---- call.cpp
  void Call(Operand& x, const syntax::CallExpr* e);
  void Builtin(Operand& x, const syntax::CallExpr* e, BuiltinId id);
  void Conversion(Operand& x, const Type* t, const syntax::Expr* e);
  bool Convertible(const Operand& x, const Type* t);
  // The arguments of a call, expanded when one call gives several values.
  void Args(std::vector<Operand>& args, const syntax::CallExpr* e, bool* tuple_spread);
  void Arguments(const syntax::CallExpr* e, const Signature* sig, std::vector<Operand>& args, bool spread,
                 const std::string& callee);
  void Selector(Operand& x, const syntax::SelectorExpr* e, bool want_type);

  // ---- assign.cpp / lookup.cpp
  void Assignment(Operand& x, const Type* t, const char* context);
  bool AssignableTo(Operand& x, const Type* t, std::string* reason);
  // Whether V implements interface T; `reason` receives "V does not
  // implement T (missing M method)" when not.
  bool Implements(const Type* v, const Type* t, std::string* reason);
  // The first method of interface `t` that `v` lacks, or null; `wrong`
  // receives a method of the same name with another type (or a pointer
  // method where a value method is needed).
  const Method* MissingMethod(const Type* v, const Interface* t, bool static_, const Method** wrong, bool* ptr_recv);
  std::string MissingReason(const Type* v, const Type* t, const Method* m, const Method* wrong, bool ptr_recv);
  struct Lookup {
    const Var* field = nullptr;
    const Method* method = nullptr;  // declared or interface method
    const Type* field_type = nullptr;
    std::vector<int> index;
    bool indirect = false;
    bool ambiguous = false;
    bool ptr_recv = false;  // method with a pointer receiver
    bool found() const { return field != nullptr || method != nullptr; }
  };
  // `pkg`: the package whose unexported names are visible (the one being
  // checked when empty).
  Lookup LookupFieldOrMethod(const Type* t, bool addressable, syntax::Name name, std::string_view pkg = {});
  bool Comparable(const Type* t, std::string* why);
  const Type* AssignVar(const syntax::Expr* lhs, Operand& x);
  void AssignVars(std::span<const syntax::Expr* const> lhs, std::span<const syntax::Expr* const> rhs);
  void UseLhs(std::span<const syntax::Expr* const> lhs);
  void AssignStmt(const syntax::AssignStmt* s);
  void ShortVarDecl(const syntax::AssignStmt* s, std::span<const syntax::Expr* const> lhs,
                    std::span<const syntax::Expr* const> rhs);
  // `return_stmt`: the return statement whose results these are, else null.
  void InitVars(std::span<Object* const> lhs, std::span<const syntax::Expr* const> rhs, const syntax::Node* return_stmt,
                bool unused_arg);
  void AssignError(std::span<const syntax::Expr* const> rhs, size_t nvars, size_t nvals);
  void ReturnError(const syntax::Node* at, const std::vector<const Type*>& want, const std::vector<Operand>& rhs);
  void ExprList(std::vector<Operand>& out, std::span<const syntax::Expr* const> rhs, bool allow_comma_ok,
                bool* comma_ok);

  // ---- stmt.cpp
  void FuncBody(const syntax::Node* fn, const Signature* sig, const syntax::FuncType* ftype,
                const syntax::BlockStmt* body, const syntax::Field* recv);
  void Stmts(syntax::List<syntax::Stmt> list);
  void Stmt(const syntax::Stmt* s);
  void SimpleStmt(const syntax::Stmt* s);
  void DeclStmt(const syntax::DeclStmt* s);
  void ReturnStmt(const syntax::ReturnStmt* s);
  void IfStmt(const syntax::IfStmt* s);
  void ForStmt(const syntax::ForStmt* s);
  void RangeStmt(const syntax::ForStmt* s, const syntax::RangeClause* r);
  void SwitchStmt(const syntax::SwitchStmt* s);
  void TypeSwitch(const syntax::SwitchStmt* s, const syntax::TypeSwitchGuard* g);
  void SelectStmt(const syntax::SelectStmt* s);
  void BlockStmt(const syntax::BlockStmt* b);
  void OpenScope();
  void CloseScope();
  void DeclareLocal(syntax::NameExpr* id, Object* obj, syntax::Pos scope_pos = {});
  Object* NewVar(syntax::NameExpr* id, const Type* t);
  bool IsTerminating(const syntax::Stmt* s, const syntax::Stmt* label);
  bool IsTerminatingList(syntax::List<syntax::Stmt> list, const syntax::Stmt* label);
  bool HasBreak(const syntax::Stmt* s, const syntax::Stmt* target, bool implicit);
  void Usage();

  // ---- typexpr.cpp
  const Type* TypeExpr(const syntax::Expr* e);
  const Type* TypeExprInternal(const syntax::Expr* e);
  const Type* ArrayLen(const syntax::ArrayType* a);
  const Signature* FuncType(const syntax::FuncType* f, const Type* recv = nullptr);
  const Tuple* Params(syntax::List<syntax::Field> fields, bool* variadic, bool results);
  const Type* StructType(const syntax::StructType* s);
  const Type* InterfaceType(const syntax::InterfaceType* it, const syntax::Node* decl);
  // Adds method m to an interface's `methods` (a duplicate reported at `at`).
  void AddIfaceMethod(std::vector<Method>& methods, const Method& m, const syntax::Node* at, bool explicit_method);
  // Adds the methods of the embedded type t (written at `at`) to `methods`.
  void Embed(std::vector<Method>& methods, const Type* t, const syntax::Expr* at);
  // Whether the method set of embedded type t is known: its declaration
  // ended, and it is not an interface still waiting for another.
  bool EmbedReady(const Type* t) const;
  // Completes the interfaces waiting for embedded ones whose declarations
  // ended; at the end of the outermost type declaration (`last`) those still
  // waiting embed themselves: invalid recursive types.
  void CompleteInterfaces(bool last);
  struct PendingIface {
    Interface* iface;
    std::vector<std::pair<const Type*, const syntax::Expr*>> embedded;  // in source order
    const syntax::File* file;
  };
  std::vector<PendingIface> pending_ifaces_;
  int type_decls_ = 0;  // type declarations in progress

  // ---- instantiate.cpp: generic types
  // "atomic.Pointer[T any]"
  std::string GenericString(const Named* g) const;
  // A scope (inside the current one) declaring the type parameters of
  // `fields`: new ones, appended to `made`, or those of `bound` in order (a
  // method's receiver naming its generic type's parameters).
  Scope* TypeParamScope(const std::vector<syntax::NameExpr*>& names, const std::vector<const Named*>* bound,
                        std::vector<const Named*>* made);
  // A method whose receiver's base type is generic: Bound, with the scope
  // of the type parameters its receiver names made current and `recv` the
  // receiver's type (Failed after reporting a fault).
  enum class RecvParams : uint8_t { None, Bound, Failed };
  RecvParams ReceiverTypeParams(const syntax::FuncDecl* fd, const Type** recv);
  void TypeParamConstraints(const syntax::List<syntax::Field>& fields, const std::vector<const Named*>& params);
  // The instance of generic type g that e (g[args]) denotes; invalid after
  // reporting a fault.
  const Type* Instantiate(const Named* g, const syntax::IndexExpr* e);
  // g with `args` for its type parameters, made once per distinct list of
  // arguments in this checker.
  const Named* Instance(const Named* g, std::vector<const Type*> args);
  void CompleteInstance(Named* n);
  // Completes the instances made while g's declaration was in progress.
  void CompleteInstances(const Named* g);
  // t with `args` put in for the type parameters of g.
  const Type* Subst(const Type* t, const Named* g, const std::vector<const Type*>& args);
  std::unordered_map<const Named*, std::vector<Named*>> instances_;
  std::vector<Named*> incomplete_;
  std::unordered_set<const Named*> generic_decls_;  // generic type declarations in progress
  // The name or selector being checked may denote a generic type (it is
  // the X of X[args]).
  bool want_generic_ = false;

  void Error(syntax::Pos pos, std::string msg);
  void ErrorAt(const syntax::Node* n, std::string msg) { Error(syntax::StartPos(n), std::move(msg)); }
  void ErrorOp(const Operand& x, std::string msg);
  const Scope* scope() const { return scope_; }
  Object* LookupName(syntax::Name name) const;
  std::string Qualified(const Type* t) const { return TypeString(t); }
  bool IsBlank(const syntax::Expr* e) const;

  syntax::Interner& names_;
  TypeTable& types_;
  syntax::Diagnostics& diags_;
  Config config_;
  std::unique_ptr<Universe> own_universe_;
  const Universe* universe_;
  Scope pkg_;
  Info info_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Scope>> scopes_;
  std::vector<std::unique_ptr<Package>> fake_packages_;
  std::unordered_map<const Object*, DeclInfo> decls_;
  std::unordered_map<const Object*, Color> colors_;
  // Methods by the name of their receiver's base type, in source order.
  std::unordered_map<syntax::Name, std::vector<const syntax::FuncDecl*>> methods_;
  std::unordered_map<const syntax::FuncDecl*, const syntax::File*> method_files_;
  std::vector<std::pair<Object*, const syntax::FuncDecl*>> bodies_;  // functions and methods to check
  std::vector<const syntax::File*> body_files_;
  // Per file: the file scope (imports) and the import objects to report when unused.
  std::unordered_map<const syntax::File*, Scope*> file_scopes_;
  std::vector<std::pair<Object*, const syntax::File*>> imports_;
  std::unordered_map<const Object*, std::unordered_set<syntax::Name>> dot_imports_used_;
  std::vector<std::pair<Object*, const syntax::File*>> dot_imports_;

  const syntax::File* file_ = nullptr;  // the file being checked
  const constant::Value* iota_ = nullptr;  // inside a constant declaration
  constant::Value iota_val_;
  syntax::Pos errpos_;  // set for inherited constant expressions
  DeclInfo* cur_decl_ = nullptr;  // the package-level declaration being checked (dependencies)
  Scope* scope_ = nullptr;        // innermost scope of the function body being checked
  FuncCtx* func_ = nullptr;
  std::vector<Object*> func_vars_;  // the locals of the function bodies being checked
  syntax::Name main_ = nullptr;
  syntax::Name init_ = nullptr;
  syntax::Name blank_ = nullptr;
  std::string pkg_name_;
  int order_ = 0;
  size_t errors_ = 0;  // faults reported by this checker
  bool has_call_or_recv_ = false;
  bool switch_case_ =
      false;  // comparing a switch case value with the tag  // the expression being checked calls a function or receives
  std::unordered_set<const syntax::Expr*> untyped_shifts_;  // non-constant shifts of untyped constants
};

}  // namespace gointerp::types
